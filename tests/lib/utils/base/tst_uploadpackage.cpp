// The support package tree: where writeFile puts each category's texts,
// how it appends, and which files packageFiles puts into the zip.

#include "base/uploadpackagemanager.h"

#include <quazip5/quazip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <utime.h>

using namespace ZELStudio;

namespace {

struct FakeDevice
{
    QString serial;
    QString model;
    QString text;
};

// The project's devices as the package sees them.
class FakeDevices : public PackageDeviceSource
{
public:
    QMap<QString, FakeDevice> devices;

    QString serialNumber(const QString& name) const override { return devices.value(name).serial; }
    QString deviceModel(const QString& name) const override { return devices.value(name).model; }
    bool deviceInfoText(const QString& name, QString& text) const override
    {
        if (!devices.contains(name))
            return false;
        text = devices.value(name).text;
        return true;
    }
};

QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt");
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool plant(const QString& path, int daysAgo)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1)
        return false;
    file.close();
    const QDateTime when = QDateTime::currentDateTime().addDays(-daysAgo);
    struct utimbuf times;
    times.actime = times.modtime = time_t(when.toSecsSinceEpoch());
    return ::utime(QFile::encodeName(path).constData(), &times) == 0;
}

bool age(const QString& path, int daysAgo)
{
    struct utimbuf times;
    times.actime = times.modtime = time_t(QDateTime::currentDateTime().addDays(-daysAgo).toSecsSinceEpoch());
    return ::utime(QFile::encodeName(path).constData(), &times) == 0;
}

QStringList zipEntries(const QString& path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return {QStringLiteral("<unreadable>")};
    QStringList names = zip.getFileNameList();
    names.sort();
    return names;
}

QStringList allFiles(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class TestUploadPackage : public QObject
{
    Q_OBJECT

    std::unique_ptr<UploadPackageManager> m_manager;
    std::shared_ptr<FakeDevices> m_devices;
    QTemporaryDir m_out;
    QString m_root;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_out.isValid());
    }

    void init()
    {
        m_manager = std::make_unique<UploadPackageManager>();
        m_root = m_manager->getRootPath();
        QVERIFY(m_root.endsWith(QStringLiteral("/PackageInfo")));
        QDir(m_root).removeRecursively();
        m_devices = std::make_shared<FakeDevices>();
        m_devices->devices.insert(QStringLiteral("PLC1"), {QStringLiteral("1234"), QStringLiteral("AB 12/D"),
                                                           QStringLiteral("[Main device information]\n")});
        m_devices->devices.insert(QStringLiteral("NoSerial"), {QString(), QStringLiteral("X-1"), QStringLiteral("t")});
        m_devices->devices.insert(QStringLiteral("Blank"), {QString(), QString(), QStringLiteral("t")});
        m_devices->devices.insert(QStringLiteral("Evil"), {QStringLiteral("../../x"), QString(), QStringLiteral("t")});
        m_devices->devices.insert(QStringLiteral("EvilSlash"),
                                  {QStringLiteral("/tmp/y"), QStringLiteral(".."), QStringLiteral("t")});
        m_manager->setDeviceSource(m_devices);
    }

    void cleanupTestCase() { QDir(m_root).removeRecursively(); }

    void unknownCategoryCreatesNothing_data()
    {
        QTest::addColumn<int>("category");
        QTest::newRow("6") << 6;
        QTest::newRow("-1") << -1;
    }

    void unknownCategoryCreatesNothing()
    {
        QFETCH(int, category);
        QVERIFY(!m_manager->writeFile(QStringLiteral("PLC1"), category, QStringLiteral("text"), true));
        QVERIFY(!QFileInfo::exists(m_root));
    }

    void categoryFolders_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("folder"); // empty: the write fails
        QTest::newRow("fault list") << "PLC1" << 0 << "1234_AB_12_D/FaultList";
        QTest::newRow("device log") << "PLC1" << 1 << "1234_AB_12_D/DeviceLog";
        QTest::newRow("diagnosis") << "PLC1" << 2 << "1234_AB_12_D/DiagnosisInfo";
        QTest::newRow("device info") << "PLC1" << 3 << "1234_AB_12_D/DeviceInfo";
        QTest::newRow("software log") << "PLC1" << 4 << "SoftwareInfo/SoftwareLog";
        QTest::newRow("model only") << "NoSerial" << 1 << "_X_1/DeviceLog";
        for (int category = 0; category < 4; ++category)
            QTest::addRow("blank device, category %d", category) << "Blank" << category << QString();
        QTest::newRow("blank device, software log") << "Blank" << 4 << "SoftwareInfo/SoftwareLog";
        QTest::newRow("unknown device") << "Nobody" << 0 << QString();
        QTest::newRow("unknown device, software log") << "Nobody" << 4 << "SoftwareInfo/SoftwareLog";
        // A serial number the device reported is no path.
        QTest::newRow("serial climbing up") << "Evil" << 0 << "_x/FaultList";
        QTest::newRow("absolute serial, dotted model") << "EvilSlash" << 0 << "_tmp_y__/FaultList";
    }

    void categoryFolders()
    {
        QFETCH(QString, device);
        QFETCH(int, category);
        QFETCH(QString, folder);
        const bool written = m_manager->writeFile(device, category, QStringLiteral("line"), true);
        QCOMPARE(written, !folder.isEmpty());
        if (folder.isEmpty()) {
            QCOMPARE(allFiles(m_root), QStringList());
            return;
        }
        QCOMPARE(allFiles(m_root), QStringList{folder + QLatin1Char('/') + today()});
        QCOMPARE(readAll(m_root + QLatin1Char('/') + folder + QLatin1Char('/') + today()), QByteArray("line\n"));
    }

    void dumpCategoryIsTimeStamped()
    {
        QVERIFY(m_manager->writeFile(QStringLiteral("Blank"), 5, QStringLiteral("dump"), false));
        const QStringList files = allFiles(m_root);
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^SoftwareInfo/DumpLog/\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d\\.dmp$"))
                     .match(files.first())
                     .hasMatch(),
                 qPrintable(files.first()));
    }

    void appendAndReplace()
    {
        const QString path = m_root + QStringLiteral("/1234_AB_12_D/FaultList/") + today();
        QVERIFY(m_manager->writeFile(QStringLiteral("PLC1"), 0, QStringLiteral("first"), true));
        QVERIFY(m_manager->writeFile(QStringLiteral("PLC1"), 0, QString::fromUtf8("zweite \xc3\xbc"), true));
        QCOMPARE(readAll(path), QByteArray("first\nzweite \xc3\xbc\n"));
        QVERIFY(m_manager->writeFile(QStringLiteral("PLC1"), 0, QStringLiteral("third"), false));
        QCOMPARE(readAll(path), QByteArray("third\n"));
        QVERIFY(m_manager->writeFile(QStringLiteral("PLC1"), 0, QString(), true));
        QCOMPARE(readAll(path), QByteArray("third\n"));
        QVERIFY(m_manager->writeFile(QStringLiteral("PLC1"), 0, QString(), false));
        QCOMPARE(readAll(path), QByteArray());
    }

    void deviceAndSoftwareTexts()
    {
        QVERIFY(!m_manager->generateDeviceInfo(QStringLiteral("Nobody")));
        QVERIFY(!QFileInfo::exists(m_root));
        m_manager->writeFile(QStringLiteral("PLC1"), 3, QStringLiteral("old"), true);
        QVERIFY(m_manager->generateDeviceInfo(QStringLiteral("PLC1")));
        QCOMPARE(readAll(m_root + QStringLiteral("/1234_AB_12_D/DeviceInfo/") + today()),
                 QByteArray("[Main device information]\n\n"));
        // Known to the project but without a folder name: not written, not a failure.
        QVERIFY(m_manager->generateDeviceInfo(QStringLiteral("Blank")));

        QVERIFY(m_manager->generateSoftwareInfo());
        const QByteArray software = readAll(m_root + QStringLiteral("/SoftwareInfo/SoftwareInfo.txt"));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\[Software information\\]\nversion=\\d+(\\.\\d+)+\n\n\n$"))
                     .match(QString::fromUtf8(software))
                     .hasMatch(),
                 software.constData());
    }

    void deviceFolderName_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("name");
        QTest::newRow("both") << "1234" << "AB 12/D" << "1234_AB_12_D";
        QTest::newRow("letters and digits keep") << "Ab12cD" << "" << "Ab12cD";
        QTest::newRow("model only") << "" << "X-1" << "_X_1";
        QTest::newRow("neither") << "" << "" << "";
        QTest::newRow("runs collapse") << "12" << "a -- b" << "12_a_b";
        QTest::newRow("dots and slashes") << "../.." << "" << "_";
    }

    void deviceFolderName()
    {
        QFETCH(QString, serial);
        QFETCH(QString, model);
        QFETCH(QString, name);
        QCOMPARE(UploadPackageManager::deviceFolderName(serial, model), name);
    }

    void packingKeepsRecentFiles()
    {
        const QString logs = m_root + QStringLiteral("/SoftwareInfo/SoftwareLog/");
        QVERIFY(plant(logs + QStringLiteral("today.log"), 0));
        QVERIFY(plant(logs + QStringLiteral("six.log"), 6));
        QVERIFY(plant(logs + QStringLiteral("seven.log"), 7));
        QVERIFY(plant(logs + QStringLiteral("nine.log"), 9));
        // A folder listed after the first stale file is not entered either.
        QVERIFY(plant(logs + QStringLiteral("old/inner.log"), 0));
        QVERIFY(age(logs + QStringLiteral("old"), 8));
        const QString zip = m_out.filePath(QStringLiteral("recent.zip"));
        QVERIFY(m_manager->packageFiles(zip, {}));
        QCOMPARE(zipEntries(zip), (QStringList{QStringLiteral("SoftwareInfo/SoftwareInfo.txt"),
                                               QStringLiteral("SoftwareInfo/SoftwareLog/six.log"),
                                               QStringLiteral("SoftwareInfo/SoftwareLog/today.log")}));
    }

    void packingChoosesDevices_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("entries");
        const QString software = QStringLiteral("SoftwareInfo/SoftwareInfo.txt");
        const QString deviceInfo = QStringLiteral("1234_AB_12_D/DeviceInfo/") + today();
        const QString faults = QStringLiteral("1234_AB_12_D/FaultList/") + today();
        QTest::newRow("no device") << QStringList() << QStringList{software};
        QTest::newRow("device with serial")
            << QStringList{QStringLiteral("PLC1")} << QStringList{deviceInfo, faults, software};
        QTest::newRow("model only is never packed") << QStringList{QStringLiteral("NoSerial")} << QStringList{software};
        QTest::newRow("unknown device") << QStringList{QStringLiteral("Nobody")} << QStringList{software};
    }

    void packingChoosesDevices()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, entries);
        QVERIFY(m_manager->writeFile(QStringLiteral("PLC1"), 0, QStringLiteral("E1"), true));
        QVERIFY(m_manager->writeFile(QStringLiteral("NoSerial"), 0, QStringLiteral("E2"), true));
        // A folder on disk that belongs to no chosen project device.
        QVERIFY(plant(m_root + QStringLiteral("/Nobody/FaultList/") + today(), 0));
        const QString zip = m_out.filePath(QStringLiteral("devices.zip"));
        QVERIFY(m_manager->packageFiles(zip, QSet<QString>(chosen.begin(), chosen.end())));
        QCOMPARE(zipEntries(zip), entries);
        // The device text was written afresh only for known devices.
        QCOMPARE(QFileInfo::exists(m_root + QStringLiteral("/_X_1/DeviceInfo/") + today()),
                 chosen.contains(QStringLiteral("NoSerial")));
    }

    void packingFailures()
    {
        QVERIFY(!m_manager->packageFiles(QString(), {}));
        QVERIFY(!QFileInfo::exists(m_root));

        // The target's folder does not exist: no zip, no leftovers.
        const QString missing = m_out.filePath(QStringLiteral("missing/pkg.zip"));
        QVERIFY(!m_manager->packageFiles(missing, {}));
        QVERIFY(!QFileInfo::exists(QFileInfo(missing).absolutePath()));

        // The finished zip cannot take the target's place: false, the
        // temporary file is gone and the target is untouched.
        const QString blocked = m_out.filePath(QStringLiteral("blocked.zip"));
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/keep")));
        QVERIFY(!m_manager->packageFiles(blocked, {}));
        QVERIFY(QFileInfo(blocked + QStringLiteral("/keep")).isDir());
        QCOMPARE(QDir(m_out.path()).entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());

        QVERIFY(!m_manager->zipFolder(m_out.filePath(QStringLiteral("nowhere")), m_out.filePath(QStringLiteral("n.zip"))));
        QVERIFY(!QFileInfo::exists(m_out.filePath(QStringLiteral("n.zip"))));
        QVERIFY(!m_manager->zipFolder(nullptr, m_root, true, QString()));
    }

    void packageInsideTheTreeIsNotPackedIntoItself()
    {
        QVERIFY(m_manager->generateSoftwareInfo());
        const QString zip = m_root + QStringLiteral("/inside.zip");
        QVERIFY(m_manager->packageFiles(zip, {}));
        QCOMPARE(zipEntries(zip), QStringList{QStringLiteral("SoftwareInfo/SoftwareInfo.txt")});
        // Packed again, the earlier package is a file of the tree like any other.
        QVERIFY(m_manager->packageFiles(zip, {}));
        QCOMPARE(zipEntries(zip), (QStringList{QStringLiteral("SoftwareInfo/SoftwareInfo.txt"),
                                               QStringLiteral("inside.zip")}));
    }

    void replacesAnEarlierPackage()
    {
        const QString zip = m_out.filePath(QStringLiteral("again.zip"));
        QFile old(zip);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("not a zip");
        old.close();
        QVERIFY(m_manager->packageFiles(zip, {}));
        QCOMPARE(zipEntries(zip), QStringList{QStringLiteral("SoftwareInfo/SoftwareInfo.txt")});
    }
};

QTEST_GUILESS_MAIN(TestUploadPackage)
#include "tst_uploadpackage.moc"

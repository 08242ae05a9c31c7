// The generated-code store: enciphered project.st files per device, the
// list of the current generation run, the problem tables, device folders
// that follow renames and deletions, and failed saves that the build sees.

#include "code/ieccodemanager.h"
#include "passwordverifier.h"
#include "plcopenproject.h"
#include "qsingleton.h"
#include "store/messagesink.h"
#include "store/zelparsermanager.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace ZELStudio;

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestIecCodeManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    IECCodeManager m_code; // a fresh one per test object; the singleton is the same class

    QString codeFile(const QString& device) const
    {
        return m_root->path() + QLatin1Char('/') + device + QStringLiteral("/build/project.st");
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        ProjectMessages::setSink(std::make_shared<HeadlessMessageSink>());
        PasswordVerifier::setIterations(1000);
    }

    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        auto project = std::make_shared<PLCOPENProject>();
        store()->setProjectInfo(project, m_root->path() + QStringLiteral("/project.prj"), m_root->path());
        auto plc = std::make_shared<HardwareConfiguration>();
        plc->name = QStringLiteral("PLC1");
        plc->device.identification.type = QStringLiteral("51201");
        store()->addMainConfiguration(plc);
        m_code = IECCodeManager();
    }

    void paths()
    {
        QCOMPARE(m_code.getDevicePath(QStringLiteral("PLC1")), m_root->path() + QStringLiteral("/PLC1"));
        QCOMPARE(m_code.getBuildPath(QStringLiteral("PLC1")), m_root->path() + QStringLiteral("/PLC1/build"));
        QCOMPARE(QSingleton<IECCodeManager>::getInstance(), QSingleton<IECCodeManager>::getInstance());
    }

    void codeRoundTripsEnciphered_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("ascii") << "PROGRAM pou\nVAR x : INT; END_VAR\nx := x + 1;\nEND_PROGRAM\n";
        QTest::newRow("chinese comment") << QString::fromUtf8("(* 主程序: 计数器 *)\nx := 1;");
        QTest::newRow("block size") << "12345678";
        QTest::newRow("empty") << "";
    }

    void codeRoundTripsEnciphered()
    {
        QFETCH(QString, code);
        QVERIFY(m_code.saveIECCode(QStringLiteral("PLC1"), code, {QStringLiteral("resource1")}));
        const QByteArray stored = fileBytes(codeFile(QStringLiteral("PLC1")));
        QVERIFY(QRegularExpression(QStringLiteral("^([0-9a-f]{16})*$")).match(QString::fromLatin1(stored)).hasMatch());
        QCOMPARE(stored.size() % 16, 0);
        QCOMPARE(stored.isEmpty(), code.isEmpty());
        if (!code.isEmpty())
            QVERIFY(!stored.contains(code.toUtf8().left(6)));
        QCOMPARE(m_code.getIECCode(QStringLiteral("PLC1")), code);
    }

    void placeholderWithoutCode()
    {
        QCOMPARE(m_code.getIECCode(QStringLiteral("Never")), QStringLiteral("(* No IEC code generated! *)"));
        QCOMPARE(m_code.getIECCode(QStringLiteral("../x")), QStringLiteral("(* No IEC code generated! *)"));
    }

    void oneRecordPerDeviceAndRun()
    {
        QVERIFY(m_code.saveIECCode(QStringLiteral("PLC1"), QStringLiteral("a"), {QStringLiteral("resource1")}));
        QVERIFY(m_code.saveIECCode(QStringLiteral("PLC1"), QStringLiteral("b"), {QStringLiteral("resource1")}));
        QVERIFY(m_code.saveIECCode(QStringLiteral("plc1"), QStringLiteral("c"), {QStringLiteral("resource1")}));
        QVERIFY(m_code.saveIECCode(QStringLiteral("Other"), QStringLiteral("d"), {QStringLiteral("resource1")}));
        const auto files = m_code.getIecFile();
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.at(0).deviceName, QStringLiteral("PLC1"));
        QCOMPARE(files.at(0).deviceType, QStringLiteral("51201"));
        QCOMPARE(files.at(0).buildPath, m_root->path() + QStringLiteral("/PLC1/build"));
        QCOMPARE(files.at(0).stFilePath, codeFile(QStringLiteral("PLC1")));
        QCOMPARE(files.at(0).resources, QVector<QString>{QStringLiteral("resource1")});
        QVERIFY(files.at(0).saveError.isEmpty());
        QCOMPARE(files.at(1).deviceType, QString()); // no such device in the store
        // Folders are named exactly as the device was given.
        QCOMPARE(m_code.getIECCode(QStringLiteral("PLC1")), QStringLiteral("b"));
        QCOMPARE(m_code.getIECCode(QStringLiteral("plc1")), QStringLiteral("c"));

        m_code.insertVarConflictInfo(QStringLiteral("PLC1"), {QStringLiteral("1")});
        m_code.clearData();
        QVERIFY(m_code.getIecFile().isEmpty());
        QCOMPARE(m_code.getVarConflictInfo(QStringLiteral("plc1")).size(), 1);
    }

    void unsafeNamesTouchNoFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("dots") << "..";
        QTest::newRow("slash") << "../../escape";
        QTest::newRow("backslash") << "a\\b";
    }

    void unsafeNamesTouchNoFolder()
    {
        QFETCH(QString, name);
        const QStringList before = QDir(m_root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY(!m_code.saveIECCode(name, QStringLiteral("x"), {}));
        QVERIFY(m_code.getIecFile().isEmpty());
        m_code.deleteIecFile(name);
        QCOMPARE(QDir(m_root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QFileInfo::exists(m_root->path()));
    }

    void failedSaveIsVisibleToTheBuild()
    {
        QVERIFY(m_code.saveIECCode(QStringLiteral("PLC1"), QStringLiteral("old code"), {}));
        m_code.clearData();
        {
            // Writes beyond a few bytes fail, as on a full disk.
            rlimit saved{};
            getrlimit(RLIMIT_FSIZE, &saved);
            auto handler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = saved;
            limit.rlim_cur = 64;
            setrlimit(RLIMIT_FSIZE, &limit);
            const bool saved_ = m_code.saveIECCode(QStringLiteral("PLC1"), QString(200, QLatin1Char('y')), {});
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, handler);
            QVERIFY(!saved_);
        }
        // The device is in the run with the reason, and no older code is
        // left to be built in its place.
        const auto files = m_code.getIecFile();
        QCOMPARE(files.size(), 1);
        QVERIFY(!files.at(0).saveError.isEmpty());
        QVERIFY(!QFileInfo::exists(codeFile(QStringLiteral("PLC1"))));
        QCOMPARE(m_code.getIECCode(QStringLiteral("PLC1")), IECCodeManager::noCodePlaceholder());

        // A build folder that cannot be made fails the same way.
        QFile blocker(m_root->path() + QStringLiteral("/Blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!m_code.saveIECCode(QStringLiteral("Blocked"), QStringLiteral("x"), {}));
        QVERIFY(!m_code.getIecFile().at(1).saveError.isEmpty());
        // Saving successfully afterwards clears the verdict.
        QVERIFY(m_code.saveIECCode(QStringLiteral("PLC1"), QStringLiteral("new"), {}));
        QVERIFY(m_code.getIecFile().at(0).saveError.isEmpty());
    }

    void renameFollowsTheFolder()
    {
        // Never generated: nothing changes, even with a device folder.
        QDir().mkpath(m_root->path() + QStringLiteral("/Plain"));
        m_code.renameIecFile(QStringLiteral("Plain"), QStringLiteral("Renamed"));
        QVERIFY(QFileInfo::exists(m_root->path() + QStringLiteral("/Plain")));

        QVERIFY(m_code.saveIECCode(QStringLiteral("PLC1"), QStringLiteral("code"), {}));
        m_code.renameIecFile(QStringLiteral("plc1"), QStringLiteral("PLC2")); // exact name only
        QCOMPARE(m_code.getIecFile().at(0).deviceName, QStringLiteral("PLC1"));
        m_code.renameIecFile(QStringLiteral("PLC1"), QStringLiteral("PLC2"));
        QCOMPARE(m_code.getIecFile().at(0).deviceName, QStringLiteral("PLC2"));
        QCOMPARE(m_code.getIecFile().at(0).stFilePath, codeFile(QStringLiteral("PLC2")));
        QCOMPARE(m_code.getIECCode(QStringLiteral("PLC2")), QStringLiteral("code"));
        QVERIFY(!QFileInfo::exists(m_root->path() + QStringLiteral("/PLC1")));
        m_code.renameIecFile(QStringLiteral("PLC2"), QStringLiteral("../out"));
        QCOMPARE(m_code.getIecFile().at(0).deviceName, QStringLiteral("PLC2"));
    }

    void deleteRemovesTheFolder()
    {
        QDir().mkpath(m_root->path() + QStringLiteral("/Gone/sub"));
        m_code.deleteIecFile(QStringLiteral("Gone"));
        QVERIFY(!QFileInfo::exists(m_root->path() + QStringLiteral("/Gone")));
        QVERIFY(m_code.saveIECCode(QStringLiteral("PLC1"), QStringLiteral("code"), {}));
        // The record goes by any letter case, the folder by its exact name.
        m_code.deleteIecFile(QStringLiteral("plc1"));
        QVERIFY(m_code.getIecFile().isEmpty());
        QVERIFY(QFileInfo::exists(m_root->path() + QStringLiteral("/PLC1")));
        m_code.deleteIecFile(QStringLiteral("PLC1"));
        QVERIFY(!QFileInfo::exists(m_root->path() + QStringLiteral("/PLC1")));
        QVERIFY(!m_code.removeDir(m_root->path() + QStringLiteral("/PLC1")));
    }

    void problemTables()
    {
        const QStringList row{QStringLiteral("1"), QStringLiteral("x"), QString(), QStringLiteral("pou"),
                              QStringLiteral("INT"), QStringLiteral("%MW0")};
        m_code.insertVarConflictInfo(QStringLiteral("PLC1"), row);
        m_code.insertVarConflictInfo(QStringLiteral("plc1"), row);
        QCOMPARE(m_code.getVarConflictInfo(QStringLiteral("Plc1")), (QList<QStringList>{row, row}));
        QVERIFY(m_code.getLibConflictInfo(QStringLiteral("PLC1")).isEmpty());
        m_code.insertLibConflictInfo(QStringLiteral("PLC1"), {QStringLiteral("v")});
        m_code.insertConfigurationIOAddressCxceedInfo(QStringLiteral("PLC1"), {QStringLiteral("5")});
        m_code.clearVarConflictInfo(QStringLiteral("pLC1"));
        QVERIFY(m_code.getVarConflictInfo(QStringLiteral("PLC1")).isEmpty());
        m_code.clearLibConflictInfo();
        QVERIFY(m_code.getLibConflictInfo(QStringLiteral("PLC1")).isEmpty());
        QCOMPARE(m_code.getConfigurationIOAddressCxceedInfo(QStringLiteral("plc1")).size(), 1);
        m_code.clearConfigurationIOAddressCxceedInfo(QStringLiteral("PLC1"));
        QVERIFY(m_code.getConfigurationIOAddressCxceedInfo(QStringLiteral("PLC1")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIecCodeManager)
#include "tst_ieccodemanager.moc"

// The shell's commands and their helpers: the support package, the clean-up of
// an abandoned import, and the project tree's default width.

#include "commands/abandonedimport.h"
#include "base/qsingleton.h"
#include "base/uploadpackagemanager.h"
#include "configuration.h"
#include "docking/docklayouthelpers.h"
#include "plcopenproject.h"
#include "shellprompts.h"
#include "store/packagedevicesource.h"
#include "store/zelparsermanager.h"
#include "zelstudiodockviewer.h"

#include <qtadvanceddocking/DockSplitter.h>

#include <quazip5/quazip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Chooses the devices and the file of a support package and records the
// window's messages.
class PackagePrompts : public ShellPrompts
{
public:
    QSet<QString> chosen;
    QString savePath;
    QStringList offered;
    QStringList criticals;

    Answer askSaveChanges() override { return Cancel; }
    void critical(const QString& title, const QString& text) override { criticals << title + '|' + text; }
    void information(const QString&, const QString&) override {}
    bool askYesNo(const QString&, const QString&) override { return false; }
    QString askOpenFile(const QString&, const QString&, const QString&) override { return QString(); }
    QString askSaveFile(const QString&, const QString&, const QString&) override { return savePath; }
    QString chooseDevice(const QStringList&, const QString&, const QString&) override { return QString(); }
    bool chooseDevices(const QStringList& devices, QSet<QString>& picked) override
    {
        offered = devices;
        picked = chosen;
        return true;
    }
    bool interactive() const override { return true; }
};

} // namespace

class TestShellCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The package tree lives in the per-user data directory.
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toUtf8());
        QSingleton<UploadPackageManager>::getInstance()->setDeviceSource(
            std::make_shared<ProjectPackageDeviceSource>());
    }

    void supportPackageHoldsTheChosenDevices()
    {
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        store->setProjectInfo(std::make_shared<PLCOPENProject>(), QString(), QString());
        for (const QString& name : {QStringLiteral("PLC1"), QStringLiteral("PLC2")}) {
            auto device = std::make_shared<Configuration>();
            device->name = name;
            QVERIFY(store->addDevice(device));
        }
        QVERIFY(store->modifyDeviceSerialNumber(QStringLiteral("PLC1"), QStringLiteral("1234")));
        QVERIFY(store->modifyDeviceModel(QStringLiteral("PLC1"), QStringLiteral("AB 12/D")));
        QVERIFY(store->modifyDeviceSerialNumber(QStringLiteral("PLC2"), QStringLiteral("77")));

        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        auto prompts = std::make_shared<PackagePrompts>();
        window.setPrompts(prompts);
        prompts->chosen = {QStringLiteral("PLC1")};
        prompts->savePath = m_dir.filePath(QStringLiteral("package.zip"));
        window.uploadPackage();
        QCOMPARE(prompts->offered, (QStringList{QStringLiteral("PLC1"), QStringLiteral("PLC2")}));
        QCOMPARE(prompts->criticals, QStringList());
        QuaZip zip(prompts->savePath);
        QVERIFY(zip.open(QuaZip::mdUnzip));
        QStringList names = zip.getFileNameList();
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("1234_AB_12_D/DeviceInfo/")
                                         + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                                         + QStringLiteral(".txt"),
                                     QStringLiteral("SoftwareInfo/SoftwareInfo.txt")}));

        // A package that cannot be written is reported.
        prompts->savePath = m_dir.filePath(QStringLiteral("no/such/folder/package.zip"));
        window.uploadPackage();
        QCOMPARE(prompts->criticals, QStringList{QStringLiteral("Error|Support Package Failed")});
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("no"))));
        store->clearProject();
    }

    void abandonedImportRemovesOnlyWhatItMade()
    {
        const QString made = m_dir.filePath(QStringLiteral("made"));
        QVERIFY(writeFile(made + QStringLiteral("/project.prj"), "p"));
        QVERIFY(writeFile(made + QStringLiteral("/project.prj.lock"), ""));
        QVERIFY(removeAbandonedImport(made));
        QVERIFY(!QFileInfo::exists(made));

        const QString picked = m_dir.filePath(QStringLiteral("picked"));
        QVERIFY(writeFile(picked + QStringLiteral("/project.prj"), "p"));
        QVERIFY(writeFile(picked + QStringLiteral("/notes.txt"), "the user's own"));
        removeAbandonedImport(picked);
        QVERIFY(QFile::exists(picked + QStringLiteral("/notes.txt")));
        QVERIFY(!QFile::exists(picked + QStringLiteral("/project.prj")));
    }

    void projectTreeDefaultWidth_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("side");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("260, tree first") << 260 << 0 << QList<int>{255, 5};
        QTest::newRow("259 is left alone") << 259 << 0 << QList<int>{};
        QTest::newRow("1000, tree second") << 1000 << 1 << QList<int>{745, 255};
    }

    void projectTreeDefaultWidth()
    {
        QFETCH(int, span);
        QFETCH(int, side);
        QFETCH(QList<int>, sizes);
        ads::CDockSplitter splitter(Qt::Horizontal);
        auto* first = new QWidget;
        auto* second = new QWidget;
        splitter.addWidget(first);
        splitter.addWidget(second);
        auto* area = new QWidget(side == 0 ? first : second);
        QCOMPARE(DockLayout::projectTreeSplit(&splitter, area, span), sizes);
        QCOMPARE(DockLayout::findSplitterByOrientation(area, Qt::Horizontal), &splitter);
        QCOMPARE(DockLayout::findSplitterByOrientation(area, Qt::Vertical), nullptr);
    }
};

QTEST_MAIN(TestShellCommands)
#include "tst_shellcommands.moc"

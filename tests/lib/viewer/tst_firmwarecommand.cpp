// The main window's firmware download command: one serial download dialog
// kept for the current device, and none for the RX7T-LC family.

#include "base/qsingleton.h"
#include "debugmanager.h"
#include "downloadbindlg.h"
#include "downloadbindlgui.h"
#include "hardwareconfiguration.h"
#include "parser/xmlparser.h"
#include "shellprompts.h"
#include "store/zelparsermanager.h"
#include "zelstudiodockviewer.h"

#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace ZELStudio;

namespace {

class RecordingPrompts : public ShellPrompts
{
public:
    QStringList informations;
    Answer askSaveChanges() override { return Cancel; }
    void critical(const QString&, const QString&) override {}
    void information(const QString& title, const QString& text) override { informations << title + '|' + text; }
    bool askYesNo(const QString&, const QString&) override { return false; }
    QString askOpenFile(const QString&, const QString&, const QString&) override { return QString(); }
    QString askSaveFile(const QString&, const QString&, const QString&) override { return QString(); }
    QString chooseDevice(const QStringList&, const QString&, const QString&) override { return QString(); }
    bool chooseDevices(const QStringList&, QSet<QString>&) override { return false; }
    bool interactive() const override { return true; }
};

void setCurrentDevice(const QString& name)
{
    QSingleton<DebugManager>::getInstance()->setCurDeviceName(name.toStdString());
}

} // namespace

class TestFirmwareCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    // Runs the command; while its dialog is up, notes what it shows and
    // closes it with Close.
    struct Seen {
        QPointer<DownloadBinDlg> dialog;
        QString device;
        QString log;
    };
    Seen runCommand(ZelStudioDockViewer& window)
    {
        Seen seen;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = window.findChild<DownloadBinDlg*>();
            if (dialog && dialog->isVisible()) {
                seen.dialog = dialog;
                seen.device = dialog->deviceName();
                seen.log = dialog->logPlainText();
                dialog->form()->btnOK->click();
            }
        });
        poll.start();
        window.downloadPackage();
        return seen;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    }

    void oneDialogKeptForTheCurrentDevice()
    {
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        auto prompts = std::make_shared<RecordingPrompts>();
        window.setPrompts(prompts);

        setCurrentDevice(QStringLiteral("drive-a"));
        const Seen first = runCommand(window);
        QVERIFY(first.dialog);
        QCOMPARE(first.device, QStringLiteral("drive-a"));
        QCOMPARE(first.dialog->parent(), &window);
        emit first.dialog->log(QStringLiteral("left over"), 0);

        setCurrentDevice(QStringLiteral("drive-b"));
        const Seen second = runCommand(window);
        QCOMPARE(second.dialog.data(), first.dialog.data());
        QCOMPARE(second.device, QStringLiteral("drive-b"));
        QVERIFY(second.log.isEmpty());
        QCOMPARE(window.findChildren<DownloadBinDlg*>().size(), 1);
        QVERIFY(prompts->informations.isEmpty());
    }

    void ethernetFamilyGetsNoSerialDialog()
    {
        const QString path = QStringLiteral(VELMORA_DRIVE_DATA_DIR "/devices/Servo/VT-SERVO-LC/1.0/device.xml");
        XmlParser parser;
        auto description = std::make_shared<HardwareConfiguration>();
        QVERIFY(parser.open(path) && parser.parse(description));
        description->devicePath = QFileInfo(path).path();
        description->name = QStringLiteral("lc-drive");
        QSingleton<ZELParserManager>::getInstance()->addMainConfiguration(description);
        QVERIFY(QSingleton<ZELParserManager>::getInstance()->isRX7TLCDeviceCategory(QStringLiteral("lc-drive")));

        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        auto prompts = std::make_shared<RecordingPrompts>();
        window.setPrompts(prompts);
        setCurrentDevice(QStringLiteral("lc-drive"));
        const Seen seen = runCommand(window);
        QVERIFY(!seen.dialog);
        QVERIFY(!window.findChild<DownloadBinDlg*>());
        QCOMPARE(prompts->informations,
                 QStringList{QStringLiteral("Tips|The firmware download is not available in this version.")});
    }
};

QTEST_MAIN(TestFirmwareCommand)
#include "tst_firmwarecommand.moc"

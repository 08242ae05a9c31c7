// The program download dialog against the simulated PLC over loopback TCP,
// and the status-bar label of the program state.

#include "onlinetestsupport.h"

#include "log.h"
#include "logtext.h"
#include "programdownloadstatus.h"
#include "querytodownload.h"
#include "simplc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "quietperiod.h"

using namespace DbgTest;
using ZELStudio::QueryToDownload;

namespace {

QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

// The project tree as the dialog sees it: parameter progress, then a result.
class ScriptedTree : public QObject
{
    Q_OBJECT
public:
    bool result = true;
    int calls = 0;
    Q_INVOKABLE bool downloadDeviceParameterOut(const QString&)
    {
        ++calls;
        emit updateProgressValueSignal(QStringLiteral("99"));
        return result;
    }
signals:
    void updateProgressValueSignal(const QString& percent);
};

} // namespace

class TestQueryToDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void downloadsProgramAndModel_data();
    void downloadsProgramAndModel();
    void missingFilesSendNothing_data();
    void missingFilesSendNothing();
    void failureMessageBoxBeforeTheReject();
    void progressShares();
    void replyFailures_data();
    void replyFailures();
    void checksumFailureOfTheDevice();
    void hiddenDialogIgnoresLateReplies();
    void notWantedAcceptsAtOnce();
    void statusLabelColours();

private:
    // captureMessages: the dialog's messages go to m_messages instead of
    // its own message boxes.
    QueryToDownload* makeDialog(const QString& kind, bool opcua, bool captureMessages = true);

    QTemporaryDir m_logDir;
    QTemporaryDir m_build;
    std::unique_ptr<DeviceSim::DeviceSimulator> m_sim;
    std::shared_ptr<DeviceSim::SimPlc> m_plc;
    QString m_device;
    ScriptedTree m_tree;
    std::unique_ptr<QueryToDownload> m_dialog;
    QStringList m_messages;
};

void TestQueryToDownload::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    ZELLogger::initLogger("tst_querytodownload", m_logDir.path());
}

void TestQueryToDownload::init()
{
    m_sim = std::make_unique<DeviceSim::DeviceSimulator>();
    m_plc = DeviceSim::SimPlc::install(m_sim->device(), DeviceSim::PlcModel::MotionControl);
    m_device = uniqueName("plc");
    addToProject(projectDevice(m_device, QStringLiteral("Motion Control"), {{"CommunicationType", "1"}}));
    bindLanDevice(m_device, m_sim->host(), m_sim->startUdapTcp());
    goOnline();
    m_messages.clear();
    m_tree.calls = 0;
    m_tree.result = true;
    for (const QString& name : QDir(m_build.path()).entryList(QDir::Files))
        QFile::remove(m_build.filePath(name));
}

void TestQueryToDownload::cleanup()
{
    m_dialog.reset();
    goOffline();
    m_plc.reset();
    m_sim.reset();
}

QueryToDownload* TestQueryToDownload::makeDialog(const QString& kind, bool opcua, bool captureMessages)
{
    m_dialog = std::make_unique<QueryToDownload>(&m_tree, QString());
    QueryToDownload::ProjectSide side = m_dialog->projectSide();
    const QString dir = m_build.path();
    side.buildPath = [dir](const QString&) { return dir; };
    side.deviceKind = [kind](const QString&) { return kind; };
    side.opcuaEnabled = [opcua](const QString&) { return opcua; };
    m_dialog->setProjectSide(side);
    if (captureMessages)
        m_dialog->setMessageSink([this](const QString& text) { m_messages << text; });
    m_dialog->setDeviceName(m_device);
    m_dialog->setIsDownload(true);
    m_dialog->bottonCanUse(true);
    m_dialog->show();
    return m_dialog.get();
}

namespace {

QByteArray writeFile(const QString& path, int size, char seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QByteArray();
    file.write(bytes);
    return bytes;
}

} // namespace

void TestQueryToDownload::downloadsProgramAndModel_data()
{
    QTest::addColumn<bool>("opcua");
    QTest::addColumn<int>("mode");
    QTest::newRow("program only, hot reset") << false << 2;
    QTest::newRow("program and model, keep stop") << true << 0;
}

void TestQueryToDownload::downloadsProgramAndModel()
{
    QFETCH(bool, opcua);
    QFETCH(int, mode);
    // A program the runner refuses to load is still received and checked.
    const QByteArray program = writeFile(m_build.filePath(QStringLiteral("plc_app.so")), 1500, 'p');
    const QByteArray model = writeFile(m_build.filePath(QStringLiteral("PLCopen-Nodes.xml")), 700, 'x');
    QueryToDownload* dialog = makeDialog(QStringLiteral("Motion Control"), opcua);
    QSignalSpy accepted(dialog, &QDialog::accepted);
    dialog->modeBox()->setCurrentIndex(mode);
    dialog->on_pushButtonSure_clicked();
    QVERIFY(!dialog->isEnabled());
    QCOMPARE(m_tree.calls, 1);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.count() + int(!m_messages.isEmpty()), 1, 20000);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('|'))));
    QCOMPARE(accepted.count(), 1);
    const auto last = m_sim->device().lastDownload();
    QCOMPARE(last.data, opcua ? model : program);
    if (!opcua)
        QCOMPARE(int(m_plc->startMode()), mode);
    QVERIFY(dialog->progressBar()->value() >= (opcua ? 80 : 50));
    // The next opening starts enabled, at 0, keep stop.
    dialog->bottonCanUse(true);
    QVERIFY(dialog->isEnabled());
    QCOMPARE(dialog->progressBar()->value(), 0);
    QCOMPARE(dialog->modeBox()->currentIndex(), 0);
}

void TestQueryToDownload::missingFilesSendNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opcua");
    QTest::addColumn<QString>("log");
    QTest::newRow("servo") << "SERVO" << false << "task.bin不存在";
    QTest::newRow("plc without task.bin") << "Plc" << false << "task.bin不存在";
    QTest::newRow("opc ua without model") << "Motion Control" << true << "PLCopen-Nodes.xml不存在";
}

void TestQueryToDownload::missingFilesSendNothing()
{
    QFETCH(QString, kind);
    QFETCH(bool, opcua);
    QFETCH(QString, log);
    writeFile(m_build.filePath(QStringLiteral("plc_app.so")), 100, 'p');
    QueryToDownload* dialog = makeDialog(kind, opcua);
    QSignalSpy rejected(dialog, &QDialog::rejected);
    const int before = m_sim->device().totalRequests();
    dialog->on_pushButtonSure_clicked();
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(m_messages, QStringList{QStringLiteral("Project did not compile, please compile!\nDownload failed!")});
    QCOMPARE(m_tree.calls, 0);
    quietPeriod(200);
    QCOMPARE(m_sim->device().totalRequests(), before);
    QTRY_VERIFY(VelmoraTest::logText(m_logDir.path()).contains(log));
}

// The dialog's own message box: an information box titled "Error" with one
// OK button over the dialog, shown while the dialog is still open; the
// dialog is rejected only once the user has closed it.
void TestQueryToDownload::failureMessageBoxBeforeTheReject()
{
    QueryToDownload* dialog = makeDialog(QStringLiteral("SERVO"), false, false);
    QSignalSpy rejected(dialog, &QDialog::rejected);
    struct Seen {
        bool shown = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title, text;
        int buttons = 0;
        bool okButton = false;
        bool overTheDialog = false;
        bool dialogStillOpen = false;
    } seen;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible() || seen.shown)
                continue;
            seen.shown = true;
            seen.icon = box->icon();
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.buttons = box->buttons().size();
            seen.okButton = box->button(QMessageBox::Ok) != nullptr;
            seen.overTheDialog = box->parentWidget() == dialog;
            seen.dialogStillOpen = dialog->isVisible() && rejected.isEmpty();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        }
    });
    watch.start(20);
    dialog->on_pushButtonSure_clicked();
    watch.stop();
    QVERIFY(seen.shown);
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.title, QStringLiteral("Error"));
    QCOMPARE(seen.text, QStringLiteral("Project did not compile, please compile!\nDownload failed!"));
    QCOMPARE(seen.buttons, 1);
    QVERIFY(seen.okButton);
    QVERIFY(seen.overTheDialog);
    QVERIFY(seen.dialogStillOpen);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog->isVisible());
}

void TestQueryToDownload::progressShares()
{
    writeFile(m_build.filePath(QStringLiteral("plc_app.so")), 100, 'p');
    writeFile(m_build.filePath(QStringLiteral("PLCopen-Nodes.xml")), 100, 'x');
    m_tree.result = false; // stops the chain after the ranges are set
    QueryToDownload* dialog = makeDialog(QStringLiteral("Motion Control"), true);
    dialog->on_pushButtonSure_clicked();
    QCOMPARE(m_messages, QStringList{QStringLiteral("Configuration download failed!\nDownload failed!")});
    QCOMPARE(dialog->progressBar()->value(), 49); // parameter text "99"
    // Without its configuration the program is not sent.
    quietPeriod(200);
    QVERIFY(m_plc->program().isEmpty());
    dialog->downloadProgress(m_device, 1, 3, 6);
    QCOMPARE(dialog->progressBar()->value(), 65);
    dialog->downloadProgress(m_device, 9, 1, 3);
    QCOMPARE(dialog->progressBar()->value(), 86);
    dialog->downloadProgress(m_device, 5, 1, 2);
    QCOMPARE(dialog->progressBar()->value(), 86);
    makeDialog(QStringLiteral("Motion Control"), false)->on_pushButtonSure_clicked();
    m_dialog->downloadProgress(m_device, 1, 3, 6);
    QCOMPARE(m_dialog->progressBar()->value(), 75);
}

void TestQueryToDownload::replyFailures_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("error");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("log");
    const QByteArray ok = QByteArray(1, '\xaa') + QByteArray(16, '\x11') + QByteArray(1, '\0');
    QTest::newRow("time-out") << 0x51 << 3 << QByteArray() << "Timeout error!\nDownload failed!"
                              << "程序下载失败，错误码[3]";
    QTest::newRow("code 1") << 0x51 << 1 << QByteArray() << "Download failed!"
                            << "程序下载失败，错误码[1]";
    QTest::newRow("checksum") << 0x51 << 0 << QByteArray(1, '\xaa') + QByteArray(16, '\x11') + QByteArray(1, '\x01')
                              << "Check sum error!\nDownload failed!"
                              << "程序下载校验和失败";
    QTest::newRow("wrong command") << 0x50 << 0 << ok << "Download failed!"
                                   << "程序下载失败，返回类型错误[1]";
    QTest::newRow("no status byte") << 0x51 << 0 << QByteArray(1, '\xaa') << "Download failed!" << "Program download reply too short";
}

void TestQueryToDownload::replyFailures()
{
    QFETCH(int, command);
    QFETCH(int, error);
    QFETCH(QByteArray, payload);
    QFETCH(QString, message);
    QFETCH(QString, log);
    writeFile(m_build.filePath(QStringLiteral("plc_app.so")), 100, 'p');
    QueryToDownload* dialog = makeDialog(QStringLiteral("Motion Control"), false);
    QSignalSpy rejected(dialog, &QDialog::rejected);
    QVERIFY(dialog->downLoadFile(m_build.filePath(QStringLiteral("plc_app.so")), TarselMonitor::ProgramUserCode));
    TarselMonitor::DeviceBase::CommandBaseFrame reply;
    reply.udapCommand = uint8_t(command);
    reply.commandCode = uint8_t(command);
    reply.data = payload;
    dialog->handleData(TarselMonitor::DeviceBase::ErrorType(error), -1, reply);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(m_messages, QStringList{message});
    QTRY_VERIFY(VelmoraTest::logText(m_logDir.path()).contains(log));
}

void TestQueryToDownload::checksumFailureOfTheDevice()
{
    writeFile(m_build.filePath(QStringLiteral("plc_app.so")), 800, 'p');
    writeFile(m_build.filePath(QStringLiteral("PLCopen-Nodes.xml")), 100, 'x');
    m_plc->injectFault(DeviceSim::PlcFault::ChecksumFailure);
    QueryToDownload* dialog = makeDialog(QStringLiteral("Motion Control"), true);
    QSignalSpy rejected(dialog, &QDialog::rejected);
    dialog->on_pushButtonSure_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(rejected.count(), 1, 20000);
    QCOMPARE(m_messages, QStringList{QStringLiteral("Check sum error!\nDownload failed!")});
    // The chain stopped: the model never went out.
    quietPeriod(300);
    QCOMPARE(m_sim->device().lastDownload().data.size(), 800);
}

void TestQueryToDownload::hiddenDialogIgnoresLateReplies()
{
    writeFile(m_build.filePath(QStringLiteral("plc_app.so")), 100, 'p');
    QueryToDownload* dialog = makeDialog(QStringLiteral("Motion Control"), true);
    QSignalSpy accepted(dialog, &QDialog::accepted);
    QSignalSpy rejected(dialog, &QDialog::rejected);
    dialog->hide();
    TarselMonitor::DeviceBase::CommandBaseFrame reply;
    reply.commandCode = 0x51;
    reply.data = QByteArray(1, '\x01') + QByteArray(17, '\0');
    dialog->handleData(TarselMonitor::DeviceBase::ERR_OK, -1, reply);
    quietPeriod(200);
    QCOMPARE(accepted.count() + rejected.count(), 0);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(m_sim->device().lastDownload().data.size(), 0);
}

void TestQueryToDownload::notWantedAcceptsAtOnce()
{
    QueryToDownload* dialog = makeDialog(QStringLiteral("SERVO"), false);
    dialog->setIsDownload(false);
    QSignalSpy accepted(dialog, &QDialog::accepted);
    dialog->on_pushButtonSure_clicked();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dialog->progressBar()->value(), 100);
    QCOMPARE(m_tree.calls, 0);
}

void TestQueryToDownload::statusLabelColours()
{
    ZELStudio::ProgramDownLoadStatus status;
    status.updateProgramStatus(QStringLiteral("Program changed"), true);
    QCOMPARE(status.label()->text(), QStringLiteral("Program changed"));
    QCOMPARE(status.label()->palette().color(QPalette::Inactive, QPalette::Window), QColor(Qt::red));
    QCOMPARE(status.label()->styleSheet(), QStringLiteral("color: white;"));
    QVERIFY(status.label()->autoFillBackground());
    status.updateProgramStatus(QStringLiteral("Same"), false);
    QCOMPARE(status.label()->palette().color(QPalette::Active, QPalette::Window), QColor(Qt::green));
    QCOMPARE(status.label()->styleSheet(), QStringLiteral("color: black;"));
}

QTEST_MAIN(TestQueryToDownload)
#include "tst_querytodownload.moc"

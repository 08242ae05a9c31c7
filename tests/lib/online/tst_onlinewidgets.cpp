// The options dialog and the drive status strip.

#include "onlinetestsupport.h"

#include "commcontroller.h"
#include "compilequestiontipswidget.h"
#include "controlbuttonwidget.h"
#include "paths/apppaths.h"
#include "cpuuseratewidget.h"
#include "systemsettingsdialog.h"
#include "zelconfig.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QSemaphore>

#include <atomic>

using namespace DbgTest;
using namespace ZELStudio;

namespace {
QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}
} // namespace

class TestOnlineWidgets : public QObject
{
    Q_OBJECT
public:
    TestOnlineWidgets()
    {
        // Settings go to a data folder of this test only.
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
    }

private slots:
    void init();
    void cleanupTestCase();

    void okWithoutChangeStoresNothing();
    void changeWithYesStoresAndRestarts_data();
    void changeWithYesStoresAndRestarts();
    void noKeepsTheDialogOpen();
    void emptyLanguageShowsChinese();
    void outOfRangeThemeIsClamped();

    void descriptionKeys_data();
    void descriptionKeys();
    void faultBubblesOfAFrequencyConverter();
    void pollSpeedFollowsTheDevice();
    void withdrawnPollIsAskedAgain();
    void foldButtonTogglesTheDock();

    void compileResultPicture_data();
    void compileResultPicture();
    void cpuLoadRestylesOnlyOnALevelChange();

private:
    QTemporaryDir m_dataHome;
};

void TestOnlineWidgets::init()
{
    QFile::remove(ZELConfig::getConfigPath());
    ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QStringLiteral("0"));
    ZELConfig::setConfigData(QStringLiteral("UIStyle/TypeId"), QStringLiteral("0"));
}

void TestOnlineWidgets::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestOnlineWidgets::okWithoutChangeStoresNothing()
{
    const QByteArray before = [] {
        QFile file(ZELConfig::getConfigPath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    SystemSettingsDialog dialog;
    int asked = 0;
    int exits = 0;
    dialog.setConfirm([&asked](const QString&) {
        ++asked;
        return true;
    });
    dialog.setExit([&exits](int) { ++exits; });
    QSignalSpy tips(&dialog, &SystemSettingsDialog::showSaveTipsSignal);
    dialog.on_btn_ok_clicked();
    QCOMPARE(asked, 0);
    QCOMPARE(tips.size(), 0);
    QCOMPARE(exits, 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QFile file(ZELConfig::getConfigPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestOnlineWidgets::changeWithYesStoresAndRestarts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("message");
    QTest::newRow("language") << 1 << 0 << "Switching language requires restarting the software.\n";
    QTest::newRow("theme") << 0 << 1 << "Switching theme requires restarting the software.\n";
    QTest::newRow("black theme") << 0 << 2 << "Switching theme requires restarting the software.\n";
    QTest::newRow("both") << 1 << 1
                          << "Switching language requires restarting the software.\n"
                             "Switching theme requires restarting the software.\n";
}

void TestOnlineWidgets::changeWithYesStoresAndRestarts()
{
    QFETCH(int, language);
    QFETCH(int, theme);
    QFETCH(QString, message);
    SystemSettingsDialog dialog;
    QString asked;
    int exitCode = 0;
    dialog.setConfirm([&asked](const QString& text) {
        asked = text;
        return true;
    });
    dialog.setExit([&exitCode](int code) { exitCode = code; });
    // The window deals with the project, then hands the indexes back.
    connect(&dialog, &SystemSettingsDialog::showSaveTipsSignal, &dialog, &SystemSettingsDialog::endShowSaveTipsSlot);
    dialog.languageBox()->setCurrentIndex(language);
    dialog.themeBox()->setCurrentIndex(theme);
    dialog.on_btn_ok_clicked();
    QCOMPARE(asked, message);
    QCOMPARE(exitCode, 9999);
    QCOMPARE(ZELConfig::getConfigData(QStringLiteral("Language/ProgramLanguageId")), QString::number(language));
    QCOMPARE(ZELConfig::getConfigData(QStringLiteral("UIStyle/TypeId")), QString::number(theme));
}

void TestOnlineWidgets::noKeepsTheDialogOpen()
{
    SystemSettingsDialog dialog;
    dialog.setConfirm([](const QString&) { return false; });
    int exits = 0;
    dialog.setExit([&exits](int) { ++exits; });
    dialog.show();
    dialog.languageBox()->setCurrentIndex(1);
    dialog.on_btn_ok_clicked();
    QVERIFY(dialog.isVisible());
    dialog.on_btn_cancel_clicked();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(exits, 0);
    QCOMPARE(ZELConfig::getConfigData(QStringLiteral("Language/ProgramLanguageId")), QStringLiteral("0"));
}

void TestOnlineWidgets::emptyLanguageShowsChinese()
{
    QFile::remove(ZELConfig::getConfigPath());
    SystemSettingsDialog dialog;
    QCOMPARE(dialog.languageBox()->currentIndex(), 1);
    QCOMPARE(dialog.languageBox()->currentText(), QStringLiteral("Simplified Chinese"));
}

void TestOnlineWidgets::outOfRangeThemeIsClamped()
{
    ZELConfig::setConfigData(QStringLiteral("UIStyle/TypeId"), QStringLiteral("7"));
    SystemSettingsDialog dialog;
    QCOMPARE(dialog.themeBox()->currentIndex(), 2);
    int exits = 0;
    dialog.setConfirm([](const QString&) { return true; });
    dialog.setExit([&exits](int) { ++exits; });
    connect(&dialog, &SystemSettingsDialog::showSaveTipsSignal, &dialog, &SystemSettingsDialog::endShowSaveTipsSlot);
    dialog.languageBox()->setCurrentIndex(1);
    dialog.on_btn_ok_clicked();
    QCOMPARE(exits, 1);
    const QString stored = ZELConfig::getConfigData(QStringLiteral("UIStyle/TypeId"));
    QCOMPARE(stored, QStringLiteral("2"));
    // A direct call with a bad index never stores -1 either.
    dialog.endShowSaveTipsSlot(0, -1);
    QCOMPARE(ZELConfig::getConfigData(QStringLiteral("UIStyle/TypeId")), QStringLiteral("0"));
}

void TestOnlineWidgets::descriptionKeys_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("key");
    QTest::newRow("5") << "E" << 5 << "E005";
    QTest::newRow("42") << "A" << 42 << "A042";
    QTest::newRow("123") << "A" << 123 << "A123";
}

void TestOnlineWidgets::descriptionKeys()
{
    QFETCH(QString, prefix);
    QFETCH(int, code);
    QFETCH(QString, key);
    QCOMPARE(ControlButtonWidget::setupWEIndexStr(prefix, code), key);
}

void TestOnlineWidgets::faultBubblesOfAFrequencyConverter()
{
    // Description files beside the program, then a poll of the simulated
    // converter whose status register holds warning 3 and fault 7.
    const QString device = uniqueName("vfd");
    auto description = projectDevice(device, QStringLiteral("VFD"), {{"CommunicationType", "1"}});
    addToProject(description);
    // A per-user copy in the test's own data folder, never beside the program.
    const QString base = AppPaths::userDataFile(QStringLiteral("description/vfd"));
    QVERIFY(QDir().mkpath(base + QStringLiteral("/error")));
    QVERIFY(QDir().mkpath(base + QStringLiteral("/warn")));
    auto write = [](const QString& path, const QByteArray& text) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(base + QStringLiteral("/error/") + device + QStringLiteral("_E_EN.txt"), "{E007 \"Overcurrent\"}\n");
    write(base + QStringLiteral("/warn/") + device + QStringLiteral("_W_EN.txt"), "{A003 \"Fan warning\"}\n");

    DeviceSim::DeviceSimulator sim;
    bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_TCP);
    sim.device().setRegister(0x2100, 0x0307);
    goOnline();
    ControlButtonWidget strip;
    strip.setDeviceNameProvider([device] { return device; });
    strip.startHeartCommand();
    QCOMPARE(strip.pollInterval(), ControlButtonWidget::kSilentIntervalMs);
    QMetaObject::invokeMethod(&strip, "updateStatusCodeValue");
    QTRY_COMPARE_WITH_TIMEOUT(strip.errorButton()->bubbleTip(), QStringLiteral("7"), 10000);
    QCOMPARE(strip.warnButton()->bubbleTip(), QStringLiteral("3"));
    QCOMPARE(strip.warnButton()->toolTip(), QStringLiteral("A003:Fan warning"));
    QCOMPARE(strip.errorButton()->toolTip(), QStringLiteral("E007:Overcurrent"));
    QCOMPARE(strip.pollInterval(), ControlButtonWidget::kAnsweringIntervalMs);

    // The payload 02 03 07 of a reply: warning 3, fault 7.
    strip.analysisVFDUserData(2, QByteArray("\x00\x00", 2));
    QCOMPARE(strip.errorButton()->toolTip(), QString());
    TarselMonitor::DeviceBase::CommandBaseFrame reply;
    reply.commandCode = 3;
    reply.tcpFunction = 3;
    reply.data = QByteArray("\x02\x03\x07", 3);
    strip.handleData(TarselMonitor::DeviceBase::ERR_OK, 99, reply);
    QVERIFY(strip.warnButton()->toolTip().startsWith(QLatin1String("A003:")));
    QVERIFY(strip.errorButton()->toolTip().startsWith(QLatin1String("E007:")));
    strip.stopHeartCommand();
    QDir(AppPaths::userDataFile(QStringLiteral("description"))).removeRecursively();
}

void TestOnlineWidgets::pollSpeedFollowsTheDevice()
{
    ControlButtonWidget strip;
    strip.startHeartCommand();
    strip.handleData(TarselMonitor::DeviceBase::ERR_OK, 1, TarselMonitor::DeviceBase::CommandBaseFrame());
    QCOMPARE(strip.pollInterval(), ControlButtonWidget::kAnsweringIntervalMs);
    strip.handleData(TarselMonitor::DeviceBase::ERR_TIMEOUT, 2, TarselMonitor::DeviceBase::CommandBaseFrame());
    QCOMPARE(strip.pollInterval(), ControlButtonWidget::kSilentIntervalMs);
    strip.stopHeartCommand();
    QVERIFY(!strip.isPolling());
}

void TestOnlineWidgets::withdrawnPollIsAskedAgain()
{
    // The strip waits for its reply before it polls again: when the queue of
    // its device is cleared under it, it must hear so and poll on.
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("drive");
    bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_TCP);
    std::atomic<int> reads{0};
    // The first read is held until the test lets it go, so the link is busy
    // for certain while the strip's poll waits in the queue.
    QSemaphore holdFirst;
    sim.device().setModbusHandler(3, [&reads, &holdFirst](const DeviceSim::ModbusFrame&) {
        if (++reads == 1)
            holdFirst.tryAcquire(1, 10000);
        DeviceSim::ModbusReply reply;
        reply.data = QByteArray("\x02\x00\x00", 3);
        return reply;
    });
    goOnline();
    ControlButtonWidget ahead;   // another poller of the device, served first
    ahead.setDeviceNameProvider([device] { return device; });
    ahead.startHeartCommand();
    ControlButtonWidget strip;
    strip.setDeviceNameProvider([device] { return device; });
    strip.startHeartCommand();
    int stripSends = 0;
    auto* controller = ZELDebugger::CommController::sm_pInstance;
    const QMetaObject::Connection sends = connect(controller, &ZELDebugger::CommController::commThreadSend, this,
                                                  [&](const ZELDebugger::CommandInfo& info) {
                                                      if (info.caller == &strip)
                                                          ++stripSends;
                                                  });
    QMetaObject::invokeMethod(&ahead, "updateStatusCodeValue");
    QTRY_COMPARE_WITH_TIMEOUT(reads.load(), 1, 10000);
    QMetaObject::invokeMethod(&strip, "updateStatusCodeValue");   // queued behind the first
    // The link is held by the first read, so nothing of the strip went out yet.
    QCOMPARE(stripSends, 0);
    QVERIFY(ahead.clearAllCommandByDevice(device));
    holdFirst.release();
    // The withdrawn poll comes back as failed, so a later tick polls again.
    // The strips' own timers poll as well, so only "at least" is certain.
    QTRY_VERIFY_WITH_TIMEOUT((QMetaObject::invokeMethod(&strip, "updateStatusCodeValue"), stripSends >= 1), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(reads.load() >= 2, 10000);
    disconnect(sends);
    strip.stopHeartCommand();
    ahead.stopHeartCommand();
}

void TestOnlineWidgets::foldButtonTogglesTheDock()
{
    ControlButtonWidget strip;
    QSignalSpy dock(&strip, &ControlButtonWidget::onShowProjectDock);
    strip.foldButton()->click();
    strip.foldButton()->click();
    QCOMPARE(dock.size(), 2);
    QCOMPARE(dock.at(0).at(0).toBool(), false);
    QCOMPARE(dock.at(1).at(0).toBool(), true);
}

void TestOnlineWidgets::compileResultPicture_data()
{
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QString>("warnings");
    QTest::addColumn<QString>("picture");
    QTest::newRow("errors") << "2" << "5" << ":/resource/images/critical.png";
    QTest::newRow("warnings") << "0" << "3" << ":/resource/images/warning.png";
    QTest::newRow("clean") << "0" << "0" << ":/resource/images/success.png";
    QTest::newRow("empty errors") << "" << "1" << ":/resource/images/warning.png";
}

void TestOnlineWidgets::compileResultPicture()
{
    QFETCH(QString, errors);
    QFETCH(QString, warnings);
    QFETCH(QString, picture);
    CompileQuestionTipsWidget widget;
    widget.updateCompileQuestionNumInfo(errors, warnings);
    QCOMPARE(widget.errorText(), errors);
    QCOMPARE(widget.warningText(), warnings);
    QCOMPARE(widget.resultPicturePath(), picture);
}

void TestOnlineWidgets::cpuLoadRestylesOnlyOnALevelChange()
{
    CpuUseRateWidget widget;
    const QList<int> levels{0, 0, 2, 1, 1, 0};
    QList<int> restyled;
    QString style = widget.valueStyle();
    for (int i = 0; i < levels.size(); ++i) {
        widget.updateCpuUseRate(uchar(levels.at(i)), QStringLiteral("%1.00%").arg(i));
        QCOMPARE(widget.valueText(), QStringLiteral(" %1.00% ").arg(i));
        if (widget.valueStyle() != style)
            restyled << i;
        style = widget.valueStyle();
    }
    QCOMPARE(restyled, (QList<int>{2, 3, 5}));
    QVERIFY(style.contains(QLatin1String("color:black")));
}

QTEST_MAIN(TestOnlineWidgets)
#include "tst_onlinewidgets.moc"

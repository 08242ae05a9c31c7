// The drive configuration wizard: its entry point and factory, the page
// lists of the two servo families, the page base's navigation, transfers
// and per-model values, the online upload chain, and the encoder, I/O and
// interface mode pages against the simulated drive over loopback TCP.

#include "baseinstallwizardview.h"
#include "drivefunctiontestsupport.h"
#include "encoderselectionwizardview.h"
#include "installwizardfunctionview.h"
#include "interfacemodesettingview1.h"
#include "messageboxanswerer.h"
#include "quietperiod.h"
#include "wizarditem.h"

#include "apppaths.h"
#include "commcontroller.h"
#include "connector.h"
#include "debugmanager.h"
#include "devicelistmanager.h"
#include "devicesimulator.h"
#include "funccommmanage.h"
#include "qsingleton.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"
#include "toastTipWidget.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <QPointer>

#include <atomic>
#include <functional>

using namespace ZELStudio;
using DeviceSim::ModbusFrame;
using DeviceSim::ModbusReply;
using DeviceSim::SimStationRegisters;
using TarselMonitor::DeviceBase;

namespace {

const QString kData = QStringLiteral(VELMORA_WIZARD_DATA_DIR);

bool installWizards()
{
    static const bool installed = [] {
        auto* catalogue = QSingleton<DeviceListManager>::getInstance();
        const QStringList files = {"VT-WIZ/0", "VT-WIZ/1", "VT-WIZ/2", "VT-WIZ/-1"};
        for (const QString& file : files) {
            if (!catalogue->parseDeviceDescribeFile(kData + "/devices/Functions/" + file + "/device.xml"))
                return false;
        }
        return true;
    }();
    return installed;
}

std::shared_ptr<Connector> wizardConnector(const QString& version, const QString& id = QStringLiteral("VT-WIZ"),
                                           const QString& strexplicit = QStringLiteral("true"),
                                           const QString& slotName = QString(),
                                           const QString& moduleType = QStringLiteral("60017"))
{
    auto result = std::make_shared<Connector>();
    result->moduleType = moduleType;
    result->strexplicit = strexplicit;
    result->slotData->slotName = slotName;
    result->slotData->type = QStringLiteral("60017");
    result->slotData->id = id;
    result->slotData->version = version;
    return result;
}

// A simulated drive and a project servo of one of the fixture families.
struct Bench {
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<SimStationRegisters> registers;
    QString device;
    std::shared_ptr<HardwareConfiguration> hw;
    std::atomic<int> readsBeforeFault{-1};

    Bench() { registers = std::make_unique<SimStationRegisters>(sim.device()); }

    bool addServo(const QString& file)
    {
        hw = DriveTest::loadDescription(kData + "/servos/" + file + ".xml");
        if (!hw)
            return false;
        device = DriveTest::uniqueName("wizard");
        hw->name = device;
        DbgTest::addToProject(hw);
        QSingleton<DebugManager>::getInstance()->setCurDeviceName(device.toStdString());
        return true;
    }

    bool start(const QString& file, DeviceBase::PROTOCOLTYPE protocol = DeviceBase::MODBUS_TCP)
    {
        if (!addServo(file))
            return false;
        DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), protocol);
        // After readsBeforeFault register reads the drive refuses reads.
        registers->setInterceptor([this](const ModbusFrame& request) -> std::optional<ModbusReply> {
            if (request.function == 3 && readsBeforeFault.load() >= 0) {
                if (readsBeforeFault.load() == 0)
                    return SimStationRegisters::exceptionReply(3, 2);
                --readsBeforeFault;
            }
            return std::nullopt;
        });
        return true;
    }

    std::unique_ptr<InstallWizardFunctionView> window()
    {
        return std::unique_ptr<InstallWizardFunctionView>(
            InstallWizardFunctionFactory::createInstallWizardFunctionView(device, "60017", "VT-WIZ", "1"));
    }
};

QStringList stepKeys(const InstallWizardFunctionView& window)
{
    QStringList keys;
    QListWidget* list = window.form()->listWidget;
    for (int row = 0; row < list->count(); ++row)
        keys << list->item(row)->data(256).toString();
    return keys;
}

BaseInstallWizardView* pageOf(const InstallWizardFunctionView& window, int step)
{
    QList<BaseInstallWizardView*> views;
    for (const auto& entry : window.pages()) {
        if (entry->view)
            views << entry->view;
    }
    return views.value(step);
}

QString currentStep(const InstallWizardFunctionView& window)
{
    QListWidgetItem* item = window.form()->listWidget->currentItem();
    return item ? item->data(256).toString() : QString();
}

QString visibleTip(QWidget* root)
{
    for (ToastTipWidget* tip : root->window()->findChildren<ToastTipWidget*>()) {
        if (tip->isVisible())
            return tip->textLabel()->text();
    }
    return QString();
}

// A page with a chosen number of sub-pages and a chosen transfer result.
class SubPageView : public BaseInstallWizardView
{
    Q_OBJECT
public:
    explicit SubPageView(int count)
    {
        auto* stack = new QStackedWidget(this);
        for (int i = 0; i < count; ++i)
            stack->addWidget(new QWidget());
        addStackedWidget(stack);
        stacked = stack;
    }
    void loadData() override {}
    void saveData() override {}
    bool download() override
    {
        ++downloads;
        // A click queued while the transfer waits for the drive.
        buttonsDuringTransfer = frame()->pushBtnUse->isEnabled() || frame()->pushButtonUpload->isEnabled();
        frame()->pushBtnUse->click();
        const bool outcome = result;
        if (duringTransfer)
            duringTransfer();   // may delete this page
        return outcome;
    }
    bool upload() override { return result; }
    void initLanguageText() override {}
    QStackedWidget* stacked = nullptr;
    bool result = true;
    int downloads = 0;
    bool buttonsDuringTransfer = true;
    std::function<void()> duringTransfer;
};

} // namespace

class TestConfigWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void entryPointByConnector_data();
    void entryPointByConnector();
    void treeFlagAndText();
    void familySteps_data();
    void familySteps();
    void stepListWidthAndItems();
    void wizardItemReportsItsName();
    void pagesWorkOnTheProjectDevicesOwnDescription();

    void subPageButtons();
    void downloadSuccessAndFailure();
    void downloadMovesToTheNextStep();
    void pageClosedDuringItsTransfer();
    void offlineDuringTheOnlineChain();

    void onlineUploadChainAndEnabling();
    void createdOfflineSendsNothing();

    void parameterValueConfig();
    void parameterValueConfigRefusesUnsafeNames();

    void encoderPageNormalisesTheCache();
    void encoderPageRoundTrip();
    void interfaceModePage_data();
    void interfaceModePage();
    void interfaceModeDownloadOnTextDrive();
    void ioPageSendsNothing();
};

void TestConfigWizard::initTestCase()
{
    QVERIFY(installWizards());
}

void TestConfigWizard::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestConfigWizard::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestConfigWizard::entryPointByConnector_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("moduleType");
    QTest::addColumn<bool>("nullConnector");
    QTest::addColumn<bool>("created");
    QTest::newRow("version 0") << "0" << "60017" << false << true;
    QTest::newRow("version 1") << "1" << "60017" << false << true;
    QTest::newRow("version 2") << "2" << "60017" << false << false;
    QTest::newRow("version -1") << "-1" << "60017" << false << false;
    QTest::newRow("empty version") << "" << "60017" << false << false;
    QTest::newRow("auto tuning connector") << "1" << "60022" << false << false;
    QTest::newRow("no connector") << "1" << "60017" << true << false;
}

void TestConfigWizard::entryPointByConnector()
{
    QFETCH(QString, version);
    QFETCH(QString, moduleType);
    QFETCH(bool, nullConnector);
    QFETCH(bool, created);
    DbgTest::goOffline();
    Bench bench;
    QVERIFY(bench.addServo("mq"));
    auto connector = nullConnector ? nullptr : wizardConnector(version, "VT-WIZ", "true", QString(), moduleType);
    std::unique_ptr<BaseInstallWizardFunctionView> window(
        BaseInstallWizardFunctionView::getInstallWizardFunctionView(bench.device, bench.hw, connector));
    QCOMPARE(window != nullptr, created);
    if (created) {
        auto* view = qobject_cast<InstallWizardFunctionView*>(window.get());
        QVERIFY(view);
        // Both versions give the same window with the pulse steps.
        QCOMPARE(stepKeys(*view), (QStringList{"EncoderSelection", "InputOutputSignalSetting"}));
    }
}

void TestConfigWizard::treeFlagAndText()
{
    DbgTest::goOffline();
    Bench bench;
    QVERIFY(bench.addServo("mq"));
    struct Row {
        QString strexplicit;
        QString slotName;
        bool shown;
        QString text;
    };
    // Without a slot name the text stays the description's own: the project
    // device's name, as its description has no "ModelName" string.
    const QList<Row> rows = {{"TRUE", "WizardNode", true, "WizardNode"},
                             {"false", QString(), false, bench.device},
                             {QString(), QString(), false, bench.device}};
    for (const Row& row : rows) {
        std::unique_ptr<BaseInstallWizardFunctionView> window(BaseInstallWizardFunctionView::getInstallWizardFunctionView(
            bench.device, bench.hw, wizardConnector("1", "VT-WIZ", row.strexplicit, row.slotName)));
        QVERIFY(window);
        QCOMPARE(window->isTreeNodeIsShow(), row.shown);
        QCOMPARE(window->getTreeNodeShowText(), row.text);
        // Loaded offline: the transfers of every page are disabled.
        auto* view = qobject_cast<InstallWizardFunctionView*>(window.get());
        QVERIFY(!pageOf(*view, 0)->frame()->pushButtonUpload->isEnabled());
    }
}

void TestConfigWizard::familySteps_data()
{
    QTest::addColumn<QString>("servo");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("pulse family") << "mq" << QStringList{"EncoderSelection", "InputOutputSignalSetting"};
    QTest::newRow("EtherCAT family in lower case") << "lc" << QStringList{"InterfaceModeSelection"};
    QTest::newRow("no category") << "none" << QStringList{"EncoderSelection", "InputOutputSignalSetting"};
    QTest::newRow("servo type 51101") << "first" << QStringList{};
    QTest::newRow("mixed keys, pulse") << "mqmix"
                                       << QStringList{"encoderselection", "EncoderSelection", "InputOutputSignalSetting"};
    QTest::newRow("mixed keys, EtherCAT") << "lcmix" << QStringList{"InterfaceModeSelection"};
}

void TestConfigWizard::familySteps()
{
    QFETCH(QString, servo);
    QFETCH(QStringList, steps);
    DbgTest::goOffline();
    Bench bench;
    QVERIFY(bench.addServo(servo));
    auto window = bench.window();
    QVERIFY(window);
    QCOMPARE(stepKeys(*window), steps);
    QCOMPARE(window->form()->tabWidget->count(), steps.size());
    for (int i = 0; i < steps.size(); ++i)
        QCOMPARE(pageOf(*window, i)->getName(), steps.at(i));
    // The first step is selected and shown.
    QCOMPARE(currentStep(*window), steps.value(0));
    if (!steps.isEmpty())
        QCOMPARE(window->form()->tabWidget->currentWidget(), pageOf(*window, 0));
    // Duplicate keys build separate pages.
    if (steps.size() == 3)
        QVERIFY(pageOf(*window, 0) != pageOf(*window, 1));
}

void TestConfigWizard::stepListWidthAndItems()
{
    DbgTest::goOffline();
    Bench bench;
    QVERIFY(bench.addServo("mq"));
    auto window = bench.window();
    QVERIFY(window);
    QListWidget* list = window->form()->listWidget;
    int widest = 0;
    for (int row = 0; row < list->count(); ++row) {
        auto* entry = qobject_cast<WizardItem*>(list->itemWidget(list->item(row)));
        QVERIFY(entry);
        widest = std::max(widest, entry->getVisibleNameWidth());
    }
    QCOMPARE(window->calcListWidgetMinWidth(), std::max(150, widest + 20));
    QCOMPARE(list->width(), std::max(150, widest + 20));
    // A larger font widens the list beyond the minimum.
    for (int row = 0; row < list->count(); ++row) {
        QWidget* entry = list->itemWidget(list->item(row));
        auto* button = entry->findChild<QPushButton*>("pushButton");
        QFont font = button->font();
        font.setPixelSize(40);
        button->setFont(font);
    }
    const int wide = window->calcListWidgetMinWidth();
    QVERIFY(wide > 150);
    QCOMPARE(list->width(), wide);
    QCOMPARE(pageOf(*window, 0)->groupTitle(), QStringLiteral("Encoder settings"));
}

void TestConfigWizard::wizardItemReportsItsName()
{
    WizardItem first("Key", "Shown text");
    WizardItem second("Key", "Other text");
    WizardItem empty("Empty", QString());
    QCOMPARE(empty.getVisibleNameWidth(), 0);
    QSignalSpy spy(&first, &WizardItem::clickItem);
    QSignalSpy spy2(&second, &WizardItem::clickItem);
    first.findChild<QPushButton*>("pushButton")->click();
    second.findChild<QPushButton*>("pushButton")->click();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Key"));
    QCOMPARE(spy2.at(0).at(0).toString(), QStringLiteral("Key"));
    auto* button = first.findChild<QPushButton*>("pushButton");
    QVERIFY(button->isFlat());
    QVERIFY(!button->isCheckable());
    first.setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
}

// The wizard reads its steps and keeps its values in the project device's
// own description: another drive of the same model keeps its own values,
// and a second window of the device sees what the first one wrote.
void TestConfigWizard::pagesWorkOnTheProjectDevicesOwnDescription()
{
    DbgTest::goOffline();
    Bench first;
    Bench second;
    QVERIFY(first.addServo("mq"));
    QVERIFY(second.addServo("mq"));
    auto a = first.window();
    auto again = first.window();
    auto b = second.window();
    QVERIFY(a && again && b);
    auto* store = QSingleton<ZELParserManager>::getInstance();
    QCOMPARE(a->getHardwareConfiguration(), store->getMainConfiguration(first.device));
    QCOMPARE(again->getHardwareConfiguration(), a->getHardwareConfiguration());
    QVERIFY(b->getHardwareConfiguration() != a->getHardwareConfiguration());
    QCOMPARE(pageOf(*a, 0)->getHardwareConfiguration(), a->getHardwareConfiguration());

    auto* page = qobject_cast<EncoderSelectionWizardView*>(pageOf(*a, 0));
    QVERIFY(page);
    page->form()->radioButtonCW->click();
    QCOMPARE(pageOf(*again, 0)->getParameterValue("EncodeTypeParameter", "RotationDirection"), QStringLiteral("1"));
    QCOMPARE(pageOf(*b, 0)->getParameterValue("EncodeTypeParameter", "RotationDirection"), QStringLiteral("0"));

    // A device the project does not hold gets the catalogue's wizard, with
    // the catalogue's own step list.
    std::unique_ptr<InstallWizardFunctionView> loose(InstallWizardFunctionFactory::createInstallWizardFunctionView(
        DriveTest::uniqueName("not-in-project"), "60017", "VT-WIZ", "1"));
    QVERIFY(loose);
    QCOMPARE(loose->getWizardPageOption(), QList<QString>{"InputOutputSignalSetting"});
}

void TestConfigWizard::subPageButtons()
{
    SubPageView one(1);
    const auto* f = one.frame();
    QVERIFY(!f->pushBtnNext->isVisibleTo(&one));
    QVERIFY(f->pushBtnUse->isVisibleTo(&one));
    QVERIFY(!f->pushBtnPrevious->isEnabled());
    QVERIFY(!f->pushBtnCancel->isVisibleTo(&one));

    SubPageView three(3);
    three.show();
    three.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&three));
    three.onlineState();
    three.setReadSinceOnline(true);
    const auto* t = three.frame();
    QVERIFY(t->pushBtnNext->isVisible());
    QVERIFY(!t->pushBtnUse->isVisible());
    // Previous on the first sub-page does nothing.
    t->pushBtnPrevious->click();
    QCOMPARE(three.stacked->currentIndex(), 0);
    t->pushBtnNext->click();
    QCOMPARE(three.stacked->currentIndex(), 1);
    QVERIFY(t->pushBtnPrevious->isEnabled());
    t->pushBtnNext->click();
    QCOMPARE(three.stacked->currentIndex(), 2);
    QVERIFY(!t->pushBtnNext->isVisible());
    QVERIFY(t->pushBtnUse->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(t->pushBtnUse->hasFocus(), 5000);
    QMetaObject::invokeMethod(&three, "onPushButtonNextClicked");
    QCOMPARE(three.stacked->currentIndex(), 2);
    QCOMPARE(three.currentPageNum(), 2);
    t->pushBtnPrevious->click();
    QCOMPARE(three.stacked->currentIndex(), 1);
    // Offline the transfers are disabled, navigation is not.
    three.offlineState();
    QVERIFY(!t->pushBtnUse->isEnabled());
    QVERIFY(!t->pushButtonUpload->isEnabled());
    t->pushBtnNext->click();
    QCOMPARE(three.stacked->currentIndex(), 2);
}

void TestConfigWizard::downloadSuccessAndFailure()
{
    SubPageView page(3);
    page.setName("Step");
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.onlineState();
    // Not read since the link came up: Upload only.
    QVERIFY(page.frame()->pushButtonUpload->isEnabled());
    QVERIFY(!page.frame()->pushBtnUse->isEnabled());
    page.frame()->pushButtonUpload->click();
    QTRY_COMPARE_WITH_TIMEOUT(visibleTip(&page), QStringLiteral("Operator successful"), 5000);
    QVERIFY(page.frame()->pushBtnUse->isEnabled());

    page.frame()->pushBtnNext->click();
    page.frame()->pushBtnNext->click();
    QSignalSpy used(&page, &BaseInstallWizardView::clickUseSignals);
    page.frame()->pushBtnUse->click();
    QCOMPARE(used.size(), 1);
    QCOMPARE(used.at(0).at(0).toString(), QStringLiteral("Step"));
    // The buttons were off while the transfer ran, and the second click
    // started nothing.
    QCOMPARE(page.downloads, 1);
    QVERIFY(!page.buttonsDuringTransfer);
    QVERIFY(page.frame()->pushBtnUse->isEnabled());
    QCOMPARE(page.stacked->currentIndex(), 0);
    QCOMPARE(page.currentPageNum(), 0);
    for (ToastTipWidget* tip : page.findChildren<ToastTipWidget*>()) {
        if (tip->isVisible())
            QCOMPARE(tip->closeTimer()->interval(), 1000);
    }

    // A failure keeps the sub-page and shows the box with the fallback text.
    page.frame()->pushBtnNext->click();
    page.frame()->pushBtnNext->click();
    page.result = false;
    MessageBoxAnswerer answerer;
    page.frame()->pushBtnUse->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.count(), 1, 5000);
    QCOMPARE(answerer.titles.at(0), QStringLiteral("Error"));
    QCOMPARE(answerer.texts.at(0), QStringLiteral("Operator failed"));
    QCOMPARE(page.stacked->currentIndex(), 2);
    QCOMPARE(used.size(), 1);
}

void TestConfigWizard::downloadMovesToTheNextStep()
{
    Bench bench;
    QVERIFY(bench.start("mq"));
    bench.registers->setRegisters(0, 0x4000, {5, 1});
    auto window = bench.window();
    QVERIFY(window);
    window->loadData();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    BaseInstallWizardView* encoder = pageOf(*window, 0);
    BaseInstallWizardView* io = pageOf(*window, 1);
    QVERIFY(encoder->frame()->pushBtnUse->isEnabled());
    encoder->frame()->pushBtnUse->click();
    QCOMPARE(currentStep(*window), QStringLiteral("InputOutputSignalSetting"));
    QCOMPARE(window->form()->tabWidget->currentWidget(), io);
    // The last step stays selected.
    io->frame()->pushBtnUse->click();
    QCOMPARE(currentStep(*window), QStringLiteral("InputOutputSignalSetting"));

    // A refused write shows the channel's text in the error box.
    bench.registers->setInterceptor([](const ModbusFrame& request) -> std::optional<ModbusReply> {
        if (request.function == 6 || request.function == 16)
            return SimStationRegisters::exceptionReply(request.function, 4);
        return std::nullopt;
    });
    MessageBoxAnswerer answerer;
    encoder->frame()->pushBtnUse->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.count(), 1, 10000);
    QCOMPARE(answerer.titles.at(0), QStringLiteral("Error"));
    QVERIFY(!answerer.texts.at(0).isEmpty());
    QVERIFY(answerer.texts.at(0) != QStringLiteral("Operator failed"));
    QCOMPARE(answerer.texts.at(0), encoder->getFuncCommManage()->getErrorMessage());
}

void TestConfigWizard::pageClosedDuringItsTransfer()
{
    auto* host = new QWidget();
    auto* page = new SubPageView(1);
    page->setParent(host);
    page->onlineState();
    page->setReadSinceOnline(true);
    QPointer<SubPageView> watch(page);
    page->duringTransfer = [host] { delete host; };
    MessageBoxAnswerer answerer;
    page->frame()->pushBtnUse->click();
    QVERIFY(watch.isNull());
    quietPeriod(50);
    QCOMPARE(answerer.count(), 0);
}

void TestConfigWizard::offlineDuringTheOnlineChain()
{
    Bench bench;
    QVERIFY(bench.start("mqmix"));
    bench.registers->setRegisters(0, 0x4000, {2, 1});
    DbgTest::goOffline();
    auto window = bench.window();
    QVERIFY(window);
    window->loadData();
    // The link drops while the chain reads (or right after it).
    QTimer::singleShot(0, [] { DbgTest::goOffline(); });
    DbgTest::goOnline();
    QTRY_COMPARE_WITH_TIMEOUT(ZELDebugger::StateMachine::sm_pInstance->getCurrentState(),
                              ZELDebugger::StateMachine::ProjectOpen, 10000);
    for (int step = 0; step < 3; ++step) {
        QVERIFY(!pageOf(*window, step)->frame()->pushButtonUpload->isEnabled());
        QVERIFY(!pageOf(*window, step)->frame()->pushBtnUse->isEnabled());
    }
}

void TestConfigWizard::onlineUploadChainAndEnabling()
{
    Bench bench;
    QVERIFY(bench.start("mqmix"));
    bench.registers->setRegisters(0, 0x4000, {2, 1});
    DbgTest::goOffline();
    auto window = bench.window();
    QVERIFY(window);
    window->loadData();
    QVERIFY(bench.registers->requests().isEmpty());
    // Two encoder pages, each read member by member: the second page's
    // first read fails.
    bench.readsBeforeFault = 2;
    DbgTest::goOnline();
    QTRY_VERIFY_WITH_TIMEOUT(pageOf(*window, 0)->frame()->pushButtonUpload->isEnabled(), 10000);
    QCOMPARE(DriveTest::requestsOf(*bench.registers, 3).size(), 3);
    auto* first = qobject_cast<EncoderSelectionWizardView*>(pageOf(*window, 0));
    QCOMPARE(first->getParameterValue("EncodeTypeParameter", "EncodeType"), QStringLiteral("2"));
    QCOMPARE(first->getParameterValue("EncodeTypeParameter", "RotationDirection"), QStringLiteral("1"));
    QVERIFY(first->form()->radioButtonCW->isChecked());
    QVERIFY(first->frame()->pushBtnUse->isEnabled());
    for (int step = 1; step < 3; ++step) {
        BaseInstallWizardView* page = pageOf(*window, step);
        QVERIFY(page->frame()->pushButtonUpload->isEnabled());
        // Never read since going online: no whole-section write of defaults.
        QVERIFY2(!page->frame()->pushBtnUse->isEnabled(), qPrintable(page->getName()));
    }
    DbgTest::goOffline();
    for (int step = 0; step < 3; ++step) {
        QVERIFY(!pageOf(*window, step)->frame()->pushButtonUpload->isEnabled());
        QVERIFY(!pageOf(*window, step)->frame()->pushBtnUse->isEnabled());
    }
}

void TestConfigWizard::createdOfflineSendsNothing()
{
    Bench bench;
    QVERIFY(bench.start("mq"));
    DbgTest::goOffline();
    auto window = bench.window();
    QVERIFY(window);
    window->loadData();
    quietPeriod(200);
    QVERIFY(bench.registers->requests().isEmpty());
    QVERIFY(!pageOf(*window, 0)->frame()->pushBtnUse->isEnabled());
    // Another device's link coming up leaves this window offline.
    QSingleton<DebugManager>::getInstance()->setCurDeviceName("someone-else");
    DbgTest::goOnline();
    quietPeriod(200);
    QVERIFY(bench.registers->requests().isEmpty());
    QVERIFY(!pageOf(*window, 0)->frame()->pushButtonUpload->isEnabled());
}

void TestConfigWizard::parameterValueConfig()
{
    DbgTest::goOffline();
    Bench bench;
    QVERIFY(bench.addServo("mq"));
    const QString model = DriveTest::uniqueName("VTMODEL") + QString::number(QCoreApplication::applicationPid());
    bench.hw->device.info.name = model;
    const QString folder = AppPaths::userDataFile("parameter/servo/" + model);
    QVERIFY(QDir().mkpath(folder));
    struct Cleanup {
        QString folder;
        ~Cleanup() { QDir(folder).removeRecursively(); }
    } cleanup{folder};

    EncoderSelectionWizardView page;
    page.setDeviceName(bench.device);
    QString value = "kept";
    // No file yet.
    QVERIFY(!page.getValueFromParameterValueConfig("MinimumResistanceValue", value));
    QCOMPARE(value, QStringLiteral("kept"));

    QFile ini(folder + "/ParameterValueConfig.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[ab]\nMinimumResistanceValue=10\n[AB]\nminimumresistancevalue=20\n"
              "[CD]\nMinimumResistanceValue=40,50\n[XY]\nMinimumResistanceValue=7\nOther=1\n");
    ini.close();

    QVERIFY(QSingleton<ZELParserManager>::getInstance()->modifyDeviceModel(bench.device, "RX-ab-cd"));
    // "AB" and "CD" both match: the first in upper-case order wins, and the
    // two "ab" groups left one entry with the value read later.
    QVERIFY(page.getValueFromParameterValueConfig("minimumResistanceValue", value));
    // The ini reader lists "AB" before "ab", so "ab" is read later.
    QCOMPARE(value, QStringLiteral("10"));
    const QString abValue = value;
    QVERIFY(!page.getValueFromParameterValueConfig("Other", value));
    QCOMPARE(value, abValue);

    QVERIFY(QSingleton<ZELParserManager>::getInstance()->modifyDeviceModel(bench.device, "model-CD-2"));
    QVERIFY(page.getValueFromParameterValueConfig("MinimumResistanceValue", value));
    QCOMPARE(value, QStringLiteral("40,50"));

    QVERIFY(QSingleton<ZELParserManager>::getInstance()->modifyDeviceModel(bench.device, "nothing"));
    QVERIFY(!page.getValueFromParameterValueConfig("MinimumResistanceValue", value));
}

void TestConfigWizard::parameterValueConfigRefusesUnsafeNames()
{
    DbgTest::goOffline();
    Bench bench;
    QVERIFY(bench.addServo("slash"));
    // The file the unsafe name would reach exists.
    const QString folder = AppPaths::userDataFile("parameter/VT-MQ");
    QVERIFY(QDir().mkpath(folder));
    struct Cleanup {
        QString folder;
        ~Cleanup() { QDir(folder).removeRecursively(); }
    } cleanup{folder};
    QFile ini(folder + "/ParameterValueConfig.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[RX]\nMinimumResistanceValue=10\n");
    ini.close();
    QVERIFY(QSingleton<ZELParserManager>::getInstance()->modifyDeviceModel(bench.device, "RX"));
    EncoderSelectionWizardView page;
    page.setDeviceName(bench.device);
    QString value;
    QVERIFY(!page.initParameterValueConfig());
    QVERIFY(!page.getValueFromParameterValueConfig("MinimumResistanceValue", value));
}

void TestConfigWizard::encoderPageNormalisesTheCache()
{
    DbgTest::goOffline();
    Bench bench;
    QVERIFY(bench.addServo("mq"));
    auto window = bench.window();
    auto* page = qobject_cast<EncoderSelectionWizardView*>(pageOf(*window, 0));
    QVERIFY(page);
    QComboBox* box = page->form()->comboBoxEncoderType;
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemData(2).toString(), QStringLiteral("9"));
    QSignalSpy modified(page, &BaseInstallWizardView::modifyCacheSignals);

    QVERIFY(page->modifyParameterValue("EncodeTypeParameter", "EncodeType", "77"));
    QVERIFY(page->modifyParameterValue("EncodeTypeParameter", "RotationDirection", "7"));
    page->loadData();
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(page->getParameterValue("EncodeTypeParameter", "EncodeType"), QStringLiteral("2"));
    QVERIFY(page->form()->radioButtonCCW->isChecked());
    QCOMPARE(page->getParameterValue("EncodeTypeParameter", "RotationDirection"), QStringLiteral("0"));
    QCOMPARE(modified.size(), 2);

    QVERIFY(page->modifyParameterValue("EncodeTypeParameter", "RotationDirection", "1"));
    page->loadData();
    QVERIFY(page->form()->radioButtonCW->isChecked());
    modified.clear();
    // Re-clicking the checked radio writes and emits nothing.
    page->form()->radioButtonCW->click();
    QCOMPARE(modified.size(), 0);
    page->form()->radioButtonCCW->click();
    QCOMPARE(modified.size(), 1);
    QCOMPARE(page->getParameterValue("EncodeTypeParameter", "RotationDirection"), QStringLiteral("0"));
}

void TestConfigWizard::encoderPageRoundTrip()
{
    Bench bench;
    QVERIFY(bench.start("mq"));
    bench.registers->setRegisters(0, 0x4000, {9, 0});
    auto window = bench.window();
    window->loadData();
    auto* page = qobject_cast<EncoderSelectionWizardView*>(pageOf(*window, 0));
    QCOMPARE(page->form()->comboBoxEncoderType->currentData().toString(), QStringLiteral("9"));
    QVERIFY(page->form()->radioButtonCCW->isChecked());
    page->form()->radioButtonCW->click();
    bench.registers->clearRequests();
    QVERIFY(page->download());
    QCOMPARE(bench.registers->registerValues(0, 0x4000, 2), (QVector<uint16_t>{9, 1}));
    // No reads, and the whole section goes together.
    QCOMPARE(DriveTest::requestsOf(*bench.registers, 3).size(), 0);
    // A failed read keeps the cache and the controls.
    bench.readsBeforeFault = 0;
    QVERIFY(!page->upload());
    QVERIFY(page->form()->radioButtonCW->isChecked());
}

void TestConfigWizard::interfaceModePage_data()
{
    QTest::addColumn<QString>("cached");
    QTest::addColumn<bool>("bus");
    QTest::addColumn<QString>("after");
    QTest::newRow("EtherCAT") << "1" << true << "1";
    QTest::newRow("serial") << "0" << false << "0";
    QTest::newRow("empty") << "" << false << "0";
    QTest::newRow("unknown") << "2" << false << "0";
}

void TestConfigWizard::interfaceModePage()
{
    QFETCH(QString, cached);
    QFETCH(bool, bus);
    QFETCH(QString, after);
    DbgTest::goOffline();
    Bench bench;
    QVERIFY(bench.addServo("lc"));
    auto window = bench.window();
    auto* page = qobject_cast<InterfaceModeSettingView1*>(pageOf(*window, 0));
    QVERIFY(page);
    QVERIFY(page->modifyParameterValue("InterfaceModeParameter", "InterfaceMode", cached));
    page->loadData();
    QCOMPARE(page->form()->toolButtonBus->isChecked(), bus);
    QCOMPARE(page->form()->toolButtonSerial->isChecked(), !bus);
    QCOMPARE(page->getParameterValue("InterfaceModeParameter", "InterfaceMode"), after);
    // An EtherCAT page keeps EtherCAT for an unknown value.
    page->form()->toolButtonBus->click();
    QCOMPARE(page->getParameterValue("InterfaceModeParameter", "InterfaceMode"), QStringLiteral("1"));
    QVERIFY(page->modifyParameterValue("InterfaceModeParameter", "InterfaceMode", "2"));
    page->loadData();
    QVERIFY(page->form()->toolButtonBus->isChecked());
    QCOMPARE(page->getParameterValue("InterfaceModeParameter", "InterfaceMode"), QStringLiteral("1"));
    QCOMPARE(page->form()->toolButtonSerial->text(), QStringLiteral("Serial/Pulse"));
    QCOMPARE(page->form()->toolButtonBus->iconSize(), QSize(115, 37));
    QVERIFY(page->form()->toolButtonBus->styleSheet().contains("Microsoft YaHei"));
    const QIcon icon = page->form()->toolButtonSerial->icon();
    QCOMPARE(icon.pixmap(QSize(63, 37), QIcon::Normal, QIcon::On).size(), QSize(63, 37));
    QVERIFY(icon.pixmap(QSize(63, 37), QIcon::Normal, QIcon::On).toImage()
            != icon.pixmap(QSize(63, 37), QIcon::Normal, QIcon::Off).toImage());
}

void TestConfigWizard::interfaceModeDownloadOnTextDrive()
{
    Bench bench;
    QVERIFY(bench.start("lc", DeviceBase::MODBUS_ASCII));
    auto written = std::make_shared<QStringList>();
    bench.sim.device().setTextCommand("IFMODE", [written](const QByteArray& line) {
        if (line.contains(' '))
            *written << QString::fromLatin1(line);
        return line.contains(' ') ? QByteArray() : QByteArray("0");
    });
    auto window = bench.window();
    window->loadData();
    auto* page = qobject_cast<InterfaceModeSettingView1*>(pageOf(*window, 0));
    QVERIFY(page);
    QVERIFY(page->frame()->pushBtnUse->isEnabled());
    written->clear();
    page->form()->toolButtonBus->click();
    QVERIFY(written->isEmpty());
    QVERIFY(page->download());
    QCOMPARE(*written, QStringList{"IFMODE 1"});
}

void TestConfigWizard::ioPageSendsNothing()
{
    Bench bench;
    QVERIFY(bench.start("mq"));
    auto window = bench.window();
    window->loadData();
    BaseInstallWizardView* io = pageOf(*window, 1);
    QCOMPARE(io->getName(), QStringLiteral("InputOutputSignalSetting"));
    QCOMPARE(io->objectName(), QStringLiteral("InputOutputSignalSettingWizardView"));
    io->setReadSinceOnline(true);
    bench.registers->clearRequests();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    io->frame()->pushButtonUpload->click();
    io->frame()->pushBtnUse->click();
    QTRY_COMPARE_WITH_TIMEOUT(visibleTip(io), QStringLiteral("Operator successful"), 5000);
    quietPeriod(100);
    QVERIFY(bench.registers->requests().isEmpty());
}

QTEST_MAIN(TestConfigWizard)
#include "tst_configwizard.moc"

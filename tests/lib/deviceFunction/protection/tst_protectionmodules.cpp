// The three protection modules: which descriptions get a view, their
// built-in and file layouts, the failure when no page can be made, and
// Upload and Download acting on the page shown only.

#include "drivefunctiontestsupport.h"
#include "messageboxanswerer.h"

#include "basedevicefunctionsteppageview.h"
#include "dbgtestsupport.h"
#include "devicefunctionmoduleregistry.h"
#include "devicefunctionnavigationstrategy.h"
#include "devicefunctionstepcontainer.h"
#include "devicefunctionstepregistry.h"
#include "devicelistmanager.h"
#include "log.h"
#include "logtext.h"
#include "protectionmodules.h"
#include "qsingleton.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace ZELStudio;

namespace {

// One description carrying the three protection connectors, written at
// the version the test asks for.
QByteArray protectionDescription(const QString& version)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<DeviceDescription><Strings namespace=\"local\"><Language lang=\"en\">"
               "<String identifier=\"ModelName\">VT Protect</String></Language></Strings>"
               "<Types namespace=\"local\"/>"
               "<Device><DeviceIdentification><Type>4711</Type><Id>7</Id><Version>%1</Version>"
               "</DeviceIdentification><DeviceInfo><Name>VT-PROTECT</Name></DeviceInfo>"
               "<Connector moduleType=\"60026\" interface=\"Common.Local\" role=\"parent\"/>"
               "<Connector moduleType=\"60028\" interface=\"Common.Local\" role=\"parent\"/>"
               "<Connector moduleType=\"60029\" interface=\"Common.Local\" role=\"parent\"/>"
               "</Device></DeviceDescription>\n")
        .arg(version)
        .toUtf8();
}

bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// A page that counts what the module asks of it.
class CountingPage : public BaseDeviceFunctionStepPageView
{
public:
    using BaseDeviceFunctionStepPageView::BaseDeviceFunctionStepPageView;
    void loadData() override { ++loads; }
    void onEnterStep() override { ++enters; }
    void onLeaveStep() override { ++leaves; }
    bool uploadStepData(bool showErrors, bool readAll) override
    {
        ++uploads;
        if (during)
            during();
        lastShowErrors = showErrors;
        lastReadAll = readAll;
        return result;
    }
    bool downloadStepData() override
    {
        ++downloads;
        return result;
    }
    int loads = 0, enters = 0, leaves = 0, uploads = 0, downloads = 0;
    std::function<void()> during; // runs while the page "waits for the drive"
    bool lastShowErrors = false, lastReadAll = true, result = true;
};

void registerTestSteps()
{
    DeviceFunctionStepRegistry& steps = DeviceFunctionStepRegistry::instance();
    for (const char* id : {"powerstage.countA", "powerstage.countB"}) {
        SDeviceFunctionStepDescriptor step;
        step.id = QLatin1String(id);
        step.title = QLatin1String(id);
        step.creator = [](QWidget* parent) { return new CountingPage(parent); };
        steps.registerStep(step);
    }
    SDeviceFunctionStepDescriptor none;
    none.id = QStringLiteral("powerstage.nopage");
    none.title = QStringLiteral("None");
    none.creator = [](QWidget*) -> BaseDeviceFunctionStepPageView* { return nullptr; };
    steps.registerStep(none);
}

QStringList tabTexts(QWidget* view)
{
    QStringList texts;
    auto* tabs = view->findChild<QTabWidget*>();
    for (int i = 0; tabs && i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

} // namespace

class TestProtectionModules : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { DbgTest::goOffline(); }

    void factoryTakesVersionZeroOnly_data();
    void factoryTakesVersionZeroOnly();
    void factoryBuildsOnTheProjectDescription();
    void builtinLayouts();
    void layoutFile_data();
    void layoutFile();
    void noPageShowsTheFailureAndLogsIt();
    void uploadOfflineSendsNothing();
    void uploadAndDownloadActOnTheShownPage();
    void showingWhileOnlineEntersTheShownPage();
    void deviceNameReachesEveryPage();

private:
    std::shared_ptr<HardwareConfiguration> description(const QString& layoutXml = QString());

    QTemporaryDir m_catalogue;
    QTemporaryDir m_logDir;
    QList<std::shared_ptr<QTemporaryDir>> m_folders;
};

void TestProtectionModules::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    static char name[] = "tst_protection_modules";
    ZELLogger::initLogger(name, m_logDir.path());
    DeviceFunctionModuleRegistry::instance();
    registerTestSteps();
    const QStringList versions{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("V1.0"),
                               QString()};
    for (const QString& version : versions) {
        const QString folder = m_catalogue.filePath(version.isEmpty() ? QStringLiteral("none") : version);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + QStringLiteral("/device.xml"), protectionDescription(version)));
        QSingleton<DeviceListManager>::getInstance()->parseDeviceDescribeFile(folder + QStringLiteral("/device.xml"));
    }
}

std::shared_ptr<HardwareConfiguration> TestProtectionModules::description(const QString& layoutXml)
{
    auto hw = QSingleton<DeviceListManager>::getInstance()->getAppointTypeDevice(
        QStringLiteral("4711"), QStringLiteral("7"), QStringLiteral("0"));
    if (!hw)
        return nullptr;
    auto folder = std::make_shared<QTemporaryDir>();
    m_folders << folder;
    hw->devicePath = folder->path();
    if (!layoutXml.isEmpty())
        writeFile(folder->filePath(QStringLiteral("moduleLayout.xml")), layoutXml.toUtf8());
    return hw;
}

void TestProtectionModules::factoryTakesVersionZeroOnly_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("made");
    QTest::newRow("0") << "4711" << "0" << true;
    QTest::newRow("V1.0 counts as 0") << "4711" << "V1.0" << true;
    QTest::newRow("1") << "4711" << "1" << false;
    QTest::newRow("2") << "4711" << "2" << false;
    QTest::newRow("empty") << "4711" << "" << false;
    QTest::newRow("unknown description") << "4712" << "0" << false;
}

void TestProtectionModules::factoryTakesVersionZeroOnly()
{
    QFETCH(QString, type);
    QFETCH(QString, version);
    QFETCH(bool, made);
    QWidget parent;
    const QString id = QStringLiteral("7");
    DeviceFunctionBaseView* views[] = {
        LimitValueFunctionFactory::createLimitValueFunctionView("d", type, id, version, &parent),
        CurrentFoldbackFunctionFactory::createCurrentFoldbackFunctionView("d", type, id, version, &parent),
        PowerStageFunctionFactory::createPowerStageFunctionView("d", type, id, version, &parent)};
    for (DeviceFunctionBaseView* view : views) {
        QCOMPARE(view != nullptr, made);
        if (view)
            QCOMPARE(view->parentWidget(), &parent);
    }
    if (made) {
        QVERIFY(dynamic_cast<LimitValueFunctionView*>(views[0]));
        QVERIFY(dynamic_cast<CurrentFoldbackFunctionView*>(views[1]));
        QVERIFY(dynamic_cast<PowerStageFunctionView*>(views[2]));
    }
}

void TestProtectionModules::factoryBuildsOnTheProjectDescription()
{
    // The catalogue answers with a copy; the view must fill the project's
    // own description of the drive.
    auto project = description();
    QVERIFY(project);
    const QString name = DriveTest::uniqueName("protect-project");
    project->name = name;
    DbgTest::addToProject(project);
    QWidget parent;
    auto* view = PowerStageFunctionFactory::createPowerStageFunctionView(name, "4711", "7", "0", &parent);
    QVERIFY(view);
    QCOMPARE(view->getHardwareConfiguration().get(), project.get());

    // A device not in the project still gets a view, on the catalogue's copy.
    auto* loose = PowerStageFunctionFactory::createPowerStageFunctionView("not-in-project", "4711", "7", "0", &parent);
    QVERIFY(loose);
    QVERIFY(loose->getHardwareConfiguration());
    QVERIFY(loose->getHardwareConfiguration().get() != project.get());
}

void TestProtectionModules::builtinLayouts()
{
    const DeviceFunctionModuleRegistry& modules = DeviceFunctionModuleRegistry::instance();
    QCOMPARE(modules.iconPath(60026), QStringLiteral(":/resource/images/verify.png"));
    QCOMPARE(modules.iconPath(60028), QStringLiteral(":/resource/images/ProjectTree/Overload.png"));
    QCOMPARE(modules.iconPath(60029), QStringLiteral(":/resource/images/ProjectTree/power_stage.png"));

    for (int version : {0, 1, 7}) {
        const SDeviceFunctionModuleLayout layout = buildPowerStageModuleLayout(version);
        QCOMPARE(layout.navigationMode, EStepNavigationMode::Tab);
        QCOMPARE(layout.tabPosition, 0);
        QVERIFY(!layout.showUploadButton && !layout.showDownloadButton && !layout.showStepIndicator
                && !layout.showPrevNextButtons);
        QCOMPARE(layout.stepIds, (QStringList{"powerstage.maincircuit", "powerstage.phaseloss"}));
    }
    QCOMPARE(buildCurrentFoldbackModuleLayout(0).stepIds,
             (QStringList{"currentfoldback.drive", "currentfoldback.motor"}));
    QCOMPARE(buildLimitValueModuleLayout(nullptr).stepIds,
             (QStringList{"limitvalue.position", "limitvalue.velocity", "limitvalue.current", "limitvalue.runaway"}));

    auto hw = description();
    QVERIFY(hw);
    QCOMPARE(getPowerStageVersion(hw), 0);
    QCOMPARE(getLimitValueVersion(nullptr), 0);
    PowerStageFunctionView power(QStringLiteral("d"), hw);
    QCOMPARE(power.objectName(), QStringLiteral("PowerStageFunctionView"));
    QCOMPARE(power.windowTitle(), QStringLiteral("Power Stage"));
    QCOMPARE(tabTexts(&power), (QStringList{"Main circuit", "Phase loss detection"}));
    auto* tabs = power.findChild<QTabWidget*>();
    QVERIFY(tabs);
    QCOMPARE(tabs->tabPosition(), QTabWidget::North);
    QVERIFY(power.findChild<QWidget*>(QStringLiteral("widgetPageHost")));

    LimitValueFunctionView limits(QStringLiteral("d"), hw);
    QCOMPARE(limits.windowTitle(), QStringLiteral("Limit Value"));
    QCOMPARE(tabTexts(&limits),
             (QStringList{"Position limit", "Velocity limit", "Current limit", "Runaway limit"}));
    CurrentFoldbackFunctionView foldback(QStringLiteral("d"), hw);
    QCOMPARE(foldback.windowTitle(), QStringLiteral("Current Foldback"));
    QCOMPARE(tabTexts(&foldback), (QStringList{"Drive overload", "Motor overload"}));
}

void TestProtectionModules::layoutFile_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("tabs");
    const QStringList builtin{"Main circuit", "Phase loss detection"};
    QTest::newRow("reversed with a title")
        << "<DeviceFunctionModuleConfig module=\"powerstage\"><Layout/><Steps>"
           "<Step id=\"powerstage.phaseloss\" title=\"Phases\"/><Step id=\"powerstage.maincircuit\"/>"
           "</Steps></DeviceFunctionModuleConfig>"
        << QStringList{"Phases", "Main circuit"};
    QTest::newRow("another module")
        << "<DeviceFunctionModuleConfig module=\"limitvalue\"><Layout/><Steps>"
           "<Step id=\"powerstage.phaseloss\"/></Steps></DeviceFunctionModuleConfig>"
        << builtin;
    QTest::newRow("no module")
        << "<DeviceFunctionModuleConfig><Layout/><Steps><Step id=\"powerstage.phaseloss\"/></Steps>"
           "</DeviceFunctionModuleConfig>"
        << builtin;
    QTest::newRow("no Layout")
        << "<DeviceFunctionModuleConfig module=\"powerstage\"><Steps><Step id=\"powerstage.phaseloss\"/></Steps>"
           "</DeviceFunctionModuleConfig>"
        << builtin;
    QTest::newRow("only unregistered ids")
        << "<DeviceFunctionModuleConfig module=\"powerstage\"><Layout/><Steps><Step id=\"powerstage.none\"/>"
           "</Steps></DeviceFunctionModuleConfig>"
        << builtin;
    QTest::newRow("not XML") << "<DeviceFunctionModuleConfig" << builtin;
}

void TestProtectionModules::layoutFile()
{
    QFETCH(QString, xml);
    auto hw = description(xml);
    QVERIFY(hw);
    PowerStageFunctionView view(QStringLiteral("d"), hw);
    QVERIFY(!view.hasContentError());
    QTEST(tabTexts(&view), "tabs");
    // A file not taken is logged as a warning with its path.
    if (QTest::currentDataTag() == QByteArray("not XML")) {
        const QRegularExpression line(
            QStringLiteral("^W\\d+[^\\n]*moduleLayout.xml not used for module powerstage[^\\n]*%1")
                .arg(QRegularExpression::escape(hw->devicePath)),
            QRegularExpression::MultilineOption);
        QTRY_VERIFY_WITH_TIMEOUT(line.match(VelmoraTest::logText(m_logDir.path())).hasMatch(), 5000);
    }
}

void TestProtectionModules::noPageShowsTheFailureAndLogsIt()
{
    auto hw = description(QStringLiteral("<DeviceFunctionModuleConfig module=\"powerstage\"><Layout/><Steps>"
                                         "<Step id=\"powerstage.nopage\"/></Steps></DeviceFunctionModuleConfig>"));
    PowerStageFunctionView view(QStringLiteral("drive-without-pages"), hw);
    QVERIFY(view.hasContentError());
    QCOMPARE(view.contentErrorMessage(),
             QStringLiteral("Failed to initialize module. Please check module layout and step registration."));
    QVERIFY(view.pageHost()->isHidden());
    QVERIFY(view.stepContainer()->stepPages().isEmpty());

    MessageBoxAnswerer boxes;
    QVERIFY(!view.upload());
    QVERIFY(!view.download());
    QCOMPARE(boxes.count(), 0);
    view.initLanguageText();
    QVERIFY(view.hasContentError());

    const QRegularExpression line(QStringLiteral(
        "^E\\d+[^\\n]*BasePowerStageFunctionView initStepContainer failed, device=drive-without-pages"),
                                  QRegularExpression::MultilineOption);
    QTRY_VERIFY_WITH_TIMEOUT(line.match(VelmoraTest::logText(m_logDir.path())).hasMatch(), 5000);
}

void TestProtectionModules::uploadOfflineSendsNothing()
{
    QString name;
    auto servo = DriveTest::addServo(QStringLiteral("VT-SERVO"), name);
    QVERIFY(servo);
    auto hw = description(QStringLiteral("<DeviceFunctionModuleConfig module=\"powerstage\"><Layout/><Steps>"
                                         "<Step id=\"powerstage.countA\"/></Steps></DeviceFunctionModuleConfig>"));
    PowerStageFunctionView view(name, hw);
    auto* page = dynamic_cast<CountingPage*>(view.stepContainer()->currentStepPage());
    QVERIFY(page);
    DbgTest::goOffline();
    MessageBoxAnswerer boxes;
    QVERIFY(!view.upload());
    QVERIFY(!view.download());
    QCOMPARE(boxes.titles, (QStringList{"Error", "Error"}));
    QCOMPARE(boxes.texts, (QStringList{"Device not connected", "Device not connected"}));
    QCOMPARE(page->uploads + page->downloads, 0);
}

void TestProtectionModules::uploadAndDownloadActOnTheShownPage()
{
    QString name;
    QVERIFY(DriveTest::addServo(QStringLiteral("VT-SERVO"), name));
    auto hw = description(QStringLiteral("<DeviceFunctionModuleConfig module=\"powerstage\"><Layout/><Steps>"
                                         "<Step id=\"powerstage.countA\"/><Step id=\"powerstage.countB\"/>"
                                         "</Steps></DeviceFunctionModuleConfig>"));
    PowerStageFunctionView view(name, hw);
    const auto pages = view.stepContainer()->stepPages();
    QCOMPARE(pages.size(), 2);
    auto* first = dynamic_cast<CountingPage*>(pages.at(0));
    auto* second = dynamic_cast<CountingPage*>(pages.at(1));
    QVERIFY(first && second);
    DbgTest::goOnline();
    QVERIFY(view.isOnline());

    QSignalSpy tips(&view, &DeviceFunctionBaseView::showTimerMessageTipsSignal);
    QVERIFY(view.upload());
    QCOMPARE(first->uploads, 1);
    QVERIFY(first->lastShowErrors);
    QVERIFY(!first->lastReadAll);
    QCOMPARE(second->uploads, 0);
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(0).toBool(), true);
    QCOMPARE(tips.at(0).at(1).toString(), QStringLiteral("Operator successful"));

    QVERIFY(view.stepContainer()->switchToPage(1, false));
    QVERIFY(view.download());
    QCOMPARE(second->downloads, 1);
    QCOMPARE(first->downloads, 0);
    QCOMPARE(tips.count(), 2);

    // While a sequence waits with events running, a second request is refused.
    bool nested = true;
    first->during = [&view, &nested]() { nested = view.upload() || view.download(); };
    QVERIFY(view.stepContainer()->switchToPage(0, false));
    QVERIFY(view.upload());
    QVERIFY(!nested);
    QCOMPARE(first->uploads, 2);
    QCOMPARE(first->downloads, 0);
    first->during = nullptr;
    QVERIFY(view.upload()); // and accepted again afterwards
    QCOMPARE(first->uploads, 3);
    QVERIFY(view.stepContainer()->switchToPage(1, false));

    // A page that fails reports itself; the module shows no toast.
    second->result = false;
    QVERIFY(!view.upload());
    QCOMPARE(tips.count(), 4);
}

void TestProtectionModules::showingWhileOnlineEntersTheShownPage()
{
    QString name;
    QVERIFY(DriveTest::addServo(QStringLiteral("VT-SERVO"), name));
    auto hw = description(QStringLiteral("<DeviceFunctionModuleConfig module=\"powerstage\"><Layout/><Steps>"
                                         "<Step id=\"powerstage.countA\"/><Step id=\"powerstage.countB\"/>"
                                         "</Steps></DeviceFunctionModuleConfig>"));
    PowerStageFunctionView view(name, hw);
    auto* first = dynamic_cast<CountingPage*>(view.stepContainer()->stepPages().at(0));
    QVERIFY(first);
    view.loadData();
    QCOMPARE(first->loads, 1);

    // Offline: showing enters nothing.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const int entersOffline = first->enters;
    view.hide();
    QCOMPARE(first->leaves, 1);

    DbgTest::goOnline();
    view.show();
    QTRY_COMPARE_WITH_TIMEOUT(first->enters, entersOffline + 1, 5000);
    view.hide();
    QCOMPARE(first->leaves, 2);
}

void TestProtectionModules::deviceNameReachesEveryPage()
{
    auto hw = description();
    LimitValueFunctionView limits(QStringLiteral("a"), hw);
    CurrentFoldbackFunctionView foldback(QStringLiteral("a"), hw);
    PowerStageFunctionView power(QStringLiteral("a"), hw);
    for (ProtectionModuleFunctionView* view :
         std::initializer_list<ProtectionModuleFunctionView*>{&limits, &foldback, &power}) {
        view->setDeviceName(QStringLiteral("renamed"));
        QCOMPARE(view->DeviceName(), QStringLiteral("renamed"));
        QVERIFY(!view->stepContainer()->stepPages().isEmpty());
        for (BaseDeviceFunctionStepPageView* page : view->stepContainer()->stepPages())
            QCOMPARE(page->DeviceName(), QStringLiteral("renamed"));
    }
}

QTEST_MAIN(TestProtectionModules)
#include "tst_protectionmodules.moc"

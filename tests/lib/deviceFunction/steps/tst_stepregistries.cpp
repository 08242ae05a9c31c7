// The module and step registries, the function factory and the module
// layout file.

#include "drivefunctiontestsupport.h"

#include "basedevicefunctionsteppageview.h"
#include "connector.h"
#include "devicefunctionbaseview.h"
#include "devicefunctionmoduleconfigparser.h"
#include "devicefunctionmoduleregistry.h"
#include "devicefunctionstepcontainer.h"
#include "devicefunctionstepregistry.h"
#include "devicelistmanager.h"
#include "qsingleton.h"
#include "protectionmodules.h"
#include "stepmodulestandins.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ZELStudio;

namespace {

const QString kLimitDevice = QStringLiteral(VELMORA_STEPS_DATA_DIR "/devices/Functions/VT-LIMIT/0/device.xml");

class PlainPage : public BaseDeviceFunctionStepPageView
{
public:
    using BaseDeviceFunctionStepPageView::BaseDeviceFunctionStepPageView;
    void loadData() override {}
};

std::shared_ptr<Connector> connector(const QString& moduleType, const QString& strexplicit = QStringLiteral("true"),
                                     const QString& slotName = QString())
{
    auto result = std::make_shared<Connector>();
    result->moduleType = moduleType;
    result->strexplicit = strexplicit;
    result->slotData->slotName = slotName;
    result->slotData->type = QStringLiteral("60026");
    result->slotData->id = QStringLiteral("1");
    result->slotData->version = QStringLiteral("0");
    return result;
}

bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace

class TestStepRegistries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void everyStepIsRegisteredWithTheModules();
    void stepRegistrationRules();
    void moduleRegistryIconsAndIds();
    void moduleRegistryRefusesEmptyCreatorsAndReplaces();
    void factoryByConnector_data();
    void factoryByConnector();
    void factoryFillsTheTreeNode();
    void layoutFile_data();
    void layoutFile();
    void layoutFileFailuresBeforeTheModuleLeaveTheRecord();
    void deviceLayoutFileDrivesTheModuleView();

private:
    std::shared_ptr<HardwareConfiguration> m_servo;
};

void TestStepRegistries::initTestCase()
{
    QVERIFY(QSingleton<DeviceListManager>::getInstance()->parseDeviceDescribeFile(kLimitDevice));
    m_servo = DriveTest::loadServo(QStringLiteral("VT-SERVO"));
    QVERIFY(m_servo);
}

void TestStepRegistries::everyStepIsRegisteredWithTheModules()
{
    DeviceFunctionModuleRegistry::instance();
    const DeviceFunctionStepRegistry& steps = DeviceFunctionStepRegistry::instance();
    const QStringList ids{"limitvalue.position", "limitvalue.velocity", "limitvalue.current", "limitvalue.runaway",
                          "currentfoldback.drive", "currentfoldback.motor", "powerstage.maincircuit",
                          "powerstage.phaseloss", "feedback.motor", "motionunits.unit",
                          "reciprocatingmotion.position", "currentloop.config", "speedloop.config",
                          "positionloop.config"};
    for (const QString& id : ids)
        QVERIFY2(steps.contains(id), qPrintable(id));
    QVERIFY(!steps.contains(QStringLiteral("Feedback.motor")));
    const SDeviceFunctionStepDescriptor feedback = steps.descriptor(QStringLiteral("feedback.motor"));
    QCOMPARE(feedback.title, QStringLiteral("Feedback"));
    QCOMPARE(feedback.tabTitle, QStringLiteral("Feedback"));
    QVERIFY(feedback.icon.isNull());

    QWidget parent;
    BaseDeviceFunctionStepPageView* page = steps.create(QStringLiteral("limitvalue.runaway"), &parent);
    QVERIFY(page);
    QCOMPARE(page->parentWidget(), &parent);
    QCOMPARE(page->stepId(), QStringLiteral("limitvalue.runaway"));
    QCOMPARE(page->stepText(), QStringLiteral("Runaway limit"));
    QVERIFY(dynamic_cast<BaseDiagramStepPageView*>(steps.create(QStringLiteral("speedloop.config"), &parent)));
}

void TestStepRegistries::stepRegistrationRules()
{
    DeviceFunctionStepRegistry& steps = DeviceFunctionStepRegistry::instance();
    const SDeviceFunctionStepDescriptor unknown = steps.descriptor(QStringLiteral("test.unknown"));
    QVERIFY(unknown.id.isEmpty() && unknown.title.isEmpty() && unknown.enabled && !unknown.creator);
    QVERIFY(!steps.create(QStringLiteral("test.unknown"), nullptr));

    int made = 0;
    SDeviceFunctionStepDescriptor first;
    first.id = QStringLiteral("test.rules");
    first.title = QStringLiteral("First");
    first.creator = [&made](QWidget* parent) {
        ++made;
        return new PlainPage(parent);
    };
    steps.registerStep(first);

    SDeviceFunctionStepDescriptor noCreator = first;
    noCreator.title = QStringLiteral("No creator");
    noCreator.creator = nullptr;
    steps.registerStep(noCreator);
    SDeviceFunctionStepDescriptor noId = first;
    noId.id.clear();
    steps.registerStep(noId);
    QCOMPARE(steps.descriptor(QStringLiteral("test.rules")).title, QStringLiteral("First"));

    QWidget parent;
    std::unique_ptr<BaseDeviceFunctionStepPageView> page(steps.create(QStringLiteral("test.rules"), nullptr));
    QVERIFY(page);
    QCOMPARE(made, 1);

    SDeviceFunctionStepDescriptor disabled = first;
    disabled.title.clear();
    disabled.enabled = false;
    steps.registerStep(disabled);
    QVERIFY(steps.contains(QStringLiteral("test.rules")));
    QVERIFY(!steps.create(QStringLiteral("test.rules"), &parent));
    QCOMPARE(made, 1);

    // Enabled again without a title: the page keeps its own text.
    SDeviceFunctionStepDescriptor untitled = disabled;
    untitled.enabled = true;
    untitled.creator = [](QWidget* parent) {
        auto* own = new PlainPage(parent);
        own->setStepText(QStringLiteral("own"));
        return own;
    };
    steps.registerStep(untitled);
    std::unique_ptr<BaseDeviceFunctionStepPageView> second(steps.create(QStringLiteral("test.rules"), nullptr));
    QCOMPARE(second->stepText(), QStringLiteral("own"));
    QCOMPARE(second->stepId(), QStringLiteral("test.rules"));
}

void TestStepRegistries::moduleRegistryIconsAndIds()
{
    const DeviceFunctionModuleRegistry& modules = DeviceFunctionModuleRegistry::instance();
    QCOMPARE(modules.iconPath(60033), QStringLiteral(":/resource/images/ProjectTree/speed_ring.png"));
    QCOMPARE(modules.iconPath(60026), QStringLiteral(":/resource/images/verify.png"));
    QCOMPARE(modules.iconPath(60022), QString());
    for (int id : {60026, 60028, 60029, 60030, 60031, 60032, 60033, 60034, 60035})
        QVERIFY(modules.isRegistered(id));
    QVERIFY(!modules.isRegistered(60027));
    QVERIFY(!modules.isRegistered(60001));

    QVERIFY(!modules.tryCreate(SDeviceFunctionCreateContext{QStringLiteral("d"), nullptr, nullptr}));
    for (const char* type : {"60027", "60001", "abc"})
        QVERIFY(!modules.tryCreate(SDeviceFunctionCreateContext{QStringLiteral("d"), connector(type), nullptr}));

    // A connector without a slot record never reaches the factory.
    auto bare = connector(QStringLiteral("60026"));
    bare->slotData.reset();
    QVERIFY(!modules.tryCreate(SDeviceFunctionCreateContext{QStringLiteral("d"), bare, nullptr}));
}

void TestStepRegistries::moduleRegistryRefusesEmptyCreatorsAndReplaces()
{
    DeviceFunctionModuleRegistry& modules = DeviceFunctionModuleRegistry::instance();
    modules.registerModule(60001, QStringLiteral(":/x.png"), nullptr);
    QVERIFY(!modules.isRegistered(60001));

    int calls = 0;
    modules.registerModule(60001, QStringLiteral(":/a.png"), [&calls](const SDeviceFunctionCreateContext&) {
        ++calls;
        return static_cast<DeviceFunctionBaseView*>(nullptr);
    });
    modules.registerModule(60001, QStringLiteral(":/b.png"), [&calls](const SDeviceFunctionCreateContext&) {
        calls += 10;
        return static_cast<DeviceFunctionBaseView*>(nullptr);
    });
    QCOMPARE(modules.iconPath(60001), QStringLiteral(":/b.png"));
    QVERIFY(!modules.tryCreate(SDeviceFunctionCreateContext{QString(), connector(QStringLiteral("60001")), nullptr}));
    QCOMPARE(calls, 10);
}

void TestStepRegistries::factoryByConnector_data()
{
    QTest::addColumn<QString>("moduleType");
    QTest::addColumn<bool>("made");
    QTest::newRow("limit values") << "60026" << true;
    QTest::newRow("leading zero is no terminal") << "060021" << false;
    QTest::newRow("terminal not built here") << "60021" << false;
    QTest::newRow("unknown id") << "60001" << false;
    QTest::newRow("no number") << "abc" << false;
}

void TestStepRegistries::factoryByConnector()
{
    QFETCH(QString, moduleType);
    QFETCH(bool, made);
    QWidget parent;
    DeviceFunctionBaseView* view =
        DeviceFunctionBaseView::createFunctionView(QStringLiteral("drive"), m_servo, connector(moduleType), &parent);
    QCOMPARE(view != nullptr, made);
    if (!view)
        return;
    QVERIFY(dynamic_cast<LimitValueFunctionView*>(view));
    QCOMPARE(view->parentWidget(), &parent);
    QCOMPARE(view->getTreeNodeIcon(), QStringLiteral(":/resource/images/verify.png"));
    QCOMPARE(view->getModuleType(), 60026);
    QCOMPARE(view->DeviceName(), QStringLiteral("drive"));
}

void TestStepRegistries::factoryFillsTheTreeNode()
{
    QVERIFY(!DeviceFunctionBaseView::createFunctionView(QStringLiteral("d"), nullptr, connector("60026"), nullptr));
    QVERIFY(!DeviceFunctionBaseView::createFunctionView(QStringLiteral("d"), m_servo, nullptr, nullptr));

    QWidget parent;
    auto shown = DeviceFunctionBaseView::createFunctionView(QStringLiteral("d"), m_servo, connector("60026", "TRUE"),
                                                            &parent);
    auto hidden = DeviceFunctionBaseView::createFunctionView(QStringLiteral("d"), m_servo, connector("60026", "1"),
                                                             &parent);
    auto named = DeviceFunctionBaseView::createFunctionView(QStringLiteral("d"), m_servo,
                                                            connector("60026", "true", "ModelName"), &parent);
    QVERIFY(shown && hidden && named);
    QVERIFY(shown->isTreeNodeIsShow());
    QVERIFY(!hidden->isTreeNodeIsShow());
    QCOMPARE(named->getTreeNodeShowText(), QStringLiteral("VT Servo"));

    // A module whose description is not version 0 has no view.
    auto other = connector("60026");
    other->slotData->version = QStringLiteral("1");
    QVERIFY(!DeviceFunctionBaseView::createFunctionView(QStringLiteral("d"), m_servo, other, &parent));
}

void TestStepRegistries::layoutFile_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("upload");
    QTest::addColumn<bool>("download");
    QTest::addColumn<int>("tabPosition");
    QTest::addColumn<int>("sideListMinWidth");
    QTest::addColumn<int>("footerAlignment");

    const QByteArray steps = "<Steps><Step id=\"feedback.motor\" title=\"Encoder\"/></Steps>";
    QTest::newRow("root in other case, file defaults")
        << QByteArray("<deviceFUNCTIONmoduleconfig module=\"feedback\"><Layout/>" + steps
                      + "</deviceFUNCTIONmoduleconfig>")
        << "feedback" << true << 1 << QStringList{"feedback.motor"} << true << false << 0 << 150 << 1;
    QTest::newRow("module in capitals matches")
        << QByteArray("<DeviceFunctionModuleConfig module=\"Feedback\"><Layout/>" + steps
                      + "</DeviceFunctionModuleConfig>")
        << "feedback" << true << 1 << QStringList{"feedback.motor"} << true << false << 0 << 150 << 1;
    QTest::newRow("no module attribute")
        << QByteArray("<DeviceFunctionModuleConfig><Layout/>" + steps + "</DeviceFunctionModuleConfig>")
        << "feedback" << false << 1 << QStringList() << false << false << 0 << 150 << 2;
    QTest::newRow("no Layout: default record")
        << QByteArray("<DeviceFunctionModuleConfig module=\"feedback\">" + steps + "</DeviceFunctionModuleConfig>")
        << "feedback" << false << 1 << QStringList() << false << false << 0 << 150 << 2;
    QTest::newRow("only unregistered ids: defaults plus Layout")
        << QByteArray("<DeviceFunctionModuleConfig module=\"feedback\"><Layout navigation=\"wizard\" "
                      "showDownloadButton=\"true\" tabPosition=\"south\"/><Steps><Step id=\"feedback.none\"/>"
                      "<Step id=\"Feedback.motor\"/></Steps></DeviceFunctionModuleConfig>")
        << "feedback" << false << 0 << QStringList() << true << true << 1 << 150 << 1;
    QTest::newRow("singlePage in capitals keeps the first of three")
        << QByteArray("<DeviceFunctionModuleConfig module=\"limitvalue\"><Layout navigation=\"SINGLEPAGE\"/><Steps>"
                      "<Step id=\"limitvalue.current\"/><Step id=\"limitvalue.position\"/>"
                      "<Step id=\"limitvalue.runaway\"/></Steps></DeviceFunctionModuleConfig>")
        << "limitvalue" << true << 3 << QStringList{"limitvalue.current"} << true << false << 0 << 150 << 1;
    QTest::newRow("1 is true, yes is false, West, wide")
        << QByteArray("<DeviceFunctionModuleConfig module=\"feedback\"><Layout showDownloadButton=\"1\" "
                      "showUploadButton=\"yes\" tabPosition=\"West\" sideListMinWidth=\"wide\" "
                      "footerButtonAlignment=\"\"/>"
                      + steps + "</DeviceFunctionModuleConfig>")
        << "feedback" << true << 1 << QStringList{"feedback.motor"} << false << true << 2 << 0 << 2;
    QTest::newRow("other tab position and side list")
        << QByteArray("<DeviceFunctionModuleConfig module=\"feedback\"><Layout navigation=\"sidelisttab\" "
                      "tabPosition=\"top\" sideListMinWidth=\"200\" footerButtonAlignment=\"LEFT\"/>"
                      + steps + "</DeviceFunctionModuleConfig>")
        << "feedback" << true << 2 << QStringList{"feedback.motor"} << true << false << 0 << 200 << 0;
    QByteArray deep;
    for (int i = 0; i < 300; ++i)
        deep += "<Step>";
    for (int i = 0; i < 300; ++i)
        deep += "</Step>";
    QTest::newRow("nesting beyond the bound refused")
        << QByteArray("<DeviceFunctionModuleConfig module=\"feedback\"><Layout navigation=\"wizard\"/>" + steps
                      + deep + "</DeviceFunctionModuleConfig>")
        << "feedback" << false << 1 << QStringList() << false << false << 0 << 150 << 2;
    QTest::newRow("empty key reads any module")
        << QByteArray("<DeviceFunctionModuleConfig module=\"feedback\"><Layout/>" + steps
                      + "</DeviceFunctionModuleConfig>")
        << "" << true << 1 << QStringList{"feedback.motor"} << true << false << 0 << 150 << 1;
}

void TestStepRegistries::layoutFile()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, key);
    QFETCH(bool, result);
    DeviceFunctionModuleRegistry::instance();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("moduleLayout.xml"));
    QVERIFY(writeFile(path, xml));

    SDeviceFunctionModuleLayout layout;
    QCOMPARE(DeviceFunctionModuleConfigParser::parseModuleConfig(path, layout, key), result);
    QTEST(int(layout.navigationMode), "mode");
    QTEST(layout.stepIds, "steps");
    QTEST(layout.showUploadButton, "upload");
    QTEST(layout.showDownloadButton, "download");
    QTEST(layout.tabPosition, "tabPosition");
    QTEST(layout.sideListMinWidth, "sideListMinWidth");
    QTEST(int(layout.footerButtonAlignment), "footerAlignment");
    if (QTest::currentDataTag() == QByteArray("no Layout: default record"))
        QVERIFY(layout == SDeviceFunctionModuleLayout());
    if (result && layout.stepIds.contains(QStringLiteral("feedback.motor")))
        QCOMPARE(layout.stepTitles.value(QStringLiteral("feedback.motor")), QStringLiteral("Encoder"));
}

void TestStepRegistries::layoutFileFailuresBeforeTheModuleLeaveTheRecord()
{
    QTemporaryDir dir;
    SDeviceFunctionModuleLayout layout;
    layout.stepIds = QStringList{QStringLiteral("kept")};
    layout.sideListMinWidth = 7;
    const SDeviceFunctionModuleLayout before = layout;

    QVERIFY(!DeviceFunctionModuleConfigParser::parseModuleConfig(dir.filePath("missing.xml"), layout, "feedback"));
    const QString other = dir.filePath(QStringLiteral("other.xml"));
    QVERIFY(writeFile(other, "<OtherRoot module=\"feedback\"><Layout/><Steps/></OtherRoot>"));
    QVERIFY(!DeviceFunctionModuleConfigParser::parseModuleConfig(other, layout, "feedback"));
    const QString broken = dir.filePath(QStringLiteral("broken.xml"));
    QVERIFY(writeFile(broken, "<DeviceFunctionModuleConfig module=\"feedback\"><Layout>"));
    QVERIFY(!DeviceFunctionModuleConfigParser::parseModuleConfig(broken, layout, "feedback"));
    const QString wrongModule = dir.filePath(QStringLiteral("wrong.xml"));
    QVERIFY(writeFile(wrongModule, "<DeviceFunctionModuleConfig module=\"speedloop\"><Layout/></DeviceFunctionModuleConfig>"));
    QVERIFY(!DeviceFunctionModuleConfigParser::parseModuleConfig(wrongModule, layout, "feedback"));
    QVERIFY(layout == before);

    auto hw = std::make_shared<HardwareConfiguration>();
    QCOMPARE(DeviceFunctionModuleConfigParser::moduleConfigFilePath(hw), QString());
    QCOMPARE(DeviceFunctionModuleConfigParser::moduleConfigFilePath(nullptr), QString());
    hw->devicePath = QStringLiteral("/some/folder");
    QCOMPARE(DeviceFunctionModuleConfigParser::moduleConfigFilePath(hw), QStringLiteral("/some/folder/moduleLayout.xml"));
}

void TestStepRegistries::deviceLayoutFileDrivesTheModuleView()
{
    // A copy of the limit description with a layout file beside it.
    QTemporaryDir dir;
    QVERIFY(QFile::copy(kLimitDevice, dir.filePath(QStringLiteral("device.xml"))));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("moduleLayout.xml")),
                      "<DeviceFunctionModuleConfig module=\"limitvalue\"><Layout navigation=\"wizard\" "
                      "showPrevNextButtons=\"true\"/><Steps><Step id=\"limitvalue.velocity\" title=\"Speed\"/>"
                      "<Step id=\"limitvalue.position\"/></Steps></DeviceFunctionModuleConfig>"));
    auto hw = std::make_shared<HardwareConfiguration>(*m_servo);
    hw->devicePath = dir.path();
    const SDeviceFunctionModuleLayout fromFile = buildLimitValueModuleLayout(hw);
    QCOMPARE(fromFile.navigationMode, EStepNavigationMode::Wizard);
    QCOMPARE(fromFile.stepIds, (QStringList{"limitvalue.velocity", "limitvalue.position"}));

    // Another module of the same device keeps its built-in layout.
    QCOMPARE(buildFeedbackModuleLayout(hw).stepIds, QStringList{"feedback.motor"});
    QCOMPARE(buildLimitValueModuleLayout(nullptr).stepIds.size(), 4);

    LimitValueFunctionView view(QStringLiteral("d"), hw);
    const auto pages = view.stepContainer()->stepPages();
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages.at(0)->stepId(), QStringLiteral("limitvalue.velocity"));
    QCOMPARE(view.stepContainer()->currentStepPage(), pages.at(0));
}

QTEST_MAIN(TestStepRegistries)
#include "tst_stepregistries.moc"

// Bound I/O variables of a device and the use of the controller's hardware
// ports by homing and limit signals, counters, interrupts and pulse outputs.

#include "motionstorefixture.h"

using namespace ZELStudio;
using namespace MotionStoreFixture;

namespace {

ParameterIoValueElement bound(const QString& identifier, const QString& variable, const QString& dataType = {},
                              const QString& address = {})
{
    ParameterIoValueElement io(identifier, identifier, QStringLiteral("0"));
    io.extraText = variable;
    io.ioAddress = address;
    io.dataType = dataType;
    return io;
}

std::shared_ptr<Parameter> channel(const QString& name, const QString& direction,
                                   const std::vector<ParameterIoValueElement>& elements)
{
    auto p = parameter(name, QStringLiteral("IOCHANNEL"));
    p->attributes.channel = direction;
    for (const auto& e : elements)
        p->addParameterIoValueElement(e);
    return p;
}

std::vector<std::shared_ptr<Parameter>> channelsOfType(const QString& typeName, const QString& identifier,
                                                       const QStringList& values)
{
    std::vector<std::shared_ptr<Parameter>> params;
    for (const QString& value : values)
        params.push_back(parameter(typeName + QString::number(params.size()), typeName, {{identifier, value}}));
    return params;
}

} // namespace

class TestStoreIoMapping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initStoreTests(); }
    void cleanup() { store()->clearProject(); }

    void boundVariablesOfTheWholeDevice()
    {
        auto plc = device(description(QStringLiteral("PLC"), QStringLiteral("50001"),
                                      {channel(QStringLiteral("X0"), QStringLiteral("input"),
                                               {bound(QStringLiteral("X0"), QStringLiteral("Start"), "std:BOOL")}),
                                       channel(QStringLiteral("Y0"), QStringLiteral("output"), {})}));
        // Nested elements are entered even when their parent is not bound.
        ParameterIoValueElement word = bound(QStringLiteral("W"), QString());
        word.elements.push_back(bound(QStringLiteral("Bit0"), QStringLiteral("Motor_On"), "std:BOOL"));
        auto module = std::make_shared<OutwardExpansionConfiguration>();
        module->hardwareConfiguration = description(QStringLiteral("IO1"), QStringLiteral("50701"),
                                                    {channel(QStringLiteral("W0"), QStringLiteral("output"), {word})});
        plc->childConfigurations.push_back(module);
        auto ethercat = bus(QStringLiteral("EtherCAT"), QStringLiteral("Master"));
        ethercat->slaveStations.push_back(
            description(QStringLiteral("Drive1"), QStringLiteral("51101"),
                        {channel(QStringLiteral("Status"), QStringLiteral("input"),
                                 {bound(QStringLiteral("Status"), QStringLiteral("START"), "UINT")})}));
        plc->netWorkConfigurations.push_back(ethercat);

        const auto map = store()->getAllIoMappingVariable(QStringLiteral("plc"));
        QCOMPARE(map.keys(), (QStringList{"motor_on", "start"}));
        // Start and START: the station's binding is visited last and wins.
        QCOMPARE(map.value("start").extraText, QStringLiteral("START"));
        QCOMPARE(map.value("start").dataType, QStringLiteral("UINT"));
        QCOMPARE(map.value("motor_on").dataType, QStringLiteral("BOOL"));
        QVERIFY(map.value("motor_on").identifier.isEmpty());
        QVERIFY(store()->getAllIoMappingVariable(QStringLiteral("none")).isEmpty());

        QVERIFY(store()->isHardwareVariable(plc->hardwareConfiguration, "plc", "start", QString()));
        QVERIFY(!store()->isHardwareVariable(plc->hardwareConfiguration, "IO1", "start", QString()));
        QVERIFY(!store()->isHardwareVariable(plc->hardwareConfiguration, "PLC", "Stop", QString()));
    }

    // The map entry of a bound element carries its variable, address and
    // type without prefix, but not the element's own names.
    void boundElementCarriesItsAddress()
    {
        auto main = description(QStringLiteral("PLC"), QStringLiteral("50001"),
                                {channel(QStringLiteral("X0"), QStringLiteral("input"),
                                         {bound(QStringLiteral("X0"), QStringLiteral("Start"), "std:BOOL",
                                                QStringLiteral("%IX3.0"))})});
        ZELParserManager::IoVariableMap map;
        store()->getIoMappingVariable(main, map);
        QCOMPARE(map.keys(), QStringList{QStringLiteral("start")});
        const ParameterValueElement entry = map.value(QStringLiteral("start"));
        QCOMPARE(entry.extraText, QStringLiteral("Start"));
        QCOMPARE(entry.ioAddress, QStringLiteral("%IX3.0"));
        QCOMPARE(entry.dataType, QStringLiteral("BOOL"));
        QVERIFY(entry.identifier.isEmpty());
        QVERIFY(entry.visibleName.isEmpty());
    }

    void hardwareVariableByAddress_data()
    {
        QTest::addColumn<QString>("elementAddress");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("expected");
        QTest::newRow("same") << "%IX3.0" << "PLC" << "start" << "%IX3.0" << true;
        QTest::newRow("case ignored") << "%IX3.0" << "plc" << "START" << "%ix3.0" << true;
        QTest::newRow("other description") << "%IX3.0" << "IO1" << "start" << "%IX3.0" << false;
        QTest::newRow("other address") << "%IX3.0" << "PLC" << "start" << "%IX3.1" << false;
        QTest::newRow("no address asked") << "%IX3.0" << "PLC" << "start" << "" << false;
        QTest::newRow("no address yet") << "" << "PLC" << "start" << "" << true;
        QTest::newRow("unbound variable") << "%IX3.0" << "PLC" << "stop" << "%IX3.0" << false;
    }

    void hardwareVariableByAddress()
    {
        QFETCH(QString, elementAddress);
        QFETCH(QString, name);
        QFETCH(QString, variable);
        QFETCH(QString, address);
        auto main = description(QStringLiteral("PLC"), QStringLiteral("50001"),
                                {channel(QStringLiteral("X0"), QStringLiteral("input"),
                                         {bound(QStringLiteral("X0"), QStringLiteral("Start"), "std:BOOL",
                                                elementAddress)})});
        QTEST(store()->isHardwareVariable(main, name, variable, address), "expected");
    }

    void uniqueBoundNamesOnPaste()
    {
        ZELParserManager::IoVariableMap map;
        map.insert("x", ParameterValueElement());
        map.insert("x_1", ParameterValueElement());
        ParameterIoValueElement unbound = bound("W", QString());
        unbound.elements.push_back(bound("Bit0", "x"));
        ParameterIoValueElement parent = bound("P", "Y", "std:WORD");
        parent.elements.push_back(bound("Bit0", "x")); // not visited below a bound element
        std::vector<ParameterIoValueElement> elements{bound("A", "X"), parent, unbound};
        store()->modifyIoParameterBindVar(7, map, elements);
        QCOMPARE(elements[0].extraText, QStringLiteral("X_2"));
        QCOMPARE(elements[1].extraText, QStringLiteral("Y"));
        QCOMPARE(elements[1].elements[0].extraText, QStringLiteral("x"));
        QCOMPARE(elements[2].elements[0].extraText, QStringLiteral("x_3"));
        QVERIFY(map.contains("x_2") && map.contains("y") && map.contains("x_3"));
        QCOMPARE(map.value("y").dataType, QStringLiteral("std:WORD"));
    }

    // A renamed binding enters the element's own texts, address and
    // prefixed type included.
    void renamedBindingKeepsAddressAndType()
    {
        ZELParserManager::IoVariableMap map;
        map.insert("x", ParameterValueElement());
        map.insert("x_1", ParameterValueElement());
        std::vector<ParameterIoValueElement> elements{bound("A", "X", "std:BOOL", "%IX3.0")};
        store()->modifyIoParameterBindVar(0, map, elements);
        QCOMPARE(elements[0].extraText, QStringLiteral("X_2"));
        QVERIFY(map.contains("x_2"));
        const ParameterValueElement entry = map.value("x_2");
        QCOMPARE(entry.extraText, QStringLiteral("X_2"));
        QCOMPARE(entry.ioAddress, QStringLiteral("%IX3.0"));
        QCOMPARE(entry.dataType, QStringLiteral("std:BOOL"));
        QCOMPARE(entry.identifier, QStringLiteral("A"));
    }

    void writeParameterTexts()
    {
        auto main = description(QStringLiteral("PLC"), QStringLiteral("50001"),
                                {parameter(QStringLiteral("P1"), QStringLiteral("T"), {{"Id", "v"}})});
        auto nested = std::make_shared<ParameterSection>();
        nested->addParameter(parameter(QStringLiteral("Inner"), QStringLiteral("T"), {{"Id", "v"}}));
        main->device.connectors.front()->hostParameterSet.addParameterSection(nested);
        auto plc = device(main);
        auto module = std::make_shared<OutwardExpansionConfiguration>();
        module->hardwareConfiguration = description(QStringLiteral("IO1"), QStringLiteral("50701"),
                                                    {parameter(QStringLiteral("P1"), QStringLiteral("T"), {{"Id", "v"}})});
        plc->childConfigurations.push_back(module);
        const auto mainP1 = main->device.connectors.front()->hostParameterSet.parameters.front();
        const auto childP1 = module->hardwareConfiguration->device.connectors.front()->hostParameterSet.parameters.front();

        QVERIFY(store()->modifyParamByConfiguration("PLC", "", "p1", "id", "Go", ZELParserManager::Mapping));
        QCOMPARE(mainP1->valueElements.front().extraText, QStringLiteral("Go"));
        QVERIFY(store()->modifyParamByConfiguration("PLC", "", "P1", "", "d", ZELParserManager::Description));
        QCOMPARE(mainP1->description, QStringLiteral("d"));
        QVERIFY(store()->modifyParamByConfiguration("PLC", "", "P1", "", "5", ZELParserManager::Value));
        QCOMPARE(mainP1->defaultValue.value, QStringLiteral("5"));
        QVERIFY(store()->modifyParamByConfiguration("PLC", "", "P1", "",  "x",
                                                    ZELParserManager::DeviceParameterType(5)));
        QVERIFY(!store()->modifyParamByConfiguration("PLC", "", "P1", "NoId", "x", ZELParserManager::Value));
        QVERIFY(!store()->modifyParamByConfiguration("PLC", "", "Inner", "Id", "x", ZELParserManager::Value));

        // The I/O writers address a module only; an empty child is no module.
        QVERIFY(!store()->modifyIoMapping("PLC", "", "P1", "Id", "Var"));
        QVERIFY(store()->modifyIoMapping("PLC", "io1", "P1", "Id", "Var"));
        QCOMPARE(childP1->valueElements.front().extraText, QStringLiteral("Var"));
        QCOMPARE(mainP1->valueElements.front().extraText, QStringLiteral("Go"));
        QVERIFY(store()->modifyIoVarDesc("PLC", "IO1", "P1", "", "Desc"));
        QCOMPARE(childP1->description, QStringLiteral("Desc"));
    }

    void zoneSize_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("index");
        QTest::newRow("q hexadecimal") << "q" << 15;
        QTest::newRow("I decimal") << "I" << 63;
        QTest::newRow("SM unreadable") << "SM" << -1;
        QTest::newRow("DATA missing") << "DATA" << -1;
        QTest::newRow("X unknown zone") << "X" << -1;
    }

    void zoneSize()
    {
        QFETCH(QString, zone);
        QFETCH(int, index);
        auto main = description(QStringLiteral("PLC"), QStringLiteral("50001"));
        auto info = std::make_shared<StructExtendType>();
        info->name = QStringLiteral("ModuleBaseInfoStruct");
        for (const auto& item : Values{{"QZoneMaxByteNum", "0x10"}, {"IZoneMaxByteNum", "64"}, {"SMZoneMaxByteNum", "zz"}}) {
            auto value = std::make_shared<StructValueDesc>();
            value->identifier = item.first;
            value->defaultValue = item.second;
            info->structValues.append(value);
        }
        main->typeNode.extendTypes.insert(info->name, info);
        device(main);
        QCOMPARE(store()->getMaxByteIndexByZone(QStringLiteral("PLC"), zone), index);
    }

    void pulseOutputs_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<bool>("axisEnabled");
        QTest::newRow("mode 4") << "4" << QStringList{"%Q0.2", "%Q1.2"} << true;
        QTest::newRow("mode 3") << "3" << QStringList{"%Q0.2", "%Q0.3"} << true;
        QTest::newRow("mode 2") << "2" << QStringList{"%Q0.2", "%Q0.3"} << true;
        QTest::newRow("mode 5") << "5" << QStringList{"%Q0.2"} << false;
        QTest::newRow("mode 1") << "1" << QStringList{"%Q0.2"} << false;
        QTest::newRow("mode 0") << "0" << QStringList{} << false;
    }

    void pulseOutputs()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, addresses);
        QFETCH(bool, axisEnabled);
        auto main = description(QStringLiteral("PLC"), QStringLiteral("50001"),
                                channelsOfType(QStringLiteral("PLCHANNEL"), QStringLiteral("PulseOutputMode"),
                                               {"0", "0", mode}));
        device(main);
        const auto used = store()->getPulseOutputUseAddress(main);
        QCOMPARE(QStringList(used.begin(), used.end()), addresses);
        QCOMPARE(store()->isAxisEnableByPulseOutputMode(QStringLiteral("PLC"), 2), axisEnabled);
        QVERIFY(!store()->isAxisEnableByPulseOutputMode(QStringLiteral("PLC"), 3));
    }

    void highSpeedInputs()
    {
        auto params = channelsOfType(QStringLiteral("HSINPUT"), QStringLiteral("PulseInputMode"),
                                     {"1", "0", "0", "7", "0", "2"});
        params[1]->addParameterValueElement(ParameterValueElement("Xn0Func", "Xn0Func", "4"));
        params[2]->addParameterValueElement(ParameterValueElement("Xn0Func", "Xn0Func", "04"));
        device(description(QStringLiteral("PLC"), QStringLiteral("50001"), params));
        const auto used = store()->getHSUseInputPort(QStringLiteral("PLC"));
        QCOMPARE(std::vector<int>(used.begin(), used.end()), (std::vector<int>{0, 5, 6}));
        const auto capture = store()->getInputCapturePort(QStringLiteral("PLC"));
        QCOMPARE(capture.size(), 6);
        QVERIFY(!capture.value(0) && capture.value(1) && !capture.value(2));
    }

    void homingAndLimitInputs()
    {
        auto plc = device(description(QStringLiteral("PLC"), QStringLiteral("50001"),
                                      channelsOfType(QStringLiteral("PLCHANNEL"), QStringLiteral("PulseOutputMode"),
                                                     {"4", "1"})));
        // Axis 0: home on 3, both limits (only the positive one counts).
        plc->axes.push_back(pulseAxis("Axis0", {{"AxisEnable", "1"}, {"AxisNumber", "0"},
                                                {"HomeSignalEnable", "1"}, {"HomeSignalPort", "3"},
                                                {"PositiveLimitEnable", "1"}, {"PositiveLimitPort", "4"},
                                                {"NegativeLimitEnable", "1"}, {"NegativeLimitPort", "5"}}));
        // Axis 1: its pulse output is no axis output: ports but no tips.
        plc->axes.push_back(pulseAxis("Axis1", {{"AxisEnable", "1"}, {"AxisNumber", "1"},
                                                {"HomeSignalEnable", "1"}, {"HomeSignalPort", "255"},
                                                {"PositiveLimitEnable", "0"}, {"PositiveLimitPort", "6"},
                                                {"NegativeLimitEnable", "1"}, {"NegativeLimitPort", "7"}}));
        // Axis 2: disabled.
        plc->axes.push_back(pulseAxis("Axis2", {{"AxisEnable", "0"}, {"HomeSignalEnable", "1"},
                                                {"HomeSignalPort", "9"}}));
        const auto used = store()->getHomeReturnUseInputPort(QStringLiteral("PLC"));
        QCOMPARE(std::vector<int>(used.begin(), used.end()), (std::vector<int>{3, 4, 7}));
        QVERIFY(store()->getHomeReturnUseInputPort(plc->axes[0], true).empty());
        const auto disabled = store()->getHomeReturnUseInputPort(plc->axes[2], true);
        QCOMPARE(std::vector<int>(disabled.begin(), disabled.end()), std::vector<int>{9});

        const auto tips = store()->getHomeReturnUseInputPortTips(QStringLiteral("PLC"));
        QCOMPARE(tips.keys(), (QList<int>{3, 4}));
        QCOMPARE(tips.value(3), QStringLiteral("Axis0 home signal"));
        QCOMPARE(tips.value(4), QStringLiteral("Axis0 positive limit signal"));
    }

    void interruptTaskInputs()
    {
        auto plc = device(description(QStringLiteral("PLC"), QStringLiteral("50001")));
        const auto eventTask = [&](const QString& name, int kind, const QString& event) {
            auto t = task(name, kind, QString());
            t->event = event;
            plc->addTask(t);
        };
        eventTask("A", EventTask, "I0.3InterruptEvent");
        eventTask("B", IntervalTask, "I0.5InterruptEvent");
        eventTask("C", EventTask, "i1.2interruptevent");
        eventTask("D", EventTask, "RisingEdge");
        eventTask("E", EventTask, "I0InterruptEvent");
        const auto used = store()->getInterruptTaskUsePort(QStringLiteral("PLC"));
        QCOMPARE(std::vector<int>(used.begin(), used.end()), (std::vector<int>{3, 10}));
        const auto tips = store()->getInterruptTaskUseInputPortTips(QStringLiteral("PLC"));
        QCOMPARE(tips.value(3), QStringLiteral("Interrupt task signal"));
        QCOMPARE(tips.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestStoreIoMapping)
#include "tst_storeiomapping.moc"

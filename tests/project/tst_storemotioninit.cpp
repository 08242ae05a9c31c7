// Initial values of the axis and cam objects of a motion controller and the
// choice of the motion task, over the built-in structure table.

#include "motionstorefixture.h"

#include "builtinstructmanager.h"
#include "structinitialiser.h"

using namespace ZELStudio;
using namespace MotionStoreFixture;

class TestStoreMotionInit : public QObject
{
    Q_OBJECT

    std::shared_ptr<Configuration> controllerWithTasks()
    {
        auto plc = device(description(QStringLiteral("MC1"), QStringLiteral("51201")));
        plc->addTask(task(QStringLiteral("T1"), IntervalTask, QStringLiteral("t#10ms")));
        plc->addTask(task(QStringLiteral("T2"), IntervalTask, QStringLiteral("t#2ms")));
        plc->addTask(task(QStringLiteral("T3"), IntervalTask, QStringLiteral("t#2ms")));
        plc->addTask(task(QStringLiteral("T4"), FreeRunningTask, QString()));
        return plc;
    }

    static Values fullAxisSettings()
    {
        return {{"AxisNumber", "1"},          {"AxisType", "51502"},
                {"ModeSettings", "1"},        {"ModuloCycle", "360"},
                {"Unit", "3"},                {"TurnOncePulseNum", "10000"},
                {"TurnOnceMovement", "360"},  {"IsUseGear", "1"},
                {"GearRatioMolecule", "2"},   {"GearRatioDenominator", "3"},
                {"SoftwareLimits", "1"},      {"PositiveLimitValue", "1000"},
                {"NegativeLimitValue", "-1000"}, {"MaxSpeed", "500"},
                {"JogMaxSpeed", "100"},       {"MaxAcceleration", "2000"},
                {"MaxDeceleration", "2000"},  {"Jerk", "0"},
                {"LagLimitEnable", "1"},      {"LagLimit", "10"},
                {"SoftwareLimitsDeceleration", "3000"}, {"MaxDistance", "5"},
                {"VirtualAxisMode", "0"},     {"VelocityRamp", "1"}};
    }

private slots:
    void initTestCase()
    {
        initStoreTests();
        BuiltInStructManager::setBuiltInStruct();
    }

    void cleanup() { store()->clearProject(); }

    void builtInTableHoldsTheMotionTypes()
    {
        QCOMPARE(INTERNALSTRUCT.size(), size_t(51));
        const DUTContent* axisRef = BuiltInStructManager::find(QStringLiteral("axis_ref"));
        QVERIFY(axisRef);
        QCOMPARE(axisRef->kind, DUTStruct);
        QCOMPARE(axisRef->members.size(), size_t(59));
        QCOMPARE(BuiltInStructManager::find(QStringLiteral("MC_Error"))->kind, DUTEnum);
        QCOMPARE(BuiltInStructManager::find(QStringLiteral("MC_Direction"))->members.front().second,
                 std::string("-1"));
        QVERIFY(!BuiltInStructManager::find(QStringLiteral("NoSuchType")));
    }

    void importedTypeNeverReplacesBuiltIn()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("types.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"data":[{"funcName":"AXIS_REF","funcType":"struct","funcDetailsData":[{"paragram":"x","type":"INT"}]},
                              {"funcName":"MyEnum","funcType":"ENUM","funcDetailsData":[{"paragram":"A","type":""}]}]})");
        file.close();
        QVERIFY(BuiltInStructManager::readLibFromFile(path));
        QCOMPARE(BuiltInStructManager::find(QStringLiteral("Axis_Ref"))->members.size(), size_t(59));
        QCOMPARE(BuiltInStructManager::find(QStringLiteral("MyEnum"))->kind, DUTStruct); // "enum" is exact
        QVERIFY(!BuiltInStructManager::readLibFromFile(dir.filePath(QStringLiteral("missing.json"))));
        BuiltInStructManager::setBuiltInStruct();
        QVERIFY(!BuiltInStructManager::find(QStringLiteral("MyEnum")));
    }

    // A broken library type that contains itself must not recurse forever.
    void selfContainingTypeEnds()
    {
        DUTContent loop;
        loop.name = "LoopType";
        loop.kind = DUTStruct;
        loop.members = {{"self", "LoopType"}, {"n", "INT"}};
        INTERNALSTRUCT.emplace("LOOPTYPE", loop);
        const QString text =
            buildStructInitialiser({{QStringLiteral("P.N"), QStringLiteral("3")}}, loop, QStringLiteral("P"));
        INTERNALSTRUCT.erase("LOOPTYPE");
        QCOMPARE(text, QStringLiteral("n := 3"));
    }

    void calcTaskPeriod_data()
    {
        QTest::addColumn<QString>("literal");
        QTest::addColumn<qint64>("microseconds");
        QTest::newRow("hour") << "T#1H" << qint64(3600000000LL);
        QTest::newRow("days") << "T#2D" << qint64(172800000000LL);
        QTest::newRow("minutes and seconds") << "T#1M30S" << qint64(90000000);
        QTest::newRow("microseconds") << "T#250US" << qint64(250);
        QTest::newRow("milliseconds are not minutes") << "T#4MS" << qint64(4000);
        QTest::newRow("all units") << "T#1D2H3M4S5MS6US" << qint64(93784005006LL);
        QTest::newRow("without T#") << "4MS" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("TIME prefix") << "TIME#20MS" << qint64(20000);
        // Each unit takes the number of its first match, found from the
        // second character on; nothing checks the order, repetition or what
        // lies between the matches.
        // Callers upper-case the literal; the patterns are upper case.
        QTest::newRow("lower case is not read") << "t#10ms" << qint64(0);
        // Seconds: "1S" at the end (the S of 5MS follows no digit);
        // milliseconds: "5MS1". 1000000 + 5000.
        QTest::newRow("units out of order") << "T#5MS1S" << qint64(1005000);
        // Seconds: the first match "1S1" gives 1; the second 1S is not read.
        QTest::newRow("unit twice") << "T#1S1S" << qint64(1000000);
        // Hours: "1H3" gives 1; the 30 has no unit.
        QTest::newRow("number without unit") << "T#1H30" << qint64(3600000000LL);
        // Milliseconds: "5MS" at the end; the sign is no digit.
        QTest::newRow("negative") << "T#-5MS" << qint64(5000);
        // Seconds: the digits right before the S, "5S".
        QTest::newRow("fraction") << "T#1.5S" << qint64(5000000);
        QTest::newRow("fraction of ms") << "T#0.25MS" << qint64(25000);
        QTest::newRow("fraction not last") << "T#1.5S3MS" << qint64(5003000);
        // Milliseconds: "000MS", the digits after the underscore.
        QTest::newRow("underscores") << "T#1_000MS" << qint64(0);
        // Nanoseconds are no unit; milliseconds: "1MS5".
        QTest::newRow("nanoseconds") << "T#1MS500000NS" << qint64(1000);
        QTest::newRow("garbage") << "T#fast" << qint64(0);
        QTest::newRow("overflow") << "T#999999999999999999D" << qint64(0);
        QTest::newRow("overflow in the sum") << "T#106751991D23H" << qint64(0);
        QTest::newRow("number beyond 64 bits") << "T#99999999999999999999US" << qint64(0);
    }

    void calcTaskPeriod()
    {
        QFETCH(QString, literal);
        QFETCH(qint64, microseconds);
        QCOMPARE(ZELParserManager::calcTaskPeriod(literal), microseconds);
    }

    void periodText_data()
    {
        QTest::addColumn<qint64>("microseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("4 ms") << qint64(4000) << "0.004";
        QTest::newRow("250 us") << qint64(250) << "0.00025";
        QTest::newRow("500 us") << qint64(500) << "0.0005";
        QTest::newRow("1 us") << qint64(1) << "0.000001";
        QTest::newRow("1 ms") << qint64(1000) << "0.001";
        QTest::newRow("10 s") << qint64(10000000) << "10.000";
        QTest::newRow("1.5 s") << qint64(1500000) << "1.500";
    }

    void periodText()
    {
        QFETCH(qint64, microseconds);
        QFETCH(QString, text);
        QCOMPARE(ZELParserManager::taskPeriodSeconds(microseconds), text);
    }

    void motionTask_data()
    {
        QTest::addColumn<QString>("taskName");
        QTest::addColumn<int>("id");
        QTest::addColumn<qint64>("period");
        QTest::newRow("none named: fastest, first of equals") << "" << 2 << qint64(2000);
        QTest::newRow("named wins over faster") << "T1" << 1 << qint64(10000);
        QTest::newRow("name ignores case") << "t3" << 3 << qint64(2000);
        QTest::newRow("named freewheeling") << "T4" << -1 << qint64(1000);
        QTest::newRow("unknown name: fastest") << "T9" << 2 << qint64(2000);
    }

    void motionTask()
    {
        QFETCH(QString, taskName);
        QFETCH(int, id);
        QFETCH(qint64, period);
        controllerWithTasks();
        int gotId = 0;
        qint64 gotPeriod = 0;
        store()->getTimerTaskIDAndPeriodForMC(QStringLiteral("mc1"), taskName, gotId, gotPeriod);
        QCOMPARE(gotId, id);
        QCOMPARE(gotPeriod, period);
    }

    // A cyclic task without a readable interval is not the fastest; named,
    // it gives its own id with the default period.
    void motionTaskWithoutInterval()
    {
        auto plc = controllerWithTasks();
        plc->taskConfig.insertTask(0, task(QStringLiteral("Empty"), IntervalTask, QString()));
        int id = 0;
        qint64 period = 0;
        store()->getTimerTaskIDAndPeriodForMC(QStringLiteral("MC1"), QString(), id, period);
        QCOMPARE(id, 3);
        QCOMPARE(period, qint64(2000));
        store()->getTimerTaskIDAndPeriodForMC(QStringLiteral("MC1"), QStringLiteral("Empty"), id, period);
        QCOMPARE(id, 1);
        QCOMPARE(period, qint64(1000));

        plc->taskConfig.clearTask();
        store()->getTimerTaskIDAndPeriodForMC(QStringLiteral("MC1"), QString(), id, period);
        QCOMPARE(id, -1);
        QCOMPARE(period, qint64(1000));
    }

    void etherCatBoundTask()
    {
        auto plc = controllerWithTasks();
        int id = 42;
        QVERIFY(!store()->getEtherCATBindTaskID(QStringLiteral("MC1"), id));
        plc->netWorkConfigurations.push_back(bus(QStringLiteral("EtherCAT"), QStringLiteral("Slave")));
        QVERIFY(!store()->getEtherCATBindTaskID(QStringLiteral("MC1"), id));
        QCOMPARE(id, 42);

        auto master = bus(QStringLiteral("EtherCAT"), QStringLiteral("Master"),
                          description(QStringLiteral("Master"), QStringLiteral("50301"),
                                      {parameter(QStringLiteral("BusCycleTaskConfigParameter"), QString(),
                                                 {{QStringLiteral("BusCycleTask"), QStringLiteral("T1")}})}));
        plc->netWorkConfigurations.push_back(master);
        QVERIFY(store()->getEtherCATBindTaskID(QStringLiteral("MC1"), id));
        QCOMPARE(id, 1);
        store()->modifyIdentifierValue(master->hardwareConfiguration, QString(),
                                       QStringLiteral("BusCycleTaskConfigParameter"), QStringLiteral("BusCycleTask"),
                                       QString());
        QVERIFY(store()->getEtherCATBindTaskID(QStringLiteral("MC1"), id));
        QCOMPARE(id, 2);
    }

    void axisInitialValue()
    {
        auto plc = device(description(QStringLiteral("MC1"), QStringLiteral("51201")));
        plc->addTask(task(QStringLiteral("Motion"), IntervalTask, QStringLiteral("t#4ms")));
        plc->axes.push_back(busAxis(QStringLiteral("Axis_1"), fullAxisSettings(), QStringLiteral("Motion")));
        QCOMPARE(store()->getAxisObjectInitValue(QStringLiteral("MC1"), QStringLiteral("Axis_1"),
                                                 QStringLiteral("LogicAxis")),
                 QStringLiteral("(axis := (axis_name := 'Axis_1',axis_id := 1,axis_type := FIELD_ENCODER_BUS,"
                                "motion_range_type := MODULO,modulo_value := 360,"
                                "unit_params := (user_unit := DEGREE,pluse_per_rev := 10000,increment_per_rev := 360,"
                                "is_gear_used := TRUE,gear_ratio_numerator := 2,gear_ratio_inv_denominator := 3),"
                                "limit_params := (soft_limit_enabled := TRUE,positive_pos_limit := 1000,"
                                "negative_pos_limit := -1000),"
                                "kinematics_params := (max_vel := 500,max_jog_vel := 100,max_acc := 2000,"
                                "max_dec := 2000,max_Jerk := 0),"
                                "lag_detec := (en_lag_detection := TRUE,lag_limit := 10),"
                                "stop_params := (stop_dec := 3000,stop_dis := 5),"
                                "period := 0.004,task_id := 1,is_real_mode := TRUE,vel_ramp_type := QUADRATIC))"));
    }

    // "Unit" 3 is the degree on a motion-control axis but "Pulse" on a
    // local pulse axis, which has no degree.
    void axisMemberValues_data()
    {
        QTest::addColumn<bool>("pulseFamily");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("fragment");
        const auto row = [](const char* name, const char* identifier, const char* value, const char* fragment,
                            bool pulseFamily = false) {
            QTest::newRow(name) << pulseFamily << identifier << value << fragment;
        };
        row("type 51501", "AxisType", "51501", "axis_type := FIELD_DS402_BUS,");
        row("type 51504", "AxisType", "51504", "axis_type := LOCAL_HS_AXIS,");
        row("type no number", "AxisType", "abc", "axis_type := FIELD_DS402_BUS,");
        row("unit 2", "Unit", "2", "user_unit := METER,");
        row("unit 3", "Unit", "3", "user_unit := DEGREE,");
        row("unit 4", "Unit", "4", "user_unit := PULSE,");
        row("unit 5", "Unit", "5", "user_unit := MILLIMETER,");
        row("pulse unit 0", "Unit", "0", "user_unit := MILLIMETER,", true);
        row("pulse unit 1", "Unit", "1", "user_unit := CENTIMETER,", true);
        row("pulse unit 2", "Unit", "2", "user_unit := METER,", true);
        row("pulse unit 3", "Unit", "3", "user_unit := PULSE,", true);
        row("pulse unit 4", "Unit", "4", "user_unit := MILLIMETER,", true);
        row("pulse unit -1", "Unit", "-1", "user_unit := MILLIMETER,", true);
        row("gear 2", "IsUseGear", "2", "is_gear_used := TRUE,gear_ratio_numerator := 2,");
        row("gear no number", "IsUseGear", "x",
            "is_gear_used := FALSE,gear_ratio_numerator := 1,gear_ratio_inv_denominator := 1)");
        row("virtual 1", "VirtualAxisMode", "1", "is_real_mode := FALSE");
        row("virtual 01 is text", "VirtualAxisMode", "01", "is_real_mode := TRUE");
        row("ramp 0", "VelocityRamp", "0", "vel_ramp_type := TRAPEZOID");
    }

    void axisMemberValues()
    {
        QFETCH(bool, pulseFamily);
        QFETCH(QString, identifier);
        QFETCH(QString, value);
        QFETCH(QString, fragment);
        auto plc = device(description(QStringLiteral("MC1"), QStringLiteral("51201")));
        Values settings = fullAxisSettings();
        for (auto& setting : settings) {
            if (setting.first == identifier)
                setting.second = value;
        }
        plc->axes.push_back(pulseFamily ? pulseAxis(QStringLiteral("A1"), settings)
                                        : busAxis(QStringLiteral("A1"), settings));
        const QString text =
            store()->getAxisObjectInitValue(QStringLiteral("MC1"), QStringLiteral("A1"), QStringLiteral("LogicAxis"));
        QVERIFY2(text.contains(fragment), qPrintable(text));
    }

    // A missing value is left out rather than written as "member := ,",
    // and a missing task gives the default id and period.
    void missingAxisValuesStayValid()
    {
        auto plc = device(description(QStringLiteral("MC1"), QStringLiteral("51201")));
        Values settings = fullAxisSettings();
        for (int i = settings.size() - 1; i >= 0; --i) {
            if (settings.at(i).first == QLatin1String("ModuloCycle"))
                settings.removeAt(i);
        }
        for (auto& setting : settings) {
            if (setting.first == QLatin1String("LagLimit"))
                setting.second.clear();
        }
        plc->axes.push_back(busAxis(QStringLiteral("A1"), settings));
        const QString text =
            store()->getAxisObjectInitValue(QStringLiteral("MC1"), QStringLiteral("a1"), QStringLiteral("LogicAxis"));
        QVERIFY2(!text.contains(QStringLiteral(":= ,")) && !text.contains(QStringLiteral(":= )")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("modulo_value")));
        QVERIFY(text.contains(QStringLiteral("motion_range_type := MODULO,unit_params := (")));
        QVERIFY(text.contains(QStringLiteral("lag_detec := (en_lag_detection := TRUE),")));
        QVERIFY(text.contains(QStringLiteral("period := 0.001,task_id := -1,")));
    }

    void axisInitialValueRefused()
    {
        auto plc = device(description(QStringLiteral("MC1"), QStringLiteral("51201")));
        plc->axes.push_back(busAxis(QStringLiteral("A1"), fullAxisSettings()));
        QVERIFY(store()->getAxisObjectInitValue("MC1", "A2", "LogicAxis").isEmpty());
        QVERIFY(store()->getAxisObjectInitValue("MC2", "A1", "LogicAxis").isEmpty());
        QVERIFY(store()->getAxisObjectInitValue("MC1", "A1", "MC_Error").isEmpty()); // an enumeration
        QVERIFY(store()->getAxisObjectInitValue("MC1", "A1", "NoType").isEmpty());
        QVERIFY(store()->generateAxisObjectInitValue({}, *BuiltInStructManager::find("LogicAxis"), "A1").isEmpty());
    }

    void camInitialValue_data()
    {
        QTest::addColumn<QString>("compileType");
        QTest::addColumn<QString>("expected");
        QTest::newRow("points") << "0"
                                << "(TableType := XYVA,VarType := LREAL_VAR,Start := 0,End := 360,Elements := 361,"
                                   "Tappets := 0,CAMName := 'Cam1')";
        QTest::newRow("array") << "1"
                               << "(TableType := X,VarType := LREAL_VAR,Start := 0,End := 360,Elements := 256,"
                                  "Tappets := 0,CAMName := 'Cam1',InterpolationQuality := CUBIC)";
        QTest::newRow("two-column array") << "2"
                                          << "(TableType := XY,VarType := LREAL_VAR,Start := 0,End := 360,"
                                             "Elements := 256,Tappets := 0,CAMName := 'Cam1',"
                                             "InterpolationQuality := CUBIC)";
    }

    void camInitialValue()
    {
        QFETCH(QString, compileType);
        QFETCH(QString, expected);
        auto plc = device(description(QStringLiteral("MC1"), QStringLiteral("51201")));
        auto cam = std::make_shared<CamDataStructure>();
        cam->name = QStringLiteral("Cam1");
        cam->camConfig->compileType = compileType;
        for (int x = 0; x <= 360; ++x) {
            auto row = std::make_shared<CamFormStructure>();
            row->valueX = QString::number(x);
            row->valueY = QString::number(x / 2.0);
            cam->addCamForm(row);
        }
        plc->cams.push_back(cam);
        QCOMPARE(store()->getCamObjectInitValue(QStringLiteral("mc1"), QStringLiteral("Cam1"),
                                                QStringLiteral("MC_Cam_Ref")),
                 expected);
        QVERIFY(store()->getCamObjectInitValue("MC1", "Cam2", "MC_Cam_Ref").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStoreMotionInit)
#include "tst_storemotioninit.moc"

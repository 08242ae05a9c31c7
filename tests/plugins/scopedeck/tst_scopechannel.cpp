// Channel parameter records and the scope channel: record defaults and
// copies, queued delivery under both type names, scaling, derived values and
// a graph that went away.

#include "channel.h"
#include "scopechannelrecords.h"

#include <QSignalSpy>
#include <QtTest>

using TarselMonitor::Channel;
using ZELStudio::ChannalParamInfo;

class RecordSender : public QObject
{
    Q_OBJECT
signals:
    void sendRecord(ZELStudio::ChannalParamInfo info);
    void sendRecordS(ZELStudio::sChannalParamInfo info);
};

class RecordReceiver : public QObject
{
    Q_OBJECT
public:
    ChannalParamInfo received;
    int count = 0;
public slots:
    void take(ZELStudio::ChannalParamInfo info)
    {
        received = info;
        ++count;
    }
    void takeS(ZELStudio::sChannalParamInfo info)
    {
        received = info;
        ++count;
    }
};

class TestScopeChannel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ZELStudio::registerScopeChannelMetaTypes(); }

    void defaultRecord();
    void copyKeepsDeclarationApart();
    void queuedSignalCarriesWholeRecord_data();
    void queuedSignalCarriesWholeRecord();
    void scaling();
    void factorChangeRescalesGraph();
    void zeroFactorRefused();
    void derivedValuesFollowDeviceType_data();
    void derivedValuesFollowDeviceType();
    void deadGraphIsHarmless();
    void yRangeFollowsAxis();
    void colourAndStyle();
    void recordRoundTrip();
};

void TestScopeChannel::defaultRecord()
{
    const ChannalParamInfo info;
    QCOMPARE(info.servo.description, QString(""));
    QVERIFY(!info.servo.description.isNull());
    QCOMPARE(info.servo.unit, QString("-"));
    QVERIFY(info.servo.displayName.isNull());
    QVERIFY(info.servo.accessLevel.isNull());
    QCOMPARE(info.servo.axisNo, qint16(0));
    QCOMPARE(info.servo.paramNo, qint16(0));
    QCOMPARE(info.servo.sortIndex, -1);
    QCOMPARE(info.servo.decimalPoint, 0);
    QCOMPARE(info.servo.groupId, -1);
    QVERIFY(!info.vfd.name.isNull() && info.vfd.name.isEmpty());
    QCOMPARE(info.vfd.prefix, quint8(0));
    QCOMPARE(info.vfd.flags, quint8(0));
    for (const QString& text : {info.plc.varName, info.plc.dataType, info.plc.category, info.plc.group,
                                info.plc.instance, info.plc.taskName}) {
        QVERIFY(!text.isNull());
        QVERIFY(text.isEmpty());
    }
    QVERIFY(info.plc.extraText1.isNull());
    QVERIFY(info.plc.extraText2.isNull());
    // A new record selects none of the three kinds.
    QCOMPARE(info.deviceType, 4);
    QVERIFY(ZELStudio::channelDataTypeName(info).isNull());
}

void TestScopeChannel::copyKeepsDeclarationApart()
{
    ChannalParamInfo first;
    first.plc.declaration.name = "speed";
    first.plc.declaration.dimensions.emplace_back(QString("0"), QString("9"));
    ChannalParamInfo copy = first;
    copy.plc.declaration.name = "torque";
    copy.plc.declaration.dimensions.clear();
    QCOMPARE(first.plc.declaration.name, QString("speed"));
    QCOMPARE(first.plc.declaration.dimensions.size(), size_t(1));
}

void TestScopeChannel::queuedSignalCarriesWholeRecord_data()
{
    QTest::addColumn<bool>("secondName");
    QTest::newRow("ZELStudio::ChannalParamInfo") << false;
    QTest::newRow("ZELStudio::sChannalParamInfo") << true;
}

void TestScopeChannel::queuedSignalCarriesWholeRecord()
{
    QFETCH(bool, secondName);
    RecordSender sender;
    RecordReceiver receiver;
    if (secondName)
        QVERIFY(connect(&sender, SIGNAL(sendRecordS(ZELStudio::sChannalParamInfo)), &receiver,
                        SLOT(takeS(ZELStudio::sChannalParamInfo)), Qt::QueuedConnection));
    else
        QVERIFY(connect(&sender, &RecordSender::sendRecord, &receiver, &RecordReceiver::take, Qt::QueuedConnection));

    ChannalParamInfo info;
    info.deviceType = 1;
    info.servo.displayName = "Speed";
    info.servo.axisRegister[0] = char(0x12);
    info.servo.axisRegister[1] = char(0x34);
    info.servo.groupId = 7;
    info.vfd.code[1] = char(0x99);
    info.plc.instance = "Main";
    info.plc.extraNumber = 42;
    info.plc.declaration.type = "DINT";
    if (secondName)
        emit sender.sendRecordS(info);
    else
        emit sender.sendRecord(info);
    QCOMPARE(receiver.count, 0);
    QTRY_COMPARE(receiver.count, 1);
    const ChannalParamInfo& got = receiver.received;
    QCOMPARE(got.deviceType, 1);
    QCOMPARE(got.servo.displayName, QString("Speed"));
    QCOMPARE(got.servo.axisRegister[0], char(0x12));
    QCOMPARE(got.servo.axisRegister[1], char(0x34));
    QCOMPARE(got.servo.groupId, 7);
    QCOMPARE(got.vfd.code[1], char(0x99));
    QCOMPARE(got.plc.instance, QString("Main"));
    QCOMPARE(got.plc.extraNumber, 42);
    QCOMPARE(got.plc.declaration.type, QString("DINT"));
}

void TestScopeChannel::scaling()
{
    QCustomPlot plot;
    Channel channel;
    channel.setGraph(plot.addGraph());
    // Within 1e-6 of the identity the values pass unchanged.
    channel.setFactor(1.0000005);
    channel.setOffset(0.0000005);
    QVERIFY(!channel.isCanConvert());
    channel.addData({0}, {3.25});
    QCOMPARE(plot.graph(0)->data()->at(0)->value, 3.25);

    Channel scaled;
    scaled.setGraph(plot.addGraph());
    scaled.setFactor(2);
    scaled.setOffset(1);
    scaled.addData({0, 1}, {3, -1});
    QCOMPARE(plot.graph(1)->data()->at(0)->value, 7.0);
    QCOMPARE(plot.graph(1)->data()->at(1)->value, -1.0);
    double v = 7;
    QCOMPARE(scaled.restoreData(v), 3.0);
    QVector<double> keys, values;
    scaled.restoreData(keys, values);
    QCOMPARE(keys, (QVector<double>{0, 1}));
    QCOMPARE(values, (QVector<double>{3, -1}));
}

void TestScopeChannel::factorChangeRescalesGraph()
{
    QCustomPlot plot;
    Channel channel;
    QCPGraph* graph = plot.addGraph();
    channel.setGraph(graph);
    channel.setFactor(2);
    channel.addData({0, 1}, {1, 2});
    // A change under 1e-6 leaves the drawn points alone.
    graph->data()->set({QCPGraphData(0, 100)}, true);
    channel.setFactor(2 + 5e-7);
    QCOMPARE(graph->dataCount(), 1);
    QCOMPARE(graph->data()->at(0)->value, 100.0);
    // A real change redraws from the raw values: 100 / 2 = 50 raw.
    channel.setFactor(4);
    QCOMPARE(graph->data()->at(0)->value, 200.0);

    // An empty graph stays empty.
    Channel empty;
    QCPGraph* emptyGraph = plot.addGraph();
    empty.setGraph(emptyGraph);
    empty.setOffset(5);
    QCOMPARE(emptyGraph->dataCount(), 0);
}

void TestScopeChannel::zeroFactorRefused()
{
    QCustomPlot plot;
    Channel channel;
    channel.setGraph(plot.addGraph());
    channel.setFactor(3);
    channel.addData({0}, {2});
    channel.setFactor(0);
    channel.setFactor(1e-9);
    QCOMPARE(channel.getFactor(), 3.0);
    QCOMPARE(plot.graph(0)->data()->at(0)->value, 6.0);
    double v = 6;
    QVERIFY(std::isfinite(channel.restoreData(v)));
    QCOMPARE(v, 2.0);
}

void TestScopeChannel::derivedValuesFollowDeviceType_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("dataType");
    QTest::newRow("frequency converter") << 0 << -1 << 0 << "vfd-type";
    QTest::newRow("servo") << 1 << 3 << 2 << "servo-type";
    QTest::newRow("plc") << 2 << -1 << 0 << "plc-type";
    QTest::newRow("motion controller") << 3 << -1 << 0 << "plc-type";
    QTest::newRow("other") << 4 << -1 << 0 << "";
}

void TestScopeChannel::derivedValuesFollowDeviceType()
{
    QFETCH(int, deviceType);
    QFETCH(int, group);
    QFETCH(int, decimals);
    QFETCH(QString, dataType);
    ChannalParamInfo info;
    info.deviceType = deviceType;
    info.servo.decimalPoint = 2;
    info.servo.groupId = 9;
    info.servo.dataType = "servo-type";
    info.vfd.dataType = "vfd-type";
    info.plc.dataType = "plc-type";
    Channel channel;
    channel.setChParam(info);
    channel.setGroupID(3);
    QCOMPARE(channel.groupID(), group);
    QCOMPARE(channel.getDecimalPoint(), decimals);
    QCOMPARE(ZELStudio::channelDataTypeName(info), dataType);
}

void TestScopeChannel::deadGraphIsHarmless()
{
    Channel channel;
    {
        QCustomPlot plot;
        QCPGraph* graph = plot.addGraph();
        channel.setGraph(graph);
        channel.setYAxis(plot.yAxis);
        Channel copy = channel;
        QVERIFY(plot.removeGraph(graph));
        QVERIFY(channel.Graph().isNull());
        QVERIFY(copy.Graph().isNull());
    }
    QVERIFY(channel.yAxis().isNull());
    channel.setFactor(2);
    channel.addData({0}, {1});
    channel.setData({0}, {1});
    channel.setSzParamName("gone");
    channel.setHColor(Qt::red);
    QCOMPARE(channel.szParamName(), QString("gone"));
    QVector<double> keys{1}, values{1};
    channel.restoreData(keys, values);
    QCOMPARE(keys.size(), 1);
}

void TestScopeChannel::yRangeFollowsAxis()
{
    QCustomPlot plot;
    Channel channel;
    QCOMPARE(channel.yRange(), QCPRange(-8000, 8000));
    channel.setYAxis(plot.yAxis);
    channel.setYRange(QCPRange(-5, 5));
    QCOMPARE(plot.yAxis->range(), QCPRange(-5, 5));
    plot.yAxis->setRange(-1, 2); // the user zoomed
    QCOMPARE(channel.yRange(), QCPRange(-1, 2));
}

void TestScopeChannel::colourAndStyle()
{
    QList<QColor> colours;
    for (int i = 0; i < 20; ++i) {
        const Channel channel;
        const QColor c = channel.hColor();
        QCOMPARE(c.alpha(), 255);
        for (int component : {c.red(), c.green(), c.blue()}) {
            QVERIFY(component >= 10);
            QVERIFY(component <= 254);
        }
        colours << c;
    }
    QVERIFY(colours.count(colours.first()) < colours.size());

    const Channel fresh;
    QCOMPARE(fresh.eLineStyle(), QCPGraph::lsLine);
    QCOMPARE(fresh.eScatterShape(), QCPScatterStyle::ssNone);
    QCOMPARE(fresh.xRange(), QCPRange(0, 100));
    QCOMPARE(fresh.getFactor(), 1.0);
    QCOMPARE(fresh.getOffset(), 0.0);
    QVERIFY(fresh.DataType().isNull());

    QCustomPlot plot;
    Channel channel;
    channel.setGraph(plot.addGraph());
    channel.setYAxis(plot.yAxis);
    channel.setSzParamName("Speed rpm");
    channel.setHColor(QColor(1, 2, 3));
    QCOMPARE(plot.graph(0)->name(), QString("Speed rpm"));
    QCOMPARE(plot.graph(0)->pen().color(), QColor(1, 2, 3));
    QCOMPARE(plot.graph(0)->pen().width(), 1);
    QCOMPARE(plot.yAxis->basePen().width(), 2);
    QCOMPARE(plot.yAxis->tickLabelColor(), QColor(1, 2, 3));
}

void TestScopeChannel::recordRoundTrip()
{
    Channel channel;
    channel.setNId(5);
    channel.setSzParamName("Main\\x");
    channel.setHColor(QColor(9, 8, 7));
    channel.setEDataType(TarselMonitor::DataTypeFile);
    ChannalParamInfo info;
    info.deviceType = 2;
    info.plc.varName = "x";
    channel.setChParam(info);
    const Channel back(channel.record());
    QCOMPARE(back.nId(), 5);
    QCOMPARE(back.szParamName(), QString("Main\\x"));
    QCOMPARE(back.hColor(), QColor(9, 8, 7));
    QCOMPARE(back.eDataType(), TarselMonitor::DataTypeFile);
    QCOMPARE(back.ChParam().plc.varName, QString("x"));
}

QTEST_MAIN(TestScopeChannel)
#include "tst_scopechannel.moc"

// The channel manager on a real plot: value axes and graphs per channel,
// the sliding time window, the memory guard with a load the test sets,
// names by device family and the default axis coming back.

#include "channelmanager.h"
#include "memoryload.h"
#include "plcresource.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(QCPRange)

using namespace TarselMonitor;

namespace {

class FixedLoad : public SystemMemoryLoad
{
public:
    int percent = 0;
    int memoryLoadPercent() override { return percent; }
};

QVector<double> range(double from, double to, double step = 1)
{
    QVector<double> out;
    for (double k = from; k <= to + 1e-9; k += step)
        out << k;
    return out;
}

QSharedPointer<Channel> makeChannel(int id, int deviceType = 1)
{
    QSharedPointer<Channel> channel(new Channel);
    channel->setNId(id);
    ZELStudio::ChannalParamInfo info;
    info.deviceType = deviceType;
    info.servo.displayName = QString("P%1").arg(id);
    channel->setChParam(info);
    channel->setYRange(QCPRange(-10, 10));
    return channel;
}

struct Rig
{
    QSharedPointer<QbrCustomPlot> plot{new QbrCustomPlot};
    ChannelManager manager{plot};
    QSharedPointer<FixedLoad> load{new FixedLoad};
    Rig()
    {
        plot->resize(640, 480);
        manager.setMemoryLoad(load);
    }
};

} // namespace

class TestChannelManager : public QObject
{
    Q_OBJECT
private slots:
    void timeWindow_data();
    void timeWindow();
    void negativeKeysCountAsZero();
    void plcSimulatorScrolls();
    void pausedMovesNoAxis();
    void memoryGuard_data();
    void memoryGuard();
    void axesPerChannel();
    void fileModeGivesEveryChannelItsAxis();
    void deletingRestoresDefaultAxis();
    void deletingGridAxisMovesGrid();
    void clearedAxesLeaveNoDanglingGrid();
    void names_data();
    void names();
    void changeChannelRenamesFrequencyConverter();
    void bindingGivesFreshBuffersAndOneConnection();
    void procMemInfo_data();
    void procMemInfo();
};

void TestChannelManager::timeWindow_data()
{
    QTest::addColumn<double>("showTime");
    QTest::addColumn<double>("lastSample");
    QTest::addColumn<QCPRange>("axis");
    QTest::newRow("show time 0 spans all") << 0.0 << 20.0 << QCPRange(0, 20);
    QTest::newRow("5 s over 0-2") << 5.0 << 2.0 << QCPRange(0, 5);
    QTest::newRow("5 s over 0-20") << 5.0 << 20.0 << QCPRange(15, 20);
}

void TestChannelManager::negativeKeysCountAsZero()
{
    Rig rig;
    QSharedPointer<Channel> channel = makeChannel(1);
    rig.manager.addOneChannel(channel);
    rig.manager.setShowTime(0);
    channel->addData({-3, -2, -1}, {1, 2, 3});
    rig.manager.addChannelData();
    QCOMPARE(rig.plot->xAxis->range(), QCPRange(-3, -1));
    QCOMPARE(rig.manager.lastKey(), 0ull);
}

void TestChannelManager::plcSimulatorScrolls()
{
    // The main road end to end: the simulator fills the containers, the
    // scope widget's part (here a small slot) hands them to the channels,
    // and the channel manager slides the window over the newest samples.
    Rig rig;
    PLCResource source;
    source.setSimulator(true);
    ChannelMap channels;
    channels.insert(1, makeChannel(1, 2));
    channels.insert(2, makeChannel(2, 2));
    rig.manager.initSharedPointer(channels, &source);
    connect(&source, &Resource::dataArrived, &rig.manager, [&source] {
        const ChannelMap map = source.getChannelMap();
        const SampleBufferMap buffers = source.getContainerValue();
        for (auto it = buffers.constBegin(); it != buffers.constEnd(); ++it) {
            map.value(it.key())->addData(it.value()->first, it.value()->second);
            it.value()->first.resize(0);
            it.value()->second.resize(0);
        }
    });
    for (const QSharedPointer<Channel>& channel : channels)
        rig.manager.addOneChannel(channel);
    rig.manager.addLibChannel(channels, &source);
    rig.manager.setShowTime(0.1);
    QVERIFY(source.start());
    // Run until the samples span more than the 0.1 s window, so it scrolls.
    auto span = [&rig] {
        const QSharedPointer<QCPGraphDataContainer> d = rig.plot->graph(0)->data();
        return d->size() < 10 ? 0.0 : (d->constEnd() - 1)->key - d->constBegin()->key;
    };
    QTRY_VERIFY_WITH_TIMEOUT(span() > 0.1, 5000);
    source.stop();
    const QSharedPointer<QCPGraphDataContainer> data = rig.plot->graph(0)->data();
    const double last = (data->constEnd() - 1)->key;
    QCOMPARE(rig.plot->xAxis->range().upper, last);
    QVERIFY(qFuzzyCompare(rig.plot->xAxis->range().size(), 0.1));
    double peak = 0;
    for (const QCPGraphData& point : *data)
        peak = std::max(peak, point.value);
    QVERIFY(peak <= 20);
    QCOMPARE(rig.plot->graph(1)->dataCount(), data->size());
}

void TestChannelManager::timeWindow()
{
    QFETCH(double, showTime);
    QFETCH(double, lastSample);
    QFETCH(QCPRange, axis);
    Rig rig;
    QSharedPointer<Channel> channel = makeChannel(1);
    rig.manager.addOneChannel(channel);
    rig.manager.setShowTime(showTime);
    const QVector<double> keys = range(0, lastSample, 0.5);
    channel->addData(keys, QVector<double>(keys.size(), 1));
    rig.manager.addChannelData();
    QCOMPARE(rig.plot->xAxis->range(), axis);
    QCOMPARE(rig.manager.lastKey(), static_cast<unsigned long long>(lastSample));
}

void TestChannelManager::pausedMovesNoAxis()
{
    Rig rig;
    QSharedPointer<Channel> channel = makeChannel(1);
    rig.manager.addOneChannel(channel);
    rig.plot->xAxis->setRange(0, 1);
    channel->addData(range(0, 30), QVector<double>(31, 1));
    rig.manager.pauseShow();
    QSignalSpy memory(&rig.manager, &ChannelManager::showMemoryOverflowAlertInfoSignal);
    rig.manager.addChannelData();
    QCOMPARE(rig.plot->xAxis->range(), QCPRange(0, 1));
    QCOMPARE(memory.count(), 1); // the guard still runs
    rig.manager.continueShow();
    rig.manager.addChannelData();
    QCOMPARE(rig.plot->xAxis->range(), QCPRange(20, 30));
}

void TestChannelManager::memoryGuard_data()
{
    QTest::addColumn<int>("load");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QVector<double>>("before");   // keys at the previous refresh
    QTest::addColumn<QVector<double>>("arriving"); // keys added since
    QTest::addColumn<double>("firstKeyLeft");      // -1: graph empty
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("removePauseData");
    QTest::newRow("89 %") << 89 << false << range(100, 150) << range(151, 200) << 100.0 << true << false;
    QTest::newRow("95 %, running") << 95 << false << range(100, 150) << range(151, 200) << 150.0 << false << false;
    QTest::newRow("95 %, no new samples") << 95 << false << range(100, 150) << QVector<double>() << 100.0 << false
                                          << false;
    QTest::newRow("95 %, paused, short") << 95 << true << range(0, 2) << range(2.5, 3) << -1.0 << false << true;
    QTest::newRow("95 %, paused, long") << 95 << true << range(0, 5) << range(6, 10) << 3.0 << false << false;
}

void TestChannelManager::memoryGuard()
{
    QFETCH(int, load);
    QFETCH(bool, paused);
    QFETCH(QVector<double>, before);
    QFETCH(QVector<double>, arriving);
    QFETCH(double, firstKeyLeft);
    QFETCH(bool, removed);
    QFETCH(bool, removePauseData);
    Rig rig;
    QSharedPointer<Channel> channel = makeChannel(1);
    rig.manager.addOneChannel(channel);
    channel->addData(before, QVector<double>(before.size(), 1));
    rig.manager.addChannelData(); // load 0: the previous refresh
    if (paused)
        rig.manager.pauseShow();
    channel->addData(arriving, QVector<double>(arriving.size(), 1));
    rig.load->percent = load;
    QSignalSpy memory(&rig.manager, &ChannelManager::showMemoryOverflowAlertInfoSignal);
    rig.manager.addChannelData();
    QCOMPARE(memory.count(), 1);
    QCOMPARE(memory.first().at(0).toBool(), removed);
    QCOMPARE(memory.first().at(1).toBool(), removePauseData);
    const QSharedPointer<QCPGraphDataContainer> data = rig.plot->graph(0)->data();
    if (firstKeyLeft < 0)
        QVERIFY(data->isEmpty());
    else
        QCOMPARE(data->constBegin()->key, firstKeyLeft);
}

void TestChannelManager::axesPerChannel()
{
    Rig rig;
    QSignalSpy ticks(&rig.manager, &ChannelManager::updateYAxisTickSignal);
    QSharedPointer<Channel> first = makeChannel(1);
    QSharedPointer<Channel> second = makeChannel(2);
    rig.manager.addOneChannel(first);
    QCOMPARE(first->yAxis().data(), rig.plot->yAxis);
    QCOMPARE(rig.manager.nGridAxis(), rig.plot->yAxis);
    rig.manager.addOneChannel(second);
    QVERIFY(second->yAxis() && second->yAxis().data() != rig.plot->yAxis);
    QVERIFY(!second->yAxis()->grid()->visible());
    QCOMPARE(second->yAxis()->range(), QCPRange(-10, 10));
    QCOMPARE(second->yAxis()->tickLabelRotation(), -90.0);
    QCOMPARE(ticks.count(), 2);
    QCOMPARE(rig.plot->graphCount(), 2);
    QCOMPARE(second->Graph()->valueAxis(), second->yAxis().data());
    // Drag and zoom cover the time axis once and every value axis.
    QCPAxisRect* rect = rig.plot->axisRect();
    QCOMPARE(rect->rangeDragAxes(Qt::Horizontal), QList<QCPAxis*>{rig.plot->xAxis});
    QCOMPARE(rect->rangeDragAxes(Qt::Vertical).size(), 2);
    QCOMPARE(rect->rangeZoomAxes(Qt::Vertical).size(), 2);

    rig.manager.channelColorChanged(2, QColor(1, 2, 3));
    QCOMPARE(second->Graph()->pen().color(), QColor(1, 2, 3));
}

void TestChannelManager::fileModeGivesEveryChannelItsAxis()
{
    Rig rig;
    rig.manager.setFileResource(true);
    QSharedPointer<Channel> first = makeChannel(1);
    rig.manager.addOneChannel(first);
    QVERIFY(first->yAxis().data() != rig.plot->yAxis);
}

void TestChannelManager::deletingRestoresDefaultAxis()
{
    Rig rig;
    const QColor defaultColour = rig.plot->yAxis->basePen().color();
    QSharedPointer<Channel> only = makeChannel(1);
    only->setHColor(Qt::magenta);
    rig.manager.addOneChannel(only);
    QCOMPARE(rig.plot->yAxis->basePen().color(), QColor(Qt::magenta));
    rig.manager.deleteOneChannel(1);
    QCOMPARE(rig.plot->graphCount(), 0);
    QVERIFY(rig.plot->yAxis->visible());
    QCOMPARE(rig.plot->yAxis->label(), QString("Value"));
    QCOMPARE(rig.plot->yAxis->basePen().color(), defaultColour);
    QCOMPARE(rig.plot->yAxis->tickLabelColor(), defaultColour);
    QCOMPARE(rig.manager.nGridAxis(), rig.plot->yAxis);
    QVERIFY(rig.manager.channels().isEmpty());
    rig.manager.deleteOneChannel(7); // unknown id: harmless
}

void TestChannelManager::deletingGridAxisMovesGrid()
{
    Rig rig;
    for (int id = 1; id <= 3; ++id)
        rig.manager.addOneChannel(makeChannel(id));
    const ChannelMap channels = rig.manager.channels();
    // Deleting the default axis's channel moves the grid to channel 2's axis.
    rig.manager.deleteOneChannel(1);
    QVERIFY(!rig.plot->yAxis->visible());
    QCOMPARE(rig.manager.nGridAxis(), channels.value(2)->yAxis().data());
    QVERIFY(channels.value(2)->yAxis()->grid()->visible());
    // The right axis follows the grid axis.
    channels.value(2)->yAxis()->setRange(-3, 4);
    QCOMPARE(rig.plot->yAxis2->range(), QCPRange(-3, 4));
    // Deleting the grid axis's channel moves it on to channel 3's axis.
    rig.manager.deleteOneChannel(2);
    QCOMPARE(rig.manager.nGridAxis(), channels.value(3)->yAxis().data());
    QVERIFY(channels.value(2)->yAxis().isNull());
    QCOMPARE(rig.plot->axisRect()->axes(QCPAxis::atLeft).size(), 2);
}

void TestChannelManager::clearedAxesLeaveNoDanglingGrid()
{
    Rig rig;
    for (int id = 1; id <= 2; ++id)
        rig.manager.addOneChannel(makeChannel(id));
    rig.manager.deleteOneChannel(1); // grid on channel 2's own axis
    QVERIFY(rig.manager.nGridAxis() != rig.plot->yAxis);
    rig.manager.clearYAxies();
    QCOMPARE(rig.plot->graphCount(), 0);
    QCOMPARE(rig.plot->axisRect()->axes(QCPAxis::atLeft), QList<QCPAxis*>{rig.plot->yAxis});
    QCOMPARE(rig.plot->yAxis->label(), QString("Value"));
    QVERIFY(!rig.manager.nGridAxis());
    rig.manager.deleteOneChannel(2);
    QCOMPARE(rig.manager.nGridAxis(), rig.plot->yAxis);
}

void TestChannelManager::names_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dataType");
    QTest::newRow("servo") << 1 << "Speed rpm" << "INT32";
    QTest::newRow("plc") << 2 << "Main\\G1\\x" << "DINT";
    QTest::newRow("motion controller") << 3 << "Main\\G1\\x" << "DINT";
    QTest::newRow("frequency converter") << 0 << "Out freq" << "UINT16";
    QTest::newRow("other") << 4 << "" << "";
}

void TestChannelManager::names()
{
    QFETCH(int, deviceType);
    QFETCH(QString, name);
    QFETCH(QString, dataType);
    ZELStudio::ChannalParamInfo info;
    info.deviceType = deviceType;
    info.servo.displayName = "Speed";
    info.servo.unit = "rpm";
    info.servo.dataType = "INT32";
    info.servo.axisNo = 2;
    info.plc.instance = "Main";
    info.plc.category = "";
    info.plc.group = "G1";
    info.plc.varName = "x";
    info.plc.dataType = "DINT";
    info.vfd.name = "Out freq";
    info.vfd.dataType = "UINT16";
    Rig rig;
    QSharedPointer<Channel> channel = makeChannel(1);
    channel->setChParam(info);
    rig.manager.addOneChannel(channel);
    rig.manager.changeChannel(channel);
    QCOMPARE(channel->szParamName(), name);
    QCOMPARE(channel->Graph()->name(), name);
    if (!dataType.isEmpty())
        QCOMPARE(channel->DataType(), dataType);
    if (deviceType == 1)
        QCOMPARE(channel->AxisNo(), 2);
}

void TestChannelManager::changeChannelRenamesFrequencyConverter()
{
    Rig rig;
    QSharedPointer<Channel> channel = makeChannel(1, 0);
    rig.manager.addOneChannel(channel);
    ZELStudio::ChannalParamInfo info = channel->ChParam();
    info.vfd.name = "Bus voltage";
    channel->setChParam(info);
    rig.manager.changeChannel(channel);
    QCOMPARE(channel->Graph()->name(), QString("Bus voltage"));
    QString queried = "unchanged";
    info.vfd.name = "Other";
    channel->setChParam(info);
    rig.manager.setChannelName(channel, queried, true);
    QCOMPARE(queried, QString("Other"));
    QCOMPARE(channel->szParamName(), QString("Bus voltage"));
}

void TestChannelManager::bindingGivesFreshBuffersAndOneConnection()
{
    Rig rig;
    PLCResource source;
    ChannelMap channels;
    channels.insert(3, makeChannel(3));
    channels.insert(1, makeChannel(1));
    rig.plot->showTriggerPosLine(true, 0);
    rig.manager.addOneChannel(channels.value(1));
    rig.manager.addLibChannel(channels, &source);
    rig.manager.addLibChannel(channels, &source);
    QVERIFY(!rig.plot->triggerLine()->visible());
    QCOMPARE(source.getChannelMap().keys(), (QList<int>{1, 3}));
    QCOMPARE(source.getContainerValue().keys(), (QList<int>{1, 3}));
    QCOMPARE(rig.manager.sampleBuffers().value(3), source.getContainerValue().value(3));
    QSignalSpy memory(&rig.manager, &ChannelManager::showMemoryOverflowAlertInfoSignal);
    emit source.dataArrived();
    QCOMPARE(memory.count(), 1);
}

void TestChannelManager::procMemInfo_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("percent");
    QTest::newRow("75 %") << QByteArray("MemTotal:        1000 kB\nMemFree:  10 kB\nMemAvailable:     250 kB\n") << 75;
    QTest::newRow("nothing used") << QByteArray("MemAvailable: 8 kB\nMemTotal: 8 kB\n") << 0;
    QTest::newRow("no MemAvailable") << QByteArray("MemTotal: 1000 kB\n") << 0;
    QTest::newRow("garbage") << QByteArray("\x01\x02 nonsense") << 0;
    QTest::newRow("available above total") << QByteArray("MemTotal: 10 kB\nMemAvailable: 20 kB\n") << 0;
}

void TestChannelManager::procMemInfo()
{
    QFETCH(QByteArray, content);
    QFETCH(int, percent);
    QTemporaryDir dir;
    const QString path = dir.filePath("meminfo");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    ProcMemInfoLoad load(path);
    QCOMPARE(load.memoryLoadPercent(), percent);
    ProcMemInfoLoad missing(dir.filePath("absent"));
    QCOMPARE(missing.memoryLoadPercent(), 0);
    QCOMPARE(missing.memoryLoadPercent(), 0);
    ProcMemInfoLoad system;
    const int real = system.memoryLoadPercent();
    QVERIFY(real >= 0 && real <= 100);
}

QTEST_MAIN(TestChannelManager)
#include "tst_channelmanager.moc"

// The oscilloscope plot widget's channels, byte budget, recording and value
// axes: default colours, the budget per device kind and trigger mode, the
// trigger sampling modes and their automatic switch, starting and stopping,
// the memory warning, and the fittings and selection of the value axes.

#include "scopewidgetfixture.h"

#include "channelmanager.h"
#include "linecolors.h"
#include "scopeaxisfit.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace TarselMonitor;
using ScopeTest::Fixture;
using ScopeTest::servoInfo;

Q_DECLARE_METATYPE(QCPRange)

namespace {

void fill(QCPGraph* graph, const QVector<double>& values)
{
    QVector<double> keys;
    for (int i = 0; i < values.size(); ++i)
        keys << double(i) * 10.0 / std::max(1, values.size() - 1);
    graph->setData(keys, values);
}

QCPGraph* graphOf(OscilloscopeWidget& widget, int id)
{
    return widget.getSelectChannels().value(id)->Graph().data();
}

bool sameRange(const QCPRange& a, const QCPRange& b)
{
    return std::abs(a.lower - b.lower) < 1e-9 && std::abs(a.upper - b.upper) < 1e-9;
}

} // namespace

class TestOscilloscopeWidget : public QObject
{
    Q_OBJECT

private slots:
    void defaultColours_data();
    void defaultColours();
    void channelWidth_data();
    void channelWidth();
    void servoBudget_data();
    void servoBudget();
    void plcBudget();
    void changedChannelOverBudgetLeavesTheMap();
    void samplingModes_data();
    void samplingModes();
    void adaptSamplingMode_data();
    void adaptSamplingMode();
    void rx7tlcHasNoBudget();
    void switchTips();
    void startAndStop();
    void startRefusedByBudgetWarnsOnce();
    void memoryWarningShownAndRemovedOnce();
    void plcChannelOfAnotherDeviceIsNotPlotted();
    void removeAllGraphsKeepsTheChannels();
    void deleteChannel();

    void interactionFlags();
    void justify_data();
    void justify();
    void ungroupedChannelsShareABucket();
    void groupsFitApart();
    void sync_data();
    void sync();
    void syncTicksOnAxis();
    void tickTexts_data();
    void tickTexts();
    void singleModeKeepsLastVisibleSelection();
    void singleModeFallbackAfterDelete();
    void multiModeShowsEverything();
    void flatStacksGroups();
    void justifyXSkipsNaN();
};

void TestOscilloscopeWidget::defaultColours_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("colour");
    QTest::newRow("1") << 1 << "#fb4934";
    QTest::newRow("34") << 34 << "#6e85f8";
    QTest::newRow("35") << 35 << "#fb4934";
    QTest::newRow("36") << 36 << "#FD6BFD";
    QTest::newRow("68") << 68 << "#6e85f8";
    QTest::newRow("69 wraps") << 69 << "#fb4934";
    QTest::newRow("104 wraps") << 104 << "#FD6BFD";
}

void TestOscilloscopeWidget::defaultColours()
{
    QFETCH(int, id);
    QFETCH(QString, colour);
    Fixture f;
    f.widget->setupOneChannel(id, servoInfo("INT16"));
    const QSharedPointer<Channel> channel = f.widget->getSelectChannels().value(id);
    QVERIFY(channel);
    QCOMPARE(channel->hColor(), QColor(colour));
    QVERIFY(channel->Graph());
    QCOMPARE(channel->Graph()->pen().color(), QColor(colour));
}

void TestOscilloscopeWidget::channelWidth_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::newRow("servo INT8 takes 2") << "INT8" << 1 << 2;
    QTest::newRow("servo bit") << "BIT" << 1 << 2;
    QTest::newRow("servo float") << "float" << 1 << 4;
    QTest::newRow("servo INT64") << "INT64" << 1 << 8;
    QTest::newRow("servo BOOL unlisted") << "BOOL" << 1 << 0;
    QTest::newRow("drive UINT32") << "UINT32" << 0 << 4;
    QTest::newRow("PLC BOOL") << "BOOL" << 2 << 1;
    QTest::newRow("PLC word") << "word" << 2 << 2;
    QTest::newRow("motion REAL") << "REAL" << 3 << 4;
    QTest::newRow("PLC LREAL") << "LREAL" << 2 << 8;
    QTest::newRow("PLC INT16 unlisted") << "INT16" << 2 << 0;
    QTest::newRow("empty") << "" << 1 << 0;
}

void TestOscilloscopeWidget::channelWidth()
{
    QFETCH(QString, type);
    QFETCH(int, kind);
    QFETCH(int, width);
    QCOMPARE(int(OscilloscopeWidget::getChWidth(type, static_cast<OscilloscopeWidget::DeviceKind>(kind))), width);
}

void TestOscilloscopeWidget::servoBudget_data()
{
    QTest::addColumn<QString>("oscType");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("fitting");
    QTest::newRow("trigger mode 4: four 2-byte channels") << "1" << "4" << 4;
    QTest::newRow("trigger mode 3: eight") << "1" << "3" << 8;
    QTest::newRow("trigger mode 1: sixteen") << "1" << "1" << 16;
    QTest::newRow("continuous: sixteen") << "0" << "4" << 16;
    // A mode outside the table has the table's 32 bytes.
    QTest::newRow("trigger mode 5: sixteen") << "1" << "5" << 16;
}

void TestOscilloscopeWidget::servoBudget()
{
    QFETCH(QString, oscType);
    QFETCH(QString, mode);
    QFETCH(int, fitting);
    Fixture f;
    f.setTrace(oscType, mode);
    QSignalSpy cleared(f.widget.get(), &OscilloscopeWidget::clearChannelConfig);
    QSignalSpy totals(f.widget.get(), &OscilloscopeWidget::channalSetProcess);
    for (int id = 1; id <= fitting; ++id)
        f.widget->setupOneChannel(id, servoInfo("INT16"));
    QCOMPARE(f.widget->getSelectChannels().size(), fitting);
    QVERIFY(f.log.warnings.isEmpty());
    QCOMPARE(totals.last().at(0).toInt(), 2 * fitting);

    f.widget->setupOneChannel(fitting + 1, servoInfo("INT8"));
    QCOMPARE(f.widget->getSelectChannels().size(), fitting);
    QCOMPARE(f.log.warnings, QStringList{"Warning|Channal number exceeds"});
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(cleared.at(0).at(0).toInt(), fitting + 1);
    QCOMPARE(f.widget->getPlotInstance()->graphCount(), fitting);
}

void TestOscilloscopeWidget::plcBudget()
{
    Fixture f;
    ZELStudio::TraceStructure trace;
    trace.deviceName = f.deviceName;
    ZELStudio::TraceTask task;
    task.name = "Trace1";
    task.plcTask = "MainTask";
    trace.taskList << task;
    auto* parser = ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
    QVERIFY(parser->setTraceManage(trace));

    for (int id = 1; id <= 10; ++id)
        f.widget->setupOneChannel(id, ScopeTest::plcInfo("LREAL", QStringLiteral("v%1").arg(id)));
    QCOMPARE(f.widget->getSelectChannels().size(), 10);
    QCOMPARE(f.widget->getChannelByteCount(), 80);
    QVERIFY(f.log.warnings.isEmpty());
    // The channels went into the task of their PLC task.
    QCOMPARE(parser->getTraceManage().taskList.first().channels.size(), 10);
    QCOMPARE(parser->getTraceManage().taskList.first().channels.value(3).szParamName(), QString("v3"));

    QSignalSpy cleared(f.widget.get(), &OscilloscopeWidget::clearChannelConfig);
    f.widget->setupOneChannel(11, ScopeTest::plcInfo("BOOL", "flag"));
    QCOMPARE(f.widget->getSelectChannels().size(), 10);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(f.log.warnings.size(), 1);
}

void TestOscilloscopeWidget::changedChannelOverBudgetLeavesTheMap()
{
    Fixture f;
    f.setTrace("1", "4");
    for (int id = 1; id <= 4; ++id)
        f.widget->setupOneChannel(id, servoInfo("INT16"));
    QSignalSpy maps(f.widget.get(), &OscilloscopeWidget::channelMapChanged);
    QSignalSpy cleared(f.widget.get(), &OscilloscopeWidget::clearChannelConfig);
    f.widget->onDescriptionChanged(4, servoInfo("INT32"));
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(cleared.at(0).at(0).toInt(), 4);
    QVERIFY(!f.widget->getSelectChannels().contains(4));
    QVERIFY(maps.count() >= 1);
    QCOMPARE((maps.last().at(0).value<QMap<int, QSharedPointer<Channel>>>().size()), 3);
    QCOMPARE(f.widget->getPlotInstance()->graphCount(), 3);
    // The refused record must not block the next start.
    f.log.warnings.clear();
    QVERIFY(f.widget->setTraceEnable(true));
    QVERIFY(f.log.warnings.isEmpty());
}

void TestOscilloscopeWidget::samplingModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("bytes");
    QTest::newRow("1") << "1" << 512 << 32;
    QTest::newRow("2") << "2" << 1024 << 32;
    QTest::newRow("3") << "3" << 2048 << 16;
    QTest::newRow("4") << "4" << 4096 << 8;
    QTest::newRow("0") << "0" << 1024 << 32;
    QTest::newRow("5") << "5" << 1024 << 32;
    QTest::newRow("x") << "x" << 1024 << 32;
}

void TestOscilloscopeWidget::samplingModes()
{
    QFETCH(QString, mode);
    QFETCH(int, points);
    QFETCH(int, bytes);
    QCOMPARE(OscilloscopeWidget::getTriggerOSCSamplingPoint(mode), points);
    QCOMPARE(OscilloscopeWidget::getChannelByteSizeCountByTriggerOSCSamplingPoint(mode), bytes);
}

void TestOscilloscopeWidget::adaptSamplingMode_data()
{
    QTest::addColumn<int>("channels"); // 4-byte drive channels
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("budget");
    QTest::newRow("20 bytes from 3") << 5 << "3" << "" << false << "2" << 32;
    QTest::newRow("12 bytes from 4") << 3 << "4" << "" << false << "3" << 16;
    QTest::newRow("40 bytes from 3") << 10 << "3" << "" << false << "2" << 32;
    QTest::newRow("wanted mode 1") << 5 << "3" << "1" << false << "1" << 32;
    QTest::newRow("fits") << 2 << "3" << "" << true << "3" << 16;
}

void TestOscilloscopeWidget::adaptSamplingMode()
{
    QFETCH(int, channels);
    QFETCH(QString, current);
    QFETCH(QString, wanted);
    QFETCH(bool, fits);
    QFETCH(QString, written);
    QFETCH(int, budget);
    Fixture f;
    f.setTrace("1", current);
    // Drive channels have no budget of their own, so any total can be set up.
    for (int id = 1; id <= channels; ++id)
        f.widget->setupOneChannel(id, ScopeTest::driveInfo("INT32", QStringLiteral("P%1").arg(id)));
    QCOMPARE(f.widget->getChannelByteCount(), 4 * channels);
    QSignalSpy widths(f.widget.get(), &OscilloscopeWidget::updateChannelCountByteWidth);
    QCOMPARE(f.widget->adaptTriggerOSCSamplingPointByChannelByteWidth(current, wanted), fits);
    QCOMPARE(f.samplingMode(), written);
    QCOMPARE(widths.count(), 1);
    QCOMPARE(widths.at(0).at(0).toInt(), 4 * channels);
    QCOMPARE(widths.at(0).at(1).toInt(), budget);
}

void TestOscilloscopeWidget::rx7tlcHasNoBudget()
{
    Fixture f(QStringLiteral("scope-lc.xml"));
    f.setTrace("1", "4");
    for (int id = 1; id <= 20; ++id)
        f.widget->setupOneChannel(id, servoInfo("INT32"));
    QCOMPARE(f.widget->getSelectChannels().size(), 20);
    QVERIFY(f.log.warnings.isEmpty());
    QSignalSpy widths(f.widget.get(), &OscilloscopeWidget::updateChannelCountByteWidth);
    QVERIFY(f.widget->adaptTriggerOSCSamplingPointByChannelByteWidth("4", ""));
    QCOMPARE(f.samplingMode(), QString("4"));
    QCOMPARE(widths.count(), 0);
}

void TestOscilloscopeWidget::switchTips()
{
    Fixture f;
    QCOMPARE(f.widget->getTriggerOSCSamplingPointSwitchFailedTips("3", "3"), QString());
    QCOMPARE(f.widget->getTriggerOSCSamplingPointSwitchFailedTips("4", "2"),
             QString::fromUtf8("The total number of bytes in the channel cannot exceed 8，triggering the "
                               "oscilloscope to automatically switch to 1024 point sampling"));
}

void TestOscilloscopeWidget::startAndStop()
{
    Fixture f;
    QVERIFY(!f.widget->setTraceEnable(false)); // no live source yet
    QVERIFY(!f.widget->setTraceEnable(true));  // no channel
    QVERIFY(!f.widget->isTraceRunning());

    f.widget->setupOneChannel(1, servoInfo("INT16"));
    QVERIFY(f.widget->live);
    QCPGraph* graph = graphOf(*f.widget, 1);
    fill(graph, {1, 2, 3});
    f.widget->setScatterPlot(true);
    f.widget->setProtocolInfo(3, "v3");
    QVERIFY(f.widget->setTraceEnable(true));
    QVERIFY(f.widget->isTraceRunning());
    QCOMPARE(f.widget->live->starts, 1);
    QCOMPARE(f.widget->live->protocolType(), 3);
    QCOMPARE(f.widget->live->getChannelMap().size(), 1);
    QCOMPARE(graph->dataCount(), 0);            // old data cleared
    QCOMPARE(graph->lineStyle(), QCPGraph::lsNone); // style applied again

    QVERIFY(f.widget->setTraceEnable(false));
    QVERIFY(!f.widget->isTraceRunning());
    QCOMPARE(f.widget->live->stops, 1);

    f.widget->live->startResult = false;
    QVERIFY(!f.widget->setTraceEnable(true));
    QVERIFY(!f.widget->isTraceRunning());
}

void TestOscilloscopeWidget::startRefusedByBudgetWarnsOnce()
{
    Fixture f;
    for (int id = 1; id <= 6; ++id)
        f.widget->setupOneChannel(id, servoInfo("INT16"));
    f.setTrace("1", "4"); // now 12 bytes against 8
    QVERIFY(!f.widget->setTraceEnable(true));
    QCOMPARE(f.log.warnings, QStringList{"Warning|Channal number exceeds"});
    QCOMPARE(f.widget->live->starts, 0);
}

void TestOscilloscopeWidget::memoryWarningShownAndRemovedOnce()
{
    Fixture f;
    QCustomPlot* plot = f.widget->getPlotInstance();
    const int items = plot->itemCount();
    f.widget->showMemoryOverflowAlertInfo(false, false);
    f.widget->showMemoryOverflowAlertInfo(false, true);
    f.widget->showMemoryOverflowAlertInfo(false, false);
    QCOMPARE(plot->itemCount(), items + 1);
    QVERIFY(f.widget->memoryAlertItem());
    QCOMPARE(f.widget->memoryAlertItem()->text(),
             QString("Memory usage is too high, please close other applications"));
    f.widget->showMemoryOverflowAlertInfo(true, false);
    f.widget->showMemoryOverflowAlertInfo(true, false);
    QCOMPARE(plot->itemCount(), items);
    QVERIFY(!f.widget->memoryAlertItem());

    // Through the channel manager's report, and removed by a stop.
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    emit f.widget->getChannelManager()->showMemoryOverflowAlertInfoSignal(false, false);
    QCOMPARE(plot->itemCount(), items + 1);
    QVERIFY(f.widget->setTraceEnable(false));
    QCOMPARE(plot->itemCount(), items);
}

void TestOscilloscopeWidget::plcChannelOfAnotherDeviceIsNotPlotted()
{
    Fixture f;
    ZELStudio::TraceStructure trace;
    trace.deviceName = QStringLiteral("someOtherDevice");
    QVERIFY(ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->setTraceManage(trace));
    f.widget->setupOneChannel(1, ScopeTest::plcInfo("INT", "v"));
    QVERIFY(f.widget->getSelectChannels().isEmpty());
    QCOMPARE(f.widget->getPlotInstance()->graphCount(), 0);
    // A servo channel is always plotted.
    f.widget->setupOneChannel(2, servoInfo("INT16"));
    QCOMPARE(f.widget->getPlotInstance()->graphCount(), 1);
}

void TestOscilloscopeWidget::removeAllGraphsKeepsTheChannels()
{
    Fixture f;
    for (int id = 1; id <= 3; ++id)
        f.widget->setupOneChannel(id, servoInfo("INT16"));
    QCustomPlot* plot = f.widget->getPlotInstance();
    QCOMPARE(plot->axisRect(0)->axes(QCPAxis::atLeft).size(), 3);
    QSignalSpy deleted(f.widget.get(), &OscilloscopeWidget::deleteAllChannal);
    f.widget->removeAllGraphs();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(plot->graphCount(), 0);
    QCOMPARE(plot->axisRect(0)->axes(QCPAxis::atLeft).size(), 1);
    QCOMPARE(plot->yAxis->label(), QString("Value"));
    QCOMPARE(f.widget->getSelectChannels().size(), 3);
}

void TestOscilloscopeWidget::deleteChannel()
{
    Fixture f;
    for (int id = 1; id <= 3; ++id)
        f.widget->setupOneChannel(id, servoInfo("INT32"));
    QSignalSpy totals(f.widget.get(), &OscilloscopeWidget::channalSetProcess);
    QSignalSpy maps(f.widget.get(), &OscilloscopeWidget::channelMapChanged);
    f.widget->onDeleteChannal(2);
    QCOMPARE(totals.last().at(0).toInt(), 8);
    QCOMPARE(maps.count(), 1);
    QCOMPARE(f.widget->getSelectChannels().keys(), (QList<int>{1, 3}));
    QCOMPARE(f.widget->getPlotInstance()->graphCount(), 2);
}

// ---- value axes ----

void TestOscilloscopeWidget::interactionFlags()
{
    Fixture f;
    QCustomPlot* plot = f.widget->getPlotInstance();
    QCOMPARE(int(plot->interactions()), 63);
    QCOMPARE(plot->multiSelectModifier(), Qt::ControlModifier);
    f.widget->onYAxisDisplayModeSingle();
    QCOMPARE(int(plot->interactions()), 43);
    f.widget->onYAxisDisplayModeMulti();
    QCOMPARE(int(plot->interactions()), 63);
}

void TestOscilloscopeWidget::justify_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QCPRange>("range");
    QTest::newRow("0..10") << QVector<double>{0, 4, 10, 2} << QCPRange(-2, 12);
    QTest::newRow("constant 3") << QVector<double>{3, 3, 3} << QCPRange(-2, 8);
    QTest::newRow("no data") << QVector<double>{} << QCPRange(-5, 5);
}

void TestOscilloscopeWidget::justify()
{
    QFETCH(QVector<double>, values);
    QFETCH(QCPRange, range);
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    fill(graphOf(*f.widget, 1), values);
    f.widget->setJustifyForY();
    QVERIFY2(sameRange(graphOf(*f.widget, 1)->valueAxis()->range(), range),
             qPrintable(QString::number(graphOf(*f.widget, 1)->valueAxis()->range().lower)));
}

void TestOscilloscopeWidget::ungroupedChannelsShareABucket()
{
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    f.widget->setupOneChannel(2, servoInfo("INT16"));
    fill(graphOf(*f.widget, 1), {0, 1});
    fill(graphOf(*f.widget, 2), {0, 100});
    f.widget->setJustifyForY();
    QVERIFY(sameRange(graphOf(*f.widget, 1)->valueAxis()->range(), QCPRange(-20, 120)));
    QVERIFY(sameRange(graphOf(*f.widget, 2)->valueAxis()->range(), QCPRange(-20, 120)));
}

void TestOscilloscopeWidget::groupsFitApart()
{
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16", 1));
    f.widget->setupOneChannel(2, servoInfo("INT16", 2));
    f.widget->setupOneChannel(3, servoInfo("INT16", 1));
    fill(graphOf(*f.widget, 1), {0, 10});
    fill(graphOf(*f.widget, 2), {0, 100});
    fill(graphOf(*f.widget, 3), {5, 5});
    f.widget->setJustifyForY();
    QVERIFY(sameRange(graphOf(*f.widget, 1)->valueAxis()->range(), QCPRange(-2, 12)));
    QVERIFY(sameRange(graphOf(*f.widget, 3)->valueAxis()->range(), QCPRange(-2, 12)));
    QVERIFY(sameRange(graphOf(*f.widget, 2)->valueAxis()->range(), QCPRange(-20, 120)));

    // Only group 2 is fitted; a group's axes follow each other.
    fill(graphOf(*f.widget, 1), {0, 50});
    GroupSet two;
    two.insert(QVariant(2));
    f.widget->setJustifyForY(two);
    QVERIFY(sameRange(graphOf(*f.widget, 1)->valueAxis()->range(), QCPRange(-2, 12)));
    graphOf(*f.widget, 1)->valueAxis()->setRange(-1, 1);
    QVERIFY(sameRange(graphOf(*f.widget, 3)->valueAxis()->range(), QCPRange(-1, 1)));
    QVERIFY(sameRange(graphOf(*f.widget, 2)->valueAxis()->range(), QCPRange(-20, 120)));

    // A group change re-fits the new group.
    f.widget->onGroupIDChanged(3, 2);
    QVERIFY(sameRange(graphOf(*f.widget, 3)->valueAxis()->range(), QCPRange(-20, 120)));
}

void TestOscilloscopeWidget::sync_data()
{
    QTest::addColumn<double>("largest");
    QTest::addColumn<QCPRange>("range");
    QTest::newRow("0") << 0.0 << QCPRange(-3, 3);
    QTest::newRow("2.3") << 2.3 << QCPRange(-3, 3);
    QTest::newRow("4") << 4.0 << QCPRange(-6, 6);
    QTest::newRow("7") << 7.0 << QCPRange(-9, 9);
    QTest::newRow("10") << 10.0 << QCPRange(-12, 12);
    QTest::newRow("-10") << -10.0 << QCPRange(-12, 12);
}

void TestOscilloscopeWidget::sync()
{
    QFETCH(double, largest);
    QFETCH(QCPRange, range);
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    fill(graphOf(*f.widget, 1), {0, largest / 2, largest});
    f.widget->setSyncForY();
    QVERIFY(sameRange(graphOf(*f.widget, 1)->valueAxis()->range(), range));
}

void TestOscilloscopeWidget::syncTicksOnAxis()
{
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    fill(graphOf(*f.widget, 1), {0, 2.3});
    f.widget->setSyncForY();
    QCPAxis* axis = graphOf(*f.widget, 1)->valueAxis();
    auto ticker = qSharedPointerDynamicCast<QCPAxisTickerText>(axis->ticker());
    QVERIFY(ticker);
    QCOMPARE(ticker->ticks().values(), (QList<QString>{"", "-2", "-1", "0", "1", "2", "3"}));
    // Dragging the axis relabels it.
    axis->setRange(0, 1);
    QCOMPARE(ticker->ticks().value(1.0), QString("1"));
    QVERIFY(ticker->ticks().values().contains("0.167"));
    // Justify gives the numeric ticks back.
    f.widget->setJustifyForY();
    QVERIFY(!qSharedPointerDynamicCast<QCPAxisTickerText>(axis->ticker()));

    // In sync mode a new channel's axis gets text ticks at [-8000, 8000].
    f.widget->setXYAdaptType(2);
    f.widget->setupOneChannel(2, servoInfo("INT16"));
    QCPAxis* second = graphOf(*f.widget, 2)->valueAxis();
    auto secondTicker = qSharedPointerDynamicCast<QCPAxisTickerText>(second->ticker());
    QVERIFY(secondTicker);
    QVERIFY(sameRange(second->range(), QCPRange(-8000, 8000)));
    QCOMPARE(secondTicker->ticks().values(), (QList<QString>{"", "-5333", "-2667", "0", "2667", "5333", "8000"}));
}

void TestOscilloscopeWidget::tickTexts_data()
{
    QTest::addColumn<QCPRange>("range");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("[0, 1]") << QCPRange(0, 1) << QStringList{"", "0.167", "0.333", "0.5", "0.667", "0.833", "1"};
    QTest::newRow("[-3, 3]") << QCPRange(-3, 3) << QStringList{"", "-2", "-1", "0", "1", "2", "3"};
    QTest::newRow("[-8000, 8000]") << QCPRange(-8000, 8000)
                                   << QStringList{"", "-5333", "-2667", "0", "2667", "5333", "8000"};
}

void TestOscilloscopeWidget::tickTexts()
{
    QFETCH(QCPRange, range);
    QFETCH(QStringList, labels);
    const ScopeAxisFit::TickTexts texts = ScopeAxisFit::syncTickTexts(range);
    QCOMPARE(texts.labels.toList(), labels);
    QCOMPARE(texts.ticks.size(), 7);
    QCOMPARE(texts.ticks.last(), range.upper);
}

void TestOscilloscopeWidget::singleModeKeepsLastVisibleSelection()
{
    Fixture f;
    for (int id = 1; id <= 3; ++id)
        f.widget->setupOneChannel(id, servoInfo("INT16"));
    fill(graphOf(*f.widget, 1), {0, 1});
    fill(graphOf(*f.widget, 2), {0, 2});
    fill(graphOf(*f.widget, 3), {0, 3});
    QCustomPlot* plot = f.widget->getPlotInstance();
    plot->legend->itemWithPlottable(graphOf(*f.widget, 1))->setSelected(true);
    plot->legend->itemWithPlottable(graphOf(*f.widget, 2))->setSelected(true);
    graphOf(*f.widget, 2)->valueAxis()->setRange(-7, 7);

    f.widget->onYAxisDisplayModeSingle();
    QCOMPARE(f.widget->getPinnedGraph(), graphOf(*f.widget, 2));
    QVERIFY(f.widget->getHasGraphSelected());
    QVERIFY(!plot->legend->itemWithPlottable(graphOf(*f.widget, 1))->selected());
    QVERIFY(plot->legend->itemWithPlottable(graphOf(*f.widget, 2))->selected());
    int shown = 0;
    for (QCPAxis* axis : plot->axisRect(0)->axes(QCPAxis::atLeft))
        shown += axis->visible() ? 1 : 0;
    QCOMPARE(shown, 1);
    QCPAxis* displayed = graphOf(*f.widget, 2)->valueAxis();
    QVERIFY(displayed->visible());
    QVERIFY(sameRange(plot->yAxis2->range(), displayed->range()));
    displayed->setRange(-1, 4);
    QVERIFY(sameRange(plot->yAxis2->range(), QCPRange(-1, 4)));
}

void TestOscilloscopeWidget::singleModeFallbackAfterDelete()
{
    Fixture f;
    f.widget->onYAxisDisplayModeSingle();
    QVERIFY(!f.widget->getPinnedGraph());
    QCOMPARE(f.widget->valueAxisForSingleYAxisDisplay(), f.widget->getPlotInstance()->yAxis);
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    f.widget->setupOneChannel(2, servoInfo("INT16"));
    QCOMPARE(f.widget->getPinnedGraph(), graphOf(*f.widget, 1));
    f.widget->onDeleteChannal(1);
    QCOMPARE(f.widget->getPinnedGraph(), graphOf(*f.widget, 2));
    f.widget->onDeleteChannal(2);
    QVERIFY(!f.widget->getPinnedGraph());
    QVERIFY(!f.widget->getHasGraphSelected());
}

void TestOscilloscopeWidget::multiModeShowsEverything()
{
    Fixture f;
    for (int id = 1; id <= 2; ++id)
        f.widget->setupOneChannel(id, servoInfo("INT16"));
    f.widget->onYAxisDisplayModeSingle();
    graphOf(*f.widget, 2)->setVisible(false);
    QSignalSpy shown(f.widget.get(), &OscilloscopeWidget::showGraphSignal);
    f.widget->onYAxisDisplayModeMulti();
    QVERIFY(!f.widget->getPinnedGraph());
    QCOMPARE(shown.count(), 2);
    for (int id = 1; id <= 2; ++id) {
        QVERIFY(graphOf(*f.widget, id)->visible());
        QVERIFY(graphOf(*f.widget, id)->valueAxis()->visible());
    }
}

void TestOscilloscopeWidget::flatStacksGroups()
{
    Fixture f;
    f.widget->resize(800, 600);
    f.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.widget.get()));
    const QList<int> groups{5, 0, 1};
    for (int i = 0; i < groups.size(); ++i) {
        f.widget->setupOneChannel(i + 1, servoInfo("INT16", groups.at(i)));
        fill(graphOf(*f.widget, i + 1), {0, 10, 5});
    }
    QCustomPlot* plot = f.widget->getPlotInstance();
    plot->replot();
    f.widget->setFlatForY();
    // The middle of each group's data on screen: group 0 on top, 5 lowest.
    QMap<int, double> middle;
    for (int i = 0; i < groups.size(); ++i) {
        QCPAxis* axis = graphOf(*f.widget, i + 1)->valueAxis();
        middle.insert(groups.at(i), (axis->coordToPixel(0) + axis->coordToPixel(10)) / 2);
        // Each lane keeps its data inside the plot.
        QVERIFY(axis->range().contains(0) || axis->range().upper > 0);
    }
    QVERIFY2(middle.value(0) < middle.value(1), qPrintable(QString::number(middle.value(0))));
    QVERIFY(middle.value(1) < middle.value(5));

    // One group with data: only the justify.
    Fixture single;
    single.widget->setupOneChannel(1, servoInfo("INT16", 3));
    fill(graphOf(*single.widget, 1), {0, 10});
    single.widget->setFlatForY();
    QVERIFY(sameRange(graphOf(*single.widget, 1)->valueAxis()->range(), QCPRange(-2, 12)));
}

void TestOscilloscopeWidget::justifyXSkipsNaN()
{
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    const double nan = std::nan("");
    graphOf(*f.widget, 1)->setData({1, 2, 3, 4, 5}, {nan, 1, 2, 3, nan});
    f.widget->setJustifyForX();
    QVERIFY(sameRange(f.widget->getPlotInstance()->xAxis->range(), QCPRange(2, 4)));
    graphOf(*f.widget, 1)->setData({1, 2}, {nan, nan});
    f.widget->setJustifyForX();
    QVERIFY(sameRange(f.widget->getPlotInstance()->xAxis->range(), QCPRange(2, 4)));
}

QTEST_MAIN(TestOscilloscopeWidget)
#include "tst_oscilloscopewidget.moc"

// The oscilloscope plot widget's output and interaction: display styles,
// line width and OpenGL, trace import and export, snapshots, zoom restore,
// the visible time range, visibility actions, the context menu and the axis
// range dialog.

#include "scopewidgetfixture.h"

#include "channelmanager.h"
#include "fileresource.h"
#include "qdoublerangeslider.h"
#include "rangedialog.h"
#include "rangedialogui.h"
#include "scopeaxisfit.h"

#include "base/checkopenglcontextsupportmanager.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

using namespace TarselMonitor;
using ScopeTest::Fixture;
using ScopeTest::servoInfo;

Q_DECLARE_METATYPE(QCPRange)

namespace {

QCPGraph* graphOf(OscilloscopeWidget& widget, int id)
{
    return widget.getSelectChannels().value(id)->Graph().data();
}

bool sameRange(const QCPRange& a, const QCPRange& b)
{
    return std::abs(a.lower - b.lower) < 1e-9 && std::abs(a.upper - b.upper) < 1e-9;
}

QStringList entries(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

QAction* entry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The channels of an imported trace, built as the window would build them.
void buildImportedChannels(OscilloscopeWidget& widget, int limit)
{
    QObject::connect(
        &widget, &OscilloscopeWidget::fileImportChannelInfoSignal, &widget,
        [&widget, limit](QList<QString> names, bool& success) {
            int id = 0;
            for (const QString& name : names) {
                if (++id > limit)
                    break;
                widget.setupOneChannel(id, ScopeTest::driveInfo("INT16", name));
            }
            success = true;
        },
        Qt::DirectConnection);
}

// Two channels with data, the widget in the single value axis mode.
void twoChannelsInSingleMode(Fixture& f)
{
    for (int id = 1; id <= 2; ++id) {
        f.widget->setupOneChannel(id, servoInfo("INT16"));
        graphOf(*f.widget, id)->setData({0, 1}, {1, 2});
    }
    f.widget->onYAxisDisplayModeSingle();
}

// Fills the range dialog's two fields and presses its button.
std::function<int(QDialog*)> answerRange(const QString& min, const QString& max)
{
    return [min, max](QDialog* dialog) {
        auto* range = qobject_cast<RangeDialog*>(dialog);
        if (!range)
            return int(QDialog::Rejected);
        range->form()->lineEditMin->setText(min);
        range->form()->lineEditMax->setText(max);
        range->form()->pushButton->click();
        return range->result();
    };
}

} // namespace

class TestOscilloscopeWidgetIo : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void displayStyles_data();
    void displayStyles();
    void lineWidth();
    void importSetsRateAndTitle();
    void importErrors_data();
    void importErrors();
    void exportTakesSuffixFromFilter();
    void exportOfAnotherTypeKeepsTheOldFile();
    void snapshotPageSize();
    void snapshotFiles_data();
    void snapshotFiles();

    void zoomRestore_data();
    void zoomRestore();
    void visualTimeRange_data();
    void visualTimeRange();
    void menuWhileRecording();
    void menuOnLegend();
    void menuInSingleModeWithSelection();
    void hideSelectedGraphInSingleMode();
    void showGraphSlotUnknownChannel();
    void xRangeDialog();
    void yRangeDialog();
    void cursorsMoveWithSliders();
    void singleModeWheelZoom();
    void lockAndShownSpan();

    void rangeDialogPrefill();
    void rangeDialogAccepts_data();
    void rangeDialogAccepts();
    void rangeDialogRefusesLoneMinus();
};

void TestOscilloscopeWidgetIo::init()
{
    ZELStudio::QSingleton<ZELStudio::CheckOpenGLContextSupportManager>::getInstance()->setOscilloscopeLineWidth(1);
}

void TestOscilloscopeWidgetIo::displayStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("shape");
    QTest::addColumn<double>("size");
    QTest::newRow("scatter") << 1 << int(QCPGraph::lsNone) << int(QCPScatterStyle::ssDisc) << 4.0;
    QTest::newRow("points") << 2 << int(QCPGraph::lsLine) << int(QCPScatterStyle::ssDisc) << 4.0;
    QTest::newRow("square wave") << 3 << int(QCPGraph::lsStepRight) << int(QCPScatterStyle::ssNone) << 6.0;
    QTest::newRow("line") << 0 << int(QCPGraph::lsLine) << int(QCPScatterStyle::ssNone) << 6.0;
}

void TestOscilloscopeWidgetIo::displayStyles()
{
    QFETCH(int, style);
    QFETCH(int, line);
    QFETCH(int, shape);
    QFETCH(double, size);
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    f.widget->setScatterPlot(true);
    switch (style) {
    case 1:
        f.widget->setScatterPlot(true);
        break;
    case 2:
        f.widget->setPointStyle(true);
        break;
    case 3:
        f.widget->setSquareWavePlot(true);
        break;
    default:
        f.widget->setLineStyle(true);
        break;
    }
    QCOMPARE(f.widget->getGraphStyle(), style);
    QCPGraph* graph = graphOf(*f.widget, 1);
    QCOMPARE(int(graph->lineStyle()), line);
    QCOMPARE(int(graph->scatterStyle().shape()), shape);
    QCOMPARE(graph->scatterStyle().size(), size);
    const QSharedPointer<Channel> channel = f.widget->getSelectChannels().value(1);
    QCOMPARE(int(channel->eLineStyle()), line);
    QCOMPARE(int(channel->eScatterShape()), shape);
    // Switching a style off is the line style.
    f.widget->setSquareWavePlot(false);
    QCOMPARE(f.widget->getGraphStyle(), 0);
    QCOMPARE(graph->lineStyle(), QCPGraph::lsLine);
}

void TestOscilloscopeWidgetIo::lineWidth()
{
    auto* store = ZELStudio::QSingleton<ZELStudio::CheckOpenGLContextSupportManager>::getInstance();
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    // The same width again: nothing asked.
    f.log.intAnswer = 1;
    f.widget->setLineWidth();
    QVERIFY(f.log.questions.isEmpty());
    // Width 2 asks first; No keeps width 1.
    f.log.intAnswer = 2;
    f.log.yes = false;
    f.widget->setLineWidth();
    QCOMPARE(f.log.questions.size(), 1);
    QCOMPARE(store->getOscilloscopeLineWidth(), 1);
    // Yes: without a GL context the plot stays in software drawing and says so.
    f.log.yes = true;
    f.widget->setLineWidth();
    QCustomPlot* plot = f.widget->getPlotInstance();
    if (plot->openGl()) {
        QCOMPARE(store->getOscilloscopeLineWidth(), 2);
        QCOMPARE(graphOf(*f.widget, 1)->pen().width(), 2);
    } else {
        QCOMPARE(f.log.criticals, QStringList{"Error|OpenGL startup failed"});
        QCOMPARE(store->getOscilloscopeLineWidth(), 1);
        QCOMPARE(graphOf(*f.widget, 1)->pen().width(), 1);
    }
    // Width 1 never asks; every widget follows the bus signal.
    store->setOscilloscopeLineWidth(2);
    Fixture other;
    store->setOscilloscopeLineWidth(2);
    other.widget->setupOneChannel(1, servoInfo("INT16"));
    f.log.questions.clear();
    f.log.intAnswer = 1;
    f.widget->setLineWidth();
    QVERIFY(f.log.questions.isEmpty());
    QCOMPARE(store->getOscilloscopeLineWidth(), 1);
    QCOMPARE(graphOf(*other.widget, 1)->pen().width(), 1);
}

void TestOscilloscopeWidgetIo::importSetsRateAndTitle()
{
    Fixture f;
    buildImportedChannels(*f.widget, 100);
    f.log.openName = QStringLiteral(VELMORA_TEST_DATA_DIR "/traces/scope_rate_1000.csv");
    f.widget->importDataFromFile();
    QCOMPARE(f.log.toasts, QStringList{"Import successful|1"});
    QCOMPARE(f.widget->getSelectChannels().size(), 2);
    QCPGraph* torque = graphOf(*f.widget, 2);
    QCOMPARE(torque->dataCount(), 4);
    QCOMPARE(torque->data()->at(1)->value, 20.0);
    auto* title = qobject_cast<QCPTextElement*>(f.widget->getPlotInstance()->plotLayout()->element(0, 0));
    QVERIFY(title);
    QCOMPARE(title->text(), QString("Trace(Simple Rate:1000Hz)-scope_rate_1000.csv"));
    QVERIFY(sameRange(f.widget->getPlotInstance()->xAxis->range(), QCPRange(0, 0.003)));
    // While the trace is shown the window's rate leaves the title alone.
    f.widget->onFreqChanged(50);
    QCOMPARE(title->text(), QString("Trace(Simple Rate:1000Hz)-scope_rate_1000.csv"));
    // The next start drops the trace.
    QSignalSpy restored(f.widget.get(), &OscilloscopeWidget::restoreFreq);
    f.widget->setTraceEnable(true);
    QCOMPARE(restored.count(), 1);
    f.widget->onFreqChanged(50);
    QCOMPARE(title->text(), QString("Trace(Simple Rate:50Hz)"));
}

void TestOscilloscopeWidgetIo::importErrors_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("toast");
    QTest::newRow("channel count differs") << "scope_rate_1000.csv" << 1 << "File content error|0";
    QTest::newRow("a single row") << "scope_single_row.csv" << 100 << "File content error|0";
    QTest::newRow("tiny first step") << "scope_tiny_step.csv" << 100 << "File content error|0";
    QTest::newRow("unreadable") << "no_such_file.csv" << 100 << "Import failed|0";
}

void TestOscilloscopeWidgetIo::importErrors()
{
    QFETCH(QString, file);
    QFETCH(int, limit);
    QFETCH(QString, toast);
    Fixture f;
    buildImportedChannels(*f.widget, limit);
    f.log.openName = QStringLiteral(VELMORA_TEST_DATA_DIR "/traces/") + file;
    f.widget->importDataFromFile();
    QCOMPARE(f.log.toasts, QStringList{toast});
}

void TestOscilloscopeWidgetIo::exportTakesSuffixFromFilter()
{
    QTemporaryDir dir;
    Fixture f;
    f.widget->exportData2File(); // no graph: nothing asked or written
    QVERIFY(f.log.toasts.isEmpty());
    f.widget->setupOneChannel(1, servoInfo("INT16", -1, "Speed"));
    graphOf(*f.widget, 1)->setData({0, 0.5}, {1, 2});
    f.log.saveName = dir.filePath("trace");
    f.log.saveFilter = "CSV(*.csv)";
    f.widget->exportData2File();
    QCOMPARE(f.log.toasts, QStringList{"Export successful|1"});
    QFile written(dir.filePath("trace.csv"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().startsWith("time(s),"));
}

void TestOscilloscopeWidgetIo::exportOfAnotherTypeKeepsTheOldFile()
{
    QTemporaryDir dir;
    QFile old(dir.filePath("trace.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    graphOf(*f.widget, 1)->setData({0, 0.5}, {1, 2});
    f.log.saveName = old.fileName();
    f.log.saveFilter = "CSV(*.csv)";
    f.widget->exportData2File();
    QCOMPARE(f.log.toasts, QStringList{"Export failed|0"});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("keep me"));
}

void TestOscilloscopeWidgetIo::snapshotPageSize()
{
    QCOMPARE(OscilloscopeWidget::snapshotPageSizeMm(QSize(1000, 500)), QSizeF(600, 300));
    QCOMPARE(OscilloscopeWidget::snapshotPageSizeMm(QSize(1001, 700)), QSizeF(429, 300));
}

void TestOscilloscopeWidgetIo::snapshotFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("upper-case PNG") << "shot.PNG" << "*.png" << "shot.PNG" << QByteArray("\x89PNG");
    QTest::newRow("PDF") << "shot.pdf" << "*.pdf" << "shot.pdf" << QByteArray("%PDF");
    QTest::newRow("suffix from the filter") << "shot" << "*.pdf" << "shot.pdf" << QByteArray("%PDF");
    QTest::newRow("jpg writes nothing") << "shot.jpg" << "*.png" << "" << QByteArray();
}

void TestOscilloscopeWidgetIo::snapshotFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, magic);
    QTemporaryDir dir;
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    f.widget->setTraceEnable(true);
    f.log.saveName = dir.filePath(name);
    f.log.saveFilter = filter;
    QTextCursor cursor;
    f.widget->snapShotCursor(cursor, 1000, 500);
    QCOMPARE(f.widget->getScreenshot().size(), QSize(1000, 500));
    // The recording goes on after the snapshot.
    QVERIFY(!f.widget->live->isPaused());
    if (written.isEmpty()) {
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(f.log.warnings.size(), 1);
        return;
    }
    QFile file(dir.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith(magic));
    if (magic == "%PDF") {
        // 600 x 300 mm in points.
        const int at = bytes.indexOf("/MediaBox [");
        QVERIFY(at >= 0);
        const QList<QByteArray> box = bytes.mid(at + 11, bytes.indexOf(']', at) - at - 11).simplified().split(' ');
        QCOMPARE(box.size(), 4);
        QVERIFY(std::abs(box.at(2).toDouble() - 600 / 25.4 * 72) < 1.0);
        QVERIFY(std::abs(box.at(3).toDouble() - 300 / 25.4 * 72) < 1.0);
    }
}

void TestOscilloscopeWidgetIo::zoomRestore_data()
{
    QTest::addColumn<double>("last");
    QTest::addColumn<QCPRange>("view");
    QTest::addColumn<QCPRange>("restored");
    QTest::newRow("[3, 4]") << 10.0 << QCPRange(3, 4) << QCPRange(3, 5);
    QTest::newRow("[9.5, 12]") << 10.0 << QCPRange(9.5, 12) << QCPRange(8, 10);
    QTest::newRow("[20, 30]") << 10.0 << QCPRange(20, 30) << QCPRange(8, 10);
    QTest::newRow("[2, 7]") << 10.0 << QCPRange(2, 7) << QCPRange(2, 7);
    QTest::newRow("short data") << 1.5 << QCPRange(0.2, 0.4) << QCPRange(0, 1.5);
}

void TestOscilloscopeWidgetIo::zoomRestore()
{
    QFETCH(double, last);
    QFETCH(QCPRange, view);
    QFETCH(QCPRange, restored);
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    graphOf(*f.widget, 1)->setData({0, last / 2, last}, {1, 2, 3});
    f.widget->getPlotInstance()->xAxis->setRange(view);
    f.widget->onSelectZoomRestoreAxis();
    QVERIFY(sameRange(f.widget->getPlotInstance()->xAxis->range(), restored));
    QVERIFY(sameRange(ScopeAxisFit::zoomRestoreRange(0, last, view.lower, view.upper), restored));
}

void TestOscilloscopeWidgetIo::visualTimeRange_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("last");
    QTest::addColumn<QCPRange>("range");
    QTest::newRow("5 of 12") << 5.0 << 12.0 << QCPRange(7, 12);
    QTest::newRow("5 of 3") << 5.0 << 3.0 << QCPRange(0, 5);
    QTest::newRow("0 shows all") << 0.0 << 12.0 << QCPRange(0, 12);
}

void TestOscilloscopeWidgetIo::visualTimeRange()
{
    QFETCH(double, span);
    QFETCH(double, last);
    QFETCH(QCPRange, range);
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    graphOf(*f.widget, 1)->setData({0, last}, {1, 2});
    f.widget->setVisualTimeRange(span);
    QVERIFY(sameRange(f.widget->getPlotInstance()->xAxis->range(), range));
    QCOMPARE(f.widget->getDXNum(), span);
}

void TestOscilloscopeWidgetIo::menuWhileRecording()
{
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    QVERIFY(f.widget->setTraceEnable(true));
    QCustomPlot* plot = f.widget->getPlotInstance();
    plot->resize(800, 600);
    plot->replot();
    const QPoint inside = plot->axisRect(0)->rect().center();
    std::unique_ptr<QMenu> menu(f.widget->buildContextMenu(inside));
    QStringList texts = entries(menu.get());
    QCOMPARE(texts.first(), QString("Pause"));
    QVERIFY(!texts.contains("Delete all graphs"));
    QVERIFY(texts.contains("X Range"));
    QVERIFY(!texts.contains("Y Range"));
    entry(menu.get(), "Pause")->trigger();
    QVERIFY(f.widget->isPaused());
    QVERIFY(f.widget->live->isPaused());
    menu.reset(f.widget->buildContextMenu(inside));
    QCOMPARE(entries(menu.get()).first(), QString("Continue"));
    entry(menu.get(), "Continue")->trigger();
    QVERIFY(!f.widget->isPaused());

    // A trigger scope offers no pause.
    f.setTrace("1", "2");
    menu.reset(f.widget->buildContextMenu(inside));
    QCOMPARE(entries(menu.get()).first(), QString("Delete all data"));
    // Stopped: the graphs may be deleted.
    f.widget->setTraceEnable(false);
    menu.reset(f.widget->buildContextMenu(inside));
    QVERIFY(entries(menu.get()).contains("Delete all graphs"));
}

void TestOscilloscopeWidgetIo::menuOnLegend()
{
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    QCustomPlot* plot = f.widget->getPlotInstance();
    plot->resize(800, 600);
    plot->replot();
    const QPoint onLegend = plot->legend->outerRect().center();
    std::unique_ptr<QMenu> menu(f.widget->buildContextMenu(onLegend));
    QCOMPARE(entries(menu.get()), (QStringList{"Move to top left", "Move to upper middle", "Move to top right",
                                               "Move to bottom right", "Move to bottom left"}));
    entry(menu.get(), "Move to bottom left")->trigger();
    QCOMPARE(plot->axisRect(0)->insetLayout()->insetAlignment(0), Qt::AlignBottom | Qt::AlignLeft);
}

void TestOscilloscopeWidgetIo::menuInSingleModeWithSelection()
{
    Fixture f;
    twoChannelsInSingleMode(f);
    QVERIFY(f.widget->getHasGraphSelected());
    std::unique_ptr<QMenu> menu(f.widget->buildContextMenu(QPoint(5, 5)));
    const QStringList texts = entries(menu.get());
    QVERIFY(!texts.contains("Hide selected Y-Axis"));
    QVERIFY(texts.contains("Hide selected graph"));
    QVERIFY(texts.contains("Y Adaptive"));
    QVERIFY(texts.contains("Y Range"));

    // Multiple mode with a selection offers the axis entry too.
    f.widget->onYAxisDisplayModeMulti();
    menu.reset(f.widget->buildContextMenu(QPoint(5, 5)));
    QVERIFY(entries(menu.get()).contains("Hide selected Y-Axis"));
    entry(menu.get(), "Hide selected Y-Axis")->trigger();
    QVERIFY(!graphOf(*f.widget, 1)->valueAxis()->visible());
}

void TestOscilloscopeWidgetIo::hideSelectedGraphInSingleMode()
{
    Fixture f;
    twoChannelsInSingleMode(f);
    QCOMPARE(f.widget->getPinnedGraph(), graphOf(*f.widget, 1));
    QSignalSpy shown(f.widget.get(), &OscilloscopeWidget::showGraphSignal);
    std::unique_ptr<QMenu> menu(f.widget->buildContextMenu(QPoint(5, 5)));
    entry(menu.get(), "Hide selected graph")->trigger();
    QVERIFY(!graphOf(*f.widget, 1)->visible());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toInt(), 1);
    QCOMPARE(shown.at(0).at(1).toBool(), false);
    QCOMPARE(f.widget->getPinnedGraph(), graphOf(*f.widget, 2));
    QVERIFY(graphOf(*f.widget, 2)->valueAxis()->visible());
}

void TestOscilloscopeWidgetIo::showGraphSlotUnknownChannel()
{
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    f.widget->setupOneChannel(2, servoInfo("INT16"));
    f.widget->onYAxisDisplayModeSingle();
    QSignalSpy shown(f.widget.get(), &OscilloscopeWidget::showGraphSignal);
    f.widget->showGraphSlot(9, false);
    QVERIFY(graphOf(*f.widget, 1)->visible());
    QCOMPARE(f.widget->getPinnedGraph(), graphOf(*f.widget, 1));
    f.widget->showGraphSlot(1, false);
    QVERIFY(!graphOf(*f.widget, 1)->visible());
    QCOMPARE(f.widget->getPinnedGraph(), graphOf(*f.widget, 2));
    QCOMPARE(shown.count(), 0);
}

void TestOscilloscopeWidgetIo::xRangeDialog()
{
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    QCustomPlot* plot = f.widget->getPlotInstance();
    std::unique_ptr<QMenu> menu(f.widget->buildContextMenu(QPoint(5, 5)));
    QStringList prefill;
    f.log.dialog = [&prefill](QDialog* dialog) {
        auto* range = qobject_cast<RangeDialog*>(dialog);
        prefill << range->windowTitle() << range->form()->lineEditMin->text() << range->form()->lineEditMax->text();
        return answerRange("2", "4")(dialog);
    };
    entry(menu.get(), "X Range")->trigger();
    QCOMPARE(prefill, (QStringList{"X Range", "0", "10"}));
    QVERIFY(sameRange(plot->xAxis->range(), QCPRange(2, 4)));
    // Minimum equal to maximum leaves the axis alone.
    f.log.dialog = answerRange("3", "3");
    entry(menu.get(), "X Range")->trigger();
    QVERIFY(sameRange(plot->xAxis->range(), QCPRange(2, 4)));
    // Cancelled: nothing changes.
    f.log.dialog = [](QDialog*) { return int(QDialog::Rejected); };
    entry(menu.get(), "X Range")->trigger();
    QVERIFY(sameRange(plot->xAxis->range(), QCPRange(2, 4)));
}

void TestOscilloscopeWidgetIo::yRangeDialog()
{
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    f.widget->setupOneChannel(2, servoInfo("INT16"));
    graphOf(*f.widget, 2)->setData({0, 1}, {1, 2});
    f.widget->getPlotInstance()->legend->itemWithPlottable(graphOf(*f.widget, 2))->setSelected(true);
    f.widget->selectionChanged();
    QVERIFY(f.widget->getHasGraphSelected());
    std::unique_ptr<QMenu> menu(f.widget->buildContextMenu(QPoint(5, 5)));
    f.log.dialog = answerRange("-1", "1000000");
    entry(menu.get(), "Y Range")->trigger();
    QVERIFY(sameRange(graphOf(*f.widget, 2)->valueAxis()->range(), QCPRange(-1, 1000000)));
    QVERIFY(!sameRange(graphOf(*f.widget, 1)->valueAxis()->range(), QCPRange(-1, 1000000)));
}

void TestOscilloscopeWidgetIo::cursorsMoveWithSliders()
{
    Fixture f;
    f.widget->resize(800, 600);
    f.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.widget.get()));
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    f.widget->getPlotInstance()->replot();
    QSignalSpy info(f.widget.get(), &OscilloscopeWidget::updateCursorInfoSignal);
    f.widget->setXCursor(true);
    QbrCustomPlot* plot = f.widget->getPlotInstance();
    QVERIFY(plot->getXCursor());
    QCOMPARE(info.last().at(0).toInt(), 1);
    QVERIFY(std::abs(f.widget->getXCursorSlider()->headRatio() - plot->vLine1Position() / plot->width()) < 1e-4);
    f.widget->onSliderRangeChanged(1, 0, 0.25f, 0.5f);
    QVERIFY(std::abs(plot->vLine1Position() - 0.25 * plot->width()) <= 1.0);
    QVERIFY(std::abs(plot->vLine2Position() - 0.5 * plot->width()) <= 1.0);
    f.widget->setYCursor(true);
    QCOMPARE(info.last().at(0).toInt(), 0);
    f.widget->setXCursor(false);
    QVERIFY(!plot->getXCursor());
}

void TestOscilloscopeWidgetIo::singleModeWheelZoom()
{
    Fixture f;
    f.widget->resize(800, 600);
    f.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.widget.get()));
    twoChannelsInSingleMode(f);
    QCustomPlot* plot = f.widget->getPlotInstance();
    plot->replot();
    QCPAxis* first = graphOf(*f.widget, 1)->valueAxis();
    QCPAxis* second = graphOf(*f.widget, 2)->valueAxis();
    first->setRange(0, 10);
    second->setRange(0, 100);
    plot->xAxis->setRange(0, 10);
    auto wheel = [plot](const QPointF& pos) {
        QWheelEvent event(pos, plot->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(plot, &event);
    };
    // Over the time axis only the time range zooms.
    const QRect rect = plot->axisRect(0)->rect();
    wheel(QPointF(rect.center().x(), rect.bottom() + 2));
    QVERIFY(plot->xAxis->range().size() < 10);
    QVERIFY(sameRange(first->range(), QCPRange(0, 10)));
    QVERIFY(sameRange(second->range(), QCPRange(0, 100)));
    // Inside the plot every value axis zooms, the hidden one too.
    const double span = plot->xAxis->range().size();
    wheel(QPointF(rect.center()));
    QVERIFY(plot->xAxis->range().size() < span);
    QVERIFY(first->range().size() < 10);
    QVERIFY(second->range().size() < 100);
}

void TestOscilloscopeWidgetIo::lockAndShownSpan()
{
    Fixture f;
    f.widget->setupOneChannel(1, servoInfo("INT16"));
    QCPAxisRect* rect = f.widget->getPlotInstance()->axisRect(0);
    f.widget->setLockForY(true);
    QCOMPARE(rect->rangeDrag(), Qt::Orientations());
    QCOMPARE(rect->rangeZoom(), Qt::Orientations());
    f.widget->setLockForY(false);
    QCOMPARE(rect->rangeDrag(), Qt::Horizontal | Qt::Vertical);
    QSignalSpy spans(f.widget.get(), &OscilloscopeWidget::xNumChanged);
    f.widget->getPlotInstance()->xAxis->setRange(2, 6);
    QCOMPARE(spans.count(), 1);
    QCOMPARE(spans.at(0).at(0).toDouble(), 4.0);
    QCOMPARE(f.widget->getChannelManager()->showTime(), 4.0);
}

void TestOscilloscopeWidgetIo::rangeDialogPrefill()
{
    RangeDialog dialog;
    dialog.setRangeDefault(0, 1000000);
    QCOMPARE(dialog.form()->lineEditMin->text(), QString("0"));
    QCOMPARE(dialog.form()->lineEditMax->text(), QString("1e+06"));
    QCOMPARE(dialog.form()->label->text(), QString::fromUtf8("Minimum value："));
    QCOMPARE(dialog.form()->pushButton->text(), QString("Ok"));
}

void TestOscilloscopeWidgetIo::rangeDialogAccepts_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<double>("readMin");
    QTest::addColumn<double>("readMax");
    QTest::newRow("prefilled, six digits") << "" << "" << 1234.57 << 5.0;
    QTest::newRow("max cleared") << "1" << "<clear>" << 1.0 << 0.0;
    QTest::newRow("min above max") << "9" << "3" << 9.0 << 3.0;
}

void TestOscilloscopeWidgetIo::rangeDialogAccepts()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(double, readMin);
    QFETCH(double, readMax);
    RangeDialog dialog;
    dialog.setRangeDefault(1234.5678, 5);
    if (!min.isEmpty())
        dialog.form()->lineEditMin->setText(min);
    if (max == "<clear>")
        dialog.form()->lineEditMax->clear();
    else if (!max.isEmpty())
        dialog.form()->lineEditMax->setText(max);
    dialog.form()->pushButton->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    double a = -1, b = -1;
    dialog.getNewRanger(a, b);
    QCOMPARE(a, readMin);
    QCOMPARE(b, readMax);
}

void TestOscilloscopeWidgetIo::rangeDialogRefusesLoneMinus()
{
    RangeDialog dialog;
    dialog.show();
    dialog.form()->lineEditMin->setText("-");
    dialog.form()->lineEditMax->setText("4");
    dialog.form()->pushButton->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.form()->lineEditMin->text(), QString());
}

QTEST_MAIN(TestOscilloscopeWidgetIo)
#include "tst_oscilloscopewidgetio.moc"

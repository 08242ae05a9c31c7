#pragma once

// The plot area of every oscilloscope window. It turns the channels chosen
// in the channel docks into graphs with value axes of their own, keeps the
// channels' total byte width within the device's budget, owns the live and
// file data sources, and starts, pauses and stops a recording. On top of
// that it fits, selects and shows the value axes (one per channel or a
// single one), draws the graphs in four styles, imports and exports trace
// files, saves snapshots, and offers cursors, tracking, zoom restore and
// the context menu with its range dialogs. Everything runs on the GUI
// thread; the widget asks and reports through its ScopePrompts.

#include "channel.h"
#include "devicebase.h"
#include "devicefunctionbase.h"
#include "qbrcustomplot.h"
#include "resource.h"
#include "scopeprompts.h"
#include "scopetaskinfo.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <set>

class QDoubleRangeSlider;
class QMenu;
class QTextCursor;
class Ui_OscilloscopeWidget;

namespace TarselMonitor {

class ChannelManager;
class DevResource;
class FileResource;

// Orders group numbers held as integer variants.
struct GroupIdLess
{
    bool operator()(const QVariant& a, const QVariant& b) const { return a.toInt() < b.toInt(); }
};
typedef std::set<QVariant, GroupIdLess> GroupSet;

class OscilloscopeWidget : public QWidget, public ZELStudio::DeviceFunctionBase
{
    Q_OBJECT
public:
    typedef DeviceBase::DEVICEMODELTYPE DeviceKind;

    OscilloscopeWidget(std::shared_ptr<ZELStudio::HardwareConfiguration> config, QWidget* parent = nullptr);
    ~OscilloscopeWidget() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // ---- set-up ----
    void initWidget();
    void setCustomPlotProperty(QCustomPlot* plot);
    void setPlotOtherProperty();
    void setupPlotConnecter();
    void registerUserType();
    QbrCustomPlot* getPlotInstance() const;
    void setDeviceName(const QString& name) override;
    void setProtocolInfo(int type, const QString& version) override;
    void setPrompts(ScopePrompts prompts) { m_prompts = std::move(prompts); }

    // ---- sources and channels ----
    void checkResourceInstanceLib();
    void addOneChannel(int id, ZELStudio::ChannalParamInfo info);
    void setupOneChannel(int id, ZELStudio::ChannalParamInfo info);
    void makeChannelInstance(QSharedPointer<Channel> channel, const int& id, ZELStudio::ChannalParamInfo info);
    void setParamSet(const QMap<QString, ZELStudio::ChannalParamSetInfo>& map) { paramSetMap = map; }
    ChannelManager* getChannelManager() const { return channelManager; }
    DevResource* getDevResource() const { return devResource; }
    FileResource* getFileResource() const { return fileResource; }
    QMap<QString, ScopeTaskInfo> getTaskConf() const { return taskConfMap; }

    // ---- byte budget and trigger sampling points ----
    static quint16 getChWidth(const QString& type, const DeviceKind& kind);
    int getChannelByteCount() const;
    bool channalWidthOverFlow(const DeviceKind& kind, const ZELStudio::ChannalParamInfo& info, bool counted);
    static int getTriggerOSCSamplingPoint(const QString& mode);
    static int getChannelByteSizeCountByTriggerOSCSamplingPoint(const QString& mode);
    bool adaptTriggerOSCSamplingPointByChannelByteWidth(const QString& current, const QString& wanted);
    QString getTriggerOSCSamplingPointSwitchFailedTips(const QString& current, const QString& switched) const;

    // ---- recording ----
    bool setupStartTrace();
    void pauseEnable(bool pause);
    void setDXNum(double value);
    double getDXNum() const { return dXNum; }
    void setDefault(bool flag, double value);
    void setSampleMinCycleTime(const QString& text);
    void setScriptTriggerOsc(bool on);
    void stopServoCapture();
    bool isTraceRunning() const { return traceRunning; }
    bool isPaused() const { return paused; }
    QCPItemText* memoryAlertItem() const { return memoryAlertText; }

    // ---- Y axes, fitting and selection ----
    void setJustifyForY() { setJustifyForY(GroupSet()); }
    void setJustifyForY(const GroupSet& groups);
    void setSyncForY() { setSyncForY(GroupSet()); }
    void setSyncForY(const GroupSet& groups);
    void setFlatForY() { setFlatForY(GroupSet()); }
    void setFlatForY(const GroupSet& groups);
    void setJustifyForX();
    void setDefaultForXY();
    void setXYAdaptType(int type) { xyAdaptType = type; }
    int getXYAdaptType() const { return xyAdaptType; }
    void onXGridEnabled(bool on);
    void onYGridEnabled(bool on);
    QMap<int, QSharedPointer<Channel>> getSelectChannels() const { return mapSelectChannels; }
    bool getHasGraphSelected() const { return hasGraphSelected; }
    bool isSingleYAxisMode() const { return singleYAxisMode; }
    QCPGraph* getPinnedGraph() const { return pinnedGraph.data(); }
    void applyYAxisDisplayMode();
    QCPAxis* valueAxisForSingleYAxisDisplay() const;
    void applySingleYAxisPinnedGraphFallback();
    void reselectFirstVisibleGraphForSingleYAxisMode();
    void selectSingleYAxisGraphExclusive(QCPGraph* graph, bool updatePinned);
    void enforceSingleGraphSelection();
    void clearAxisSelectionState();
    void updateGraphSelectionInteractions();
    void replotAfterYAxisVisibilityChange(bool immediate);
    int getGraphGroupID(QPointer<QCPGraph> graph) const;
    int getYAxisGroupID(QPointer<QCPAxis> axis) const;
    QList<QPointer<QCPAxis>> getYAxisByGroupID(int group) const;
    void updateYAxisTickText(QCPAxis* axis, const QCPRange& range);

    // ---- display styles, trace files and snapshots ----
    void setStyleDefault();
    void setLineStyle(bool on);
    void setScatterPlot(bool on);
    void setPointStyle(bool on);
    void setSquareWavePlot(bool on);
    int getGraphStyle() const { return graphStyle; }
    bool setOpenCloseGl(int width);
    void setFreq(int freq);
    void importDataFromFile();
    void exportData2File();
    void clearImportDataGragh();
    void snapShotCursor(QTextCursor& cursor, const int& width, const int& height);
    QPixmap getScreenshot() const { return screenshot; }
    // The PDF page of a snapshot in millimetres: 300 high, as wide as the
    // picture's aspect gives (cut to whole millimetres).
    static QSizeF snapshotPageSizeMm(const QSize& pixels);

    // ---- cursors, zoom and visible time range ----
    void setupRangeSlider();
    QDoubleRangeSlider* getXCursorSlider() const { return xCursorSlider; }
    QDoubleRangeSlider* getYCursorSlider() const { return yCursorSlider; }
    void setXCursor(bool show);
    void setYCursor(bool show);
    void setTracked(bool on);
    bool isTracked() const { return tracked; }
    void setSelectZoom(bool on);
    void setLockForY(bool lock);
    void setVisualTimeRange(double span);
    // The context menu for a plot position, built but not shown; the
    // caller owns it.
    QMenu* buildContextMenu(const QPoint& pos);

signals:
    void deleteAllChannal();
    void xNumChanged(double span);
    void clearChannelConfig(int id);
    void signalScopeStop();
    void signalDisenableTimeSpin();
    void channelMapChanged(QMap<int, QSharedPointer<Channel>> mapSelectChannels);
    void channalSetProcess(int total);
    void updateChannelCountByteWidth(int currentValue, int countByteSize);
    void showGraphSignal(int channel, bool visible);
    void restoreFreq();
    void updateCursorInfoSignal(int mode);
    void fileImportChannelInfoSignal(QList<QString> listChannelInfo, bool& success);
    void showLissajousDockWidgetSignal();

public slots:
    void onDescriptionChanged(int channelIndex, ZELStudio::ChannalParamInfo pInfo);
    void onColorChanged(int channel, QColor color);
    void onGroupIDChanged(int channel, int groupID);
    void onFactorChanged(int channel, double value);
    void onOffsetChanged(int channel, double value);
    void onDeleteChannal(int channel);
    void removeAllGraphs();
    void removeGraphsData();
    void onChannelMapChanged(QMap<int, QSharedPointer<Channel>> mapSelectChannels);
    void onTaskConfigurationChanged(TarselMonitor::ScopeTaskInfo info);
    void onDeleteTask(QString task);
    bool setTraceEnable(bool enabled);
    void pauseStart();
    void onScopeAbnormalStoped();
    void showMemoryOverflowAlertInfo(bool removed, bool removePauseData);

    void onYAxisDisplayModeSingle();
    void onYAxisDisplayModeMulti();
    void selectionChanged();
    void setGraphYAxisAdapt();
    void onAdaptiveCoordinates();
    void updateYAxisTickText(const QCPRange& range);
    void updateYAxisTickSlot(QCPAxis* axis);
    void syncYAxisRangeChangedSlot(const QCPRange& range);

    void setLineWidth();
    void updateOscilloscopeGraphLineWidthSlot();
    void onFreqChanged(int value);
    void onImportFinished(bool ret);
    void onExportFinished(bool ret);
    void onParameterFailed(bool ok);
    void save2FileSlot(QPixmap screenshot);

    void onSliderRangeChanged(int type, int index, float headRatio, float tailRatio);
    void contextMenuRequest(QPoint pos);
    void setShowRange(QCPRange range);
    void onEnterLeaveWidget(bool in);
    void onSelectZoomRestoreAxis();
    void updateXAxisTracker(QCPRange range);
    void updateYAxisTracker(QCPRange range);
    void showGraphSlot(int channel, bool visible);
    void visibleGraph();
    void visibleYAxis();
    void visibleLegend();
    void moveLegend();
    void setGraphYRange();
    void setGraphXRange();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The live source; the real device source unless a test puts its own.
    virtual DevResource* createDevResource();

private:
    struct Bucket;
    struct Theme
    {
        QColor background, grid, foreground;
    };
    Theme themeColors() const;
    bool cursorsShown() const;
    void emitCursorInfoIfCursorsShown();
    void refitByAdaptType();
    void refitForGroup(int groupId);
    void applyGraphStyle(int style, QCPGraph::LineStyle line, QCPScatterStyle::ScatterShape shape, int size);
    void switchGraphStyle(bool on, int style, QCPGraph::LineStyle line, QCPScatterStyle::ScatterShape shape,
                          int size);
    void changeScaling(int channel, double value, double (Channel::*get)() const,
                       void (Channel::*set)(const double&));
    void showAllGraphs();
    void selectWholeGraph(QCPGraph* graph);
    bool placeCursorSlider(bool vertical);
    void showBudgetRefusal(int id);
    void setPlcChannelIntoTraceSettings(const QSharedPointer<Channel>& channel, const Channel& copy,
                                        const ZELStudio::ChannalParamInfo& info);
    void connectChannelAxes();
    QList<QCPAxis*> leftAxes() const;
    QMap<int, QList<QCPGraph*>> groupBuckets(const GroupSet& groups) const;
    bool dataExtent(const QList<QCPGraph*>& graphs, double& min, double& max) const;
    void fitBuckets(const GroupSet& groups, bool sync);
    QList<QCPGraph*> selectedGraphs() const;
    bool isGraphSelected(QCPGraph* graph) const;
    QCPGraph* firstDataSelectedGraph() const;
    QList<QCPGraph*> graphsToSetRangeFor() const;
    int channelIdOfGraph(QCPGraph* graph) const;
    void setGraphAndAxisVisible(QCPGraph* graph, bool visible);
    void cursorRefresh();
    void syncSlidersToCursors(bool xShown, bool yShown);
    bool singleModeWheel(QWheelEvent* event);
    static QString suffixFromFilter(const QString& path, const QString& filter);

    bool hasGraphSelected = false;
    Ui_OscilloscopeWidget* ui = nullptr;
    QColor darkBackground{48, 47, 47};
    QColor darkForeground{170, 170, 170};
    QColor lightBackground{255, 255, 255};
    QColor lightGrid{222, 222, 222};
    QColor lightForeground{85, 85, 85};
    int lightTheme = 1;
    QDoubleRangeSlider* yCursorSlider = nullptr;
    QDoubleRangeSlider* xCursorSlider = nullptr;
    QString deviceName;
    ChannelManager* channelManager = nullptr;
    DevResource* devResource = nullptr;
    FileResource* fileResource = nullptr;
    QMap<int, QSharedPointer<Channel>> mapSelectChannels;
    QMap<QString, ZELStudio::ChannalParamSetInfo> paramSetMap;
    double dXNum = 10.0;
    bool traceRunning = false;
    bool paused = false;
    bool xCursorShown = false;
    bool yCursorShown = false;
    QMap<QString, ScopeTaskInfo> taskConfMap;
    int graphStyle = 0;
    bool tracked = false;
    QPixmap screenshot;
    int protocolType = -1;
    QString protocolVersion;
    QCPItemText* memoryAlertText = nullptr;
    QCPTextElement* plotTitle = nullptr;
    int xyAdaptType = 1;
    bool singleYAxisMode = false;
    bool yGridEnabled = true;
    QPointer<QCPGraph> pinnedGraph;

    QSharedPointer<QbrCustomPlot> m_plotHandle;
    ScopePrompts m_prompts;
};

} // namespace TarselMonitor

Q_DECLARE_METATYPE(TarselMonitor::ChannelMap)

// Construction, plot set-up, channels and recording of the oscilloscope
// plot widget.

#include "oscilloscopewidget.h"

#include "base/checkopenglcontextsupportmanager.h"
#include "base/globalsignalmanager.h"
#include "base/haldenuimanager.h"
#include "base/qsingleton.h"
#include "base/zelconfig.h"
#include "channelmanager.h"
#include "devresource.h"
#include "fileresource.h"
#include "linecolors.h"
#include "oscilloscopewidgetui.h"
#include "qdoublerangeslider.h"
#include "scopechannelrecords.h"
#include "store/zelparsermanager.h"

#include <QAction>

#include <cmath>

namespace TarselMonitor {

namespace {

ZELStudio::ZELParserManager* parser()
{
    return ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
}

} // namespace

OscilloscopeWidget::OscilloscopeWidget(std::shared_ptr<ZELStudio::HardwareConfiguration> config, QWidget* parent)
    : QWidget(parent), DeviceFunctionBase(config), ui(new Ui_OscilloscopeWidget)
{
    ui->setupUi(this);
    m_prompts = ScopePrompts::widgetPrompts(this);
    // The plot belongs to the form; the handle the manager and sources share
    // must never delete it.
    m_plotHandle = QSharedPointer<QbrCustomPlot>(ui->widgetCurve, [](QbrCustomPlot*) {});
    const int style = ZELConfig::getUIStyleType();
    lightTheme = (style == 0 || style == 1) ? 1 : 0;
    initWidget();
    xyAdaptType = 1;
}

OscilloscopeWidget::~OscilloscopeWidget()
{
    ui->widgetCurve->removeEventFilter(this);
    ui->widgetCurve->close();
    delete channelManager;
    channelManager = nullptr;
    delete devResource;
    devResource = nullptr;
    delete fileResource;
    fileResource = nullptr;
    delete ui;
}

QbrCustomPlot* OscilloscopeWidget::getPlotInstance() const
{
    return ui->widgetCurve;
}

DevResource* OscilloscopeWidget::createDevResource()
{
    return new DevResource(deviceName, m_plotHandle);
}

OscilloscopeWidget::Theme OscilloscopeWidget::themeColors() const
{
    if (lightTheme)
        return Theme{lightBackground, lightGrid, lightForeground};
    return Theme{darkBackground, darkForeground, darkForeground};
}

void OscilloscopeWidget::initWidget()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    plot->clearItems();
    registerUserType();
    setCustomPlotProperty(plot);
    setPlotOtherProperty();
    setupRangeSlider();
    setupPlotConnecter();
    updateGraphSelectionInteractions();
    plot->installEventFilter(this);
    ZELStudio::QSingleton<ZELStudio::CheckOpenGLContextSupportManager>::getInstance()->setOscilloscopeLineWidth(1);
}

void OscilloscopeWidget::registerUserType()
{
    qRegisterMetaType<QVariant>("QVariant");
    qRegisterMetaType<QVector<double>>("QVector<double>");
    qRegisterMetaType<QSharedPointer<QCPGraphDataContainer>>("QSharedPointer<QCPGraphDataContainer>");
    qRegisterMetaType<QPair<QVector<double>, QVector<double>>>("QPair<QVector<double>, QVector<double>>");
    ZELStudio::registerScopeChannelMetaTypes();
    qRegisterMetaType<ScopeTaskInfo>("TarselMonitor::ScopeTaskInfo");
    qRegisterMetaType<ChannelMap>("QMap<int,QSharedPointer<Channel> >");
}

void OscilloscopeWidget::setCustomPlotProperty(QCustomPlot* plot)
{
    if (!plot)
        return;
    const Theme theme = themeColors();
    plot->setBackground(QBrush(theme.background));
    const QPen gridPen(QBrush(theme.grid), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    const QPen fore(theme.foreground);
    const QCPLineEnding arrow(QCPLineEnding::esSpikeArrow, 8, 10);

    plot->xAxis->grid()->setPen(gridPen);
    plot->xAxis->grid()->setSubGridPen(gridPen);
    plot->xAxis->setBasePen(fore);
    plot->xAxis->setTickPen(fore);
    plot->xAxis->setSubTickPen(fore);
    plot->xAxis->setUpperEnding(arrow);
    plot->xAxis->setTickLabelColor(theme.foreground);
    plot->xAxis->setLabelColor(theme.foreground);
    plot->xAxis2->setBasePen(fore);
    plot->xAxis2->setTickPen(fore);
    plot->xAxis2->setSubTickPen(fore);

    plot->yAxis->setUpperEnding(arrow);
    plot->yAxis->grid()->setPen(gridPen);
    plot->yAxis->grid()->setSubGridPen(gridPen);
    plot->yAxis->setBasePen(fore);
    plot->yAxis->setTickPen(fore);
    plot->yAxis->setSubTickPen(fore);
    plot->yAxis->setTickLabelColor(theme.foreground);
    plot->yAxis->setLabelColor(theme.foreground);
    plot->yAxis2->setBasePen(fore);
    plot->yAxis2->setTickPen(fore);
    plot->yAxis2->setSubTickPen(fore);

    plot->legend->setBrush(lightTheme ? QColor(Qt::white).lighter(100) : QColor(Qt::black).lighter(100));
    const QColor legendText = lightTheme ? QColor(Qt::black) : QColor(Qt::white);
    plot->legend->setTextColor(legendText);
    plot->legend->setSelectedTextColor(legendText);
    plot->legend->setBorderPen(fore);

    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iMultiSelect | QCP::iSelectPlottables
                          | QCP::iSelectAxes | QCP::iSelectLegend);
    if (QCPAxisRect* rect = plot->axisRect(0)) {
        rect->setRangeDrag(Qt::Horizontal | Qt::Vertical);
        rect->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    }
    plot->setNotAntialiasedElements(QCP::aeAll);
    plot->xAxis->grid()->setSubGridVisible(false);
    plot->yAxis->grid()->setSubGridVisible(false);
}

void OscilloscopeWidget::setPlotOtherProperty()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    plot->setAxisCursorSupport(true, QColor(Qt::blue), QColor(Qt::blue));
    plot->setMouseTracking(true);
    plot->axisRect(0)->setupFullAxesBox(false);

    plotTitle = new QCPTextElement(plot, tr("Trace"), QFont(QStringLiteral("sans"), 12, QFont::Bold, false));
    QColor titleColor;
    titleColor.setNamedColor(HaldenUIManager::instance()->getColorValue(QStringLiteral("MAIN_YELLOW_COLOR")));
    plotTitle->setTextColor(titleColor);
    plot->plotLayout()->insertRow(0);
    plot->plotLayout()->addElement(0, 0, plotTitle);

    QFont tickFont = font();
    tickFont.setPointSize(10);
    tickFont.setStyleStrategy(QFont::NoAntialias);
    plot->setNotAntialiasedElements(QCP::aeAll);

    const Theme theme = themeColors();
    plot->yAxis->setTickLabelFont(tickFont);
    plot->yAxis->setLabel(tr("Value"));
    plot->xAxis->grid()->setSubGridVisible(false);
    plot->yAxis->grid()->setSubGridVisible(false);
    plot->yAxis->setVisible(true);

    plot->xAxis->setTickLabelFont(tickFont);
    plot->xAxis->setLabel(tr("Time"));
    plot->xAxis->setTickLength(0, 3);
    plot->xAxis->setTicks(true);
    plot->xAxis->setTickLabels(true);
    plot->xAxis->ticker()->setTickStepStrategy(QCPAxisTicker::tssReadability);
    plot->xAxis->setTickLabelColor(theme.foreground);
    plot->xAxis->setLabelColor(theme.foreground);

    QSharedPointer<QCPAxisTickerTime> timeTicker(new QCPAxisTickerTime);
    timeTicker->setTimeFormat(QStringLiteral("%h:%m:%s.%z"));
    plot->xAxis->setTicker(timeTicker);
    plot->xAxis2->setTicker(timeTicker);

    connect(plot->xAxis, SIGNAL(rangeChanged(QCPRange)), plot->xAxis2, SLOT(setRange(QCPRange)));
    connect(plot->yAxis, SIGNAL(rangeChanged(QCPRange)), plot->yAxis2, SLOT(setRange(QCPRange)),
            Qt::UniqueConnection);
    plot->xAxis->setRange(0, dXNum, Qt::AlignLeft);

    plot->legend->setSelectableParts(QCPLegend::spItems);
    plot->legend->setBrush(QColor(255, 255, 255, 150));
    plot->setMultiSelectModifier(Qt::ControlModifier);
    QFont legendFont = font();
    legendFont.setPointSize(9);
    plot->legend->setFont(legendFont);
    plot->legend->setVisible(true);
    plot->axisRect(0)->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);

    connect(plot->xAxis, SIGNAL(rangeChanged(QCPRange)), this, SLOT(updateXAxisTracker(QCPRange)));
    connect(plot->yAxis, SIGNAL(rangeChanged(QCPRange)), this, SLOT(updateYAxisTracker(QCPRange)),
            Qt::UniqueConnection);
}

void OscilloscopeWidget::setupPlotConnecter()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    connect(plot, &QbrCustomPlot::axisCursorRangeChanged, this, &OscilloscopeWidget::onSliderRangeChanged);
    connect(plot, &QCustomPlot::selectionChangedByUser, this, &OscilloscopeWidget::selectionChanged);
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plot, &QWidget::customContextMenuRequested, this, &OscilloscopeWidget::contextMenuRequest);
    connect(plot->xAxis, SIGNAL(rangeChanged(QCPRange)), this, SLOT(setShowRange(QCPRange)));
    connect(plot, &QbrCustomPlot::enterLeaveWidget, this, &OscilloscopeWidget::onEnterLeaveWidget);
    connect(plot, &QbrCustomPlot::selectZoomRestoreAxis, this, &OscilloscopeWidget::onSelectZoomRestoreAxis);
    connect(ZELStudio::QSingleton<ZELStudio::GlobalSignalManager>::getInstance(),
            &ZELStudio::GlobalSignalManager::updateOscilloscopeGraphLineWidthSignal, this,
            &OscilloscopeWidget::updateOscilloscopeGraphLineWidthSlot);
    connect(this, &OscilloscopeWidget::channelMapChanged, this, &OscilloscopeWidget::onChannelMapChanged);
}

void OscilloscopeWidget::setDeviceName(const QString& name)
{
    DeviceFunctionBase::setDeviceName(name);
    deviceName = name;
    if (channelManager)
        channelManager->setDeviceName(name);
    if (devResource)
        devResource->setDeviceName(name);
}

void OscilloscopeWidget::setProtocolInfo(int type, const QString& version)
{
    DeviceFunctionBase::setProtocolInfo(type, version);
    protocolType = type;
    protocolVersion = version;
}

bool OscilloscopeWidget::cursorsShown() const
{
    return ui->widgetCurve->getXCursor() || ui->widgetCurve->getYCursor();
}

void OscilloscopeWidget::emitCursorInfoIfCursorsShown()
{
    if (cursorsShown())
        emit updateCursorInfoSignal(-1);
}

// ---- sources and channels ----

void OscilloscopeWidget::checkResourceInstanceLib()
{
    if (!channelManager) {
        channelManager = new ChannelManager(m_plotHandle);
        channelManager->setDeviceName(deviceName);
        channelManager->setShowTime(dXNum);
        channelManager->setFileResource(false);
        connect(channelManager, &ChannelManager::showMemoryOverflowAlertInfoSignal, this,
                &OscilloscopeWidget::showMemoryOverflowAlertInfo);
        connect(channelManager, &ChannelManager::updateYAxisTickSignal, this,
                &OscilloscopeWidget::updateYAxisTickSlot);
    }
    if (!devResource) {
        devResource = createDevResource();
        devResource->setDeviceParseManage(getDeviceParseManage());
        connect(devResource, &Resource::scopeAbnormalStoped, this, &OscilloscopeWidget::onScopeAbnormalStoped);
        connect(devResource, &DevResource::adaptiveCoordinatesSignal, this,
                &OscilloscopeWidget::onAdaptiveCoordinates);
    }
}

void OscilloscopeWidget::addOneChannel(int id, ZELStudio::ChannalParamInfo info)
{
    checkResourceInstanceLib();
    makeChannelInstance(QSharedPointer<Channel>(new Channel), id, info);
}

void OscilloscopeWidget::connectChannelAxes()
{
    for (const QSharedPointer<Channel>& channel : mapSelectChannels) {
        QCPAxis* axis = channel ? channel->yAxis().data() : nullptr;
        if (!axis)
            continue;
        connect(axis, SIGNAL(rangeChanged(QCPRange)), this, SLOT(updateYAxisTracker(QCPRange)),
                Qt::UniqueConnection);
        connect(axis, SIGNAL(rangeChanged(QCPRange)), this, SLOT(syncYAxisRangeChangedSlot(QCPRange)),
                Qt::UniqueConnection);
    }
}

void OscilloscopeWidget::makeChannelInstance(QSharedPointer<Channel> channel, const int& id,
                                             ZELStudio::ChannalParamInfo info)
{
    Channel copy;
    channel->setNId(id);
    copy.setNId(id);
    // One colour rule for every id: the table repeats after 34 channels.
    channel->setHColor(lineColorForId(id));
    copy.setHColor(lineColorForId(id));
    channel->setChParam(info);
    copy.setChParam(info);

    switch (info.deviceType) {
    case DeviceBase::MODEL_PLC:
    case DeviceBase::MODEL_MOTION:
        setPlcChannelIntoTraceSettings(channel, copy, info);
        break;
    default:
        if (info.deviceType == DeviceBase::MODEL_SERVO) {
            channel->setSzParamName(info.servo.description);
            channel->setDataType(info.servo.dataType);
            channel->setUnit(info.servo.unit);
            channel->setAxisNo(info.servo.axisNo);
        } else {
            channel->setSzParamName(info.vfd.name);
            channel->setDataType(info.vfd.dataType);
        }
        mapSelectChannels.insert(id, channel);
        devResource->setParamList(mapSelectChannels);
        channelManager->addOneChannel(channel);
        connectChannelAxes();
        emit channelMapChanged(mapSelectChannels);
        emitCursorInfoIfCursorsShown();
        break;
    }

    if (singleYAxisMode && ui->widgetCurve->legend)
        applySingleYAxisPinnedGraphFallback();
    else if (!singleYAxisMode)
        ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::setPlcChannelIntoTraceSettings(const QSharedPointer<Channel>& channel,
                                                        const Channel& scratch,
                                                        const ZELStudio::ChannalParamInfo& info)
{
    const QString name = ZELStudio::plcChannelPath(info.plc);
    channel->setSzParamName(name);
    channel->setDataType(info.plc.dataType);
    Channel copy(scratch);
    copy.setSzParamName(name);
    copy.setDataType(info.plc.dataType);

    ZELStudio::TraceStructure trace = parser()->getTraceManage();
    if (trace.deviceName.compare(deviceName, Qt::CaseInsensitive) != 0)
        return;
    const int id = channel->nId();
    bool held = false;
    for (ZELStudio::TraceTask& task : trace.taskList) {
        if (task.channels.contains(id)) {
            task.channels.insert(id, copy.record());
            held = true;
        }
    }
    if (!held) {
        for (ZELStudio::TraceTask& task : trace.taskList) {
            if (task.plcTask == info.plc.taskName)
                task.channels.insert(id, copy.record());
        }
    }
    mapSelectChannels.insert(id, channel);
    devResource->setParamList(mapSelectChannels);
    devResource->setTaskConf(taskConfMap);
    channelManager->addOneChannel(channel);
    parser()->setTraceManage(trace);
}

void OscilloscopeWidget::showBudgetRefusal(int id)
{
    m_prompts.warning(tr("Warning"), tr("Channal number exceeds"));
    emit clearChannelConfig(id);
}

void OscilloscopeWidget::setupOneChannel(int id, ZELStudio::ChannalParamInfo info)
{
    const DeviceKind kind = static_cast<DeviceKind>(info.deviceType);
    QSharedPointer<Channel> found;
    for (const QSharedPointer<Channel>& channel : mapSelectChannels) {
        if (channel && channel->nId() == id) {
            found = channel;
            break;
        }
    }
    if (found) {
        found->setChParam(info);
        if (channelManager)
            channelManager->changeChannel(found);
        if (channalWidthOverFlow(kind, info, true)) {
            showBudgetRefusal(id);
            if (channelManager)
                channelManager->deleteOneChannel(id);
            // An over-budget record left in the map would refuse every later
            // start: the channel leaves the map with its graph.
            mapSelectChannels.remove(id);
            if (devResource)
                devResource->setParamList(mapSelectChannels);
            emit channalSetProcess(getChannelByteCount());
            emit channelMapChanged(mapSelectChannels);
            return;
        }
    } else {
        if (channalWidthOverFlow(kind, info, false)) {
            showBudgetRefusal(id);
            return;
        }
        addOneChannel(id, info);
    }
    emit channalSetProcess(getChannelByteCount());
    ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::onDescriptionChanged(int channelIndex, ZELStudio::ChannalParamInfo pInfo)
{
    setupOneChannel(channelIndex, pInfo);
    emit channelMapChanged(mapSelectChannels);
    emitCursorInfoIfCursorsShown();
}

void OscilloscopeWidget::onColorChanged(int channel, QColor color)
{
    if (!channelManager) {
        ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    for (const QSharedPointer<Channel>& entry : mapSelectChannels) {
        if (entry && entry->nId() == channel)
            entry->setHColor(color);
    }
    channelManager->channelColorChanged(channel, color);
    ZELStudio::TraceStructure trace = parser()->getTraceManage();
    if (trace.deviceName.compare(deviceName, Qt::CaseInsensitive) == 0) {
        for (ZELStudio::TraceTask& task : trace.taskList) {
            auto it = task.channels.find(channel);
            if (it != task.channels.end())
                it->setHColor(color);
        }
        parser()->setTraceManage(trace);
    }
    ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::refitForGroup(int groupId)
{
    GroupSet groups;
    if (groupId != -1)
        groups.insert(QVariant(groupId));
    switch (xyAdaptType) {
    case 2:
        setSyncForY(groups);
        break;
    case 4:
        setFlatForY();
        break;
    case 0:
    case 1:
    case 3:
        setJustifyForY(groups);
        break;
    default:
        break;
    }
}

void OscilloscopeWidget::onGroupIDChanged(int channel, int groupID)
{
    int old = -1;
    for (const QSharedPointer<Channel>& entry : mapSelectChannels) {
        if (entry && entry->nId() == channel) {
            old = entry->groupID();
            entry->setGroupID(groupID);
            break;
        }
    }
    if (old == groupID)
        return;
    refitForGroup(groupID);
}

void OscilloscopeWidget::changeScaling(int channel, double value, double (Channel::*get)() const,
                                       void (Channel::*set)(const double&))
{
    double old = 0;
    int group = -1;
    for (const QSharedPointer<Channel>& entry : mapSelectChannels) {
        if (entry && entry->nId() == channel) {
            old = ((*entry).*get)();
            group = entry->groupID();
            ((*entry).*set)(value);
            break;
        }
    }
    if (std::abs(old - value) < 1e-6)
        return;
    refitForGroup(group);
    emitCursorInfoIfCursorsShown();
}

void OscilloscopeWidget::onFactorChanged(int channel, double value)
{
    changeScaling(channel, value, &Channel::getFactor, &Channel::setFactor);
}

void OscilloscopeWidget::onOffsetChanged(int channel, double value)
{
    changeScaling(channel, value, &Channel::getOffset, &Channel::setOffset);
}

void OscilloscopeWidget::onDeleteChannal(int channel)
{
    if (!mapSelectChannels.isEmpty()) {
        if (channelManager) {
            channelManager->deleteOneChannel(channel);
            channelManager->setShowTime(dXNum);
        }
    } else if (channelManager) {
        channelManager->clearYAxies();
    }
    mapSelectChannels.remove(channel);
    if (devResource)
        devResource->setParamList(mapSelectChannels);
    emit channalSetProcess(getChannelByteCount());
    emit channelMapChanged(mapSelectChannels);
    emitCursorInfoIfCursorsShown();
    if (singleYAxisMode && ui->widgetCurve->legend)
        applySingleYAxisPinnedGraphFallback();
    else if (!singleYAxisMode)
        ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::removeAllGraphs()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    pinnedGraph = nullptr;
    plot->clearGraphs();
    if (QCPAxisRect* rect = plot->axisRect(0)) {
        const Theme theme = themeColors();
        const QList<QCPAxis*> left = rect->axes(QCPAxis::atLeft);
        for (int i = 0; i < left.size(); ++i) {
            QCPAxis* axis = left.at(i);
            if (i > 0) {
                rect->removeAxis(axis);
                continue;
            }
            axis->setVisible(true);
            axis->setLabel(tr("Value"));
            const QPen pen(theme.foreground);
            axis->setBasePen(pen);
            axis->setTickPen(pen);
            axis->setSubTickPen(pen);
            axis->setTickLabelColor(theme.foreground);
            axis->setLabelColor(theme.foreground);
        }
    }
    if (devResource)
        devResource->setContainerValue(SampleBufferMap());
    if (fileResource) {
        fileResource->setChannelMap(ChannelMap());
        fileResource->setContainerValue(SampleBufferMap());
    }
    emit deleteAllChannal();
    if (singleYAxisMode && plot->legend)
        applySingleYAxisPinnedGraphFallback();
    else if (!singleYAxisMode)
        plot->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::removeGraphsData()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    for (int i = 0; i < plot->graphCount(); ++i)
        plot->graph(i)->data()->clear();
    emitCursorInfoIfCursorsShown();
    if (devResource)
        devResource->clearPauseData(true);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::onChannelMapChanged(QMap<int, QSharedPointer<Channel>> map)
{
    QMap<QString, ChannelTracerTipsInfo> tips;
    for (const QSharedPointer<Channel>& channel : map) {
        if (!channel || !channel->Graph())
            continue;
        ChannelTracerTipsInfo info;
        info.name = channel->Graph()->name();
        info.unit = channel->Unit();
        info.decimals = channel->getDecimalPoint();
        tips.insert(info.name.toUpper(), info);
    }
    ui->widgetCurve->setChannelTipsInfo(tips);
}

void OscilloscopeWidget::onTaskConfigurationChanged(ScopeTaskInfo info)
{
    taskConfMap.insert(info.plcTaskName, info);
    if (devResource)
        devResource->setTaskConf(taskConfMap);
}

void OscilloscopeWidget::onDeleteTask(QString task)
{
    taskConfMap.remove(task);
    if (devResource)
        devResource->setTaskConf(taskConfMap);
}

// ---- recording ----

bool OscilloscopeWidget::setTraceEnable(bool enabled)
{
    if (!enabled) {
        if (!devResource)
            return false;
        showMemoryOverflowAlertInfo(true, false);
        const bool stopped = devResource->stop();
        traceRunning = false;
        paused = false;
        pauseEnable(false);
        return stopped;
    }
    for (const QSharedPointer<Channel>& channel : mapSelectChannels) {
        if (!channel)
            continue;
        const ZELStudio::ChannalParamInfo info = channel->ChParam();
        if (channalWidthOverFlow(static_cast<DeviceKind>(info.deviceType), info, true)) {
            m_prompts.warning(tr("Warning"), tr("Channal number exceeds"));
            return false;
        }
    }
    return setupStartTrace();
}

bool OscilloscopeWidget::setupStartTrace()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    if (fileResource && !fileResource->getImportFilePath().isEmpty()) {
        fileResource->clearImportFilePath();
        emit restoreFreq();
    }
    if (devResource) {
        devResource->setParamList(mapSelectChannels);
        if (channelManager) {
            channelManager->addLibChannel(mapSelectChannels, devResource);
            channelManager->setShowTime(dXNum);
        }
        plot->replot(QCustomPlot::rpQueuedReplot);
    }
    for (int i = 0; i < plot->graphCount(); ++i)
        plot->graph(i)->data()->clear();
    switch (graphStyle) {
    case 1:
        setScatterPlot(true);
        break;
    case 0:
        setLineStyle(true);
        break;
    case 2:
        setPointStyle(true);
        break;
    case 3:
        setSquareWavePlot(true);
        break;
    default:
        break;
    }
    if (mapSelectChannels.isEmpty() || !devResource)
        return false;
    devResource->setProtocolInfo(protocolType, protocolVersion);
    traceRunning = devResource->start();
    return traceRunning;
}

void OscilloscopeWidget::pauseStart()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    paused = !action->data().toBool();
    pauseEnable(paused);
}

void OscilloscopeWidget::pauseEnable(bool pause)
{
    if (channelManager) {
        if (pause)
            channelManager->pauseShow();
        else
            channelManager->continueShow();
    }
    if (devResource)
        devResource->setPause(pause);
}

void OscilloscopeWidget::setDXNum(double value)
{
    dXNum = value;
    if (channelManager && !channelManager->bFileResource())
        channelManager->setShowTime(value);
}

void OscilloscopeWidget::setDefault(bool flag, double value)
{
    if (flag) {
        dXNum = value;
        return;
    }
    dXNum = 10;
    ui->widgetCurve->xAxis->setRange(0, 10);
    ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::setSampleMinCycleTime(const QString& text)
{
    if (devResource)
        devResource->setSampleMinCycleTime(text);
}

void OscilloscopeWidget::setScriptTriggerOsc(bool on)
{
    if (devResource)
        devResource->setScriptTriggerOsc(on);
}

void OscilloscopeWidget::stopServoCapture()
{
    if (devResource)
        devResource->stopServoCapture();
}

void OscilloscopeWidget::onScopeAbnormalStoped()
{
    emit signalScopeStop();
}

void OscilloscopeWidget::showMemoryOverflowAlertInfo(bool removed, bool removePauseData)
{
    QbrCustomPlot* plot = ui->widgetCurve;
    if (removed) {
        if (memoryAlertText) {
            plot->removeItem(memoryAlertText);
            memoryAlertText = nullptr;
        }
    } else {
        if (!memoryAlertText) {
            memoryAlertText = new QCPItemText(plot);
            memoryAlertText->setPositionAlignment(Qt::AlignTop | Qt::AlignHCenter);
            memoryAlertText->position->setType(QCPItemPosition::ptAxisRectRatio);
            memoryAlertText->position->setCoords(0.5, 0.1);
            memoryAlertText->setText(tr("Memory usage is too high, please close other applications"));
            memoryAlertText->setFont(QFont(QStringLiteral("sans"), 12));
            memoryAlertText->setPen(QPen(Qt::red));
            memoryAlertText->setPadding(QMargins(5, 5, 5, 5));
        }
        if (removePauseData && devResource && paused)
            devResource->clearPauseData(false);
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

} // namespace TarselMonitor

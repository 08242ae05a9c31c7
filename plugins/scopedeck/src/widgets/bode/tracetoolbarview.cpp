#include "tracetoolbarview.h"

#include "base/globalsignalmanager.h"
#include "base/qsingleton.h"
#include "base/zelconfig.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

// The tool-bar icons live in this static library's own resource file.
static void initBodeIcons()
{
    Q_INIT_RESOURCE(bodeicons);
}

namespace ZELStudio {

namespace {

const QString kLinePlot = QStringLiteral(":/icons/image/line_plot.png");
const QString kScatterPlot = QStringLiteral(":/icons/image/scatter_plot.png");
const QString kTagPlotPoint = QStringLiteral(":/icons/image/tag_plot_point.png");
const QString kSquareWave = QStringLiteral(":/icons/image/square_wave.png");
const QString kAxisXAdapt = QStringLiteral(":/icons/image/axisXAdapt.png");
const QString kAxisYAdapt = QStringLiteral(":/icons/image/axisYAdapt.png");
const QString kAxisYAlignment = QStringLiteral(":/icons/image/axisYAlignment.png");
const QString kAxisDefault = QStringLiteral(":/icons/image/axisDefault.png");
const QString kExportData = QStringLiteral(":/icons/image/export_data.png");
const QString kPlayCurve = QStringLiteral(":/icons/image/play_curve.png");
const QString kStopCurve = QStringLiteral(":/icons/image/stop_curve.png");

} // namespace

TraceToolBarView::TraceToolBarView(QWidget* parent) : QWidget(parent)
{
    initBodeIcons();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TraceToolBarView"));
    resize(397, 16);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setWindowTitle(tr("Form"));
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setContentsMargins(6, 0, 6, 0);
    auto* inner = new QHBoxLayout;
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    outer->addLayout(inner);
    initView();
}

TraceToolBarView::~TraceToolBarView() = default;

QAction* TraceToolBarView::menuEntry(QMenu* menu, const QString& iconPath, const QString& text)
{
    QAction* action = menu->addAction(ZELConfig::getIcon(iconPath), text);
    action->setIconText(text);
    action->setCheckable(true);
    return action;
}

void TraceToolBarView::initView()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setOrientation(Qt::Horizontal);
    m_toolBar->setContextMenuPolicy(Qt::NoContextMenu);
    m_toolBar->setMovable(true);
    m_toolBar->setFloatable(true);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (auto* inner = findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout")))
        inner->addWidget(m_toolBar);

    auto* styleMenu = new QMenu(QStringLiteral("actionMenu"), this);
    m_lineDiagram = menuEntry(styleMenu, kLinePlot, tr("Line diagram"));
    m_scatterDiagram = menuEntry(styleMenu, kScatterPlot, tr("Scatter diagram"));
    m_pointIdentification = menuEntry(styleMenu, kTagPlotPoint, tr("Point identification"));
    m_squareWave = menuEntry(styleMenu, kSquareWave, tr("Square wave"));
    m_styleGroup = new QActionGroup(this);
    m_styleGroup->setExclusive(true);
    for (QAction* a : styleActions())
        m_styleGroup->addAction(a);
    m_lineDiagram->setChecked(true);
    connect(m_styleGroup, &QActionGroup::triggered, this, &TraceToolBarView::styleChanged);

    auto* axisMenu = new QMenu(QStringLiteral("subAxismenu"), this);
    m_xAdaptive = menuEntry(axisMenu, kAxisXAdapt, tr("X Adaptive"));
    m_yAdaptive = menuEntry(axisMenu, kAxisYAdapt, tr("Y Adaptive"));
    m_yAlignment = menuEntry(axisMenu, kAxisYAlignment, tr("Y Alignment"));
    m_xyAdaptive = menuEntry(axisMenu, kAxisDefault, tr("XY Adaptive"));
    m_axisGroup = new QActionGroup(this);
    m_axisGroup->setExclusive(true);
    for (QAction* a : axisActions())
        m_axisGroup->addAction(a);
    m_yAdaptive->setChecked(true);
    connect(m_axisGroup, &QActionGroup::triggered, this, &TraceToolBarView::axisOperatorChanged);

    auto* exportMenu = new QMenu(QStringLiteral("expMenu"), this);
    m_bodeDiagram = menuEntry(exportMenu, kExportData, tr("Bode diagram"));
    m_bodeDiagram->setChecked(true);
    m_sampledData = menuEntry(exportMenu, kExportData, tr("Sampled data"));
    m_sampledData->setCheckable(false);
    connect(m_bodeDiagram, &QAction::triggered, this, &TraceToolBarView::exportBodeGraphicData);
    connect(m_sampledData, &QAction::triggered, this, &TraceToolBarView::exportGraphicData);

    auto* optionMenu = new QMenu(QStringLiteral("optionMenu"), this);
    m_xGrid = menuEntry(optionMenu, QStringLiteral(":/icons/image/x_cursor.png"), tr("X Grid"));
    m_yGrid = menuEntry(optionMenu, QStringLiteral(":/icons/image/y_cursor.png"), tr("Y Grid"));
    m_xGrid->setChecked(true);
    m_yGrid->setChecked(true);
    connect(m_xGrid, &QAction::toggled, this, &TraceToolBarView::showXGrid);
    connect(m_yGrid, &QAction::toggled, this, &TraceToolBarView::showYGrid);

    auto entryWithMenu = [this](QMenu* submenu, const QString& iconPath, const QString& text) {
        QAction* entry = new QAction(ZELConfig::getIcon(iconPath), text, this);
        entry->setMenu(submenu);
        m_toolBar->addAction(entry);
        if (auto* button = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(entry)))
            button->setPopupMode(QToolButton::MenuButtonPopup);
        return entry;
    };
    auto plainEntry = [this](const QString& iconPath, const QString& text, bool checkable) {
        QAction* entry = new QAction(ZELConfig::getIcon(iconPath), text, this);
        entry->setCheckable(checkable);
        m_toolBar->addAction(entry);
        return entry;
    };

    m_style = entryWithMenu(styleMenu, kLinePlot, tr("Style"));
    m_dataTracking = plainEntry(QStringLiteral(":/icons/image/show_track.png"), tr("Data tracking"), true);
    connect(m_dataTracking, &QAction::toggled, this, &TraceToolBarView::changeTrack);
    m_selectZoom = plainEntry(QStringLiteral(":/icons/image/param_show.png"), tr("Select zoom"), true);
    connect(m_selectZoom, &QAction::toggled, this, &TraceToolBarView::changeSelectZoom);
    m_axis = entryWithMenu(axisMenu, kAxisYAdapt, tr("Coordinate axis"));
    connect(m_axis, &QAction::triggered, this, &TraceToolBarView::axisTriggered);
    m_import = plainEntry(QStringLiteral(":/icons/image/import_data.png"), tr("Import"), false);
    connect(m_import, &QAction::triggered, this, &TraceToolBarView::importBodeGraphicData);
    m_export = entryWithMenu(exportMenu, kExportData, tr("Export"));
    connect(m_export, &QAction::triggered, this, &TraceToolBarView::exportBodeGraphicData);
    m_option = entryWithMenu(optionMenu, QStringLiteral(":/icons/image/optionIcon.png"), tr("Option"));
    m_run = plainEntry(kPlayCurve, tr("Scan frequency"), false);
    m_run->setToolTip(tr("Run"));
    m_run->setEnabled(m_online);
    connect(m_run, &QAction::triggered, this, &TraceToolBarView::startStopCollect);
}

QList<QAction*> TraceToolBarView::styleActions() const
{
    return {m_lineDiagram, m_scatterDiagram, m_pointIdentification, m_squareWave};
}

QList<QAction*> TraceToolBarView::axisActions() const
{
    return {m_xAdaptive, m_yAdaptive, m_yAlignment, m_xyAdaptive};
}

void TraceToolBarView::updateOnlineState(bool online)
{
    m_online = online;
    m_run->setEnabled(online);
}

int TraceToolBarView::getLineType() const
{
    const int index = styleActions().indexOf(m_styleGroup->checkedAction());
    return index < 0 ? 0 : index;
}

int TraceToolBarView::getXYAxisAdaptType() const
{
    const int index = axisActions().indexOf(m_axisGroup->checkedAction());
    return index < 0 ? 1 : index;
}

bool TraceToolBarView::isDataTrack() const
{
    return m_dataTracking->isChecked();
}

bool TraceToolBarView::isSelectZoom() const
{
    return m_selectZoom->isChecked();
}

bool TraceToolBarView::isShowXGrid() const
{
    return m_xGrid->isChecked();
}

bool TraceToolBarView::isShowYGrid() const
{
    return m_yGrid->isChecked();
}

void TraceToolBarView::styleChanged(QAction* action)
{
    static const QStringList icons = {kLinePlot, kScatterPlot, kTagPlotPoint, kSquareWave};
    const int index = styleActions().indexOf(action);
    if (index >= 0)
        m_style->setIcon(ZELConfig::getIcon(icons.at(index)));
    emit changeGraphicLineType(getLineType());
}

void TraceToolBarView::axisOperatorChanged(QAction* action)
{
    static const QStringList icons = {kAxisXAdapt, kAxisYAdapt, kAxisYAlignment, kAxisDefault};
    const int index = axisActions().indexOf(action);
    if (index >= 0)
        m_axis->setIcon(ZELConfig::getIcon(icons.at(index)));
    emit changeXYAdaptType(getXYAxisAdaptType());
}

void TraceToolBarView::axisTriggered()
{
    emit changeXYAdaptType(getXYAxisAdaptType());
}

void TraceToolBarView::startStopCollect()
{
    // A disabled run action is triggered from code only; it asks nothing.
    if (!m_run->isEnabled())
        return;
    m_run->setEnabled(false);
    const QString tip = m_run->toolTip();
    if (tip.contains(tr("Run"), Qt::CaseInsensitive))
        emit startCollect();
    else if (tip.contains(tr("Stop"), Qt::CaseInsensitive))
        emit stopCollect();
    // One press a second: a scan start or stop is not asked for twice.
    QTimer::singleShot(1000, this, [this] { m_run->setEnabled(m_online); });
}

void TraceToolBarView::setScanControlsEnabled(bool enabled)
{
    for (QAction* action : {m_import, m_bodeDiagram, m_sampledData, m_export})
        action->setEnabled(enabled);
}

void TraceToolBarView::startedCollect()
{
    QSingleton<GlobalSignalManager>::getInstance()->setMechanicalAnalysisStartState(true);
    m_run->setToolTip(tr("Stop"));
    m_run->setIcon(ZELConfig::getIcon(kStopCurve));
    setScanControlsEnabled(false);
}

void TraceToolBarView::stopedCollect()
{
    QSingleton<GlobalSignalManager>::getInstance()->setMechanicalAnalysisStartState(false);
    m_run->setToolTip(tr("Run"));
    m_run->setIcon(ZELConfig::getIcon(kPlayCurve));
    setScanControlsEnabled(true);
}

} // namespace ZELStudio

// Dock layout of the main window: central area, side docks, the default
// docking state of a project and the expert-mode grid.

#include "zelstudiodockviewer.h"

#include <algorithm>

#include "docking/autohidesidebar.h"
#include "docking/docklayouthelpers.h"
#include "widgets/menuactionmanager.h"
#include "seams/bottompanes.h"
#include "seams/catalogueviews.h"
#include "zelprojecttreeviewer.h"


#include "base/qsingleton.h"

#include <qtadvanceddocking/DockAreaTitleBar.h>
#include <qtadvanceddocking/DockWidgetTab.h>
#include <qtadvanceddocking/DockAreaWidget.h>
#include <qtadvanceddocking/DockSplitter.h>
#include <qtadvanceddocking/FloatingDockContainer.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace ZELStudio {

void ZelStudioDockViewer::createContent()
{
    auto* central = new ZELDockWidget(tr("central"));
    central->setObjectName(QStringLiteral("CentralDockWidget"));
    auto* centralContent = new QWidget(this);
    centralContent->setObjectName(QStringLiteral("CentralWidget"));
    central->setWidget(centralContent);
    central->setFeature(ads::CDockWidget::NoTab, true);
    m_centralArea = m_dockManager->setCentralWidget(central);

    m_projectDock = new ZELDockWidget(tr("Project"));
    m_projectDock->setObjectName(QStringLiteral("ProjectDockWidget"));
    m_projectDock->setWidget(m_projectTree);
    connect(m_projectDock, &ads::CDockWidget::viewToggled, this, &ZelStudioDockViewer::projectDockChanged);

    auto makeSideDock = [this](const QString& name, const QString& title, QWidget* content) {
        auto* dock = new ZELDockWidget(title);
        dock->setObjectName(name);
        dock->setFeature(ads::CDockWidget::DockWidgetMovable, false);
        dock->setFeature(ads::CDockWidget::DockWidgetFloatable, false);
        dock->setFeature(ads::CDockWidget::CustomCloseHandling, true);
        dock->setWidget(content);
        dock->setCurrentItem(nullptr);
        connect(dock, &ads::CDockWidget::viewToggled, this, &ZelStudioDockViewer::projectDockChanged);
        connect(dock, &ads::CDockWidget::closeRequested, this, &ZelStudioDockViewer::libAndDeviceListDockClose);
        return dock;
    };
    m_libDock = makeSideDock(QStringLiteral("LibManageDockWidget"), tr("Library management"), m_libManager);
    m_deviceListDock = makeSideDock(QStringLiteral("DeviceListDockWidget"), tr("Device list"), m_deviceListViewer);

    setDefaultDockPosition();

    // Until the lower dock manager places the lower panes itself, they sit
    // in one dock below the editors.
    m_bottomDock = new ZELDockWidget(tr("Output"));
    m_bottomDock->setObjectName(QStringLiteral("SystemDockWidget"));
    m_bottomDock->setWidget(m_systemDockManager, ads::CDockWidget::ForceNoScrollArea);
    m_bottomDock->setFeature(ads::CDockWidget::DockWidgetFloatable, false);
    if (ads::CDockAreaWidget* bottom =
            m_dockManager->addDockWidget(ads::BottomDockWidgetArea, m_bottomDock, m_centralArea))
        bottom->titleBar()->hide();

    QPointer<ZelStudioDockViewer> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->captureDefaultDockingStateIfNeeded();
    });
}

void ZelStudioDockViewer::setDefaultDockPosition()
{
    m_dockManager->addDockWidget(ads::LeftDockWidgetArea, m_projectDock);
}

void ZelStudioDockViewer::showNetworkCatalogue(const QString& deviceName)
{
    if (!m_networkTree)
        return;
    m_networkTree->initNetworkConfigurationTree(deviceName);
    if (!m_dockManager || !m_deviceListDock)
        return;
    if (!m_deviceListDock->dockAreaWidget())
        m_dockManager->addDockWidget(ads::RightDockWidgetArea, m_deviceListDock);
    else if (m_deviceListDock->isClosed())
        m_deviceListDock->toggleView(true);
    if (m_deviceListViewer)
        m_deviceListViewer->setCurrentWidget(m_networkTree);
}

void ZelStudioDockViewer::captureDefaultDockingStateIfNeeded()
{
    if (!m_dockManager || !m_defaultDockingState.isEmpty())
        return;
    const QRect r = m_dockManager->geometry();
    if (r.right() - r.left() <= 198)
        return;
    applyProjectTreeDefaultDockWidth();
    // The lower panes take a third of the height below the editors.
    if (m_bottomDock && m_bottomDock->dockAreaWidget()) {
        if (ads::CDockSplitter* splitter =
                DockLayout::findSplitterByOrientation(m_bottomDock->dockAreaWidget(), Qt::Vertical)) {
            const int span = DockLayout::effectiveSplitterSpan(splitter, m_dockManager);
            if (span > 0)
                splitter->setSizes({span - span / 3, span / 3});
        }
    }
    m_defaultDockingState = m_dockManager->saveState(0);
}

void ZelStudioDockViewer::applyProjectTreeDefaultDockWidth()
{
    if (!m_projectDock || !m_dockManager)
        return;
    ads::CDockAreaWidget* area = m_projectDock->dockAreaWidget();
    if (!area)
        return;
    ads::CDockSplitter* splitter = DockLayout::findSplitterByOrientation(area, Qt::Horizontal);
    if (!splitter)
        return;
    const int span = DockLayout::effectiveSplitterSpan(splitter, m_dockManager);
    const QList<int> sizes = DockLayout::projectTreeSplit(splitter, area, span);
    if (!sizes.isEmpty())
        splitter->setSizes(sizes);
}

void ZelStudioDockViewer::refreshCentralArea()
{
    if (m_dockManager && m_dockManager->centralWidget())
        m_centralArea = m_dockManager->centralWidget()->dockAreaWidget();
}

void ZelStudioDockViewer::resetDockLayoutForProjectSession()
{
    if (!m_dockManager)
        return;
    captureDefaultDockingStateIfNeeded();
    if (m_defaultDockingState.isEmpty())
        return;
    m_gridBuilt = false;
    m_gridLeft = m_gridCentral = m_gridLeftBottom = m_gridBottom = nullptr;
    m_fixedLayoutState.clear();
    m_dockManager->setUpdatesEnabled(false);
    const auto floating = m_dockManager->floatingWidgets();
    for (ads::CFloatingDockContainer* container : floating)
        container->close();
    m_dockManager->restoreState(m_defaultDockingState, 0);
    refreshCentralArea();
    ensureProjectTreeNormalDock();
    applyProjectTreeDefaultDockWidth();
    m_dockManager->setUpdatesEnabled(true);
    m_dockManager->update();
}

void ZelStudioDockViewer::ensureProjectTreeNormalDock()
{
    if (!m_dockManager || !m_projectDock)
        return;
    if (m_projectDock->isAutoHide())
        m_projectDock->setAutoHide(false, SideBarNone);
    if (m_projectDock->isClosed())
        m_projectDock->toggleView(true);
    if (m_projectDock->isFloating() || !m_projectDock->dockAreaWidget())
        m_dockManager->addDockWidget(ads::LeftDockWidgetArea, m_projectDock);
}

void ZelStudioDockViewer::ensureProjectTreeAutoHideDock()
{
    if (!m_dockManager || !m_projectDock || !m_projectTree)
        return;
    if (m_projectDock->isClosed() && !m_projectDock->isAutoHide())
        m_projectDock->toggleView(true);
    if (!m_projectDock->isAutoHide()) {
        if (m_projectDock->isFloating() || !m_projectDock->dockAreaWidget())
            m_dockManager->addAutoHideDockWidget(SideBarLeft, m_projectDock);
        else
            m_projectDock->toggleAutoHide(SideBarLeft);
    }
    if (AutoHideContainer* container = m_projectDock->autoHideDockContainer()) {
        container->setSize(255);
        container->collapseView(true);
    }
}

void ZelStudioDockViewer::onExpertModeFixedWindowLayout()
{
    if (m_restoringLayout || !m_dockManager || !m_centralArea)
        return;
    restoreFixedWindowLayout();
}

void ZelStudioDockViewer::restoreFixedWindowLayout()
{
    m_restoringLayout = true;
    showLayoutRestoringOverlay();
    m_dockManager->setUpdatesEnabled(false);

    closeNonLayoutDockedWindows();
    if (m_fixedLayoutState.isEmpty() || !m_projectDock || m_projectDock->isAutoHide())
        ensureProjectTreeAutoHideDock();

    QList<ads::CDockWidget*> docks;
    for (int type = 0; type < 5; ++type)
        docks.append(ensureLayoutBusinessDock(type));
    if (std::all_of(docks.cbegin(), docks.cend(), [](ads::CDockWidget* dock) { return dock == nullptr; })) {
        finishLayoutRestoreSession();
        return;
    }
    applyCenterGridLayout(docks);
}

void ZelStudioDockViewer::closeNonLayoutDockedWindows()
{
    QList<ads::CDockWidget*> keep;
    for (int type = 0; type < 5; ++type) {
        QTreeWidgetItem* item = m_projectTree->findLayoutWindowTreeItem(ZELProjectTreeViewer::LayoutWindowType(type));
        if (!item)
            continue;
        const auto info = item->data(0, Qt::UserRole).value<ProjectTreeNodeInfo>();
        if (info.bindWidget)
            keep.append(m_dockManager->findDockWidget(info.bindWidget));
    }
    const auto all = m_dockManager->dockWidgetsMap();
    for (ads::CDockWidget* dock : all) {
        // The lower panes are not part of the layout (their manager places them).
        if (dock == m_dockManager->centralWidget() || dock == m_projectDock || dock == m_bottomDock
            || keep.contains(dock))
            continue;
        if (!dock->isClosed() && !dock->isInFloatingContainer())
            dock->toggleView(false);
    }
}

ads::CDockWidget* ZelStudioDockViewer::ensureLayoutBusinessDock(int type)
{
    if (!m_dockManager || !m_projectTree || !m_centralArea)
        return nullptr;
    QTreeWidgetItem* item = m_projectTree->findLayoutWindowTreeItem(ZELProjectTreeViewer::LayoutWindowType(type));
    if (!item)
        return nullptr;
    const auto info = item->data(0, Qt::UserRole).value<ProjectTreeNodeInfo>();
    if (!info.bindWidget)
        return nullptr;
    ads::CDockWidget* dock = m_dockManager->findDockWidget(info.bindWidget);
    if (!dock) {
        info.bindWidget->setWhatsThis(info.deviceName);
        dock = qobject_cast<ads::CDockWidget*>(
            insertCentralDock(info.deviceName, info.nodeName.section(QLatin1Char('('), 0, 0), info.bindWidget, item));
        if (dock)
            dock->tabWidget()->setToolTip(dock->windowTitle());
    }
    prepareLayoutDockWidget(dock);
    return dock;
}

void ZelStudioDockViewer::prepareLayoutDockWidget(ads::CDockWidget* dock)
{
    if (!dock || !m_dockManager)
        return;
    if (dock->isClosed())
        dock->toggleView(true);
    if (auto* own = qobject_cast<ZELDockWidget*>(dock); own && own->isAutoHide())
        own->setAutoHide(false, SideBarNone);
    if (dock->isInFloatingContainer() && m_centralArea)
        m_dockManager->addDockWidgetTabToArea(dock, m_centralArea);
}

void ZelStudioDockViewer::applyCenterGridLayout(const QList<ads::CDockWidget*>& docks)
{
    if (!m_dockManager || !m_centralArea) {
        finishLayoutRestoreSession();
        return;
    }
    ads::CDockWidget* d1 = docks.value(1);
    if (isCenterGridLayoutValid(docks)) {
        // Nothing moved since the grid was made: nothing to restore or build.
        if (m_projectDock && !m_projectDock->isAutoHide())
            ensureProjectTreeAutoHideDock();
        syncGridAreaPointersFromLayoutDocks(docks);
        m_gridBuilt = d1 != nullptr;
    } else {
        bool restored = false;
        if (!m_fixedLayoutState.isEmpty() && d1 && m_dockManager->restoreState(m_fixedLayoutState, 0)) {
            refreshCentralArea();
            restored = isCenterGridLayoutValid(docks);
            if (restored) {
                syncGridAreaPointersFromLayoutDocks(docks);
                m_gridBuilt = true;
            }
        }
        if (!restored) {
            // A restored state leaves every dock it does not name closed
            // and without an area; opened again such a dock would float.
            // Put the layout windows back into the central area first.
            for (ads::CDockWidget* dock : docks) {
                if (dock && (dock->isClosed() || !dock->dockAreaWidget()) && m_centralArea)
                    m_dockManager->addDockWidgetTabToArea(dock, m_centralArea);
                prepareLayoutDockWidget(dock);
            }
            if (m_projectDock && !m_projectDock->isAutoHide())
                ensureProjectTreeAutoHideDock();
            buildCenterGridLayoutDirect(docks);
            if (m_gridBuilt)
                m_fixedLayoutState = m_dockManager->saveState(0);
        }
    }
    if (!m_dockManagerFiltered) {
        m_dockManager->installEventFilter(this);
        m_dockManagerFiltered = true;
    }
    scheduleCenterGridRatioApply();
}

bool ZelStudioDockViewer::isCenterGridLayoutValid(const QList<ads::CDockWidget*>& docks) const
{
    ads::CDockWidget* d0 = docks.value(0);
    ads::CDockWidget* d1 = docks.value(1);
    ads::CDockWidget* d2 = docks.value(2);
    ads::CDockWidget* d3 = docks.value(3);
    ads::CDockWidget* d4 = docks.value(4);
    QList<ads::CDockAreaWidget*> areas;
    for (int i = 0; i < docks.size(); ++i) {
        ads::CDockWidget* dock = docks.at(i);
        if (!dock)
            continue;
        const auto* own = qobject_cast<ZELDockWidget*>(dock);
        if (dock->isInFloatingContainer() || (own && own->isAutoHide()) || dock->isClosed())
            return false;
        ads::CDockAreaWidget* area = dock->dockAreaWidget();
        // Monitor and jog share their area; any other two docks may not.
        if (i == 4 && d3) {
            if (area != d3->dockAreaWidget())
                return false;
            continue;
        }
        if (area && areas.contains(area))
            return false;
        areas.append(area);
    }
    if (!d1 || !d1->dockAreaWidget() || d1->dockAreaWidget() != m_centralArea)
        return false;
    if (d0) {
        if (!d0->dockAreaWidget() || !DockLayout::areAreasSplitBy(d0->dockAreaWidget(), m_centralArea, Qt::Horizontal, 0))
            return false;
        if (d2 && (!d2->dockAreaWidget()
                   || !DockLayout::areAreasSplitBy(d0->dockAreaWidget(), d2->dockAreaWidget(), Qt::Vertical, 0)))
            return false;
    }
    ads::CDockWidget* bottom = d3 ? d3 : d4;
    if (!bottom || !bottom->dockAreaWidget())
        return true;
    return DockLayout::areAreasSplitBy(m_centralArea, bottom->dockAreaWidget(), Qt::Vertical, 0);
}

void ZelStudioDockViewer::buildCenterGridLayoutDirect(const QList<ads::CDockWidget*>& docks)
{
    if (!m_dockManager || !m_centralArea)
        return;
    ads::CDockWidget* d0 = docks.value(0);
    ads::CDockWidget* d1 = docks.value(1);
    ads::CDockWidget* d2 = docks.value(2);
    ads::CDockWidget* d3 = docks.value(3);
    ads::CDockWidget* d4 = docks.value(4);
    ads::CDockAreaWidget* centralArea = m_centralArea;
    ads::CDockAreaWidget* leftArea = nullptr;
    m_gridLeft = nullptr;
    m_gridLeftBottom = nullptr;
    m_gridBottom = nullptr;
    m_gridCentral = centralArea;
    if (d1) {
        if (d1->dockAreaWidget() != centralArea)
            m_dockManager->addDockWidgetTabToArea(d1, centralArea);
        d1->setAsCurrentTab();
        if (d0)
            leftArea = m_dockManager->addDockWidget(ads::LeftDockWidgetArea, d0, centralArea);
        m_gridLeft = leftArea;
        if (d2 && leftArea)
            m_gridLeftBottom = m_dockManager->addDockWidget(ads::BottomDockWidgetArea, d2, leftArea);
        if (d3) {
            m_gridBottom = m_dockManager->addDockWidget(ads::BottomDockWidgetArea, d3, centralArea);
            if (d4 && d4->dockAreaWidget() != m_gridBottom)
                m_dockManager->addDockWidgetTabToArea(d4, m_gridBottom);
            d3->setAsCurrentTab();
        } else if (d4) {
            m_gridBottom = m_dockManager->addDockWidget(ads::BottomDockWidgetArea, d4, centralArea);
        }
        m_gridBuilt = true;
    } else {
        if (d0 && d0->dockAreaWidget() != centralArea)
            m_dockManager->addDockWidgetTabToArea(d0, centralArea);
        if (d3 && d4)
            d3->setAsCurrentTab();
        m_gridBuilt = false;
    }
}

void ZelStudioDockViewer::syncGridAreaPointersFromLayoutDocks(const QList<ads::CDockWidget*>& docks)
{
    m_gridCentral = m_centralArea;
    ads::CDockWidget* d0 = docks.value(0);
    ads::CDockWidget* d2 = docks.value(2);
    ads::CDockWidget* bottom = docks.value(3) ? docks.value(3) : docks.value(4);
    m_gridLeft = d0 ? d0->dockAreaWidget() : nullptr;
    m_gridLeftBottom = d2 ? d2->dockAreaWidget() : nullptr;
    m_gridBottom = bottom ? bottom->dockAreaWidget() : nullptr;
}

void ZelStudioDockViewer::scheduleCenterGridRatioApply()
{
    // Two passes: the docking library settles its geometry first.
    QPointer<ZelStudioDockViewer> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->m_gridBuilt)
            self->applyCenterGridSplitterRatios();
    });
    QTimer::singleShot(150, this, [self] {
        if (!self)
            return;
        if (self->m_gridBuilt)
            self->applyCenterGridSplitterRatios();
        self->finishLayoutRestoreSession();
    });
}

void ZelStudioDockViewer::applyCenterGridSplitterRatios()
{
    if (!m_dockManager)
        return;
    // Left column (script over terminal) 30 %, right column 70 %; in each
    // column the upper window 55 %, the lower 45 %.
    ads::CDockAreaWidget* anchor = m_gridBottom ? m_gridBottom.data() : m_gridCentral.data();
    if (!anchor)
        anchor = m_gridLeftBottom;
    if (!anchor)
        return;
    DockLayout::lockDockSplitterStretch(DockLayout::findSplitterByOrientation(anchor, Qt::Horizontal), 30, 70,
                                        m_dockManager);
    if (m_gridLeftBottom)
        DockLayout::lockDockSplitterStretch(DockLayout::findSplitterByOrientation(m_gridLeftBottom, Qt::Vertical), 55,
                                            45, m_dockManager);
    if (m_gridBottom) {
        // The lower panes share the centre's column: the monitor area then
        // sits between the centre and them in one three-part splitter, and
        // only the centre and the monitor area take 55 : 45 of their span.
        if (!DockLayout::lockAdjacentPair(m_gridCentral, m_gridBottom, 55, 45))
            DockLayout::lockDockSplitterStretch(DockLayout::findSplitterByOrientation(m_gridBottom, Qt::Vertical), 55,
                                                45, m_dockManager);
    }
}

void ZelStudioDockViewer::finishLayoutRestoreSession()
{
    m_restoringLayout = false;
    if (m_restoringOverlay)
        m_restoringOverlay->hide();
    if (m_dockManager) {
        m_dockManager->setUpdatesEnabled(true);
        m_dockManager->update();
    }
}

void ZelStudioDockViewer::showLayoutRestoringOverlay()
{
    if (!m_dockManager)
        return;
    if (!m_restoringOverlay) {
        auto* overlay = new QWidget(this);
        overlay->setObjectName(QStringLiteral("LayoutRestoringOverlay"));
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        overlay->setAutoFillBackground(true);
        overlay->setStyleSheet(QStringLiteral("QWidget#LayoutRestoringOverlay { background-color: rgb(255, 255, 255); }"));
        auto* layout = new QVBoxLayout(overlay);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addStretch();
        auto* label = new QLabel(tr("Window layout in progress，please wait..."), overlay);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("background: transparent; color: #333333; font-size: 14px;"));
        layout->addWidget(label);
        layout->addStretch();
        m_restoringOverlay = overlay;
    } else if (m_restoringOverlay->parentWidget() != this) {
        m_restoringOverlay->setParent(this);
    }
    if (!m_dockManagerFiltered) {
        m_dockManager->installEventFilter(this);
        m_dockManagerFiltered = true;
    }
    m_restoringOverlay->setGeometry(QRect(m_dockManager->mapTo(this, QPoint(0, 0)), m_dockManager->size()));
    m_restoringOverlay->raise();
    m_restoringOverlay->show();
    m_restoringOverlay->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool ZelStudioDockViewer::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_dockManager && e->type() == QEvent::Resize && m_restoringOverlay
        && m_restoringOverlay->isVisible())
        m_restoringOverlay->setGeometry(QRect(m_dockManager->mapTo(this, QPoint(0, 0)), m_dockManager->size()));
    return QMainWindow::eventFilter(watched, e);
}

void ZelStudioDockViewer::projectDockChanged(bool)
{
    if ((m_deviceListDock && m_deviceListDock->isClosed()) || (m_libDock && m_libDock->isClosed()))
        m_sideDocksClosedByUser = false;
    if (QAction* a = action(MenuActionManager::ProjectWindow)) {
        // An auto-hidden project tree is still there, in its side bar.
        a->setChecked(m_projectDock && (!m_projectDock->isClosed() || m_projectDock->isAutoHide()));
    }
    if (QAction* a = action(23))
        a->setChecked(m_deviceListDock && !m_deviceListDock->isClosed());
    if (QAction* a = action(22))
        a->setChecked(m_libDock && !m_libDock->isClosed());
    for (int type = 0; type < 5; ++type) {
        if (QAction* a = action(24 + type))
            a->setChecked(m_systemDockManager && !m_systemDockManager->isClosed(type));
    }
}

void ZelStudioDockViewer::libAndDeviceListDockClose()
{
    m_sideDocksClosedByUser = true;
    if (auto* dock = qobject_cast<ads::CDockWidget*>(sender()))
        dock->closeDockWidget();
}

void ZelStudioDockViewer::dockWidgetRemovedSlot(ads::CDockWidget* dock)
{
    if (!dock)
        return;
    // The former content (an editor owned by the project tree) survives.
    if (QWidget* content = dock->takeWidget()) {
        content->hide();
        content->setParent(this);
    }
    dock->setWidget(new QWidget());
    dock->deleteLater();
}

void ZelStudioDockViewer::dockAreaCreatedSlot(ads::CDockAreaWidget* area)
{
    if (area)
        connect(area, &ads::CDockAreaWidget::currentChanged, this, &ZelStudioDockViewer::currentDockChangedSlot);
}

void ZelStudioDockViewer::showProjectWnd(bool show)
{
    if (!m_projectDock)
        return;
    if (m_projectDock->isAutoHide()) {
        if (!show)
            m_projectDock->setAutoHide(false, SideBarNone);
        else
            return;
    }
    m_projectDock->toggleView(show);
}

void ZelStudioDockViewer::showHideBottomDock()
{
    if (!m_systemDockManager || !m_bottomDock)
        return;
    bool allClosed = true;
    for (int type = 0; type < 5; ++type)
        allClosed = allClosed && m_systemDockManager->isClosed(type);
    if (allClosed && !m_bottomDock->isClosed()) {
        m_bottomDock->toggleView(false);
    } else if (m_bottomDock->isClosed()) {
        m_bottomDock->toggleView(true);
        if (m_bottomDock->dockAreaWidget())
            m_bottomDock->dockAreaWidget()->titleBar()->hide();
    }
}

} // namespace ZELStudio

// Central docks (editors and pages shown as tabs of the central area) and
// the back/forward history.

#include "zelstudiodockviewer.h"

#include "widgets/menuactionmanager.h"
#include "zelprojecttreeviewer.h"

#include "baseviewer.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "globalvarview.h"
#include "statemachine.h"

#include "base/qsingleton.h"
#include "base/zelconfig.h"

#include <qtadvanceddocking/DockAreaWidget.h>

#include <QAction>
#include <QKeyEvent>
#include <QTimer>

namespace ZELStudio {

namespace {

// Object names of central docks: "[" + device + "]" + widget name + "_" + UUID.
bool hasDeviceBrackets(const QString& name)
{
    return name.contains(QLatin1Char('[')) && name.contains(QLatin1Char(']'));
}

} // namespace

QString ZelStudioDockViewer::deviceNameOfDock(const QString& objectName)
{
    const int open = objectName.indexOf(QLatin1Char('['));
    const int close = objectName.indexOf(QLatin1Char(']'));
    if (open < 0 || close < open)
        return QString();
    return objectName.mid(open + 1, close - open - 1);
}

ZELDockWidget* ZelStudioDockViewer::insertCentralDockWidget(const QString& objectName, QWidget* widget,
                                                            QTreeWidgetItem* item)
{
    if (!m_dockManager || !m_centralArea || objectName.isEmpty() || !widget)
        return nullptr;
    if (auto* existing = qobject_cast<ZELDockWidget*>(m_dockManager->findDockWidget(objectName)))
        return existing;
    auto* dock = new ZELDockWidget(objectName);
    dock->setObjectName(objectName);
    dock->setWidget(widget, ads::CDockWidget::AutoScrollArea);
    dock->setCurrentItem(item);
    connect(dock, &ads::CDockWidget::closed, this, &ZelStudioDockViewer::dockCloseSlot);
    connect(dock, &ZELDockWidget::dockWidgetKeyPressEvent, this, &ZelStudioDockViewer::dockKeyPressEvent);
    m_dockManager->addDockWidgetTabToArea(dock, m_centralArea);
    return dock;
}

QWidget* ZelStudioDockViewer::insertCentralDock(const QString& deviceName, const QString& widgetName, QWidget* widget,
                                                QTreeWidgetItem* item, const QString& showName)
{
    if (!m_dockManager || !m_centralArea || widgetName.isEmpty() || !widget)
        return nullptr;
    const QString base = QStringLiteral("[%1]%2").arg(deviceName, widgetName);
    ZELDockWidget* dock = insertCentralDockWidget(base + QLatin1Char('_') + ZELConfig::getUUID(), widget, item);
    if (dock)
        dock->setWindowTitle(showName.isEmpty() ? base : showName);
    return dock;
}

void ZelStudioDockViewer::setDockRaise(ads::CDockWidget* dock)
{
    if (!dock)
        return;
    if (dock->isClosed()) {
        dock->toggleView(true);
    } else if (dock->dockAreaWidget() && dock->dockAreaWidget()->currentDockWidget() != dock) {
        dock->setAsCurrentTab();
    }
}

void ZelStudioDockViewer::handleShowCentralWidget(QWidget* widget, const QString& deviceName, const QString& nodeName)
{
    if (!m_dockManager)
        return;
    ads::CDockWidget* dock = m_dockManager->findDockWidget(widget);
    if (!dock)
        dock = qobject_cast<ads::CDockWidget*>(insertCentralDock(deviceName, nodeName, widget));
    setDockRaise(dock);
}

void ZelStudioDockViewer::showProjectItem(SProjectTreeNodeInfo& info, QTreeWidgetItem* item)
{
    if (!m_dockManager)
        return;
    if (info.bindWidget)
        info.bindWidget->setWhatsThis(info.deviceName);
    if (showOnlineProjectItem(info, item))
        return;
    if (ZELDockWidget* dock = m_dockManager->findDockWidget(info.bindWidget)) {
        if (item)
            dock->setCurrentItem(item);
        setDockRaise(dock);
        return;
    }
    auto* dock = qobject_cast<ZELDockWidget*>(
        insertCentralDock(info.deviceName, info.nodeName.section(QLatin1Char('('), 0, 0), info.bindWidget, item));
    if (!dock)
        return;
    dock->setTabToolTip(dock->windowTitle());
    emit showProjectWidget(info);
    if (item)
        dock->setCurrentItem(item);
    setDockRaise(dock);
}

bool ZelStudioDockViewer::showOnlineProjectItem(SProjectTreeNodeInfo& info, QTreeWidgetItem* item)
{
    auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    auto* debugManager = QSingleton<DebugManager>::getInstance();
    if (!machine || machine->getCurrentState() != ZELDebugger::StateMachine::Online
        || info.deviceName != QString::fromStdString(debugManager->getCurDeviceName()))
        return false;
    ZELDebugger::DebugModule* module = debugManager->getDebugModule();
    if (!module)
        return false;
    QString name = info.nodeName;
    QWidget* online = module->getDebugViewer(name);
    const bool pouView = online != nullptr;
    if (!online) {
        name = info.nodeName;
        online = module->getGVLDebugViewer(name);
    }
    if (!online)
        return false;
    ads::CDockWidget* offline = info.bindWidget ? m_dockManager->findDockWidget(info.bindWidget) : nullptr;
    ads::CDockWidget* dock = m_dockManager->findDockWidget(online);
    if (dock) {
        if (offline && offline != dock)
            m_dockManager->removeDockWidget(offline);
    } else if (offline) {
        exchangeDockContent(offline, online, name);
        dock = offline;
    } else {
        dock = qobject_cast<ads::CDockWidget*>(insertCentralDock(info.deviceName, name, online, item));
        if (!dock)
            return false;
        dock->setTabToolTip(dock->windowTitle());
    }
    if (auto* ours = qobject_cast<ZELDockWidget*>(dock); ours && item)
        ours->setCurrentItem(item);
    setDockRaise(dock);
    if (pouView && item)
        online->setFocus(Qt::OtherFocusReason);
    return true;
}

void ZelStudioDockViewer::showProjectItem(SProjectTreeNodeInfo& info)
{
    showProjectItem(info, nullptr);
}

void ZelStudioDockViewer::focusedDockWidgetChangedSlot(ads::CDockWidget* old, ads::CDockWidget* now)
{
    if (old == now)
        return;
    if (m_lastFocusPrevious && old == m_lastFocusPrevious && now == m_lastFocusCurrent)
        return;
    m_lastFocusPrevious = old;
    m_lastFocusCurrent = now;
    if (!old && !now)
        return;
    auto* oldOurs = qobject_cast<ZELDockWidget*>(old);
    if (old && oldOurs && !oldOurs->getCurrentItem() && m_sideDocksClosedByUser)
        return;
    if (now && now->dockAreaWidget() && now->dockAreaWidget()->dockWidgetsCount() == 1 && now->isFloating()) {
        QPointer<ads::CDockWidget> guarded(now);
        QTimer::singleShot(100, this, [this, guarded] {
            if (guarded)
                currentDockChanged(guarded);
        });
    }
    // The focus mark of the POU editors, while a project is open offline.
    const bool offline = ZELDebugger::StateMachine::sm_pInstance
        && ZELDebugger::StateMachine::sm_pInstance->getCurrentState() == ZELDebugger::StateMachine::ProjectOpen;
    if (!offline)
        return;
    auto contentOf = [](ads::CDockWidget* dock) -> QWidget* {
        auto* ours = qobject_cast<ZELDockWidget*>(dock);
        return ours ? ours->content() : (dock ? dock->widget() : nullptr);
    };
    QWidget* nowContent = contentOf(now);
    if (nowContent && nowContent->inherits("ZELEditor::BaseViewer")) {
        setFocusMark(m_focusedEditor, false);
        setFocusMark(nowContent, true);
        m_focusedEditor = nowContent;
    }
    QWidget* oldContent = contentOf(old);
    if (old && hasDeviceBrackets(old->objectName()) && oldContent && oldContent->inherits("ZELEditor::BaseViewer")
        && nowContent && nowContent->inherits("ZELEditor::BaseViewer"))
        setFocusMark(oldContent, false);
}

void ZelStudioDockViewer::setFocusMark(QWidget* editor, bool focused)
{
    if (editor && editor->metaObject()->indexOfMethod("setFocusFlag(bool)") >= 0)
        QMetaObject::invokeMethod(editor, "setFocusFlag", Q_ARG(bool, focused));
}

void ZelStudioDockViewer::initPos(BackForwardInfo& entry)
{
    // Editors tell their line or row through getCodeCurrentPos(); a global
    // variable list counts rows, every other editor lines.
    QWidget* w = entry.widget.data();
    if (!w || w->metaObject()->indexOfMethod("getCodeCurrentPos()") < 0)
        return;
    int position = -1;
    QMetaObject::invokeMethod(w, "getCodeCurrentPos", Q_RETURN_ARG(int, position));
    if (position == -1)
        return;
    entry.type = w->inherits("ZELEditor::GlobalVarView") ? BackVar : BackCode;
    entry.position = position;
}

void ZelStudioDockViewer::currentDockChangedSlot(int)
{
    if (auto* area = qobject_cast<ads::CDockAreaWidget*>(sender()))
        currentDockChanged(area->currentDockWidget());
}

void ZelStudioDockViewer::currentDockChanged(ads::CDockWidget* dock)
{
    if (!dock || !hasDeviceBrackets(dock->objectName()))
        return;
    emit selectCurrentDeviceNode(deviceNameOfDock(dock->objectName()));
    auto* ours = qobject_cast<ZELDockWidget*>(dock);
    QWidget* content = ours ? ours->content() : dock->widget();
    emit currentChanged(content);
    emit currentWidgetChanged(content);
    if (ours && ours->getCurrentItem())
        emit treeItemDoubleClicked(ours->getCurrentItem(), 0);
}

BackForwardInfo ZelStudioDockViewer::entryFor(QWidget* widget) const
{
    BackForwardInfo entry;
    entry.widget = widget;
    ads::CDockWidget* current = m_centralArea ? m_centralArea->currentDockWidget() : nullptr;
    const QString name = current ? current->objectName() : QString();
    if (hasDeviceBrackets(name)) {
        entry.deviceName = deviceNameOfDock(name);
        // From the second character after "]" to the end, as the history
        // has always named its entries.
        entry.nodeName = name.mid(name.indexOf(QLatin1Char(']')) + 2);
    }
    return entry;
}

void ZelStudioDockViewer::centralWidgetChange(QWidget* widget)
{
    if (!widget || !m_centralArea || (m_projectTree && m_projectTree->getIsCloseWidget())
        || widget == m_lastCentralWidget)
        return;
    BackForwardInfo entry = entryFor(widget);
    initPos(entry);
    if (m_history.backList().isEmpty() || m_history.backList().last().widget != widget)
        m_history.append(entry);
    m_lastCentralWidget = widget;
    changeActionState();
}

void ZelStudioDockViewer::handleAddToHistoryCode(QWidget* widget, int position)
{
    if (!m_centralArea || widget != m_lastCentralWidget || !m_centralArea->currentDockWidget())
        return;
    auto* current = qobject_cast<ZELDockWidget*>(m_centralArea->currentDockWidget());
    if (!current || current->content() != widget)
        return;
    BackForwardInfo entry = entryFor(widget);
    entry.type = BackCode;
    entry.position = position;
    m_history.append(entry);
    changeActionState();
}

void ZelStudioDockViewer::handleAddToHistoryVar(QWidget* widget, int position)
{
    if (!m_centralArea || widget != m_lastCentralWidget || !m_centralArea->currentDockWidget())
        return;
    auto* current = qobject_cast<ZELDockWidget*>(m_centralArea->currentDockWidget());
    if (!current || current->content() != widget)
        return;
    BackForwardInfo entry = entryFor(widget);
    entry.type = BackVar;
    entry.position = position;
    m_history.append(entry);
    changeActionState();
}

void ZelStudioDockViewer::changeActionState()
{
    MenuActionManager::setActionEnable(action(MenuActionManager::PreviousStep), m_history.canGoBack());
    MenuActionManager::setActionEnable(action(MenuActionManager::NextStep), m_history.canGoForward());
}

void ZelStudioDockViewer::connectHistory(bool connectIt)
{
    if (connectIt && !m_historyConnected)
        connect(this, &ZelStudioDockViewer::currentChanged, this, &ZelStudioDockViewer::centralWidgetChange);
    else if (!connectIt && m_historyConnected)
        disconnect(this, &ZelStudioDockViewer::currentChanged, this, &ZelStudioDockViewer::centralWidgetChange);
    m_historyConnected = connectIt;
}

void ZelStudioDockViewer::backWidget()
{
    if (!m_centralArea || !m_dockManager)
        return;
    const bool wasConnected = m_historyConnected;
    connectHistory(false);
    BackForwardInfo entry;
    if (m_history.goBack(&entry)) {
        showWidget(entry);
        showHistoryPosition(entry);
        m_lastCentralWidget = entry.widget.data();
    }
    changeActionState();
    connectHistory(wasConnected);
}

void ZelStudioDockViewer::forwardWidget()
{
    if (!m_centralArea || !m_dockManager)
        return;
    const bool wasConnected = m_historyConnected;
    connectHistory(false);
    BackForwardInfo entry;
    if (m_history.goForward(&entry)) {
        showWidget(entry);
        showHistoryPosition(entry);
        m_lastCentralWidget = entry.widget.data();
    }
    changeActionState();
    connectHistory(wasConnected);
}

void ZelStudioDockViewer::showWidget(const BackForwardInfo& entry)
{
    if (!entry.isShowable() || !m_dockManager)
        return;
    ads::CDockWidget* dock = m_dockManager->findDockWidget(entry.widget.data());
    if (!dock) {
        dock = qobject_cast<ads::CDockWidget*>(
            insertCentralDock(entry.deviceName, entry.nodeName + QLatin1Char(' '), entry.widget.data()));
        if (dock)
            dock->setTabToolTip(dock->windowTitle());
    }
    setDockRaise(dock);
}

void ZelStudioDockViewer::showHistoryPosition(const BackForwardInfo& entry)
{
    // Editors move to a line or row through their own slots; editors that
    // lack them (none of the editors built so far has them) stay where
    // they are.
    QWidget* w = entry.widget.data();
    if (!w || entry.type == BackNone)
        return;
    const char* method = entry.type == BackVar ? "locateOnHistoryPosVar" : "locateOnHistoryPosCode";
    if (w->metaObject()->indexOfMethod(QByteArray(method).append("(int)").constData()) >= 0)
        QMetaObject::invokeMethod(w, method, Q_ARG(int, entry.position));
}

void ZelStudioDockViewer::handleUpdateHistory(QWidget* widget, bool available)
{
    m_history.setWidgetAvailable(widget, available);
}

void ZelStudioDockViewer::handleUpdateHistory(const QString& deviceName, bool available)
{
    m_history.setDeviceAvailable(deviceName, available);
}

void ZelStudioDockViewer::handleUpdateHistory(const QString& oldName, const QString& newName)
{
    m_history.renameDevice(oldName, newName);
}

void ZelStudioDockViewer::handleUpdateHistory(QWidget* widget, const QString& newName)
{
    m_history.renameNode(widget, newName);
}

void ZelStudioDockViewer::handleUpdateHistory(QWidget* widget, int position, int added, BackType type)
{
    QList<QWidget*> widgets{widget};
    // An SFC action or transition view edits through its inner editor.
    QWidget* inner = nullptr;
    if (widget && widget->metaObject()->indexOfMethod("getBaseViewer()") >= 0)
        QMetaObject::invokeMethod(widget, "getBaseViewer", Q_RETURN_ARG(QWidget*, inner));
    if (inner)
        widgets.append(inner);
    m_history.shiftPositions(widgets, position, added, type);
}

void ZelStudioDockViewer::handleUpdateHistory(QWidget* widget, const QSet<int>& positions, bool available,
                                              BackType type)
{
    m_history.setPositionsAvailable(widget, positions, available, type);
}

void ZelStudioDockViewer::dockKeyPressEvent(QKeyEvent* e)
{
    // Taken keys are accepted so that they do not travel on to the window,
    // which would dispatch them a second time.
    if (ZELConfig::DoKeyPressEvent(e))
        e->accept();
    else
        e->ignore();
}

void ZelStudioDockViewer::projectTreeItemDelete(SProjectTreeNodeInfo& info)
{
    if (!m_dockManager)
        return;
    if (ZELDockWidget* dock = m_dockManager->findDockWidget(info.bindWidget)) {
        m_dockManager->removeDockWidget(dock);
        emit closeProjectWidget(info);
    }
}

void ZelStudioDockViewer::renameProjectItem(SProjectTreeNodeInfo& info)
{
    if (!m_dockManager)
        return;
    if (ZELDockWidget* dock = m_dockManager->findDockWidget(info.bindWidget)) {
        const QString title = QStringLiteral("[%1]%2").arg(info.deviceName, info.nodeName);
        dock->setWindowTitle(title);
        dock->setTabToolTip(title);
    }
}

} // namespace ZELStudio

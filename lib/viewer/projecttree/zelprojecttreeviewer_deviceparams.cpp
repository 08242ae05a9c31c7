// A PLC's configuration as one whole: the nodes whose page containers make
// it up, in the fixed order used for I/O addresses, the digest and the
// download; and going online and offline with it.

#include "zelprojecttreeviewer.h"

#include "basedeviceviewer.h"
#include "deviceconfigurationviewer.h"
#include "deviceparameterdownload.h"
#include "deviceparameterdownloadmanage.h"
#include "commcontroller.h"
#include "log/log.h"
#include "projecttreefactories.h"
#include "projecttreeshared.h"
#include "store/zelparsermanager.h"
#include "statemachine.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>

#include <algorithm>
#include <iterator>

namespace ZELStudio {

using ProjectTreeShared::store;

void ZELProjectTreeViewer::setParameterDownload(std::shared_ptr<DeviceParameterDownload> download)
{
    if (auto* previous = dynamic_cast<QObject*>(m_parameterDownload.get()))
        disconnect(previous, nullptr, this, nullptr);
    if (!download && ProjectTreeFactories::parameterDownload)
        download = ProjectTreeFactories::parameterDownload();
    m_parameterDownload = download ? download : std::make_shared<DeviceParameterDownload>();
    if (auto* session = dynamic_cast<DeviceParameterDownloadManage*>(m_parameterDownload.get()))
        connect(session, &DeviceParameterDownloadManage::updateProgressValueSignal, this,
                &ZELProjectTreeViewer::updateProgressValueSignal);
}

void ZELProjectTreeViewer::getDeviceConfigurationItems(QTreeWidgetItem* device, QList<QTreeWidgetItem*>& out)
{
    out.clear();
    if (!device)
        return;
    out.append(device);
    const int kinds[] = {LocalIoNode,      ChildDeviceNode,    BusProtocolNode, BusSlaveNode,
                         ExpansionBusNode, ExpansionSlaveNode, AxisNode};
    // One walk over the device's items gathers every kind, each in the
    // order a walk for that kind alone would give.
    QHash<int, QList<QTreeWidgetItem*>> found;
    QList<QTreeWidgetItem*> pending{device};
    while (!pending.isEmpty()) {
        QTreeWidgetItem* item = pending.takeLast();
        const int kind = nodeKind(item);
        if (std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds))
            found[kind].append(item);
        for (int i = item->childCount() - 1; i >= 0; --i)
            pending.append(item->child(i));
    }
    for (int kind : kinds) {
        if (kind == ChildDeviceNode)
            sortChildDeviceItems(device, found.value(kind), out);
        else
            out.append(found.value(kind));
    }
}

QByteArray ZELProjectTreeViewer::calcDeviceParameterMD5(const QList<QTreeWidgetItem*>& items)
{
    QList<QPair<quint32, QByteArray>> data;
    for (QTreeWidgetItem* item : items) {
        if (auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(item).bindWidget))
            data.append(pages->getDownloadInfo());
    }
    return deviceParameterDigest(data);
}

QByteArray ZELProjectTreeViewer::calcDeviceParameterMD5(const QString& deviceName)
{
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    if (!device)
        return QByteArray();
    QList<QTreeWidgetItem*> items;
    getDeviceConfigurationItems(device, items);
    return calcDeviceParameterMD5(items);
}

QString ZELProjectTreeViewer::moduleDownloadProblem(const QString& deviceName,
                                                   const QList<QTreeWidgetItem*>& items) const
{
    // Local modules and outward expansion modules count their slots apart.
    QMap<QPair<bool, int>, QString> taken;
    QSet<QTreeWidgetItem*> seen;
    for (QTreeWidgetItem* item : items) {
        const ProjectTreeNodeInfo info = nodeInfo(item);
        if (info.nodeType != ChildDeviceNode || seen.contains(item))
            continue;
        seen.insert(item);
        bool outward = false;
        int slot = 0;
        if (!moduleSlot(deviceName, info.nodeName, outward, slot))
            return tr("The module %1 is not in the project.").arg(info.nodeName);
        const QPair<bool, int> key(outward, slot);
        if (taken.contains(key))
            return tr("The modules %1 and %2 use the same slot %3.").arg(taken.value(key), info.nodeName).arg(slot);
        taken.insert(key, info.nodeName);
    }
    return QString();
}

bool ZELProjectTreeViewer::downloadDeviceParameter(const QString& deviceName, const QList<QTreeWidgetItem*>& items,
                                                   bool showProgress)
{
    // A module the project does not know, or two in one slot, would be
    // left without addresses: refuse rather than send a partial rack.
    // The configuration items leave such modules out: look at every
    // module node of the device as well.
    QList<QTreeWidgetItem*> modules = items;
    getItemsByType(getDeviceNode(deviceName), ChildDeviceNode, modules);
    const QString problem = moduleDownloadProblem(deviceName, modules);
    if (!problem.isEmpty()) {
        if (showCritical)
            showCritical(this, problem);
        return false;
    }
    // The requests wait in nested event loops: the download is held for the
    // whole sequence, whatever replaces the tree's meanwhile.
    const std::shared_ptr<DeviceParameterDownload> held = m_parameterDownload;
    DeviceParameterDownload& download = *held;
    download.setDeviceCount(items.size());
    download.setMainWindow(qobject_cast<QMainWindow*>(window()));
    if (!download.requestStartSetDeviceParameter(deviceName, showProgress))
        return false;
    int count = 0;
    for (QTreeWidgetItem* item : items) {
        QWidget* container = nodeInfo(item).bindWidget;
        if (!container)
            continue;
        if (!download.requestSetDeviceParameter(container, ++count, showProgress))
            return false;
    }
    return download.requestEndSetDeviceParameter(deviceName, showProgress);
}

void ZELProjectTreeViewer::downloadDeviceParameterSlots(const QString& deviceName)
{
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    if (!device)
        return;
    QList<QTreeWidgetItem*> items;
    getDeviceConfigurationItems(device, items);
    if (!downloadDeviceParameter(deviceName, items, true) && showInformation)
        showInformation(this, tr("Error"), tr("Download failed"));
}

void ZELProjectTreeViewer::calcuDeviceIoAddress(const QList<QTreeWidgetItem*>& items, QWidget* widget)
{
    QElapsedTimer timer;
    timer.start();
    for (QTreeWidgetItem* item : items) {
        if (auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(item).bindWidget))
            pages->calcuIoAddress(widget);
    }
    ZELLogger::writeLogInfo(quint64(timer.elapsed()), QStringLiteral("calcuDeviceIoAddress"), 1);
}

void ZELProjectTreeViewer::calcuIoAddressSlots(const QString& deviceName, QWidget* page)
{
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    if (!device)
        return;
    // Addresses are handed out afresh, in the order of the items.
    BaseDeviceViewer::resetInputOutputMappingAddress();
    QList<QTreeWidgetItem*> items;
    getDeviceConfigurationItems(device, items);
    calcuDeviceIoAddress(items, page);
    updateChildDeviceIoItem(deviceName);
    updateAxisMappingPdoInfo(deviceName);
}

void ZELProjectTreeViewer::linkDevice(const QString& deviceName)
{
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(device).bindWidget);
    if (!pages)
        return;
    pages->linkDevice(deviceName);
    emit updateDeviceState();
}

void ZELProjectTreeViewer::unlinkDevice(const QString& deviceName)
{
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(device).bindWidget);
    if (!pages)
        return;
    // What runs against the device reads through the link that is about
    // to go: stop it first, then leave online and drop queued commands.
    stopActivities(deviceName);
    emit onHeartEnableSig(true);
    if (ZELDebugger::StateMachine::sm_pInstance)
        ZELDebugger::StateMachine::sm_pInstance->runMachine(ZELDebugger::StateMachine::LeaveOnline);
    if (ZELDebugger::CommController::sm_pInstance)
        ZELDebugger::CommController::sm_pInstance->clearAllCommand(deviceName);
    pages->unlinkDevice(deviceName);
}

} // namespace ZELStudio

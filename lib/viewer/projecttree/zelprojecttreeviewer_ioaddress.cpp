// Before a build the tree gathers the I/O address overruns the
// configuration pages of a device, its modules, buses and slaves report,
// and hands them to the code manager as [kind, label, name, entries].

#include "zelprojecttreeviewer.h"

#include "code/ieccodemanager.h"
#include "deviceconfigurationviewer.h"
#include "qsingleton.h"

namespace ZELStudio {

void ZELProjectTreeViewer::checkConfigurationIOAddress(const QString& deviceName)
{
    QSingleton<IECCodeManager>::getInstance()->clearConfigurationIOAddressCxceedInfo(deviceName);
    for (int kind : {int(ChildDeviceNode), int(BusProtocolNode), int(BusSlaveNode), int(ExpansionBusNode),
                     int(ExpansionSlaveNode)})
        checkConfigurationIOAddress(deviceName, kind);
}

void ZELProjectTreeViewer::checkConfigurationIOAddress(const QString& deviceName, int kind)
{
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    if (!device)
        return;
    QList<QTreeWidgetItem*> items;
    getItemsByType(device, kind, items);
    for (QTreeWidgetItem* item : items) {
        auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(item).bindWidget);
        if (!pages)
            continue;
        const auto report = pages->getAddressExceedInfo();
        if (report.isEmpty())
            continue;
        QString label = nodeInfo(item).nodeName;
        if (kind == BusSlaveNode || kind == ExpansionBusNode || kind == ExpansionSlaveNode)
            label = getTreeItemBindName(item->parent()) + QLatin1Char(':') + label;
        if (kind == ExpansionSlaveNode && item->parent())
            label = getTreeItemBindName(item->parent()->parent()) + QLatin1Char(':') + label;
        for (auto name = report.cbegin(); name != report.cend(); ++name) {
            if (name->isEmpty())
                continue;
            QStringList entries;
            for (const auto& entry : *name)
                entries.append(entry.first);
            QSingleton<IECCodeManager>::getInstance()->insertConfigurationIOAddressCxceedInfo(
                deviceName, {QString::number(kind), label, name.key(), entries.join(QLatin1Char(','))});
        }
    }
}

} // namespace ZELStudio

// The process data items below an EtherCAT slave follow the slave's pages:
// a changed PDO list rebuilds them, a changed mapping retitles one entry.

#include "zelprojecttreeviewer.h"

#include "deviceconfigurationviewer.h"

namespace ZELStudio {

QTreeWidgetItem* ZELProjectTreeViewer::pdoSlaveItem(std::shared_ptr<HardwareConfiguration> slave) const
{
    if (!slave)
        return nullptr;
    // The slave whose own page holds the configuration is the one that
    // changed, whichever device is current: another device may have a
    // slave of the same name.
    QList<QTreeWidgetItem*> slaves;
    getItemsByType(m_projectItem, BusSlaveNode, slaves);
    for (QTreeWidgetItem* item : slaves) {
        auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(item).bindWidget);
        if (pages && pages->getHardwareConfiguration() == slave)
            return item;
    }
    QList<QTreeWidgetItem*> buses;
    getItemsByType(getDeviceNode(currentItem()), BusProtocolNode, buses);
    for (QTreeWidgetItem* bus : buses) {
        if (nodeInfo(bus).nodeName.compare(QLatin1String("EtherCAT"), Qt::CaseInsensitive) != 0)
            continue;
        for (int i = 0; i < bus->childCount(); ++i) {
            if (nodeInfo(bus->child(i)).nodeName.compare(slave->name, Qt::CaseInsensitive) == 0)
                return bus->child(i);
        }
        return nullptr;
    }
    return nullptr;
}

void ZELProjectTreeViewer::updatePdoList(std::shared_ptr<HardwareConfiguration> slave, QStandardItemModel* model)
{
    QTreeWidgetItem* item = pdoSlaveItem(slave);
    if (!item)
        return;
    while (item->childCount() > 0)
        deleteNode(item->child(0));
    initPdoList(item, slave, model);
}

void ZELProjectTreeViewer::updatePdoMessage(std::shared_ptr<HardwareConfiguration> slave, int row,
                                            const QString& value)
{
    QTreeWidgetItem* item = pdoSlaveItem(slave);
    if (!item || row < 0)
        return;
    int number = 0;
    for (int p = 0; p < item->childCount(); ++p) {
        QTreeWidgetItem* pdo = item->child(p);
        for (int v = 0; v < pdo->childCount(); ++v, ++number) {
            if (number != row)
                continue;
            QTreeWidgetItem* entry = pdo->child(v);
            const ProjectTreeNodeInfo info = nodeInfo(entry);
            // The entry's editor keeps the linked variable of its mapping.
            if (info.bindWidget)
                QMetaObject::invokeMethod(info.bindWidget, "updateLinked", Qt::DirectConnection,
                                          Q_ARG(QString, value));
            entry->setText(0, value.isEmpty() ? info.nodeName : QStringLiteral("%1(%2)").arg(info.nodeName, value));
            return;
        }
    }
}

} // namespace ZELStudio

#pragma once

// STAND-INS of the bus device catalogue and the device list panel that
// holds it and the expansion module catalogue (lib/deviceview). They keep
// the installed descriptions the description synchronisation looks up and
// show, for a project controller, the masters its buses take and the
// slaves that go on them: a double click on a slave asks the project tree
// to add it. Their areas replace them (with the import of bus description
// files and drag and drop) under the same names.

#include <QList>
#include <QMap>
#include <QTabWidget>
#include <QTreeWidget>

#include "devicehardwarecatalogviewer.h"

#include <memory>

namespace ZELStudio {


class ZELNetworkConfigurationTreeViewer : public QTreeWidget
{
    Q_OBJECT
public:
    explicit ZELNetworkConfigurationTreeViewer(QWidget* parent = nullptr);

    // Fill the groups from the installed catalogue, one group per bus.
    void loadBusSlaveConfiguration();
    void loadBusMasterConfiguration();

    // The masters and slaves of the buses the controller's description
    // declares; empty for a device that is no controller.
    void initNetworkConfigurationTree(const QString& deviceName);
    void clearTreeNode() { clear(); }

    // What a catalogue item stands for; empty texts on group items.
    struct ItemRecord
    {
        QString typeCode;
        QString deviceId;
        QString version;
        QString busName;
        QString deviceName;
    };
    static ItemRecord record(const QTreeWidgetItem* item);

    DescriptionGroups getBusMarterConfiguration() const { return m_masters; }
    DescriptionGroups getBusSlaveConfiguration() const { return m_slaves; }
    void setBusMasterConfiguration(const DescriptionGroups& groups) { m_masters = groups; }
    void setBusSlaveConfiguration(const DescriptionGroups& groups) { m_slaves = groups; }

signals:
    void addNetworkDeviceSignals(QString deviceType, QString deviceName);

private slots:
    void treeItemDoubleClicked(QTreeWidgetItem* item, int column);

private:
    QTreeWidgetItem* etherCatSlaveParent(QTreeWidgetItem* master, const std::shared_ptr<HardwareConfiguration>& slave);

    DescriptionGroups m_masters;
    DescriptionGroups m_slaves;
};

class ZELNetworkDeviceListViewer : public QTabWidget
{
    Q_OBJECT
public:
    explicit ZELNetworkDeviceListViewer(QWidget* parent = nullptr);
    void setDeviceListViewer(QWidget* widget);
    void setNetWorkListViewer(QWidget* widget);
};

} // namespace ZELStudio

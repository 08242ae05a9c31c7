#pragma once

// STAND-INS of the bus device catalogue and the device list panel that
// holds it and the expansion module catalogue (lib/deviceview). They keep
// the installed descriptions the description synchronisation looks up;
// their areas replace them (with their trees and drag and drop) under the
// same names.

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

    DescriptionGroups getBusMarterConfiguration() const { return m_masters; }
    DescriptionGroups getBusSlaveConfiguration() const { return m_slaves; }
    void setBusMasterConfiguration(const DescriptionGroups& groups) { m_masters = groups; }
    void setBusSlaveConfiguration(const DescriptionGroups& groups) { m_slaves = groups; }

signals:
    void addNetworkDeviceSignals(QString deviceType, QString deviceName);

private:
    void rebuildTree();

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

#pragma once

// A controller's network as a user builds it in "Network Config": the
// topology opened from the project tree, a bus master switched on in the
// controller's bus popup, a slave double-clicked in the device list's
// catalogue. Several roads build a bus before they go on.

#include <QPoint>
#include <QString>

class QTreeWidgetItem;

namespace ZELStudio {
class NetBaseItem;
class NetGraphicsView;
class NetProViewer;
class ZELProjectTreeViewer;
}

namespace E2E {

// Where an item of the topology lies in the view (for clicks).
QPoint viewPoint(ZELStudio::NetGraphicsView* view, ZELStudio::NetBaseItem* item);

// Opens the controller's "Network Config" node with a double-click and
// waits for its topology; null when it did not show.
ZELStudio::NetProViewer* openNetworkConfig(ZELStudio::ZELProjectTreeViewer* tree, QTreeWidgetItem* controller);

// Clicks the controller in the topology and ticks the master of the bus
// ("EtherCAT") in its bus popup; the topology then shows that bus. False
// with the reason when a step did not happen.
bool switchOnBusMaster(ZELStudio::NetProViewer* topology, const QString& bus, QString* why);

// Double-clicks the slave (its device name, "VE-AIO4") in the device list's
// catalogue, whose entry must be for a bus the topology has; the
// topology's first bus then has one slave more. False with the reason when
// a step did not happen.
bool addSlaveFromCatalogue(ZELStudio::NetProViewer* topology, const QString& deviceName, QString* why);

} // namespace E2E

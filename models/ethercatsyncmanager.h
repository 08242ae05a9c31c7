#pragma once

// Sync managers of EtherCAT process data. A PDO is assigned to the sync
// manager its slave description declares for it: 2 (outputs) and 3
// (inputs) on most slaves, but a terminal with a single sync manager
// carries its PDOs on sync manager 0. Only where the description declares
// none does a receive PDO go to 2 and a send PDO to 3.

#include <QString>

namespace ZELStudio {

class EtherCatSyncManager
{
public:
    // The sync manager number a PDO parameter or a slave description gives
    // ("0" to "31"); -1 for none (empty, "-1", anything else).
    static int number(const QString& text);
    // The sync manager a PDO gets when it is assigned: the declared one,
    // else 2 for a receive (direction 0) and 3 for a send PDO.
    static QString forAssignment(const QString& declared, int direction);
    // The CoE object that lists the PDOs assigned to a sync manager.
    static int assignmentObject(int syncManager) { return 0x1C10 + syncManager; }
};

} // namespace ZELStudio

#pragma once

#include <QString>

namespace TarselMonitor {

// The last choices made in the device scan dialog. The pages that open the
// dialog keep it in the settings group "ScanDevConf" and hand it in before
// the dialog is shown.
struct ScanDevConfigInfo
{
    int tabIndex = 0;       // 0 serial page, 1 network page, 2 leave the page as it is
    int lanScanMode = 1;    // 0 TCP (IP range), 1 UDP (broadcast)
    QString uartStartAddress;
    QString uartEndAddress;
    QString lanStartAddress;
    QString lanEndAddress;

    // Reads the record from the settings; absent keys keep the defaults
    // above, a page or mode text that is not understood is ignored.
    static ScanDevConfigInfo load();
    // Writes the record to the settings (empty texts are not written).
    void save() const;
};

} // namespace TarselMonitor

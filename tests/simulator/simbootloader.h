#ifndef DEVICESIM_SIMBOOTLOADER_H
#define DEVICESIM_SIMBOOTLOADER_H

// The boot-loader role of a simulated drive: the boot-mode query (0x40/0x44,
// data[1] = 1 in boot mode), the boot-loader entry (0x40/0x40: the line rate
// and station switch to the boot loader's, so the old link goes silent), the
// servo status register and a scripted end status of the bulk download. A
// download that ends well restarts the drive into its normal rate and
// station.

#include "simdevice.h"

#include <QMutex>

#include <memory>

namespace DeviceSim {

class SimBootLoader
{
public:
    struct Settings {
        unsigned normalRate = 115200;
        uint8_t normalStation = 1;
        unsigned bootRate = 921600;   // the rate the boot loader answers at
        uint8_t bootStation = 1;
        uint16_t statusRegister = 0x1000;
    };

    static std::shared_ptr<SimBootLoader> install(SimDevice& device, const Settings& settings);

    bool inBootMode() const;
    // Puts the drive into (or out of) its boot loader at once.
    void setBootMode(bool on);
    void setServoStatus(uint16_t status);
    // Byte 17 of the end reply of the next downloads (0 kept, 1 checksum
    // failure, anything else as given).
    void setEndStatus(uint8_t status);
    int entries() const;

private:
    SimBootLoader(SimDevice& device, const Settings& settings);
    void applyMode(bool boot);

    SimDevice& dev;
    Settings cfg;
    mutable QMutex mutex;
    bool boot = false;
    uint8_t endStatus = 0;
    int entryCount = 0;
};

} // namespace DeviceSim

#endif

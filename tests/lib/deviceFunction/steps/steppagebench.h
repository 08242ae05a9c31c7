#pragma once

// A simulated servo on loopback Modbus TCP and a step page bound to it as a
// new project device, for the page and diagram binding tests.

#include "dbgtestsupport.h"
#include "devicesimulator.h"
#include "drivefunctiontestsupport.h"

#include <memory>

namespace DriveTest {

using DeviceSim::ModbusFrame;
using DeviceSim::ModbusReply;
using DeviceSim::SimStationRegisters;

// A simulated drive and a page bound to a new project device.
template <typename Page>
struct Bench {
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<SimStationRegisters> registers;
    QString device;
    std::shared_ptr<ZELStudio::HardwareConfiguration> hw;
    std::unique_ptr<Page> page;

    Bench() { registers = std::make_unique<SimStationRegisters>(sim.device()); }

    // The made-up "VT-SERVO", or the description file given.
    bool start(const QString& description = QString())
    {
        hw = description.isEmpty() ? addServo(QStringLiteral("VT-SERVO"), device, 1)
                                   : addDescription(description, device, 1);
        if (!hw)
            return false;
        DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(),
                               TarselMonitor::DeviceBase::MODBUS_TCP);
        page = std::make_unique<Page>();
        page->setHardwareConfiguration(hw, true);
        page->setDeviceName(device);
        page->setAxisIndex();
        return true;
    }

    void refuseWrites()
    {
        registers->setInterceptor([](const ModbusFrame& request) -> std::optional<ModbusReply> {
            if (request.function == 6 || request.function == 16)
                return SimStationRegisters::exceptionReply(request.function, 4);
            return std::nullopt;
        });
    }

    int writes() const { return requestsOf(*registers, 6).size() + requestsOf(*registers, 16).size(); }
};

} // namespace DriveTest

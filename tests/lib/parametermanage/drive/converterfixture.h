#pragma once

// A simulated frequency converter from one of the fixture maps
// (tests/simulator/data/vfd), bound to a new project device of the given
// kind over Modbus RTU on a pseudo-terminal or Modbus TCP on loopback.

#include "dbgtestsupport.h"
#include "devicesimulator.h"
#include "simvfdmodel.h"

#include <QString>

#include <memory>

namespace ConverterTest {

inline QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

struct Converter {
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<DeviceSim::SimVfdModel> model;
    QString name = uniqueName("vfd");

    // Loads the map and puts the device into the project.
    bool load(const char* map, const QString& kind = QStringLiteral("vfd"))
    {
        model = DeviceSim::SimVfdModel::loadFile(sim.device(),
                                                 QStringLiteral(VELMORA_SIM_DATA_DIR "/vfd/") + QLatin1String(map));
        if (!model)
            return false;
        DbgTest::addToProject(DbgTest::projectDevice(name, kind, {}));
        return true;
    }
    bool bindSerial()
    {
        const QString path = sim.openSerial();
        if (path.isEmpty())
            return false;
        DbgTest::bindSerialDevice(name, uniqueName("COM"), path, 115200, 1);
        return true;
    }
    void bindTcp()
    {
        DbgTest::bindLanDevice(name, sim.host(), sim.startUdapTcp(), sim.startLan(),
                               TarselMonitor::DeviceBase::MODBUS_TCP);
    }
    // Requests of one function code at one address so far.
    int requestsAt(uint8_t function, uint16_t address) const
    {
        int count = 0;
        for (const auto& request : model->requests()) {
            if (request.function == function && request.data.size() >= 2
                && ((uint8_t(request.data.at(0)) << 8) | uint8_t(request.data.at(1))) == address)
                ++count;
        }
        return count;
    }
};

} // namespace ConverterTest

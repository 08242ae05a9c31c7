#pragma once

// The drive settings test bench: the fixture settings function installed
// in the catalogue under a function id and version, a simulated drive on a
// loopback Modbus TCP link bound to a project servo made the debugger's
// device, and the connectors the getters take.

#include "connector.h"
#include "drivefunctiontestsupport.h"
#include "devicesimulator.h"
#include "simstationregisters.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace SettingsTest {

// Installs data/<file> as function type/id/version once per process.
bool installFunction(int type, const QString& version, const QString& id = QStringLiteral("VT-SETTINGS"),
                     const QString& file = QStringLiteral("settings.xml"));

std::shared_ptr<ZELStudio::Connector> connector(const QString& moduleType, const QString& version,
                                                const QString& id = QStringLiteral("VT-SETTINGS"),
                                                const QString& slotName = QStringLiteral("GearNode"),
                                                const QString& strexplicit = QStringLiteral("true"));

// Answers every modal message box with OK and keeps its text.
class MessageCloser : public QObject
{
public:
    MessageCloser();
    QTimer timer;
    QStringList texts;
};

struct Bench {
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<DeviceSim::SimStationRegisters> registers;
    QString device;
    std::shared_ptr<ZELStudio::HardwareConfiguration> servo;

    // A servo of the project whose description also carries the settings
    // sections of data/<functionFile> (the pages work on the project
    // device's own description).
    explicit Bench(const QString& functionFile = QStringLiteral("settings.xml"));
    // Binds the servo to the simulator over Modbus TCP.
    bool online();
    QList<DeviceSim::SimStationRegisters::Request> requests(uint8_t function) const
    {
        return DriveTest::requestsOf(*registers, function);
    }
    // The register address of a request (its first two data bytes).
    static int addressOf(const DeviceSim::SimStationRegisters::Request& request);
};

} // namespace SettingsTest

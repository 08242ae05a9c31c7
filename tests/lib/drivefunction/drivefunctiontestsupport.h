#pragma once

// The fixture servos of the drive function tests, read with the program's
// own description reader, put into the project store under a device name
// and made the debugger's device; and a plain drive function over them.

#include "dbgtestsupport.h"
#include "devicefunctionbase.h"
#include "funccommmanage.h"
#include "devicesimulator.h"
#include "simstationregisters.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

namespace DriveTest {

// "VT-SERVO" (registers) or "VT-SERVO-LC" (text commands).
std::shared_ptr<ZELStudio::HardwareConfiguration> loadServo(const QString& model);
// Any description file, read the same way.
std::shared_ptr<ZELStudio::HardwareConfiguration> loadDescription(const QString& path);

// Loads the model under a new unique device name, adds it to the project
// and makes it the debugger's current device.
std::shared_ptr<ZELStudio::HardwareConfiguration> addServo(const QString& model, QString& deviceName,
                                                           quint8 axisIndex = 0);
// The same for any description file.
std::shared_ptr<ZELStudio::HardwareConfiguration> addDescription(const QString& path, QString& deviceName,
                                                                 quint8 axisIndex = 0);

QString uniqueName(const char* stem);

// Writes the source file with each (from, to) text replaced to target; the
// target path, or an empty string when either file cannot be opened.
QString writeFixtureVariant(const QString& source, const QList<QPair<QString, QString>>& replacements,
                            const QString& target);

// Adds the description under a new device name and binds that device to
// the simulator: over loopback TCP with the protocol, or over a new
// pseudo-terminal at 115200 baud with the station address. Null when the
// description cannot be read or the terminal cannot be opened.
std::shared_ptr<ZELStudio::HardwareConfiguration> bindOverTcp(DeviceSim::DeviceSimulator& sim, const QString& path,
                                                              QString& deviceName, quint8 axisIndex,
                                                              TarselMonitor::DeviceBase::PROTOCOLTYPE protocol);
std::shared_ptr<ZELStudio::HardwareConfiguration> bindOverSerial(DeviceSim::DeviceSimulator& sim,
                                                                 const QString& path, QString& deviceName,
                                                                 uint8_t station);

class TestDriveFunction : public ZELStudio::DeviceFunctionBase
{
public:
    TestDriveFunction(std::shared_ptr<ZELStudio::HardwareConfiguration> hw, const QString& deviceName)
        : DeviceFunctionBase(hw)
    {
        setDeviceName(deviceName);
        setAxisIndex();
    }
};

// Fills the station's registers with the section's cached values, as the
// drive would hold them after a download of the whole section.
void fillStationFromSection(DeviceSim::SimStationRegisters& station, uint8_t unit,
                            ZELStudio::DeviceFunctionBase& function, const QString& section);

// Requests of one function code in the log.
QList<DeviceSim::SimStationRegisters::Request> requestsOf(const DeviceSim::SimStationRegisters& station,
                                                          uint8_t function);
// Values written to one register (function 6, or inside a function 16
// block), in order.
QList<uint16_t> writesTo(const DeviceSim::SimStationRegisters& station, uint16_t address);
// Reads (function 3) whose register range covers the address.
QList<DeviceSim::SimStationRegisters::Request> readsOf(const DeviceSim::SimStationRegisters& station,
                                                       uint16_t address);
// A text setting of the simulated drive: every line is recorded, a bare
// read answers value and a write only echoes.
std::shared_ptr<QList<QByteArray>> recordTextSetting(DeviceSim::SimDevice& device, const QByteArray& word,
                                                     const QByteArray& value);

} // namespace DriveTest

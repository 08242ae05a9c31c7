#pragma once

// A simulated fault-management drive bound to a new project device, and
// the fault page over it.

#include "drivefunctiontestsupport.h"
#include "faultmanagementfunctionview.h"
#include "simstationregisters.h"

#include <QString>

#include <memory>

namespace FaultTest {

// The M1 description, optionally with texts replaced (to drop or change
// members), read the program's way.
std::shared_ptr<ZELStudio::HardwareConfiguration> loadM1(const QString& folder = QStringLiteral("M1"),
                                                         const QList<QPair<QString, QString>>& replace = {});

// The serial number and model of every test device, so that the
// diagnostic package has a folder for it.
void installPackageSource();
// Today's file of a package category of a device ("" when absent).
QString packageText(const QString& deviceName, int category);

struct Bench {
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<DeviceSim::SimStationRegisters> registers;
    QString device;
    std::shared_ptr<ZELStudio::HardwareConfiguration> hw;
    std::unique_ptr<ZELStudio::FaultManagementFunctionView> page;

    Bench();
    ~Bench();
    // Binds the device over Modbus TCP (unit = axis) and creates the page.
    bool overTcp(std::shared_ptr<ZELStudio::HardwareConfiguration> description, quint8 axis = 0);
    bool overSerial(std::shared_ptr<ZELStudio::HardwareConfiguration> description, uint8_t station);
    bool createPage();
    QList<DeviceSim::SimStationRegisters::Request> reads() const;
    static QByteArray readOf(uint16_t address);
};

// A 24-byte fault record as the drive sends it.
QByteArray faultRecord(quint16 code, quint32 time, qint16 u, qint16 v, qint16 q, quint16 dc, quint16 in,
                       quint16 out, quint16 encoder, float velocity);

} // namespace FaultTest

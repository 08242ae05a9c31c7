#pragma once

// The simulated servo drive the servo roads talk to, on loopback: a Modbus
// TCP station whose unit 0 is the drive model (it answers the program's
// link heartbeat, which keeps the drive online).

#include <QString>

#include <memory>

namespace DeviceSim {
class DeviceSimulator;
class SimServoModel;
class SimStationRegisters;
} // namespace DeviceSim

namespace E2E {

class SimServoDrive
{
public:
    SimServoDrive();
    ~SimServoDrive();

    DeviceSim::DeviceSimulator& simulator() const { return *m_sim; }
    DeviceSim::SimStationRegisters& registers() const { return *m_registers; }
    DeviceSim::SimServoModel& model() const { return *m_model; }

    // Binds the project's device to this drive (UDAP over TCP, Modbus TCP).
    void bind(const QString& device);

private:
    std::unique_ptr<DeviceSim::DeviceSimulator> m_sim;
    std::unique_ptr<DeviceSim::SimStationRegisters> m_registers;
    std::unique_ptr<DeviceSim::SimServoModel> m_model;
};

// Once the main window is up, a project of the installed RX7T-MQ servo
// drive named "servo" in folder, closed and opened again as the user opens
// one; the project's device name, empty with the reason when a step failed.
QString openServoProject(const QString& folder, QString* why);

// Offline, and the link's threads ended: how a road that went online
// leaves the program.
void leaveOnline();

} // namespace E2E

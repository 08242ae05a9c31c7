#ifndef DEVICESIM_SIMSERVOMODEL_H
#define DEVICESIM_SIMSERVOMODEL_H

// A servo drive's own registers on top of the station maps: the version of
// its parameter table, read by register (Modbus) or by the mnemonic
// "ParameterTableVersion" (text commands); it answers the program's link
// state heartbeat.

#include "simstationregisters.h"

#include <QByteArray>

#include <memory>

namespace DeviceSim {

class SimServoModel
{
public:
    // Where the fixture descriptions place the version (8 bytes).
    static constexpr uint16_t ParameterTableVersionAddress = 0x0100;

    SimServoModel(SimDevice& device, SimStationRegisters& registers, uint8_t unit);

    // The version text in byteSize bytes from address on: two characters a
    // register, the first in the low byte (the order in which the drive
    // keeps its text parameters), padded with zeros. The mnemonic answers
    // the same text. Can change while the simulator runs.
    void setParameterTableVersion(const QByteArray& version, uint16_t address = ParameterTableVersionAddress,
                                  int byteSize = 8);
    QByteArray parameterTableVersion() const;

private:
    struct State;
    std::shared_ptr<State> state;
    SimStationRegisters& registers;
    uint8_t unit;
};

} // namespace DeviceSim

#endif

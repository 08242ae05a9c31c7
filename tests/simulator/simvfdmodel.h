#ifndef DEVICESIM_SIMVFDMODEL_H
#define DEVICESIM_SIMVFDMODEL_H

// A frequency converter's parameter directory and values, loaded from a
// JSON map and served over Modbus functions 3, 6 and 16 (RTU with the
// device's station, TCP with any unit):
//
//   2111 (F groups, last group), 2110 (address offset, H groups),
//   212B (H + L groups, R groups), 0000 (probe), 7A00 + g (20-byte group
//   name, GB18030), (N + 1) * 256 + g (last parameter index; N is 38 for a
//   last group of 34 or a reported 38), 15 registers
//   at d * 256 + p (description block; d = g, or g + 16 from group 32 on),
//   values at a * 256 + p (a = g, or g + offset from group 32 on), and
//   "Set frequency" at 2001.
//
// The map:
//   { "station": 1, "fGroups": 2, "hGroups": 1, "hlGroups": 2, "rGroups": 1,
//     "reportedLastGroup": 38,            // optional: the drive's quirk
//     "addressOffset": -16,               // optional, signed
//     "setFrequency": 5000,
//     "groups": [ { "name": "Basic",
//                   "parameters": [ { "value": 1500, "max": 3000, "min": 0,
//                       "default": 1000, "decimals": 1, "signed": false,
//                       "readOnly": false, "runSet": true,
//                       "description": "Speed", "unit": "Hz",
//                       "registers": 1 } ] },
//                 { "name": "More", "count": 12 } ],   // generated rows
//     "failingAddresses": [ "0x0305" ],    // exception 2 for these reads
//     "refusedWrites": [ "0x0C01" ],       // exception 4 for writes there only
//     "statusScript": [ 1, 1, 0 ],         // successive reads of 2100
//     "silent": false }                    // no reply at all
// The command word 2000 (bits 1..0 run or stop) is writable; the status
// 2100 answers the script one value per read, the last one from then on.
// The number of groups gives the last group index unless reportedLastGroup
// is set. Values of groups from 32 on need an address offset that keeps
// them clear of the directory registers (2001, 2110, 2111, 212B).

#include "simdevice.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

namespace DeviceSim {

class SimVfdModel
{
public:
    // Installs the model's handlers on the device; null when the map is
    // not a JSON object.
    static std::unique_ptr<SimVfdModel> load(SimDevice& device, const QJsonObject& map);
    static std::unique_ptr<SimVfdModel> loadFile(SimDevice& device, const QString& path);

    uint16_t registerValue(uint16_t address) const;
    void setRegister(uint16_t address, uint16_t value);
    // Requests as they came off the line (RTU with CRC, TCP with header).
    QList<QByteArray> rawRequests() const;
    QList<ModbusFrame> requests() const;
    void clearRequests();
    void setFailingAddress(uint16_t address, bool failing = true);
    void setSilent(bool silent);
    // Writes there are answered with exception 4; reads still work.
    void setRefusedWrite(uint16_t address, bool refused = true);
    // After a write to address the drive answers nothing for silentMs (a
    // drive resetting itself); answerWrite tells whether the write itself
    // is still answered.
    void setSilenceAfterWrite(uint16_t address, int silentMs, bool answerWrite = true);
    void setStatusScript(const QList<uint16_t>& values);
    // When each logged request came, in ms since the model was loaded.
    QList<qint64> requestTimes() const;

private:
    struct State;
    explicit SimVfdModel(std::shared_ptr<State> state);
    std::shared_ptr<State> state;
};

} // namespace DeviceSim

#endif

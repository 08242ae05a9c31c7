#include "simservomodel.h"

#include <QMutex>
#include <QMutexLocker>
#include <QVector>

namespace DeviceSim {

struct SimServoModel::State {
    mutable QMutex mutex;
    QByteArray version;
};

SimServoModel::SimServoModel(SimDevice& device, SimStationRegisters& registers, uint8_t unit)
    : state(std::make_shared<State>())
    , registers(registers)
    , unit(unit)
{
    std::weak_ptr<State> weak = state;
    device.setTextCommand("ParameterTableVersion", [weak](const QByteArray&) {
        const auto held = weak.lock();
        if (!held)
            return QByteArray();
        QMutexLocker locker(&held->mutex);
        return held->version;
    });
    // The program's heartbeat to a drive (group 0x40, link state 0x36): a
    // drive has no login, so its link is up as long as it answers (state 0).
    device.setUdapHandler(0x40, 0x36, [](const UdapFrame&, Transport) {
        UdapReply reply;
        reply.payload = QByteArray("\x36\x00", 2);
        return reply;
    });
}

void SimServoModel::setParameterTableVersion(const QByteArray& version, uint16_t address, int byteSize)
{
    {
        QMutexLocker locker(&state->mutex);
        state->version = version;
    }
    QByteArray bytes = version.left(byteSize);
    bytes.append(QByteArray(byteSize - bytes.size(), '\0'));
    QVector<uint16_t> values;
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        values.append(uint16_t((uint8_t(bytes.at(i + 1)) << 8) | uint8_t(bytes.at(i))));
    registers.setRegisters(unit, address, values);
}

QByteArray SimServoModel::parameterTableVersion() const
{
    QMutexLocker locker(&state->mutex);
    return state->version;
}

} // namespace DeviceSim

#ifndef DEVICESIM_SIMPROCEDURE_H
#define DEVICESIM_SIMPROCEDURE_H

// Drive procedures (load estimation, homing, phase identification) run by
// data: a write of the start value to the procedure's start item begins a
// sequence of states on its state item; every read of the state item then
// serves the next state, the last one staying until the next start.
//
// SimRegisterProcedure works on a station's holding registers (it installs
// the station's interceptor, after which requests still reach the maps);
// SimTextProcedure on two command words of the text channel: "<start> <n>"
// and the bare "<state>" read, answered with the state's text.

#include "simdevice.h"
#include "simstationregisters.h"

#include <QByteArray>
#include <QList>
#include <QVector>

#include <memory>

namespace DeviceSim {

class SimRegisterProcedure
{
public:
    SimRegisterProcedure(SimStationRegisters& station, uint8_t unit, uint16_t startAddress, uint16_t stateAddress);

    // A write of trigger to the start item starts states.
    void setSequence(uint16_t trigger, const QVector<uint16_t>& states);
    // Values written to the start item, in order (refused ones too).
    QVector<uint16_t> startWrites() const;
    // Reads of the state item served since the last start.
    int stateReads() const;
    // Late replies: every state read is answered after ms milliseconds.
    void setStateReplyDelay(int ms);
    // State reads are answered with an exception (code 4) while set.
    void setStateReadFails(bool fail);
    // Writes of these values to the start item are refused (code 4).
    void setRefusedStartValues(const QVector<uint16_t>& values);
    // The drive starts the states itself, without a write of the start
    // item (a procedure begun at the drive or by another master).
    void startOnDrive();

private:
    struct State;
    std::shared_ptr<State> state;
};

class SimTextProcedure
{
public:
    SimTextProcedure(SimDevice& device, const QByteArray& startWord, const QByteArray& stateWord);

    void setSequence(const QByteArray& trigger, const QList<QByteArray>& states);
    // The argument of every start line, in order ("" for a bare word).
    QList<QByteArray> startWrites() const;
    int stateReads() const;
    // The drive's answer to a start line with this argument ("" for the
    // bare word); no answer text unless set.
    void setStartReply(const QByteArray& argument, const QByteArray& reply);
    // Every state read is answered after ms milliseconds.
    void setStateReplyDelay(int ms);

private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace DeviceSim

#endif

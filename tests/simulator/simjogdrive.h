#ifndef DEVICESIM_SIMJOGDRIVE_H
#define DEVICESIM_SIMJOGDRIVE_H

// The jog side of a serial-command servo drive: each jog parameter is a
// command word that reads its value ("WORD") or stores a new one ("WORD
// text", the rest of the line as it came). Tests set the values the drive
// reports (its jog mode, its command interface), have chosen words answer
// late (the simulator runs on its own thread, so a late answer holds the
// program's synchronous wait), and have the drive refuse a write. What was
// sent is read from the device's one request log.

#include "simdevice.h"

#include <QByteArray>

#include <memory>

namespace DeviceSim {

class SimJogDrive
{
public:
    explicit SimJogDrive(SimDevice& device);

    // Answers the word from now on, starting with value.
    void addCommand(const QByteArray& word, const QByteArray& value);
    QByteArray value(const QByteArray& word) const;
    void setValue(const QByteArray& word, const QByteArray& value);
    // Replies to the word come ms late (0: at once).
    void setLate(const QByteArray& word, int ms);
    // The n-th write from now (1: the next) is refused with a text.
    void refuseWrite(int n);

    // The text line of a logged request when it is a text command.
    static QByteArray lineOf(const RequestRecord& record);

private:
    struct State;
    std::shared_ptr<State> state;
    SimDevice& device;
};

} // namespace DeviceSim

#endif

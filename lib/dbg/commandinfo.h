#pragma once

#include "devicebase.h"

#include <QMetaType>
#include <QString>

namespace ZELDebugger {

class GroupUnpackBase;

// Where a request goes in its link's command thread.
enum CommandPriority {
    PrependPrece = 0,  // front of the prece run list: taken next
    AppendPrece = 1,   // back of the prece run list
    AppendBehind = 2   // back of the behind run list, served only when the prece list is empty
};

// One queued request, its reply, or a "taken"/"deleted" notice about it.
// A plain value type; text and byte-array members are implicitly shared so a
// copy is cheap. Records cross threads by value only.
struct CommandInfo {
    int callType = 1;  // 0 synchronous, 1 asynchronous
    qint64 id = -1;    // given by the controller when queued
    GroupUnpackBase* caller = nullptr;  // not owned; null: nobody is told anything
    QString deviceName;
    bool closeLinkAfter = true;
    bool needReply = true;
    TarselMonitor::DeviceBase::ErrorType error = TarselMonitor::DeviceBase::ERR_OK;
    TarselMonitor::DeviceBase::CommandBaseFrame frame;
    TarselMonitor::DeviceBase::COMMANDTYPE commandType = TarselMonitor::DeviceBase::COMMAND_UDAP;
    // Registration ticket of the caller when the record was built. A caller
    // pointer alone cannot tell a destroyed object from a new one at the
    // same address; the controller delivers only while the ticket is live.
    quint64 callerTicket = 0;
    // The request ends a motion of the device (a jog stop, a servo off, an
    // emergency stop), marked so by its caller. It is exchanged whenever the
    // connection to the device is still open, also while the link is not
    // online, and no offline clearing takes it off the queue: a motion the
    // program started must not be left running because the program went
    // offline before it could stop it.
    bool motionStop = false;
    // Bytes the caller expects in the reply (0: unknown). A large reply is
    // read for as long as it keeps arriving and may exceed the usual limit.
    int expectedReplyBytes = 0;

    // The reply record the command thread fills: every field of the request
    // but the frame, which starts as a default frame.
    CommandInfo makeReply() const;
};

typedef CommandInfo SCommandInfo;

// The 16-bit request code: udapCommand in the high byte, serviceCode low.
inline quint16 requestCode(const TarselMonitor::DeviceBase::CommandBaseFrame& frame)
{
    return static_cast<quint16>((frame.udapCommand << 8) | frame.serviceCode);
}

// Requests that a command thread still sends while the link is not online:
// link probes, the login request, boot-loader entry and query, every bulk
// download and the configuration download.
bool isPassedWhileOffline(const TarselMonitor::DeviceBase::CommandBaseFrame& frame);

// The configuration download of a controller (configuration memory service
// 0x40: start 0x11, end 0x12, write block 0x13). It belongs to the program
// download, which runs without a debug session: unlike other synchronous
// requests these are exchanged whether or not the link is online. Reading
// the configuration memory is not part of it.
bool isConfigurationDownload(const TarselMonitor::DeviceBase::CommandBaseFrame& frame);

// Read retry count a text command needs (its first line decides), or 0 when
// the default count of the device manager applies.
int textCommandReadRetries(const TarselMonitor::DeviceBase::CommandBaseFrame& frame);

// Registers the record for queued connections under
// "ZELDebugger::SCommandInfo"; safe to call repeatedly.
void registerCommandInfoMetaType();

} // namespace ZELDebugger

Q_DECLARE_METATYPE(ZELDebugger::CommandInfo)

#pragma once

#include <QList>
#include <QObject>

#include <atomic>

namespace ZELDebugger {

// The one program-wide state of the project and of the link to the current
// device. Synchronous requests are refused and links are closed after each
// request unless the machine is online; pages follow its changes to enable
// their controls. It is a fixed table: an event without a transition from the
// current state is ignored.
class StateMachine : public QObject
{
    Q_OBJECT
public:
    enum MachineState {
        NoProject = 0,
        ProjectOpen = 1,
        Busy = 2,
        Online = 3
    };
    Q_ENUM(MachineState)

    enum MachineEvent {
        OpenProject = 0,
        CloseProject = 1,
        StartCompile = 2,
        ChangeCommunication = 3,
        StartLogin = 4,
        StartDownload = 5,
        Reserved6 = 6,
        CompileFinished = 7,
        Reserved8 = 8,
        LoginFailed = 9,
        LoginSucceeded = 10,
        Reserved11 = 11,
        Reserved12 = 12,
        LeaveOnline = 13
    };
    Q_ENUM(MachineEvent)

    struct MachineTrans {
        MachineState from;
        MachineEvent event;
        MachineState to;
    };

    explicit StateMachine(QObject* parent = nullptr);

    MachineState getCurrentState() const;
    const MachineTrans* nextTrans(MachineEvent event) const;
    bool canMachineRun(MachineEvent event) const;
    void runMachine(MachineEvent event);

    // The process-wide machine; exists from static initialisation on and is
    // never destroyed.
    static StateMachine* sm_pInstance;

signals:
    void machineEventChanged(ZELDebugger::StateMachine::MachineState state);
    void startEndMachineEventChanged(bool start);

private:
    // Written only on the GUI thread, read by command threads and by
    // synchronous requests on worker threads.
    std::atomic<int> currentState{NoProject};
    QList<MachineTrans> transitions;
};

} // namespace ZELDebugger

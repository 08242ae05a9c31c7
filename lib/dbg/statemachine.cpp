#include "statemachine.h"

namespace ZELDebugger {

StateMachine* StateMachine::sm_pInstance = new StateMachine();

StateMachine::StateMachine(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<MachineState>("ZELDebugger::StateMachine::MachineState");
    qRegisterMetaType<MachineState>("MachineState");
    qRegisterMetaType<MachineEvent>("ZELDebugger::StateMachine::MachineEvent");
    transitions = {
        {NoProject, OpenProject, ProjectOpen},
        {ProjectOpen, OpenProject, ProjectOpen},
        {ProjectOpen, CloseProject, NoProject},
        {ProjectOpen, StartCompile, Busy},
        {ProjectOpen, ChangeCommunication, Busy},
        {ProjectOpen, StartLogin, Busy},
        {ProjectOpen, StartDownload, Busy},
        {ProjectOpen, Reserved6, Busy},
        {Busy, CompileFinished, ProjectOpen},
        {Busy, Reserved8, ProjectOpen},
        {Busy, LoginFailed, ProjectOpen},
        {Busy, LoginSucceeded, Online},
        {Busy, Reserved11, ProjectOpen},
        {Busy, Reserved12, ProjectOpen},
        {Online, LeaveOnline, ProjectOpen},
    };
}

StateMachine::MachineState StateMachine::getCurrentState() const
{
    return static_cast<MachineState>(currentState.load());
}

const StateMachine::MachineTrans* StateMachine::nextTrans(MachineEvent event) const
{
    const MachineState state = getCurrentState();
    for (const MachineTrans& trans : transitions) {
        if (trans.from == state && trans.event == event)
            return &trans;
    }
    return nullptr;
}

bool StateMachine::canMachineRun(MachineEvent event) const
{
    return nextTrans(event) != nullptr;
}

void StateMachine::runMachine(MachineEvent event)
{
    const MachineTrans* trans = nextTrans(event);
    if (!trans)
        return;
    currentState.store(trans->to);
    emit machineEventChanged(trans->to);
    emit startEndMachineEventChanged(false);
}

} // namespace ZELDebugger

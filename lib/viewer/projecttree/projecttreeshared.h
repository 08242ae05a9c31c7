#pragma once

// What the project tree's editing units share: the store they change, the
// level-0 log line of an operation, whether the link is online and the
// offer to save a changed project.

#include "log/log.h"
#include "qsingleton.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"

namespace ZELStudio::ProjectTreeShared {

inline ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

inline void log(const QString& text)
{
    ZELLogger::writeLogInfo(0, text, false);
}

inline bool online()
{
    const auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    return machine && machine->getCurrentState() == ZELDebugger::StateMachine::Online;
}

inline void enableSave()
{
    QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
}

} // namespace ZELStudio::ProjectTreeShared

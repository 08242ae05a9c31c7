#pragma once

// Small helpers shared by the files of the project commands object: its
// translation context, the critical message of a failed command, and the
// singletons it works through.

#include "facade/zelprojectmanager.h"
#include "qsingleton.h"
#include "store/messagesink.h"
#include "store/zelparsermanager.h"

#include <QCoreApplication>
#include <QString>

namespace ZELStudio {
namespace studiomanager {

inline QString translated(const char* text)
{
    return QCoreApplication::translate("ZELStudioManager", text);
}

inline void fail(const char* text)
{
    ProjectMessages::critical(QString(), translated(text));
}

inline ZELProjectManager* facade()
{
    return QSingleton<ZELProjectManager>::getInstance();
}

inline ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

} // namespace studiomanager
} // namespace ZELStudio

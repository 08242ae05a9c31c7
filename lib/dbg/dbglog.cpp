#include "dbglog.h"

#include "log/log.h"

namespace ZELDebugger {

void dbgLog(int level, const QString& text)
{
    ZELLogger::writeLogInfo(level, text, false);
}

} // namespace ZELDebugger

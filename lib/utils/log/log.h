#pragma once

#include <QString>
#include <QtGlobal>

// The program's one logging entry, over glog. Files go to the log folder of
// the support package tree ("PackageInfo/SoftwareInfo/SoftwareLog" in the
// per-user data directory), one file set per severity, a new file every
// 10 MB, files older than 7 days deleted, every line flushed at once.
//
// Levels: 0 information, 1 warning (handled anomalies), 2 error (failures),
// 3 fatal (ends the process; not used), any other value information.
// All functions are static and thread-safe.
class ZELLogger
{
public:
    // Configures and starts glog; programPath names the log files. Does
    // nothing when the logger already runs.
    static void initLogger(char* programPath);
    // Same, with an explicit log folder.
    static void initLogger(char* programPath, const QString& logFolder);
    // Stops glog when it runs.
    static void shutdownLogger();
    static bool isLoggerRunning();

    // Writes text at level. Nothing is written for an empty text or when
    // silent is true.
    static void writeLogInfo(int level, const QString& text, bool silent);
    // As writeLogInfo, but only when condition is true.
    static void writeConditionLogInfo(int level, const QString& text, bool condition, bool silent);
    // Logs "<text>, executed:<elapsedMs>ms" as information: always above
    // 299 ms, below that only when onlySlow is zero.
    static void writeLogInfo(quint64 elapsedMs, const QString& text, int onlySlow);

    // The level the timing overload uses, or -1 when it writes nothing.
    static int levelForElapsed(quint64 elapsedMs, int onlySlow);

    // Routes Qt's own messages (qDebug, qWarning, ...) into the log files,
    // so that foundation code below the logger is logged as well.
    static void installQtMessageHandler();
};

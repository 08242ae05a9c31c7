#include "log.h"

#include "uploadpackagemanager.h"
#include "qsingleton.h"

#include <glog/logging.h>

#include <QByteArray>
#include <QDir>

#include <mutex>

namespace {

std::mutex& loggerMutex()
{
    static std::mutex mutex;
    return mutex;
}

// glog keeps a pointer to the program name; it must outlive the logger.
QByteArray& programNameStorage()
{
    static QByteArray name;
    return name;
}

void writeAtLevel(int level, const QByteArray& bytes)
{
    switch (level) {
    case 1:
        LOG(WARNING) << bytes.constData();
        break;
    case 2:
        LOG(ERROR) << bytes.constData();
        break;
    case 3:
        LOG(FATAL) << bytes.constData();
        break;
    default:
        LOG(INFO) << bytes.constData();
        break;
    }
}

void qtMessageToLog(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    int level = 0;
    switch (type) {
    case QtWarningMsg:
        level = 1;
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        level = 2;
        break;
    default:
        level = 0;
        break;
    }
    ZELLogger::writeLogInfo(level, message, false);
}

} // namespace

void ZELLogger::initLogger(char* programPath)
{
    initLogger(programPath,
               ZELStudio::QSingleton<ZELStudio::UploadPackageManager>::getInstance()->getSoftwareLogPath());
}

void ZELLogger::initLogger(char* programPath, const QString& logFolder)
{
    std::lock_guard<std::mutex> lock(loggerMutex());
    if (google::IsGoogleLoggingInitialized())
        return;
    FLAGS_log_dir = logFolder.toUtf8().toStdString();
    FLAGS_max_log_size = 10;
    FLAGS_stop_logging_if_full_disk = true;
    FLAGS_logbufsecs = 0;
    FLAGS_log_prefix = true;
    google::EnableLogCleaner(7);
    programNameStorage() = QByteArray(programPath ? programPath : "Velmora");
    google::InitGoogleLogging(programNameStorage().constData());
    // Only after InitGoogleLogging: setting the extension creates glog's log
    // destinations, and a destination made before the program name is known
    // names its "latest file" links UNKNOWN.INFO, UNKNOWN.WARNING...
    google::SetLogFilenameExtension(".log");
}

void ZELLogger::shutdownLogger()
{
    std::lock_guard<std::mutex> lock(loggerMutex());
    if (!google::IsGoogleLoggingInitialized())
        return;
    google::ShutdownGoogleLogging();
}

bool ZELLogger::isLoggerRunning()
{
    return google::IsGoogleLoggingInitialized();
}

void ZELLogger::writeLogInfo(int level, const QString& text, bool silent)
{
    writeConditionLogInfo(level, text, true, silent);
}

void ZELLogger::writeConditionLogInfo(int level, const QString& text, bool condition, bool silent)
{
    if (text.isEmpty())
        return;
    const QByteArray bytes = text.toLocal8Bit();
    if (silent || !condition)
        return;
    writeAtLevel(level, bytes);
}

int ZELLogger::levelForElapsed(quint64 elapsedMs, int onlySlow)
{
    // A duration is a measurement, never a fault: a slow operation that
    // succeeded must not show up among the errors and warnings a support
    // case is searched for. Slow ones are always written.
    if (elapsedMs > 299)
        return 0;
    return onlySlow == 0 ? 0 : -1;
}

void ZELLogger::writeLogInfo(quint64 elapsedMs, const QString& text, int onlySlow)
{
    if (text.isEmpty())
        return;
    const int level = levelForElapsed(elapsedMs, onlySlow);
    if (level < 0)
        return;
    // One multi-argument substitution: a chained arg() would also replace
    // markers such as "%1" inside the caller's text.
    const QString line = QStringLiteral("%1, executed:%2ms").arg(text, QString::number(elapsedMs));
    writeConditionLogInfo(level, line, true, false);
}

void ZELLogger::installQtMessageHandler()
{
    qInstallMessageHandler(qtMessageToLog);
}

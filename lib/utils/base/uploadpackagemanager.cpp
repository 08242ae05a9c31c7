#include "uploadpackagemanager.h"

#include "apppaths.h"
#include "signalsafetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>

namespace ZELStudio {

namespace {

// Everything the dump writer needs inside a signal handler, captured ahead
// of time: no allocation and no Qt call happens while writing a dump.
struct DumpSetup
{
    volatile bool prepared = false;
    char folder[4096] = {};
    char version[128] = {};
    long gmtOffset = 0;
    char lastPath[4096] = {};
};

DumpSetup g_dump;

void makePath(const char* path)
{
    char partial[4096];
    const std::size_t len = std::strlen(path);
    if (len == 0 || len >= sizeof(partial))
        return;
    std::memcpy(partial, path, len + 1);
    for (std::size_t i = 1; i <= len; ++i) {
        if (partial[i] == '/' || partial[i] == '\0') {
            const char saved = partial[i];
            partial[i] = '\0';
            ::mkdir(partial, 0755);
            partial[i] = saved;
        }
    }
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civilFromDays(long long z, int& year, unsigned& month, unsigned& day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = (long long)yoe + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = int(y + (month <= 2));
}

void appendLocalTimeStamp(SignalSafeText& text)
{
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    long long local = (long long)now.tv_sec + g_dump.gmtOffset;
    long long days = local / 86400;
    long long secs = local % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    int year;
    unsigned month, day;
    civilFromDays(days, year, month, day);
    text.appendPadded(unsigned(year), 4);
    text.append("-");
    text.appendPadded(month, 2);
    text.append("-");
    text.appendPadded(day, 2);
    text.append("-");
    text.appendPadded(unsigned(secs / 3600), 2);
    text.append("-");
    text.appendPadded(unsigned(secs / 60 % 60), 2);
    text.append("-");
    text.appendPadded(unsigned(secs % 60), 2);
}

const char* signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "none";
    }
}

void writeRegisters(int fd, const void* context)
{
#if defined(__x86_64__)
    if (!context)
        return;
    static const char* const names[] = {"R8", "R9", "R10", "R11", "R12", "R13", "R14", "R15",
                                        "RDI", "RSI", "RBP", "RBX", "RDX", "RAX", "RCX", "RSP",
                                        "RIP", "EFL", "CSGSFS", "ERR", "TRAPNO", "OLDMASK", "CR2"};
    const ucontext_t* uc = static_cast<const ucontext_t*>(context);
    char buffer[2048];
    SignalSafeText text(buffer, sizeof(buffer));
    text.append("Registers:\n");
    for (int i = 0; i < NGREG && i < int(sizeof(names) / sizeof(names[0])); ++i) {
        text.append("  ");
        text.append(names[i]);
        text.append("=");
        text.appendHex(std::uint64_t(uc->uc_mcontext.gregs[i]), 16);
        text.append("\n");
    }
    writeAll(fd, text.text(), text.length());
#else
    (void)fd;
    (void)context;
#endif
}

void copyMemoryMap(int fd)
{
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(maps, chunk, sizeof(chunk));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        writeAll(fd, chunk, std::size_t(n));
    }
    ::close(maps);
}

} // namespace

UploadPackageManager::UploadPackageManager()
    : m_rootPath(AppPaths::appdataPath() + QStringLiteral("/PackageInfo"))
{
}

QString UploadPackageManager::getRootPath() const
{
    return m_rootPath;
}

QString UploadPackageManager::getSoftwareLogPath()
{
    const QString path = m_rootPath + QStringLiteral("/SoftwareInfo/SoftwareLog");
    if (!QDir(path).exists() && !QDir().mkpath(path))
        qWarning("Log folder %s cannot be created", qUtf8Printable(path));
    return path;
}

QString UploadPackageManager::getDumpLogPath() const
{
    return m_rootPath + QStringLiteral("/SoftwareInfo/DumpLog");
}

QString UploadPackageManager::dumpFileName(const QString& version, const QDateTime& localTime)
{
    return QStringLiteral("v") + version + QLatin1Char('_')
        + localTime.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) + QStringLiteral(".dmp");
}

void UploadPackageManager::prepareDumpWriting()
{
    copyText(g_dump.folder, sizeof(g_dump.folder), QFile::encodeName(getDumpLogPath()).constData());
    copyText(g_dump.version, sizeof(g_dump.version),
             QCoreApplication::applicationVersion().toUtf8().constData());
    const std::time_t now = std::time(nullptr);
    struct tm local;
    ::localtime_r(&now, &local);
    g_dump.gmtOffset = local.tm_gmtoff;
    // The first backtrace() loads the unwinder, which allocates; do it now
    // rather than inside a signal handler.
    void* frames[4];
    ::backtrace(frames, 4);
    g_dump.prepared = true;
}

QString UploadPackageManager::lastDumpFilePath() const
{
    return QFile::decodeName(g_dump.lastPath);
}

bool UploadPackageManager::writeDumpFile(const ExceptionPointers* info)
{
    if (!g_dump.prepared)
        prepareDumpWriting();
    if (g_dump.folder[0] == '\0')
        return false;
    makePath(g_dump.folder);

    char path[4096];
    SignalSafeText name(path, sizeof(path));
    name.append(g_dump.folder);
    name.append("/v");
    name.append(g_dump.version);
    name.append("_");
    appendLocalTimeStamp(name);
    name.append(".dmp");

    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;

    const ExceptionRecord* record = info ? info->exceptionRecord : nullptr;
    char buffer[2048];
    SignalSafeText head(buffer, sizeof(buffer));
    head.append("Crash dump\nProduct version: ");
    head.append(g_dump.version[0] ? g_dump.version : "N/A");
    head.append("\nProcess id: ");
    head.appendDecimal(::getpid());
    head.append("\nSignal: ");
    head.appendDecimal(info ? info->signalNumber : 0);
    head.append(" (");
    head.append(signalName(info ? info->signalNumber : 0));
    head.append(")\n");
    if (record) {
        head.append("Exception code: ");
        head.appendHex(record->exceptionCode);
        head.append("\nException address: ");
        head.appendHex(reinterpret_cast<quintptr>(record->exceptionAddress));
        head.append("\n");
        if (record->exceptionCode == kExceptionAccessViolation && record->numberParameters > 1) {
            head.append("Access type: ");
            head.append(record->exceptionInformation[0] == 8 ? "Execute"
                        : record->exceptionInformation[0] ? "Write" : "Read");
            head.append("\nAccess address: ");
            head.appendHex(record->exceptionInformation[1]);
            head.append("\n");
        }
    }
    bool ok = writeAll(fd, head.text(), head.length());
    writeRegisters(fd, info ? info->contextRecord : nullptr);

    static const char backtraceTitle[] = "Call stack:\n";
    ok = writeAll(fd, backtraceTitle, sizeof(backtraceTitle) - 1) && ok;
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);

    static const char mapTitle[] = "Memory map:\n";
    ok = writeAll(fd, mapTitle, sizeof(mapTitle) - 1) && ok;
    copyMemoryMap(fd);

    ok = (::fsync(fd) == 0 || errno == EINVAL) && ok;
    ok = (::close(fd) == 0) && ok;
    if (ok)
        copyText(g_dump.lastPath, sizeof(g_dump.lastPath), path);
    return ok;
}

} // namespace ZELStudio

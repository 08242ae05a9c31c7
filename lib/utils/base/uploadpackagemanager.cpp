#include "uploadpackagemanager.h"

#include "apppaths.h"
#include "signalsafetext.h"
#include "versioninfomanager.h"

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>
#include <quazip5/quazipnewinfo.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextStream>

#include <cstdio>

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

UploadPackageManager::~UploadPackageManager() = default;

void UploadPackageManager::setDeviceSource(std::shared_ptr<PackageDeviceSource> source)
{
    QMutexLocker lock(&m_sourceMutex);
    m_source = std::move(source);
}

std::shared_ptr<PackageDeviceSource> UploadPackageManager::deviceSource() const
{
    QMutexLocker lock(&m_sourceMutex);
    return m_source;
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

// ------------------------------------------------------------ package tree

namespace {

const int kKeepDays = 6;

QString softwareVersion()
{
    SoftwareInfo info;
    VersionInfoManager::getSoftwareInfo(info);
    return info.productVersion;
}

QString safeName(const QString& text)
{
    static const QRegularExpression unsafe(QStringLiteral("[^a-zA-Z0-9_]"));
    static const QRegularExpression runs(QStringLiteral("_+"));
    QString name = text;
    name.replace(unsafe, QStringLiteral("_"));
    name.replace(runs, QStringLiteral("_"));
    return name;
}

bool ensureFolder(const QString& path)
{
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

void writeText(QIODevice& file, const QString& text)
{
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    if (!text.isEmpty())
        stream << text << '\n';
    stream.flush();
}

// Copies one file of the tree into the zip. A file that cannot be read is
// left out (true); a failed zip write is false.
bool addFileToZip(QuaZip& zip, const QString& source, const QString& entryName)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return true;
    QuaZipFile out(&zip);
    if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(entryName, source)))
        return false;
    char buffer[64 * 1024];
    qint64 read = 0;
    bool written = true;
    while (written && (read = in.read(buffer, sizeof buffer)) > 0)
        written = out.write(buffer, read) == read;
    out.close();
    // A read error half-way leaves a truncated entry, which the zip cannot
    // take back; the package as a whole is then reported as failed.
    return written && read == 0 && out.getZipError() == UNZ_OK;
}

} // namespace

QString UploadPackageManager::deviceFolderName(const QString& serialNumber, const QString& model)
{
    QString name = safeName(serialNumber);
    if (!model.isEmpty())
        name += QLatin1Char('_') + safeName(model);
    return name;
}

QString UploadPackageManager::categoryFolder(int category)
{
    switch (category) {
    case FaultList: return QStringLiteral("FaultList");
    case DeviceLog: return QStringLiteral("DeviceLog");
    case DiagnosisInfo: return QStringLiteral("DiagnosisInfo");
    case DeviceInfo: return QStringLiteral("DeviceInfo");
    case SoftwareLog: return QStringLiteral("SoftwareLog");
    case DumpLog: return QStringLiteral("DumpLog");
    default: return QString();
    }
}

QString UploadPackageManager::deviceFolderOf(const QString& deviceName) const
{
    const std::shared_ptr<PackageDeviceSource> source = deviceSource();
    if (!source)
        return QString();
    return deviceFolderName(source->serialNumber(deviceName), source->deviceModel(deviceName));
}

bool UploadPackageManager::writeFile(const QString& deviceName, int category, const QString& text, bool append)
{
    const QString folderName = categoryFolder(category);
    if (folderName.isEmpty())
        return false;
    QString folder;
    if (category <= DeviceInfo) {
        const QString device = deviceFolderOf(deviceName);
        if (device.isEmpty())
            return false;
        folder = m_rootPath + QLatin1Char('/') + device + QLatin1Char('/') + folderName;
    } else {
        folder = m_rootPath + QStringLiteral("/SoftwareInfo/") + folderName;
    }
    if (!ensureFolder(folder))
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    const QString path = category == DumpLog
        ? folder + QLatin1Char('/') + now.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) + QStringLiteral(".dmp")
        : folder + QLatin1Char('/') + now.date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt");

    if (append) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        writeText(file, text);
        file.close();
        return file.error() == QFileDevice::NoError;
    }
    // A replacing write goes through a temporary file, so a failure keeps
    // the day's earlier text.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    writeText(file, text);
    return file.commit();
}

bool UploadPackageManager::generateDeviceInfo(const QString& deviceName)
{
    const std::shared_ptr<PackageDeviceSource> source = deviceSource();
    QString text;
    if (!source || !source->deviceInfoText(deviceName, text))
        return false;
    writeFile(deviceName, DeviceInfo, text, false);
    return true;
}

bool UploadPackageManager::generateSoftwareInfo()
{
    const QString folder = m_rootPath + QStringLiteral("/SoftwareInfo");
    if (!ensureFolder(folder))
        return false;
    QSaveFile file(folder + QStringLiteral("/SoftwareInfo.txt"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    writeText(file, QStringLiteral("[Software information]\nversion=%1\n\n").arg(softwareVersion()));
    return file.commit();
}

bool UploadPackageManager::packageFiles(const QString& zipPath, const QSet<QString>& deviceNames)
{
    if (zipPath.isEmpty())
        return false;
    generateSoftwareInfo();
    m_deviceFolders.clear();
    m_deviceFolders.insert(QStringLiteral("SOFTWAREINFO"));
    const std::shared_ptr<PackageDeviceSource> source = deviceSource();
    for (const QString& device : deviceNames) {
        // Only a device the project holds gets a folder into the package.
        if (!generateDeviceInfo(device) || !source)
            continue;
        const QString serial = source->serialNumber(device);
        if (!serial.isEmpty())
            m_deviceFolders.insert(deviceFolderName(serial, source->deviceModel(device)).toUpper());
    }
    const QDir root(m_rootPath);
    if (!root.exists() || root.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return false;
    return zipFolder(m_rootPath, zipPath);
}

bool UploadPackageManager::zipFolder(const QString& folderPath, const QString& zipPath)
{
    if (!QFileInfo(folderPath).isDir() || zipPath.isEmpty())
        return false;
    const QFileInfo target(zipPath);
    // The zip is written beside its target under a unique name and moved
    // into place only when complete: a failure leaves no half package and
    // keeps an earlier file of that name.
    QString partial;
    {
        QTemporaryFile reserve(target.absolutePath() + QLatin1Char('/') + target.fileName()
                               + QStringLiteral(".XXXXXX.part"));
        reserve.setAutoRemove(false);
        if (!reserve.open())
            return false;
        partial = reserve.fileName();
    }
    bool ok = false;
    {
        QuaZip zip(partial);
        if (zip.open(QuaZip::mdCreate)) {
            m_writingPath = QFileInfo(partial).absoluteFilePath();
            ok = zipFolder(&zip, folderPath, true, QString());
            m_writingPath.clear();
            zip.close();
            ok = ok && zip.getZipError() == UNZ_OK;
        }
    }
    ok = ok && std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) == 0;
    if (!ok)
        QFile::remove(partial);
    return ok;
}

bool UploadPackageManager::zipFolder(QuaZip* writer, const QString& folder, bool isTop, const QString& prefix)
{
    if (!writer || !writer->isOpen() || !QFileInfo(folder).isDir())
        return false;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                          QDir::Time);
    QDate reference;
    bool firstFile = true;
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (entry.isDir()) {
            if (isTop && !m_deviceFolders.contains(name.toUpper()))
                continue;
            if (!zipFolder(writer, entry.absoluteFilePath(), false, prefix + name + QLatin1Char('/')))
                return false;
            continue;
        }
        if (entry.absoluteFilePath() == m_writingPath)
            continue;
        const QDate modified = entry.lastModified().date();
        if (firstFile) {
            reference = modified;
            firstFile = false;
        } else if (modified.daysTo(reference) > kKeepDays) {
            // Listed newest first: everything after this one is older still.
            break;
        }
        if (!addFileToZip(*writer, entry.absoluteFilePath(), prefix + name))
            return false;
    }
    return true;
}

} // namespace ZELStudio

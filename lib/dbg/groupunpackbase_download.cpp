// Program and firmware file download and boot loader entry of the
// request/reply mix-in.

#include "groupunpackbase.h"

#include "commcontroller.h"
#include "dbglog.h"
#include "devicemanager.h"
#include "projectaccess.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QtEndian>

namespace ZELDebugger {

using TarselMonitor::DeviceBase;
using TarselMonitor::DeviceManager;
using TarselMonitor::DownloadInfoStruct;
using TarselMonitor::FileHeaderInfo;
using TarselMonitor::ProgramType;
using TarselMonitor::kDownloadFileNameSize;
using TarselMonitor::kDownloadHeaderSize;
using TarselMonitor::kFileHeaderSize;

namespace {

// Servo user code starts behind the drive's boot area.
constexpr qint64 kServoUserCodeOffset = 131072;
constexpr int kBootRestartWaitMs = 3000;
constexpr int kBoardBootRestartWaitMs = 5000;

void setError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

FileHeaderInfo readHeaderAt(const QByteArray& bytes, int offset)
{
    FileHeaderInfo header;
    const char* p = bytes.constData() + offset;
    header.type = static_cast<qint8>(p[0]);
    header.dataLength = qFromLittleEndian<quint32>(p + 1);
    header.version = qFromLittleEndian<quint32>(p + 5);
    header.md5 = QByteArray(p + 9, 16);
    return header;
}

bool stripsFileHeader(ProgramType type)
{
    return type == TarselMonitor::ProgramArm || type == TarselMonitor::ProgramUserFile
        || type == TarselMonitor::ProgramFpga || type == TarselMonitor::ProgramOptionBoard;
}

bool makesFileHeader(ProgramType type)
{
    return type == TarselMonitor::ProgramUserCode || type == TarselMonitor::ProgramType2
        || type == TarselMonitor::ProgramType4 || type == TarselMonitor::ProgramNodeSet;
}

// The UTF-8 name cut to the field at a character boundary, so the device
// never sees half a character.
QByteArray fileNameField(const QString& name)
{
    QByteArray utf8;
    for (int i = 0; i < name.size();) {
        const int step = (name.at(i).isHighSurrogate() && i + 1 < name.size()) ? 2 : 1;
        const QByteArray piece = name.mid(i, step).toUtf8();
        if (utf8.size() + piece.size() > kDownloadFileNameSize)
            break;
        utf8 += piece;
        i += step;
    }
    if (utf8.size() < name.toUtf8().size())
        dbgLog(1, QStringLiteral("download file name cut to %1 bytes: %2")
                      .arg(kDownloadFileNameSize)
                      .arg(name));
    utf8.append(QByteArray(kDownloadFileNameSize - utf8.size(), '\0'));
    return utf8;
}

QString fileNameOf(const QString& path)
{
    const int backslash = path.lastIndexOf(QLatin1Char('\\'));
    if (backslash >= 0)
        return path.mid(backslash + 1);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void waitInEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void closeBothLinkInstances(const QString& deviceName)
{
    if (DeviceManager::Ptr manager = DeviceManager::getInstance(deviceName)) {
        manager->closeInstanceLink(DeviceBase::COMMAND_UDAP);
        manager->closeInstanceLink(DeviceBase::COMMAND_MODBUS);
    }
}

} // namespace

void GroupUnpackBase::addTimeInfoBase(QByteArray& bytes, const QDateTime& time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    bytes.append(static_cast<char>((date.year() + 48) & 0xFF));
    bytes.append(static_cast<char>(date.month()));
    bytes.append(static_cast<char>(date.day()));
    bytes.append(static_cast<char>(clock.hour()));
    bytes.append(static_cast<char>(clock.minute()));
    bytes.append(static_cast<char>(clock.second()));
    bytes.append(static_cast<char>(clock.msec() / 10));
    bytes.append(static_cast<char>(date.dayOfWeek()));
}

QByteArray GroupUnpackBase::getCalibrationBytes(const QByteArray& data, const QString& deviceName)
{
    if (!ProjectAccess::hasMainConfiguration(deviceName))
        return QByteArray(16, '\0');
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

bool GroupUnpackBase::getRawData(const ProgramType& type, QByteArray& bytes, FileHeaderInfo& header,
                                 QString* errorText)
{
    if (stripsFileHeader(type)) {
        if (bytes.size() < kFileHeaderSize) {
            setError(errorText, QStringLiteral("The file holds %1 bytes, fewer than its %2-byte header.")
                                    .arg(bytes.size())
                                    .arg(kFileHeaderSize));
            return false;
        }
        const FileHeaderInfo read = readHeaderAt(bytes, 0);
        const qint64 present = bytes.size() - kFileHeaderSize;
        if (read.dataLength > present) {
            setError(errorText,
                     QStringLiteral("The file header announces %1 data bytes, but the file holds only %2.")
                         .arg(read.dataLength)
                         .arg(present));
            return false;
        }
        header = read;
        bytes.remove(0, kFileHeaderSize);
        return true;
    }
    if (makesFileHeader(type)) {
        header.type = type;
        header.dataLength = static_cast<quint32>(bytes.size());
        header.version = 0;
        return true;
    }
    return true;
}

bool GroupUnpackBase::splitAPPBinFile(const QByteArray& image, FileHeaderInfo& outer,
                                      FileHeaderInfo& first, FileHeaderInfo& second,
                                      QByteArray& firstPart, QByteArray& secondPart,
                                      QString* errorText)
{
    // Every length is checked against the bytes present before it is used.
    if (image.size() < kFileHeaderSize) {
        setError(errorText, QStringLiteral("The firmware image holds %1 bytes, fewer than its header.")
                                .arg(image.size()));
        return false;
    }
    const FileHeaderInfo outerHeader = readHeaderAt(image, 0);
    if (outerHeader.dataLength > quint32(image.size() - kFileHeaderSize)) {
        setError(errorText,
                 QStringLiteral("The firmware image header announces %1 bytes, but the image holds only %2.")
                     .arg(outerHeader.dataLength)
                     .arg(image.size() - kFileHeaderSize));
        return false;
    }
    QByteArray inner = image.mid(kFileHeaderSize, static_cast<int>(outerHeader.dataLength));

    if (inner.size() < kFileHeaderSize) {
        setError(errorText, QStringLiteral("The firmware image has no header for its first part."));
        return false;
    }
    const FileHeaderInfo firstHeader = readHeaderAt(inner, 0);
    if (firstHeader.dataLength > quint32(inner.size() - kFileHeaderSize)) {
        setError(errorText,
                 QStringLiteral("The first part of the firmware image announces %1 bytes, but only %2 follow.")
                     .arg(firstHeader.dataLength)
                     .arg(inner.size() - kFileHeaderSize));
        return false;
    }
    const QByteArray part1 = inner.mid(kFileHeaderSize, static_cast<int>(firstHeader.dataLength));
    inner.remove(0, kFileHeaderSize + static_cast<int>(firstHeader.dataLength));

    if (inner.size() < kFileHeaderSize) {
        setError(errorText, QStringLiteral("The firmware image has no header for its second part."));
        return false;
    }
    const FileHeaderInfo secondHeader = readHeaderAt(inner, 0);
    if (secondHeader.dataLength > quint32(inner.size() - kFileHeaderSize)) {
        setError(errorText,
                 QStringLiteral("The second part of the firmware image announces %1 bytes, but only %2 follow.")
                     .arg(secondHeader.dataLength)
                     .arg(inner.size() - kFileHeaderSize));
        return false;
    }
    outer = outerHeader;
    first = firstHeader;
    second = secondHeader;
    firstPart = part1;
    secondPart = inner.mid(kFileHeaderSize, static_cast<int>(secondHeader.dataLength));
    return true;
}

QByteArray GroupUnpackBase::makeDownloadHeader(const DownloadInfoStruct& info,
                                               const FileHeaderInfo& header,
                                               const QByteArray& data, const QDateTime& modified)
{
    QByteArray bytes;
    bytes.reserve(kDownloadHeaderSize);
    bytes.append(static_cast<char>(info.programType & 0xFF));
    bytes.append(getCalibrationBytes(data, info.deviceName));
    addTimeInfoBase(bytes, modified);
    bytes.append(fileNameField(fileNameOf(info.filePath)));
    char version[4];
    qToLittleEndian<quint32>(header.version, version);
    bytes.append(version, 4);
    bytes.append(static_cast<char>(info.resetMode & 0xFF));
    bytes.append('\0');
    return bytes;
}

void GroupUnpackBase::makeDownloadFrameAndSend(QFile* file, const DownloadInfoStruct& info,
                                               const FileHeaderInfo& header,
                                               const QByteArray& data, bool closeLinkAfter,
                                               CommandPriority priority)
{
    const QDateTime modified = QFileInfo(*file).lastModified();
    file->close();

    DeviceBase::CommandBaseFrame frame;
    frame.udapCommand = DeviceBase::UDAP_DOWNLOAD;
    frame.commandCode = DeviceBase::UDAP_DOWNLOAD;
    frame.udapParam1 = info.externIndex;
    frame.udapParam2 = info.busIndex;
    frame.data = makeDownloadHeader(info, header, data, modified) + data;
    groupAndSend(info.deviceName, frame, priority, closeLinkAfter, true);
}

bool GroupUnpackBase::downloadFile(const DownloadInfoStruct& info, bool closeLinkAfter,
                                   QString* errorText)
{
    if (!DeviceManager::getInstance(info.deviceName))
        registerDevice(info.deviceName);
    CommController::sm_pInstance->createDownload(this, info.deviceName);

    QFile file(info.filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(errorText, QStringLiteral("Cannot open %1: %2").arg(info.filePath, file.errorString()));
        return false;
    }
    if (info.programType == TarselMonitor::ProgramUserCode
        && ProjectAccess::deviceCategory(info.deviceName)
                   .compare(QLatin1String("servo"), Qt::CaseInsensitive)
            == 0) {
        if (!file.seek(kServoUserCodeOffset)) {
            dbgLog(0, QStringLiteral("Cannot seek to address:%1").arg(kServoUserCodeOffset));
            setError(errorText, QStringLiteral("Cannot seek to address:%1").arg(kServoUserCodeOffset));
            file.close();
            return false;
        }
    }
    QByteArray bytes = file.readAll();

    if (info.programType == TarselMonitor::ProgramCpuFirmware) {
        FileHeaderInfo outer, first, second;
        QByteArray firstPart, secondPart;
        if (!splitAPPBinFile(bytes, outer, first, second, firstPart, secondPart, errorText)) {
            file.close();
            return false;
        }
        DownloadInfoStruct armInfo(info);
        armInfo.programType = TarselMonitor::ProgramArm;
        makeDownloadFrameAndSend(&file, armInfo, first, firstPart, closeLinkAfter);
        // Behind the ARM part, never in front of it: a second request put at
        // the front could overtake the first while the thread was busy.
        DownloadInfoStruct fpgaInfo(info);
        fpgaInfo.programType = TarselMonitor::ProgramFpga;
        makeDownloadFrameAndSend(&file, fpgaInfo, second, secondPart, closeLinkAfter, AppendPrece);
        return true;
    }

    FileHeaderInfo header;
    if (!getRawData(info.programType, bytes, header, errorText)) {
        file.close();
        return false;
    }
    makeDownloadFrameAndSend(&file, info, header, bytes, closeLinkAfter);
    return true;
}

bool GroupUnpackBase::isBootMode(const QString& deviceName, int& error)
{
    DeviceBase::CommandBaseFrame request;
    request.udapCommand = 0x40;
    request.serviceCode = 0x44;
    request.commandCode = 0x40;
    request.data = QByteArray(1, char(0x44));
    DeviceBase::CommandBaseFrame reply;
    DeviceBase::ErrorType result = DeviceBase::ERR_OK;
    groupAndSendSync(deviceName, request, result, reply, PrependPrece, false, true);
    error = result;
    return result == DeviceBase::ERR_OK && reply.data.size() >= 2 && reply.data.at(1) == 1;
}

bool GroupUnpackBase::entryBootloader(const QString& deviceName, int& error)
{
    DeviceBase::CommandBaseFrame request;
    request.udapCommand = 0x40;
    request.serviceCode = 0x40;
    request.commandCode = 0x40;
    request.data = QByteArray(1, char(0x40));
    DeviceBase::CommandBaseFrame reply;
    DeviceBase::ErrorType result = DeviceBase::ERR_OK;
    groupAndSendSync(deviceName, request, result, reply, PrependPrece, false, true);
    error = result;
    const bool alreadyInBoot = reply.data.size() >= 2 && reply.data.at(1) == 1;
    if (result != DeviceBase::ERR_OK || alreadyInBoot)
        return false;
    // The device restarts into its boot loader: nothing queued for it can
    // be answered, and its links must be opened afresh.
    CommController::sm_pInstance->clearAllCommand(deviceName);
    closeBothLinkInstances(deviceName);
    waitInEventLoop(kBootRestartWaitMs);
    return true;
}

bool GroupUnpackBase::entryBootloader(const QString& deviceName, const char& busIndex,
                                      const char& externIndex)
{
    DeviceBase::CommandBaseFrame request;
    request.udapCommand = 0x40;
    request.udapParam1 = static_cast<quint8>(externIndex);
    request.udapParam2 = static_cast<quint8>(busIndex);
    request.commandCode = 0x40;
    request.data = QByteArray(1, char(0x40));
    DeviceBase::CommandBaseFrame reply;
    DeviceBase::ErrorType result = DeviceBase::ERR_OK;
    groupAndSendSync(deviceName, request, result, reply, AppendPrece, true, true);
    if (result != DeviceBase::ERR_OK)
        return false;
    closeBothLinkInstances(deviceName);
    if (reply.data.size() == 2 && reply.data.at(1) == 1)
        return false;
    waitInEventLoop(kBoardBootRestartWaitMs);
    return true;
}

} // namespace ZELDebugger

#include "firmwareimagecheck.h"

#include "dataPacket.h"

#include <QFile>
#include <QtEndian>

using TarselMonitor::FileHeaderInfo;
using TarselMonitor::kFileHeaderSize;

FirmwareImageCheck::Verdict FirmwareImageCheck::checkFile(const QString& path, TarselMonitor::ProgramType type,
                                                          FileHeaderInfo& info)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Verdict::OpenFailed;
    if (file.size() > kFileHeaderSize + kMaxImageBytes)
        return Verdict::LengthError;
    const QByteArray bytes = file.readAll();
    file.close();
    return checkBytes(bytes, type, info);
}

FirmwareImageCheck::Verdict FirmwareImageCheck::checkBytes(const QByteArray& bytes, TarselMonitor::ProgramType type,
                                                           FileHeaderInfo& info)
{
    if (bytes.size() < kFileHeaderSize || bytes.size() > kFileHeaderSize + kMaxImageBytes)
        return Verdict::LengthError;
    const qint8 fileType = static_cast<qint8>(bytes.at(0));
    if (fileType != qint32(type))
        return Verdict::TypeError;
    info.type = fileType;
    const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + 1);
    if (quint64(bytes.size() - kFileHeaderSize) != quint64(length))
        return Verdict::RawLengthError;
    info.dataLength = length;
    info.version = qFromLittleEndian<quint32>(bytes.constData() + 5);
    info.md5 = bytes.mid(9, 16);
    const QByteArray digest =
        DataPacket::calcMd5Hash(bytes.constData() + kFileHeaderSize, bytes.size() - kFileHeaderSize);
    return digest == info.md5 ? Verdict::Passed : Verdict::Md5Error;
}

QString FirmwareImageCheck::versionText(const FileHeaderInfo& info)
{
    auto hex = [&](int byte) {
        return QStringLiteral("%1").arg((info.version >> (8 * byte)) & 0xFF, 2, 16, QLatin1Char('0'));
    };
    return QStringLiteral(" %1.%2.%3.%4").arg(hex(0), hex(1), hex(2), hex(3));
}

FirmwareImageCheck::UserCodeVerdict FirmwareImageCheck::checkUserCode(qint64 fileSize, bool servo)
{
    const qint64 image = fileSize - (servo ? kServoUserCodeOffset : 0);
    if (image <= 0)
        return UserCodeVerdict::NoImage;
    if (image > kMaxImageBytes)
        return UserCodeVerdict::TooLarge;
    return UserCodeVerdict::Passed;
}

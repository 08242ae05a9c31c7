// The 25-byte firmware header check of a picked file.

#include "downloadbindlg.h"

#include "dataPacket.h"

#include <QFile>
#include <QtEndian>

bool DownloadBinDlg::checkFile(const QString& path, TarselMonitor::ProgramType type,
                               TarselMonitor::FileHeaderInfo& info)
{
    emit log(tr("Checking file") + QLatin1Char(':') + path, 0);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        emit log(tr("File open failed") + QLatin1Char('!'), -3);
        return false;
    }
    // Firmware images are small; anything beyond the largest transfer is
    // refused without being read into memory.
    if (file.size() > TarselMonitor::kFileHeaderSize + kMaxImageBytes) {
        emit log(tr("File length error") + QLatin1Char('!'), -3);
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.size() < TarselMonitor::kFileHeaderSize) {
        emit log(tr("File length error") + QLatin1Char('!'), -3);
        return false;
    }
    const qint8 fileType = static_cast<qint8>(bytes.at(0));
    if (fileType != qint32(type)) {
        emit log(tr("File type error") + QLatin1Char('!'), -3);
        return false;
    }
    info.type = fileType;
    const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + 1);
    if (quint64(bytes.size() - TarselMonitor::kFileHeaderSize) != quint64(length)) {
        emit log(tr("File corrupted") + QStringLiteral(", ") + tr("Raw data length error") + QLatin1Char('!'), -3);
        return false;
    }
    info.dataLength = length;
    info.version = qFromLittleEndian<quint32>(bytes.constData() + 5);
    info.md5 = bytes.mid(9, 16);
    const QByteArray digest = DataPacket::calcMd5Hash(bytes.constData() + TarselMonitor::kFileHeaderSize,
                                                      bytes.size() - TarselMonitor::kFileHeaderSize);
    if (digest != info.md5) {
        emit log(tr("File corrupted") + QStringLiteral(", ") + tr("MD5 error") + QLatin1Char('!'), -3);
        return false;
    }
    auto hex = [&](int offset) { return QStringLiteral("%1").arg(quint8(bytes.at(offset)), 2, 16, QLatin1Char('0')); };
    emit log(tr("File version") + QLatin1Char(':')
                 + QStringLiteral(" %1.%2.%3.%4").arg(hex(5), hex(6), hex(7), hex(8)),
             0);
    return true;
}

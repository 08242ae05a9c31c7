#include "dataPacket.h"

#include <QCryptographicHash>

QByteArray DataPacket::calcMd5Hash(const char* data, int length)
{
    if (!data || length <= 0)
        return QCryptographicHash::hash(QByteArray(), QCryptographicHash::Md5);
    return QCryptographicHash::hash(QByteArray::fromRawData(data, length), QCryptographicHash::Md5);
}

QString DataPacket::toHexStr(const QByteArray& data, int digits)
{
    const QString hex = QString::fromLatin1(data.toHex());
    if (digits == 0)
        digits = hex.size();
    if (digits < 1)
        return QString();
    const int kept = qMin(hex.size(), digits + (digits % 2));
    return hex.left(kept).toUpper();
}

#pragma once

#include <QByteArray>
#include <QString>

// Byte helpers for firmware download and parameter views.
class DataPacket
{
public:
    // 16-byte MD5 digest of length bytes at data (empty input when data is
    // null or length is not positive).
    static QByteArray calcMd5Hash(const char* data, int length);

    // Upper-case hex of data, two digits per byte, no separators, limited to
    // digits characters rounded up to whole bytes; 0 means all, below 0 none.
    static QString toHexStr(const QByteArray& data, int digits);
};

#include "requeststartdownload.h"

#include <QCryptographicHash>
#include <QDateTime>

#include <cstring>

namespace TarselMonitor {

RequestStartDownload::RequestStartDownload()
    : header{1, 0, 0, 0, 0}, serviceCode(0xA0), payloadLength(103), subCommand(0xA0), dataKind(0),
      token{}, fileDigest{}, spare{}, fileName{}, word90(0), dword92(0), status(0), dataLength(0),
      blockCount(0)
{
    const QByteArray t = makeToken();
    std::memcpy(token, t.constData(), sizeof(token));
}

QByteArray RequestStartDownload::makeToken()
{
    const QByteArray now = QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    return QCryptographicHash::hash(now, QCryptographicHash::Md5);
}

} // namespace TarselMonitor

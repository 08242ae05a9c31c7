#include "devicemanager_p.h"

#include "requeststartdownload.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSaveFile>
#include <QTextCodec>
#include <QThread>
#include <QTimer>

namespace TarselMonitor {

namespace {

constexpr int kDownloadHeader = 81;
constexpr int kUploadPathOffset = 80;
constexpr int kUploadPathMax = 260;
constexpr int kStartRepeatLimit = 50;
constexpr qint64 kConverterFirstReplyMs = 9999;

void appendLe16(QByteArray& out, uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void appendLe32(QByteArray& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

uint32_t le32(const QByteArray& d, int offset)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(d.at(offset + i));
    return v;
}

uint16_t le16(const QByteArray& d, int offset)
{
    return uint16_t(uint8_t(d.at(offset)) | (uint8_t(d.at(offset + 1)) << 8));
}

DeviceBase::CommandBaseFrame bulkFrame(const DeviceBase::CommandBaseFrame& request, const QByteArray& payload)
{
    DeviceBase::CommandBaseFrame f;
    f.udapAddress = request.udapAddress;
    f.udapCommand = request.udapCommand;
    f.udapParam1 = request.udapParam1;
    f.udapParam2 = request.udapParam2;
    f.udapStatus = request.udapStatus;
    f.commandCode = request.udapCommand;
    f.protocolType = request.protocolType;
    f.data = payload;
    f.dataLength = payload.size();
    return f;
}

// Pause between repeated end frames; keeps queued events flowing on the
// calling thread when it has an event loop.
void pauseMs(int ms)
{
    if (QCoreApplication::instance() && QThread::currentThread()->eventDispatcher()) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        QThread::msleep(ulong(ms));
    }
}

// The device names the uploaded file: keep a plain base name only.
bool isSafeFileName(const QString& fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    for (const QChar c : fileName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    return !fileName.contains(QLatin1String(".."));
}

} // namespace

int DeviceManager::readBulkReply(const CommandBaseFrame& sent, CommandBaseFrame& reply, const COMMANDTYPE& type,
                                 const PROTOCOLTYPE& protocol)
{
    reply = CommandBaseFrame();
    fillReplyFlag(sent, reply, type, protocol);
    return commandRead(reply, type, protocol);
}

int DeviceManager::downloadBigData(const CommandBaseFrame& request, CommandBaseFrame& reply)
{
    COMMANDTYPE type = DeviceBase::COMMAND_UDAP;
    PROTOCOLTYPE protocol = device.protocolType;
    if (!getCommandType(request, type, protocol))
        return DeviceBase::ERR_SERVICE_CODE;
    const QByteArray& payload = request.data;
    if (payload.size() <= kDownloadHeader) {
        reply.commandCode = request.commandCode;
        reply.udapCommand = request.udapCommand;
        reply.serviceCode = payload.isEmpty() ? 0 : uint8_t(payload.at(0));
        return DeviceBase::ERR_BIG_DATA_DOWNLOAD;
    }
    const uint8_t kind = uint8_t(payload.at(0));
    const int n = payload.size() - kDownloadHeader;
    const int blocks = (n + kBlockSize - 1) / kBlockSize;
    if (blocks > 0xFFFF)
        return DeviceBase::ERR_REQUEST_TOO_LONG;   // the block count field has 16 bits
    const uint16_t blockCount = uint16_t(blocks);
    const QByteArray token = RequestStartDownload::makeToken();

    QByteArray start;
    start.append(char(payload.at(80) != 0 ? kBulkStartVariant : kBulkStart));
    start.append(char(kind));
    start.append(token);
    start.append(payload.mid(1, 79));
    appendLe32(start, uint32_t(n));
    appendLe16(start, blockCount);
    CommandBaseFrame sent = bulkFrame(request, start);
    int code = commandWrite(sent, true);
    fillReplyFlag(sent, reply, type, protocol);
    reply.serviceCode = kind;
    if (code != DeviceBase::ERR_OK)
        return code;

    // Frequency converters prepare their memory before the first answer.
    CommandBaseFrame answer;
    const bool converter = device.linkMark().deviceType == DeviceBase::MODEL_VFD;
    QElapsedTimer firstWait;
    firstWait.start();
    do {
        code = readBulkReply(sent, answer, type, protocol);
    } while (code != DeviceBase::ERR_OK && converter && firstWait.elapsed() < kConverterFirstReplyMs);

    // Every reply is bounded in time; bound their number as well, so a device
    // that keeps asking for blocks cannot hold the link for ever.
    const int replyLimit = 4 * int(blockCount) + 16;
    const char* data = payload.constData() + kDownloadHeader;
    for (int replies = 0;; ++replies) {
        if (code != DeviceBase::ERR_OK)
            return code;
        const int check = getBigDataFrameErrorCode(answer, type, protocol);
        if (check != DeviceBase::ERR_OK) {
            reply.udapStatus = answer.udapStatus;
            return check;
        }
        if (answer.serviceCode != kBulkBlock)
            return DeviceBase::ERR_REPLY_COMMAND;
        if (answer.data.size() < 2)
            return DeviceBase::ERR_REPLY_LENGTH;
        const uint16_t index = le16(answer.data, answer.data.size() - 2);
        if (index >= blockCount)
            break;
        if (replies >= replyLimit)
            return DeviceBase::ERR_BIG_DATA_DOWNLOAD;
        QByteArray block;
        block.append(char(kBulkBlock));
        block.append(token);
        appendLe16(block, blockCount);
        appendLe16(block, index);
        const int offset = int(index) * kBlockSize;
        block.append(data + offset, qMin(kBlockSize, n - offset));
        sent = bulkFrame(request, block);
        code = commandWrite(sent, true);
        if (code != DeviceBase::ERR_OK)
            return code;
        emit onDataProgress(name, char(kind), ushort(index + 1), blockCount);
        code = readBulkReply(sent, answer, type, protocol);
    }

    // End phase: confirmed by a last payload byte 0 or 1.
    QByteArray end;
    end.append(char(kBulkEnd));
    end.append(token);
    sent = bulkFrame(request, end);
    const int sends = qMax(1, readRetryCount());
    for (int i = 0; i < sends; ++i) {
        code = commandWrite(sent, i == 0);
        if (code != DeviceBase::ERR_OK)
            return code;
        const int read = readBulkReply(sent, answer, type, protocol);
        if (read == DeviceBase::ERR_OK) {
            if (getBigDataFrameErrorCode(answer, type, protocol) != DeviceBase::ERR_OK) {
                reply.udapStatus = answer.udapStatus;
                return DeviceBase::ERR_BIG_DATA_DOWNLOAD;
            }
            const QByteArray& d = answer.data;
            if (d.size() > 1 && (d.back() == 0 || d.back() == 1)) {
                reply = answer;
                return DeviceBase::ERR_OK;
            }
            if (i + 1 < sends)
                pauseMs(500);
        }
    }
    return DeviceBase::ERR_BIG_DATA_DOWNLOAD;
}

int DeviceManager::uploadBigData(const CommandBaseFrame& request, CommandBaseFrame& reply)
{
    COMMANDTYPE type = DeviceBase::COMMAND_UDAP;
    PROTOCOLTYPE protocol = device.protocolType;
    if (!getCommandType(request, type, protocol))
        return DeviceBase::ERR_SERVICE_CODE;
    const QByteArray& payload = request.data;
    if (payload.size() < kUploadPathOffset || payload.size() > kUploadPathOffset + kUploadPathMax)
        return DeviceBase::ERR_REPLY_LENGTH;
    QByteArray pathBytes = payload.mid(kUploadPathOffset);
    const int nul = pathBytes.indexOf('\0');
    if (nul >= 0)
        pathBytes.truncate(nul);
    // The target folder is the PC's: it comes in the file system's encoding.
    // Only names the device gives keep the device code page.
    const QString directory = QFile::decodeName(pathBytes);
    const uint8_t kind = uint8_t(payload.at(0));
    const QByteArray token = RequestStartDownload::makeToken();

    QByteArray start;
    start.append(char(kBulkStart));
    start.append(token);
    start.append(char(kind));
    CommandBaseFrame answer;
    int code = DeviceBase::ERR_OK;
    for (int attempt = 0;; ++attempt) {
        if (attempt >= kStartRepeatLimit)
            return DeviceBase::ERR_BIG_DATA_DOWNLOAD;
        CommandBaseFrame sent = bulkFrame(request, start);
        code = commandWrite(sent, true);
        fillReplyFlag(sent, reply, type, protocol);
        reply.serviceCode = kind;
        if (code != DeviceBase::ERR_OK)
            return code;
        code = readBulkReply(sent, answer, type, protocol);
        if (code != DeviceBase::ERR_OK)
            return code;
        if (getBigDataFrameErrorCode(answer, type, protocol) != DeviceBase::ERR_OK) {
            reply.udapStatus = answer.udapStatus;
            return DeviceBase::ERR_BIG_DATA_DOWNLOAD;
        }
        if (answer.serviceCode != kBulkStart)
            return DeviceBase::ERR_REPLY_COMMAND;
        if (answer.data.size() < 103)
            return DeviceBase::ERR_REPLY_LENGTH;
        if (uint8_t(answer.data.at(96)) != 2)
            break;
    }
    const QByteArray digest = answer.data.mid(18, 16);
    QByteArray nameBytes = answer.data.mid(42, 48);
    if (nameBytes.indexOf('\0') >= 0)
        nameBytes.truncate(nameBytes.indexOf('\0'));
    const QString fileName = DeviceBase::localCodec()->toUnicode(nameBytes);
    const uint32_t size = le32(answer.data, 97);
    const uint16_t blockCount = le16(answer.data, 101);
    if (size == 0)
        return DeviceBase::ERR_REPLY_ADDRESS;
    // The device names the file and its size: a plain name inside the chosen
    // folder, and no more data than the announced blocks can carry.
    const uint64_t cap = qMin<uint64_t>(uint64_t(blockCount) * kBlockSize, kMaxUploadSize);
    if (!isSafeFileName(fileName) || size > cap)
        return DeviceBase::ERR_REPLY_LENGTH;

    QByteArray received;
    received.reserve(int(size));
    int blockCode = DeviceBase::ERR_OK;
    for (uint16_t index = 0; index < blockCount; ++index) {
        QByteArray ask;
        ask.append(char(kBulkBlock));
        ask.append(token);
        appendLe16(ask, index);
        CommandBaseFrame sent = bulkFrame(request, ask);
        blockCode = commandWrite(sent, true);
        if (blockCode != DeviceBase::ERR_OK)
            break;
        blockCode = readBulkReply(sent, answer, type, protocol);
        if (blockCode != DeviceBase::ERR_OK)
            break;
        if (getBigDataFrameErrorCode(answer, type, protocol) != DeviceBase::ERR_OK) {
            reply.udapStatus = answer.udapStatus;
            blockCode = DeviceBase::ERR_BIG_DATA_DOWNLOAD;
            break;
        }
        if (answer.serviceCode != kBulkBlock) {
            blockCode = DeviceBase::ERR_REPLY_COMMAND;
            break;
        }
        const int chunk = answer.data.size() - 21;
        if (chunk > 0)
            received.append(answer.data.constData() + 21, qMin<int>(chunk, int(size) - received.size()));
        emit onDataProgress(name, char(kind), ushort(index + 1), blockCount);
    }

    int result = blockCode;
    if (result == DeviceBase::ERR_OK && uint32_t(received.size()) != size)
        result = DeviceBase::ERR_REPLY_LENGTH;
    if (result == DeviceBase::ERR_OK
        && QCryptographicHash::hash(received, QCryptographicHash::Md5) != digest)
        result = DeviceBase::ERR_UPLOAD_DIGEST;
    if (result == DeviceBase::ERR_OK) {
        // Written whole or not at all.
        QSaveFile file(QDir(directory).filePath(fileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(received) != received.size() || !file.commit())
            result = DeviceBase::ERR_LINK;
    }

    QByteArray end;
    end.append(char(kBulkEnd));
    end.append(token);
    end.append(char(blockCode != DeviceBase::ERR_OK ? 1 : 0));
    CommandBaseFrame sent = bulkFrame(request, end);
    int endCode = commandWrite(sent, true);
    if (endCode == DeviceBase::ERR_OK)
        endCode = readBulkReply(sent, answer, type, protocol);
    if (endCode == DeviceBase::ERR_OK)
        endCode = getBigDataFrameErrorCode(answer, type, protocol);
    return result != DeviceBase::ERR_OK ? result : endCode;
}

} // namespace TarselMonitor

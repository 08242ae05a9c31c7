#include "recordingchunkreader.h"

#include "log.h"

#include <QtEndian>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

QByteArray RecordingChunkReader::chunkRequest(int offset, int length)
{
    char payload[9];
    payload[0] = char(kService);
    qToLittleEndian<quint32>(quint32(offset), payload + 1);
    qToLittleEndian<quint32>(quint32(length), payload + 5);
    return QByteArray(payload, sizeof payload);
}

int RecordingChunkReader::read(ZELDebugger::GroupUnpackBase& channel, const QString& deviceName,
                               const RecordingChunkOptions& options, QByteArray& data)
{
    if (options.totalLength <= 0 || options.chunkLength <= 0)
        return 0;

    const DeviceBase::DeviceBaseInfo info = channel.getDeviceInfo(deviceName);
    DeviceBase::CommandBaseFrame request;
    request.protocolType = info.protocolType;
    request.commandCode = kCommand;
    if (info.protocolType == DeviceBase::MODBUS_RTU) {
        request.rtuAddress = info.slaveAddress;
        request.rtuFunction = kCommand;
    } else if (info.protocolType == DeviceBase::MODBUS_TCP) {
        request.tcpFunction = kCommand;
    }

    const int chunks = options.totalLength / options.chunkLength
                       + (options.totalLength % options.chunkLength ? 1 : 0);
    int count = 0;
    for (int i = 0; i < chunks; ++i) {
        if (options.stopFlag && options.stopFlag->load())
            break;
        const int offset = i * options.chunkLength;
        const int length = qMin(options.chunkLength, options.totalLength - offset);
        request.data = chunkRequest(options.startOffset + offset, length);
        request.dataLength = request.data.size();

        DeviceBase::ErrorType error = DeviceBase::ERR_OK;
        DeviceBase::CommandBaseFrame reply;
        channel.groupAndSendSync(deviceName, request, error, reply, ZELDebugger::PrependPrece, false, true);
        if (error != DeviceBase::ERR_OK) {
            ZELLogger::writeLogInfo(2, options.requestErrorLog.arg(int(error)), false);
            break;
        }
        const int wanted = length + kReplyHeader;
        if (reply.data.size() < wanted) {
            ZELLogger::writeLogInfo(2, options.lengthErrorLog.arg(reply.data.size()), false);
            break;
        }
        const QByteArray chunk = reply.data.mid(kReplyHeader, length);
        data.append(chunk);
        count += length;
        if (options.sink && !options.sink(chunk, options.startOffset + offset))
            break;
    }
    return count;
}

} // namespace ZELStudio

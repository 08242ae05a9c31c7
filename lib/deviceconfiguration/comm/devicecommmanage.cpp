#include "devicecommmanage.h"

#include "devicemanager.h"
#include "log.h"

#include <limits>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {

void appendLe32(QByteArray& out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

quint32 le32(const QByteArray& data, int offset)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value |= quint32(quint8(data.at(offset + i))) << (8 * i);
    return value;
}

void logError(const QString& text)
{
    ZELLogger::writeLogInfo(2, text, false);
}

// The sum of the byte sizes of the parameter's elements that are items.
quint32 consecutiveLength(const Parameter& parameter, const CommItemTable& items)
{
    quint32 length = 0;
    for (const auto& element : parameter.valueElements) {
        const auto found = items.constFind(element.identifier);
        if (found != items.constEnd() && found->byteSize > 0)
            length += quint32(found->byteSize);
    }
    return length;
}

} // namespace

DeviceCommManage::DeviceCommManage(QObject* parent) : QObject(parent) {}

DeviceCommManage::~DeviceCommManage()
{
    waitCommandQuit();
}

bool DeviceCommManage::parseAddress(const QString& text, quint32& address)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qint64 value = trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? trimmed.mid(2).toLongLong(&ok, 16)
                                                                                        : trimmed.toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<quint32>::max())
        return false;
    address = quint32(value);
    return true;
}

DeviceBase::CommandBaseFrame DeviceCommManage::configurationFrame(uint8_t subCommand, const QByteArray& more)
{
    DeviceBase::CommandBaseFrame frame;
    frame.udapAddress = 1;
    frame.udapCommand = kFunctionCode;
    frame.commandCode = kFunctionCode;
    frame.serviceCode = subCommand;
    frame.data = QByteArray(1, char(subCommand)) + more;
    return frame;
}

DeviceBase::ErrorType DeviceCommManage::exchange(const QString& deviceName, const DeviceBase::CommandBaseFrame& frame,
                                                 DeviceBase::CommandBaseFrame& reply)
{
    DeviceBase::ErrorType result = DeviceBase::ERR_OK;
    groupAndSendSync(deviceName, frame, result, reply, ZELDebugger::AppendPrece, false, true);
    return result;
}

bool DeviceCommManage::uploadDeviceParameter(const QString& deviceName, quint32 address, quint32 length,
                                             QByteArray& data)
{
    QByteArray header;
    appendLe32(header, address);
    appendLe32(header, length);
    DeviceBase::CommandBaseFrame reply;
    const DeviceBase::ErrorType result = exchange(deviceName, configurationFrame(ReadBlock, header), reply);
    if (result != DeviceBase::ERR_OK)
        return false;
    if (reply.data.size() >= 9 && (le32(reply.data, 1) != address || le32(reply.data, 5) != length))
        return true;   // a reply for another block: ignored
    if (reply.data.size() < 9 || quint32(reply.data.size() - 9) < length) {
        logError(tr("Configuration read failed, data too short [%1/%2], address [%3]")
                     .arg(qMax(0, reply.data.size() - 9))
                     .arg(length)
                     .arg(address));
        return false;
    }
    data.append(reply.data.mid(9, int(length)));
    return true;
}

int DeviceCommManage::maxWriteData(const QString& deviceName)
{
    const auto manager = TarselMonitor::DeviceManager::getInstance(deviceName);
    if (!manager)
        return kMaxWriteData;
    const DeviceBase::DeviceBaseInfo info = manager->getDeviceInfo();
    DeviceBase::PROTOCOLTYPE protocol = DeviceBase::UDAP_TCP;
    if (info.linkType == DeviceBase::LINK_UART)
        protocol = DeviceBase::UDAP_UART;
    else if (info.linkType != DeviceBase::LINK_LAN)
        return kMaxWriteData;
    // The library refuses a request whose frame is longer than the link's
    // send limit; the write's own header (sub-command, address, length) is
    // part of that frame.
    const int header = 9;
    const int framed = DeviceBase::CommandBaseFrame::encodedLength(header, protocol, DeviceBase::COMMAND_UDAP);
    return qBound(0, manager->sendMaxLength() - framed, kMaxWriteData);
}

int DeviceCommManage::blockLength(const Parameter& parameter, const CommItemTable& items)
{
    return int(consecutiveLength(parameter, items));
}

bool DeviceCommManage::downloadDeviceParameter(const QString& deviceName, quint32 address, const QByteArray& data)
{
    if (data.size() > maxWriteData(deviceName)) {
        logError(tr("Configuration download failed, data too long [%1], address [%2]").arg(data.size()).arg(address));
        return false;
    }
    if (!m_downloadFlag) {
        m_downloadInfo.append(qMakePair(address, data));
        return true;
    }
    QByteArray more;
    appendLe32(more, address);
    appendLe32(more, quint32(data.size()));
    more.append(data);
    DeviceBase::CommandBaseFrame reply;
    const DeviceBase::ErrorType result = exchange(deviceName, configurationFrame(WriteBlock, more), reply);
    if (result != DeviceBase::ERR_OK) {
        logError(tr("组态下载失败，错误码[%1]，地址[%2]").arg(int(result)).arg(address));
        return false;
    }
    return true;
}

bool DeviceCommManage::downloadData(std::shared_ptr<Parameter> parameter, const CommItemTable& items,
                                    const QString& deviceName)
{
    if (!parameter)
        return true;
    return parameter->addressOffset.isEmpty() ? downloadDiscontinuousAddressData(parameter, items, deviceName)
                                              : downloadConsecutiveAddressData(parameter, items, deviceName);
}

bool DeviceCommManage::downloadConsecutiveAddressData(std::shared_ptr<Parameter> parameter,
                                                      const CommItemTable& items, const QString& deviceName)
{
    if (!parameter)
        return true;
    quint32 address = 0;
    if (!parseAddress(parameter->addressOffset, address)) {
        logError(tr("Configuration download failed, invalid address [%1], parameter [%2]")
                     .arg(parameter->addressOffset, parameter->name));
        return false;
    }
    QByteArray data;
    int count = 0;
    if (parameter->valueElements.empty()) {
        packSingleData(items, parameter->name, parameter->defaultValue.value, data, count);
    } else {
        for (const auto& element : parameter->valueElements)
            packSingleData(items, element.identifier, element.value, data, count);
    }
    return downloadDeviceParameter(deviceName, address, data);
}

bool DeviceCommManage::eachAddressedItem(const Parameter& parameter, const CommItemTable& items,
                                         const QString& failText, const ItemStep& step)
{
    for (const auto& element : parameter.valueElements) {
        const auto found = items.constFind(element.identifier);
        if (found == items.constEnd() || found->address.isEmpty())
            continue;
        quint32 address = 0;
        if (!parseAddress(found->address, address)) {
            logError(failText.arg(found->address, element.identifier));
            return false;
        }
        if (!step(element, *found, address))
            return false;
    }
    return true;
}

bool DeviceCommManage::downloadDiscontinuousAddressData(std::shared_ptr<Parameter> parameter,
                                                        const CommItemTable& items, const QString& deviceName)
{
    if (!parameter)
        return true;
    return eachAddressedItem(
        *parameter, items, tr("Configuration download failed, invalid address [%1], parameter [%2]"),
        [&](const ParameterValueElement& element, const TarselMonitor::ParameterItemInfo&, quint32 address) {
            QByteArray data;
            int count = 0;
            packSingleData(items, element.identifier, element.value, data, count);
            return downloadDeviceParameter(deviceName, address, data);
        });
}

bool DeviceCommManage::uploadData(std::shared_ptr<Parameter> parameter, const CommItemTable& items,
                                  const QString& deviceName, bool& changed)
{
    if (!parameter)
        return true;
    return parameter->addressOffset.isEmpty()
               ? uploadDiscontinuousAddressData(parameter, items, deviceName, changed)
               : uploadConsecutiveAddressData(parameter, items, deviceName, changed);
}

bool DeviceCommManage::uploadConsecutiveAddressData(std::shared_ptr<Parameter> parameter, const CommItemTable& items,
                                                    const QString& deviceName, bool& changed)
{
    if (!parameter)
        return true;
    quint32 address = 0;
    if (!parseAddress(parameter->addressOffset, address)) {
        logError(tr("Configuration read failed, invalid address [%1], parameter [%2]")
                     .arg(parameter->addressOffset, parameter->name));
        return false;
    }
    const quint32 length = consecutiveLength(*parameter, items);
    if (length == 0)
        return true;   // nothing of the parameter is an item
    QByteArray data;
    if (!uploadDeviceParameter(deviceName, address, length, data))
        return false;
    updateCacheData(parameter, items, data, changed, QString());
    return true;
}

bool DeviceCommManage::uploadDiscontinuousAddressData(std::shared_ptr<Parameter> parameter,
                                                      const CommItemTable& items, const QString& deviceName,
                                                      bool& changed)
{
    if (!parameter)
        return true;
    return eachAddressedItem(
        *parameter, items, tr("Configuration read failed, invalid address [%1], parameter [%2]"),
        [&](const ParameterValueElement& element, const TarselMonitor::ParameterItemInfo& item, quint32 address) {
            QByteArray data;
            if (!uploadDeviceParameter(deviceName, address, quint32(qMax(0, item.byteSize)), data))
                return false;
            updateCacheData(parameter, items, data, changed, element.identifier);
            return true;
        });
}

void DeviceCommManage::setDownloadFlag(bool send)
{
    m_downloadFlag = send;
    m_downloadInfo.clear();
}

} // namespace ZELStudio

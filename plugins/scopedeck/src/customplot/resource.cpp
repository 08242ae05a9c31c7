#include "resource.h"

#include "deviceparsemanage.h"
#include "helpers/dataTypeConversion.h"

namespace TarselMonitor {

Resource::Resource(QObject* parent)
    : QObject(parent)
{
    ZELStudio::registerScopeChannelMetaTypes();
}

Resource::~Resource() = default;

bool Resource::start()
{
    return true;
}

bool Resource::stop()
{
    return true;
}

void Resource::setSimulator(bool)
{
}

void Resource::setProtocolInfo(int type, const QString& version)
{
    m_protocolType = type;
    m_protocolInfo = version;
}

void Resource::setDeviceParseManage(ZELStudio::DeviceParseManage* manage)
{
    m_deviceParseManage = manage;
}

bool Resource::isTriggerScope() const
{
    if (!m_deviceParseManage)
        return false;
    return m_deviceParseManage->getIdentifierValue(QString(), QStringLiteral("TraceParameter"),
                                                   QStringLiteral("OSCType"))
        == QLatin1String("1");
}

int Resource::calcAllChannelByteCount() const
{
    int total = 0;
    for (const QSharedPointer<Channel>& channel : m_channels) {
        if (!channel)
            continue;
        const int width = ZELStudio::getDataTypeByteSize(channel->DataType());
        total += width == 1 ? 2 : width;
    }
    return total;
}

} // namespace TarselMonitor

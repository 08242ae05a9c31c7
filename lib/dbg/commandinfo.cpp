#include "commandinfo.h"

#include <QList>

namespace ZELDebugger {

using TarselMonitor::DeviceBase;

CommandInfo CommandInfo::makeReply() const
{
    CommandInfo reply(*this);
    reply.frame = DeviceBase::CommandBaseFrame();
    return reply;
}

bool isConfigurationDownload(const DeviceBase::CommandBaseFrame& frame)
{
    switch (requestCode(frame)) {
    case 0x4011:
    case 0x4012:
    case 0x4013:
        return true;
    default:
        return false;
    }
}

bool isPassedWhileOffline(const DeviceBase::CommandBaseFrame& frame)
{
    if (frame.udapCommand == DeviceBase::UDAP_DOWNLOAD || isConfigurationDownload(frame))
        return true;
    switch (requestCode(frame)) {
    case 0x4036:
    case 0x3001:
    case 0x4001:
    case 0x4040:
    case 0x4044:
    // The login request is what takes the link online; it is sent while the
    // state machine is still busy logging in, so it must pass the gate.
    case 0x4030:
        return true;
    default:
        return false;
    }
}

int textCommandReadRetries(const DeviceBase::CommandBaseFrame& frame)
{
    if (frame.protocolType != DeviceBase::MODBUS_ASCII)
        return 0;
    const QString text = QString::fromLatin1(frame.data);
    const QString first = text.split(QStringLiteral("\r\n")).value(0).trimmed();
    if (first.compare(QLatin1String("save"), Qt::CaseInsensitive) == 0)
        return 20;
    if (first.compare(QLatin1String("get"), Qt::CaseInsensitive) == 0
        || first.compare(QLatin1String("flthist"), Qt::CaseInsensitive) == 0
        || first.compare(QLatin1String("ECPDOMAPPING"), Qt::CaseInsensitive) == 0)
        return 10;
    return 0;
}

void registerCommandInfoMetaType()
{
    qRegisterMetaType<CommandInfo>("ZELDebugger::CommandInfo");
    qRegisterMetaType<CommandInfo>("ZELDebugger::SCommandInfo");
}

} // namespace ZELDebugger

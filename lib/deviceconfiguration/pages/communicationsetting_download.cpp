// The communication page's device operations: the controller's bus
// configuration and task watchdog download, and the MAC read.

#include "communicationsetting.h"

#include "debugmanager.h"
#include "debugmodule.h"
#include "log.h"
#include "plcsystemcodec.h"
#include "qsingleton.h"

#include <QLineEdit>

namespace ZELStudio {

namespace {

// Watchdog tables by task kind: freewheeling, cyclic, event.
QString watchDogAddress(int kind)
{
    switch (kind) {
    case 0: return QStringLiteral("0x6000");
    case 1: return QStringLiteral("0x6001");
    case 2: return QStringLiteral("0x6002");
    default: return QString();
    }
}

} // namespace

bool CommunicationSetting::download()
{
    for (const auto& parameter : getParametersBySection(QStringLiteral("BusConfigInfo"))) {
        if (!downloadCommProtocolData(parameter))
            return false;
    }
    return downloadTaskWatchDog();
}

bool CommunicationSetting::downloadTaskWatchDog()
{
    const auto info = QSingleton<DebugManager>::getInstance()->getDebugModule()->getTaskWatchDogInfo(m_strDeviceName);
    for (auto kind = info.cbegin(); kind != info.cend(); ++kind) {
        const QString address = watchDogAddress(kind.key());
        if (address.isEmpty())
            continue;
        QList<PlcSystemCodec::WatchDogEntry> entries;
        QString failedTask;
        if (!PlcSystemCodec::watchDogEntries(kind.value(), entries, failedTask)) {
            // A time or sensitivity the table cannot carry would reach the
            // PLC cut or as 0: refuse the download and name the task.
            const QString text = tr("The watchdog of task %1 needs a time of 0 to 65535 and a sensitivity of 0 to 255.")
                                     .arg(failedTask);
            ZELLogger::writeLogInfo(2, text, false);
            messageBox(true, text);
            return false;
        }
        if (entries.isEmpty())
            continue;
        clearCommParameterItem();
        auto parameter = std::make_shared<Parameter>();
        parameter->name = QStringLiteral("tempParameter");
        parameter->addressOffset = address;
        auto append = [&](const QString& identifier, const QString& text, const char* type) {
            ParameterValueElement element(identifier, QString(), text);
            element.dataType = QLatin1String(type);
            parameter->addParameterValueElement(element);
            insertCommParameterItem(parameter, identifier);
        };
        append(QStringLiteral("taskNum"), QString::number(entries.size()), "std:BYTE");
        for (int k = 0; k < entries.size(); ++k) {
            append(QStringLiteral("taskId%1").arg(k), QString::number(entries.at(k).taskNumber), "std:BYTE");
            append(QStringLiteral("taskWatchDogTime%1").arg(k), QString::number(entries.at(k).time), "std:WORD");
            append(QStringLiteral("taskWatchDogFactor%1").arg(k), QString::number(entries.at(k).factor), "std:BYTE");
        }
        if (!downloadData(parameter))
            return false;
    }
    return true;
}

QString CommunicationSetting::getMacAddressString(const char* bytes, const int& count)
{
    return PlcSystemCodec::macText(bytes, count);
}

void CommunicationSetting::on_pbtReadMac_clicked()
{
    const auto request = PlcSystemCodec::request(0x40, 0x56, QByteArray());
    TarselMonitor::DeviceBase::ErrorType error = TarselMonitor::DeviceBase::ERR_OK;
    TarselMonitor::DeviceBase::CommandBaseFrame reply;
    groupAndSendSync(m_strDeviceName, request, error, reply, ZELDebugger::CommandPriority(0), true, true);
    if (error != 0) {
        ZELLogger::writeLogInfo(2, tr("设置MAC失败，错误码[%1]").arg(int(error)), false);
    } else if (PlcSystemCodec::replyCode(reply) == 0x4056 && reply.data.size() >= 7) {
        lineEditMAC->setText(getMacAddressString(reply.data.constData() + 1, 6));
        return;
    }
    messageBox(true, tr("Read MAC failed") + QStringLiteral("."));
}

} // namespace ZELStudio

// The system settings page's LAN settings (read and written on the PLC) and
// its retain range (part of the downloaded configuration).

#include "devicertcviewer.h"

#include "devicescandialog.h"
#include "ipAddress.h"
#include "log.h"
#include "menuactionmanager.h"
#include "plcsystemcodec.h"
#include "qsingleton.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"

#include <QAction>
#include <QLabel>
#include <QSpinBox>

namespace ZELStudio {

namespace {

using DB = TarselMonitor::DeviceBase;
namespace Codec = PlcSystemCodec;

constexpr quint8 kGroupNetwork = 0x41;
constexpr quint8 kReadNetwork = 0x03;
constexpr quint8 kWriteNetwork = 0x04;
constexpr int kNetworkPayload = 13;
constexpr int kMaxPreserveLength = 49152;
const QString kSection = QStringLiteral("CommunicationSetting");
const QString kLinkSet = QStringLiteral("CommunicationSettingParameter");
const QString kPreserve = QStringLiteral("PreserveDataParameter");

} // namespace

QString DeviceRTCViewer::getIpAddressString(const char* bytes, const int& count)
{
    return TarselMonitor::DeviceScanDialog::getIpAddressString(bytes, count);
}

QString DeviceRTCViewer::getSectionValue(const QString& section, const QString& parameter,
                                         const QString& identifier) const
{
    auto* store = QSingleton<ZELParserManager>::getInstance();
    auto configuration = store->getMainConfiguration(m_strDeviceName);
    return configuration ? store->getIdentifierValue(configuration, section, parameter, identifier) : QString();
}

bool DeviceRTCViewer::setSectionValue(const QString& section, const QString& parameter, const QString& identifier,
                                      const QString& value)
{
    auto* store = QSingleton<ZELParserManager>::getInstance();
    auto configuration = store->getMainConfiguration(m_strDeviceName);
    return configuration && store->modifyIdentifierValue(configuration, section, parameter, identifier, value);
}

void DeviceRTCViewer::initNetConfig()
{
    const QList<QPair<IPAddress*, QString>> editors{{widgetIPAddress, QStringLiteral("IpAddr")},
                                                    {widgetSubmask, QStringLiteral("SubnetMask")},
                                                    {widgetGateway, QStringLiteral("DefaultGateway")}};
    for (const auto& editor : editors) {
        if (editor.first->getIP().isEmpty())
            editor.first->setIP(getSectionValue(kSection, kLinkSet, editor.second));
    }
}

bool DeviceRTCViewer::makePLCNetConfigData(const char& command, const QString& ip, const QString& mask,
                                           const QString& gateway, QByteArray& record) const
{
    // Only four decimal octets of 0..255 go out: anything else would move
    // the PLC, and then the project's link, to an address nobody typed.
    record = QByteArray(1, command);
    for (const QString& text : {ip, mask, gateway}) {
        quint8 octets[4];
        if (!Codec::parseIpv4(text, octets))
            return false;
        record.append(reinterpret_cast<const char*>(octets), 4);
    }
    return true;
}

bool DeviceRTCViewer::netRequest(quint8 command, const QByteArray& parameters, QByteArray& replyPayload)
{
    DB::ErrorType error = DB::ERR_OK;
    DB::CommandBaseFrame reply;
    groupAndSendSync(m_strDeviceName, Codec::request(kGroupNetwork, command, parameters), error, reply,
                     ZELDebugger::PrependPrece, true, true);
    if (error != DB::ERR_OK) {
        ZELLogger::writeLogInfo(
            2,
            (command == kReadNetwork ? tr("网口通讯参数读取失败，错误码[%1]") : tr("网口通讯参数配置失败，错误码[%1]"))
                .arg(int(error)),
            false);
        return false;
    }
    if (Codec::replyCode(reply) != ((kGroupNetwork << 8) | command) || reply.data.size() < kNetworkPayload)
        return false;
    replyPayload = reply.data;
    const char* p = replyPayload.constData();
    widgetIPAddress->setIP(getIpAddressString(p + 1, 4));
    widgetSubmask->setIP(getIpAddressString(p + 5, 4));
    widgetGateway->setIP(getIpAddressString(p + 9, 4));
    return true;
}

void DeviceRTCViewer::on_pbtIPRead_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("Read net config"), false);
    QByteArray payload;
    const bool ok = netRequest(kReadNetwork, QByteArray(), payload);
    messageBox(!ok, ok ? tr("Read net config successed") : tr("Read net config failed"));
}

void DeviceRTCViewer::on_pbtIPWrite_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("Write net config"), false);
    QByteArray record;
    QByteArray payload;
    if (!makePLCNetConfigData(char(kWriteNetwork), widgetIPAddress->getIP(), widgetSubmask->getIP(),
                              widgetGateway->getIP(), record)
        || !netRequest(kWriteNetwork, record.mid(1), payload)) {
        messageBox(true, tr("Write net config failed"));
        return;
    }
    const char* p = payload.constData();
    setSectionValue(kSection, kLinkSet, QStringLiteral("IpAddr"), getIpAddressString(p + 1, 4));
    setSectionValue(kSection, kLinkSet, QStringLiteral("SubnetMask"), getIpAddressString(p + 5, 4));
    setSectionValue(kSection, kLinkSet, QStringLiteral("DefaultGateway"), getIpAddressString(p + 9, 4));
    emit modifyCacheSignals();
    messageBox(false, tr("Write net config successed"));
    auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    if (machine && int(machine->getCurrentState()) == 3) {
        if (QAction* action = QSingleton<MenuActionManager>::getInstance()->actionById(38))
            action->setEnabled(false);
    }
}

// ---- retain range ----

void DeviceRTCViewer::initPreserveRange()
{
    spinBoxLocate->setRange(0, 65535);
    spinBoxLocate->setValue(getParameterValue(kPreserve, QStringLiteral("PreserveLocate")).toInt());
    spinBoxOffset->setValue(getParameterValue(kPreserve, QStringLiteral("PreserveOffset")).toInt());
    on_spinBoxLocate_valueChanged(spinBoxLocate->value());
}

void DeviceRTCViewer::showRange()
{
    const int start = spinBoxLocate->value();
    const int length = spinBoxOffset->value();
    labelAddressRange->setText(length != 0
                                   ? QStringLiteral("%1..%2 ").arg(start).arg(start + length - 1) + tr("bytes")
                                   : tr("Unused"));
}

void DeviceRTCViewer::on_spinBoxLocate_valueChanged(int start)
{
    spinBoxOffset->setRange(0, qMin(65536 - start, kMaxPreserveLength));
    showRange();
}

void DeviceRTCViewer::on_spinBoxOffset_valueChanged(int)
{
    showRange();
}

void DeviceRTCViewer::on_spinBoxLocate_editingFinished()
{
    if (getParameterValue(kPreserve, QStringLiteral("PreserveLocate")).toInt() == spinBoxLocate->value())
        return;
    modifyParameterValue(kPreserve, QStringLiteral("PreserveLocate"), QString::number(spinBoxLocate->value()));
    emit modifyCacheSignals();
}

void DeviceRTCViewer::on_spinBoxOffset_editingFinished()
{
    if (getParameterValue(kPreserve, QStringLiteral("PreserveOffset")).toInt() == spinBoxOffset->value())
        return;
    modifyParameterValue(kPreserve, QStringLiteral("PreserveOffset"), QString::number(spinBoxOffset->value()));
    emit modifyCacheSignals();
}

bool DeviceRTCViewer::saveData()
{
    modifyParameterValue(kPreserve, QStringLiteral("PreserveLocate"), QString::number(spinBoxLocate->value()));
    modifyParameterValue(kPreserve, QStringLiteral("PreserveOffset"), QString::number(spinBoxOffset->value()));
    return true;
}

} // namespace ZELStudio

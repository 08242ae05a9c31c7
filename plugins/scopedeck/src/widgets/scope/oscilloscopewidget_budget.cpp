// The channel byte budget and the trigger sampling modes of the
// oscilloscope plot widget. A device streams the recorded channels in a
// frame of limited size: 32 bytes for a servo drive (16 or 8 in the trigger
// modes with more sampling points), 80 for a PLC.

#include "oscilloscopewidget.h"

#include "base/qsingleton.h"
#include "deviceparsemanage.h"
#include "scopechannelrecords.h"
#include "store/zelparsermanager.h"

namespace TarselMonitor {

namespace {

const QString kTraceParameter = QStringLiteral("TraceParameter");
const QString kOscType = QStringLiteral("OSCType");
const QString kSamplingMode = QStringLiteral("TriggerOSCSamplingMode");
const int kPlcBudget = 80;

bool isPlcKind(int kind)
{
    return kind == DeviceBase::MODEL_PLC || kind == DeviceBase::MODEL_MOTION;
}

} // namespace

quint16 OscilloscopeWidget::getChWidth(const QString& type, const DeviceKind& kind)
{
    const QString t = type.toUpper();
    if (isPlcKind(kind)) {
        if (t == QLatin1String("BOOL") || t == QLatin1String("SINT") || t == QLatin1String("USINT")
            || t == QLatin1String("BYTE"))
            return 1;
        if (t == QLatin1String("INT") || t == QLatin1String("UINT") || t == QLatin1String("WORD"))
            return 2;
        if (t == QLatin1String("DINT") || t == QLatin1String("UDINT") || t == QLatin1String("DWORD")
            || t == QLatin1String("REAL"))
            return 4;
        if (t == QLatin1String("LINT") || t == QLatin1String("LWORD") || t == QLatin1String("LREAL")
            || t == QLatin1String("ULINT"))
            return 8;
        return 0;
    }
    // The drives send 8-bit values in 16-bit slots.
    if (t == QLatin1String("UINT8") || t == QLatin1String("INT8") || t == QLatin1String("BIT")
        || t == QLatin1String("UINT16") || t == QLatin1String("INT16"))
        return 2;
    if (t == QLatin1String("UINT32") || t == QLatin1String("INT32") || t == QLatin1String("FLOAT"))
        return 4;
    if (t == QLatin1String("UINT64") || t == QLatin1String("INT64"))
        return 8;
    return 0;
}

int OscilloscopeWidget::getChannelByteCount() const
{
    int total = 0;
    for (const QSharedPointer<Channel>& channel : mapSelectChannels) {
        if (channel)
            total += getChWidth(channel->DataType(), static_cast<DeviceKind>(channel->ChParam().deviceType));
    }
    return total;
}

int OscilloscopeWidget::getTriggerOSCSamplingPoint(const QString& mode)
{
    switch (mode.toInt()) {
    case 1:
        return 512;
    case 2:
        return 1024;
    case 3:
        return 2048;
    case 4:
        return 4096;
    default:
        return 1024;
    }
}

int OscilloscopeWidget::getChannelByteSizeCountByTriggerOSCSamplingPoint(const QString& mode)
{
    switch (mode.toInt()) {
    case 3:
        return 16;
    case 4:
        return 8;
    default:
        return 32;
    }
}

bool OscilloscopeWidget::channalWidthOverFlow(const DeviceKind& kind, const ZELStudio::ChannalParamInfo& info,
                                              bool counted)
{
    if (ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->isRX7TLCDeviceCategory(deviceName))
        return false;
    int sum = 0;
    for (const QSharedPointer<Channel>& channel : mapSelectChannels) {
        if (channel)
            sum += getChWidth(channel->DataType(), kind);
    }
    if (kind == DeviceBase::MODEL_SERVO) {
        if (!counted)
            sum += getChWidth(info.servo.dataType, kind);
        ZELStudio::DeviceParseManage* manage = getDeviceParseManage();
        const bool trigger = manage && manage->getIdentifierValue(QString(), kTraceParameter, kOscType)
                                           == QLatin1String("1");
        if (!trigger)
            return sum > 32;
        // Every mode, also one outside the table, has the budget the mode
        // table and the automatic mode switch give it.
        const QString mode = manage->getIdentifierValue(QString(), kTraceParameter, kSamplingMode);
        return sum > getChannelByteSizeCountByTriggerOSCSamplingPoint(mode);
    }
    if (isPlcKind(kind)) {
        if (!counted)
            sum += getChWidth(info.plc.dataType, kind);
        return sum > kPlcBudget;
    }
    return false;
}

bool OscilloscopeWidget::adaptTriggerOSCSamplingPointByChannelByteWidth(const QString& current,
                                                                        const QString& wanted)
{
    if (ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->isRX7TLCDeviceCategory(deviceName))
        return true;
    ZELStudio::DeviceParseManage* manage = getDeviceParseManage();
    const int budget = getChannelByteSizeCountByTriggerOSCSamplingPoint(current);
    const int total = getChannelByteCount();
    bool fits = true;
    if (total > budget) {
        const int mode = !wanted.isEmpty() ? wanted.toInt() : (total <= 16 ? 3 : 2);
        if (manage)
            manage->modifyIdentifierValue(QString(), kTraceParameter, kSamplingMode, QString::number(mode));
        fits = false;
    }
    const QString now = manage ? manage->getIdentifierValue(QString(), kTraceParameter, kSamplingMode) : QString();
    emit updateChannelCountByteWidth(total, getChannelByteSizeCountByTriggerOSCSamplingPoint(now));
    return fits;
}

QString OscilloscopeWidget::getTriggerOSCSamplingPointSwitchFailedTips(const QString& current,
                                                                       const QString& switched) const
{
    if (current == switched)
        return QString();
    return tr("The total number of bytes in the channel cannot exceed %1，triggering the oscilloscope to "
              "automatically switch to %2 point sampling")
        .arg(getChannelByteSizeCountByTriggerOSCSamplingPoint(current))
        .arg(getTriggerOSCSamplingPoint(switched));
}

} // namespace TarselMonitor

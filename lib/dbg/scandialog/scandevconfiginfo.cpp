#include "scandevconfiginfo.h"

#include "zelconfig.h"

namespace TarselMonitor {

namespace {
const char kTabIndex[] = "ScanDevConf/TabIndex";
const char kLanScanMode[] = "ScanDevConf/LanScanMode";
const char kUartStart[] = "ScanDevConf/UartStartAddress";
const char kUartEnd[] = "ScanDevConf/UartEndAddress";
const char kLanStart[] = "ScanDevConf/LanStartAddress";
const char kLanEnd[] = "ScanDevConf/LanEndAddress";

QString read(const char* key)
{
    return ZELConfig::getConfigData(QString::fromLatin1(key));
}
} // namespace

ScanDevConfigInfo ScanDevConfigInfo::load()
{
    ScanDevConfigInfo info;
    bool ok = false;
    const int tab = read(kTabIndex).toInt(&ok);
    if (ok && tab >= 0 && tab <= 2)
        info.tabIndex = tab;
    const QString mode = read(kLanScanMode).trimmed();
    if (mode.compare(QLatin1String("TCP"), Qt::CaseInsensitive) == 0)
        info.lanScanMode = 0;
    else if (mode.compare(QLatin1String("UDP"), Qt::CaseInsensitive) == 0)
        info.lanScanMode = 1;
    info.uartStartAddress = read(kUartStart);
    info.uartEndAddress = read(kUartEnd);
    info.lanStartAddress = read(kLanStart);
    info.lanEndAddress = read(kLanEnd);
    return info;
}

void ScanDevConfigInfo::save() const
{
    ZELConfig::setConfigData(QString::fromLatin1(kTabIndex), QString::number(tabIndex));
    if (lanScanMode == 0 || lanScanMode == 1)
        ZELConfig::setConfigData(QString::fromLatin1(kLanScanMode),
                                 lanScanMode == 0 ? QStringLiteral("TCP") : QStringLiteral("UDP"));
    ZELConfig::setConfigData(QString::fromLatin1(kUartStart), uartStartAddress);
    ZELConfig::setConfigData(QString::fromLatin1(kUartEnd), uartEndAddress);
    ZELConfig::setConfigData(QString::fromLatin1(kLanStart), lanStartAddress);
    ZELConfig::setConfigData(QString::fromLatin1(kLanEnd), lanEndAddress);
}

} // namespace TarselMonitor

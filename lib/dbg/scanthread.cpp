#include "scanthread.h"

#include "commcontroller.h"
#include "devicemanager.h"

#include <QEventLoop>
#include <QTimer>

namespace ZELDebugger {

using TarselMonitor::DeviceManager;

ScanThread::ScanThread(QObject* parent)
    : QThread(parent)
{
    scanConf.uartInfo.baudRate = 1000000;
    scanConf.uartInfo.dataBits = 8;
    scanConf.uartInfo.stopBits = 0;
    scanConf.uartInfo.parity = 0;
    scanConf.uartInfo.scanAllBaudRates = false;
    scanConf.lanInfo.udapTcpPort = 503;
    scanConf.lanInfo.lanPort = 502;
    scanConf.lanInfo.broadcastPort = 3333;
    scanConf.lanInfo.localPort = 1111;
}

ScanThread::~ScanThread()
{
    DeviceManager::getScanInstance()->stopScanDevice();
    wait();
}

void ScanThread::setDeviceConf(const TarselMonitor::DeviceBase::ScanBaseStruct& conf,
                               const bool& extended)
{
    scanConf = conf;
    extendedIdentity = extended;
}

void ScanThread::run()
{
    isRun.store(true);
    DeviceManager::getScanInstance()->scanOnlineDevices(scanConf, extendedIdentity);
    emit CommController::sm_pInstance->scanDone();
    isRun.store(false);
}

void ScanThread::scanLanUdp()
{
    DeviceManager::getScanInstance()->scanOnlineDevices(scanConf, extendedIdentity);
    QEventLoop loop;
    QTimer::singleShot(kBroadcastWindowMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    emit CommController::sm_pInstance->scanDone();
}

} // namespace ZELDebugger

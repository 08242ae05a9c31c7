#pragma once

#include "devicebase.h"

#include <QThread>

#include <atomic>

namespace ZELDebugger {

// Runs a device scan of the communication library: serial and Ethernet
// address-range scans on this thread, the short UDP broadcast scan on the
// caller's thread inside a local event loop. Results reach the scan caller
// through the library's signals and the command controller.
class ScanThread : public QThread
{
    Q_OBJECT
public:
    explicit ScanThread(QObject* parent = nullptr);
    ~ScanThread() override;

    // Called only while no scan runs.
    void setDeviceConf(const TarselMonitor::DeviceBase::ScanBaseStruct& conf,
                       const bool& extendedIdentity);
    const TarselMonitor::DeviceBase::ScanBaseStruct& deviceConf() const { return scanConf; }
    bool getExtendedIdentity() const { return extendedIdentity; }
    bool isScanning() const { return isRun.load(); }

    // The broadcast scan: sends the identity broadcast, keeps this thread's
    // events running for the answer window, then reports scanDone.
    void scanLanUdp();

    // How long the broadcast scan listens for answers.
    static constexpr int kBroadcastWindowMs = 2000;

protected:
    void run() override;

private:
    std::atomic<bool> isRun{false};
    bool extendedIdentity = false;
    TarselMonitor::DeviceBase::ScanBaseStruct scanConf;
};

} // namespace ZELDebugger

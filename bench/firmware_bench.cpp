// Milliseconds of a 1 MiB user code download to the simulated drive (in its
// boot loader, on a pseudo-terminal at 921600 baud) through the firmware
// download dialog, from Download to "Download success!", beside the same
// file sent by the device link alone (downloadFile up to the final reply)
// in the same run. The ratio is the dialog's share: a log line and a bar
// update per progress report, the checks before the transfer.
//
//   firmware_bench [rounds, default 1]

#include "debugmanager.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "downloadbindlg.h"
#include "downloadbindlgui.h"
#include "groupunpackbase.h"
#include "hardwareconfiguration.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "simbootloader.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using TarselMonitor::DeviceBase;

namespace {

constexpr int kImageBytes = 1024 * 1024;

// The device link alone: one download, waited for in an event loop.
class PlainCaller : public ZELDebugger::GroupUnpackBase
{
public:
    ~PlainCaller() override { waitCommandQuit(); }
    void handleData(DeviceBase::ErrorType error, qint64, const DeviceBase::CommandBaseFrame&) override
    {
        ok = error == DeviceBase::ERR_OK;
        done = true;
        if (loop)
            loop->quit();
    }
    bool ok = false;
    bool done = false;
    QEventLoop* loop = nullptr;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());

    auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    machine->runMachine(ZELDebugger::StateMachine::OpenProject);
    machine->runMachine(ZELDebugger::StateMachine::StartLogin);
    machine->runMachine(ZELDebugger::StateMachine::LoginSucceeded);

    DeviceSim::DeviceSimulator sim;
    const QString tty = sim.openSerial();
    DeviceSim::SimBootLoader::Settings settings;
    settings.bootStation = 5;
    auto boot = DeviceSim::SimBootLoader::install(sim.device(), settings);

    const QString name = QStringLiteral("bench-servo");
    auto description = std::make_shared<ZELStudio::HardwareConfiguration>();
    description->name = name;
    description->deviceCategory = QStringLiteral("servo");
    ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->addMainConfiguration(description);
    ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->setCurDeviceName(name.toStdString());
    TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
    TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM91"), tty);
    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_UART;
    info.protocolType = DeviceBase::MODBUS_RTU;
    info.deviceName = name.toStdString();
    info.portName = "COM91";
    info.baudRate = 921600;
    info.slaveAddress = 5;
    TarselMonitor::DeviceManager::bindDevice(name, info);

    const QString path = home.filePath(QStringLiteral("usercode.bin"));
    {
        QFile file(path);
        QByteArray bytes(int(DownloadBinDlg::kServoUserCodeOffset) + kImageBytes, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 131 + (i >> 9)) & 0xFF);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    DownloadBinDlg dialog(name);
    dialog.form()->checkBoxRestoreParameters->setChecked(false);
    dialog.show();
    dialog.acceptPickedFile(path);
    // Toasts close as soon as they show; the clock stops before them.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QDialog* toast : dialog.findChildren<QDialog*>()) {
            if (toast->isVisible())
                toast->close();
        }
    });
    closer.start(10);

    std::vector<double> viaDialog;
    std::vector<double> viaLink;
    for (int round = 0; round < rounds; ++round) {
        boot->setBootMode(true);
        {
            QElapsedTimer clock;
            double ms = -1;
            bool ended = false;
            auto connection = QObject::connect(&dialog, &DownloadBinDlg::log, [&](const QString& text, int) {
                if (!ended && (text == QLatin1String("Download success!") || text == QLatin1String("Download failed!"))) {
                    ms = text.startsWith(QLatin1String("Download success")) ? clock.nsecsElapsed() / 1e6 : -1;
                    ended = true;
                }
            });
            const int toasts = dialog.toasts().size();
            clock.start();
            dialog.form()->btnDownload->click();
            // Polled rather than a loop quit: the outcome arrives inside the
            // dialog's own nested loops.
            while (!ended && clock.elapsed() < 120000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QObject::disconnect(connection);
            if (ms < 0) {
                std::fprintf(stderr, "dialog download failed or timed out in round %d\n", round + 1);
                std::fprintf(stderr, "%s\n", qPrintable(dialog.logPlainText()));
                return 1;
            }
            QElapsedTimer settle;
            settle.start();
            while ((dialog.toasts().size() == toasts || !dialog.isEnabled()) && settle.elapsed() < 30000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            viaDialog.push_back(ms);
        }
        // The dialog put the link back at 115200 after its success.
        boot->setBootMode(true);
        PlainCaller caller;
        caller.changeCommunicationParameters(name, 921600, char(5));
        TarselMonitor::DownloadInfoStruct download;
        download.deviceName = name;
        download.filePath = path;
        download.programType = TarselMonitor::ProgramUserCode;
        QEventLoop loop;
        caller.loop = &loop;
        QElapsedTimer clock;
        clock.start();
        if (!caller.downloadFile(download, true)) {
            std::fprintf(stderr, "downloadFile refused the file\n");
            return 1;
        }
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        if (!caller.done)
            loop.exec();
        if (!caller.ok) {
            std::fprintf(stderr, "plain download failed\n");
            return 1;
        }
        viaLink.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double dialogMs = median(viaDialog);
    const double linkMs = median(viaLink);
    std::printf("1 MiB user code, %d rounds (medians)\n", rounds);
    std::printf("  through the dialog : %9.1f ms\n", dialogMs);
    std::printf("  device link alone  : %9.1f ms\n", linkMs);
    std::printf("  ratio dialog/link  : %9.3f\n", linkMs > 0 ? dialogMs / linkMs : 0.0);
    return 0;
}

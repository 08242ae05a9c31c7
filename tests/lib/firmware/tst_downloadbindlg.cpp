// The firmware download dialog against the simulated drive over a
// pseudo-terminal: the servo interlock, the boot-loader sequence with its
// baud rate switch, the transfer, the outcome and the parameter backup and
// restore around it.

#include "downloadbindlg.h"
#include "downloadbindlgui.h"
#include "firmwarefixtures.h"

#include "commcontroller.h"
#include "dbgtestsupport.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "devicefunctionbase.h"
#include "devicemanager.h"
#include "globalsignalmanager.h"
#include "log/log.h"
#include "paths/apppaths.h"
#include "qsingleton.h"
#include "simbootloader.h"
#include "statemachine.h"

#include "logtext.h"
#include "quietperiod.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace FirmwareTest;
using TarselMonitor::DeviceManager;
using ZELDebugger::StateMachine;
using ZELStudio::QSingleton;

namespace {

class TestDialog : public DownloadBinDlg
{
public:
    using DownloadBinDlg::DownloadBinDlg;
    QStringList warnings;

protected:
    void showWarning(const QString& title, const QString& text) override { warnings << title + QLatin1Char('/') + text; }
};

// A wire summary of the requests the drive received: "40/44", "FC3",
// "51" (a bulk download, its frames folded into one).
QStringList wireOrder(const QList<DeviceSim::RequestRecord>& log)
{
    QStringList order;
    for (const auto& record : log) {
        QString entry;
        if (record.modbus)
            entry = QStringLiteral("FC%1").arg(record.command);
        else if (record.command == 0x40)
            entry = QStringLiteral("40/%1").arg(quint8(record.payload.isEmpty() ? 0 : record.payload.at(0)), 2, 16, QLatin1Char('0'));
        else
            entry = QString::number(record.command, 16);
        if (entry == QLatin1String("51") && !order.isEmpty() && order.last() == entry)
            continue;
        order << entry;
    }
    return order;
}

struct SeenToast {
    QString text;
    QString style;
};

} // namespace

class TestDownloadBinDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_files;
    QString m_logFolder;
    int m_counter = 0;

    std::unique_ptr<DeviceSim::DeviceSimulator> m_sim;
    std::shared_ptr<DeviceSim::SimBootLoader> m_boot;
    QString m_device;
    QString m_port;
    std::unique_ptr<TestDialog> m_dialog;
    QTimer m_toastCloser;
    QList<SeenToast> m_seenToasts;
    bool m_reconnect = true;

    // A drive that answers at normal rate 115200, station 1, and whose
    // boot loader answers at bootRate, station 5.
    void startDevice(unsigned bootRate, const ServoSpec& spec = ServoSpec(), unsigned linkRate = 115200,
                     uint8_t linkStation = 1)
    {
        m_sim = std::make_unique<DeviceSim::DeviceSimulator>();
        const QString tty = m_sim->openSerial();
        QVERIFY(!tty.isEmpty());
        DeviceSim::SimBootLoader::Settings settings;
        settings.bootRate = bootRate;
        settings.bootStation = 5;
        m_boot = DeviceSim::SimBootLoader::install(m_sim->device(), settings);
        m_device = QStringLiteral("boot-servo-%1").arg(++m_counter);
        m_port = QStringLiteral("COM%1").arg(60 + m_counter);
        QVERIFY(addServo(m_files.path(), m_device, spec));
        QSingleton<ZELStudio::DebugManager>::getInstance()->setCurDeviceName(m_device.toStdString());
        DbgTest::bindSerialDevice(m_device, m_port, tty, linkRate, linkStation);
        DbgTest::goOnline();
        m_dialog = std::make_unique<TestDialog>(m_device);
        m_dialog->show();
    }

    QString userCode(int imageBytes, const QString& name = QString())
    {
        const QString path = m_files.filePath(name.isEmpty() ? QStringLiteral("code%1.bin").arg(++m_counter) : name);
        const QByteArray bytes = QByteArray(int(DownloadBinDlg::kServoUserCodeOffset), '\xEE') + pattern(imageBytes);
        return writeFile(path, bytes) ? path : QString();
    }

    void pickAndDownload(const QString& path)
    {
        m_dialog->acceptPickedFile(path);
        QVERIFY(m_dialog->form()->btnDownload->isEnabled());
        m_dialog->form()->btnDownload->click();
    }

    QStringList lines() const { return m_dialog->logPlainText().split(QLatin1Char('\n')); }
    bool logged(const QString& text) const
    {
        for (const QString& line : lines()) {
            if (line.section(QLatin1Char(' '), 1) == text)
                return true;
        }
        return false;
    }
    TarselMonitor::DeviceBase::DeviceBaseInfo link() const
    {
        return DeviceManager::getInstance(m_device)->getDeviceInfo();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid() && m_files.isValid());
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        m_logFolder = ZELStudio::AppPaths::appdataPath() + QStringLiteral("/PackageInfo/SoftwareInfo/SoftwareLog");
        QVERIFY(QDir().mkpath(m_logFolder));
        static char name[] = "tst_firmware_download";
        ZELLogger::initLogger(name, m_logFolder);
        // Toasts are closed as soon as they show; what they showed is kept.
        m_toastCloser.setInterval(20);
        connect(&m_toastCloser, &QTimer::timeout, this, [this] {
            QList<QDialog*> toasts;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<DownloadBinDlg*>(widget))
                    toasts += dialog->findChildren<QDialog*>();
            }
            for (QDialog* toast : toasts) {
                if (!toast->isVisible())
                    continue;
                for (QLabel* label : toast->findChildren<QLabel*>()) {
                    if (!label->text().isEmpty())
                        m_seenToasts.append({label->text(), label->styleSheet()});
                }
                toast->close();
            }
        });
        m_toastCloser.start();
        // The device comes back online a moment after the download left the
        // online state, as the login would bring it.
        connect(StateMachine::sm_pInstance, &StateMachine::machineEventChanged, this,
                [this](StateMachine::MachineState state) {
                    if (state == StateMachine::ProjectOpen && m_reconnect)
                        QTimer::singleShot(100, this, [] { DbgTest::goOnline(); });
                });
    }

    void init()
    {
        m_seenToasts.clear();
        m_reconnect = true;
        ZELStudio::DeviceFunctionBase::setDeviceBootMode(false);
    }

    void cleanup()
    {
        m_dialog.reset();
        if (!m_device.isEmpty())
            DeviceManager::unBindDevice(m_device);
        m_boot.reset();
        m_sim.reset();
        ZELStudio::DeviceFunctionBase::setDeviceBootMode(false);
    }

    void cleanupTestCase() { ZELDebugger::CommController::sm_pInstance->clearAllThread(); }

    void refusedWithoutLink()
    {
        startDevice(921600);
        DbgTest::goOffline();
        m_dialog->acceptPickedFile(userCode(2000));
        m_dialog->form()->btnDownload->click();
        QCOMPARE(m_dialog->warnings, QStringList{QStringLiteral("Warning/Device not connected")});
        quietPeriod(200);
        QVERIFY(m_sim->device().requestLog().isEmpty());
    }

    void runningServoIsNotUpdated()
    {
        startDevice(921600);
        m_boot->setServoStatus(2);
        QSignalSpy backup(QSingleton<ZELStudio::GlobalSignalManager>::getInstance(),
                          &ZELStudio::GlobalSignalManager::backupParametersSignal);
        pickAndDownload(userCode(2000));
        QVERIFY(logged(QStringLiteral("The servo is in a running state and cannot update the firmware")));
        QCOMPARE(wireOrder(m_sim->device().requestLog()), (QStringList{"40/44", "FC3"}));
        QCOMPARE(m_boot->entries(), 0);
        QCOMPARE(backup.size(), 0);
        QVERIFY(m_dialog->form()->btnDownload->isEnabled());
        QVERIFY(m_dialog->form()->btnOK->isEnabled());
        QVERIFY(!ZELStudio::DeviceFunctionBase::getDeviceBootMode());
    }

    // A status that cannot be read must not let the download go on; only a
    // description without the status register does.
    void unreadableServoStatusRefuses()
    {
        startDevice(921600);
        m_sim->device().setModbusHandler(3, [](const DeviceSim::ModbusFrame&) {
            DeviceSim::ModbusReply reply;
            reply.silent = true;
            return reply;
        });
        pickAndDownload(userCode(2000));
        QVERIFY(logged(QStringLiteral("The servo status could not be read, the firmware is not updated!")));
        QCOMPARE(m_boot->entries(), 0);
        QVERIFY(VelmoraTest::logText(m_logFolder).contains(QStringLiteral("modbus读取失败，错误码[3]，地址[4096]")));
    }

    void successRunsTheWholeSequence()
    {
        startDevice(921600);
        auto* bus = QSingleton<ZELStudio::GlobalSignalManager>::getInstance();
        int backupAt = -1;
        connect(bus, &ZELStudio::GlobalSignalManager::backupParametersSignal, m_dialog.get(),
                [&](const QString& name) {
                    QCOMPARE(name, m_device);
                    backupAt = m_sim->device().requestLog().size();
                });
        QSignalSpy restore(bus, &ZELStudio::GlobalSignalManager::restoreParametersSignal);
        QSignalSpy scan(ZELDebugger::CommController::sm_pInstance, &ZELDebugger::CommController::isStartScanDevice);
        QSignalSpy states(StateMachine::sm_pInstance, &StateMachine::machineEventChanged);
        QSignalSpy bauds(QSingleton<ZELStudio::DebugManager>::getInstance()->getDebugModule(),
                         &ZELDebugger::DebugModule::changeUartBaudrateSignals);

        // Neither the file name nor a parameter-log line decides the outcome.
        const QString path = userCode(3000, QStringLiteral("Download failed.bin"));
        pickAndDownload(path);
        emit bus->parameterLogForFirmwareDownloadSignal(m_device.toUpper(), true, QStringLiteral("Download success"));

        QTRY_COMPARE_WITH_TIMEOUT(m_dialog->toasts().size(), 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(m_seenToasts.size(), 1, 5000);
        const auto toast = m_dialog->toasts().first();
        QCOMPARE(toast.text, QStringLiteral("Download success"));
        QCOMPARE(toast.textColour, QColor("#42C546"));
        QCOMPARE(toast.fill, QColor("#F0F9EB"));
        QCOMPARE(toast.border, QColor("#E1F3D8"));
        QCOMPARE(toast.durationMs, 3000);
        QCOMPARE(m_seenToasts.first().text, QStringLiteral("Download success"));
        QVERIFY(m_seenToasts.first().style.contains(QStringLiteral("#42c546"), Qt::CaseInsensitive));

        QCOMPARE(wireOrder(m_sim->device().requestLog()), (QStringList{"40/44", "FC3", "40/40", "40/44", "51"}));
        QCOMPARE(backupAt, 2);
        const auto download = m_sim->device().lastDownload();
        QVERIFY(download.finished);
        QCOMPARE(download.data, pattern(3000));
        QVERIFY(logged(QStringLiteral("End download user code")));
        QVERIFY(logged(QStringLiteral("Download success!")));
        QVERIFY(logged(QStringLiteral("Download success")));   // the parameter-log line
        QVERIFY(!logged(QStringLiteral("Download failed!")));
        QVERIFY(logged(QStringLiteral("Waiting for device into bootloader mode...")));
        QVERIFY(logged(QStringLiteral("Adjusting communication parameters : 921600")));
        QVERIFY(logged(QStringLiteral("Restore communication parameters : 115200")));

        // The boot loader was reached at its own station; the link is back.
        const QList<uint8_t> stations = m_sim->serialAddressLog();
        QVERIFY(stations.contains(5));
        QCOMPARE(link().baudRate, 115200u);
        QCOMPARE(int(link().slaveAddress), 1);
        QCOMPARE(bauds.size(), 2);
        QCOMPARE(bauds.at(0).at(1).toUInt(), 921600u);
        QCOMPARE(bauds.at(1).at(1).toUInt(), 115200u);
        QVERIFY(!ZELStudio::DeviceFunctionBase::getDeviceBootMode());
        QVERIFY(!states.isEmpty());
        bool leftOnline = false;
        for (const auto& args : states)
            leftOnline |= args.at(0).value<StateMachine::MachineState>() == StateMachine::ProjectOpen;
        QVERIFY(leftOnline);
        QCOMPARE(scan.first().at(0).toBool(), true);
        QCOMPARE(scan.last().at(0).toBool(), false);
        QCOMPARE(restore.size(), 1);
        QCOMPARE(StateMachine::sm_pInstance->getCurrentState(), StateMachine::Online);
        QVERIFY(m_dialog->isEnabled());
        QVERIFY(m_dialog->form()->btnDownload->isEnabled());
        QVERIFY(m_dialog->form()->progressBar->isHidden());
    }

    void endStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("checksum") << 1 << QStringList{"End download user code", "Check sum error!", "Download failed!",
                                                     "Please click to download again!"};
        // The link itself refuses an end status other than 0 or 1.
        QTest::newRow("unknown status") << 9 << QStringList{"End download user code", "Download failed!",
                                                           "Please click to download again!"};
    }

    // A failed transfer leaves the drive in its boot loader at the high
    // rate, says so, and lets the user try again.
    void endStatus()
    {
        QFETCH(int, status);
        QFETCH(QStringList, expected);
        startDevice(921600);
        m_boot->setEndStatus(uint8_t(status));
        QSignalSpy restore(QSingleton<ZELStudio::GlobalSignalManager>::getInstance(),
                           &ZELStudio::GlobalSignalManager::restoreParametersSignal);
        pickAndDownload(userCode(1500));
        QTRY_COMPARE_WITH_TIMEOUT(m_dialog->toasts().size(), 1, 30000);
        QCOMPARE(m_dialog->toasts().first().text, QStringLiteral("Download failed"));
        QCOMPARE(m_dialog->toasts().first().textColour, QColor("#FF0000"));
        QStringList tail;
        for (const QString& line : lines())
            tail << line.section(QLatin1Char(' '), 1);
        QCOMPARE(tail.mid(tail.size() - expected.size()), expected);
        QCOMPARE(link().baudRate, 921600u);
        QCOMPARE(int(link().slaveAddress), 5);
        QVERIFY(ZELStudio::DeviceFunctionBase::getDeviceBootMode());
        QCOMPARE(restore.size(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->isEnabled(), 5000);
        QVERIFY(m_dialog->form()->btnDownload->isEnabled());

        // Again: the drive is still in its boot loader, so the file goes at
        // once, and this time it is kept.
        m_boot->setEndStatus(0);
        m_sim->device().clearRequestLog();
        m_dialog->clearHistory();
        pickAndDownload(userCode(1500));
        QTRY_COMPARE_WITH_TIMEOUT(m_dialog->toasts().size(), 2, 30000);
        QCOMPARE(m_dialog->toasts().last().text, QStringLiteral("Download success"));
        QCOMPARE(wireOrder(m_sim->device().requestLog()), (QStringList{"40/44", "51"}));
        QVERIFY(!logged(QStringLiteral("Waiting for device into bootloader mode...")));
        QCOMPARE(link().baudRate, 115200u);
        QCOMPARE(int(link().slaveAddress), 1);
        // The backup of the first try is written back once, after the update
        // has gone through.
        QCOMPARE(restore.size(), 1);
    }

    // Without a backup of this download there is nothing of it to restore:
    // an older backup must not be written back.
    void noRestoreWithoutBackup()
    {
        startDevice(921600);
        auto* bus = QSingleton<ZELStudio::GlobalSignalManager>::getInstance();
        QSignalSpy backup(bus, &ZELStudio::GlobalSignalManager::backupParametersSignal);
        QSignalSpy restore(bus, &ZELStudio::GlobalSignalManager::restoreParametersSignal);
        // The first boot-mode query is answered with an error status.
        m_sim->device().setUdapStatus(3, 1);
        pickAndDownload(userCode(800));
        QTRY_COMPARE_WITH_TIMEOUT(m_dialog->toasts().size(), 1, 30000);
        QCOMPARE(m_dialog->toasts().first().text, QStringLiteral("Download success"));
        QVERIFY(VelmoraTest::logText(m_logFolder).contains(QStringLiteral("isBootMode返回失败，错误码[")));
        QCOMPARE(backup.size(), 0);
        QCOMPARE(restore.size(), 0);
        QVERIFY(logged(QStringLiteral("Waiting for device connection...")));
    }

    // A folder of user code files goes out file by file, in name order.
    void folderDownload()
    {
        startDevice(921600, ServoSpec(), 921600, 5);
        m_boot->setBootMode(true);
        QTemporaryDir folder;
        const QByteArray boot(int(DownloadBinDlg::kServoUserCodeOffset), '\0');
        QVERIFY(writeFile(folder.filePath(QStringLiteral("b.bin")), boot + pattern(700, 2)));
        QVERIFY(writeFile(folder.filePath(QStringLiteral("a.bin")), boot + pattern(900, 1)));
        QVERIFY(writeFile(folder.filePath(QStringLiteral("c.txt")), pattern(10)));
        QVERIFY(m_dialog->downLoadFiles(folder.path()));
        QTRY_COMPARE_WITH_TIMEOUT(m_dialog->toasts().size(), 2, 30000);
        QVERIFY(logged(QStringLiteral("Begin download:a.bin")));
        QVERIFY(logged(QStringLiteral("Begin download:b.bin")));
        QVERIFY(m_dialog->logPlainText().indexOf(QStringLiteral("a.bin")) < m_dialog->logPlainText().indexOf(QStringLiteral("b.bin")));
        QCOMPARE(m_sim->device().lastDownload().data, pattern(700, 2));
    }

    void folderWithoutFiles()
    {
        TestDialog dialog(QStringLiteral("nobody"));
        QTemporaryDir empty;
        QVERIFY(!dialog.downLoadFiles(empty.filePath(QStringLiteral("missing"))));
        QVERIFY(dialog.logPlainText().endsWith(QStringLiteral(" The file directory does not exist!")));
        QVERIFY(!dialog.downLoadFiles(empty.path()));
        QVERIFY(dialog.logPlainText().endsWith(QStringLiteral(" File Missing!")));
    }

    void deviceAlreadyInBootLoader()
    {
        startDevice(921600, ServoSpec(), 921600, 5);
        m_boot->setBootMode(true);
        QSignalSpy backup(QSingleton<ZELStudio::GlobalSignalManager>::getInstance(),
                          &ZELStudio::GlobalSignalManager::backupParametersSignal);
        pickAndDownload(userCode(1000));
        QTRY_COMPARE_WITH_TIMEOUT(m_dialog->toasts().size(), 1, 30000);
        QCOMPARE(wireOrder(m_sim->device().requestLog()), (QStringList{"40/44", "51"}));
        QCOMPARE(backup.size(), 0);
        QVERIFY(!logged(QStringLiteral("Waiting for device into bootloader mode...")));
        QVERIFY(!logged(QStringLiteral("Adjusting communication parameters : 921600")));
    }

    void highBaudrateFallback_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<unsigned>("bootRate");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<unsigned>("secondRate");
        QTest::newRow("921600 silent, 2000000 answers") << QString() << 2000000u << true << 2000000u;
        QTest::newRow("460800 silent, 921600 answers") << QStringLiteral("460800") << 921600u << true << 921600u;
        QTest::newRow("both silent") << QString() << 57600u << false << 2000000u;
    }

    void highBaudrateFallback()
    {
        QFETCH(QString, configured);
        QFETCH(unsigned, bootRate);
        QFETCH(bool, succeeds);
        QFETCH(unsigned, secondRate);
        ServoSpec spec;
        spec.highBaudrate = configured;
        startDevice(bootRate, spec);
        pickAndDownload(userCode(1000));
        QVERIFY(logged(QStringLiteral("Adjusting communication parameters : %1").arg(secondRate)));
        const QString log = VelmoraTest::logText(m_logFolder);
        QVERIFY(log.contains(QStringLiteral("isBootMode返回失败1，错误码[3]")));
        if (succeeds) {
            QTRY_COMPARE_WITH_TIMEOUT(m_dialog->toasts().size(), 1, 30000);
            QCOMPARE(m_dialog->toasts().first().text, QStringLiteral("Download success"));
            QCOMPARE(m_dialog->highBaudrate(), secondRate);
        } else {
            QVERIFY(logged(QStringLiteral("Communication error : 3")));
            QVERIFY(log.contains(QStringLiteral("isBootMode返回失败2，错误码[3]")));
            QVERIFY(ZELStudio::DeviceFunctionBase::getDeviceBootMode());
            QVERIFY(m_dialog->form()->btnDownload->isEnabled());
            QCOMPARE(m_sim->device().lastDownload().blockFrames, 0);
        }
    }

    // Files that cannot be sent are refused before the drive is touched.
    void unsendableUserCode_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("line");
        QTest::newRow("boot area only") << DownloadBinDlg::kServoUserCodeOffset
                                        << QStringLiteral("The user code file holds no image behind its boot area!");
        QTest::newRow("shorter than the boot area") << qint64(1000)
                                                    << QStringLiteral("The user code file holds no image behind its boot area!");
        QTest::newRow("more than 65535 blocks")
            << DownloadBinDlg::kServoUserCodeOffset + DownloadBinDlg::kMaxImageBytes + 1
            << QStringLiteral("The user code file is too large to be downloaded!");
    }

    void unsendableUserCode()
    {
        QFETCH(qint64, size);
        QFETCH(QString, line);
        startDevice(921600);
        const QString path = m_files.filePath(QStringLiteral("size%1.bin").arg(++m_counter));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));
        file.close();
        pickAndDownload(path);
        QVERIFY(logged(line));
        quietPeriod(200);
        QVERIFY(m_sim->device().requestLog().isEmpty());
        QVERIFY(m_dialog->form()->btnDownload->isEnabled());
    }

    void optionBoardIndexes_data()
    {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<QString>("board");
        QTest::newRow("empty") << QString() << QStringLiteral("3");
        QTest::newRow("zero board") << QStringLiteral("1") << QStringLiteral("0");
        QTest::newRow("256") << QStringLiteral("256") << QStringLiteral("3");
        QTest::newRow("257 would be 1") << QStringLiteral("2") << QStringLiteral("257");
    }

    void optionBoardIndexes()
    {
        QFETCH(QString, bus);
        QFETCH(QString, board);
        startDevice(921600);
        auto* ui = m_dialog->form();
        ui->cbbBinType->addItem(QStringLiteral("IO & Option Board"));
        ui->cbbBinType->setCurrentText(QStringLiteral("IO & Option Board"));
        QVERIFY(!ui->frameIndex->isHidden());
        ui->leBusIndex->setText(bus);
        ui->leExternIndex->setText(board);
        pickAndDownload([&] {
            const QString path = m_files.filePath(QStringLiteral("board%1.bin").arg(++m_counter));
            writeFile(path, headedFile(7, pattern(100)));
            return path;
        }());
        QVERIFY(logged(QStringLiteral("IO & Option Board Firmware needs to specify the bus and board address!")));
        quietPeriod(200);
        QVERIFY(m_sim->device().requestLog().isEmpty());
    }

    // A CPU package: the processor part fills its bar and half the main bar
    // without a toast, the FPGA part ends the download.
    void cpuPackageBars()
    {
        startDevice(921600);
        auto* ui = m_dialog->form();
        ui->cbbBinType->addItem(QStringLiteral("CPU Firmware"));
        ui->cbbBinType->setCurrentText(QStringLiteral("CPU Firmware"));
        const QString path = m_files.filePath(QStringLiteral("cpu.bin"));
        QVERIFY(writeFile(path, cpuPackage(pattern(1500), pattern(1200, 3))));
        struct Snapshot {
            int arm, main, toasts;
            bool armHidden;
        };
        QList<Snapshot> ends;
        connect(m_dialog.get(), &DownloadBinDlg::log, this, [&](const QString& text, int) {
            if (text == QLatin1String("End download firmware") || text == QLatin1String("End download FPGA"))
                ends.append({ui->progressBarArm->value(), ui->progressBar->value(), int(m_dialog->toasts().size()),
                             ui->frameArm->isHidden()});
        });
        pickAndDownload(path);
        QTRY_COMPARE_WITH_TIMEOUT(m_dialog->toasts().size(), 1, 30000);
        QCOMPARE(ends.size(), 2);
        QCOMPARE(ends.at(0).arm, 100);
        QCOMPARE(ends.at(0).main, 50);
        QCOMPARE(ends.at(0).toasts, 0);
        QVERIFY(!ends.at(0).armHidden);
        QCOMPARE(ends.at(1).main, 100);
        QVERIFY(ends.at(1).armHidden);
        QVERIFY(ui->frameFPGA->isHidden());
        QCOMPARE(m_dialog->toasts().first().text, QStringLiteral("Download success"));
        QCOMPARE(m_sim->device().lastDownload().data, pattern(1200, 3));
    }

    void errorCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("3") << 3 << QStringLiteral("Timeout error!");
        QTest::newRow("5") << 5 << QStringLiteral("Length error!");
        QTest::newRow("7") << 7 << QStringLiteral("CRC error!");
        QTest::newRow("13") << 13 << QStringLiteral("MD5 error!");
        QTest::newRow("14") << 14 << QStringLiteral("Check sum error!");
        QTest::newRow("15") << 15 << QStringLiteral("Index error!");
        QTest::newRow("other") << 4 << QString();
    }

    void errorCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        TestDialog dialog(QStringLiteral("nobody"));
        QSignalSpy lines(&dialog, &DownloadBinDlg::log);
        dialog.errorHandle(code);
        QStringList expected;
        if (!text.isEmpty())
            expected << text;
        expected << QStringLiteral("Download failed!");
        QStringList got;
        for (const auto& args : lines)
            got << args.at(0).toString();
        QCOMPARE(got, expected);
        QCOMPARE(lines.last().at(1).toInt(), -2);
        QCOMPARE(dialog.toasts().size(), 1);
        QCOMPARE(dialog.toasts().first().text, QStringLiteral("Download failed"));
        QVERIFY(dialog.logPlainText().endsWith(QStringLiteral(" Please click to download again!")));
    }

    // A final reply that breaks off is a timeout of the transfer.
    void silentEndReplyFails()
    {
        startDevice(921600, ServoSpec(), 921600, 5);
        m_boot->setBootMode(true);
        m_sim->device().injectFault(DeviceSim::Fault::Silence, -1, 1);
        pickAndDownload(userCode(600));
        QTRY_COMPARE_WITH_TIMEOUT(m_dialog->toasts().size(), 1, 60000);
        QCOMPARE(m_dialog->toasts().first().text, QStringLiteral("Download failed"));
        QVERIFY(logged(QStringLiteral("Download failed!")));
        m_sim->device().clearFaults();
    }

    void progressOfOtherDeviceIgnored()
    {
        TestDialog dialog(QStringLiteral("mine"));
        QSignalSpy lines(&dialog, &DownloadBinDlg::log);
        dialog.downloadProgress(QStringLiteral("MINE"), 0, 1, 2);
        QCOMPARE(lines.size(), 0);
        dialog.downloadProgress(QStringLiteral("mine"), 0, 3, 0);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().at(0).toString(), QStringLiteral("Download package: 3/0"));
        QCOMPARE(dialog.form()->progressBar->value(), 0);
        dialog.downloadProgress(QStringLiteral("mine"), 0, 1, 4);
        QCOMPARE(dialog.form()->progressBar->value(), 25);
    }
};

QTEST_MAIN(TestDownloadBinDlg)
#include "tst_downloadbindlg.moc"

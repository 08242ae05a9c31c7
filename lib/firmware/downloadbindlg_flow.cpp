// The download queue and the boot-loader sequence of a user code download.

#include "downloadbindlg.h"

#include "downloadbindlgui.h"

#include "commcontroller.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "devicefunctionbase.h"
#include "devicemanager.h"
#include "firmwareimagecheck.h"
#include "log.h"
#include "projectaccess.h"
#include "qsingleton.h"
#include "statemachine.h"
#include "zelconfig.h"
#include "store/zelparsermanager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

using TarselMonitor::DeviceBase;
using TarselMonitor::ProgramType;
using ZELStudio::QSingleton;

namespace {

QString currentDevice()
{
    return QString::fromStdString(QSingleton<ZELStudio::DebugManager>::getInstance()->getCurDeviceName());
}

void announceBaudrate(const QString& device, quint32 baud)
{
    emit QSingleton<ZELStudio::DebugManager>::getInstance()->getDebugModule()->changeUartBaudrateSignals(device, baud);
}

} // namespace

void DownloadBinDlg::pauseScanning(bool paused)
{
    if (ZELDebugger::CommController::sm_pInstance)
        emit ZELDebugger::CommController::sm_pInstance->isStartScanDevice(paused);
}

QString DownloadBinDlg::startLine(ProgramType type) const
{
    switch (type) {
    case TarselMonitor::ProgramCpuFirmware:
        return tr("Start download CPU firmware operation");
    case TarselMonitor::ProgramFpga:
        return tr("Start download FPGA operation");
    case TarselMonitor::ProgramUserCode:
        return tr("Start download user code operation");
    case TarselMonitor::ProgramUserFile:
        return tr("Start download user file operation");
    default:
        return tr("Start download firmware operation");
    }
}

QString DownloadBinDlg::refusalLine(ProgramType type) const
{
    switch (type) {
    case TarselMonitor::ProgramCpuFirmware:
        return tr("End download CPU firmware");
    case TarselMonitor::ProgramFpga:
        return tr("End download FPGA");
    case TarselMonitor::ProgramUserCode:
        return tr("End download user code");
    case TarselMonitor::ProgramUserFile:
        return QString();
    default:
        return tr("End download firmware");
    }
}

void DownloadBinDlg::on_btnDownload_clicked()
{
    if (ZELDebugger::StateMachine::sm_pInstance->getCurrentState() != ZELDebugger::StateMachine::Online) {
        showWarning(tr("Warning"), tr("Device not connected"));
        return;
    }
    QElapsedTimer timer;
    timer.start();
    m_queue.clear();
    if (!ui->leBinPath->text().isEmpty()) {
        m_queue.append({getCurrentProgramType(), ui->leBinPath->text()});
        startDownloadTask();
    }
    ZELLogger::writeLogInfo(quint64(timer.elapsed()), QStringLiteral("download"), 0);
}

bool DownloadBinDlg::downLoadFiles(const QString& directory)
{
    const QDir dir(directory);
    if (directory.isEmpty() || !dir.exists()) {
        emit log(tr("The file directory does not exist") + QLatin1Char('!'), -1);
        return false;
    }
    const QStringList files = dir.entryList({QStringLiteral("*.bin")}, QDir::Files | QDir::Readable, QDir::Name);
    if (files.isEmpty()) {
        emit log(tr("File Missing") + QLatin1Char('!'), -1);
        return false;
    }
    for (const QString& name : files)
        m_queue.append({TarselMonitor::ProgramUserCode, dir.filePath(name)});
    startDownloadTask();
    ZELDebugger::StateMachine::sm_pInstance->runMachine(ZELDebugger::StateMachine::StartDownload);
    return true;
}

void DownloadBinDlg::startDownloadTask()
{
    if (m_queue.isEmpty())
        return;
    pauseScanning(true);
    beginToChangeButton(false);
    const auto entry = m_queue.takeFirst();
    m_downloadType = entry.first;
    QPointer<DownloadBinDlg> self(this);
    const bool queued = downLoadSingleFile(entry.second);
    if (!self)
        return;
    if (!queued) {
        beginToChangeButton(true);
        m_queue.clear();
        pauseScanning(false);
    }
}

bool DownloadBinDlg::readIndexes(quint8& bus, quint8& board)
{
    bus = 0;
    board = 0;
    if (m_downloadType != TarselMonitor::ProgramOptionBoard)
        return true;
    // Both indexes travel in one byte each: 0 and anything above 255 name no
    // board rather than wrapping to another one.
    bool busOk = false;
    bool boardOk = false;
    const int busValue = ui->leBusIndex->text().trimmed().toInt(&busOk, 10);
    const int boardValue = ui->leExternIndex->text().trimmed().toInt(&boardOk, 10);
    if (!busOk || !boardOk || busValue < 1 || busValue > 255 || boardValue < 1 || boardValue > 255) {
        emit log(tr("IO & Option Board Firmware needs to specify the bus and board address") + QLatin1Char('!'), -1);
        return false;
    }
    bus = quint8(busValue);
    board = quint8(boardValue);
    return true;
}

bool DownloadBinDlg::refuseUserCodeImage(const QString& path, const QString& device)
{
    const bool servo = ZELDebugger::ProjectAccess::deviceCategory(device).compare(QLatin1String("servo"),
                                                                                  Qt::CaseInsensitive)
                       == 0;
    switch (FirmwareImageCheck::checkUserCode(QFileInfo(path).size(), servo)) {
    case FirmwareImageCheck::UserCodeVerdict::NoImage:
        emit log(tr("The user code file holds no image behind its boot area") + QLatin1Char('!'), -1);
        return true;
    case FirmwareImageCheck::UserCodeVerdict::TooLarge:
        emit log(tr("The user code file is too large to be downloaded") + QLatin1Char('!'), -1);
        return true;
    case FirmwareImageCheck::UserCodeVerdict::Passed:
        break;
    }
    return false;
}

bool DownloadBinDlg::downLoadSingleFile(const QString& path)
{
    const QString device = currentDevice();
    if (!QFileInfo(path).isFile()) {
        emit log(tr("The file does not exist") + QLatin1Char('!'), -1);
        return false;
    }
    quint8 bus = 0;
    quint8 board = 0;
    if (!readIndexes(bus, board))
        return false;
    emit log(QStringLiteral("*****") + startLine(m_downloadType) + QStringLiteral("*****"), 0);

    if (m_downloadType != TarselMonitor::ProgramUserCode) {
        m_resetMode = 0;
    } else {
        ZELConfig::setConfigData(QStringLiteral("downloadFilePath/UserCode"), path);
        m_resetMode = getCurrentResetMode();
        // The image is checked before the device is touched: a device put
        // into its boot loader for a file that cannot be sent stays there.
        if (refuseUserCodeImage(path, device))
            return false;
        QPointer<DownloadBinDlg> self(this);
        if (!bootLoaderSequence(device))
            return false;
        if (!self)
            return false;
    }

    emit log(tr("Begin download") + QLatin1Char(':') + QFileInfo(path).fileName(), 1);
    TarselMonitor::DownloadInfoStruct info;
    info.deviceName = device;
    info.filePath = path;
    info.programType = m_downloadType;
    info.resetMode = m_resetMode;
    info.externIndex = board;
    info.busIndex = bus;
    QString reason;
    if (downloadFile(info, true, &reason)) {
        ZELDebugger::StateMachine::sm_pInstance->runMachine(ZELDebugger::StateMachine::StartDownload);
        return true;
    }
    if (!reason.isEmpty())
        ZELLogger::writeLogInfo(2, reason, false);
    const QString refusal = refusalLine(m_downloadType);
    if (!refusal.isEmpty())
        emit log(refusal, 0);
    logFailed(-1);
    return false;
}

// True when the device runs its boot loader at the link's current settings.
bool DownloadBinDlg::bootLoaderSequence(const QString& device)
{
    QPointer<DownloadBinDlg> self(this);
    int error = 0;
    if (isBootMode(device, error))
        return true;
    bool statusFailed = false;
    if (getServoOnStatus(statusFailed) == 2) {
        emit log(tr("The servo is in a running state and cannot update the firmware"), -1);
        return false;
    }
    if (statusFailed) {
        emit log(tr("The servo status could not be read, the firmware is not updated") + QLatin1Char('!'), -1);
        return false;
    }
    if (error != 0)
        ZELLogger::writeLogInfo(2, tr("isBootMode返回失败，错误码[%1]").arg(error), false);
    else
        backupParameters();
    emit log(tr("Waiting for device into bootloader mode") + QStringLiteral("..."), 0);
    ZELStudio::DeviceFunctionBase::setDeviceBootMode(true);
    int entryError = 0;
    const bool entered = entryBootloader(device, entryError);
    if (!self)
        return false;
    if (!entered) {
        ZELStudio::DeviceFunctionBase::setDeviceBootMode(false);
        emit log(tr("Bootloader failed") + QStringLiteral(" : ") + QString::number(entryError), -1);
        if (entryError != 0)
            ZELLogger::writeLogInfo(2, tr("entryBootloader返回失败，错误码[%1]").arg(entryError), false);
        return false;
    }

    getDefinedBaudrate();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        emit log(tr("Adjusting communication parameters") + QStringLiteral(" : ") + QString::number(m_highBaudrate), 0);
        if (!changeCommunicationParameters(device, m_highBaudrate, char(m_bootStation))) {
            emit log(tr("Adjusting high baudrate failed") + QStringLiteral(" : ") + QString::number(m_highBaudrate), -1);
            return false;
        }
        announceBaudrate(device, m_highBaudrate);
        int queryError = 0;
        const bool inBoot = isBootMode(device, queryError);
        if (!self)
            return false;
        if (inBoot)
            return true;
        if (queryError == 0) {
            ZELStudio::DeviceFunctionBase::setDeviceBootMode(false);
            restoreLowBaudrate(device);
            return false;
        }
        if (attempt == 1) {
            ZELLogger::writeLogInfo(2, tr("isBootMode返回失败1，错误码[%1]").arg(queryError), false);
            m_highBaudrate = m_highBaudrate == 921600 ? 2000000 : 921600;
        } else {
            ZELLogger::writeLogInfo(2, tr("isBootMode返回失败2，错误码[%1]").arg(queryError), false);
            emit log(tr("Communication error") + QStringLiteral(" : ") + QString::number(queryError), -1);
        }
    }
    return false;
}

bool DownloadBinDlg::restoreLowBaudrate(const QString& device)
{
    emit log(tr("Restore communication parameters") + QStringLiteral(" : ") + QString::number(m_lowBaudrate), 0);
    if (changeCommunicationParameters(device, m_lowBaudrate, char(m_deviceStation))) {
        announceBaudrate(device, m_lowBaudrate);
        return true;
    }
    emit log(tr("Adjusting low baudrate failed") + QStringLiteral(" : ") + QString::number(m_lowBaudrate), -1);
    return false;
}

void DownloadBinDlg::getDefinedBaudrate()
{
    auto* store = QSingleton<ZELStudio::ZELParserManager>::getInstance();
    const auto description = store->getMainConfiguration(m_deviceName);
    if (!description)
        return;
    const QString special = QStringLiteral("CommunicationSettingSpecial");
    if (const auto manager = TarselMonitor::DeviceManager::getInstance(m_deviceName)) {
        const DeviceBase::DeviceBaseInfo info = manager->getDeviceInfo();
        m_lowBaudrate = info.baudRate;
        m_deviceStation = info.slaveAddress;
    } else {
        const QString low = store->getValueByBaseExtendType(description, special, QStringLiteral("LowBaudrate"));
        if (!low.isEmpty())
            m_lowBaudrate = low.toUInt();
    }
    const QString high = store->getValueByBaseExtendType(description, special, QStringLiteral("HighBaudrate"));
    if (!high.isEmpty())
        m_highBaudrate = high.toUInt();
    const QString station = store->getValueByBaseExtendType(description, special, QStringLiteral("StationNumForBootMode"));
    if (!station.isEmpty())
        m_bootStation = quint8(station.toUInt());
}

int DownloadBinDlg::getServoOnStatus(bool& readFailed)
{
    readFailed = false;
    auto* store = QSingleton<ZELStudio::ZELParserManager>::getInstance();
    const QString addressText = store->getStructItemCustomData(store->getMainConfiguration(m_deviceName),
                                                               QStringLiteral("ParameterFunctionStruct"),
                                                               QStringLiteral("ServoOnStatus"))
                                    .modbusAddress;
    if (addressText.isEmpty())
        return -1;
    bool ok = false;
    const uint address = addressText.trimmed().toUInt(&ok, 16);
    if (!ok || address > 0xFFFF) {
        readFailed = true;
        ZELLogger::writeLogInfo(2, tr("ServoOnStatus address invalid [%1]").arg(addressText), false);
        return -1;
    }
    const QString device = currentDevice();
    const DeviceBase::DeviceBaseInfo info = getDeviceInfo(device);
    DeviceBase::CommandBaseFrame request;
    request.commandCode = 3;
    if (info.protocolType == DeviceBase::MODBUS_TCP) {
        request.tcpFunction = 3;
        request.tcpUnitId = 0;
    } else {
        request.rtuFunction = 3;
        request.rtuAddress = info.slaveAddress;
    }
    request.data.append(char(address >> 8)).append(char(address & 0xFF)).append('\0').append('\1');
    request.dataLength = request.data.size();
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame reply;
    groupAndSendSync(device, request, error, reply, ZELDebugger::PrependPrece, false, true);
    if (error != DeviceBase::ERR_OK) {
        ZELLogger::writeLogInfo(2, tr("modbus读取失败，错误码[%1]，地址[%2]").arg(int(error)).arg(address), false);
        readFailed = true;
        return -1;
    }
    if (reply.data.isEmpty() || reply.data.size() - 1 != int(qint8(reply.data.at(0))) || reply.data.size() < 2) {
        readFailed = true;
        return -1;
    }
    int value = 0;
    for (int i = 1; i < reply.data.size(); ++i)
        value = (value << 8) | quint8(reply.data.at(i));
    return value;
}

// Progress, the device's final reply and the outcome of a download.

#include "downloadbindlg.h"

#include "downloadbindlgui.h"

#include "commcontroller.h"
#include "debugmanager.h"
#include "devicefunctionbase.h"
#include "qsingleton.h"
#include "statemachine.h"
#include "toastWidget.h"
#include "zelconfig.h"

#include <QEventLoop>
#include <QTimer>

using TarselMonitor::DeviceBase;

namespace {

constexpr int kStatusByte = 17;
constexpr int kReconnectWaits = 1000;
constexpr int kReconnectWaitMs = 10;

bool online()
{
    return ZELDebugger::StateMachine::sm_pInstance->getCurrentState() == ZELDebugger::StateMachine::Online;
}

} // namespace

QString DownloadBinDlg::endLine(int kindByte) const
{
    switch (kindByte) {
    case 0:
    case 7:
    case 16:
        return tr("End download firmware");
    case 1:
        return tr("End download user code");
    case 2:
        return tr("End download parameters config");
    case 3:
        return tr("End download file");
    case 4:
        return tr("End download long instruction");
    case 5:
        return tr("End download FPGA");
    default:
        return QString();
    }
}

int DownloadBinDlg::replyKind(const DeviceBase::CommandBaseFrame& reply) const
{
    // The link hands on the device's end frame, whose first byte is the end
    // marker of the bulk transfer rather than a kind; the kind is then the
    // one of the part in flight.
    if (!reply.data.isEmpty() && quint8(reply.data.at(0)) <= TarselMonitor::ProgramCpuFirmware)
        return quint8(reply.data.at(0));
    if (m_downloadType == TarselMonitor::ProgramCpuFirmware)
        return quint8(m_chipCode);
    return int(m_downloadType);
}

void DownloadBinDlg::downloadProgress(const QString& deviceName, char dataType, quint16 index, quint16 total)
{
    if (deviceName != m_deviceName)
        return;
    m_chipCode = dataType;
    // A total of 0 reports nothing sent yet.
    m_progressPercent = total == 0 ? 0 : int(quint32(index) * 100 / total);
    emit log(tr("Download package") + QLatin1Char(':') + QStringLiteral(" %1/%2").arg(index).arg(total), 2);
}

void DownloadBinDlg::handleData(DeviceBase::ErrorType error, qint64 id, const DeviceBase::CommandBaseFrame& reply)
{
    Q_UNUSED(id)
    QPointer<DownloadBinDlg> self(this);
    if (reply.commandCode != DeviceBase::UDAP_DOWNLOAD) {
        errorHandle(int(error));
        if (!self)
            return;
        beginToChangeButton(true);
        setEnabled(true);
        return;
    }
    const QString end = endLine(replyKind(reply));
    if (!end.isEmpty())
        emit log(end, 0);
    if (error != DeviceBase::ERR_OK) {
        errorHandle(int(error));
    } else if (reply.data.size() <= kStatusByte) {
        emit log(tr("The device's final reply is too short") + QLatin1Char('!'), -2);
        logFailed(-2);
    } else {
        const quint8 status = quint8(reply.data.at(kStatusByte));
        if (status == 0) {
            emit log(tr("Download success") + QLatin1Char('!'), 0);
            downloadSucceeded();
        } else if (status == 1) {
            emit log(tr("Check sum error") + QLatin1Char('!'), -2);
            logFailed(-2);
        } else {
            emit log(tr("The device ended the download with status %1").arg(status) + QLatin1Char('!'), -2);
            logFailed(-2);
        }
    }
    if (!self)
        return;
    beginToChangeButton(true);
    startDownloadTask();
}

void DownloadBinDlg::errorHandle(int errCode)
{
    QString text;
    switch (errCode) {
    case 3:
        text = tr("Timeout error");
        break;
    case 5:
        text = tr("Length error");
        break;
    case 7:
        text = tr("CRC error");
        break;
    case 13:
        text = tr("MD5 error");
        break;
    case 14:
        text = tr("Check sum error");
        break;
    case 15:
        text = tr("Index error");
        break;
    default:
        break;
    }
    if (!text.isEmpty())
        emit log(text + QLatin1Char('!'), -1);
    logFailed(-2);
}

void DownloadBinDlg::logFailed(int kind)
{
    emit log(tr("Download failed") + QLatin1Char('!'), kind);
    downloadFailed();
}

void DownloadBinDlg::downloadFailed()
{
    printOptTips(tr("Please click to download again") + QLatin1Char('!'), m_colour.name());
    const bool packagePart = m_downloadType == TarselMonitor::ProgramCpuFirmware;
    if (packagePart && m_chipCode != 0 && m_chipCode != 5) {
        endTransfer();
        return;
    }
    // The link keeps its high rate and the boot-mode flag stays set: a new
    // Download finds the device in its boot loader and sends at once.
    pauseScanning(false);
    showToast({tr("Download failed"), QStringLiteral(":/resource/images/failIcon.png"), QColor("#F0F9EB"),
               QColor("#E1F3D8"), QColor("#FF0000"), 3000});
}

void DownloadBinDlg::downloadSucceeded()
{
    if (m_downloadType == TarselMonitor::ProgramCpuFirmware && m_chipCode != 5)
        return;   // the processor part is in; the FPGA part is still to come
    QPointer<DownloadBinDlg> self(this);
    const QString device = m_deviceName;
    restoreLowBaudrate(device);
    ZELStudio::DeviceFunctionBase::setDeviceBootMode(false);
    if (online())
        ZELDebugger::StateMachine::sm_pInstance->runMachine(ZELDebugger::StateMachine::LeaveOnline);
    pauseScanning(false);
    if (ui->checkBoxRestoreParameters->isChecked()) {
        emit log(tr("Waiting for device connection") + QStringLiteral("..."), 0);
        int waits = 0;
        while (!online() && waits < kReconnectWaits) {
            QEventLoop loop;
            QTimer::singleShot(kReconnectWaitMs, &loop, &QEventLoop::quit);
            loop.exec();
            if (!self)
                return;
            ++waits;
        }
        if (!online())
            emit log(tr("Device connection timed out"), -1);
        restoreParameters();
    }
    showToast({tr("Download success"), QStringLiteral(":/resource/images/successIcon.png"), QColor("#F0F9EB"),
               QColor("#E1F3D8"), QColor("#42C546"), 3000});
}

void DownloadBinDlg::showToast(const ToastRecord& toast)
{
    m_toasts.append(toast);
    QPointer<DownloadBinDlg> self(this);
    // Held by pointer: the dialog (its parent) may go while the toast runs.
    QPointer<ToastWidget> widget = new ToastWidget(toast.text, ZELConfig::getImage(toast.icon), toast.fill,
                                                   toast.border, toast.textColour, toast.durationMs, this);
    widget->exec();
    if (!self)
        return;
    delete widget.data();
    endTransfer();
}

void DownloadBinDlg::endTransfer()
{
    ui->progressBar->hide();
    setEnabled(true);
}

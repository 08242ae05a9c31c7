#include "deviceparameterdownloadmanage.h"

#include "customProgressDialog.h"
#include "devicecommmanage.h"
#include "deviceconfigurationviewer.h"
#include "log.h"

#include <QApplication>
#include <QCryptographicHash>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {

void appendLe(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

} // namespace

DeviceParameterDownloadManage::DeviceParameterDownloadManage(int containerCount, QWidget* mainWindow, QObject* parent)
    : QObject(parent), m_stepCount(containerCount + 2), m_mainWindow(mainWindow)
{
    connect(this, &DeviceParameterDownloadManage::showProgressSignal, this,
            &DeviceParameterDownloadManage::showProgressSlot, Qt::DirectConnection);
}

DeviceParameterDownloadManage::~DeviceParameterDownloadManage()
{
    waitCommandQuit();
    if (m_progressDialog)
        delete m_progressDialog.data();
    if (m_cursorSet)
        QApplication::restoreOverrideCursor();
}

int DeviceParameterDownloadManage::sendBracket(const QString& deviceName, uint8_t subCommand)
{
    DeviceBase::CommandBaseFrame reply;
    DeviceBase::ErrorType result = DeviceBase::ERR_OK;
    groupAndSendSync(deviceName, DeviceCommManage::configurationFrame(subCommand), result, reply,
                     ZELDebugger::AppendPrece, false, true);
    return int(result);
}

void DeviceParameterDownloadManage::emitProgress(int step)
{
    const double percent = m_stepCount > 0 ? double(step) / double(m_stepCount) * 100.0 : 100.0;
    emit updateProgressValueSignal(QStringLiteral("%1").arg(percent, 0, 'f', 0));
}

bool DeviceParameterDownloadManage::requestStartSetDeviceParameter(const QString& deviceName, bool showProgress)
{
    if (m_inSequence) {
        ZELLogger::writeLogInfo(
            2,
            tr("Configuration download not started, the previous configuration download has not ended [%1]")
                .arg(deviceName),
            false);
        return false;
    }
    if (showProgress)
        emit showProgressSignal(true);
    const int code = sendBracket(deviceName, DeviceCommManage::StartDownload);
    if (code != 0) {
        ZELLogger::writeLogInfo(2, tr("开始下载组态失败，错误码[%1]").arg(code), false);
        if (showProgress)
            emit showProgressSignal(false);
        return false;
    }
    m_inSequence = true;
    emitProgress(1);
    return true;
}

bool DeviceParameterDownloadManage::requestSetDeviceParameter(QWidget* container, int containerNumber,
                                                              bool showProgress)
{
    auto* window = qobject_cast<DeviceConfigurationViewer*>(container);
    if (!window)
        return true;
    QPointer<DeviceConfigurationViewer> guarded(window);
    const bool ok = window->download() && guarded;
    if (!ok) {
        m_inSequence = false;
        if (showProgress)
            emit showProgressSignal(false);
        return false;
    }
    emitProgress(containerNumber + 1);
    return true;
}

bool DeviceParameterDownloadManage::requestEndSetDeviceParameter(const QString& deviceName, bool showProgress)
{
    const int code = sendBracket(deviceName, DeviceCommManage::EndDownload);
    m_inSequence = false;
    if (code != 0) {
        ZELLogger::writeLogInfo(2, tr("结束下载组态失败，错误码[%1]").arg(code), false);
        if (showProgress)
            emit showProgressSignal(false);
        return false;
    }
    emit updateProgressValueSignal(QStringLiteral("100"));
    if (showProgress)
        emit showProgressSignal(false);
    return true;
}

void DeviceParameterDownloadManage::getDownloadInfo(DeviceConfigurationViewer* window)
{
    if (window)
        m_downloadInfo += window->getDownloadInfo();
}

QByteArray DeviceParameterDownloadManage::digestInput(const QList<QPair<quint32, QByteArray>>& blocks)
{
    if (blocks.isEmpty())
        return QByteArray();
    QByteArray input;
    appendLe(input, quint32(blocks.size()), 2);
    for (const auto& block : blocks) {
        appendLe(input, block.first, 4);
        appendLe(input, quint32(block.second.size() + 8), 4);
        input.append(block.second);
    }
    return input;
}

QByteArray DeviceParameterDownloadManage::digest(const QList<QPair<quint32, QByteArray>>& blocks)
{
    const QByteArray input = digestInput(blocks);
    return input.isEmpty() ? QByteArray() : QCryptographicHash::hash(input, QCryptographicHash::Md5);
}

QByteArray DeviceParameterDownloadManage::calcDeviceParameterMD5() const
{
    return digest(m_downloadInfo);
}

void DeviceParameterDownloadManage::showProgressSlot(bool visible)
{
    if (visible) {
        if (!m_cursorSet) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_cursorSet = true;
        }
        auto* dialog = new CustomProgressDialog(m_mainWindow);
        if (m_mainWindow)
            dialog->setGeometry(m_mainWindow->geometry());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(this, &DeviceParameterDownloadManage::updateProgressValueSignal, dialog,
                &CustomProgressDialog::updateProgressValueSlot);
        dialog->setModal(true);
        dialog->show();
        m_progressDialog = dialog;
        return;
    }
    if (m_progressDialog)
        m_progressDialog->close();
    if (m_cursorSet) {
        QApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
}

} // namespace ZELStudio

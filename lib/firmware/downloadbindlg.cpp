#include "downloadbindlg.h"

#include "downloadbindlgui.h"
#include "globalsignalmanager.h"
#include "haldenuimanager.h"
#include "qsingleton.h"
#include "zelconfig.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>

using TarselMonitor::ProgramType;

namespace {

const char kUserCodeKey[] = "downloadFilePath/UserCode";

} // namespace

DownloadBinDlg::DownloadBinDlg(const QString& deviceName, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_DownloadBinDlg>()), m_deviceName(deviceName)
{
    ui->setupUi(this);
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    initView();
    setupConnect();
    m_checkHeader = ui->cbbBinType->currentText().compare(tr("User Code"), Qt::CaseInsensitive) != 0;
    m_resetMode = 0;
    ui->rbISPMode->hide();
    ui->rbIAPMode->hide();
    ui->topFrame->hide();
}

DownloadBinDlg::~DownloadBinDlg()
{
    waitCommandQuit();
}

void DownloadBinDlg::initView()
{
    setWindowTitle(tr("Firmware download"));
    ui->labBinType->setText(tr("Download Type"));
    ui->rbIAPMode->setText(QStringLiteral("IAP"));
    ui->rbISPMode->setText(QStringLiteral("ISP"));
    ui->labBusIndex->setText(tr("Bus Index"));
    ui->labExternIndex->setText(tr("External Index"));
    ui->labResetMode->setText(tr("Startup Mode"));
    ui->labBinPath->setText(tr("File Path"));
    ui->btnSelectBin->setText(tr("Select"));
    ui->labelArm->setText(tr("ARM"));
    ui->labelFPGA->setText(tr("FPGA"));
    ui->btnClearLog->setText(tr("Clean"));
    ui->checkBoxRestoreParameters->setText(tr("Restore parameters"));
    ui->btnDownload->setText(tr("Download"));
    ui->btnOK->setText(tr("Close"));
    ui->cbbResetMode->addItems({tr("Keep Stop(default)"), tr("Cold Reset"), tr("Hot Reset"),
                                tr("Restore factory settings")});
    ui->cbbResetMode->setCurrentIndex(0);
    ui->progressBar->hide();
    ui->frameIndex->hide();
    ui->frameReset->hide();
    ui->frameArm->hide();
    ui->frameFPGA->hide();
    ui->progressBarArm->setValue(0);
    ui->progressBarFPGA->setValue(0);
    ui->pteProcess->setReadOnly(true);
    ui->btnDownload->setEnabled(false);
    // Runs the type change for "User Code".
    ui->cbbBinType->addItem(tr("User Code"));
}

void DownloadBinDlg::setupConnect()
{
    connect(this, &DownloadBinDlg::log, this, &DownloadBinDlg::printLog, Qt::DirectConnection);
    connect(ZELStudio::QSingleton<ZELStudio::GlobalSignalManager>::getInstance(),
            &ZELStudio::GlobalSignalManager::parameterLogForFirmwareDownloadSignal, this,
            &DownloadBinDlg::parameterLogForFirmwareDownloadSlot);
}

void DownloadBinDlg::setDeviceName(const QString& deviceName)
{
    m_deviceName = deviceName;
}

void DownloadBinDlg::clearHistory()
{
    ui->pteProcess->clear();
    ui->cbbBinType->setCurrentIndex(0);
}

QString DownloadBinDlg::logPlainText() const
{
    return ui->pteProcess->toPlainText();
}

void DownloadBinDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
}

void DownloadBinDlg::showWarning(const QString& title, const QString& text)
{
    QMessageBox::warning(this, title, text, QMessageBox::Ok);
}

ProgramType DownloadBinDlg::getCurrentProgramType() const
{
    const QString text = ui->cbbBinType->currentText();
    if (text == tr("CPU Firmware"))
        return TarselMonitor::ProgramCpuFirmware;
    if (text == QLatin1String("ARM"))
        return TarselMonitor::ProgramArm;
    if (text == tr("FPGA"))
        return TarselMonitor::ProgramFpga;
    if (text == tr("IO & Option Board"))
        return TarselMonitor::ProgramOptionBoard;
    if (text == tr("User Code"))
        return TarselMonitor::ProgramUserCode;
    if (text == tr("User File"))
        return TarselMonitor::ProgramUserFile;
    return TarselMonitor::ProgramArm;
}

QString DownloadBinDlg::getDownloadFilePath() const
{
    if (getCurrentProgramType() != TarselMonitor::ProgramUserCode)
        return QString();
    const QString path = ZELConfig::getConfigData(QLatin1String(kUserCodeKey));
    return QFileInfo(path).isFile() ? path : QString();
}

int DownloadBinDlg::getCurrentResetMode() const
{
    return ui->cbbResetMode->currentIndex();
}

QString DownloadBinDlg::currentTime() const
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
}

void DownloadBinDlg::on_cbbBinType_currentTextChanged(const QString& text)
{
    ui->leBinPath->clear();
    ui->btnDownload->setEnabled(false);
    if (text == QLatin1String("ARM") || text == tr("FPGA") || text == tr("CPU Firmware")
        || text == tr("IO & Option Board") || text == tr("User File")) {
        m_checkHeader = true;
        ui->frameIndex->setVisible(text == tr("IO & Option Board"));
        ui->frameReset->hide();
        ui->frameArm->hide();
        ui->frameFPGA->hide();
    } else if (text == tr("User Code")) {
        m_checkHeader = false;
        ui->frameIndex->hide();
        ui->leBinPath->setText(getDownloadFilePath());
        ui->btnDownload->setEnabled(!ui->leBinPath->text().isEmpty());
        ui->frameArm->hide();
        ui->frameFPGA->hide();
    } else {
        ui->frameArm->hide();
        ui->frameFPGA->hide();
    }
}

void DownloadBinDlg::on_btnSelectBin_clicked()
{
    const QFileInfo current(ui->leBinPath->text());
    const QString start = current.isFile() ? current.absolutePath() : QString();
    const QString path = QFileDialog::getOpenFileName(this, tr("Select File"), start, QStringLiteral("*.bin"));
    if (!path.isEmpty())
        acceptPickedFile(path);
}

void DownloadBinDlg::acceptPickedFile(const QString& path)
{
    ui->leBinPath->setText(path);
    m_downloadType = getCurrentProgramType();
    if (m_checkHeader) {
        TarselMonitor::FileHeaderInfo info;
        const bool passed = checkFile(path, m_downloadType, info);
        if (!passed)
            ui->leBinPath->clear();
        ui->btnDownload->setEnabled(passed);
        return;
    }
    ui->btnDownload->setEnabled(true);
    if (m_downloadType == TarselMonitor::ProgramUserCode)
        ZELConfig::setConfigData(QLatin1String(kUserCodeKey), ui->leBinPath->text());
}

void DownloadBinDlg::on_btnOK_clicked()
{
    // Not shown as hovered when the dialog opens again.
    ui->btnOK->setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::HoverLeave);
    QApplication::sendEvent(ui->btnOK, &leave);
    accept();
}

void DownloadBinDlg::on_btnClearLog_clicked()
{
    ui->pteProcess->clear();
}

void DownloadBinDlg::threadStart()
{
    ui->progressBar->setValue(0);
    setEnabled(false);
}

void DownloadBinDlg::beginToChangeButton(bool enable)
{
    ui->btnDownload->setEnabled(enable);
    ui->btnOK->setEnabled(enable);
    ui->checkBoxRestoreParameters->setEnabled(enable);
}

void DownloadBinDlg::printOptTips(const QString& text, const QString& colour)
{
    QTextCharFormat format;
    format.setForeground(QColor(colour));
    QTextCursor cursor(ui->pteProcess->document());
    cursor.movePosition(QTextCursor::End);
    if (!ui->pteProcess->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(currentTime() + QLatin1Char(' ') + text, format);
    ui->pteProcess->verticalScrollBar()->setValue(ui->pteProcess->verticalScrollBar()->maximum());
}

void DownloadBinDlg::printLog(const QString& text, int ret)
{
    const int style = ZELConfig::getUIStyleType();
    if (style == 0 || style == 1)
        m_colour = Qt::black;
    else if (style == 2)
        m_colour = Qt::white;
    switch (ret) {
    case 1:
        if (m_downloadType == TarselMonitor::ProgramCpuFirmware) {
            ui->progressBarArm->setValue(0);
            ui->progressBarFPGA->setValue(0);
            ui->frameArm->show();
            ui->frameFPGA->show();
        }
        ui->progressBar->show();
        threadStart();
        break;
    case -1:
    case -2:
    case -3: {
        const QString red = HaldenUIManager::instance()->getColorValue(QStringLiteral("MAIN_RED_COLOR"));
        m_colour = QColor(red.isEmpty() ? QStringLiteral("#FF0000") : red);
        if (ret == -1)
            setEnabled(true);
        break;
    }
    default:
        break;
    }
    printOptTips(text, m_colour.name());
    if (ret == 2)
        updateBars(m_progressPercent);
}

void DownloadBinDlg::updateBars(int percent)
{
    if (m_downloadType != TarselMonitor::ProgramCpuFirmware) {
        ui->progressBar->setValue(percent);
        return;
    }
    if (m_chipCode == 0) {
        ui->progressBarArm->setValue(percent);
        if (percent >= 100)
            ui->progressBar->setValue(50);
    } else if (m_chipCode == 5) {
        ui->progressBarFPGA->setValue(percent);
        if (percent >= 100) {
            ui->progressBar->setValue(100);
            ui->frameArm->hide();
            ui->frameFPGA->hide();
            ui->progressBar->hide();
        }
    }
}

void DownloadBinDlg::parameterLogForFirmwareDownloadSlot(const QString& deviceName, bool success,
                                                         const QString& logInfo)
{
    if (deviceName.compare(m_deviceName, Qt::CaseInsensitive) == 0)
        emit log(logInfo, success ? 0 : -1);
}

void DownloadBinDlg::backupParameters()
{
    if (!ui->checkBoxRestoreParameters->isChecked())
        return;
    m_backupDevice = m_deviceName;
    emit ZELStudio::QSingleton<ZELStudio::GlobalSignalManager>::getInstance()->backupParametersSignal(m_deviceName);
}

void DownloadBinDlg::restoreParameters()
{
    if (!ui->checkBoxRestoreParameters->isChecked() || m_backupDevice.isEmpty()
        || m_backupDevice.compare(m_deviceName, Qt::CaseInsensitive) != 0)
        return;
    m_backupDevice.clear();
    emit ZELStudio::QSingleton<ZELStudio::GlobalSignalManager>::getInstance()->restoreParametersSignal(m_deviceName);
}

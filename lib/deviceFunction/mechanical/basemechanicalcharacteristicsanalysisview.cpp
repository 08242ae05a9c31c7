#include "basemechanicalcharacteristicsanalysisview.h"

#include "bodecalc.h"
#include "frequencyresponsefile.h"
#include "funccommmanage.h"
#include "recordingchunkreader.h"
#include "toastTipWidget.h"

#include <QDebug>

namespace ZELStudio {

namespace {

const char* const kScanEnable = "ScanFrequencySimpleEnable";
const char* const kScanState = "ScanFrequencySimpleState";
const char* const kTriggerEnable = "TriggerSimpleEnable";
const char* const kTriggerState = "TriggerSimpleState";

constexpr int kTriggerArm = 1;
// The drive stops its trigger scope on 2; 0 would leave it armed.
constexpr int kTriggerStop = 2;

} // namespace

BaseMechanicalCharacteristicsAnalysisView::BaseMechanicalCharacteristicsAnalysisView(
    std::shared_ptr<HardwareConfiguration> hardware, QWidget* parent)
    : QWidget(parent), DeviceFunctionBase(hardware)
{
    if (ZELDebugger::StateMachine::sm_pInstance) {
        connect(ZELDebugger::StateMachine::sm_pInstance, &ZELDebugger::StateMachine::machineEventChanged, this,
                &BaseMechanicalCharacteristicsAnalysisView::machineEventChangedSlot);
    }
    connect(this, &BaseMechanicalCharacteristicsAnalysisView::showTimerMessageTipsSignal, this,
            &BaseMechanicalCharacteristicsAnalysisView::showTimerMessageTipsSlot);
}

BaseMechanicalCharacteristicsAnalysisView::~BaseMechanicalCharacteristicsAnalysisView() = default;

void BaseMechanicalCharacteristicsAnalysisView::handleData(TarselMonitor::DeviceBase::ErrorType, qint64,
                                                           const TarselMonitor::DeviceBase::CommandBaseFrame&)
{
    // Every request of these pages waits for its reply.
}

bool BaseMechanicalCharacteristicsAnalysisView::isCanScanFrequency()
{
    QString message;
    if (isTextDrive()) {
        // A text drive's scan switches the servo on itself, so it must be off.
        const int status = getServoOnStatus();
        if (status == 0)
            return true;
        message = status == -1 ? tr("Failed to obtain servo operation status") : tr("Already in servo running state");
    } else {
        int status = -1;
        if (isReadyToCompleteStateForServo(status, message))
            return true;
    }
    emit showTimerMessageTipsSignal(false, message);
    return false;
}

bool BaseMechanicalCharacteristicsAnalysisView::startScan()
{
    if (isTextDrive())
        return setServoEnableState(true);
    return writeFunctionRegister(QLatin1String(kScanEnable), 1);
}

bool BaseMechanicalCharacteristicsAnalysisView::stopScan()
{
    if (isTextDrive())
        return setServoEnableState(false);
    return writeFunctionRegister(QLatin1String(kScanEnable), 0);
}

bool BaseMechanicalCharacteristicsAnalysisView::startTriggerScan()
{
    return writeFunctionRegister(QLatin1String(kTriggerEnable), kTriggerArm);
}

bool BaseMechanicalCharacteristicsAnalysisView::stopTriggerScan()
{
    if (!isTextDrive())
        return writeFunctionRegister(QLatin1String(kTriggerEnable), kTriggerStop);
    QString mnemonic;
    QByteArray reply;
    if (!sendFunctionCommand(QStringLiteral("Recoff"), mnemonic, reply))
        return false;
    // The drive echoes the command followed by its prompt, and nothing else.
    QString echo = QString::fromLatin1(reply);
    echo.remove(QStringLiteral("\r\n-->"));
    return echo.compare(mnemonic, Qt::CaseInsensitive) == 0;
}

int BaseMechanicalCharacteristicsAnalysisView::queryScanFreqState()
{
    return int(readFunctionRegisters(QLatin1String(kScanState), 1));
}

int BaseMechanicalCharacteristicsAnalysisView::queryOscState()
{
    if (!isTextDrive())
        return int(readFunctionRegisters(QLatin1String(kTriggerState), 1));
    const QString mnemonic = functionMember(QStringLiteral("Recdone")).modbusAddress.trimmed();
    if (mnemonic.isEmpty() || !m_funcCommManage)
        return -1;
    const QString command = mnemonic + QStringLiteral("\r\n");
    qDebug() << command;
    QString value;
    QString unit;
    if (!m_funcCommManage->uploadModbusASCIIData(m_deviceName, command, value, unit, QString()))
        return -1;
    const int state = value.toInt();
    qDebug() << state;
    return state;
}

int BaseMechanicalCharacteristicsAnalysisView::readTriggerScopeData(int totalLength, int packLength, QByteArray& data)
{
    RecordingChunkOptions options;
    options.totalLength = totalLength;
    options.chunkLength = packLength;
    options.stopFlag = &m_bStopFlag;
    options.requestErrorLog = tr("机械分析读取触发示波器数据错误，ErrorID:%1");
    options.lengthErrorLog = tr("机械分析读取触发示波器数据返回长度错误，%1");
    return RecordingChunkReader::read(*this, m_deviceName, options, data);
}

QString BaseMechanicalCharacteristicsAnalysisView::getDataType(int byteSize)
{
    if (byteSize == 4)
        return QStringLiteral("INT32");
    if (byteSize == 8)
        return QStringLiteral("INT64");
    return QStringLiteral("INT16");
}

bool BaseMechanicalCharacteristicsAnalysisView::calcBodeGraphData(QVector<double>& reference,
                                                                  QVector<double>& response,
                                                                  double samplingFrequency, int smoothLevel,
                                                                  QVector<double>& frequency,
                                                                  QVector<double>& magnitude, QVector<double>& phase)
{
    const int count = reference.size();
    const bool valid = isTextDrive() ? count == response.size() && count >= 1 && count <= kBodeMaxSamples
                                     : count == kBodeMaxSamples && response.size() == kBodeMaxSamples;
    if (!valid) {
        emit showTimerMessageTipsSignal(false, tr("Sampling data error"));
        return false;
    }
    const int points = bodeUsableCount(count) / 2;
    if (bodeUsableCount(count) < count)
        emit showTimerMessageTipsSignal(
            false, tr("Only the first %1 of %2 samples were analysed").arg(bodeUsableCount(count)).arg(count));
    frequency.clear();
    magnitude.clear();
    phase.clear();
    frequency.resize(points);
    magnitude.resize(points);
    phase.resize(points);
    int written = 0;
    BodeCalc_Process(reference.constData(), response.constData(), count, smoothLevel, samplingFrequency,
                     frequency.data(), magnitude.data(), phase.data(), &written);
    return true;
}

bool BaseMechanicalCharacteristicsAnalysisView::writeData2CsvFile(const QString& fileName,
                                                                  const QList<QVector<QString>>& rows)
{
    return FrequencyResponseFile::writeCsv(fileName, rows);
}

bool BaseMechanicalCharacteristicsAnalysisView::writeData2ExcelFile(const QString& fileName,
                                                                    const QList<QVector<QString>>& rows)
{
    return FrequencyResponseFile::writeXlsx(fileName, rows);
}

bool BaseMechanicalCharacteristicsAnalysisView::readDataFromCsvFile(const QString& fileName, QVector<double>& x,
                                                                    QList<QVector<double>>& y)
{
    return FrequencyResponseFile::readCsv(fileName, x, y, m_iSamplingFrequency);
}

bool BaseMechanicalCharacteristicsAnalysisView::readDataFromExcelFile(const QString& fileName, QVector<double>& x,
                                                                      QList<QVector<double>>& y)
{
    return FrequencyResponseFile::readXlsx(fileName, x, y, m_iSamplingFrequency);
}

void BaseMechanicalCharacteristicsAnalysisView::showTimerMessageTipsSlot(bool success, const QString& info)
{
    ToastTipWidget::showTip(this, info, success, 1000);
}

void BaseMechanicalCharacteristicsAnalysisView::machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state)
{
    if (state == ZELDebugger::StateMachine::Online && !getDeviceBootMode() && isDebugDevice()) {
        clearCommFunctionCode();
        m_refreshPending = true;
        onlineState();
        return;
    }
    m_refreshPending = false;
    offlineState();
}

void BaseMechanicalCharacteristicsAnalysisView::stopMechanicalCharacteristicsAnalysisSlot(const QString& deviceName)
{
    if (deviceName.compare(m_deviceName, Qt::CaseInsensitive) == 0)
        stopScanFrequency();
}

} // namespace ZELStudio

#include "mechanicalcharacteristicsanalysisfunctionview2.h"

#include "base/globalsignalmanager.h"
#include "funccommmanage.h"
#include "mechanicalanalysisparamconfig2.h"
#include "oscilloscopedataparse.h"
#include "qsingleton.h"
#include "tracetoolbarview.h"

#include <QDebug>

#include <iterator>

namespace ZELStudio {

namespace {

QString kSection()
{
    return MechanicalAnalysisParamConfigBase::kSection();
}
const QByteArray kPrompt("\r\n-->", 5);

} // namespace

MechanicalCharacteristicsAnalysisFunctionView2::MechanicalCharacteristicsAnalysisFunctionView2(
    const QString& deviceName, std::shared_ptr<HardwareConfiguration> hardware, QWidget* parent)
    : MechanicalAnalysisBodeView(hardware, parent)
{
    setDeviceName(deviceName);
    m_page = new MechanicalAnalysisParamConfig2(hardware, this);
    initView(m_page, "MechanicalCharacteristicsAnalysisFunctionView2", 558, 416);
    connect(QSingleton<GlobalSignalManager>::getInstance(), &GlobalSignalManager::sendOSCChannelInfoSignal, this,
            &MechanicalCharacteristicsAnalysisFunctionView2::sendOSCChannelInfoSlot);
}

MechanicalCharacteristicsAnalysisFunctionView2::~MechanicalCharacteristicsAnalysisFunctionView2()
{
    // The worker runs code of this class: it ends before this part goes.
    haltWorker();
    // A closed page must not leave the axis excited.
    if (isMeasuring())
        stopDrive();
}

QString MechanicalCharacteristicsAnalysisFunctionView2::commandWord(const QString& item) const
{
    return functionMember(item).modbusAddress.trimmed();
}

QString MechanicalCharacteristicsAnalysisFunctionView2::setValueLine(const QString& word, const QString& value)
{
    return QStringLiteral("%1 %2\r\n").arg(word, value);
}

bool MechanicalCharacteristicsAnalysisFunctionView2::confirmedWrite(const QString& line)
{
    qDebug() << line;
    return m_funcCommManage && m_funcCommManage->downloadModbusASCIIData(m_deviceName, line);
}

bool MechanicalCharacteristicsAnalysisFunctionView2::rawExchange(const QString& line, QByteArray& reply,
                                                                  int expectedReplyBytes)
{
    qDebug() << line;
    reply.clear();
    return m_funcCommManage && m_funcCommManage->sendModbusASCIIData(m_deviceName, line, reply, expectedReplyBytes);
}

int MechanicalCharacteristicsAnalysisFunctionView2::recordReplyBytes(int samples)
{
    // The channel widths are known only from the reply itself; 8 bytes is
    // the widest field. The channel table and the frame marks stay well
    // within 1 KiB.
    constexpr qint64 kChannels = 2;
    constexpr qint64 kWidestField = 8;
    constexpr qint64 kFrameBytes = 1024;
    const qint64 bytes = qint64(qMax(samples, 0)) * kChannels * kWidestField + kFrameBytes;
    return int(qMin<qint64>(bytes, 64LL * 1024 * 1024));
}

bool MechanicalCharacteristicsAnalysisFunctionView2::download()
{
    return downloadPRBInfo(modeSection());
}

bool MechanicalCharacteristicsAnalysisFunctionView2::downloadPRBInfo(const QString& section)
{
    const struct {
        const char* item;
        QString value;
    } steps[] = {
        {"CommunicationInterfaceMode", getParameterValue(section, QStringLiteral("CommunicationInterfaceMode"))},
        {"AnalyzeMode", getParameterValue(kSection(), QStringLiteral("AnalyzeMode"))},
        {"PRBMode", getParameterValue(section, QStringLiteral("PRBMode"))},
    };
    for (const auto& step : steps) {
        const QString word = commandWord(QLatin1String(step.item));
        if (!word.isEmpty() && !confirmedWrite(setValueLine(word, step.value)))
            return false;
    }
    const QString word = commandWord(QStringLiteral("PRBParam"));
    if (word.isEmpty())
        return true;
    const QString inputType = getParameterValue(section, QStringLiteral("InputSignalType"));
    QString speed = getParameterValue(kSection(), QStringLiteral("Speed"));
    const QString gap = getParameterValue(kSection(), QStringLiteral("PRBOutputGap"));
    QString current = getParameterValue(kSection(), QStringLiteral("Current"));
    if (section.compare(MechanicalAnalysisParamConfigBase::kCurrentModeName(), Qt::CaseInsensitive) == 0)
        speed = QStringLiteral("0");
    else
        current = QStringLiteral("0");
    QByteArray reply;
    return rawExchange(setValueLine(word, QStringLiteral("%1 %2 %3 %4").arg(inputType, current, speed, gap)), reply);
}

bool MechanicalCharacteristicsAnalysisFunctionView2::restorePRBMode()
{
    const QString word = commandWord(QStringLiteral("PRBMode"));
    if (word.isEmpty())
        return true;
    return confirmedWrite(setValueLine(word, QStringLiteral("0")));
}

bool MechanicalCharacteristicsAnalysisFunctionView2::downloadTriggerScope()
{
    stopTriggerScan();
    return downloadTriggerScope(modeSection());
}

bool MechanicalCharacteristicsAnalysisFunctionView2::recorderCommand(const QString& line)
{
    QByteArray reply;
    if (!rawExchange(line, reply))
        return false;
    if (reply == kPrompt)
        return true;
    QString text = QString::fromLatin1(reply);
    text.remove(QString::fromLatin1(kPrompt));
    askUser(QMessageBox::Critical, tr("Error"), text, QMessageBox::Ok);
    return false;
}

bool MechanicalCharacteristicsAnalysisFunctionView2::downloadTriggerScope(const QString& section)
{
    const QString record = commandWord(QStringLiteral("Record"));
    const QString trigger = commandWord(QStringLiteral("Rectrig"));
    if (record.isEmpty() || trigger.isEmpty()) {
        askUser(QMessageBox::Critical, tr("Error"), tr("Operator failed"), QMessageBox::Ok);
        return false;
    }
    const QString trace = QStringLiteral("TraceParameter");
    const QString recordLine =
        QStringLiteral("%1 %2 %3 \"%4 \"%5\r\n")
            .arg(record, getParameterValue(trace, QStringLiteral("TriggerSamplingFrequency")),
                 getParameterValue(trace, QStringLiteral("SamplingPoint")),
                 getParameterValue(section, QStringLiteral("InputDataSource")),
                 getParameterValue(section, QStringLiteral("OutputDataSource")));
    if (!recorderCommand(recordLine))
        return false;
    const QString triggerLine = QStringLiteral("%1 \"%2 %3 %4 %5\r\n")
                                    .arg(trigger, getParameterValue(section, QStringLiteral("TriggerObj")),
                                         getParameterValue(section, QStringLiteral("TriggerValue")),
                                         getParameterValue(section, QStringLiteral("ReservedPoint")),
                                         getParameterValue(section, QStringLiteral("TriggerCond")));
    return recorderCommand(triggerLine);
}

void MechanicalCharacteristicsAnalysisFunctionView2::onlineState()
{
    if (!isRX7TLCDevice())
        stopScanFrequency();
    toolBar()->updateOnlineState(true);
}

void MechanicalCharacteristicsAnalysisFunctionView2::stopScanFrequency()
{
    haltWorker();
    finishStop(stopDrive());
}

QStringList MechanicalCharacteristicsAnalysisFunctionView2::stopDrive()
{
    QStringList failed;
    if (!retriedStop([this] { return stopTriggerScan(); }))
        failed << QStringLiteral("Recoff");
    if (!retriedStop([this] { return stopScan(); }))
        failed << QStringLiteral("ServoEnable 0");
    if (!retriedStop([this] { return restorePRBMode(); }))
        failed << QStringLiteral("PRBMode 0");
    return failed;
}

void MechanicalCharacteristicsAnalysisFunctionView2::startMeasurement()
{
    // A gap below 2 or no cycle time gives no analysis rate, a divisor below
    // 1 no recorder rate: refused before the drive is touched.
    const int rate = m_page->getSampleFrequency();
    if (rate <= 0 || m_page->getFrequency() <= 0) {
        emit showTimerMessageTipsSignal(false, tr("Operator failed"));
        return;
    }
    if (!confirmStart())
        return;
    if (!download()) {
        restorePRBMode();
        askUser(QMessageBox::Critical, tr("Error"), tr("Parameter configuration failed"), QMessageBox::Ok);
        return;
    }
    if (!startScan()) {
        restorePRBMode();
        askUser(QMessageBox::Critical, tr("Error"), tr("Driver enable failed"), QMessageBox::Ok);
        return;
    }
    if (!downloadTriggerScope()) {
        stopTriggerScan();
        stopScan();
        restorePRBMode();
        return;
    }
    m_channels.clear();
    const QString getLine = commandWord(QStringLiteral("Get")) + QStringLiteral("\r\n");
    const int samples = getParameterValue(QStringLiteral("TraceParameter"), QStringLiteral("SamplingPoint")).toInt();
    const int deadline = recordingDeadlineMs(qMax(samples, 1), rate);
    const int recordBytes = recordReplyBytes(samples);
    beginMeasurement([this, getLine, deadline, recordBytes] { startTriggerScope(getLine, deadline, recordBytes); });
}

void MechanicalCharacteristicsAnalysisFunctionView2::startTriggerScope(const QString& getLine, int deadlineMs,
                                                                        int recordBytes)
{
    // The text drive's recorder reports 1 when its record is complete.
    if (!waitForRecording(1, deadlineMs))
        return;
    QByteArray reply;
    // At 9600 baud a record takes tens of seconds on the line.
    if (rawExchange(getLine, reply, recordBytes)) {
        // The parser hands the channel table to this page through the signal
        // bus, queued ahead of the recording below.
        OscilloscopeDataParse parser(m_deviceName);
        QByteArray samples;
        parser.analyzeScopeData(reply, samples);
        if (samples.isEmpty())
            emit showTimerMessageTipsSignal(false, tr("Sampling data error"));
        else
            deliverRecording(samples);
    }
    requestStopFromWorker();
}

void MechanicalCharacteristicsAnalysisFunctionView2::sendOSCChannelInfoSlot(const QString& deviceName,
                                                                             QMap<int, OSCChannelInfo> mapOSCChannelInfo)
{
    if (deviceName.compare(m_deviceName, Qt::CaseInsensitive) == 0)
        m_channels = mapOSCChannelInfo;
}

double MechanicalCharacteristicsAnalysisFunctionView2::scopeDataConversion(int index, double value) const
{
    if (index < 0 || index >= m_channels.size())
        return value;
    const double divisor = std::next(m_channels.cbegin(), index).value().scale;
    if (divisor == 0.0)
        return value;
    return QString::number(value / divisor, 'f', 3).toDouble();
}

void MechanicalCharacteristicsAnalysisFunctionView2::updateTriggerOscPlotSlot(const QByteArray& recvData)
{
    // Excitation and response, in ascending channel number.
    const QList<OSCChannelInfo> channels = m_channels.values();
    if (channels.size() != 2 || channels.at(0).byteLength <= 0 || channels.at(1).byteLength <= 0) {
        emit showTimerMessageTipsSignal(false, tr("Sampling data error"));
        return;
    }
    const OSCChannelInfo& first = channels.at(0);
    const OSCChannelInfo& second = channels.at(1);
    showRecording(recvData, {first.dataType, first.byteLength}, {second.dataType, second.byteLength},
                  m_page->getSampleFrequency(), m_page->getFrequency(), m_page->getSmoothLevel(),
                  [this](int index, double value) { return scopeDataConversion(index, value); });
}

} // namespace ZELStudio

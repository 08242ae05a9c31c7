// Trigger scope of the live device source: a pool worker waits until the
// drive's recorder holds its record, reads it back and has it plotted with
// the trigger marker.

#include "devresource.h"

#include "base/globalsignalmanager.h"
#include "base/qsingleton.h"
#include "log.h"
#include "oscilloscopedataparse.h"

#include <QDebug>
#include <QThread>
#include <QtEndian>

#include <cmath>

namespace TarselMonitor {

namespace {
const QString kTrace = QStringLiteral("TraceParameter");
const QString kTrigger = QStringLiteral("TriggerSettingsParameter");

// The enable and state registers are written in hexadecimal, "0x" optional.
bool parseHexAddress(const QString& text, QByteArray& address)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        t = t.mid(2);
    bool ok = false;
    const quint16 value = quint16(t.toUInt(&ok, 16));
    address = QByteArray(2, '\0');
    qToBigEndian<quint16>(value, address.data());
    return ok;
}

QByteArray le32(quint32 value)
{
    QByteArray out(4, '\0');
    qToLittleEndian<quint32>(value, out.data());
    return out;
}

bool isBareTrigger(const QString& object)
{
    return object.compare(QLatin1String("IMM"), Qt::CaseInsensitive) == 0
           || object.compare(QLatin1String("CMD"), Qt::CaseInsensitive) == 0
           || object.compare(QLatin1String("FLT"), Qt::CaseInsensitive) == 0;
}
} // namespace

bool DevResource::writeRecorderEnable(quint16 value, const QString& failText)
{
    const QString addressText = memberAddressText(kTrigger, QStringLiteral("TriggerSimpleEnable"));
    if (addressText.isEmpty())
        return true;
    QByteArray address;
    if (!parseHexAddress(addressText, address))
        return false;
    QByteArray data(2, '\0');
    qToBigEndian<quint16>(value, data.data());
    QByteArray reply;
    const DeviceBase::ErrorType error = writeSingleHoldRegister(address, data, reply);
    if (error != DeviceBase::ERR_OK) {
        ZELLogger::writeLogInfo(2, failText.arg(int(error)), false);
        return false;
    }
    return true;
}

bool DevResource::startServoCapture()
{
    if (isRX7TLCDevice())
        return true;
    return writeRecorderEnable(1, tr("开始示波错误，ErrorID:%1"));
}

bool DevResource::stopServoCapture()
{
    if (m_deviceType != DeviceBase::MODEL_SERVO)
        return true;
    if (isRX7TLCDevice()) {
        QByteArray answer;
        if (!sendModbusASCIIData(m_deviceName, QStringLiteral("RECOFF\r\n"), answer))
            return false;
        return QString::fromLatin1(answer).remove(QStringLiteral("\r\n-->")).compare(QLatin1String("RECOFF"),
                                                                                     Qt::CaseInsensitive)
               == 0;
    }
    return writeRecorderEnable(2, tr("停止示波错误，ErrorID:%1"));
}

DevResource::TriggerPlan DevResource::makeTriggerPlan() const
{
    TriggerPlan plan;
    const int width = calcAllChannelByteCount();
    const int points = recordPoints(memberValue(kTrace, QStringLiteral("TriggerOSCSamplingMode")));
    plan.totalBytes = width * points;
    plan.blockBytes = width > 0 && width <= kRecordBlockLimit ? (kRecordBlockLimit / width) * width : 0;
    plan.hasStateAddress =
        parseHexAddress(memberAddressText(kTrigger, QStringLiteral("TriggerSimpleState")), plan.stateAddress);
    return plan;
}

int DevResource::queryOscState(bool textCommands)
{
    if (textCommands) {
        QByteArray answer;
        if (!sendModbusASCIIData(m_deviceName, QStringLiteral("recdone\r\n"), answer))
            return -1;
        const QString text = QString::fromLatin1(answer);
        if (!text.startsWith(QLatin1String("recdone\r\n")))
            return -1;
        const QStringList parts = text.split(QStringLiteral("\r\n"));
        if (parts.size() < 2)
            return -1;
        bool ok = false;
        const int state = parts.at(1).toInt(&ok, 10);
        return ok ? state : -1;
    }
    QByteArray address;
    if (!parseHexAddress(memberAddressText(kTrigger, QStringLiteral("TriggerSimpleState")), address))
        return -1;
    return queryRecorderState(address);
}

int DevResource::queryRecorderState(const QByteArray& address)
{
    QByteArray data;
    const DeviceBase::ErrorType error = readSingleHoldRegister(address, QByteArray("\x00\x01", 2), data);
    if (error != DeviceBase::ERR_OK || data.size() < 2) {
        ZELLogger::writeLogInfo(2, tr("查询示波器状态错误，ErrorID:%1").arg(int(error)), false);
        return -1;
    }
    return qFromBigEndian<quint16>(data.constData());
}

void DevResource::startTriggerScope(const TriggerPlan& plan)
{
    for (;;) {
        if (m_stopTriggerWait.load())
            return;
        // The worker reads no cache: the GUI may edit it meanwhile.
        const int state = plan.hasStateAddress ? queryRecorderState(plan.stateAddress) : -1;
        if (state == 2) {
            if (plan.blockBytes > 0 && readTriggerScopeData(plan.totalBytes, plan.blockBytes) > 0)
                emit updateTriggerOscPlotSignal();
            break;
        }
        if (state == -1)
            break;
        if (m_stopTriggerWait.load())
            return;
        QThread::msleep(kTriggerPollMs);
    }
    emit scopeAbnormalStoped();
}

int DevResource::readTriggerScopeData(int totalBytes, int blockBytes)
{
    if (totalBytes <= 0 || blockBytes <= 0)
        return 0;
    const int blocks = (totalBytes + blockBytes - 1) / blockBytes;
    const int rest = totalBytes % blockBytes;
    if (blocks <= 0 || m_stopTriggerWait.load())
        return 0;
    int delivered = 0;
    for (int i = 0; i < blocks; ++i) {
        const int length = (i == blocks - 1 && rest > 0) ? rest : blockBytes;
        const QByteArray payload = QByteArray(1, '\x30') + le32(quint32(i) * quint32(blockBytes)) + le32(quint32(length));
        DeviceBase::CommandBaseFrame reply;
        const DeviceBase::ErrorType error = sendRegisterRequest(0x65, payload, reply);
        DeviceBase::ScopeBaseFrame frame;
        frame.frameType = 0;
        frame.headWord = int16_t(i);
        if (error != DeviceBase::ERR_OK) {
            ZELLogger::writeLogInfo(2, tr("读取触发示波器数据错误，ErrorID:%1").arg(int(error)), false);
            if (error != DeviceBase::ERR_REPLY_CRC)
                break;
            // A damaged block keeps its place so the samples after it stay
            // in time; the decoder discards its values.
            frame.data = QByteArray(length, '\0');
            frame.errorCode = DeviceBase::ERR_REPLY_CRC;
        } else if (reply.data.size() < length + 9) {
            ZELLogger::writeLogInfo(2, tr("读取触发示波器数据返回长度错误，%1").arg(reply.data.size()), false);
            break;
        } else {
            frame.data = reply.data.mid(9, length);
            frame.errorCode = 0;
        }
        emit updateTriggerscopeDataSignal(frame);
        delivered += length;
        if (m_stopTriggerWait.load())
            break;
    }
    return delivered;
}

void DevResource::startTriggerScopeForLC()
{
    for (;;) {
        const int state = queryOscState(true);
        if (state == 1) {
            QByteArray answer;
            if (sendModbusASCIIData(m_deviceName, QStringLiteral("get\r\n"), answer)) {
                ZELStudio::OscilloscopeDataParse parser(m_deviceName);
                QByteArray samples;
                parser.analyzeScopeData(answer, samples);
                if (!samples.isEmpty()) {
                    DeviceBase::ScopeBaseFrame frame;
                    frame.frameType = uint32_t(getLinkedDevice(m_deviceName).linkType);
                    frame.headWord = 0;
                    frame.data = samples;
                    frame.errorCode = 0;
                    emit updateTriggerscopeDataSignal(frame);
                    emit updateTriggerOscPlotSignal();
                }
            }
            emit scopeAbnormalStoped();
            break;
        }
        if (state == -1) {
            emit scopeAbnormalStoped();
            break;
        }
        if (m_stopTriggerWait.load())
            break;
        QThread::msleep(kTriggerPollMs);
    }
    if (m_scriptTriggerOsc.exchange(false))
        emit ZELStudio::QSingleton<ZELStudio::GlobalSignalManager>::getInstance()->setStopScriptOscSignal(m_deviceName);
}

void DevResource::updateTriggerOscPlotSlot()
{
    const bool lc = isRX7TLCDevice();
    const int points = lc ? memberValue(kTrigger, QStringLiteral("SamplingPoint")).trimmed().toInt()
                          : recordPoints(memberValue(kTrace, QStringLiteral("TriggerOSCSamplingMode")));
    if (!m_plot)
        return;
    emit adaptiveCoordinatesSignal();
    if (!lc) {
        const int percent = memberValue(kTrigger, QStringLiteral("PreTriggerSetting")).trimmed().toInt();
        const int t = int(std::floor(double(percent) * points / 100.0 + 0.5));
        if (t > 0) {
            qDebug() << "triggerPos:" << t - 1;
            m_plot->showTriggerPosLine(true, t - 1);
        }
        return;
    }
    const bool wanted = !isBareTrigger(memberValue(kTrigger, QStringLiteral("TriggerObj")).trimmed());
    const int reserved = memberValue(kTrigger, QStringLiteral("ReservedPoint")).trimmed().toInt();
    if (m_plot->graphCount() > 0 && wanted) {
        const int shift = points - m_plot->graph(0)->dataCount();
        if (shift > 0 && m_frequency > 0) {
            const double seconds = double(shift) / m_frequency;
            for (int g = 0; g < m_plot->graphCount(); ++g) {
                QCPGraph* graph = m_plot->graph(g);
                if (!graph || graph->dataCount() == 0)
                    continue;
                for (auto it = graph->data()->begin(); it != graph->data()->end(); ++it)
                    it->key += seconds;
            }
            m_plot->xAxis->setRange(0, double(points) / m_frequency);
            m_plot->replot(QCustomPlot::rpQueuedReplot);
            const int q = qMax(0, reserved - shift - 1);
            if (q < m_plot->graph(0)->dataCount()) {
                qDebug() << "triggerPos:" << q;
                m_plot->showTriggerPosLine(true, q);
            }
            return;
        }
    }
    if (reserved > 0 && reserved < points && wanted) {
        qDebug() << "triggerPos:" << reserved - 1;
        m_plot->showTriggerPosLine(true, reserved - 1);
    }
}

} // namespace TarselMonitor

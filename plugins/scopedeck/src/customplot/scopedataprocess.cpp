#include "scopedataprocess.h"

#include "plcvalue.h"
#include "qbrcustomplot.h"

#include "log/log.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace TarselMonitor {

namespace {

constexpr int kLogError = 2;
constexpr qint64 kReleaseBudgetMs = 30;
constexpr int kVfdFrameSlotBytes = 800;

int servoWidth(const QString& type)
{
    if (type == QLatin1String("UINT8") || type == QLatin1String("INT8") || type == QLatin1String("UINT16")
        || type == QLatin1String("INT16") || type == QLatin1String("BIT"))
        return 2;
    if (type == QLatin1String("UINT32") || type == QLatin1String("INT32") || type == QLatin1String("FLOAT"))
        return 4;
    if (type == QLatin1String("UINT64") || type == QLatin1String("INT64"))
        return 8;
    return 0;
}

int vfdRegisters(const QString& type)
{
    if (type == QLatin1String("UINT8") || type == QLatin1String("INT8") || type == QLatin1String("UINT16")
        || type == QLatin1String("INT16"))
        return 1;
    if (type == QLatin1String("UINT32") || type == QLatin1String("INT32") || type == QLatin1String("FLOAT"))
        return 2;
    if (type == QLatin1String("UINT64") || type == QLatin1String("INT64"))
        return 4;
    return 0;
}

quint16 vfdSlotLength(int registers)
{
    if (registers <= 4)
        return 8;
    if (registers <= 8)
        return 16;
    if (registers <= 19)
        return 40;
    return 0;
}

template <typename T>
QVariant readAs(const QByteArray& piece)
{
    if (piece.size() != int(sizeof(T)))
        return QVariant::fromValue(T(0));
    T value;
    std::memcpy(&value, piece.constData(), sizeof(T));
    return QVariant::fromValue(qFromLittleEndian(value));
}

QVariant readFloat(const QByteArray& piece)
{
    if (piece.size() != 4)
        return QVariant::fromValue(0.0f);
    const quint32 raw = qFromLittleEndian<quint32>(piece.constData());
    float value;
    std::memcpy(&value, &raw, sizeof value);
    return QVariant::fromValue(value);
}

bool isPlcFamily(DeviceBase::DEVICEMODELTYPE type)
{
    return type == DeviceBase::MODEL_PLC || type == DeviceBase::MODEL_MOTION;
}

} // namespace

ScopeDataProcess::ScopeDataProcess(DeviceBase::DEVICEMODELTYPE modelType, QSharedPointer<QbrCustomPlot> plot)
    : m_modelType(modelType)
    , m_plot(plot)
{
}

ScopeDataProcess::~ScopeDataProcess() = default;

void ScopeDataProcess::setFrequency(unsigned int frequency)
{
    if (frequency > 0)
        m_frequency = frequency;
}

void ScopeDataProcess::setLCChannelInfo(const QMap<int, ZELStudio::OSCChannelInfo>& info)
{
    m_oscChannelInfo = info;
}

void ScopeDataProcess::logOnce(bool* flag, const QString& text)
{
    if (*flag)
        return;
    *flag = true;
    ZELLogger::writeLogInfo(kLogError, text, false);
}

// ---- configuration ----

void ScopeDataProcess::setChannalInfo(const ChannelMap& channels, const SampleBufferMap& containers,
                                      const QMap<QString, CH_SET>* taskSets)
{
    if (m_packLen != 0)
        return;
    m_channelMap = channels;
    m_containerMap = containers;
    syncChannelInfo(m_channelMap);
    if (m_modelType == DeviceBase::MODEL_SERVO) {
        getServoMinPackLen(m_channelMap, m_packLen, m_channelLayout);
    } else if (m_modelType == DeviceBase::MODEL_VFD) {
        getVFDMinPackLen(m_channelMap, m_packLen, m_channelLayout);
    } else if (isPlcFamily(m_modelType)) {
        m_taskFirstTick.clear();
        if (taskSets)
            m_taskSetByName = *taskSets;
        getPLCTaskParamSetInfo();
    }
}

void ScopeDataProcess::fillChannelInfo(ChannelMap& channels)
{
    m_oscChannelInfo.clear();
    for (auto it = channels.constBegin(); it != channels.constEnd(); ++it) {
        if (!it.value())
            continue;
        ZELStudio::OSCChannelInfo info;
        info.name = it.value()->szParamName();
        info.dataType = it.value()->DataType();
        info.byteLength = 2;
        info.isSigned = true;
        info.decimals = it.value()->ChParam().servo.decimalPoint;
        info.scale = std::pow(10.0, info.decimals);
        m_oscChannelInfo.insert(it.key(), info);
    }
}

void ScopeDataProcess::syncChannelInfo(ChannelMap& channels)
{
    if (m_oscChannelInfo.isEmpty()) {
        fillChannelInfo(channels);
        return;
    }
    if (m_oscChannelInfo.size() != channels.size())
        return;
    // The drive reported its own channel types: they win.
    auto info = m_oscChannelInfo.constBegin();
    for (auto it = channels.begin(); it != channels.end(); ++it, ++info) {
        if (it.value())
            it.value()->setDataType(info->dataType);
    }
}

void ScopeDataProcess::getServoMinPackLen(const ChannelMap& channels, quint16& packLen, ChannelLayout& layout) const
{
    layout.clear();
    packLen = 0;
    quint8 position = 0;
    for (auto it = channels.constBegin(); it != channels.constEnd(); ++it, ++position) {
        const QString type = it.value() ? it.value()->DataType() : QString();
        const int width = servoWidth(type);
        if (width == 0)
            continue;
        layout.insert(position, qMakePair(quint8(width), type));
        packLen += width;
    }
}

void ScopeDataProcess::getVFDMinPackLen(const ChannelMap& channels, quint16& packLen, ChannelLayout& layout) const
{
    layout.clear();
    int registers = 0;
    quint8 position = 0;
    for (auto it = channels.constBegin(); it != channels.constEnd(); ++it, ++position) {
        const QString type = it.value() ? it.value()->DataType() : QString();
        const int count = vfdRegisters(type);
        if (count == 0)
            continue;
        layout.insert(position, qMakePair(quint8(count * 2), type));
        registers += count;
    }
    packLen = vfdSlotLength(registers);
}

void ScopeDataProcess::getPLCTaskParamSetInfo()
{
    m_taskSets.clear();
    m_taskRecordLen.clear();
    for (const CH_SET& set : qAsConst(m_taskSetByName)) {
        m_taskSets.insert(set.taskNo, set);
        qint64 sum = 0;
        for (const auto& var : set.vars)
            sum += var.second.byteLen;
        if (sum > 0 && sum < (1 << 24))
            m_taskRecordLen.insert(set.taskNo, int(sum));
    }
}

bool ScopeDataProcess::checkChannelSet(DeviceBase::DEVICEMODELTYPE modelType, const ChannelMap& channels,
                                       QString* message)
{
    ScopeDataProcess probe(modelType, QSharedPointer<QbrCustomPlot>());
    quint16 packLen = 0;
    ChannelLayout layout;
    if (modelType == DeviceBase::MODEL_SERVO) {
        probe.getServoMinPackLen(channels, packLen, layout);
        if (packLen == 0) {
            if (message)
                *message = tr("No channel has a data type the drive can record.");
            return false;
        }
    } else if (modelType == DeviceBase::MODEL_VFD) {
        probe.getVFDMinPackLen(channels, packLen, layout);
        if (packLen == 0) {
            if (message)
                *message = tr("The channels need more than 19 registers; remove channels or choose narrower ones.");
            return false;
        }
    }
    return true;
}

// ---- values ----

QVariant ScopeDataProcess::getValue(const QString& type, QByteArray piece, bool reverse) const
{
    if (type == QLatin1String("UINT8") || type == QLatin1String("BIT"))
        return QVariant::fromValue(piece.size() == 2 ? quint8(piece.at(1)) : quint8(0));
    if (type == QLatin1String("INT8"))
        return QVariant::fromValue(piece.size() == 2 ? qint8(piece.at(1)) : qint8(0));
    if (reverse)
        std::reverse(piece.begin(), piece.end());
    if (type == QLatin1String("UINT16"))
        return readAs<quint16>(piece);
    if (type == QLatin1String("INT16"))
        return readAs<qint16>(piece);
    if (type == QLatin1String("UINT32"))
        return readAs<quint32>(piece);
    if (type == QLatin1String("INT32"))
        return readAs<qint32>(piece);
    if (type == QLatin1String("UINT64"))
        return readAs<quint64>(piece);
    if (type == QLatin1String("INT64"))
        return readAs<qint64>(piece);
    if (type == QLatin1String("FLOAT"))
        return readFloat(piece);
    return QVariant();
}

double ScopeDataProcess::scopeDataConversion(int position, double raw) const
{
    if (position < 0 || position >= m_oscChannelInfo.size())
        return raw;
    auto it = m_oscChannelInfo.constBegin();
    std::advance(it, position);
    if (it->scale == 0)
        return raw;
    return QString::number(raw / it->scale, 'f', std::max(0, it->decimals)).toDouble();
}

double ScopeDataProcess::getPLCVarValue(ZELStudio::VariableInfo info, bool& ok) const
{
    return readPlcValue(info, ok, false);
}

// ---- frames ----

QList<QVector<double>> ScopeDataProcess::splitDataValueFromByteArray(const QByteArray& bytes,
                                                                      const ChannelLayout& layout, bool valid)
{
    QList<QVector<double>> result;
    if (m_packLen == 0) {
        logOnce(&m_loggedNoSlot, tr("Scope channels have no data type to parse, data not parsed"));
        return result;
    }
    // One vector per channel position: a channel of a type the drive cannot
    // record keeps its place with zeros instead of shifting its neighbours.
    const int positions = std::max(m_channelMap.size(), layout.isEmpty() ? 0 : int(layout.lastKey()) + 1);
    for (int i = 0; i < positions; ++i)
        result.append(QVector<double>());
    const int samples = bytes.size() / m_packLen;
    const int remainder = bytes.size() % m_packLen;
    for (QVector<double>& v : result)
        v.reserve(samples);
    for (int s = 0; s < samples; ++s) {
        int offset = s * m_packLen;
        for (int i = 0; i < positions; ++i) {
            const auto entry = layout.constFind(quint8(i));
            if (entry == layout.constEnd()) {
                result[i].append(0.0);
                continue;
            }
            const int width = entry->first;
            if (valid) {
                QByteArray piece = bytes.mid(offset, width);
                std::reverse(piece.begin(), piece.end());
                const QVariant value = getValue(entry->second, piece, m_swapPieces);
                result[i].append(scopeDataConversion(i, value.toDouble()));
            } else {
                result[i].append(0.0);
            }
            offset += width;
        }
    }
    if (remainder != 0) {
        ZELLogger::writeLogInfo(kLogError,
                                tr("读取示波器数据不是通道字节整数倍，总字节数[%1]，通道字节数[%2],余字节数[%3]")
                                    .arg(bytes.size())
                                    .arg(m_packLen)
                                    .arg(remainder),
                                false);
    }
    return result;
}

QList<QVector<double>> ScopeDataProcess::splitVFDDataValueFromByteArray(const QByteArray& bytes,
                                                                         const ChannelLayout& layout,
                                                                         bool& ok) const
{
    QList<QVector<double>> result;
    if (m_packLen == 0 || bytes.size() < 3) {
        ok = false;
        return result;
    }
    // Modbus CRC over the sample slots, low byte first.
    const int n = bytes.size();
    ok = DeviceBase::check_crc_rtu(reinterpret_cast<const uchar*>(bytes.constData()), n - 2, uchar(bytes.at(n - 1)),
                                   uchar(bytes.at(n - 2)));
    const int positions = std::max(m_channelMap.size(), layout.isEmpty() ? 0 : int(layout.lastKey()) + 1);
    for (int i = 0; i < positions; ++i)
        result.append(QVector<double>());
    const int samples = (bytes.size() - 2) / m_packLen;
    for (int s = 0; s < samples; ++s) {
        int offset = s * m_packLen;
        for (int i = 0; i < positions; ++i) {
            const auto entry = layout.constFind(quint8(i));
            if (entry == layout.constEnd()) {
                result[i].append(0.0);
                continue;
            }
            const int width = entry->first;
            if (ok) {
                QByteArray piece = bytes.mid(offset, width);
                // Least significant register first, each register big-endian.
                if (piece.size() == 4)
                    piece = QByteArray() + piece.at(2) + piece.at(3) + piece.at(0) + piece.at(1);
                else if (piece.size() == 8)
                    piece = QByteArray() + piece.at(6) + piece.at(7) + piece.at(4) + piece.at(5) + piece.at(2)
                        + piece.at(3) + piece.at(0) + piece.at(1);
                result[i].append(getValue(entry->second, piece, true).toDouble());
            } else {
                result[i].append(0.0);
            }
            offset += width;
        }
    }
    return result;
}

bool ScopeDataProcess::splitPlcDataValueFromByteArray(const QByteArray& bytes, const QMap<int, CH_SET>& taskSets,
                                                      QMap<int, QVector<double>>& times,
                                                      QMap<int, QVector<double>>& values)
{
    const int size = bytes.size();
    const auto* data = reinterpret_cast<const quint8*>(bytes.constData());
    int p = 0;
    while (p < size) {
        const int task = qint8(data[p]);
        const auto length = m_taskRecordLen.constFind(task);
        if (length == m_taskRecordLen.constEnd())
            return false;
        const int recordLen = length.value();
        // A record that runs past the frame is as unusable as an unknown
        // task: drop the whole frame rather than read beyond it.
        if (qint64(p) + 5 + recordLen > size)
            return false;
        const double tick = qFromLittleEndian<quint32>(data + p + 1);
        double time = 0;
        const auto first = m_taskFirstTick.constFind(task);
        if (first != m_taskFirstTick.constEnd())
            time = (tick - first.value()) / 10000.0;
        else
            m_taskFirstTick.insert(task, tick);
        const auto set = taskSets.constFind(task);
        if (set != taskSets.constEnd()) {
            int offset = p + 5;
            const int end = p + 5 + recordLen;
            for (const auto& entry : set->vars) {
                ZELStudio::VariableInfo var = entry.second;
                const int width = int(var.byteLen);
                if (width <= 0 || offset + width > end)
                    break;
                var.valueBytes.assign(data + offset, data + offset + width);
                offset += width;
                bool ok = false;
                const double value = getPLCVarValue(var, ok);
                // Time and value go together or not at all, so that every
                // channel's two vectors stay the same length.
                if (ok) {
                    times[entry.first].append(time);
                    values[entry.first].append(value);
                }
            }
        }
        p += recordLen + 5;
    }
    return true;
}

void ScopeDataProcess::addDataToContainer(const QList<QVector<double>>& block, const bool&)
{
    if (block.isEmpty() || block.size() != m_containerMap.size())
        return;
    const int n = block.first().size();
    const double step = 1.0 / m_frequency;
    QVector<double> times(n);
    for (int k = 0; k < n; ++k)
        times[k] = m_timeOrigin + (k + 1) * step;
    int j = 0;
    for (auto it = m_containerMap.constBegin(); it != m_containerMap.constEnd() && j < block.size(); ++it, ++j) {
        const SampleBuffer& buffer = it.value();
        if (!buffer)
            continue;
        buffer->first += times;
        buffer->second += block.at(j);
        const QSharedPointer<Channel> channel = m_channelMap.value(it.key());
        if (channel)
            channel->addData(buffer->first, buffer->second);
        // Emptied, not freed: the storage is reused by the next frame.
        buffer->first.resize(0);
        buffer->second.resize(0);
    }
    m_timeOrigin += n * step;
}

void ScopeDataProcess::addPLCDataToContainer(const QMap<int, QVector<double>>& times,
                                             const QMap<int, QVector<double>>& values)
{
    if (times.size() != values.size())
        return;
    for (auto it = m_containerMap.constBegin(); it != m_containerMap.constEnd(); ++it) {
        const auto t = times.constFind(it.key());
        const auto v = values.constFind(it.key());
        if (t == times.constEnd() || v == values.constEnd() || !it.value())
            continue;
        it.value()->first += t.value();
        it.value()->second += v.value();
        const QSharedPointer<Channel> channel = m_channelMap.value(it.key());
        if (channel)
            channel->addData(it.value()->first, it.value()->second);
        it.value()->first.resize(0);
        it.value()->second.resize(0);
    }
}

void ScopeDataProcess::deliverBlock(const QList<QVector<double>>& block)
{
    addDataToContainer(block, false);
}

void ScopeDataProcess::setData(const QByteArray& bytes, bool servoValid, bool paused)
{
    switch (m_modelType) {
    case DeviceBase::MODEL_SERVO: {
        const QList<QVector<double>> block = splitDataValueFromByteArray(bytes, m_channelLayout, servoValid);
        if (block.isEmpty())
            return;
        if (paused) {
            m_pauseDataList.append(block);
            return;
        }
        if (m_pauseDataList.isEmpty()) {
            deliverBlock(block);
            return;
        }
        // Catch up after a pause a little at a time, so that one frame never
        // blocks the GUI thread for long.
        qDebug() << "m_pauseDataList : " << m_pauseDataList.size();
        m_pauseDataList.append(block);
        QElapsedTimer timer;
        timer.start();
        // Two blocks at least: the frame's own and one of the backlog, so the
        // backlog shrinks with every frame even when one block alone uses up
        // the time (a busy machine).
        int delivered = 0;
        do {
            deliverBlock(m_pauseDataList.takeFirst());
            ++delivered;
        } while (!m_pauseDataList.isEmpty() && (delivered < 2 || timer.elapsed() <= kReleaseBudgetMs));
        qDebug() << "time : " << timer.elapsed();
        return;
    }
    case DeviceBase::MODEL_VFD: {
        if (m_packLen == 0) {
            logOnce(&m_loggedNoSlot, tr("Converter scope channels hold more than 19 registers, data not parsed"));
            return;
        }
        bool ok = false;
        const QList<QVector<double>> block = splitVFDDataValueFromByteArray(bytes, m_channelLayout, ok);
        if (!block.isEmpty())
            deliverBlock(block);
        return;
    }
    case DeviceBase::MODEL_PLC:
    case DeviceBase::MODEL_MOTION: {
        QMap<int, QVector<double>> times, values;
        if (splitPlcDataValueFromByteArray(bytes, m_taskSets, times, values))
            addPLCDataToContainer(times, values);
        return;
    }
    default:
        return;
    }
}

void ScopeDataProcess::clearPauseData(bool all)
{
    const double step = 1.0 / m_frequency;
    if (all) {
        for (const QList<QVector<double>>& block : qAsConst(m_pauseDataList)) {
            if (block.size() == m_containerMap.size() && !block.isEmpty())
                m_timeOrigin += block.first().size() * step;
        }
        m_pauseDataList.clear();
        return;
    }
    const qint64 allowance = qint64(3) * m_frequency;
    qint64 dropped = 0;
    int whole = 0;
    for (const QList<QVector<double>>& block : qAsConst(m_pauseDataList)) {
        const qint64 length = block.isEmpty() ? 0 : block.first().size();
        if (dropped + length > allowance)
            break;
        dropped += length;
        ++whole;
    }
    for (int i = 0; i < whole; ++i)
        m_pauseDataList.removeFirst();
    // The block that crosses the allowance loses its oldest samples. This
    // also holds when it alone exceeds the allowance, or a long pause would
    // keep every sample.
    if (!m_pauseDataList.isEmpty() && dropped < allowance) {
        const int cut = int(allowance - dropped);
        QList<QVector<double>>& block = m_pauseDataList.first();
        if (!block.isEmpty() && block.first().size() > cut) {
            for (QVector<double>& v : block)
                v.remove(0, std::min(cut, v.size()));
            dropped += cut;
        }
    }
    m_timeOrigin += dropped * step;
}

} // namespace TarselMonitor

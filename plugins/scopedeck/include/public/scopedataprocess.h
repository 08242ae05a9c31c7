#pragma once

// The live oscilloscope's decoder. Every frame of sample bytes becomes one
// vector of values per channel, time-stamped from the sampling frequency
// (servo drives, frequency converters) or the PLC's tick (PLCs, motion
// controllers), appended to the channels' containers and handed to the
// channels, which draw them. Decoded servo blocks are held while the display
// is paused and released a little at a time afterwards. Not thread-safe:
// one caller at a time (the live source, on the GUI thread).

#include "channel.h"
#include "resource.h"

#include "base/sharedmetatypes.h"
#include "devicebase.h"
#include "helpers/variableInfo.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QVector>

class QbrCustomPlot;

namespace TarselMonitor {

// The variables of one PLC trace task.
struct CH_SET
{
    QString taskName;
    int taskNo = 0; // 1-based position in the project's task list; 0 when absent
    QList<QPair<int, ZELStudio::VariableInfo>> vars; // channel number, variable
};

class ScopeDataProcess : public QObject
{
    Q_OBJECT
public:
    typedef QMap<quint8, QPair<quint8, QString>> ChannelLayout; // position -> (width, type)

    ScopeDataProcess(DeviceBase::DEVICEMODELTYPE modelType, QSharedPointer<QbrCustomPlot> plot);
    ~ScopeDataProcess() override;

    // Frequencies of 0 are refused (the time step would be infinite).
    void setFrequency(unsigned int frequency);
    unsigned int frequency() const { return m_frequency; }
    void setLCChannelInfo(const QMap<int, ZELStudio::OSCChannelInfo>& info);
    // Configures the decoder once; later calls do nothing for servo drives
    // and frequency converters.
    void setChannalInfo(const ChannelMap& channels, const SampleBufferMap& containers,
                        const QMap<QString, CH_SET>* taskSets);
    void setData(const QByteArray& bytes, bool servoValid, bool paused);
    void clearPauseData(bool all);

    QVariant getValue(const QString& type, QByteArray piece, bool reverse) const;
    double scopeDataConversion(int position, double raw) const;
    double getPLCVarValue(ZELStudio::VariableInfo info, bool& ok) const;
    void getServoMinPackLen(const ChannelMap& channels, quint16& packLen, ChannelLayout& layout) const;
    void getVFDMinPackLen(const ChannelMap& channels, quint16& packLen, ChannelLayout& layout) const;
    void fillChannelInfo(ChannelMap& channels);
    void syncChannelInfo(ChannelMap& channels);
    void getPLCTaskParamSetInfo();

    QList<QVector<double>> splitDataValueFromByteArray(const QByteArray& bytes, const ChannelLayout& layout,
                                                       bool valid);
    QList<QVector<double>> splitVFDDataValueFromByteArray(const QByteArray& bytes, const ChannelLayout& layout,
                                                          bool& ok) const;
    bool splitPlcDataValueFromByteArray(const QByteArray& bytes, const QMap<int, CH_SET>& taskSets,
                                        QMap<int, QVector<double>>& times, QMap<int, QVector<double>>& values);
    void addDataToContainer(const QList<QVector<double>>& block, const bool& unused);
    void addPLCDataToContainer(const QMap<int, QVector<double>>& times, const QMap<int, QVector<double>>& values);

    // Whether a channel set can be decoded for a device family: a servo set
    // needs at least one channel of a known type, a frequency-converter set
    // at most 19 registers. The live source asks before it starts; message
    // says why a set is refused.
    static bool checkChannelSet(DeviceBase::DEVICEMODELTYPE modelType, const ChannelMap& channels,
                                QString* message);

    // State, for the live source and tests.
    quint16 packLen() const { return m_packLen; }
    double timeOrigin() const { return m_timeOrigin; }
    int pausedBlockCount() const { return m_pauseDataList.size(); }
    const QList<QList<QVector<double>>>& pausedBlocks() const { return m_pauseDataList; }
    const ChannelLayout& channelLayout() const { return m_channelLayout; }

private:
    void deliverBlock(const QList<QVector<double>>& block);
    void logOnce(bool* flag, const QString& text);

    DeviceBase::DEVICEMODELTYPE m_modelType;
    ChannelMap m_channelMap;
    SampleBufferMap m_containerMap;
    QMap<QString, CH_SET> m_taskSetByName;
    double m_timeOrigin = 0;
    unsigned int m_frequency = 1000;
    quint16 m_packLen = 0;
    ChannelLayout m_channelLayout;
    bool m_swapPieces = true;
    QMap<int, CH_SET> m_taskSets;
    QMap<int, int> m_taskRecordLen;
    QMap<int, double> m_taskFirstTick;
    QSharedPointer<QbrCustomPlot> m_plot;
    QMap<int, ZELStudio::OSCChannelInfo> m_oscChannelInfo;
    QList<QList<QVector<double>>> m_pauseDataList;
    bool m_loggedNoSlot = false;
};

} // namespace TarselMonitor

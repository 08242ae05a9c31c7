#pragma once

// The live device source of the oscilloscope: it configures the recorder of
// a servo drive (holding registers, or the text commands of the RX7T-LC
// family), a frequency converter (channel slot frames) or a PLC (trace
// tasks), starts the device link's acquisition thread or, for a trigger
// scope, a worker that waits for the record and reads it back, and hands
// every received frame to the decoder on the GUI thread.

#include "groupunpackbase.h"
#include "iectables.h"
#include "base/sharedmetatypes.h"
#include "qbrcustomplot.h"
#include "resource.h"
#include "scopedataprocess.h"
#include "scopeprompts.h"
#include "scopetaskinfo.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

class QThread;

namespace TarselMonitor {

class DevResource : public Resource, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    // Display tick and silence limit of a continuous capture.
    static constexpr int kDisplayTickMs = 30;
    static constexpr int kSilenceLimitMs = 3000;
    // Pause between two recorder state polls of a trigger scope.
    static constexpr int kTriggerPollMs = 100;
    // Largest record block read at once.
    static constexpr int kRecordBlockLimit = 512;

    DevResource(QString deviceName, QSharedPointer<QbrCustomPlot> plot);
    ~DevResource() override;

    SampleBufferMap getContainerValue() override { return m_containers; }
    void setFrequency(int frequency) override { m_frequency = frequency; }
    int getFrequency() override { return m_frequency; }
    bool start() override;
    bool stop() override;

    void handleData(DeviceBase::ErrorType error, qint64 id, const DeviceBase::CommandBaseFrame& reply) override;
    void scopeData(const DeviceBase::ScopeBaseFrame& frame) override;

    void setDeviceName(const QString& name) { m_deviceName = name; }
    QString deviceName() const { return m_deviceName; }
    void setSampleMinCycleTime(const QString& text) { m_sampleMinCycleTime = text; }
    QString sampleMinCycleTime() const { return m_sampleMinCycleTime; }
    void setScriptTriggerOsc(bool on) { m_scriptTriggerOsc.store(on); }
    bool scriptTriggerOsc() const { return m_scriptTriggerOsc.load(); }
    void setPause(bool pause) { m_pause = pause; }
    bool isPaused() const { return m_pause; }
    // Drops the samples the decoder holds back while paused.
    void clearPauseData(bool all);
    // Frames delivered since construction (stream and record blocks).
    int receivedFrameCount() const { return m_receivedFrames; }
    void setParamList(const ChannelMap& channels) { m_channels = channels; }
    ChannelMap getParamList() const { return m_channels; }
    void setTaskConf(QMap<QString, ScopeTaskInfo> tasks) { m_taskConf = tasks; }
    QMap<QString, ScopeTaskInfo> taskConf() const { return m_taskConf; }
    // Message boxes; over the plot unless replaced (tests).
    void setPrompts(const ScopePrompts& prompts) { m_prompts = prompts; }

    DeviceBase::DEVICEMODELTYPE deviceType() const { return m_deviceType; }
    void currentDeviceType(DeviceBase::DEVICEMODELTYPE& type) const;
    bool isRX7TLCDevice() const;
    DeviceBase::DeviceBaseInfo getLinkedDevice(const QString& deviceName) const;
    static quint16 getDefinedSimpleRate(const QString& deviceName);

    // Request primitives (synchronous; any thread).
    DeviceBase::ErrorType readSingleHoldRegister(const QByteArray& address, const QByteArray& count, QByteArray& data);
    DeviceBase::ErrorType writeSingleHoldRegister(const QByteArray& address, const QByteArray& value, QByteArray& reply);
    DeviceBase::ErrorType writeMultipleHoldRegister(const QByteArray& address, const QByteArray& quantity,
                                                    const QByteArray& data, QByteArray& reply);
    bool downloadDataByModbusProtocol(const QString& deviceName, char code, const QByteArray& data, QByteArray& reply);
    bool sendModbusASCIIData(const QString& deviceName, const QString& text, QByteArray& reply);

    // Recorder configuration.
    bool configChannalParams();
    bool configChannalSERVO(int channelKey, const ZELStudio::ChannalParamInfo& info);
    bool configSamplingParams();
    bool configTriggerOSCParams();
    bool configTriggerOSCParams(const QString& object);
    bool configChannalSERVOForLC();
    bool configChannalVFD(int channelKey, const ZELStudio::ChannalParamInfo& info, int& slot);
    bool setVFDSingleParam(const ZELStudio::ParamInfoVFD& info, int slot);
    bool setVFDMultiParam(const ZELStudio::ParamInfoVFD& info, int slot);
    static void splitWData(const ZELStudio::ParamInfoVFD& info, char& high, char& low);
    void VFDFrequency(const ChannelMap& channels, int& frequency) const;
    // The servo sampling frequency from the divider and the minimum cycle
    // time; false (frequency kept) when either is unusable.
    bool servoFrequency(int& frequency) const;

    // PLC trace tasks.
    static constexpr int kPlcTraceBytes = 80;
    bool configChannalPLC();
    bool sendPLCSimpleConfCommand();
    bool sendPLCChannelCommand();
    bool startPLCCapture();
    bool stopPLCCapture();
    int getValidTaskNum(const QMap<QString, ScopeTaskInfo>& tasks) const;
    bool taskHasPlcChannel(const QString& name) const;
    static bool dateTypeCompare(const QString& typeName, const ZELStudio::DataType& type);
    // The debug information's POU and variable name of a traced variable.
    static QString plcLookupName(const ZELStudio::ParamInfoPLC& plc, QString& pouName);
    QMap<QString, CH_SET> plcTaskSets() const { return m_plcTaskSets; }

    // Capture control.
    bool startCapture();
    bool stopCapture();
    bool stopServoCapture();
    void enabledUpdateTimer(bool enable);
    // Recorder state: register family 2 = complete, RX7T-LC 1; -1 failed.
    int queryOscState(bool textCommands);
    int queryRecorderState(const QByteArray& address);
    // Reads the record back in blocks; the number of bytes delivered.
    int readTriggerScopeData(int totalBytes, int blockBytes);
    // Record points of the register family for a sampling mode text.
    static int recordPoints(const QString& modeText);
    // Waits for a running trigger worker to end.
    void waitTriggerWorker();
    bool isTriggerWorkerRunning() const { return m_triggerWorker.isRunning(); }

signals:
    void commandFailed(QString err);
    void onBackCommand(QByteArray command, bool isHeart);
    void updateTriggerOscPlotSignal();
    void updateTriggerscopeDataSignal(TarselMonitor::DeviceBase::sScopeBaseFrame data);
    void adaptiveCoordinatesSignal();

private slots:
    void timerSlot();
    void timerJudgeSlot();
    bool startServoCapture();
    void processData();
    void updateTriggerOscPlotSlot();
    void updateTriggerscopeDataSlot(TarselMonitor::DeviceBase::sScopeBaseFrame data);
    void sendOSCChannelInfoSlot(QString deviceName, QMap<int, ZELStudio::OSCChannelInfo> mapOSCChannelInfo);
    void setScriptTriggerOscSlot(QString deviceName);

private:
    // What a trigger worker needs, taken on the GUI thread before it starts.
    struct TriggerPlan {
        int totalBytes = 0;
        int blockBytes = 0;
        QByteArray stateAddress;
        bool hasStateAddress = false;
    };
    TriggerPlan makeTriggerPlan() const;
    void startTriggerScope(const TriggerPlan& plan);
    void startTriggerScopeForLC();

    // Parameter cache access.
    QString memberValue(const QString& parameter, const QString& member) const;
    QString memberAddressText(const QString& parameter, const QString& member) const;
    int memberWidth(const QString& parameter, const QString& member) const;
    // Writes a member to its holding register (its value unless given);
    // skipped (true) without address unless required.
    bool writeMember(const QString& parameter, const QString& member, const QString& failText, bool required,
                     const int* value = nullptr);
    bool writeTriggerValue(const QString& member, const QString& object);
    // The recorder enable register: 1 starts, 2 stops.
    bool writeRecorderEnable(quint16 value, const QString& failText);
    QString frequencyMember() const;
    bool showCommandAnswer(const QByteArray& answer, bool okForRecoff);
    void critical(const QString& title, const QString& text);
    void warning(const QString& title, const QString& text);
    DeviceBase::ErrorType sendRegisterRequest(quint8 code, const QByteArray& payload, DeviceBase::CommandBaseFrame& reply,
                                              int station = -1);
    bool isPlcFamily() const;
    DeviceBase::ErrorType sendTraceCommand(quint8 code, const QByteArray& payload, QByteArray* reply);

    int m_frequency = 0;
    QTimer m_displayTimer;
    QString m_deviceName;
    qint64 m_plcStartTime = 0;
    DeviceBase::DEVICEMODELTYPE m_deviceType = DeviceBase::MODEL_PLC;
    QPointer<QThread> m_processThread;
    QMap<QString, CH_SET> m_plcTaskSets;
    ScopeDataProcess* m_scopeDataProcess = nullptr;
    int m_plcTotalBytes = 0;
    QList<DeviceBase::ScopeBaseFrame> m_frameList;
    QMap<QString, ScopeTaskInfo> m_taskConf;
    QTimer m_watchdogTimer;
    qint64 m_lastFrameTime = 0;
    QSharedPointer<QbrCustomPlot> m_plot;
    std::atomic<bool> m_stopTriggerWait{false};
    QString m_sampleMinCycleTime;
    QMap<int, ZELStudio::OSCChannelInfo> m_oscChannelInfo;
    std::atomic<bool> m_scriptTriggerOsc{false};
    bool m_pause = false;
    ScopePrompts m_prompts;
    QFuture<void> m_triggerWorker;
    int m_receivedFrames = 0;
};

} // namespace TarselMonitor

#pragma once

#include "sharedmetatypes.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>
#include <vector>

namespace ZELStudio {

// The program-wide signal bus (held by QSingleton). Pages that do not know
// each other meet here: a sender emits a signal naming the device it
// concerns, every connected page decides by that name whether it is its own.
// The bus also holds the run-state flags of long device activities, read
// before actions that would disturb them. GUI thread; flags are not locked.
class GlobalSignalManager : public QObject
{
    Q_OBJECT

public:
    GlobalSignalManager();

    // Back to the start values: every running flag false, auto connect true.
    void init();

    bool getOscStartState() const { return m_oscStart; }
    void setOscStartState(bool on) { m_oscStart = on; }
    bool getMechanicalAnalysisStartState() const { return m_mechanicalAnalysisStart; }
    void setMechanicalAnalysisStartState(bool on) { m_mechanicalAnalysisStart = on; }
    bool getBlackBoxStartState() const { return m_blackBoxStart; }
    void setBlackBoxStartState(bool on) { m_blackBoxStart = on; }
    bool getAutoTuneStartState() const { return m_autoTuneStart; }
    void setAutoTuneStartState(bool on) { m_autoTuneStart = on; }
    bool getAutoConnectDevice() const { return m_autoConnectDevice; }
    void setAutoConnectDevice(bool on) { m_autoConnectDevice = on; }
    bool getPointMotionStartState() const { return m_pointMotionStart; }
    void setPointMotionStartState(bool on) { m_pointMotionStart = on; }

signals:
    void updateChannelParameterOptionSignal(const QString& deviceName);
    void updateSampleMinCycleTimeSignal(const QString& deviceName, const QString& sampleMinCycleTime);
    void addMonitorParameterSignal(const QString& deviceName, const QMap<int, QSet<int>>& info);
    void getParameterTableInfoSignal(const QString& deviceName);
    void sendParameterTableInfoSignal(const QString& deviceName, const QStringList& listHeaders,
                                      QVector<SParameterTableInfo> info);
    void sendParameterComboxValueSignal(
        const QString& deviceName,
        const QMap<QString, QVector<std::pair<QString, QString>>>& mapComboItems);
    void sendPositionValueSignal(const QString& deviceName, const QString& value);
    void updateOscilloscopeGraphLineWidthSignal();
    void sendOSCChannelInfoSignal(const QString& deviceName, QMap<int, OSCChannelInfo> mapOSCChannelInfo);
    void backupParametersSignal(const QString& deviceName);
    void restoreParametersSignal(const QString& deviceName);
    void parameterLogForFirmwareDownloadSignal(const QString& deviceName, bool success, const QString& logInfo);
    void jumpToPageSignal(const QString& deviceName, int pageType);
    void sendOscParameterConfigSignal(const QString& deviceName, OscParameterConfig oscConfig);
    void sendOscStartSignal(const QString& deviceName);
    void sendOscStopSignal(const QString& deviceName);
    void setScriptTriggerOscSignal(const QString& deviceName);
    void setStopScriptOscSignal(const QString& deviceName);
    void clearFaultSignal(const QString& deviceName);
    void sendInputConfigInfoSignal(const QString& deviceName, int inputCount,
                                   const std::vector<std::pair<int, QString>>& vecFunctions);

private:
    bool m_oscStart = false;
    bool m_mechanicalAnalysisStart = false;
    bool m_blackBoxStart = false;
    bool m_autoTuneStart = false;
    bool m_autoConnectDevice = true;
    bool m_pointMotionStart = false;
};

} // namespace ZELStudio

#pragma once

// STAND-IN: the live device source of the oscilloscope. It keeps what the
// plot widget hands it (channels, trace tasks, pause state, sampling
// settings) so the widget can be built and tested, but it talks to no
// device: start() reports failure because no capture exists yet. The live
// scope capture replaces this class under the same name.

#include "qbrcustomplot.h"
#include "resource.h"
#include "scopetaskinfo.h"

#include <QMap>
#include <QSharedPointer>
#include <QString>

namespace TarselMonitor {

class DevResource : public Resource
{
    Q_OBJECT
public:
    DevResource(QString deviceName, QSharedPointer<QbrCustomPlot> plot);
    ~DevResource() override;

    SampleBufferMap getContainerValue() override { return m_containers; }
    void setFrequency(int frequency) override { m_frequency = frequency; }
    int getFrequency() override { return m_frequency; }
    bool start() override;
    bool stop() override;

    void setDeviceName(const QString& name) { m_deviceName = name; }
    QString deviceName() const { return m_deviceName; }
    void setSampleMinCycleTime(const QString& text) { m_sampleMinCycleTime = text; }
    QString sampleMinCycleTime() const { return m_sampleMinCycleTime; }
    void setScriptTriggerOsc(bool on) { m_scriptTriggerOsc = on; }
    bool scriptTriggerOsc() const { return m_scriptTriggerOsc; }
    void setPause(bool pause) { m_paused = pause; }
    bool isPaused() const { return m_paused; }
    // Drops the samples held back while paused.
    void clearPauseData(bool all);
    void stopServoCapture() {}
    void setParamList(const ChannelMap& channels) { m_channels = channels; }
    void setTaskConf(QMap<QString, ScopeTaskInfo> tasks) { m_tasks = tasks; }
    QMap<QString, ScopeTaskInfo> taskConf() const { return m_tasks; }

signals:
    void adaptiveCoordinatesSignal();

protected:
    QString m_deviceName;
    QSharedPointer<QbrCustomPlot> m_plot;
    QString m_sampleMinCycleTime;
    QMap<QString, ScopeTaskInfo> m_tasks;
    bool m_scriptTriggerOsc = false;
    bool m_paused = false;
    int m_frequency = 1000;
};

} // namespace TarselMonitor

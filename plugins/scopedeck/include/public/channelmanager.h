#pragma once

// Puts the channels of an oscilloscope on its scope plot and keeps the plot
// moving while data arrive: one value axis and graph per channel, drag and
// wheel bound to all of them, the time axis slid to the newest samples on
// every dataArrived() of the source, and the oldest samples cut off when the
// system memory load reaches 90 %. GUI thread.

#include "channel.h"
#include "qbrcustomplot.h"
#include "resource.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

namespace TarselMonitor {

class SystemMemoryLoad;

class ChannelManager : public QObject
{
    Q_OBJECT
public:
    explicit ChannelManager(QSharedPointer<QbrCustomPlot> plot);
    ~ChannelManager() override;

    // The memory load reader; /proc/meminfo unless replaced.
    void setMemoryLoad(QSharedPointer<SystemMemoryLoad> load);

    void setDeviceName(const QString& name) { m_deviceName = name; }
    QString deviceName() const { return m_deviceName; }
    void setFileResource(bool on) { m_fileResource = on; }
    bool bFileResource() const { return m_fileResource; }
    void pauseShow() { m_paused = true; }
    void continueShow() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    QCPAxis* nGridAxis() const { return m_gridAxis.data(); }
    void setShowTime(double seconds);
    double showTime() const { return m_showTime; }

    void addLibChannel(const ChannelMap& channels, Resource* resource);
    void initSharedPointer(const ChannelMap& channels, Resource* resource);
    void addOneChannel(QSharedPointer<Channel> channel);
    void addYAxis(const ChannelMap& channels);
    void deleteOneChannel(const int& id);
    void clearYAxies();
    void channelColorChanged(int id, QColor color);
    void changeChannel(QSharedPointer<Channel> channel);
    void setChannelName(QSharedPointer<Channel> channel, QString& name, bool queryOnly);
    void checkMemory(QSharedPointer<QbrCustomPlot> plot, unsigned long long lastKey);

    ChannelMap channels() const { return m_channels; }
    SampleBufferMap sampleBuffers() const { return m_buffers; }
    unsigned long long lastKey() const { return m_lastKey; }

signals:
    void showMemoryOverflowAlertInfoSignal(bool removed, bool removePauseData);
    void updateYAxisTickSignal(QCPAxis* yAxis);

public slots:
    void addChannelData();

private:
    QCPAxis* newValueAxis();
    void placeChannel(const QSharedPointer<Channel>& channel, QCPAxis* axis, const QString& name);
    void bindDragZoom(const ChannelMap& channels);
    void restoreDefaultAxis();

    QSharedPointer<QbrCustomPlot> m_plot;
    ChannelMap m_channels;
    SampleBufferMap m_buffers;
    double m_showTime = 10.0;
    bool m_fileResource = false;
    bool m_paused = false;
    QString m_deviceName;
    QPointer<QCPAxis> m_gridAxis; // guarded: clearYAxies may delete it
    unsigned long long m_lastKey = 0;
    QColor m_defaultAxisColor;
    QSharedPointer<SystemMemoryLoad> m_memoryLoad;
};

} // namespace TarselMonitor

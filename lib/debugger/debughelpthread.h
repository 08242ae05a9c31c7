#pragma once

// Loads one built device's debug information after its make phase and hands
// a text back: how much of the PLC's 64 KiB variable zone the program uses,
// or an empty text when the device has no solution or its load failed.

#include <QString>
#include <QThread>

#include <atomic>

namespace ZELStudio {

class DebugHelpThread : public QThread
{
    Q_OBJECT
public:
    DebugHelpThread(int fileIndex, const QString& deviceName, QObject* parent = nullptr);
    ~DebugHelpThread() override;

    // Set only while the thread is idle (the build hands it out again then).
    void setDevice(int fileIndex, const QString& deviceName);
    void setFileIndex(int fileIndex) { m_fileIndex = fileIndex; }
    void setDeviceName(const QString& deviceName) { m_deviceName = deviceName; }
    int fileIndex() const { return m_fileIndex; }
    QString deviceName() const { return m_deviceName; }

    // Set from the start of a run until its hand-back has been emitted.
    bool isBusy() const { return m_busy.load(); }
    bool getState() const { return isBusy(); }

    // "Variable zone used percentage: 50.00%" for 32768 bytes.
    static QString zoneUseText(quint32 size);

signals:
    // Emitted from the thread; receivers connect queued.
    void handleElfDown(int fileIndex, const QString& text);

protected:
    void run() override;

private:
    int m_fileIndex;
    QString m_deviceName;
    std::atomic<bool> m_busy{false};
};

} // namespace ZELStudio

#pragma once

// Loads one built device's debug information after its make phase and hands
// a text back (empty when there is nothing to tell). STAND-IN: the loader
// proper reads the program's ELF debug information; until then the run
// hands back an empty text.

#include <QString>
#include <QThread>

#include <atomic>

namespace ZELStudio {

class DebugHelpThread : public QThread
{
    Q_OBJECT
public:
    DebugHelpThread(int fileIndex, const QString& deviceName, QObject* parent = nullptr);

    // Set only while the thread is idle (the build hands it out again then).
    void setDevice(int fileIndex, const QString& deviceName);
    int fileIndex() const { return m_fileIndex; }
    QString deviceName() const { return m_deviceName; }

    // Set from the start of a run until its hand-back has been emitted.
    bool isBusy() const { return m_busy.load(); }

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

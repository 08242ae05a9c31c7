#ifndef DEVICESIM_PLCRUNNER_H
#define DEVICESIM_PLCRUNNER_H

// The simulator's side of a runner process (velmora-plcrunner): starts it on
// one received program in a temporary folder of its own (removed once the
// program is loaded), exchanges the
// messages of plcrunnerprotocol.h with it, and kills and reaps it when asked,
// when it stops answering, or when it is destroyed.

#include <QByteArray>
#include <QString>

#include <memory>

class QTemporaryDir;

namespace DeviceSim {

struct RunnerLimits {
    int cycleLimitMs = 1000;     // one cycle may take this long
    int cpuSeconds = 300;        // CPU time of the whole run
    int memoryMb = 512;          // address space
    int replyTimeoutMs = 3000;   // a request unanswered this long kills the runner
};

class PlcRunner
{
public:
    PlcRunner();
    ~PlcRunner();
    PlcRunner(const PlcRunner&) = delete;
    PlcRunner& operator=(const PlcRunner&) = delete;

    // The runner program; by default the one built beside the simulator.
    static QString defaultProgram();

    // Starts a runner on the image (written to a new temporary folder);
    // false with the reason in error.
    bool start(const QByteArray& image, const RunnerLimits& limits, const QString& program, QString& error);
    // Kills and reaps the runner and removes its folder.
    void stop();
    bool isRunning() const { return pid > 0; }
    uint32_t zoneSize() const { return zone; }
    bool ownNetwork() const { return isolated; }

    // One request; false (and the runner reaped, see exitText) when the
    // runner is gone or did not answer in time.
    bool request(const QByteArray& message, QByteArray& reply);
    // How the last runner ended ("" while it runs or when stopped on purpose).
    QString exitText() const { return ended; }
    long processId() const { return pid; }
    // The temporary folder the last runner started in; it is removed as
    // soon as the runner has loaded the program (or failed to).
    QString folderPath() const;

private:
    bool receive(QByteArray& reply, int timeoutMs);
    void reap(bool kill);

    int channel = -1;
    long pid = -1;
    uint32_t zone = 0;
    bool isolated = false;
    int timeoutMs = 3000;
    QString ended;
    std::unique_ptr<QTemporaryDir> folder;
    QString folderUsed;
};

} // namespace DeviceSim

#endif

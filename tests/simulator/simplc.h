#ifndef DEVICESIM_SIMPLC_H
#define DEVICESIM_SIMPLC_H

// A PLC on the simulated device: login and link state, run control,
// breakpoints and stepping, the I, Q, M and SM areas and plain memory, the
// force table, and the program download.
//
//   auto plc = DeviceSim::SimPlc::install(sim.device(), DeviceSim::PlcModel::MotionControl);
//
// "PLC" (50001, a bare ARM image) holds its memory here: values change by
// writes, forces and the test hooks. "Motion Control" (51202) runs the
// received "plc_app.so" in a runner process (velmora-plcrunner), whose
// loaded program holds the memory; breakpoints there are "POUS.c" lines.
//
// The handlers are registered on the device with setUdapHandler; the device
// keeps the model, and the runner ends with the simulator.

#include "plcrunner.h"
#include "simdevice.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QVector>

#include <memory>

namespace DeviceSim {

enum class PlcModel {
    Plc,            // 50001
    MotionControl   // 51202
};

// Faults of the PLC's replies (see SimPlc::injectFault).
enum class PlcFault {
    WrongCommand,       // the reply echoes another command byte
    ChecksumFailure,    // the next download end reply reports a checksum failure (byte 17 = 1)
    PartialForce,       // a force accepts all but its last record
    ForcePacketsZero,   // 0x14 announces 0 packets
    ForcePackets200     // 0x14 announces 200 packets
};

// One record of the task cycle reply (0x40, 0x24), 14 bytes on the wire.
struct TaskCycleRecord {
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t third = 0;
    uint16_t fourth = 0;
};

// One entry of the PLC's force table, as the wire carries it.
struct ForceEntry {
    uint8_t zone = 0;       // wire zone code
    uint32_t address = 0;   // plain memory on "PLC": offset from the zone base
    QByteArray value;
    QByteArray mask;
};

class SimPlc
{
public:
    static constexpr uint32_t kPlcZoneBase = 0x2008F800;

    // Registers the PLC's handlers on the device and attaches the model to
    // it; the device then identifies as the installed PLC ("VP500") or
    // motion controller ("VM600"), see identityOf.
    static std::shared_ptr<SimPlc> install(SimDevice& device, PlcModel model);
    ~SimPlc();

    PlcModel model() const { return kind; }

    // ---- Configuration -----------------------------------------------------
    void setTimeZoneByte(uint8_t hoursPlus12);
    void setTaskCycles(const QVector<TaskCycleRecord>& records);
    void setRunnerLimits(const RunnerLimits& limits);
    void setRunnerProgram(const QString& path);

    // ---- Faults ----------------------------------------------------------------
    void injectFault(PlcFault fault, int count = 1);
    void clearFaults();

    // ---- Test hooks ---------------------------------------------------------------
    // Memory by wire zone code (plain memory: offset from the zone start);
    // false outside the area or without memory (no program on 51202).
    bool read(uint8_t zone, uint32_t offset, uint32_t length, QByteArray& out);
    bool write(uint8_t zone, uint32_t offset, const QByteArray& bytes);
    // The input image the I/O side supplies: on 51202 copied to I before
    // every cycle (forces still win), on 50001 written at once.
    bool setInputs(uint32_t offset, const QByteArray& bytes);

    // ---- Observation ------------------------------------------------------------------
    bool loggedIn() const;
    int runState();                     // 0 running, 1 stopped, 2 paused at a break
    // The run time's fault that stopped the program (0: none) and the
    // "POUS.c" line it happened on; a cold or initial-value reset clears it.
    int programFault();
    int programFaultLine();
    int breakPosition();                // 0 when not paused
    quint64 cycles();                   // cycles run by the current program
    QByteArray program() const;         // the image in use
    uint8_t startMode() const;          // of the last accepted download
    QList<ForceEntry> forces() const;
    QStringList events() const;         // what happened to programs and runners
    bool runnerIsolated() const;        // the runner has its own network namespace
    QString runnerExitText() const;
    long runnerProcessId() const;       // -1 without a runner
    QString runnerFolder() const;       // its temporary folder, "" without one

private:
    SimPlc(SimDevice& device, PlcModel model);
    void installHandlers(const std::weak_ptr<SimPlc>& self);

    UdapReply control(const UdapFrame& request);
    UdapReply breakpoints(const UdapFrame& request);
    UdapReply data(const UdapFrame& request);
    uint8_t downloaded(const DownloadRecord& download);

    UdapReply readZones(const QByteArray& p);
    UdapReply readArea(const QByteArray& p);
    UdapReply readMemory(const QByteArray& p);
    UdapReply writeZones(const QByteArray& p);
    UdapReply writeMemory(const QByteArray& p);
    UdapReply force(const QByteArray& p);
    UdapReply release(const QByteArray& p);
    UdapReply prepareForceTable();
    UdapReply forcePacket(const QByteArray& p);

    UdapReply reply(uint8_t command, const QByteArray& rest = QByteArray());
    static UdapReply refused(uint8_t command, uint8_t status = 3);
    bool takeFault(PlcFault fault);
    void logEvent(const QString& text);

    // Memory access by area letter ('I', 'Q', 'M', 'S', 'Z').
    bool memRead(char area, uint32_t offset, uint32_t length, QByteArray& out);
    bool memWrite(char area, uint32_t offset, const QByteArray& value, const QByteArray& mask);
    // Area and offset of a wire address; absolute: plain memory on "PLC"
    // is addressed from 0 rather than from the zone base.
    bool locate(uint8_t zone, uint32_t address, bool absolute, char& area, uint32_t& offset) const;
    uint32_t limitOf(char area);
    void applyLocalForces();
    bool pushForces();
    bool runnerCall(const QByteArray& message, QByteArray& reply);
    struct RunStatus {
        int state = 1;        // stopped, also without a program
        int line = 0;
        quint64 cycles = 0;
        int fault = 0;        // the run time's fault code that stopped the program
        int faultLine = 0;    // its "POUS.c" line
    };
    RunStatus status();
    void noteRunnerEnd();
    bool startProgram(const QByteArray& image, uint8_t mode);

    SimDevice& dev;
    const PlcModel kind;
    mutable QRecursiveMutex mutex;
    bool logged = false;
    int localState = 1;
    uint8_t timeZone = 12;
    QVector<TaskCycleRecord> tasks;
    QHash<int, int> faults;
    QList<ForceEntry> forceTable;
    QList<QList<ForceEntry>> preparedPackets;
    QByteArray image;
    uint8_t lastStartMode = 0;
    QStringList eventLog;
    // "PLC": the memory itself.
    QHash<char, QByteArray> areas;
    // "Motion Control": the running program.
    PlcRunner runner;
    RunnerLimits limits;
    QString runnerProgram;
    bool runnerWasRunning = false;
};

} // namespace DeviceSim

#endif

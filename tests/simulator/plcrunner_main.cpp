// The runner of the simulated motion controller: loads one received
// "plc_app.so" through the kit's entry points and runs its tasks, serving the
// simulator's requests over the one descriptor it keeps.
//
//   velmora-plcrunner FD PARENT_PID IMAGE CYCLE_LIMIT_MS CPU_SECONDS MEMORY_MB
//
// It runs downloaded code, so it fences itself in before loading it: it dies
// with its parent, keeps no other descriptor, runs under CPU, memory, file and
// process limits, in a network namespace of its own where the system allows
// it, and is killed by SIGALRM when one cycle outlasts the cycle time limit
// (time paused at a breakpoint does not count).

#include "plcrunnerprotocol.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

using namespace DeviceSim::Runner;

namespace {

using Bytes = std::vector<uint8_t>;

struct Program {
    int (*init)() = nullptr;
    int (*taskCount)() = nullptr;
    long long (*taskInterval)(int) = nullptr;
    int (*cycle)(int, long long) = nullptr;
    unsigned char* (*zone)() = nullptr;
    unsigned (*zoneSize)() = nullptr;
    unsigned char* (*area)(char) = nullptr;
    int (*setBreakpoint)(int, int) = nullptr;
    void (*clearBreakpoints)() = nullptr;
    void (*setBreakHandler)(void (*)(int, void*), void*) = nullptr;
    int (*faultLine)() = nullptr; // absent from programs built before faults existed
};

struct Force {
    char area;
    uint32_t offset;
    Bytes value;
    Bytes mask;
};

Program prog;
int channel = -1;
int cycleLimitMs = 1000;
bool running = false;
// The fault that stopped the program (the run time's code, 0 for none) and
// the "POUS.c" line it happened on; cleared when the program starts anew.
int faultCode = 0;
int faultLine = 0;
bool paused = false;
bool inCycle = false;
bool finishCycle = false;   // a stop or reset while paused: run the cycle to its end without breaks
int pendingReset = 0;
int breakLine = 0;
uint64_t cycles = 0;
std::set<int> permanent;
std::set<int> temporary;
std::vector<Force> forces;
Bytes inputImage(kAreaSizeI, 0);
bool inputsSet = false;

uint32_t get32(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void put32(Bytes& out, uint32_t v)
{
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    out.insert(out.end(), p, p + 4);
}

void put64(Bytes& out, uint64_t v)
{
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    out.insert(out.end(), p, p + 8);
}

void send(const Bytes& message)
{
    if (::send(channel, message.data(), message.size(), MSG_NOSIGNAL) < 0)
        _exit(0);   // the simulator is gone
}

void sendStatus(uint8_t status) { send(Bytes{status}); }

// The memory of an area, with its size; null for an unknown area.
unsigned char* memory(char area, uint32_t& size)
{
    if (area == 'Z') {
        size = std::min<uint32_t>(prog.zoneSize(), kZoneMax);
        return prog.zone();
    }
    size = areaSize(area);
    return size ? prog.area(area) : nullptr;
}

unsigned char* range(char area, uint32_t offset, uint32_t length)
{
    uint32_t size = 0;
    unsigned char* base = memory(area, size);
    if (!base || length == 0 || offset > size || length > size - offset)
        return nullptr;
    return base + offset;
}

void applyForces()
{
    for (const Force& f : forces) {
        unsigned char* p = range(f.area, f.offset, uint32_t(f.value.size()));
        if (!p)
            continue;
        for (size_t i = 0; i < f.value.size(); ++i)
            p[i] = uint8_t((p[i] & ~f.mask[i]) | (f.value[i] & f.mask[i]));
    }
}

void armWatchdog(bool on)
{
    itimerval t{};
    if (on) {
        t.it_value.tv_sec = cycleLimitMs / 1000;
        t.it_value.tv_usec = (cycleLimitMs % 1000) * 1000;
    }
    setitimer(ITIMER_REAL, &t, nullptr);
}

void syncBreakpoints()
{
    prog.clearBreakpoints();
    for (int line : permanent)
        prog.setBreakpoint(line, 1);
    for (int line : temporary)
        prog.setBreakpoint(line, 1);
}

void resetProgram(int mode)
{
    if (mode == 1 || mode == 3) {
        // Cold and initial-value resets: every variable back to its declared
        // value, outputs and flags cleared.
        uint32_t size = 0;
        for (char a : {'Z', 'Q', 'M', 'S'})
            if (unsigned char* p = memory(a, size))
                std::memset(p, 0, size);
        prog.init();
        faultCode = faultLine = 0;
        applyForces();
    }
    running = false;
}

// Parses a list of (area, offset, length, value, mask) records; false when
// the message does not hold exactly that.
bool parseForces(const uint8_t* p, size_t n, std::vector<Force>& out)
{
    if (n < 4)
        return false;
    uint32_t count = get32(p);
    size_t at = 4;
    for (uint32_t i = 0; i < count; ++i) {
        if (n - at < 9)
            return false;
        Force f;
        f.area = char(p[at]);
        f.offset = get32(p + at + 1);
        const uint32_t len = get32(p + at + 5);
        at += 9;
        if (len == 0 || len > kZoneMax || (n - at) / 2 < len)
            return false;
        f.value.assign(p + at, p + at + len);
        f.mask.assign(p + at + len, p + at + 2 * len);
        at += 2 * size_t(len);
        if (!range(f.area, f.offset, len))
            return false;
        out.push_back(std::move(f));
    }
    return at == n;
}

void serve(const uint8_t* p, size_t n)
{
    if (n == 0) {
        sendStatus(RunnerBadRequest);
        return;
    }
    const uint8_t op = p[0];
    ++p;
    --n;
    switch (op) {
    case OpRead: {
        if (n != 9)
            break;
        const uint32_t length = get32(p + 5);
        unsigned char* src = range(char(p[0]), get32(p + 1), length);
        if (!src)
            break;
        Bytes reply{RunnerOk};
        reply.insert(reply.end(), src, src + length);
        send(reply);
        return;
    }
    case OpWrite: {
        if (n < 9)
            break;
        const uint32_t length = get32(p + 5);
        if ((n - 9) % 2 || (n - 9) / 2 != length)
            break;
        unsigned char* dst = range(char(p[0]), get32(p + 1), length);
        if (!dst)
            break;
        const uint8_t* value = p + 9;
        const uint8_t* mask = value + length;
        for (uint32_t i = 0; i < length; ++i)
            dst[i] = uint8_t((dst[i] & ~mask[i]) | (value[i] & mask[i]));
        applyForces();
        sendStatus(RunnerOk);
        return;
    }
    case OpForces: {
        std::vector<Force> table;
        if (!parseForces(p, n, table))
            break;
        forces = std::move(table);
        applyForces();
        sendStatus(RunnerOk);
        return;
    }
    case OpRun:
        if (n != 1)
            break;
        running = p[0] != 0;
        if (paused) {
            paused = false;
            finishCycle = !running;
        }
        sendStatus(RunnerOk);
        return;
    case OpReset:
        if (n != 1 || p[0] < 1 || p[0] > 3)
            break;
        if (inCycle) {
            pendingReset = p[0];
            running = false;
            finishCycle = true;
            paused = false;
        } else {
            resetProgram(p[0]);
        }
        sendStatus(RunnerOk);
        return;
    case OpBreak: {
        if (n != 5)
            break;
        const int line = int(get32(p + 1));
        if (line < 1 || line > kMaxBreakLine) {
            sendStatus(RunnerRefused);
            return;
        }
        if (p[0])
            permanent.insert(line);
        else
            permanent.erase(line);
        syncBreakpoints();
        sendStatus(RunnerOk);
        return;
    }
    case OpStep: {
        if (n < 4 || (n - 4) / 4 != get32(p) || (n - 4) % 4)
            break;
        temporary.clear();
        for (uint32_t i = 0; i < get32(p); ++i) {
            const int line = int(get32(p + 4 + 4 * i));
            if (line >= 1 && line <= kMaxBreakLine)
                temporary.insert(line);
        }
        syncBreakpoints();
        if (paused)
            paused = false;
        else
            running = true;
        sendStatus(RunnerOk);
        return;
    }
    case OpStatus: {
        if (n != 0)
            break;
        Bytes reply{RunnerOk, uint8_t(paused ? 2 : running ? 0 : 1)};
        put32(reply, paused ? uint32_t(breakLine) : 0);
        put64(reply, cycles);
        put32(reply, std::min<uint32_t>(prog.zoneSize(), kZoneMax));
        put32(reply, uint32_t(faultCode));
        put32(reply, uint32_t(faultLine));
        send(reply);
        return;
    }
    case OpInputs: {
        if (n < 8)
            break;
        const uint32_t offset = get32(p), length = get32(p + 4);
        if (n - 8 != length || offset > kAreaSizeI || length > kAreaSizeI - offset)
            break;
        std::memcpy(inputImage.data() + offset, p + 8, length);
        inputsSet = true;
        sendStatus(RunnerOk);
        return;
    }
    default:
        break;
    }
    sendStatus(RunnerBadRequest);
}

// Waits up to timeoutMs (-1: for ever) for one request and serves it.
void serveOne(int timeoutMs)
{
    pollfd pfd{channel, POLLIN, 0};
    const int r = poll(&pfd, 1, timeoutMs);
    if (r < 0 && errno == EINTR)
        return;
    if (r <= 0)
        return;
    static std::vector<uint8_t> buffer(kMaxMessage);
    const ssize_t got = recv(channel, buffer.data(), buffer.size(), MSG_TRUNC);
    if (got <= 0)
        _exit(0);   // the simulator closed the channel
    if (size_t(got) > buffer.size()) {
        sendStatus(RunnerBadRequest);
        return;
    }
    serve(buffer.data(), size_t(got));
}

void onBreak(int line, void*)
{
    if (finishCycle)
        return;
    // The program stops at a breakpoint: the temporary ones of a step are done.
    if (!temporary.empty()) {
        temporary.clear();
        syncBreakpoints();
    }
    paused = true;
    breakLine = line;
    armWatchdog(false);
    while (paused)
        serveOne(-1);
    armWatchdog(true);
}

// The controller's own record of the fault, in its system memory.
void reportFault()
{
    unsigned char* sm = prog.area('S');
    if (!sm)
        return;
    sm[kSmFaultFlags] |= 0x01;
    sm[kSmFaultCode] = uint8_t(faultCode);
    const uint32_t line = uint32_t(faultLine);
    std::memcpy(sm + kSmFaultLine, &line, 4);
}

long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

void runCycle(int task, long long now)
{
    if (inputsSet)
        std::memcpy(prog.area('I'), inputImage.data(), kAreaSizeI);
    applyForces();
    inCycle = true;
    armWatchdog(true);
    const int result = prog.cycle(task, now);
    armWatchdog(false);
    if (result > 0) {
        // The program met a fault: the run time keeps it stopped, and so
        // does the controller, until a reset starts it anew.
        if (!faultCode) {
            faultCode = result;
            faultLine = prog.faultLine ? prog.faultLine() : 0;
            reportFault();
        }
        running = false;
    }
    inCycle = false;
    finishCycle = false;
    applyForces();
    ++cycles;
    if (pendingReset) {
        resetProgram(pendingReset);
        pendingReset = 0;
    }
}

void fenceIn(int keepFd, long cpuSeconds, long memoryMb)
{
    // Every descriptor but the channel goes; 0, 1 and 2 read and write nothing.
    if (DIR* d = opendir("/proc/self/fd")) {
        std::vector<int> fds;
        while (dirent* e = readdir(d)) {
            const int fd = std::atoi(e->d_name);
            if (e->d_name[0] >= '0' && e->d_name[0] <= '9' && fd != keepFd && fd != dirfd(d))
                fds.push_back(fd);
        }
        closedir(d);
        for (int fd : fds)
            close(fd);
    }
    const int null = open("/dev/null", O_RDWR);
    for (int fd = 0; fd < 3; ++fd)
        if (fd != null)
            dup2(null, fd);
    if (null > 2)
        close(null);

    auto limit = [](int resource, rlim_t value) {
        rlimit l{value, value};
        setrlimit(resource, &l);
    };
    limit(RLIMIT_CPU, rlim_t(cpuSeconds));
    limit(RLIMIT_AS, rlim_t(memoryMb) * 1024 * 1024);
    limit(RLIMIT_FSIZE, 16 * 1024 * 1024);
    limit(RLIMIT_NOFILE, 16);
    limit(RLIMIT_CORE, 0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 7)
        return 2;
    channel = std::atoi(argv[1]);
    const pid_t parent = pid_t(std::atol(argv[2]));
    const char* image = argv[3];
    cycleLimitMs = std::max(1, std::atoi(argv[4]));
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        return 0;
    fenceIn(channel, std::atol(argv[5]), std::atol(argv[6]));
    // Own (empty) network namespace: the program reaches no network.
    const bool ownNetwork = unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0;
    // A closed channel ends the runner through its failed send, not SIGPIPE.
    signal(SIGPIPE, SIG_IGN);

    void* handle = dlopen(image, RTLD_NOW | RTLD_LOCAL);
    auto fail = [](const std::string& text) {
        Bytes reply{RunnerBadRequest};
        reply.insert(reply.end(), text.begin(), text.end());
        send(reply);
        return 1;
    };
    if (!handle)
        return fail(std::string("cannot load the program: ") + dlerror());
    auto sym = [&](const char* name) { return dlsym(handle, name); };
    prog.init = reinterpret_cast<int (*)()>(sym("plc_init"));
    prog.taskCount = reinterpret_cast<int (*)()>(sym("plc_task_count"));
    prog.taskInterval = reinterpret_cast<long long (*)(int)>(sym("plc_task_interval"));
    prog.cycle = reinterpret_cast<int (*)(int, long long)>(sym("plc_cycle"));
    prog.zone = reinterpret_cast<unsigned char* (*)()>(sym("plc_zone"));
    prog.zoneSize = reinterpret_cast<unsigned (*)()>(sym("plc_zone_size"));
    prog.area = reinterpret_cast<unsigned char* (*)(char)>(sym("plc_area"));
    prog.setBreakpoint = reinterpret_cast<int (*)(int, int)>(sym("plc_set_breakpoint"));
    prog.clearBreakpoints = reinterpret_cast<void (*)()>(sym("plc_clear_breakpoints"));
    prog.setBreakHandler = reinterpret_cast<void (*)(void (*)(int, void*), void*)>(sym("plc_set_break_handler"));
    prog.faultLine = reinterpret_cast<int (*)()>(sym("plc_fault_line"));
    if (!prog.init || !prog.taskCount || !prog.taskInterval || !prog.cycle || !prog.zone || !prog.zoneSize
        || !prog.area || !prog.setBreakpoint || !prog.clearBreakpoints || !prog.setBreakHandler)
        return fail("the program lacks the run-time entry points");
    for (char a : {'I', 'Q', 'M', 'S'})
        if (!prog.area(a))
            return fail("the program has no memory area " + std::string(1, a));
    armWatchdog(true);   // plc_init runs the program's own initialisation
    prog.init();
    armWatchdog(false);
    prog.setBreakHandler(onBreak, nullptr);

    Bytes hello{RunnerOk};
    put32(hello, std::min<uint32_t>(prog.zoneSize(), kZoneMax));
    hello.push_back(ownNetwork ? 1 : 0);
    send(hello);

    const int tasks = std::max(0, std::min(prog.taskCount(), 64));
    std::vector<long long> due(size_t(tasks), 0);
    long long runTime = 0;         // running time, as the program sees it
    long long last = monotonicNs();
    for (;;) {
        const long long now = monotonicNs();
        if (running)
            runTime += now - last;
        last = now;
        long long wait = 50000000;   // 50 ms while stopped
        if (running) {
            for (int t = 0; t < tasks && running; ++t) {
                if (runTime >= due[size_t(t)]) {
                    long long interval = prog.taskInterval(t);
                    if (interval <= 0)
                        interval = 10000000;   // free-wheeling and event tasks: every 10 ms
                    runCycle(t, runTime);
                    due[size_t(t)] = std::max(due[size_t(t)] + interval, runTime);
                }
                if (running)
                    wait = std::min(wait, std::max(0LL, due[size_t(t)] - runTime));
            }
            if (!running)
                wait = 0;
        }
        serveOne(int(wait / 1000000));
    }
}

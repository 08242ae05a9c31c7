#include "plcrunner.h"

#include "plcrunnerprotocol.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace DeviceSim {

PlcRunner::PlcRunner() = default;

PlcRunner::~PlcRunner() { stop(); }

QString PlcRunner::defaultProgram()
{
#ifdef DEVICESIM_PLC_RUNNER
    return QStringLiteral(DEVICESIM_PLC_RUNNER);
#else
    return QCoreApplication::applicationDirPath() + QStringLiteral("/velmora-plcrunner");
#endif
}

bool PlcRunner::start(const QByteArray& image, const RunnerLimits& limits, const QString& program, QString& error)
{
    stop();
    ended.clear();
    timeoutMs = limits.replyTimeoutMs;
    if (!QFileInfo(program).isExecutable()) {
        error = QStringLiteral("no runner program at ") + program;
        return false;
    }
    folder = std::make_unique<QTemporaryDir>();
    folderUsed = folder->path();
    const QString imagePath = folder->filePath(QStringLiteral("plc_app.so"));
    QFile file(imagePath);
    if (!folder->isValid() || !file.open(QIODevice::WriteOnly) || file.write(image) != image.size()) {
        error = QStringLiteral("cannot store the program in a temporary folder");
        folder.reset();
        return false;
    }
    file.close();

    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
        error = QStringLiteral("socketpair: ") + QString::fromLocal8Bit(std::strerror(errno));
        folder.reset();
        return false;
    }
    // Everything the child needs is prepared before the fork: between fork
    // and exec only async-signal-safe calls are made.
    const QByteArray programBytes = QFile::encodeName(program);
    const QByteArray folderBytes = QFile::encodeName(folder->path());
    std::vector<QByteArray> args{programBytes,
                                 QByteArray("3"),
                                 QByteArray::number(qint64(::getpid())),
                                 QFile::encodeName(imagePath),
                                 QByteArray::number(limits.cycleLimitMs),
                                 QByteArray::number(limits.cpuSeconds),
                                 QByteArray::number(limits.memoryMb)};
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    char* const envp[] = {nullptr};

    const pid_t child = ::fork();
    if (child < 0) {
        error = QStringLiteral("fork: ") + QString::fromLocal8Bit(std::strerror(errno));
        ::close(pair[0]);
        ::close(pair[1]);
        folder.reset();
        return false;
    }
    if (child == 0) {
        if (pair[1] == 3)
            ::fcntl(3, F_SETFD, 0);
        else if (::dup2(pair[1], 3) < 0)
            ::_exit(127);
        if (::chdir(folderBytes.constData()) != 0)
            ::_exit(127);
        ::execve(argv[0], argv.data(), envp);
        ::_exit(127);
    }
    ::close(pair[1]);
    channel = pair[0];
    pid = child;

    QByteArray hello;
    if (!receive(hello, 10000) || hello.isEmpty()) {
        error = QStringLiteral("the runner did not start") + (ended.isEmpty() ? QString() : ": " + ended);
        reap(true);
        folder.reset();
        return false;
    }
    if (uint8_t(hello.at(0)) != Runner::RunnerOk || hello.size() != 6) {
        error = QString::fromUtf8(hello.mid(1));
        reap(true);
        ended = error;
        folder.reset();
        return false;
    }
    std::memcpy(&zone, hello.constData() + 1, 4);
    isolated = hello.at(5) != 0;
    // The program is loaded: its folder goes now, so that nothing is left
    // behind even when the simulator itself is killed.
    folder.reset();
    return true;
}

QString PlcRunner::folderPath() const
{
    return folderUsed;
}

void PlcRunner::stop()
{
    reap(true);
    ended.clear();
    folder.reset();
}

bool PlcRunner::request(const QByteArray& message, QByteArray& reply)
{
    if (pid <= 0)
        return false;
    if (::send(channel, message.constData(), size_t(message.size()), MSG_NOSIGNAL) != message.size()) {
        reap(true);
        return false;
    }
    return receive(reply, timeoutMs);
}

bool PlcRunner::receive(QByteArray& reply, int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const int left = waitMs - int(clock.elapsed());
        if (left <= 0) {
            reap(true);
            if (ended.isEmpty() || ended.startsWith(QLatin1String("killed")))
                ended = QStringLiteral("the runner did not answer within %1 ms and was killed").arg(waitMs);
            return false;
        }
        pollfd pfd{channel, POLLIN, 0};
        const int r = ::poll(&pfd, 1, left);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            continue;
        reply.resize(Runner::kMaxMessage);
        const ssize_t got = ::recv(channel, reply.data(), size_t(reply.size()), 0);
        if (got <= 0) {
            reap(false);
            return false;
        }
        reply.resize(int(got));
        return true;
    }
}

void PlcRunner::reap(bool kill)
{
    if (channel >= 0)
        ::close(channel);
    channel = -1;
    if (pid <= 0)
        return;
    if (kill)
        ::kill(pid_t(pid), SIGKILL);
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid_t(pid), &status, 0);
    } while (r < 0 && errno == EINTR);
    if (r == pid_t(pid)) {
        if (WIFSIGNALED(status)) {
            const int sig = WTERMSIG(status);
            ended = sig == SIGALRM ? QStringLiteral("cycle time limit exceeded: the runner was killed (signal %1)").arg(sig)
                    : sig == SIGXCPU ? QStringLiteral("CPU time limit exceeded: the runner was killed (signal %1)").arg(sig)
                                     : QStringLiteral("killed by signal %1").arg(sig);
        } else if (WIFEXITED(status)) {
            ended = QStringLiteral("the runner exited with code %1").arg(WEXITSTATUS(status));
        }
    }
    pid = -1;
    zone = 0;
}

} // namespace DeviceSim

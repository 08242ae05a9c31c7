#pragma once

// Builds the devices of a project one after another on the GUI thread: for
// each device the IEC compiler (compile phase) and then make with the
// device's tool chain (make phase), each as a child process, with the work
// directory and build files prepared around them. Everything the children
// print goes out through printInfoSignals; after each device a loader thread
// reads its debug information, and the build is complete when the last
// device's hand-back arrives (handleCaptureOpt).

#include "code/ieccodemanager.h"

#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>

class QTimer;

namespace ZELStudio {

class DebugHelpThread;

class ZELCompileManager : public QObject
{
    Q_OBJECT
public:
    explicit ZELCompileManager(QObject* parent = nullptr);
    ~ZELCompileManager() override;

    // Starts a build of the devices; false (and nothing started) while a
    // build runs or for an empty list.
    bool compile(QVector<IecFile>& files);
    bool isBuilding() const { return m_building; }

    // Where the compilers and tool chains lie (the program folder).
    void setApplicationDir(const QString& dir);
    QString applicationDir() const { return appDir; }
    // The home the terminal child gets: it holds
    // work/x86_64-unknown-linux-gnu/bin.
    void setLinuxToolRoot(const QString& dir)
    {
        m_linuxToolRoot = dir;
        m_linuxToolRootSet = true;
    }
    QString temporaryDir() const { return tmpDir; }
    QString libraryDir() const { return libDir; }

    // The compiler program and arguments of a device's compile phase (the
    // source file last).
    QString compilerProgram(const IecFile& file) const;
    QStringList compilerArguments(const IecFile& file, const QString& sourceFile) const;

    void startProccess();
    void startProcessByOnset();
    bool createMakefile(const QString& makeDir);
    bool createShFile(const QString& makeDir);
    DebugHelpThread* getOneThread(int fileIndex, const QString& deviceName);

    // The program that stands in for the terminal of the Linux targets.
    static QString terminalProgram();

public slots:
    void readyRead();
    void finished(int exitCode, QProcess::ExitStatus exitStatus);
    void errorOccurred(QProcess::ProcessError error);
    void stateChanged(QProcess::ProcessState) {}
    void handleElfDownSlot(int fileIndex, const QString& text);

signals:
    void printInfoSignals(const QString& text);
    void compileFinishedSignals(bool result);
    void startCompile(bool isStart);
    void currentCompileDeviceSignals(const QString& deviceName);
    void currentCompileState(const QString& state);
    void handleElfDown(int fileIndex, const QString& text);
    void handleCaptureOpt(int deviceNum);
    void printSoftwareErrorInfoSignal(const QString& deviceName, int errorType, const QList<QStringList>& listInfo);

private:
    enum class Step { Normal, Onset };

    const IecFile& current() const { return iecFiles.at(fileIndex); }
    bool simulator() const;
    void runCompilePhase(Step step);
    void runMakePhase(Step step);
    // The source the compiler gets, deciphered into tmpDir; empty (after an
    // "error:" line) when it cannot be made.
    QString prepareSource();
    QString prepareMakeDir();
    void startChild(const QString& program, const QStringList& args, bool terminal);
    // Why a child program cannot be started, before trying; empty when it
    // may be.
    QString missingProgramCause(const QString& program) const;
    // Ends the build after a child could not be started, naming the cause.
    void failedToStart(const QString& cause);
    // A step that ends the device without running a child.
    void failWithoutChild(const QString& message);
    void afterMake(bool failed);
    void startWorker();
    void timing(const QString& format, int level = 0);
    void endBuild();
    void removeStaleTemporaryDirs() const;

    int fileIndex = -1;
    int phase = 1;
    QProcess* process;
    QVector<IecFile> iecFiles;
    QString libDir;
    QString armBinDir;
    QString appDir;
    QString tmpDir;
    QString currentProgram;
    QList<DebugHelpThread*> debugThreads;
    QString output;
    qint64 startTime = 0;

    QString m_linuxToolRoot;
    bool m_linuxToolRootSet = false;
    QTimer* m_soWait;
    int m_soWaits = 0;
    bool m_building = false;
};

} // namespace ZELStudio

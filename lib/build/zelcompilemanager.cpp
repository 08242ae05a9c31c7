#include "zelcompilemanager.h"

#include "base/zelconfig.h"
#include "buildfiles.h"
#include "debughelpthread.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "helpers/fileHelpers.h"
#include "helpers/storedCodeCipher.h"
#include "log/log.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTimer>

namespace ZELStudio {

namespace {

// A setting "is 1" when its text converts to the integer 1 ("01" does).
bool isOne(const char* key)
{
    return ZELConfig::getConfigData(QLatin1String(key)).toInt() == 1;
}

// A setting "reads 1" only when its text is exactly "1".
bool readsOne(const char* key)
{
    return ZELConfig::getConfigData(QLatin1String(key)) == QLatin1String("1");
}

bool customSettings()
{
    return readsOne("compileParameter/debug") && readsOne("compileParameter/modify");
}

bool withLanguageOption()
{
    const QString language = ZELConfig::getConfigData(QStringLiteral("Language/ProgramLanguageId"));
    return language.isEmpty() || language.toInt() == 1;
}

constexpr int kSharedObjectWaits = 15;

QString dataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

ZELCompileManager::ZELCompileManager(QObject* parent)
    : QObject(parent)
    , process(new QProcess(this))
    , m_soWait(new QTimer(this))
{
    setApplicationDir(QCoreApplication::applicationDirPath());
    tmpDir = dataRoot() + QStringLiteral("/projectTmpDir") + QString::number(QCoreApplication::applicationPid());
    libDir = tmpDir + QStringLiteral("/compiler/lib");
    ZELConfig::setConfigData(QStringLiteral("compileParameter/format"), QStringLiteral("1"));
    connect(process, &QProcess::readyRead, this, &ZELCompileManager::readyRead);
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &ZELCompileManager::finished);
    connect(process, &QProcess::errorOccurred, this, &ZELCompileManager::errorOccurred);
    connect(process, &QProcess::stateChanged, this, &ZELCompileManager::stateChanged);
    connect(this, &ZELCompileManager::handleElfDown, this, &ZELCompileManager::handleElfDownSlot, Qt::QueuedConnection);
    m_soWait->setInterval(1000);
    connect(m_soWait, &QTimer::timeout, this, [this] {
        if (QFileInfo::exists(current().buildPath + QStringLiteral("/plc_app.so")) || ++m_soWaits >= kSharedObjectWaits) {
            m_soWait->stop();
            startWorker();
        }
    });
}

ZELCompileManager::~ZELCompileManager()
{
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(3000);
    }
    for (DebugHelpThread* thread : debugThreads)
        thread->wait();
    if (m_building)
        QDir(tmpDir).removeRecursively();
}

void ZELCompileManager::setApplicationDir(const QString& dir)
{
    appDir = dir;
    armBinDir = dir + QStringLiteral("/arm/bin");
    if (!m_linuxToolRootSet)
        m_linuxToolRoot = dir + QStringLiteral("/linux-toolchain");
}

QString ZELCompileManager::terminalProgram()
{
    return QStringLiteral("bash");
}

bool ZELCompileManager::simulator() const
{
    return QSingleton<DebugManager>::getInstance()->getDebugModule()->getIsEnterSimulater();
}

bool ZELCompileManager::compile(QVector<IecFile>& files)
{
    if (m_building || files.isEmpty())
        return false;
    iecFiles = files;
    removeStaleTemporaryDirs();
    m_building = true;
    fileIndex = 0;
    phase = 1;
    emit startCompile(true);
    startProccess();
    return true;
}

QString ZELCompileManager::compilerProgram(const IecFile& file) const
{
    if (customSettings()) {
        const QString own = ZELConfig::getConfigData(QStringLiteral("OnSet_Compile/compilefilepath"));
        if (!own.isEmpty())
            return own;
    }
    return appDir + QStringLiteral("/compiler/") + file.deviceType + QStringLiteral("/OrbitCompiler.exe");
}

QStringList ZELCompileManager::compilerArguments(const IecFile& file, const QString& sourceFile) const
{
    QStringList args;
    if (withLanguageOption())
        args << QStringLiteral("-C");
    if (isOne("compileParameter/ti"))
        args << QStringLiteral("-t");
    if (customSettings()) {
        const BuildFiles::OnsetSettings onset = BuildFiles::OnsetSettings::fromConfig();
        args << QStringLiteral("-D");
        if (onset.ownLibraries())
            args << QStringLiteral("-I") << onset.libDir;
        else if (isOne("compileParameter/format"))
            args << QStringLiteral("-W") << QStringLiteral("-I") << libDir;
        args << QStringLiteral("-T") << file.buildPath;
        QString imported;
        if (readFile(appDir + QStringLiteral("/compiler/lib/externImportedlib.txt"), imported) && !imported.isEmpty())
            args << QStringLiteral("-L") << appDir + QStringLiteral("/compiler/lib");
        if (!onset.compileCmd.isEmpty())
            args << onset.compileCmd;
        args << sourceFile;
        return args;
    }
    const bool motion = file.deviceType == QLatin1String("51201") || file.deviceType == QLatin1String("51202");
    if (file.deviceType == QLatin1String("51202") || (file.deviceType == QLatin1String("51201") && simulator()))
        args << QStringLiteral("-g");
    if (motion) {
        args << QStringLiteral("-m");
        int id = -1;
        if (QSingleton<ZELParserManager>::getInstance()->getEtherCATBindTaskID(file.deviceName, id))
            args << QStringLiteral("-B") << QString::number(id);
    }
    if (isOne("compileParameter/debug"))
        args << QStringLiteral("-D");
    if (isOne("compileParameter/format"))
        args << QStringLiteral("-W");
    args << QStringLiteral("-I") << libDir << QStringLiteral("-T") << file.buildPath;
    QString imported;
    if (readFile(appDir + QStringLiteral("/compiler/lib/externImportedlib.txt"), imported) && !imported.isEmpty())
        args << QStringLiteral("-L") << appDir + QStringLiteral("/compiler/lib");
    args << sourceFile;
    return args;
}

void ZELCompileManager::startProccess()
{
    startTime = QDateTime::currentMSecsSinceEpoch();
    emit currentCompileState(tr("Building compilation environment"));
    if (customSettings()) {
        startProcessByOnset();
        return;
    }
    if (phase == 1)
        runCompilePhase(Step::Normal);
    else
        runMakePhase(Step::Normal);
}

void ZELCompileManager::startProcessByOnset()
{
    if (phase == 1)
        runCompilePhase(Step::Onset);
    else
        runMakePhase(Step::Onset);
}

QString ZELCompileManager::prepareSource()
{
    const IecFile& d = current();
    QString text;
    if (!createHideDirectory(tmpDir, true) || !readFile(d.stFilePath, text))
        return QString();
    const QString path = tmpDir + QStringLiteral("/project.st");
    bool ok = false;
    const QString plain = dataDecryption(text, &ok);
    if (!ok || !writeFile(path, plain))
        return QString();
    return path;
}

void ZELCompileManager::runCompilePhase(Step step)
{
    const IecFile d = current();
    emit currentCompileDeviceSignals(d.deviceName);
    const QString nameProblem = BuildFiles::deviceNameProblem(d.deviceName);
    if (!nameProblem.isEmpty()) {
        failWithoutChild(tr("error: The device '%1' cannot be built: %2.").arg(d.deviceName, nameProblem));
        return;
    }
    if (!d.saveError.isEmpty()) {
        failWithoutChild(tr("error: The code of device '%1' was not stored: %2").arg(d.deviceName, d.saveError));
        return;
    }
    // The build deletes and writes files in the work directory: only in a
    // real folder of the project.
    QString projectDir = QSingleton<ZELParserManager>::getInstance()->getProjectDirectoryPath();
    if (projectDir.isEmpty())
        projectDir = QFileInfo(QFileInfo(d.buildPath).absolutePath()).absolutePath();
    const QString folderProblem = BuildFiles::workDirectoryProblem(d.buildPath, projectDir);
    if (!folderProblem.isEmpty()) {
        failWithoutChild(tr("error: The build folder of device '%1' cannot be used: %2.").arg(d.deviceName, folderProblem));
        return;
    }
    const QString source = prepareSource();
    if (source.isEmpty()) {
        failWithoutChild(tr("error: The code of device '%1' could not be prepared for the compiler.").arg(d.deviceName));
        return;
    }
    const bool withSharedObjects = step == Step::Normal;
    deleteFiles(d.buildPath, {QStringLiteral("*.h"), QStringLiteral("*.c"), QStringLiteral("Makefile")});
    // The batch file is kept for the work directory's users; the clean-up
    // itself is done here, only inside the real work directory.
    BuildFiles::writeTextFile(d.buildPath + QStringLiteral("/del.bat"), BuildFiles::delBatText(d.buildPath, withSharedObjects));
    BuildFiles::cleanWorkDirectory(d.buildPath, withSharedObjects);
    timing(QStringLiteral("[%1]Build directory cleared [%2]ms"));
    if (step == Step::Normal) {
        const QList<QStringList> overruns =
            QSingleton<IECCodeManager>::getInstance()->getConfigurationIOAddressCxceedInfo(d.deviceName);
        if (!overruns.isEmpty()) {
            emit printSoftwareErrorInfoSignal(d.deviceName, 4, overruns);
            finished(-1, QProcess::CrashExit);
            return;
        }
    }
    startChild(compilerProgram(d), compilerArguments(d, source), false);
}

QString ZELCompileManager::prepareMakeDir()
{
    const IecFile& d = current();
    if (isExistSuffixFile(d.buildPath, {QStringLiteral("*.h"), QStringLiteral("*.c")}))
        return d.buildPath;
    if (createHideDirectory(tmpDir, false))
        BuildFiles::copyFileByDir(d.buildPath, tmpDir);
    return tmpDir;
}

void ZELCompileManager::runMakePhase(Step step)
{
    const IecFile d = current();
    const QString makeDir = prepareMakeDir();
    auto* store = QSingleton<ZELParserManager>::getInstance();
    const BuildFiles::OnsetSettings onset = BuildFiles::OnsetSettings::fromConfig();
    if (step == Step::Onset || isOne("compileParameter/debug")) {
        const QString libraries = step == Step::Onset && onset.ownLibraries() ? onset.libDir : libDir;
        for (const IecFile& file : qAsConst(iecFiles))
            BuildFiles::copyDirectoryFiles(libraries, file.buildPath + QStringLiteral("/lib"), true);
    }
    if (step == Step::Onset || d.deviceType == QLatin1String("50001")) {
        const auto tasks = store->getTasks(d.deviceName);
        if (!tasks.empty())
            BuildFiles::writeTextFile(makeDir + QStringLiteral("/TASKOFFSET.h"), BuildFiles::taskOffsetText(tasks));
    }
    store->generateAxisMappingFileByMC(makeDir, d.deviceName);
    if (isOne("compileParameter/ti"))
        BuildFiles::writeTextFile(makeDir + QStringLiteral("/task.c"), BuildFiles::taskCText());

    QString program;
    bool terminal = false;
    if (step == Step::Onset || d.deviceType == QLatin1String("50001"))
        program = QStringLiteral("make");
    else if (d.deviceType == QLatin1String("51201"))
        terminal = simulator();
    else if (d.deviceType == QLatin1String("51202"))
        terminal = true;
    if (terminal)
        program = terminalProgram();
    else if (d.deviceType == QLatin1String("51201") && step == Step::Normal)
        program = QStringLiteral("make");

    if (step == Step::Onset && onset.ownMakefile())
        QFile::copy(onset.makefilePath, makeDir + QStringLiteral("/Makefile"));
    else
        createMakefile(makeDir);
    QStringList args;
    if (terminal) {
        createShFile(makeDir);
        args << QStringLiteral("-e") << makeDir + QStringLiteral("/make.sh");
    } else if (!program.isEmpty()) {
        args << QStringLiteral("-j") << QStringLiteral("-f") << makeDir + QStringLiteral("/Makefile") << QStringLiteral("-s");
    }
    timing(QStringLiteral("[%1]Makefile generated [%2]ms"));
    startChild(program, args, terminal);
}

bool ZELCompileManager::createMakefile(const QString& makeDir)
{
    if (fileIndex < 0 || fileIndex >= iecFiles.size())
        return false;
    BuildFiles::MakefileInput in;
    in.deviceType = current().deviceType;
    in.workDir = current().buildPath;
    in.makeDir = makeDir;
    in.appDir = appDir;
    in.libDir = libDir;
    in.debug = isOne("compileParameter/debug");
    in.simulator = simulator();
    const QString text = customSettings() ? BuildFiles::onsetMakefileText(in, BuildFiles::OnsetSettings::fromConfig())
                                          : BuildFiles::makefileText(in);
    return BuildFiles::writeTextFile(makeDir + QStringLiteral("/Makefile"), text);
}

bool ZELCompileManager::createShFile(const QString& makeDir)
{
    return BuildFiles::writeTextFile(makeDir + QStringLiteral("/make.sh"), BuildFiles::makeShText(makeDir));
}

QString ZELCompileManager::missingProgramCause(const QString& program) const
{
    if (program.isEmpty())
        return tr("No tool chain is known for the device type %1.").arg(current().deviceType);
    // A program named by its path must be there; one found on the search
    // path is left to the start to report.
    if (QFileInfo(program).isAbsolute()) {
        const QFileInfo file(program);
        if (!file.isFile())
            return tr("The program %1 does not exist.").arg(QDir::toNativeSeparators(program));
        if (!file.isExecutable())
            return tr("The program %1 cannot be run.").arg(QDir::toNativeSeparators(program));
    }
    return QString();
}

void ZELCompileManager::startChild(const QString& program, const QStringList& args, bool terminal)
{
    startTime = QDateTime::currentMSecsSinceEpoch();
    emit currentCompileState(tr("Generating executable files"));
    currentProgram = program;
    output.clear();
    const QString missing = missingProgramCause(program);
    if (!missing.isEmpty()) {
        failedToStart(missing);
        return;
    }
    process->setWorkingDirectory(appDir);
    process->setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (terminal) // the Linux tool chain lies under the terminal's home
        env.insert(QStringLiteral("HOME"), m_linuxToolRoot);
    process->setProcessEnvironment(env);
    process->start(program, args, QIODevice::ReadWrite);
}

void ZELCompileManager::failWithoutChild(const QString& message)
{
    emit printInfoSignals(message);
    finished(-1, QProcess::CrashExit);
}

void ZELCompileManager::readyRead()
{
    QByteArray bytes = process->readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    output += QString::fromUtf8(bytes);
}

void ZELCompileManager::finished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (!m_building)
        return;
    const bool failed = exitCode != 0 || exitStatus == QProcess::CrashExit;
    if (!output.isEmpty()) {
        if (currentProgram == QLatin1String("make") && !isOne("compileParameter/debug") && failed)
            emit printInfoSignals(QStringLiteral("Internal compiler make error!"));
        emit printInfoSignals(output);
        output.clear();
    }
    if (failed) {
        if (fileIndex >= 0 && fileIndex < iecFiles.size())
            deleteFiles(current().buildPath, {QStringLiteral("*.elf")});
        phase = 2;
        emit compileFinishedSignals(false);
        timing(QStringLiteral("[%1]Compilation failed [%2]ms"), 2);
    } else if (phase != 2) {
        phase = 2;
        timing(QStringLiteral("[%1]Compiled [%2]ms"));
        startProccess();
        return;
    }
    phase = 1;
    afterMake(failed);
}

void ZELCompileManager::afterMake(bool failed)
{
    const IecFile d = current();
    const QString elf = d.buildPath + QStringLiteral("/task.elf");
    if (isOne("compileParameter/debug") && QFileInfo::exists(elf)) {
        QProcess dump;
        dump.setWorkingDirectory(appDir);
        dump.setStandardOutputFile(d.buildPath + QStringLiteral("/taskdump.txt"), QIODevice::Append);
        dump.setStandardErrorFile(d.buildPath + QStringLiteral("/taskdump.txt"), QIODevice::Append);
        dump.start(armBinDir + QStringLiteral("/arm-none-eabi-objdump"), {QStringLiteral("-D"), QStringLiteral("-S"), elf});
        dump.waitForFinished(30000);
    }
    timing(QStringLiteral("[%1]make run [%2]ms"));
    const bool sharedObject = d.deviceType == QLatin1String("51202")
                              || (d.deviceType == QLatin1String("51201") && simulator());
    if (!failed && sharedObject && !QFileInfo::exists(d.buildPath + QStringLiteral("/plc_app.so"))) {
        // The terminal may hand back before the object is written; wait
        // without blocking the window.
        m_soWaits = 0;
        m_soWait->start();
        return;
    }
    startWorker();
}

void ZELCompileManager::startWorker()
{
    startTime = QDateTime::currentMSecsSinceEpoch();
    getOneThread(fileIndex, current().deviceName)->start(QThread::InheritPriority);
    ++fileIndex;
    if (fileIndex < iecFiles.size())
        startProccess();
}

DebugHelpThread* ZELCompileManager::getOneThread(int index, const QString& deviceName)
{
    for (DebugHelpThread* thread : qAsConst(debugThreads)) {
        if (!thread->isBusy() && !thread->isRunning()) {
            thread->setDevice(index, deviceName);
            return thread;
        }
    }
    auto* thread = new DebugHelpThread(index, deviceName, this);
    connect(thread, &DebugHelpThread::handleElfDown, this, &ZELCompileManager::handleElfDown, Qt::DirectConnection);
    debugThreads.append(thread);
    return thread;
}

void ZELCompileManager::errorOccurred(QProcess::ProcessError error)
{
    phase = 2;
    if (error == QProcess::FailedToStart) {
        failedToStart(tr("%1 could not be started: %2")
                          .arg(QDir::toNativeSeparators(currentProgram), process->errorString()));
        return;
    }
    QString message;
    switch (error) {
    case QProcess::Crashed: message = QStringLiteral("error: C0502: Program run crashed."); break;
    case QProcess::Timedout: message = QStringLiteral("error: C0503: Program run timeout."); break;
    case QProcess::ReadError:
    case QProcess::WriteError: message = QStringLiteral("error: C0504: Program run failed."); break;
    default: message = QStringLiteral("error: C0500: Program unknown error."); break;
    }
    emit printInfoSignals(message);
    emit startCompile(false);
}

void ZELCompileManager::failedToStart(const QString& cause)
{
    // Nothing follows a failed start: the build ends here, and it has ended
    // before anyone hears of it, so that they see no build running.
    m_building = false;
    QDir(tmpDir).removeRecursively();
    emit printInfoSignals(QStringLiteral("error: C0501: Program startup failed."));
    emit printInfoSignals(cause);
    emit startCompile(false);
}

void ZELCompileManager::handleElfDownSlot(int index, const QString& text)
{
    if (!text.isEmpty()) {
        emit printInfoSignals(text);
        if (index >= 0 && index < iecFiles.size()) {
            const qint64 ms = QDateTime::currentMSecsSinceEpoch() - startTime;
            const QString line = QStringLiteral("[%1]ELF debug information read [%2]ms").arg(iecFiles.at(index).deviceName).arg(ms);
            ZELLogger::writeLogInfo(0, line, false);
            if (readsOne("compileParameter/debug"))
                emit printInfoSignals(line);
        }
    }
    startTime = QDateTime::currentMSecsSinceEpoch();
    if (m_building && index + 1 >= iecFiles.size())
        endBuild();
}

void ZELCompileManager::endBuild()
{
    QDir(tmpDir).removeRecursively();
    m_building = false;
    emit handleCaptureOpt(iecFiles.size());
}

void ZELCompileManager::timing(const QString& format, int level)
{
    const QString line = format.arg(current().deviceName).arg(QDateTime::currentMSecsSinceEpoch() - startTime);
    ZELLogger::writeLogInfo(level, line, false);
    if (readsOne("compileParameter/debug"))
        emit printInfoSignals(line);
}

void ZELCompileManager::removeStaleTemporaryDirs() const
{
    const QFileInfoList dirs = QDir(dataRoot()).entryInfoList({QStringLiteral("projectTmpDir*")},
                                                            QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& dir : dirs) {
        bool ok = false;
        const qint64 pid = dir.fileName().mid(int(qstrlen("projectTmpDir"))).toLongLong(&ok);
        if (ok && pid != QCoreApplication::applicationPid() && !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid))
            && !dir.isSymLink())
            QDir(dir.absoluteFilePath()).removeRecursively();
    }
}

} // namespace ZELStudio

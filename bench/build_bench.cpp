// Build pipeline and output pane costs against their plain peers, measured
// in the same run.

#include "base/zelconfig.h"
#include "buildfiles.h"
#include "helpers/storedCodeCipher.h"
#include "zelcompileinfoviewer.h"
#include "zelcompilemanager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace ZELStudio;

namespace {

// A program of the given number of POUs: every fourth a PROGRAM with its
// instance in the task, calling the three FUNCTIONs after it. A program
// instance takes room in the PLC's 64 KiB variable zone and functions do
// not, so the mix fits the zone at 10,000 POUs (2,500 instances), which
// 10,000 program instances (160 KiB) never would.
QString program(int pous)
{
    QString st;
    for (int i = 0; i < pous; ++i) {
        if (i % 4 == 0) {
            QString calls;
            for (int f = i + 1; f < qMin(i + 4, pous); ++f)
                calls += QStringLiteral("    X := F%1(X);\n").arg(f);
            st += QStringLiteral("PROGRAM P%1\nVAR\n    X : DINT;\n    Y : REAL;\nEND_VAR\n    X := X + %1;\n%2"
                                 "    IF X > 1000 THEN\n        X := 0;\n    END_IF;\n    Y := Y + 0.5;\nEND_PROGRAM\n\n")
                      .arg(i)
                      .arg(calls);
        } else {
            st += QStringLiteral("FUNCTION F%1 : DINT\nVAR_INPUT\n    A : DINT;\nEND_VAR\n    IF A > %1 THEN\n"
                                 "        F%1 := A - 1;\n    ELSE\n        F%1 := A + 1;\n    END_IF;\nEND_FUNCTION\n\n")
                      .arg(i);
        }
    }
    st += QStringLiteral("CONFIGURATION config\n\tRESOURCE resource1 ON PLC\n\tTASK Main(INTERVAL := t#10ms,PRIORITY := 1);\n");
    for (int i = 0; i < pous; i += 4)
        st += QStringLiteral("\tPROGRAM I%1 WITH Main : P%1;\n").arg(i);
    st += QStringLiteral("\tEND_RESOURCE\nEND_CONFIGURATION\n");
    return st;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

qint64 viaPipeline(const QString& root, const QString& code, bool* ok)
{
    IecFile file;
    file.deviceName = QStringLiteral("MC1");
    file.deviceType = QStringLiteral("51202");
    file.buildPath = root + QStringLiteral("/MC1/build");
    file.stFilePath = file.buildPath + QStringLiteral("/project.st");
    QDir().mkpath(file.buildPath);
    write(file.stFilePath, dataEncryption(code).toUtf8());
    ZELCompileManager manager;
    bool failed = false;
    QObject::connect(&manager, &ZELCompileManager::compileFinishedSignals, [&failed](bool) { failed = true; });
    QEventLoop loop;
    QObject::connect(&manager, &ZELCompileManager::handleCaptureOpt, &loop, &QEventLoop::quit);
    QVector<IecFile> files{file};
    QElapsedTimer timer;
    timer.start();
    manager.compile(files);
    loop.exec();
    const qint64 ms = timer.elapsed();
    *ok = !failed && QFile::exists(file.buildPath + QStringLiteral("/plc_app.so"));
    return ms;
}

qint64 direct(const QString& root, const QString& code, bool* ok)
{
    const QString app = QCoreApplication::applicationDirPath();
    const QString work = root + QStringLiteral("/direct/build");
    const QString lib = root + QStringLiteral("/direct/lib");
    QDir().mkpath(work);
    write(root + QStringLiteral("/direct/project.st"), code.toUtf8());
    QElapsedTimer timer;
    timer.start();
    QProcess compiler;
    compiler.setWorkingDirectory(app);
    compiler.start(app + QStringLiteral("/compiler/51202/OrbitCompiler.exe"),
                   {"-C", "-g", "-m", "-W", "-I", lib, "-T", work, root + QStringLiteral("/direct/project.st")});
    compiler.waitForFinished(-1);
    if (compiler.exitCode() != 0)
        std::fprintf(stderr, "compiler: %s\n", compiler.readAllStandardError().right(2000).constData());
    BuildFiles::MakefileInput in;
    in.deviceType = QStringLiteral("51202");
    in.workDir = work;
    in.makeDir = work;
    in.appDir = app;
    in.libDir = lib;
    BuildFiles::writeTextFile(work + QStringLiteral("/Makefile"), BuildFiles::makefileText(in));
    QProcess make;
    make.setWorkingDirectory(app);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), app + QStringLiteral("/linux-toolchain"));
    make.setProcessEnvironment(env);
    make.start(QStringLiteral("make"), {"-j", "-f", work + QStringLiteral("/Makefile"), "-s"});
    make.waitForFinished(-1);
    if (make.exitCode() != 0)
        std::fprintf(stderr, "make: %s\n", make.readAllStandardError().right(2000).constData());
    const qint64 ms = timer.elapsed();
    *ok = compiler.exitCode() == 0 && make.exitCode() == 0 && QFile::exists(work + QStringLiteral("/plc_app.so"));
    return ms;
}

} // namespace

//   build_bench [pous ...]   (200)
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The POU counts to build, one row each (200 without arguments).
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (counts.isEmpty())
        counts.append(200);
    bool allOk = true;
    for (int pous : qAsConst(counts)) {
        QTemporaryDir root;
        const QString code = program(pous);
        bool pipelineOk = false, directOk = false;
        const qint64 directMs = direct(root.path(), code, &directOk);
        const qint64 pipelineMs = viaPipeline(root.path(), code, &pipelineOk);
        std::printf("%d-POU 51202 program: pipeline %lld ms%s, same command lines directly %lld ms%s, ratio %.2f\n",
                    pous, pipelineMs, pipelineOk ? "" : " (FAILED)", directMs, directOk ? "" : " (FAILED)",
                    directMs > 0 ? double(pipelineMs) / double(directMs) : 0.0);
        std::fflush(stdout);
        allOk = allOk && pipelineOk && directOk;
    }

    const QString line = QStringLiteral("%s-%s..%s-%s: error: C0046: Identifier '%s' not defined.[12#&#5#&#12#&#9#&#xyz]");
    const int lines = 10000;
    QElapsedTimer timer;
    ZELCompileInfoViewer pane;
    pane.currentCompileDeviceSlots(QStringLiteral("MC1"));
    timer.start();
    for (int i = 0; i < lines; ++i)
        pane.printInfoSlots(line);
    const qint64 paneMs = timer.elapsed();
    QPlainTextEdit plain;
    timer.restart();
    for (int i = 0; i < lines; ++i)
        plain.appendPlainText(line);
    const qint64 plainMs = timer.elapsed();
    std::printf("10000 coded lines: output pane %lld ms, plain text pane %lld ms, ratio %.2f\n", paneMs, plainMs,
                plainMs > 0 ? double(paneMs) / double(plainMs) : 0.0);
    return allOk ? 0 : 1;
}

#pragma once

// Runs the IEC compiler of the build tree (the PLC type 50001 kit) over a
// structured text program, for tests that check the compiler takes what
// the program generates. The test target depends on `orbitcompiler`.

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace VelmoraTest {

// Writes source to workDir/project.st and compiles it there (the compiled
// files land beside it). Empty when the compiler accepted it; otherwise
// what went wrong: the compiler's messages, or why it did not run.
inline QString iecCompilerProblem(const QString& source, const QString& workDir)
{
    QFile file(workDir + QStringLiteral("/project.st"));
    if (!file.open(QIODevice::WriteOnly) || file.write(source.toUtf8()) < 0)
        return QStringLiteral("cannot write ") + file.fileName();
    file.close();
    QProcess compiler;
    compiler.start(QStringLiteral(VELMORA_PROGRAM_DIR "/compiler/50001/OrbitCompiler.exe"),
                   {QStringLiteral("-T"), workDir, file.fileName()});
    if (!compiler.waitForFinished(120000))
        return QStringLiteral("the compiler did not finish: ") + compiler.errorString();
    if (compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0)
        return QString();
    return QString::fromUtf8(compiler.readAllStandardOutput() + compiler.readAllStandardError());
}

} // namespace VelmoraTest

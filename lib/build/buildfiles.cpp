#include "buildfiles.h"

#include "base/zelconfig.h"
#include "helpers/fileHelpers.h"
#include "helpers/storedCodeCipher.h"
#include "log/log.h"
#include "pou.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace ZELStudio {
namespace BuildFiles {

namespace {

bool is(const QString& type, std::initializer_list<const char*> types)
{
    for (const char* t : types)
        if (type == QLatin1String(t))
            return true;
    return false;
}

} // namespace

OnsetSettings OnsetSettings::fromConfig()
{
    OnsetSettings s;
    s.makefilePath = ZELConfig::getConfigData(QStringLiteral("OnSet_Make/makefilepath"));
    s.libDir = ZELConfig::getConfigData(QStringLiteral("OnSet_Make/libdir"));
    s.platformFlags = ZELConfig::getConfigData(QStringLiteral("OnSet_Make/platformflags"));
    s.cflags = ZELConfig::getConfigData(QStringLiteral("OnSet_Make/cflags"));
    s.gccDir = ZELConfig::getConfigData(QStringLiteral("OnSet_Make/gccdir"));
    s.ldsFilePath = ZELConfig::getConfigData(QStringLiteral("OnSet_LDS/ldsfilepath"));
    s.compileFilePath = ZELConfig::getConfigData(QStringLiteral("OnSet_Compile/compilefilepath"));
    s.compileCmd = ZELConfig::getConfigData(QStringLiteral("OnSet_Compile/compilecmd"));
    return s;
}

QStringList cleanPatterns(bool withSharedObjects)
{
    QStringList p{"*.c", "*.h", "*.o", "*.bin", "*.elf", "*.txt", "*.map"};
    if (withSharedObjects)
        p << QStringLiteral("*.so");
    p << QStringLiteral("Makefile");
    return p;
}

QString delBatText(const QString& workDir, bool withSharedObjects)
{
    QString t = QStringLiteral("@echo off\n");
    t += QStringLiteral("cd /d \"%1\"\n").arg(workDir);
    t += QStringLiteral("del /q ") + cleanPatterns(withSharedObjects).join(QLatin1Char(' ')) + QStringLiteral(" \n");
    t += QStringLiteral("set folder=\"./lib\"\n");
    t += QStringLiteral("rmdir /s /q %folder%");
    return t;
}

QString taskOffsetText(const std::vector<std::shared_ptr<Task>>& tasks)
{
    QString t;
    for (const auto& task : tasks) {
        if (!task)
            continue;
        const QString name = task->name.toUpper();
        const QString capture = QStringLiteral("#define %1__INPUTCAPTURE 0x%2\n")
                                    .arg(name)
                                    .arg(quint32(task->inputCapture.toInt()), 8, 16, QLatin1Char('0'));
        if (task->kind == IntervalTask)
            t += QStringLiteral("#define %1__OFFSET %2\n").arg(name).arg(task->offset.toInt()) + capture;
        else if (task->kind == FreeRunningTask)
            t += capture;
    }
    return t;
}

QString taskCText()
{
    return QStringLiteral("#define STATIC \n#define ARM32 \n#include \"UserType.h\" \n#include \"PLCTask.h\" \n"
                          "int UnusedTask(void) \n{\n return 0;\n }");
}

QString toolDirectory(const MakefileInput& in)
{
    static const QString linuxTools = QStringLiteral("$(HOME)/work/x86_64-unknown-linux-gnu/bin");
    if (in.deviceType == QLatin1String("50001"))
        return in.appDir + QStringLiteral("/arm/bin");
    if (in.deviceType == QLatin1String("51201"))
        return in.simulator ? linuxTools : in.appDir + QStringLiteral("/arm-linux/bin");
    if (in.deviceType == QLatin1String("51202"))
        return linuxTools;
    return QString();
}

QString makefileText(const MakefileInput& in)
{
    const QString& type = in.deviceType;
    const bool mcu = type == QLatin1String("50001");
    const bool linux = is(type, {"51201", "51202"});
    const bool armLinux = type == QLatin1String("51201") && !in.simulator;
    const QString h = in.debug ? in.workDir + QStringLiteral("/lib") : in.libDir;
    QStringList l;
    l << "DIR=" + in.workDir << "TMPDIR=" + in.makeDir << "GDIR=" + toolDirectory(in) << "HDIR=" + h;
    if (linux)
        l << "HDIR2=" + h + "/HaldenStudio/libs" << "HDIR3=" + h + "/HaldenStudio/libs/common"
          << "HDIR4=" + h + "/HaldenStudio/libs/components";
    l << "SRC=$(wildcard $(TMPDIR)/*.c)" << "OBJ=$(patsubst %.c, %.o, $(SRC))";
    if (mcu)
        l << "LIBM=$(wildcard $(HDIR)/gcc/libm.a)" << "LIBC=$(wildcard $(HDIR)/gcc/libc.a)"
          << "LIBGCC=$(wildcard $(HDIR)/gcc/libgcc/libgcc.a)" << "LIBNOSYS=$(wildcard $(HDIR)/gcc/libgcc/libnosys.a)"
          << "LIBAPP=$(wildcard $(HDIR)/gcc/libapp/*.a)";
    if (linux)
        l << (armLinux ? "LIBAPP=$(wildcard $(HDIR)/arm/*.a)" : "LIBAPP=$(wildcard $(HDIR)/ubuntu/*.a)");
    if (mcu)
        l << "CC=arm-none-eabi-gcc" << "LD=arm-none-eabi-ld" << "OBJDUMP=arm-none-eabi-objdump"
          << "OBJCOPY=arm-none-eabi-objcopy" << "CFLAGS=-gdwarf-4 -w" << "" << "ALL:$(DIR)/task.bin";
    if (linux)
        l << (armLinux ? "CC=arm-linux-gnueabihf-gcc" : "CC=x86_64-unknown-linux-gnu-gcc") << "LDFLAGS=-shared"
          << "CFLAGS=-Wall -fPIC -gdwarf-4 -w" << "" << "ALL:$(DIR)/plc_app.so";
    l << "$(TMPDIR)/%.o:$(TMPDIR)/%.c";
    const QString link = "\t$(GDIR)/$(LD) -T $(HDIR)/stm32h743IO.lds $^ $(LIBAPP) $(LIBM) $(LIBC) $(LIBNOSYS) $(LIBGCC) -o $@";
    if (mcu)
        l << "\t$(GDIR)/$(CC) $(CFLAGS) -c $< -o $@ -I $(HDIR) -mthumb -march=armv7-m -mfloat-abi=hard "
             "-mfpu=fpv5-sp-d16 -specs=nosys.specs"
          << "" << "$(DIR)/task.elf:$(OBJ)" << (in.debug ? link + " -Map $(DIR)/out.map" : link) << ""
          << "$(DIR)/task.bin:$(DIR)/task.elf" << "\t$(GDIR)/$(OBJCOPY) -O binary $< $@" << "";
    if (linux)
        l << (armLinux ? "\t$(GDIR)/$(CC) $(CFLAGS) -c $< -o $@ -I $(HDIR) -I $(HDIR2) -I $(HDIR3) -I $(HDIR4) "
                         "-mthumb -march=armv7-a -mfloat-abi=hard -mfpu=vfpv3-d16"
                       : "\t$(GDIR)/$(CC) $(CFLAGS) -c $< -o $@ -I $(HDIR) -I $(HDIR2) -I $(HDIR3) -I $(HDIR4)")
          << "" << "$(DIR)/plc_app.so: $(OBJ)" << "\t$(GDIR)/$(CC) $(LDFLAGS) -o $@ $^ $(LIBAPP)" << "";
    l << "" << "clean:";
    if (mcu)
        l << "\trm -rf $(OBJ) $(DIR)/task.elf $(DIR)/task.bin $(DIR)/taskdump.txt";
    if (linux)
        l << "\trm -rf $(OBJ) $(DIR)/plc_app.so ";
    l << ".PHONY:clean ALL";
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString onsetMakefileText(const MakefileInput& in, const OnsetSettings& s)
{
    auto orDefault = [](const QString& value, const QString& fallback) { return value.isEmpty() ? fallback : value; };
    QStringList l;
    l << "DIR=" + in.workDir << "TMPDIR=" + in.makeDir << "GDIR=" + orDefault(s.gccDir, in.appDir + "/arm/bin")
      << "HDIR=" + orDefault(s.libDir, in.workDir + "/lib") << "SRC=$(wildcard $(TMPDIR)/*.c)"
      << "LIBM=$(wildcard $(HDIR)/gcc/libm.a)" << "LIBC=$(wildcard $(HDIR)/gcc/libc.a)"
      << "LIBGCC=$(wildcard $(HDIR)/gcc/libgcc/libgcc.a)" << "LIBNOSYS=$(wildcard $(HDIR)/gcc/libgcc/libnosys.a)"
      << "LIBAPP=$(wildcard $(HDIR)/gcc/libapp/*.a)" << "OBJ=$(patsubst %.c, %.o, $(SRC))"
      << "CC=arm-none-eabi-gcc" << "LD=arm-none-eabi-ld" << "OBJDUMP=arm-none-eabi-objdump"
      << "OBJCOPY=arm-none-eabi-objcopy" << "CFLAGS=" + orDefault(s.cflags, "-gdwarf-4 -w") << ""
      << "ALL:$(DIR)/task.bin" << "$(TMPDIR)/%.o:$(TMPDIR)/%.c"
      << "\t$(GDIR)/$(CC) $(CFLAGS) -c $< -o $@ -I $(HDIR) "
             + orDefault(s.platformFlags, "-mthumb -march=armv7-m -mfloat-abi=hard -mfpu=fpv5-sp-d16 -specs=nosys.specs")
      << "" << "$(DIR)/task.elf:$(OBJ)"
      << "\t$(GDIR)/$(LD) -T " + orDefault(s.ldsFilePath, "$(HDIR)/stm32h743IO.lds")
             + " $^ $(LIBAPP) $(LIBM) $(LIBC) $(LIBNOSYS) $(LIBGCC) -o $@ -Map $(DIR)/out.map"
      << "" << "$(DIR)/task.bin:$(DIR)/task.elf" << "\t$(GDIR)/$(OBJCOPY) -O binary $< $@" << "" << ""
      << "clean:" << "\trm -rf $(OBJ) $(DIR)/task.elf $(DIR)/task.bin $(DIR)/taskdump.txt" << ".PHONY:clean ALL";
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString makeShText(const QString& makeDir)
{
    QString path = makeDir + QStringLiteral("/Makefile");
    path.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QStringLiteral("#!/bin/bash\nexport PATH=/usr/local/bin:/usr/bin:$PATH\nmake -j -f '") + path
           + QLatin1Char('\'');
}

bool writeTextFile(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream << text;
    stream.flush();
    return stream.status() == QTextStream::Ok && file.commit();
}

bool copyFileByDir(const QString& source, const QString& target)
{
    const QFileInfoList entries = QDir(source).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (!entry.suffix().isEmpty())
            continue;
        const QString plain = dataDecryption(entry.fileName());
        const QFileInfo plainName(plain);
        const QString suffix = plainName.suffix();
        if (suffix.compare(QLatin1String("h"), Qt::CaseInsensitive) != 0
            && suffix.compare(QLatin1String("c"), Qt::CaseInsensitive) != 0)
            continue;
        QString base = plainName.completeBaseName();
        if (plain.contains(QLatin1Char('/')) || plain.contains(QLatin1Char('\\'))) {
            ZELLogger::writeLogInfo(1, QStringLiteral("build: skipped the source %1, its name holds a separator")
                                           .arg(entry.fileName()), false);
            continue;
        }
        QString text;
        if (!readFile(entry.absoluteFilePath(), text))
            return false;
        const int dot = base.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            base = base.mid(dot + 1);
        if (!writeFile(target + QLatin1Char('/') + base + QLatin1Char('.') + suffix, dataDecryption(text)))
            return false;
    }
    return true;
}

bool copyDirectoryFiles(const QString& source, const QString& target, bool replace)
{
    QDir targetDir(target);
    if (!targetDir.exists() && !QDir().mkdir(target))
        return false;
    const QFileInfoList entries = QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            if (!copyDirectoryFiles(entry.absoluteFilePath(), to, replace))
                return false;
            continue;
        }
        if (replace && QFileInfo::exists(to))
            QFile::remove(to);
        if (!QFile::copy(entry.absoluteFilePath(), to))
            return false;
    }
    return true;
}

bool cleanWorkDirectory(const QString& workDir, bool withSharedObjects)
{
    const QFileInfo info(workDir);
    if (workDir.isEmpty() || !info.isDir() || info.isSymLink())
        return false;
    deleteFiles(workDir, cleanPatterns(withSharedObjects));
    const QFileInfo lib(workDir + QStringLiteral("/lib"));
    if (lib.isSymLink())
        QFile::remove(lib.filePath());
    else if (lib.isDir())
        DeleteDir(lib.filePath());
    return true;
}

QString workDirectoryProblem(const QString& workDir, const QString& projectDir)
{
    if (workDir.isEmpty() || !QFileInfo(workDir).isDir())
        return QStringLiteral("the build folder does not exist");
    const QString project = QFileInfo(projectDir).canonicalFilePath();
    if (projectDir.isEmpty() || project.isEmpty())
        return QStringLiteral("the project folder does not exist");
    // Walk up from the work directory as written until the project folder:
    // every folder on the way must be a real one.
    QString at = QDir::cleanPath(QFileInfo(workDir).absoluteFilePath());
    for (;;) {
        const QFileInfo info(at);
        if (info.canonicalFilePath() == project)
            break;
        if (info.isSymLink())
            return QStringLiteral("%1 is a link").arg(QDir::toNativeSeparators(at));
        const QString parent = info.absolutePath();
        if (parent == at)
            return QStringLiteral("it lies outside the project folder");
        at = parent;
    }
    if (at == QDir::cleanPath(QFileInfo(workDir).absoluteFilePath()))
        return QStringLiteral("it is the project folder itself");
    const QString resolved = QFileInfo(workDir).canonicalFilePath();
    if (!resolved.startsWith(project + QLatin1Char('/')))
        return QStringLiteral("it lies outside the project folder");
    return QString();
}

QString deviceNameProblem(const QString& name)
{
    if (name.trimmed().isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.count(QLatin1Char('.')) == name.size())
        return QStringLiteral("the name is no folder name");
    for (const QChar c : name)
        if (c.isSpace() || c == QLatin1Char('$') || c == QLatin1Char('#'))
            return QStringLiteral("blanks, \"$\" and \"#\" cannot stand in a build folder name");
    return QString();
}

} // namespace BuildFiles
} // namespace ZELStudio

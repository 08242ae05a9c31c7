// Shared helpers of the OrbitCompiler tests: running the installed compiler,
// writing the Makefiles the build pipeline writes, and reading ELF/DWARF
// through binutils.
#pragma once

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace orbittest {

struct Run {
    int exitCode = -1;
    bool crashed = false;
    QByteArray out;
    QByteArray err;
};

inline QString compilerPath(const QString &type)
{
    return QStringLiteral(VELMORA_PROGRAM_DIR) + "/compiler/" + type + "/OrbitCompiler.exe";
}

inline QString kitPath()
{
    return QStringLiteral(VELMORA_PROGRAM_DIR) + "/compiler/kit";
}

inline QString sample(const QString &name)
{
    return QStringLiteral(VELMORA_TEST_DATA_DIR) + "/" + name + "/project.st";
}

inline Run runProgram(const QString &program, const QStringList &args, const QString &workDir = QString(),
                      int timeoutMs = 60000)
{
    Run r;
    QProcess p;
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.crashed = true;
        return r;
    }
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

inline Run compile(const QString &type, const QStringList &args)
{
    return runProgram(compilerPath(type), args);
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline bool writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(text) == text.size();
}

// The Makefile the build pipeline writes for a device (debug mode off), with
// the given tool directory.
inline QByteArray makefile(const QString &type, const QString &workDir, const QString &toolDir, const QString &libDir)
{
    QStringList l;
    l << "DIR=" + workDir << "TMPDIR=" + workDir << "GDIR=" + toolDir << "HDIR=" + libDir;
    if (type == "50001") {
        l << "SRC=$(wildcard $(TMPDIR)/*.c)" << "OBJ=$(patsubst %.c, %.o, $(SRC))"
          << "LIBM=$(wildcard $(HDIR)/gcc/libm.a)" << "LIBC=$(wildcard $(HDIR)/gcc/libc.a)"
          << "LIBGCC=$(wildcard $(HDIR)/gcc/libgcc/libgcc.a)" << "LIBNOSYS=$(wildcard $(HDIR)/gcc/libgcc/libnosys.a)"
          << "LIBAPP=$(wildcard $(HDIR)/gcc/libapp/*.a)" << "CC=arm-none-eabi-gcc" << "LD=arm-none-eabi-ld"
          << "OBJDUMP=arm-none-eabi-objdump" << "OBJCOPY=arm-none-eabi-objcopy" << "CFLAGS=-gdwarf-4 -w" << ""
          << "ALL:$(DIR)/task.bin" << "$(TMPDIR)/%.o:$(TMPDIR)/%.c"
          << "\t$(GDIR)/$(CC) $(CFLAGS) -c $< -o $@ -I $(HDIR) -mthumb -march=armv7-m -mfloat-abi=hard -mfpu=fpv5-sp-d16 -specs=nosys.specs"
          << "" << "$(DIR)/task.elf:$(OBJ)"
          << "\t$(GDIR)/$(LD) -T $(HDIR)/stm32h743IO.lds $^ $(LIBAPP) $(LIBM) $(LIBC) $(LIBNOSYS) $(LIBGCC) -o $@"
          << "" << "$(DIR)/task.bin:$(DIR)/task.elf" << "\t$(GDIR)/$(OBJCOPY) -O binary $< $@" << "" << ""
          << "clean:" << "\trm -rf $(OBJ) $(DIR)/task.elf $(DIR)/task.bin $(DIR)/taskdump.txt";
    } else {
        l << "HDIR2=" + libDir + "/HaldenStudio/libs" << "HDIR3=" + libDir + "/HaldenStudio/libs/common"
          << "HDIR4=" + libDir + "/HaldenStudio/libs/components" << "SRC=$(wildcard $(TMPDIR)/*.c)"
          << "OBJ=$(patsubst %.c, %.o, $(SRC))" << "LIBAPP=$(wildcard $(HDIR)/ubuntu/*.a)"
          << "CC=x86_64-unknown-linux-gnu-gcc" << "LDFLAGS=-shared" << "CFLAGS=-Wall -fPIC -gdwarf-4 -w" << ""
          << "ALL:$(DIR)/plc_app.so" << "$(TMPDIR)/%.o:$(TMPDIR)/%.c"
          << "\t$(GDIR)/$(CC) $(CFLAGS) -c $< -o $@ -I $(HDIR) -I $(HDIR2) -I $(HDIR3) -I $(HDIR4)" << ""
          << "$(DIR)/plc_app.so: $(OBJ)" << "\t$(GDIR)/$(CC) $(LDFLAGS) -o $@ $^ $(LIBAPP)" << "" << ""
          << "clean:" << "\trm -rf $(OBJ) $(DIR)/plc_app.so ";
    }
    l << ".PHONY:clean ALL";
    return (l.join('\n') + '\n').toUtf8();
}

// One debugging entry as readelf prints it.
struct Die {
    int level = 0;
    quint64 offset = 0;
    QString tag;
    QMap<QString, QString> attrs;
    QString name() const
    {
        const QString v = attrs.value("DW_AT_name");
        const int colon = v.lastIndexOf(QStringLiteral("): "));
        return colon >= 0 ? v.mid(colon + 3).trimmed() : v.trimmed();
    }
    quint64 typeRef() const
    {
        static const QRegularExpression re(QStringLiteral("<0x([0-9a-f]+)>"));
        auto m = re.match(attrs.value("DW_AT_type"));
        return m.hasMatch() ? m.captured(1).toULongLong(nullptr, 16) : 0;
    }
};

struct DwarfInfo {
    QMap<quint64, Die> dies;
    QStringList unitVersions; // "name version" per compilation unit
};

inline DwarfInfo readDwarf(const QString &readelf, const QString &file)
{
    DwarfInfo info;
    Run r = runProgram(readelf, {"--debug-dump=info", "--wide", file});
    static const QRegularExpression dieRe(QStringLiteral("^\\s*<(\\d+)><([0-9a-f]+)>: Abbrev Number: \\d+ \\((DW_TAG_\\w+)\\)"));
    static const QRegularExpression attrRe(QStringLiteral("^\\s*<[0-9a-f]+>\\s+(DW_AT_\\w+)\\s*:\\s*(.*)$"));
    static const QRegularExpression versionRe(QStringLiteral("^\\s*Version:\\s*(\\d+)"));
    Die *current = nullptr;
    QString version;
    for (const QString &line : QString::fromUtf8(r.out).split('\n')) {
        auto v = versionRe.match(line);
        if (v.hasMatch()) {
            version = v.captured(1);
            continue;
        }
        auto d = dieRe.match(line);
        if (d.hasMatch()) {
            Die die;
            die.level = d.captured(1).toInt();
            die.offset = d.captured(2).toULongLong(nullptr, 16);
            die.tag = d.captured(3);
            info.dies.insert(die.offset, die);
            current = &info.dies[die.offset];
            continue;
        }
        auto a = attrRe.match(line);
        if (a.hasMatch() && current) {
            // Newer readelf prints the form first: "(data1) 127".
            QString value = a.captured(2).trimmed();
            if (value.startsWith('(') && value.indexOf(QStringLiteral(") ")) > 0)
                value = value.mid(value.indexOf(QStringLiteral(") ")) + 2);
            current->attrs.insert(a.captured(1), value);
            if (current->tag == "DW_TAG_compile_unit" && a.captured(1) == "DW_AT_name")
                info.unitVersions << current->name() + " " + version;
        }
    }
    return info;
}

// The fields of a section after its name: type, address, offset, size, ...
inline QStringList sectionFields(const QString &readelf, const QString &file, const QString &section)
{
    Run r = runProgram(readelf, {"-S", "-W", file});
    for (const QString &line : QString::fromUtf8(r.out).split('\n')) {
        const QStringList parts = line.simplified().split(' ');
        const int at = parts.indexOf(section);
        if (at >= 0)
            return parts.mid(at + 1);
    }
    return QStringList();
}

// Section names of the table in file order.
inline QStringList sectionNames(const QString &readelf, const QString &file)
{
    Run r = runProgram(readelf, {"-S", "-W", file});
    static const QRegularExpression re(QStringLiteral("^\\s*\\[\\s*\\d+\\]\\s+(\\S+)"));
    QStringList names;
    for (const QString &line : QString::fromUtf8(r.out).split('\n')) {
        auto m = re.match(line);
        if (m.hasMatch())
            names << m.captured(1);
    }
    return names;
}

inline QMap<QString, qulonglong> readOffsets(const QString &path)
{
    QMap<QString, qulonglong> out;
    for (const QString &line : QString::fromUtf8(readAll(path)).split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        if (parts.size() == 2)
            out.insert(parts[0], parts[1].toULongLong());
    }
    return out;
}

// A project built for the x86-64 motion controller as the build pipeline
// builds it (compiler, Makefile, make) and loaded as the simulated PLC loads
// it, to run cycles and read the variable zone.
class MotionProgram {
public:
    // Builds project.st in root; returns what failed, or an empty string.
    QString build(const QString &root, const QByteArray &project)
    {
        const QString gcc = QStandardPaths::findExecutable("gcc");
        const QString make = QStandardPaths::findExecutable("make");
        if (gcc.isEmpty() || make.isEmpty())
            return QStringLiteral("gcc or make is not installed");
        const QString tools = root + "/tools", work = root + "/build", lib = root + "/lib";
        QDir().mkpath(tools);
        QDir().mkpath(work);
        if (!QFile::exists(tools + "/x86_64-unknown-linux-gnu-gcc") && !QFile::link(gcc, tools + "/x86_64-unknown-linux-gnu-gcc"))
            return QStringLiteral("cannot link the tool chain");
        if (!writeText(root + "/project.st", project))
            return QStringLiteral("cannot write the project");
        const Run c = runProgram(compilerPath("51202"), {"-g", "-m", "-I", lib, "-T", work, root + "/project.st"});
        if (c.exitCode != 0)
            return QString::fromUtf8("compile failed: " + c.out);
        if (!writeText(work + "/Makefile", makefile("51202", work, tools, lib)))
            return QStringLiteral("cannot write the Makefile");
        const Run m = runProgram(make, {"-s", "-f", work + "/Makefile"}, root, 120000);
        if (m.exitCode != 0)
            return QString::fromUtf8("make failed: " + m.out + m.err);
        m_offsets = readOffsets(work + "/varoffset.txt");
        m_lib.setFileName(work + "/plc_app.so");
        if (!m_lib.load())
            return m_lib.errorString();
        m_init = reinterpret_cast<int (*)()>(m_lib.resolve("plc_init"));
        m_cycle = reinterpret_cast<int (*)(int, long long)>(m_lib.resolve("plc_cycle"));
        m_zone = reinterpret_cast<unsigned char *(*)()>(m_lib.resolve("plc_zone"));
        if (!m_init || !m_cycle || !m_zone)
            return QStringLiteral("the program lacks its entry points");
        return QString();
    }
    int init() { return m_init(); }
    int cycle(long long nowNs) { return m_cycle(0, nowNs); }
    // The storage of a global of the namespace GVL, or null.
    const unsigned char *global(const QString &name) const
    {
        const QString key = "CONFIG__GVL__" + name;
        return m_offsets.contains(key) ? m_zone() + m_offsets.value(key) : nullptr;
    }
    ~MotionProgram() { m_lib.unload(); }

private:
    QLibrary m_lib;
    QMap<QString, qulonglong> m_offsets;
    int (*m_init)() = nullptr;
    int (*m_cycle)(int, long long) = nullptr;
    unsigned char *(*m_zone)() = nullptr;
};

// A project of one program MAIN run by a cyclic task, with the given
// globals of the namespace GVL ("NAME : TYPE" each) and body.
inline QByteArray programWithGlobals(const QStringList &globals, const QByteArray &locals, const QByteArray &body)
{
    QByteArray externals, declarations;
    for (const QString &g : globals) {
        externals += "    GVL." + g.toUtf8() + ";\n";
        declarations += "    " + g.toUtf8() + ";\n";
    }
    return "PROGRAM MAIN\nVAR_EXTERNAL\n" + externals + "END_VAR\nVAR\n" + locals + "END_VAR\n" + body +
           "END_PROGRAM\nCONFIGURATION config\nNAMESPACE GVL\nVAR_GLOBAL\n" + declarations +
           "END_VAR\nEND_NAMESPACE\nNAMESPACE _TASKOBJ\nVAR_GLOBAL\n    Main : PLCTaskItem;\nEND_VAR\nEND_NAMESPACE\n"
           "RESOURCE resource1 ON PLC\nTASK Main(INTERVAL := t#10ms,PRIORITY := 1);\nPROGRAM Main_inst1 WITH Main : MAIN;\n"
           "END_RESOURCE\nEND_CONFIGURATION\n";
}

} // namespace orbittest

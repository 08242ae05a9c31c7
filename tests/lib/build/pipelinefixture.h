#pragma once

// A small project on disk for the build tests: devices with their stored,
// enciphered code, and a recorder of everything the build pipeline signals.

#include "base/zelconfig.h"
#include "code/ieccodemanager.h"
#include "helpers/storedCodeCipher.h"
#include "zelcompilemanager.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

namespace buildtest {

inline QString sampleText(const QString& name)
{
    QFile f(QStringLiteral(VELMORA_ORBIT_DATA_DIR) + "/" + name + "/project.st");
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

inline QString badText()
{
    return QStringLiteral("PROGRAM x\nVAR a : INT; END_VAR\n a := xyz;\nEND_PROGRAM\n");
}

// Settings the build reads; absent keys mean "not set".
inline void setSetting(const QString& key, const QString& value)
{
    QSettings s(ZELConfig::getConfigPath(), QSettings::IniFormat);
    if (value.isNull())
        s.remove(key);
    else
        s.setValue(key, value);
    s.sync();
}

inline void resetSettings()
{
    for (const char* key : {"compileParameter/debug", "compileParameter/modify", "compileParameter/ti",
                            "Language/ProgramLanguageId", "OnSet_Make/makefilepath", "OnSet_Make/libdir",
                            "OnSet_Compile/compilecmd", "OnSet_Compile/compilefilepath"})
        setSetting(QString::fromLatin1(key), QString());
    setSetting(QStringLiteral("compileParameter/format"), QStringLiteral("1"));
}

class Project
{
public:
    ZELStudio::IecFile device(const QString& name, const QString& type, const QString& code)
    {
        ZELStudio::IecFile f;
        f.deviceName = name;
        f.deviceType = type;
        f.buildPath = dir.path() + "/" + name + "/build";
        f.stFilePath = f.buildPath + "/project.st";
        QDir().mkpath(f.buildPath);
        QFile st(f.stFilePath);
        st.open(QIODevice::WriteOnly);
        st.write(ZELStudio::dataEncryption(code).toUtf8());
        return f;
    }
    QTemporaryDir dir;
};

// Everything the pipeline signals, as "name:argument" texts in order.
class Recorder
{
public:
    explicit Recorder(ZELStudio::ZELCompileManager& m)
    {
        using M = ZELStudio::ZELCompileManager;
        QObject::connect(&m, &M::printInfoSignals, [this](const QString& t) { log << "print:" + t; });
        QObject::connect(&m, &M::compileFinishedSignals, [this](bool r) { log << QString("finished:%1").arg(r); });
        QObject::connect(&m, &M::startCompile, [this](bool s) { log << QString("start:%1").arg(s); });
        QObject::connect(&m, &M::currentCompileDeviceSignals, [this](const QString& d) { log << "device:" + d; });
        QObject::connect(&m, &M::currentCompileState, [this](const QString& s) { log << "state:" + s; });
        QObject::connect(&m, &M::handleCaptureOpt, [this](int n) { log << QString("capture:%1").arg(n); ++captures; });
        QObject::connect(&m, &M::printSoftwareErrorInfoSignal,
                         [this](const QString& d, int type, const QList<QStringList>& rows) {
                             log << QString("software:%1:%2:%3").arg(d).arg(type).arg(rows.size());
                         });
    }
    QStringList without(const QString& prefix) const
    {
        QStringList out;
        for (const QString& l : log)
            if (!l.startsWith(prefix))
                out << l;
        return out;
    }
    bool has(const QString& line) const { return log.contains(line); }
    QStringList log;
    int captures = 0;
};

} // namespace buildtest

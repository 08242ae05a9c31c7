#pragma once

// Asks a PLC for the MD5 check values of its configuration, its program and
// its OPC UA symbol file and compares them with the project's. Synchronous,
// GUI thread; only logs.

#include "groupunpackbase.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace ZELStudio {

class ProgramConsistencyChecker : public ZELDebugger::GroupUnpackBase
{
public:
    static constexpr quint16 kConfigurationCheck = 0x4041;
    static constexpr quint16 kProgramCheck = 0x4042;

    // What the checks need of the project; the window fills them from the
    // project tree and the store.
    struct ProjectSide {
        std::function<QByteArray(const QString& device)> configurationMd5;
        std::function<QString(const QString& device)> buildPath;
        std::function<QString(const QString& device)> deviceClass;
        std::function<bool(const QString& device)> opcuaServerEnabled;
        std::function<void(const QString& device)> generateOpcuaFile;
        std::function<void(const QString& device)> updateDownloadOrderOnline;
    };

    explicit ProgramConsistencyChecker(ProjectSide project);
    ~ProgramConsistencyChecker() override;

    void checkSlavePLCMd5(const QString& device, bool& configMatch, bool& programMatch, bool& success,
                          bool& opcuaMatch);
    void getAndCheckPLCMd5(const QString& device, const short& checkType, bool& match, bool& success);
    void getAndCheckOPCUACMd5(const QString& device, bool& match, bool& success);

    // The program file of a device class: "task.bin" for a PLC, "plc_app.so"
    // for a motion controller, none otherwise.
    static QString programFileName(const QString& deviceClass);

    void handleData(TarselMonitor::DeviceBase::ErrorType, qint64,
                    const TarselMonitor::DeviceBase::CommandBaseFrame&) override {}

private:
    // The check value of a build file's part of the program type; false
    // (with the log text) when the file is missing or unreadable.
    bool localFileValue(const QString& device, const QString& path, int programType, const char* missingText,
                        const char* unreadableText, QByteArray& value);

    ProjectSide m_project;
};

} // namespace ZELStudio

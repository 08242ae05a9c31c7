#include "programconsistencychecker.h"

#include "log.h"
#include "onlineframes.h"

#include <QFile>
#include <QFileInfo>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {
constexpr int kProgramType = 1;
constexpr int kOpcuaProgramType = 9;
constexpr int kCheckValueSize = 16;

void logText(int level, const QString& text)
{
    ZELLogger::writeLogInfo(level, text, false);
}
} // namespace

ProgramConsistencyChecker::ProgramConsistencyChecker(ProjectSide project) : m_project(std::move(project)) {}

ProgramConsistencyChecker::~ProgramConsistencyChecker()
{
    waitCommandQuit();
}

QString ProgramConsistencyChecker::programFileName(const QString& deviceClass)
{
    if (deviceClass.compare(QLatin1String("PLC"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("task.bin");
    if (deviceClass.compare(QLatin1String("Motion Control"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("plc_app.so");
    return QString();
}

bool ProgramConsistencyChecker::localFileValue(const QString& device, const QString& path, int programType,
                                               const char* missingText, const char* unreadableText,
                                               QByteArray& value)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        logText(2, QString::fromUtf8(missingText));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logText(2, QString::fromUtf8(unreadableText));
        return false;
    }
    QByteArray bytes = file.readAll();
    TarselMonitor::FileHeaderInfo header;
    QString error;
    if (!getRawData(TarselMonitor::ProgramType(programType), bytes, header, &error)) {
        logText(2, QString::fromUtf8(unreadableText) + QStringLiteral(": ") + error);
        return false;
    }
    value = getCalibrationBytes(bytes, device);
    return true;
}

void ProgramConsistencyChecker::getAndCheckPLCMd5(const QString& device, const short& checkType, bool& match,
                                                  bool& success)
{
    QByteArray local;
    const quint16 type = quint16(checkType);
    if (type == kConfigurationCheck) {
        if (m_project.configurationMd5)
            local = m_project.configurationMd5(device);
    } else if (type == kProgramCheck) {
        const QString deviceClass = m_project.deviceClass ? m_project.deviceClass(device) : QString();
        const QString name = programFileName(deviceClass);
        const QString folder = m_project.buildPath ? m_project.buildPath(device) : QString();
        const QString path = name.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
        if (!localFileValue(device, path, kProgramType, "Check file does not exist", "Check file cannot be opened", local)) {
            match = false;
            return;
        }
    }
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame reply;
    groupAndSendSync(device, OnlineFrames::checkValueRequest(type), error, reply, ZELDebugger::PrependPrece, false,
                     true);
    if (error != DeviceBase::ERR_OK) {
        success = false;
        if (type == kConfigurationCheck)
            logText(2, QStringLiteral("Configuration check failed, error code [%1]").arg(int(error)));
        else if (type == kProgramCheck)
            logText(2, QStringLiteral("Program check failed, error code [%1]").arg(int(error)));
        else
            logText(2, QStringLiteral("Wrong check type, error code [%1]").arg(int(error)));
        return;
    }
    success = true;
    match = reply.data.size() == local.size() + 1 && !local.isEmpty() && reply.data.mid(1) == local;
    if (match && m_project.updateDownloadOrderOnline)
        m_project.updateDownloadOrderOnline(device);
}

void ProgramConsistencyChecker::getAndCheckOPCUACMd5(const QString& device, bool& match, bool& success)
{
    const QString folder = m_project.buildPath ? m_project.buildPath(device) : QString();
    QByteArray local;
    if (!localFileValue(device, folder + QStringLiteral("/PLCopen-Nodes.xml"), kOpcuaProgramType,
                        "Symbol configuration check file does not exist",
                        "Symbol configuration check file cannot be opened", local)) {
        match = false;
        return;
    }
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame reply;
    groupAndSendSync(device, OnlineFrames::opcuaCheckRequest(), error, reply, ZELDebugger::PrependPrece, false,
                     true);
    if (error != DeviceBase::ERR_OK) {
        success = false;
        logText(2, QStringLiteral("Symbol configuration check failed, error code [%1]").arg(int(error)));
        return;
    }
    success = true;
    // The PLC's value is exactly 16 bytes after the two request bytes; it is
    // compared as bytes (a zero byte inside it is part of the value).
    if (reply.data.size() > 17)
        match = reply.data.mid(2, kCheckValueSize) == local && reply.data.size() == 2 + kCheckValueSize;
}

void ProgramConsistencyChecker::checkSlavePLCMd5(const QString& device, bool& configMatch, bool& programMatch,
                                                 bool& success, bool& opcuaMatch)
{
    if (m_project.opcuaServerEnabled && m_project.opcuaServerEnabled(device)) {
        if (m_project.generateOpcuaFile)
            m_project.generateOpcuaFile(device);
        bool answered = false;
        getAndCheckOPCUACMd5(device, opcuaMatch, answered);
        success = answered;
        if (!answered) {
            if (!opcuaMatch)
                logText(0, QStringLiteral("OPC UA check values differ"));
            return;
        }
        if (!opcuaMatch) {
            logText(0, QStringLiteral("OPC UA check values differ"));
            return;
        }
    } else {
        opcuaMatch = true;
    }
    bool answered = false;
    getAndCheckPLCMd5(device, short(kConfigurationCheck), configMatch, answered);
    success = answered;
    if (!answered) {
        if (!configMatch)
            logText(0, QStringLiteral("Configuration check values differ"));
        return;
    }
    if (!configMatch) {
        logText(0, QStringLiteral("Configuration check values differ"));
        return;
    }
    getAndCheckPLCMd5(device, short(kProgramCheck), programMatch, success);
    if (!programMatch)
        logText(0, QStringLiteral("Application check values differ"));
}

} // namespace ZELStudio

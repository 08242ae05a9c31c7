#pragma once

// The root of a PLC project: its headers, devices, project-level POUs,
// user accounts, protection password, changed-since-build mark and PLC
// trace settings. The project file's body is this root's stream form (the
// project store writes its own file header before it).

#include "configuration.h"
#include "pou.h"
#include "tracestructure.h"
#include "users.h"

#include <QDataStream>
#include <QString>

#include <memory>

namespace ZELStudio {

class FileHeader
{
public:
    QString companyName = QStringLiteral("studio");
    QString companyURL;
    // Not streamed: always the constructor's values.
    QString productName = QStringLiteral("studio");
    QString productVersion = QStringLiteral("1.0.0.0");
    QString creationDateTime = QStringLiteral("2022-08-15T20:01:20.9902885");
};

class ContentHeader
{
public:
    QString name;
};

class PLCOPENProject
{
public:
    PLCOPENProject() = default;
    // Removes the devices first, so that each device's own clean-up runs.
    ~PLCOPENProject();
    PLCOPENProject(const PLCOPENProject&) = delete;
    PLCOPENProject& operator=(const PLCOPENProject&) = delete;

    // Stores the verifier of the password; an empty one leaves no password.
    bool setSecretKey(const QString& password);
    // True when the project has a password and this is it (case-sensitive).
    bool checkSecretKey(const QString& password) const;
    void clearSecretKey();
    // Whether the project has a protection password.
    bool bEncrypted() const;
    bool setChangedFlag(const QString& flag);
    bool addDevice(std::shared_ptr<Configuration> device);
    bool addUser(std::shared_ptr<User> user);
    void setTraceManage(const TraceStructure& trace);
    // Removes every device; everything else stays.
    void clearProject();

    FileHeader fileHeader;
    ContentHeader contentHeader;
    Configurations configurations;
    PouManage globalPous;
    Users users;
    QString secretKey; // a verifier, never the password
    QString changedFlag;
    TraceStructure traceManage;
};

QDataStream& operator<<(QDataStream& stream, const FileHeader& header);
QDataStream& operator>>(QDataStream& stream, FileHeader& header);
QDataStream& operator<<(QDataStream& stream, const ContentHeader& header);
QDataStream& operator>>(QDataStream& stream, ContentHeader& header);
// A clear password found in an older file is replaced by its verifier as
// it is read.
QDataStream& operator<<(QDataStream& stream, const PLCOPENProject& project);
QDataStream& operator>>(QDataStream& stream, PLCOPENProject& project);

} // namespace ZELStudio

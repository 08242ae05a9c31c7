#include "plcopenproject.h"

#include "modelstream.h"
#include "passwordverifier.h"

namespace ZELStudio {

PLCOPENProject::~PLCOPENProject()
{
    configurations.clearConfiguration();
}

bool PLCOPENProject::setSecretKey(const QString& password)
{
    secretKey = password.isEmpty() ? QString() : PasswordVerifier::make(password);
    return true;
}

bool PLCOPENProject::checkSecretKey(const QString& password) const
{
    return PasswordVerifier::check(secretKey, password);
}

void PLCOPENProject::clearSecretKey()
{
    secretKey = QString();
}

bool PLCOPENProject::bEncrypted() const
{
    return !secretKey.isEmpty();
}

bool PLCOPENProject::setChangedFlag(const QString& flag)
{
    changedFlag = flag;
    return true;
}

bool PLCOPENProject::addDevice(std::shared_ptr<Configuration> device)
{
    return configurations.addConfiguration(std::move(device));
}

bool PLCOPENProject::addUser(std::shared_ptr<User> user)
{
    return users.addUser(std::move(user));
}

void PLCOPENProject::setTraceManage(const TraceStructure& trace)
{
    traceManage = trace;
}

void PLCOPENProject::clearProject()
{
    configurations.clearConfiguration();
}

QDataStream& operator<<(QDataStream& s, const FileHeader& h)
{
    return s << h.companyName << h.companyURL;
}

QDataStream& operator>>(QDataStream& s, FileHeader& h)
{
    return s >> h.companyName >> h.companyURL;
}

QDataStream& operator<<(QDataStream& s, const ContentHeader& h)
{
    return s << h.name;
}

QDataStream& operator>>(QDataStream& s, ContentHeader& h)
{
    return s >> h.name;
}

QDataStream& operator<<(QDataStream& s, const PLCOPENProject& p)
{
    return s << p.fileHeader << p.contentHeader << p.configurations << p.globalPous << p.users << p.secretKey
             << p.changedFlag << p.traceManage;
}

QDataStream& operator>>(QDataStream& s, PLCOPENProject& p)
{
    QString storedKey;
    s >> p.fileHeader >> p.contentHeader >> p.configurations >> p.globalPous >> p.users >> storedKey;
    if (ModelStream::isOk(s) && PasswordVerifier::checkStored(s, storedKey) != PasswordVerifier::StoredForm::Damaged)
        p.secretKey = PasswordVerifier::fromStored(storedKey);
    return s >> p.changedFlag >> p.traceManage;
}

} // namespace ZELStudio

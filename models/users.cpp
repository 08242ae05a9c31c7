#include "users.h"

#include "modelcontainer.h"
#include "modelstream.h"
#include "passwordverifier.h"
#include "projectsettings.h"

namespace ZELStudio {

AccessObject::AccessObject(const QString& name, const QString& access, const QString& path)
    : name(name)
    , access(access)
    , path(path)
{
}

void User::setPassword(const QString& newPassword)
{
    password = PasswordVerifier::make(newPassword);
}

bool User::checkPassword(const QString& candidate) const
{
    return PasswordVerifier::check(password, candidate);
}

bool User::addAccessObject(std::shared_ptr<AccessObject> object)
{
    return ModelContainer::append(accessObjects, std::move(object));
}

bool User::clearAccessObject()
{
    return ModelContainer::clear(accessObjects);
}

Users::Users()
    : accessLevels{QStringLiteral("Level1"), QStringLiteral("Level2"), QStringLiteral("Level3"),
                   QStringLiteral("Level4")}
{
}

bool Users::addUser(std::shared_ptr<User> user)
{
    return ModelContainer::append(users, std::move(user));
}

bool Users::deleteUser(const std::shared_ptr<User>& user)
{
    return ModelContainer::removeObject(users, user);
}

void Users::clearUsers()
{
    users.clear();
}

bool Users::addAdministratorUser()
{
    auto administrator = std::make_shared<User>();
    administrator->name = QStringLiteral("Administrator");
    administrator->setPassword(ProjectSettings::initialAdministratorPassword());
    administrator->accessAuthority = QStringLiteral("Level1");
    administrator->active = QStringLiteral("true");
    return addUser(administrator);
}

QDataStream& operator<<(QDataStream& s, const AccessObject& o)
{
    return s << o.name << o.access << o.path;
}

QDataStream& operator>>(QDataStream& s, AccessObject& o)
{
    return s >> o.name >> o.access >> o.path;
}

QDataStream& operator<<(QDataStream& s, const User& u)
{
    s << u.name << u.password << u.accessAuthority << u.active;
    ModelStream::writeSequence(s, u.accessObjects);
    return s;
}

namespace {

// Reads one account as stored. Returns whether its password text is a
// password kept in clear by an older file, which the caller turns into a
// verifier once it knows the stream is sound.
bool readAccount(QDataStream& s, User& u)
{
    s >> u.name >> u.password >> u.accessAuthority >> u.active;
    const bool clear = ModelStream::isOk(s)
        && PasswordVerifier::checkStored(s, u.password) == PasswordVerifier::StoredForm::ClearPassword;
    ModelStream::readSequence<AccessObject>(s, u.accessObjects, 3 * ModelStream::kMinElementBytes);
    return clear;
}

} // namespace

QDataStream& operator>>(QDataStream& s, User& u)
{
    if (readAccount(s, u) && ModelStream::isOk(s))
        u.password = PasswordVerifier::make(u.password);
    return s;
}

QDataStream& operator<<(QDataStream& s, const Users& u)
{
    ModelStream::writeSequence(s, u.users);
    return s;
}

QDataStream& operator>>(QDataStream& s, Users& u)
{
    // Each clear password costs one slow hash; the conversion waits until
    // all accounts are read, so a damaged file or one with more old
    // accounts than a project ever had costs none.
    std::vector<User*> clear;
    const int count = ModelStream::readCount(s, 5 * ModelStream::kMinElementBytes);
    for (int i = 0; i < count && ModelStream::isOk(s); ++i) {
        auto user = std::make_shared<User>();
        const bool isClear = readAccount(s, *user);
        if (!ModelStream::isOk(s))
            break;
        u.users.push_back(user);
        if (isClear)
            clear.push_back(user.get());
    }
    if (clear.size() > size_t(Users::kMaxClearPasswordsPerRead))
        ModelStream::markCorrupt(s);
    if (!ModelStream::isOk(s))
        return s;
    for (User* user : clear)
        user->password = PasswordVerifier::make(user->password);
    return s;
}

} // namespace ZELStudio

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

QDataStream& operator>>(QDataStream& s, User& u)
{
    QString stored;
    s >> u.name >> stored >> u.accessAuthority >> u.active;
    if (ModelStream::isOk(s))
        u.password = PasswordVerifier::fromStored(stored);
    ModelStream::readSequence<AccessObject>(s, u.accessObjects, 3 * ModelStream::kMinElementBytes);
    return s;
}

QDataStream& operator<<(QDataStream& s, const Users& u)
{
    ModelStream::writeSequence(s, u.users);
    return s;
}

QDataStream& operator>>(QDataStream& s, Users& u)
{
    ModelStream::readSequence<User>(s, u.users, 5 * ModelStream::kMinElementBytes);
    return s;
}

} // namespace ZELStudio

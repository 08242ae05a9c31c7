#pragma once

// The project's user accounts. Passwords are held and stored only as
// verifiers (passwordverifier.h); a clear password found in an older
// project file becomes its verifier as it is read.

#include <QDataStream>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace ZELStudio {

class AccessObject
{
public:
    AccessObject() = default;
    AccessObject(const QString& name, const QString& access, const QString& path);

    QString name;
    QString access; // "NONE", "RO" or "RW"
    QString path;
};

class User
{
public:
    void setPassword(const QString& password);
    bool checkPassword(const QString& password) const;
    bool addAccessObject(std::shared_ptr<AccessObject> object);
    bool clearAccessObject();

    QString name;
    QString password; // a verifier, never the password
    QString accessAuthority;
    QString active; // "true" for the account logged in
    std::vector<std::shared_ptr<AccessObject>> accessObjects;
};

class Users
{
public:
    Users();

    bool addUser(std::shared_ptr<User> user);
    bool deleteUser(const std::shared_ptr<User>& user);
    void clearUsers();
    // Appends the built-in "Administrator" account (level "Level1", active)
    // with the initial administrator password of the settings.
    bool addAdministratorUser();

    // Passwords kept in clear by an older file are turned into verifiers
    // as they are read; a stream with more such accounts than this is
    // refused as damaged.
    static constexpr int kMaxClearPasswordsPerRead = 64;

    std::vector<std::shared_ptr<User>> users;
    QList<QString> accessLevels; // not streamed
};

QDataStream& operator<<(QDataStream& stream, const AccessObject& object);
QDataStream& operator>>(QDataStream& stream, AccessObject& object);
QDataStream& operator<<(QDataStream& stream, const User& user);
QDataStream& operator>>(QDataStream& stream, User& user);
QDataStream& operator<<(QDataStream& stream, const Users& users);
QDataStream& operator>>(QDataStream& stream, Users& users);

} // namespace ZELStudio

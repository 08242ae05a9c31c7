#pragma once

// Scratch folders, headless messages and file helpers for the tests that
// create, open and save project files through the store.

#include "storefixture.h"

#include "passwordverifier.h"
#include "store/messagesink.h"
#include "store/projectlock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace ProjectFileFixture {

using namespace ZELStudio;
using StoreFixture::store;

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Whether some holder has the project's lock (flock conflicts even inside
// one process, so a fresh lock object tells).
inline bool isLocked(const QString& projectFile)
{
    ProjectLock probe;
    return !probe.acquire(projectFile);
}

// One test object's scratch: call prepareOnce from initTestCase, prepare
// from init and release from cleanup.
class Scratch
{
public:
    std::shared_ptr<HeadlessMessageSink> messages = std::make_shared<HeadlessMessageSink>();

    void prepareOnce()
    {
        QStandardPaths::setTestModeEnabled(true);
        ProjectMessages::setSink(messages);
        // Cheap verifiers; the count travels inside each one.
        PasswordVerifier::setIterations(1000);
    }

    void prepare()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        messages->clear();
    }

    // The store lets go of its file and forgets its project.
    void release()
    {
        store()->closeOpenedFile();
        store()->setProjectInfo(nullptr, QString(), QString());
    }

    QString root() const { return m_root->path(); }

    // A folder of that name in the scratch, made if missing.
    QString folder(const QString& name) const
    {
        const QString path = root() + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    }

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

} // namespace ProjectFileFixture

// A project open in one instance of the program cannot be opened by
// another: the other instance here is this test program started again as a
// child that opens the project through the store and holds it until its
// input closes.

#include "projectfilefixture.h"

#include <QProcess>

#include <cstdio>
#include <iostream>
#include <string>

using namespace ZELStudio;
using namespace ProjectFileFixture;

namespace {

const char* const kHolderVariable = "VELMORA_HOLD_PROJECT";

// The child: opens the project, says so, and keeps it until stdin closes.
int holdProject(const QString& path)
{
    ProjectMessages::setSink(std::make_shared<HeadlessMessageSink>());
    const bool opened = store()->openProject(path);
    std::cout << (opened ? "opened" : "refused") << std::endl;
    std::string line;
    std::getline(std::cin, line);
    return opened ? 0 : 1;
}

class Holder
{
public:
    bool start(const QString& path)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kHolderVariable), path);
        m_process.setProcessEnvironment(environment);
        m_process.start(QCoreApplication::applicationFilePath(), QStringList());
        if (!m_process.waitForStarted(10000))
            return false;
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(20000))
                return false;
        }
        return m_process.readLine().trimmed() == "opened";
    }
    void stop()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(20000);
    }
    ~Holder()
    {
        if (m_process.state() != QProcess::NotRunning)
            stop();
    }

private:
    QProcess m_process;
};

} // namespace

class TestProjectLock : public QObject
{
    Q_OBJECT

    Scratch m_scratch;

    QString makeProject(const QString& name)
    {
        const QString directory = m_scratch.folder(name);
        if (!store()->newProject(directory, name))
            return QString();
        store()->closeOpenedFile();
        return directory + QStringLiteral("/project.prj");
    }

private slots:
    void initTestCase() { m_scratch.prepareOnce(); }
    void init() { m_scratch.prepare(); }
    void cleanup() { m_scratch.release(); }

    void secondInstanceIsRefusedUntilTheFirstCloses()
    {
        const QString path = makeProject(QStringLiteral("Shared"));
        Holder other;
        QVERIFY(other.start(path));
        QVERIFY(!store()->openProject(path));
        QCOMPARE(m_scratch.messages->messages(), QStringList{QStringLiteral("error|File open failed: \"%1\". The project is open in another instance.").arg(path)});
        other.stop();
        QVERIFY(store()->openProject(path));
        QVERIFY(isLocked(path));
    }

    void aRefusedOpenKeepsTheOpenProjectLocked()
    {
        const QString busy = makeProject(QStringLiteral("Busy"));
        const QString mine = makeProject(QStringLiteral("Mine"));
        QVERIFY(store()->openProject(mine));
        Holder other;
        QVERIFY(other.start(busy));
        QVERIFY(!store()->openProject(busy));
        QCOMPARE(store()->getProjectPath(), mine);
        QVERIFY(isLocked(mine));
        // The other instance cannot take the project this one holds.
        Holder third;
        QVERIFY(!third.start(mine));
    }

    void childProcessesDoNotInheritTheLock()
    {
        const QString path = makeProject(QStringLiteral("Build"));
        QVERIFY(store()->openProject(path));
        QProcess child;
        child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(child.waitForStarted());
        store()->closeOpenedFile();
        // The child still runs; had it inherited the descriptor, the lock
        // would outlive the release.
        QVERIFY(!isLocked(path));
        child.kill();
        child.waitForFinished();
    }

    // Closing a project leaves no lock file beside it, and taking the lock
    // again after that still keeps others out.
    void releasingRemovesTheLockFile()
    {
        const QString path = makeProject(QStringLiteral("Released"));
        const QString lockFile = ProjectLock::lockPathFor(path);
        QVERIFY(!QFile::exists(lockFile));
        QVERIFY(store()->openProject(path));
        QVERIFY(QFile::exists(lockFile));
        store()->closeOpenedFile();
        QVERIFY(!QFile::exists(lockFile));
        QVERIFY(QFile::exists(path));

        ProjectLock first;
        QVERIFY(first.acquire(path));
        first.release();
        Holder other;
        QVERIFY(other.start(path));
        ProjectLock third;
        bool heldElsewhere = false;
        QVERIFY(!third.acquire(path, nullptr, &heldElsewhere));
        QVERIFY(heldElsewhere);
    }

    void savingReplacesTheFileButKeepsTheLock()
    {
        const QString path = makeProject(QStringLiteral("Saved"));
        QVERIFY(store()->openProject(path));
        QVERIFY(store()->saveProject());
        Holder other;
        QVERIFY(!other.start(path));
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kHolderVariable)) {
        QCoreApplication app(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        PasswordVerifier::setIterations(1000);
        return holdProject(qEnvironmentVariable(kHolderVariable));
    }
    QCoreApplication app(argc, argv);
    TestProjectLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectlock.moc"

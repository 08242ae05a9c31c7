// Damaged project files are refused whole: a saved project with devices,
// POUs, users and a PLC trace opens; the same file with bytes left over,
// with a count or a kind flipped, with a colour or a verifier damaged, and
// every input that once crashed the reader, is refused with the
// damaged message while the open project and its lock stay. A project
// opened by a relative path writes its code into its own folder.

#include "projectfilefixture.h"

#include "code/ieccodemanager.h"
#include "plcopenproject.h"

#include <functional>

using namespace ZELStudio;
using namespace ProjectFileFixture;

namespace {

template <class T>
QByteArray bytesOf(const T& object)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << object;
    return bytes;
}

QByteArray utf16be(const QString& text)
{
    return bytesOf(text).mid(4);
}

// Saved by the store (also the fuzz target's seed): devices PLC1 and Drive1
// with their POU and MainTask; accounts Administrator and op (password
// "Op-Pass1", one access object); protection password "Lock-1"; changed
// flag set; one trace task of PLC1 ("Trace1", mode 1) with a servo
// channel (id 1) and a PLC channel (id 2, colour 0,128,255,200).
const QString kFixture = QStringLiteral(VELMORA_FUZZ_DIR "/corpus/project.prj");

// The fixture read as the model sees it, to find its fields by offset.
std::shared_ptr<PLCOPENProject> fixtureModel(const QByteArray& bytes)
{
    auto project = std::make_shared<PLCOPENProject>();
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_15);
    qint32 magic = 0, version = 0;
    stream >> magic >> version >> *project;
    return project;
}

// Where the fields of the fixture's trace settings lie. The trace is the
// last record of the file; its last channel is a PLC channel (kind 2),
// followed only by its six variable texts.
struct TraceOffsets
{
    int taskCount = 0;
    int mode = 0;
    int lastKind = 0;
};

TraceOffsets traceOffsets(const QByteArray& bytes)
{
    const TraceStructure trace = fixtureModel(bytes)->traceManage;
    const int start = bytes.size() - bytesOf(trace).size();
    TraceOffsets at;
    at.taskCount = start + bytesOf(trace.deviceName).size();
    const TraceTask& task = trace.taskList.front();
    at.mode = at.taskCount + 4 + bytesOf(task.name).size() + bytesOf(task.plcTask).size() + 4;
    const ParamInfoPLC& plc = task.channels.last().ChParam().plc;
    int texts = 0;
    for (const QString* text : {&plc.taskName, &plc.varName, &plc.dataType, &plc.group, &plc.category, &plc.instance})
        texts += bytesOf(*text).size();
    at.lastKind = bytes.size() - texts - 4;
    return at;
}

QByteArray withInt(QByteArray bytes, int offset, qint32 value)
{
    QByteArray number;
    QDataStream(&number, QIODevice::WriteOnly) << value;
    return bytes.replace(offset, 4, number);
}

QByteArray withByte(QByteArray bytes, int offset, quint8 value)
{
    bytes[offset] = char(value);
    return bytes;
}

using Damage = std::function<QByteArray(const QByteArray&)>;

} // namespace

Q_DECLARE_METATYPE(Damage)

class TestDamagedProjectFiles : public QObject
{
    Q_OBJECT

    Scratch m_scratch;

    QString copyOfFixture(const QString& name)
    {
        const QString path = m_scratch.folder(name) + QStringLiteral("/project.prj");
        writeBytes(path, fileBytes(kFixture));
        return path;
    }

private slots:
    void initTestCase() { m_scratch.prepareOnce(); }
    void init() { m_scratch.prepare(); }
    void cleanup() { m_scratch.release(); }

    void fixtureOpensWhole()
    {
        const QString path = copyOfFixture(QStringLiteral("Whole"));
        QVERIFY(store()->openProject(path));
        const auto project = store()->getProjectNode();
        QCOMPARE(store()->getDevicesList(), (QStringList{QStringLiteral("PLC1"), QStringLiteral("Drive1")}));
        QCOMPARE(store()->getDevice(QStringLiteral("PLC1"))->pouManage.pous.size(), size_t(1));
        QCOMPARE(project->users.users.size(), size_t(2));
        QVERIFY(project->users.users.back()->checkPassword(QStringLiteral("Op-Pass1")));
        QVERIFY(project->checkSecretKey(QStringLiteral("Lock-1")));
        const TraceStructure trace = store()->getTraceManage();
        QCOMPARE(trace.taskCount, 1);
        QCOMPARE(trace.taskList.front().channels.size(), 2);
        QCOMPARE(trace.taskList.front().channels.value(2).ChParam().deviceType, 2);
        QCOMPARE(trace.taskList.front().channels.value(2).hColor(), QColor(0, 128, 255, 200));
        // Saved again, it is the same file.
        QVERIFY(store()->saveProject());
        QCOMPARE(fileBytes(path), fileBytes(kFixture));
        QCOMPARE(m_scratch.messages->texts(), QStringList());
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<bool>("damagedMessage");

        QTest::newRow("one byte more") << Damage([](const QByteArray& b) { return b + '\0'; }) << true;
        QTest::newRow("eleven bytes more") << Damage([](const QByteArray& b) { return b + QByteArray(11, 'x'); })
                                           << true;
        // Count 1 to 0 leaves the trace task and its channels unread.
        QTest::newRow("trace task count 1 to 0")
            << Damage([](const QByteArray& b) { return withInt(b, traceOffsets(b).taskCount, 0); }) << true;
        QTest::newRow("trace task count 1 to 2")
            << Damage([](const QByteArray& b) { return withInt(b, traceOffsets(b).taskCount, 2); }) << true;
        QTest::newRow("trace task mode 1 to 0x01000001")
            << Damage([](const QByteArray& b) { return withByte(b, traceOffsets(b).mode, 1); }) << true;
        // A PLC channel read as a servo channel leaves its six texts unread.
        QTest::newRow("channel device kind 2 to 1")
            << Damage([](const QByteArray& b) { return withInt(b, traceOffsets(b).lastKind, 1); }) << true;
        QTest::newRow("channel device kind 2 to 0x02000002")
            << Damage([](const QByteArray& b) { return withByte(b, traceOffsets(b).lastKind, 2); }) << true;
        QTest::newRow("account verifier flipped after its prefix") << Damage([](const QByteArray& b) {
            const QString verifier = fixtureModel(b)->users.users.back()->password;
            QString damaged = verifier;
            damaged[20] = QLatin1Char('!');
            QByteArray copy = b;
            return copy.replace(utf16be(verifier), utf16be(damaged));
        }) << true;
        QTest::newRow("protection verifier flipped after its prefix") << Damage([](const QByteArray& b) {
            const QString verifier = fixtureModel(b)->secretKey;
            QString damaged = verifier;
            damaged[verifier.size() - 3] = QChar(0x4e00);
            QByteArray copy = b;
            return copy.replace(utf16be(verifier), utf16be(damaged));
        }) << true;

        // Inputs that once crashed the reader (under the sanitizers), such
        // as the fixture with the colour model byte of its last channel set
        // to 0xFE or 0x81.
        const QDir reproducers(QStringLiteral(VELMORA_FUZZ_DIR "/reproducers"));
        for (const QFileInfo& file : reproducers.entryInfoList(QDir::Files, QDir::Name)) {
            const QByteArray bytes = fileBytes(file.filePath());
            const bool framed = bytes.startsWith(QByteArray::fromHex("A0B0C0D1")) && bytes.size() >= 8;
            QTest::newRow(qPrintable(QStringLiteral("reproducer ") + file.fileName()))
                << Damage([bytes](const QByteArray&) { return bytes; }) << framed;
        }
    }

    void damagedFilesAreRefused()
    {
        QFETCH(Damage, damage);
        QFETCH(bool, damagedMessage);

        const QString good = copyOfFixture(QStringLiteral("Open"));
        QVERIFY(store()->openProject(good));
        const auto open = store()->getProjectNode();
        const QByteArray openBytes = fileBytes(good);

        const QByteArray damaged = damage(fileBytes(kFixture));
        QVERIFY(damaged != fileBytes(kFixture));
        const QString bad = m_scratch.folder(QStringLiteral("Bad")) + QStringLiteral("/project.prj");
        writeBytes(bad, damaged);
        QVERIFY(!store()->openProject(bad));

        // The open project, its path, its file and its lock stay.
        QCOMPARE(store()->getProjectNode(), open);
        QCOMPARE(store()->getProjectPath(), good);
        QCOMPARE(store()->getProjectDirectoryPath(), QFileInfo(good).path());
        QVERIFY(isLocked(good));
        QVERIFY(!isLocked(bad));
        QVERIFY(store()->saveProject());
        QCOMPARE(fileBytes(good), openBytes);
        if (damagedMessage) {
            QCOMPARE(m_scratch.messages->messages(),
                     QStringList{QStringLiteral("error|The project file is damaged: \"%1\".").arg(bad)});
        }
    }

    // Accounts of an older file keep their passwords in clear: a few are
    // turned into verifiers on open and saved as such; more than a project
    // ever had is damage.
    void clearPasswordAccounts_data()
    {
        QTest::addColumn<int>("accounts");
        QTest::addColumn<bool>("opens");
        QTest::newRow("three") << 3 << true;
        QTest::newRow("sixty-five") << 65 << false;
    }

    void clearPasswordAccounts()
    {
        QFETCH(int, accounts);
        QFETCH(bool, opens);
        auto legacy = fixtureModel(fileBytes(kFixture));
        legacy->users.clearUsers();
        for (int i = 0; i < accounts; ++i) {
            auto user = std::make_shared<User>();
            user->name = QStringLiteral("user%1").arg(i);
            user->password = QStringLiteral("Clear-%1").arg(i); // as an older file stored it
            user->accessAuthority = QStringLiteral("Level3");
            user->active = QStringLiteral("false");
            legacy->users.addUser(user);
        }
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_15);
        stream << ZELParserManager::ProjectMagic << ZELParserManager::ProjectVersion << *legacy;
        const QString path = m_scratch.folder(QStringLiteral("Legacy")) + QStringLiteral("/project.prj");
        writeBytes(path, bytes);

        QCOMPARE(store()->openProject(path), opens);
        if (!opens) {
            QCOMPARE(m_scratch.messages->messages(),
                     QStringList{QStringLiteral("error|The project file is damaged: \"%1\".").arg(path)});
            return;
        }
        QVERIFY(store()->saveProject());
        const auto saved = fixtureModel(fileBytes(path));
        QCOMPARE(saved->users.users.size(), size_t(accounts));
        for (int i = 0; i < accounts; ++i) {
            const auto& user = saved->users.users[size_t(i)];
            QCOMPARE(PasswordVerifier::storedForm(user->password), PasswordVerifier::StoredForm::Verifier);
            QVERIFY(user->checkPassword(QStringLiteral("Clear-%1").arg(i)));
            QVERIFY(!fileBytes(path).contains(utf16be(QStringLiteral("Clear-%1").arg(i))));
        }
    }

    // "Velmora 0 project.prj" from the project's folder: the project and its
    // code stay in that folder whatever the working folder is later.
    void relativePathFromTheProjectFolder()
    {
        const QString path = copyOfFixture(QStringLiteral("Here"));
        const QString directory = QFileInfo(path).absolutePath();
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(directory));
        const bool opened = store()->openProject(QStringLiteral("project.prj"));
        QDir::setCurrent(m_scratch.root());
        QVERIFY(opened);
        QCOMPARE(store()->getProjectPath(), path);
        QCOMPARE(store()->getProjectDirectoryPath(), directory);

        QVERIFY(store()->saveProject());
        IECCodeManager code;
        QVERIFY(code.saveIECCode(QStringLiteral("PLC1"), QStringLiteral("PROGRAM pou\nEND_PROGRAM\n"), {}));
        QDir::setCurrent(previous);
        QVERIFY(QFile::exists(directory + QStringLiteral("/PLC1/build/project.st")));
        QCOMPARE(fileBytes(path), fileBytes(kFixture));
        // The same project by its absolute path is the one already open.
        QVERIFY(store()->openProject(path));
    }

    void relativePathsAreMadeAbsolute_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bare name") << "project.prj" << "%1/project.prj";
        QTest::newRow("dot folder") << "./project.prj" << "%1/project.prj";
        QTest::newRow("up and down") << "../Here/project.prj" << "%1/project.prj";
        QTest::newRow("missing file") << "Gone/project.prj" << "%1/Gone/project.prj";
        QTest::newRow("absolute") << "%1/project.prj" << "%1/project.prj";
    }

    void relativePathsAreMadeAbsolute()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        const QString directory = QFileInfo(copyOfFixture(QStringLiteral("Here"))).absolutePath();
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(directory));
        const QString absolute = ZELParserManager::absoluteProjectPath(given.arg(directory));
        QDir::setCurrent(previous);
        QCOMPARE(absolute, expected.arg(directory));
    }
};

QTEST_GUILESS_MAIN(TestDamagedProjectFiles)
#include "tst_damagedprojectfiles.moc"

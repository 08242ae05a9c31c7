// The command registry with its enable rules, the shortcut table with its
// file, and the recent project list with its file.

#include "commands/recentprojectlist.h"
#include "widgets/menuactionmanager.h"
#include "registry/shortcutkeysmanager.h"

#include <QAction>
#include <QDataStream>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <type_traits>
#include <vector>

using namespace ZELStudio;

namespace {

// getAction(int) must not compile: an int would silently be taken as a key.
template <typename T, typename = void>
struct TakesIntForGetAction : std::false_type {};
template <typename T>
struct TakesIntForGetAction<T, std::void_t<decltype(std::declval<const T&>().getAction(87))>> : std::true_type {};
static_assert(!TakesIntForGetAction<MenuActionManager>::value, "getAction(int) must stay deleted");
static_assert(std::is_same<decltype(std::declval<const MenuActionManager&>().getAction(MenuActionManager::MenuAction(87))),
                           QAction*>::value,
              "ids keep their own look-up");

struct Record
{
    QList<QPair<QString, QString>> fields; // name, type
    QList<QVariant> values;
};

QByteArray shortcutFile(const QList<Record>& records, qint32 count = -1)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(count < 0 ? records.size() : count);
    for (const Record& r : records) {
        out << qint32(r.fields.size());
        for (int i = 0; i < r.fields.size(); ++i) {
            out << r.fields.at(i).first << r.fields.at(i).second;
            if (r.fields.at(i).second == QLatin1String("INT"))
                out << qint32(r.values.at(i).toInt());
            else
                out << r.values.at(i).toString();
        }
    }
    return bytes;
}

Record keyRecord(const QString& name, int key)
{
    return Record{{{"key", "INT"}, {"name", "STRING"}}, {key, name}};
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Reads the names and keys of a shortcut file as written by save().
QMap<QString, int> readShortcutFile(const QString& path)
{
    QMap<QString, int> table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return table;
    QDataStream in(&file);
    qint32 count = 0;
    in >> count;
    for (int r = 0; r < count; ++r) {
        qint32 fields = 0;
        in >> fields;
        int key = -1;
        QString name;
        for (int f = 0; f < fields; ++f) {
            QString fieldName, type;
            in >> fieldName >> type;
            if (type == QLatin1String("INT"))
                in >> key;
            else
                in >> name;
        }
        table.insert(name, key);
    }
    return table;
}

} // namespace

class TestRegistry : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // ---- command registry ----

    void lookupsSkipMissingAndDeletedEntries()
    {
        MenuActionManager registry;
        QCOMPARE(registry.getAction(MenuActionManager::SaveProject), nullptr);
        registry.insertAction(MenuActionManager::SaveProject, nullptr);
        QCOMPARE(registry.getAction(MenuActionManager::SaveProject), nullptr);

        auto first = std::make_unique<QAction>(QStringLiteral("Add Section"));
        registry.insertAction(MenuActionManager::AddSection, first.get());
        registry.insertAction(MenuActionManager::AddSection, nullptr); // ignored
        QCOMPARE(registry.getAction(MenuActionManager::AddSection), first.get());
        auto second = std::make_unique<QAction>(QStringLiteral("Add Section"));
        registry.insertAction(MenuActionManager::AddSection, second.get());
        QCOMPARE(registry.getAction(MenuActionManager::AddSection), second.get());
        second.reset();
        QCOMPARE(registry.getAction(MenuActionManager::AddSection), nullptr);
        // The code editor's id forms reach the same table.
        registry.registerAction(76, first.get());
        QCOMPARE(registry.actionById(76), first.get());
    }

    void keyLookupPrefersLowerIdEvenWhenDisabled()
    {
        MenuActionManager registry;
        QAction low, high;
        low.setShortcut(QKeySequence(Qt::Key_F7));
        low.setEnabled(false);
        high.setShortcut(QKeySequence(Qt::Key_F7));
        registry.insertAction(MenuActionManager::MenuAction(81), &high);
        registry.insertAction(MenuActionManager::MenuAction(61), &low);
        QCOMPARE(registry.getActionByKey(int(Qt::Key_F7)), &low);
        QCOMPARE(registry.getActionByKey(int(Qt::Key_F8)), nullptr);
    }

    void idAndKeyLookupsStayApart()
    {
        // Menu id 87 and the key W (key code 87) are different things.
        MenuActionManager registry;
        QAction driveConfig(QStringLiteral("Drive config"));
        QAction save(QStringLiteral("Save"));
        QAction plainW(QStringLiteral("W"));
        save.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        plainW.setShortcut(QKeySequence(Qt::Key_W));
        registry.insertAction(MenuActionManager::MenuAction(87), &driveConfig);
        registry.insertAction(MenuActionManager::SaveProject, &save);
        registry.insertAction(MenuActionManager::MenuAction(120), &plainW);
        QCOMPARE(registry.actionById(87), &driveConfig);
        QCOMPARE(registry.getActionByKey(int(Qt::CTRL | Qt::Key_S)), &save);
        QCOMPARE(registry.getActionByKey(87), &plainW);
        QCOMPARE(registry.actionById(87), &driveConfig);
    }

    void enableRules_data()
    {
        QTest::addColumn<QList<int>>("behaviours");
        QTest::addColumn<QList<int>>("enabled");
        QTest::addColumn<QList<int>>("disabled");
        QTest::addColumn<bool>("recentMenuEnabled");
        QTest::newRow("close project") << QList<int>{2} << QList<int>{0, 1, 21, 64, 68, 71, 73, 77, 80}
                                       << QList<int>{2, 3, 4, 19, 20, 70} << true;
        QTest::newRow("open after close leaves save and history off")
            << QList<int>{2, 1} << QList<int>{0, 1, 2, 4, 70, 71, 73} << QList<int>{3, 19, 20} << true;
        QTest::newRow("log in") << QList<int>{2, 1, 3} << QList<int>{4, 70} << QList<int>{0, 1, 2, 68} << false;
        QTest::newRow("log out") << QList<int>{2, 1, 3, 4} << QList<int>{0, 1, 2, 68} << QList<int>{3} << true;
        QTest::newRow("device rules touch no registered command")
            << QList<int>{2, 1, 5, 6, 7, 8} << QList<int>{0, 1, 2, 4, 70} << QList<int>{3, 19, 20} << true;
        QTest::newRow("none and out of range store only")
            << QList<int>{0, 9, 42} << QList<int>{0, 1, 2, 3, 4, 19, 20, 70} << QList<int>{} << true;
    }

    void enableRules()
    {
        QFETCH(QList<int>, behaviours);
        QFETCH(QList<int>, enabled);
        QFETCH(QList<int>, disabled);
        QFETCH(bool, recentMenuEnabled);
        MenuActionManager registry;
        std::vector<std::unique_ptr<QAction>> actions;
        for (int id : {0, 1, 2, 3, 4, 19, 20, 21, 29, 30, 64, 68, 70, 71, 73, 74, 77, 80}) {
            actions.push_back(std::make_unique<QAction>(QString::number(id)));
            registry.insertAction(MenuActionManager::MenuAction(id), actions.back().get());
        }
        QMenu recent;
        registry.insertMenu(MenuActionManager::RecentProjects, &recent);
        for (int b : behaviours)
            registry.setOperationBehavior(b);
        QCOMPARE(int(registry.getOperationBehavior()), behaviours.last());
        for (int id : enabled)
            QVERIFY2(registry.getAction(MenuActionManager::MenuAction(id))->isEnabled(), qPrintable(QString::number(id)));
        for (int id : disabled)
            QVERIFY2(!registry.getAction(MenuActionManager::MenuAction(id))->isEnabled(), qPrintable(QString::number(id)));
        QCOMPARE(recent.isEnabled(), recentMenuEnabled);
    }

    // ---- shortcut table ----

    void defaultsWithoutFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("none/shortcutKeys.txt"));
        shortcutKeysManager keys(path);
        QCOMPARE(keys.getShortcutKeys().size(), 67);
        QCOMPARE(keys.getShortcutKey(QStringLiteral("saveProject")), 0x04000053);
        QCOMPARE(keys.getShortcutKey(QStringLiteral("findNext")), 0x01000032);
        QCOMPARE(keys.getShortcutKey(QStringLiteral("nothing")), -1);
        QCOMPARE(keys.getShortcutKeys().value(QStringLiteral("closeProject")).keyText, QStringLiteral("Ctrl+Shift+W"));
        // Conflicting defaults are both kept.
        QCOMPARE(keys.getShortcutKey(QStringLiteral("forceValue")),
                 keys.getShortcutKey(QStringLiteral("Cancel emergency stop")));
        QVERIFY(!QFile::exists(path));
    }

    void storedRecords_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("saveKey");
        QTest::addColumn<bool>("rewritten");
        const int ctrlF = 0x04000046;
        QTest::newRow("one record") << shortcutFile({keyRecord("saveProject", ctrlF)}) << ctrlF << true;
        QTest::newRow("name before key")
            << shortcutFile({Record{{{"name", "STRING"}, {"key", "INT"}}, {"saveProject", ctrlF}}}) << ctrlF << true;
        QTest::newRow("unknown name is dropped, no rewrite")
            << shortcutFile({keyRecord("noSuchCommand", ctrlF)}) << 0x04000053 << false;
        QTest::newRow("record without key")
            << shortcutFile({Record{{{"name", "STRING"}}, {"saveProject"}}}) << 0x04000053 << false;
        QTest::newRow("field of wrong type is skipped")
            << shortcutFile({Record{{{"key", "STRING"}, {"name", "STRING"}}, {"x", "saveProject"}}}) << 0x04000053
            << false;
        // Damage after a good record: the good one stays applied.
        QByteArray truncated = shortcutFile({keyRecord("saveProject", ctrlF), keyRecord("print", ctrlF)});
        truncated.chop(6);
        QTest::newRow("truncated tail") << truncated << ctrlF << true;
        QTest::newRow("unknown field type stops reading")
            << shortcutFile({keyRecord("saveProject", ctrlF), Record{{{"key", "REAL"}}, {1}},
                             keyRecord("print", ctrlF)})
            << ctrlF << true;
        QTest::newRow("count larger than the records") << shortcutFile({keyRecord("saveProject", ctrlF)}, 1000000)
                                                        << ctrlF << true;
    }

    void storedRecords()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, saveKey);
        QFETCH(bool, rewritten);
        const QString path = m_dir.filePath(QStringLiteral("keys-%1.txt").arg(QTest::currentDataTag()));
        QVERIFY(writeFile(path, file));
        shortcutKeysManager keys(path);
        QCOMPARE(keys.getShortcutKey(QStringLiteral("saveProject")), saveKey);
        const QMap<QString, int> stored = readShortcutFile(path);
        if (rewritten) {
            QCOMPARE(stored.size(), 67);
            QCOMPARE(stored.value(QStringLiteral("saveProject")), saveKey);
            QCOMPARE(stored.value(QStringLiteral("newProject")), int(Qt::CTRL + Qt::Key_N));
            QVERIFY(!stored.contains(QStringLiteral("noSuchCommand")));
        } else {
            QCOMPARE(QFile(path).size(), qint64(file.size()));
        }
    }

    void deletedBindingSurvivesRestart()
    {
        const QString path = m_dir.filePath(QStringLiteral("deleted.txt"));
        {
            shortcutKeysManager keys(path);
            keys.deleteShortcutKey(QStringLiteral("print"));
            keys.updateShortcutKey(QStringLiteral("noSuchCommand"), 1); // nothing
            QCOMPARE(keys.getShortcutKeys().value(QStringLiteral("print")).keyText, QString());
        }
        QCOMPARE(readShortcutFile(path).value(QStringLiteral("print")), -2);
        shortcutKeysManager again(path);
        QCOMPARE(again.getShortcutKey(QStringLiteral("print")), -2);
    }

    // ---- recent projects ----

    void recentListFileFormat()
    {
        const QString file = m_dir.filePath(QStringLiteral("recent-format.txt"));
        RecentProjectList list(file);
        const QString a = m_dir.filePath(QStringLiteral("a.prj"));
        list.insert(a);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QByteArray expected;
        QDataStream out(&expected, QIODevice::WriteOnly);
        out << qint32(1) << a;
        QCOMPARE(bytes, expected);
        QCOMPARE(bytes.left(4), QByteArray("\0\0\0\1", 4));
    }

    void recentListLimits()
    {
        const QString file = m_dir.filePath(QStringLiteral("recent-limit.txt"));
        RecentProjectList list(file);
        for (int i = 0; i < 11; ++i)
            list.insert(QStringLiteral("/p/project%1.prj").arg(i));
        QCOMPARE(list.paths().size(), 10);
        QCOMPARE(list.paths().first(), QStringLiteral("/p/project10.prj"));
        QVERIFY(!list.paths().contains(QStringLiteral("/p/project0.prj")));
        // Another letter case replaces the entry and moves it to the front.
        list.insert(QStringLiteral("/P/PROJECT5.prj"));
        QCOMPARE(list.paths().size(), 10);
        QCOMPARE(list.paths().first(), QStringLiteral("/P/PROJECT5.prj"));
        QCOMPARE(list.paths().count(QStringLiteral("/p/project5.prj")), 0);
        QCOMPARE(RecentProjectList::readFile(file), list.paths());
        list.remove(QStringLiteral("/p/PROJECT10.PRJ"));
        QCOMPARE(list.paths().size(), 9);
    }

    void recentListReadsLongListsAndDropsMissing()
    {
        const QString file = m_dir.filePath(QStringLiteral("recent-long.txt"));
        QVector<QString> paths;
        for (int i = 0; i < 12; ++i) {
            paths.append(m_dir.filePath(QStringLiteral("existing%1.prj").arg(i)));
            QVERIFY(writeFile(paths.last(), "x"));
        }
        paths.insert(3, m_dir.filePath(QStringLiteral("gone.prj")));
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(paths.size());
        for (const QString& p : paths)
            out << p;
        QVERIFY(writeFile(file, bytes));
        RecentProjectList list(file);
        QVERIFY(list.load());
        QCOMPARE(list.paths().size(), 12);
        list.insert(m_dir.filePath(QStringLiteral("new.prj")));
        QCOMPARE(list.paths().size(), 12);
        // A damaged tail is dropped, the entries before it kept.
        bytes.chop(5);
        QVERIFY(writeFile(file, bytes));
        QVERIFY(list.load());
        QCOMPARE(list.paths().size(), 11);
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"

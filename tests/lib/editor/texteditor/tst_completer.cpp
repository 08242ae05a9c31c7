// Completion items, their order and the splitting of typed paths.
#include "basecompleter.h"
#include "languageparser.h"

#include <QStandardItemModel>
#include <QStringListModel>
#include <QtTest>

using namespace ZELEditor;

class TestCompleter : public QObject
{
    Q_OBJECT

private slots:
    void splitPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("member") << "fb1.q" << QStringList{"fb1", "q"};
        QTest::newRow("point in subscript") << "arr[i.j].m" << QStringList{"arr", "m"};
        QTest::newRow("nested subscripts") << "a[b[c.d].e].f" << QStringList{"a", "f"};
        QTest::newRow("trailing point") << "x." << QStringList{"x", ""};
        QTest::newRow("open subscript") << "arr[i" << QStringList{"arr[i"};
        QTest::newRow("open subscript with point") << "arr[i.j" << QStringList{"arr[i", "j"};
        QTest::newRow("plain") << "abc" << QStringList{"abc"};
    }
    void splitPath()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, parts);
        BaseCompleter completer(nullptr);
        QCOMPARE(completer.splitPath(path), parts);
    }

    void treeCompleterSplitsWithoutProtection()
    {
        TreeModelCompleter completer;
        completer.setSeparator(".");
        QCOMPARE(completer.splitPath("  arr[i.j].m "), QStringList({"arr[i", "j]", "m"}));
        QCOMPARE(completer.splitPath("a[1].b"), QStringList({"a", "b"}));
    }

    void treeCompleterKeepsTheTypedPath()
    {
        QStandardItemModel model;
        auto* motor = new QStandardItem("motor");
        motor->appendRow(new QStandardItem("Speed"));
        model.appendRow(motor);
        TreeModelCompleter completer;
        completer.setModel(&model);
        completer.setSeparator(".");
        completer.setCompletionPrefix("motor.sp");
        QCOMPARE(completer.pathFromIndex(model.index(0, 0, model.index(0, 0))), QStringLiteral("motor.Speed"));
        completer.setCompletionPrefix("arr[2].x");
        QCOMPARE(completer.pathFromIndex(model.index(0, 0, model.index(0, 0))), QStringLiteral("arr[2].Speed"));
    }

    void nullSeparatorFallsBack()
    {
        BaseCompleter completer(nullptr);
        completer.setSeparator(QString());
        QStringListModel model(QStringList{"alpha"});
        completer.setModel(&model);
        completer.setCompletionPrefix("a.b");
        QCOMPARE(completer.splitPath("a.b"), completer.QCompleter::splitPath("a.b"));
        QCOMPARE(completer.pathFromIndex(model.index(0)), QStringLiteral("alpha"));
        TreeModelCompleter tree;
        tree.setCompletionPrefix("a.b");
        QCOMPARE(tree.splitPath(" a.b "), tree.QCompleter::splitPath("a.b"));
    }

    void duplicatesAndRemoval()
    {
        BaseCompleter completer(nullptr);
        QVERIFY(completer.insertOneWord("TON", "TON", nullptr, SortLanguageWord));
        QVERIFY(!completer.insertOneWord("TON", "TON", nullptr, SortOwnVariable));
        QStandardItem* fb = completer.insertOneWord("fb1", "fb1", nullptr, SortOwnVariable);
        QVERIFY(completer.insertOneWord("q", "q", fb, SortInstanceMember));
        QVERIFY(completer.insertOneWord("q", "q", fb, SortInstanceMember));
        QCOMPARE(fb->rowCount(), 2);
        completer.insertOneWord("x", "x", nullptr, SortOwnVariable);
        completer.removeSomeWord({"x", "missing", "q"});
        QStandardItemModel* model = completer.getOriginModel();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(fb->rowCount(), 2);
        completer.initCompleterModel();
        QCOMPARE(model->rowCount(), 0);
    }

    void languageWordsInsertTheirText()
    {
        BaseCompleter completer(LanguageParser::getDefaultParserSTEditor());
        QStandardItemModel* model = completer.getOriginModel();
        QCOMPARE(model->rowCount(), LanguageParser::getDefaultParserSTEditor()->allCompletionNames().size());
        const QList<QStandardItem*> found = model->findItems("and");
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first()->data(InsertTextRole).toString(), QStringLiteral("AND"));
        QCOMPARE(found.first()->data(SortGroupRole).value<eSortProxyType>(), SortLanguageWord);
        completer.insertSomeWord({"if()", "unknownword"}, SortOwnVariable);
        // "if()" exists already; the unknown word gets an empty insert text.
        const QList<QStandardItem*> unknown = model->findItems("unknownword");
        QCOMPARE(unknown.size(), 1);
        QCOMPARE(unknown.first()->data(InsertTextRole).toString(), QString());
        QCOMPARE(completer.getCompleterInsertStr("AND"), QStringLiteral("AND"));
    }

    // Variables (group 0) list before keywords (group 5) whatever their
    // letters; within a group the insert texts sort by code unit.
    void sortOrder()
    {
        BaseCompleter completer(nullptr);
        completer.insertOneWord("ifx", "zz_if_var", nullptr, SortOwnVariable);
        completer.insertOneWord("if", "IF", nullptr, SortLanguageWord);
        completer.insertOneWord("abc", "abc", nullptr, SortGlobalObject);
        completer.insertOneWord("Abc", "Abc", nullptr, SortGlobalObject);
        completer.insertOneWord("a", "a", nullptr, SortGlobalObject);
        completer.insertOneWord("B", "B", nullptr, SortGlobalObject);
        QAbstractItemModel* proxy = completer.model();
        proxy->sort(0, Qt::AscendingOrder);
        QStringList order;
        for (int row = 0; row < proxy->rowCount(); ++row)
            order << proxy->index(row, 0).data(InsertTextRole).toString();
        QCOMPARE(order, QStringList({"zz_if_var", "Abc", "B", "a", "abc", "IF"}));

        completer.setCompletionPrefix("if");
        completer.completionModel()->sort(0, Qt::AscendingOrder);
        QCOMPARE(completer.completionModel()->rowCount(), 2);
        QCOMPARE(completer.completionModel()->index(0, 0).data().toString(), QStringLiteral("ifx"));
    }

    void membersOfAnInstance()
    {
        BaseCompleter completer(nullptr);
        QStandardItem* fb = completer.insertOneWord("fb1", "fb1", nullptr, SortOwnVariable);
        completer.insertOneWord("Q", "Q", fb, SortInstanceMember);
        completer.insertOneWord("ET", "ET", fb, SortInstanceMember);
        completer.setCompletionPrefix("fb1.");
        QCOMPARE(completer.completionCount(), 2);
        completer.setCompletionPrefix("FB1.e");
        QCOMPARE(completer.completionCount(), 1);
        QCOMPARE(completer.currentCompletion(), QStringLiteral("ET"));
        completer.setCompletionPrefix("fb1[");
        QCOMPARE(completer.completionCount(), 0);
    }
};

QTEST_MAIN(TestCompleter)
#include "tst_completer.moc"

// A double-click on a line of the output pane asks for the line's source.

#include "debugmanager.h"
#include "debugsolution.h"
#include "qsingleton.h"
#include "zelcompileinfoviewer.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

using namespace ZELStudio;

namespace {

DebugManager* manager()
{
    return QSingleton<DebugManager>::getInstance();
}

} // namespace

class TestCompileJump : public QObject
{
    Q_OBJECT

    struct Spies
    {
        explicit Spies(ZELCompileInfoViewer* pane)
            : warning(pane, &ZELCompileInfoViewer::warningString)
            , text(pane, &ZELCompileInfoViewer::errorString)
            , line(pane, &ZELCompileInfoViewer::errorLine)
            , varIndex(pane, &ZELCompileInfoViewer::errorVarIndex)
            , varLine(pane, &ZELCompileInfoViewer::errorVarLine)
            , index(pane, &ZELCompileInfoViewer::errorIndex)
        {
        }
        int total() const
        {
            return warning.size() + text.size() + line.size() + varIndex.size() + varLine.size() + index.size();
        }
        QSignalSpy warning, text, line, varIndex, varLine, index;
    };

    // A shown pane and the spies on its signals.
    struct Shown
    {
        Shown()
            : spies(&pane)
        {
            pane.resize(600, 300);
            pane.show();
        }
        ZELCompileInfoViewer pane;
        Spies spies;
    };

    // Shows one line with its tag as the pane writes it and double-clicks it.
    static void clickLine(ZELCompileInfoViewer& pane, const QString& text, const QStringList& tag)
    {
        pane.clear();
        QTextCursor cursor(pane.document());
        QTextCharFormat format;
        format.setProperty(QTextFormat::UserProperty, tag);
        cursor.insertText(QStringLiteral("first line"), QTextCharFormat());
        cursor.insertBlock();
        cursor.insertText(text, format);
        QTextCursor at(pane.document()->findBlockByNumber(1));
        at.movePosition(QTextCursor::NextCharacter);
        QTest::mouseDClick(pane.viewport(), Qt::LeftButton, Qt::NoModifier, pane.cursorRect(at).center());
    }

    static bool wholeLineSelected(const ZELCompileInfoViewer& pane, const QString& text)
    {
        return pane.textCursor().selectedText() == text;
    }

private slots:
    void init()
    {
        manager()->clearDebugSolution();
        manager()->setCurDeviceName("PLC1");
        auto solution = std::make_shared<DebugSolution>();
        BreakPointInfo origin;
        origin.pouName = "MAIN";
        origin.section = 2;
        origin.position = 7;
        solution->setIecToOrigin({{12, origin}});
        solution->setIecToPouVar({{20, ZELEditor::PouVarInfo{QStringLiteral("GVL"), 4}}});
        solution->setIecToPouVarEditor({{30, ZELEditor::PouVarInfo{QStringLiteral("FB1"), 9}}});
        manager()->addOneDebugSolution("PLC1", solution);
    }

    void checkLineOpensItsPage()
    {
        Shown shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.pane));
        ZELCompileInfoViewer& pane = shown.pane;
        Spies& spies = shown.spies;
        const QStringList tag{QStringLiteral("0"), QStringLiteral("PLC1"), QStringLiteral("3"), QStringLiteral("x")};
        const QString text = QStringLiteral("warning: C0900: the same task name");
        clickLine(pane, text, tag);
        QCOMPARE(spies.total(), 1);
        QCOMPARE(spies.warning.at(0).at(0).toString(), QStringLiteral("PLC1"));
        QCOMPARE(spies.warning.at(0).at(1).toStringList(), tag);
        QVERIFY(!wholeLineSelected(pane, text));
    }

    void warningWithAPositionShowsItsText()
    {
        Shown shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.pane));
        ZELCompileInfoViewer& pane = shown.pane;
        Spies& spies = shown.spies;
        const QStringList tag{QStringLiteral("12-3..12-9"), QStringLiteral("PLC2")};
        const QString text = QStringLiteral("warning: C0101: unused variable");
        clickLine(pane, text, tag);
        QCOMPARE(spies.warning.size(), 1);
        QCOMPARE(spies.warning.at(0).at(0).toString(), QStringLiteral("PLC2"));
        QCOMPARE(spies.text.size(), 1);
        QCOMPARE(spies.text.at(0).at(0).toString(), text);
        QCOMPARE(spies.total(), 2);
        QVERIFY(!wholeLineSelected(pane, text));
    }

    void positionedErrorOpensItsOrigin_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QStringList>("tagDevice");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariantList>("arguments");
        QTest::newRow("POU body") << "12-3..12-9" << QStringList{"PLC1"} << "line"
                                  << QVariantList{"PLC1", "MAIN", 2u, 7ull};
        QTest::newRow("declaration table") << "20-1..20-2" << QStringList{"PLC1"} << "varIndex"
                                           << QVariantList{"PLC1", "GVL", 4ull, true};
        QTest::newRow("declaration text") << "30-1..30-4" << QStringList{"PLC1"} << "varLine"
                                          << QVariantList{"PLC1", "FB1", 9ull, false};
        QTest::newRow("no such line") << "44-1..44-2" << QStringList{"PLC1"} << "" << QVariantList{};
        QTest::newRow("device without debug information") << "12-1..12-2" << QStringList{"PLC9"} << "" << QVariantList{};
        QTest::newRow("untagged: the debug device") << "12" << QStringList{} << "line"
                                                    << QVariantList{"PLC1", "MAIN", 2u, 7ull};
    }
    void positionedErrorOpensItsOrigin()
    {
        QFETCH(QString, position);
        QFETCH(QStringList, tagDevice);
        QFETCH(QString, signal);
        QFETCH(QVariantList, arguments);
        Shown shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.pane));
        ZELCompileInfoViewer& pane = shown.pane;
        Spies& spies = shown.spies;
        QStringList tag;
        QString text = QStringLiteral("error: C0001: Constant too large");
        if (tagDevice.isEmpty())
            text = position + QStringLiteral(": ") + text;
        else
            tag = QStringList{position} + tagDevice;
        clickLine(pane, text, tag);
        QSignalSpy* spy = signal == QLatin1String("line")       ? &spies.line
                          : signal == QLatin1String("varIndex") ? &spies.varIndex
                          : signal == QLatin1String("varLine")  ? &spies.varLine
                                                                : nullptr;
        QCOMPARE(spies.total(), spy ? 1 : 0);
        if (spy) {
            QCOMPARE(spy->at(0).size(), arguments.size());
            for (int i = 0; i < arguments.size(); ++i)
                QCOMPARE(spy->at(0).at(i).toString(), arguments.at(i).toString());
        }
        QVERIFY(wholeLineSelected(pane, text));
    }

    void ethercatObject_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("in order") << "Ecat: SlaveNum=3, Index=6040, subIndex=1" << QList<int>{0x6040, 1, 3};
        QTest::newRow("any order") << "Ecat: subIndex=1A,SlaveNum=12,Index=1a00" << QList<int>{0x1a00, 0x1a, 12};
        QTest::newRow("unreadable and missing values") << "Ecat: SlaveNum=x, Index" << QList<int>{0, 0, 0};
        QTest::newRow("later items win") << "Ecat: Index=1, Index=2=3" << QList<int>{2, 0, 0};
    }
    void ethercatObject()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, expected);
        Shown shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.pane));
        ZELCompileInfoViewer& pane = shown.pane;
        Spies& spies = shown.spies;
        clickLine(pane, text, {});
        QCOMPARE(spies.total(), 1);
        QCOMPARE(spies.index.size(), 1);
        QCOMPARE(spies.index.at(0).at(0).toString(), QStringLiteral("PLC1"));
        QCOMPARE((QList<int>{spies.index.at(0).at(1).toInt(), spies.index.at(0).at(2).toInt(),
                             spies.index.at(0).at(3).toInt()}),
                 expected);
        QVERIFY(wholeLineSelected(pane, text));
    }

    void plainLineIsOnlySelected()
    {
        Shown shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.pane));
        ZELCompileInfoViewer& pane = shown.pane;
        Spies& spies = shown.spies;
        const QString text = QStringLiteral("make: compiling task.c");
        clickLine(pane, text, {QStringLiteral("PLC1")});
        QCOMPARE(spies.total(), 0);
        QVERIFY(wholeLineSelected(pane, text));
    }
};

QTEST_MAIN(TestCompileJump)
#include "tst_compilejump.moc"

// The syntax highlighter over a real document with the default scheme.
#include "basehighlighter.h"
#include "basestyle.h"
#include "languageparser.h"

#include <QDirIterator>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

using namespace ZELEditor;

namespace {

// The format the highlighter left on one character of a line.
QTextCharFormat formatAt(QTextDocument& doc, int line, int column)
{
    const QTextBlock block = doc.findBlockByNumber(line);
    const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
    QTextCharFormat found;
    for (const QTextLayout::FormatRange& r : ranges) {
        if (column >= r.start && column < r.start + r.length)
            found = r.format; // later ranges are the ones painted last
    }
    return found;
}

// Which of the styles of interest a format is; "" for none.
QString styleOf(const QTextCharFormat& f)
{
    BaseStyle* style = BaseStyle::defaultStyle();
    for (const char* name : {"Comment", "HardwareAddress", "Parameter", "Number", "Function",
                             "BaseVariable", "GlobalVariable", "StandardFunctionBlockType"}) {
        const QTextCharFormat s = style->getTextFormat(name);
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground() == s.foreground() &&
            f.fontWeight() == s.fontWeight())
            return name;
    }
    const QTextCharFormat keyword = style->getTextFormat("Keyword");
    if (f.foreground() == keyword.foreground() && f.fontWeight() == QFont::Bold)
        return "Keyword";
    if (f.underlineStyle() == QTextCharFormat::SingleUnderline && f.underlineColor() == QColor("#ff0000"))
        return "Error";
    return QString();
}

struct Fixture
{
    explicit Fixture(const QString& text, LanguageParser* parser = LanguageParser::getDefaultParserSTEditor())
        : highlighter(parser)
    {
        highlighter.setBaseStyle(BaseStyle::defaultStyle());
        doc.setPlainText(text);
        highlighter.setDocument(&doc);
        highlighter.rehighlight();
    }
    QString at(int line, int column) { return styleOf(formatAt(doc, line, column)); }
    int state(int line) { return doc.findBlockByNumber(line).userState(); }

    QTextDocument doc;
    BaseHighlighter highlighter;
};

// Every format range of every line, as text, for comparing two passes.
QStringList formatDump(QTextDocument& doc)
{
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QString line = QString::number(block.userState());
        for (const QTextLayout::FormatRange& r : block.layout()->formats())
            line += QStringLiteral(" %1+%2:%3").arg(r.start).arg(r.length).arg(styleOf(r.format));
        lines << line;
    }
    return lines;
}

} // namespace

class TestHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void wordPassEqualsThePatterns_data()
    {
        QTest::addColumn<QString>("file");
        QDirIterator it(QStringLiteral(VELMORA_SOURCE_DIR "/tests"), {QStringLiteral("*.st")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(QDir(QStringLiteral(VELMORA_SOURCE_DIR)).relativeFilePath(path))) << path;
            ++files;
        }
        QVERIFY2(files >= 5, "the ST fixtures of the tree are missing");
    }

    void wordPassEqualsThePatterns()
    {
        // The one pass over a line's words must paint exactly what every
        // word's own pattern painted, with words of all three kinds added
        // (a keyword restyled, project variables, upper-cased library words),
        // qualified names and words differing only in case.
        QFETCH(QString, file);
        QFile source(file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(source.readAll()) + QStringLiteral("\nfb.Counter := counter; COUNTER.x := Counter_1;\n");
        auto dump = [&text](bool patterns) {
            Fixture f{QString()};
            f.highlighter.setWordPatternMatching(patterns);
            f.highlighter.insertOneWord(QStringLiteral("IF"), QStringLiteral("BaseVariable"));
            f.highlighter.insertOneWord(QStringLiteral("counter"), QStringLiteral("GlobalVariable"));
            f.highlighter.insertOneWord(QStringLiteral("Counter"), QStringLiteral("BaseVariable"));
            f.highlighter.insertSomeWord({QStringLiteral("Counter_1"), QStringLiteral("ton"), QStringLiteral("r_trig")},
                                         QStringLiteral("StandardFunctionBlockType"));
            f.doc.setPlainText(text);
            f.highlighter.rehighlight();
            return formatDump(f.doc);
        };
        const QStringList byPattern = dump(true);
        const QStringList byPass = dump(false);
        QCOMPARE(byPass.size(), byPattern.size());
        for (int i = 0; i < byPass.size(); ++i)
            QVERIFY2(byPass.at(i) == byPattern.at(i),
                     qPrintable(QStringLiteral("line %1: %2 | %3").arg(i + 1).arg(byPass.at(i), byPattern.at(i))));
    }

    void styles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("style");
        QTest::newRow("keyword") << "if a then" << 0 << "Keyword";
        QTest::newRow("function") << "x := int_to_real(y)" << 6 << "Function";
        QTest::newRow("number") << "x := 1.5e3" << 6 << "Number";
        QTest::newRow("hex number") << "x := 0x1F" << 7 << "Number";
        QTest::newRow("input bit") << "x := %IX0.1" << 9 << "HardwareAddress";
        QTest::newRow("lower word") << "x := %iw12" << 6 << "HardwareAddress";
        QTest::newRow("special byte") << "x := %SMB3" << 8 << "HardwareAddress";
        QTest::newRow("parameter IN") << "TON1(IN := a, PT := T#1S)" << 5 << "Parameter";
        QTest::newRow("parameter PT") << "TON1(IN := a, PT := T#1S)" << 14 << "Parameter";
        QTest::newRow("first semicolon") << "x := 1; y := 2;" << 6 << "Comment";
        QTest::newRow("after semicolon") << "x := 1; y := 2;" << 12 << "Comment";
        QTest::newRow("before semicolon") << "x := 1; y := 2;" << 0 << "";
        QTest::newRow("chinese") << "x := 变量" << 5 << "Error";
        QTest::newRow("chinese in comment") << "(* 变量 *)" << 3 << "Comment";
        QTest::newRow("chinese after semicolon") << "x; 变量" << 3 << "Comment";
        QTest::newRow("empty comment") << "(*) x" << 1 << "Comment";
        QTest::newRow("after empty comment") << "(*) x" << 4 << "";
    }
    void styles()
    {
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(QString, style);
        Fixture f(text);
        QCOMPARE(f.at(0, column), style);
    }

    void blockCommentsAcrossLines()
    {
        Fixture f("(* a *) b (* open\nstill *) c\n(*)\nd");
        QCOMPARE(f.at(0, 1), QStringLiteral("Comment"));
        QCOMPARE(f.at(0, 8), QString());
        QCOMPARE(f.at(0, 12), QStringLiteral("Comment"));
        QCOMPARE(f.state(0), 1);
        QCOMPARE(f.at(1, 0), QStringLiteral("Comment"));
        QCOMPARE(f.at(1, 7), QStringLiteral("Comment"));
        QCOMPARE(f.at(1, 9), QString());
        QCOMPARE(f.state(1), 0);
        // "(*)" closes at once: the next line starts outside a comment.
        QCOMPARE(f.state(2), 0);
        QCOMPARE(f.at(3, 0), QString());
    }

    void unclosedCommentEndsInState1()
    {
        Fixture f("x (* open");
        QCOMPARE(f.state(0), 1);
    }

    void addedWords()
    {
        Fixture f("if motor then", LanguageParser::getDefaultParserSTEditor());
        // A keyword keeps its style unless the new style is BaseVariable.
        f.highlighter.insertOneWord("IF", "GlobalVariable");
        f.highlighter.insertOneWord("motor", "GlobalVariable");
        f.highlighter.rehighlight();
        QCOMPARE(f.at(0, 0), QStringLiteral("Keyword"));
        QCOMPARE(f.at(0, 3), QStringLiteral("GlobalVariable"));
        f.highlighter.insertOneWord("IF", "BaseVariable");
        f.highlighter.rehighlight();
        QCOMPARE(f.at(0, 0), QStringLiteral("BaseVariable"));
        f.highlighter.clearHighlightRule();
        f.highlighter.rehighlight();
        QCOMPARE(f.at(0, 0), QStringLiteral("Keyword"));
        QCOMPARE(f.at(0, 3), QString());
    }

    void qualifiedWordsAreNotMatchedAfterAPoint()
    {
        Fixture f("a.motor := motor");
        f.highlighter.insertOneWord("motor", "GlobalVariable");
        f.highlighter.rehighlight();
        QCOMPARE(f.at(0, 2), QString());
        QCOMPARE(f.at(0, 11), QStringLiteral("GlobalVariable"));
    }

    void removeWordsByPrefix()
    {
        BaseHighlighter h(nullptr);
        h.insertOneWord("fb1.q", "FunctionBlockVariable");
        h.insertOneWord("fb1.et", "FunctionBlockVariable");
        h.insertOneWord("FB1.X", "FunctionBlockVariable");
        h.insertOneWord("other", "GlobalVariable");
        h.removeWords("fb1.");
        QCOMPARE(h.allKeywords().size(), 2);
        QVERIFY(h.allKeywords().contains("FB1.X"));
        h.removeSomeWord({"other", "missing"});
        QCOMPARE(h.allKeywords(), QStringList({"FB1.X"}));
    }

    void addedFixedRulesSurviveClear()
    {
        Fixture f("go now", nullptr);
        f.highlighter.addHighlightRule({{QRegularExpression("\\bGO\\b"), "Function"}});
        f.highlighter.clearHighlightRule();
        f.highlighter.rehighlight();
        QCOMPARE(f.at(0, 0), QStringLiteral("Function"));
    }

    void declarationKeywordsAreUpperCased()
    {
        Fixture f("var_input x", nullptr);
        f.highlighter.insertSomeWord({"var_input"}, "Keyword");
        f.highlighter.rehighlight();
        QCOMPARE(f.at(0, 0), QStringLiteral("Keyword"));
    }

    void debugStateKeepsTheFirstRules()
    {
        Fixture f("motor := 1");
        f.highlighter.setDebugState(true);
        f.highlighter.rehighlight();
        f.highlighter.insertOneWord("motor", "GlobalVariable");
        f.highlighter.rehighlight();
        QCOMPARE(f.at(0, 0), QString());
        f.highlighter.setDebugState(false);
        f.highlighter.setDebugState(true);
        f.highlighter.rehighlight();
        QCOMPARE(f.at(0, 0), QStringLiteral("GlobalVariable"));
    }

    void invalidWordPatternNeverMatches()
    {
        Fixture f("x := (y");
        f.highlighter.insertOneWord("(", "GlobalVariable");
        f.highlighter.rehighlight();
        QCOMPARE(f.at(0, 5), QString());
    }

    void noStyleGivesEmptyFormats()
    {
        QTextDocument doc;
        doc.setPlainText("if x then (* c *) 变");
        BaseHighlighter h(LanguageParser::getDefaultParserSTEditor());
        h.setDocument(&doc);
        h.rehighlight();
        QVERIFY(formatAt(doc, 0, 0).properties().isEmpty());
    }
};

QTEST_MAIN(TestHighlighter)
#include "tst_highlighter.moc"

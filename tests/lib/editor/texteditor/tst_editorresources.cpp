// Style schemes, language and block files, the fold keyword table: the
// shipped resources and what the readers make of good and broken files.
#include "basestyle.h"
#include "editorfold.h"
#include "editorresources.h"
#include "languageparser.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

using namespace ZELEditor;

namespace {

QByteArray resourceBytes(const QString& path)
{
    ensureEditorResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A copy that breaks off in the middle of the document.
QByteArray brokenCopy(const QByteArray& bytes)
{
    return bytes.left(bytes.size() / 2 + 7);
}

} // namespace

class TestEditorResources : public QObject
{
    Q_OBJECT

private slots:
    // The shared scheme: the first shipped scheme that loads stays for the run.
    void sharedSchemeIsFixedByTheFirstLoad()
    {
        BaseStyle* first = BaseStyle::defaultStyle();
        BaseStyle* second = BaseStyle::blackStyle();
        QCOMPARE(first, second);
        QVERIFY(first->isLoaded());
        QCOMPARE(first->styleName(), QStringLiteral("Default"));
        const QTextCharFormat keyword = second->getTextFormat("Keyword");
        QCOMPARE(keyword.foreground().color(), QColor("#0000FF"));
        QCOMPARE(keyword.fontWeight(), int(QFont::Bold));
        QVERIFY(second->getTextFormat("keyword").properties().isEmpty());
        QVERIFY(second->getTextFormat("NoSuchStyle").properties().isEmpty());
        QCOMPARE(BaseStyle::styleForUiType(7), first);
    }

    void shippedSchemes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("foreground");
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("bold");
        QTest::newRow("default keyword") << "default_style" << "Keyword" << "#0000ff" << "" << true;
        QTest::newRow("black keyword") << "black_style" << "Keyword" << "#2b619f" << "" << false;
        QTest::newRow("black text") << "black_style" << "Text" << "#dbdbdb" << "#242424" << false;
        QTest::newRow("blue selection") << "blue_style" << "Selection" << "#ffffff" << "#c4e7fd" << false;
        QTest::newRow("blue text") << "blue_style" << "Text" << "#212b36" << "#ffffff" << false;
        QTest::newRow("default current number") << "default_style" << "CurrentLineNumber" << "#11826c" << "" << true;
        QTest::newRow("black fb type") << "black_style" << "PIDControlFunctionBlockType" << "#fa58d0" << "#242424" << false;
        QTest::newRow("default margin") << "default_style" << "Margin" << "#212b36" << "#dfe3e8" << false;
    }
    void shippedSchemes()
    {
        QFETCH(QString, path);
        QFETCH(QString, style);
        QFETCH(QString, foreground);
        QFETCH(QString, background);
        QFETCH(bool, bold);
        BaseStyle scheme;
        QVERIFY(scheme.loadAll(QString::fromUtf8(resourceBytes(":/resource/style/" + path + ".xml"))));
        const QTextCharFormat format = scheme.getTextFormat(style);
        QVERIFY(!format.properties().isEmpty());
        QCOMPARE(format.foreground().color().name(), foreground);
        if (background.isEmpty())
            QVERIFY(!format.hasProperty(QTextFormat::BackgroundBrush));
        else
            QCOMPARE(format.background().color().name(), background);
        QCOMPARE(format.fontWeight() == QFont::Bold, bold);
    }

    void everySchemeHasTheSameStyles()
    {
        const QByteArray def = resourceBytes(":/resource/style/default_style.xml");
        for (const char* name : {"blue_style", "black_style"}) {
            const QByteArray other = resourceBytes(QString(":/resource/style/%1.xml").arg(name));
            QCOMPARE(other.count("<style "), 34);
        }
        QCOMPARE(def.count("<style "), 34);
    }

    void styleAttributes()
    {
        BaseStyle scheme;
        QVERIFY(scheme.loadAll(
            "<outer><style-scheme name=''><group>"
            "<style name='A' bold='TRUE' italic='true' underlineStyle='WaveUnderline' underlineColor='red'/>"
            "<style name='B' bold='1' underlineStyle='Squiggle'/>"
            "</group><style name='A' foreground='#123456'/></style-scheme></outer>"));
        QCOMPARE(scheme.styleName(), QString());
        const QTextCharFormat a = scheme.getTextFormat("A");
        // The second A replaced the first.
        QCOMPARE(a.foreground().color(), QColor("#123456"));
        QVERIFY(!a.hasProperty(QTextFormat::FontItalic));
        const QTextCharFormat b = scheme.getTextFormat("B");
        QVERIFY(!b.hasProperty(QTextFormat::FontWeight));
        QCOMPARE(b.underlineStyle(), QTextCharFormat::NoUnderline);
        QVERIFY(b.hasProperty(QTextFormat::TextUnderlineStyle));
    }

    void loadFromFileRefusesEmptyAndMissingPaths()
    {
        BaseStyle scheme;
        QVERIFY(!scheme.loadFromFile(QString()));
        QVERIFY(!scheme.loadFromFile("/nonexistent/dir/style.xml"));
        QVERIFY(!scheme.isLoaded());
    }

    // Every shipped file cut off in the middle: the reader says so, keeps
    // what it read, and a broken scheme answers empty formats.
    void brokenCopies_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        for (const char* s : {"default_style", "blue_style", "black_style"})
            QTest::newRow(s) << QString(":/resource/style/%1.xml").arg(s) << "style";
        for (const char* s : {"st", "var", "iec"})
            QTest::newRow(s) << QString(":/resource/languages/%1.xml").arg(s) << "base";
        for (const char* s : {"stblock", "varblock"})
            QTest::newRow(s) << QString(":/resource/block/%1.xml").arg(s) << "block";
        QTest::newRow("fold") << ":/resource/fold/fold.xml" << "fold";
    }
    void brokenCopies()
    {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        const QByteArray whole = resourceBytes(path);
        QVERIFY2(!whole.isEmpty(), qPrintable(path));
        QBuffer good;
        good.setData(whole);
        good.open(QIODevice::ReadOnly);
        QBuffer bad;
        bad.setData(brokenCopy(whole));
        bad.open(QIODevice::ReadOnly);
        if (kind == "style") {
            BaseStyle ok;
            QVERIFY(ok.loadAll(QString::fromUtf8(whole)));
            BaseStyle broken;
            QVERIFY(!broken.loadAll(QString::fromUtf8(brokenCopy(whole))));
            QVERIFY(!broken.isLoaded());
            QVERIFY(broken.getTextFormat("Text").properties().isEmpty());
            // A later good load makes the kept entries reachable again.
            QVERIFY(broken.loadAll(QString::fromUtf8(whole)));
            QVERIFY(!broken.getTextFormat("Text").properties().isEmpty());
        } else if (kind == "base") {
            LanguageParser ok, broken;
            QVERIFY(ok.loadBase(&good));
            QVERIFY(!broken.loadBase(&bad));
            QVERIFY(!broken.isBaseLoaded());
            QVERIFY(!broken.baseKeys().isEmpty() || path.contains("iec"));
        } else if (kind == "block") {
            LanguageParser ok, broken;
            QVERIFY(ok.loadBlock(&good));
            QVERIFY(!broken.loadBlock(&bad));
            QVERIFY(!broken.isBlockLoaded());
            QVERIFY(broken.allCompletionNames().size() < ok.allCompletionNames().size());
        } else {
            QHash<QString, QStringList> table;
            QStringList order;
            QVERIFY(readFoldKeyWords(&good, table, order));
            QCOMPARE(order.size(), 22);
            QHash<QString, QStringList> brokenTable;
            QStringList brokenOrder;
            QVERIFY(!readFoldKeyWords(&bad, brokenTable, brokenOrder));
            QVERIFY(brokenOrder.size() < 22);
        }
    }

    void stLanguage()
    {
        LanguageParser* st = LanguageParser::getDefaultParserSTEditor();
        QVERIFY(st->isBaseLoaded() && st->isBlockLoaded());
        QCOMPARE(st->baseNames("Keyword").size(), 23);
        QCOMPARE(st->baseNames("Number"), QStringList({"TRUE", "FALSE"}));
        const QStringList functions = st->baseNames("Function");
        QCOMPARE(functions.size(), 507);
        QCOMPARE(functions.filter("_TO_").size(), 462);
        QCOMPARE(functions.at(10), QStringLiteral("BOOL_TO_BYTE"));
        QCOMPARE(functions.last(), QStringLiteral("LIMIT"));
        QCOMPARE(st->getCompleterInsertStr("LEN()"), QStringLiteral("LEN(IN := );\n"));
        QCOMPARE(st->getCompleterInsertStr("LIMIT()"), QStringLiteral("LIMIT(IN := ,\n    MN := ,\n    MX := );\n"));
        QCOMPARE(st->getCompleterInsertStr("and"), QStringLiteral("AND"));
        QVERIFY(st->getCompleterInsertStr("nosuchkey").isNull());
    }

    void statementSkeletons_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("IF()") << "IF()" << "IF  THEN\n    \nELSIF  THEN\n\nELSE\n    \nEND_IF;\n";
        QTest::newRow("if()") << "if()" << "IF  THEN\n\nELSIF  THEN\n\nELSE\n\nEND_IF;\n";
        QTest::newRow("case()") << "case()" << "CASE  OF\n    \nELSE\n    \nEND_CASE;\n";
        QTest::newRow("FOR()") << "FOR()" << "FOR  TO  BY  DO\n    \nEND_FOR;\n";
        QTest::newRow("repeat()") << "repeat()" << "REPEAT\n\nUNTIL\n\nEND_REPEAT;\n";
        QTest::newRow("REPEAT()") << "REPEAT()" << "REPEAT\n    \nUNTIL\n    \nEND_REPEAT;\n";
    }
    void statementSkeletons()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QCOMPARE(LanguageParser::getDefaultParserSTEditor()->getCompleterInsertStr(key), text);
    }

    void declarationLanguage()
    {
        LanguageParser* var = LanguageParser::getDefaultParserVarEditor();
        const QStringList base = var->baseNames("BaseType");
        QCOMPARE(base.size(), 22);
        QCOMPARE(base.first(), QStringLiteral("BOOL"));
        QCOMPARE(base.last(), QStringLiteral("TOD"));
        QVERIFY(var->baseNames("basetype").isEmpty());
        QCOMPARE(var->baseNames("Keyword").size(), 33);
        const QStringList types = var->allDataType();
        QCOMPARE(types.size(), 22 + 32);
        QVERIFY(types.contains("Delay") && types.contains("BasicPosControl"));
        QVERIFY(!types.contains("VAR") && !types.contains("TRUE"));
        const QHash<QString, QString> templates = var->getFunctionBlockType();
        QCOMPARE(templates.size(), 32);
        QVERIFY(templates.value("TON").startsWith("(IN := ,"));
        QCOMPARE(templates.value("SR"), QStringLiteral("(S1 := ,\n    R1 := ,\n    Q1 => );"));
        QVERIFY(templates.value("MC_Halt").endsWith("ErrorInfo =>  );"));
        QVERIFY(templates.value("BasicPosControl").startsWith("(\tModePos := ,"));
        QCOMPARE(var->getCompleterInsertStr("var_input..."), QStringLiteral("VAR_INPUT\n    \nEND_VAR\n"));
        QCOMPARE(var->getCompleterInsertStr("struct..."), QStringLiteral("STRUCT\n    \nEND_STRUCT\n"));
        QCOMPARE(var->getCompleterInsertStr("delay"), QStringLiteral("Delay"));
        QCOMPARE(var->getCompleterInsertStr("wstring"), QStringLiteral("WSTRING"));
        QCOMPARE(var->allCompletionNames().size(), 18 + 110 + 64);
    }

    void languageFileRules()
    {
        LanguageParser parser;
        QBuffer buffer;
        buffer.setData("<root><section name='A'><name>one</name><name value='FB'>plain</name>"
                       "<name value='X'>(a := ,</name></section>"
                       "<section name='Empty'></section>"
                       "<section name='A'><name>two</name></section></root>");
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(parser.loadBase(&buffer));
        // The later section of the same name replaces the earlier list.
        QCOMPARE(parser.baseNames("A"), QStringList({"two"}));
        QVERIFY(!parser.baseKeys().contains("Empty"));
        QCOMPARE(parser.getFunctionBlockType().value("FB"), QStringLiteral("plain"));
        QCOMPARE(parser.getFunctionBlockType().value("X"), QStringLiteral("(a := ,"));
        QVERIFY(!parser.loadBase(nullptr));
        QVERIFY(parser.isBaseLoaded());
    }

    void iecKeywordsLoadEveryCall()
    {
        LanguageParser parser;
        parser.getDefaultParserIECEditor();
        parser.getDefaultParserIECEditor();
        QCOMPARE(parser.baseNames("Keyword").size(), 17);
        QVERIFY(parser.isBaseLoaded());
    }

    void foldKeywordTable()
    {
        QBuffer buffer;
        buffer.setData(resourceBytes(":/resource/fold/fold.xml"));
        buffer.open(QIODevice::ReadOnly);
        QHash<QString, QStringList> table;
        QStringList order;
        QVERIFY(readFoldKeyWords(&buffer, table, order));
        QCOMPARE(order.first(), QStringLiteral("VAR"));
        QCOMPARE(order.last(), QStringLiteral("RESOURCE"));
        QCOMPARE(table.value("ELSIF"), QStringList({"ELSIF", "ELSE", "END_IF"}));
        QCOMPARE(table.value("ELSE"), QStringList({"END_IF", "END_CASE"}));
    }
};

QTEST_MAIN(TestEditorResources)
#include "tst_editorresources.moc"

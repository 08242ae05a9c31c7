#include "helpers/expressionScanner.h"
#include "helpers/validationExpressions.h"

#include <QRegularExpressionValidator>
#include <QtTest>

using namespace ZELStudio;

using Parts = std::vector<std::pair<QString, bool>>;
Q_DECLARE_METATYPE(Parts)

class TestValidationExpressions : public QObject
{
    Q_OBJECT

private slots:
    void identifiers_data();
    void identifiers();
    void literals_data();
    void literals();
    void addressSearch_data();
    void addressSearch();
    void addressValidator();
    void durationParts();
    void composedPatterns();

    void scanner_data();
    void scanner();
    void scannerWithExistingParts();
};

void TestValidationExpressions::identifiers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("a") << "a" << true;
    QTest::newRow("_1") << "_1" << true;
    QTest::newRow("a_b1") << "a_b1" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("1a") << "1a" << false;
    QTest::newRow("a__b") << "a__b" << false;
    QTest::newRow("a_") << "a_" << false;
    QTest::newRow("_") << "_" << false;
    QTest::newRow("chinese") << QStringLiteral(u"名称") << false;
    QTest::newRow("blank inside") << "a b" << false;
}

void TestValidationExpressions::identifiers()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidWord(text), valid);
}

void TestValidationExpressions::literals_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::newRow("leap day") << "reDate" << "D#2024-02-29" << true;
    QTest::newRow("no leap day") << "reDate" << "D#2023-02-29" << false;
    QTest::newRow("DATE#2023-4-30") << "reDate" << "DATE#2023-4-30" << true;
    QTest::newRow("April 31") << "reDate" << "D#2023-04-31" << false;
    QTest::newRow("2000 leap") << "reDate" << "D#2000-02-29" << true;
    QTest::newRow("date and time") << "reDateTime" << "DT#2024-02-29-23:59:59" << true;
    QTest::newRow("date and time hour 24") << "reDateTime" << "DT#2024-02-28-24:00:00" << false;
    QTest::newRow("tod fraction") << "reTOD" << "TOD#12:30:15.123" << true;
    QTest::newRow("tod long fraction") << "reTOD" << "TOD#12:30:15.1234" << false;
    QTest::newRow("time all parts") << "reTIME" << "T#1D2H3M4S5MS" << true;
    QTest::newRow("time empty") << "reTIME" << "TIME#" << true;
    QTest::newRow("time lower case") << "reTIME" << "T#5s" << false;
    QTest::newRow("ltime") << "reLTIME" << "LTIME#1S2MS3US4NS" << true;
    QTest::newRow("number") << "reNumber" << "-12.5" << true;
    QTest::newRow("number trailing point") << "reNumber" << "12." << false;
    QTest::newRow("byte number") << "reByteNumber" << "A0" << true;
    QTest::newRow("byte number digit first") << "reByteNumber" << "0A" << false;
    QTest::newRow("hex") << "reHexNumber" << "16#fF0" << true;
    QTest::newRow("oct") << "reOctNumber" << "8#78" << false;
    QTest::newRow("bin") << "reBinNumber" << "2#0101" << true;
    QTest::newRow("true") << "reBoolean" << "true" << true;
    QTest::newRow("FALSE") << "reBoolean" << "FALSE" << true;
    QTest::newRow("TRUEX") << "reBoolean" << "TRUEX" << false;
    QTest::newRow("XFALSE") << "reBoolean" << "XFALSE" << false;
    QTest::newRow("ref") << "reREFTO" << "REF(a.b[1].c)" << true;
    QTest::newRow("ref bad name") << "reREFTO" << "REF(1a)" << false;
    QTest::newRow("chinese text") << "reInvalidStr" << QStringLiteral(u"x := 中;") << true;
    QTest::newRow("ascii text") << "reInvalidStr" << "x := 1;" << false;
    QTest::newRow("project path") << "reValidProjectPath" << QStringLiteral(u"项目 1_a.b") << true;
    QTest::newRow("project path slash") << "reValidProjectPath" << "a/b" << false;
    QTest::newRow("folder") << "reValidFolderName" << QStringLiteral(u"库_1") << true;
    QTest::newRow("bad project char") << "regexProPath" << "a#b" << true;
    QTest::newRow("version") << "regexVersion" << "1.2.3.4" << true;
    QTest::newRow("short version") << "regexVersion" << "1.2.3" << false;
    QTest::newRow("company") << "regexExportLibCompanyName" << "Acme_1 Ltd" << true;
    QTest::newRow("ends in digits") << "reValidNumberName" << "x12" << true;
}

static const QRegularExpression& expressionByName(const QString& name)
{
    static const QMap<QString, const QRegularExpression*> expressions = {
        {"reDate", &reDate},
        {"reDateTime", &reDateTime},
        {"reTOD", &reTOD},
        {"reTIME", &reTIME},
        {"reLTIME", &reLTIME},
        {"reNumber", &reNumber},
        {"reByteNumber", &reByteNumber},
        {"reHexNumber", &reHexNumber},
        {"reOctNumber", &reOctNumber},
        {"reBinNumber", &reBinNumber},
        {"reBoolean", &reBoolean},
        {"reREFTO", &reREFTO},
        {"reInvalidStr", &reInvalidStr},
        {"reValidProjectPath", &reValidProjectPath},
        {"reValidFolderName", &reValidFolderName},
        {"regexProPath", &regexProPath},
        {"regexVersion", &regexVersion},
        {"regexExportLibCompanyName", &regexExportLibCompanyName},
        {"reValidNumberName", &reValidNumberName},
    };
    return *expressions.value(name);
}

void TestValidationExpressions::literals()
{
    QFETCH(QString, expression);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    const QRegularExpression& re = expressionByName(expression);
    QVERIFY2(re.isValid(), qPrintable(re.errorString()));
    QCOMPARE(re.match(text).hasMatch(), matches);
}

void TestValidationExpressions::addressSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");
    QTest::newRow("bit") << "%IX0.3" << "%IX0.3";
    QTest::newRow("lower case") << "%mw10" << "%mw10";
    QTest::newRow("inside text") << "x%QD4y" << "%QD4";
    QTest::newRow("bit 8") << "%IX0.8" << "%IX0";
    QTest::newRow("bad separator") << "%IX0a3" << "%IX0";
    QTest::newRow("system") << "%SMB5" << "%SMB5";
}

void TestValidationExpressions::addressSearch()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    QCOMPARE(reVarAddress.match(text).captured(0), found);
}

void TestValidationExpressions::addressValidator()
{
    QRegularExpressionValidator validator(reVarAddress);
    int position = 0;
    QString good = "%IX0.3";
    QString bad = "%IX0.8";
    QCOMPARE(validator.validate(good, position), QValidator::Acceptable);
    QVERIFY(validator.validate(bad, position) != QValidator::Acceptable);
}

void TestValidationExpressions::durationParts()
{
    const QString text = "1D2H3M4S5MS";
    QCOMPARE(reDay.match(text).captured(0), QStringLiteral("1D2"));
    QCOMPARE(reHour.match(text).captured(0), QStringLiteral("2H3"));
    QCOMPARE(reMin.match(text).captured(0), QStringLiteral("3M4"));
    QCOMPARE(reSec.match(text).captured(0), QStringLiteral("4S5"));
    QCOMPARE(reMs.match(text).captured(0), QStringLiteral("5MS"));
    QVERIFY(!reMin.match("5MS").hasMatch());
    QVERIFY(reMin.match("1M30S").hasMatch());
    QCOMPARE(reUs.match("7US8NS").captured(0), QStringLiteral("7US8"));
    QCOMPARE(reNs.match("7US8NS").captured(0), QStringLiteral("8NS"));
}

void TestValidationExpressions::composedPatterns()
{
    const QRegularExpression array(QStringLiteral("^%1$").arg(ARRAYDECLReg));
    QVERIFY(array.isValid());
    QVERIFY(array.match("ARRAY[0..9,1..2]OFINT").hasMatch());
    QVERIFY(!array.match("ARRAY[0..9]OF1INT").hasMatch());
    const QRegularExpression composite(QStringLiteral("^%1$").arg(CompositeReg));
    QVERIFY(composite.match("a . b[1].c").hasMatch());
    QCOMPARE(reConstantList.size(), 10);
    QVERIFY(QRegularExpression(normalNameEx).isValid());
    QVERIFY(regexExportLibCategory.isValid());
}

void TestValidationExpressions::scanner_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<Parts>("parts");
    QTest::newRow("member path") << "x := a.b[i].c" << -1 << Parts{{"a", false}, {"b", true}, {"c", false}};
    QTest::newRow("indexed first") << "a[1].c" << -1 << Parts{{"a", true}, {"c", false}};
    QTest::newRow("open index") << "arr[idx" << -1 << Parts{{"idx", false}};
    QTest::newRow("two names") << "foo bar" << -1 << Parts{{"bar", false}};
    QTest::newRow("trailing blanks") << "a  " << -1 << Parts{{"a", false}};
    QTest::newRow("operator in index") << "a[i+1].c" << -1 << Parts{{"c", false}};
    QTest::newRow("position 0") << "a.b" << 0 << Parts{{"a", false}};
    QTest::newRow("position inside") << "abc.def := 1" << 6 << Parts{{"abc", false}, {"def", false}};
    QTest::newRow("invalid name") << "1a" << -1 << Parts{};
    QTest::newRow("empty text") << "" << -1 << Parts{};
    QTest::newRow("negative position") << "abc" << -5 << Parts{};
    QTest::newRow("other character") << "#ab" << -1 << Parts{{"ab", false}};
    QTest::newRow("nested index") << "m[a[1]].x" << -1 << Parts{{"m", true}, {"x", false}};
}

void TestValidationExpressions::scanner()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(Parts, parts);
    if (position == -1)
        position = text.size();
    Parts found;
    findCompleteExpr(text, position, found);
    QCOMPARE(found, parts);
}

void TestValidationExpressions::scannerWithExistingParts()
{
    // With components already known the scan does not start fresh, so a blank
    // right before the position followed by a name ends it.
    QString text = "a b";
    Parts parts{{"c", false}};
    findCompleteExpr(text, 1, parts);
    QCOMPARE(parts, (Parts{{"c", false}}));

    QString dotted = "a.b";
    Parts more{{"c", false}};
    findCompleteExpr(dotted, 2, more);
    QCOMPARE(more, (Parts{{"a", false}, {"b", false}, {"c", false}}));
}

QTEST_MAIN(TestValidationExpressions)
#include "tst_validationexpressions.moc"

// The ARRAY type reader: bounds as texts, the element type behind the
// word OF that follows the dimension list.

#include "parsearraystring.h"

#include <QtTest>

using ZELStudio::VarAttribute;

class TestParseArrayString : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("bounds"); // lower, upper, lower, upper, ...
        QTest::addColumn<QString>("element");
        QTest::newRow("one dimension") << "ARRAY[0..9] OF INT" << QStringList{"0", "9"} << "INT";
        QTest::newRow("blanks kept, case kept") << "array[1..2, 0 .. 3] of Real"
                                                << QStringList{"1", "2", " 0 ", " 3"} << "Real";
        QTest::newRow("nested") << "ARRAY[0..1] OF ARRAY[0..2] OF BOOL" << QStringList{"0", "1"}
                                << "ARRAY[0..2] OF BOOL";
        QTest::newRow("named bound") << "ARRAY[1..N_MAX] OF INT" << QStringList{"1", "N_MAX"} << "INT";
        // A bound whose name holds "OF" no longer ends the dimensions (the
        // variable table stored "FSET] OF INT" as the element type).
        QTest::newRow("OF inside a bound name") << "ARRAY[0..MAX_OFFSET] OF INT" << QStringList{"0", "MAX_OFFSET"}
                                                << "INT";
        QTest::newRow("OF inside an element type name") << "ARRAY[0..1] OF OFFSET_T" << QStringList{"0", "1"}
                                                        << "OFFSET_T";
        QTest::newRow("no bounds") << "ARRAY[] OF INT" << QStringList{} << "INT";
        QTest::newRow("no range") << "ARRAY[5] OF INT" << QStringList{} << "INT";
        QTest::newRow("not an array") << "INT" << QStringList{} << "NT";
        QTest::newRow("two ranges in one") << "ARRAY[1..2..3] OF INT" << QStringList{"1", "2"} << "INT";
    }
    void reads()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, bounds);
        QFETCH(QString, element);
        VarAttribute declaration;
        declaration.dimensions = {{QStringLiteral("old"), QStringLiteral("old")}};
        ZELEditor::parseArrayString(text, declaration);
        QStringList got;
        for (const auto& bound : declaration.dimensions)
            got << bound.first << bound.second;
        QCOMPARE(got, bounds);
        QCOMPARE(declaration.arrayElementType, element);
    }

    void nestedLevelReadsAgain()
    {
        VarAttribute outer;
        ZELEditor::parseArrayString(QStringLiteral("ARRAY[0..1] OF ARRAY[0..2] OF BOOL"), outer);
        VarAttribute inner;
        ZELEditor::parseArrayString(outer.arrayElementType, inner);
        QCOMPARE(inner.dimensions.size(), size_t(1));
        QCOMPARE(inner.dimensions.front().second, QStringLiteral("2"));
        QCOMPARE(inner.arrayElementType, QStringLiteral("BOOL"));
    }
};

QTEST_APPLESS_MAIN(TestParseArrayString)
#include "tst_parsearraystring.moc"

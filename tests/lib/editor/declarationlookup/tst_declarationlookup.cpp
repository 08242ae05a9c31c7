// The declaration lookup over the fixture device PLC1: literals, bit
// accesses, POU variables, arrays, members, function block pins, global
// variables with and without their list, I/O variables; the form checks
// that leave the record untouched; the slow-call log line.

#include "declarationlookup.h"

#include "lib/editor/declarationlookup/lookupfixture.h"
#include "liblookups.h"
#include "log.h"
#include "logtext.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

class TestDeclarationLookup : public QObject
{
    Q_OBJECT

    ZELLibManage::LibLookups m_library;
    DeclarationLookup m_lookup;

private slots:
    void initTestCase()
    {
        m_library.getManager()->addUserDIYLib(LookupFixture::libraryEntries());
        m_lookup.setLibManager(&m_library);
        LookupFixture::builtInStruct();
    }

    void init() { LookupFixture::plc1(); }

    void finds_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("dataType");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("declared");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("notes");
        // literals
        QTest::newRow("time") << "T#5S" << "CONSTANT" << "TIME" << 5 << "" << "" << "" << "" << "";
        QTest::newRow("hex") << "16#FF" << "CONSTANT" << "HEX" << 5 << "" << "" << "" << "" << "";
        QTest::newRow("bool") << "TRUE" << "CONSTANT" << "BOOL" << 5 << "" << "" << "" << "" << "";
        QTest::newRow("real") << "-3.5" << "CONSTANT" << "INTEGER" << 5 << "" << "" << "" << "" << "";
        QTest::newRow("enumeration value") << "MyEnum # Red" << "CONSTANT" << "ENUMERATE" << 5 << "" << "" << ""
                                           << "" << "";
        // bits: what stands before the point is not looked up
        QTest::newRow("bit") << "w.3" << "BOOL" << "" << 6 << "" << "" << "" << "" << "";
        QTest::newRow("bit of an unknown word") << "nothing.63" << "BOOL" << "" << 6 << "" << "" << "" << "" << "";
        // POU variables
        QTest::newRow("local") << "x" << "INT" << "" << 0 << "X" << "MAIN" << "x" << "" << "counter";
        QTest::newRow("name like a literal") << "TRUEVALUE" << "BOOL" << "" << 0 << "TRUEVALUE" << "MAIN"
                                             << "TRUEVALUE" << "" << "";
        QTest::newRow("array element") << "arr[i]" << "INT" << "INT" << 0 << "ARR[I]" << "MAIN" << "arr" << ""
                                       << "";
        QTest::newRow("whole array") << "arr" << "ARRAY[0..9] OF INT" << "INT" << 0 << "arr" << "MAIN" << "arr"
                                     << "" << "";
        QTest::newRow("structure member") << "d.speed" << "INT" << "" << 0 << "D.SPEED" << "DRIVE" << "speed"
                                          << "" << "";
        QTest::newRow("built-in member") << "tick.ms" << "DINT" << "" << 7 << "TICK.MS" << "TIMESPAN" << "ms"
                                         << "" << "";
        QTest::newRow("library pin") << "fb1.Q" << "BOOL" << "" << 3 << "FB1.Q" << "TON" << "Q" << ""
                                     << "elapsed";
        // globals
        QTest::newRow("list and variable") << "GVL1.v" << "REAL" << "" << 2 << "GVL1__V" << "GVL1" << "v" << "GVL"
                                           << "speed set point";
        QTest::newRow("variable alone: first list") << "v" << "REAL" << "" << 1 << "GVL1__V" << "GVL1" << "v"
                                                    << "GVL" << "speed set point";
        QTest::newRow("other list named") << "G.v" << "INT" << "" << 2 << "G__V" << "G" << "v" << "GVL" << "";
        // I/O mapping
        QTest::newRow("I/O variable") << "DI0" << "BOOL" << "" << 4 << "DI0" << "_Default__" << "DI0" << "GVL"
                                      << "door switch";
    }
    void finds()
    {
        QFETCH(QString, expression);
        QFETCH(QString, category);
        QFETCH(QString, dataType);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, owner);
        QFETCH(QString, declared);
        QFETCH(QString, flag);
        QFETCH(QString, notes);
        VarAttribute attr;
        QVERIFY(m_lookup.searchVarAttr(QStringLiteral("PLC1"), QStringLiteral("MAIN"), expression, attr));
        QCOMPARE(attr.scope, category);
        QCOMPARE(attr.type, dataType);
        QCOMPARE(attr.extraNumber, kind);
        QCOMPARE(attr.name, name);
        QCOMPARE(attr.extraText1, owner);
        QCOMPARE(attr.extraText2, declared);
        QCOMPARE(attr.attributes, flag);
        QCOMPARE(attr.documentation, notes);
    }

    void misses_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<bool>("untouched"); // early refusal: the record stays as given
        QTest::newRow("bit beyond 63: no name either") << "w.64" << true;
        QTest::newRow("bit by name") << "w.x" << false;
        QTest::newRow("unbalanced brackets") << "a[1]]" << true;
        QTest::newRow("starts with a digit") << "1abc" << true;
        QTest::newRow("two points") << "a..b" << true;
        QTest::newRow("undeclared") << "nowhere" << false;
        QTest::newRow("pin of a missing member") << "fb1.Q.z" << false;
        QTest::newRow("beyond a built-in member") << "tick.ms.z" << false;
    }
    void misses()
    {
        QFETCH(QString, expression);
        QFETCH(bool, untouched);
        VarAttribute attr;
        attr.name = QStringLiteral("given");
        attr.scope = QStringLiteral("given");
        QVERIFY(!m_lookup.searchVarAttr(QStringLiteral("PLC1"), QStringLiteral("MAIN"), expression, attr));
        QCOMPARE(attr.name, untouched ? QStringLiteral("given") : QString());
        QCOMPARE(attr.scope, untouched ? QStringLiteral("given") : QString());
    }

    void namesFromTheProjectAreNotPatterns()
    {
        // An enumeration named like a pattern matches only itself.
        auto* store = StoreFixture::store();
        store->addDataTypeVarList(QStringLiteral("PLC1"), LookupFixture::type(QStringLiteral("E.*"),
                                                                              QStringLiteral("On"), true));
        VarAttribute attr;
        QVERIFY(!m_lookup.searchConstantExpr(QStringLiteral("PLC1"), QStringLiteral("EXX#On"), attr));
        QVERIFY(m_lookup.searchConstantExpr(QStringLiteral("PLC1"), QStringLiteral("E.*#On"), attr));
        QCOMPARE(attr.type, QStringLiteral("ENUMERATE"));
    }

    void functionBlockWithoutLibrary()
    {
        DeclarationLookup bare;
        VarAttribute attr;
        QVERIFY(!bare.searchVarAttr(QStringLiteral("PLC1"), QStringLiteral("MAIN"), QStringLiteral("fb1.Q"), attr));
        QVERIFY(bare.searchVarAttr(QStringLiteral("PLC1"), QStringLiteral("MAIN"), QStringLiteral("x"), attr));
    }

    void bracketFilter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("balanced");
        QTest::addColumn<QString>("out");
        QTest::newRow("subscript dropped") << "arr[i+1].x" << true << "arr.x";
        QTest::newRow("nested subscript") << "a[b[1]].c" << true << "a.c";
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("unclosed") << "a[1" << false << "a";
        QTest::newRow("blanks and operators") << "a + b" << true << "ab";
    }
    void bracketFilter()
    {
        QFETCH(QString, text);
        QFETCH(bool, balanced);
        QFETCH(QString, out);
        QString got;
        QCOMPARE(DeclarationLookup::bracketFilter(text, got), balanced);
        QCOMPARE(got, out);
    }

    void slowCallsAreLogged()
    {
        QTemporaryDir logs;
        QByteArray program("declarationlookup");
        ZELLogger::initLogger(program.data(), logs.path());
        qint64 now = 0;
        qint64 step = 10;
        DeclarationLookup timed;
        timed.setClock([&] {
            const qint64 value = now;
            now += step;
            return value;
        });
        VarAttribute attr;
        QVERIFY(timed.searchVarAttr(QStringLiteral("PLC1"), QStringLiteral("MAIN"), QStringLiteral("x"), attr));
        step = 300;
        QVERIFY(timed.searchVarAttr(QStringLiteral("PLC1"), QStringLiteral("A"), QStringLiteral("v"), attr));
        ZELLogger::shutdownLogger();
        const QString text = VelmoraTest::logText(logs.path());
        QVERIFY2(text.contains(QStringLiteral("searchVarAttr, varName:v, ret[1]")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("searchVarAttr, varName:x,")));
    }
};

QTEST_GUILESS_MAIN(TestDeclarationLookup)
#include "tst_declarationlookup.moc"

// The declaration line grammar: one declaration per line, addresses against
// the device's zones, types, comments, enumeration elements and the
// function block test.

#include "declarationparser.h"
#include "variabletableviewer.h"
#include "vareditorfixture.h"

#include <QtTest>

using namespace VarEditorFixture;
using ZELEditor::DeclarationParser;
using ZELStudio::VarAttribute;

using Bounds = VarAttribute::Bounds;
Q_DECLARE_METATYPE(Bounds)

class TestDeclarationParser : public QObject
{
    Q_OBJECT

    Catalogue m_catalogue;

private slots:
    void initTestCase() { freshProject(); }
    void cleanup() { setFbInstBound(false); }

    void addresses_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("reason");
        const QString range = QStringLiteral("Address out of range ([%1]Addressing range of %2 area:0~%3)");
        QTest::newRow("IW32 past byte 63") << Device << "%IW32" << false << range.arg("%IW32", "I", "63");
        QTest::newRow("IW31") << Device << "%IW31" << true << "";
        QTest::newRow("ID15") << Device << "%ID15" << true << "";
        QTest::newRow("ID16") << Device << "%ID16" << false << range.arg("%ID16", "I", "63");
        QTest::newRow("IL7") << Device << "%IL7" << true << "";
        QTest::newRow("IB64") << Device << "%IB64" << false << range.arg("%IB64", "I", "63");
        QTest::newRow("MD25 past byte 99") << Device << "%MD25" << false << range.arg("%MD25", "M", "99");
        QTest::newRow("MW4.1 bit of a word") << Device << "%MW4.1" << false << "";
        QTest::newRow("MX4.1") << Device << "%MX4.1" << true << "";
        QTest::newRow("M4.1") << Device << "%M4.1" << true << "";
        QTest::newRow("MX4.8 no such bit") << Device << "%MX4.8" << false << "";
        QTest::newRow("MX4-1 no point") << Device << "%MX4-1" << false << "";
        QTest::newRow("lower case") << Device << "%iw2" << true << "";
        QTest::newRow("SM without limit") << Device << "%SMW9999" << true << "";
        QTest::newRow("Q without entry") << Device << "%QD100000" << true << "";
        QTest::newRow("no main configuration") << "BARE" << "%IW100" << true << "";
        QTest::newRow("byte number past 64 bits")
            << Device << "%IX99999999999999999999.0" << false << "Address out of range ([%IX99999999999999999999.0])";
        QTest::newRow("huge byte number in range of 64 bits")
            << Device << "%IX99999999999.0" << false << range.arg("%IX99999999999.0", "I", "63");
        QTest::newRow("empty") << Device << "" << false << "";
        QTest::newRow("no percent") << Device << "IX0.0" << false << "";
    }

    void addresses()
    {
        QFETCH(QString, device);
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        QFETCH(QString, reason);
        DeclarationParser parser(device, &m_catalogue.viewer);
        QString error;
        QCOMPARE(parser.checkAddress(address, error), accepted);
        QCOMPARE(error, reason);
    }

    void declarations_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("fbInstBound");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("elementType");
        QTest::addColumn<Bounds>("bounds");
        const QStringList none;
        QTest::newRow("two names") << "a, b : INT;" << none << false << false << "" << "" << "" << Bounds();
        QTest::newRow("two declarations") << "a : INT; b : INT;" << none << false << false << "" << "" << "" << Bounds();
        QTest::newRow("string length") << "s : STRING(20);" << none << false << false << "" << "" << "" << Bounds();
        QTest::newRow("A after a") << "A : INT;" << QStringList{"a"} << false << false << "" << "" << "" << Bounds();
        QTest::newRow("no semicolon") << "a : INT" << none << false << false << "" << "" << "" << Bounds();
        QTest::newRow("assignment only") << "a := 1;" << none << false << false << "" << "" << "" << Bounds();
        QTest::newRow("double underscore") << "a__b : INT;" << none << false << false << "" << "" << "" << Bounds();
        QTest::newRow("string") << "s : STRING;" << none << false << true << "" << "STRING" << "" << Bounds();
        QTest::newRow("pointer") << "p : POINTER TO INT;" << none << false << true << "" << "POINTER TO INT" << ""
                                 << Bounds();
        QTest::newRow("reference") << "r : REF_TO MyStruct;" << none << false << true << "" << "REF_TO MyStruct" << ""
                                   << Bounds();
        QTest::newRow("name holding AT") << "DATA AT %MW0 : INT;" << none << false << true << "" << "INT" << ""
                                         << Bounds();
        QTest::newRow("array") << "m : ARRAY[1..10,0..2] OF INT;" << none << false << true << ""
                               << "ARRAY[1..10,0..2] OF INT" << "INT" << Bounds{{"1", "10"}, {"0", "2"}};
        QTest::newRow("array blanks kept") << "m : ARRAY[ 1 .. 2 ] OF PROFILE;" << none << false << true << ""
                                           << "ARRAY[ 1 .. 2 ] OF PROFILE" << "PROFILE" << Bounds{{" 1 ", " 2 "}};
        QTest::newRow("input with value") << "x AT %IX0.0 : BOOL := TRUE;" << none << false << false
                                          << "I area is read only" << "" << "" << Bounds();
        QTest::newRow("output with value") << "x AT %QX0.0 : BOOL := TRUE;" << none << false << true << "" << "BOOL"
                                           << "" << Bounds();
        QTest::newRow("system with value") << "x AT %SMB0 : BYTE := 1;" << none << false << false
                                           << "SM area is read only" << "" << "" << Bounds();
        QTest::newRow("located block, setting off") << "t AT %MX0.0 : TON;" << none << false << true << "" << "TON"
                                                    << "" << Bounds();
        QTest::newRow("located block") << "t AT %MX0.0 : TON;" << none << true << false << "" << "" << "" << Bounds();
        QTest::newRow("located user block") << "t AT %MW2 : MyFB;" << none << true << false << "" << "" << ""
                                            << Bounds();
        QTest::newRow("located holder of a block") << "h AT %MW2 : Holder;" << none << true << false << "" << "" << ""
                                                   << Bounds();
        QTest::newRow("located array of blocks") << "h AT %MW2 : ARRAY[0..1] OF TON;" << none << true << false << ""
                                                 << "" << "" << Bounds();
        QTest::newRow("located self-holding structure") << "s AT %MW2 : Self;" << none << true << true << ""
                                                        << "Self" << "" << Bounds();
        QTest::newRow("located ring of structures") << "s AT %MW2 : Ring1;" << none << true << true << ""
                                                    << "Ring1" << "" << Bounds();
        QTest::newRow("unlocated block") << "t : TON;" << none << true << true << "" << "TON" << "" << Bounds();
    }

    void declarations()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, before);
        QFETCH(bool, fbInstBound);
        QFETCH(bool, accepted);
        QFETCH(QString, reason);
        QFETCH(QString, type);
        QFETCH(QString, elementType);
        QFETCH(Bounds, bounds);
        setFbInstBound(fbInstBound);
        QList<VarAttribute> earlier;
        for (const QString& name : before)
            earlier << var(QStringLiteral("VAR"), name, QStringLiteral("INT"));
        DeclarationParser parser(Device, &m_catalogue.viewer);
        VarAttribute attribute;
        QString error;
        QCOMPARE(parser.handleOneVar(line, attribute, ZELEditor::DeclaredNames(earlier), error), accepted);
        QCOMPARE(error, reason);
        if (!accepted)
            return;
        QCOMPARE(attribute.type, type);
        QCOMPARE(attribute.arrayElementType, elementType);
        QCOMPARE(attribute.dimensions, bounds);
    }

    void comments_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("comment");
        QTest::newRow("line comment") << "a : INT; // note" << true << "a : INT; " << "note";
        QTest::newRow("block before the semicolon")
            << "a (* note *) : INT;" << true << "a            : INT;" << "";
        QTest::newRow("block after the semicolon") << "a : INT; (* note *)" << true << "a : INT; " << " note ";
        QTest::newRow("unclosed block") << "a : INT; (* note" << false << "a : INT; " << " note";
        QTest::newRow("no semicolon") << "a : INT // x;" << false << "a : INT " << "x;";
        QTest::newRow("stray closer") << "a : INT;*)" << true << "a : INT;" << "";
    }

    void comments()
    {
        QFETCH(QString, line);
        QFETCH(bool, complete);
        QFETCH(QString, code);
        QFETCH(QString, comment);
        QString gotCode;
        QString gotComment;
        QCOMPARE(DeclarationParser::commentFilter(line, gotCode, gotComment), complete);
        QCOMPARE(gotCode, code);
        QCOMPARE(gotComment, comment);
    }

    void sectionStarts_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("flag");
        QTest::newRow("retain constant") << "VAR RETAIN   CONSTANT" << true << "VAR" << "RETAIN CONSTANT";
        QTest::newRow("plain") << "VAR_INPUT" << true << "VAR_INPUT" << "";
        QTest::newRow("lower-case flag") << "VAR retain" << false << "" << "";
        QTest::newRow("comment as a word") << "VAR // x" << false << "" << "";
        QTest::newRow("repeated") << "VAR_GLOBAL PERSISTENT PERSISTENT" << true << "VAR_GLOBAL"
                                  << "PERSISTENT PERSISTENT";
    }

    void sectionStarts()
    {
        QFETCH(QString, line);
        QFETCH(bool, accepted);
        QFETCH(QString, category);
        QFETCH(QString, flag);
        QString gotCategory;
        QString gotFlag;
        QCOMPARE(DeclarationParser::handleVarStart(line, gotCategory, gotFlag), accepted);
        if (accepted) {
            QCOMPARE(gotCategory, category);
            QCOMPARE(gotFlag, flag);
        }
    }

    void enumElements_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("comment");
        QTest::newRow("with value") << "RED := 0, // stop" << true << "RED" << "0" << "stop";
        QTest::newRow("last without comma") << "GREEN := 1" << true << "GREEN" << "1" << "";
        QTest::newRow("name only") << "BLUE," << true << "BLUE" << "" << "";
        QTest::newRow("two elements") << "RED := 1, GREEN := 2," << false << "" << "" << "";
        QTest::newRow("negative") << "RED := -1," << false << "" << "" << "";
        QTest::newRow("comment before comma") << "RED := 1 // x," << false << "" << "" << "";
        QTest::newRow("no value") << "RED := ," << false << "" << "" << "";
    }

    void enumElements()
    {
        QFETCH(QString, line);
        QFETCH(bool, accepted);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, comment);
        DeclarationParser parser(Device, &m_catalogue.viewer);
        VarAttribute attribute;
        QString error;
        QCOMPARE(parser.handleEnumVar(line, attribute, ZELEditor::DeclaredNames(), error), accepted);
        if (!accepted)
            return;
        QCOMPARE(attribute.name, name);
        QCOMPARE(attribute.initialValueText, value);
        QCOMPARE(attribute.documentation, comment);
    }

    void functionBlockTest_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("holds");
        QTest::newRow("elementary") << "INT" << false;
        QTest::newRow("block, other case") << "ton" << true;
        QTest::newRow("structure holding one") << "holder" << true;
        QTest::newRow("structure holding itself") << "Self" << false;
        QTest::newRow("two structures holding each other") << "Ring2" << false;
        QTest::newRow("plain structure") << "Align4" << false;
        QTest::newRow("unknown") << "Nothing" << false;
    }

    void functionBlockTest()
    {
        QFETCH(QString, type);
        QFETCH(bool, holds);
        const QList<LibManager::Attr> blocks{LibManager::Attr(QStringLiteral("TON"), QStringLiteral("FUNCTION_BLOCK"))};
        QCOMPARE(ZELEditor::VariableTableViewer::hasFunctionBlock(type, blocks, Device), holds);
    }
};

QTEST_MAIN(TestDeclarationParser)
#include "tst_declarationparser.moc"

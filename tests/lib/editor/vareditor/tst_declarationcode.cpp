// The declaration part of the build: headers, sections, located variables
// in their own block, line maps, alignment errors, the text as typed when
// it has errors, comments in the editor text, and a two-POU program that
// the IEC compiler accepts.

#include "../../../support/ieccompiler.h"
#include "onlinenames.h"
#include "orbitcompiler/cnames.h"
#include "vareditorfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace VarEditorFixture;
using ZELEditor::PouVarInfo;
using ZELEditor::VarEditorViewer;
using ZELStudio::VarAttribute;

namespace {

using Map = VarEditorViewer::LineMap;

QString mapText(const Map& map)
{
    QStringList entries;
    for (const auto& entry : map)
        entries << QStringLiteral("%1>%2,%3").arg(entry.first).arg(entry.second.objectName).arg(entry.second.line);
    return entries.join(QLatin1Char(' '));
}

struct Generated
{
    QString text;
    Map varMap;
    Map textMap;
    QStringList errors;
};

Generated generate(EditorFixture& f, unsigned int startLine)
{
    Generated result;
    result.text = f.editor->getIECCode(startLine, result.varMap, result.textMap, result.errors);
    return result;
}

void addGlobalList()
{
    auto list = std::make_shared<ZELStudio::GlobalVars>();
    list->name = QStringLiteral("GVL");
    list->addVariable(member(QStringLiteral("enable"), QStringLiteral("BOOL")), -1);
    store()->addGlobalVarList(Device, list, {});
}

} // namespace

class TestDeclarationCode : public QObject
{
    Q_OBJECT

private slots:
    void init() { freshProject(); }

    void programSectionsAndLineMap()
    {
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"), QString(),
                        {var("VAR_INPUT", "a", "INT"), var("VAR", "b", "BOOL")});
        const Generated out = generate(f, 10);
        QCOMPARE(out.text, QStringLiteral("PROGRAM P\nVAR_INPUT\n    a : INT;\nEND_VAR\nVAR\n    b : BOOL;\nEND_VAR\n"));
        QCOMPARE(mapText(out.varMap), QStringLiteral("13>P,1 16>P,2"));
        QVERIFY(out.textMap.empty());
        QVERIFY(out.errors.isEmpty());
    }

    void locatedVariablesGoLastInTheirOwnSection()
    {
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"), QString(),
                        {var("VAR", "a", "INT"), var("VAR", "x", "INT", "%MW0"), var("VAR", "b", "INT")});
        const Generated out = generate(f, 0);
        QCOMPARE(out.text, QStringLiteral("PROGRAM P\nVAR\n    a : INT;\n    b : INT;\nEND_VAR\nVAR\n    x AT %MW0 : INT;\n"
                                          "END_VAR\n"));
        QCOMPARE(mapText(out.varMap), QStringLiteral("3>P,1 4>P,3 7>P,2"));
    }

    void generatedAuxiliariesFollowWithoutComments()
    {
        EditorFixture f(TextEditorViewer::FunctionBlockDeclaration, QStringLiteral("MyFB"), QString(),
                        {var("VAR", "a", "INT", QString(), "5", "note")});
        f.manager.insertListExtraVar(var("VAR", "R_TRIG_CONTACT_3_", "R_TRIG"));
        const Generated out = generate(f, 0);
        QCOMPARE(out.text, QStringLiteral("FUNCTION_BLOCK MyFB\nVAR\n    a : INT := 5;\nEND_VAR\nVAR\n"
                                          "    R_TRIG_CONTACT_3_ : R_TRIG;\nEND_VAR\n"));
        QCOMPARE(mapText(out.varMap), QStringLiteral("3>MyFB,1"));
    }

    void emptyDeclarations_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("globals");
        QTest::addColumn<QString>("text");
        QTest::newRow("function") << int(TextEditorViewer::FunctionDeclaration) << "F" << false
                                  << "FUNCTION F : INT\nVAR\nEND_VAR\n";
        QTest::newRow("program") << int(TextEditorViewer::ProgramDeclaration) << "P" << false
                                 << "PROGRAM P\nVAR\nEND_VAR\n";
        QTest::newRow("program with globals") << int(TextEditorViewer::ProgramDeclaration) << "P" << true
                                              << "PROGRAM P\nVAR_EXTERNAL\n    GVL.enable : BOOL;\nEND_VAR\n";
        QTest::newRow("structure") << int(TextEditorViewer::StructType) << "Point" << false << "";
        QTest::newRow("enumeration") << int(TextEditorViewer::EnumType) << "Colour" << false << "";
    }

    void emptyDeclarations()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(bool, globals);
        QFETCH(QString, text);
        if (globals)
            addGlobalList();
        EditorFixture f(TextEditorViewer::EditorType(type), name, QString(), {}, {QStringLiteral("INT")}, true);
        QCOMPARE(generate(f, 0).text, text);
    }

    void dataTypes()
    {
        EditorFixture enumeration(TextEditorViewer::EnumType, QStringLiteral("E"), QString(),
                                  {var("", "RED", ""), var("", "GREEN", "", QString(), "5")}, {}, true);
        Generated out = generate(enumeration, 4);
        QCOMPARE(out.text, QStringLiteral("TYPE E:\n(\n    RED,\n    GREEN := 5\n);\nEND_TYPE\n"));
        QCOMPARE(mapText(out.varMap), QStringLiteral("7>E,1 8>E,2"));

        EditorFixture structure(TextEditorViewer::StructType, QStringLiteral("S"), QString(),
                                {var("", "x", "INT"), var("", "y", "ARRAY[0..1] OF REAL")}, {}, true);
        QCOMPARE(generate(structure, 0).text,
                 QStringLiteral("TYPE S:\nSTRUCT\n    x : INT;\n    y : ARRAY[0..1] OF REAL;\nEND_STRUCT;\nEND_TYPE\n"));
    }

    void misalignedStructureIsReportedAndWritten()
    {
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"), QString(),
                        {var("VAR", "a", "INT"), var("VAR", "s", "Align4", "%MB2"), var("VAR", "t", "Align4", "%MB8"),
                         var("VAR", "u", "Point", "%MB3")});
        const Generated out = generate(f, 20);
        QVERIFY(out.text.contains(QLatin1String("    s AT %MB2 : Align4;\n")));
        // a on 23; the located block: its section line 25, s on 26.
        QCOMPARE(out.errors, (QStringList{"project.st:26-0..26-0: error: %MB2 not aligned to 4 bytes.",
                                          "project.st:28-0..28-0: error: %MB3 not aligned to 2 bytes."}));
    }

    void textWithErrorsGoesToTheBuildAsTyped()
    {
        addGlobalList();
        const QString typed = QStringLiteral("PROGRAM P\nVAR\n    a : INT;\n    b INT;\nEND_VAR\n");
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"), typed);
        QVERIFY(f.manager.hasError());
        const Generated out = generate(f, 10);
        QCOMPARE(out.text, typed + QStringLiteral("VAR_EXTERNAL\n    GVL.enable : BOOL;\nEND_VAR\n"));
        QCOMPARE(mapText(out.textMap), QStringLiteral("11>P,0 12>P,1 13>P,2 14>P,3 15>P,4"));
        QVERIFY(out.varMap.empty());
    }

    void commentsContinueAfterEveryLineBreak_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("line");
        QTest::newRow("one line") << "speed" << "    a : INT;    //speed\n";
        QTest::newRow("CR LF") << "one\r\ntwo" << "    a : INT;    //one\r\n    //two\n";
        QTest::newRow("LF alone") << "one\ntwo" << "    a : INT;    //one\n    //two\n";
        QTest::newRow("CR alone") << "one\rtwo := 1;" << "    a : INT;    //one\r    //two := 1;\n";
    }

    void commentsContinueAfterEveryLineBreak()
    {
        QFETCH(QString, comment);
        QFETCH(QString, line);
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"), QString(),
                        {var("VAR", "a", "INT", QString(), QString(), comment)});
        // The text the editor built from the declaration, then read back: no
        // part of the comment became a declaration or an error.
        QCOMPARE(f.manager.getVarEditorContent(), QStringLiteral("PROGRAM P\nVAR\n") + line + QStringLiteral("END_VAR\n"));
        QVERIFY2(!f.manager.hasError(), qPrintable(f.manager.errorText()));
        QCOMPARE(f.names(), QStringList{"a"});
        // The build text never carries comments.
        QCOMPARE(generate(f, 0).text, QStringLiteral("PROGRAM P\nVAR\n    a : INT;\nEND_VAR\n"));
    }

    void oneLineForm()
    {
        QCOMPARE(VarEditorViewer::makeVarStrIEC(var("VAR", "x", "int", "%QX0.1", "TRUE", "ignored")),
                 QStringLiteral("x AT %QX0.1 : INT := TRUE;"));
        QCOMPARE(VarEditorViewer::makeVarStrIEC(var("VAR", "y", "")), QStringLiteral("y;"));
    }

    // The generator's text of a function block and a program, pinned, and
    // compiled by the IEC compiler together with their bodies.
    void twoPouProgramCompiles()
    {
        addGlobalList();
        EditorFixture block(TextEditorViewer::FunctionBlockDeclaration, QStringLiteral("MyFB"), QString(),
                            {var("VAR_INPUT", "start", "BOOL"), var("VAR_OUTPUT", "done", "BOOL"),
                             var("VAR", "delay", "TON")});
        VarAttribute limits = var("VAR", "limits", "ARRAY[1..4] OF REAL");
        limits.arrayElementType = QStringLiteral("REAL");
        limits.dimensions = {{QStringLiteral("1"), QStringLiteral("4")}};
        VarAttribute count = var("VAR", "count", "DINT", QString(), "3");
        count.attributes = QStringLiteral("RETAIN");
        EditorFixture program(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"), QString(),
                              {var("VAR", "motor", "MyFB"), var("VAR", "lamp", "BOOL", "%QX0.2"), limits, count});
        const QString edge = ZELEditor::OnlineNames::contactEdgeName(true, 1);
        program.manager.insertListExtraVar(var("VAR", edge, "R_TRIG"));

        QString source;
        const Generated fb = generate(block, 0);
        source += fb.text + QStringLiteral("    delay(IN := start, PT := T#1s);\n    done := delay.Q;\nEND_FUNCTION_BLOCK\n\n");
        const unsigned int programStart = unsigned(source.count(QLatin1Char('\n')));
        const Generated main = generate(program, programStart);
        source += main.text
            + QStringLiteral("    motor(start := GVL.enable);\n    R_TRIG_CONTACT_1_(CLK := motor.done);\n"
                             "    lamp := R_TRIG_CONTACT_1_.Q;\n    count := count + 1;\n    limits[1] := 1.5;\n"
                             "END_PROGRAM\n\n");
        source += QStringLiteral("CONFIGURATION config\nNAMESPACE GVL\nVAR_GLOBAL\n    enable : BOOL;\nEND_VAR\n"
                                 "END_NAMESPACE\n\tRESOURCE resource1 ON PLC\n\tTASK Main(INTERVAL := t#10ms,PRIORITY := 1);\n"
                                 "\tPROGRAM P_inst WITH Main : P;\n\tEND_RESOURCE\nEND_CONFIGURATION\n");

        QFile golden(QStringLiteral(VELMORA_TEST_DATA_DIR "/two_pou.st"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(source, QString::fromUtf8(golden.readAll()));
        QCOMPARE(mapText(fb.varMap), QStringLiteral("3>MyFB,1 6>MyFB,2 9>MyFB,3"));
        QCOMPARE(mapText(main.varMap), QStringLiteral("20>P,1 21>P,3 24>P,4 27>P,2"));
        // The map's lines hold the declarations they name.
        const QStringList lines = source.split(QLatin1Char('\n'));
        QVERIFY(lines.at(20 - 1).contains(QLatin1String("motor : MyFB")));
        QVERIFY(lines.at(27 - 1).contains(QLatin1String("lamp AT %QX0.2")));

        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString problem = VelmoraTest::iecCompilerProblem(source, work.path());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        // The compiled program knows the list's variable and the auxiliary
        // instance by the names the debugger looks them up with.
        const QString global = ZELEditor::OnlineNames::globalName(QStringLiteral("GVL"), QStringLiteral("ENABLE"));
        QCOMPARE(global.toStdString(), orbit::cnames::configVariable("GVL", "ENABLE"));
        QFile compiledFile(work.filePath(QStringLiteral("POUS.c")));
        QVERIFY(compiledFile.open(QIODevice::ReadOnly));
        const QByteArray compiled = compiledFile.readAll();
        QVERIFY(compiled.contains(global.toUtf8()));
        QVERIFY(compiled.contains(edge.toUtf8()));
    }
};

QTEST_MAIN(TestDeclarationCode)
#include "tst_declarationcode.moc"

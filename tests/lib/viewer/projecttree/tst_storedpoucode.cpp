// A POU written from what the project stores: header, declaration sections,
// external globals, ST body and end, with every line leading back to the
// POU; and the stand-in compiler takes the text.

#include "orbittesthelpers.h"
#include "pou.h"
#include "storedpoucode.h"
#include "variable.h"

#include <QtTest>

using namespace ZELStudio;

namespace {

std::shared_ptr<Variable> variable(const QString& name, const QString& type, const QString& section,
                                   const QString& attributes = QString(), const QString& initial = QString())
{
    auto v = std::make_shared<Variable>();
    v->name = name;
    v->type = type;
    v->variableClass = section;
    v->attributeText = attributes;
    v->initialValueText = initial;
    return v;
}

std::shared_ptr<Pou> pou(const QString& name, int type, const QString& body)
{
    auto p = std::make_shared<Pou>();
    p->name = name;
    p->pouType = type;
    p->stBody = body;
    return p;
}

} // namespace

class TestStoredPouCode : public QObject
{
    Q_OBJECT

private slots:
    void text_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("returnType");
        QTest::addColumn<QString>("externals");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("function block")
            << int(FunctionBlockPou) << QString() << QString()
            << QStringList{"FUNCTION_BLOCK Ramp", "VAR_INPUT", "    target : INT;", "END_VAR", "VAR_OUTPUT",
                           "    value : INT;", "END_VAR", "VAR RETAIN", "    steps : ARRAY[0..3,1..2] OF INT;",
                           "    at AT %IX0.0 : BOOL;", "END_VAR", "VAR CONSTANT", "    limit : INT := 100;",
                           "END_VAR", "value := target;", "", "steps[0, 1] := 1;", "END_FUNCTION_BLOCK"};
        QTest::newRow("function with its result type")
            << int(FunctionPou) << "INT" << QString()
            << QStringList{"FUNCTION Ramp : INT", "VAR_INPUT", "    target : INT;", "END_VAR"};
        QTest::newRow("program with the device's globals")
            << int(ProgramPou) << QString() << "VAR_EXTERNAL\n    GVL.x : INT;\nEND_VAR\n"
            << QStringList{"PROGRAM Ramp"};
    }
    void text()
    {
        QFETCH(int, type);
        QFETCH(QString, returnType);
        QFETCH(QString, externals);
        QFETCH(QStringList, expected);
        // The body's CR LF and its trailing blank lines are dropped; a blank
        // line inside stays.
        auto p = pou(QStringLiteral("Ramp"), type, QStringLiteral("value := target;\r\n\nsteps[0, 1] := 1;\n\n"));
        p->returnType = returnType;
        p->addVariable(variable("target", "INT", "VAR_INPUT"), -1);
        p->addVariable(variable("value", "INT", "VAR_OUTPUT"), -1);
        auto steps = variable("steps", "INT", "VAR", "RETAIN");
        steps->isArray = true;
        steps->arrayBaseType = QStringLiteral("INT");
        steps->dimensions = {{"0", "3"}, {"1", "2"}};
        p->addVariable(steps, -1);
        auto at = variable("at", "BOOL", "VAR", "RETAIN");
        at->address = QStringLiteral("%IX0.0");
        p->addVariable(at, -1);
        p->addVariable(variable("limit", "INT", "VAR", "CONSTANT", "100"), -1);
        const StoredPouCode code = StoredPouCode::generate(*p, externals, 0);
        const QStringList lines = code.text.split(QLatin1Char('\n'));
        QVERIFY(!code.text.endsWith(QLatin1Char('\n')));
        QCOMPARE(lines.mid(0, expected.size()), expected);
        if (!externals.isEmpty())
            QVERIFY(code.text.contains(QStringLiteral("END_VAR\nVAR_EXTERNAL\n    GVL.x : INT;\nEND_VAR\nvalue := target;")));
    }

    // Each body line and each declaration leads back to the POU; the first
    // line of the text is line lineOffset + 1 of the program.
    void linesLeadBackToThePou()
    {
        auto p = pou(QStringLiteral("Main"), ProgramPou, QStringLiteral("a := 1;\nb := a;"));
        p->addVariable(variable("a", "INT", "VAR"), -1);
        p->addVariable(variable("b", "INT", "VAR"), -1);
        const StoredPouCode code = StoredPouCode::generate(*p, QString(), 10);
        // 11 PROGRAM, 12 VAR, 13 a, 14 b, 15 END_VAR, 16 a := 1;, 17 b := a;, 18 END_PROGRAM
        QCOMPARE(code.text.count(QLatin1Char('\n')), 7);
        QCOMPARE(code.iecToOrigin.size(), size_t(2));
        QCOMPARE(code.iecToOrigin.at(16).pouName, std::string("Main"));
        QCOMPARE(code.iecToOrigin.at(16).position, 1ull);
        QCOMPARE(code.iecToOrigin.at(17).position, 2ull);
        QCOMPARE(code.lineMap.at(2).firstLine, 17u);
        QCOMPARE(code.iecToPouVar.at(13).objectName, QStringLiteral("Main"));
        QCOMPARE(code.iecToPouVar.at(13).line, 1ull);
        QCOMPARE(code.iecToPouVar.at(14).line, 2ull);
    }

    void emptyProgramStillDeclaresASection()
    {
        const StoredPouCode code = StoredPouCode::generate(*pou(QStringLiteral("P"), ProgramPou, QString()), QString(), 0);
        QCOMPARE(code.text, QStringLiteral("PROGRAM P\nVAR\nEND_VAR\nEND_PROGRAM"));
        QVERIFY(code.iecToOrigin.empty());
    }

    void onlyStBodiesAreWritten()
    {
        Pou st;
        Pou ld;
        ld.language = LdLanguage;
        QVERIFY(StoredPouCode::canGenerate(st));
        QVERIFY(!StoredPouCode::canGenerate(ld));
    }

    // What the build would hand the compiler: a block and the program that
    // calls it, with a configuration.
    void theCompilerTakesTheText()
    {
        auto block = pou(QStringLiteral("Adder"), FunctionBlockPou, QStringLiteral("sum := sum + step;"));
        block->addVariable(variable("step", "INT", "VAR_INPUT"), -1);
        block->addVariable(variable("sum", "INT", "VAR_OUTPUT"), -1);
        auto program = pou(QStringLiteral("Main"), ProgramPou, QStringLiteral("add(step := 2);\ntotal := add.sum;"));
        program->addVariable(variable("add", "Adder", "VAR"), -1);
        program->addVariable(variable("total", "INT", "VAR"), -1);
        const StoredPouCode first = StoredPouCode::generate(*block, QString(), 0);
        const StoredPouCode second =
            StoredPouCode::generate(*program, QString(), quint32(first.text.count(QLatin1Char('\n')) + 1));
        const QString text = first.text + QLatin1Char('\n') + second.text + QStringLiteral(
            "\nCONFIGURATION config\nRESOURCE resource1 ON PLC\nTASK Main(INTERVAL := T#10ms, PRIORITY := 1);\n"
            "PROGRAM inst WITH Main : Main;\nEND_RESOURCE\nEND_CONFIGURATION\n");
        QTemporaryDir dir;
        QVERIFY(orbittest::writeText(dir.filePath("project.st"), text.toUtf8()));
        const orbittest::Run run = orbittest::compile(
            QStringLiteral("51202"), {QStringLiteral("-I"), dir.filePath("lib"), QStringLiteral("-T"), dir.path(),
                                      dir.filePath("project.st")});
        QVERIFY2(run.exitCode == 0, qPrintable(QString::fromUtf8(run.out + run.err) + QLatin1Char('\n') + text));
    }
};

QTEST_MAIN(TestStoredPouCode)
#include "tst_storedpoucode.moc"

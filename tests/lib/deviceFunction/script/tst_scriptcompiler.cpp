// Cutting script lines into words, the compile pass with its diagnostics,
// and the expressions, variables and conditions of drive scripts.

#include "scriptexecutor.h"

#include <QSignalSpy>
#include <QtTest>

using namespace ZELStudio;

Q_DECLARE_METATYPE(CommandType)

namespace {

QStringList values(const QList<Token>& tokens)
{
    QStringList list;
    for (const Token& token : tokens)
        list << token.value;
    return list;
}

} // namespace

class TestScriptCompiler : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<CommandType>("kind");
        QTest::newRow("assignment") << "a=5" << QStringList{"a", "=", "5"} << CommandType::Variable;
        QTest::newRow("spaced assignment") << "a = 5" << QStringList{"a", "=", "5"} << CommandType::Variable;
        QTest::newRow("plotc upper case") << "#PLOTC" << QStringList{"PLOTC"} << CommandType::PlotContinuous;
        QTest::newRow("plot") << "#plot" << QStringList{"plot"} << CommandType::Plot;
        QTest::newRow("prefix word") << "#Print_all x" << QStringList{"Print_all", "x"} << CommandType::Print;
        QTest::newRow("delay prefix") << "#delay500" << QStringList{"delay500"} << CommandType::Delay;
        QTest::newRow("quoted text") << "#message \"Hello world\"" << QStringList{"message", "\"Hello world\""}
                                     << CommandType::Message;
        QTest::newRow("unclosed quote") << "#print \"a b" << QStringList{"print", "\"a b"} << CommandType::Print;
        QTest::newRow("variables back to back") << "$a$b" << QStringList{"$a", "$b"} << CommandType::Variable;
        QTest::newRow("hash splits") << "x#y" << QStringList{"x", "y"} << CommandType::DriveCommand;
        QTest::newRow("compound operator") << "$x += 1" << QStringList{"$x", "+=", "1"} << CommandType::Variable;
        QTest::newRow("negative value") << "$x = -5" << QStringList{"$x", "=", "-5"} << CommandType::Variable;
        QTest::newRow("if without hash") << "if $a > 5 done" << QStringList{"if", "$a", ">", "5", "done"}
                                         << CommandType::If;
        QTest::newRow("print minus") << "#print - PFB" << QStringList{"print", "-PFB"} << CommandType::Print;
        QTest::newRow("label") << ":start" << QStringList{":start"} << CommandType::Label;
        QTest::newRow("unknown hash word") << "#include x" << QStringList{"include", "x"} << CommandType::Unknown;
        QTest::newRow("number") << "12 x" << QStringList{"12", "x"} << CommandType::Unknown;
        QTest::newRow("parentheses are word characters") << "MOVE (x" << QStringList{"MOVE", "(x"}
                                                         << CommandType::DriveCommand;
    }

    void tokens()
    {
        QFETCH(QString, line);
        ScriptExecutor executor;
        const QList<Token> tokens = executor.tokenizeLine(line, 3);
        QTEST(values(tokens), "values");
        QTEST(tokens.first().type, "kind");
        QCOMPARE(tokens.first().line, 3);
        QVERIFY(executor.tokenizeLine(QStringLiteral("   "), 0).isEmpty());
    }

    void processedLines()
    {
        ScriptExecutor executor;
        executor.loadScript(QStringLiteral("#print \"a;b\"\r\n  #delay    5   ; wait\r\n;only a comment"));
        QCOMPARE(executor.processedLines(),
                 (QStringList{"#print \"a", "#delay 5", ""}));
        const QList<Token> tokens = executor.tokenizeLine(executor.processedLines().first(), 0);
        QCOMPARE(values(tokens), (QStringList{"print", "\"a"}));
    }

    void diagnostics_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("if without label") << "#if $a > 5" << QStringList{"Line 1: Missing lable"};
        QTest::newRow("if with label") << "#if $a > 5 done\n:done" << QStringList{};
        QTest::newRow("if with #label") << "#label done\n#if $a > 5 done" << QStringList{};
        QTest::newRow("if with variable label") << "#if $a > 5 $lbl" << QStringList{"Line 1: Not a valid lable"};
        QTest::newRow("if label missing") << "#if $a > 5 nowhere" << QStringList{"Line 1: Label not found: nowhere"};
        QTest::newRow("if too short") << "#if $a" << QStringList{"Line 1: #if command requires a condition and operator"};
        QTest::newRow("while operand")
            << "#while $i + 1 > 2\n#end_while"
            << QStringList{"Line 1: Left operand invalid: '$i + 1' (should be a number or a variable starting with $)"};
        QTest::newRow("while right operand")
            << "#while 2 < $i x\n#end_while"
            << QStringList{"Line 1: Right operand invalid: '$i x' (should be a number or a variable starting with $)"};
        QTest::newRow("while too short") << "#while $i\n#end_while"
                                         << QStringList{"Line 1: #while command requires a condition and operator"};
        QTest::newRow("two comparisons") << "#while $a > $b > 1\n#end_while"
                                         << QStringList{"Line 1: Condition expression format error: should be "
                                                        "'left operand > right operand'"};
        QTest::newRow("illegal operators")
            << "#while $a & 1\n#end_while"
            << QStringList{"Line 1: Condition expression contains illegal operators: & (only supports: >, <, >=, "
                           "<=, ==, !=)"};
        QTest::newRow("while mismatch") << "#while $i < 1\n#while $i < 2\n\n; note\n#end_while"
                                        << QStringList{"Line 5: While End_While mismatch"};
        QTest::newRow("goto colon name") << "#goto :x\n:x" << QStringList{"Line 1: Label not found: :x"};
        QTest::newRow("goto any case") << "#goto X\n:x" << QStringList{};
        QTest::newRow("goto label prefix") << "#goto loop1\n:loop10"
                                           << QStringList{"Line 1: Label not found: loop1"};
        QTest::newRow("goto without name") << "#goto" << QStringList{"Line 1: #goto command requires a label name"};
        QTest::newRow("duplicate label") << "#label x\n#label x" << QStringList{"Line 2: Duplicate label: x"};
        QTest::newRow("duplicate colon label") << ":x\n:x" << QStringList{};
        QTest::newRow("delay without time") << "#delay" << QStringList{"Line 1: #delay command requires time parameter"};
        QTest::newRow("var without name") << "#var x" << QStringList{"Line 1: #var command requires a variable name"};
        QTest::newRow("unknown words pass") << "#include x\nfoo bar" << QStringList{};
        QTest::newRow("quoted operands") << "#while \"a\" == 'b'\n#end_while" << QStringList{};
    }

    void diagnostics()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, errors);
        ScriptExecutor executor;
        QStringList reported;
        connect(&executor, &ScriptExecutor::outputError, this, [&](const QString& error, int) { reported << error; });
        QSignalSpy detected(&executor, &ScriptExecutor::compileErrorsDetected);
        QSignalSpy summary(&executor, &ScriptExecutor::debugInfo);
        executor.loadScript(script);
        QCOMPARE(reported, errors);
        QCOMPARE(executor.compileErrors().size(), errors.size());
        QCOMPARE(detected.count(), errors.isEmpty() ? 0 : 1);
        QCOMPARE(summary.last().at(0).toString(),
                 QStringLiteral("Script compilation completed, total %1 lines, %2 errors")
                     .arg(script.count('\n') + 1)
                     .arg(errors.size()));
        if (!errors.isEmpty()) {
            reported.clear();
            executor.startExecution();
            QCOMPARE(reported, QStringList{QStringLiteral("Script contains %1 errors, cannot execute").arg(errors.size())});
            QVERIFY(!executor.isRunning());
        }
    }

    void formatNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("trailing zero") << "2.50" << "2.5";
        QTest::newRow("near whole") << "3.00000000001" << "3";
        QTest::newRow("exponent") << "1e3" << "1000";
        QTest::newRow("negative") << "-0.250" << "-0.25";
        QTest::newRow("negative zero") << "-0.00000000000001" << "0";
        QTest::newRow("text") << "abc" << "abc";
        QTest::newRow("empty") << "" << "";
    }

    void formatNumber()
    {
        QFETCH(QString, text);
        QTEST(ScriptExecutor::formatNumber(text), "result");
    }

    void expressions_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("error");
        QTest::newRow("precedence") << "2 + 3 * 4" << 14.0 << "";
        QTest::newRow("parentheses") << "(2 + 3) * 4" << 20.0 << "";
        QTest::newRow("left to right minus") << "10 - 4 - 3" << 3.0 << "";
        QTest::newRow("left to right divide") << "8 / 2 / 2" << 2.0 << "";
        QTest::newRow("division by zero") << "7 / 0" << 0.0
                                          << "Expression calculation error: 7 / 0, error: Division by zero error";
        QTest::newRow("leading minus") << "-3 + 1" << 0.0
                                       << "Expression calculation error: -3 + 1, error: Operator missing operand";
        QTest::newRow("negative variable") << "$a * 2" << -6.0 << "";
        QTest::newRow("prefix names stay apart") << "$ab - $a" << 13.0 << "";
        QTest::newRow("skipped character") << "2_0 + 1" << 21.0 << "";
        QTest::newRow("name without dollar") << "x + 1" << 5.0 << "";
        QTest::newRow("name in parentheses") << "(x) * 2" << 8.0 << "";
        QTest::newRow("undefined name") << "y + 1" << 0.0
                                        << "Expression calculation error: y + 1, error: Undefined variable: y";
        QTest::newRow("missing variable") << "$none + 1" << 0.0 << "";
        QTest::newRow("plain number") << "42" << 42.0 << "";
        QTest::newRow("empty") << "" << 0.0 << "";
        QTest::newRow("two numbers") << "1 2" << 0.0 << "Expression calculation error: 1 2, error: Expression format error";
    }

    void expressions()
    {
        QFETCH(QString, expression);
        QFETCH(QString, error);
        ScriptExecutor executor;
        executor.setVariable(QStringLiteral("$a"), QStringLiteral("-3"));
        executor.setVariable(QStringLiteral("$ab"), QStringLiteral("10"));
        executor.setVariable(QStringLiteral("x"), QStringLiteral("4"));
        QSignalSpy errors(&executor, &ScriptExecutor::outputError);
        QTEST(executor.evaluateExpressionSimple(expression), "value");
        if (error.isEmpty()) {
            QCOMPARE(errors.count(), 0);
        } else {
            QCOMPARE(errors.count(), 1);
            QCOMPARE(errors.at(0).at(0).toString(), error);
            QCOMPARE(errors.at(0).at(1).toInt(), -1);
        }
    }

    // Each reference gets its own variable's value, whatever names begin
    // with the same letters.
    void substitution()
    {
        ScriptExecutor executor;
        executor.setVariable(QStringLiteral("$a"), QStringLiteral("1"));
        executor.setVariable(QStringLiteral("$ab"), QStringLiteral("-2.50"));
        QCOMPARE(executor.expandVariables(QStringLiteral("$ab $a $abc $a"), false), QStringLiteral("-2.5 1 $abc 1"));
        QCOMPARE(executor.expandVariables(QStringLiteral("$ab*$a"), true), QStringLiteral("((0 - 1) * 2.5)*1"));
        QCOMPARE(executor.getVariable(QStringLiteral("$ab")), QStringLiteral("-2.5"));
        QCOMPARE(executor.getVariable(QStringLiteral("$zz")), QString());
    }

    void conditions_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("holds");
        QTest::addColumn<bool>("warned");
        QTest::newRow("relative equality") << "1000000 == 1000000.00001" << true << false;
        QTest::newRow("near zero differs") << "0 == 0.00000000001" << false << false;
        QTest::newRow("texts") << "abc == abc" << true << false;
        QTest::newRow("text case") << "$s == on" << false << false;
        QTest::newRow("text differs") << "$s != on" << true << false;
        QTest::newRow("greater") << "$n > 2" << true << false;
        QTest::newRow("less or equal") << "$n <= 2.5" << true << false;
        QTest::newRow("missing variable") << "$missing > 1" << false << true;
        QTest::newRow("two comparisons") << "1 < 2 < 3" << false << true;
        QTest::newRow("single number") << "$n" << true << false;
        QTest::newRow("zero") << "0" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }

    void conditions()
    {
        QFETCH(QString, condition);
        QFETCH(bool, warned);
        ScriptExecutor executor;
        executor.setVariable(QStringLiteral("$s"), QStringLiteral("On"));
        executor.setVariable(QStringLiteral("$n"), QStringLiteral("2.5"));
        QSignalSpy warnings(&executor, &ScriptExecutor::outputWarning);
        QTEST(executor.evaluateCondition(condition), "holds");
        QCOMPARE(warnings.count(), warned ? 1 : 0);
    }

    void delays_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<qint64>("milliseconds");
        QTest::newRow("ms unit") << "500ms" << qint64(500);
        QTest::newRow("s unit") << "2s" << qint64(2000);
        QTest::newRow("upper-case unit") << "2S" << qint64(2);
        QTest::newRow("fraction") << "1.5s" << qint64(1);
        QTest::newRow("no digits") << "x" << qint64(1000);
        QTest::newRow("minus word") << "-" << qint64(1000);
        QTest::newRow("plain") << "250" << qint64(250);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("empty") << "" << qint64(1000);
    }

    void delays()
    {
        QFETCH(QString, argument);
        QTEST(ScriptExecutor::delayMilliseconds(argument), "milliseconds");
    }

    void delayLineTakesTheMinusWord()
    {
        ScriptExecutor executor;
        const QList<Token> tokens = executor.tokenizeLine(QStringLiteral("#delay -5"), 0);
        QCOMPARE(tokens.at(1).value, QStringLiteral("-"));
    }

    void sysValueAndRound()
    {
        ScriptExecutor executor;
        executor.executeSysValue(executor.tokenizeLine(QStringLiteral("#sysvalue $d DATE"), 0));
        QVERIFY(QDate::fromString(executor.getVariable("$d"), "yyyy-MM-dd").isValid());
        executor.executeSysValue(executor.tokenizeLine(QStringLiteral("#sysvalue $r X"), 0));
        bool ok = false;
        const int random = executor.getVariable("$r").toInt(&ok);
        QVERIFY(ok && random >= 0 && random <= 99);
        executor.setVariable("$v", "3.14159");
        executor.executeRound(executor.tokenizeLine(QStringLiteral("#round $v -1"), 0));
        QCOMPARE(executor.getVariable("$v"), QStringLiteral("3.14159"));
        executor.executeRound(executor.tokenizeLine(QStringLiteral("#round $v 2"), 0));
        QCOMPARE(executor.getVariable("$v"), QStringLiteral("3.14"));
    }
};

QTEST_GUILESS_MAIN(TestScriptCompiler)
#include "tst_scriptcompiler.moc"

// The ST POU window: what is typed reaches the project store, the POU's
// IEC text comes with the maps from generated lines back to the body and
// the declarations, and a body line can be shown.

#include "configuration.h"
#include "plcopenproject.h"
#include "pou.h"
#include "qsingleton.h"
#include "steditorviewer.h"
#include "stpouviewer.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"
#include "vareditorviewer.h"

#include <QTextBlock>
#include <QtTest>

using namespace ZELStudio;
using ZELEditor::STPouViewer;

namespace {

const QString kDevice = QStringLiteral("PLC");

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

std::shared_ptr<Pou> addPou(const QString& name, int kind, const QString& declarations, const QString& body)
{
    auto pou = std::make_shared<Pou>();
    pou->name = name;
    pou->pouType = kind;
    pou->language = StLanguage;
    pou->returnType = QStringLiteral("INT");
    pou->variables.content = declarations;
    pou->stBody = body;
    store()->addPou(kDevice, pou, {});
    return store()->getPou(kDevice, name);
}

void type(QPlainTextEdit* editor, const QString& text)
{
    QTextCursor cursor(editor->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
}

} // namespace

class TestStPouViewer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        store()->setProjectInfo(std::make_shared<PLCOPENProject>(), QString(), QString());
        auto device = std::make_shared<Configuration>();
        device->name = kDevice;
        QVERIFY(store()->addDevice(device));
    }

    // A window makes its editors when it is first shown or first asked for
    // them or for its code, from the POU as it stands then.
    void editorsWaitForTheFirstUse_data()
    {
        QTest::addColumn<QString>("use");
        QTest::newRow("shown") << "show";
        QTest::newRow("its IEC code") << "code";
        QTest::newRow("a line shown") << "line";
        QTest::newRow("a declaration shown") << "declaration";
        QTest::newRow("its body editor") << "body";
    }

    void editorsWaitForTheFirstUse()
    {
        QFETCH(QString, use);
        const auto pou = addPou(QStringLiteral("Late"), ProgramPou,
                                QStringLiteral("PROGRAM Late\nVAR\n    a : INT;\nEND_VAR\n"), QStringLiteral("a := 1;"));
        STPouViewer window(nullptr, kDevice, pou);
        QVERIFY(!window.editorsBuilt());
        QVERIFY(window.findChildren<QPlainTextEdit*>().isEmpty());
        store()->modifySTProgram(kDevice, QStringLiteral("Late"), QStringLiteral("a := 2;"));
        if (use == QLatin1String("show")) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));
            QVERIFY(window.bodyEditor()->isVisible());
        } else if (use == QLatin1String("code")) {
            QVERIFY(window.generateIECCode(0).contains(QStringLiteral("a := 2;")));
        } else if (use == QLatin1String("line")) {
            window.showCode(0, 1);
        } else if (use == QLatin1String("declaration")) {
            window.showErrorVar(0, true);
        } else {
            QVERIFY(window.bodyEditor());
        }
        QVERIFY(window.editorsBuilt());
        QCOMPARE(window.findChildren<QPlainTextEdit*>().size(), 2);
        QCOMPARE(window.bodyEditor()->toPlainText(), QStringLiteral("a := 2;"));
        QCOMPARE(window.findChildren<QPlainTextEdit*>().size(), 2);
    }

    void generatesTheTextWithItsLineMaps_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("end");
        QTest::newRow("program") << int(ProgramPou) << QStringLiteral("PROGRAM P") << QStringLiteral("END_PROGRAM");
        QTest::newRow("function block")
            << int(FunctionBlockPou) << QStringLiteral("FUNCTION_BLOCK P") << QStringLiteral("END_FUNCTION_BLOCK");
        QTest::newRow("function") << int(FunctionPou) << QStringLiteral("FUNCTION P : INT")
                                  << QStringLiteral("END_FUNCTION");
    }

    void generatesTheTextWithItsLineMaps()
    {
        QFETCH(int, kind);
        QFETCH(QString, head);
        QFETCH(QString, end);
        const auto pou = addPou(QStringLiteral("P"), kind, QString(), QString());
        STPouViewer window(nullptr, kDevice, pou);
        type(window.declarationEditor(), head + QStringLiteral("\nVAR\n    counter : INT;\nEND_VAR\n"));
        type(window.bodyEditor(), QStringLiteral("counter := counter + 1;\n\ncounter := 0;"));

        // Ten lines come before this POU in the device's text.
        const QString text = window.generateIECCode(10);
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), head);
        const int first = lines.indexOf(QStringLiteral("counter := counter + 1;"));
        QVERIFY(first > 0);
        QCOMPARE(lines.at(first + 2), QStringLiteral("counter := 0;"));
        QCOMPARE(lines.at(first + 3), end);
        QVERIFY(text.contains(QStringLiteral("counter : INT;")));
        QVERIFY2(window.getErrorStr().isEmpty(), qPrintable(window.getErrorStr().join('\n')));

        // Body lines 1 and 3 lead back from their generated lines (1-based,
        // counted over the device text); the empty line 2 has no entry.
        const auto& map = window.getMapLine();
        QCOMPARE(int(map.size()), 2);
        QCOMPARE(int(map.at(1).firstLine), 10 + first + 1);
        QCOMPARE(int(map.at(3).firstLine), 10 + first + 3);
        QCOMPARE(window.getMapIecToOrigin().at(10 + first + 3).position, 3ull);
        QCOMPARE(window.getMapIecToOrigin().at(10 + first + 3).pouName, std::string("P"));
        // The declaration's generated line leads to it.
        const int declared = lines.indexOf(QRegularExpression(QStringLiteral("\\s*counter : INT;.*")));
        QVERIFY(declared > 0);
        QVERIFY(window.getMapIecToPouVar().count(10 + declared + 1));
        // The debugger learns the variable.
        QCOMPARE(int(window.getVarInfo().size()), 1);
        QCOMPARE(window.getVarInfo().front().name, std::string("COUNTER"));
        QCOMPARE(int(window.getVarInfo().front().byteLen), 2);
    }

    void typingReachesTheStore()
    {
        const auto pou = addPou(QStringLiteral("Main"), ProgramPou, QString(), QStringLiteral("x := 1;"));
        STPouViewer window(nullptr, kDevice, pou);
        QCOMPARE(window.bodyEditor()->toPlainText(), QStringLiteral("x := 1;"));
        QAction save(nullptr);
        save.setEnabled(false);
        QSingleton<ZELUndoManager>::getInstance()->setSaveAction(&save);
        type(window.bodyEditor(), QStringLiteral("x := 2;"));
        QCOMPARE(store()->getPou(kDevice, QStringLiteral("Main"))->stBody, QStringLiteral("x := 2;"));
        // The project counts as changed: Save is offered.
        QVERIFY(save.isEnabled());
        QSingleton<ZELUndoManager>::getInstance()->setSaveAction(nullptr);
        type(window.declarationEditor(), QStringLiteral("PROGRAM Main\nVAR\n    x : DINT;\nEND_VAR\n"));
        window.generateIECCode(0);
        const auto stored = store()->getPouVariables(kDevice).value(QStringLiteral("Main"));
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(stored.front()->name, QStringLiteral("x"));
        QCOMPARE(stored.front()->type.toUpper(), QStringLiteral("DINT"));
    }

    void showErrorVarSelectsTheDeclaration_data()
    {
        QTest::addColumn<unsigned long long>("number");
        QTest::addColumn<bool>("inTable");
        QTest::addColumn<QString>("selected");
        QTest::newRow("second declaration") << 1ull << true << QStringLiteral("    b : BOOL;");
        QTest::newRow("text line 2") << 2ull << false << QStringLiteral("    a : INT;");
        QTest::newRow("no such declaration") << 7ull << true << QString();
    }

    void showErrorVarSelectsTheDeclaration()
    {
        QFETCH(unsigned long long, number);
        QFETCH(bool, inTable);
        QFETCH(QString, selected);
        const auto pou = addPou(QStringLiteral("D"), ProgramPou,
                                QStringLiteral("PROGRAM D\nVAR\n    a : INT;\n    b : BOOL;\nEND_VAR\n"), QString());
        STPouViewer window(nullptr, kDevice, pou);
        window.declarationEditor()->updateVarList(false);
        window.showErrorVar(number, inTable);
        QCOMPARE(window.declarationEditor()->textCursor().selectedText(), selected);
    }

    void aBodyChangedInTheStoreIsBuilt()
    {
        const auto pou = addPou(QStringLiteral("Ext"), ProgramPou, QString(), QStringLiteral("a := 1;"));
        STPouViewer window(nullptr, kDevice, pou);
        store()->modifySTProgram(kDevice, QStringLiteral("Ext"), QStringLiteral("a := 2;"));
        QVERIFY(window.generateIECCode(0).contains(QStringLiteral("a := 2;")));
        QCOMPARE(window.bodyEditor()->toPlainText(), QStringLiteral("a := 2;"));
        // What the user types still wins over nothing changed elsewhere.
        type(window.bodyEditor(), QStringLiteral("a := 3;"));
        QVERIFY(window.generateIECCode(0).contains(QStringLiteral("a := 3;")));
    }

    void anInstanceViewWritesNothingBack()
    {
        const auto pou = addPou(QStringLiteral("Fb"), FunctionBlockPou, QString(), QStringLiteral("y := 1;"));
        STPouViewer view(nullptr, kDevice, pou, QStringLiteral("INST1"));
        QCOMPARE(view.instName(), QStringLiteral("INST1"));
        view.bodyEditor()->setPlainText(QStringLiteral("y := 5;"));
        QCOMPARE(store()->getPou(kDevice, QStringLiteral("Fb"))->stBody, QStringLiteral("y := 1;"));
    }

    void showCodeMovesToTheLine_data()
    {
        QTest::addColumn<unsigned long long>("line");
        QTest::addColumn<int>("block");
        QTest::newRow("first") << 1ull << 0;
        QTest::newRow("third") << 3ull << 2;
        QTest::newRow("beyond the end stays") << 9ull << 1;
        QTest::newRow("zero stays") << 0ull << 1;
    }

    void showCodeMovesToTheLine()
    {
        QFETCH(unsigned long long, line);
        QFETCH(int, block);
        const auto pou = addPou(QStringLiteral("Go"), ProgramPou, QString(), QStringLiteral("a;\nb;\nc;"));
        STPouViewer window(nullptr, kDevice, pou);
        window.showCode(0, 2);
        window.showCode(0, line);
        QCOMPARE(window.bodyEditor()->textCursor().blockNumber(), block);
        QCOMPARE(window.shownLine(), line);
        QCOMPARE(window.bodyEditor()->textCursor().positionInBlock(), 0);
    }
};

QTEST_MAIN(TestStPouViewer)
#include "tst_stpouviewer.moc"

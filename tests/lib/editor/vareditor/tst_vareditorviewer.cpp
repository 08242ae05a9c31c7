// The declaration editor: reading its text into the manager and the store,
// the error list, storing on a pause, reloading on changes made elsewhere,
// headers and editor kinds.

#include "entryhelperdialog.h"
#include "log/log.h"
#include "logtext.h"
#include "vareditorfixture.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace VarEditorFixture;
using ZELEditor::VariableManager;
using ZELStudio::VarAttribute;

namespace {

QString storedContent(const QString& pou)
{
    QString content;
    store()->getPouVariableContent(Device, pou, content);
    return content;
}

QStringList storedNames(const QString& pou)
{
    QStringList names;
    for (const auto& variable : store()->getPouVariables(Device).value(pou))
        names << variable->name;
    return names;
}

} // namespace

class TestVarEditorViewer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("vareditor_vareditorviewer");

private slots:
    void initTestCase()
    {
        QVERIFY(m_logDir.isValid());
        ZELLogger::initLogger(m_programName.data(), m_logDir.path());
    }
    void cleanupTestCase() { ZELLogger::shutdownLogger(); }
    void init() { freshProject(); }

    void refusedStoreCallsAreLogged()
    {
        // The POU "Ghost" is not in the store: every add fails, the list
        // still reaches the manager.
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("Ghost"),
                        QStringLiteral("PROGRAM Ghost\nVAR\n    lost : INT;\nEND_VAR\n"));
        QCOMPARE(f.names(), QStringList{"lost"});
        QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains(
                                     QStringLiteral("add failed, device:PLC, file:Ghost, name:lost")),
                                 5000);
        f.type(QStringLiteral("PROGRAM Ghost\nVAR\nEND_VAR\n"));
        f.editor->focusOutUpdate();
        QVERIFY(f.names().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains(
                                     QStringLiteral("delete failed, device:PLC, file:Ghost, name:lost")),
                                 5000);
    }

    void selectingReplacingAndInsertingText()
    {
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"),
                        QStringLiteral("PROGRAM P\nVAR\n    x AT %QX0.1 : INT := 1;\n    y : INT;\nEND_VAR\n"));
        f.editor->setErrorVar(3);
        QCOMPARE(f.editor->textCursor().selectedText(), QStringLiteral("    y : INT;"));
        f.editor->replaceForVarEditor(var("VAR", "x", "int", "%QX0.1", "1"), var("VAR", "x", "DINT", "%QX0.1", "2"));
        QCOMPARE(f.editor->document()->findBlockByNumber(2).text(), QStringLiteral("    x AT %QX0.1 : DINT := 2;"));
        QString body = QStringLiteral("VAR\n    z : BOOL;\nEND_VAR\n");
        f.editor->insertVarBody(body);
        QVERIFY(f.editor->document()->isModified());
        f.editor->focusOutUpdate();
        QCOMPARE(f.names(), QStringList{"z"});
    }

    void helperOffersKeywords()
    {
        ZELEditor::EntryHelperDialog dialog;
        dialog.setKeyword({QStringLiteral("RETAIN"), QStringLiteral("CONSTANT")});
        dialog.setStandard({QStringLiteral("INT")});
        dialog.setCategory({ZELEditor::EntryHelperDialog::StandardType, ZELEditor::EntryHelperDialog::Keyword});
        dialog.categoryList()->setCurrentRow(1);
        QCOMPARE(dialog.entryTree()->topLevelItemCount(), 2);
        QTreeWidgetItem* item = dialog.entryTree()->topLevelItem(1);
        dialog.entryTree()->setCurrentItem(item);
        item->setSelected(true);
        QString chosen;
        QVERIFY(dialog.currentVar(chosen));
        QCOMPARE(chosen, QStringLiteral("CONSTANT"));
    }

    void sectionFlagsAndCategories()
    {
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"),
                        QStringLiteral("PROGRAM P\nVAR RETAIN CONSTANT\n    a : INT;\nEND_VAR\nVAR_INPUT\n"
                                       "    b : BOOL := TRUE; // start\nEND_VAR\n"));
        QCOMPARE(f.names(), (QStringList{"a", "b"}));
        const QList<VarAttribute> list = f.manager.listVar();
        QCOMPARE(list.at(0).scope, QStringLiteral("VAR"));
        QCOMPARE(list.at(0).attributes, QStringLiteral("RETAIN CONSTANT"));
        QCOMPARE(list.at(1).scope, QStringLiteral("VAR_INPUT"));
        QCOMPARE(list.at(1).attributes, QString());
        QCOMPARE(list.at(1).initialValueText, QStringLiteral("TRUE"));
        QCOMPARE(list.at(1).documentation, QStringLiteral("start"));
        QCOMPARE(storedNames(QStringLiteral("P")), (QStringList{"a", "b"}));
        QCOMPARE(f.editor->declarationLines(), (QMap<int, int>{{0, 2}, {1, 5}}));
        QVERIFY(!f.manager.hasError());
    }

    void faultySectionStartEndsTheWalk_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("lower-case flag") << "VAR retain";
        QTest::newRow("comment on the start line") << "VAR // x";
    }

    void faultySectionStartEndsTheWalk()
    {
        QFETCH(QString, start);
        const QString text = QStringLiteral("PROGRAM P\nVAR\n    a : INT;\nEND_VAR\n") + start
            + QStringLiteral("\n    c : INT;\nEND_VAR\n");
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"),
                        QStringLiteral("PROGRAM P\nVAR\n    a : INT;\n    c : INT;\nEND_VAR\n"));
        QCOMPARE(storedNames(QStringLiteral("P")), (QStringList{"a", "c"}));
        f.type(text);
        f.editor->focusOutUpdate();
        QCOMPARE(f.names(), QStringList{"a"});
        QCOMPARE(storedNames(QStringLiteral("P")), QStringList{"a"});
        QVERIFY(f.manager.hasError());
        QCOMPARE(f.manager.errorText(), QStringLiteral("Line5") + QChar(0xFF1A) + start + QLatin1Char('\n'));
        QCOMPARE(f.editor->alarms().size(), 1);
        QCOMPARE(f.editor->alarms().first().message, QStringLiteral("Syntax or layout error"));
        QCOMPARE(f.editor->alarms().first().start.first, 4);
    }

    void rejectedLinesAreListedWithTheirReasons()
    {
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"),
                        QStringLiteral("PROGRAM P\nVAR\n    x AT %IX0.0 : BOOL := TRUE;\n    y : INT\n    ok : INT;\n"
                                       "END_VAR\nstray\n"));
        const QChar colon(0xFF1A);
        QCOMPARE(f.manager.errorText(),
                 QStringLiteral("Line3") + colon + QStringLiteral("    x AT %IX0.0 : BOOL := TRUE;\nerror:I area is read only\n")
                     + QStringLiteral("Line4") + colon + QStringLiteral("    y : INT\n") + QStringLiteral("Line7") + colon
                     + QStringLiteral("stray\n"));
        QCOMPARE(f.names(), QStringList{"ok"});
        QCOMPARE(f.editor->alarms().size(), 3);
        // The mark runs from the first non-blank character to the line's end.
        QCOMPARE(f.editor->alarms().first().start, qMakePair(2, 4));
        QCOMPARE(f.editor->alarms().first().end, qMakePair(2, 31));
    }

    void emptyTextDeletesEveryDeclaration()
    {
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"),
                        QStringLiteral("PROGRAM P\nVAR\n    a : INT;\n    b : INT;\nEND_VAR\n"));
        QCOMPARE(storedNames(QStringLiteral("P")).size(), 2);
        f.type(QString());
        f.editor->focusOutUpdate();
        QVERIFY(f.manager.listVar().isEmpty());
        QVERIFY(storedNames(QStringLiteral("P")).isEmpty());
        QCOMPARE(storedContent(QStringLiteral("P")), QString());
    }

    void pauseStoresOnceAndAnUnchangedFocusOutNothing()
    {
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"));
        const QString typed = QStringLiteral("PROGRAM P\nVAR\n    speed : REAL; // typed as is\n\nEND_VAR\n");
        f.type(typed);
        QTRY_COMPARE_WITH_TIMEOUT(f.names(), QStringList{"speed"}, 5000);
        QCOMPARE(storedContent(QStringLiteral("P")), typed);
        QCOMPARE(f.manager.getVarEditorContent(), typed);
        QVERIFY(!f.editor->document()->isModified());
        QCOMPARE(f.manager.getChangeType(), VariableManager::VarAll);
        // Behind the editor's back: a focus loss with nothing typed since
        // must not write again.
        store()->updatePouVariableContent(Device, QStringLiteral("P"), QStringLiteral("elsewhere"));
        f.editor->focusOutUpdate();
        QCOMPARE(storedContent(QStringLiteral("P")), QStringLiteral("elsewhere"));
    }

    void changesElsewhereRebuildTheText()
    {
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"),
                        QStringLiteral("PROGRAM P\n\n// layout\nVAR\n    a : INT; // kept\nEND_VAR\n"));
        f.manager.setChangeType(VariableManager::VarAdd);
        QList<VarAttribute> list = f.manager.listVar();
        list << var(QStringLiteral("VAR_INPUT"), QStringLiteral("b"), QStringLiteral("BOOL"));
        f.manager.setListVar(list);
        QCOMPARE(f.editor->toPlainText(),
                 QStringLiteral("PROGRAM P\nVAR\n    a : INT;    //kept\nEND_VAR\nVAR_INPUT\n    b : BOOL;\nEND_VAR\n"));
        QCOMPARE(storedContent(QStringLiteral("P")), f.editor->toPlainText());
    }

    void textWithErrorsIsNotRebuilt()
    {
        const QString typed = QStringLiteral("PROGRAM P\nVAR\n    a : INT;\n    broken\nEND_VAR\n");
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"), typed);
        QVERIFY(f.manager.hasError());
        f.manager.setChangeType(VariableManager::VarAdd);
        f.manager.setListVar({var(QStringLiteral("VAR"), QStringLiteral("z"), QStringLiteral("INT"))});
        QCOMPARE(f.editor->toPlainText(), typed);
    }

    void newFunctionBlockShowsItsDefaultBody()
    {
        EditorFixture f(TextEditorViewer::FunctionBlockDeclaration, QStringLiteral("MyFB"));
        QCOMPARE(f.editor->toPlainText(),
                 QStringLiteral("FUNCTION_BLOCK MyFB\nVAR_INPUT\nEND_VAR\nVAR_OUTPUT\nEND_VAR\nVAR\nEND_VAR\n"));
    }

    void headers_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("header");
        QTest::newRow("block with access, base, interface")
            << int(TextEditorViewer::FunctionBlockDeclaration) << QStringList{"PUBLIC", "Base", "ITf"}
            << "FUNCTION_BLOCK PUBLIC Name EXTENDS Base IMPLEMENTS ITf\n";
        QTest::newRow("block with interface only") << int(TextEditorViewer::FunctionBlockDeclaration)
                                                   << QStringList{"", "", "ITf"} << "FUNCTION_BLOCK Name IMPLEMENTS ITf\n";
        QTest::newRow("block without extra texts") << int(TextEditorViewer::FunctionBlockDeclaration) << QStringList()
                                                   << "FUNCTION_BLOCK Name\n";
        QTest::newRow("function") << int(TextEditorViewer::FunctionDeclaration) << QStringList{"Point"}
                                  << "FUNCTION Name : Point\n";
        QTest::newRow("function without return type")
            << int(TextEditorViewer::FunctionDeclaration) << QStringList() << "FUNCTION Name : \n";
        QTest::newRow("structure") << int(TextEditorViewer::StructType) << QStringList() << "TYPE Name:\nSTRUCT\n";
        QTest::newRow("enumeration") << int(TextEditorViewer::EnumType) << QStringList() << "TYPE Name:\n(\n";
        QTest::newRow("list") << int(TextEditorViewer::GlobalVariableList) << QStringList() << "";
    }

    void headers()
    {
        QFETCH(int, type);
        QFETCH(QStringList, extra);
        QFETCH(QString, header);
        EditorFixture f(TextEditorViewer::EditorType(type), QStringLiteral("Name"), QString(), {}, extra, true);
        QCOMPARE(f.editor->getHeadText(), header);
    }

    void onlyPouKindsAreTaken()
    {
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"));
        QSignalSpy headChanged(f.editor.get(), &ZELEditor::VarEditorViewer::headChanged);
        f.editor->setType(TextEditorViewer::GlobalVariableList);
        QCOMPARE(f.editor->editorType(), TextEditorViewer::ProgramDeclaration);
        QCOMPARE(headChanged.count(), 0);
        f.editor->setType(TextEditorViewer::FunctionDeclaration);
        QCOMPARE(f.editor->editorType(), TextEditorViewer::FunctionDeclaration);
        QCOMPARE(headChanged.count(), 1);
        QVERIFY(f.editor->getHeadText().startsWith(QLatin1String("FUNCTION P : ")));
    }

    void enumerations_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("errors");
        QTest::newRow("values and comment") << "    RED := 0, // stop\n    GREEN := 1\n" << QStringList{"RED", "GREEN"}
                                            << "";
        // The element missing its comma is reported for every element after
        // it; it is read when the list closes.
        QTest::newRow("missing comma") << "    RED\n    GREEN\n    BLUE,\n" << QStringList{"BLUE", "RED"}
                                       << "Line3：    RED\nLine3：    RED\n";
        QTest::newRow("negative value") << "    RED := -1,\n    GREEN\n" << QStringList{"GREEN"}
                                        << "Line3：    RED := -1,\n";
    }

    void enumerations()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, names);
        QFETCH(QString, errors);
        EditorFixture f(TextEditorViewer::EnumType, QStringLiteral("Colour"),
                        QStringLiteral("TYPE Colour :\n(\n") + body + QStringLiteral(");\nEND_TYPE\n"));
        QCOMPARE(f.names(), names);
        QCOMPARE(f.manager.errorText(), errors);
    }

    void structuresAndLists()
    {
        EditorFixture type(TextEditorViewer::StructType, QStringLiteral("Point"),
                           QStringLiteral("TYPE Point :\nSTRUCT\n    x : INT;\n    y : INT;\nEND_STRUCT;\nEND_TYPE\n"),
                           {var(QString(), QStringLiteral("x"), QStringLiteral("INT"))});
        QCOMPARE(type.names(), (QStringList{"x", "y"}));
        QCOMPARE(store()->getCustomDataType(Device, QStringLiteral("Point"))->variables.size(), size_t(2));
        QVERIFY(!type.manager.hasError());
    }
};

QTEST_MAIN(TestVarEditorViewer)
#include "tst_vareditorviewer.moc"

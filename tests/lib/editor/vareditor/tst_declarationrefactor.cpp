// Type names in declaration text: the search for a renamed block, function,
// structure or enumeration, the preview accepted or opposed line by line,
// a variable's new name in the preview, and the rename applied.

#include "vareditorfixture.h"

#include <QTextBlock>
#include <QtTest>

using namespace VarEditorFixture;
using ZELEditor::VarEditorViewer;

namespace {

struct Hit
{
    int line;
    int kind;
    int start;
    int end;
    QString oldText;
};

QList<Hit> hits(const QList<CrossReferenceInfo>& results)
{
    QList<Hit> list;
    for (const CrossReferenceInfo& info : results)
        list.append({info.line, info.kind, info.startColumn, info.endColumn, info.oldText});
    return list;
}

QString describe(const QList<CrossReferenceInfo>& results)
{
    QStringList parts;
    for (const Hit& hit : hits(results))
        parts << QStringLiteral("%1:%2:%3-%4:%5").arg(hit.line).arg(hit.kind).arg(hit.start).arg(hit.end).arg(hit.oldText);
    return parts.join(QLatin1Char(' '));
}

void putCursorOnLine(VarEditorViewer& editor, int line)
{
    editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(line)));
}

} // namespace

class TestDeclarationRefactor : public QObject
{
    Q_OBJECT

private slots:
    void init() { freshProject(); }

    void search_data()
    {
        QTest::addColumn<int>("editorType");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("found");
        const int program = TextEditorViewer::ProgramDeclaration;
        QTest::newRow("block as type and element type")
            << program << "P" << "PROGRAM P\nVAR\n    f : MyFB;\n    g : ARRAY[0..3] OF MyFB;\n    h : INT;\nEND_VAR\n"
            << "MyFB" << int(VarEditorViewer::RenamedFunctionBlock) << "2:2:8-12:MyFB 3:2:23-27:MyFB";
        QTest::newRow("letter case of the type ignored")
            << program << "P" << "PROGRAM P\nVAR\n    f : myfb;\nEND_VAR\n" << "MyFB"
            << int(VarEditorViewer::RenamedFunctionBlock) << "2:2:8-12:myfb";
        QTest::newRow("block's own header")
            << int(TextEditorViewer::FunctionBlockDeclaration) << "MyFB"
            << "FUNCTION_BLOCK MyFB\nVAR_INPUT\n    x : BOOL;\nEND_VAR\n" << "MyFB"
            << int(VarEditorViewer::RenamedFunctionBlock) << "0:1:15-19:MyFB";
        QTest::newRow("enumeration type and value")
            << program << "P" << "PROGRAM P\nVAR\n    c : Colour := Colour#RED;\n    d : Colours;\nEND_VAR\n"
            << "Colour" << int(VarEditorViewer::RenamedEnum) << "2:2:8-14:Colour 2:2:18-24:Colour";
        QTest::newRow("structure as a function's return type")
            << int(TextEditorViewer::FunctionDeclaration) << "F" << "FUNCTION F : Point\nVAR\n    p : Point;\nEND_VAR\n"
            << "Point" << int(VarEditorViewer::RenamedStruct) << "0:1:13-18:Point 2:2:8-13:Point";
        QTest::newRow("block comment before the type")
            << program << "P" << "PROGRAM P\nVAR\n    p (* c *) : Point;\nEND_VAR\n" << "Point"
            << int(VarEditorViewer::RenamedStruct) << "2:2:16-21:Point";
        QTest::newRow("list: only global sections")
            << int(TextEditorViewer::GlobalVariableList) << "GVL"
            << "VAR_GLOBAL\n    a : Point;\nEND_VAR\nVAR\n    b : Point;\nEND_VAR\n" << "Point"
            << int(VarEditorViewer::RenamedStruct) << "1:2:8-13:Point";
        QTest::newRow("faulty section start ends the search")
            << program << "P" << "PROGRAM P\nVAR\n    a : Point;\nEND_VAR\nVAR retain\n    b : Point;\nEND_VAR\n"
            << "Point" << int(VarEditorViewer::RenamedStruct) << "2:2:8-13:Point";
    }

    void search()
    {
        QFETCH(int, editorType);
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(int, kind);
        QFETCH(QString, found);
        EditorFixture f(TextEditorViewer::EditorType(editorType), file, text, {}, {QStringLiteral("Point")}, true);
        QList<CrossReferenceInfo> results;
        f.editor->searchForCrossReference(find, QStringLiteral("New"), results, kind);
        QCOMPARE(describe(results), found);
        VarEditorViewer::RefactorList pending;
        f.editor->getRefactorInfo(pending);
        QCOMPARE(pending.size(), results.size());
        for (const auto& entry : pending) {
            QVERIFY(entry.second);
            QCOMPARE(entry.first.newText, QStringLiteral("New"));
            QCOMPARE(entry.first.objectName, file);
        }
    }

    void previewAcceptsAndOpposesALine()
    {
        const QString text = QStringLiteral("PROGRAM P\nVAR\n    c : Colour := Colour#RED;\nEND_VAR\n");
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"), text, {}, {}, true);
        QList<CrossReferenceInfo> results;
        f.editor->searchForCrossReference(QStringLiteral("Colour"), QStringLiteral("Hue"), results,
                                          VarEditorViewer::RenamedEnum);
        VarEditorViewer::RefactorList list;
        f.editor->getRefactorInfo(list);
        f.editor->setRefactorLines(list);
        const auto line = [&f] { return f.editor->document()->findBlockByNumber(2).text(); };
        QCOMPARE(line(), QStringLiteral("    c : Hue := Hue#RED;"));
        putCursorOnLine(*f.editor, 2);
        QMetaObject::invokeMethod(f.editor.get(), "opposeChange");
        QCOMPARE(line(), QStringLiteral("    c : Colour := Colour#RED;"));
        f.editor->getRefactorInfo(list);
        QVERIFY(!list.at(0).second && !list.at(1).second);
        QMetaObject::invokeMethod(f.editor.get(), "acceptChange");
        QCOMPARE(line(), QStringLiteral("    c : Hue := Hue#RED;"));
        f.editor->getRefactorInfo(list);
        QVERIFY(list.at(0).second && list.at(1).second);
        // The preview never reaches the store.
        QVERIFY(store()->getPouVariables(Device).value(QStringLiteral("P")).empty());
    }

    void variableRenamePreview()
    {
        const QString text = QStringLiteral("PROGRAM P\nVAR\n    a : INT;\n\n    speed : REAL;\nEND_VAR\n");
        EditorFixture f(TextEditorViewer::ProgramDeclaration, QStringLiteral("P"), text, {}, {}, true);
        CrossReferenceInfo entry;
        entry.kind = VarEditorViewer::DeclarationReference;
        entry.line = 1; // the declaration's position in the list
        entry.varName = QStringLiteral("speed");
        VarEditorViewer::RefactorList list{{entry, true}};
        f.editor->setRefactorLines(list, QStringLiteral("velocity"));
        QCOMPARE(f.editor->document()->findBlockByNumber(4).text(), QStringLiteral("    velocity : REAL;"));
    }

    void renameIsAppliedAndStored()
    {
        const QString text = QStringLiteral("FUNCTION F : MyFB\nVAR\n    f : MyFB; // keep\n    n : INT;\nEND_VAR\n");
        EditorFixture f(TextEditorViewer::FunctionDeclaration, QStringLiteral("F"), text);
        QCOMPARE(f.manager.listVar().at(0).type, QStringLiteral("MyFB"));
        QList<CrossReferenceInfo> results;
        f.editor->searchForCrossReference(QStringLiteral("MyFB"), QStringLiteral("Motor"), results,
                                          VarEditorViewer::RenamedStruct);
        QCOMPARE(results.size(), 2);
        VarEditorViewer::RefactorList list;
        f.editor->getRefactorInfo(list);
        f.editor->refactor(list);
        // The header hit is shown, not applied.
        QCOMPARE(f.editor->toPlainText(),
                 QStringLiteral("FUNCTION F : MyFB\nVAR\n    f : Motor; // keep\n    n : INT;\nEND_VAR\n"));
        QCOMPARE(f.manager.listVar().at(0).type, QStringLiteral("Motor"));
        QCOMPARE(store()->getPouVariable(Device, QStringLiteral("F"), QStringLiteral("f"))->type, QStringLiteral("Motor"));
        QString content;
        store()->getPouVariableContent(Device, QStringLiteral("F"), content);
        QCOMPARE(content, f.editor->toPlainText());
    }
};

QTEST_MAIN(TestDeclarationRefactor)
#include "tst_declarationrefactor.moc"

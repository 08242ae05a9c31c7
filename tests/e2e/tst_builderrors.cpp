// A deliberate error in a program's ST: the build lists it in the Problems
// pane with its line, and activating it there (or on its line of the output
// pane) opens the program at that line.
#include "e2eplcproject.h"
#include "e2eprogram.h"

#include "base/zelconfig.h"
#include "baseviewer.h"
#include "code/ieccodemanager.h"
#include "compilequestiontipswidget.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "questionviewer.h"
#include "zelcompileinfoviewer.h"
#include "zelstudiodockviewer.h"

#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using namespace ZELStudio;

class TestBuildErrors : public QObject
{
    Q_OBJECT
    QTemporaryDir m_work;
    QString m_program;

    static ZELEditor::BaseViewer* editorOf(const QString& pou)
    {
        return E2E::window()->findChild<ZELEditor::BaseViewer*>(pou);
    }

    // The pane's dock comes to the front, as a click on its tab does.
    static void raiseDockOf(QWidget* pane)
    {
        for (QWidget* w = pane; w; w = w->parentWidget()) {
            if (auto* dock = qobject_cast<QDockWidget*>(w)) {
                dock->show();
                dock->raise();
                return;
            }
        }
    }

private slots:
    void initTestCase()
    {
        ZelStudioDockViewer* w = E2E::window();
        QVERIFY(w);
        QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), 10000);
        // Line 2 of the program's body uses a name nobody declared.
        const QString path = E2E::writePlcProject(m_work.filePath(QStringLiteral("errors")),
                                                  QStringLiteral("counter := counter + 1;\ncounter := missing + 1;\n"),
                                                  &m_program);
        QVERIFY(!path.isEmpty());
        QVERIFY(E2E::openProjectByMenu(path));
        QVERIFY(E2E::trigger(E2E::actionNamed(QStringLiteral("actionBuild"))));
        // The build is over when the window takes input again.
        QTRY_VERIFY_WITH_TIMEOUT(w->isEnabled() && !w->compileInfoViewer()->compileManager().isBuilding(), 120000);
    }

    void problemsPaneListsTheErrorWithItsLine()
    {
        auto* problems = E2E::window()->findChild<QuestionViewer*>(QStringLiteral("QuestionViewer"));
        QVERIFY(problems);
        const QString output = E2E::window()->compileInfoViewer()->toPlainText();
        QTRY_COMPARE_WITH_TIMEOUT(problems->table()->rowCount(), 2, 10000);
        QTableWidget* table = problems->table();
        QVERIFY2(table->item(0, 0)->text().contains(QStringLiteral("C0046")), qPrintable(output));
        QVERIFY(table->item(0, 0)->text().contains(QStringLiteral("missing")));
        QCOMPARE(table->item(0, 2)->text(), m_program);
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("2"));
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Compile Finished: 1 errors, 0 warnings."));
        // The status bar counts it.
        QCOMPARE(E2E::window()->compileQuestionWidget()->errorText(), QStringLiteral("1"));
        // The output pane ends with the result, not a completion.
        QVERIFY2(output.trimmed().endsWith(QStringLiteral("Compilation error occurred")), qPrintable(output));
        QVERIFY2(!output.contains(QStringLiteral("Compilation completed")), qPrintable(output));
    }

    void activatingTheProblemOpensTheProgramAtItsLine()
    {
        auto* problems = E2E::window()->findChild<QuestionViewer*>(QStringLiteral("QuestionViewer"));
        QVERIFY(problems);
        ZELEditor::BaseViewer* editor = editorOf(m_program);
        QVERIFY(editor);
        editor->showCode(0, 0);
        raiseDockOf(problems);
        QTableWidget* table = problems->table();
        QTRY_VERIFY_WITH_TIMEOUT(table->isVisible(), 10000);
        const QPoint row = table->visualItemRect(table->item(0, 0)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row);
        QTRY_COMPARE_WITH_TIMEOUT(editor->shownLine(), 2ull, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(editor->isVisible(), 10000);
    }

    void errorLineOfTheOutputPaneOpensTheProgramAtItsLine()
    {
        ZELCompileInfoViewer* pane = E2E::window()->compileInfoViewer();
        ZELEditor::BaseViewer* editor = editorOf(m_program);
        QVERIFY(editor);
        editor->showCode(0, 0);
        raiseDockOf(pane);
        QTRY_VERIFY_WITH_TIMEOUT(pane->isVisible(), 10000);
        QTextBlock block = pane->document()->begin();
        while (block.isValid() && !block.text().contains(QStringLiteral("C0046")))
            block = block.next();
        QVERIFY2(block.isValid(), qPrintable(pane->toPlainText()));
        QTextCursor at(block);
        at.movePosition(QTextCursor::NextCharacter);
        pane->ensureCursorVisible();
        pane->setTextCursor(at);
        pane->ensureCursorVisible();
        QTest::mouseDClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, pane->cursorRect(at).center());
        QTRY_COMPARE_WITH_TIMEOUT(editor->shownLine(), 2ull, 10000);
    }

    // The user corrects the line and builds again: no problem is left, the
    // build says it completed, and the program image for the download is
    // there.
    void correctedProgramBuilds()
    {
        ZelStudioDockViewer* w = E2E::window();
        auto* store = QSingleton<ZELParserManager>::getInstance();
        const QString device = store->getDevicesList().value(0);
        const auto pou = store->getPou(device, m_program);
        QVERIFY(pou);
        pou->stBody = QStringLiteral("counter := counter + 1;\ncounter := counter + 2;\n");
        QVERIFY(E2E::trigger(E2E::actionNamed(QStringLiteral("actionBuild"))));
        QTRY_VERIFY_WITH_TIMEOUT(w->isEnabled() && !w->compileInfoViewer()->compileManager().isBuilding(), 120000);
        const QString output = w->compileInfoViewer()->toPlainText();
        auto* problems = w->findChild<QuestionViewer*>(QStringLiteral("QuestionViewer"));
        QTRY_COMPARE_WITH_TIMEOUT(problems->table()->rowCount(), 1, 10000);
        QCOMPARE(problems->table()->item(0, 0)->text(), QStringLiteral("Compile Finished: 0 errors, 0 warnings."));
        QVERIFY2(output.trimmed().endsWith(QStringLiteral("Compilation completed")), qPrintable(output));
        QCOMPARE(w->compileQuestionWidget()->errorText(), QStringLiteral("0"));
        const QString build = QSingleton<IECCodeManager>::getInstance()->getBuildPath(device);
        QVERIFY(QFileInfo(build + QStringLiteral("/task.bin")).size() > 0);
    }

    // The user's own compiler (the custom build settings) is not there: the
    // build ends at once, says which program is missing, and gives the
    // window back.
    void missingCompilerEndsTheBuildWithItsCause()
    {
        ZelStudioDockViewer* w = E2E::window();
        const QString missing = m_work.filePath(QStringLiteral("nowhere/OrbitCompiler.exe"));
        const QStringList keys{QStringLiteral("compileParameter/debug"), QStringLiteral("compileParameter/modify"),
                               QStringLiteral("OnSet_Compile/compilefilepath")};
        QVERIFY(ZELConfig::setConfigData(keys.at(0), QStringLiteral("1")));
        QVERIFY(ZELConfig::setConfigData(keys.at(1), QStringLiteral("1")));
        QVERIFY(ZELConfig::setConfigData(keys.at(2), missing));
        const bool triggered = E2E::trigger(E2E::actionNamed(QStringLiteral("actionBuild")));
        const bool ended = QTest::qWaitFor(
            [w] { return w->isEnabled() && !w->compileInfoViewer()->compileManager().isBuilding(); }, 30000);
        QSettings settings(ZELConfig::getConfigPath(), QSettings::IniFormat);
        for (const QString& key : keys)
            settings.remove(key);
        settings.sync();
        QVERIFY(triggered);
        QVERIFY(ended);
        const QString output = w->compileInfoViewer()->toPlainText();
        QVERIFY2(output.contains(QStringLiteral("error: C0501: Program startup failed.")), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("The program %1 does not exist.").arg(missing)), qPrintable(output));
        QVERIFY2(output.trimmed().endsWith(QStringLiteral("Compilation error occurred")), qPrintable(output));
    }
};

VELMORA_E2E_MAIN(TestBuildErrors)
#include "tst_builderrors.moc"

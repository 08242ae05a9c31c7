// The search panel: pattern checks, what reaches the result viewer, the
// input history, the replace buttons while online, and the progress.

#include "searchviewwidget.h"

#include "statemachine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace ZELStudio;
using ZELDebugger::StateMachine;

namespace {
struct Panel {
    SearchViewWidget widget;
    QStringList warnings;
    Panel()
    {
        widget.setWarning([this](const QString& text) { warnings << text; });
        widget.setDeviceNameProvider([] { return QStringLiteral("PLC1"); });
    }
};
} // namespace

class TestOnlineSearch : public QObject
{
    Q_OBJECT
private slots:
    void patternChecks_data();
    void patternChecks();
    void returnInAnEmptyFindBoxSaysNothing();
    void patternOptionsAndScope();
    void historyIgnoresLetterCase();
    void replaceButtonsFollowTheOnlineState();
    void progress_data();
    void progress();
    void openedEditorsAreCountedAndRemovedOnce();
};

void TestOnlineSearch::patternChecks_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("widgetList");
    QTest::newRow("find all empty") << 1 << "" << "" << "Search content can not be empty" << false;
    QTest::newRow("find all same as replace") << 1 << "x" << "x" << "" << true;
    QTest::newRow("replace all same") << 3 << "x" << "x"
                                      << "The search content and replacement content can not be consistent" << false;
    QTest::newRow("replace all") << 3 << "x" << "y" << "" << true;
    QTest::newRow("replace selected") << 2 << "x" << "y" << "" << false;
}

void TestOnlineSearch::patternChecks()
{
    QFETCH(int, operation);
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(QString, warning);
    QFETCH(bool, widgetList);
    Panel panel;
    panel.widget.findInput()->setText(find);
    panel.widget.replaceInput()->setText(replace);
    QPushButton* buttons[] = {nullptr, panel.widget.findAllButton(), panel.widget.replaceSelectedButton(),
                              panel.widget.replaceAllButton()};
    buttons[operation]->click();
    SearchTreeViewer* viewer = panel.widget.resultViewer();
    QCOMPARE(panel.warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    QCOMPARE(viewer->searchCount(), warning.isEmpty() ? 1 : 0);
    if (warning.isEmpty()) {
        QCOMPARE(viewer->lastOption(), operation);
        QCOMPARE(viewer->lastPattern().findText, find);
        QCOMPARE(viewer->lastPattern().replaceText, operation == 1 ? QString() : replace);
        QCOMPARE(viewer->deviceName(), QStringLiteral("PLC1"));
        QCOMPARE(viewer->widgetListSet(), widgetList);
    }
}

void TestOnlineSearch::returnInAnEmptyFindBoxSaysNothing()
{
    Panel panel;
    panel.widget.findEditinfo();
    QVERIFY(panel.warnings.isEmpty());
    QCOMPARE(panel.widget.resultViewer()->searchCount(), 0);
    panel.widget.findInput()->setText(QStringLiteral("motor"));
    panel.widget.findEditinfo();
    QCOMPARE(panel.widget.resultViewer()->searchCount(), 1);
}

void TestOnlineSearch::patternOptionsAndScope()
{
    Panel panel;
    panel.widget.findInput()->setText(QStringLiteral("a"));
    panel.widget.matchCase()->setChecked(true);
    panel.widget.wholeWord()->setChecked(true);
    panel.widget.scopeBox()->setCurrentIndex(1);
    panel.widget.findAllButton()->click();
    const SearchPattern pattern = panel.widget.resultViewer()->lastPattern();
    QCOMPARE(int(pattern.options), 6);
    QCOMPARE(pattern.scope, 3);
    QVERIFY(!pattern.openChanged);
}

void TestOnlineSearch::historyIgnoresLetterCase()
{
    Panel panel;
    SearchLineEdit* input = panel.widget.findInput();
    input->setText(QStringLiteral("Speed"));
    input->editComplete();
    input->setText(QStringLiteral("SPEED"));
    input->editComplete();
    QCOMPARE(input->history(), QStringList{"Speed"});
    panel.widget.closeProject();
    QVERIFY(input->history().isEmpty());
    QVERIFY(input->text().isEmpty());
}

void TestOnlineSearch::replaceButtonsFollowTheOnlineState()
{
    StateMachine* machine = StateMachine::sm_pInstance;
    if (machine->getCurrentState() == StateMachine::NoProject)
        machine->runMachine(StateMachine::OpenProject);
    Panel panel;
    QVERIFY(panel.widget.replaceAllButton()->isEnabled());
    machine->runMachine(StateMachine::StartLogin);
    machine->runMachine(StateMachine::LoginSucceeded);
    QVERIFY(!panel.widget.replaceAllButton()->isEnabled());
    QVERIFY(!panel.widget.replaceSelectedButton()->isEnabled());
    machine->runMachine(StateMachine::LeaveOnline);
    QVERIFY(panel.widget.replaceAllButton()->isEnabled());
    QVERIFY(panel.widget.replaceSelectedButton()->isEnabled());
}

void TestOnlineSearch::progress_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("value");
    QTest::newRow("last step hides") << 4 << false << 5;
    QTest::newRow("running shows") << 3 << true << 3;
}

void TestOnlineSearch::progress()
{
    QFETCH(int, current);
    QFETCH(bool, shown);
    QFETCH(int, value);
    Panel panel;
    panel.widget.show();
    panel.widget.onProgressShow(5, current, QStringLiteral("POU_1"));
    QCOMPARE(panel.widget.progressBar()->isVisible(), shown);
    QCOMPARE(panel.widget.progressBar()->value(), value);
}

void TestOnlineSearch::openedEditorsAreCountedAndRemovedOnce()
{
    Panel panel;
    ProjectTreeNodeInfo node;
    node.nodeName = QStringLiteral("main");
    node.treePath = QStringLiteral("PLC1/Application");
    panel.widget.onShowProjectWidget(node);
    panel.widget.onShowProjectWidget(node);
    QCOMPARE(panel.widget.openedEditorCount(), 2);
    panel.widget.onCloseProjectWidget(node);
    QCOMPARE(panel.widget.openedEditorCount(), 1);
}

QTEST_MAIN(TestOnlineSearch)
#include "tst_onlinesearch.moc"

#include "wizardwidget.h"

#include "itemstepwidget.h"
#include "stepiconlabel.h"
#include "stepitemwidget.h"
#include "steplistwidget.h"
#include "wizardbasewidget.h"
#include "wizardfixture.h"
#include "wizardtitlebar.h"

#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using ZELStudio::WizardWidget;

namespace {

// The wizard of a drive with the installed description; no link is needed
// to move between its steps.
struct Wizard {
    WizardTest::Drive drive;
    std::unique_ptr<WizardWidget> widget;

    bool open()
    {
        if (!drive.start(false))
            return false;
        widget = std::make_unique<WizardWidget>(drive.name);
        widget->setGroupsVect(WizardTest::store()->getEnumBaseProp(drive.description, QStringLiteral("WizardStep")));
        return true;
    }
    WizardWidget::StepRecord record(const char* group, int step) const
    {
        return widget->stepRecords(QLatin1String(group)).value(step);
    }
    QWidget* shownPage() const { return widget->pageStack()->currentWidget(); }
    QStringList stepListIds() const
    {
        QStringList out;
        for (int row = 0; row < widget->stepList()->count(); ++row)
            out << widget->stepList()->item(row)->data(Qt::UserRole).toString();
        return out;
    }
    ZELStudio::StepItemWidget* entry(const QString& identifier) const
    {
        for (int row = 0; row < widget->stepList()->count(); ++row) {
            QListWidgetItem* item = widget->stepList()->item(row);
            if (item->data(Qt::UserRole).toString() == identifier)
                return qobject_cast<ZELStudio::StepItemWidget*>(widget->stepList()->itemWidget(item));
        }
        return nullptr;
    }
    // Next as the page's button bar asks for it.
    void next() { static_cast<WizardBaseWidget*>(shownPage())->onNextStep(); }
    void back() { static_cast<WizardBaseWidget*>(shownPage())->onBackStep(); }
};

} // namespace

class TestVfdWizardContainer : public QObject
{
    Q_OBJECT
private slots:
    void opensAtTheFirstGroupsFirstStep();
    void stepListShownForTwoStepsOnly();
    void nextAcrossGroupsAndBack();
    void unknownTargetsStay();
    void finishReturnsToTheStart();
    void withoutDescriptionNothingIsBuilt();
};

void TestVfdWizardContainer::opensAtTheFirstGroupsFirstStep()
{
    Wizard wizard;
    QVERIFY(wizard.open());
    // The group identifiers sort unlike the enum: group 0 is still the
    // enum's first.
    const StepListWidget* bar = wizard.widget->groupBar();
    QCOMPARE(bar->items().size(), 3);
    QCOMPARE(bar->items().at(0)->getName(), QStringLiteral("Basic setup"));
    QVERIFY(bar->items().at(0)->iconLabel()->isChecked());
    QCOMPARE(wizard.widget->currentGroup(), 0);
    QCOMPARE(wizard.shownPage()->objectName(), QStringLiteral("WizardLanguage"));
    QCOMPARE(wizard.widget->titleBar()->group(), QStringLiteral("Basic setup"));
    QCOMPARE(wizard.widget->titleBar()->step(), QStringLiteral("Language"));
    QCOMPARE(wizard.stepListIds(),
             QStringList({"LanguageWizardConfig", "SSCommandSource", "GivenFreqSource", "AccAndDecTime", "ShutdownMethod"}));
    QCOMPARE(wizard.entry(QStringLiteral("LanguageWizardConfig"))->nameLabel()->styleSheet(),
             QStringLiteral("color:#2966a7;"));

    // Records: the language step has its registers; the step unknown to the
    // wizard is listed without a page; the lower-case control mode step has
    // its page.
    const auto language = wizard.record("QuickSetup", 0);
    QCOMPARE(language->params.size(), 3);
    QCOMPARE(language->nextIdentifier, QStringLiteral("SSCommandSource"));
    QCOMPARE(language->page->wizardStepProp(), language);
    const auto unknown = wizard.record("MotorSetup", 4);
    QCOMPARE(unknown->visibleName, QStringLiteral("Speed search"));
    QVERIFY(unknown->identifier.isEmpty());
    QVERIFY(!unknown->page);
    const auto control = wizard.record("ControlSetup", 0);
    QCOMPARE(control->identifier, QStringLiteral("ctrlmode"));
    QCOMPARE(control->page->objectName(), QStringLiteral("WizardCtrlMode"));
    QCOMPARE(wizard.widget->pageStack()->count(), 10);
    // All pages of one wizard share its choices.
    QCOMPARE(control->page->wizardContext(), wizard.widget->wizardContext());
}

void TestVfdWizardContainer::stepListShownForTwoStepsOnly()
{
    Wizard wizard;
    QVERIFY(wizard.open());
    wizard.widget->clickWizardGroup(2);
    QVERIFY(wizard.widget->stepList()->isHidden());
    QCOMPARE(wizard.shownPage()->objectName(), QStringLiteral("WizardCtrlMode"));
    QCOMPARE(wizard.widget->titleBar()->group(), QStringLiteral("Control setup"));
    QVERIFY(wizard.widget->groupBar()->items().at(2)->iconLabel()->isChecked());
    wizard.widget->clickWizardGroup(1);
    QVERIFY(!wizard.widget->stepList()->isHidden());
    QCOMPARE(wizard.stepListIds().size(), 5);
    QCOMPARE(wizard.shownPage()->objectName(), QStringLiteral("WizardMotorType"));
}

void TestVfdWizardContainer::nextAcrossGroupsAndBack()
{
    Wizard wizard;
    QVERIFY(wizard.open());
    wizard.widget->enterNextStep(QStringLiteral("SSCommandSource"), QStringLiteral("LanguageWizardConfig"));
    QCOMPARE(wizard.shownPage()->objectName(), QStringLiteral("WizardSSCommandSRC"));
    QVERIFY(wizard.entry(QStringLiteral("LanguageWizardConfig"))->itemChecked());
    for (const char* page : {"WizardFreqGivenSRC", "WizardACCAndDECTime", "WizardShutdownMethod"}) {
        wizard.next();
        QCOMPARE(wizard.shownPage()->objectName(), QLatin1String(page));
    }
    QCOMPARE(wizard.widget->currentGroup(), 0);
    // Into the next group: its step list and its name.
    wizard.next();
    QCOMPARE(wizard.shownPage()->objectName(), QStringLiteral("WizardMotorType"));
    QCOMPARE(wizard.widget->currentGroup(), 1);
    QCOMPARE(wizard.widget->titleBar()->group(), QStringLiteral("Motor setup"));
    QCOMPARE(wizard.widget->titleBar()->step(), QStringLiteral("Motor type"));
    QCOMPARE(wizard.stepListIds().first(), QStringLiteral("MotorType"));
    QVERIFY(wizard.widget->groupBar()->items().at(1)->iconLabel()->isChecked());
    QCOMPARE(wizard.record("MotorSetup", 0)->backIdentifier, QStringLiteral("ShutdownMethod"));

    // Back retraces the path into the group and the step that was left.
    wizard.back();
    QCOMPARE(wizard.shownPage()->objectName(), QStringLiteral("WizardShutdownMethod"));
    QCOMPARE(wizard.widget->currentGroup(), 0);
    QCOMPARE(wizard.widget->titleBar()->group(), QStringLiteral("Basic setup"));
    QCOMPARE(wizard.widget->titleBar()->step(), QStringLiteral("Shutdown method"));
    QCOMPARE(wizard.entry(QStringLiteral("ShutdownMethod"))->nameLabel()->styleSheet(),
             QStringLiteral("color:#2966a7;"));

    // The description spells the control mode step in lower case; the
    // identification step's "CtrlMode" still reaches it.
    wizard.widget->clickWizardGroup(1);
    for (int i = 0; i < 3; ++i)
        wizard.next();
    QCOMPARE(wizard.shownPage()->objectName(), QStringLiteral("WizardMotorParamIdentification"));
    wizard.next();
    QCOMPARE(wizard.shownPage()->objectName(), QStringLiteral("WizardCtrlMode"));
    QCOMPARE(wizard.widget->currentGroup(), 2);
    QVERIFY(wizard.widget->stepList()->isHidden());
}

void TestVfdWizardContainer::unknownTargetsStay()
{
    Wizard wizard;
    QVERIFY(wizard.open());
    QSignalSpy entered(wizard.widget.get(), &WizardWidget::onEnterGroup);
    wizard.widget->enterNextStep(QStringLiteral("NoSuchStep"), QStringLiteral("LanguageWizardConfig"));
    wizard.widget->enterBackStep(QString(), QStringLiteral("LanguageWizardConfig"));
    QCOMPARE(wizard.shownPage()->objectName(), QStringLiteral("WizardLanguage"));
    QCOMPARE(entered.count(), 0);
    QVERIFY(wizard.record("QuickSetup", 0)->backIdentifier.isEmpty());
    // The first page's Back asks for an empty step: nothing moves.
    wizard.back();
    QCOMPARE(wizard.shownPage()->objectName(), QStringLiteral("WizardLanguage"));
}

void TestVfdWizardContainer::finishReturnsToTheStart()
{
    Wizard wizard;
    QVERIFY(wizard.open());
    wizard.widget->clickWizardGroup(2);
    QString pageAtClose;
    int groupAtClose = -1;
    connect(wizard.widget.get(), &WizardWidget::closeWizard, this, [&] {
        pageAtClose = wizard.shownPage()->objectName();
        groupAtClose = wizard.widget->currentGroup();
    });
    QSignalSpy closed(wizard.widget.get(), &WizardWidget::closeWizard);
    emit wizard.record("ControlSetup", 0)->page->finishWizard();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toString(), wizard.drive.name);
    QCOMPARE(pageAtClose, QStringLiteral("WizardLanguage"));
    QCOMPARE(groupAtClose, 0);
}

void TestVfdWizardContainer::withoutDescriptionNothingIsBuilt()
{
    Wizard wizard;
    QVERIFY(wizard.drive.start(false));
    WizardWidget orphan(QStringLiteral("no such device"));
    orphan.setGroupsVect(WizardTest::store()->getEnumBaseProp(wizard.drive.description, QStringLiteral("WizardStep")));
    QCOMPARE(orphan.pageStack()->count(), 0);
    QCOMPARE(orphan.groupBar()->items().size(), 3);
    QVERIFY(orphan.stepRecords(QStringLiteral("QuickSetup")).isEmpty());
    orphan.clickWizardGroup(1);
    QCOMPARE(orphan.titleBar()->group(), QString());
    WizardWidget empty(wizard.drive.name);
    empty.setGroupsVect({});
    QCOMPARE(empty.pageStack()->count(), 0);
    QCOMPARE(empty.groupBar()->items().size(), 0);
}

QTEST_MAIN(TestVfdWizardContainer)
#include "tst_vfdwizardcontainer.moc"

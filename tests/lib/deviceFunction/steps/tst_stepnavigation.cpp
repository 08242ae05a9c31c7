// The navigation strategies, the footer, the step container and the step
// indicator.

#include "recordingsteppage.h"

#include "devicefunctionstepcontainer.h"
#include "navigationfooterwidget.h"
#include "navigationstrategyutils.h"
#include "stackednavigationstrategy.h"
#include "stepinfowidget.h"
#include "stepmodulefunctionview.h"
#include "tabnavigationstrategy.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

using namespace ZELStudio;

Q_DECLARE_METATYPE(ZELStudio::EStepNavigationMode)

namespace {

SDeviceFunctionModuleLayout layoutOf(EStepNavigationMode mode, int pages)
{
    SDeviceFunctionModuleLayout layout;
    layout.navigationMode = mode;
    for (int i = 1; i <= pages; ++i)
        layout.stepIds << QStringLiteral("test.page%1").arg(i);
    layout.showPrevNextButtons = true;
    layout.showUploadButton = true;
    layout.showDownloadButton = true;
    return layout;
}

RecordingStepPage* pageAt(const DeviceFunctionStepContainer& container, int index)
{
    return static_cast<RecordingStepPage*>(container.stepPages().value(index));
}

struct Fixture {
    RecordingModuleView view;
    QWidget* host = new QWidget(&view);
    DeviceFunctionStepContainer container;
    std::unique_ptr<QSignalSpy> changes;

    bool init(const SDeviceFunctionModuleLayout& layout)
    {
        // Spy on the strategy from its first switch on: connect before init
        // through the container's relay.
        changes = std::make_unique<QSignalSpy>(&container, &DeviceFunctionStepContainer::currentPageChanged);
        return container.init(&view, host, layout);
    }
    NavigationFooterWidget* footer() const { return host->findChild<NavigationFooterWidget*>(); }
};

} // namespace

class TestStepNavigation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void firstSwitchEntersPageZeroOnce_data();
    void firstSwitchEntersPageZeroOnce();
    void sequentialModeRefusesForwardMoves_data();
    void sequentialModeRefusesForwardMoves();
    void refusedTabClickIsPutBack();
    void refusedListRowIsPutBack();
    void tabTitlesAreElided();
    void sideListWidth();
    void singlePageShowsOnlyTheFirst();
    void wizardIndicatorsFollowTheStep();
    void footerButtonsByMode_data();
    void footerButtonsByMode();
    void footerStateAndUploadDownload();
    void containerPropagatesStates();
    void containerWithoutCreatablePages();
    void containerLabelsAndReinit();
    void moduleViewActsOnTheCurrentPage();
    void stepInfoWidget();
};

void TestStepNavigation::initTestCase()
{
    registerRecordingSteps({"One", "Two", "Three"});
}

void TestStepNavigation::firstSwitchEntersPageZeroOnce_data()
{
    QTest::addColumn<EStepNavigationMode>("mode");
    QTest::newRow("tab") << EStepNavigationMode::Tab;
    QTest::newRow("wizard") << EStepNavigationMode::Wizard;
    QTest::newRow("side list") << EStepNavigationMode::SideListTab;
    QTest::newRow("single page") << EStepNavigationMode::SinglePage;
}

void TestStepNavigation::firstSwitchEntersPageZeroOnce()
{
    QFETCH(EStepNavigationMode, mode);
    Fixture f;
    QVERIFY(f.init(layoutOf(mode, 3)));
    QCOMPARE(pageAt(f.container, 0)->enters, 1);
    QCOMPARE(pageAt(f.container, 0)->continueAsked, 0);
    QCOMPARE(f.changes->count(), 1);
    QCOMPARE(f.changes->at(0), (QList<QVariant>{-1, 0}));
    QCOMPARE(f.container.currentStepPage(), pageAt(f.container, 0));

    // Switching to the current page is a success without any signal.
    QVERIFY(f.container.switchToPage(0, true));
    QCOMPARE(f.changes->count(), 1);
    QCOMPARE(pageAt(f.container, 0)->enters, 1);
    QVERIFY(!f.container.switchToPage(7, true));
    QVERIFY(!f.container.switchToPage(-1, true));
}

void TestStepNavigation::sequentialModeRefusesForwardMoves_data()
{
    QTest::addColumn<EStepNavigationMode>("mode");
    QTest::newRow("tab") << EStepNavigationMode::Tab;
    QTest::newRow("wizard") << EStepNavigationMode::Wizard;
    QTest::newRow("side list") << EStepNavigationMode::SideListTab;
}

void TestStepNavigation::sequentialModeRefusesForwardMoves()
{
    QFETCH(EStepNavigationMode, mode);
    SDeviceFunctionModuleLayout layout = layoutOf(mode, 3);
    layout.enforceSequential = true;
    Fixture f;
    QVERIFY(f.init(layout));
    QVERIFY(f.container.switchToPage(1, false)); // no check asked
    RecordingStepPage* middle = pageAt(f.container, 1);
    QCOMPARE(middle->continueAsked, 0);
    middle->canContinue = false;

    QVERIFY(!f.container.switchToPage(2, true));
    QCOMPARE(middle->continueAsked, 1);
    if (NavigationFooterWidget* footer = f.footer(); footer && footer->nextButton()) {
        footer->nextButton()->click();
        QCOMPARE(f.container.navigationStrategy()->currentIndex(), 1);
    }
    if (auto* tabs = qobject_cast<TabNavigationStrategy*>(f.container.navigationStrategy())) {
        tabs->tabWidget()->setCurrentIndex(2);
        QCOMPARE(tabs->tabWidget()->currentIndex(), 1);
    }
    QCOMPARE(pageAt(f.container, 2)->enters, 0);
    QCOMPARE(middle->leaves, 0);

    // Back is never checked.
    if (NavigationFooterWidget* footer = f.footer(); footer && footer->previousButton())
        footer->previousButton()->click();
    else
        QVERIFY(f.container.switchToPage(0, false));
    QCOMPARE(f.container.navigationStrategy()->currentIndex(), 0);
    QCOMPARE(middle->leaves, 1);

    // Without enforcement only the page's own consent counts.
    SDeviceFunctionModuleLayout free = layoutOf(mode, 3);
    Fixture g;
    QVERIFY(g.init(free));
    pageAt(g.container, 0)->canContinue = false;
    QVERIFY(g.container.switchToPage(1, true));
    QCOMPARE(pageAt(g.container, 0)->continueAsked, 0);
    pageAt(g.container, 1)->switchAllowed = false;
    QVERIFY(!g.container.switchToPage(0, false));
}

void TestStepNavigation::refusedTabClickIsPutBack()
{
    Fixture f;
    QVERIFY(f.init(layoutOf(EStepNavigationMode::Tab, 3)));
    auto* tabs = qobject_cast<TabNavigationStrategy*>(f.container.navigationStrategy());
    QVERIFY(tabs);
    RecordingStepPage* first = pageAt(f.container, 0);
    first->switchAllowed = false;
    const int signalsBefore = f.changes->count();
    tabs->tabWidget()->setCurrentIndex(2);
    QCOMPARE(tabs->tabWidget()->currentIndex(), 0);
    QCOMPARE(f.changes->count(), signalsBefore);
    QCOMPARE(first->leaves, 0);
    QCOMPARE(pageAt(f.container, 2)->enters, 0);

    first->switchAllowed = true;
    tabs->tabWidget()->setCurrentIndex(2);
    QCOMPARE(f.changes->last(), (QList<QVariant>{0, 2}));
    QCOMPARE(first->leaves, 1);
    QCOMPARE(pageAt(f.container, 2)->enters, 1);
}

void TestStepNavigation::refusedListRowIsPutBack()
{
    Fixture f;
    QVERIFY(f.init(layoutOf(EStepNavigationMode::SideListTab, 3)));
    auto* side = qobject_cast<SideListTabNavigationStrategy*>(f.container.navigationStrategy());
    QVERIFY(side);
    QCOMPARE(side->listWidget()->currentRow(), 0);
    pageAt(f.container, 0)->switchAllowed = false;
    side->listWidget()->setCurrentRow(2);
    QCOMPARE(side->currentIndex(), 0);
    QCOMPARE(side->listWidget()->currentRow(), 0);
    QCOMPARE(side->stackedWidget()->currentIndex(), 0);

    pageAt(f.container, 0)->switchAllowed = true;
    side->listWidget()->setCurrentRow(1);
    QCOMPARE(side->currentIndex(), 1);
    QCOMPARE(side->stackedWidget()->currentIndex(), 1);
}

void TestStepNavigation::tabTitlesAreElided()
{
    const QString longTitle = QString(80, QLatin1Char('W'));
    SDeviceFunctionModuleLayout layout = layoutOf(EStepNavigationMode::Tab, 2);
    layout.stepTitles.insert(QStringLiteral("test.page1"), longTitle);
    Fixture f;
    QVERIFY(f.init(layout));
    auto* tabs = qobject_cast<TabNavigationStrategy*>(f.container.navigationStrategy());
    const QString expected =
        QFontMetrics(TabNavigationStrategy::tabFont()).elidedText(longTitle, Qt::ElideRight, 268);
    QVERIFY(expected != longTitle);
    QTRY_COMPARE_WITH_TIMEOUT(tabs->tabWidget()->tabText(0), expected, 5000);
    QCOMPARE(tabs->tabWidget()->tabToolTip(0), longTitle);
    QCOMPARE(tabs->tabWidget()->tabBar()->tabToolTip(0), longTitle);
    QCOMPARE(tabs->tabWidget()->tabText(1), QStringLiteral("Two"));
    QCOMPARE(tabs->tabWidget()->tabToolTip(1), QString());
}

void TestStepNavigation::sideListWidth()
{
    Fixture narrow;
    QVERIFY(narrow.init(layoutOf(EStepNavigationMode::SideListTab, 2)));
    auto* side = qobject_cast<SideListTabNavigationStrategy*>(narrow.container.navigationStrategy());
    QCOMPARE(side->listWidget()->width(), 150);

    const QString wide = QString(60, QLatin1Char('M'));
    SDeviceFunctionModuleLayout layout = layoutOf(EStepNavigationMode::SideListTab, 2);
    layout.stepTitles.insert(QStringLiteral("test.page2"), wide);
    Fixture broad;
    QVERIFY(broad.init(layout));
    side = qobject_cast<SideListTabNavigationStrategy*>(broad.container.navigationStrategy());
    const int expected = std::max(QFontMetrics(side->listWidget()->font()).horizontalAdvance(wide) + 20, 150);
    QVERIFY(expected > 150);
    QCOMPARE(side->listWidget()->width(), expected);
}

void TestStepNavigation::singlePageShowsOnlyTheFirst()
{
    Fixture f;
    QVERIFY(f.init(layoutOf(EStepNavigationMode::SinglePage, 3)));
    QCOMPARE(f.container.navigationStrategy()->pageCount(), 1);
    QVERIFY(!f.container.switchToPage(1, false));
    QVERIFY(f.container.switchToPage(0, true));
    QVERIFY(!f.footer()->previousButton());
    QVERIFY(!f.footer()->nextButton());
}

void TestStepNavigation::wizardIndicatorsFollowTheStep()
{
    SDeviceFunctionModuleLayout layout = layoutOf(EStepNavigationMode::Wizard, 3);
    layout.showStepIndicator = true;
    Fixture f;
    QVERIFY(f.init(layout));
    auto* wizard = qobject_cast<WizardNavigationStrategy*>(f.container.navigationStrategy());
    const auto indicators = wizard->stepIndicators();
    QCOMPARE(indicators.size(), 3);
    auto enabled = [&indicators](int i) {
        return indicators.at(i)->findChild<QPushButton*>("pushButtonStep")->styleSheet().contains("#11826C");
    };
    QVERIFY(f.container.switchToPage(2, true));
    QVERIFY(enabled(0) && enabled(1) && enabled(2));
    QVERIFY(f.container.switchToPage(0, false));
    QVERIFY(enabled(0) && !enabled(1) && !enabled(2));
    // All indicators take the width of the widest.
    const int width = indicators.at(0)->findChild<QPushButton*>("pushButtonStep")->maximumWidth();
    for (StepInfoWidget* indicator : indicators)
        QCOMPARE(indicator->findChild<QPushButton*>("pushButtonStep")->maximumWidth(), width);
}

void TestStepNavigation::footerButtonsByMode_data()
{
    QTest::addColumn<EStepNavigationMode>("mode");
    QTest::addColumn<bool>("prevNext");
    QTest::newRow("tab") << EStepNavigationMode::Tab << false;
    QTest::newRow("wizard") << EStepNavigationMode::Wizard << true;
    QTest::newRow("side list") << EStepNavigationMode::SideListTab << true;
    QTest::newRow("single page") << EStepNavigationMode::SinglePage << false;
}

void TestStepNavigation::footerButtonsByMode()
{
    QFETCH(EStepNavigationMode, mode);
    QFETCH(bool, prevNext);
    Fixture f;
    QVERIFY(f.init(layoutOf(mode, 3)));
    NavigationFooterWidget* footer = f.footer();
    QVERIFY(footer);
    QCOMPARE(footer->objectName(), QStringLiteral("frameWizardFooter"));
    QCOMPARE(footer->previousButton() != nullptr, prevNext);
    QCOMPARE(footer->nextButton() != nullptr, prevNext);
    QVERIFY(footer->uploadButton() && footer->downloadButton());
    QCOMPARE(footer->downloadButton()->focusPolicy(), Qt::NoFocus);

    // Upload and Download reach the view only when online.
    QVERIFY(!footer->uploadButton()->isEnabled());
    f.container.propagateOnlineState();
    QVERIFY(footer->uploadButton()->isEnabled());
    footer->uploadButton()->click();
    footer->downloadButton()->click();
    QCOMPARE(f.view.uploads, 1);
    QCOMPARE(f.view.downloads, 1);

    SDeviceFunctionModuleLayout none = layoutOf(mode, 3);
    none.showPrevNextButtons = none.showUploadButton = none.showDownloadButton = false;
    none.showStepIndicator = true;
    Fixture g;
    QVERIFY(g.init(none));
    QVERIFY(!NavigationStrategyUtils::createFooterWidget(g.host, mode, none));
    QTRY_VERIFY_WITH_TIMEOUT(!g.footer() || !g.footer()->hasVisibleButtons(), 5000);
    QVERIFY(!static_cast<DeviceFunctionNavigationStrategyBase*>(g.container.navigationStrategy())->footer());
}

void TestStepNavigation::footerStateAndUploadDownload()
{
    SDeviceFunctionModuleLayout layout = layoutOf(EStepNavigationMode::Wizard, 3);
    NavigationFooterWidget footer;
    footer.setup(EStepNavigationMode::Wizard, layout);
    footer.updateState(-1, 3);
    QVERIFY(!footer.previousButton()->isEnabled() && !footer.nextButton()->isEnabled());
    footer.updateState(0, 3);
    QVERIFY(!footer.previousButton()->isEnabled() && footer.nextButton()->isEnabled());
    footer.updateState(2, 3);
    QVERIFY(footer.previousButton()->isEnabled() && !footer.nextButton()->isEnabled());
    footer.updateState(0, 1);
    QVERIFY(!footer.previousButton()->isEnabled() && !footer.nextButton()->isEnabled());
    QVERIFY(!footer.uploadButton()->isEnabled() && !footer.downloadButton()->isEnabled());

    // A rebuild keeps index, count and the online flag.
    footer.setUploadDownloadEnabled(true);
    footer.updateState(1, 3);
    footer.rebuildButtonBar();
    QVERIFY(footer.previousButton()->isEnabled() && footer.nextButton()->isEnabled());
    QVERIFY(footer.uploadButton()->isEnabled() && footer.downloadButton()->isEnabled());
    QCOMPARE(footer.previousButton()->text(), QStringLiteral("Previous step"));

    SDeviceFunctionModuleLayout tabs = layout;
    NavigationFooterWidget tabFooter;
    tabFooter.setup(EStepNavigationMode::Tab, tabs);
    QVERIFY(!tabFooter.previousButton() && !tabFooter.nextButton());
}

void TestStepNavigation::containerPropagatesStates()
{
    Fixture f;
    QVERIFY(f.init(layoutOf(EStepNavigationMode::Tab, 3)));
    QVERIFY(f.container.switchToPage(1, true));
    f.container.propagateOnlineState();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(pageAt(f.container, i)->onlines, 1);
    QCOMPARE(pageAt(f.container, 0)->enters, 1); // only the first switch
    QCOMPARE(pageAt(f.container, 1)->enters, 2); // switch and now online
    QCOMPARE(pageAt(f.container, 2)->enters, 0);

    f.container.propagateOfflineState();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pageAt(f.container, i)->offlines, 1);
        QVERIFY(!pageAt(f.container, i)->isPageOnline());
    }
    QCOMPARE(pageAt(f.container, 1)->enters, 2);
    QCOMPARE(pageAt(f.container, 1)->leaves, 0);

    f.container.loadAllPages();
    f.container.propagateDeviceNameToPages(QStringLiteral("renamed"));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pageAt(f.container, i)->loads, 1);
        QCOMPARE(pageAt(f.container, i)->DeviceName(), QStringLiteral("renamed"));
    }
}

void TestStepNavigation::containerWithoutCreatablePages()
{
    DeviceFunctionStepContainer before;
    QVERIFY(!before.switchToPage(0, true));
    QVERIFY(!before.currentStepPage());

    SDeviceFunctionModuleLayout layout;
    layout.stepIds = QStringList{"test.none1", "test.none2"};
    layout.showUploadButton = true;
    Fixture f;
    QVERIFY(!f.init(layout));
    QVERIFY(f.container.navigationStrategy());
    QCOMPARE(f.container.navigationStrategy()->pageCount(), 0);
    f.footer()->setUploadDownloadEnabled(true);
    f.footer()->uploadButton()->click();
    QCOMPARE(f.view.uploads, 0);

    QVERIFY(!f.container.init(nullptr, f.host, layoutOf(EStepNavigationMode::Tab, 1)));
    QVERIFY(!f.container.init(&f.view, f.host, SDeviceFunctionModuleLayout()));
}

void TestStepNavigation::containerLabelsAndReinit()
{
    SDeviceFunctionModuleLayout layout = layoutOf(EStepNavigationMode::Tab, 2);
    layout.stepTitles.insert(QStringLiteral("test.page1"), QStringLiteral("Renamed"));
    layout.stepTitles.insert(QStringLiteral("test.page2"), QString());
    Fixture f;
    QVERIFY(f.init(layout));
    auto* tabs = qobject_cast<TabNavigationStrategy*>(f.container.navigationStrategy());
    QCOMPARE(tabs->tabWidget()->tabText(0), QStringLiteral("Renamed"));
    QCOMPARE(tabs->tabWidget()->tabText(1), QStringLiteral("Two"));

    QPointer<IDeviceFunctionNavigationStrategy> first = f.container.navigationStrategy();
    QWidget* otherHost = new QWidget(&f.view);
    QVERIFY(f.container.init(&f.view, otherHost, layoutOf(EStepNavigationMode::Wizard, 1)));
    QVERIFY(!first);
    QCOMPARE(f.container.stepPages().size(), 1);
    QVERIFY(qobject_cast<WizardNavigationStrategy*>(f.container.navigationStrategy()));
}

void TestStepNavigation::moduleViewActsOnTheCurrentPage()
{
    StepModuleFunctionView view(QStringLiteral("module"), nullptr, layoutOf(EStepNavigationMode::SideListTab, 3));
    DeviceFunctionStepContainer* container = view.stepContainer();
    QCOMPARE(view.pageHost()->objectName(), QStringLiteral("widgetPageHost"));
    QCOMPARE(container->stepPages().size(), 3);
    QCOMPARE(pageAt(*container, 0)->DeviceName(), QStringLiteral("module"));
    auto* footer = view.pageHost()->findChild<NavigationFooterWidget*>();
    QVERIFY(footer && !footer->uploadButton()->isEnabled()); // the device is not online

    view.onlineState();
    QVERIFY(container->switchToPage(2, true));
    footer->uploadButton()->click();
    footer->downloadButton()->click();
    QCOMPARE(pageAt(*container, 2)->uploads, 1);
    QVERIFY(pageAt(*container, 2)->lastShowErrors);
    QCOMPARE(pageAt(*container, 2)->downloads, 1);
    QCOMPARE(pageAt(*container, 0)->uploads, 0);

    // A page's short message becomes the view's.
    QSignalSpy tips(&view, &DeviceFunctionBaseView::showTimerMessageTipsSignal);
    emit pageAt(*container, 1)->showTimerMessageTipsSignal(true, QStringLiteral("Saved"));
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(1).toString(), QStringLiteral("Saved"));

    view.setDeviceName(QStringLiteral("renamed"));
    QCOMPARE(pageAt(*container, 1)->DeviceName(), QStringLiteral("renamed"));
}

void TestStepNavigation::stepInfoWidget()
{
    StepInfoWidget widget;
    auto* button = widget.findChild<QPushButton*>(QStringLiteral("pushButtonStep"));
    QVERIFY(button && button->text().isEmpty() && button->styleSheet().isEmpty());
    QCOMPARE(widget.getStepWidth(), 80);
    widget.setStepText(QString(40, QLatin1Char('x')));
    QCOMPARE(widget.getStepWidth(),
             std::max(80, QFontMetrics(button->font()).horizontalAdvance(QString(40, QLatin1Char('x'))) + 20));
    widget.setStepEnable(true);
    widget.setStepEnable(false);
    QCOMPARE(button->styleSheet(),
             QStringLiteral("#pushButtonStep{background: #B1B1B1;color:#FFFFFF;border-radius:10px;}"));
    QVERIFY(widget.isEnabled());
}

QTEST_MAIN(TestStepNavigation)
#include "tst_stepnavigation.moc"

#include "checkoptionframe.h"
#include "freqsrcframe.h"
#include "graghbgframe.h"
#include "itemstepwidget.h"
#include "quietperiod.h"
#include "stepiconlabel.h"
#include "stepitemwidget.h"
#include "steplistwidget.h"
#include "toastWidget.h"
#include "wizardmessages.h"
#include "wizardplaceholderpage.h"
#include "wizardprocessbtnbar.h"
#include "wizardsteplistview.h"
#include "wizardtitlebar.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestVfdWizardWidgets : public QObject
{
    Q_OBJECT
private slots:
    void toastLooks_data();
    void toastLooks();
    void toastClosesOnClickOrTime();
    void pagesOfOneWizardShareTheirChoices();

    void groupBarEntries_data();
    void groupBarEntries();
    void groupBarScrolls();
    void badgePressPicksItsGroup();
    void buttonBarStates();
    void buttonBarReenablesOnlyWhatThePageLeft();
    void stepEntryMarks();
    void titleBarTexts();
    void stepListViewMarksPassedSteps();

    void optionCardSelection();
    void optionCardRecolours();
    void pictureCardReportsItsId();
    void sourcePictureKeepsAValidSelection();
};

void TestVfdWizardWidgets::toastLooks_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::newRow("failure") << false << "#ff0000" << ":/resource/images/failIcon.png";
    QTest::newRow("success") << true << "#42c546" << ":/resource/images/successIcon.png";
}

void TestVfdWizardWidgets::toastLooks()
{
    QFETCH(bool, success);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    const WizardMessages::ToastLook look = WizardMessages::toastLook(success);
    QCOMPARE(look.text.name(), text);
    QCOMPARE(look.background.name(), QStringLiteral("#f0f9eb"));
    QCOMPARE(look.border.name(), QStringLiteral("#e1f3d8"));
    QCOMPARE(look.durationMs, 3000);
    QCOMPARE(look.iconPath, icon);
    QWidget parent;
    std::unique_ptr<ToastWidget> toast(WizardMessages::makeResultToast(&parent, success, QStringLiteral("Done")));
    QCOMPARE(toast->textLabel()->text(), QStringLiteral("Done"));
    QVERIFY2(toast->textLabel()->styleSheet().contains(text, Qt::CaseInsensitive),
             qPrintable(toast->textLabel()->styleSheet()));
}

void TestVfdWizardWidgets::toastClosesOnClickOrTime()
{
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    {
        std::unique_ptr<ToastWidget> toast(WizardMessages::makeResultToast(&parent, false, QStringLiteral("x")));
        toast->show();
        QTest::mouseClick(toast.get(), Qt::RightButton);
        QVERIFY(toast->isVisible());
        QTest::mousePress(toast.get(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 1000);
    }
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<ToastWidget> toast(WizardMessages::makeResultToast(&parent, true, QStringLiteral("y")));
    toast->show();
    QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 8000);
    // A coarse 3000 ms timer may fire up to 5 % early.
    QVERIFY2(clock.elapsed() >= 2850, qPrintable(QString::number(clock.elapsed())));
}

void TestVfdWizardWidgets::pagesOfOneWizardShareTheirChoices()
{
    auto firstWizard = std::make_shared<WizardContext>();
    auto secondWizard = std::make_shared<WizardContext>();
    WizardPlaceholderPage motorPage(QStringLiteral("WizardMotorType"), false);
    WizardPlaceholderPage ctrlPage(QStringLiteral("WizardCtrlMode"), true);
    WizardPlaceholderPage otherDrivePage(QStringLiteral("WizardCtrlMode"), true);
    motorPage.setWizardContext(firstWizard);
    ctrlPage.setWizardContext(firstWizard);
    otherDrivePage.setWizardContext(secondWizard);
    motorPage.setMotorType(EmbeddedPmsm);
    motorPage.setEncoderType(3);
    QCOMPARE(ctrlPage.getMotorType(), EmbeddedPmsm);
    QCOMPARE(ctrlPage.encoderType(), 3);
    QCOMPARE(otherDrivePage.getMotorType(), InductionMotor);
    QCOMPARE(otherDrivePage.encoderType(), 0);
}

void TestVfdWizardWidgets::groupBarEntries_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("separators");
    QTest::addColumn<bool>("right");
    QTest::newRow("one") << 1 << 0 << false;
    QTest::newRow("three") << 3 << 2 << false;
    QTest::newRow("eight") << 8 << 7 << false;
    QTest::newRow("ten") << 10 << 9 << true;
}

void TestVfdWizardWidgets::groupBarEntries()
{
    QFETCH(int, count);
    QFETCH(int, separators);
    QFETCH(bool, right);
    StepListWidget bar;
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("G%1").arg(i);
    bar.setStepList(names);
    QCOMPARE(bar.items().size(), count);
    QCOMPARE(bar.separators().size(), separators);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(bar.items().at(i)->getName(), names.at(i));
        QCOMPARE(bar.items().at(i)->iconLabel()->text(), QString::number(i + 1));
        QCOMPARE(bar.items().at(i)->isHidden(), i >= 8);
    }
    QVERIFY(bar.leftButton()->isHidden());
    QCOMPARE(!bar.rightButton()->isHidden(), right);
}

void TestVfdWizardWidgets::groupBarScrolls()
{
    StepListWidget bar;
    QStringList names;
    for (int i = 0; i < 10; ++i)
        names << QStringLiteral("G%1").arg(i);
    bar.setStepList(names);
    const auto shown = [&bar] {
        QList<int> out;
        for (int i = 0; i < bar.items().size(); ++i) {
            if (!bar.items().at(i)->isHidden())
                out << i;
        }
        return out;
    };
    const auto spacersShown = [&bar] {
        QList<int> out;
        for (int i = 0; i < bar.separators().size(); ++i) {
            if (!bar.separators().at(i)->isHidden())
                out << i;
        }
        return out;
    };
    QCOMPARE(shown(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(spacersShown(), QList<int>({0, 1, 2, 3, 4, 5, 6}));
    QTest::mouseClick(bar.rightButton(), Qt::LeftButton);
    QCOMPARE(shown(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    QVERIFY(!bar.leftButton()->isHidden());
    QVERIFY(!bar.rightButton()->isHidden());
    QTest::mouseClick(bar.rightButton(), Qt::LeftButton);
    QCOMPARE(shown(), QList<int>({2, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(spacersShown(), QList<int>({2, 3, 4, 5, 6, 7, 8}));
    QVERIFY(!bar.leftButton()->isHidden());
    QVERIFY(bar.rightButton()->isHidden());
}

void TestVfdWizardWidgets::badgePressPicksItsGroup()
{
    StepListWidget bar;
    bar.setStepList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    bar.show();
    QSignalSpy picked(&bar, &StepListWidget::sig_btnClicked);
    StepIconLabel* badge = bar.items().at(2)->iconLabel();
    QTest::mousePress(badge, Qt::RightButton);
    QCOMPARE(picked.count(), 0);
    QTest::mousePress(badge, Qt::LeftButton);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toInt(), 2);
    QVERIFY(badge->isChecked());
    QVERIFY(bar.items().at(2)->button()->isChecked());
    QVERIFY(!bar.items().at(0)->iconLabel()->isChecked());
    // The button of an entry picks it too.
    QTest::mouseClick(bar.items().at(3)->button(), Qt::LeftButton);
    QCOMPARE(picked.last().at(0).toInt(), 3);
    QVERIFY(!badge->isChecked());
    // Marking a group from the container emits nothing.
    bar.slot_currentIndexChanged(1);
    QCOMPARE(picked.count(), 2);
    QVERIFY(bar.items().at(1)->iconLabel()->isChecked());
    bar.slot_currentIndexChanged(9);
    for (ItemStepWidget* item : bar.items())
        QVERIFY(!item->iconLabel()->isChecked());
}

void TestVfdWizardWidgets::buttonBarStates()
{
    WizardProcessBtnBar bar;
    bar.setWizardStartState();
    QVERIFY(bar.backButton()->isHidden());
    QVERIFY(!bar.nextButton()->isHidden());
    QCOMPARE(bar.completeButton()->text(), QStringLiteral("Cancel"));
    bar.setWizardProcessingState();
    QVERIFY(!bar.backButton()->isHidden());
    QCOMPARE(bar.completeButton()->text(), QStringLiteral("Cancel"));
    bar.setWizardEndState();
    QCOMPARE(bar.completeButton()->text(), QStringLiteral("Complete"));
    bar.setNextBtnState(true);
    QVERIFY(bar.nextButton()->isHidden());
    QVERIFY(bar.nextButton()->isEnabled());
    bar.setGroupEndState();
    QVERIFY(!bar.nextButton()->isHidden());
    QCOMPARE(bar.completeButton()->text(), QStringLiteral("Complete"));
    QSignalSpy complete(&bar, &WizardProcessBtnBar::onCompleteClicked);
    bar.show();
    QTest::mouseClick(bar.completeButton(), Qt::LeftButton);
    QCOMPARE(complete.count(), 1);
}

void TestVfdWizardWidgets::buttonBarReenablesOnlyWhatThePageLeft()
{
    WizardProcessBtnBar bar;
    bar.setWizardProcessingState();
    bar.show();
    QSignalSpy next(&bar, &WizardProcessBtnBar::onNextClicked);
    QTest::mouseClick(bar.nextButton(), Qt::LeftButton);
    QCOMPARE(next.count(), 1);
    QVERIFY(!bar.nextButton()->isEnabled());
    // A second click within the second does nothing.
    QTest::mouseClick(bar.nextButton(), Qt::LeftButton);
    QCOMPARE(next.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(bar.nextButton()->isEnabled(), 3000);

    // A page that keeps Next off (waiting for the drive) is not overruled.
    auto connection = connect(&bar, &WizardProcessBtnBar::onNextClicked, &bar, [&bar] { bar.setNextBtnState(false); });
    QTest::mouseClick(bar.nextButton(), Qt::LeftButton);
    disconnect(connection);
    quietPeriod(1400);
    QVERIFY(!bar.nextButton()->isEnabled());
    bar.setNextBtnState(true);
    QVERIFY(bar.nextButton()->isEnabled());
}

void TestVfdWizardWidgets::stepEntryMarks()
{
    ZELStudio::StepItemWidget entry;
    QCOMPARE(entry.objectName(), QStringLiteral("StepItemWidget"));
    QCOMPARE(entry.nameLabel()->styleSheet(), QStringLiteral("color:#8c8c8c;"));
    QVERIFY(!entry.checkButton()->isEnabled());
    entry.setStepName(QStringLiteral("Language"));
    entry.setUserData(QStringLiteral("LanguageWizardConfig"));
    QCOMPARE(entry.userData().toString(), QStringLiteral("LanguageWizardConfig"));
    entry.setItemChecked(true);
    QVERIFY(entry.itemChecked());
    QVERIFY(entry.checkButton()->property("checkMark").toBool());
    QCOMPARE(entry.nameLabel()->styleSheet(), QStringLiteral("color:black;"));
    entry.setAsCurrentItem(true);
    QVERIFY(entry.itemChecked());
    QCOMPARE(entry.nameLabel()->styleSheet(), QStringLiteral("color:#2966a7;"));
    entry.setAsCurrentItem(false);
    QVERIFY(!entry.itemChecked());
    QVERIFY(!entry.checkButton()->property("checkMark").toBool());
    QCOMPARE(entry.nameLabel()->styleSheet(), QStringLiteral("color:#8c8c8c;"));
    entry.setItemChecked(true);
    entry.restoreDefault();
    QVERIFY(!entry.itemChecked());
}

void TestVfdWizardWidgets::titleBarTexts()
{
    WizardTitleBar bar;
    QCOMPARE(bar.objectName(), QStringLiteral("TarselWizardTitleBar"));
    QCOMPARE(bar.height(), 40);
    bar.setGroupAndStep(QStringLiteral("Basic setup"), QStringLiteral("Language"));
    QCOMPARE(bar.group(), QStringLiteral("Basic setup"));
    QCOMPARE(bar.step(), QStringLiteral("Language"));
    QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("labelPoint"))->text(), QStringLiteral(">"));
}

void TestVfdWizardWidgets::stepListViewMarksPassedSteps()
{
    WizardStepListView view;
    view.setupListItemMap({{QStringLiteral("G"),
                            {{QStringLiteral("A"), QStringLiteral("Step A")}, {QStringLiteral("B"), QStringLiteral("Step B")}}}});
    view.setupGroupItems(QStringLiteral("G"));
    QCOMPARE(view.model()->rowCount(), 2);
    QCOMPARE(view.model()->index(1, 0).data(Qt::UserRole).toString(), QStringLiteral("B"));
    view.setItemChecked(QStringLiteral("Step B"));
    QVERIFY(view.delegate()->isSelectedIndex(view.model()->index(1, 0)));
    QVERIFY(!view.delegate()->isSelectedIndex(view.model()->index(0, 0)));
    view.setupGroupItems(QStringLiteral("unknown"));
    QCOMPARE(view.model()->rowCount(), 0);
}

void TestVfdWizardWidgets::optionCardSelection()
{
    CheckOptionFrame card;
    QVERIFY(!card.isChecked());
    QSignalSpy changed(&card, &CheckOptionFrame::checkedStateChanged);
    card.setChecked(true);
    card.setChecked(true);
    QCOMPARE(changed.count(), 2);
    QVERIFY(changed.at(0).at(0).toBool());
    QVERIFY(changed.at(1).at(0).toBool());
    QCOMPARE(card.captionLabel()->styleSheet(), QStringLiteral("color:#2966a7"));
    // A selected card does not unselect itself.
    card.show();
    QTest::mousePress(&card, Qt::LeftButton);
    QCOMPARE(changed.count(), 2);
    card.setChecked(false);
    QTest::mousePress(&card, Qt::RightButton);
    QVERIFY(!card.isChecked());
    QTest::mousePress(&card, Qt::LeftButton);
    QVERIFY(card.isChecked());
}

void TestVfdWizardWidgets::optionCardRecolours()
{
    QTemporaryDir dir;
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter(&picture).fillRect(0, 0, 20, 20, Qt::red);
    const QString path = dir.filePath(QStringLiteral("card.png"));
    QVERIFY(picture.save(path));
    CheckOptionFrame card;
    card.setImageFile(path);
    QCOMPARE(card.currentPixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    card.setChecked(true);
    const QImage shown = card.currentPixmap().toImage();
    QCOMPARE(shown.pixelColor(5, 5).name(), QStringLiteral("#2966a7"));
    QCOMPARE(shown.pixelColor(30, 5).alpha(), 0);
    // Never enlarged; shrunk with its aspect ratio.
    QCOMPARE(fitInto(card.currentPixmap(), QSize(400, 400)).size(), QSize(40, 20));
    QCOMPARE(fitInto(card.currentPixmap(), QSize(20, 20)).size(), QSize(20, 10));
}

void TestVfdWizardWidgets::pictureCardReportsItsId()
{
    GraghBgFrame card;
    card.resize(50, 50);
    card.show();
    QSignalSpy clicked(&card, &GraghBgFrame::mouseClicked);
    QTest::mousePress(&card, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QTest::mousePress(&card, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), -1);
    card.setId(4);
    QTest::mousePress(&card, Qt::LeftButton);
    QCOMPARE(clicked.at(1).at(0).toInt(), 4);
}

void TestVfdWizardWidgets::sourcePictureKeepsAValidSelection()
{
    FreqSrcFrame picture;
    picture.setSrcCount(3);
    picture.setSelectIndex(3);
    QCOMPARE(picture.selectIndex(), 0);
    picture.setSelectIndex(2);
    QCOMPARE(picture.selectIndex(), 2);
    picture.resize(120, 80);
    picture.setGraphicsEffect(nullptr); // the shadow is drawn outside the widget
    QImage image(picture.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    picture.render(&image);
    // The lowest source is the green one, at the right inner edge.
    const int step = (80 - 10) / 3;
    const QColor lowest = image.pixelColor(120 - 10 - 5, step * 2 + step / 2 + 5);
    QVERIFY2(lowest.green() > 100 && lowest.red() < 50, qPrintable(lowest.name()));
}

QTEST_MAIN(TestVfdWizardWidgets)
#include "tst_vfdwizardwidgets.moc"

#include "widgets/customLoadingDialog.h"
#include "widgets/toastTipWidget.h"
#include "widgets/toastWidget.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include "quietperiod.h"

using ZELStudio::CustomLoadingDialog;

class TestNoticeWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void busyDialogForm();
    void busyDialogWithoutTimeoutStays();
    void busyDialogTimedExecEnds();
    void busyDialogEarlierTimeoutStillFires();

    void textWidthLimit_data();
    void textWidthLimit();
    void secondTipReplacesFirst();
    void tipOnOtherPageClosed();
    void shortMessageLabel();
    void tipStaysInsideWindow();
    void failureTipLook();
    void tipClosesByTimerAndClick();
    void noHostNoTip();
    void hostDestroyedWhileClosingTips();
    void toastWidgetWithoutPicture();

private:
    static QList<ToastTipWidget*> visibleTips(QWidget* root);
};

void TestNoticeWidgets::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestNoticeWidgets::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<ToastTipWidget*> TestNoticeWidgets::visibleTips(QWidget* root)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<ToastTipWidget*> visible;
    for (ToastTipWidget* tip : root->findChildren<ToastTipWidget*>())
        if (tip->isVisible())
            visible << tip;
    return visible;
}

void TestNoticeWidgets::busyDialogForm()
{
    CustomLoadingDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("CustomLoadingDialog"));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!dialog.testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    dialog.setTips(QStringLiteral("Stopping online scan..."));
    auto* tips = dialog.findChild<QLabel*>("labelTips");
    QVERIFY(tips);
    QCOMPARE(tips->text(), QStringLiteral("Stopping online scan..."));
    auto* gif = dialog.findChild<QLabel*>("labelGif");
    QVERIFY(gif);
    QCOMPARE(gif->minimumSize(), QSize(130, 130));
    QVERIFY(gif->movie());
    QVERIFY(dialog.findChild<QFrame*>("frameGif"));
}

void TestNoticeWidgets::busyDialogWithoutTimeoutStays()
{
    // No picture resource in the test: the dialog works without animation.
    CustomLoadingDialog dialog;
    dialog.setTimeoutCloseTime(0);
    dialog.show();
    quietPeriod(150);  // a zero time-out never closes it
    QVERIFY(dialog.isVisible());
    dialog.hide();
    QVERIFY(!dialog.isVisible());
}

void TestNoticeWidgets::busyDialogTimedExecEnds()
{
    CustomLoadingDialog dialog;
    dialog.setTimeoutCloseTime(200);
    QElapsedTimer timer;
    timer.start();
    bool guardFired = false;
    QTimer::singleShot(5000, &dialog, [&] {
        guardFired = true;
        dialog.done(42);
    });
    const int result = dialog.exec();
    QVERIFY(!guardFired);
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(timer.elapsed() >= 150);
}

void TestNoticeWidgets::busyDialogEarlierTimeoutStillFires()
{
    CustomLoadingDialog dialog;
    dialog.setTimeoutCloseTime(200);
    dialog.show();
    dialog.hide();
    dialog.setTimeoutCloseTime(0);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 2000);
}

void TestNoticeWidgets::textWidthLimit_data()
{
    QTest::addColumn<int>("hostWidth");
    QTest::addColumn<int>("limit");
    QTest::newRow("300") << 300 << 142;
    QTest::newRow("100") << 100 << 120;
    QTest::newRow("1000") << 1000 << 452;
}

void TestNoticeWidgets::textWidthLimit()
{
    QFETCH(int, hostWidth);
    QFETCH(int, limit);
    QWidget host;
    host.resize(hostWidth, 100);
    QCOMPARE(ToastTipWidget::calcMaxTextWidth(&host), limit);
}

void TestNoticeWidgets::secondTipReplacesFirst()
{
    QWidget window;
    window.resize(600, 400);
    auto* page = new QWidget(&window);
    page->setGeometry(0, 0, 600, 400);
    window.show();
    ToastTipWidget::showTip(page, "first", true, 1000);
    ToastTipWidget::showTip(page, "second", true, 1000);
    const QList<ToastTipWidget*> tips = visibleTips(&window);
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.first()->textLabel()->text(), QStringLiteral("second"));
    QCOMPARE(tips.first()->parentWidget(), &window);
}

void TestNoticeWidgets::tipOnOtherPageClosed()
{
    QWidget window;
    window.resize(600, 400);
    auto* pageA = new QWidget(&window);
    auto* nested = new QWidget(new QWidget(new QWidget(&window)));
    pageA->setGeometry(0, 0, 300, 400);
    window.show();
    auto* old = new ToastTipWidget(nested);
    old->setTipContent("deep", true);
    old->popup(nested, 0);
    QVERIFY(old->isVisible());
    ToastTipWidget::showTip(pageA, "  new tip  ", false, 1000);
    const QList<ToastTipWidget*> tips = visibleTips(&window);
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.first()->textLabel()->text(), QStringLiteral("new tip"));
}

void TestNoticeWidgets::shortMessageLabel()
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    ToastTipWidget::showTip(&window, "OK", true, 1000);
    const QList<ToastTipWidget*> tips = visibleTips(&window);
    QCOMPARE(tips.size(), 1);
    QLabel* label = tips.first()->textLabel();
    QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance("OK") + 2);
    QVERIFY(!label->wordWrap());

    const QString longText = QString("word ").repeated(60);
    ToastTipWidget::showTip(&window, longText, true, 1000);
    QLabel* wrapped = visibleTips(&window).first()->textLabel();
    QVERIFY(wrapped->wordWrap());
    QCOMPARE(wrapped->width(), ToastTipWidget::calcMaxTextWidth(&window));
}

void TestNoticeWidgets::tipStaysInsideWindow()
{
    QWidget window;
    window.resize(500, 300);
    auto* host = new QWidget(&window);
    host->setGeometry(480, 100, 20, 20);
    window.show();
    ToastTipWidget::showTip(host, "a message near the edge", true, 1000);
    ToastTipWidget* tip = visibleTips(&window).first();
    QVERIFY(tip->geometry().right() <= window.width() - 1);
    QVERIFY(tip->x() >= 0);
    // Vertically it is centred on the host.
    QVERIFY(qAbs(tip->geometry().center().y() - host->geometry().center().y()) <= 1);
}

void TestNoticeWidgets::failureTipLook()
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    ToastTipWidget::showTip(&window, "failed", false, 1000);
    ToastTipWidget* tip = visibleTips(&window).first();
    QCOMPARE(tip->accentColor(), QColor("#EC1824"));
    QCOMPARE(tip->backgroundColor(), QColor("#FDF2F3"));
    QCOMPARE(tip->borderColor(), QColor("#F5C4C7"));
    // The icon resource is not part of this test: the text shows alone.
    QVERIFY(!tip->iconLabel()->isVisible());
    QVERIFY(tip->textLabel()->styleSheet().contains("font-size: 13px"));

    tip->applyTheme(true);
    QCOMPARE(tip->accentColor(), QColor("#8CC440"));
}

void TestNoticeWidgets::tipClosesByTimerAndClick()
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    ToastTipWidget::showTip(&window, "brief", true, 50);
    QPointer<ToastTipWidget> timed = visibleTips(&window).first();
    QTRY_VERIFY_WITH_TIMEOUT(timed.isNull() || !timed->isVisible(), 2000);

    ToastTipWidget::showTip(&window, "click me", true, 0);
    QPointer<ToastTipWidget> clicked = visibleTips(&window).first();
    QTest::mouseClick(clicked, Qt::RightButton);
    QVERIFY(clicked && clicked->isVisible());
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(clicked.isNull());
}

void TestNoticeWidgets::noHostNoTip()
{
    const int before = QApplication::allWidgets().size();
    ToastTipWidget::showTip(nullptr, "nothing", true, 1000);
    QCOMPARE(QApplication::allWidgets().size(), before);
}

// Deletes a widget when the tip it watches is closed.
class DeleteOnClose : public QObject
{
public:
    explicit DeleteOnClose(QWidget* victim)
        : victim_(victim)
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close && victim_)
            delete victim_.data();
        return false;
    }

private:
    QPointer<QWidget> victim_;
};

void TestNoticeWidgets::hostDestroyedWhileClosingTips()
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    QPointer<QWidget> host = new QWidget(&window);
    host->setGeometry(0, 0, 200, 200);
    auto* old = new ToastTipWidget(&window);
    old->setTipContent("old", true);
    old->popup(&window, 0);
    DeleteOnClose filter(host);
    old->installEventFilter(&filter);

    ToastTipWidget::showTip(host, "never shown", true, 1000);
    QVERIFY(host.isNull());
    QVERIFY(visibleTips(&window).isEmpty());
}

void TestNoticeWidgets::toastWidgetWithoutPicture()
{
    QWidget parent;
    parent.resize(600, 400);
    ToastWidget toast("saved", QPixmap(), Qt::white, Qt::gray, Qt::black, 500, &parent);
    QVERIFY(toast.iconLabel()->isHidden());
    QCOMPARE(toast.textLabel()->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(toast.pos(), QPoint((600 - toast.width()) / 2, (400 - toast.height()) / 2));
    QElapsedTimer timer;
    timer.start();
    toast.exec();
    QVERIFY(timer.elapsed() < 3000);
}

QTEST_MAIN(TestNoticeWidgets)
#include "tst_noticewidgets.moc"

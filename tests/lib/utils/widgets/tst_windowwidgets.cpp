#include "widgets/haldenButton.h"
#include "widgets/switchButton.h"
#include "widgets/widgetTitleBar.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

class TestWindowWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void freshSwitch();
    void pressTogglesWithAnyButton();
    void settersDoNotEmit();
    void slideWithoutAnimation();
    void slideTimerReachesTarget();
    void disabledSwitchIgnoresPresses();
    void sliderPlaces_data();
    void sliderPlaces();
    void styledButton();

    void regionTest_data();
    void regionTest();
    void mouseShapeOffMeansDrag();
    void dragMovesWindow();
    void leftEdgeRespectsMinimumWidth();
    void maximisedWindowDoesNotMove();
    void doubleClickToggles();
    void titleTexts();
    void buttonsFollowState();
    void closeButtonAsksOnly();

private:
    static void send(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
                     Qt::MouseButtons buttons);
};

void TestWindowWidgets::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestWindowWidgets::send(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
                             Qt::MouseButtons buttons)
{
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void TestWindowWidgets::freshSwitch()
{
    SwitchButton button;
    QCOMPARE(button.objectName(), QStringLiteral("TarselSwitchButton"));
    QVERIFY(!button.checked());
    QVERIFY(button.ellipseType());
    QCOMPARE(button.space(), 2);
    QCOMPARE(button.radius(), 5);
    QVERIFY(button.animation());
    QCOMPARE(button.textOn(), QStringLiteral("ON"));
    QCOMPARE(button.textOff(), QStringLiteral("OFF"));
    button.resize(60, 30);
    QCOMPARE(button.sliderRect(), QRect(2, 2, 26, 26));
    QVERIFY(button.bgColorOn().isValid());
}

void TestWindowWidgets::pressTogglesWithAnyButton()
{
    SwitchButton button;
    button.resize(60, 30);
    button.show();
    QSignalSpy spy(&button, &SwitchButton::statusChanged);
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mousePress(&button, Qt::RightButton);
    QTest::mousePress(&button, Qt::MiddleButton);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QCOMPARE(spy.at(2).at(0).toBool(), true);
    QVERIFY(button.checked());
}

void TestWindowWidgets::settersDoNotEmit()
{
    SwitchButton button;
    QSignalSpy spy(&button, &SwitchButton::statusChanged);
    button.setChecked(true);
    button.setChecked(true);
    button.setTextOn("RUN");
    button.setBgColorOff(Qt::red);
    QVERIFY(button.checked());
    QCOMPARE(button.textOn(), QStringLiteral("RUN"));
    QCOMPARE(button.bgColorOff(), QColor(Qt::red));
    QCOMPARE(spy.count(), 0);
}

void TestWindowWidgets::slideWithoutAnimation()
{
    SwitchButton button;
    button.resize(60, 30);
    button.setAnimation(false);
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(button.step(), 6);
    QCOMPARE(button.endX(), 30);
    QCOMPARE(button.startX(), 30);
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(button.endX(), 0);
    QCOMPARE(button.startX(), 0);
}

void TestWindowWidgets::slideTimerReachesTarget()
{
    SwitchButton button;
    button.resize(60, 30);
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(button.startX(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(button.startX(), 30, 2000);
}

void TestWindowWidgets::disabledSwitchIgnoresPresses()
{
    SwitchButton button;
    button.resize(60, 30);
    button.show();
    button.setEnabled(false);
    QSignalSpy spy(&button, &SwitchButton::statusChanged);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!button.checked());
}

void TestWindowWidgets::sliderPlaces_data()
{
    QTest::addColumn<bool>("ellipse");
    QTest::addColumn<QRect>("onRect");
    QTest::newRow("round slider") << true << QRect(30, 2, 26, 26);
    QTest::newRow("square slider") << false << QRect(32, 2, 26, 26);
}

void TestWindowWidgets::sliderPlaces()
{
    QFETCH(bool, ellipse);
    QFETCH(QRect, onRect);
    SwitchButton button;
    button.resize(60, 30);
    button.setEllipseType(ellipse);
    button.setChecked(true);
    QCOMPARE(button.sliderRect(), onRect);
    // Painting both shapes in both states must work.
    QImage image(60, 30, QImage::Format_ARGB32);
    button.render(&image);
    button.setChecked(false);
    button.render(&image);
}

void TestWindowWidgets::styledButton()
{
    HaldenButton button;
    QCOMPARE(button.objectName(), QStringLiteral("HaldenButton"));
    QCOMPARE(button.size(), QSize(168, 37));
    QCOMPARE(button.windowTitle(), QStringLiteral("Form"));
}

void TestWindowWidgets::regionTest_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("cursor");
    // The bar is 400 wide and 34 high.
    QTest::newRow("top-right corner") << QPointF(397, 2) << int(WidgetTitleBar::TopRightCorner)
                                      << int(Qt::SizeBDiagCursor);
    QTest::newRow("right edge") << QPointF(397, 7) << int(WidgetTitleBar::RightEdge) << int(Qt::SizeHorCursor);
    QTest::newRow("top-left corner") << QPointF(5, 5) << int(WidgetTitleBar::TopLeftCorner)
                                     << int(Qt::SizeFDiagCursor);
    QTest::newRow("left edge") << QPointF(0, 20) << int(WidgetTitleBar::LeftEdge) << int(Qt::SizeHorCursor);
    QTest::newRow("top edge") << QPointF(200, 0) << int(WidgetTitleBar::TopEdge) << int(Qt::SizeVerCursor);
    QTest::newRow("middle") << QPointF(200, 20) << int(WidgetTitleBar::NoRegion) << int(Qt::ArrowCursor);
}

void TestWindowWidgets::regionTest()
{
    QFETCH(QPointF, pos);
    QFETCH(int, region);
    QFETCH(int, cursor);
    QWidget window;
    window.resize(400, 300);
    WidgetTitleBar bar(&window);
    QCOMPARE(bar.height(), 34);
    QCOMPARE(bar.width(), 400);
    bar.setMousePressCursorShape(pos, false);
    QCOMPARE(int(bar.cursor().shape()), cursor);
    QCOMPARE(bar.region(), int(WidgetTitleBar::NoRegion));
    bar.setMousePressCursorShape(pos, true);
    QCOMPARE(bar.region(), region);
}

void TestWindowWidgets::mouseShapeOffMeansDrag()
{
    QWidget window;
    window.resize(400, 300);
    WidgetTitleBar bar(&window);
    window.show();
    send(&bar, QEvent::MouseButtonPress, QPoint(398, 1), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(bar.region(), int(WidgetTitleBar::NoRegion));
    send(&bar, QEvent::MouseButtonRelease, QPoint(398, 1), Qt::LeftButton, Qt::NoButton);

    bar.setMouseShapeFlag(true);
    send(&bar, QEvent::MouseButtonPress, QPoint(398, 1), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(bar.region(), int(WidgetTitleBar::TopRightCorner));
    send(&bar, QEvent::MouseButtonRelease, QPoint(398, 1), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(bar.region(), int(WidgetTitleBar::NoRegion));
}

void TestWindowWidgets::dragMovesWindow()
{
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 400, 300);
    WidgetTitleBar bar(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();

    // A right-button press does not start a drag.
    send(&bar, QEvent::MouseButtonPress, QPoint(200, 20), Qt::RightButton, Qt::RightButton);
    send(&bar, QEvent::MouseMove, QPoint(230, 30), Qt::NoButton, Qt::RightButton);
    QCOMPARE(window.pos(), start);
    send(&bar, QEvent::MouseButtonRelease, QPoint(230, 30), Qt::RightButton, Qt::NoButton);

    send(&bar, QEvent::MouseButtonPress, QPoint(200, 20), Qt::LeftButton, Qt::LeftButton);
    send(&bar, QEvent::MouseMove, QPoint(230, 30), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window.pos(), start + QPoint(30, 10));
    send(&bar, QEvent::MouseButtonRelease, QPoint(200, 20), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(bar.normalGeometry(), window.geometry());
}

void TestWindowWidgets::leftEdgeRespectsMinimumWidth()
{
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 400, 300);
    window.setMinimumWidth(300);
    WidgetTitleBar bar(&window);
    bar.setMouseShapeFlag(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.geometry();

    send(&bar, QEvent::MouseButtonPress, QPoint(1, 20), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(bar.region(), int(WidgetTitleBar::LeftEdge));
    send(&bar, QEvent::MouseMove, QPoint(150, 20), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window.geometry().left(), before.left());
    QCOMPARE(window.width(), before.width());

    send(&bar, QEvent::MouseMove, QPoint(40, 20), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window.geometry().right(), before.right());
    QCOMPARE(window.width(), before.width() - 40);
    send(&bar, QEvent::MouseButtonRelease, QPoint(1, 20), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(bar.region(), int(WidgetTitleBar::NoRegion));
}

void TestWindowWidgets::maximisedWindowDoesNotMove()
{
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 400, 300);
    WidgetTitleBar bar(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    send(&bar, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton);
    const QRect normal = bar.normalGeometry();
    bar.setMax();
    const QRect available = window.screen()->availableGeometry();
    QCOMPARE(window.geometry(), available);
    send(&bar, QEvent::MouseButtonPress, QPoint(200, 20), Qt::LeftButton, Qt::LeftButton);
    send(&bar, QEvent::MouseMove, QPoint(230, 30), Qt::NoButton, Qt::LeftButton);
    send(&bar, QEvent::MouseButtonRelease, QPoint(230, 30), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(window.geometry(), available);
    QCOMPARE(bar.normalGeometry(), normal);
    bar.setNormal();
    QCOMPARE(window.geometry(), normal);
}

void TestWindowWidgets::doubleClickToggles()
{
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 400, 300);
    WidgetTitleBar bar(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();

    send(&bar, QEvent::MouseButtonDblClick, QPoint(100, 10), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(window.geometry() != available); // maximise flag unset

    bar.setMaximizeFlag();
    send(&bar, QEvent::MouseButtonDblClick, QPoint(100, 0), Qt::LeftButton, Qt::LeftButton);
    send(&bar, QEvent::MouseButtonDblClick, QPoint(0, 10), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(window.geometry() != available);

    send(&bar, QEvent::MouseButtonDblClick, QPoint(100, 10), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(window.geometry(), available);
    QVERIFY(!bar.isMaxStatus());
    send(&bar, QEvent::MouseButtonDblClick, QPoint(100, 10), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(window.geometry(), bar.normalGeometry());
    QVERIFY(bar.isMaxStatus());
}

void TestWindowWidgets::titleTexts()
{
    QWidget window;
    window.resize(400, 300);
    WidgetTitleBar bar(&window);
    bar.setWindowTitle("Velmora");
    QCOMPARE(bar.titleText(), QStringLiteral("Velmora"));

    bar.addProjectNameToTitle("/home/user/projects/demo/demo.vlm");
    const QString plain = bar.titleText();
    QCOMPARE(plain, QStringLiteral("demo.vlm  [ /home/user/projects/demo ] - Velmora"));
    bar.setHasChangedStatus(true);
    const QString marked = bar.titleText();
    QCOMPARE(marked, QStringLiteral("demo.vlm* [ /home/user/projects/demo ] - Velmora"));
    QCOMPARE(marked.size(), plain.size());
    bar.setHasChangedStatus(false);
    QCOMPARE(bar.titleText(), plain);

    bar.resetWindowTitle();
    QCOMPARE(bar.titleText(), QStringLiteral("Velmora"));
    bar.setHasChangedStatus(true);
    QCOMPARE(bar.titleText(), marked);
}

void TestWindowWidgets::buttonsFollowState()
{
    QWidget window;
    window.resize(400, 300);
    WidgetTitleBar bar(&window);
    window.show();
    auto* maxButton = bar.findChild<QPushButton*>("MaxBtn");
    auto* restoreButton = bar.findChild<QPushButton*>("RestoreBtn");
    QVERIFY(maxButton && restoreButton && bar.findChild<QPushButton*>("MinBtn"));
    QVERIFY(bar.findChild<QLabel*>("SoftName"));
    QCOMPARE(maxButton->toolTip(), QStringLiteral("max"));
    // The bar starts in the maximised look.
    QVERIFY(!bar.isMaxStatus());
    QVERIFY(restoreButton->isVisible());
    bar.setNormal();
    QVERIFY(bar.isMaxStatus());
    QVERIFY(!restoreButton->isVisible());

    bar.removeMaxMinButton();
    QVERIFY(!bar.findChild<QPushButton*>("MaxBtn"));
    QVERIFY(!bar.isMaxStatus());
    bar.setMax();
    bar.setNormal();
    bar.modifyTitleBarTip();
    QVERIFY(bar.findChild<QPushButton*>("CloseBtn"));
}

void TestWindowWidgets::closeButtonAsksOnly()
{
    QWidget window;
    window.resize(400, 300);
    WidgetTitleBar bar(&window);
    window.show();
    QSignalSpy spy(&bar, &WidgetTitleBar::send_close);
    bar.findChild<QPushButton*>("CloseBtn")->click();
    QCOMPARE(spy.count(), 1);
    QVERIFY(window.isVisible());
}

QTEST_MAIN(TestWindowWidgets)
#include "tst_windowwidgets.moc"

// The two-handle range slider, driven by real mouse events.

#include "qdoublerangeslider.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

void sendMouse(QWidget& w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(p), QPointF(w.mapToGlobal(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

void sizeTo(QDoubleRangeSlider& slider, int width)
{
    slider.setFixedWidth(width);
    QResizeEvent resize(slider.size(), QSize());
    QApplication::sendEvent(&slider, &resize);
}

void drag(QDoubleRangeSlider& slider, int from, int to)
{
    sendMouse(slider, QEvent::MouseButtonPress, QPoint(from, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(slider, QEvent::MouseMove, QPoint(to, 10), Qt::NoButton, Qt::LeftButton);
    sendMouse(slider, QEvent::MouseButtonRelease, QPoint(to, 10), Qt::LeftButton, Qt::NoButton);
}

} // namespace

class TestRangeSlider : public QObject
{
    Q_OBJECT

private slots:
    void geometry();
    void headStopsBeforeTail_data();
    void headStopsBeforeTail();
    void tailStopsAtMaximum();
    void ratiosHaveThreeDecimals();
    void pressesThatGrabNothing();
    void ratiosFromCode();
};

void TestRangeSlider::geometry()
{
    QDoubleRangeSlider slider(QDoubleRangeSlider::Horizontal);
    sizeTo(slider, 200);
    QCOMPARE(slider.height(), 20);
    QCOMPARE(slider.minimumPosition(), 1);
    QCOMPARE(slider.maximumPosition(), 199);
    QCOMPARE(slider.usableLength(), 178);
    QCOMPARE(slider.headPosition(), 1);
    QCOMPARE(slider.tailPosition(), 199);
    QDoubleRangeSlider vertical(QDoubleRangeSlider::Vertical);
    QCOMPARE(vertical.width(), 20);
}

void TestRangeSlider::headStopsBeforeTail_data()
{
    QTest::addColumn<bool>("tailDisabled");
    QTest::addColumn<int>("gap");
    QTest::newRow("two handles") << false << 20;
    QTest::newRow("tail disabled") << true << 10;
}

void TestRangeSlider::headStopsBeforeTail()
{
    QFETCH(bool, tailDisabled);
    QFETCH(int, gap);
    QDoubleRangeSlider slider(QDoubleRangeSlider::Horizontal);
    slider.DisableTail(tailDisabled);
    sizeTo(slider, 200);
    QSignalSpy changed(&slider, &QDoubleRangeSlider::onRangeChanged);
    drag(slider, 3, 250);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(slider.headPosition(), slider.tailPosition() - gap);
    QCOMPARE(changed.at(0).at(0).toInt(), int(QDoubleRangeSlider::Horizontal));
}

void TestRangeSlider::tailStopsAtMaximum()
{
    QDoubleRangeSlider slider(QDoubleRangeSlider::Horizontal);
    sizeTo(slider, 200);
    drag(slider, 195, 100);
    QCOMPARE(slider.tailPosition(), 100);
    drag(slider, 95, 400);
    QCOMPARE(slider.tailPosition(), 199);
    QCOMPARE(slider.tailRatio(), 1.006f); // (199 - 20) / 178: positions count from the margin
}

void TestRangeSlider::ratiosHaveThreeDecimals()
{
    QDoubleRangeSlider slider(QDoubleRangeSlider::Horizontal);
    sizeTo(slider, 200);
    slider.SetExtraDataIndex(7);
    QSignalSpy changed(&slider, &QDoubleRangeSlider::onRangeChanged);
    drag(slider, 3, 0); // the head stays at 1: 1 / 178
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).toInt(), 7);
    QCOMPARE(changed.at(0).at(2).toFloat(), 0.006f);
    QCOMPARE(changed.at(0).at(3).toFloat(), 1.006f);
}

void TestRangeSlider::pressesThatGrabNothing()
{
    QDoubleRangeSlider slider(QDoubleRangeSlider::Horizontal);
    sizeTo(slider, 200);
    QSignalSpy before(&slider, &QDoubleRangeSlider::BeforeRangeChange);
    QSignalSpy changed(&slider, &QDoubleRangeSlider::onRangeChanged);
    // Right button: nothing at all.
    sendMouse(slider, QEvent::MouseButtonPress, QPoint(3, 10), Qt::RightButton, Qt::RightButton);
    sendMouse(slider, QEvent::MouseMove, QPoint(50, 10), Qt::NoButton, Qt::RightButton);
    QCOMPARE(before.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(slider.headPosition(), 1);
    // The bar between the handles: announced, but no drag.
    drag(slider, 100, 150);
    QCOMPARE(before.count(), 1);
    QCOMPARE(changed.count(), 0);
    // A disabled head cannot be grabbed.
    slider.DisableHead(true);
    drag(slider, 3, 50);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(slider.headPosition(), 1);
}

void TestRangeSlider::ratiosFromCode()
{
    QDoubleRangeSlider slider(QDoubleRangeSlider::Horizontal);
    sizeTo(slider, 200);
    slider.SetHeadRatio(0.5f);
    slider.SetTailRatio(0.75f);
    QCOMPARE(slider.headPosition(), 89);
    QCOMPARE(slider.tailPosition(), 20 + 133);
    // A resize keeps the ratios.
    sizeTo(slider, 400);
    QCOMPARE(slider.headPosition(), 1 + 189);
    QCOMPARE(slider.tailPosition(), 1 + 283 + 20);
    slider.SetInactiveColor(Qt::black);
    QCOMPARE(slider.barColor(), QColor(Qt::black));
    QCOMPARE(slider.property("bar_inactive_color").value<QColor>(), QColor(Qt::black));
}

QTEST_MAIN(TestRangeSlider)
#include "tst_rangeslider.moc"

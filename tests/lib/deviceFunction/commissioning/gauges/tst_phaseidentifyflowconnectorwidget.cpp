// The flow connector between the phase identification cards: its width
// rule, the line height taken from the named cards, the painted line,
// head and hint, clicks passing through, and repaints only on change.

#include "phaseidentifyflowconnectorwidget.h"
#include "gaugetestsupport.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <functional>

using namespace ZELStudio;
using namespace GaugeTest;

using Connector = PhaseIdentifyFlowConnectorWidget;
using ConnectorOp = std::function<void(Connector&)>;
Q_DECLARE_METATYPE(ConnectorOp)
Q_DECLARE_METATYPE(PhaseIdentifyFlowConnectorWidget::ConnectorType)

namespace {

const QColor kLine(255, 0, 0);
const QColor kHint(0, 0, 255);

QFrame* card(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    return frame;
}

// Rows of the image holding a pixel of the colour.
QList<int> rowsWith(const QImage& image, const QColor& colour)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isShadeOf(QColor(image.pixel(x, y)), colour)) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

} // namespace

class TestFlowConnector : public QObject
{
    Q_OBJECT
private slots:
    void widthRule_data();
    void widthRule();
    void widthFollowsHintTypeAndFont();
    void lineHeight_data();
    void lineHeight();
    void lineHeightWithoutParent();
    void paintsLineHeadAndHint_data();
    void paintsLineHeadAndHint();
    void blankPaintsNothing();
    void clicksPassThrough();
    void repaints_data();
    void repaints();
};

void TestFlowConnector::widthRule_data()
{
    QTest::addColumn<Connector::ConnectorType>("type");
    QTest::addColumn<bool>("hasHint");
    QTest::addColumn<int>("advance");
    QTest::addColumn<int>("width");

    QTest::newRow("blank without hint") << Connector::Blank << false << 0 << 60;
    QTest::newRow("blank with a long hint") << Connector::Blank << true << 200 << 60;
    QTest::newRow("other type as blank") << Connector::ConnectorType(7) << true << 200 << 60;
    QTest::newRow("arrow without hint") << Connector::Arrow << false << 0 << 60;
    QTest::newRow("arrow, hint 25") << Connector::Arrow << true << 25 << 60;
    QTest::newRow("arrow, hint 30") << Connector::Arrow << true << 30 << 60;
    QTest::newRow("arrow, hint 31") << Connector::Arrow << true << 31 << 61;
    QTest::newRow("arrow, hint 40") << Connector::Arrow << true << 40 << 70;
}

void TestFlowConnector::widthRule()
{
    QFETCH(Connector::ConnectorType, type);
    QFETCH(bool, hasHint);
    QFETCH(int, advance);
    QFETCH(int, width);
    QCOMPARE(Connector::widthFor(type, hasHint, advance), width);
}

void TestFlowConnector::widthFollowsHintTypeAndFont()
{
    Connector connector(Connector::Arrow);
    QCOMPARE(connector.width(), 60);
    QCOMPARE(connector.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(connector.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

    const QString hint = QStringLiteral("Identify the phase order and offsets");
    connector.setHintText(hint);
    const int advance = connector.fontMetrics().horizontalAdvance(hint);
    QVERIFY(advance > 40);
    QCOMPARE(connector.width(), advance + 30);
    QCOMPARE(connector.minimumWidth(), connector.maximumWidth());

    QFont bigger = connector.font();
    bigger.setPointSizeF(bigger.pointSizeF() * 2);
    connector.setFont(bigger);
    const int biggerAdvance = QFontMetrics(bigger).horizontalAdvance(hint);
    QVERIFY(biggerAdvance > advance);
    QCOMPARE(connector.width(), biggerAdvance + 30);

    connector.setConnectorType(Connector::Blank);
    QCOMPARE(connector.width(), 60);
    connector.setConnectorType(Connector::Arrow);
    connector.setHintText(QString());
    QCOMPARE(connector.width(), 60);
}

void TestFlowConnector::lineHeight_data()
{
    QTest::addColumn<bool>("param");
    QTest::addColumn<bool>("status");
    QTest::addColumn<bool>("angle");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("connectorTop");
    QTest::addColumn<bool>("nested");
    QTest::addColumn<Connector::ConnectorType>("type");
    QTest::addColumn<int>("lineY");

    // Card centres in the parent: parameter y 71, status y 140, angle y 24;
    // the connector is 200 high, so its fall-back is 100.
    const QString plain;
    const QString result = QStringLiteral("flowConnectorStatusResult");
    QTest::newRow("parameter and status") << true << true << true << plain << 20 << false << Connector::Arrow
                                          << (51 + 120) / 2;
    QTest::newRow("status to result") << true << true << true << result << 20 << false << Connector::Arrow
                                      << (120 + 4) / 2;
    QTest::newRow("status to result without angle card") << true << true << false << result << 20 << false
                                                         << Connector::Arrow << (51 + 120) / 2;
    QTest::newRow("status card only") << false << true << false << plain << 20 << false << Connector::Arrow << 120;
    QTest::newRow("parameter card only") << true << false << true << plain << 20 << false << Connector::Arrow << 51;
    QTest::newRow("no card") << false << false << false << result << 20 << false << Connector::Arrow << 100;
    QTest::newRow("angle card alone") << false << false << true << plain << 20 << false << Connector::Arrow << 100;
    QTest::newRow("blank") << true << true << true << plain << 20 << false << Connector::Blank << 100;
    // Halves truncate toward zero: (-79 + -10) / 2 is -44.
    QTest::newRow("cards above the connector") << true << true << false << plain << 150 << false << Connector::Arrow
                                               << -44;
    // Cards in a container of their own, 30 pixels down in the parent.
    QTest::newRow("cards nested") << true << true << false << plain << 20 << true << Connector::Arrow
                                  << (81 + 150) / 2;
}

void TestFlowConnector::lineHeight()
{
    QFETCH(bool, param);
    QFETCH(bool, status);
    QFETCH(bool, angle);
    QFETCH(QString, name);
    QFETCH(int, connectorTop);
    QFETCH(bool, nested);
    QFETCH(Connector::ConnectorType, type);
    QFETCH(int, lineY);

    QWidget parent;
    parent.resize(600, 400);
    QWidget* cardParent = &parent;
    if (nested) {
        cardParent = new QWidget(&parent);
        cardParent->setGeometry(0, 30, 600, 300);
    }
    if (param)
        card(cardParent, "frameParamCard", QRect(0, 41, 100, 61)); // centre y (41 + 101) / 2 = 71
    if (status)
        card(cardParent, "frameStatusCard", QRect(200, 100, 100, 81)); // (100 + 180) / 2 = 140
    if (angle)
        card(cardParent, "frameAngleCard", QRect(400, 10, 100, 30)); // (10 + 39) / 2 = 24
    // A frame with another name is no card.
    card(cardParent, "frameOther", QRect(0, 300, 10, 10));
    auto* connector = new Connector(type, &parent);
    connector->setObjectName(name);
    connector->setGeometry(110, connectorTop, 60, 200);
    QCOMPARE(connector->resolveLineY(connector->height()), lineY);
}

void TestFlowConnector::lineHeightWithoutParent()
{
    Connector connector(Connector::Arrow);
    connector.resize(60, 201);
    QCOMPARE(connector.resolveLineY(connector.height()), 100);
    QCOMPARE(connector.resolveLineY(7), 3);
}

void TestFlowConnector::paintsLineHeadAndHint_data()
{
    QTest::addColumn<int>("position");
    QTest::addRow("hint above") << int(Connector::HintAbove);
    QTest::addRow("hint below") << int(Connector::HintBelow);
    QTest::addRow("other position counts as below") << 5;
}

void TestFlowConnector::paintsLineHeadAndHint()
{
    QFETCH(int, position);

    QWidget parent;
    parent.resize(500, 300);
    card(&parent, "frameParamCard", QRect(0, 60, 100, 81));  // centre y 100
    card(&parent, "frameStatusCard", QRect(300, 80, 100, 81)); // centre y 120
    auto* connector = new Connector(Connector::Arrow, &parent);
    connector->setLineColor(kLine);
    connector->setHintTextColor(kHint);
    connector->setHintText(QStringLiteral("Start"));
    connector->setHintPosition(Connector::HintPosition(position));
    connector->setGeometry(110, 10, connector->width(), 280);
    const int y = 110 - 10;
    QCOMPARE(connector->resolveLineY(connector->height()), y);

    const QImage image = render(*connector);
    const int w = image.width();
    auto at = [&](int x, int row) { return QColor(image.pixel(x, row)); };
    // The line from the left edge to the head's base; nothing above or
    // below it but the hint.
    for (int x : {1, w / 2, w - 12})
        QVERIFY2(isShadeOf(at(x, y), kLine), qPrintable(QString::number(x)));
    // The head: a triangle 10 wide and 12 high whose tip touches the right edge.
    QVERIFY(isShadeOf(at(w - 1, y), kLine) || isShadeOf(at(w - 1, y - 1), kLine));
    QVERIFY(isShadeOf(at(w - 9, y - 4), kLine));
    QVERIFY(isShadeOf(at(w - 9, y + 4), kLine));
    QCOMPARE(at(w - 9, y - 8), QColor(Qt::white));
    QCOMPARE(at(w - 9, y + 8), QColor(Qt::white));
    QCOMPARE(rowsWith(image, kLine).first() >= y - 7, true);
    QCOMPARE(rowsWith(image, kLine).last() <= y + 7, true);

    // The hint keeps 4 pixels from the line on its side.
    const QList<int> hintRows = rowsWith(image, kHint);
    QVERIFY(!hintRows.isEmpty());
    const int h = connector->fontMetrics().height();
    if (position == Connector::HintAbove) {
        QVERIFY(hintRows.first() >= y - 4 - h);
        QVERIFY(hintRows.last() <= y - 5);
    } else {
        QVERIFY(hintRows.first() >= y + 4);
        QVERIFY(hintRows.last() <= y + 4 + h - 1);
    }
}

void TestFlowConnector::blankPaintsNothing()
{
    QWidget parent;
    parent.resize(300, 200);
    card(&parent, "frameParamCard", QRect(0, 60, 100, 81));
    auto* connector = new Connector(Connector::Blank, &parent);
    connector->setHintText(QStringLiteral("Start"));
    connector->setGeometry(110, 0, connector->width(), 200);
    QCOMPARE(connector->width(), 60);
    const QImage image = render(*connector);
    QVERIFY(rowsWith(image, connector->lineColor()).isEmpty());
    QVERIFY(rowsWith(image, connector->hintTextColor()).isEmpty());
    QVERIFY(rowsWith(image, Qt::black).isEmpty());
}

void TestFlowConnector::clicksPassThrough()
{
    QWidget window;
    window.resize(300, 200);
    auto* button = new QPushButton(QStringLiteral("Below"), &window);
    button->setGeometry(50, 50, 150, 100);
    auto* connector = new Connector(Connector::Arrow, &window);
    connector->setGeometry(80, 0, 60, 200);
    connector->raise();
    QVERIFY(connector->testAttribute(Qt::WA_TransparentForMouseEvents));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy clicked(button, &QPushButton::clicked);
    const QPoint point(110, 100); // inside both the connector and the button
    QCOMPARE(window.childAt(point), button);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
    QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 10000);
}

void TestFlowConnector::repaints_data()
{
    QTest::addColumn<ConnectorOp>("change");
    QTest::addColumn<bool>("repaints");

    QTest::newRow("invalid line colour") << ConnectorOp([](Connector& c) { c.setLineColor(QColor()); }) << false;
    QTest::newRow("same line colour") << ConnectorOp([](Connector& c) { c.setLineColor(QColor("#11826c")); }) << false;
    QTest::newRow("invalid hint colour") << ConnectorOp([](Connector& c) { c.setHintTextColor(QColor()); }) << false;
    QTest::newRow("same hint") << ConnectorOp([](Connector& c) { c.setHintText(QStringLiteral("Start")); }) << false;
    QTest::newRow("same type") << ConnectorOp([](Connector& c) { c.setConnectorType(Connector::Arrow); }) << false;
    QTest::newRow("same position") << ConnectorOp([](Connector& c) { c.setHintPosition(Connector::HintAbove); })
                                   << false;
    QTest::newRow("new line colour") << ConnectorOp([](Connector& c) { c.setLineColor(Qt::red); }) << true;
    QTest::newRow("new hint colour") << ConnectorOp([](Connector& c) { c.setHintTextColor(Qt::blue); }) << true;
    QTest::newRow("new position") << ConnectorOp([](Connector& c) { c.setHintPosition(Connector::HintBelow); })
                                  << true;
    QTest::newRow("new hint") << ConnectorOp([](Connector& c) { c.setHintText(QStringLiteral("Stop")); }) << true;
    // The parent is watched: its new size moves the cards and so the line.
    QTest::newRow("parent resized") << ConnectorOp([](Connector& c) { c.parentWidget()->resize(420, 260); }) << true;
}

void TestFlowConnector::repaints()
{
    QFETCH(ConnectorOp, change);
    QFETCH(bool, repaints);

    QWidget window;
    window.resize(400, 240);
    auto* row = new QWidget(&window);
    row->setGeometry(0, 0, 300, 200);
    card(row, "frameParamCard", QRect(0, 60, 80, 81));
    auto* connector = new Connector(Connector::Arrow, row);
    connector->setHintText(QStringLiteral("Start"));
    connector->setGeometry(90, 0, connector->width(), 200);
    auto* sentinel = new QFrame(&window);
    sentinel->setGeometry(350, 0, 40, 40);
    PaintCounter connectorPaints(connector);
    PaintCounter sentinelPaints(sentinel);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(connectorPaints.count > 0 && sentinelPaints.count > 0, 10000);
    // Hidden and shown again: still one filter on the parent.
    row->hide();
    row->show();
    auto settle = [&] {
        sentinelPaints.count = 0;
        sentinel->update();
        QTRY_VERIFY_WITH_TIMEOUT(sentinelPaints.count > 0, 10000);
    };
    settle();
    connectorPaints.count = 0;

    change(*connector);
    settle();
    QCOMPARE(connectorPaints.count > 0, repaints);
}

QTEST_MAIN(TestFlowConnector)
#include "tst_phaseidentifyflowconnectorwidget.moc"

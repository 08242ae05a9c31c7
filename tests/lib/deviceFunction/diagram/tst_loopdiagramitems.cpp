// The loop diagram's sums, operator texts, signal labels, minimum bars and
// wires, and the content of a parameter block.

#include "diagrammodel.h"
#include "fontsubstitutions.h"
#include "inputLineEdit.h"
#include "loopconnectoritem.h"
#include "loopoperatoritem.h"
#include "loopsignallabelitem.h"
#include "loopsumitem.h"
#include "minimumbaritem.h"
#include "nodecontentwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {

QList<QGraphicsPathItem*> wires(const QGraphicsScene& scene)
{
    QList<QGraphicsPathItem*> found;
    for (QGraphicsItem* item : scene.items(Qt::AscendingOrder)) {
        if (auto* path = qgraphicsitem_cast<QGraphicsPathItem*>(item))
            found.append(path);
    }
    return found;
}

QList<QGraphicsPolygonItem*> arrows(const QGraphicsScene& scene)
{
    QList<QGraphicsPolygonItem*> found;
    for (QGraphicsItem* item : scene.items(Qt::AscendingOrder)) {
        if (auto* polygon = qgraphicsitem_cast<QGraphicsPolygonItem*>(item))
            found.append(polygon);
    }
    return found;
}

// A path element as text: "M x,y", "L x,y" or "Q cx,cy x,y".
QStringList elements(const QPainterPath& path)
{
    QStringList list;
    auto point = [](const QPainterPath::Element& e) {
        return QString::number(e.x, 'g', 6) + ',' + QString::number(e.y, 'g', 6);
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            list.append("M " + point(e));
        } else if (e.isLineTo()) {
            list.append("L " + point(e));
        } else if (e.isCurveTo()) {
            // Qt stores a quadratic curve as a cubic one: recover its control
            // point from the first cubic control point.
            const QPainterPath::Element start = path.elementAt(i - 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            const QPointF control((3 * e.x - start.x) / 2, (3 * e.y - start.y) / 2);
            list.append("Q " + QString::number(control.x(), 'g', 6) + ',' + QString::number(control.y(), 'g', 6)
                        + ' ' + point(end));
            i += 2;
        }
    }
    return list;
}

QPolygonF rounded(const QPolygonF& polygon)
{
    QPolygonF result;
    for (const QPointF& p : polygon)
        result.append(QPointF(qRound(p.x() * 1000) / 1000.0, qRound(p.y() * 1000) / 1000.0));
    return result;
}

DiagramNodeDef block(const QString& editorType)
{
    DiagramNodeDef def;
    def.id = QStringLiteral("n");
    def.type = QStringLiteral("param");
    def.title = QStringLiteral("Gain");
    def.editorType = editorType;
    return def;
}

} // namespace

class TestLoopDiagramItems : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fontsAreSubstituted();
    void wireWithRoundedCornerAndArrow();
    void arrowDirections_data();
    void arrowDirections();
    void wireCorners_data();
    void wireCorners();
    void degenerateWires();
    void horizontalAndVerticalLinks();
    void sumPortSides_data();
    void sumPortSides();
    void sumGeometry();
    void sumSignsArePainted_data();
    void sumSignsArePainted();
    void textItemWidthsAndAnchors();
    void minimumBar();
    void editorChoice_data();
    void editorChoice();
    void comboSelection_data();
    void comboSelection();
    void unboundLineEditRange_data();
    void unboundLineEditRange();
    void boundLineEditTakesNoRange();
    void editorDecimalsAreClamped();
    void returnKeepsFocus();
};

void TestLoopDiagramItems::initTestCase()
{
    FontSubstitutions::install();
}

void TestLoopDiagramItems::fontsAreSubstituted()
{
    QCOMPARE(QFontInfo(MinimumBarItem::labelFont()).family(), QStringLiteral("WenQuanYi Micro Hei"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
}

void TestLoopDiagramItems::wireWithRoundedCornerAndArrow()
{
    QGraphicsScene scene;
    LoopConnectorItem::addPolylineLink(&scene, {QPointF(0, 0), QPointF(50, 0), QPointF(50, 50)}, 8, Qt::red, true);
    const QList<QGraphicsPathItem*> lines = wires(scene);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(elements(lines.first()->path()), (QStringList{"M 0,0", "L 47,0", "Q 50,0 50,3", "L 50,42"}));
    const QPen pen = lines.first()->pen();
    QCOMPARE(pen.widthF(), 1.5);
    QCOMPARE(pen.capStyle(), Qt::FlatCap);
    QCOMPARE(pen.joinStyle(), Qt::MiterJoin);
    QCOMPARE(pen.color(), QColor(Qt::red));
    QCOMPARE(lines.first()->brush().style(), Qt::NoBrush);
    QCOMPARE(lines.first()->zValue(), 1.0);

    const QList<QGraphicsPolygonItem*> heads = arrows(scene);
    QCOMPARE(heads.size(), 1);
    QCOMPARE(rounded(heads.first()->polygon()), (QPolygonF(QVector<QPointF>{QPointF(50, 50), QPointF(46.4, 42), QPointF(53.6, 42)})));
    QCOMPARE(heads.first()->zValue(), 20.0);
    QCOMPARE(heads.first()->brush().color(), QColor(Qt::red));
    QCOMPARE(heads.first()->pen().widthF(), 1.0);
}

void TestLoopDiagramItems::arrowDirections_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("tip");
    QTest::addColumn<QPolygonF>("head");
    QTest::addColumn<QPointF>("wireEnd");
    QTest::newRow("right") << QPointF(0, 0) << QPointF(40, 0)
                           << QPolygonF(QVector<QPointF>{QPointF(40, 0), QPointF(30, -4.5), QPointF(30, 4.5)}) << QPointF(30, 0);
    QTest::newRow("left") << QPointF(40, 0) << QPointF(0, 0)
                          << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(10, -4.5), QPointF(10, 4.5)}) << QPointF(10, 0);
    QTest::newRow("up") << QPointF(0, 40) << QPointF(0, 0)
                        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(-4.5, 10), QPointF(4.5, 10)}) << QPointF(0, 10);
    QTest::newRow("diagonal is horizontal") << QPointF(0, 0) << QPointF(20, 20)
                                            << QPolygonF(QVector<QPointF>{QPointF(20, 20), QPointF(10, 15.5), QPointF(10, 24.5)})
                                            << QPointF(10, 20);
}

void TestLoopDiagramItems::arrowDirections()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, tip);
    QFETCH(QPolygonF, head);
    QFETCH(QPointF, wireEnd);
    QGraphicsScene scene;
    LoopConnectorItem::addPolylineLink(&scene, {from, tip}, 10, Qt::black, true);
    QCOMPARE(rounded(arrows(scene).first()->polygon()), head);
    QCOMPARE(wires(scene).first()->path().currentPosition(), wireEnd);
}

void TestLoopDiagramItems::wireCorners_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<QStringList>("path");
    QTest::newRow("two points, square") << QVector<QPointF>{QPointF(0, 0), QPointF(0, 30)}
                                        << QStringList{"M 0,0", "L 0,30"};
    // 0.4 of a 5 long segment: radius 2.
    QTest::newRow("short segment, smaller radius")
        << QVector<QPointF>{QPointF(0, 0), QPointF(20, 0), QPointF(20, 5), QPointF(40, 5)}
        << QStringList{"M 0,0", "L 18,0", "Q 20,0 20,2", "L 20,3", "Q 20,5 22,5", "L 40,5"};
    // Below 2.5 the radius falls under 1: plain corners.
    QTest::newRow("very short segment, no rounding")
        << QVector<QPointF>{QPointF(0, 0), QPointF(20, 0), QPointF(20, 2), QPointF(40, 2)}
        << QStringList{"M 0,0", "L 20,0", "L 20,2", "L 40,2"};
}

void TestLoopDiagramItems::wireCorners()
{
    QFETCH(QVector<QPointF>, points);
    QFETCH(QStringList, path);
    QGraphicsScene scene;
    LoopConnectorItem::addPolylineLink(&scene, points, 8, Qt::black, false);
    QVERIFY(arrows(scene).isEmpty());
    QCOMPARE(elements(wires(scene).first()->path()), path);
}

void TestLoopDiagramItems::degenerateWires()
{
    QGraphicsScene scene;
    LoopConnectorItem::addPolylineLink(&scene, {QPointF(1, 1)}, 8, Qt::black, true);
    LoopConnectorItem::addPolylineLink(&scene, {QPointF(1, 1), QPointF(1.4, 0.6)}, 8, Qt::black, true);
    QVERIFY(scene.items().isEmpty());
    LoopConnectorItem::addPolylineLink(nullptr, {QPointF(1, 1), QPointF(10, 1)}, 8, Qt::black, true);
    // Points within 0.5 of the last kept one are dropped: two points remain,
    // so the corner stays square.
    LoopConnectorItem::addPolylineLink(&scene, {QPointF(0, 0), QPointF(0.3, 0.2), QPointF(30, 0)}, 8, Qt::black,
                                       false);
    QCOMPARE(elements(wires(scene).first()->path()), (QStringList{"M 0,0", "L 30,0"}));
}

void TestLoopDiagramItems::horizontalAndVerticalLinks()
{
    QGraphicsScene scene;
    LoopConnectorItem::addHorizontalLink(&scene, QPointF(0, 10), QPointF(60, 99), 8, Qt::black);
    QCOMPARE(elements(wires(scene).first()->path()), (QStringList{"M 0,10", "L 52,10"}));
    QCOMPARE(arrows(scene).first()->polygon().first(), QPointF(60, 10));
    scene.clear();
    LoopConnectorItem::addVerticalLink(&scene, QPointF(5, 0), QPointF(99, 40), 8, Qt::black);
    QCOMPARE(elements(wires(scene).first()->path()), (QStringList{"M 5,0", "L 5,32"}));
    QCOMPARE(arrows(scene).first()->polygon().first(), QPointF(5, 40));
}

void TestLoopDiagramItems::sumPortSides_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("sides");
    QTest::addColumn<QStringList>("expected"); // inputs -1, 0, 1, 2
    QTest::newRow("one input") << QStringList{"+"} << QStringList()
                               << QStringList{"left", "left", "left", "left"};
    QTest::newRow("two inputs") << QStringList{"+", "-"} << QStringList()
                                << QStringList{"bottom", "left", "bottom", "bottom"};
    QTest::newRow("three inputs") << QStringList{"+", "+", "-"} << QStringList()
                                  << QStringList{"bottom", "top", "left", "bottom"};
    QTest::newRow("short side list") << QStringList{"+", "+", "-"} << QStringList{"bottom"}
                                     << QStringList{"bottom", "bottom", "left", "bottom"};
    QTest::newRow("file sides") << QStringList{"+", "-"} << QStringList{"top", "left"}
                                << QStringList{"bottom", "top", "left", "bottom"};
}

void TestLoopDiagramItems::sumPortSides()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, sides);
    QFETCH(QStringList, expected);
    LoopSumItem sum(inputs, sides);
    sum.setPos(100, 200);
    for (int i = -1; i <= 2; ++i) {
        const QString side = expected.at(i + 1);
        QCOMPARE(sum.portSideAt(i), side);
        const QPointF port = side == "top" ? QPointF(121, 200) : side == "bottom" ? QPointF(121, 242) : QPointF(100, 221);
        QCOMPARE(sum.inputPortAt(i), port);
    }
}

void TestLoopDiagramItems::sumGeometry()
{
    LoopSumItem sum({"+", "-"}, {});
    QCOMPARE(sum.boundingRect(), QRectF(0, 0, 42, 42));
    QCOMPARE(sum.zValue(), 10.0);
    QVERIFY(!(sum.flags() & QGraphicsItem::ItemIsSelectable));
    sum.setPos(10, 20);
    QCOMPARE(sum.leftCenter(), QPointF(10, 41));
    QCOMPARE(sum.rightCenter(), QPointF(52, 41));
    QCOMPARE(sum.inputPortTop(), QPointF(31, 20));
    QCOMPARE(sum.inputPortBottom(), QPointF(31, 62));

    // The signs sit left of, above and below the sigma, inside the circle.
    const QRectF left = LoopSumItem::signRectForSide("left");
    const QRectF top = LoopSumItem::signRectForSide("top");
    const QRectF bottom = LoopSumItem::signRectForSide("bottom");
    QCOMPARE(left.x(), 4.0);
    QVERIFY(left.width() >= 8 && left.height() >= 8);
    QCOMPARE(left.center().y(), 21.0);
    QCOMPARE(top.center().x(), 21.0);
    QCOMPARE(bottom.center().x(), 21.0);
    QVERIFY(top.center().y() < 21 && bottom.center().y() > 21);
    QVERIFY(top.top() >= 0 && bottom.bottom() <= 42);
    QCOMPARE(LoopSumItem::signRectForSide("anything"), left);

}

void TestLoopDiagramItems::sumSignsArePainted_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("signedSides");
    QTest::addColumn<QStringList>("blankSides");
    QTest::newRow("two inputs") << QStringList{"+", "-"} << QStringList{"left", "bottom"} << QStringList{"top"};
    QTest::newRow("three inputs") << QStringList{"+", "+", "-"} << QStringList{"top", "left", "bottom"}
                                  << QStringList();
    QTest::newRow("one input") << QStringList{"+"} << QStringList{"left"} << QStringList{"top", "bottom"};
}

void TestLoopDiagramItems::sumSignsArePainted()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, signedSides);
    QFETCH(QStringList, blankSides);
    QImage image(42, 42, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    LoopSumItem(inputs, {}).paint(&painter, nullptr, nullptr);
    painter.end();
    // The signs are the only grey ink: the circle and the sigma are teal.
    auto hasSignInk = [&image](const QRectF& rect) {
        const QRect area = rect.toAlignedRect().intersected(image.rect());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() < 0xC0 && qAbs(c.red() - c.green()) < 8 && qAbs(c.green() - c.blue()) < 8)
                    return true;
            }
        }
        return false;
    };
    for (const QString& side : signedSides)
        QVERIFY2(hasSignInk(LoopSumItem::signRectForSide(side)), qPrintable(side));
    for (const QString& side : blankSides)
        QVERIFY2(!hasSignInk(LoopSumItem::signRectForSide(side)), qPrintable(side));
}

void TestLoopDiagramItems::textItemWidthsAndAnchors()
{
    QFont operatorFont = QApplication::font();
    operatorFont.setPointSize(8);
    const double opWidth = QFontMetricsF(operatorFont).horizontalAdvance("1/s") + 8;
    QCOMPARE(LoopOperatorItem::calcOperatorWidth("1/s"), opWidth);
    LoopOperatorItem op("1/s");
    op.setPos(5, 5);
    QCOMPARE(op.boundingRect(), QRectF(0, 0, opWidth, 20));
    QCOMPARE(op.leftCenter(), QPointF(5, 15));
    QCOMPARE(op.rightCenter(), QPointF(5 + opWidth, 15));
    QCOMPARE(op.zValue(), 10.0);

    QFont labelFont = QApplication::font();
    labelFont.setPointSize(9);
    QCOMPARE(LoopSignalLabelItem::displayText("Speed", "rpm"), QStringLiteral("Speed[rpm]"));
    QCOMPARE(LoopSignalLabelItem::displayText("Speed", ""), QStringLiteral("Speed"));
    const double labelWidth = QFontMetricsF(labelFont).horizontalAdvance("Speed[rpm]") + 20;
    QCOMPARE(LoopSignalLabelItem::calcLabelWidth("Speed", "rpm"), labelWidth);
    LoopSignalLabelItem label("Speed", "rpm");
    QCOMPARE(label.boundingRect(), QRectF(0, 0, labelWidth, 28));
    QCOMPARE(label.topCenter(), QPointF(labelWidth / 2, 0));
    QCOMPARE(label.bottomCenter(), QPointF(labelWidth / 2, 28));
    QCOMPARE(label.leftCenter(), QPointF(0, 14));
    QCOMPARE(label.zValue(), 10.0);
    QVERIFY(!(label.flags() & QGraphicsItem::ItemIsSelectable));
}

void TestLoopDiagramItems::minimumBar()
{
    MinimumBarItem empty{QString()};
    QCOMPARE(empty.label(), QStringLiteral("Min"));
    QCOMPARE(empty.barWidth(), 72.0);
    QVERIFY(QFontMetricsF(MinimumBarItem::labelFont()).horizontalAdvance("Min") + 20 < 72);
    const QString longText = QStringLiteral("Smallest of all current limits");
    const double expected = QFontMetricsF(MinimumBarItem::labelFont()).horizontalAdvance(longText) + 20;
    QVERIFY(expected > 72);
    QCOMPARE(MinimumBarItem(longText).barWidth(), expected);
}

void TestLoopDiagramItems::editorChoice_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("className");
    QTest::newRow("combo any case") << "ComboBox" << false << "DiagramComboBox";
    QTest::newRow("spin any case") << "SPINBOX" << false << "QDoubleSpinBox";
    QTest::newRow("read-only spin") << "SPINBOX" << true << "QDoubleSpinBox";
    QTest::newRow("button") << "Button" << false << "QPushButton";
    QTest::newRow("line edit") << "lineedit" << false << "InputLineEdit";
    QTest::newRow("unknown type") << "slider" << false << "InputLineEdit";
}

void TestLoopDiagramItems::editorChoice()
{
    QFETCH(QString, type);
    QFETCH(bool, readOnly);
    QFETCH(QString, className);
    DiagramNodeDef def = block(type);
    def.readOnly = readOnly;
    NodeContentWidget content(def, 210);
    QCOMPARE(content.size(), QSize(210, 60));
    QWidget* editor = content.editorWidget();
    QVERIFY(editor);
    QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), className);
    QCOMPARE(editor->height(), 25);
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor)) {
        QCOMPARE(spin->buttonSymbols(), readOnly ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
        QCOMPARE(spin->isReadOnly(), readOnly);
    }
    if (auto* button = qobject_cast<QPushButton*>(editor))
        QCOMPARE(button->text(), QStringLiteral("Button"));
}

void TestLoopDiagramItems::comboSelection_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("shown");
    QTest::newRow("exact") << "Manual" << QStringList{"Auto", "Manual"} << "Manual";
    QTest::newRow("other case is no match") << "manual" << QStringList{"Auto", "Manual"} << "Auto";
    QTest::newRow("no value") << "" << QStringList{"Auto", "Manual"} << "Auto";
    QTest::newRow("no options") << "Auto" << QStringList() << "";
}

void TestLoopDiagramItems::comboSelection()
{
    QFETCH(QString, value);
    QFETCH(QStringList, options);
    QFETCH(QString, shown);
    DiagramNodeDef def = block("combobox");
    def.value = value;
    def.options = options;
    NodeContentWidget content(def, 200);
    auto* box = qobject_cast<QComboBox*>(content.editorWidget());
    QVERIFY(box);
    QCOMPARE(box->count(), options.size());
    QCOMPARE(box->currentText(), shown);
}

void TestLoopDiagramItems::unboundLineEditRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("lowest") << "-1" << true;
    QTest::newRow("highest") << "10" << true;
    QTest::newRow("above") << "11" << false;
    QTest::newRow("below") << "-2" << false;
    QTest::newRow("fraction") << "10.5" << false;
}

void TestLoopDiagramItems::unboundLineEditRange()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    DiagramNodeDef def = block("lineedit");
    def.decimals = 0;
    def.minimum = -1.9;
    def.maximum = 10.7;
    def.value = QStringLiteral("3");
    NodeContentWidget content(def, 200);
    auto* edit = qobject_cast<InputLineEdit*>(content.editorWidget());
    QVERIFY(edit);
    QCOMPARE(edit->alignment(), Qt::AlignCenter);
    QCOMPARE(edit->getPreValue(), QStringLiteral("3"));
    edit->setText(text);
    QCOMPARE(edit->valueIsValid(), valid);
}

void TestLoopDiagramItems::boundLineEditTakesNoRange()
{
    DiagramNodeDef def = block("lineedit");
    def.valueBinding = QStringLiteral("P01-00");
    def.decimals = 0;
    def.minimum = -1.9;
    def.maximum = 10.7;
    NodeContentWidget content(def, 200);
    auto* edit = qobject_cast<InputLineEdit*>(content.editorWidget());
    const InputLineEdit plain;
    QCOMPARE(edit->getMinValue(), plain.getMinValue());
    QCOMPARE(edit->getMaxValue(), plain.getMaxValue());
    QCOMPARE(edit->getDecimalPoint(), plain.getDecimalPoint());
}

void TestLoopDiagramItems::editorDecimalsAreClamped()
{
    DiagramNodeDef def = block("spinbox");
    def.decimals = 40;
    NodeContentWidget spin(def, 200);
    QCOMPARE(qobject_cast<QDoubleSpinBox*>(spin.editorWidget())->decimals(), 15);
    QCOMPARE(spin.nodeDef().decimals, 40);
    def.editorType = QStringLiteral("lineedit");
    NodeContentWidget edit(def, 200);
    QCOMPARE(qobject_cast<InputLineEdit*>(edit.editorWidget())->getDecimalPoint(), 15);
    // Integer bounds far outside the 64-bit range are clamped, not cast.
    def.decimals = -3;
    def.minimum = -1e300;
    def.maximum = 1e20;
    NodeContentWidget wide(def, 200);
    auto* line = qobject_cast<InputLineEdit*>(wide.editorWidget());
    QCOMPARE(line->getMinValue().toLongLong(), std::numeric_limits<qlonglong>::min());
    QCOMPARE(line->getMaxValue().toLongLong(), std::numeric_limits<qlonglong>::max());
}

void TestLoopDiagramItems::returnKeepsFocus()
{
    DiagramNodeDef def = block("lineedit");
    def.value = QStringLiteral("5");
    NodeContentWidget content(def, 200);
    content.show();
    QVERIFY(QTest::qWaitForWindowExposed(&content));
    content.activateWindow();
    auto* edit = qobject_cast<InputLineEdit*>(content.editorWidget());
    edit->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), 5000);
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(edit->hasFocus());
    // The edit's own reaction would have dropped it.
    edit->onReturnPressed();
    QVERIFY(!edit->hasFocus());
}

QTEST_MAIN(TestLoopDiagramItems)
#include "tst_loopdiagramitems.moc"

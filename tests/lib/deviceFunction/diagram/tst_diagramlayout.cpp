// The limit diagram layout, its connectors, the node items with their
// editors and the theme fallbacks, offscreen.

#include "connectorpathitem.h"
#include "diagramcombobox.h"
#include "diagramconfigparser.h"
#include "diagramlayoutengine.h"
#include "diagramnodeitem.h"
#include "diagramtheme.h"
#include "haldenuimanager.h"
#include "inputLineEdit.h"
#include "minimumbaritem.h"
#include "nodecontentwidget.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

DiagramNodeDef param(const QString& id, const QString& title = QStringLiteral("Gain"))
{
    DiagramNodeDef def;
    def.id = id;
    def.type = QStringLiteral("param");
    def.title = title;
    return def;
}

DiagramModel modelOf(const QList<DiagramNodeDef>& nodes, const QList<QStringList>& layers,
                     const QList<DiagramEdgeDef>& edges = {})
{
    DiagramModel model;
    model.nodes = nodes;
    for (const QStringList& ids : layers) {
        DiagramLayerDef layer;
        layer.nodes = ids;
        model.layers.append(layer);
    }
    model.edges = edges;
    return model;
}

QList<ConnectorPathItem*> connectors(QGraphicsScene& scene)
{
    QList<ConnectorPathItem*> list;
    for (QGraphicsItem* item : scene.items()) {
        if (auto* path = dynamic_cast<ConnectorPathItem*>(item))
            list.append(path);
    }
    return list;
}

} // namespace

class TestDiagramLayout : public QObject
{
    Q_OBJECT
private slots:
    void nodeWidths();
    void spreadAndCentre();
    void gapsAndConverge();
    void placementsBetween();
    void layoutErrors_data();
    void layoutErrors();
    void marginAndShift();
    void connectorGeometry();
    void editorsAndValueText();
    void editorChoices();
    void comboBoxRaisesItsNode();
    void themeFallbacks();
    void goodFileBuilds();
};

void TestDiagramLayout::nodeWidths()
{
    DiagramNodeDef def = param("n", "Gain");
    def.showUnit = false;
    QCOMPARE(DiagramNodeItem::calcNodeWidth(def), 202);
    def.showUnit = true;
    def.unit = QStringLiteral("A");
    QCOMPARE(DiagramNodeItem::calcNodeWidth(def), 202);
    QCOMPARE(DiagramNodeItem::calcNodeWidth(def, 0), 202);
    QCOMPARE(DiagramNodeItem::calcNodeWidth(def, -4), 202);
    QCOMPARE(DiagramNodeItem::calcNodeWidth(def, 300), 302);
    def.title = QString(40, QLatin1Char('W'));
    const double advance = QFontMetricsF(titleFont()).horizontalAdvance(def.title);
    QCOMPARE(DiagramNodeItem::calcNodeWidth(def), int(qMax(advance + 20, 200.0)) + 2);
    QCOMPARE(DiagramNodeItem::calcUnitWidth(QString()), 0);
    QCOMPARE(DiagramNodeItem::calcUnitWidth("rpm"),
             int(QFontMetricsF(titleFont()).horizontalAdvance("rpm")) + 2);
    QCOMPARE(MinimumBarItem::calcBarWidth("Min"), 72.0);
    MinimumBarItem bar{QString()};
    QCOMPARE(bar.label(), QStringLiteral("Min"));
    QCOMPARE(bar.boundingRect(), QRectF(0, 0, 72, 28));
}

void TestDiagramLayout::spreadAndCentre()
{
    QGraphicsScene scene;
    DiagramLayoutEngine engine;
    DiagramModel model = modelOf({param("a"), param("b"), param("c")}, {{"a", "b"}, {"c"}});
    QVERIFY(engine.build(model, &scene, nullptr));
    QCOMPARE(engine.positionOf("a").x(), 329.0);
    QCOMPARE(engine.positionOf("b").x(), 571.0);
    QCOMPARE(engine.positionOf("c").x(), 450.0); // one node without rules is centred
    QCOMPARE(engine.itemOf("a")->zValue(), 1.0);
}

void TestDiagramLayout::gapsAndConverge()
{
    QGraphicsScene scene;
    DiagramNodeDef bar;
    bar.id = "m";
    bar.type = "min";
    bar.label = "Min";
    DiagramModel model = modelOf({param("a"), param("b"), bar, param("d")}, {{"a", "b"}, {"m"}, {"d"}},
                                 {{{"a", "b"}, "m", "converge"}, {{"m"}, "d", "vertical"}});
    DiagramLayoutEngine engine;
    QVERIFY(engine.build(model, &scene, nullptr));
    const auto metrics = engine.layerMetrics();
    QCOMPARE(metrics.size(), 3);
    QCOMPARE(metrics.at(1).top - metrics.at(0).bottom, 38.0);
    QCOMPARE(metrics.at(2).top - metrics.at(1).bottom, 26.0);
    QCOMPARE(metrics.at(1).bottom - metrics.at(1).top, 28.0);
    QVERIFY(engine.hasConvergingEdgeToLayer(1));
    QVERIFY(!engine.hasConvergingEdgeToLayer(0));
    QVERIFY(!engine.hasConvergingEdgeToLayer(3));
    QCOMPARE(engine.gapBeforeLayer(0), 0.0);
    QCOMPARE(connectors(scene).size(), 4);
}

void TestDiagramLayout::placementsBetween()
{
    DiagramModel model = modelOf({param("a"), param("b"), param("c"), param("x")}, {{"a", "b", "c"}, {"x"}});
    DiagramNodePlacement rule;
    rule.node = "x";
    rule.between = QStringList{"a", "b"};
    model.layers[1].placements.append(rule);
    QGraphicsScene scene;
    DiagramLayoutEngine engine;
    QVERIFY(engine.build(model, &scene, nullptr));
    QCOMPARE(engine.positionOf("x").x(), (engine.positionOf("a").x() + engine.positionOf("b").x()) / 2);

    // Between a node not placed yet: the alignment applies instead.
    model.layers[1].placements[0].between = QStringList{"a", "zz"};
    model.layers[1].placements[0].align = "center";
    model.layers[1].nodes = QStringList{"x", "b"};
    model.layers[0].nodes = QStringList{"a", "c"};
    QVERIFY(engine.build(model, &scene, nullptr));
    QCOMPARE(engine.positionOf("x").x(), 450.0);
}

void TestDiagramLayout::layoutErrors_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("duplicate") << 0 << "Duplicate node id: n1";
    QTest::newRow("type") << 1 << "Unsupported node type: foo";
    QTest::newRow("layer") << 2 << "Unknown node in layer: zz";
    QTest::newRow("scene") << 3 << "Scene is null";
}

void TestDiagramLayout::layoutErrors()
{
    QFETCH(int, kind);
    DiagramModel model = modelOf({param("n1"), param("n2")}, {{"n1", "n2"}});
    if (kind == 0)
        model.nodes[1].id = "n1";
    if (kind == 1)
        model.nodes[1].type = "foo";
    if (kind == 2)
        model.layers[0].nodes.append("zz");
    QGraphicsScene scene;
    DiagramLayoutEngine engine;
    QString error;
    QVERIFY(!engine.build(model, kind == 3 ? nullptr : &scene, &error));
    QTEST(error, "message");
    QVERIFY(connectors(scene).isEmpty());
}

void TestDiagramLayout::marginAndShift()
{
    DiagramModel model = modelOf({param("a")}, {{"a"}});
    model.sideMargin = -5;
    QGraphicsScene scene;
    DiagramLayoutEngine engine;
    QVERIFY(engine.build(model, &scene, nullptr));
    QCOMPARE(scene.sceneRect().topLeft(), QPointF(0, 0));
    QCOMPARE(engine.itemOf("a")->pos(), QPointF(0, 0));
    QCOMPARE(scene.sceneRect().width(), 202.0);

    model.sideMargin = 20;
    QVERIFY(engine.build(model, &scene, nullptr));
    QCOMPARE(engine.itemOf("a")->pos(), QPointF(20, 20));
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 242, 100));
}

void TestDiagramLayout::connectorGeometry()
{
    const QPen pen = ConnectorPathItem::connectorPen(Qt::red);
    QCOMPARE(pen.widthF(), 1.5);
    QCOMPARE(pen.capStyle(), Qt::FlatCap);
    QCOMPARE(pen.joinStyle(), Qt::MiterJoin);
    const QPainterPath head = ConnectorPathItem::buildArrowHead(QPointF(100, 50), 8);
    QCOMPARE(head.elementAt(0), QPainterPath::Element(QPainterPath(QPointF(100, 50)).elementAt(0)));
    QCOMPARE(QPointF(head.elementAt(1)), QPointF(100 - 0.65 * 8, 42));
    QCOMPARE(QPointF(head.elementAt(2)), QPointF(100 + 0.65 * 8, 42));

    QGraphicsScene scene;
    ConnectorPathItem::addConvergingLink(&scene, {QPointF(0, 10), QPointF(100, 30), QPointF(50, 20)},
                                         QPointF(60, 100), 12, 8, Qt::red);
    const auto items = connectors(scene);
    QCOMPARE(items.size(), 2);
    for (ConnectorPathItem* item : items)
        QCOMPARE(item->zValue(), -1.0);
    ConnectorPathItem* line = items.at(0)->pen().style() != Qt::NoPen ? items.at(0) : items.at(1);
    const QRectF bounds = line->path().boundingRect();
    QCOMPARE(bounds.bottom(), 92.0);
    bool busFound = false;
    for (int i = 0; i < line->path().elementCount(); ++i)
        busFound = busFound || QPointF(line->path().elementAt(i)) == QPointF(100, 42); // largest y 30 + 12
    QVERIFY(busFound);

    // A vertical edge with three sources draws only the first.
    QGraphicsScene three;
    DiagramModel model = modelOf({param("a"), param("b"), param("c"), param("t")}, {{"a", "b", "c"}, {"t"}},
                                 {{{"a", "b", "c"}, "t", "vertical"}});
    DiagramLayoutEngine engine;
    QVERIFY(engine.build(model, &three, nullptr));
    const auto drawn = connectors(three);
    QCOMPARE(drawn.size(), 2);
    for (ConnectorPathItem* item : drawn) {
        if (item->pen().style() == Qt::NoPen)
            continue;
        const QPointF start = item->mapToScene(QPointF(item->path().elementAt(0)));
        QCOMPARE(start, static_cast<DiagramNodeItem*>(engine.itemOf("a"))->bottomCenter());
    }
}

void TestDiagramLayout::editorsAndValueText()
{
    DiagramNodeDef spin = param("s");
    spin.editorType = "SPINBOX";
    spin.decimals = 2;
    spin.value = "1.5";
    spin.readOnly = true;
    DiagramNodeItem spinItem(spin);
    auto* box = spinItem.findChild<QDoubleSpinBox*>();
    QVERIFY(!box); // editors live in the content widget, not under the item
    QCOMPARE(spinItem.valueText(), QStringLiteral("1.50"));

    DiagramNodeDef button = param("b");
    button.editorType = "button";
    button.buttonText = "Apply";
    DiagramNodeItem buttonItem(button);
    QVERIFY(buttonItem.pushButtonWidget());
    QCOMPARE(buttonItem.valueText(), QStringLiteral("Apply"));
    QVERIFY(!buttonItem.lineEditWidget() && !buttonItem.comboBoxWidget());
    button.buttonText.clear();
    QCOMPARE(DiagramNodeItem(button).valueText(), QStringLiteral("Button"));

    DiagramNodeDef combo = param("c");
    combo.editorType = "ComboBox";
    combo.options = QStringList{"Off", "On"};
    combo.value = "On";
    DiagramNodeItem comboItem(combo);
    QVERIFY(comboItem.comboBoxWidget());
    QCOMPARE(comboItem.valueText(), QStringLiteral("On"));
    QCOMPARE(comboItem.comboBoxWidget()->hostProxy(), &comboItem);

    DiagramNodeDef edit = param("e");
    edit.value = "7";
    DiagramNodeItem editItem(edit);
    QVERIFY(editItem.lineEditWidget());
    QCOMPARE(editItem.valueText(), QStringLiteral("7"));
    QCOMPARE(editItem.size(), QSizeF(202, 60));
    QCOMPARE(editItem.zValue(), 1.0);

    // Unbound integer bounds are truncated; 1e20 does not overflow.
    edit.decimals = 0;
    edit.minimum = -1.9;
    edit.maximum = 1e20;
    DiagramNodeItem wide(edit);
    QCOMPARE(wide.lineEditWidget()->getMinValue().toLongLong(), -1LL);
    QCOMPARE(wide.lineEditWidget()->getMaxValue().toLongLong(), std::numeric_limits<qlonglong>::max());
}

void TestDiagramLayout::editorChoices()
{
    DiagramNodeDef spin = param("s");
    spin.editorType = "spinbox";
    spin.readOnly = true;
    NodeContentWidget readOnlySpin(spin, 202);
    auto* box = qobject_cast<QDoubleSpinBox*>(readOnlySpin.editorWidget());
    QVERIFY(box);
    QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QVERIFY(box->isReadOnly());
    spin.readOnly = false;
    NodeContentWidget writableSpin(spin, 202);
    QCOMPARE(qobject_cast<QDoubleSpinBox*>(writableSpin.editorWidget())->buttonSymbols(),
             QAbstractSpinBox::UpDownArrows);

    DiagramNodeDef combo = param("c");
    combo.editorType = "combobox";
    combo.options = QStringList{"Off", "On"};
    combo.value = "elsewhere";
    NodeContentWidget choice(combo, 202);
    QCOMPARE(qobject_cast<QComboBox*>(choice.editorWidget())->currentText(), QStringLiteral("Off"));

    // No unit label for an empty unit; one as wide as the unit otherwise.
    DiagramNodeDef edit = param("e");
    edit.unit.clear();
    NodeContentWidget noUnit(edit, 202);
    QCOMPARE(noUnit.findChildren<QLabel*>().size(), 1);
    edit.unit = "rpm";
    NodeContentWidget withUnit(edit, 202);
    const QList<QLabel*> labels = withUnit.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(1)->maximumWidth(), DiagramNodeItem::calcUnitWidth("rpm"));
    QCOMPARE(withUnit.size(), QSize(202, 60));

    // A read-only line edit is disabled; an unbound one takes the file's range.
    edit.readOnly = true;
    edit.decimals = 2;
    edit.minimum = 0;
    edit.maximum = 5;
    NodeContentWidget locked(edit, 202);
    auto* line = qobject_cast<InputLineEdit*>(locked.editorWidget());
    QVERIFY(line && !line->isEnabled());
    line->setText("6");
    QVERIFY(!line->valueIsValid());
    line->setText("4.99");
    QVERIFY(line->valueIsValid());
}

void TestDiagramLayout::comboBoxRaisesItsNode()
{
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    DiagramNodeDef def = param("c");
    def.editorType = "combobox";
    for (int i = 0; i < 30; ++i)
        def.options << QString::number(i);
    auto* item = new DiagramNodeItem(def);
    scene.addItem(item);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    DiagramComboBox* box = item->comboBoxWidget();
    box->addItem(QString());
    box->addItem(QString());
    box->showPopup();
    QCOMPARE(item->zValue(), DiagramComboBox::kElevatedZ);
    QCOMPARE(box->count(), 30);
    auto* list = box->view();
    const int row = list->sizeHintForRow(0) > 0 ? list->sizeHintForRow(0) : 24;
    QCOMPARE(list->height(), 20 * row + 2 * static_cast<QFrame*>(list)->frameWidth());
    box->hidePopup();
    QCOMPARE(item->zValue(), 1.0);

    // A list window hidden behind the box's back restores the node too.
    box->showPopup();
    QCOMPARE(item->zValue(), DiagramComboBox::kElevatedZ);
    box->popupWindow()->hide();
    QCOMPARE(item->zValue(), 1.0);
    box->hidePopup();

    box->clear();
    box->addItems({"a", "b", "c"});
    box->addItem(QString(), QStringLiteral("data"));
    box->removeTrailingEmptyItems();
    QCOMPARE(box->count(), 4);
}

void TestDiagramLayout::themeFallbacks()
{
    auto& colors = HaldenUIManager::instance()->getColorMap();
    const QString saved = colors.value("MAIN_FRAME_COLOR");
    colors["MAIN_FRAME_COLOR"] = QStringLiteral("not-a-colour");
    QCOMPARE(ZELStudio::diagramMainFrameColor(), QColor("#008080"));
    QCOMPARE(diagramMainFrameColorValue(), QStringLiteral("not-a-colour"));
    colors["MAIN_FRAME_COLOR"] = QString();
    QCOMPARE(diagramMainFrameColorValue(), QStringLiteral("#008080"));
    colors["MAIN_FRAME_COLOR"] = QStringLiteral("#123456");
    QCOMPARE(ZELStudio::diagramMainFrameColor(), QColor("#123456"));
    colors["MAIN_FRAME_COLOR"] = saved;

    QWidget plain;
    plain.setStyleSheet("x");
    applyEditorWidgetStyle(&plain, false, "QLineEdit");
    QCOMPARE(plain.styleSheet(), QStringLiteral("x"));
    QVERIFY(!diagramComboBoxStyleSheet(true).contains("__"));
    QVERIFY(!diagramComboPopupViewStyleSheet().contains("QComboBox"));
    QVERIFY(diagramComboPopupViewStyleSheet().startsWith("QAbstractItemView"));
    QCOMPARE(diagramFontStyleSnippet(), QStringLiteral(" font-family: \"Microsoft YaHei\"; font-size: 12px;"));
}

void TestDiagramLayout::goodFileBuilds()
{
    DiagramModel model;
    QVERIFY(DiagramConfigParser::loadFromFile(QStringLiteral(VELMORA_TEST_DATA_DIR "/current_limit_tree.json"), &model,
                                              nullptr));
    QGraphicsScene scene;
    DiagramLayoutEngine engine;
    QString error;
    QVERIFY2(engine.build(model, &scene, &error), qPrintable(error));
    auto* bar = dynamic_cast<MinimumBarItem*>(engine.itemOf("min"));
    QVERIFY(bar);
    QCOMPARE(bar->topCenter().x(), (static_cast<DiagramNodeItem*>(engine.itemOf("drive"))->bottomCenter().x()
                                    + static_cast<DiagramNodeItem*>(engine.itemOf("user"))->bottomCenter().x())
                                       / 2);
    QCOMPARE(connectors(scene).size(), 2);
    QCOMPARE(scene.sceneRect().topLeft(), QPointF(0, 0));
}

QTEST_MAIN(TestDiagramLayout)
#include "tst_diagramlayout.moc"

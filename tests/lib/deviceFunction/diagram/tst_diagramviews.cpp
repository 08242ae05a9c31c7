// The loop and limit diagram views: scene rectangle and scroll bars, the
// side panel, visibility rules, where a press ends editing, refused models
// and a language change.

#include "diagramnodeitem.h"
#include "fontsubstitutions.h"
#include "loopfixtures.h"
#include "inputLineEdit.h"
#include "limitdiagramview.h"
#include "loopconfigparser.h"
#include "loopdiagramview.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using LoopFixtures::block;
using LoopFixtures::parse;

namespace {

// Two blocks in the first column and one in the second, 300 wide each,
// spanning (20, 30) to (620, 330), with a wire from a to c.
const QByteArray kSpan = "{\"layout\":{\"leftMargin\":20,\"topMargin\":30,\"columnSpacing\":0,\"rowSpacing\":240},"
                         "\"style\":{\"nodeMinWidth\":298},\"nodes\":["
                         + block("a") + "," + block("b") + "," + block("c")
                         + "],\"columns\":[{\"nodes\":[\"a\",\"b\"]},{\"nodes\":[\"c\"]}],"
                           "\"connections\":[{\"from\":\"b\",\"to\":\"c\"}]}";

DiagramNodeItem* blockOf(const LoopDiagramView& view, const QString& id)
{
    for (DiagramNodeItem* item : view.paramNodeItems()) {
        if (item->nodeDef().id == id)
            return item;
    }
    return nullptr;
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Counts the presses that reach a scene.
class PressCounter : public QObject
{
public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::GraphicsSceneMousePress)
            ++presses;
        return false;
    }
};

} // namespace

class TestDiagramViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FontSubstitutions::install(); }
    void sceneRectangleAndScrollBars();
    void detachedBlocksGoToTheSidePanel();
    void hiddenDetachedBlockStaysOut();
    void visibilityRules_data();
    void visibilityRules();
    void hiddenBlockKeepsItsRoom();
    void pressEndsEditing_data();
    void pressEndsEditing();
    void pressInSidePanelEndsNothing();
    void refusedModelKeepsTheDiagram();
    void languageChangeLaysOutAgain();
    void clearDiagramEmptiesTheView();
    void limitViewRefusesBeforeLoad();
    void limitViewParamBlocksNeedAnId();
    void limitViewPressEndsEditing_data();
    void limitViewPressEndsEditing();
};

void TestDiagramViews::sceneRectangleAndScrollBars()
{
    LoopDiagramView view;
    QString error;
    QVERIFY2(view.setModel(parse(kSpan), &error), qPrintable(error));
    QCOMPARE(rectText(view.mainScene()->sceneRect()), QStringLiteral("5,15 630x330"));
    QVERIFY(view.sidePanel()->isHidden());
    QVERIFY(view.sideSeparator()->isHidden());

    view.resize(900, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Without a side panel the main view's viewport is the whole view.
    QWidget* viewport = view.mainView()->viewport();
    view.resize(629, 500);
    QCOMPARE(viewport->width(), 629);
    QCOMPARE(view.mainView()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    view.resize(628, 500);
    QCOMPARE(view.mainView()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    view.resize(900, 329);
    QCOMPARE(viewport->height(), 329);
    QCOMPARE(view.mainView()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    view.resize(900, 328);
    QCOMPARE(view.mainView()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

void TestDiagramViews::detachedBlocksGoToTheSidePanel()
{
    LoopDiagramView view;
    const QByteArray json = "{\"nodes\":[" + block("a") + "," + block("d1", ",\"layoutRole\":\"detachedSide\"") + ","
                            + block("d2", ",\"layoutRole\":\"detachedSide\"")
                            + "],\"columns\":[{\"nodes\":[\"a\"]},{\"nodes\":[\"d1\",\"d2\"]}]}";
    QVERIFY(view.setModel(parse(json), nullptr));
    DiagramNodeItem* d1 = blockOf(view, "d1");
    DiagramNodeItem* d2 = blockOf(view, "d2");
    QVERIFY(d1 && d2);
    QCOMPARE(d1->scene(), view.sideScene());
    QCOMPARE(d2->scene(), view.sideScene());
    QCOMPARE(d1->pos(), QPointF(0, 0));
    QCOMPARE(d2->pos(), QPointF(0, 62));
    QCOMPARE(d1->sceneBoundingRect().size(), QSizeF(206, 60));
    QCOMPARE(rectText(view.sideScene()->sceneRect()), QStringLiteral("0,0 206x122"));
    QCOMPARE(view.sideView()->minimumWidth(), 206);
    QCOMPARE(view.sideView()->maximumWidth(), 206);
    QCOMPARE(view.sidePanel()->maximumWidth(), 230);
    QVERIFY(!view.sidePanel()->isHidden());
    QVERIFY(!view.sideSeparator()->isHidden());
    // File order: the main block, then the side ones.
    QCOMPARE(view.paramNodeItems().size(), 3);
    QCOMPARE(view.paramNodeItems().last(), d2);
}

void TestDiagramViews::hiddenDetachedBlockStaysOut()
{
    LoopDiagramView view;
    const QByteArray json = "{\"nodes\":[" + block("a")
                            + "," + block("d1", ",\"layoutRole\":\"detachedSide\",\"hidden\":true")
                            + "],\"columns\":[{\"nodes\":[\"a\"]},{\"nodes\":[\"d1\"]}]}";
    QVERIFY(view.setModel(parse(json), nullptr));
    QVERIFY(view.sideScene()->items().isEmpty());
    QVERIFY(view.sidePanel()->isHidden());
    QCOMPARE(view.paramNodeItems().size(), 1);
}

void TestDiagramViews::visibilityRules_data()
{
    QTest::addColumn<QByteArray>("rules");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("visible");
    QTest::newRow("listed value shows") << QByteArray("[{\"nodeId\":\"b\",\"watchBinding\":\"m\",\"showWhen\":[\"1\"]}]")
                                        << "1" << true;
    QTest::newRow("values compare as texts") << QByteArray("[{\"nodeId\":\"b\",\"watchBinding\":\"m\",\"showWhen\":[\"1\"]}]")
                                             << "1.0" << false;
    QTest::newRow("empty list always shows") << QByteArray("[{\"nodeId\":\"b\",\"watchBinding\":\"m\",\"showWhen\":[]}]")
                                             << "7" << true;
    QTest::newRow("later rule wins, hiding")
        << QByteArray("[{\"nodeId\":\"b\",\"watchBinding\":\"m\",\"showWhen\":[\"1\"]},"
                      "{\"nodeId\":\"b\",\"watchBinding\":\"m\",\"showWhen\":[\"2\"]}]")
        << "1" << false;
    QTest::newRow("later rule wins, showing")
        << QByteArray("[{\"nodeId\":\"b\",\"watchBinding\":\"m\",\"showWhen\":[\"2\"]},"
                      "{\"nodeId\":\"b\",\"watchBinding\":\"m\",\"showWhen\":[\"1\"]}]")
        << "1" << true;
}

void TestDiagramViews::visibilityRules()
{
    QFETCH(QByteArray, rules);
    QFETCH(QString, value);
    QFETCH(bool, visible);
    QByteArray json = kSpan;
    json.chop(1);
    json += ",\"visibilityRules\":" + rules + "}";
    LoopDiagramView view;
    QVERIFY(view.setModel(parse(json), nullptr));
    DiagramNodeItem* b = blockOf(view, "b");
    QVERIFY(b && b->isVisible());
    // First hidden or shown the other way, so that the refresh must act.
    b->setVisible(!visible);
    QStringList asked;
    view.refreshVisibilityFromWatches([&asked, value](const QString& id) {
        asked << id;
        return value;
    });
    QCOMPARE(b->isVisible(), visible);
    QVERIFY(asked.contains(QStringLiteral("m")));
    QVERIFY(blockOf(view, "a")->isVisible());
}

void TestDiagramViews::hiddenBlockKeepsItsRoom()
{
    QByteArray json = kSpan;
    json.chop(1);
    json += ",\"visibilityRules\":[{\"nodeId\":\"c\",\"watchBinding\":\"m\",\"showWhen\":[\"1\"]}]}";
    LoopDiagramView view;
    QVERIFY(view.setModel(parse(json), nullptr));
    const QRectF before = view.mainScene()->sceneRect();
    view.refreshVisibilityFromWatches([](const QString&) { return QStringLiteral("0"); });
    QVERIFY(!blockOf(view, "c")->isVisible());
    QCOMPARE(view.mainScene()->sceneRect(), before);
    // An empty callable changes nothing.
    view.refreshVisibilityFromWatches({});
    QVERIFY(!blockOf(view, "c")->isVisible());
}

void TestDiagramViews::pressEndsEditing_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("finished");
    QTest::newRow("wire") << "wire" << 1;
    QTest::newRow("empty canvas") << "canvas" << 1;
    QTest::newRow("block title") << "title" << 0;
}

void TestDiagramViews::pressEndsEditing()
{
    QFETCH(QString, where);
    QFETCH(int, finished);
    LoopDiagramView view;
    QVERIFY(view.setModel(parse(kSpan), nullptr));
    view.resize(900, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    DiagramNodeItem* a = blockOf(view, "a");
    DiagramNodeItem* c = blockOf(view, "c");
    // Values being typed: ending the edit hands them on.
    a->lineEditWidget()->setText(QStringLiteral("5"));
    c->lineEditWidget()->setText(QStringLiteral("6"));
    QSignalSpy endedA(a->lineEditWidget(), &QLineEdit::editingFinished);
    QSignalSpy endedC(c->lineEditWidget(), &QLineEdit::editingFinished);
    PressCounter counter;
    view.mainScene()->installEventFilter(&counter);

    QPointF at;
    if (where == QLatin1String("wire")) {
        QGraphicsPathItem* wire = nullptr;
        for (QGraphicsItem* item : view.mainScene()->items()) {
            if (auto* path = dynamic_cast<QGraphicsPathItem*>(item))
                wire = path;
        }
        QVERIFY(wire);
        const QPainterPath path = wire->mapToScene(wire->path());
        at = path.pointAtPercent(0.5);
    } else if (where == QLatin1String("canvas")) {
        at = view.mainScene()->sceneRect().topLeft() + QPointF(3, 3);
    } else {
        at = a->sceneBoundingRect().topLeft() + QPointF(a->sceneBoundingRect().width() / 2, 6);
    }
    const QPoint pos = view.mainView()->mapFromScene(at);
    QTest::mousePress(view.mainView()->viewport(), Qt::LeftButton, {}, pos);
    QTest::mouseRelease(view.mainView()->viewport(), Qt::LeftButton, {}, pos);
    QCOMPARE(endedA.count(), finished);
    QCOMPARE(endedC.count(), finished);
    // The press is never swallowed.
    QCOMPARE(counter.presses, 1);
}

void TestDiagramViews::pressInSidePanelEndsNothing()
{
    LoopDiagramView view;
    const QByteArray json = "{\"nodes\":[" + block("a") + "," + block("d1", ",\"layoutRole\":\"detachedSide\"")
                            + "],\"columns\":[{\"nodes\":[\"a\"]},{\"nodes\":[\"d1\"]}]}";
    QVERIFY(view.setModel(parse(json), nullptr));
    view.resize(900, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    blockOf(view, "a")->lineEditWidget()->setText(QStringLiteral("5"));
    QSignalSpy ended(blockOf(view, "a")->lineEditWidget(), &QLineEdit::editingFinished);
    const QPoint below = view.sideView()->mapFromScene(QPointF(100, 200));
    QTest::mouseClick(view.sideView()->viewport(), Qt::LeftButton, {}, below);
    QTest::mouseClick(view.sidePanel(), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(ended.count(), 0);
}

void TestDiagramViews::refusedModelKeepsTheDiagram()
{
    LoopDiagramView view;
    QVERIFY(view.setModel(parse(kSpan), nullptr));
    const int items = view.mainScene()->items().size();
    LoopDiagramModel noColumns = parse(kSpan);
    noColumns.columns.clear();
    QString error;
    QVERIFY(!view.setModel(noColumns, &error));
    QCOMPARE(error, QStringLiteral("invalid loop diagram model"));
    QCOMPARE(view.mainScene()->items().size(), items);
    QCOMPARE(view.model().columns.size(), 2);
    QVERIFY(!view.setModel(noColumns, nullptr));
}

void TestDiagramViews::languageChangeLaysOutAgain()
{
    LoopDiagramView view;
    QString error;
    QVERIFY2(view.loadConfig(QStringLiteral(VELMORA_DIAGRAM_DATA_DIR "/loop/current_loop.json"), &error),
             qPrintable(error));
    QCOMPARE(blockOf(view, "propGain")->nodeDef().title, QStringLiteral("Current loop gain"));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(VELMORA_DIAGRAM_QM)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const bool reloaded = view.reloadLocalizedTexts(&error);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(reloaded, qPrintable(error));

    QCOMPARE(blockOf(view, "propGain")->nodeDef().title, QStringLiteral("电流环增益"));
    QStringList labels;
    for (QGraphicsItem* item : view.mainScene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            labels << text->toPlainText();
    }
    QVERIFY2(labels.contains(QStringLiteral("电流指令[A]")), qPrintable(labels.join('|')));
    // The stored model keeps the file's texts for the next change.
    QCOMPARE(view.model().findNode("propGain")->title, QStringLiteral("Current loop gain"));
    QCOMPARE(view.model().findNode("currentCmd")->title, QStringLiteral("Current command"));
}

void TestDiagramViews::clearDiagramEmptiesTheView()
{
    LoopDiagramView view;
    const QByteArray json = "{\"nodes\":[" + block("a") + "," + block("d1", ",\"layoutRole\":\"detachedSide\"")
                            + "],\"columns\":[{\"nodes\":[\"a\"]},{\"nodes\":[\"d1\"]}]}";
    QVERIFY(view.setModel(parse(json), nullptr));
    view.clearDiagram();
    QVERIFY(view.mainScene()->items().isEmpty());
    QVERIFY(view.sideScene()->items().isEmpty());
    QVERIFY(view.sidePanel()->isHidden());
    QVERIFY(view.paramNodeItems().isEmpty());
    QVERIFY(!view.model().isValid());
    QString error;
    QVERIFY(!view.reloadLocalizedTexts(&error));
    QCOMPARE(error, QStringLiteral("invalid loop diagram model"));
}

void TestDiagramViews::limitViewRefusesBeforeLoad()
{
    LimitDiagramView view;
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(VELMORA_DIAGRAM_QM)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QString error;
    const bool reloaded = view.reloadLocalizedTexts(&error);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(!reloaded);
    QCOMPARE(error, QStringLiteral("无效的图模型"));
    QVERIFY(view.paramNodeItems().isEmpty());
}

void TestDiagramViews::limitViewParamBlocksNeedAnId()
{
    DiagramModel model;
    DiagramNodeDef named;
    named.id = QStringLiteral("user");
    named.type = QStringLiteral("param");
    named.title = QStringLiteral("User current limit");
    DiagramNodeDef unnamed = named;
    unnamed.id.clear();
    model.nodes = {unnamed, named};
    DiagramLayerDef layer;
    layer.nodes = QStringList{QString(), QStringLiteral("user")};
    model.layers = {layer};
    LimitDiagramView view;
    QString error;
    QVERIFY2(view.setModel(model, &error), qPrintable(error));
    const QList<DiagramNodeItem*> blocks = view.paramNodeItems();
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(blocks.first()->nodeDef().id, QStringLiteral("user"));

    // The limit diagram has no visibility rules.
    int asked = 0;
    view.refreshVisibilityFromWatches([&asked](const QString&) {
        ++asked;
        return QStringLiteral("0");
    });
    QCOMPARE(asked, 0);
    for (QGraphicsItem* item : view.scene()->items())
        QVERIFY(item->isVisible());
}

void TestDiagramViews::limitViewPressEndsEditing_data()
{
    QTest::addColumn<bool>("onBlock");
    QTest::addColumn<int>("finished");
    QTest::newRow("empty canvas") << false << 1;
    QTest::newRow("block title") << true << 0;
}

void TestDiagramViews::limitViewPressEndsEditing()
{
    QFETCH(bool, onBlock);
    QFETCH(int, finished);
    LimitDiagramView view;
    QString error;
    QVERIFY2(view.loadConfig(QStringLiteral(VELMORA_DIAGRAM_DATA_DIR "/current_limit_tree.json"), &error),
             qPrintable(error));
    view.resize(1000, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QList<DiagramNodeItem*> blocks = view.paramNodeItems();
    QCOMPARE(blocks.size(), 3);
    InputLineEdit* edit = blocks.at(1)->lineEditWidget();
    QVERIFY(edit);
    edit->setText(QStringLiteral("5"));
    QSignalSpy ended(edit, &QLineEdit::editingFinished);
    PressCounter counter;
    view.scene()->installEventFilter(&counter);
    const QRectF rect = blocks.first()->sceneBoundingRect();
    const QPointF at = onBlock ? rect.topLeft() + QPointF(rect.width() / 2, 6) : view.sceneRect().topLeft() + QPointF(2, 2);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(at));
    QCOMPARE(ended.count(), finished);
    QCOMPARE(counter.presses, 1);
}

QTEST_MAIN(TestDiagramViews)
#include "tst_diagramviews.moc"

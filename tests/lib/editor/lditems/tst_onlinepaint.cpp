// What the items draw: type marks, red titles, selection colours, and the
// online values, prepared values and marks against a scripted variable
// manager and debug module.

#include "lditemsfixture.h"

#include "contactitem.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "functionblockitem.h"
#include "functionblockpin.h"
#include "coilitem.h"
#include "expressionitem.h"
#include "inputitem.h"
#include "linkitem.h"
#include "outputitem.h"
#include "powerrailitem.h"
#include "lineitem.h"
#include "qsingleton.h"
#include "textitem.h"

#include <QtTest>

using namespace ZELEditor;
using namespace LdItemsFixture;

namespace {

// Text drawn without antialiasing, so that glyph pixels carry the pen.
QFont plainFont()
{
    QFont font;
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPointSize(10);
    return font;
}

ZELDebugger::DebugModule* debugModule()
{
    return ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->getDebugModule();
}

FunctionBlockItem* addBlock(SceneFixture& fixture, const QString& library, quint64 id = 7)
{
    auto* block = new FunctionBlockItem(plainFont(), fixture.section());
    block->setId(id);
    fixture.scene->addItem(block);
    block->setFunctionByLibrary(fixture.library.getFunctionDataByName(library));
    return block;
}

QImage renderLine(LineItem* line)
{
    return render(line, line->sceneBoundingRect());
}

} // namespace

class TestOnlinePaint : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        debugModule()->setForcedVariables(DeviceName, {});
        debugModule()->setConstantVariables(DeviceName, {});
    }

    // A rising-edge pin line is coloured from its edge instance's output.
    void risingPinLineReadsItsEdgeInstance_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QColor>("color");
        QTest::newRow("TRUE") << "TRUE" << QColor(Qt::green);
        QTest::newRow("FALSE") << "FALSE" << QColor(Qt::red);
    }
    void risingPinLineReadsItsEdgeInstance()
    {
        QFETCH(QString, value);
        QFETCH(QColor, color);
        SceneFixture fixture(BaseGraphicsScene::LD, QStringLiteral("Main"));
        FunctionBlockItem* block = addBlock(fixture, QStringLiteral("TON"), 7);
        LineItem* line = block->getPinByFunctionBlock(true)[0]->lineItem;
        line->setPinAttr(QStringLiteral("rising"));
        fixture.variables.setCurrentVarValue(QStringLiteral("MAIN"), QStringLiteral("R_TRIG_FUNCTION_7_IN_.Q"), value);
        const QImage image = renderLine(line);
        QVERIFY(fixture.variables.currentAsked.contains(QStringLiteral("R_TRIG_FUNCTION_7_IN_.Q")));
        QVERIFY(countColor(image, color) > 0);
    }

    // Type mismatch wins over the selection colour.
    void selectedMismatchingPinLineIsRed_data()
    {
        QTest::addColumn<bool>("matches");
        QTest::newRow("mismatch") << false;
        QTest::newRow("match") << true;
    }
    void selectedMismatchingPinLineIsRed()
    {
        QFETCH(bool, matches);
        SceneFixture fixture;
        FunctionBlockItem* block = addBlock(fixture, QStringLiteral("ADD"));
        LineItem* line = block->getPinByFunctionBlock(true)[1]->lineItem;
        line->setType(matches);
        line->setSelected(true);
        QVERIFY(line->isSelected());
        const QImage image = renderLine(line);
        QCOMPARE(countColor(image, Qt::red) > 0, !matches);
    }

    void blockTitleColour_data()
    {
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<bool>("refactor");
        QTest::addColumn<bool>("red");
        QTest::newRow("known") << "TON" << false << false;
        QTest::newRow("placeholder") << "???_TO_INT" << false << true;
        QTest::newRow("unknown to the catalogue") << "NOT_IN_LIBRARY" << false << true;
        QTest::newRow("execute") << "execute" << false << false;
        QTest::newRow("unknown in a rename preview") << "NOT_IN_LIBRARY" << true << false;
    }
    void blockTitleColour()
    {
        QFETCH(QString, typeName);
        QFETCH(bool, refactor);
        QFETCH(bool, red);
        SceneFixture fixture;
        FunctionBlockItem* block = addBlock(fixture, QStringLiteral("TON"));
        block->setTypeNameByFunctionBlock(typeName);
        if (refactor)
            block->setRefactorState(true);
        const QImage image = render(block, block->sceneBoundingRect());
        QCOMPARE(countColor(image, Qt::red) > 0, red);
    }

    // A contact bound to a non-Boolean variable shows a red stroke under
    // its name, except in a rename preview.
    void typeStrokeUnderTheName_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::newRow("editor") << false;
        QTest::newRow("rename preview") << true;
    }
    void typeStrokeUnderTheName()
    {
        QFETCH(bool, preview);
        SceneFixture fixture(BaseGraphicsScene::LD, QString(), preview);
        auto* contact = new ContactItem(BaseItem::Normal, plainFont(), QRectF(0, -30, 90, 60), fixture.section());
        fixture.scene->addItem(contact);
        contact->setVarName(QStringLiteral("Count"), QString());
        TextItem* label = contact->getVarTextItem();
        contact->setType(true);
        QCOMPARE(countColor(render(label, label->sceneBoundingRect()), Qt::red), 0);
        contact->setType(false);
        QVERIFY(!contact->getType());
        QCOMPARE(countColor(render(label, label->sceneBoundingRect()), Qt::red) > 0, !preview);
    }

    void contactBarsFollowTheValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QColor>("color");
        QTest::newRow("TRUE") << "TRUE" << QColor(Qt::green);
        QTest::newRow("FALSE") << "FALSE" << QColor(Qt::red);
        QTest::newRow("unknown") << "" << QColor(Qt::red);
    }
    void contactBarsFollowTheValue()
    {
        QFETCH(QString, value);
        QFETCH(QColor, color);
        SceneFixture fixture(BaseGraphicsScene::LD, QStringLiteral("Main"));
        auto* contact = new ContactItem(BaseItem::Normal, plainFont(), QRectF(0, -30, 90, 60), fixture.section());
        fixture.scene->addItem(contact);
        contact->setVarName(QStringLiteral("x"), QString());
        contact->setVarExtra(QStringLiteral("x"), QString(), QStringLiteral("BOOL"), false);
        fixture.variables.setCurrentVarValue(QStringLiteral("MAIN"), QStringLiteral("X"), value);
        const QImage image = render(contact, contact->sceneBoundingRect());
        QVERIFY(countColor(image, color) >= 3 * 16);
    }

    // A list variable is looked up for prepared value, force and constant
    // as "CONFIG__" + NAME, for its current value as NAME.
    void inputBoxOnAListVariable()
    {
        SceneFixture fixture(BaseGraphicsScene::FBD, QStringLiteral("Main"));
        auto* box = new InputItem(BaseItem::Normal, plainFont(), fixture.section());
        fixture.scene->addItem(box);
        box->setVarName(QStringLiteral("a"), QString());
        box->setVarExtra(QStringLiteral("a"), QString(), QStringLiteral("BOOL"), true);
        fixture.variables.setVarPreparedValue(QStringLiteral("Main"), QStringLiteral("CONFIG__A"),
                                              QStringLiteral("TRUE"));
        const QRectF area = box->sceneBoundingRect().adjusted(-10, -30, 120, 30);
        QCOMPARE(countColor(render(box, area), Qt::red), 0);

        debugModule()->setForcedVariables(DeviceName, {QStringLiteral("CONFIG.CONFIG__A")});
        const QImage image = render(box, area);
        QVERIFY(fixture.variables.currentAsked.contains(QStringLiteral("A")));
        QVERIFY(!fixture.variables.currentAsked.contains(QStringLiteral("CONFIG__A")));
        QVERIFY(fixture.variables.preparedAsked.contains(QStringLiteral("CONFIG__A")));
        QCOMPARE(box->getPreparedValue(), 1);
        QVERIFY(countColor(image, Qt::red) > 0); // the force icon
    }

    void preparedValueOfAnInputBox_data()
    {
        QTest::addColumn<QString>("prepared");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("TRUE") << "TRUE" << 0 << 1;
        QTest::newRow("FALSE") << "FALSE" << 0 << 2;
        QTest::newRow("empty") << "" << 1 << 0;
        QTest::newRow("other text") << "7" << 2 << 2;
    }
    void preparedValueOfAnInputBox()
    {
        QFETCH(QString, prepared);
        QFETCH(int, before);
        QFETCH(int, after);
        SceneFixture fixture(BaseGraphicsScene::FBD, QStringLiteral("Main"));
        auto* box = new InputItem(BaseItem::Normal, plainFont(), fixture.section());
        fixture.scene->addItem(box);
        box->setVarName(QStringLiteral("b"), QString());
        box->setVarExtra(QStringLiteral("b"), QString(), QStringLiteral("BOOL"), false);
        const QStringList values{QString(), QStringLiteral("TRUE"), QStringLiteral("FALSE")};
        fixture.variables.setVarPreparedValue(QStringLiteral("Main"), QStringLiteral("B"), values.at(before));
        render(box, box->sceneBoundingRect());
        QCOMPARE(box->getPreparedValue(), before);
        fixture.variables.setVarPreparedValue(QStringLiteral("Main"), QStringLiteral("B"), prepared);
        render(box, box->sceneBoundingRect());
        QCOMPARE(box->getPreparedValue(), after);
    }

    // Power flow along a rung: the left line of the second contact follows
    // what the first delivers; a negated pin mark swaps the colours; in FBD
    // an unknown value leaves the offline colour.
    void leftLineFollowsPowerFlow_data()
    {
        QTest::addColumn<int>("lanType");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pinAttr");
        QTest::addColumn<QColor>("color");
        QTest::newRow("LD TRUE") << int(BaseGraphicsScene::LD) << "TRUE" << "none" << QColor(Qt::green);
        QTest::newRow("LD FALSE") << int(BaseGraphicsScene::LD) << "FALSE" << "none" << QColor(Qt::red);
        QTest::newRow("LD unknown") << int(BaseGraphicsScene::LD) << "" << "none" << QColor(Qt::red);
        QTest::newRow("LD TRUE negated") << int(BaseGraphicsScene::LD) << "TRUE" << "true" << QColor(Qt::red);
        QTest::newRow("LD FALSE negated") << int(BaseGraphicsScene::LD) << "FALSE" << "true" << QColor(Qt::green);
        QTest::newRow("FBD unknown") << int(BaseGraphicsScene::FBD) << "" << "none" << QColor();
    }
    void leftLineFollowsPowerFlow()
    {
        QFETCH(int, lanType);
        QFETCH(QString, value);
        QFETCH(QString, pinAttr);
        QFETCH(QColor, color);
        SceneFixture fixture(lanType, QStringLiteral("Main"));
        auto* rail = new PowerRailItem(BaseItem::Left, QRectF(0, -30, 4, 60), fixture.section());
        auto* first = new ContactItem(BaseItem::Normal, plainFont(), QRectF(0, -30, 90, 60), fixture.section());
        auto* second = new ContactItem(BaseItem::Normal, plainFont(), QRectF(0, -30, 90, 60), fixture.section());
        for (BaseItem* item : {static_cast<BaseItem*>(rail), static_cast<BaseItem*>(first),
                               static_cast<BaseItem*>(second)})
            fixture.scene->addItem(item);
        second->setPos(100, 0);
        first->setItemIn({rail});
        second->setItemIn({first});
        first->setVarExtra(QStringLiteral("a"), QString(), QStringLiteral("BOOL"), false);
        fixture.variables.setCurrentVarValue(QStringLiteral("MAIN"), QStringLiteral("A"), value);
        auto* line = static_cast<LineItem*>(second->getLeftLine());
        line->setPinAttr(pinAttr);
        const QImage image = renderLine(line);
        if (color.isValid()) {
            QVERIFY(countColor(image, color) > 0);
        } else {
            QCOMPARE(countColor(image, Qt::green), 0);
            QCOMPARE(countColor(image, Qt::red), 0);
        }
    }

    // Online, a link whose left element passes power is green and on top.
    void linkColourFollowsItsLeftElement()
    {
        SceneFixture fixture(BaseGraphicsScene::LD, QStringLiteral("Main"));
        auto* rail = new PowerRailItem(BaseItem::Left, QRectF(0, -30, 4, 60), fixture.section());
        auto* from = new ContactItem(BaseItem::Normal, plainFont(), QRectF(0, -30, 90, 60), fixture.section());
        auto* to = new CoilItem(BaseItem::Normal, plainFont(), QRectF(0, -30, 90, 60), fixture.section());
        fixture.scene->addItem(rail);
        fixture.scene->addItem(from);
        fixture.scene->addItem(to);
        to->setPos(150, 60);
        from->setItemIn({rail});
        from->setVarExtra(QStringLiteral("a"), QString(), QStringLiteral("BOOL"), false);
        auto* link = new LinkItem(from, to, fixture.section());
        fixture.scene->addItem(link);
        fixture.variables.setCurrentVarValue(QStringLiteral("MAIN"), QStringLiteral("A"), QStringLiteral("TRUE"));
        QVERIFY(countColor(render(link, link->sceneBoundingRect()), Qt::green) > 0);
        QCOMPARE(link->zValue(), 1.0);
        fixture.variables.setCurrentVarValue(QStringLiteral("MAIN"), QStringLiteral("A"), QStringLiteral("FALSE"));
        QVERIFY(countColor(render(link, link->sceneBoundingRect()), Qt::red) > 0);
        QCOMPARE(link->zValue(), 0.0);
    }

    // A pin rail shows in LD only while its pin carries items, never in FBD.
    void pinRailVisibility_data()
    {
        QTest::addColumn<int>("lanType");
        QTest::addColumn<bool>("withItems");
        QTest::addColumn<bool>("shown");
        QTest::newRow("LD with items") << int(BaseGraphicsScene::LD) << true << true;
        QTest::newRow("LD without items") << int(BaseGraphicsScene::LD) << false << false;
        QTest::newRow("FBD with items") << int(BaseGraphicsScene::FBD) << true << false;
    }
    void pinRailVisibility()
    {
        QFETCH(int, lanType);
        QFETCH(bool, withItems);
        QFETCH(bool, shown);
        SceneFixture fixture(lanType);
        FunctionBlockPin pin;
        auto* rail = new PowerRailItem(BaseItem::Left, QRectF(-4, -13, 2, 26), fixture.section());
        fixture.scene->addItem(rail);
        rail->setFunctionPin(&pin);
        if (withItems)
            pin.mapItem.insert(3, rail);
        render(rail, rail->sceneBoundingRect());
        QCOMPARE(!rail->getHide(), shown);
        QCOMPARE(bool(rail->flags() & QGraphicsItem::ItemIsSelectable), shown);
    }

    // A coil with a breakpoint where the PLC halted: red frame filled yellow.
    void breakpointMarks_data()
    {
        QTest::addColumn<bool>("breakpoint");
        QTest::addColumn<bool>("halted");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("yellow");
        QTest::newRow("breakpoint, halted") << true << true << true << true;
        QTest::newRow("breakpoint") << true << false << true << false;
        QTest::newRow("halted only") << false << true << false << true;
        QTest::newRow("neither") << false << false << false << false;
    }
    void breakpointMarks()
    {
        QFETCH(bool, breakpoint);
        QFETCH(bool, halted);
        QFETCH(bool, red);
        QFETCH(bool, yellow);
        SceneFixture fixture;
        auto* coil = new CoilItem(BaseItem::Normal, plainFont(), QRectF(0, -30, 90, 60), fixture.section());
        auto* output = new OutputItem(BaseItem::Normal, plainFont(), fixture.section());
        fixture.scene->addItem(coil);
        fixture.scene->addItem(output);
        output->setPos(0, 200);
        for (BaseItem* item : {static_cast<BaseItem*>(coil), static_cast<BaseItem*>(output)}) {
            if (breakpoint)
                item->addBreakPoint();
            QCOMPARE(item->getIsBreakPoint(), breakpoint);
            fixture.scene->setBreakItem(halted ? item : nullptr);
            const QImage image = render(item, item->sceneBoundingRect().adjusted(-6, -6, 6, 6));
            QCOMPARE(countColor(image, Qt::red) > 0, red);
            QCOMPARE(countColor(image, Qt::yellow) > 0, yellow);
            item->deleteBreakPoint();
            QVERIFY(!item->getIsBreakPoint());
        }
    }

    // An FBD ADD with input boxes, online: a Boolean pin variable shows its
    // prepared value boxed below the line and its current value above; a
    // non-Boolean one the plain texts.
    void blockPinValues()
    {
        SceneFixture fixture(BaseGraphicsScene::FBD, QStringLiteral("Main"));
        FunctionBlockItem* block = addBlock(fixture, QStringLiteral("ADD"));
        const auto pins = block->getPinByFunctionBlock(true);
        BaseItem* flag = pins[1]->expressionItem;
        flag->setVarName(QStringLiteral("f"), QString());
        flag->setVarExtra(QStringLiteral("f"), QString(), QStringLiteral("BOOL"), false);
        BaseItem* count = pins[2]->expressionItem;
        count->setVarName(QStringLiteral("n"), QString());
        count->setVarExtra(QStringLiteral("n"), QString(), QStringLiteral("INT"), false);
        fixture.variables.setCurrentVarValue(QStringLiteral("MAIN"), QStringLiteral("F"), QStringLiteral("FALSE"));
        fixture.variables.setVarPreparedValue(QStringLiteral("Main"), QStringLiteral("F"), QStringLiteral("TRUE"));
        fixture.variables.setCurrentVarValue(QStringLiteral("MAIN"), QStringLiteral("N"), QStringLiteral("42"));
        const QImage image = render(block, block->sceneBoundingRect().adjusted(-80, -20, 80, 20));
        QCOMPARE(block->getPreparedValue(), 1);
        QVERIFY(countColor(image, Qt::blue) > 0);
        QVERIFY(countColor(image, Qt::red) > 0);
        QVERIFY(fixture.variables.currentAsked.contains(QStringLiteral("N")));
        // The first pin of a side shows no box and no online values.
        QVERIFY(!fixture.variables.currentAsked.contains(QString()));
    }

    // Breakpoint and halt marks come from the scene, whose halted element
    // may go away while it is still recorded.
    void haltedElementGoneLeavesNoDanglingMark()
    {
        SceneFixture fixture(BaseGraphicsScene::LD, QStringLiteral("Main"));
        FunctionBlockItem* block = addBlock(fixture, QStringLiteral("TON"));
        fixture.scene->setBreakItem(block);
        fixture.scene->setCurrentItem(block, fixture.section());
        QCOMPARE(fixture.scene->getBreakItem(), block);
        QVERIFY(countColor(render(block, block->sceneBoundingRect().adjusted(-4, -4, 4, 4)), Qt::yellow) > 0);
        delete block;
        QVERIFY(!fixture.scene->getBreakItem());
        QVERIFY(!fixture.scene->currentBaseItem());
    }
};

QTEST_MAIN(TestOnlinePaint)
#include "tst_onlinepaint.moc"

// Function blocks: pins from the library, size, execute region, type
// checks, conversion names and EN/ENO with the model following.

#include "lditemsfixture.h"

#include "contactitem.h"
#include "expressionitem.h"
#include "functionblockitem.h"
#include "inputitem.h"
#include "ldgraphic.h"
#include "lineitem.h"
#include "powerrailitem.h"
#include "textitem.h"

#include <QtTest>

using namespace ZELEditor;
using namespace ZELStudio;
using namespace LdItemsFixture;

namespace {

// A library entry of `inputs` BOOL inputs and `outputs` BOOL outputs.
LibTypeData boolBlock(int inputs, int outputs)
{
    QVector<LibFuncDetailsData> pins;
    for (int i = 0; i < inputs; ++i)
        pins << pin(QStringLiteral("Input"), QStringLiteral("I%1").arg(i), QStringLiteral("BOOL"));
    for (int i = 0; i < outputs; ++i)
        pins << pin(QStringLiteral("Output"), QStringLiteral("Q%1").arg(i), QStringLiteral("BOOL"));
    return entry(QStringLiteral("functionblock"), QStringLiteral("B"), pins);
}

qreal boxHeight(const FunctionBlockItem& block)
{
    return block.boundingRect().height();
}

} // namespace

class TestFunctionBlock : public QObject
{
    Q_OBJECT

private slots:
    void aboveHeightWithEmptyLabel()
    {
        FunctionBlockItem block(QFont(), nullptr);
        QCOMPARE(block.getAboveHeight(), 31);
    }

    void sizeFromPins_data()
    {
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("below");
        QTest::newRow("1 in, 2 out: span 51") << 1 << 2 << 31 + 51 << 69;
        for (int n = 1; n <= 4; ++n)
            QTest::addRow("%d in, 1 out", n) << n << 1 << 31 + 34 * (n - 1) + 17 << 34 * n + 1;
        QTest::newRow("3 in, 3 out") << 3 << 3 << 31 + 34 * 2 + 17 << 34 * 3 + 1;
        QTest::newRow("no inputs, 2 out") << 0 << 2 << 31 + 51 << 69;
    }
    void sizeFromPins()
    {
        QFETCH(int, inputs);
        QFETCH(int, outputs);
        QFETCH(int, height);
        QFETCH(int, below);
        FunctionBlockItem block(QFont(), nullptr);
        QVERIFY(block.setFunctionByLibrary(boolBlock(inputs, outputs)));
        QCOMPARE(int(boxHeight(block)), height);
        QCOMPARE(block.getBelowHeight(), below);
        QCOMPARE(block.getLeftLine() == nullptr, inputs == 0);
        // Every pin line sits on its row, 34 apart.
        const auto pins = block.getPinByFunctionBlock(true);
        for (int i = 0; i < pins.size(); ++i)
            QCOMPARE(pins[i]->lineItem->pos().y(), 34.0 * i);
    }

    void pinsFromLibrary()
    {
        SceneFixture fixture;
        FunctionBlockItem block(QFont(), nullptr);
        QVERIFY(block.setFunctionByLibrary(fixture.library.getFunctionDataByName(QStringLiteral("ton"))));
        QCOMPARE(block.getTypeNameByFunctionBlock(), QStringLiteral("TON"));
        QCOMPARE(block.getCallTypeByFunctionBlock(), QStringLiteral("functionblock"));
        const auto inputs = block.getPinByFunctionBlock(true);
        QCOMPARE(inputs.size(), 2);
        QCOMPARE(inputs[1]->name, QStringLiteral("PT"));
        QCOMPARE(inputs[1]->type, QStringLiteral("TIME"));
        QCOMPARE(block.getPinByFunctionBlock(false).size(), 2);
        QVERIFY(!block.getEnEnoShown());
        QVERIFY(block.getVarTextItem()->isVisible());
        // The first pin of each side shows no variable box.
        QVERIFY(!inputs[0]->expressionItem->isVisible());
        QVERIFY(inputs[1]->expressionItem->isVisible());

        FunctionBlockItem add(QFont(), nullptr);
        QVERIFY(add.setFunctionByLibrary(fixture.library.getFunctionDataByName(QStringLiteral("ADD"))));
        QVERIFY(add.getEnEnoShown());
        QVERIFY(!add.getVarTextItem()->isVisible());
    }

    void unknownLibraryNameLeavesBlock()
    {
        SceneFixture fixture;
        FunctionBlockItem block(QFont(), nullptr);
        block.setFunctionByLibrary(fixture.library.getFunctionDataByName(QStringLiteral("TON")));
        const QRectF before = block.rect();
        QVERIFY(!block.setFunctionByLibrary(fixture.library.getFunctionDataByName(QStringLiteral("NOPE"))));
        QCOMPARE(block.getTypeNameByFunctionBlock(), QStringLiteral("TON"));
        QCOMPARE(block.rect(), before);
    }

    void executeCreatesTheSTRegion()
    {
        FunctionBlockItem block(QFont(), nullptr);
        block.setFunctionByLibrary(boolBlock(1, 1));
        const qreal plain = boxHeight(block);
        block.setTypeNameByFunctionBlock(QStringLiteral("Execute"));
        QVERIFY(block.getIecItem());
        block.setSTCodeRegionSize(200, 80);
        QCOMPARE(block.getSTCodeRegionHeight(), 80);
        QCOMPARE(boxHeight(block), plain + 5 + 80);
        block.setTypeNameByFunctionBlock(QStringLiteral("TON"));
        QVERIFY(block.getIecItem());
    }

    // The instance label widens the block; the same title width does not
    // resize it.
    void labelAndTitleResize()
    {
        FunctionBlockItem block(QFont(), nullptr);
        block.setFunctionByLibrary(boolBlock(1, 1));
        QVERIFY(block.setVarName(QStringLiteral("a_rather_long_instance_name_for_this_block"), QString()));
        QVERIFY(block.getAboveHeight() > 31);
        const QRectF before = block.rect();
        QVERIFY(!block.setVarName(QStringLiteral("a_rather_long_instance_name_for_this_block"), QString()));
        QCOMPARE(block.rect(), before);
    }

    // A block whose inputs 1 and 2 are fed by contacts: the second pin has
    // its own rail and network, which the first pin's row makes room for.
    void secondPinNetworkMakesRoom()
    {
        SceneFixture fixture(BaseGraphicsScene::LD);
        auto* block = new FunctionBlockItem(QFont(), fixture.section());
        fixture.scene->addItem(block);
        block->setFunctionByLibrary(boolBlock(3, 1));
        const auto pins = block->getPinByFunctionBlock(true);
        auto* rail = new PowerRailItem(BaseItem::Left, QRectF(-4, -13, 2, 26), fixture.section());
        pins[1]->pinRail = rail;
        pins[1]->networkWidth = 150;
        auto* feeding = new ContactItem(BaseItem::Normal, QFont(), QRectF(0, -30, 90, 60), fixture.section());
        fixture.scene->addItem(feeding);
        pins[1]->mapItem.insert(4, feeding);
        pins[2]->aboveHeight = 40; // written by a layout; a pin without a rail gets 17 again
        block->resizeRect();
        QCOMPARE(pins[0]->belowHeight, 30);
        QCOMPARE(pins[2]->aboveHeight, 17);
        QVERIFY(!pins[1]->expressionItem->isVisible());
        QVERIFY(pins[1]->lineItem->acceptDrops());
        QCOMPARE(pins[1]->lineItem->pos().y(), 30.0 + 17);
        // The rail goes into and out of the scene with the block.
        block->handlePinPowerRail(fixture.scene.get(), true);
        QCOMPARE(rail->scene(), fixture.scene.get());
        block->handlePinPowerRail(fixture.scene.get(), false);
        QVERIFY(!rail->scene());
        delete block; // in a scene: the rail is the scene's business
        delete rail;
    }

    void pinIndexOfLines()
    {
        FunctionBlockItem block(QFont(), nullptr);
        block.setFunctionByLibrary(boolBlock(3, 1));
        const auto pins = block.getPinByFunctionBlock(true);
        QCOMPARE(block.getPinIndex(pins[2]->lineItem), 2);
        QCOMPARE(block.getPinIndex(pins[0]->lineItem), 0);
        QCOMPARE(block.getPinIndex(nullptr), 0);
    }

    // One table of conversions from the literal or type at a conversion pin.
    void conversionNames_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("100") << "???_TO_REAL" << true << "100" << "CONSTANT" << "DINT_TO_REAL";
        QTest::newRow("0") << "???_TO_REAL" << true << "0" << "CONSTANT" << "REAL_TO_REAL";
        QTest::newRow("1.5") << "???_TO_REAL" << true << "1.5" << "CONSTANT" << "REAL_TO_REAL";
        QTest::newRow("-0.25") << "???_TO_REAL" << true << "-0.25" << "CONSTANT" << "REAL_TO_REAL";
        QTest::newRow("TRUE") << "???_TO_REAL" << true << "TRUE" << "CONSTANT" << "CONSTANT_TO_REAL";
        QTest::newRow("t#5s") << "???_TO_REAL" << true << "t#5s" << "CONSTANT" << "TIME_TO_REAL";
        QTest::newRow("date and time variable") << "???_TO_INT" << true << "stamp" << "DATE_AND_TIME"
                                                << "DT_TO_INT";
        QTest::newRow("empty type") << "???_TO_INT" << true << "x" << "" << "???_TO_INT";
        QTest::newRow("output DT stays long") << "INT_TO_???" << false << "stamp" << "DATE_AND_TIME"
                                              << "INT_TO_DATE_AND_TIME";
        QTest::newRow("output empty type") << "INT_TO_REAL" << false << "y" << "" << "INT_TO_???";
        QTest::newRow("four parts unchanged") << "INT_TO_DATE_AND_TIME" << true << "1" << "CONSTANT"
                                              << "INT_TO_DATE_AND_TIME";
    }
    void conversionNames()
    {
        QFETCH(QString, start);
        QFETCH(bool, input);
        QFETCH(QString, text);
        QFETCH(QString, type);
        QFETCH(QString, name);
        SceneFixture fixture;
        FunctionBlockItem block(QFont(), nullptr);
        block.setFunctionByLibrary(fixture.library.getFunctionDataByName(QStringLiteral("???_TO_???")));
        block.setTypeNameByFunctionBlock(start);
        // The first pin of a side shows no box; put the variable on the
        // conversion pin through the pin's own name.
        block.setExpressionNameByFunctionBlock(input ? QStringLiteral("IN") : QStringLiteral("OUT"), text, QString(),
                                               input, type, false);
        QCOMPARE(block.getTypeNameByFunctionBlock(), name);
    }

    // The renamed conversion is written to the model element of its network.
    void conversionNameReachesTheModel()
    {
        auto network = freshBody();
        SceneFixture fixture;
        auto element = std::make_shared<BlockElement>();
        element->localId = 5;
        element->typeName = QStringLiteral("???_TO_REAL");
        QVERIFY(StoreFixture::store()->addElementByLD(DeviceName, PouName, 0, element, QString()));
        auto* block = new FunctionBlockItem(QFont(), fixture.section());
        block->setId(5);
        fixture.scene->addItem(block);
        block->setFunctionByLibrary(fixture.library.getFunctionDataByName(QStringLiteral("???_TO_???")));
        block->setTypeNameByFunctionBlock(QStringLiteral("???_TO_REAL"));
        block->setExpressionNameByFunctionBlock(QStringLiteral("IN"), QStringLiteral("100"), QString(), true,
                                                QStringLiteral("CONSTANT"), false);
        QCOMPARE(element->typeName, QStringLiteral("DINT_TO_REAL"));
    }

    void pinTypeCheck_data()
    {
        QTest::addColumn<QString>("pinName");
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("matches");
        QTest::newRow("listed, other case") << "IN1" << true << "dint" << true;
        QTest::newRow("not listed") << "IN1" << true << "TIME" << false;
        QTest::newRow("deleted") << "IN1" << true << "delete" << false;
        QTest::newRow("output not listed") << "OUT" << false << "BOOL" << false;
    }
    void pinTypeCheck()
    {
        QFETCH(QString, pinName);
        QFETCH(bool, input);
        QFETCH(QString, type);
        QFETCH(bool, matches);
        SceneFixture fixture;
        FunctionBlockItem block(QFont(), nullptr);
        block.setFunctionByLibrary(fixture.library.getFunctionDataByName(QStringLiteral("ADD")));
        block.checkPinType(pinName, type, input);
        for (const auto& pin : block.getPinByFunctionBlock(input)) {
            if (pin->name == pinName)
                QCOMPARE(pin->lineItem->getType(), matches);
        }
    }

    // "CONSTANT" suits input pins only; an unknown pin changes nothing.
    void expressionTypeState()
    {
        SceneFixture fixture;
        FunctionBlockItem block(QFont(), nullptr);
        block.setFunctionByLibrary(fixture.library.getFunctionDataByName(QStringLiteral("ADD")));
        const auto inputs = block.getPinByFunctionBlock(true);
        const auto outputs = block.getPinByFunctionBlock(false);
        block.setExpressionNameByFunctionBlock(QStringLiteral("IN2"), QStringLiteral("5"), QString(), true,
                                               QStringLiteral("CONSTANT"), false);
        QVERIFY(inputs[2]->lineItem->getType());
        block.setExpressionNameByFunctionBlock(QStringLiteral("OUT"), QStringLiteral("5"), QString(), false,
                                               QStringLiteral("CONSTANT"), false);
        QVERIFY(!outputs[1]->lineItem->getType());
        QVERIFY(!block.setExpressionNameByFunctionBlock(QStringLiteral("NOPE"), QStringLiteral("x"), QString(), true,
                                                        QStringLiteral("INT"), false));
        QCOMPARE(inputs[2]->expressionItem->getVarName(), QStringLiteral("5"));
        const QRectF before = block.rect();
        QVERIFY(block.setExpressionNameByFunctionBlock(QStringLiteral("IN2"),
                                                       QStringLiteral("a_much_longer_operand_name"), QString(), true,
                                                       QStringLiteral("INT"), false));
        QVERIFY(block.rect().width() > before.width());
    }

    // LD: EN takes the first input's references, the first input gets the
    // rail {0}; hiding gives every input its references back exactly.
    void enEnoInLadder()
    {
        freshBody();
        SceneFixture fixture(BaseGraphicsScene::LD);
        auto element = std::make_shared<BlockElement>();
        element->localId = 9;
        element->inputVariables.resize(2);
        element->inputVariables[0].formalParameter = QStringLiteral("IN");
        element->inputVariables[0].addRefLocalId(3);
        element->inputVariables[0].addRefLocalId(4);
        element->inputVariables[1].formalParameter = QStringLiteral("PT");
        element->inputVariables[1].addRefLocalId(7);
        element->outputVariables.resize(2);
        element->outputVariables[0].formalParameter = QStringLiteral("Q");
        element->outputVariables[1].formalParameter = QStringLiteral("ET");
        QVERIFY(StoreFixture::store()->addElementByLD(DeviceName, PouName, 0, element, QString()));
        const auto before = element->inputVariables;

        auto* block = new FunctionBlockItem(QFont(), fixture.section());
        block->setId(9);
        fixture.scene->addItem(block);
        block->setFunctionByLibrary(fixture.library.getFunctionDataByName(QStringLiteral("TON")));
        block->getPinByFunctionBlock(false)[0]->expressionItem->setVarName(QStringLiteral("Done"), QString());
        QVERIFY(block->canShowHideENENO(fixture.scene.get()));

        block->changeENENO(0);
        QVERIFY(block->getEnEnoShown());
        QCOMPARE(element->inputVariables.size(), size_t(3));
        QCOMPARE(element->inputVariables[0].formalParameter, QStringLiteral("EN"));
        QCOMPARE(element->inputVariables[0].refLocalIds, before[0].refLocalIds);
        QCOMPARE(element->inputVariables[1].refLocalIds, LocalIdSet{0});
        QCOMPARE(element->outputVariables[0].formalParameter, QStringLiteral("ENO"));
        QCOMPARE(element->outputVariables[1].expression, QStringLiteral("Done"));
        const auto pins = block->getPinByFunctionBlock(true);
        QCOMPARE(pins[0]->name, QStringLiteral("EN"));
        QVERIFY(pins[1]->pinRail);
        QCOMPARE(pins[1]->pinRail->scene(), fixture.scene.get());
        QCOMPARE(pins[1]->lineItem->getItemIn(), (QList<BaseItem*>{pins[1]->pinRail}));
        QVERIFY(block->canShowHideENENO(fixture.scene.get()));

        block->changeENENO(0);
        QVERIFY(!block->getEnEnoShown());
        QCOMPARE(element->inputVariables.size(), size_t(2));
        QCOMPARE(element->inputVariables[0].refLocalIds, before[0].refLocalIds);
        QCOMPARE(element->inputVariables[1].refLocalIds, before[1].refLocalIds);
        QCOMPARE(element->outputVariables[0].formalParameter, QStringLiteral("Q"));
        QCOMPARE(element->outputVariables[0].expression, QString());
        QVERIFY(!block->getPinByFunctionBlock(true)[0]->pinRail);
    }

    // Hiding is not offered while the first real input is not Boolean.
    void enEnoHideNeedsABoolFirstInput()
    {
        SceneFixture fixture(BaseGraphicsScene::LD);
        auto* block = new FunctionBlockItem(QFont(), fixture.section());
        fixture.scene->addItem(block);
        block->setFunctionByLibrary(fixture.library.getFunctionDataByName(QStringLiteral("INT_TO_REAL")));
        QVERIFY(block->getEnEnoShown());
        QVERIFY(!block->canShowHideENENO(fixture.scene.get()));
    }

    // FBD: the input box made on the first show keeps its id, and the model
    // gains and loses its input variable element.
    void enEnoInFbdKeepsTheInputBox()
    {
        freshBody();
        SceneFixture fixture(BaseGraphicsScene::FBD);
        auto element = std::make_shared<BlockElement>();
        element->localId = 9;
        element->inputVariables.resize(2);
        element->outputVariables.resize(2);
        QVERIFY(StoreFixture::store()->addElementByLD(DeviceName, PouName, 0, element, QString()));
        auto* block = new FunctionBlockItem(QFont(), fixture.section());
        block->setId(9);
        fixture.scene->addItem(block);
        block->setFunctionByLibrary(fixture.library.getFunctionDataByName(QStringLiteral("TON")));

        block->showENENO(0);
        const auto first = block->getPinByFunctionBlock(true)[1];
        QCOMPARE(first->lineItem->getItemIn().size(), 1);
        BaseItem* box = first->lineItem->getItemIn().first();
        QCOMPARE(box->getItemType(), BaseItem::Input);
        const quint64 boxId = box->getId();
        QVERIFY(fixture.section()->mapItem.contains(boxId));
        QCOMPARE(element->inputVariables[1].refLocalIds, LocalIdSet{boxId});
        QVERIFY(StoreFixture::store()->getElementByLD(DeviceName, PouName, 0, boxId, QString()));
        QVERIFY(block->canShowHideENENO(fixture.scene.get()));

        block->hideENENO(0);
        QVERIFY(!box->scene());
        QVERIFY(box->getIsHideEnEno());
        QVERIFY(!fixture.section()->mapItem.contains(boxId));
        QVERIFY(!StoreFixture::store()->getElementByLD(DeviceName, PouName, 0, boxId, QString()));

        block->showENENO(0);
        QCOMPARE(block->getPinByFunctionBlock(true)[1]->lineItem->getItemIn().first()->getId(), boxId);
        QCOMPARE(box->scene(), fixture.scene.get());
    }

    // A library block dropped on a block replaces it; other names change
    // nothing.
    void dropOnBlock_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("replaces");
        QTest::newRow("library block") << "add" << true;
        QTest::newRow("unknown") << "contact" << false;
    }
    void dropOnBlock()
    {
        QFETCH(QString, name);
        QFETCH(bool, replaces);
        SceneFixture fixture;
        auto* block = new FunctionBlockItem(QFont(), fixture.section());
        fixture.scene->addItem(block);
        block->setFunctionByLibrary(fixture.library.getFunctionDataByName(QStringLiteral("TON")));
        Drop drop(name, QStringLiteral(" "));
        fixture.scene->sendEvent(block, &drop.event);
        QCOMPARE(fixture.scene->getDropRequests().size(), replaces ? 1 : 0);
        if (replaces) {
            QVERIFY(fixture.scene->getDropRequests().first().replace);
            QCOMPARE(fixture.scene->getDropRequests().first().entry.funcName, QStringLiteral("ADD"));
        }
        QCOMPARE(block->getTypeNameByFunctionBlock(), QStringLiteral("TON"));
    }
};

QTEST_MAIN(TestFunctionBlock)
#include "tst_functionblock.moc"

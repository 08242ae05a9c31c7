// EN/ENO, the pin type check, conversion block names, drops and the menu
// of a function block.

#include "basegraphicsscene.h"
#include "droppayload.h"
#include "functionblockitem.h"
#include "inputitem.h"
#include "itemmenu.h"
#include "ldgraphic.h"
#include "libmanagerviewer.h"
#include "lineitem.h"
#include "powerrailitem.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QMenu>
#include <QRegularExpression>

namespace ZELEditor {

using ZELStudio::BlockElement;
using ZELStudio::ZELParserManager;

namespace {

ZELParserManager* store()
{
    return ZELStudio::QSingleton<ZELParserManager>::getInstance();
}

std::shared_ptr<BlockElement> blockElement(const BaseGraphicsScene* scene, int sectionIndex, quint64 id)
{
    return ZELStudio::ldElementCast<BlockElement>(store()->getElementByLD(
        scene->getDeviceName(), scene->getFileName(), sectionIndex, id, scene->getExtraName()));
}

// The type of a literal on a conversion input; "CONSTANT" when it names
// none of the types below.
QString literalType(const QString& literal)
{
    static const QList<QPair<QString, QString>> prefixes = {
        {QStringLiteral("DATE_AND_TIME#"), QStringLiteral("DT")}, {QStringLiteral("DATE#"), QStringLiteral("DATE")},
        {QStringLiteral("TIME#"), QStringLiteral("TIME")},        {QStringLiteral("T#"), QStringLiteral("TIME")},
        {QStringLiteral("LTIME#"), QStringLiteral("LTIME")},      {QStringLiteral("TIME_OF_DAY#"), QStringLiteral("TOD")},
        {QStringLiteral("'"), QStringLiteral("STRING")},          {QStringLiteral("\""), QStringLiteral("WSTRING")},
    };
    for (const auto& prefix : prefixes) {
        if (literal.startsWith(prefix.first, Qt::CaseInsensitive))
            return prefix.second;
    }
    static const QRegularExpression integer(QStringLiteral("^-?[1-9][0-9]*$"));
    static const QRegularExpression decimal(
        QStringLiteral("^-?([1-9][0-9]*\\.[0-9]*|0\\.[0-9]*[1-9][0-9]*|0?\\.0+|0)$"));
    if (integer.match(literal).hasMatch())
        return QStringLiteral("DINT");
    if (decimal.match(literal).hasMatch())
        return QStringLiteral("REAL");
    return QStringLiteral("CONSTANT");
}

} // namespace

void FunctionBlockItem::changeENENO(int sectionIndex)
{
    if (enEnoShown)
        hideENENO(sectionIndex);
    else
        showENENO(sectionIndex);
}

void FunctionBlockItem::showENENO(int sectionIndex)
{
    BaseGraphicsScene* scene = baseScene();
    if (!scene || enEnoShown || inputPins.isEmpty() || outputPins.isEmpty() || !enPin || !enoPin)
        return;
    const std::shared_ptr<FunctionBlockPin> first = inputPins.first();
    const std::shared_ptr<BlockElement> element = blockElement(scene, sectionIndex, id);

    auto* rail = static_cast<PowerRailItem*>(savedPinRail);
    if (!rail) {
        const int gap = BaseGraphicsScene::getGap();
        const int blank = BaseGraphicsScene::getBlankHeight();
        const int railHeight = BaseGraphicsScene::getPinPowerRailHeight();
        rail = new PowerRailItem(Left, QRectF(-2 * gap, blank - railHeight / 2, gap, railHeight - 2 * blank), section);
        savedPinRail = rail;
    }
    first->pinRail = rail;
    rail->setFunctionPin(first.get());
    rail->setPos(0, 0);
    first->lineItem->setFunctionPin(first.get());

    InputItem* box = nullptr;
    if (scene->getLanType() == BaseGraphicsScene::LD) {
        rail->setItemOut({first->lineItem});
        first->lineItem->setItemIn({rail});
    } else if (scene->getLanType() == BaseGraphicsScene::FBD) {
        box = static_cast<InputItem*>(savedInputItem);
        if (!box) {
            box = new InputItem(Normal, scene->font(), section);
            box->setId(scene->getMaxId());
            savedInputItem = box;
        }
        box->setIsHideEnEno(false);
        if (section)
            section->mapItem.insert(box->getId(), box);
        box->setFunctionPin(first.get());
        box->setItemOut({first->lineItem});
        first->lineItem->setItemIn({box});
        first->mapItem.insert(box->getId(), box);
        rail->setItemOut({box});
        box->setItemIn({rail});
        scene->addItem(box);
    }
    scene->addItem(rail);

    if (element && !element->inputVariables.empty()) {
        ZELStudio::BlockInputVariable enable;
        enable.formalParameter = enPin->name;
        enable.refLocalIds = element->inputVariables.front().refLocalIds;
        element->inputVariables.front().refLocalIds.clear();
        element->inputVariables.front().addRefLocalId(box ? box->getId() : 0);
        element->inputVariables.insert(element->inputVariables.begin(), enable);
    }
    if (box) {
        auto input = std::make_shared<ZELStudio::InputVariableElement>();
        input->kind = ZELStudio::InputVariableKind;
        input->localId = box->getId();
        input->expression = box->getItemCode();
        const ItemAttr boxAttr = box->getAttr();
        input->edge = boxAttr == RisingEdge    ? QStringLiteral("rising")
                      : boxAttr == FallingEdge ? QStringLiteral("falling")
                                               : QStringLiteral("none");
        input->negated = boxAttr == Negated ? QStringLiteral("true") : QStringLiteral("false");
        store()->addElementByLD(scene->getDeviceName(), scene->getFileName(), sectionIndex, input,
                                scene->getExtraName());
    }
    const std::shared_ptr<FunctionBlockPin> firstOut = outputPins.first();
    if (element && !element->outputVariables.empty()) {
        ZELStudio::BlockOutputVariable enable;
        enable.formalParameter = enoPin->name;
        element->outputVariables.front().expression =
            firstOut->expressionItem ? firstOut->expressionItem->getItemCode() : QString();
        element->outputVariables.insert(element->outputVariables.begin(), enable);
    }
    if (firstOut->expressionItem)
        firstOut->expressionItem->show();
    if (firstOut->lineItem)
        firstOut->lineItem->setAcceptDrops(false);

    inputPins.prepend(enPin);
    outputPins.prepend(enoPin);
    enPin->lineItem->show();
    enoPin->lineItem->show();
    enEnoShown = true;
    resizeRect();
}

void FunctionBlockItem::hideENENO(int sectionIndex)
{
    BaseGraphicsScene* scene = baseScene();
    if (!scene || !enEnoShown || inputPins.size() < 2 || outputPins.size() < 2)
        return;
    enPin->lineItem->hide();
    enoPin->lineItem->hide();
    inputPins.removeFirst();
    outputPins.removeFirst();
    const std::shared_ptr<FunctionBlockPin> first = inputPins.first();
    if (outputPins.first()->lineItem)
        outputPins.first()->lineItem->setAcceptDrops(true);

    BaseItem* box = nullptr;
    if (scene->getLanType() == BaseGraphicsScene::FBD) {
        box = savedInputItem;
        if (!box && !first->lineItem->getItemIn().isEmpty()) {
            box = first->lineItem->getItemIn().first();
            savedInputItem = box;
        }
        if (box) {
            box->setIsHideEnEno(true);
            if (section)
                section->mapItem.remove(box->getId());
            first->mapItem.remove(box->getId());
            if (box->scene())
                box->scene()->removeItem(box);
        }
    }
    first->lineItem->setItemIn({});
    first->lineItem->setFunctionPin(nullptr);
    if (first->pinRail) {
        if (first->pinRail->scene())
            first->pinRail->scene()->removeItem(first->pinRail);
        savedPinRail = first->pinRail;
        first->pinRail = nullptr;
    }

    const std::shared_ptr<BlockElement> element = blockElement(scene, sectionIndex, id);
    if (element && element->inputVariables.size() >= 2 && element->outputVariables.size() >= 2) {
        element->inputVariables[1].refLocalIds = element->inputVariables[0].refLocalIds;
        element->outputVariables[1].expression.clear();
        element->inputVariables.erase(element->inputVariables.begin());
        element->outputVariables.erase(element->outputVariables.begin());
    }
    if (box)
        store()->deleteElementByLD(scene->getDeviceName(), scene->getFileName(), sectionIndex, box->getId(),
                                   scene->getExtraName());
    enEnoShown = false;
    resizeRect();
}

bool FunctionBlockItem::canShowHideENENO(BaseGraphicsScene* scene) const
{
    if (!scene)
        return false;
    const int lanType = scene->getLanType();
    if (lanType != BaseGraphicsScene::LD && lanType != BaseGraphicsScene::FBD)
        return true;
    if (!enEnoShown)
        return !inputPins.isEmpty() && !outputPins.isEmpty();
    if (inputPins.size() < 2 || outputPins.size() < 2 || inputPins[0]->name.toUpper() != QLatin1String("EN")
        || outputPins[0]->name.toUpper() != QLatin1String("ENO"))
        return false;
    if (lanType == BaseGraphicsScene::LD)
        return inputPins[1]->type.toUpper() == QLatin1String("BOOL")
               && outputPins[1]->type.toUpper() == QLatin1String("BOOL") && inputPins[1]->mapItem.isEmpty();
    const LineItem* line = inputPins[1]->lineItem;
    return line && !line->getItemIn().isEmpty() && line->getItemIn().first()->getItemType() == Input;
}

std::shared_ptr<FunctionBlockPin> FunctionBlockItem::findPin(const QString& name, bool input) const
{
    for (const auto& pin : input ? inputPins : outputPins) {
        if (pin->name == name)
            return pin;
    }
    return nullptr;
}

bool FunctionBlockItem::typeListContains(const QString& types, const QString& type)
{
    return types.split(QLatin1Char('/'), Qt::SkipEmptyParts).contains(type, Qt::CaseInsensitive);
}

void FunctionBlockItem::checkPinType(const QString& pinName, const QString& type, bool input)
{
    const std::shared_ptr<FunctionBlockPin> pin = findPin(pinName, input);
    if (!pin || !pin->lineItem)
        return;
    if (type == QLatin1String("delete")) {
        pin->lineItem->setType(false);
        return;
    }
    if (!typeListContains(pin->type, type)) {
        pin->lineItem->setType(false);
        return;
    }
    pin->lineItem->setType(true);
    const QString conversion = input ? QStringLiteral("ConversionInput") : QStringLiteral("ConversionOutput");
    if (pin->pinAttribute.compare(conversion, Qt::CaseInsensitive) == 0) {
        pin->lineItem->setVarDataType(type);
        if (input)
            FillupFunctionBlockNameFromInputPin(type, QString());
        else
            FillupFunctionBlockNameFromOutputPin(type, QString());
    }
}

bool FunctionBlockItem::setExpressionNameByFunctionBlock(const QString& pinName, const QString& name,
                                                         const QString& text, bool input, const QString& dataType,
                                                         bool forceMatch)
{
    const std::shared_ptr<FunctionBlockPin> pin = findPin(pinName, input);
    if (!pin || !pin->expressionItem)
        return false;
    const int before = pin->expressionItem->getWidth();
    pin->expressionItem->setVarName(name, text);
    const bool changed = pin->expressionItem->getWidth() != before;
    if (pin->lineItem) {
        const bool matches = typeListContains(pin->type, dataType)
                             || (input && dataType == QLatin1String("CONSTANT")) || name.isEmpty();
        pin->lineItem->setType(matches || forceMatch || name == QLatin1String("???"));
    }
    const QString conversion = input ? QStringLiteral("ConversionInput") : QStringLiteral("ConversionOutput");
    if (pin->pinAttribute.compare(conversion, Qt::CaseInsensitive) == 0) {
        pin->expressionItem->setVarDataType(dataType);
        if (input)
            FillupFunctionBlockNameFromInputPin(dataType, name);
        else
            FillupFunctionBlockNameFromOutputPin(dataType, name);
    }
    if (changed)
        resizeRect();
    return changed;
}

void FunctionBlockItem::FillupFunctionBlockNameFromInputPin(QString type, QString value)
{
    if (typeName.isEmpty())
        return;
    const QStringList parts = typeName.trimmed().split(QLatin1Char('_'));
    if (parts.size() != 3)
        return;
    if (type == QLatin1String("CONSTANT") && !value.trimmed().isEmpty())
        type = literalType(value.trimmed());
    if (type.toUpper() == QLatin1String("DATE_AND_TIME"))
        type = QStringLiteral("DT");
    else if (type.toUpper() == QLatin1String("TIME_OF_DAY"))
        type = QStringLiteral("TOD");
    if (type.isEmpty())
        type = QStringLiteral("???");
    renameConversion(type.toUpper() + QLatin1Char('_') + parts[1] + QLatin1Char('_') + parts[2]);
}

void FunctionBlockItem::FillupFunctionBlockNameFromOutputPin(QString type, QString)
{
    if (typeName.isEmpty())
        return;
    const QStringList parts = typeName.trimmed().split(QLatin1Char('_'));
    if (parts.size() != 3)
        return;
    if (type.isEmpty())
        type = QStringLiteral("???");
    renameConversion(parts[0] + QLatin1Char('_') + parts[1] + QLatin1Char('_') + type.toUpper());
}

void FunctionBlockItem::renameConversion(const QString& name)
{
    setTypeNameByFunctionBlock(name);
    modifyToCache(name);
}

void FunctionBlockItem::modifyToCache(const QString& name)
{
    BaseGraphicsScene* scene = baseScene();
    if (!scene)
        return;
    const int index = scene->getListSection().indexOf(section);
    if (index < 0)
        return;
    if (const auto element = blockElement(scene, index, id))
        element->typeName = name;
}

bool FunctionBlockItem::isShowHelpAction()
{
    BaseGraphicsScene* scene = baseScene();
    if (!scene)
        return false;
    helpLink = scene->getFunctionHelpLink(typeName);
    return !helpLink.isEmpty();
}

void FunctionBlockItem::jumpHelpSlot()
{
    if (BaseGraphicsScene* scene = baseScene())
        scene->jumpFunctionHelpLink(helpLink);
}

void FunctionBlockItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    BaseGraphicsScene* scene = baseScene();
    const DropPayload payload = DropPayload::read(event);
    if (scene && payload.valid && scene->getLibManagerViewer() && scene->isAcceptableDropText(payload.text)) {
        const LibManager::LibTypeData entry = scene->getLibManagerViewer()->getFunctionDataByName(payload.name);
        if (!entry.funcName.isEmpty() && entry.funcName.toUpper() == payload.name.toUpper())
            scene->dragDropReplace(entry, payload.text, this);
    }
    QGraphicsItem::dropEvent(event);
}

void FunctionBlockItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    BaseGraphicsScene* scene = beginContextMenu(event);
    if (!scene)
        return;
    QMenu menu;
    const bool online = !scene->getInstName().isEmpty();
    if (online) {
        ItemMenu::addBreakpointActions(menu, scene);
    } else {
        QAction* enEno = nullptr;
        if (canShowHideENENO(scene)) {
            enEno = scene->getShowHideENENOAction();
            enEno->setText(enEnoShown ? tr("Hide EN/ENO") : tr("Show EN/ENO"));
        }
        ItemMenu::addEditActions(menu, scene, true, enEno);
        if (scene->getLanType() != BaseGraphicsScene::FBD)
            ItemMenu::addInsertActions(menu, scene);
        menu.addSeparator();
    }
    ItemMenu::addCrossReference(menu, this, "ZELEditor::FunctionBlockItem");
    if (online && scene->isFunctionBlock(typeName)) {
        QAction* next = menu.addAction(tr("Go to the next level"));
        connect(next, &QAction::triggered, this, [this, scene]() {
            emit scene->openFunctionBlockDebugInstanceSignals(scene->getDeviceName(), typeName,
                                                              scene->getInstName(), varName);
        });
    }
    if (!helpLink.isEmpty() || isShowHelpAction()) {
        QAction* help = menu.addAction(tr("Help"));
        help->setShortcut(QKeySequence());
        connect(help, &QAction::triggered, this, &FunctionBlockItem::jumpHelpSlot);
    }
    menu.exec(event->screenPos());
}

} // namespace ZELEditor

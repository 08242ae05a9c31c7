#include "functionblockitem.h"

#include "basegraphicsscene.h"
#include "expressionitem.h"
#include "iecitem.h"
#include "lineitem.h"
#include "powerrailitem.h"
#include "textitem.h"

#include <QFontMetrics>
#include <QGraphicsScene>

namespace ZELEditor {

FunctionBlockItem::FunctionBlockItem(const QFont& font, ZELEditor::Section* section, BaseItem* parent)
    : BaseItem(parent)
{
    itemType = FunctionBlock;
    acceptsBreakPoint = true;
    this->font = font;
    belowHeight = 0;
    this->section = section;
    aboveHeight = titleHeight + varTextHeight + singlePinHeight / 2;
    varTextItem = new TextItem(font, this);
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setAcceptDrops(true);
}

FunctionBlockItem::~FunctionBlockItem()
{
    if (!scene()) {
        for (int i = 1; i < inputPins.size(); ++i) {
            PowerRailItem*& rail = inputPins[i]->pinRail;
            if (rail && !rail->scene()) {
                delete rail;
                rail = nullptr;
            }
        }
    }
    if (!enEnoShown) {
        if (savedPinRail && !savedPinRail->scene())
            delete savedPinRail;
        if (savedInputItem && !savedInputItem->scene())
            delete savedInputItem;
    }
    savedPinRail = nullptr;
    inputPins.clear();
    outputPins.clear();
}

QRectF FunctionBlockItem::boxRect() const
{
    return QRectF(m_rect.x() + leftExtend + extendLineWidth, m_rect.y() + varTextHeight,
                  m_rect.width() - leftExtend - rightExtend - 2 * extendLineWidth, m_rect.height() - varTextHeight);
}

QRectF FunctionBlockItem::boundingRect() const
{
    if (cachedBoundingRect.width() == 0 && cachedBoundingRect.height() == 0)
        cachedBoundingRect = boxRect();
    return cachedBoundingRect;
}

QSize FunctionBlockItem::calcTextSize(const QString& text) const
{
    if (text.isEmpty())
        return QSize();
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

void FunctionBlockItem::addPinByFunctionBlock(const QVector<std::shared_ptr<FunctionBlockPin>>& pins, bool input)
{
    QVector<std::shared_ptr<FunctionBlockPin>>& list = input ? inputPins : outputPins;
    std::shared_ptr<FunctionBlockPin>& enable = input ? enPin : enoPin;
    const QString enableName = input ? QStringLiteral("EN") : QStringLiteral("ENO");
    if (!pins.isSharedWith(list))
        list = pins;
    if (list.isEmpty()) {
        resizeRect();
        return;
    }
    if (list.first()->name.toUpper() != enableName) {
        enable = std::make_shared<FunctionBlockPin>();
        enable->name = enableName;
        enable->lineItem = new LineItem(input ? Left : Right, QRectF(), this);
        enable->lineItem->setPinNameByByFunctionBlock(enableName);
        enable->lineItem->hide();
        auto* box = new ExpressionItem(enableName, InputExpression, font, this);
        box->setVarDataType(enable->type);
        box->hide();
        enable->expressionItem = box;
        resizeRect();
        return;
    }
    enable = list.first();
    enEnoShown = true;
    resizeRect();
}

QVector<std::shared_ptr<FunctionBlockPin>> FunctionBlockItem::getPinByFunctionBlock(bool input) const
{
    return input ? inputPins : outputPins;
}

void FunctionBlockItem::setTypeNameByFunctionBlock(const QString& name)
{
    if (!iecItem && name.compare(QLatin1String("execute"), Qt::CaseInsensitive) == 0) {
        iecItem = new IecItem(font, this);
        expandItem = new ExpandItem(this);
        expandItem->hide();
    }
    const int before = calcTextSize(typeName).width();
    typeName = name;
    if (calcTextSize(typeName).width() != before)
        resizeRect();
}

void FunctionBlockItem::setCallTypeByFunctionBlock(const QString& type)
{
    callType = type.toLower();
    varTextItem->setVisible(callType == QLatin1String("functionblock"));
}

bool FunctionBlockItem::setVarName(const QString& name, const QString& text)
{
    const int before = static_cast<int>(varTextItem->rect().width());
    varName = name;
    comment = text;
    varTextItem->setVarName(name, text);
    varTextHeight = static_cast<int>(varTextItem->rect().height());
    aboveHeight = varTextHeight + titleHeight + singlePinHeight / 2;
    if (static_cast<int>(varTextItem->rect().width()) == before)
        return false;
    resizeRect();
    return true;
}

void FunctionBlockItem::setType(bool value)
{
    varTextItem->setType(value);
}

bool FunctionBlockItem::getType() const
{
    return varTextItem->getType();
}

void FunctionBlockItem::resizeRect()
{
    const int n = inputPins.size();
    const int m = outputPins.size();
    const int pitch = singlePinHeight;
    const int half = static_cast<int>(pitch * 0.5);
    auto textWidth = [this](const QString& text) { return calcTextSize(text).width(); };

    leftExtend = 0;
    rightExtend = 0;
    const int w0 = qMax(static_cast<int>(varTextItem->rect().width()), textWidth(typeName));
    int boxWidth = leftTextMargin + rightTextMargin + w0;
    int inCol = leftTextMargin;
    int outCol = rightTextMargin;
    const int span = static_cast<int>((qMax(n, m) - 0.5) * pitch);
    int aboveSum = 0;
    int belowSum = 0;

    for (int i = 0; i < n || i < m; ++i) {
        const int margins = leftTextMargin + rightTextMargin;
        if (i < n && i < m)
            boxWidth = qMax(boxWidth, textWidth(inputPins[i]->name) + textWidth(outputPins[i]->name) + pinNameGap
                                          + margins);
        else if (i < n)
            boxWidth = qMax(boxWidth, textWidth(inputPins[i]->name) + margins);
        else
            boxWidth = qMax(boxWidth, textWidth(outputPins[i]->name) + margins);
        if (i < n)
            inCol = qMax(inCol, textWidth(inputPins[i]->name) + leftTextMargin);
        if (i < m)
            outCol = qMax(outCol, textWidth(outputPins[i]->name) + rightTextMargin);

        if (i < n) {
            FunctionBlockPin& pin = *inputPins[i];
            if (pin.pinRail && i > 0) {
                leftExtend = qMax(leftExtend, pin.networkWidth - firstPinItemWidth);
                if (pin.aboveHeight == 0)
                    pin.aboveHeight = half;
                if (pin.belowHeight == 0)
                    pin.belowHeight = half;
                if (i == 1 && !pin.mapItem.isEmpty())
                    inputPins[0]->belowHeight = qMax(inputPins[0]->belowHeight,
                                                     static_cast<int>(BaseGraphicsScene::getLDItemHeight() * 0.5));
            } else {
                if (pin.expressionItem)
                    leftExtend = qMax(leftExtend, pin.expressionItem->getWidth());
                if (i == 0) {
                    if (pin.aboveHeight == 0)
                        pin.aboveHeight = half;
                    if (pin.belowHeight == 0)
                        pin.belowHeight = half;
                } else {
                    pin.aboveHeight = half;
                    pin.belowHeight = half;
                }
            }
        }
        if (i < m && outputPins[i]->expressionItem)
            rightExtend = qMax(rightExtend, outputPins[i]->expressionItem->getWidth());

        if (i < n && i >= 1) {
            const FunctionBlockPin& pin = *inputPins[i];
            if (i == 1) {
                aboveSum += inputPins[0]->belowHeight;
                belowSum += inputPins[0]->belowHeight;
            }
            if (i < n - 1)
                aboveSum += pin.aboveHeight + pin.belowHeight;
            else
                aboveSum = static_cast<int>(aboveSum + pitch * 0.5 + pin.aboveHeight);
            belowSum += pin.aboveHeight + pin.belowHeight;
        }
    }
    rightExtend += pinLineLength;
    leftExtend += pinLineLength;

    int height = qMax(aboveSum, span) + aboveHeight;
    belowHeight = qMax(belowSum, span) + belowMargin;
    int width = qMax(boxWidth, inCol + outCol + pinNameGap);
    if (iecItem) {
        const QRectF r = iecItem->rect();
        width = qMax(width, static_cast<int>(r.width()) + leftTextMargin + rightTextMargin);
        height = static_cast<int>(verticalGap + r.height() + height);
        belowHeight = static_cast<int>(verticalGap + r.height() + belowHeight);
    }
    setRect(QRectF(m_rect.x(), -aboveHeight, rightExtend + leftExtend + width + 2 * extendLineWidth, height));
    varTextItem->setPos(m_rect.x() + leftExtend + extendLineWidth + width * 0.5, m_rect.y() + varTextHeight);
    calcPinPosition(inputPins, true);
    calcPinPosition(outputPins, false);
    if (iecItem && n > 0) {
        const qreal y = inputPins.last()->lineItem->pos().y() + pitch * 0.5;
        iecItem->setPos(m_rect.x() + leftExtend + extendLineWidth + leftTextMargin, y);
        if (expandItem)
            expandItem->setPos(m_rect.x() + leftExtend + extendLineWidth - expandItem->rect().width(), y);
    }
}

void FunctionBlockItem::calcPinPosition(const QVector<std::shared_ptr<FunctionBlockPin>>& pins, bool input)
{
    if (pins.isEmpty())
        return;
    int y = static_cast<int>(aboveHeight + m_rect.y());
    const qreal rx = m_rect.x();
    const qreal rw = m_rect.width();
    for (int i = 0; i < pins.size(); ++i) {
        FunctionBlockPin& pin = *pins[i];
        LineItem* line = pin.lineItem;
        BaseItem* box = pin.expressionItem;
        if (input) {
            const qreal boxX = leftExtend + rx - pinLineLength + extendLineWidth;
            if (i > 0) {
                y += pins[i - 1]->belowHeight + pin.aboveHeight;
                if (pin.pinRail) {
                    if (box)
                        box->hide();
                    if (line)
                        line->setAcceptDrops(true);
                }
                if (line) {
                    line->setRect(QRectF(rx, -pinLineHeight / 2, pinLineLength, pinLineHeight));
                    line->setPos(boxX, y);
                }
                if (box)
                    box->setPos(boxX, y);
            } else {
                if (box) {
                    box->hide();
                    box->setPos(boxX, y);
                }
                if (line) {
                    line->setRect(QRectF(rx, -pinLineHeight / 2, leftExtend + extendLineWidth, pinLineHeight));
                    line->setPos(rx, y);
                }
            }
        } else {
            if (i > 0) {
                y += singlePinHeight;
                if (line) {
                    line->setRect(QRectF(-pinLineLength, -pinLineHeight / 2, pinLineLength, pinLineHeight));
                    line->setPos(rx + rw - (rightExtend + extendLineWidth - pinLineLength), y);
                }
            } else {
                if (box)
                    box->hide();
                if (line) {
                    line->setRect(QRectF(-(extendLineWidth + rightExtend), -pinLineHeight / 2,
                                         rightExtend + extendLineWidth, pinLineHeight));
                    line->setPos(rx + rw, y);
                }
            }
            if (box)
                box->setPos(rx + rw - rightExtend + pinLineLength - extendLineWidth + box->getWidth(), y);
        }
    }
}

BaseItem* FunctionBlockItem::getLeftLine()
{
    return inputPins.isEmpty() ? nullptr : inputPins.first()->lineItem;
}

BaseItem* FunctionBlockItem::getRightLine() const
{
    return outputPins.isEmpty() ? nullptr : outputPins.first()->lineItem;
}

void FunctionBlockItem::updateRightLine(const QPointF& point)
{
    if (outputPins.isEmpty() || !outputPins.first()->lineItem)
        return;
    stretchRightLine(outputPins.first()->lineItem, point);
}

int FunctionBlockItem::getPinIndex(BaseItem* item) const
{
    for (int i = 0; i < inputPins.size(); ++i) {
        if (inputPins[i]->lineItem == item)
            return i;
    }
    return 0;
}

void FunctionBlockItem::handlePinPowerRail(QGraphicsScene* target, bool add)
{
    if (!target)
        return;
    for (int i = 1; i < inputPins.size(); ++i) {
        PowerRailItem* rail = inputPins[i]->pinRail;
        if (!rail)
            continue;
        if (add && rail->scene() != target)
            target->addItem(rail);
        else if (!add && rail->scene() == target)
            target->removeItem(rail);
    }
}

void FunctionBlockItem::setListPaths(const QList<QList<BaseItem*>>& paths)
{
    listPaths = paths;
    buildItemOfFirst(listPaths);
}

void FunctionBlockItem::buildItemOfFirst(const QList<QList<BaseItem*>>& paths)
{
    for (const auto& path : paths) {
        for (BaseItem* item : path) {
            if (!itemsOfFirst.contains(item->getId()))
                itemsOfFirst.insert(item->getId(), item);
        }
    }
}

void FunctionBlockItem::clearSortAssistant()
{
    firstPinItemWidth = 0;
    listPaths.clear();
    itemsOfFirst.clear();
    secondPinBeginItem = nullptr;
}

bool FunctionBlockItem::setFunctionByLibrary(const LibManager::LibTypeData& entry)
{
    if (entry.funcName.isEmpty())
        return false;
    QVector<std::shared_ptr<FunctionBlockPin>> inputs;
    QVector<std::shared_ptr<FunctionBlockPin>> outputs;
    for (const auto& detail : entry.funcDetailsData) {
        const bool input = detail.declare.compare(QLatin1String("Output"), Qt::CaseInsensitive) != 0;
        auto pin = std::make_shared<FunctionBlockPin>();
        pin->name = detail.paragram;
        if (!detail.type.isEmpty())
            pin->type = detail.type;
        pin->pinAttribute = detail.pinAttribute;
        pin->lineItem = new LineItem(input ? Left : Right, QRectF(), this);
        pin->lineItem->setPinNameByByFunctionBlock(pin->name);
        auto* box = new ExpressionItem(pin->name, input ? InputExpression : OutputExpression, font, this);
        box->setVarDataType(pin->type);
        pin->expressionItem = box;
        (input ? inputs : outputs).append(pin);
    }
    setCallTypeByFunctionBlock(entry.funcType);
    typeName = entry.funcName;
    if (!iecItem && typeName.compare(QLatin1String("execute"), Qt::CaseInsensitive) == 0) {
        iecItem = new IecItem(font, this);
        expandItem = new ExpandItem(this);
        expandItem->hide();
    }
    addPinByFunctionBlock(inputs, true);
    addPinByFunctionBlock(outputs, false);
    return true;
}

void FunctionBlockItem::showVarEditor()
{
    if (callType == QLatin1String("functionblock"))
        varTextItem->showVarEditor();
}

void FunctionBlockItem::setSTCode(const QString& code)
{
    if (!iecItem)
        return;
    stCode = code;
    iecItem->setSTCode(code);
}

void FunctionBlockItem::hideSTCodeEditView()
{
    if (iecItem)
        iecItem->hideSTCodeEditView();
}

void FunctionBlockItem::updateSTCodeEditViewPos()
{
    if (iecItem)
        iecItem->updateSTCodeEditViewPos();
}

void FunctionBlockItem::setSTCodeRegionSize(int width, int height)
{
    if (!iecItem)
        return;
    iecItem->setSTCodeRegionSize(width, height);
    resizeRect();
}

int FunctionBlockItem::getSTCodeRegionWidth() const
{
    return iecItem ? iecItem->getSTCodeRegionWidth() : 0;
}

int FunctionBlockItem::getSTCodeRegionHeight() const
{
    return iecItem ? iecItem->getSTCodeRegionHeight() : 0;
}

void FunctionBlockItem::showHideSTCodeEditViewer(bool show)
{
    if (iecItem)
        iecItem->showHideSTCodeEditViewer(show);
}

void FunctionBlockItem::collectUsedVariables()
{
    if (iecItem)
        iecItem->collectUsedVariables();
}

void FunctionBlockItem::updateExpandState(bool expanded)
{
    if (expandItem)
        expandItem->updateExpandState(expanded);
}

} // namespace ZELEditor

#include "basegraphicsscene.h"

#include "debugmanager.h"
#include "debugmodule.h"
#include "divisionline.h"
#include "helpers/validationExpressions.h"
#include "libmanagerviewer.h"
#include "linkitem.h"
#include "onlinenames.h"
#include "powerrailitem.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"
#include "variablemanager.h"

#include <QAction>
#include <QCoreApplication>
#include <QRegularExpression>

namespace ZELEditor {

namespace {

void deleteOutsideScene(QGraphicsItem* item)
{
    if (item && !item->scene() && !item->parentItem())
        delete item;
}

} // namespace

Section::~Section()
{
    for (BaseItem* item : qAsConst(mapItem))
        deleteOutsideScene(item);
    for (LinkItem* link : qAsConst(listLink))
        deleteOutsideScene(link);
    if (!mapItem.contains(0))
        deleteOutsideScene(powerRail);
    deleteOutsideScene(divisionLine);
}

BaseGraphicsScene::BaseGraphicsScene(QObject* parent, VariableManager* varManager, int fileType,
                                     const QString& deviceName, const QString& fileName, const QString& extraName,
                                     const std::list<std::shared_ptr<ZELStudio::LDParagraph>>& /*paragraphs*/,
                                     ZELLibManage::LibManagerViewer* libManagerViewer, int lanType,
                                     const QString& instName, bool refactorState)
    : QGraphicsScene(parent)
    , varManager(varManager)
    , undoStack(new QUndoStack(this))
    , fileType(fileType)
    , deviceName(deviceName)
    , fileName(fileName)
    , extraName(extraName)
    , instName(instName)
    , libManagerViewer(libManagerViewer)
    , lanType(lanType)
    , refactorState(refactorState)
{
    static bool releaseRegistered = false;
    if (!releaseRegistered && QCoreApplication::instance()) {
        releaseRegistered = true;
        qAddPostRoutine(&BaseGraphicsScene::releaseCopyCache);
    }
    initAction();
}

BaseGraphicsScene::~BaseGraphicsScene()
{
    // Sections first: they delete only their items that are in no scene,
    // and the scene then deletes its own.
    qDeleteAll(listSection);
    listSection.clear();
    clear();
}

QList<BaseItem*>& BaseGraphicsScene::copyCache()
{
    static QList<BaseItem*> cache;
    return cache;
}

void BaseGraphicsScene::releaseCopyCache()
{
    QList<BaseItem*>& cache = copyCache();
    qDeleteAll(cache);
    cache.clear();
}

void BaseGraphicsScene::initAction()
{
    auto* undo = ZELStudio::QSingleton<ZELStudio::ZELUndoManager>::getInstance();
    undoAction = undo->getUndoAction();
    redoAction = undo->getRedoAction();
    cutAction = undo->getCutAction();
    copyAction = undo->getCopyAction();
    pasteAction = undo->getPasteAction();
    selectAllAction = undo->getSelectAllAction();
    addPoint = undo->getAddBreakPointAction();
    delPoint = undo->getDeleteBreakPointAction();
    insertContactAction = new QAction(tr("Insert Conntact"), this);
    insertCoilAction = new QAction(tr("Insert Coil"), this);
    insertBlockAction = new QAction(tr("Insert Block"), this);
    insertBlockAction->setVisible(false);
    insertJumpAction = new QAction(tr("Insert Jump"), this);
    insertJumpAction->setVisible(false);
    contactReverseAction = new QAction(tr("Reverse"), this);
    contactEdgeAction = new QAction(tr("Edge Dectect"), this);
    coilReverseAction = new QAction(tr("Reverse"), this);
    coilFlipAction = new QAction(tr("Set/Reset"), this);
    deleteAction = new QAction(tr("Delete"), this);
    showHideENENOAction = new QAction(tr("Show EN/ENO"), this);
}

void BaseGraphicsScene::setIsEnterDragMode(bool on)
{
    isEnterDragMode = on;
    update();
}

void BaseGraphicsScene::addSection(int index)
{
    auto* section = new Section;
    const int at = qBound(0, index + 1, listSection.size());
    section->top = at == 0 ? 0 : listSection.at(at - 1)->top + listSection.at(at - 1)->height;
    section->inScene = true;
    listSection.insert(at, section);
    if (currentSectionIndex < 0)
        currentSectionIndex = 0;
}

void BaseGraphicsScene::setCurrentItem(BaseItem* item, Section* section)
{
    m_currentBaseItem = item;
    if (section) {
        section->currentItem = item;
        const int index = listSection.indexOf(section);
        if (index >= 0 && index != currentSectionIndex) {
            currentSectionIndex = index;
            emit currentSectionChange(index);
        }
    }
    update();
}

void BaseGraphicsScene::setBreakItem(BaseItem* item)
{
    breakItem = item;
    update();
}

namespace {

bool isTrue(const QString& value)
{
    return value == QLatin1String("TRUE");
}

QString boolText(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

} // namespace

QString BaseGraphicsScene::getItemValue(BaseItem* item, bool flow) const
{
    if (!item || instName.isEmpty())
        return QString();
    const BaseItem::ItemType type = item->getItemType();
    if (type == BaseItem::PowerRail)
        return QStringLiteral("TRUE");
    if (type == BaseItem::Line)
        return getItemValue(item->getBaseParent(), flow);

    QString own;
    if (varManager) {
        QString name;
        if (type == BaseItem::Contact
            && (item->getAttr() == BaseItem::RisingEdge || item->getAttr() == BaseItem::FallingEdge))
            name = item->getEdgeName() + QStringLiteral(".Q");
        else
            name = item->getVarNameExplicit().isEmpty() ? item->getVarName() : item->getVarNameExplicit();
        name = item->onlineLookupName(name);
        if (!name.isEmpty())
            own = varManager->getCurrentVarValue(instName.toUpper(), name.toUpper());
    }
    if (type == BaseItem::Contact && item->getAttr() == BaseItem::Negated
        && (isTrue(own) || own == QLatin1String("FALSE")))
        own = boolText(!isTrue(own));
    if (!flow || (type != BaseItem::Contact && type != BaseItem::Coil && type != BaseItem::FunctionBlock))
        return own;

    // The power arriving from the left: TRUE when any input delivers it,
    // FALSE when some input is known not to, unknown otherwise.
    QString power;
    for (BaseItem* in : item->getItemIn()) {
        const QString value = getItemValue(in, true);
        if (isTrue(value)) {
            power = value;
            break;
        }
        if (value == QLatin1String("FALSE"))
            power = value;
    }
    if (type != BaseItem::Contact)
        return power;
    if (own == QLatin1String("FALSE") || !isTrue(own))
        return own;
    return power;
}

QString BaseGraphicsScene::debugScope(const QString& name) const
{
    return OnlineNames::isGlobalName(name) ? OnlineNames::globalScope() : instName.toUpper();
}

bool BaseGraphicsScene::isForceValue(const QString& name) const
{
    auto* module = ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->getDebugModule();
    return module->isForceValue(deviceName, debugScope(name), name);
}

bool BaseGraphicsScene::isConstantValue(const QString& name) const
{
    auto* module = ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->getDebugModule();
    return module->isConstantValue(deviceName, debugScope(name), name);
}

bool BaseGraphicsScene::isAcceptableDropText(const QString& text) const
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return true;
    static const QRegularExpression path(QStringLiteral("^%1$").arg(ZELStudio::CompositeReg));
    static const QRegularExpression address(QStringLiteral("^%1$").arg(ZELStudio::reVarAddress.pattern()),
                                            QRegularExpression::CaseInsensitiveOption);
    return path.match(trimmed).hasMatch() || address.match(trimmed).hasMatch();
}

void BaseGraphicsScene::recordDrop(int kind, const LibManager::LibTypeData& entry, const QString& text,
                                   BaseItem* target, bool onLine, bool replace)
{
    DropRequest request;
    request.kind = kind;
    request.entry = entry;
    request.text = text;
    request.target = target;
    request.onLine = onLine;
    request.replace = replace;
    dropRequests.append(request);
}

void BaseGraphicsScene::dragDropAdd(int kind, const LibManager::LibTypeData& entry, const QString& text,
                                    BaseItem* target, bool onLine)
{
    recordDrop(kind, entry, text, target, onLine, false);
}

void BaseGraphicsScene::dragDropReplace(const LibManager::LibTypeData& entry, const QString& text, BaseItem* block)
{
    recordDrop(DropFunction, entry, text, block, false, true);
}

void BaseGraphicsScene::handleBreakPoint(BaseItem* item, bool set)
{
    if (!item)
        return;
    item->setBreakPoint(set);
    item->update();
}

void BaseGraphicsScene::searchCrossReference(const QString& name)
{
    crossReferenceRequests.append(name);
}

bool BaseGraphicsScene::isFunctionBlock(const QString& typeName) const
{
    return ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->isFunctionBlockTypeByPou(deviceName,
                                                                                                       typeName);
}

QString BaseGraphicsScene::getFunctionHelpLink(const QString&) const
{
    // The library panel offers no help links yet.
    return QString();
}

void BaseGraphicsScene::jumpFunctionHelpLink(const QString&) {}

} // namespace ZELEditor

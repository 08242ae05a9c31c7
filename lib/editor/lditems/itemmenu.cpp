#include "itemmenu.h"

#include "basegraphicsscene.h"

#include <QCoreApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>

namespace ZELEditor {
namespace ItemMenu {

namespace {

// The entry is looked up under the context of the item that shows the menu;
// listing it once per item lets lupdate extract each of them.
[[maybe_unused]] const char* const kCrossReferenceTexts[] = {
    QT_TRANSLATE_NOOP("ZELEditor::CoilItem", "Browse for cross references"),
    QT_TRANSLATE_NOOP("ZELEditor::ContactItem", "Browse for cross references"),
    QT_TRANSLATE_NOOP("ZELEditor::ExpressionItem", "Browse for cross references"),
    QT_TRANSLATE_NOOP("ZELEditor::FunctionBlockItem", "Browse for cross references"),
    QT_TRANSLATE_NOOP("ZELEditor::OutputItem", "Browse for cross references"),
    QT_TRANSLATE_NOOP("ZELEditor::TextItem", "Browse for cross references"),
};

void addIfSet(QMenu& menu, QAction* action)
{
    if (action)
        menu.addAction(action);
}

} // namespace

void addEditActions(QMenu& menu, const BaseGraphicsScene* scene, bool withDelete, QAction* extra)
{
    addIfSet(menu, scene->getUndoAction());
    addIfSet(menu, scene->getRedoAction());
    menu.addSeparator();
    addIfSet(menu, scene->getCutAction());
    addIfSet(menu, scene->getCopyAction());
    addIfSet(menu, scene->getPasteAction());
    if (withDelete)
        addIfSet(menu, scene->getDeleteAction());
    addIfSet(menu, extra);
    menu.addSeparator();
    addIfSet(menu, scene->getSelectAllAction());
}

void addBreakpointActions(QMenu& menu, const BaseGraphicsScene* scene)
{
    addIfSet(menu, scene->getAddPoint());
    addIfSet(menu, scene->getDelPoint());
    menu.addSeparator();
}

void addInsertActions(QMenu& menu, const BaseGraphicsScene* scene)
{
    menu.addSeparator();
    addIfSet(menu, scene->getInsertContactAction());
    addIfSet(menu, scene->getInsertCoilAction());
    addIfSet(menu, scene->getInsertBlockAction());
    addIfSet(menu, scene->getInsertJumpAction());
}

void addCrossReference(QMenu& menu, BaseItem* item, const char* context)
{
    QAction* action = menu.addAction(QCoreApplication::translate(context, "Browse for cross references"));
    action->setShortcut(QKeySequence());
    QObject::connect(action, &QAction::triggered, item, &BaseItem::handleCrossReference);
}

void execOperandMenu(QGraphicsSceneContextMenuEvent* event, BaseGraphicsScene* scene, BaseItem* item,
                     bool breakpoints, const char* context)
{
    QMenu menu;
    if (scene->getInstName().isEmpty()) {
        addEditActions(menu, scene, true);
        menu.addSeparator();
    } else if (breakpoints) {
        addBreakpointActions(menu, scene);
    }
    addCrossReference(menu, item, context);
    menu.exec(event->screenPos());
}

} // namespace ItemMenu
} // namespace ZELEditor

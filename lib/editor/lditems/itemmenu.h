#pragma once

// The pieces every item context menu is made of, from the scene's shared
// actions (an action the program never registered is left out).

#include <QString>

class QGraphicsSceneContextMenuEvent;
class QAction;
class QMenu;
class QObject;

namespace ZELEditor {

class BaseGraphicsScene;
class BaseItem;

namespace ItemMenu {

// Undo, Redo, separator, Cut, Copy, Paste, [Delete], [extra], separator,
// Select All.
void addEditActions(QMenu& menu, const BaseGraphicsScene* scene, bool withDelete, QAction* extra = nullptr);
// The scene's add- and delete-breakpoint actions and a separator.
void addBreakpointActions(QMenu& menu, const BaseGraphicsScene* scene);
// Separator, Insert Contact, Insert Coil, Insert Block, Insert Jump.
void addInsertActions(QMenu& menu, const BaseGraphicsScene* scene);
// The menu of an output or expression box: offline the edit actions,
// online the breakpoint actions when `breakpoints`; then the cross
// reference entry. Runs it at the event's position.
void execOperandMenu(QGraphicsSceneContextMenuEvent* event, BaseGraphicsScene* scene, BaseItem* item,
                     bool breakpoints, const char* context);
// "Browse for cross references", connected to the item's slot; the text is
// translated in the context of `context`.
void addCrossReference(QMenu& menu, BaseItem* item, const char* context);

} // namespace ItemMenu

} // namespace ZELEditor

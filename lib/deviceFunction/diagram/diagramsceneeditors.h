#pragma once

// What both diagram views do with the blocks of a scene: find them by node
// id, tell a press on a block from one elsewhere, and end editing in every
// embedded line edit as a loss of focus would.

#include <QHash>
#include <QString>

class DiagramNodeItem;
class QGraphicsItem;
class QGraphicsScene;

namespace DiagramSceneEditors {

// The scene's "param" blocks by node id, empty ids skipped; walked in
// descending stacking order, a later block replaces an earlier one.
QHash<QString, DiagramNodeItem*> paramItemsById(const QGraphicsScene* scene);
// True when the item or one of its ancestors is a proxy widget (a block).
bool isProxyEditorItem(const QGraphicsItem* item);
// Every line edit inside a proxy widget of the scene loses selection and
// focus through a synchronous focus-out event and takes its unfocused look;
// then the scene has no focus item.
void releaseSceneEditorsFocus(QGraphicsScene* scene);

} // namespace DiagramSceneEditors

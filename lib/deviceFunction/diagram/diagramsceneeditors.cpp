#include "diagramsceneeditors.h"

#include "diagramnodeitem.h"
#include "inputLineEdit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

namespace DiagramSceneEditors {

QHash<QString, DiagramNodeItem*> paramItemsById(const QGraphicsScene* scene)
{
    QHash<QString, DiagramNodeItem*> byId;
    if (!scene)
        return byId;
    for (QGraphicsItem* item : scene->items(Qt::DescendingOrder)) {
        auto* block = dynamic_cast<DiagramNodeItem*>(item);
        if (block && block->nodeDef().type == QLatin1String("param") && !block->nodeDef().id.isEmpty())
            byId.insert(block->nodeDef().id, block);
    }
    return byId;
}

bool isProxyEditorItem(const QGraphicsItem* item)
{
    for (const QGraphicsItem* at = item; at; at = at->parentItem()) {
        if (at->isWidget() && dynamic_cast<const QGraphicsProxyWidget*>(at))
            return true;
    }
    return false;
}

void releaseSceneEditorsFocus(QGraphicsScene* scene)
{
    if (!scene)
        return;
    for (QGraphicsItem* item : scene->items(Qt::DescendingOrder)) {
        auto* proxy = item->isWidget() ? dynamic_cast<QGraphicsProxyWidget*>(item) : nullptr;
        if (!proxy || !proxy->widget())
            continue;
        for (InputLineEdit* edit : proxy->widget()->findChildren<InputLineEdit*>()) {
            edit->deselect();
            QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(edit, &focusOut);
            edit->clearFocus();
            edit->applyFocusOutAppearance();
        }
        proxy->clearFocus();
    }
    scene->setFocusItem(nullptr, Qt::OtherFocusReason);
    scene->clearFocus();
}

} // namespace DiagramSceneEditors

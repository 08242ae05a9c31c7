#include "diagrammodel.h"

const DiagramNodeDef* DiagramModel::findNode(const QString& id) const
{
    for (const DiagramNodeDef& node : nodes) {
        if (node.id == id)
            return &node;
    }
    return nullptr;
}

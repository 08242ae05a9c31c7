#include "diagramtext.h"

#include "diagrammodel.h"
#include "loopdiagrammodel.h"

#include <QCoreApplication>

QString DiagramText::translate(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QByteArray utf8 = text.toUtf8();
    return QCoreApplication::translate("DiagramText", utf8.constData());
}

namespace {

template <typename Node>
void localizeNodes(QList<Node>& nodes)
{
    for (Node& node : nodes) {
        node.title = DiagramText::translate(node.title);
        node.label = DiagramText::translate(node.label);
        node.buttonText = DiagramText::translate(node.buttonText);
    }
}

} // namespace

void DiagramText::localizeModel(DiagramModel* model)
{
    if (model)
        localizeNodes(model->nodes);
}

void DiagramText::localizeModel(LoopDiagramModel* model)
{
    if (!model)
        return;
    localizeNodes(model->nodes);
    for (LoopConnectionDef& wire : model->connections)
        wire.wireLabel = translate(wire.wireLabel);
}

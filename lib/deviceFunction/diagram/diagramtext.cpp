#include "diagramtext.h"

#include "diagrammodel.h"

#include <QCoreApplication>

QString DiagramText::translate(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QByteArray utf8 = text.toUtf8();
    return QCoreApplication::translate("DiagramText", utf8.constData());
}

void DiagramText::localizeModel(DiagramModel* model)
{
    if (!model)
        return;
    for (DiagramNodeDef& node : model->nodes) {
        node.title = translate(node.title);
        node.label = translate(node.label);
        node.buttonText = translate(node.buttonText);
    }
}

#include "diagramconfigparser.h"

#include "diagrammodel.h"
#include "diagramjson.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace DiagramJson;

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

QString configText(const char* text)
{
    return QCoreApplication::translate("DiagramConfig", text);
}

double readLength(const QJsonObject& object, const char* key, double fallback)
{
    return DiagramJson::readLength(object, key, fallback, QStringLiteral("limit diagram layout"));
}

DiagramNodeDef readNode(const QJsonObject& object)
{
    DiagramNodeDef def;
    readBlockKeys(object, &def);
    def.label = readString(object, "label", QStringLiteral("Min"));
    return def;
}

DiagramLayerDef readLayer(const QJsonObject& object)
{
    DiagramLayerDef layer;
    layer.nodes = readStringList(object.value(QLatin1String("nodes")));
    layer.placement = readString(object, "placement", layer.placement);
    for (const QJsonValue& entry : object.value(QLatin1String("placements")).toArray()) {
        const QJsonObject rule = entry.toObject();
        DiagramNodePlacement placement;
        placement.node = readString(rule, "node", QString());
        placement.between = readStringList(rule.value(QLatin1String("between")));
        placement.align = readString(rule, "align", QString());
        layer.placements.append(placement);
    }
    return layer;
}

DiagramEdgeDef readEdge(const QJsonObject& object)
{
    DiagramEdgeDef edge;
    const QJsonValue from = object.value(QLatin1String("from"));
    if (from.isString()) {
        if (!from.toString().isEmpty())
            edge.from = QStringList{from.toString()};
    } else {
        edge.from = readStringList(from);
    }
    edge.to = readString(object, "to", edge.to);
    edge.type = readString(object, "type", edge.type);
    return edge;
}

} // namespace

bool DiagramConfigParser::loadFromFile(const QString& path, DiagramModel* model, QString* error)
{
    if (!model)
        return fail(error, configText(QT_TRANSLATE_NOOP("DiagramConfig", "Model is null")));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, configText(QT_TRANSLATE_NOOP("DiagramConfig", "File open failed")) + QStringLiteral(": ") + path);
    return loadFromJson(file.readAll(), model, error);
}

bool DiagramConfigParser::loadFromJson(const QByteArray& json, DiagramModel* model, QString* error)
{
    if (!model)
        return fail(error, configText(QT_TRANSLATE_NOOP("DiagramConfig", "Model is null")));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(error, configText(QT_TRANSLATE_NOOP("DiagramConfig", "Json parse error")) + QStringLiteral(": ") + parseError.errorString());

    *model = DiagramModel();
    const QJsonObject root = document.object();

    const QJsonObject layout = root.value(QLatin1String("layout")).toObject();
    if (layout.isEmpty())
        return fail(error, configText(QT_TRANSLATE_NOOP("DiagramConfig", "Missing layout section")));
    model->templateName = readString(layout, "template", model->templateName);
    model->sceneWidth = readLength(layout, "sceneWidth", model->sceneWidth);
    model->topMargin = readLength(layout, "topMargin", model->topMargin);
    model->sideMargin = readLength(layout, "sideMargin", model->sideMargin);
    model->verticalLineLength = readLength(layout, "verticalLineLength", model->verticalLineLength);
    model->verticalStubLength = readLength(layout, "verticalStubLength", model->verticalStubLength);
    model->arrowSize = readLength(layout, "arrowSize", model->arrowSize);
    model->horizontalSpacing = readLength(layout, "horizontalSpacing", model->horizontalSpacing);

    const QJsonObject style = root.value(QLatin1String("style")).toObject();
    if (!style.isEmpty()) {
        model->nodeBorderColor = readString(style, "nodeBorderColor", model->nodeBorderColor);
        model->titleHeight = readInt(style, "titleHeight", model->titleHeight);
        model->editHeight = readInt(style, "editHeight", model->editHeight);
        model->connectorColor = readString(style, "connectorColor", model->connectorColor);
    }

    const QJsonArray nodes = root.value(QLatin1String("nodes")).toArray();
    if (nodes.isEmpty())
        return fail(error, configText(QT_TRANSLATE_NOOP("DiagramConfig", "Missing nodes section")));
    for (const QJsonValue& entry : nodes) {
        const DiagramNodeDef def = readNode(entry.toObject());
        if (def.id.isEmpty() || def.type.isEmpty())
            return fail(error, configText(QT_TRANSLATE_NOOP("DiagramConfig", "Invalid node definition")));
        model->nodes.append(def);
    }

    const QJsonArray layers = root.value(QLatin1String("layers")).toArray();
    if (layers.isEmpty())
        return fail(error, configText(QT_TRANSLATE_NOOP("DiagramConfig", "Missing layers section")));
    for (const QJsonValue& entry : layers) {
        const DiagramLayerDef layer = readLayer(entry.toObject());
        if (layer.nodes.isEmpty())
            return fail(error, configText(QT_TRANSLATE_NOOP("DiagramConfig", "Layer contains no nodes")));
        model->layers.append(layer);
    }

    const QJsonArray edges = root.value(QLatin1String("edges")).toArray();
    if (edges.isEmpty())
        return fail(error, configText(QT_TRANSLATE_NOOP("DiagramConfig", "Missing edges section")));
    for (const QJsonValue& entry : edges) {
        const DiagramEdgeDef edge = readEdge(entry.toObject());
        if (edge.from.isEmpty() || edge.to.isEmpty())
            return fail(error, configText(QT_TRANSLATE_NOOP("DiagramConfig", "Invalid edge definition")));
        model->edges.append(edge);
    }
    return model->isValid();
}

#include "loopconfigparser.h"

#include "diagramjson.h"
#include "log.h"
#include "loopdiagrammodel.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVector>

namespace {

using namespace DiagramJson;

bool fail(QString* errorText, const QString& message)
{
    if (errorText)
        *errorText = message;
    return false;
}

double readLength(const QJsonObject& object, const char* key, double fallback)
{
    return DiagramJson::readLength(object, key, fallback, QStringLiteral("loop diagram"));
}

void readLayout(const QJsonObject& object, LoopLayoutRule* layout)
{
    layout->sceneWidth = readLength(object, "sceneWidth", layout->sceneWidth);
    layout->sceneHeight = readLength(object, "sceneHeight", layout->sceneHeight);
    layout->columnSpacing = readLength(object, "columnSpacing", layout->columnSpacing);
    layout->rowSpacing = readLength(object, "rowSpacing", layout->rowSpacing);
    layout->leftMargin = readLength(object, "leftMargin", layout->leftMargin);
    layout->topMargin = readLength(object, "topMargin", layout->topMargin);
    layout->lineStubLength = readLength(object, "lineStubLength", layout->lineStubLength);
    layout->arrowSize = readLength(object, "arrowSize", layout->arrowSize);
    layout->compactStackLineGap = readLength(object, "compactStackLineGap", layout->compactStackLineGap);
}

void readStyle(const QJsonObject& object, LoopStyleRule* style)
{
    style->nodeBorderColor = readString(object, "nodeBorderColor", style->nodeBorderColor);
    style->connectorColor = readString(object, "connectorColor", style->connectorColor);
    style->titleHeight = readInt(object, "titleHeight", style->titleHeight);
    style->editHeight = readInt(object, "editHeight", style->editHeight);
    int minWidth = readInt(object, "nodeMinWidth", style->nodeMinWidth);
    const int limit = int(kMaxLayoutLength);
    if (minWidth > limit || minWidth < -limit) {
        const int clamped = minWidth > 0 ? limit : -limit;
        ZELLogger::writeLogInfo(
            1, QStringLiteral("loop diagram \"nodeMinWidth\" = %1 clamped to %2").arg(minWidth).arg(clamped), false);
        minWidth = clamped;
    }
    style->nodeMinWidth = minWidth > 0 ? minWidth : 200;
}

LoopNodeDef readNode(const QJsonObject& object)
{
    LoopNodeDef node;
    readBlockKeys(object, &node);
    node.label = readString(object, "label", node.title);
    node.hidden = readBool(object, "hidden", node.hidden);
    node.inputs = readStringList(object.value(QLatin1String("inputs")));
    node.inputSides = readStringList(object.value(QLatin1String("inputSides")));
    node.layoutRole = readString(object, "layoutRole", node.layoutRole);
    return node;
}

LoopConnectionDef readConnection(const QJsonObject& object)
{
    LoopConnectionDef wire;
    wire.from = readString(object, "from", wire.from);
    wire.to = readString(object, "to", wire.to);
    wire.type = readString(object, "type", QStringLiteral("forward"));
    wire.toPort = readInt(object, "toPort", -1);
    wire.entrySide = readString(object, "entrySide", wire.entrySide);
    wire.wireLabel = readString(object, "wireLabel", wire.wireLabel);
    wire.route = readString(object, "route", wire.route);
    wire.viaNode = readString(object, "viaNode", wire.viaNode);
    wire.altFromIfHidden = readString(object, "altFromIfHidden", wire.altFromIfHidden);
    wire.spurSumIds = readStringList(object.value(QLatin1String("spurSumIds")));
    wire.branchRefId = readString(object, "branchRefId", wire.branchRefId);
    wire.implicitToId = readString(object, "implicitToId", wire.implicitToId);
    return wire;
}

QJsonArray arrayAt(const QJsonObject& root, const char* key)
{
    return root.value(QLatin1String(key)).toArray();
}

void readOptionalSections(const QJsonObject& root, LoopDiagramModel* model)
{
    for (const QJsonValue& entry : arrayAt(root, "visibilityRules")) {
        const QJsonObject object = entry.toObject();
        LoopVisibilityRule rule;
        rule.nodeId = readString(object, "nodeId", QString());
        rule.watchBinding = readString(object, "watchBinding", QString());
        rule.showWhen = readStringList(object.value(QLatin1String("showWhen")));
        if (!rule.nodeId.isEmpty() && !rule.watchBinding.isEmpty())
            model->visibilityRules.append(rule);
    }

    for (const QJsonValue& entry : arrayAt(root, "compactStacks")) {
        LoopCompactStack stack;
        if (entry.isArray())
            stack.nodes = readStringList(entry);
        else if (entry.isObject())
            stack.nodes = readStringList(entry.toObject().value(QLatin1String("nodes")));
        if (stack.nodes.size() >= 2)
            model->compactStacks.append(stack);
    }

    const QJsonObject hints = root.value(QLatin1String("layoutHints")).toObject();
    if (!hints.isEmpty()) {
        LoopLayoutHints& target = model->layoutHints;
        target.feedbackOutputNode = readString(hints, "feedbackOutputNode", target.feedbackOutputNode);
        target.placeFeedbackLabel = readBool(hints, "placeFeedbackLabel", target.placeFeedbackLabel);
        target.feedbackBusGap = readLength(hints, "feedbackBusGap", target.feedbackBusGap);
        for (const QJsonValue& entry : arrayAt(hints, "alignedHiddenOutputs")) {
            const QJsonObject object = entry.toObject();
            LoopAlignedHiddenOutputDef pair;
            pair.from = readString(object, "from", QString());
            pair.to = readString(object, "to", QString());
            if (!pair.from.isEmpty() && !pair.to.isEmpty())
                target.alignedHiddenOutputs.append(pair);
        }
    }

    for (const QJsonValue& entry : arrayAt(root, "alignments")) {
        const QJsonObject object = entry.toObject();
        LoopAlignmentDef alignment;
        alignment.op = readString(object, "op", QString());
        alignment.target = readString(object, "target", QString());
        alignment.refs = readStringList(object.value(QLatin1String("refs")));
        alignment.ref = readString(object, "ref", QString());
        alignment.gap = readReal(object, "gap", alignment.gap);
        if (alignment.op.isEmpty())
            continue;
        if (alignment.op == QLatin1String("repackCompactStacks") || !alignment.target.isEmpty())
            model->alignments.append(alignment);
    }

    // Built once: stacks may name every node of a large file.
    QHash<QString, QVector<int>> nodesById;
    const QJsonArray busStacks = arrayAt(root, "feedbackBusStacks");
    if (!busStacks.isEmpty()) {
        for (int i = 0; i < model->nodes.size(); ++i)
            nodesById[model->nodes.at(i).id].append(i);
    }
    for (const QJsonValue& entry : busStacks) {
        const QJsonObject object = entry.toObject();
        LoopFeedbackBusStackDef stack;
        stack.anchor = readString(object, "anchor", QString());
        stack.nodes = readStringList(object.value(QLatin1String("nodes")));
        if (stack.anchor.isEmpty() || stack.nodes.isEmpty())
            continue;
        model->feedbackBusStacks.append(stack);
        // A role written in the file is never replaced.
        for (const QString& id : stack.nodes) {
            for (const int i : nodesById.value(id)) {
                LoopNodeDef& node = model->nodes[i];
                if (node.layoutRole.isEmpty())
                    node.layoutRole = QStringLiteral("feedbackBusStack");
            }
        }
    }
}

} // namespace

bool LoopConfigParser::loadFromFile(const QString& path, LoopDiagramModel* model, QString* errorText)
{
    if (!model)
        return fail(errorText, QStringLiteral("model is null"));
    QFile file(path);
    const QString cannotOpen = QStringLiteral("cannot open config file: %1").arg(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(errorText, cannotOpen);
    if (file.size() > kMaxFileSize) {
        ZELLogger::writeLogInfo(
            1, QStringLiteral("loop diagram file %1 refused: %2 bytes, at most %3").arg(path).arg(file.size()).arg(kMaxFileSize),
            false);
        return fail(errorText, cannotOpen);
    }
    return loadFromJson(file.readAll(), model, errorText);
}

bool LoopConfigParser::loadFromJson(const QByteArray& bytes, LoopDiagramModel* model, QString* errorText)
{
    if (!model)
        return fail(errorText, QStringLiteral("model is null"));
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(errorText, QStringLiteral("json parse error: %1").arg(parseError.errorString()));

    *model = LoopDiagramModel();
    const QJsonObject root = document.object();
    model->loopKind = readString(root, "loopKind", model->loopKind);
    readLayout(root.value(QLatin1String("layout")).toObject(), &model->layout);
    readStyle(root.value(QLatin1String("style")).toObject(), &model->style);

    const QJsonArray nodes = arrayAt(root, "nodes");
    if (nodes.isEmpty())
        return fail(errorText, QStringLiteral("missing nodes section"));
    for (const QJsonValue& entry : nodes) {
        const LoopNodeDef node = readNode(entry.toObject());
        if (node.id.isEmpty() || node.type.isEmpty())
            return fail(errorText, QStringLiteral("invalid loop node definition"));
        model->nodes.append(node);
    }

    const QJsonArray columns = arrayAt(root, "columns");
    if (columns.isEmpty())
        return fail(errorText, QStringLiteral("missing columns section"));
    for (const QJsonValue& entry : columns) {
        LoopColumnDef column;
        column.nodes = readStringList(entry.toObject().value(QLatin1String("nodes")));
        if (column.nodes.isEmpty())
            return fail(errorText, QStringLiteral("column contains no nodes"));
        model->columns.append(column);
    }

    for (const QJsonValue& entry : arrayAt(root, "connections")) {
        const LoopConnectionDef wire = readConnection(entry.toObject());
        if (wire.from.isEmpty() || wire.to.isEmpty())
            return fail(errorText, QStringLiteral("invalid loop connection definition"));
        model->connections.append(wire);
    }

    readOptionalSections(root, model);
    return model->isValid();
}

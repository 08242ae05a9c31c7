#include "loopdiagrammodel.h"

#include <QMap>
#include <QSet>

namespace {

// The members of a stack sorted into the always visible ones (stack order)
// and the conditional ones grouped by the parameter they watch (the map
// keeps the groups in ascending binding order).
struct StackClasses {
    QStringList fixed;
    QMap<QString, QStringList> groups;
};

StackClasses classify(const LoopDiagramModel& model, const QStringList& stackNodeIds)
{
    StackClasses classes;
    for (const QString& id : stackNodeIds) {
        const LoopNodeDef* node = model.findNode(id);
        if (!node || node->hidden)
            continue;
        const LoopVisibilityRule* rule = model.findVisibilityRule(id);
        if (!rule || rule->showWhen.isEmpty())
            classes.fixed.append(id);
        else
            classes.groups[rule->watchBinding].append(id);
    }
    return classes;
}

QSet<QString> groupValues(const LoopDiagramModel& model, const QStringList& group)
{
    QSet<QString> values;
    for (const QString& id : group) {
        for (const QString& value : model.findVisibilityRule(id)->showWhen)
            values.insert(value);
    }
    return values;
}

// The group's members, in stack order, that this value shows.
QStringList shownFor(const LoopDiagramModel& model, const QStringList& group, const QString& value)
{
    QStringList shown;
    for (const QString& id : group) {
        if (model.findVisibilityRule(id)->showWhen.contains(value))
            shown.append(id);
    }
    return shown;
}

int groupSlots(const LoopDiagramModel& model, const QStringList& group)
{
    int best = 0;
    for (const QString& value : groupValues(model, group))
        best = qMax(best, int(shownFor(model, group, value).size()));
    return best;
}

} // namespace

const LoopNodeDef* LoopDiagramModel::findNode(const QString& id) const
{
    for (const LoopNodeDef& node : nodes) {
        if (node.id == id)
            return &node;
    }
    return nullptr;
}

const LoopVisibilityRule* LoopDiagramModel::findVisibilityRule(const QString& nodeId) const
{
    for (const LoopVisibilityRule& rule : visibilityRules) {
        if (rule.nodeId == nodeId)
            return &rule;
    }
    return nullptr;
}

int LoopDiagramModel::maxConcurrentVisibleCount(const QStringList& stackNodeIds) const
{
    const StackClasses classes = classify(*this, stackNodeIds);
    int count = classes.fixed.size();
    for (const QStringList& group : classes.groups)
        count += groupSlots(*this, group);
    return count;
}

int LoopDiagramModel::layoutSlotIndex(const QString& nodeId, const QStringList& stackNodeIds) const
{
    const StackClasses classes = classify(*this, stackNodeIds);
    const int fixedIndex = classes.fixed.indexOf(nodeId);
    if (fixedIndex >= 0)
        return fixedIndex;
    int slot = classes.fixed.size();
    for (const QStringList& group : classes.groups) {
        if (!group.contains(nodeId)) {
            slot += groupSlots(*this, group);
            continue;
        }
        int best = 0;
        for (const QString& value : groupValues(*this, group))
            best = qMax(best, int(shownFor(*this, group, value).indexOf(nodeId)));
        return slot + best;
    }
    return 0;
}

DiagramNodeDef toDiagramNodeDef(const LoopNodeDef& node)
{
    DiagramNodeDef def;
    def.id = node.id;
    def.type = QStringLiteral("param");
    def.title = node.title;
    def.value = node.value;
    def.readOnly = node.readOnly;
    def.valueBinding = node.valueBinding;
    def.editorType = node.editorType;
    def.unit = node.unit;
    def.showUnit = node.showUnit;
    def.buttonText = node.buttonText;
    def.options = node.options;
    def.minimum = node.minimum;
    def.maximum = node.maximum;
    def.step = node.step;
    def.decimals = node.decimals;
    def.showSpinButtons = node.showSpinButtons;
    return def;
}

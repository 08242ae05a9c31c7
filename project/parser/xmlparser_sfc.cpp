// PLCopen XML bodies in Sequential Function Chart: steps, transitions with
// their condition variables, action blocks, divergences, convergences and
// jumps, written in ascending local id and read back into a chart.

#include "parser/xmldom.h"
#include "parser/xmlparser.h"
#include "xmlbounds.h"

#include <QScopeGuard>

namespace ZELStudio {

using namespace XmlDom;

namespace {

QString idText(unsigned long long id)
{
    return QString::number(id);
}

QDomElement appendChartElement(QDomDocument& doc, QDomElement& parent, const QString& tag, const SFCElement& element)
{
    QDomElement result = append(doc, parent, tag);
    result.setAttribute(QStringLiteral("localId"), idText(element.localId));
    return result;
}

void appendConnections(QDomDocument& doc, QDomElement& parent, const LocalIdSet& ids)
{
    QDomElement point = append(doc, parent, QStringLiteral("connectionPointIn"));
    for (const unsigned long long id : ids) {
        QDomElement connection = append(doc, point, QStringLiteral("connection"));
        connection.setAttribute(QStringLiteral("refLocalId"), idText(id));
    }
}

void appendPositionOf(QDomDocument& doc, QDomElement& element, const SFCElement& chartElement)
{
    appendPosition(doc, element, QStringLiteral("position"), chartElement.position.x(), chartElement.position.y());
}

QPoint readPosition(const XmlElement& element, const char* tag)
{
    const XmlElement position = element.firstChildElement(QLatin1String(tag));
    return QPoint(toInt(position.attribute(QStringLiteral("x"))), toInt(position.attribute(QStringLiteral("y"))));
}

void readHeader(const XmlElement& element, SFCElement& chartElement, qint32 kind)
{
    chartElement.kind = kind;
    chartElement.localId = toULongLong(element.attribute(QStringLiteral("localId")));
    chartElement.position = readPosition(element, "position");
}

void readConnections(const XmlElement& element, LocalIdSet& ids)
{
    const QList<XmlElement> connections = XmlBounds::everyBelow(element, QStringLiteral("connection"));
    for (int i = 0; i < connections.size(); ++i)
        ids.insert(toULongLong(connections.at(i).attribute(QStringLiteral("refLocalId"))));
}

} // namespace

void XmlParser::saveSFCStepElement(QDomDocument& doc, QDomElement& parent, std::shared_ptr<StepElement> step)
{
    if (!step)
        return;
    QDomElement element = appendChartElement(doc, parent, QStringLiteral("step"), *step);
    if (!step->initialStep.isEmpty())
        element.setAttribute(QStringLiteral("initialStep"), step->initialStep);
    element.setAttribute(QStringLiteral("name"), step->name);
    appendPositionOf(doc, element, *step);
    appendConnections(doc, element, step->refLocalIds);
}

void XmlParser::saveSFCTransElement(QDomDocument& doc, QDomElement& parent,
                                    std::shared_ptr<TransitionElement> transition)
{
    if (!transition)
        return;
    QDomElement element = appendChartElement(doc, parent, QStringLiteral("transition"), *transition);
    appendPositionOf(doc, element, *transition);
    appendConnections(doc, element, transition->refLocalIds);
    QDomElement condition = append(doc, element, QStringLiteral("condition"));
    appendConnections(doc, condition, transition->inVariables);
}

void XmlParser::saveSFCInVariableElement(QDomDocument& doc, QDomElement& parent,
                                         std::shared_ptr<InVariableElement> variable)
{
    if (!variable)
        return;
    QDomElement element = appendChartElement(doc, parent, QStringLiteral("inVariable"), *variable);
    appendPositionOf(doc, element, *variable);
    QDomElement expression = append(doc, element, QStringLiteral("expression"));
    if (!variable->expression.isEmpty())
        expression.appendChild(doc.createTextNode(variable->expression));
}

void XmlParser::saveSFCActionBlockElement(QDomDocument& doc, QDomElement& parent,
                                          std::shared_ptr<ActionBlockElement> actionBlock)
{
    if (!actionBlock)
        return;
    QDomElement element = appendChartElement(doc, parent, QStringLiteral("actionBlock"), *actionBlock);
    appendPositionOf(doc, element, *actionBlock);
    appendConnections(doc, element, actionBlock->refLocalIds);
    for (const auto& action : actionBlock->actions) {
        if (!action)
            continue;
        QDomElement actionElement = appendChartElement(doc, element, QStringLiteral("action"), *action);
        // An empty qualifier is no valid value; readers take a missing
        // one as empty, and other tools as "N".
        if (!action->qualifier.isEmpty())
            actionElement.setAttribute(QStringLiteral("qualifier"), action->qualifier);
        actionElement.setAttribute(QStringLiteral("indicator"), action->indicator);
        appendPosition(doc, actionElement, QStringLiteral("relPosition"), action->position.x(), action->position.y());
        // An action that came as the block's own body goes back as one.
        const auto own = m_inlineActions.find(action->reference.toUpper());
        if (own != m_inlineActions.end() && isInlineActionName(action->reference, actionBlock->localId)) {
            QDomElement body = append(doc, actionElement, QStringLiteral("inline"));
            saveExtraBody(doc, body, *own->second);
            continue;
        }
        QDomElement reference = append(doc, actionElement, QStringLiteral("reference"));
        reference.setAttribute(QStringLiteral("name"), action->reference);
    }
}

void XmlParser::saveSFCBranchElement(QDomDocument& doc, QDomElement& parent, std::shared_ptr<BranchElement> branch)
{
    if (!branch)
        return;
    QString tag;
    switch (branch->kind) {
    case SelectionDivergenceKind:
        tag = QStringLiteral("selectionDivergence");
        break;
    case SelectionConvergenceKind:
        tag = QStringLiteral("selectionConvergence");
        break;
    case SimultaneousDivergenceKind:
        tag = QStringLiteral("simultaneousDivergence");
        break;
    case SimultaneousConvergenceKind:
        tag = QStringLiteral("simultaneousConvergence");
        break;
    default:
        return;
    }
    QDomElement element = append(doc, parent, tag);
    if (branch->kind == SimultaneousDivergenceKind)
        element.setAttribute(QStringLiteral("name"), branch->name);
    element.setAttribute(QStringLiteral("localId"), idText(branch->localId));
    appendPositionOf(doc, element, *branch);
    appendConnections(doc, element, branch->refLocalIds);
}

void XmlParser::saveSFCJumpElement(QDomDocument& doc, QDomElement& parent, std::shared_ptr<JumpStepElement> jump)
{
    if (!jump)
        return;
    QDomElement element = appendChartElement(doc, parent, QStringLiteral("jumpStep"), *jump);
    element.setAttribute(QStringLiteral("targetName"), jump->targetName);
    appendPositionOf(doc, element, *jump);
    appendConnections(doc, element, jump->refLocalIds);
}

void XmlParser::saveSFCBody(QDomDocument& doc, QDomElement& body, std::shared_ptr<SFCElementMap> chart)
{
    QDomElement sfc = append(doc, body, QStringLiteral("SFC"));
    // An SFC POU without a chart is written with an empty one.
    if (!chart)
        return;
    for (const auto& entry : chart->elements) {
        const auto& element = entry.second;
        if (!element)
            continue;
        switch (element->kind) {
        case StepKind:
            saveSFCStepElement(doc, sfc, sfcElementCast<StepElement>(element));
            break;
        case TransitionKind:
            saveSFCTransElement(doc, sfc, sfcElementCast<TransitionElement>(element));
            break;
        case InVariableKind:
            saveSFCInVariableElement(doc, sfc, sfcElementCast<InVariableElement>(element));
            break;
        case ActionBlockKind:
            saveSFCActionBlockElement(doc, sfc, sfcElementCast<ActionBlockElement>(element));
            break;
        case SelectionDivergenceKind:
        case SelectionConvergenceKind:
        case SimultaneousDivergenceKind:
        case SimultaneousConvergenceKind:
            saveSFCBranchElement(doc, sfc, sfcElementCast<BranchElement>(element));
            break;
        case JumpStepKind:
            saveSFCJumpElement(doc, sfc, sfcElementCast<JumpStepElement>(element));
            break;
        default:
            break;
        }
    }
}

void XmlParser::readInlineCondition(const XmlElement& inlineCondition, TransitionElement& transition,
                                    std::shared_ptr<SFCElementMap> chart)
{
    const XmlElement st = inlineCondition.firstChildElement(QStringLiteral("ST"));
    bool found = false;
    QString text = formattedText(st, &found).trimmed();
    if (st.isNull() || !found) {
        m_report.countElement(QStringLiteral("inline transition condition"), inlineCondition);
        return;
    }
    if (text.endsWith(QLatin1Char(';')))
        text = text.left(text.size() - 1).trimmed();
    auto variable = std::make_shared<InVariableElement>();
    variable->kind = InVariableKind;
    // Far above the ids of files, one per transition.
    variable->localId = InlineConditionIdBase + transition.localId;
    variable->position = transition.position;
    variable->expression = text;
    transition.inVariables.insert(variable->localId);
    chart->addElement(variable->localId, variable);
}

bool XmlParser::parseSFCElement(const XmlElement& element, std::shared_ptr<SFCElementMap> chart)
{
    if (!chart)
        return true;
    const QString tag = element.tagName();
    std::shared_ptr<SFCElement> result;
    if (tag == QLatin1String("step")) {
        auto step = std::make_shared<StepElement>();
        readHeader(element, *step, StepKind);
        step->initialStep = element.attribute(QStringLiteral("initialStep"));
        step->name = element.attribute(QStringLiteral("name"));
        readConnections(element, step->refLocalIds);
        result = step;
    } else if (tag == QLatin1String("transition")) {
        auto transition = std::make_shared<TransitionElement>();
        readHeader(element, *transition, TransitionKind);
        const XmlElement in = element.firstChildElement(QStringLiteral("connectionPointIn"));
        if (!in.isNull())
            readConnections(in, transition->refLocalIds);
        const XmlElement condition = element.firstChildElement(QStringLiteral("condition"));
        if (!condition.isNull())
            readConnections(condition, transition->inVariables);
        // The chart holds a condition only as connected variables: an
        // inline ST condition becomes a condition variable of its own; a
        // reference to a named transition has no place.
        const XmlElement inlineCondition = condition.firstChildElement(QStringLiteral("inline"));
        if (!inlineCondition.isNull())
            readInlineCondition(inlineCondition, *transition, chart);
        if (!condition.firstChildElement(QStringLiteral("reference")).isNull())
            m_report.countElement(QStringLiteral("transition condition reference"), condition);
        result = transition;
    } else if (tag == QLatin1String("inVariable")) {
        auto variable = std::make_shared<InVariableElement>();
        readHeader(element, *variable, InVariableKind);
        variable->expression = element.firstChildElement(QStringLiteral("expression")).text();
        result = variable;
    } else if (tag == QLatin1String("actionBlock")) {
        auto block = std::make_shared<ActionBlockElement>();
        readHeader(element, *block, ActionBlockKind);
        readConnections(element, block->refLocalIds);
        const QList<XmlElement> actions = XmlBounds::everyBelow(element, QStringLiteral("action"));
        for (int i = 0; i < actions.size(); ++i) {
            const XmlElement actionElement = actions.at(i);
            auto action = std::make_shared<ActionElement>();
            action->kind = ActionKind;
            action->localId = toULongLong(actionElement.attribute(QStringLiteral("localId")));
            action->qualifier = actionElement.attribute(QStringLiteral("qualifier"));
            action->duration = actionElement.attribute(QStringLiteral("duration"));
            action->indicator = actionElement.attribute(QStringLiteral("indicator"));
            action->position = readPosition(actionElement, "relPosition");
            action->reference
                = actionElement.firstChildElement(QStringLiteral("reference")).attribute(QStringLiteral("name"));
            // An action here refers to a named action of the POU: a body of
            // its own becomes one.
            const XmlElement inlineAction = actionElement.firstChildElement(QStringLiteral("inline"));
            if (!inlineAction.isNull() && action->reference.isEmpty())
                action->reference = keepInlineAction(inlineAction, block->localId);
            if (!inlineAction.isNull() && action->reference.isEmpty())
                m_report.countElement(QStringLiteral("inline action"), inlineAction);
            block->insertAction(i, action);
        }
        result = block;
    } else if (tag == QLatin1String("selectionDivergence") || tag == QLatin1String("selectionConvergence")
               || tag == QLatin1String("simultaneousDivergence") || tag == QLatin1String("simultaneousConvergence")) {
        auto branch = std::make_shared<BranchElement>();
        const qint32 kind = tag == QLatin1String("selectionDivergence") ? SelectionDivergenceKind
            : tag == QLatin1String("selectionConvergence")              ? SelectionConvergenceKind
            : tag == QLatin1String("simultaneousDivergence")            ? SimultaneousDivergenceKind
                                                                        : SimultaneousConvergenceKind;
        readHeader(element, *branch, kind);
        branch->name = element.attribute(QStringLiteral("name"));
        readConnections(element, branch->refLocalIds);
        result = branch;
    } else if (tag == QLatin1String("jumpStep")) {
        auto jump = std::make_shared<JumpStepElement>();
        readHeader(element, *jump, JumpStepKind);
        jump->targetName = element.attribute(QStringLiteral("targetName"));
        readConnections(element, jump->refLocalIds);
        result = jump;
    }
    if (result)
        chart->addElement(result->localId, result);
    else
        m_report.countElement(tag, element);
    return true;
}

QString XmlParser::keepInlineAction(const XmlElement& inlineAction, unsigned long long blockId)
{
    if (!m_chartActions)
        return QString();
    auto entry = std::make_shared<ExtraPou>();
    if (!readExtraBody(inlineAction, entry, QStringLiteral("inline action")))
        return QString();
    // A name of its own among the POU's actions.
    const auto taken = [this](const QString& name) {
        for (const auto& existing : m_chartActions->extraPous) {
            if (existing && existing->name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    entry->name = inlineActionName(blockId, 1);
    for (int n = 2; taken(entry->name); ++n)
        entry->name = inlineActionName(blockId, n);
    m_chartActions->addVariable(entry);
    return entry->name;
}

QString XmlParser::inlineActionName(unsigned long long blockId, int number)
{
    const QString stem = QStringLiteral("InlineAction%1").arg(blockId);
    return number <= 1 ? stem : QStringLiteral("%1_%2").arg(stem).arg(number);
}

bool XmlParser::isInlineActionName(const QString& name, unsigned long long blockId)
{
    const QString stem = inlineActionName(blockId, 1);
    if (name.compare(stem, Qt::CaseInsensitive) == 0)
        return true;
    if (!name.startsWith(stem + QLatin1Char('_'), Qt::CaseInsensitive))
        return false;
    bool number = false;
    return name.mid(stem.size() + 1).toInt(&number) >= 2 && number;
}

void XmlParser::collectInlineActions(const Pou& pou)
{
    m_inlineActions.clear();
    if (!pou.sfcChart)
        return;
    // How often each action is called, and the block of each call.
    std::map<QString, int> calls;
    std::map<QString, unsigned long long> blockOf;
    for (const auto& entry : pou.sfcChart->elements) {
        const auto block = sfcElementCast<ActionBlockElement>(entry.second);
        if (!block || block->kind != ActionBlockKind)
            continue;
        for (const auto& action : block->actions) {
            if (!action)
                continue;
            const QString key = action->reference.toUpper();
            ++calls[key];
            blockOf[key] = block->localId;
        }
    }
    for (const auto& entry : pou.actions.extraPous) {
        if (!entry)
            continue;
        const QString key = entry->name.toUpper();
        const auto called = calls.find(key);
        const bool ownBody = entry->language == StLanguage || entry->language == LdLanguage
            || entry->language == FbdLanguage;
        if (called != calls.end() && called->second == 1 && ownBody && isInlineActionName(entry->name, blockOf[key])
            && m_inlineActions.count(key) == 0)
            m_inlineActions.emplace(key, entry);
    }
}

bool XmlParser::parseProgramSFC(const XmlElement& sfcElement, std::shared_ptr<Pou> pou)
{
    if (!pou)
        return true;
    m_chartActions = &pou->actions;
    const auto done = qScopeGuard([this] { m_chartActions = nullptr; });
    pou->sfcChart = std::make_shared<SFCElementMap>();
    for (XmlElement child = sfcElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        parseSFCElement(child, pou->sfcChart);
    return true;
}

} // namespace ZELStudio

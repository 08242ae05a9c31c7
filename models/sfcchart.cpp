#include "sfcchart.h"

#include "modelcontainer.h"
#include "modelstream.h"

#include <iterator>

namespace ZELStudio {

namespace {

// The tag that an element of its class carries, given the kind it claims:
// the kind itself when it suits the class, the class's first tag otherwise.
qint32 classTag(const SFCElement& e, qint32 kind)
{
    if (dynamic_cast<const StepElement*>(&e))
        return StepKind;
    if (dynamic_cast<const TransitionElement*>(&e))
        return TransitionKind;
    if (dynamic_cast<const InVariableElement*>(&e))
        return InVariableKind;
    if (dynamic_cast<const ActionBlockElement*>(&e))
        return ActionBlockKind;
    if (dynamic_cast<const ActionElement*>(&e))
        return ActionKind;
    if (dynamic_cast<const BranchElement*>(&e))
        return kind >= SelectionDivergenceKind && kind <= SimultaneousConvergenceKind ? kind
                                                                                     : SelectionDivergenceKind;
    if (dynamic_cast<const JumpStepElement*>(&e))
        return JumpStepKind;
    return -1;
}

void writeHead(QDataStream& s, const SFCElement& e, qint32 kind)
{
    s << kind << e.position << static_cast<qint64>(e.localId);
}

void readHead(QDataStream& s, SFCElement& e)
{
    qint32 kind = 0;
    qint64 id = 0;
    s >> kind >> e.position >> id;
    e.kind = classTag(e, kind);
    e.localId = static_cast<unsigned long long>(id);
}

void writeBody(QDataStream& s, const StepElement& e, qint32 kind)
{
    writeHead(s, e, kind);
    s << e.initialStep << e.name;
    LocalIds::write(s, e.refLocalIds);
}

void writeBody(QDataStream& s, const TransitionElement& e, qint32 kind)
{
    writeHead(s, e, kind);
    LocalIds::write(s, e.refLocalIds);
    LocalIds::write(s, e.inVariables);
}

void writeBody(QDataStream& s, const InVariableElement& e, qint32 kind)
{
    writeHead(s, e, kind);
    s << e.expression;
}

void writeBody(QDataStream& s, const ActionElement& e, qint32 kind)
{
    writeHead(s, e, kind);
    s << e.qualifier << e.duration << e.indicator << e.reference;
}

void writeBody(QDataStream& s, const ActionBlockElement& e, qint32 kind)
{
    writeHead(s, e, kind);
    LocalIds::write(s, e.refLocalIds);
    ModelStream::writeSequence(s, e.actions);
}

void writeBody(QDataStream& s, const BranchElement& e, qint32 kind)
{
    writeHead(s, e, kind);
    s << e.name;
    LocalIds::write(s, e.refLocalIds);
}

void writeBody(QDataStream& s, const JumpStepElement& e, qint32 kind)
{
    writeHead(s, e, kind);
    s << e.targetName;
    LocalIds::write(s, e.refLocalIds);
}

void writeChartElement(QDataStream& s, const SFCElement& e, qint32 tag)
{
    if (auto p = dynamic_cast<const StepElement*>(&e))
        writeBody(s, *p, tag);
    else if (auto p = dynamic_cast<const TransitionElement*>(&e))
        writeBody(s, *p, tag);
    else if (auto p = dynamic_cast<const InVariableElement*>(&e))
        writeBody(s, *p, tag);
    else if (auto p = dynamic_cast<const ActionBlockElement*>(&e))
        writeBody(s, *p, tag);
    else if (auto p = dynamic_cast<const BranchElement*>(&e))
        writeBody(s, *p, tag);
    else if (auto p = dynamic_cast<const JumpStepElement*>(&e))
        writeBody(s, *p, tag);
}

template <class T>
std::shared_ptr<SFCElement> readNew(QDataStream& s)
{
    auto element = std::make_shared<T>();
    s >> *element;
    return element;
}

template <class T>
std::shared_ptr<SFCElement> copyIf(const std::shared_ptr<SFCElement>& element)
{
    if (auto typed = std::dynamic_pointer_cast<T>(element)) {
        auto copy = std::make_shared<T>(*typed);
        copy->kind = classTag(*copy, copy->kind);
        return copy;
    }
    return nullptr;
}

} // namespace

bool isChartElementKind(qint32 kind)
{
    return kind >= StepKind && kind <= JumpStepKind && kind != ActionKind;
}

ActionBlockElement::ActionBlockElement(const ActionBlockElement& other)
    : SFCElement(other)
    , refLocalIds(other.refLocalIds)
{
    for (const auto& action : other.actions)
        actions.push_back(action ? std::make_shared<ActionElement>(*action) : std::make_shared<ActionElement>());
}

void ActionBlockElement::addAction(std::shared_ptr<ActionElement> action)
{
    ModelContainer::append(actions, std::move(action));
}

void ActionBlockElement::insertAction(int index, std::shared_ptr<ActionElement> action)
{
    ModelContainer::insertAt(actions, index, std::move(action));
}

bool ActionBlockElement::deleteAction(int index)
{
    return ModelContainer::removeAt(actions, index);
}

void ActionBlockElement::removeLast()
{
    if (!actions.empty())
        actions.pop_back();
}

std::shared_ptr<ActionElement> ActionBlockElement::getAction(int index) const
{
    return ModelContainer::at(actions, index);
}

std::shared_ptr<SFCElement> copySFCElement(const std::shared_ptr<SFCElement>& element)
{
    if (!element || !isChartElementKind(element->kind))
        return nullptr;
    std::shared_ptr<SFCElement> copy;
    if (!(copy = copyIf<StepElement>(element)) && !(copy = copyIf<TransitionElement>(element))
        && !(copy = copyIf<InVariableElement>(element)) && !(copy = copyIf<ActionBlockElement>(element))
        && !(copy = copyIf<BranchElement>(element)) && !(copy = copyIf<JumpStepElement>(element)))
        return nullptr;
    return copy;
}

SFCElementMap::SFCElementMap(const SFCElementMap& other)
    : LocalIdElementMap(other, copySFCElement)
{
}

QDataStream& operator<<(QDataStream& s, const StepElement& e)
{
    writeBody(s, e, e.kind);
    return s;
}

QDataStream& operator>>(QDataStream& s, StepElement& e)
{
    readHead(s, e);
    s >> e.initialStep >> e.name;
    LocalIds::read(s, e.refLocalIds);
    return s;
}

QDataStream& operator<<(QDataStream& s, const TransitionElement& e)
{
    writeBody(s, e, e.kind);
    return s;
}

QDataStream& operator>>(QDataStream& s, TransitionElement& e)
{
    readHead(s, e);
    LocalIds::read(s, e.refLocalIds);
    LocalIds::read(s, e.inVariables);
    return s;
}

QDataStream& operator<<(QDataStream& s, const InVariableElement& e)
{
    writeBody(s, e, e.kind);
    return s;
}

QDataStream& operator>>(QDataStream& s, InVariableElement& e)
{
    readHead(s, e);
    return s >> e.expression;
}

QDataStream& operator<<(QDataStream& s, const ActionElement& e)
{
    writeBody(s, e, e.kind);
    return s;
}

QDataStream& operator>>(QDataStream& s, ActionElement& e)
{
    readHead(s, e);
    return s >> e.qualifier >> e.duration >> e.indicator >> e.reference;
}

QDataStream& operator<<(QDataStream& s, const ActionBlockElement& e)
{
    writeBody(s, e, e.kind);
    return s;
}

QDataStream& operator>>(QDataStream& s, ActionBlockElement& e)
{
    readHead(s, e);
    LocalIds::read(s, e.refLocalIds);
    // An action holds at least its head (16 bytes) and four texts.
    ModelStream::readSequence<ActionElement>(s, e.actions, 32);
    return s;
}

QDataStream& operator<<(QDataStream& s, const BranchElement& e)
{
    writeBody(s, e, e.kind);
    return s;
}

QDataStream& operator>>(QDataStream& s, BranchElement& e)
{
    readHead(s, e);
    s >> e.name;
    LocalIds::read(s, e.refLocalIds);
    return s;
}

QDataStream& operator<<(QDataStream& s, const JumpStepElement& e)
{
    writeBody(s, e, e.kind);
    return s;
}

QDataStream& operator>>(QDataStream& s, JumpStepElement& e)
{
    readHead(s, e);
    s >> e.targetName;
    LocalIds::read(s, e.refLocalIds);
    return s;
}

QDataStream& operator<<(QDataStream& s, const SFCElementMap& chart)
{
    ModelStream::writeCount(s, static_cast<qsizetype>(chart.elements.size()));
    for (const auto& entry : chart.elements) {
        const auto& element = entry.second;
        if (!element) {
            s << qint32(-1);
            continue;
        }
        if (!isChartElementKind(element->kind)) {
            s << element->kind;
            continue;
        }
        const qint32 tag = classTag(*element, element->kind);
        s << tag;
        if (isChartElementKind(tag))
            writeChartElement(s, *element, tag);
    }
    return s;
}

QDataStream& operator>>(QDataStream& s, SFCElementMap& chart)
{
    const int count = ModelStream::readCount(s);
    for (int i = 0; i < count && ModelStream::isOk(s); ++i) {
        qint32 tag = -1;
        s >> tag;
        std::shared_ptr<SFCElement> element;
        switch (tag) {
        case StepKind:
            element = readNew<StepElement>(s);
            break;
        case TransitionKind:
            element = readNew<TransitionElement>(s);
            break;
        case InVariableKind:
            element = readNew<InVariableElement>(s);
            break;
        case ActionBlockKind:
            element = readNew<ActionBlockElement>(s);
            break;
        case SelectionDivergenceKind:
        case SelectionConvergenceKind:
        case SimultaneousDivergenceKind:
        case SimultaneousConvergenceKind:
            element = readNew<BranchElement>(s);
            // The tag names the branch kind.
            element->kind = tag;
            break;
        case JumpStepKind:
            element = readNew<JumpStepElement>(s);
            break;
        default:
            break; // the tag alone
        }
        if (element && ModelStream::isOk(s))
            chart.addElement(element->localId, element);
    }
    return s;
}

} // namespace ZELStudio

#include "ldgraphic.h"

#include "modelcontainer.h"
#include "modelstream.h"

#include <algorithm>
#include <iterator>

namespace ZELStudio {

namespace {

void writeHead(QDataStream& stream, const LDElement& e, qint32 kind)
{
    stream << kind << e.position << static_cast<qint64>(e.localId);
}

void readHead(QDataStream& stream, LDElement& e)
{
    qint32 kind = 0;
    qint64 id = 0;
    stream >> kind >> e.position >> id;
    e.kind = e.classKind();
    e.localId = static_cast<unsigned long long>(id);
}

void writeBody(QDataStream& s, const ContactElement& e, qint32 kind)
{
    writeHead(s, e, kind);
    s << e.variable << e.edge << e.negated;
    LocalIds::write(s, e.refLocalIds);
}

void writeBody(QDataStream& s, const CoilElement& e, qint32 kind)
{
    writeHead(s, e, kind);
    s << e.variable << e.storage << e.negated;
    LocalIds::write(s, e.refLocalIds);
}

void writeBody(QDataStream& s, const InputVariableElement& e, qint32 kind)
{
    writeHead(s, e, kind);
    s << e.expression << e.edge << e.negated;
}

void writeBody(QDataStream& s, const OutputVariableElement& e, qint32 kind)
{
    writeHead(s, e, kind);
    s << e.expression << e.storage << e.negated;
    LocalIds::write(s, e.refLocalIds);
}

void writeBody(QDataStream& s, const BlockElement& e, qint32 kind)
{
    writeHead(s, e, kind);
    s << e.typeName << e.instanceName << e.callType << e.stCode << e.width << e.height;
    ModelStream::writeValues(s, e.inputVariables);
    ModelStream::writeValues(s, e.outputVariables);
}

// Writes an element of a known kind under its class's tag.
void writeKnown(QDataStream& s, const LDElement& e, qint32 kind)
{
    switch (e.classKind()) {
    case ContactKind:
        writeBody(s, static_cast<const ContactElement&>(e), kind);
        break;
    case CoilKind:
        writeBody(s, static_cast<const CoilElement&>(e), kind);
        break;
    case BlockKind:
        writeBody(s, static_cast<const BlockElement&>(e), kind);
        break;
    case InputVariableKind:
        writeBody(s, static_cast<const InputVariableElement&>(e), kind);
        break;
    case OutputVariableKind:
        writeBody(s, static_cast<const OutputVariableElement&>(e), kind);
        break;
    }
}

template <class T>
std::shared_ptr<LDElement> readNew(QDataStream& stream)
{
    auto element = std::make_shared<T>();
    stream >> *element;
    return element;
}

template <class T>
std::shared_ptr<LDElement> copyAs(const LDElement& e)
{
    auto copy = std::make_shared<T>(static_cast<const T&>(e));
    copy->kind = copy->classKind();
    return copy;
}

} // namespace

bool isKnownLDElementKind(qint32 kind)
{
    return kind >= ContactKind && kind <= OutputVariableKind;
}

ContactElement::ContactElement(const ContactElement& other)
    : LDElement(other)
    , variable(other.variable)
    , edge(other.edge)
    , negated(other.negated)
    , refLocalIds(other.refLocalIds)
{
}

std::shared_ptr<LDElement> copyLDElement(const std::shared_ptr<LDElement>& element)
{
    if (!element || !isKnownLDElementKind(element->kind))
        return nullptr;
    switch (element->classKind()) {
    case ContactKind:
        return copyAs<ContactElement>(*element);
    case CoilKind:
        return copyAs<CoilElement>(*element);
    case BlockKind:
        return copyAs<BlockElement>(*element);
    case InputVariableKind:
        return copyAs<InputVariableElement>(*element);
    case OutputVariableKind:
        return copyAs<OutputVariableElement>(*element);
    }
    return nullptr;
}

LDParagraph::LDParagraph(const LDParagraph& other)
    : LocalIdElementMap(other, copyLDElement)
    , comment(other.comment)
    , title(other.title)
{
}

LDGraphic::LDGraphic(const LDGraphic& other)
{
    for (const auto& paragraph : other.paragraphs)
        paragraphs.push_back(paragraph ? std::make_shared<LDParagraph>(*paragraph) : std::make_shared<LDParagraph>());
}

void LDGraphic::addParagraph(std::shared_ptr<LDParagraph> paragraph)
{
    ModelContainer::append(paragraphs, std::move(paragraph));
}

void LDGraphic::insertParagraph(int index, std::shared_ptr<LDParagraph> paragraph)
{
    ModelContainer::insertAt(paragraphs, index, std::move(paragraph));
}

bool LDGraphic::deleteParagraph(const std::shared_ptr<LDParagraph>& paragraph)
{
    const auto before = paragraphs.size();
    paragraphs.remove_if([&paragraph](const auto& held) { return held.get() == paragraph.get(); });
    return paragraphs.size() != before;
}

bool LDGraphic::deleteParagraph(int index)
{
    return ModelContainer::removeAt(paragraphs, index);
}

std::shared_ptr<LDParagraph> LDGraphic::getParagraph(int index) const
{
    return ModelContainer::at(paragraphs, index);
}

QDataStream& operator<<(QDataStream& s, const BlockInputVariable& p)
{
    s << p.formalParameter << p.edge << p.negated;
    LocalIds::write(s, p.refLocalIds);
    return s;
}

QDataStream& operator>>(QDataStream& s, BlockInputVariable& p)
{
    s >> p.formalParameter >> p.edge >> p.negated;
    LocalIds::read(s, p.refLocalIds);
    return s;
}

QDataStream& operator<<(QDataStream& s, const BlockOutputVariable& p)
{
    return s << p.formalParameter << p.storage << p.negated << p.expression;
}

QDataStream& operator>>(QDataStream& s, BlockOutputVariable& p)
{
    return s >> p.formalParameter >> p.storage >> p.negated >> p.expression;
}

QDataStream& operator<<(QDataStream& s, const CommentElement& c)
{
    return s << c.text << c.position << c.height << c.width;
}

QDataStream& operator>>(QDataStream& s, CommentElement& c)
{
    return s >> c.text >> c.position >> c.height >> c.width;
}

QDataStream& operator<<(QDataStream& s, const TitleElement& t)
{
    return s << t.text << t.position;
}

QDataStream& operator>>(QDataStream& s, TitleElement& t)
{
    return s >> t.text >> t.position;
}

QDataStream& operator<<(QDataStream& s, const ContactElement& e)
{
    writeBody(s, e, e.kind);
    return s;
}

QDataStream& operator>>(QDataStream& s, ContactElement& e)
{
    readHead(s, e);
    s >> e.variable >> e.edge >> e.negated;
    LocalIds::read(s, e.refLocalIds);
    return s;
}

QDataStream& operator<<(QDataStream& s, const CoilElement& e)
{
    writeBody(s, e, e.kind);
    return s;
}

QDataStream& operator>>(QDataStream& s, CoilElement& e)
{
    readHead(s, e);
    s >> e.variable >> e.storage >> e.negated;
    LocalIds::read(s, e.refLocalIds);
    return s;
}

QDataStream& operator<<(QDataStream& s, const InputVariableElement& e)
{
    writeBody(s, e, e.kind);
    return s;
}

QDataStream& operator>>(QDataStream& s, InputVariableElement& e)
{
    readHead(s, e);
    return s >> e.expression >> e.edge >> e.negated;
}

QDataStream& operator<<(QDataStream& s, const OutputVariableElement& e)
{
    writeBody(s, e, e.kind);
    return s;
}

QDataStream& operator>>(QDataStream& s, OutputVariableElement& e)
{
    readHead(s, e);
    s >> e.expression >> e.storage >> e.negated;
    LocalIds::read(s, e.refLocalIds);
    return s;
}

QDataStream& operator<<(QDataStream& s, const BlockElement& e)
{
    writeBody(s, e, e.kind);
    return s;
}

QDataStream& operator>>(QDataStream& s, BlockElement& e)
{
    readHead(s, e);
    s >> e.typeName >> e.instanceName >> e.callType >> e.stCode >> e.width >> e.height;
    ModelStream::readValues<BlockInputVariable>(s, e.inputVariables, 4 * ModelStream::kMinElementBytes);
    ModelStream::readValues<BlockOutputVariable>(s, e.outputVariables, 4 * ModelStream::kMinElementBytes);
    return s;
}

QDataStream& operator<<(QDataStream& s, const LDParagraph& p)
{
    s << p.comment << p.title;
    ModelStream::writeCount(s, static_cast<qsizetype>(p.elements.size()));
    for (const auto& entry : p.elements) {
        const auto& element = entry.second;
        if (!element) {
            s << qint32(-1);
        } else if (!isKnownLDElementKind(element->kind)) {
            s << element->kind;
        } else {
            // A kind that disagrees with the class is written as the class.
            const qint32 kind = element->classKind();
            s << kind;
            writeKnown(s, *element, kind);
        }
    }
    return s;
}

QDataStream& operator>>(QDataStream& s, LDParagraph& p)
{
    s >> p.comment >> p.title;
    const int count = ModelStream::readCount(s);
    for (int i = 0; i < count && ModelStream::isOk(s); ++i) {
        qint32 tag = -1;
        s >> tag;
        std::shared_ptr<LDElement> element;
        switch (tag) {
        case ContactKind:
            element = readNew<ContactElement>(s);
            break;
        case CoilKind:
            element = readNew<CoilElement>(s);
            break;
        case BlockKind:
            element = readNew<BlockElement>(s);
            break;
        case InputVariableKind:
            element = readNew<InputVariableElement>(s);
            break;
        case OutputVariableKind:
            element = readNew<OutputVariableElement>(s);
            break;
        default:
            break; // the tag alone
        }
        if (element && ModelStream::isOk(s))
            p.addElement(element->localId, element);
    }
    return s;
}

QDataStream& operator<<(QDataStream& s, const LDGraphic& g)
{
    ModelStream::writeSequence(s, g.paragraphs);
    return s;
}

QDataStream& operator>>(QDataStream& s, LDGraphic& g)
{
    // A network holds at least its comment, title and element count.
    ModelStream::readSequence<LDParagraph>(s, g.paragraphs, 9 * ModelStream::kMinElementBytes);
    return s;
}

} // namespace ZELStudio

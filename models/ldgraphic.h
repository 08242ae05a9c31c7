#pragma once

// A graphical POU body in Ladder Diagram or Function Block Diagram: an
// ordered list of networks, each holding its elements under their 64-bit
// local ids. Connections are kept the PLCopen way: an element lists the
// local ids of the elements feeding its input side.
//
// Elements are plain records held as std::shared_ptr<LDElement>; `kind`
// is the streamed tag, classKind() the class the object was made as. Use
// ldElementCast<T>() to reach the derived class.

#include "localidelementmap.h"
#include "localidset.h"
#include "taggedclass.h"

#include <QDataStream>
#include <QPoint>
#include <QString>

#include <list>
#include <map>
#include <memory>
#include <vector>

namespace ZELStudio {

enum LDElementKind : qint32 {
    ContactKind = 0,
    CoilKind = 1,
    BlockKind = 2,
    InputVariableKind = 3,
    OutputVariableKind = 4,
};

bool isKnownLDElementKind(qint32 kind);

class LDElement
{
public:
    LDElementKind classKind() const { return m_classKind; }

    qint32 kind = 0;
    unsigned long long localId = 0;
    QPoint position;

protected:
    explicit LDElement(LDElementKind classKind)
        : m_classKind(classKind)
    {
    }
    LDElement(const LDElement& other) = default;
    LDElement& operator=(const LDElement& other)
    {
        kind = other.kind;
        localId = other.localId;
        position = other.position;
        return *this;
    }
    ~LDElement() = default;

private:
    LDElementKind m_classKind;
};

class ContactElement : public LDElement
{
public:
    static constexpr LDElementKind Kind = ContactKind;
    ContactElement()
        : LDElement(Kind)
    {
    }
    // Copies every field but oldName, which the copy leaves empty.
    ContactElement(const ContactElement& other);
    ContactElement& operator=(const ContactElement& other) = default;

    bool addRefLocalId(unsigned long long id) { return LocalIds::add(refLocalIds, id); }
    bool deleteRefLocalId(unsigned long long id) { return LocalIds::remove(refLocalIds, id); }

    QString variable;
    QString edge;
    QString negated;
    LocalIdSet refLocalIds;
    QString oldName; // in memory only
};

class CoilElement : public LDElement
{
public:
    static constexpr LDElementKind Kind = CoilKind;
    CoilElement()
        : LDElement(Kind)
    {
    }

    bool addRefLocalId(unsigned long long id) { return LocalIds::add(refLocalIds, id); }
    bool deleteRefLocalId(unsigned long long id) { return LocalIds::remove(refLocalIds, id); }

    QString variable;
    QString storage;
    QString negated;
    LocalIdSet refLocalIds;
};

class InputVariableElement : public LDElement
{
public:
    static constexpr LDElementKind Kind = InputVariableKind;
    InputVariableElement()
        : LDElement(Kind)
    {
    }

    QString expression;
    QString edge;
    QString negated;
};

class OutputVariableElement : public LDElement
{
public:
    static constexpr LDElementKind Kind = OutputVariableKind;
    OutputVariableElement()
        : LDElement(Kind)
    {
    }

    bool addRefLocalId(unsigned long long id) { return LocalIds::add(refLocalIds, id); }
    bool deleteRefLocalId(unsigned long long id) { return LocalIds::remove(refLocalIds, id); }

    QString expression;
    QString storage;
    QString negated;
    LocalIdSet refLocalIds;
};

class BlockInputVariable
{
public:
    bool addRefLocalId(unsigned long long id) { return LocalIds::add(refLocalIds, id); }
    bool deleteRefLocalId(unsigned long long id) { return LocalIds::remove(refLocalIds, id); }

    LocalIdSet refLocalIds;
    QString formalParameter;
    QString edge;
    QString negated;
};

class BlockOutputVariable
{
public:
    QString formalParameter;
    QString storage;
    QString negated;
    QString expression;
};

class BlockElement : public LDElement
{
public:
    static constexpr LDElementKind Kind = BlockKind;
    BlockElement()
        : LDElement(Kind)
    {
    }

    QString typeName;
    QString instanceName;
    QString callType;
    QString stCode;
    QString width;
    QString height;
    std::vector<BlockInputVariable> inputVariables;
    std::vector<BlockOutputVariable> outputVariables;
};

template <class T>
std::shared_ptr<T> ldElementCast(const std::shared_ptr<LDElement>& element)
{
    return taggedCast<T>(element);
}

// A new element of the same class with the same fields; null for an
// element whose kind names no class.
std::shared_ptr<LDElement> copyLDElement(const std::shared_ptr<LDElement>& element);

class CommentElement
{
public:
    QString text;
    QPoint position;
    qint32 height = 0;
    qint32 width = 0;
};

class TitleElement
{
public:
    QString text;
    QPoint position;
};

// One network.
class LDParagraph : public LocalIdElementMap<LDElement>
{
public:
    LDParagraph() = default;
    // Deep: every element of a known kind is copied under its own local id.
    LDParagraph(const LDParagraph& other);
    LDParagraph& operator=(const LDParagraph& other) = default;

    CommentElement comment;
    TitleElement title;
};

// A body: the networks in order.
class LDGraphic
{
public:
    LDGraphic() = default;
    // Deep: new networks and elements.
    LDGraphic(const LDGraphic& other);
    LDGraphic& operator=(const LDGraphic& other) = default;

    void addParagraph(std::shared_ptr<LDParagraph> paragraph);
    void insertParagraph(int index, std::shared_ptr<LDParagraph> paragraph);
    // Removes every entry holding that network; false when there is none.
    bool deleteParagraph(const std::shared_ptr<LDParagraph>& paragraph);
    bool deleteParagraph(int index);
    std::shared_ptr<LDParagraph> getParagraph(int index) const;

    std::list<std::shared_ptr<LDParagraph>> paragraphs;
};

QDataStream& operator<<(QDataStream& stream, const BlockInputVariable& pin);
QDataStream& operator>>(QDataStream& stream, BlockInputVariable& pin);
QDataStream& operator<<(QDataStream& stream, const BlockOutputVariable& pin);
QDataStream& operator>>(QDataStream& stream, BlockOutputVariable& pin);
QDataStream& operator<<(QDataStream& stream, const CommentElement& comment);
QDataStream& operator>>(QDataStream& stream, CommentElement& comment);
QDataStream& operator<<(QDataStream& stream, const TitleElement& title);
QDataStream& operator>>(QDataStream& stream, TitleElement& title);
// Each element reader keeps its class's own tag in `kind`.
QDataStream& operator<<(QDataStream& stream, const ContactElement& element);
QDataStream& operator>>(QDataStream& stream, ContactElement& element);
QDataStream& operator<<(QDataStream& stream, const CoilElement& element);
QDataStream& operator>>(QDataStream& stream, CoilElement& element);
QDataStream& operator<<(QDataStream& stream, const BlockElement& element);
QDataStream& operator>>(QDataStream& stream, BlockElement& element);
QDataStream& operator<<(QDataStream& stream, const InputVariableElement& element);
QDataStream& operator>>(QDataStream& stream, InputVariableElement& element);
QDataStream& operator<<(QDataStream& stream, const OutputVariableElement& element);
QDataStream& operator>>(QDataStream& stream, OutputVariableElement& element);
QDataStream& operator<<(QDataStream& stream, const LDParagraph& paragraph);
QDataStream& operator>>(QDataStream& stream, LDParagraph& paragraph);
QDataStream& operator<<(QDataStream& stream, const LDGraphic& graphic);
QDataStream& operator>>(QDataStream& stream, LDGraphic& graphic);

} // namespace ZELStudio

#include "extendtypes.h"

#include "modelstream.h"

namespace ZELStudio {

namespace {

template <class T>
QVector<std::shared_ptr<T>> deepCopies(const QVector<std::shared_ptr<T>>& source)
{
    QVector<std::shared_ptr<T>> copies;
    copies.reserve(source.size());
    for (const auto& value : source)
        copies.append(value ? std::make_shared<T>(*value) : std::make_shared<T>());
    return copies;
}

void writeHead(QDataStream& stream, const BaseExtendType& type, qint32 kind)
{
    stream << kind << type.baseType << type.name;
}

// Reads the head; the kind must agree with the object's class, so a
// disagreeing tag gives way to the class's own.
void readHead(QDataStream& stream, BaseExtendType& type)
{
    qint32 kind = 0;
    stream >> kind >> type.baseType >> type.name;
    type.kind = type.classKind();
    Q_UNUSED(kind)
}

template <class T, class List>
void writeBody(QDataStream& stream, const T& type, qint32 kind, const List& values)
{
    writeHead(stream, type, kind);
    ModelStream::writeSequence(stream, values);
}

template <class Value, class T, class List>
void readBody(QDataStream& stream, T& type, List& values, int textsPerValue)
{
    readHead(stream, type);
    ModelStream::readSequence<Value>(stream, values, textsPerValue * ModelStream::kMinElementBytes);
}

void writeRange(QDataStream& stream, const RangeExtendType& type, qint32 kind)
{
    writeHead(stream, type, kind);
    stream << type.minValue << type.maxValue;
}

// Writes a type whose tag names a class with the given tag (the object's
// kind, or its class's tag when the two disagree).
void writeKnown(QDataStream& stream, const std::shared_ptr<BaseExtendType>& type, qint32 kind)
{
    switch (type->classKind()) {
    case EnumKind: {
        const auto& t = static_cast<const EnumExtendType&>(*type);
        writeBody(stream, t, kind, t.enumValues);
        break;
    }
    case StructKind: {
        const auto& t = static_cast<const StructExtendType&>(*type);
        writeBody(stream, t, kind, t.structValues);
        break;
    }
    case BitfieldKind: {
        const auto& t = static_cast<const BitfieldExtendType&>(*type);
        writeBody(stream, t, kind, t.bitfieldValues);
        break;
    }
    case ArrayKind: {
        const auto& t = static_cast<const ArrayExtendType&>(*type);
        writeBody(stream, t, kind, t.arrayValues);
        break;
    }
    case RangeKind:
        writeRange(stream, static_cast<const RangeExtendType&>(*type), kind);
        break;
    }
}

template <class T>
std::shared_ptr<BaseExtendType> readNew(QDataStream& stream)
{
    auto type = std::make_shared<T>();
    stream >> *type;
    return type;
}

} // namespace

bool isKnownExtendTypeKind(qint32 kind)
{
    return kind >= EnumKind && kind <= RangeKind;
}

EnumExtendType::EnumExtendType(const EnumExtendType& other)
    : BaseExtendType(other)
    , enumValues(deepCopies(other.enumValues))
{
}

bool EnumExtendType::addEnumValue(std::shared_ptr<EnumValueDesc> value)
{
    enumValues.append(std::move(value));
    return true;
}

StructExtendType::StructExtendType(const StructExtendType& other)
    : BaseExtendType(other)
    , structValues(deepCopies(other.structValues))
{
}

bool StructExtendType::addStructValue(std::shared_ptr<StructValueDesc> value)
{
    structValues.append(std::move(value));
    return true;
}

BitfieldExtendType::BitfieldExtendType(const BitfieldExtendType& other)
    : BaseExtendType(other)
    , bitfieldValues(deepCopies(other.bitfieldValues))
{
}

bool BitfieldExtendType::addBitfieldValue(std::shared_ptr<BitfieldValueDesc> value)
{
    bitfieldValues.append(std::move(value));
    return true;
}

ArrayExtendType::ArrayExtendType(const ArrayExtendType& other)
    : BaseExtendType(other)
    , arrayValues(deepCopies(other.arrayValues))
{
}

bool ArrayExtendType::addArrayValue(std::shared_ptr<ArrayValueDesc> value)
{
    arrayValues.append(std::move(value));
    return true;
}

std::shared_ptr<BaseExtendType> copyExtendType(const std::shared_ptr<BaseExtendType>& type)
{
    if (!type || !isKnownExtendTypeKind(type->kind))
        return nullptr;
    std::shared_ptr<BaseExtendType> copy;
    switch (type->classKind()) {
    case EnumKind:
        copy = std::make_shared<EnumExtendType>(static_cast<const EnumExtendType&>(*type));
        break;
    case StructKind:
        copy = std::make_shared<StructExtendType>(static_cast<const StructExtendType&>(*type));
        break;
    case BitfieldKind:
        copy = std::make_shared<BitfieldExtendType>(static_cast<const BitfieldExtendType&>(*type));
        break;
    case ArrayKind:
        copy = std::make_shared<ArrayExtendType>(static_cast<const ArrayExtendType&>(*type));
        break;
    case RangeKind:
        copy = std::make_shared<RangeExtendType>(static_cast<const RangeExtendType&>(*type));
        break;
    }
    if (copy)
        copy->kind = copy->classKind();
    return copy;
}

TypeNode::TypeNode(const TypeNode& other)
    : name(other.name)
{
    for (const auto& type : other.extendTypes) {
        if (auto copy = copyExtendType(type))
            addBaseExtendType(copy);
    }
}

bool TypeNode::addBaseExtendType(std::shared_ptr<BaseExtendType> type)
{
    if (type)
        extendTypes.insert(type->name, std::move(type));
    return true;
}

void TypeNode::clearTypeNode()
{
    extendTypes.clear();
}

QDataStream& operator<<(QDataStream& stream, const EnumValueDesc& v)
{
    return stream << v.identifier << v.value << v.visibleName;
}

QDataStream& operator>>(QDataStream& stream, EnumValueDesc& v)
{
    return stream >> v.identifier >> v.value >> v.visibleName;
}

QDataStream& operator<<(QDataStream& stream, const BitfieldValueDesc& v)
{
    return stream << v.identifier << v.defaultValue << v.visibleName << v.type;
}

QDataStream& operator>>(QDataStream& stream, BitfieldValueDesc& v)
{
    return stream >> v.identifier >> v.defaultValue >> v.visibleName >> v.type;
}

QDataStream& operator<<(QDataStream& stream, const StructValueDesc& v)
{
    return stream << v.identifier << v.defaultValue << v.visibleName << v.type;
}

QDataStream& operator>>(QDataStream& stream, StructValueDesc& v)
{
    return stream >> v.identifier >> v.defaultValue >> v.visibleName >> v.type;
}

QDataStream& operator<<(QDataStream& stream, const ArrayValueDesc& v)
{
    return stream << v.lowerBorder << v.upperBorder;
}

QDataStream& operator>>(QDataStream& stream, ArrayValueDesc& v)
{
    return stream >> v.lowerBorder >> v.upperBorder;
}

QDataStream& operator<<(QDataStream& stream, const RangeValueDesc& v)
{
    return stream << v.minValue << v.maxValue;
}

QDataStream& operator>>(QDataStream& stream, RangeValueDesc& v)
{
    return stream >> v.minValue >> v.maxValue;
}

QDataStream& operator<<(QDataStream& stream, const EnumExtendType& t)
{
    writeBody(stream, t, t.kind, t.enumValues);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, EnumExtendType& t)
{
    readBody<EnumValueDesc>(stream, t, t.enumValues, 3);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const StructExtendType& t)
{
    writeBody(stream, t, t.kind, t.structValues);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, StructExtendType& t)
{
    readBody<StructValueDesc>(stream, t, t.structValues, 4);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const BitfieldExtendType& t)
{
    writeBody(stream, t, t.kind, t.bitfieldValues);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, BitfieldExtendType& t)
{
    readBody<BitfieldValueDesc>(stream, t, t.bitfieldValues, 4);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const ArrayExtendType& t)
{
    writeBody(stream, t, t.kind, t.arrayValues);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, ArrayExtendType& t)
{
    readBody<ArrayValueDesc>(stream, t, t.arrayValues, 2);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const RangeExtendType& t)
{
    writeRange(stream, t, t.kind);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, RangeExtendType& t)
{
    readHead(stream, t);
    stream >> t.minValue >> t.maxValue;
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const TypeNode& node)
{
    stream << node.name;
    ModelStream::writeCount(stream, node.extendTypes.size());
    for (const auto& type : node.extendTypes) {
        if (!type) {
            // Nothing to describe: an unknown tag keeps the count right.
            stream << qint32(-1);
        } else if (!isKnownExtendTypeKind(type->kind)) {
            stream << type->kind;
        } else {
            // A kind that disagrees with the class is written as the class.
            const qint32 kind = type->classKind();
            stream << kind;
            writeKnown(stream, type, kind);
        }
    }
    return stream;
}

QDataStream& operator>>(QDataStream& stream, TypeNode& node)
{
    stream >> node.name;
    const int count = ModelStream::readCount(stream);
    for (int i = 0; i < count && ModelStream::isOk(stream); ++i) {
        qint32 kind = -1;
        stream >> kind;
        std::shared_ptr<BaseExtendType> type;
        switch (kind) {
        case EnumKind:
            type = readNew<EnumExtendType>(stream);
            break;
        case StructKind:
            type = readNew<StructExtendType>(stream);
            break;
        case BitfieldKind:
            type = readNew<BitfieldExtendType>(stream);
            break;
        case ArrayKind:
            type = readNew<ArrayExtendType>(stream);
            break;
        case RangeKind:
            type = readNew<RangeExtendType>(stream);
            break;
        default:
            break; // the tag alone
        }
        if (type && ModelStream::isOk(stream))
            node.addBaseExtendType(type);
    }
    return stream;
}

} // namespace ZELStudio

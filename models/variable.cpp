#include "variable.h"

#include "modelstream.h"

namespace ZELStudio {

namespace {

template <class T>
std::shared_ptr<T> copyPart(const std::shared_ptr<T>& part)
{
    return part ? std::make_shared<T>(*part) : nullptr;
}

template <class T>
std::shared_ptr<T>& ensurePart(std::shared_ptr<T>& part)
{
    if (!part)
        part = std::make_shared<T>();
    return part;
}

std::vector<std::shared_ptr<Value>> copyValues(const std::vector<std::shared_ptr<Value>>& source)
{
    std::vector<std::shared_ptr<Value>> copies;
    copies.reserve(source.size());
    for (const auto& v : source)
        copies.push_back(v ? std::make_shared<Value>(*v) : std::make_shared<Value>());
    return copies;
}

// The least bytes of a Value: member, two numbers, three parts.
constexpr qint64 kMinValueBytes = 6 * ModelStream::kMinElementBytes;

template <class T>
void writePart(QDataStream& stream, const std::shared_ptr<T>& part)
{
    if (part)
        stream << *part;
    else
        stream << T();
}

} // namespace

ArrayValue::ArrayValue(const ArrayValue& other)
    : elements(copyValues(other.elements))
{
}

StructValue::StructValue(const StructValue& other)
    : members(copyValues(other.members))
{
}

Value::Value()
    : member(QLatin1String(""))
    , simpleValue(std::make_shared<SimpleValue>())
    , arrayValue(std::make_shared<ArrayValue>())
    , structValue(std::make_shared<StructValue>())
{
}

Value::Value(const Value& other)
    : member(other.member)
    , repeatCount(other.repeatCount)
    , valueType(other.valueType)
    , simpleValue(copyPart(other.simpleValue))
    , arrayValue(copyPart(other.arrayValue))
    , structValue(copyPart(other.structValue))
{
}

InitialValue::InitialValue()
    : structValue(std::make_shared<StructValue>())
    , arrayValue(std::make_shared<ArrayValue>())
    , simpleValue(std::make_shared<SimpleValue>())
{
}

InitialValue::InitialValue(const InitialValue& other)
    : valueType(other.valueType)
    , structValue(copyPart(other.structValue))
    , arrayValue(copyPart(other.arrayValue))
    , simpleValue(copyPart(other.simpleValue))
{
}

bool InitialValue::isEmpty() const
{
    return (!structValue || structValue->members.empty()) && (!arrayValue || arrayValue->elements.empty())
        && (!simpleValue || simpleValue->value.isEmpty());
}

bool InitialValue::operator==(const InitialValue& other) const
{
    return valueType == other.valueType && structValue == other.structValue && arrayValue == other.arrayValue
        && simpleValue == other.simpleValue;
}

QDataStream& operator<<(QDataStream& stream, const SimpleValue& v)
{
    return stream << v.value;
}

QDataStream& operator>>(QDataStream& stream, SimpleValue& v)
{
    return stream >> v.value;
}

QDataStream& operator<<(QDataStream& stream, const ArrayValue& v)
{
    ModelStream::writeSequence(stream, v.elements);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, ArrayValue& v)
{
    ModelStream::readSequence<Value>(stream, v.elements, kMinValueBytes);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const StructValue& v)
{
    ModelStream::writeSequence(stream, v.members);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, StructValue& v)
{
    ModelStream::readSequence<Value>(stream, v.members, kMinValueBytes);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const Value& v)
{
    stream << v.member << v.repeatCount << v.valueType;
    writePart(stream, v.simpleValue);
    writePart(stream, v.arrayValue);
    writePart(stream, v.structValue);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, Value& v)
{
    ModelStream::NestingGuard guard(stream);
    if (!guard.ok())
        return stream;
    stream >> v.member >> v.repeatCount >> v.valueType;
    stream >> *ensurePart(v.simpleValue);
    stream >> *ensurePart(v.arrayValue);
    stream >> *ensurePart(v.structValue);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const InitialValue& v)
{
    stream << v.valueType;
    writePart(stream, v.structValue);
    writePart(stream, v.arrayValue);
    writePart(stream, v.simpleValue);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, InitialValue& v)
{
    stream >> v.valueType;
    stream >> *ensurePart(v.structValue);
    stream >> *ensurePart(v.arrayValue);
    stream >> *ensurePart(v.simpleValue);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const Variable& v)
{
    ModelStream::writeStrings(stream, {&v.name, &v.type, &v.initialValueText, &v.comment, &v.address,
                                       &v.variableClass, &v.attributeText});
    stream << v.isLibraryType << v.arrayBaseType << v.isDerived << v.isArray << v.initialValue;
    ModelStream::writeCount(stream, static_cast<qsizetype>(v.dimensions.size()));
    for (const auto& d : v.dimensions)
        stream << d.first << d.second;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, Variable& v)
{
    // A project holds tens of thousands of variables: their texts are read
    // in one go from the project's bytes.
    ModelStream::readStrings(stream, {&v.name, &v.type, &v.initialValueText, &v.comment, &v.address,
                                      &v.variableClass, &v.attributeText});
    stream >> v.isLibraryType >> v.arrayBaseType >> v.isDerived >> v.isArray >> v.initialValue;
    const int count = ModelStream::readCount(stream, 2 * ModelStream::kMinElementBytes);
    for (int i = 0; i < count && ModelStream::isOk(stream); ++i) {
        QString lower, upper;
        stream >> lower >> upper;
        if (!ModelStream::isOk(stream))
            break;
        v.dimensions.emplace_back(lower, upper);
    }
    return stream;
}

} // namespace ZELStudio

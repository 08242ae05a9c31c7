#pragma once

// A declared variable (a data-type member, a global list entry or a POU
// declaration) with its initial value, kept both as typed text and as a
// structured value tree.
//
// InitialValue copy construction is deep; its assignment shares the three
// parts, so an assigned value compares equal to its source and a copied
// one does not (equality is identity of the parts).

#include <QDataStream>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace ZELStudio {

class Value;

// Which part of a value carries its meaning.
enum InitialValueKind : qint32 {
    StructInitialValue = 0,
    ArrayInitialValue = 1,
    SimpleInitialValue = 2,
};

// The field of a variable that the project store changes by code.
enum VariableAttribute {
    VariableClassAttribute = 1,
    VariableNameAttribute = 2,
    VariableTypeAttribute = 3,
    VariableAddressAttribute = 4,
    VariableInitialValueAttribute = 5,
    VariableQualifierAttribute = 6,
    VariableCommentAttribute = 7,
};

class SimpleValue
{
public:
    QString value;
};

class ArrayValue
{
public:
    ArrayValue() = default;
    ArrayValue(const ArrayValue& other);
    ArrayValue& operator=(const ArrayValue& other) = default;

    std::vector<std::shared_ptr<Value>> elements;
};

class StructValue
{
public:
    StructValue() = default;
    StructValue(const StructValue& other);
    StructValue& operator=(const StructValue& other) = default;

    std::vector<std::shared_ptr<Value>> members;
};

// One node of a value tree: a structure member or an array element.
class Value
{
public:
    Value();
    Value(const Value& other);
    Value& operator=(const Value& other) = default;

    QString member;
    qint32 repeatCount = 0;
    qint32 valueType = SimpleInitialValue;
    std::shared_ptr<SimpleValue> simpleValue;
    std::shared_ptr<ArrayValue> arrayValue;
    std::shared_ptr<StructValue> structValue;
};

class InitialValue
{
public:
    InitialValue();
    // Deep: new parts.
    InitialValue(const InitialValue& other);
    // Shares the source's parts.
    InitialValue& operator=(const InitialValue& other) = default;

    // No structure members, no array elements and no simple text.
    bool isEmpty() const;
    // Same kind and the very same parts.
    bool operator==(const InitialValue& other) const;
    bool operator!=(const InitialValue& other) const { return !(*this == other); }

    qint32 valueType = SimpleInitialValue;
    std::shared_ptr<StructValue> structValue;
    std::shared_ptr<ArrayValue> arrayValue;
    std::shared_ptr<SimpleValue> simpleValue;
};

class Variable
{
public:
    QString name;
    QString type;
    QString initialValueText;
    QString comment;
    QString address;
    QString variableClass;
    QString attributeText;
    bool isLibraryType = false;
    QString arrayBaseType;
    bool isDerived = false;
    bool isArray = false;
    std::vector<std::pair<QString, QString>> dimensions; // lower, upper
    InitialValue initialValue;
};

QDataStream& operator<<(QDataStream& stream, const SimpleValue& value);
QDataStream& operator>>(QDataStream& stream, SimpleValue& value);
QDataStream& operator<<(QDataStream& stream, const ArrayValue& value);
QDataStream& operator>>(QDataStream& stream, ArrayValue& value);
QDataStream& operator<<(QDataStream& stream, const StructValue& value);
QDataStream& operator>>(QDataStream& stream, StructValue& value);
QDataStream& operator<<(QDataStream& stream, const Value& value);
QDataStream& operator>>(QDataStream& stream, Value& value);
QDataStream& operator<<(QDataStream& stream, const InitialValue& value);
QDataStream& operator>>(QDataStream& stream, InitialValue& value);
QDataStream& operator<<(QDataStream& stream, const Variable& variable);
QDataStream& operator>>(QDataStream& stream, Variable& variable);

} // namespace ZELStudio

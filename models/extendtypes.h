#pragma once

// The data types that a device description defines beside the IEC
// elementary types: enumerations, structures, bit fields, arrays and
// ranges, held by name in the description's TypeNode.
//
// Elsewhere in a description a type is named with a prefix: "local:" for a
// type of the description's own type node, "std:" for an IEC elementary
// type. The type node holds its types under the bare name.
//
// Extended types are plain records. Each object remembers the class it was
// made as (classKind()); the public `kind` is the tag that is streamed.
// Use extendTypeCast<T>() to reach the derived class: it refuses an object
// of another class whatever its `kind` says, so no caller can cast to the
// wrong class.

#include "taggedclass.h"

#include <QDataStream>
#include <QMap>
#include <QString>
#include <QVector>

#include <memory>

namespace ZELStudio {

enum ExtendTypeKind : qint32 {
    EnumKind = 0,
    StructKind = 1,
    BitfieldKind = 2,
    ArrayKind = 3,
    RangeKind = 4,
};

// Whether a streamed kind tag names one of the five classes.
bool isKnownExtendTypeKind(qint32 kind);

class EnumValueDesc
{
public:
    QString identifier;
    QString value;
    QString visibleName;
};

class BitfieldValueDesc
{
public:
    QString identifier;
    QString defaultValue;
    QString visibleName;
    QString type;
};

class StructValueDesc
{
public:
    QString identifier;
    QString defaultValue;
    QString visibleName;
    QString type;
    // Kept in memory and copied, never streamed.
    QString modbusAddress;
    QString decimalPoint;
    QString stringByteSize;
    QString dataDownload;
};

class ArrayValueDesc
{
public:
    QString lowerBorder;
    QString upperBorder;
};

class RangeValueDesc
{
public:
    QString minValue;
    QString maxValue;
};

class BaseExtendType
{
public:
    // The class this object was made as; never changes.
    ExtendTypeKind classKind() const { return m_classKind; }

    qint32 kind = 0;
    QString baseType;
    QString name;

protected:
    explicit BaseExtendType(ExtendTypeKind classKind)
        : m_classKind(classKind)
    {
    }
    BaseExtendType(const BaseExtendType& other) = default;
    // Copies the streamed fields only: the class stays what it was made as.
    BaseExtendType& operator=(const BaseExtendType& other)
    {
        kind = other.kind;
        baseType = other.baseType;
        name = other.name;
        return *this;
    }
    ~BaseExtendType() = default;

private:
    ExtendTypeKind m_classKind;
};

class EnumExtendType : public BaseExtendType
{
public:
    static constexpr ExtendTypeKind Kind = EnumKind;
    EnumExtendType()
        : BaseExtendType(Kind)
    {
    }
    // Deep: new value descriptions.
    EnumExtendType(const EnumExtendType& other);
    EnumExtendType& operator=(const EnumExtendType& other) = default;

    bool addEnumValue(std::shared_ptr<EnumValueDesc> value);

    QVector<std::shared_ptr<EnumValueDesc>> enumValues;
};

class StructExtendType : public BaseExtendType
{
public:
    static constexpr ExtendTypeKind Kind = StructKind;
    StructExtendType()
        : BaseExtendType(Kind)
    {
    }
    StructExtendType(const StructExtendType& other);
    StructExtendType& operator=(const StructExtendType& other) = default;

    bool addStructValue(std::shared_ptr<StructValueDesc> value);

    QVector<std::shared_ptr<StructValueDesc>> structValues;
};

class BitfieldExtendType : public BaseExtendType
{
public:
    static constexpr ExtendTypeKind Kind = BitfieldKind;
    BitfieldExtendType()
        : BaseExtendType(Kind)
    {
    }
    BitfieldExtendType(const BitfieldExtendType& other);
    BitfieldExtendType& operator=(const BitfieldExtendType& other) = default;

    bool addBitfieldValue(std::shared_ptr<BitfieldValueDesc> value);

    QVector<std::shared_ptr<BitfieldValueDesc>> bitfieldValues;
};

class ArrayExtendType : public BaseExtendType
{
public:
    static constexpr ExtendTypeKind Kind = ArrayKind;
    ArrayExtendType()
        : BaseExtendType(Kind)
    {
    }
    ArrayExtendType(const ArrayExtendType& other);
    ArrayExtendType& operator=(const ArrayExtendType& other) = default;

    bool addArrayValue(std::shared_ptr<ArrayValueDesc> value);

    QVector<std::shared_ptr<ArrayValueDesc>> arrayValues;
};

class RangeExtendType : public BaseExtendType
{
public:
    static constexpr ExtendTypeKind Kind = RangeKind;
    RangeExtendType()
        : BaseExtendType(Kind)
    {
    }
    RangeExtendType(const RangeExtendType& other) = default;
    RangeExtendType& operator=(const RangeExtendType& other) = default;

    QString minValue;
    QString maxValue;
};

// The derived class behind a held type, or null when the object was made
// as another class.
template <class T>
std::shared_ptr<T> extendTypeCast(const std::shared_ptr<BaseExtendType>& type)
{
    return taggedCast<T>(type);
}

// A new object of the same class with the same values (value descriptions
// copied too); null for a type whose kind names no class.
std::shared_ptr<BaseExtendType> copyExtendType(const std::shared_ptr<BaseExtendType>& type);

class TypeNode
{
public:
    TypeNode() = default;
    // Deep: every type of a known kind is copied into a new object; others
    // are left out.
    TypeNode(const TypeNode& other);
    // Member by member: both nodes then hold the same type objects.
    TypeNode& operator=(const TypeNode& other) = default;

    // Stores the type under its name, replacing one of the same name.
    bool addBaseExtendType(std::shared_ptr<BaseExtendType> type);
    // Removes every type; the name stays.
    void clearTypeNode();

    QString name;
    QMap<QString, std::shared_ptr<BaseExtendType>> extendTypes;
};

QDataStream& operator<<(QDataStream& stream, const EnumValueDesc& value);
QDataStream& operator>>(QDataStream& stream, EnumValueDesc& value);
QDataStream& operator<<(QDataStream& stream, const BitfieldValueDesc& value);
QDataStream& operator>>(QDataStream& stream, BitfieldValueDesc& value);
QDataStream& operator<<(QDataStream& stream, const StructValueDesc& value);
QDataStream& operator>>(QDataStream& stream, StructValueDesc& value);
QDataStream& operator<<(QDataStream& stream, const ArrayValueDesc& value);
QDataStream& operator>>(QDataStream& stream, ArrayValueDesc& value);
QDataStream& operator<<(QDataStream& stream, const RangeValueDesc& value);
QDataStream& operator>>(QDataStream& stream, RangeValueDesc& value);

// Each reader stores the kind read from the stream; a kind that differs
// from the object's class is replaced by the class's own tag.
QDataStream& operator<<(QDataStream& stream, const EnumExtendType& type);
QDataStream& operator>>(QDataStream& stream, EnumExtendType& type);
QDataStream& operator<<(QDataStream& stream, const StructExtendType& type);
QDataStream& operator>>(QDataStream& stream, StructExtendType& type);
QDataStream& operator<<(QDataStream& stream, const BitfieldExtendType& type);
QDataStream& operator>>(QDataStream& stream, BitfieldExtendType& type);
QDataStream& operator<<(QDataStream& stream, const ArrayExtendType& type);
QDataStream& operator>>(QDataStream& stream, ArrayExtendType& type);
QDataStream& operator<<(QDataStream& stream, const RangeExtendType& type);
QDataStream& operator>>(QDataStream& stream, RangeExtendType& type);

QDataStream& operator<<(QDataStream& stream, const TypeNode& node);
QDataStream& operator>>(QDataStream& stream, TypeNode& node);

} // namespace ZELStudio

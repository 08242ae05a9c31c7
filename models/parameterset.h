#pragma once

// A connector's parameters: a tree of named sections that nest to any
// depth, with parameters at every level. A value is addressed by the
// parameter's name and the value element's identifier.
//
// Sections and parameters are held by shared pointers; value elements,
// attributes and defaults are held by value. Copy construction of a
// section or a parameter set is deep; assignment copies the vectors of
// shared pointers, so the sections and parameters are then shared.
//
// The I/O address of a value element or parameter is worked out from the
// hardware configuration each time a project opens or its hardware
// changes; it is held in memory only and no stream or file carries it.

#include <QDataStream>
#include <QMetaType>
#include <QString>

#include <memory>
#include <vector>

namespace ZELStudio {

class Attributes
{
public:
    QString channel; // "input" or "output" for process data
    QString download;
    QString functional;
    QString offlineAccess;
    QString onlineAccess;

    bool operator==(const Attributes& other) const;
    bool operator!=(const Attributes& other) const { return !(*this == other); }
};

class Element
{
public:
    Element() = default;
    Element(const QString& name, const QString& value);

    QString name;
    QString value;
    QString description;

    bool operator==(const Element& other) const;
    bool operator!=(const Element& other) const { return !(*this == other); }
};

class Default
{
public:
    bool addElement(const Element& element);

    QString value;
    std::vector<Element> elements;

    bool operator==(const Default& other) const;
    bool operator!=(const Default& other) const { return !(*this == other); }
};

class ParameterValueElement
{
public:
    ParameterValueElement() = default;
    ParameterValueElement(const QString& identifier, const QString& visibleName, const QString& value);

    QString identifier;
    QString value;
    QString description;
    QString visibleName;
    QString extraText; // the variable bound to the element
    QString ioAddress; // "%IX3.0" and the like; never streamed
    QString dataType;

    bool operator==(const ParameterValueElement& other) const;
    bool operator!=(const ParameterValueElement& other) const { return !(*this == other); }
};

// A process-data value: the same texts, with the bits or members below it.
class ParameterIoValueElement : public ParameterValueElement
{
public:
    ParameterIoValueElement() = default;
    ParameterIoValueElement(const QString& identifier, const QString& visibleName, const QString& value);

    std::vector<ParameterIoValueElement> elements;

    bool operator==(const ParameterIoValueElement& other) const;
    bool operator!=(const ParameterIoValueElement& other) const { return !(*this == other); }
};

class Parameter
{
public:
    bool addParameterValueElement(const ParameterValueElement& element);
    bool addParameterIoValueElement(const ParameterIoValueElement& element);

    QString parameterId;
    QString type;
    Attributes attributes;
    Default defaultValue;
    QString name;
    QString description;
    QString mapping;
    QString addressOffset;
    QString ioAddress; // the address of the first element; never streamed
    std::vector<ParameterIoValueElement> ioValueElements;
    std::vector<ParameterValueElement> valueElements;

    bool operator==(const Parameter& other) const;
    bool operator!=(const Parameter& other) const { return !(*this == other); }
};

// Positions given to the insert and remove helpers are computed by the
// caller from the current contents. They are still not trusted: an insert
// position outside 0..size appends, and a removal that does not lie wholly
// inside the vector removes nothing.
class ParameterSection
{
public:
    ParameterSection() = default;
    ParameterSection(const ParameterSection& other);
    ParameterSection& operator=(const ParameterSection& other) = default;

    bool addParameterSection(std::shared_ptr<ParameterSection> section);
    bool addParameter(std::shared_ptr<Parameter> parameter);
    bool insertParameterSection(int index, std::shared_ptr<ParameterSection> section);
    bool insertParameter(int index, std::shared_ptr<Parameter> parameter);
    bool removeParameterSection(int index);
    bool removeParameter(int index, int count);
    void clearParameterSection();

    QString name;
    std::vector<std::shared_ptr<ParameterSection>> sections;
    std::vector<std::shared_ptr<Parameter>> parameters;
};

class HostParameterSet
{
public:
    HostParameterSet() = default;
    HostParameterSet(const HostParameterSet& other);
    HostParameterSet& operator=(const HostParameterSet& other) = default;

    bool addParameterSection(std::shared_ptr<ParameterSection> section);
    bool addParameter(std::shared_ptr<Parameter> parameter);
    bool insertParameter(int index, std::shared_ptr<Parameter> parameter);
    bool removeParameter(int index, int count);
    void clearHostParameterSet();

    std::vector<std::shared_ptr<ParameterSection>> sections;
    std::vector<std::shared_ptr<Parameter>> parameters;
};

QDataStream& operator<<(QDataStream& stream, const Attributes& attributes);
QDataStream& operator>>(QDataStream& stream, Attributes& attributes);
QDataStream& operator<<(QDataStream& stream, const Element& element);
QDataStream& operator>>(QDataStream& stream, Element& element);
QDataStream& operator<<(QDataStream& stream, const Default& defaultValue);
QDataStream& operator>>(QDataStream& stream, Default& defaultValue);
QDataStream& operator<<(QDataStream& stream, const ParameterValueElement& element);
QDataStream& operator>>(QDataStream& stream, ParameterValueElement& element);
QDataStream& operator<<(QDataStream& stream, const ParameterIoValueElement& element);
QDataStream& operator>>(QDataStream& stream, ParameterIoValueElement& element);
QDataStream& operator<<(QDataStream& stream, const Parameter& parameter);
QDataStream& operator>>(QDataStream& stream, Parameter& parameter);
QDataStream& operator<<(QDataStream& stream, const ParameterSection& section);
QDataStream& operator>>(QDataStream& stream, ParameterSection& section);
QDataStream& operator<<(QDataStream& stream, const HostParameterSet& set);
QDataStream& operator>>(QDataStream& stream, HostParameterSet& set);

} // namespace ZELStudio

// Item views keep section copies in their item data.
Q_DECLARE_METATYPE(ZELStudio::ParameterSection)

#include "parameterset.h"

#include "modelcontainer.h"
#include "modelstream.h"

namespace ZELStudio {

namespace {

template <class Vector>
bool removeRun(Vector& vector, int index, int count)
{
    const auto size = static_cast<long long>(vector.size());
    if (count <= 0 || index < 0 || static_cast<long long>(index) + count > size)
        return true;
    vector.erase(vector.begin() + index, vector.begin() + index + count);
    return true;
}

template <class T>
std::vector<std::shared_ptr<T>> deepCopies(const std::vector<std::shared_ptr<T>>& source)
{
    std::vector<std::shared_ptr<T>> copies;
    copies.reserve(source.size());
    for (const auto& element : source)
        copies.push_back(std::make_shared<T>(*element));
    return copies;
}

// The six stored texts; the I/O address is left out on purpose.
void writeTexts(QDataStream& stream, const ParameterValueElement& e)
{
    stream << e.identifier << e.value << e.description << e.visibleName << e.extraText << e.dataType;
}

void readTexts(QDataStream& stream, ParameterValueElement& e)
{
    stream >> e.identifier >> e.value >> e.description >> e.visibleName >> e.extraText >> e.dataType;
}

} // namespace

bool Attributes::operator==(const Attributes& o) const
{
    return channel == o.channel && download == o.download && functional == o.functional
        && offlineAccess == o.offlineAccess && onlineAccess == o.onlineAccess;
}

Element::Element(const QString& name, const QString& value)
    : name(name)
    , value(value)
{
}

bool Element::operator==(const Element& o) const
{
    return name == o.name && value == o.value && description == o.description;
}

bool Default::addElement(const Element& element)
{
    elements.push_back(element);
    return true;
}

bool Default::operator==(const Default& o) const
{
    return value == o.value && elements == o.elements;
}

ParameterValueElement::ParameterValueElement(const QString& identifier, const QString& visibleName,
                                             const QString& value)
    : identifier(identifier)
    , value(value)
    , visibleName(visibleName)
{
}

bool ParameterValueElement::operator==(const ParameterValueElement& o) const
{
    return identifier == o.identifier && value == o.value && description == o.description
        && visibleName == o.visibleName && extraText == o.extraText && ioAddress == o.ioAddress
        && dataType == o.dataType;
}

ParameterIoValueElement::ParameterIoValueElement(const QString& identifier, const QString& visibleName,
                                                 const QString& value)
    : ParameterValueElement(identifier, visibleName, value)
{
}

bool ParameterIoValueElement::operator==(const ParameterIoValueElement& o) const
{
    return ParameterValueElement::operator==(o) && elements == o.elements;
}

bool Parameter::addParameterValueElement(const ParameterValueElement& element)
{
    valueElements.push_back(element);
    return true;
}

bool Parameter::addParameterIoValueElement(const ParameterIoValueElement& element)
{
    ioValueElements.push_back(element);
    return true;
}

bool Parameter::operator==(const Parameter& o) const
{
    return parameterId == o.parameterId && type == o.type && attributes == o.attributes
        && defaultValue == o.defaultValue && name == o.name && description == o.description
        && mapping == o.mapping && addressOffset == o.addressOffset && ioAddress == o.ioAddress
        && ioValueElements == o.ioValueElements && valueElements == o.valueElements;
}

ParameterSection::ParameterSection(const ParameterSection& other)
    : name(other.name)
    , sections(deepCopies(other.sections))
    , parameters(deepCopies(other.parameters))
{
}

bool ParameterSection::addParameterSection(std::shared_ptr<ParameterSection> section)
{
    return ModelContainer::append(sections, std::move(section));
}

bool ParameterSection::addParameter(std::shared_ptr<Parameter> parameter)
{
    return ModelContainer::append(parameters, std::move(parameter));
}

bool ParameterSection::insertParameterSection(int index, std::shared_ptr<ParameterSection> section)
{
    return ModelContainer::insertAt(sections, index, std::move(section));
}

bool ParameterSection::insertParameter(int index, std::shared_ptr<Parameter> parameter)
{
    return ModelContainer::insertAt(parameters, index, std::move(parameter));
}

bool ParameterSection::removeParameterSection(int index)
{
    return removeRun(sections, index, 1);
}

bool ParameterSection::removeParameter(int index, int count)
{
    return removeRun(parameters, index, count);
}

void ParameterSection::clearParameterSection()
{
    sections.clear();
    parameters.clear();
}

HostParameterSet::HostParameterSet(const HostParameterSet& other)
    : sections(deepCopies(other.sections))
    , parameters(deepCopies(other.parameters))
{
}

bool HostParameterSet::addParameterSection(std::shared_ptr<ParameterSection> section)
{
    return ModelContainer::append(sections, std::move(section));
}

bool HostParameterSet::addParameter(std::shared_ptr<Parameter> parameter)
{
    return ModelContainer::append(parameters, std::move(parameter));
}

bool HostParameterSet::insertParameter(int index, std::shared_ptr<Parameter> parameter)
{
    return ModelContainer::insertAt(parameters, index, std::move(parameter));
}

bool HostParameterSet::removeParameter(int index, int count)
{
    return removeRun(parameters, index, count);
}

void HostParameterSet::clearHostParameterSet()
{
    sections.clear();
    parameters.clear();
}

QDataStream& operator<<(QDataStream& stream, const Attributes& a)
{
    return stream << a.channel << a.download << a.functional << a.offlineAccess << a.onlineAccess;
}

QDataStream& operator>>(QDataStream& stream, Attributes& a)
{
    return stream >> a.channel >> a.download >> a.functional >> a.offlineAccess >> a.onlineAccess;
}

QDataStream& operator<<(QDataStream& stream, const Element& e)
{
    return stream << e.name << e.value << e.description;
}

QDataStream& operator>>(QDataStream& stream, Element& e)
{
    return stream >> e.name >> e.value >> e.description;
}

QDataStream& operator<<(QDataStream& stream, const Default& d)
{
    stream << d.value;
    ModelStream::writeValues(stream, d.elements);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, Default& d)
{
    stream >> d.value;
    ModelStream::readValues<Element>(stream, d.elements, 3 * ModelStream::kMinElementBytes);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const ParameterValueElement& e)
{
    writeTexts(stream, e);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, ParameterValueElement& e)
{
    readTexts(stream, e);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const ParameterIoValueElement& e)
{
    writeTexts(stream, e);
    ModelStream::writeValues(stream, e.elements);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, ParameterIoValueElement& e)
{
    ModelStream::NestingGuard guard(stream);
    if (!guard.ok())
        return stream;
    readTexts(stream, e);
    ModelStream::readValues<ParameterIoValueElement>(stream, e.elements, 7 * ModelStream::kMinElementBytes);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const Parameter& p)
{
    stream << p.parameterId << p.type << p.attributes << p.defaultValue << p.name << p.description
           << p.mapping << p.addressOffset;
    // The value elements come first in the stream, unlike in the class.
    ModelStream::writeValues(stream, p.valueElements);
    ModelStream::writeValues(stream, p.ioValueElements);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, Parameter& p)
{
    stream >> p.parameterId >> p.type >> p.attributes >> p.defaultValue >> p.name >> p.description
        >> p.mapping >> p.addressOffset;
    ModelStream::readValues<ParameterValueElement>(stream, p.valueElements, 6 * ModelStream::kMinElementBytes);
    ModelStream::readValues<ParameterIoValueElement>(stream, p.ioValueElements,
                                                     7 * ModelStream::kMinElementBytes);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const ParameterSection& s)
{
    stream << s.name;
    ModelStream::writeSequence(stream, s.sections);
    ModelStream::writeSequence(stream, s.parameters);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, ParameterSection& s)
{
    ModelStream::NestingGuard guard(stream);
    if (!guard.ok())
        return stream;
    stream >> s.name;
    ModelStream::readSequence<ParameterSection>(stream, s.sections, 3 * ModelStream::kMinElementBytes);
    ModelStream::readSequence<Parameter>(stream, s.parameters, 15 * ModelStream::kMinElementBytes);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const HostParameterSet& set)
{
    ModelStream::writeSequence(stream, set.sections);
    ModelStream::writeSequence(stream, set.parameters);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, HostParameterSet& set)
{
    ModelStream::readSequence<ParameterSection>(stream, set.sections, 3 * ModelStream::kMinElementBytes);
    ModelStream::readSequence<Parameter>(stream, set.parameters, 15 * ModelStream::kMinElementBytes);
    return stream;
}

} // namespace ZELStudio

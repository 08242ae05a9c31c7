#pragma once

// Look-ups over a device description that the parameter channel and the
// wizard pages share. Names of sections, parameters and value elements
// match without regard to case, the first in stored order winning; type
// names are looked up exactly in the description's type map.

#include "customdatadesc.h"

#include <QMap>
#include <QString>

#include <memory>

namespace ZELStudio {

class HardwareConfiguration;
class Parameter;
class ParameterSection;
class ParameterValueElement;

namespace DescriptionAccess {

bool sameName(const QString& a, const QString& b);
// The first direct child section of that name.
std::shared_ptr<ParameterSection> childSection(const std::shared_ptr<ParameterSection>& section,
                                               const QString& name);
// The first parameter of the section itself whose Name matches.
std::shared_ptr<Parameter> parameterByName(const std::shared_ptr<ParameterSection>& section, const QString& name);
// The first value element of that name over the section's own parameters.
ParameterValueElement* valueElement(const std::shared_ptr<ParameterSection>& section, const QString& name);
// The base type text of a type reference ("local:X"); empty when none.
QString baseType(const std::shared_ptr<HardwareConfiguration>& description, const QString& typeReference);
// Options of an enumeration type: value -> visible name, a later value with
// the same key winning. Values read "0x…" as hexadecimal, else decimal.
QMap<int, QString> enumOptions(const std::shared_ptr<HardwareConfiguration>& description,
                               const QString& typeReference);
// The custom data of the member `element` of the parameter's structure type.
CustomDataDesc memberCustomData(const std::shared_ptr<HardwareConfiguration>& description,
                                const std::shared_ptr<Parameter>& parameter, const QString& element);
// `start` itself when it has that name, else the first section of that
// name below it, depth first; null when none.
std::shared_ptr<ParameterSection> sectionBelow(const std::shared_ptr<ParameterSection>& start, const QString& name);
// The section of that name among the top-level sections of every
// connector, searched depth first; null when none.
std::shared_ptr<ParameterSection> findSection(const std::shared_ptr<HardwareConfiguration>& description,
                                              const QString& name);
// The description of a project device, or null.
std::shared_ptr<HardwareConfiguration> deviceDescription(const QString& deviceName);

} // namespace DescriptionAccess
} // namespace ZELStudio

#pragma once

// The owner of the open project: its devices and the look-ups that the
// device link, the catalogue and the pages make on their descriptions.
//
// For now the store holds only the project's device descriptions; the
// project file, its life cycle and the program objects join it later
// under the same class.

#include <QMap>
#include <QStringList>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

#include "devicebase.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"

namespace ZELStudio {

class ZELParserManager
{
public:
    ZELParserManager();
    ~ZELParserManager();

    ZELParserManager(const ZELParserManager&) = delete;
    ZELParserManager& operator=(const ZELParserManager&) = delete;

    // Puts a device into the open project (its description's `name` is the
    // device name). A null description is ignored; a device of the same
    // name (letter case aside) is replaced.
    void addMainConfiguration(std::shared_ptr<HardwareConfiguration> description);
    // Removes every device of the open project.
    void clearProject();
    // The names of the project's devices, in project order.
    QStringList getDevicesList() const;

    // The description of the project device of that name (letter case
    // ignored); null when the project has no such device.
    std::shared_ptr<HardwareConfiguration> getMainConfiguration(const QString& deviceName) const;

    // Every parameter of the description: per connector, the parameters of
    // its host parameter set, then those of its sections depth first. The
    // parameters are shared with the description.
    std::vector<std::shared_ptr<Parameter>> getParameters(std::shared_ptr<HardwareConfiguration> description) const;

    // The value of the first element `identifier` of the first parameter
    // named `parameterName` (both without regard to case); empty when
    // either is missing. `section` does not narrow the search.
    QString getIdentifierValue(std::shared_ptr<HardwareConfiguration> description, const QString& section,
                               const QString& parameterName, const QString& identifier) const;
    // Sets that value; false (nothing changed) when the parameter or the
    // element is missing.
    bool modifyIdentifierValue(std::shared_ptr<HardwareConfiguration> description, const QString& section,
                               const QString& parameterName, const QString& identifier, const QString& value);

    // Upper-cased connector interface -> module type, for every connector
    // whose role equals `role` without regard to case (an empty role counts
    // as "parent"); later connectors replace earlier ones.
    QMap<QString, QString> getConnectorInterfaceByRole(std::shared_ptr<HardwareConfiguration> description,
                                                       const QString& role) const;

    // Copies of the options of the enumeration held under exactly
    // `typeName`, with each visible name in the program's language.
    QVector<EnumValueDesc> getEnumBaseProp(std::shared_ptr<HardwareConfiguration> description,
                                           const QString& typeName) const;

    // The description's text for `id` (the part after ":" when it has one)
    // in the program's language: language 1 while "Language/ProgramLanguageId"
    // is 0 (English), language 0 otherwise. `fallback` when there is none.
    QString getLanguageString(std::shared_ptr<HardwareConfiguration> description, const QString& id,
                              const QString& fallback) const;

    // The link record with which the project device is bound, built from
    // its "CommunicationSettingParameter" values.
    TarselMonitor::DeviceBase::DeviceBaseInfo getDeviceLinkInfo(const QString& deviceName);

private:
    std::vector<std::shared_ptr<HardwareConfiguration>> m_mainConfigurations;
};

} // namespace ZELStudio

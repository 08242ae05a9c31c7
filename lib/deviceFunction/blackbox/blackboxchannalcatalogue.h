#pragma once

#include "channalitemstruct.h"

#include <QMap>
#include <QStringList>

#include <memory>

namespace ZELStudio {

class HardwareConfiguration;

// The black box channels a drive model offers. They are not asked from the
// drive: they come from "parameter/<family>/<model>/<model>_BlackBox.xlsx"
// with the family's "parameterUnit.ini" for unit texts. The sheets after
// the first become one sorted list.
class BlackboxChannalCatalogue
{
public:
    BlackboxChannalCatalogue();

    // Loads the catalogue for a device description (family = its
    // deviceCategory, model = its device name); an absent description or
    // a missing workbook leaves the catalogue empty.
    void initChannalInfo(const std::shared_ptr<HardwareConfiguration>& description);
    // Same with the two names given; names that could leave the parameter
    // folder load nothing.
    void initChannalInfo(const QString& family, const QString& model);

    void readUnitByFile();
    void findUnitByIndex(QString& text) const;
    bool readParameterColStringByFile(const QString& path);
    void parseLocalFile(const QString& path, ChannalCatalogue& catalogue) const;
    static ChannalCatalogue mergeDeviceParamsList(const ChannalCatalogue& catalogue);
    int findIndexByName(const QString& name) const;

    // The first channel with this axis and parameter number, or nullptr.
    const ChannalItemStruct* findChannal(quint16 axis, quint16 paramNo) const;

    const ChannalCatalogue& catalogue() const { return m_catalogue; }
    const QStringList& columnNames() const { return m_columnNames; }
    const QMap<QString, QString>& unitMap() const { return m_unitMap; }

private:
    ChannalCatalogue m_catalogue;
    QStringList m_columnNames;
    QMap<QString, QString> m_unitMap;
    QString m_family;
    QString m_model;
};

} // namespace ZELStudio

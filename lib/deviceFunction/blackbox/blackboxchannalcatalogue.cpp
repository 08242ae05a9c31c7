#include "blackboxchannalcatalogue.h"

#include "dataTypeConversion.h"
#include "hardwareconfiguration.h"
#include "paths/apppaths.h"
#include "xlsxdocument.h"
#include "xlsxworksheet.h"
#include "zelconfig.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace ZELStudio {

namespace {

// The panel's translation context: unit texts are translated there.
const char* const kContext = "ZELStudio::BlackboxSettingFrame";

QString cellText(const QXlsx::Worksheet* sheet, int row, int column)
{
    const QVariant value = sheet->read(row, column);
    return value.isValid() ? value.toString().trimmed() : QString();
}

// A folder or file name read from a description: anything that could walk
// out of the parameter folder is refused.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

BlackboxChannalCatalogue::BlackboxChannalCatalogue()
{
    qRegisterMetaType<ChannalItemStruct>("ChannalItemStruct");
}

void BlackboxChannalCatalogue::initChannalInfo(const std::shared_ptr<HardwareConfiguration>& description)
{
    if (!description) {
        initChannalInfo(QString(), QString());
        return;
    }
    initChannalInfo(description->deviceCategory, description->device.info.name);
}

void BlackboxChannalCatalogue::initChannalInfo(const QString& family, const QString& model)
{
    m_catalogue.clear();
    m_family = family;
    m_model = model;
    if (!isPlainName(m_family) || !isPlainName(m_model))
        return;
    readUnitByFile();
    const QString path = AppPaths::findDataFile(QStringLiteral("parameter/%1/%2/%2_BlackBox.xlsx").arg(m_family, m_model));
    if (path.isEmpty())
        return;
    readParameterColStringByFile(path);
    parseLocalFile(path, m_catalogue);
    m_catalogue = mergeDeviceParamsList(m_catalogue);
}

void BlackboxChannalCatalogue::readUnitByFile()
{
    if (!isPlainName(m_family))
        return;
    const QString path = AppPaths::findDataFile(QStringLiteral("parameter/%1/parameterUnit.ini").arg(m_family));
    if (path.isEmpty())
        return;
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("unit"));
    for (const QString& key : settings.childKeys()) {
        const QVariant value = settings.value(key);
        if (!value.isValid())
            continue;
        const QByteArray source = value.toString().toUtf8();
        m_unitMap.insert(key, QCoreApplication::translate(kContext, source.constData()));
    }
    settings.endGroup();
}

void BlackboxChannalCatalogue::findUnitByIndex(QString& text) const
{
    const auto it = m_unitMap.constFind(text);
    if (it != m_unitMap.constEnd())
        text = it.value();
}

bool BlackboxChannalCatalogue::readParameterColStringByFile(const QString& path)
{
    m_columnNames.clear();
    QXlsx::Document document(path);
    const QStringList sheets = document.sheetNames();
    for (int s = 1; s < sheets.size(); ++s) {
        if (sheets.at(s).trimmed() != QLatin1String("COMMON"))
            continue;
        const QXlsx::Worksheet* sheet = document.sheet(sheets.at(s));
        if (!sheet)
            break;
        const QXlsx::CellRange range = sheet->dimension();
        if (!range.isValid() || range.lastRow() - range.firstRow() < 2)
            break;
        const int columns = range.lastColumn() - range.firstColumn() + 1;
        for (int column = 1; column <= columns; ++column) {
            const QString text = cellText(sheet, 3, column);
            if (text.isEmpty())
                break;
            m_columnNames << text;
        }
        break;
    }
    return true;
}

void BlackboxChannalCatalogue::parseLocalFile(const QString& path, ChannalCatalogue& catalogue) const
{
    QXlsx::Document document(path);
    const QStringList sheets = document.sheetNames();
    const bool english = ZELConfig::getLanguageType() == 0;
    quint16 axis = 0;
    for (int s = 1; s < sheets.size(); ++s) {
        const QString name = sheets.at(s);
        if (name == QLatin1String("COMMON")) {
            axis = 0;
        } else if (name.startsWith(QLatin1String("Axis"))) {
            bool ok = false;
            const int number = QString(name).remove(QLatin1String("Axis")).toInt(&ok, 10);
            if (ok)
                axis = static_cast<quint16>(number);
        }
        QList<ChannalItemStruct> channels;
        const QXlsx::Worksheet* sheet = document.sheet(name);
        const QXlsx::CellRange range = sheet ? sheet->dimension() : QXlsx::CellRange();
        if (sheet && range.isValid() && range.lastRow() - range.firstRow() >= 3) {
            const int lastRow = range.lastRow() - range.firstRow() + 1;
            for (int row = 4; row <= lastRow; ++row) {
                ChannalItemStruct item;
                item.axis = axis;
                item.group = name;
                bool complete = true;
                for (int column = 1; column <= m_columnNames.size(); ++column) {
                    const QString text = cellText(sheet, row, column);
                    if (text.isEmpty()) {
                        complete = false;
                        break;
                    }
                    const QString& header = m_columnNames.at(column - 1);
                    if (findIndexByName(header) != column - 1)
                        continue; // a repeated header is read but not used
                    if (header == QLatin1String("Param No")) {
                        item.paramNo = static_cast<quint16>(text.toInt(nullptr, 10));
                    } else if (header == QLatin1String("Description")) {
                        item.description = text;
                    } else if (header == QLatin1String("Description_en")) {
                        if (english)
                            item.description = text;
                    } else if (header == QLatin1String("Unit")) {
                        item.unit = text;
                        findUnitByIndex(item.unit);
                    } else if (header == QLatin1String("Data Type")) {
                        item.dataType = text;
                        item.byteSize = static_cast<quint8>(getDataTypeByteSize(text));
                    } else if (header == QLatin1String("AccessLevel")) {
                        item.accessLevel = text;
                    } else if (header == QLatin1String("SortIndex")) {
                        item.sortIndex = text.toInt(nullptr, 10);
                    }
                }
                if (!complete)
                    break;
                channels.append(item);
            }
        }
        catalogue.emplace_back(name, channels);
    }
}

ChannalCatalogue BlackboxChannalCatalogue::mergeDeviceParamsList(const ChannalCatalogue& catalogue)
{
    if (catalogue.empty())
        return catalogue;
    QList<ChannalItemStruct> joined;
    for (const auto& group : catalogue)
        joined.append(group.second);
    if (!joined.isEmpty()) {
        if (joined.first().sortIndex != -1)
            std::sort(joined.begin(), joined.end(),
                      [](const ChannalItemStruct& a, const ChannalItemStruct& b) { return a.sortIndex < b.sortIndex; });
        else
            std::sort(joined.begin(), joined.end(),
                      [](const ChannalItemStruct& a, const ChannalItemStruct& b) { return a.paramNo < b.paramNo; });
    }
    return ChannalCatalogue{{catalogue.front().first, joined}};
}

int BlackboxChannalCatalogue::findIndexByName(const QString& name) const
{
    return m_columnNames.indexOf(name);
}

const ChannalItemStruct* BlackboxChannalCatalogue::findChannal(quint16 axis, quint16 paramNo) const
{
    for (const auto& group : m_catalogue)
        for (const ChannalItemStruct& item : group.second)
            if (item.axis == axis && item.paramNo == paramNo)
                return &item;
    return nullptr;
}

} // namespace ZELStudio

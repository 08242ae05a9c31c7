#include "parameterworkbook.h"

#include "parametervaluecodec.h"

#include "zelconfig.h"
#include "log.h"
#include "parameterfiles.h"
#include "xlsxdocument.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <numeric>

namespace ZELStudio {

namespace {

const char* const kColumns[] = {
    "Index", "DisplayName", "AsciiName", "Description", "Value", "Unit", "Address", "Sign",
    "DecimalPoint", "MaxValue", "MinValue", "DefaultValue", "ReadOnly", "RunSet", "DataLength",
    "AccessLevel", "ActiveType", "CANopen/EtherCAT", "ErrorFlag", "DataType", "axisNumber",
    "ErrorMessage"};

const char* const kRequired[] = {"Value", "DefaultValue", "DisplayName", "Address", "DecimalPoint",
                                 "MaxValue", "MinValue", "ReadOnly", "Unit", "RunSet",
                                 "DataLength", "ErrorFlag", "axisNumber"};

void logError(const QString& text)
{
    ZELLogger::writeLogInfo(2, text, false);
}

bool isSafeVersion(const QString& version)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]+$"));
    return allowed.match(version).hasMatch() && !version.contains(QLatin1String(".."));
}

QString cellText(const QXlsx::Worksheet* sheet, int row, int column)
{
    if (column < 1)
        return QString();
    const QVariant value = sheet->read(row, column);
    return value.isValid() ? value.toString().trimmed() : QString();
}

} // namespace

const QStringList& ParameterWorkbook::knownColumns()
{
    static const QStringList columns = [] {
        QStringList list;
        for (const char* name : kColumns)
            list << QString::fromLatin1(name);
        return list;
    }();
    return columns;
}

QString ParameterWorkbook::translatedName(const char* literal)
{
    return QCoreApplication::translate("QObject", literal);
}

QString ParameterWorkbook::workbookPath(const QString& group, const QString& model,
                                        const QString& version) const
{
    const QString suffix = ZELConfig::getFileNameSuffixByLanguage();
    const QString fileName = version.isEmpty()
                                 ? model + suffix + QStringLiteral(".xlsx")
                                 : QStringLiteral("ParameterTable/%1/%2.xlsx").arg(version, model + suffix);
    const bool safe = version.isEmpty() || isSafeVersion(version);
    const QString found = safe ? ParameterFiles::find(group, model, fileName) : QString();
    if (found.isEmpty())
        logError(QCoreApplication::translate("ZELStudio::ParameterWorkbook", "参数表不存在：%1")
                     .arg(ParameterFiles::installedPath(group, model, fileName)));
    return found;
}

QString ParameterWorkbook::normaliseHeader(const QString& text) const
{
    if (text.compare(QLatin1String("CanopenID"), Qt::CaseInsensitive) == 0)
        return translatedName("CANopen/EtherCAT");
    for (const char* literal : kColumns) {
        const QString translated = translatedName(literal);
        if (text.compare(QLatin1String(literal), Qt::CaseInsensitive) == 0
            || text.compare(translated, Qt::CaseInsensitive) == 0)
            return translated;
    }
    return text;
}

QStringList ParameterWorkbook::readHeader(const QString& path) const
{
    QStringList names;
    QXlsx::Document document(path);
    const QStringList sheets = document.sheetNames();
    if (sheets.isEmpty())
        return names;
    const QXlsx::Worksheet* sheet = document.sheet(sheets.first());
    if (!sheet || !sheet->isWorksheet())
        return names;
    const QXlsx::CellRange range = sheet->dimension();
    if (!range.isValid() || range.lastRow() < 5)
        return names;
    for (int column = 1; column <= range.lastColumn(); ++column) {
        const QString text = cellText(sheet, 5, column);
        if (text.isEmpty())
            break;
        names << normaliseHeader(text);
    }
    if (!names.isEmpty())
        names << translatedName("ErrorFlag") << translatedName("DataType") << translatedName("axisNumber");
    return names;
}

void ParameterWorkbook::addNames(const QStringList& names)
{
    m_listLastHeaders = m_listHeaders;
    m_mapLastColumnIndex = m_mapColumnIndex;
    m_listHeaders = names;
    m_mapColumnIndex.clear();
    for (int i = 0; i < names.size(); ++i)
        m_mapColumnIndex.insert(i, names.at(i));
}

void ParameterWorkbook::restoreBackupNames()
{
    m_listHeaders = m_listLastHeaders;
    m_mapColumnIndex = m_mapLastColumnIndex;
}

bool ParameterWorkbook::readParameterColNameByFile(const QString& path)
{
    addNames(readHeader(path));
    if (checkFileIsValid())
        return true;
    m_listHeaders.clear();
    m_mapColumnIndex.clear();
    return false;
}

bool ParameterWorkbook::checkFileIsValid() const
{
    QStringList required;
    for (const char* name : kRequired)
        required << translatedName(name);
    if (m_textCommandDrive)
        required << translatedName("AsciiName");
    for (const QString& name : required) {
        if (findIndexByName(name) < 0) {
            logError(QCoreApplication::translate("ZELStudio::ParameterWorkbook", "列不存在：%1").arg(name));
            return false;
        }
    }
    return true;
}

int ParameterWorkbook::findIndexByName(const QString& name) const
{
    for (int i = 0; i < m_listHeaders.size(); ++i) {
        if (m_listHeaders.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void ParameterWorkbook::readUnitByFile()
{
    const QString unitFile = QStringLiteral("parameterUnit.ini");
    const QString path = ParameterFiles::find(m_deviceGroup, QString(), unitFile);
    if (path.isEmpty()) {
        logError(QCoreApplication::translate("ZELStudio::ParameterWorkbook", "参数表单位文件不存在：%1")
                     .arg(ParameterFiles::installedPath(m_deviceGroup, QString(), unitFile)));
        return;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.beginGroup(QStringLiteral("unit"));
    for (const QString& key : settings.childKeys()) {
        const QVariant value = settings.value(key);
        const QString text = value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char(','))
                                                                 : value.toString();
        if (!text.isEmpty())
            m_mapUnit.insert(key, QCoreApplication::translate("ServoParameterViewer", text.toUtf8().constData()));
    }
}

void ParameterWorkbook::findUnitByIndex(QString& text) const
{
    const auto it = m_mapUnit.constFind(text);
    if (it != m_mapUnit.constEnd())
        text = it.value();
}

void ParameterWorkbook::findIndexByUnit(QString& text) const
{
    for (auto it = m_mapUnit.constBegin(); it != m_mapUnit.constEnd(); ++it) {
        if (it.value().compare(text, Qt::CaseInsensitive) == 0) {
            text = it.key();
            return;
        }
    }
}

void ParameterWorkbook::readParameterComboxValueByFile(const QString& folder)
{
    m_mapComboItems.clear();
    if (m_deviceGroup.isEmpty() || m_model.isEmpty())
        return;
    const QString fileName = m_model + ZELConfig::getFileNameSuffixByLanguage() + QStringLiteral(".ini");
    QString path = folder + QLatin1Char('/') + fileName;
    qDebug() << "Specified  path : " << path;
    if (!QFileInfo::exists(path)) {
        path = ParameterFiles::find(m_deviceGroup, m_model, fileName);
        qDebug() << "Default path : " << path;
        if (path.isEmpty())
            return;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    for (const QString& section : settings.childGroups()) {
        settings.beginGroup(section);
        QVector<std::pair<QString, QString>> options;
        for (const QString& rawKey : settings.childKeys()) {
            if (rawKey.trimmed().isEmpty())
                continue;
            const QVariant value = settings.value(rawKey);
            const QString text = (value.type() == QVariant::StringList
                                      ? value.toStringList().join(QLatin1Char(','))
                                      : value.toString()).trimmed();
            const QString key = rawKey.trimmed();
            if (!key.isEmpty() && !text.isEmpty())
                options.append({key, text});
        }
        settings.endGroup();
        std::sort(options.begin(), options.end(), [](const auto& a, const auto& b) {
            return a.first.toLongLong() < b.first.toLongLong();
        });
        if (!options.isEmpty())
            m_mapComboItems.insert(section.toUpper(), options);
    }
}

bool ParameterWorkbook::readParameterConfigFile(const QString& path, QVector<QString>& pages,
                                                QVector<QStringList>& rows, QStringList& nonDefaultRows)
{
    readUnitByFile();
    readParameterComboxValueByFile(QFileInfo(path).absolutePath());
    parseLocalFile(path, pages, rows, nonDefaultRows, true);
    return true;
}

QString ParameterWorkbook::normaliseAddress(const QString& address)
{
    QString text = address;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    return text.rightJustified(4, QLatin1Char('0')).toUpper();
}

QString ParameterWorkbook::axisNumberOfSheet(const QString& sheetName)
{
    const QString first = sheetName.split(QLatin1Char('-')).first();
    if (first.compare(QLatin1String("Comm"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    if (first.startsWith(QLatin1String("Axis"), Qt::CaseInsensitive))
        return QString(first).remove(QStringLiteral("Axis"), Qt::CaseInsensitive);
    return QString();
}

bool ParameterWorkbook::isServoScaling(int column) const
{
    if (m_deviceGroup.compare(QLatin1String("servo"), Qt::CaseInsensitive) != 0 || m_textCommandDrive)
        return false;
    for (const char* name : {"Value", "DefaultValue", "MaxValue", "MinValue"}) {
        if (column >= 0 && column == findIndexByName(translatedName(name)))
            return true;
    }
    return false;
}

void ParameterWorkbook::int2floatByFile(int column, const QString& decimals, QString& text) const
{
    if (isServoScaling(column))
        text = ParameterValueCodec::scaleDown(text, decimals);
}

void ParameterWorkbook::float2intByFile(int column, const QString& decimals, QString& text) const
{
    if (isServoScaling(column))
        text = ParameterValueCodec::scaleUp(text, decimals);
}

void ParameterWorkbook::parseLocalFile(const QString& path, QVector<QString>& pages,
                                       QVector<QStringList>& rows, QStringList& nonDefaultRows,
                                       bool readVersion)
{
    pages.clear();
    rows.clear();
    nonDefaultRows.clear();
    QXlsx::Document document(path);
    const int n = m_listHeaders.size();
    const int iValue = findIndexByName(translatedName("Value"));
    const int iDefault = findIndexByName(translatedName("DefaultValue"));
    const int iDecimals = findIndexByName(translatedName("DecimalPoint"));
    const int iMax = findIndexByName(translatedName("MaxValue"));
    const int iMin = findIndexByName(translatedName("MinValue"));
    const int iAddress = findIndexByName(translatedName("Address"));
    const int iDisplay = findIndexByName(translatedName("DisplayName"));
    const int iReadOnly = findIndexByName(translatedName("ReadOnly"));
    const int iUnit = findIndexByName(translatedName("Unit"));
    const int iAccess = findIndexByName(translatedName("AccessLevel"));
    const int iActive = findIndexByName(translatedName("ActiveType"));

    const QStringList sheetNames = document.sheetNames();
    for (int s = 0; s < sheetNames.size(); ++s) {
        const QXlsx::Worksheet* sheet = document.sheet(sheetNames.at(s));
        if (!sheet || !sheet->isWorksheet())
            continue;
        if (s == 0 && readVersion && sheet->cellAt(1, 1))
            m_tableVersion = cellText(sheet, 1, 1).mid(8);
        const QXlsx::CellRange range = sheet->dimension();
        if (!range.isValid() || range.lastRow() < 6 || n < 4)
            continue;
        const QString axis = axisNumberOfSheet(sheet->name());
        QStringList sheetRows;
        for (int r = 6; r <= range.lastRow(); ++r) {
            QStringList fields;
            QString rawMax, rawMin, decimals;
            bool decimalsRead = false, nonDefault = false, isFloat = false;
            bool endOfSheet = false, dropped = false;
            for (int c = 1; c <= n - 3; ++c) {
                const int index = c - 1;
                QString text = cellText(sheet, r, c);
                if (index == iMax)
                    rawMax = text;
                if (index == iMin)
                    rawMin = text;
                if (text.isEmpty()) {
                    if (index == iAddress) {
                        endOfSheet = true;
                        break;
                    }
                    if (index == iDisplay) {
                        QString address = normaliseAddress(cellText(sheet, r, iAddress + 1));
                        fields << address.insert(2, QLatin1Char('-'));
                    } else {
                        fields << QString();
                    }
                    continue;
                }
                if (index == iValue) {
                    const QString rowDecimals = cellText(sheet, r, iDecimals + 1);
                    const QString defaultText = cellText(sheet, r, iDefault + 1);
                    if (rowDecimals.toInt() != 0)
                        nonDefault = text.toDouble() != defaultText.toDouble();
                    else
                        nonDefault = text.toLongLong() != defaultText.toLongLong();
                } else if (index == iAddress) {
                    text = normaliseAddress(text);
                } else if (index == iReadOnly) {
                    text = text == QLatin1String("1") ? QStringLiteral("RO") : QStringLiteral("RW");
                } else if (index == iUnit) {
                    findUnitByIndex(text);
                } else if (index == iAccess) {
                    if (text == QLatin1String("REG_ACCLVL_REV")) {
                        dropped = true;
                        break;
                    }
                } else if (index == iActive) {
                    if (text == QLatin1String("REG_ACTIV_ANYTIME"))
                        text = QCoreApplication::translate("ServoParameterViewer", "Immediately effective");
                    else if (text == QLatin1String("REG_ACTIV_REBOOT"))
                        text = QCoreApplication::translate("ServoParameterViewer", "Restart effective");
                    else if (text == QLatin1String("REG_ACTIV_SRVOFF"))
                        text = QCoreApplication::translate("ServoParameterViewer", "Shutdown effective");
                }
                if (!decimalsRead) {
                    decimals = cellText(sheet, r, iDecimals + 1);
                    decimalsRead = true;
                }
                int2floatByFile(index, decimals, text);
                if (decimals.toInt() >= 1)
                    isFloat = true;
                fields << text;
            }
            if (endOfSheet)
                break;
            if (dropped || fields.isEmpty())
                continue;
            fields << QStringLiteral("0")
                   << (isFloat ? QStringLiteral("FLOAT") : ParameterValueCodec::dataTypeFromRange(rawMax, rawMin))
                   << axis;
            const QString line = fields.join(QLatin1Char('\t'));
            sheetRows << line;
            if (nonDefault)
                nonDefaultRows << line;
        }
        if (!sheetRows.isEmpty()) {
            rows << sheetRows;
            pages << QString(sheet->name()).remove(QLatin1Char('\n'));
        }
    }
    mergeParameterList(pages, rows);
}

bool ParameterWorkbook::compareAddressColumn(const QString& first, const QString& second, int addressIndex)
{
    const auto addressOf = [addressIndex](const QString& line) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        return addressIndex >= 0 && addressIndex < fields.size() ? fields.at(addressIndex).toInt(nullptr, 16) : 0;
    };
    return addressOf(first) < addressOf(second);
}

void ParameterWorkbook::mergeParameterList(QVector<QString>& pages, QVector<QStringList>& rows) const
{
    if (pages.size() != rows.size())
        return;
    QVector<QString> mergedPages;
    QVector<QStringList> mergedRows;
    for (int i = 0; i < pages.size(); ++i) {
        const QString& title = pages.at(i);
        const QString key = title.contains(QLatin1Char('-')) ? title.split(QLatin1Char('-')).at(1) : title;
        const int at = mergedPages.indexOf(key);
        if (at < 0) {
            mergedPages << key;
            mergedRows << rows.at(i);
        } else {
            mergedRows[at] << rows.at(i);
        }
    }
    const int iAddress = findIndexByName(translatedName("Address"));
    if (iAddress >= 0) {
        for (QStringList& list : mergedRows)
            std::sort(list.begin(), list.end(), [iAddress](const QString& a, const QString& b) {
                return compareAddressColumn(a, b, iAddress);
            });
        QVector<int> firstAddresses;
        bool distinct = true;
        for (const QStringList& list : mergedRows) {
            const int address = list.isEmpty() ? 0 : list.first().split(QLatin1Char('\t')).value(iAddress).toInt(nullptr, 16);
            if (firstAddresses.contains(address))
                distinct = false;
            firstAddresses << address;
        }
        if (distinct) {
            QVector<int> order(mergedPages.size());
            std::iota(order.begin(), order.end(), 0);
            std::sort(order.begin(), order.end(), [&](int a, int b) { return firstAddresses[a] < firstAddresses[b]; });
            QVector<QString> orderedPages;
            QVector<QStringList> orderedRows;
            for (int i : order) {
                orderedPages << mergedPages.at(i);
                orderedRows << mergedRows.at(i);
            }
            mergedPages = orderedPages;
            mergedRows = orderedRows;
        }
    }
    pages = mergedPages;
    rows = mergedRows;
}

bool ParameterWorkbook::versionMatches(const QString& driveVersion) const
{
    return m_tableVersion.compare(QLatin1String("v") + driveVersion, Qt::CaseInsensitive) == 0;
}

int ParameterWorkbook::getUnitID(const QString& pageName)
{
    const QStringList parts = pageName.split(QLatin1Char('-'));
    if (parts.size() < 2)
        return 1;
    const QString& first = parts.first();
    if (first.startsWith(QLatin1String("Comm"), Qt::CaseInsensitive))
        return 1;
    if (first.startsWith(QLatin1String("Axis"), Qt::CaseInsensitive))
        return static_cast<int>(QString(first).remove(QStringLiteral("Axis"), Qt::CaseInsensitive).toUInt()) + 1;
    return 1;
}

bool ParameterWorkbook::writeWorkbook(const QString& path, const QVector<ExportPage>& pages,
                                      const std::function<bool(int written)>& progress) const
{
    QXlsx::Document document(path);
    QXlsx::Format format;
    format.setFontColor(Qt::black);
    format.setFontSize(11);
    format.setHorizontalAlignment(QXlsx::Format::AlignLeft);
    const int n = m_listHeaders.size();
    const int iUnit = findIndexByName(translatedName("Unit"));
    const int iDecimals = findIndexByName(translatedName("DecimalPoint"));
    const QString nonDefault = QCoreApplication::translate("QObject", "Non default parameter");
    const QString searchResults = QCoreApplication::translate("QObject", "Search results");
    int written = 0;
    for (const ExportPage& page : pages) {
        if (page.title == nonDefault || page.title == searchResults)
            continue;
        if (!document.selectSheet(page.title)) {
            if (!document.addSheet(page.title))
                return false;
            document.write(1, 1, page.title, format);
            if (n - 1 > 1)
                document.mergeCells(QXlsx::CellRange(1, 1, 1, n - 1), format);
            for (int c = 0; c < n - 1; ++c)
                document.write(5, c + 1, m_listHeaders.at(c), format);
        }
        for (int k = 0; k < page.rows.size(); ++k) {
            const QStringList& row = page.rows.at(k);
            const QString decimals = row.value(iDecimals);
            for (int j = 0; j < n - 1 && j < row.size(); ++j) {
                QString text = row.at(j);
                if (j == iUnit)
                    findIndexByUnit(text);
                else
                    float2intByFile(j, decimals, text);
                document.write(6 + k, j + 1, text, format);
            }
            ++written;
            if (progress && !progress(written))
                return false;
        }
    }
    return document.saveAs(path);
}

} // namespace ZELStudio

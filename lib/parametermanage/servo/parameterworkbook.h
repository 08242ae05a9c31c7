#pragma once

// The parameter definition workbook of a servo drive model: where it and its
// unit and option-list files lie, how its header becomes the table's column
// names, how its sheets become the table's pages of row lines (fields joined
// by tabs, one per column name), and how a shown table is written back.
// Headless and single-threaded: a worker that needs it works on its own copy.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <utility>

namespace ZELStudio {

class ParameterWorkbook
{
public:
    using ComboItems = QMap<QString, QVector<std::pair<QString, QString>>>;

    // One tab of a shown table, as display texts, for the export.
    struct ExportPage
    {
        QString title;
        QVector<QStringList> rows; // one text per column of the column-name list
    };

    void setDeviceGroup(const QString& group) { m_deviceGroup = group; }
    QString deviceGroup() const { return m_deviceGroup; }
    void setModel(const QString& model) { m_model = model; }
    QString model() const { return m_model; }
    // Text-command drives keep values unscaled and need "AsciiName".
    void setTextCommandDrive(bool textCommand) { m_textCommandDrive = textCommand; }
    bool isTextCommandDrive() const { return m_textCommandDrive; }

    // The workbook of the model ("" version) or of a table version, found
    // per user first, then in the installed "parameter/" folder (group and
    // model folders in any letter case). Group,
    // model and version come from descriptions and the drive and are
    // refused when they could leave that folder; a refused or missing
    // workbook logs "参数表不存在：<path>" and gives "".
    QString workbookPath(const QString& group, const QString& model, const QString& version) const;

    // Column names.
    QStringList readHeader(const QString& path) const;
    void addNames(const QStringList& names);
    bool readParameterColNameByFile(const QString& path);
    bool checkFileIsValid() const;
    void restoreBackupNames();
    QString findNameByIndex(int index) const { return m_mapColumnIndex.value(index); }
    int findIndexByName(const QString& name) const;
    QStringList columnNames() const { return m_listHeaders; }

    // Units and option lists.
    void readUnitByFile();
    void findUnitByIndex(QString& text) const;
    void findIndexByUnit(QString& text) const;
    QMap<QString, QString> units() const { return m_mapUnit; }
    void readParameterComboxValueByFile(const QString& folder);
    ComboItems comboItems() const { return m_mapComboItems; }

    // Reads units, option lists and the sheets (with the version in A1).
    bool readParameterConfigFile(const QString& path, QVector<QString>& pages,
                                 QVector<QStringList>& rows, QStringList& nonDefaultRows);
    void parseLocalFile(const QString& path, QVector<QString>& pages, QVector<QStringList>& rows,
                        QStringList& nonDefaultRows, bool readVersion);
    void mergeParameterList(QVector<QString>& pages, QVector<QStringList>& rows) const;
    QString tableVersion() const { return m_tableVersion; }
    // Whether the drive's version text names the table read from the workbook.
    bool versionMatches(const QString& driveVersion) const;

    // Workbook values scaled by the row's decimal point (servo group, value
    // columns, register drives only).
    void int2floatByFile(int column, const QString& decimals, QString& text) const;
    void float2intByFile(int column, const QString& decimals, QString& text) const;

    // Writes the pages into the workbook at path (kept sheets keep their
    // head). progress gets the rows written so far; returning false stops.
    bool writeWorkbook(const QString& path, const QVector<ExportPage>& pages,
                       const std::function<bool(int written)>& progress = {}) const;

    static int getUnitID(const QString& pageName);
    static QString axisNumberOfSheet(const QString& sheetName);
    static QString normaliseAddress(const QString& address);
    static bool compareAddressColumn(const QString& first, const QString& second, int addressIndex);
    // Every column the table knows, untranslated.
    static const QStringList& knownColumns();
    static QString translatedName(const char* literal);

private:
    QString normaliseHeader(const QString& text) const;
    bool isServoScaling(int column) const;

    QString m_deviceGroup;
    QString m_model;
    bool m_textCommandDrive = false;
    QStringList m_listHeaders;
    QMap<int, QString> m_mapColumnIndex;
    QStringList m_listLastHeaders;
    QMap<int, QString> m_mapLastColumnIndex;
    QMap<QString, QString> m_mapUnit;
    ComboItems m_mapComboItems;
    QString m_tableVersion;
};

} // namespace ZELStudio

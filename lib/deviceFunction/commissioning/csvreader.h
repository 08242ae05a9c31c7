#pragma once

// The help texts of the homing types in English and Chinese, read from a
// comma-separated file installed beside the program ("GUI_Strings.csv").
// One record per line; column 5 is the key, 6 the English and 8 the
// Chinese text (the other columns are free). A quoted field keeps its
// commas, "" stands for one quote, and a quote never spans lines. Blank
// lines and lines starting with "#" are skipped.
//
// One process-wide table behind one plain mutex; every locking operation
// holds it for its whole run and never calls another locking operation.

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

struct LanguageData {
    QString english;
    QString chinese;
};

class CSVReader : public QObject
{
    Q_OBJECT
public:
    static CSVReader* getInstance();

    explicit CSVReader(QObject* parent = nullptr);

    // Replaces the table by the file's records. True when the file opened
    // and no line had to be skipped; only then is the path kept for
    // reload(). Skipped lines are warned about with their line number, and
    // the good records stay.
    bool loadCSV(const QString& path);
    // Loads the path of the last good load again.
    bool reload();
    void clear();

    QString getEnglish(const QString& key) const;
    QString getChinese(const QString& key) const;
    LanguageData getLanguageData(const QString& key) const;
    bool contains(const QString& key) const;
    QMap<QString, LanguageData> getAllData() const;

    // Splits one line into its fields (untrimmed); touches no member.
    static QStringList parseCSVLine(const QString& line);

private:
    QMap<QString, LanguageData> m_data;
    QString m_filePath;

    static CSVReader* m_instance;
    static QMutex m_mutex;
};

#pragma once

// The fault dictionaries installed beside the program, under "parameter"
// and its subfolders: per product model, what each fault or warning code
// means and its reason pages. Loaded once for the program language; read
// only afterwards, from any thread. Held by QSingleton.

#include <QMap>
#include <QString>
#include <QStringList>

#include <QList>

namespace ZELStudio {

struct FaultDictionaryInfo {
    QString codeKey;
    QString faultCategory;
    QString faultCode;
    QString faultName;
    QString resettable;
    QStringList occurReasonList;
    QStringList confirmMethodList;
    QStringList solutionList;
};

class FaultDictionaryManager
{
public:
    // Loads <program dir>/parameter (or the folder given to
    // setDictionaryRoot) in the program language.
    FaultDictionaryManager();
    // Loads the files of one folder tree for a language suffix ("_en" or
    // empty).
    FaultDictionaryManager(const QString& rootDir, const QString& languageSuffix);

    // The folder the default constructor reads, for installations and tests
    // that keep the dictionaries elsewhere; takes effect before the first
    // instance is made.
    static void setDictionaryRoot(const QString& rootDir);

    QStringList getProductModelNameList() const;
    QList<int> getFaultNumberList(const QString& productModel) const;
    bool getFaultDictionaryInfo(const QString& productModel, const QString& code, QString& codeKey,
                                QString& category, QString& faultCode, QString& faultName,
                                QString& resettable) const;
    bool getFaultDictionaryInfo(const QString& productModel, const QString& code, QString& reason,
                                QString& confirmMethod, QString& solution, int page) const;
    int getReasonCount(const QString& productModel, const QString& code) const;

    // Takes one more dictionary file, by its suffix; whether it was taken.
    // An INI file replaces its model's table, a CSV file adds to it.
    bool parseFaultDictionaryFile(const QString& path);

private:
    bool initFaultDictionaryAnalysis(const QString& rootDir, const QString& languageSuffix);
    bool parseFaultDictionaryIniFile(const QString& path);
    bool parseFaultDictionaryExcelFile(const QString& path);
    QString modelPartOf(const QString& path) const;
    const FaultDictionaryInfo* find(const QString& productModel, const QString& code) const;

    QMap<QString, QMap<int, FaultDictionaryInfo>> m_faultDictionary;
    QString m_fileTag;
};

} // namespace ZELStudio

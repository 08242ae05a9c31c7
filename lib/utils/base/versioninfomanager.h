#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace ZELStudio {

// What the program says about itself (fixed when it is built).
struct SoftwareInfo
{
    QString productVersion;
    QString fileVersion;
    QString companyName;
    QString fileDescription;
    QString legalCopyright;
    QString productName;
};

// Release notes of one software version.
struct SoftwareVersionInfo
{
    QString version;
    QStringList versionNotes;
    QStringList newFunction;
    QStringList functionOptimization;
    QStringList bugModify;
};

// Version information, OEM edition and release notes (held by QSingleton).
// Everything is read once, at construction: the release notes from
// "<program dir>/versionInfo/versionInfo<suffix>.ini" (suffix "_en" for
// English), the edition from the company name.
class VersionInfoManager
{
public:
    VersionInfoManager();

    static bool getSoftwareInfo(SoftwareInfo& info);

    // 0 none, 1 the maker, 2 to 4 partner editions.
    int getOEMInfo() const { return oemInfo; }
    // Another edition than the built one (an edition's rules can then be
    // looked at without a build of that edition).
    void setOEMInfo(int edition) { oemInfo = edition; }
    // Versions of the release notes, ascending (newest last).
    const QStringList& getVersionList() const { return versionList; }
    // Notes of version (exact match); false and info untouched when absent.
    bool getVersionInfo(const QString& version, SoftwareVersionInfo& info) const;

    // Reads a release-notes file; false (contents kept) when it does not exist.
    bool parseVersionInfoFile(const QString& path);
    void initVersionInfoAnalysis();
    void initOEMInfo();

    // The edition a company name stands for (first match of ids 1 to 4,
    // ignoring case; 0 when none).
    static int oemEditionForCompany(const QString& companyName);
    // Version order: parts split at ".", compared as decimal integers; a
    // missing, empty or non-numeric part counts as 0. Negative, 0, positive.
    static int compareVersions(const QString& a, const QString& b);

private:
    QStringList versionList;
    QHash<QString, SoftwareVersionInfo> versionInfoMap;
    int oemInfo = 0;
};

} // namespace ZELStudio

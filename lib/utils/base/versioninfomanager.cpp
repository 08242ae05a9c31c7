#include "versioninfomanager.h"

#include "apppaths.h"
#include "buildinfo.h"
#include "zelconfig.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace ZELStudio {

VersionInfoManager::VersionInfoManager()
{
    initVersionInfoAnalysis();
    initOEMInfo();
}

bool VersionInfoManager::getSoftwareInfo(SoftwareInfo& info)
{
    // The identity is compiled in when the program is built.
    info.productVersion = QStringLiteral(VELMORA_BUILD_PRODUCT_VERSION);
    info.fileVersion = QStringLiteral(VELMORA_BUILD_PRODUCT_VERSION);
    info.companyName = QStringLiteral(VELMORA_BUILD_COMPANY_NAME);
    info.fileDescription = QStringLiteral(VELMORA_BUILD_PRODUCT_NAME " engineering tool");
    info.legalCopyright = QStringLiteral("Copyright (C) " VELMORA_BUILD_COMPANY_NAME);
    info.productName = QStringLiteral(VELMORA_BUILD_PRODUCT_NAME);
    return true;
}

bool VersionInfoManager::getVersionInfo(const QString& version, SoftwareVersionInfo& info) const
{
    const auto it = versionInfoMap.constFind(version);
    if (it == versionInfoMap.constEnd())
        return false;
    info = it.value();
    return true;
}

int VersionInfoManager::compareVersions(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    const int count = std::max(left.size(), right.size());
    for (int i = 0; i < count; ++i) {
        // toLongLong gives 0 for an empty or non-numeric part.
        const qlonglong l = i < left.size() ? left.at(i).toLongLong(nullptr, 10) : 0;
        const qlonglong r = i < right.size() ? right.at(i).toLongLong(nullptr, 10) : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

bool VersionInfoManager::parseVersionInfoFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    versionList.clear();
    versionInfoMap.clear();
    QSettings settings(path, QSettings::IniFormat);
    for (const QString& group : settings.childGroups()) {
        SoftwareVersionInfo info;
        info.version = group;
        versionList.append(group);
        settings.beginGroup(group);
        for (const QString& key : settings.childKeys()) {
            const QVariant value = settings.value(key);
            const QString text = value.type() == QVariant::StringList
                ? value.toStringList().join(QLatin1Char(','))
                : value.toString();
            const QStringList lines = text.split(QLatin1Char('\n'));
            const QString lower = key.toLower();
            if (lower == QLatin1String("versionnotes"))
                info.versionNotes = lines;
            else if (lower == QLatin1String("newfunction"))
                info.newFunction = lines;
            else if (lower == QLatin1String("functionoptimization"))
                info.functionOptimization = lines;
            else if (lower == QLatin1String("bugmodify"))
                info.bugModify = lines;
            versionInfoMap.insert(group, info);
        }
        settings.endGroup();
    }
    std::sort(versionList.begin(), versionList.end(),
              [](const QString& a, const QString& b) { return compareVersions(a, b) < 0; });
    return true;
}

void VersionInfoManager::initVersionInfoAnalysis()
{
    const QString path = AppPaths::programDir() + QStringLiteral("/versionInfo/versionInfo")
        + ZELConfig::getFileNameSuffixByLanguage() + QStringLiteral(".ini");
    if (!parseVersionInfoFile(path))
        qWarning("Release notes %s are missing", qUtf8Printable(path));
}

int VersionInfoManager::oemEditionForCompany(const QString& companyName)
{
    static const char* const editions[] = {"Quillane", "HOLMAR INSTRUMENTS", "Tovin Robot", "Memrik"};
    for (int i = 0; i < 4; ++i) {
        if (companyName.contains(QLatin1String(editions[i]), Qt::CaseInsensitive))
            return i + 1;
    }
    return 0;
}

void VersionInfoManager::initOEMInfo()
{
    oemInfo = 0;
    SoftwareInfo info;
    getSoftwareInfo(info);
    oemInfo = oemEditionForCompany(info.companyName);
}

} // namespace ZELStudio

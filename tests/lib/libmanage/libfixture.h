#pragma once

// What the library tests share: the per-user data folder (each test program
// has a home of its own), the program language, and installed library files
// written in the form library import leaves them.

#include "apppaths.h"
#include "zelconfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace LibFixture {

inline QString userPath(const QString& relative)
{
    return ZELStudio::AppPaths::userDataFile(relative);
}

// Writes `text` to a per-user file, creating its folders.
inline bool writeUserFile(const QString& relative, const QByteArray& text)
{
    const QString path = userPath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

inline void removeUserFolder(const QString& relative)
{
    QDir(userPath(relative)).removeRecursively();
}

// 0 English, 1 Chinese.
inline void setLanguage(int language)
{
    ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QString::number(language));
}

// An installed library file (library form).
inline QByteArray libraryFile(const QString& company, const QString& name, const QString& version,
                              const QString& category, const QByteArray& entries)
{
    return QStringLiteral(R"({"libInfo":{"companyName":"%1","libName":"%2","version":"%3","libCategory":"%4",
        "dependLibInfo":[{"companyName":"Tarsel","libName":"QD208","version":"V1.0"},
                         {"companyName":"NoVersion","libName":"X"}]},
        "data":{"libTypeData":)")
               .arg(company, name, version, category)
               .toUtf8()
        + entries + "}}";
}

inline QString installedRelative(const QString& company, const QString& name, const QString& version)
{
    return QStringLiteral("lib/%1/%2/%3/Default/%1_%2_%3.json").arg(company, name, version);
}

// Acme/Motion 1.0: the generic conversion and an MC_Reset of its own.
inline QByteArray acmeEntries()
{
    return R"([{"funcType":"function","funcName":"???_TO_???","funcMessage":"generic",
                "funcDetailsData":[{"declare":"Input","paragram":"EN","type":"BOOL","pinAttribute":"none"},
                                   {"declare":"Input","paragram":"IN","type":"ANY","pinAttribute":"none"},
                                   {"declare":"Output","paragram":"ENO","type":"BOOL","pinAttribute":"none"},
                                   {"declare":"Output","paragram":"OUT","type":"ANY","pinAttribute":"none"}]},
               {"funcType":"functionblock","funcName":"MC_Reset","funcMessage":"acme reset",
                "funcDetailsData":[{"declare":"Input","paragram":"EN","type":"BOOL"}]},
               {"funcType":"functionblock","funcName":"AcmeHome","funcMessage":"",
                "funcDetailsData":[]}])";
}

inline void installAcme()
{
    writeUserFile(installedRelative("Acme", "Motion", "1.0"),
                  libraryFile("Acme", "Motion", "1.0", "Acme tools", acmeEntries()));
}

} // namespace LibFixture

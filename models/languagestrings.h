#pragma once

// Small records of a device description: its texts by language, its
// further files and a library reference.

#include <QDataStream>
#include <QString>

#include <map>
#include <vector>

namespace ZELStudio {

// Texts by language id (0 Chinese, 1 any other language) and string
// identifier. Not streamed: an opened project takes them from the
// installed description.
class LanguageStrings
{
public:
    // The entry for languageId becomes exactly `strings`.
    void insertLanguageType(int languageId, const std::map<QString, QString>& strings);

    std::map<int, std::map<QString, QString>> languages;
};

class AdditionalFiles
{
public:
    bool addFile(const QString& fileName);
    // Removes all file names (the name is historical).
    void clearTypeNode();

    std::vector<QString> files;
};

QDataStream& operator<<(QDataStream& stream, const AdditionalFiles& files);
QDataStream& operator>>(QDataStream& stream, AdditionalFiles& files);

class LibraryInfo
{
public:
    QString vendor;
    QString name;
    QString version;
    QString systemLibrary;
    QString namespaceName;
    QString hideWhenReferencedAsDependency;
    QString publishSymbolsInContainer;
    QString linkAllContent;
    QString defaultResolution;

    bool operator==(const LibraryInfo& other) const;
    bool operator!=(const LibraryInfo& other) const { return !(*this == other); }
};

QDataStream& operator<<(QDataStream& stream, const LibraryInfo& library);
QDataStream& operator>>(QDataStream& stream, LibraryInfo& library);

} // namespace ZELStudio

#include "languagestrings.h"

#include "modelstream.h"

namespace ZELStudio {

void LanguageStrings::insertLanguageType(int languageId, const std::map<QString, QString>& strings)
{
    languages[languageId] = strings;
}

bool AdditionalFiles::addFile(const QString& fileName)
{
    files.push_back(fileName);
    return true;
}

void AdditionalFiles::clearTypeNode()
{
    files.clear();
}

QDataStream& operator<<(QDataStream& stream, const AdditionalFiles& f)
{
    ModelStream::writeValues(stream, f.files);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, AdditionalFiles& f)
{
    ModelStream::readValues<QString>(stream, f.files);
    return stream;
}

bool LibraryInfo::operator==(const LibraryInfo& o) const
{
    return vendor == o.vendor && name == o.name && version == o.version && systemLibrary == o.systemLibrary
        && namespaceName == o.namespaceName && hideWhenReferencedAsDependency == o.hideWhenReferencedAsDependency
        && publishSymbolsInContainer == o.publishSymbolsInContainer && linkAllContent == o.linkAllContent
        && defaultResolution == o.defaultResolution;
}

QDataStream& operator<<(QDataStream& stream, const LibraryInfo& l)
{
    return stream << l.vendor << l.name << l.version << l.systemLibrary << l.namespaceName
                  << l.hideWhenReferencedAsDependency << l.publishSymbolsInContainer << l.linkAllContent
                  << l.defaultResolution;
}

QDataStream& operator>>(QDataStream& stream, LibraryInfo& l)
{
    return stream >> l.vendor >> l.name >> l.version >> l.systemLibrary >> l.namespaceName
        >> l.hideWhenReferencedAsDependency >> l.publishSymbolsInContainer >> l.linkAllContent
        >> l.defaultResolution;
}

} // namespace ZELStudio

#include "libraryjson.h"

#include <QFile>
#include <QJsonDocument>

namespace ZELStudio {
namespace LibraryJson {

bool readRoot(const QString& path, QJsonObject& root, QJsonParseError* error)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (error)
        *error = parse;
    if (parse.error != QJsonParseError::NoError)
        return false;
    root = document.object();
    return true;
}

} // namespace LibraryJson
} // namespace ZELStudio

#pragma once

// Reads a parameter file for the servo comparison: an XML file whose
// "ParameterCollection" element holds "Parameter" elements (attributes
// "DisplayName", "Value", "Description"), or a space-separated text file
// (suffix "ssv", one parameter a line: name [number] value [note]).

#include <QHash>
#include <QString>

namespace ZELStudio {

struct XmlParamRow
{
    QString value;
    QString description;
};

using XmlParamRows = QHash<QString, XmlParamRow>;

// rows is emptied first, so a failed read leaves it empty; errorText gets
// the reason on failure. True also for a file without parameters.
bool loadServoParameterFromFile(const QString& path, XmlParamRows& rows, QString& errorText);

} // namespace ZELStudio

#include "servoparameterfilereader.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace ZELStudio {

namespace {

bool isInteger(const QString& token)
{
    int start = (token.startsWith(QLatin1Char('+')) || token.startsWith(QLatin1Char('-'))) ? 1 : 0;
    if (token.size() <= start)
        return false;
    for (int i = start; i < token.size(); ++i) {
        if (!token.at(i).isDigit())
            return false;
    }
    return true;
}

bool readXml(QFile& file, XmlParamRows& rows, QString& errorText)
{
    QDomDocument document;
    QString message;
    int line = -1;
    int column = -1;
    const bool parsed = document.setContent(&file, &message, &line, &column);
    file.close();
    if (!parsed) {
        errorText = QStringLiteral("%1 (%2:%3): %4").arg(QCoreApplication::translate("QObject", "Invalid XML")).arg(line).arg(column).arg(message);
        return false;
    }
    QDomElement collection = document.documentElement();
    if (collection.tagName() != QLatin1String("ParameterCollection"))
        collection = document.elementsByTagName(QStringLiteral("ParameterCollection")).item(0).toElement();
    if (collection.isNull()) {
        errorText = QCoreApplication::translate("QObject", "Missing ParameterCollection node");
        return false;
    }
    const QDomNodeList parameters = collection.elementsByTagName(QStringLiteral("Parameter"));
    for (int i = 0; i < parameters.size(); ++i) {
        const QDomElement element = parameters.item(i).toElement();
        const QString name = element.attribute(QStringLiteral("DisplayName")).trimmed();
        if (name.isEmpty())
            continue;
        rows.insert(name, {element.attribute(QStringLiteral("Value")).trimmed(),
                           element.attribute(QStringLiteral("Description")).trimmed()});
    }
    return true;
}

void readSpaceSeparated(QFile& file, XmlParamRows& rows)
{
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    while (!stream.atEnd()) {
        QString line = stream.readLine().simplified();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        QString description;
        const int close = line.lastIndexOf(QLatin1Char(']'));
        const int open = close > 0 ? line.lastIndexOf(QLatin1Char('['), close) : -1;
        if (open >= 0) {
            description = line.mid(open + 1, close - open - 1).trimmed();
            line = line.left(open).trimmed();
        }
        const QStringList tokens = line.split(blanks, Qt::SkipEmptyParts);
        if (tokens.isEmpty())
            continue;
        QString name = tokens.first();
        QString value;
        if (tokens.size() == 2) {
            value = tokens.at(1);
        } else if (tokens.size() >= 3 && isInteger(tokens.at(1))) {
            name += QLatin1Char(' ') + tokens.at(1);
            value = tokens.mid(2).join(QLatin1Char(' '));
        } else if (tokens.size() >= 3) {
            value = tokens.mid(1).join(QLatin1Char(' '));
        }
        name = name.trimmed();
        if (!name.isEmpty())
            rows.insert(name, {value.trimmed(), description});
    }
}

} // namespace

bool loadServoParameterFromFile(const QString& path, XmlParamRows& rows, QString& errorText)
{
    rows.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errorText = QStringLiteral("%1: %2").arg(QCoreApplication::translate("QObject", "Cannot open file"), path);
        return false;
    }
    if (QFileInfo(path).suffix().toLower() == QLatin1String("ssv")) {
        readSpaceSeparated(file, rows);
        return true;
    }
    if (readXml(file, rows, errorText))
        return true;
    rows.clear();
    return false;
}

} // namespace ZELStudio

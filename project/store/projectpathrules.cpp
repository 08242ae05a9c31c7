#include "store/projectpathrules.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace ZELStudio {

namespace {
const char* const kIllegal = QT_TRANSLATE_NOOP("ZELParserManager", "Project path contains illegal characters");
const char* const kInvalid = QT_TRANSLATE_NOOP("ZELParserManager", "Invalid path");
const char* const kSpaces = QT_TRANSLATE_NOOP("ZELParserManager", "Path contains space characters");
} // namespace

bool ProjectPathRules::check(const QString& path, QString* message)
{
    static const QRegularExpression illegal(QStringLiteral("[!@#$%^&*+\\=,?]"));
    static const QRegularExpression allowed(
        QStringLiteral("^[A-Za-z0-9\\x{4E00}-\\x{9FA5}_\\.\\!\\x{FF01},\\x{FF0C}@\\x{FFE5} -]+$"));
    if (path.contains(illegal)) {
        if (message)
            *message = QString::fromLatin1(kIllegal);
        return false;
    }
    QString copy = path;
    copy.remove(QLatin1Char('/'));
    copy.remove(QLatin1Char(':'));
    if (!allowed.match(copy).hasMatch()) {
        if (message) {
            *message = QString::fromLatin1(kInvalid);
            if (copy.contains(QLatin1Char(' ')))
                *message += QLatin1Char(':') + QString::fromLatin1(kSpaces);
        }
        return false;
    }
    return true;
}

QString ProjectPathRules::translated(const QString& message)
{
    const int colon = message.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return QCoreApplication::translate("ZELParserManager", message.toUtf8().constData());
    return QCoreApplication::translate("ZELParserManager", message.left(colon).toUtf8().constData()) +
           QLatin1Char(':') +
           QCoreApplication::translate("ZELParserManager", message.mid(colon + 1).toUtf8().constData());
}

bool isSafeDeviceFolderName(const QString& deviceName)
{
    if (deviceName.isEmpty())
        return false;
    bool onlyDots = true;
    for (const QChar c : deviceName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.isNull())
            return false;
        if (c != QLatin1Char('.'))
            onlyDots = false;
    }
    return !onlyDots;
}

} // namespace ZELStudio

#include "zelconfig.h"

#include "apppaths.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QSettings>
#include <QTextCodec>
#include <QUuid>

namespace {

const char* const kConfigFileName = "Config.ini";
const char* const kSettingsFileName = "Settings.ini";
const char* const kIniCodec = "GB2312";

int readNumberSetting(const QString& key, int whenEmpty)
{
    const QString text = ZELConfig::getConfigData(key);
    if (text.isEmpty())
        return whenEmpty;
    // A damaged value (not a number) reads as 0.
    return text.toInt(nullptr, 10);
}

void useIniCodec(QSettings& settings)
{
    if (QTextCodec* codec = QTextCodec::codecForName(kIniCodec))
        settings.setIniCodec(codec);
}

} // namespace

QString ZELConfig::settingsFilePath(const QString& fileName)
{
    const QString dataDir = ZELStudio::AppPaths::appdataPath();
    if (dataDir.isEmpty())
        return QString();
    const QString folder = dataDir + QStringLiteral("/Config");
    // The data directory is normally there already (the logger creates it
    // at start-up); creating it here as well keeps a setting written before
    // that from being lost.
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        qWarning("Settings folder %s cannot be created", qUtf8Printable(folder));
        return QString();
    }
    return folder + QLatin1Char('/') + fileName;
}

QString ZELConfig::getConfigPath()
{
    return settingsFilePath(QString::fromLatin1(kConfigFileName));
}

QString ZELConfig::getSettingsPath()
{
    return settingsFilePath(QString::fromLatin1(kSettingsFileName));
}

bool ZELConfig::setConfigData(const QString& key, const QString& value)
{
    if (key.isEmpty() || value.isEmpty())
        return false;
    const QString path = getConfigPath();
    if (path.isEmpty()) {
        qWarning("Setting %s not stored: no settings folder", qUtf8Printable(key));
        return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    useIniCodec(settings);
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qWarning("Setting %s not stored: %s cannot be written", qUtf8Printable(key),
                 qUtf8Printable(path));
        return false;
    }
    return true;
}

QString ZELConfig::getConfigData(const QString& key)
{
    if (key.isEmpty())
        return QString();
    const QString path = getConfigPath();
    if (path.isEmpty())
        return QString();
    QSettings settings(path, QSettings::IniFormat);
    useIniCodec(settings);
    const QVariant value = settings.value(key);
    // An unquoted value with commas comes back as a list; keep it whole.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool ZELConfig::containsKey(const QString& key)
{
    if (key.isEmpty())
        return false;
    const QString path = getConfigPath();
    if (path.isEmpty())
        return false;
    QSettings settings(path, QSettings::IniFormat);
    return settings.contains(key);
}

int ZELConfig::getLanguageType()
{
    return readNumberSetting(QStringLiteral("Language/ProgramLanguageId"), 1);
}

int ZELConfig::getUIStyleType()
{
    return readNumberSetting(QStringLiteral("UIStyle/TypeId"), 0);
}

QString ZELConfig::getFileNameSuffixByLanguage()
{
    return getLanguageType() == 0 ? QStringLiteral("_en") : QString();
}

QFont ZELConfig::getCurrentFont()
{
    QFont font;
    font.setFamily(QStringLiteral("微软雅黑"));
    return font;
}

QFont ZELConfig::getEditFont()
{
    return QFont(QStringLiteral("Courier New"), 10);
}

namespace {

void warnIfMissing(const QString& path)
{
    if (!path.isEmpty() && !QFile::exists(path))
        qWarning("Picture %s is missing", qUtf8Printable(path));
}

} // namespace

QPixmap ZELConfig::getImage(const QString& path)
{
    warnIfMissing(path);
    return QPixmap(path);
}

QString ZELConfig::iconPathForStyle(const QString& path, int style)
{
    if (style != 2)
        return path;
    QString mapped = path;
    mapped.replace(QStringLiteral(":/resource/images"), QStringLiteral(":/resource/blackimages"));
    mapped.replace(QStringLiteral(":/icons/image"), QStringLiteral(":/icons/blackimage"));
    return mapped;
}

QIcon ZELConfig::getIcon(const QString& path)
{
    const QString styled = iconPathForStyle(path, getUIStyleType());
    warnIfMissing(styled);
    return QIcon(styled);
}

QString ZELConfig::getUUID()
{
    return QUuid::createUuid().toString();
}

QString ZELConfig::fillStyleSheet(QString templateText, const QMap<QString, QString>& colors)
{
    for (auto it = colors.cbegin(); it != colors.cend(); ++it)
        templateText.replace(it.key(), it.value(), Qt::CaseSensitive);
    return templateText;
}

int ZELConfig::shortcutKeyCode(const QKeyEvent* event)
{
    if (!event)
        return 0;
    int code = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const Qt::KeyboardModifiers combos[] = {
        Qt::ControlModifier | Qt::ShiftModifier,
        Qt::AltModifier | Qt::ShiftModifier,
        Qt::ControlModifier | Qt::AltModifier,
        Qt::ControlModifier,
        Qt::AltModifier,
        Qt::ShiftModifier,
    };
    for (const Qt::KeyboardModifiers combo : combos) {
        if (mods == combo) {
            code += int(combo);
            break;
        }
    }
    return code;
}

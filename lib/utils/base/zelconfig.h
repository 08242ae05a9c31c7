#pragma once

#include <QFont>
#include <QIcon>
#include <QMap>
#include <QPixmap>
#include <QString>

class QKeyEvent;
class QWidget;

// Settings, fonts, style-aware icons and the themed style sheets.
//
// Every settings call opens "Config.ini" afresh, so a value written by one
// part of the program is seen at once by every other part; there is no
// cache. Keys are "group/key" texts; values are stored with the GB2312 INI
// codec. An empty key or value is never written.
class ZELConfig
{
public:
    // Full path of "Config.ini" / "Settings.ini" in the folder "Config" of
    // the per-user data directory. Creates the folder (and the data
    // directory) when missing; empty when the data directory is unknown or
    // the folder cannot be created.
    static QString getConfigPath();
    static QString getSettingsPath();

    // Stores value under key and writes the file at once. Ignores an empty
    // key or value. Returns false (and logs why) when nothing was stored.
    static bool setConfigData(const QString& key, const QString& value);
    // The stored text; empty when the key is empty or absent.
    static QString getConfigData(const QString& key);
    static bool containsKey(const QString& key);

    // "Language/ProgramLanguageId": 0 English, other values Chinese;
    // 1 when absent or empty, 0 when not a number.
    static int getLanguageType();
    // "UIStyle/TypeId": 0 green, 1 blue, 2 black; 0 when absent, empty or
    // not a number.
    static int getUIStyleType();
    // "_en" for English (language 0), otherwise empty. Appended to the base
    // names of language-specific data files.
    static QString getFileNameSuffixByLanguage();

    static QFont getCurrentFont();
    static QFont getEditFont();

    // The picture at path, without style mapping.
    static QPixmap getImage(const QString& path);
    // The icon at path; in the black style (2) the ":/resource/images" and
    // ":/icons/image" folders are replaced by their black variants.
    static QIcon getIcon(const QString& path);
    // The path getIcon loads for the given style.
    static QString iconPathForStyle(const QString& path, int style);

    // A new random UUID with braces (38 characters).
    static QString getUUID();

    // Fill ":/resource/skins/main.qss" / "dock_main.qss" with the theme
    // colours and set it as the widget's style sheet. A null widget or a
    // missing template leaves everything unchanged (the latter is logged).
    // Defined in the widget helpers library, so that this one links no
    // widget module: link target `utils_widgets` to use them.
    static void setQSS(QWidget* widget);
    static void setDockQSS(QWidget* widget);
    // Replaces every colour key in templateText by its colour, keys in
    // ascending order, case-sensitive.
    static QString fillStyleSheet(QString templateText, const QMap<QString, QString>& colors);

    // Key code of a key press for shortcut look-up: the key plus the
    // modifier flags when the modifiers are exactly one of Ctrl+Shift,
    // Alt+Shift, Ctrl+Alt, Ctrl, Alt or Shift; the plain key otherwise.
    static int shortcutKeyCode(const QKeyEvent* event);

    // Triggers the enabled menu action bound to the key combination and
    // returns true; false when none is bound or it is disabled.
    // Defined in the widget helpers library, beside the menu action manager
    // it consults: link target `utils_widgets` to use it.
    static bool DoKeyPressEvent(QKeyEvent* event);

private:
    static QString settingsFilePath(const QString& fileName);
    static void applyStyleSheet(QWidget* widget, const QString& resourcePath);
};

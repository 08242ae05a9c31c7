#pragma once

// The name rules of the project dialogs: names already in use (compared in
// lower case), keywords (the typed name in upper case against the IEC
// keyword list and the library names), and the identifier, folder and
// project-name patterns, each of which must match the whole name. The
// messages are shared by every dialog that asks for a name; each dialog
// applies the rules in its own order.

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace ZELStudio {

class NameRules
{
public:
    static QString emptyMessage();
    static QString takenMessage();
    static QString invalidMessage();
    static QString keywordMessage(const QString& name);

    static bool isTaken(const QString& name, const QSet<QString>& taken);
    static bool isKeyword(const QString& name, const QStringList& libNames = QStringList());
    static bool matchesWhole(const QRegularExpression& pattern, const QString& name);
    static bool isIdentifier(const QString& name);
    static bool isFolderName(const QString& name);
    // The project-name pattern, without "." and "..": as a folder name they
    // stand for the folder itself or its parent.
    static bool isProjectName(const QString& name);
    static bool isDotName(const QString& name);

    // A critical box with a single OK button; no parent and an empty title
    // unless given.
    static void refuse(const QString& message, QWidget* parent = nullptr, const QString& title = QString());
};

} // namespace ZELStudio

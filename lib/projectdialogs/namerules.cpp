#include "namerules.h"

#include "iectables.h"
#include "validationExpressions.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace ZELStudio {

namespace {
QString translated(const char* text)
{
    return QCoreApplication::translate("AddDialog", text);
}
} // namespace

QString NameRules::emptyMessage()
{
    return translated(QT_TRANSLATE_NOOP("AddDialog", "Please specify a name for the new object"));
}

QString NameRules::takenMessage()
{
    return translated(QT_TRANSLATE_NOOP("AddDialog", "An object with the specified name already exists, please choose another name"));
}

QString NameRules::invalidMessage()
{
    return translated(QT_TRANSLATE_NOOP("AddDialog", "Name is not a valid identifier"));
}

QString NameRules::keywordMessage(const QString& name)
{
    return translated(QT_TRANSLATE_NOOP("AddDialog", "%1 is a keyword. It can't be used!")).arg(name);
}

bool NameRules::isTaken(const QString& name, const QSet<QString>& taken)
{
    return taken.contains(name.toLower());
}

bool NameRules::isKeyword(const QString& name, const QStringList& libNames)
{
    const QString upper = name.toUpper();
    return IEC_KEYWORDS.contains(upper, Qt::CaseSensitive) || libNames.contains(upper, Qt::CaseSensitive);
}

bool NameRules::matchesWhole(const QRegularExpression& pattern, const QString& name)
{
    const QRegularExpression anchored(QRegularExpression::anchoredPattern(pattern.pattern()),
                                      pattern.patternOptions());
    return anchored.match(name).hasMatch();
}

bool NameRules::isIdentifier(const QString& name)
{
    return matchesWhole(reValidVarName, name);
}

bool NameRules::isFolderName(const QString& name)
{
    return matchesWhole(reValidFolderName, name);
}

bool NameRules::isDotName(const QString& name)
{
    const QString trimmed = name.trimmed();
    return trimmed == QLatin1String(".") || trimmed == QLatin1String("..");
}

bool NameRules::isProjectName(const QString& name)
{
    return !isDotName(name) && matchesWhole(reValidProjectPath, name);
}

void NameRules::refuse(const QString& message, QWidget* parent, const QString& title)
{
    QMessageBox::critical(parent, title, message, QMessageBox::Ok);
}

} // namespace ZELStudio

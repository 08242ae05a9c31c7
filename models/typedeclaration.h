#pragma once

// The declaration text of a data type that has no members of its own: a
// new name for another type ("TYPE Speed : REAL;") or an array type
// ("TYPE Buffer : ARRAY[0..9] OF INT := [10(0)];"). Such a type is stored
// as this text alone, which is also what the build declares.

#include <QString>

#include <utility>
#include <vector>

namespace ZELStudio {

class TypeDeclaration
{
public:
    QString name;
    QString type;         // what it is declared as, e.g. "ARRAY[0..9] OF INT"
    QString initialValue; // empty when the type has none

    // "TYPE name : type[ := initialValue];\nEND_TYPE\n".
    QString text() const;
    // Reads a text of that form (letter case, spacing, line breaks and
    // comments free); false when the text is no single such declaration.
    static bool parse(const QString& text, TypeDeclaration& declaration);
    // The text with the name after TYPE replaced, all else as it stands;
    // unchanged when the text does not begin with "TYPE name".
    static QString renamed(const QString& text, const QString& newName);
};

// "ARRAY[0..9, 1..2] OF INT" taken apart; the element type may itself be
// an array type ("ARRAY[0..1] OF ARRAY[0..3] OF BYTE").
class ArrayTypeText
{
public:
    std::vector<std::pair<QString, QString>> dimensions; // lower, upper
    QString elementType;

    // False when text is no array type with bounds and element type.
    static bool parse(const QString& text, ArrayTypeText& array);
};

} // namespace ZELStudio

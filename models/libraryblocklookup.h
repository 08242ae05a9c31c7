#pragma once

// What the project store asks of the library catalogue: the function blocks
// and functions it offers by name. The catalogue sits above the store; the
// store reaches it only through this interface, which the catalogue's
// look-ups implement and the program hands to the store.

#include <QString>
#include <QVector>

namespace ZELStudio {

struct LibraryPin
{
    QString declare; // "input", "output", "inout", ... as the catalogue writes it
    QString name;
    QString type;
};

struct LibraryBlock
{
    QString kind; // "function" or "functionblock"; empty when unknown
    QString name;
    QVector<LibraryPin> pins;
};

class LibraryBlockLookup
{
public:
    virtual ~LibraryBlockLookup();
    // The first catalogue entry of that name (letter case ignored), in list
    // order with no made-up entries; an empty block when there is none.
    virtual LibraryBlock libraryBlock(const QString& name) const = 0;
    // Whether typeName names a catalogue entry itself (letter case ignored),
    // the execute block and the type conversions included.
    virtual bool isLibraryType(const QString& typeName) const = 0;
};

} // namespace ZELStudio

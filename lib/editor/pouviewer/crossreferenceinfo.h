#pragma once

// One place where a declared name is declared or used in one device: a
// line of ST text, an LD/FBD/SFC element or pin, a declaration row, a data
// type member, a global list variable or an I/O-mapped variable. The
// editors make the records, the cross-reference tree shows one row per
// record and hands it back to the jump, a rename carries them (each with a
// checked flag) back to the editors that rewrite the places.

#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <utility>

struct CrossReferenceInfo
{
    QString objectName;   // the POU, list or data type holding the place; an I/O record: the module
    QString deviceName;   // the device (application) holding the container
    QString extraName;    // the SFC action or transition whose body holds the place
    QString varName;      // the name the search looked for, as given
    int line = 0;         // text: 0-based line; table: row index; LD/FBD: network index
    qint64 elementId = 0; // text: column behind the hit; graphic: the element's id
    int pin = -1;         // function block pin (inputs first), -1 elsewhere
    int kind = 0;         // access: 1 textual declaration, 2 declaration row, 3 read, 4 write, 5 call, 7 I/O declaration
    QString lineText;     // context: the trimmed line, or the declaration written out
    QString dataType;
    QString address;
    QString positionText; // where the place is, as the producer words it
    QString comment;
    // Text hits only; no part of equality.
    QString oldText;      // the name the text search matched (what a rename replaces)
    QString newText;      // the editor search's third argument (a rename's new name)
    int startColumn = 0;  // offset in the whole text of the matched name's first character
    int endColumn = 0;    // offset just behind it

    // The place itself: the text-hit details take no part, so the same
    // place found by two searches is one row.
    bool operator==(const CrossReferenceInfo& other) const
    {
        return objectName == other.objectName && deviceName == other.deviceName && extraName == other.extraName
            && varName == other.varName && line == other.line && elementId == other.elementId
            && pin == other.pin && kind == other.kind && lineText == other.lineText
            && dataType == other.dataType && address == other.address && positionText == other.positionText
            && comment == other.comment;
    }
    bool operator!=(const CrossReferenceInfo& other) const { return !(*this == other); }

    // Registers "SCrossReferenceInfo" (idempotent); the record can be
    // stored in a QVariant without it, queued signals need it.
    static void registerMetaType();
};

inline uint qHash(const CrossReferenceInfo& info, uint seed = 0)
{
    Q_UNUSED(seed)
    return ::qHash(info.line, 0) ^ ::qHash(info.elementId, 0);
}

Q_DECLARE_METATYPE(CrossReferenceInfo)

using SCrossReferenceInfo = CrossReferenceInfo;

// Upper-case editor name -> the places it found, in order, each with the
// "rename it" flag.
using RefactorInfoMap = QMap<QString, QList<std::pair<CrossReferenceInfo, bool>>>;

// The kind of name a rename changes; single bits, 0 apart.
enum REFACTOROBJECTTYPE : int {
    REFACTOR_POU_VARIABLE = 0,
    REFACTOR_STRUCT_TYPE = 1,
    REFACTOR_FUNCTION = 2,
    REFACTOR_GLOBAL_VARIABLE = 4,
    REFACTOR_FUNCTION_BLOCK = 8,
    REFACTOR_IO_VARIABLE = 16,
    REFACTOR_ENUM_TYPE = 64,
    REFACTOR_GLOBAL_VARIABLE_LIST = 128,
    REFACTOR_STRUCT_MEMBER = 256,
    REFACTOR_ENUM_MEMBER = 512,
};

#pragma once

// Initial values of the NodeSet export: an IEC 61131-3 literal as the
// project keeps it ("TRUE", "16#FF", "T#5s", "D#2024-01-02") in the XML
// form that the OPC UA Types schema gives the variable's value element
// (true, 255, 5000 milliseconds, 2024-01-02T00:00:00Z).

#include "iectables.h"

#include <QString>

namespace ZELStudio {

class OpcUaValue
{
public:
    // The value text of a variable of an elementary type. An empty literal
    // gives the type's default (the empty string, 0, false, the start of
    // 1970). False when the literal has no form in the type's value element
    // (a constant's name, a number out of range), so that no value is
    // written rather than one the schema rejects.
    static bool fromIec(DataType type, const QString& literal, QString& text);
};

} // namespace ZELStudio

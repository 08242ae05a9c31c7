#pragma once

// The IEC text of a POU as the project stores it: its header, its
// declarations from the variable list, the global variables it sees and its
// ST body. The build uses it for a POU whose editor gives no text, so the
// program compiles what the user wrote; every line of the text leads back to
// the POU (body lines to their line, declaration lines to their row), so a
// compiler message can be followed to its source.

#include "debugtypes.h"

#include <QString>

#include <map>

namespace ZELStudio {

class Pou;

struct StoredPouCode
{
    QString text; // without a line feed at the end
    // Body line (from 1) -> the generated line that holds it.
    std::map<unsigned long long, LineInfo> lineMap;
    // Generated line -> the body line of the POU.
    IecToOriginMap iecToOrigin;
    // Generated line -> the row (from 1) of the declaration in the POU's
    // variable list.
    IecToPouVarMap iecToPouVar;

    // Whether the stored POU can be written as text at all (an ST body).
    static bool canGenerate(const Pou& pou);
    // `externals` are the VAR_EXTERNAL sections the POU gets; the text's
    // first line is line lineOffset + 1 of the generated program.
    static StoredPouCode generate(const Pou& pou, const QString& externals, quint32 lineOffset);
};

} // namespace ZELStudio

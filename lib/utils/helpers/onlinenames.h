#pragma once

// The one naming contract between the declaration generator, the LD/FBD
// items, the POU windows and the debugger: the names under which the
// compiled program knows a variable, the names of the auxiliary variables
// the body generation declares, and the numbering of generated lines.

#include <QList>
#include <QString>

namespace ZELEditor {
namespace OnlineNames {

// The scope of every global variable list.
QString globalScope();
// "CONFIG__" + list + "__" + path: a variable of a global variable list.
QString globalName(const QString& list, const QString& path);
// "CONFIG__" + name: a global variable an item names without its list.
QString globalPrefixed(const QString& name);
// path + "." + member: a structure member or a function block pin.
QString memberPath(const QString& path, const QString& member);
// path + "[i]", "[i,j]" or "[i,j,k]"; an empty or longer index list leaves
// the path as it is.
QString indexPath(const QString& path, const QList<int>& indices);
// scope + "." + name in upper case: the key of a variable's record and of
// its prepared value.
QString key(const QString& scope, const QString& name);
// Whether a name already carries the global-list prefix (letter case
// significant, as the compiler writes it).
bool isGlobalName(const QString& name);
// The name under which a variable the POU does not declare is looked up:
// "CONFIG." + name when it carries the prefix, else "CONFIG.CONFIG__" + name.
QString globalFallback(const QString& name);

// Auxiliary variables of the LD/FBD body generation (ids in decimal).
// "R_TRIG_" or "F_TRIG_" + "CONTACT_" + id + "_".
QString contactEdgeName(bool rising, quint64 contactId);
// "R_TRIG_" or "F_TRIG_" + "FUNCTION_" + id + "_" + pin + "_".
QString blockInputEdgeName(bool rising, quint64 blockId, const QString& pin);
// Upper-case type + id + "_" + upper-case pin + "_": a function output.
QString functionOutputName(const QString& type, quint64 blockId, const QString& pin);
// "COIL_" + id + "_": the saved value of a coil.
QString coilSaveName(quint64 coilId);

// Generated lines are numbered from 1 and continue the caller's count: the
// first line a generator writes after `startLine` lines is startLine + 1.
inline unsigned int firstLine(unsigned int startLine) { return startLine + 1; }

} // namespace OnlineNames
} // namespace ZELEditor

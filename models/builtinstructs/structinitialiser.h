#pragma once

// The IEC initialiser of a structure of the built-in table, filled from a
// map of member paths to value texts: "a := 1,b := (c := 2)". A member path
// is the prefix and the member names down to the member, joined by "." and
// upper-cased as a whole (AXIS_1.AXIS.AXIS_NAME).
//
// Members without a value are left out, and so are nested structures none
// of whose members has one; a value that is an empty text counts as no
// value, since "a := ," is no valid ST. A type that contains itself (only
// a broken library can declare one) is not descended into again.

#include "builtinstructmanager.h"

#include <QMap>
#include <QString>

namespace ZELStudio {

QString buildStructInitialiser(const QMap<QString, QString>& values, const DUTContent& type, const QString& prefix);

} // namespace ZELStudio

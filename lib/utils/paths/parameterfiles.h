#pragma once

#include <QString>

namespace ZELStudio {

// The drive files installed under the program's "parameter" folder: one
// folder per device group ("SERVO", "VFD", "Motion Control", ...) holding
// one folder per model. Descriptions, pages and older installations spell
// the group and model folders in different letter case, so they are matched
// without regard to case; a file of the per-user data directory takes
// precedence over the installed one, as for every data file.
class ParameterFiles
{
public:
    // The existing file <parameter>/<group>/<model>/<fileName>, or
    // <parameter>/<group>/<fileName> for an empty model; an empty string
    // when there is none. fileName may name sub-folders ("a/b.xlsx"). Any
    // part that could leave the folder (separators in group or model, "..",
    // an absolute name) finds nothing, and so does a file that a link
    // leads out of the parameter folder.
    static QString find(const QString& group, const QString& model, const QString& fileName);

    // Where find() looks first for an installed file, for messages that
    // name a missing file.
    static QString installedPath(const QString& group, const QString& model, const QString& fileName);
};

} // namespace ZELStudio

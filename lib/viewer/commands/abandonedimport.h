#pragma once

#include <QString>

namespace ZELStudio {

// Undoes an import that was abandoned after it wrote its project: removes
// the project file and its lock file that the import made in folder, and
// the folder itself only when nothing else is left in it. A folder the
// user picked, with files of its own, is never removed.
bool removeAbandonedImport(const QString& folder);

} // namespace ZELStudio

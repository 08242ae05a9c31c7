#include "undo/iundomanager.h"

namespace ZELStudio {

IUndoManager::~IUndoManager() = default;

} // namespace ZELStudio

#include "libraryblocklookup.h"

namespace ZELStudio {

LibraryBlockLookup::~LibraryBlockLookup() = default;

} // namespace ZELStudio

#pragma once

namespace ZELStudio {

// What a back/forward history entry remembers beside the editor itself.
enum BackType {
    BackNone = 0, // the editor only
    BackVar = 1,  // a declaration row
    BackCode = 2  // a code line
};

} // namespace ZELStudio

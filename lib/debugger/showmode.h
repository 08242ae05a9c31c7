#pragma once

namespace ZELStudio {

// How online values are shown: the online tree's "BIN", "DEC" and "HEX".
enum ShowMode { ShowBinary = 0, ShowDecimal = 1, ShowHexadecimal = 2 };

} // namespace ZELStudio

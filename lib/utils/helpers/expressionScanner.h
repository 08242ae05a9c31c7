#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace ZELStudio {

// Finds the member/index expression that ends at position (the character at
// position, or the last one when position equals the length) and inserts its
// name components at the front of parts, in text order. A component's flag
// is true when an index in brackets follows it: "x := a.b[i].c" gives
// (a,false), (b,true), (c,false). A non-empty parts changes how the scan
// starts: blanks or operators right before position then end it.
void findCompleteExpr(QString& text, int position, std::vector<std::pair<QString, bool>>& parts);

} // namespace ZELStudio

#pragma once

// The comparison rule of the frequency converter's lists: each row of the
// right model is matched by its "Address" with the first left row of that
// address; its differing cells are marked.

#include "parametercompareinfo.h"

namespace ZELStudio {

namespace DriveParameterCompare {

// Marks the right model's cells that differ from the left: all seven shown
// cells of a row the left side lacks, else each of "Description", "Unit",
// "MinValue", "MaxValue", "DefaultValue" and "Value" that differs (exact
// text). Sets the entry's difference flag; without a right model it is false.
void compareWithTreeModel(ParameterCompareInfo& info);

} // namespace DriveParameterCompare

} // namespace ZELStudio

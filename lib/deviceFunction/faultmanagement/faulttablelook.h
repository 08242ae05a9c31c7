#pragma once

class QStandardItemModel;
class QTableView;

namespace ZELStudio {

// The look every fault table shares: the model set, last section
// stretched, no editing, single whole-row selection, fixed interactive
// sections, 22-pixel hidden rows header, the theme's table style sheet.
// Nothing happens when either pointer is null.
void applyFaultTableLook(QTableView* table, QStandardItemModel* model);

} // namespace ZELStudio

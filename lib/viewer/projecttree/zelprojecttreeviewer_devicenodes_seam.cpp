// STAND-INS of the device-side node creators: the drive-function,
// diagnostics, network, bus, axis, cam, symbol and HMI areas replace these
// bodies under the same names with the creators that build their nodes and
// pages. Until then no such node exists, which is what a device without
// those pages shows.

#include "zelprojecttreeviewer.h"

namespace ZELStudio {


void ZELProjectTreeViewer::initSymbolConfigurationNode(QTreeWidgetItem*, std::shared_ptr<Configuration>) {}
void ZELProjectTreeViewer::initCamDataSetNode(QTreeWidgetItem*, std::shared_ptr<Configuration>) {}


} // namespace ZELStudio

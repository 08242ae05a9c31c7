#pragma once

// The add-device dialog behind the tree's device choice
// (ZELProjectTreeViewer::addDeviceDialog): the add-device command names a
// new device and picks its description; the change-device command keeps
// the name and picks another description.

#include "zelprojecttreeviewer.h"

namespace ZELStudio {

namespace AddDeviceChoice {

// Runs the dialog modally; true with the name and the catalogue name of the
// chosen description filled in when the user accepted it.
bool ask(QWidget* parent, ZELProjectTreeViewer::DeviceChoice& choice);

} // namespace AddDeviceChoice

} // namespace ZELStudio

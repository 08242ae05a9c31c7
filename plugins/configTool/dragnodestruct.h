#pragma once

// The data of one node of the device integration tree: the node's page
// (owned by the node) and a copy of the bus master's configuration taken
// at the drop. Travels in a QVariant under "ZELCONFIG::DragNodeStruct".

#include "hardwareconfiguration.h"

#include <QMetaType>
#include <QWidget>

namespace ZELCONFIG {

struct DragNodeStruct
{
    QWidget* page = nullptr;
    ZELStudio::HardwareConfiguration configuration;

    // Registers the meta-type under its full name (once is enough).
    static void registerMetaType();
};

} // namespace ZELCONFIG

Q_DECLARE_METATYPE(ZELCONFIG::DragNodeStruct)

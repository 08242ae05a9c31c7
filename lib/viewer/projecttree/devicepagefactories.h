#pragma once

// Where the project tree gets the pages of a device's commissioning,
// diagnostics, application and configuration nodes. Each entry is
// replaceable: the page areas install their own classes here, tests
// install recorders.
//   treePage: a page the tree always has for such a node (quick-setup
//     wizard, application setup and loop control pages, diagnostics, HMI
//     designer, hidden hardware configuration, network and rack views);
//     the default is a plain page named "<device>/<kind>".
//   drivePage: a page the device's model may or may not have (trace view,
//     parameter table, second-family installation wizard, mechanical
//     analysis, loop viewers, jog); null leaves the node out.

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace ZELStudio {

class HardwareConfiguration;

struct DevicePageFactories
{
    static std::function<QWidget*(QWidget* tree, const QString& device, int kind)> treePage;
    static std::function<QWidget*(QWidget* tree, const QString& device, int kind,
                                  std::shared_ptr<HardwareConfiguration> main)>
        drivePage;

    // Puts every entry back to its default.
    static void reset();
};

} // namespace ZELStudio

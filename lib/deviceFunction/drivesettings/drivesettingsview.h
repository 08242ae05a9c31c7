#pragma once

// The frame of the one-page drive settings functions (axis, rectification,
// stop mode, frequency-divided output, pulse command, electronic gear and
// expert mode): a page on the drive-function mix-in, made by its function's
// page getter from a connector of the device and by a factory from the
// function's catalogue description. These functions exist in version 0
// only.

#include "connector.h"
#include "devicefunctionbase.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace ZELStudio {

class DriveSettingsView : public QWidget, public DeviceFunctionBase
{
    Q_OBJECT
public:
    DriveSettingsView(std::shared_ptr<HardwareConfiguration> function, QWidget* parent);
    ~DriveSettingsView() override;

    virtual void loadData() = 0;

    // The description a version-0 function's page of the device is built
    // on (the project device's own, see projectFunctionDescription); null
    // when the catalogue has no such function or the version text is empty
    // or not 0 (a text that is no number counts as 0).
    static std::shared_ptr<HardwareConfiguration> versionZeroFunction(const QString& deviceName, const QString& type,
                                                                      const QString& id, const QString& version);

    template <class Page>
    static Page* createVersionZero(const QString& deviceName, const QString& type, const QString& id,
                                   const QString& version, QWidget* parent)
    {
        auto function = versionZeroFunction(deviceName, type, id, version);
        return function ? new Page(deviceName, function, parent) : nullptr;
    }

    // The getter shared by every function of the frame: the connector must
    // name the function exactly; the factory makes the page, which then
    // takes its tree node from the connector and is loaded.
    template <class Base, class Make>
    static Base* openPage(int functionId, const QString& deviceName, std::shared_ptr<HardwareConfiguration> device,
                          std::shared_ptr<Connector> connector, QWidget* parent, Make make)
    {
        if (!device || !connector || !connector->slotData || connector->moduleType != QString::number(functionId))
            return nullptr;
        const SlotStructure& slot = *connector->slotData;
        Base* page = make(deviceName, slot.type, slot.id, slot.version, parent);
        if (page) {
            page->takeTreeNode(device, *connector);
            page->loadData();
        }
        return page;
    }

    void takeTreeNode(std::shared_ptr<HardwareConfiguration> device, const Connector& connector);

    // Every tip of these pages lasts one second.
    void showTip(bool success, const QString& text);
};

} // namespace ZELStudio

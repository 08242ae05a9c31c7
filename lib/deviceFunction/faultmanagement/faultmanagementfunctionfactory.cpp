#include "faultmanagementfunctionfactory.h"

#include "connector.h"
#include "devicelistmanager.h"
#include "faultmanagementfunctionview.h"
#include "projectfunctiondescription.h"
#include "qsingleton.h"
#include "slotstructure.h"
#include "store/zelparsermanager.h"

namespace ZELStudio {

BaseFaultManagementFunctionView* FaultManagementFunctionFactory::createFaultManagementFunctionView(
    const QString& deviceName, const QString& type, const QString& id, const QString& version, QWidget* parent)
{
    if (version.isEmpty())
        return nullptr;
    // The device's own description, shared with its parameter table and
    // other pages, so that a value one of them reads or writes is the
    // value the others show.
    const auto entry = projectFunctionDescription(deviceName, type, id, version);
    if (!entry)
        return nullptr;
    bool ok = false;
    const int generation = version.toInt(&ok, 10);
    if (!ok)
        return nullptr;
    if (generation == 0)
        return new FaultManagementFunctionView(deviceName, entry, parent);
    // STAND-IN: version 1 (the text-command page) arrives with the second
    // generation of the fault page; until then such a drive has no node.
    return nullptr;
}

BaseFaultManagementFunctionView* BaseFaultManagementFunctionView::getFaultManagementFunctionView(
    const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw, std::shared_ptr<Connector> connector,
    QWidget* parent)
{
    if (!hw || !connector || !connector->slotData)
        return nullptr;
    if (connector->moduleType != QString::number(kFunctionId))
        return nullptr;
    const auto& slot = *connector->slotData;
    BaseFaultManagementFunctionView* page = FaultManagementFunctionFactory().createFaultManagementFunctionView(
        deviceName, slot.type, slot.id, slot.version, parent);
    if (!page)
        return nullptr;
    page->setTreeNodeIsShow(connector->strexplicit.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    if (!slot.slotName.isEmpty())
        page->setTreeNodeShowText(
            QSingleton<ZELParserManager>::getInstance()->getLanguageString(hw, slot.slotName, slot.slotName));
    page->initLanguageText();
    page->loadData();
    return page;
}

} // namespace ZELStudio

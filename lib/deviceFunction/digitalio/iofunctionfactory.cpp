#include "iofunctionfactory.h"

#include "baseiofunctionview.h"
#include "connector.h"
#include "hardwareconfiguration.h"
#include "iofunctionview.h"
#include "projectfunctiondescription.h"
#include "qsingleton.h"
#include "slotstructure.h"
#include "store/zelparsermanager.h"

namespace ZELStudio {

BaseIOFunctionView* IOFunctionFactory::createIOFunctionView(const QString& name, const QString& type,
                                                            const QString& id, const QString& version,
                                                            QWidget* parent)
{
    if (version.isEmpty())
        return nullptr;
    // The device's own description, shared with its other pages, so that a
    // value one of them reads or writes is the value the others show.
    const auto description = projectFunctionDescription(name, type, id, version);
    if (!description)
        return nullptr;
    // A version that is not a number is the first generation.
    const int generation = version.toInt();
    if (generation == 0)
        return new IOFunctionView(name, description, parent);
    // STAND-IN: version 1 (the text-command page) arrives with the second
    // generation of the digital I/O page; until then such a drive has no node.
    return nullptr;
}

BaseIOFunctionView* BaseIOFunctionView::getIOFunctionView(const QString& name,
                                                          std::shared_ptr<HardwareConfiguration> config,
                                                          std::shared_ptr<Connector> connector, QWidget* parent)
{
    if (!config || !connector || !connector->slotData)
        return nullptr;
    if (connector->moduleType != QString::number(kFunctionId))
        return nullptr;
    const auto& slot = *connector->slotData;
    BaseIOFunctionView* page = IOFunctionFactory::createIOFunctionView(name, slot.type, slot.id, slot.version, parent);
    if (!page)
        return nullptr;
    page->setTreeNodeIsShow(connector->strexplicit.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    if (!slot.slotName.isEmpty()) {
        page->setTreeNodeShowText(
            QSingleton<ZELParserManager>::getInstance()->getLanguageString(config, slot.slotName, slot.slotName));
        page->setParentNodeText(config->device.info.name);
    }
    page->loadData();
    return page;
}

} // namespace ZELStudio

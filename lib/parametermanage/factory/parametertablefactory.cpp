#include "parametertablefactory.h"

#include "baseparametertableview.h"
#include "connector.h"
#include "devicelistmanager.h"
#include "driverparametermainviewer.h"
#include "hardwareconfiguration.h"
#include "log.h"
#include "projectfunctiondescription.h"
#include "qsingleton.h"
#include "servoparametermainviewer.h"
#include "store/zelparsermanager.h"

namespace ZELStudio {

BaseParameterTableView* ParameterTableFactory::createForVersion(std::shared_ptr<HardwareConfiguration> device,
                                                                const QString& deviceName,
                                                                std::shared_ptr<HardwareConfiguration> function,
                                                                const QString& version, QWidget* parent)
{
    if (!function || version.isEmpty())
        return nullptr;
    switch (version.toInt(nullptr, 10)) {
    case 0:
    case 2: {
        auto* page = new ServoParameterMainViewer(deviceName, std::move(function), parent);
        page->setDeviceConnectType(device);
        return page;
    }
    case 1:
        return new DriverParameterMainViewer(deviceName, std::move(function), parent);
    default:
        return nullptr;
    }
}

BaseParameterTableView* ParameterTableFactory::createParameterView(std::shared_ptr<HardwareConfiguration> device,
                                                                   const QString& deviceName, const QString& type,
                                                                   const QString& id, const QString& version,
                                                                   QWidget* parent)
{
    auto function = projectFunctionDescription(deviceName, type, id, version);
    return createForVersion(std::move(device), deviceName, std::move(function), version, parent);
}

// Declared with the base so that the project tree asks the base for the
// page; defined here because only the factory's library knows both tables.
BaseParameterTableView* BaseParameterTableView::getParameterTableView(const QString& deviceName,
                                                                      std::shared_ptr<HardwareConfiguration> device,
                                                                      QWidget* parent)
{
    if (!device || device->device.connectors.empty())
        return nullptr;
    const QString functionId = QString::number(ParameterTableFactory::ParameterTableFunction);
    BaseParameterTableView* page = nullptr;
    std::shared_ptr<Connector> chosen;
    for (const auto& connector : device->device.connectors) {
        if (!connector || connector->moduleType != functionId)
            continue;
        if (!connector->slotData) {
            // A description without the slot's type, id and version names no
            // table to build.
            ZELLogger::writeLogInfo(
                2, QStringLiteral("Device %1: parameter table connector without slot data, no page").arg(deviceName),
                false);
            continue;
        }
        const SlotStructure& slot = *connector->slotData;
        page = ParameterTableFactory::createParameterView(device, deviceName, slot.type, slot.id, slot.version,
                                                          parent);
        if (page) {
            chosen = connector;
            break;
        }
    }
    if (!page)
        return nullptr;
    page->setTreeNodeIsShow(chosen->strexplicit.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    auto* parser = QSingleton<ZELParserManager>::getInstance();
    const QString slotName = chosen->slotData->slotName;
    if (!slotName.isEmpty())
        page->setTreeNodeShowText(parser->getLanguageString(device, slotName, slotName));
    const QString typeText = parser->getValueByBaseExtendType(device, QStringLiteral("FunctionConfigStruct"),
                                                              QStringLiteral("ParameterTableProtocolType"));
    bool ok = false;
    const int protocolType = typeText.toInt(&ok, 10);
    if (!typeText.isEmpty() && ok) {
        page->setProtocolInfo(protocolType,
                              parser->getValueByBaseExtendType(device, QStringLiteral("FunctionConfigStruct"),
                                                               QStringLiteral("ParameterTableProtocolVersion")));
    }
    page->loadData();
    return page;
}

} // namespace ZELStudio

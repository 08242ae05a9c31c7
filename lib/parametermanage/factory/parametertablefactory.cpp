#include "parametertablefactory.h"

#include "devicelistmanager.h"
#include "driverparametermainviewer.h"
#include "hardwareconfiguration.h"
#include "qsingleton.h"
#include "servoparametermainviewer.h"
#include "store/zelparsermanager.h"

namespace ZELStudio {

BaseParameterTableView* ParameterTableFactory::createForDescription(const QString& deviceName,
                                                                    std::shared_ptr<HardwareConfiguration> description,
                                                                    const QString& protocolType, QWidget* parent)
{
    if (!description || protocolType.trimmed().isEmpty())
        return nullptr;
    bool ok = false;
    const int type = protocolType.trimmed().toInt(&ok);
    if (ok && (type == 0 || type == 2))
        return new ServoParameterMainViewer(deviceName, std::move(description), parent);
    if (ok && type == 1)
        return new DriverParameterMainViewer(deviceName, std::move(description), parent);
    return nullptr;
}

BaseParameterTableView* ParameterTableFactory::createParameterView(const QString& deviceName, const QString& typeCode,
                                                                   const QString& modelName,
                                                                   const QString& protocolType, QWidget* parent)
{
    if (protocolType.trimmed().isEmpty())
        return nullptr;
    auto description = QSingleton<DeviceListManager>::getInstance()->getLastVersionDevice(typeCode.toInt(), modelName);
    return createForDescription(deviceName, description, protocolType, parent);
}

BaseParameterTableView* ParameterTableFactory::createParameterView(
    std::shared_ptr<HardwareConfiguration> projectDescription, const QString& deviceName, const QString& typeCode,
    const QString& modelName, const QString& protocolType, QWidget* parent)
{
    BaseParameterTableView* page = createParameterView(deviceName, typeCode, modelName, protocolType, parent);
    if (auto* servo = qobject_cast<ServoParameterMainViewer*>(page))
        servo->setDeviceConnectType(projectDescription);
    return page;
}

BaseParameterTableView* ParameterTableFactory::getParameterTableView(int functionId, const QString& deviceName,
                                                                    std::shared_ptr<HardwareConfiguration> description,
                                                                    QWidget* parent)
{
    if (functionId != ParameterTableFunction || !description)
        return nullptr;
    const QString protocolType = QSingleton<ZELParserManager>::getInstance()->getValueByBaseExtendType(
        description, QStringLiteral("FunctionConfigStruct"), QStringLiteral("ParameterTableProtocolType"));
    BaseParameterTableView* page = createForDescription(deviceName, description, protocolType, parent);
    if (page)
        page->loadData();
    return page;
}

} // namespace ZELStudio

#include "axisfunctionview.h"

namespace ZELStudio {

BaseAxisFunctionView::BaseAxisFunctionView(std::shared_ptr<HardwareConfiguration> function, QWidget* parent)
    : DriveSettingsView(std::move(function), parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BaseAxisFunctionView"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Form"));
}

BaseAxisFunctionView* BaseAxisFunctionView::getAxisFunctionView(const QString& deviceName,
                                                                std::shared_ptr<HardwareConfiguration> device,
                                                                std::shared_ptr<Connector> connector, QWidget* parent)
{
    return openPage<BaseAxisFunctionView>(FunctionId, deviceName, std::move(device), std::move(connector), parent,
                                          &AxisFunctionFactory::createAxisView);
}

AxisFunctionView::AxisFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> function,
                                   QWidget* parent)
    : BaseAxisFunctionView(std::move(function), parent)
{
    setDeviceName(deviceName);
}

BaseAxisFunctionView* AxisFunctionFactory::createAxisView(const QString& deviceName, const QString& type,
                                                          const QString& id, const QString& version, QWidget* parent)
{
    return DriveSettingsView::createVersionZero<AxisFunctionView>(deviceName, type, id, version, parent);
}

BaseRectificationFunctionView* BaseRectificationFunctionView::getRectificationFunctionView(
    const QString& deviceName, std::shared_ptr<HardwareConfiguration> device, std::shared_ptr<Connector> connector,
    QWidget* parent)
{
    return openPage<BaseRectificationFunctionView>(FunctionId, deviceName, std::move(device), std::move(connector),
                                                   parent, &RectificationFunctionFactory::createRectificationView);
}

RectificationFunctionView::RectificationFunctionView(const QString& deviceName,
                                                     std::shared_ptr<HardwareConfiguration> function,
                                                     QWidget* parent)
    : BaseRectificationFunctionView(std::move(function), parent)
{
    setDeviceName(deviceName);
}

BaseRectificationFunctionView* RectificationFunctionFactory::createRectificationView(const QString& deviceName,
                                                                                     const QString& type,
                                                                                     const QString& id,
                                                                                     const QString& version,
                                                                                     QWidget* parent)
{
    return DriveSettingsView::createVersionZero<RectificationFunctionView>(deviceName, type, id, version, parent);
}

} // namespace ZELStudio

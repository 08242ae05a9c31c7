#pragma once

// Axis (60003) and rectification (60006): pages without controls. Loading
// one only takes the axis index of its description into the function, so
// the transfers of the function carry it.

#include "drivesettingsview.h"

namespace ZELStudio {

class BaseAxisFunctionView : public DriveSettingsView
{
    Q_OBJECT
public:
    BaseAxisFunctionView(std::shared_ptr<HardwareConfiguration> function, QWidget* parent);
    static constexpr int FunctionId = 60003;
    static BaseAxisFunctionView* getAxisFunctionView(const QString& deviceName,
                                                     std::shared_ptr<HardwareConfiguration> device,
                                                     std::shared_ptr<Connector> connector, QWidget* parent);
};

class AxisFunctionView : public BaseAxisFunctionView
{
    Q_OBJECT
public:
    AxisFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> function, QWidget* parent);
    void loadData() override { setAxisIndex(); }
};

class AxisFunctionFactory
{
public:
    static BaseAxisFunctionView* createAxisView(const QString& deviceName, const QString& type, const QString& id,
                                                const QString& version, QWidget* parent);
};

class BaseRectificationFunctionView : public DriveSettingsView
{
    Q_OBJECT
public:
    using DriveSettingsView::DriveSettingsView;
    static constexpr int FunctionId = 60006;
    static BaseRectificationFunctionView* getRectificationFunctionView(const QString& deviceName,
                                                                      std::shared_ptr<HardwareConfiguration> device,
                                                                      std::shared_ptr<Connector> connector,
                                                                      QWidget* parent);
};

class RectificationFunctionView : public BaseRectificationFunctionView
{
    Q_OBJECT
public:
    RectificationFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> function,
                              QWidget* parent);
    void loadData() override { setAxisIndex(); }
};

class RectificationFunctionFactory
{
public:
    static BaseRectificationFunctionView* createRectificationView(const QString& deviceName, const QString& type,
                                                                  const QString& id, const QString& version,
                                                                  QWidget* parent);
};

} // namespace ZELStudio

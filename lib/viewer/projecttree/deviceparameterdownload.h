#pragma once

// The steps of sending a PLC's configuration: a start request, one request
// per configuration node (counted from 1) and an end request. The default
// has each page container download its own pages; the configuration
// window's download manager takes its place through the same interface.

#include <QString>

class QWidget;

namespace ZELStudio {

class DeviceParameterDownload
{
public:
    virtual ~DeviceParameterDownload() = default;
    virtual void setDeviceCount(int count) { Q_UNUSED(count) }
    virtual bool requestStartSetDeviceParameter(const QString& deviceName, bool showProgress);
    virtual bool requestSetDeviceParameter(QWidget* container, int count, bool showProgress);
    virtual bool requestEndSetDeviceParameter(const QString& deviceName, bool showProgress);
};

} // namespace ZELStudio

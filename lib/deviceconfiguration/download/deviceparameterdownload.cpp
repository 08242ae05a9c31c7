#include "deviceparameterdownload.h"

#include "deviceconfigurationviewer.h"

namespace ZELStudio {

bool DeviceParameterDownload::requestStartSetDeviceParameter(const QString&, bool)
{
    return true;
}

bool DeviceParameterDownload::requestSetDeviceParameter(QWidget* container, int, bool)
{
    auto* pages = qobject_cast<DeviceConfigurationViewer*>(container);
    return !pages || pages->download();
}

bool DeviceParameterDownload::requestEndSetDeviceParameter(const QString&, bool)
{
    return true;
}

} // namespace ZELStudio

#pragma once

// The steps of sending a controller's configuration: a start request, one
// request per configuration node's page container (counted from 1) and an
// end request. This base only has each page container download its own
// pages, without start and end requests and without percentages: what the
// project tree does on its own. The program gives the tree the
// configuration download session (DeviceParameterDownloadManage) instead,
// which brackets the pages with the controller's start and end requests
// and reports how far it got.

#include <QString>

class QWidget;

namespace ZELStudio {

class DeviceParameterDownload
{
public:
    virtual ~DeviceParameterDownload() = default;
    virtual void setDeviceCount(int count) { Q_UNUSED(count) }
    // Parent of a progress display, if the download shows one; may be null.
    virtual void setMainWindow(QWidget* mainWindow) { Q_UNUSED(mainWindow) }
    virtual bool requestStartSetDeviceParameter(const QString& deviceName, bool showProgress);
    // A container that is no configuration window has nothing to send.
    virtual bool requestSetDeviceParameter(QWidget* container, int count, bool showProgress);
    virtual bool requestEndSetDeviceParameter(const QString& deviceName, bool showProgress);
};

} // namespace ZELStudio

#pragma once

// Downloads the configuration of all device containers of one controller
// in one bracketed sequence: the start request (0x11), every configuration
// window's pages, the end request (0x12), with a modal progress dialog when
// asked; and the MD5 digest of exactly the blocks such a download would
// write, computed without sending.
//
// Each step that succeeds reports its percentage (updateProgressValueSignal)
// whether or not the progress dialog is shown: the program download dialog
// runs the sequence without this dialog and moves its own bar by them.
//
// Every exchange is synchronous on the GUI thread and keeps the event loop
// running; between a good start and its end (or a failure) a second start
// is refused, so two sequences never interleave on one controller.

#include "customProgressDialog.h"
#include "deviceparameterdownload.h"
#include "groupunpackbase.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

namespace ZELStudio {

class CustomProgressDialog;
class DeviceConfigurationViewer;

class DeviceParameterDownloadManage : public QObject,
                                      public ZELDebugger::GroupUnpackBase,
                                      public DeviceParameterDownload
{
    Q_OBJECT
public:
    DeviceParameterDownloadManage(int containerCount, QWidget* mainWindow, QObject* parent = nullptr);
    ~DeviceParameterDownloadManage() override;

    void handleData(TarselMonitor::DeviceBase::ErrorType, qint64,
                    const TarselMonitor::DeviceBase::CommandBaseFrame&) override
    {
    }

    void setDeviceCount(int containerCount) override { m_stepCount = containerCount + 2; }
    void setMainWindow(QWidget* mainWindow) override { m_mainWindow = mainWindow; }
    int stepCount() const { return m_stepCount; }

    bool requestStartSetDeviceParameter(const QString& deviceName, bool showProgress) override;
    // Downloads the pages of a configuration window (DeviceConfigurationViewer);
    // any other container, or none, has nothing to send.
    bool requestSetDeviceParameter(QWidget* container, int containerNumber, bool showProgress) override;
    bool requestEndSetDeviceParameter(const QString& deviceName, bool showProgress) override;

    void getDownloadInfo(DeviceConfigurationViewer* window);
    void clearDownloadInfo() { m_downloadInfo.clear(); }
    QList<QPair<quint32, QByteArray>> downloadInfo() const { return m_downloadInfo; }
    QByteArray calcDeviceParameterMD5() const;
    // The bytes the digest is computed over (empty without blocks).
    static QByteArray digestInput(const QList<QPair<quint32, QByteArray>>& blocks);
    // The 16-byte MD5 of those bytes; empty without blocks.
    static QByteArray digest(const QList<QPair<quint32, QByteArray>>& blocks);

    CustomProgressDialog* progressDialog() const { return m_progressDialog.data(); }

signals:
    void showProgressSignal(bool visible);
    void updateProgressValueSignal(const QString& text);

private slots:
    void showProgressSlot(bool visible);

private:
    void emitProgress(int step);
    int sendBracket(const QString& deviceName, uint8_t subCommand);

    int m_stepCount = 2;
    QWidget* m_mainWindow = nullptr;
    QPointer<CustomProgressDialog> m_progressDialog;
    QList<QPair<quint32, QByteArray>> m_downloadInfo;
    bool m_inSequence = false;
    bool m_cursorSet = false;
};

} // namespace ZELStudio

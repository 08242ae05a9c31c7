#pragma once

// The controller's "System settings" page: the retain (power-off preserve)
// range, downloaded with the configuration; the PLC's LAN address, mask and
// gateway, read and written on the device; and the PLC clock and time zone.
//
// The PLC keeps its clock in UTC and its zone as one byte (hours + 12).
// Every conversion here uses the zone's fixed offset, never the PC's own
// zone, so daylight saving on the PC moves nothing.

#include "basedeviceviewer.h"
#include "devicebase.h"
#include "groupunpackbase.h"

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>
#include <QTime>
#include <QTimer>

class IPAddress;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;

namespace ZELStudio {

class DeviceRTCViewer : public BaseDeviceViewer, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    explicit DeviceRTCViewer(const QString& section, QWidget* parent = nullptr);
    ~DeviceRTCViewer() override;

    bool loadData() override;
    bool saveData() override;
    void initText() override;
    bool download() override;
    bool upload() override { return true; }
    void setEnableModify(bool enable) override;
    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 requestId,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

    // The zone's label ("(UTC+8:00)Beijing, …"), empty outside -12..14.
    QString zoneLabel(int hours) const;
    // The text the current-time label shows for a UTC instant.
    QString currentTimeText(const QDateTime& utc) const;
    static QString getIpAddressString(const char* bytes, const int& count);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void updateCurrentTime();
    void on_pushButtonTimeR_clicked();
    void on_pushButtonTimeW_clicked();
    void on_pushButtonSync_clicked();
    void on_pushButtonZoneW_clicked();
    void on_pushButtonZoneR_clicked();
    void on_pbtIPRead_clicked();
    void on_pbtIPWrite_clicked();
    void on_spinBoxLocate_valueChanged(int start);
    void on_spinBoxLocate_editingFinished();
    void on_spinBoxOffset_editingFinished();
    void stopUpdateDateTimeControl(const QTime&);
    void stopUpdateDateTimeControl(const QDate&);
    void on_spinBoxOffset_valueChanged(int length);

private:
    void buildForm();
    void attachEditSignals(bool attach);
    bool readTimeZone(QString& message, bool release);
    bool writeTimeZone(QString& message, bool release);
    // Queue the asynchronous clock requests; false when nothing was queued.
    bool readRTCTime();
    bool writeRTCTime();
    bool updateDateTime();
    bool sendZoneRequest(quint8 command, const QByteArray& parameters, bool release,
                         TarselMonitor::DeviceBase::CommandBaseFrame& reply);
    void announceZone();
    // The zone buttons: the request, then the debug session follows.
    void zoneButton(bool write);
    void messageBox(bool failure, const QString& text);
    // Network and retain range.
    void initNetConfig();
    void initPreserveRange();
    void showRange();
    bool makePLCNetConfigData(const char& command, const QString& ip, const QString& mask, const QString& gateway,
                              QByteArray& record) const;
    QString getSectionValue(const QString& section, const QString& parameter, const QString& identifier) const;
    bool setSectionValue(const QString& section, const QString& parameter, const QString& identifier,
                         const QString& value);
    bool netRequest(quint8 command, const QByteArray& parameters, QByteArray& replyPayload);

    QGroupBox* gpbPreservation = nullptr;
    QLabel* labelPreserveLocate = nullptr;
    QSpinBox* spinBoxLocate = nullptr;
    QLabel* labelPerserveLen = nullptr;
    QSpinBox* spinBoxOffset = nullptr;
    QLabel* labelRange = nullptr;
    QLabel* labelAddressRange = nullptr;
    QGroupBox* gpbNetwork = nullptr;
    QGroupBox* gpbIPSetting = nullptr;
    QLabel* labelIPAddress = nullptr;
    QLabel* labelSubmask = nullptr;
    QLabel* labelGateway = nullptr;
    IPAddress* widgetIPAddress = nullptr;
    IPAddress* widgetSubmask = nullptr;
    IPAddress* widgetGateway = nullptr;
    QPushButton* pbtIPRead = nullptr;
    QPushButton* pbtIPWrite = nullptr;
    QGroupBox* groupBoxRTC = nullptr;
    QGroupBox* groupBoxWriting = nullptr;
    QLabel* labelPLCTime = nullptr;
    QLineEdit* lineEditPLCTime = nullptr;
    QPushButton* pushButtonTimeR = nullptr;
    QLabel* labelDate = nullptr;
    QDateEdit* dateEdit = nullptr;
    QLabel* labelTime = nullptr;
    QTimeEdit* timeEdit = nullptr;
    QPushButton* pushButtonTimeW = nullptr;
    QPushButton* pushButtonSync = nullptr;
    QGroupBox* groupBoxZone = nullptr;
    QLabel* labelZone = nullptr;
    QComboBox* comboBoxZone = nullptr;
    QPushButton* pushButtonZoneW = nullptr;
    QLabel* labelCurrentTime = nullptr;
    QLabel* labelCurTimeContent = nullptr;
    QLabel* labelPLCZone = nullptr;
    QLineEdit* lineEditPLCZone = nullptr;
    QPushButton* pushButtonZoneR = nullptr;

    QMap<int, QString> m_zones;
    QMap<int, QString> m_weekdays;
    QByteArray m_clockRecord;
    qint8 m_timeZone = 12;
    bool m_sync = false;
    bool m_editorsHeld = false;
    QTimer m_timer;
};

} // namespace ZELStudio

#pragma once

// The "Information" page of a device's configuration window. A servo drive
// shows its drive and motor sheet (model, serial number, firmware version,
// motor model and serial number, encoder type) as the connected drive
// reports it: two text commands on drives of the text-command family, one
// binary request (0x40, 0x02) on the others. Every other device shows the
// identification its description gives. An outward expansion module also
// downloads its protocol and interface address blocks with the window.

#include "basedeviceviewer.h"
#include "devicebase.h"
#include "groupunpackbase.h"
#include "statemachine.h"

class QGroupBox;
class QLabel;
class QStackedWidget;

namespace ZELStudio {

class DeviceInfoViewer : public BaseDeviceViewer, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    explicit DeviceInfoViewer(const QString& key, QWidget* parent = nullptr);
    ~DeviceInfoViewer() override;

    bool loadData() override;
    bool saveData() override { return true; }
    void initText() override;
    bool download() override;
    bool upload() override { return true; }
    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 requestId,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

    bool isOnline() const;
    // Sends the drive information requests (servo face only).
    void onlineState();
    void offlineState() {}

    // Four version bytes, least significant first, as "1.2.34/56.78".
    static QString getServoVersion(const char* bytes, int count);
    static QString getEncoderType(int turnType, qint64 resolution);

    // The form, by the object names of the page.
    QStackedWidget* stackedWidgetMain = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* labelName = nullptr;
    QLabel* labelName1 = nullptr;
    QLabel* labelSupplier = nullptr;
    QLabel* labelSupplier1 = nullptr;
    QLabel* labelType = nullptr;
    QLabel* labelType1 = nullptr;
    QLabel* labelID = nullptr;
    QLabel* labelID1 = nullptr;
    QLabel* labelVersion = nullptr;
    QLabel* labelVersion1 = nullptr;
    QLabel* labelDescribe = nullptr;
    QLabel* labelDescribe1 = nullptr;
    QGroupBox* groupBoxDriver = nullptr;
    QLabel* labelDriverModel = nullptr;
    QLabel* labelDriverModelValue = nullptr;
    QLabel* labelDriverSN = nullptr;
    QLabel* labelDriverSNValue = nullptr;
    QLabel* labelDriverVersion = nullptr;
    QLabel* labelDriverVersionValue = nullptr;
    QGroupBox* groupBoxMotor = nullptr;
    QLabel* labelMotorModel = nullptr;
    QLabel* labelMotorModelValue = nullptr;
    QLabel* labelMotorSN = nullptr;
    QLabel* labelMotorSNValue = nullptr;
    QLabel* labelMotorEncoderType = nullptr;
    QLabel* labelMotorEncoderTypeValue = nullptr;
    QLabel* labelMotorResolution = nullptr;
    QLabel* labelMotorResolutionValue = nullptr;

public slots:
    void machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    bool isTextDrive() const;
    bool servoFaceShown() const;
    void sendText(const QByteArray& line);
    void showBinaryInfo(const QByteArray& payload);
    void showTextInfo(const QByteArray& payload);
    bool fxCommProtocolConfigDownload();
    bool fxInterfaceConfigDownload();
    bool isOutwardExpansion() const;
    QString slotNumber() const;
};

} // namespace ZELStudio

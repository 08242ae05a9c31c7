#pragma once

// Device classes: a device type code decides which configuration pages a
// device's window shows, in which order and under which titles. A device
// object knows its default page keys and builds one page per key it
// recognises (its own keys first, then the common ones); the window takes
// the page records and drops the object. Pages are made without a parent
// and are never deleted by the device object.

#include <QList>
#include <QString>

#include <memory>

namespace ZELStudio {

class BaseDeviceViewer;
struct PageCreator;

struct DeviceParameterView
{
    QString key;   // as the key list gave it
    QString title; // translated
    BaseDeviceViewer* page = nullptr;
};

class IBaseDevice
{
public:
    virtual ~IBaseDevice();

    virtual void buildDeviceParameterView(const QList<QString>& keys) = 0;
    virtual QList<QString> getParameterViewOption();
    // Whether a page the keys would build hands out or records I/O
    // addresses; answered from the creator table, no page is made.
    virtual bool hasAddressingPage(const QList<QString>& keys) const = 0;
    // Appends a common page (diagnostics, I/O mapping, status, information)
    // when the key is a common key.
    void buildDeviceParameterView(const QString& key);

    QString typeCode;
    QList<std::shared_ptr<DeviceParameterView>> pages;

protected:
    int code() const { return typeCode.toInt(); }
    // The build of every class: its own keys from the creator table, the
    // rest as common keys.
    void buildFromTable(const QList<QString>& keys, const char* deviceClass);
    bool addressingInTable(const QList<QString>& keys, const char* deviceClass) const;
    // The creator of the class's own page for the key, else the common
    // one; null when the table has neither.
    static const PageCreator* creatorFor(const QString& key, const QString& deviceClass);
};

#define VELMORA_DEVICE_CLASS(Name)                                                     \
    class Name : public IBaseDevice                                                    \
    {                                                                                  \
    public:                                                                            \
        using IBaseDevice::buildDeviceParameterView;                                   \
        void buildDeviceParameterView(const QList<QString>& keys) override            \
        {                                                                              \
            buildFromTable(keys, #Name);                                               \
        }                                                                              \
        bool hasAddressingPage(const QList<QString>& keys) const override             \
        {                                                                              \
            return addressingInTable(keys, #Name);                                     \
        }                                                                              \
        QList<QString> getParameterViewOption() override;                              \
    };

VELMORA_DEVICE_CLASS(LZ650Device)
VELMORA_DEVICE_CLASS(VFDCommonBaseDevice)
VELMORA_DEVICE_CLASS(MotorCommonBaseDevice)
VELMORA_DEVICE_CLASS(ServoCommonBaseDevice)
VELMORA_DEVICE_CLASS(ModbusMasterDevice)
VELMORA_DEVICE_CLASS(ModbusSlaveDevice)
VELMORA_DEVICE_CLASS(ModbusFreeProtocolDevice)
VELMORA_DEVICE_CLASS(ModbusLocalSlaveDevice)
VELMORA_DEVICE_CLASS(ModbusTcpMasterDevice)
VELMORA_DEVICE_CLASS(ModbusTcpSlaveDevice)
VELMORA_DEVICE_CLASS(ModbusTcpLocalSlaveDevice)
VELMORA_DEVICE_CLASS(EtherCATMasterDevice)
VELMORA_DEVICE_CLASS(EtherCATSlaveDevice)
VELMORA_DEVICE_CLASS(CANopenMasterDevice)
VELMORA_DEVICE_CLASS(CANopenSlaveDevice)
VELMORA_DEVICE_CLASS(CANopenLocalSlaveDevice)
VELMORA_DEVICE_CLASS(RS232CDevice)
VELMORA_DEVICE_CLASS(AnalogIOTypeDevice)
VELMORA_DEVICE_CLASS(DigitIOTypeDevice)
VELMORA_DEVICE_CLASS(HighSpeedIODevice)
VELMORA_DEVICE_CLASS(AxisDevice)
VELMORA_DEVICE_CLASS(OPCUAServerDevice)
VELMORA_DEVICE_CLASS(CouplerModuleDevice)

#undef VELMORA_DEVICE_CLASS

} // namespace ZELStudio

#pragma once

// Waited access to drive registers that the device description describes:
// the link probe, reads and writes of one described parameter, and the
// drive's own description block of a parameter. No widgets: the wizard
// pages and the loop pages share it.

#include "groupunpackbase.h"
#include "wizardtypes.h"

#include <QByteArray>
#include <QString>

namespace ZELStudio {

class DescribedParameterAccess : public ZELDebugger::GroupUnpackBase
{
public:
    using Frame = TarselMonitor::DeviceBase::CommandBaseFrame;
    using ErrorType = TarselMonitor::DeviceBase::ErrorType;

    // Why the last access failed.
    enum class Failure {
        None,
        NoManager,    // no link bound to the device name
        NotSerial,    // the link is not the serial Modbus link
        NoStation,    // station 0 would be a broadcast that never answers
        BadAddress,   // the register address text is not an address
        BadCount,     // the byte size gives no whole register
        BadValue,     // the value text is not a 16-bit number
        Request,      // the request went out and failed (see lastError)
    };

    DescribedParameterAccess() = default;
    ~DescribedParameterAccess() override;

    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString& name) { m_deviceName = name; }

    // Refreshes the link settings from the device's manager and reads
    // register 0000 once: true when the drive answered.
    bool getDeviceLinkInfo();
    // Function 3 of byteSize / 2 registers at the member's address, after
    // the probe. The reply holds the byte count, then the registers.
    bool sendReadCommand(const StructValueDesc& desc, Frame& reply);
    // Function 6 of the integer in the member's defaultValue, after the
    // probe. A value that is no 16-bit number is refused unsent.
    bool sendWriteCommand(const StructValueDesc& desc, Frame& reply);
    // The 15-register description block of group/index (groups from 32 on
    // at group + 16).
    bool readParamDesc(int group, int index, ParamEntry& entry);
    // A ready request, waited, at the front of the link's queue.
    bool commandOperat(const Frame& request, Frame& reply);

    // "0xGGII" to group GG and index II; false for any other form.
    static bool splitAddressForIndex(const QString& address, int& group, int& index);
    static void nettoHostEndian(char* data, int length);
    // Address and register count (each two bytes, big-endian; both must
    // have size 2), decimals and raw value of a member. False when the
    // address does not parse; valueOk tells whether the value did.
    static bool getStepValue(const StructValueDesc& desc, QByteArray& address, QByteArray& count,
                             unsigned& decimalPoint, int& rawValue, bool* valueOk = nullptr);
    // "0x" hexadecimal or decimal, with an optional sign.
    static bool parseNumber(const QString& text, qint64& value);

    Failure lastFailure() const { return m_lastFailure; }
    ErrorType lastError() const { return m_lastError; }
    TarselMonitor::DeviceBase::DeviceBaseInfo linkInfo() const { return m_linkInfo; }

    void handleData(ErrorType error, qint64 requestId, const Frame& reply) override;

private:
    bool fail(Failure failure, const QString& member = QString());
    bool ensureRequestable();
    Frame buildRequest(quint8 function, const QByteArray& payload) const;

    QString m_deviceName;
    TarselMonitor::DeviceBase::DeviceBaseInfo m_linkInfo;
    bool m_linkKnown = false;
    Failure m_lastFailure = Failure::None;
    ErrorType m_lastError = TarselMonitor::DeviceBase::ERR_OK;
};

} // namespace ZELStudio

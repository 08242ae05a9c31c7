#pragma once

// Moves the settings of a device's configuration pages into the device's
// byte-addressed configuration memory and back, over command group 0x40:
// 0x11 start and 0x12 end of a configuration download, 0x13 write block
// (address u32 LE, length u32 LE, data), 0x14 read block (address, length;
// the reply echoes both and carries the data).
//
// A page hands one description parameter at a time together with its item
// table (item name -> byte size, address, decimal places). A parameter with
// a start address is one consecutive block; otherwise each item with an
// address of its own is a request of its own.
//
// In collecting mode writes are recorded as (address, data) blocks instead
// of being sent, so the download session can digest what a download would
// write.
//
// Every exchange is synchronous on the caller's (GUI) thread through
// groupAndSendSync, whose wait keeps the event loop running: a window closed
// meanwhile must be deleted later (deleteLater), never in the middle of it.

#include "groupunpackbase.h"
#include "parameteriteminfo.h"
#include "parameterset.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

namespace ZELStudio {

using CommItemTable = QMap<QString, TarselMonitor::ParameterItemInfo>;

class DeviceCommManage : public QObject, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    // Sub-commands of the configuration memory service.
    enum SubCommand : uint8_t { StartDownload = 0x11, EndDownload = 0x12, WriteBlock = 0x13, ReadBlock = 0x14 };
    static constexpr uint8_t kFunctionCode = 0x40;
    // A write request is at most 512 bytes: 9 header bytes and the data.
    static constexpr int kMaxRequestBytes = 512;
    static constexpr int kMaxWriteData = kMaxRequestBytes - 9;
    // The most data bytes one write carries on the device's link: what the
    // device takes, less where the link's own frame limit is lower (a serial
    // frame holds 492). kMaxWriteData for a device without a link.
    static int maxWriteData(const QString& deviceName);
    // The bytes a parameter with a start address packs to.
    static int blockLength(const Parameter& parameter, const CommItemTable& items);

    explicit DeviceCommManage(QObject* parent = nullptr);
    ~DeviceCommManage() override;

    // Every exchange is synchronous: nothing arrives here.
    void handleData(TarselMonitor::DeviceBase::ErrorType, qint64,
                    const TarselMonitor::DeviceBase::CommandBaseFrame&) override
    {
    }

    // ---- blocks ----
    // True when the request got an error-free reply. The data are appended
    // only when the reply echoes address and length; a reply that carries
    // fewer data bytes than it announces appends nothing and gives false.
    bool uploadDeviceParameter(const QString& deviceName, quint32 address, quint32 length, QByteArray& data);
    // Written (or collected) without error. Data beyond what one request
    // on the device's link holds are refused with false.
    bool downloadDeviceParameter(const QString& deviceName, quint32 address, const QByteArray& data);
    // A request of the configuration memory service: station 1, function
    // code 0x40, the sub-command and what follows it.
    static TarselMonitor::DeviceBase::CommandBaseFrame configurationFrame(uint8_t subCommand,
                                                                           const QByteArray& more = QByteArray());

    // ---- packing ----
    static void packParameterItemData(const TarselMonitor::ParameterItemInfo& item, const QString& value,
                                      QByteArray& data, int& count);
    static void packSingleData(const CommItemTable& items, const QString& name, const QString& value,
                               QByteArray& data, int& count);

    // ---- parameters ----
    bool uploadData(std::shared_ptr<Parameter> parameter, const CommItemTable& items, const QString& deviceName,
                    bool& changed);
    bool uploadConsecutiveAddressData(std::shared_ptr<Parameter> parameter, const CommItemTable& items,
                                      const QString& deviceName, bool& changed);
    bool uploadDiscontinuousAddressData(std::shared_ptr<Parameter> parameter, const CommItemTable& items,
                                        const QString& deviceName, bool& changed);
    bool downloadData(std::shared_ptr<Parameter> parameter, const CommItemTable& items, const QString& deviceName);
    bool downloadConsecutiveAddressData(std::shared_ptr<Parameter> parameter, const CommItemTable& items,
                                        const QString& deviceName);
    bool downloadDiscontinuousAddressData(std::shared_ptr<Parameter> parameter, const CommItemTable& items,
                                          const QString& deviceName);
    // Writes read bytes into the parameter's value elements (texts); never
    // reads past the data. An empty filter walks every element in the
    // table, a name only that element.
    static void updateCacheData(std::shared_ptr<Parameter> parameter, const CommItemTable& items,
                                const QByteArray& data, bool& changed, const QString& filter);

    // ---- collecting mode ----
    void setDownloadFlag(bool send);
    bool downloadFlag() const { return m_downloadFlag; }
    QList<QPair<quint32, QByteArray>> getDownloadInfo() const { return m_downloadInfo; }

    // An address text: "0x" (any case) hexadecimal, else decimal, 32 bits.
    // False for a non-empty text that does not parse.
    static bool parseAddress(const QString& text, quint32& address);

private:
    TarselMonitor::DeviceBase::ErrorType exchange(const QString& deviceName,
                                                  const TarselMonitor::DeviceBase::CommandBaseFrame& request,
                                                  TarselMonitor::DeviceBase::CommandBaseFrame& reply);
    // Runs step for each value element that is an item with an address of
    // its own, in order; an unreadable address is logged with failText
    // (address, name) and ends the walk with false, as does a failed step.
    using ItemStep = std::function<bool(const ParameterValueElement& element,
                                        const TarselMonitor::ParameterItemInfo& item, quint32 address)>;
    static bool eachAddressedItem(const Parameter& parameter, const CommItemTable& items, const QString& failText,
                                  const ItemStep& step);

    bool m_downloadFlag = true;
    QList<QPair<quint32, QByteArray>> m_downloadInfo;
};

} // namespace ZELStudio

#ifndef TARSELMONITOR_LANLINKER_H
#define TARSELMONITOR_LANLINKER_H

#include "linkerbase.h"
#include "socketlinks.h"

#include <memory>

namespace TarselMonitor {

// A device manager's Ethernet link: one connection per kind of traffic to
// the device's address, made on demand from the device record and remade
// when the record's address or port changes.
//  - UDAP over TCP (protocol 1) and the streamed scope data of protocols 1,
//    4 and 5: TCP to ipAddress:udapTcpPort;
//  - Modbus TCP and text commands (protocols 4 and 5): TCP to ipAddress:lanPort;
//  - UDAP over UDP (protocol 2): datagrams to ipAddress:lanPort from local lanPort;
//  - scope datagrams of protocol 2: received on local udapTcpPort.
// Connects wait up to 500 ms, reads up to 100 ms for the first data. Every
// byte passes the link cipher.
class NETVIA32_EXPORT LanLinker : public LinkerBase
{
    Q_OBJECT
public:
    explicit LanLinker(QObject* parent = nullptr);
    ~LanLinker() override;

    bool isOpen(const DeviceBase::PROTOCOLTYPE& protocol) override;
    // The protocol's connection ended under its last send or read (the
    // device closed it or the network failed) and was not opened since.
    bool connectionLost(const DeviceBase::PROTOCOLTYPE& protocol);
    bool open(const DeviceBase::DeviceBaseInfo& info, const DeviceBase::PROTOCOLTYPE& protocol) override;
    // Type 0 closes UDAP TCP and the scope datagram socket; type 1 closes
    // the Modbus/text client and the UDAP datagram socket.
    bool close(const DeviceBase::COMMANDTYPE& type) override;
    bool closeAll() override;
    void ReadAllToClearCache() override;

    // Both use the connection as it is and never open one: a request goes
    // out on the connection its sender opened, and its reply is read on the
    // connection the request went out on.
    // Returns the bytes written (the buffer is enciphered in place).
    ulong writeBytes(char* data, ulong length, DeviceBase::PROTOCOLTYPE protocol,
                     DeviceBase::COMMANDTYPE type);
    // length: in, the room of out; out, the bytes read.
    void readBytes(char* out, ulong& length, DeviceBase::PROTOCOLTYPE protocol,
                   DeviceBase::COMMANDTYPE type);
    // The streaming read (scope data); length as in readBytes.
    void readBytesInScope(char* out, ulong& length, DeviceBase::PROTOCOLTYPE protocol);
    // The connection of the protocol exists for the address and port of info.
    bool compareConnectInfo(const DeviceBase::PROTOCOLTYPE& protocol,
                            const DeviceBase::DeviceBaseInfo& info) const;
    void closeProtocolLinker();
    void closeScopeLinker();
    void setDeviceInfo(const DeviceBase::DeviceBaseInfo& info);
    void setIntervalTimeout(unsigned ms) { intervalTimeout = ms; }
    const DeviceBase::DeviceBaseInfo& deviceInfo() const { return device; }

    // Largest block taken at once from the streaming connection.
    static constexpr int kMaxScopeChunk = 51200;

private:
    void ensureRecords(const DeviceBase::PROTOCOLTYPE& protocol);
    bool ensureConnected(const DeviceBase::PROTOCOLTYPE& protocol);

    std::unique_ptr<TcpClientLink> modbusLink;
    std::unique_ptr<TcpClientLink> udapTcp;
    std::unique_ptr<UdpLink> udapUdp;
    std::unique_ptr<UdpLink> scopeUdp;
    DeviceBase::DeviceBaseInfo device;
    DeviceBase::PROTOCOLTYPE protocolType = DeviceBase::PROTOCOL_AUTO;
    unsigned intervalTimeout = 0;
};

} // namespace TarselMonitor

#endif

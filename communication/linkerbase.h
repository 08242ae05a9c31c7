#ifndef TARSELMONITOR_LINKERBASE_H
#define TARSELMONITOR_LINKERBASE_H

#include "devicebase.h"

#include <QObject>

#include <memory>

namespace TarselMonitor {

// RC4 stream cipher of the link (the published algorithm). The keystream
// restarts from the state after key scheduling on reset().
class NETVIA32_EXPORT Rc4Encryption
{
public:
    Rc4Encryption(const char* key, uint length);
    void init(const char* key, uint length);
    // XOR data with the keystream, in place; enciphers and deciphers alike.
    void process(char* data, uint length);
    void reset();

private:
    uint8_t initialState[256];
    uint8_t state[256];
    uint8_t i = 0;
    uint8_t j = 0;
};

// Base of the serial and Ethernet links: the link operations and the optional
// RC4 cipher applied to every byte sent and received.
class NETVIA32_EXPORT LinkerBase : public QObject
{
    Q_OBJECT
public:
    explicit LinkerBase(QObject* parent = nullptr);
    ~LinkerBase() override;

    // The 8-character key shared with the devices (a build setting).
    static QByteArray linkKey();

    virtual void enableEncryption(bool on);
    // Restarts the keystream; called before every write and every reply read.
    virtual void transferInit();
    // Deciphers length bytes in place when the cipher is on.
    virtual void read(char* data, ulong& length);
    // Enciphers length bytes in place when the cipher is on; returns 0.
    virtual ulong write(char* data, const ulong& length);
    virtual bool isOpen(const DeviceBase::PROTOCOLTYPE& protocol) = 0;
    virtual bool open(const DeviceBase::DeviceBaseInfo& info,
                      const DeviceBase::PROTOCOLTYPE& protocol) = 0;
    virtual bool close(const DeviceBase::COMMANDTYPE& type) = 0;
    virtual bool closeAll() = 0;
    virtual void ReadAllToClearCache() = 0;

    bool isEncryptionOn() const { return encryptionOn; }

protected:
    bool encryptionOn = false;
    std::unique_ptr<Rc4Encryption> cipher;
};

} // namespace TarselMonitor

#endif

#include "simbootloader.h"

namespace DeviceSim {

SimBootLoader::SimBootLoader(SimDevice& device, const Settings& settings) : dev(device), cfg(settings) {}

std::shared_ptr<SimBootLoader> SimBootLoader::install(SimDevice& device, const Settings& settings)
{
    std::shared_ptr<SimBootLoader> role(new SimBootLoader(device, settings));
    std::weak_ptr<SimBootLoader> weak = role;
    device.setUdapHandler(0x40, 0x44, [weak](const UdapFrame&, Transport) {
        UdapReply reply;
        reply.payload = QByteArray(1, char(0x44));
        if (auto self = weak.lock())
            reply.payload.append(char(self->inBootMode() ? 1 : 0));
        return reply;
    });
    device.setUdapHandler(0x40, 0x40, [weak](const UdapFrame&, Transport) {
        UdapReply reply;
        auto self = weak.lock();
        const bool already = self && self->inBootMode();
        reply.payload = QByteArray(1, char(0x40)) + QByteArray(1, char(already ? 1 : 0));
        if (self) {
            QMutexLocker lock(&self->mutex);
            ++self->entryCount;
        }
        // The reply still goes out at the old rate; the next request must
        // come at the boot loader's.
        if (self && !already)
            self->setBootMode(true);
        return reply;
    });
    device.setDownloadCheck([weak](const DownloadRecord&) -> uint8_t {
        auto self = weak.lock();
        if (!self)
            return 0;
        uint8_t status = 0;
        {
            QMutexLocker lock(&self->mutex);
            status = self->endStatus;
        }
        if (status == 0)
            self->setBootMode(false);
        return status;
    });
    device.setRegister(settings.statusRegister, 0);
    device.attachModel(role);
    role->applyMode(false);
    return role;
}

bool SimBootLoader::inBootMode() const
{
    QMutexLocker lock(&mutex);
    return boot;
}

void SimBootLoader::setBootMode(bool on)
{
    {
        QMutexLocker lock(&mutex);
        boot = on;
    }
    applyMode(on);
}

void SimBootLoader::applyMode(bool on)
{
    dev.setRequiredBaudRate(on ? cfg.bootRate : cfg.normalRate);
    dev.setStationAddress(on ? cfg.bootStation : cfg.normalStation);
}

void SimBootLoader::setServoStatus(uint16_t status)
{
    dev.setRegister(cfg.statusRegister, status);
}

void SimBootLoader::setEndStatus(uint8_t status)
{
    QMutexLocker lock(&mutex);
    endStatus = status;
}

int SimBootLoader::entries() const
{
    QMutexLocker lock(&mutex);
    return entryCount;
}

} // namespace DeviceSim

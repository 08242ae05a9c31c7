#include "linkerbase.h"

#include <utility>

#ifndef NETVIA32_LINK_KEY
#define NETVIA32_LINK_KEY "VmLk2026"
#endif

namespace TarselMonitor {

Rc4Encryption::Rc4Encryption(const char* key, uint length) { init(key, length); }

void Rc4Encryption::init(const char* key, uint length)
{
    for (int k = 0; k < 256; ++k)
        initialState[k] = uint8_t(k);
    uint8_t jj = 0;
    for (int k = 0; k < 256; ++k) {
        const uint8_t keyByte = length ? uint8_t(key[uint(k) % length]) : 0;
        jj = uint8_t(jj + initialState[k] + keyByte);
        std::swap(initialState[k], initialState[jj]);
    }
    reset();
}

void Rc4Encryption::reset()
{
    std::copy(initialState, initialState + 256, state);
    i = 0;
    j = 0;
}

void Rc4Encryption::process(char* data, uint length)
{
    for (uint n = 0; n < length; ++n) {
        i = uint8_t(i + 1);
        j = uint8_t(j + state[i]);
        std::swap(state[i], state[j]);
        data[n] = char(uint8_t(data[n]) ^ state[uint8_t(state[i] + state[j])]);
    }
}

LinkerBase::LinkerBase(QObject* parent) : QObject(parent) {}

LinkerBase::~LinkerBase() = default;

QByteArray LinkerBase::linkKey() { return QByteArray(NETVIA32_LINK_KEY).left(8); }

void LinkerBase::enableEncryption(bool on)
{
    if (on && !cipher) {
        const QByteArray key = linkKey();
        cipher = std::make_unique<Rc4Encryption>(key.constData(), uint(key.size()));
    } else if (!on) {
        cipher.reset();
    }
    encryptionOn = on;
}

void LinkerBase::transferInit()
{
    if (encryptionOn && cipher)
        cipher->reset();
}

void LinkerBase::read(char* data, ulong& length)
{
    if (encryptionOn && cipher && length > 0)
        cipher->process(data, uint(length));
}

ulong LinkerBase::write(char* data, const ulong& length)
{
    if (encryptionOn && cipher && length > 0)
        cipher->process(data, uint(length));
    return 0;
}

} // namespace TarselMonitor

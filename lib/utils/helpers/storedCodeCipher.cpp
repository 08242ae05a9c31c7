#include "storedCodeCipher.h"

#include "desCrypt.h"

#include "base/zelconfig.h"
#include "log/log.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace ZELStudio {

namespace {

// Every project written so far was enciphered with this key: it must never
// change. It is kept in two halves so that it does not show as one string.
constexpr char kKeyHead[4] = {'V', 'l', 'm', '7'};
constexpr char kKeyTail[4] = {'q', 'R', '2', 'x'};

struct KeyBuffer
{
    char bytes[9] = {};
    ~KeyBuffer() { std::memset(bytes, 0, sizeof(bytes)); }
};

// Keys the cipher with the stored-code key; the copy handed over is wiped.
void keyCipher(DesCrypt& cipher)
{
    KeyBuffer buffer;
    const QByteArray key = storedCodeKey();
    std::memcpy(buffer.bytes, key.constData(), 8);
    buffer.bytes[8] = '\0';
    cipher.setKey(buffer.bytes);
}

} // namespace

QByteArray storedCodeKey()
{
    const QString configured = ZELConfig::getConfigData(QLatin1String(kStoredCodeKeySetting));
    const bool usable = configured.size() == 8 && std::all_of(configured.begin(), configured.end(), [](QChar c) {
                            return c.unicode() != 0 && c.unicode() <= 0xFF;
                        });
    if (usable)
        return configured.toLatin1();
    QByteArray key(8, '\0');
    std::memcpy(key.data(), kKeyHead, 4);
    std::memcpy(key.data() + 4, kKeyTail, 4);
    return key;
}

QString dataEncryption(const QString& text)
{
    if (text.isEmpty())
        return QString();
    DesCrypt cipher;
    keyCipher(cipher);
    const QByteArray utf8 = text.toUtf8();
    std::string data(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    cipher.encrypt(data);
    return QString::fromLatin1(cipher.getEncryptOutput().c_str(),
                               static_cast<int>(cipher.getEncryptOutput().size()));
}

QString dataDecryption(const QString& text, bool* ok)
{
    if (ok)
        *ok = true;
    if (text.isEmpty())
        return QString();
    DesCrypt cipher;
    keyCipher(cipher);
    const QByteArray latin = text.toLatin1();
    // Non-Latin-1 characters turn into '?', which decrypt() refuses.
    if (!cipher.decrypt(std::string(latin.constData(), static_cast<std::size_t>(latin.size())))) {
        if (ok)
            *ok = false;
        ZELLogger::writeLogInfo(1, QStringLiteral("Stored code refused: not a cipher text"), false);
        return QString();
    }
    const std::string& plain = cipher.getDecryptOutput();
    const std::size_t end = plain.find('\0');
    const std::size_t length = (end == std::string::npos) ? plain.size() : end;
    return QString::fromUtf8(plain.data(), static_cast<int>(length));
}

} // namespace ZELStudio

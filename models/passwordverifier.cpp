#include "passwordverifier.h"

#include "modelstream.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>

namespace ZELStudio {

namespace {

const char kScheme[] = "pbkdf2-sha256";
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

std::atomic<int> currentIterations{PasswordVerifier::kDefaultIterations};

struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool parse(const QString& text, Parsed& out)
{
    // "$scheme$iterations$salt$hash": five parts, the first empty.
    const QStringList parts = text.split(QLatin1Char('$'));
    if (parts.size() != 5 || !parts[0].isEmpty() || parts[1] != QLatin1String(kScheme))
        return false;
    bool ok = false;
    const int iterations = parts[2].toInt(&ok, 10);
    if (!ok || iterations < 1 || iterations > PasswordVerifier::kMaxIterations
        || parts[2] != QString::number(iterations))
        return false;
    const auto decode = [](const QString& part, int bytes, QByteArray& into) {
        const QByteArray encoded = part.toLatin1();
        const auto result = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
        if (!result || result.decoded.size() != bytes || result.decoded.toBase64() != encoded)
            return false;
        into = result.decoded;
        return true;
    };
    if (!decode(parts[3], kSaltBytes, out.salt) || !decode(parts[4], kHashBytes, out.hash))
        return false;
    out.iterations = iterations;
    return true;
}

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    QByteArray hash(kHashBytes, '\0');
    const int done = PKCS5_PBKDF2_HMAC(secret.constData(), secret.size(),
                                       reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(),
                                       iterations, EVP_sha256(), hash.size(),
                                       reinterpret_cast<unsigned char*>(hash.data()));
    return done == 1 ? hash : QByteArray();
}

QString prefix()
{
    return QStringLiteral("$%1$").arg(QLatin1String(kScheme));
}

// Whether a text that is no verifier still starts like one: the verifier's
// prefix with at most two characters changed. Passwords of older files do
// not start like that; a verifier with a flipped character there does, and
// taking it for a clear password would hash the damage and lock its owner
// out.
bool startsLikeVerifier(const QString& text)
{
    const QString start = prefix();
    if (text.size() < start.size())
        return false;
    int changed = 0;
    for (int i = 0; i < start.size(); ++i)
        changed += text.at(i) != start.at(i) ? 1 : 0;
    return changed <= 2;
}

} // namespace

QString PasswordVerifier::make(const QString& password)
{
    return make(password, iterations());
}

QString PasswordVerifier::make(const QString& password, int iterationCount)
{
    if (password.isEmpty())
        return QString();
    iterationCount = qBound(1, iterationCount, kMaxIterations);
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), salt.size()) != 1)
        qFatal("No random numbers for a password salt");
    const QByteArray hash = derive(password, salt, iterationCount);
    if (hash.isEmpty())
        qFatal("Password hashing failed");
    return QStringLiteral("$%1$%2$%3$%4")
        .arg(QLatin1String(kScheme))
        .arg(iterationCount)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool PasswordVerifier::check(const QString& stored, const QString& password)
{
    Parsed parsed;
    if (stored.isEmpty() || !parse(stored, parsed))
        return false;
    const QByteArray hash = derive(password, parsed.salt, parsed.iterations);
    return hash.size() == parsed.hash.size() && CRYPTO_memcmp(hash.constData(), parsed.hash.constData(), hash.size()) == 0;
}

bool PasswordVerifier::isVerifier(const QString& text)
{
    Parsed parsed;
    return parse(text, parsed);
}

PasswordVerifier::StoredForm PasswordVerifier::storedForm(const QString& stored)
{
    if (stored.isEmpty())
        return StoredForm::NoPassword;
    if (isVerifier(stored))
        return StoredForm::Verifier;
    if (startsLikeVerifier(stored))
        return StoredForm::Damaged;
    return StoredForm::ClearPassword;
}

PasswordVerifier::StoredForm PasswordVerifier::checkStored(QDataStream& stream, const QString& stored)
{
    const StoredForm form = storedForm(stored);
    if (form == StoredForm::Damaged)
        ModelStream::markCorrupt(stream);
    return form;
}

QString PasswordVerifier::fromStored(const QString& stored)
{
    return storedForm(stored) == StoredForm::ClearPassword ? make(stored) : stored;
}

int PasswordVerifier::iterations()
{
    return currentIterations.load();
}

void PasswordVerifier::setIterations(int iterationCount)
{
    currentIterations.store(qBound(1, iterationCount, kMaxIterations));
}

} // namespace ZELStudio

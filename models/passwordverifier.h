#pragma once

// Password verifiers: a project never holds or stores a password itself,
// only a salted, slow hash of it in one self-describing text:
//
//   $pbkdf2-sha256$<iterations>$<salt, Base64>$<hash, Base64>
//
// PBKDF2 with HMAC-SHA-256, a fresh random 16-byte salt per verifier and a
// 32-byte hash. The iteration count travels inside the text, so a verifier
// made with any count can be checked later. A text that does not have
// exactly this form is not a verifier. A text that starts like a verifier
// (its prefix with at most two characters changed) but does not have this
// form is a damaged verifier; any other non-empty text is a password stored
// in clear by an older project file.

#include <QDataStream>
#include <QString>

namespace ZELStudio {

class PasswordVerifier
{
public:
    // Iterations used for new verifiers unless set otherwise.
    static constexpr int kDefaultIterations = 120000;
    // Verifiers naming more iterations than this are refused, so that a
    // crafted file cannot stall a check.
    static constexpr int kMaxIterations = 10000000;

    // A new verifier of the exact password; empty for an empty password.
    static QString make(const QString& password);
    static QString make(const QString& password, int iterations);

    // True only when `stored` is a verifier and the password hashes to it
    // (compared in constant time). False for an empty stored text.
    static bool check(const QString& stored, const QString& password);

    // Whether the text has the verifier form.
    static bool isVerifier(const QString& text);

    // What a stored password text is.
    enum class StoredForm {
        NoPassword,    // empty or null
        Verifier,      // a verifier
        Damaged,       // starts like a verifier but is none
        ClearPassword, // a password kept in clear by an older file
    };
    static StoredForm storedForm(const QString& stored);

    // The form of a stored text just read from `stream`; a damaged
    // verifier marks the stream corrupt. Hashing it as a clear password
    // instead would lock its owner out and save the damage for good.
    static StoredForm checkStored(QDataStream& stream, const QString& stored);

    // A stored text as read from a project file: a clear password becomes
    // its verifier, anything else stays as it is (callers refuse damaged
    // verifiers through checkStored first).
    static QString fromStored(const QString& stored);

    // The iteration count of new verifiers (tests lower it).
    static int iterations();
    static void setIterations(int iterations);
};

} // namespace ZELStudio

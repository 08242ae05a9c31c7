#pragma once

#include <QByteArray>
#include <QString>

namespace ZELStudio {

// The generated code kept in a project's build directories is stored
// enciphered with one fixed key. Deciphered files written by every earlier
// version must stay readable, so the default key never changes.

// Setting that may replace the stored-code key (8 characters); empty or of
// another length means the built-in default.
inline constexpr const char* kStoredCodeKeySetting = "Security/StoredCodeKey";

// The key in use: the setting when it holds exactly 8 bytes, otherwise the
// built-in default. Never logged.
QByteArray storedCodeKey();

// Cipher text of text (lower-case hex, 16 digits per 8 bytes of UTF-8).
// An empty text gives an empty text.
QString dataEncryption(const QString& text);

// Plain text of a cipher text. Text that is not hex digits in whole groups of
// 16 is refused with an empty result (ok, when given, tells them apart).
QString dataDecryption(const QString& text, bool* ok = nullptr);

} // namespace ZELStudio

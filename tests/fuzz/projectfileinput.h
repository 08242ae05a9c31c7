#pragma once

// Feeds one byte string to the project store as a project file: the single
// entry that the libFuzzer target and the corpus replay test share.

#include <QByteArray>

namespace ProjectFileFuzz {

// Sets the process up once: a core application, headless messages, cheap
// password hashing and a scratch folder for the project file.
void prepare();

// Writes `bytes` as project.prj, opens it through the store and, when the
// store accepts it, writes the project back into memory. Returns whether
// the store accepted the file. The store is left without a project.
bool openBytes(const QByteArray& bytes);

} // namespace ProjectFileFuzz

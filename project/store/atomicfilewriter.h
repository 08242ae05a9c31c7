#pragma once

// Replaces a file whole or not at all: the bytes go to a temporary file
// beside it, every write is checked (a short write, as on a full disk,
// counts as a failure: buffered writes can hide one), and only complete
// content is renamed over the old file.

#include <QByteArray>
#include <QString>

namespace ZELStudio {

class AtomicFileWriter
{
public:
    // True when the file now holds exactly bytes; otherwise the old file is
    // untouched, no temporary file is left and error (when given) says why.
    static bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);
};

} // namespace ZELStudio

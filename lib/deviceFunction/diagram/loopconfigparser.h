#pragma once

// Reads a loop diagram file into a LoopDiagramModel. Strict about the
// skeleton (nodes, columns, both ends of every wire), lenient about the
// rest: a key of the wrong type takes its default and a malformed optional
// entry is dropped. Messages are fixed English texts.

#include <QByteArray>
#include <QString>

struct LoopDiagramModel;

class LoopConfigParser
{
public:
    LoopConfigParser() = delete;

    // Diagram files are small; a larger one is refused before reading.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    // On failure stores one message in errorText (when not null); success
    // leaves it unchanged. A file that cannot be read or parsed leaves the
    // model untouched; a later failure leaves it partly filled.
    static bool loadFromFile(const QString& path, LoopDiagramModel* model, QString* errorText);
    static bool loadFromJson(const QByteArray& bytes, LoopDiagramModel* model, QString* errorText);
};

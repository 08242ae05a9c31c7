#pragma once

// Reads a limit diagram file into a DiagramModel. The skeleton (layout,
// nodes, layers, edges) must be present; every other key of the wrong type
// takes its default. Messages are translated in the "DiagramConfig" context.

#include "diagramjson.h"

#include <QByteArray>
#include <QString>

struct DiagramModel;

class DiagramConfigParser
{
public:
    DiagramConfigParser() = delete;

    // Layout lengths outside this range are clamped (with a warning naming
    // the key) so that a stray huge number cannot make the scene unusable.
    static constexpr double kMaxLayoutLength = DiagramJson::kMaxLayoutLength;

    static bool loadFromFile(const QString& path, DiagramModel* model, QString* error);
    // On failure stores one message in error (when not null); success leaves
    // it unchanged. Invalid JSON leaves the model untouched.
    static bool loadFromJson(const QByteArray& json, DiagramModel* model, QString* error);
};

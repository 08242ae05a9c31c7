#pragma once

// Small loop diagram files written in the tests themselves.

#include "loopconfigparser.h"
#include "loopdiagrammodel.h"

#include <QByteArray>
#include <QtGlobal>

namespace LoopFixtures {

inline LoopDiagramModel parse(const QByteArray& json)
{
    LoopDiagramModel model;
    QString error;
    if (!LoopConfigParser::loadFromJson(json, &model, &error))
        qWarning("fixture does not parse: %s", qPrintable(error));
    return model;
}

// A "param" block with a short title, bound to a parameter named as the
// block, as JSON; extra adds keys (starting with a comma).
inline QByteArray block(const char* id, const char* extra = "")
{
    return QByteArray("{\"id\":\"") + id + "\",\"type\":\"param\",\"title\":\"K\",\"valueBinding\":\"" + id + "\""
           + extra + "}";
}

} // namespace LoopFixtures

#include "parser/iparser.h"

namespace ZELStudio {

IParser::~IParser() = default;

QString IParser::importReport() const
{
    return QString();
}

} // namespace ZELStudio

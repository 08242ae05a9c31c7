#include "parser/iparser.h"

namespace ZELStudio {

IParser::~IParser() = default;

QString IParser::importReport() const
{
    return QString();
}

int IParser::opcuaVariableCount() const
{
    return 0;
}

QStringList IParser::opcuaLeftOut() const
{
    return {};
}

} // namespace ZELStudio

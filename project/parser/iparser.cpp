#include "parser/iparser.h"

namespace ZELStudio {

IParser::~IParser() = default;

} // namespace ZELStudio

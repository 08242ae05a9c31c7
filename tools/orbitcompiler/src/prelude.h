// Built-in types and standard function blocks, compiled before every source.
#pragma once

namespace orbit {

const char *preludeSource();

} // namespace orbit

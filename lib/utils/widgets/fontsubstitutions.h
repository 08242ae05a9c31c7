#pragma once

// The drive descriptions and diagrams name Windows fonts ("Microsoft YaHei"
// for CJK texts, "Arial" for Latin signs). Neither exists on this platform,
// so both names are mapped once, program-wide, to installed fonts with
// comparable metrics. Called at start-up and by tests that measure texts.

namespace FontSubstitutions {

// Idempotent; call after the application object exists.
void install();

} // namespace FontSubstitutions

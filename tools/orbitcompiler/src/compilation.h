#pragma once

// The compiler's work on texts in memory, shared by the program and by the
// tests that feed it arbitrary sources: the built-in declarations, the
// source, the checks and the generation of C.

#include "diagnostics.h"
#include "generator.h"

#include <string>

namespace orbit {

// Parses the built-in declarations into program; false (with the reason in
// problem) only when they themselves are broken.
bool parsePrelude(Program &program, std::string &problem);

// Compiles one source text into program (which already holds the prelude
// and any library texts) and generates the C files. False when any step
// reported an error; diagnostics hold the messages either way.
bool compileSource(Program &program, const std::string &source, Target target, int busTask,
                   Diagnostics &diagnostics, GeneratedFiles &files);

// Runs work on a thread with a stack of 256 MiB: the checks and the
// generation walk the program recursively, and long chains of declarations
// must stay far from the stack's end (the parser bounds the nesting of any
// single construct). Falls back to the calling thread when no thread can be
// made.
int runOnLargeStack(int (*work)(void *), void *argument);

} // namespace orbit

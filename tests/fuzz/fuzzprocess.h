#pragma once

// What every fuzz entry sets up once per process, shared by the fuzz
// targets and the replay tests.

#include <QString>

class QTemporaryDir;

namespace FuzzProcess {

// A core application when there is none yet (a fuzz target has none; a
// replay test has its own), and the standard paths in test mode.
void startApplication();

// A scratch folder for this process, named after prefix on first use;
// aborts when none can be made.
QTemporaryDir* scratch(const QString& prefix);

} // namespace FuzzProcess

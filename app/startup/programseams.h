#pragma once

// Every seam, factory table and hook of the lower layers that has a real
// class is installed here, once, at start: the program never relies on a
// default that only a test replaces. tests/app checks the list.

#include <QStringList>

namespace ZELStudio {

class ProgramSeams
{
public:
    // Installs everything; safe to call more than once.
    static void install();
    // The names of what install() set up, in order (for the start-up test).
    static QStringList installed();
};

} // namespace ZELStudio

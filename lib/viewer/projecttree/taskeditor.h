#pragma once

// The task editor's shared table of interrupt events. The editor page
// itself belongs to the task editor area, which completes this class
// under the same name.

#include <QMap>
#include <QString>

namespace ZELStudio {

class TaskEditor
{
public:
    // Interrupt event name to its number: "I0.0InterruptEvent" …
    // "I0.7InterruptEvent" are 0 … 7, "Counter0CmpEvent" …
    // "Counter7CmpEvent" 8 … 15.
    static const QMap<QString, int>& getSystemVar();
};

} // namespace ZELStudio

#pragma once

// The test every project path passes before it is opened, saved to or
// imported: no character of "!@#$%^&*+=,?", and, with every "/" and ":"
// removed, only ASCII letters and digits, the CJK ideographs U+4E00 to
// U+9FA5, "_", ".", "!", "！", ",", "，", "@", "￥", space and "-".

#include <QString>

namespace ZELStudio {

class ProjectPathRules
{
public:
    // True when the path passes; otherwise message receives the untranslated
    // text to show ("Project path contains illegal characters", "Invalid
    // path" or "Invalid path:Path contains space characters").
    static bool check(const QString& path, QString* message = nullptr);
    // The same message, translated for display.
    static QString translated(const QString& message);
};

// Device names become folder names below the project directory: an empty
// name, one made of dots only, or one holding "/", "\" or a NUL names no
// folder and is refused wherever a path is built from it.
bool isSafeDeviceFolderName(const QString& deviceName);

} // namespace ZELStudio

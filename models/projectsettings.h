#pragma once

// Settings of the project model, read from the program's settings file
// ("Config/Config.ini" in the per-user data directory, the file the
// application's settings helpers use).

#include <QString>

namespace ZELStudio {

class ProjectSettings
{
public:
    // The key of the initial password of the built-in administrator
    // account that every new project gets.
    static QString initialAdministratorPasswordKey();
    // Its value when the setting is absent or empty.
    static QString defaultInitialAdministratorPassword();

    // The current initial administrator password. Never logged.
    static QString initialAdministratorPassword();

    // The settings file read; an empty path goes back to the default file.
    static void setConfigFile(const QString& path);
    static QString configFile();
};

} // namespace ZELStudio

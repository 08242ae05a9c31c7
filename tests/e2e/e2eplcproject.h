#pragma once

// A PLC project on disk for the build roads: one installed PLC whose first
// called program declares `counter : INT` and has the given ST body, as the
// user would have typed it and saved it.

#include <QString>

#include <memory>

namespace ZELStudio {
class HardwareConfiguration;
}

namespace E2E {

// The installed PLC (type 50001) among the devices the window offers; null
// when none is installed.
std::shared_ptr<ZELStudio::HardwareConfiguration> installedPlc();

// Writes the project into folder and gives the path of its project file
// (empty on failure); the store is left without an open project. program
// receives the name of the program the PLC's task calls.
QString writePlcProject(const QString& folder, const QString& body, QString* program = nullptr);

// Opens a project file as the user does: Project > Open, the file chosen in
// the file dialog. False when the project did not open.
bool openProjectByMenu(const QString& path);

} // namespace E2E

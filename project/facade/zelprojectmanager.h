#pragma once

// The project-level operations of the project store for code outside it
// (the project life cycle, the device integration tree). Each forwards to
// the store operation of the same name; closeProject forwards to
// clearProject. The open and new operations also hand back the project.

#include <QString>
#include <QVector>

#include <memory>

namespace ZELStudio {

class PLCOPENProject;
class Configuration;
class HardwareConfiguration;

class ZELProjectManager
{
public:
    // The store reads the PLCopen XML file; on success project receives the
    // model (false and project untouched when the store has none).
    bool open(const QString& path, std::shared_ptr<PLCOPENProject>& project);
    bool openProject(const QString& path, std::shared_ptr<PLCOPENProject>& project);
    // Creates the project in the store, hands it back and saves it once more.
    bool newProject(const QString& directory, const QString& name, std::shared_ptr<PLCOPENProject>& project);
    bool newProject(const QString& directory, const QString& name, std::shared_ptr<PLCOPENProject>& project,
                    std::shared_ptr<HardwareConfiguration> device, int bodyLanguage);
    bool newProject(const QString& directory, const QString& name, std::shared_ptr<PLCOPENProject>& project,
                    QVector<std::shared_ptr<HardwareConfiguration>> devices, int bodyLanguage);
    bool save(const QString& path);
    bool saveOPCUA(const QString& path);
    std::shared_ptr<PLCOPENProject> getProjectNode();
    bool saveAsProject(const QString& directory);
    bool saveProject();
    void closeProject();
    QString getProjectPath();
    QString getProjectDirectoryPath();
    bool saveDeviceDescription(const QString& path, std::shared_ptr<HardwareConfiguration> configuration);
    bool openDeviceDescription(std::shared_ptr<Configuration> configuration);

private:
    bool handBack(bool created, std::shared_ptr<PLCOPENProject>& project, bool saveAgain);
};

} // namespace ZELStudio

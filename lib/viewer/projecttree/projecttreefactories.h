#pragma once

// Where the project tree gets the editors and pages it binds to its nodes.
// Each entry is replaceable: the editor and page areas install their own
// classes here, tests install recorders. A programming node always exists,
// whatever its factory returns; a drive or configuration node exists only
// when its factory returns a page.

#include <QString>

#include <functional>
#include <memory>

class QTreeWidgetItem;
class QWidget;

namespace ZELStudio {

class Configuration;
class CustomDataTypeList;
class DeviceParameterDownload;
class ExtraPou;
class GlobalVars;
class HardwareConfiguration;
class Pou;
class Task;

struct ProjectTreeFactories
{
    // The editor of a POU (its language decides which); the default is a
    // plain page named after the POU.
    static std::function<QWidget*(QWidget* tree, const QString& device, std::shared_ptr<Pou>)> pouEditor;
    // The editor of an SFC action or transition inside its chart's editor.
    static std::function<QWidget*(QWidget* tree, QWidget* chartEditor, const QString& device,
                                  std::shared_ptr<ExtraPou>)>
        sfcChildEditor;
    static std::function<QWidget*(QWidget* tree, const QString& device, std::shared_ptr<GlobalVars>)> globalListEditor;
    static std::function<QWidget*(QWidget* tree, const QString& device, std::shared_ptr<CustomDataTypeList>)>
        dataTypeEditor;
    static std::function<QWidget*(QWidget* tree, const QString& device, std::shared_ptr<Task>, QTreeWidgetItem*)>
        taskEditor;
    // The page of a device's task configuration.
    static std::function<QWidget*(QWidget* tree, std::shared_ptr<Configuration>)> resourceEditor;
    // The pages of the variable management children; null means no node.
    static std::function<QWidget*(QWidget* tree, const QString& device, int viewType)> varManageViewer;
    static std::function<QWidget*(QWidget* tree, const QString& device)> varMonitorViewer;
    // How a tree downloads a controller's configuration (each tree makes
    // one when it is built); the default has each page container download
    // its own pages, with no start or end request to the controller.
    static std::function<std::shared_ptr<DeviceParameterDownload>()> parameterDownload;

    // Puts every entry back to its default.
    static void reset();
};

} // namespace ZELStudio

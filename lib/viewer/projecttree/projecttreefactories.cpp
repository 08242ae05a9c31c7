#include "projecttreefactories.h"

#include "configuration.h"
#include "deviceparameterdownload.h"
#include "pou.h"
#include "resourceeditor.h"
#include "taskeditor.h"
#include "zelprojecttreeviewer.h"
#include "variablelists.h"

#include <QSplitter>
#include <QWidget>

namespace ZELStudio {

namespace {

// A page that stands for an editor whose area is not built in: it carries
// the object's name so that it can be docked and found.
QWidget* placeholderPage(QWidget* parent, const QString& name)
{
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    return page;
}

QWidget* defaultPouEditor(QWidget* tree, const QString&, std::shared_ptr<Pou> pou)
{
    if (!pou)
        return nullptr;
    // IL and CFC have no editor: only their variable list is shown, above
    // an empty area.
    if (pou->language == IlLanguage || pou->language == CfcLanguage) {
        auto* splitter = new QSplitter(Qt::Vertical, tree);
        splitter->setObjectName(pou->name);
        splitter->addWidget(new QWidget(splitter));
        splitter->addWidget(new QWidget(splitter));
        return splitter;
    }
    return placeholderPage(tree, pou->name);
}

} // namespace

std::function<QWidget*(QWidget*, const QString&, std::shared_ptr<Pou>)> ProjectTreeFactories::pouEditor;
std::function<QWidget*(QWidget*, QWidget*, const QString&, std::shared_ptr<ExtraPou>)>
    ProjectTreeFactories::sfcChildEditor;
std::function<QWidget*(QWidget*, const QString&, std::shared_ptr<GlobalVars>)> ProjectTreeFactories::globalListEditor;
std::function<QWidget*(QWidget*, const QString&, std::shared_ptr<CustomDataTypeList>)>
    ProjectTreeFactories::dataTypeEditor;
std::function<QWidget*(QWidget*, const QString&, std::shared_ptr<Task>, QTreeWidgetItem*)>
    ProjectTreeFactories::taskEditor;
std::function<QWidget*(QWidget*, std::shared_ptr<Configuration>)> ProjectTreeFactories::resourceEditor;
std::function<QWidget*(QWidget*, const QString&, int)> ProjectTreeFactories::varManageViewer;
std::function<QWidget*(QWidget*, const QString&)> ProjectTreeFactories::varMonitorViewer;
std::function<std::shared_ptr<DeviceParameterDownload>()> ProjectTreeFactories::parameterDownload;

void ProjectTreeFactories::reset()
{
    pouEditor = defaultPouEditor;
    sfcChildEditor = [](QWidget* tree, QWidget*, const QString&, std::shared_ptr<ExtraPou> extra) {
        // Only ST and LD bodies have an editor.
        return extra && (extra->language == 0 || extra->language == 1) ? placeholderPage(tree, extra->name) : nullptr;
    };
    globalListEditor = [](QWidget* tree, const QString&, std::shared_ptr<GlobalVars> list) {
        return list ? placeholderPage(tree, list->name) : nullptr;
    };
    dataTypeEditor = [](QWidget* tree, const QString&, std::shared_ptr<CustomDataTypeList> type) {
        return type ? placeholderPage(tree, type->name) : nullptr;
    };
    taskEditor = [](QWidget* tree, const QString& device, std::shared_ptr<Task> task,
                    QTreeWidgetItem* item) -> QWidget* {
        auto* viewer = qobject_cast<ZELProjectTreeViewer*>(tree);
        if (!task || !viewer)
            return task ? placeholderPage(tree, task->name) : nullptr;
        auto* editor = new TaskEditor(task, item, device, viewer);
        QObject::connect(editor, &TaskEditor::taskUpdateSignal, viewer,
                         [viewer, item] { viewer->refreshTaskTable(viewer->getDeviceNode(item)); });
        QObject::connect(editor, &TaskEditor::homeChangeSignal, viewer,
                         [viewer](const QString& name) { viewer->homeChangeSlots(name); });
        QObject::connect(viewer, &ZELProjectTreeViewer::resetInputCaptureOptionsToTaskSignals, editor,
                         &TaskEditor::resetInputCaptureOptions);
        QObject::connect(viewer, &ZELProjectTreeViewer::inputCaptureOptionsMutualExclusionSignals, editor,
                         &TaskEditor::inputCaptureOptionsMutualExclusionSlots);
        return editor;
    };
    resourceEditor = [](QWidget* tree, std::shared_ptr<Configuration> configuration) -> QWidget* {
        return new ResourceEditor(configuration, qobject_cast<ZELProjectTreeViewer*>(tree));
    };
    varManageViewer = [](QWidget* tree, const QString& device, int viewType) {
        return placeholderPage(tree, device + QString::number(viewType));
    };
    varMonitorViewer = [](QWidget* tree, const QString& device) { return placeholderPage(tree, device); };
    parameterDownload = [] { return std::make_shared<DeviceParameterDownload>(); };
}

namespace {
const bool kDefaultsInstalled = (ProjectTreeFactories::reset(), true);
}

} // namespace ZELStudio

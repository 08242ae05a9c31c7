#pragma once

// The page of a PLC's task configuration: all tasks of the device in a
// read-only table, and the device's IEC configuration text (CONFIGURATION,
// RESOURCE, TASK and PROGRAM declarations) that ends its generated
// program, with the line and variable maps the online debugger needs.
// The table is made when the page is first shown or asked for it: a
// project opens without one per device. Showing it only reads the tasks.

#include "debugsolution.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QStandardItemModel;
class QTableView;

namespace ZELStudio {
class Configuration;
class ZELProjectTreeViewer;
} // namespace ZELStudio

class ResourceEditor : public QWidget
{
    Q_OBJECT
public:
    ResourceEditor(std::shared_ptr<ZELStudio::Configuration> configuration, ZELStudio::ZELProjectTreeViewer* viewer);

    // The global variable declarations of a device, starting at the given
    // line of the generated file; error texts are appended. Installed by
    // the global variable editor area; the default declares nothing.
    static std::function<QString(const QString& deviceName, unsigned int firstLine, QStringList& errors)>
        globalDeclarations;

    // lineCount: the lines of the generated file before this text. The maps
    // are only added to.
    QString getStatement(const QString& deviceName, unsigned int lineCount,
                         std::map<unsigned int, ZELEditor::PouVarInfo>& iecToPouVar,
                         std::map<unsigned int, ZELEditor::PouVarInfo>& iecToPouVarEditor,
                         std::map<std::string, std::vector<ZELStudio::VariableInfo>>& variables,
                         std::map<unsigned int, ZELStudio::BreakPointInfo>& lineInfo);
    QStringList getErrorStr() const { return m_errors; }

    // Build the table if the page has not been shown yet.
    QTableView* tableView();
    QStandardItemModel* model();
    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setTaskTable();

private:
    void ensureTable();
    void addDebugVariables(const QString& deviceName, std::vector<ZELStudio::VariableInfo>& config);

    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
    std::shared_ptr<ZELStudio::Configuration> m_configuration;
    ZELStudio::ZELProjectTreeViewer* m_viewer = nullptr;
    QStringList m_errors;
};

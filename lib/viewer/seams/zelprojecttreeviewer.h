#pragma once

// STAND-IN of the project explorer: the signals and operations the main
// window wires and calls. It lists the open project and its devices; the
// project tree area replaces it under the same name with the real tree,
// its editors and code generation.

#include "projecttreenodeinfo.h"

#include "history/backforwardhistory.h"

#include <QMap>
#include <QSet>
#include <QTreeWidget>

#include <memory>

namespace ZELStudio {

class DeviceHardwareCatalogViewer;
class HardwareConfiguration;
class PLCOPENProject;
class ZELNetworkConfigurationTreeViewer;

class ZELProjectTreeViewer : public QTreeWidget
{
    Q_OBJECT
public:
    enum LayoutWindowType { DriveScript = 0, Oscilloscope = 1, Terminal = 2, ParameterMonitor = 3, Jog = 4 };

    explicit ZELProjectTreeViewer(QWidget* parent = nullptr);

    void setLibmanagerView(QWidget* view) { m_libView = view; }
    void setValidDevices(const QMap<QString, std::shared_ptr<HardwareConfiguration>>& devices)
    {
        m_validDevices = devices;
    }
    void setDeviceHardwareCatalogViewer(DeviceHardwareCatalogViewer* view) { m_catalogue = view; }
    void setNetworkConfigurationTreeViewer(ZELNetworkConfigurationTreeViewer* view) { m_network = view; }

    // Lists the project: one top item with a child per device.
    void initProjectTree(std::shared_ptr<PLCOPENProject> project);
    void clearProjectTree();
    QTreeWidgetItem* getProjectItem() const { return m_projectItem; }
    QTreeWidgetItem* findLayoutWindowTreeItem(LayoutWindowType type) const;
    bool getIsCloseWidget() const { return m_closing; }
    std::string getCurDeviceName() const;

    // Code generation seam: nothing is generated yet; returns false.
    bool compileProject(bool allDevices, bool quiet);
    void clearCurrentCompileFile() {}
    void clearAllCompileFile() {}
    void LookIecCode() {}
    void createFunctionBlockInstaceView() {}
    void captureMonitorVarPosAll() {}
    void compileOPCUA(bool) {}

public slots:
    void treeItemDoubleClicked(QTreeWidgetItem* item, int column);
    void selectCurrentDeviceNode(QString deviceName);

signals:
    void updateDeviceState();
    void handleCaptureOptDown();
    void updateCompileQuestionNumInfoSignal();
    void closeProjectTree();
    void projectTreeItemDoubleClicked(SProjectTreeNodeInfo& info, QTreeWidgetItem* item);
    void projectTreeItemDoubleClicked(SProjectTreeNodeInfo& info);
    void projectTreeItemDelete(SProjectTreeNodeInfo& info);
    void renameProjectTreeItem(SProjectTreeNodeInfo& info);
    void printInfoSignals(const QString& text);
    void clearInfoSignals();
    void updateHistory(QWidget* widget, bool available);
    void updateHistory(const QString& deviceName, bool available);
    void updateHistory(const QString& oldName, const QString& newName);
    void updateHistory(QWidget* widget, const QString& newName);
    void updateHistory(QWidget* widget, int position, int added, ZELStudio::BackType type);
    void updateHistory(QWidget* widget, const QSet<int>& positions, bool available, ZELStudio::BackType type);
    void addToHistoryVar(QWidget* widget, int position);
    void addToHistoryCode(QWidget* widget, int position);
    void closeProjectTreeToClear();
    void projectLoadProcessInfo(const int& index, const int& count, const QString& text);
    void showProcessInfo(bool visible);
    void updateDiagnoseInfo();

private:
    QTreeWidgetItem* m_projectItem = nullptr;
    QWidget* m_libView = nullptr;
    DeviceHardwareCatalogViewer* m_catalogue = nullptr;
    ZELNetworkConfigurationTreeViewer* m_network = nullptr;
    QMap<QString, std::shared_ptr<HardwareConfiguration>> m_validDevices;
    bool m_closing = false;
};

} // namespace ZELStudio

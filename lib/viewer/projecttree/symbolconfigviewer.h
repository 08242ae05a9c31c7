#pragma once

// The page of a PLC device's symbol configuration: a check tree of the
// device's global variables (one group per list) and of the variables of
// its program instances (one group per instance), where the user chooses
// what the controller's OPC UA server publishes and with which access. The
// choice lives in the device's SymbolConfigStructure; the page also writes
// the device's node set "PLCopen-Nodes.xml" into its build directory.

#include <QModelIndex>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace ZELStudio {

class SymbolConfigStructure;
class Variable;

class symbolConfigViewer : public QWidget
{
    Q_OBJECT
public:
    enum Column { SymbolColumn = 0, AccessColumn, MaximumColumn, SignColumn, DataTypeColumn, CommentColumn };

    symbolConfigViewer(const QString& deviceName, std::shared_ptr<SymbolConfigStructure> symbols,
                       QWidget* parent = nullptr);

    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString& deviceName) { m_deviceName = deviceName; }
    QStandardItemModel* model() const { return m_model; }
    QTreeView* treeView() const { return m_treeView; }

    // Rebuilds the tree from the project. Virtual only so that the project
    // tree's tests can watch the calls.
    virtual void initSymbolConfig();
    // Writes "PLCopen-Nodes.xml" into the device's build directory; false
    // (and a log line) when it could not be written.
    virtual bool generateOPCUAXmlFile();

    QString getChecked(const QString& path) const;
    QString getAccessPermission(const QString& path) const;
    void modifyChecked(const QString& path, const QString& value);
    void modifyAccessPermission(const QString& path, const QString& value);
    static QString calcAccessPermission(const QString& value);
    static QString getAccessPermissionsShowText(const QString& value);

private slots:
    void treeItemClicked(const QModelIndex& index);
    void treeItemChanged(QStandardItem* item);

private:
    void initTreeView();
    void appendGroup(const QString& title, const QString& pathPrefix,
                     const std::map<std::string, std::shared_ptr<Variable>>& variables);
    void setConnected(bool connected);
    void setEntry(QStandardItem* row, bool checked, bool keepExisting);
    static void updateGroupState(QStandardItem* group);

    QString m_deviceName;
    std::shared_ptr<SymbolConfigStructure> m_symbols;
    QStandardItemModel* m_model = nullptr;
    QTreeView* m_treeView = nullptr;
};

} // namespace ZELStudio

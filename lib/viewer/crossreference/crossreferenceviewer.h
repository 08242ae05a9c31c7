#pragma once

// The cross-reference dock: a tool bar with the search line above the
// result tree. Given a declared name and its container (a POU, a global
// list, or "_Default__" for the device's I/O mapping) it shows every place
// of the device where the name is declared or used, and jumps to a place.
// It is also the editors' way to the declaration lookup (searchVarAttr).
// Containers are found through the project tree at search and jump time,
// so a record never reaches an editor that has gone.

#include "crossreferenceinfo.h"
#include "declarationlookup.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QToolBar;
class QTreeWidgetItem;
class QVBoxLayout;

namespace ads {
class CDockWidget;
}

namespace ZELLibManage {
class LibManagerViewer;
}

namespace ZELStudio {

class CrossReferenceTreeViewer;
class SystemDockManagerViewer;
class ZELProjectTreeViewer;

class CrossReferenceViewer : public QWidget
{
    Q_OBJECT
public:
    // The main window's dock manager type of this pane.
    static constexpr int CrossReferenceDockType = 4;
    static constexpr const char* IoMappingContainer = "_Default__";

    // (device, configuration, variable, address): opens the I/O mapping.
    using HardwareJump = std::function<void(const QString&, const QString&, const QString&, const QString&)>;

    explicit CrossReferenceViewer(ZELProjectTreeViewer* projectTree, QWidget* parent = nullptr);

    void setDockParent(ads::CDockWidget* dock) { m_dockWidget = dock; }
    // The main window's dock manager (SystemDockManagerViewer), asked to
    // raise pane 4 through its slot setDockRaise(int); instantiated where
    // the manager's class is known, so this pane needs nothing of it.
    template <typename Manager>
    void setDockParent(Manager* manager)
    {
        m_dockManager = static_cast<QObject*>(manager);
    }
    void setLibmanagerView(ZELLibManage::LibManagerViewer* library);
    // Replaces the project tree's own jump (tests watch it).
    void setHardwareJump(HardwareJump jump) { m_hardwareJump = std::move(jump); }

    CrossReferenceTreeViewer* treeViewer() const { return m_tree; }
    QLineEdit* searchLine() const { return m_searchLine; }

    void resetLineEdit(const QString& text);
    void findCrossReferences(const QString& name, const QString& container, const QString& device);
    void findCrossReferenceInPOU(QTreeWidgetItem* deviceNode, const QString& name, const QString& container,
                                 QList<CrossReferenceInfo>& result, bool qualified);
    void findCrossReferenceInGVL(QTreeWidgetItem* deviceNode, const QString& name, const QString& container,
                                 QList<CrossReferenceInfo>& result);
    void findCrossReferenceInIOMapping(const QString& device, const QString& name, QList<CrossReferenceInfo>& result);
    void searchForPosition(const CrossReferenceInfo& record);

    // ---- the declaration lookup (see DeclarationLookup)
    DeclarationLookup& lookup() { return m_lookup; }
    bool searchVarAttr(const QString& device, const QString& pou, const QString& varName, VarAttribute& attr) const
    {
        return m_lookup.searchVarAttr(device, pou, varName, attr);
    }
    bool searchConstantExpr(const QString& device, const QString& expression, VarAttribute& attr) const
    {
        return m_lookup.searchConstantExpr(device, expression, attr);
    }
    static bool searchBitVariable(const QString& device, const QString& expression, VarAttribute& attr)
    {
        return DeclarationLookup::searchBitVariable(device, expression, attr);
    }
    static bool bracketFilter(const QString& text, QString& out) { return DeclarationLookup::bracketFilter(text, out); }

public slots:
    void clear();
    // The search line's own search over every name of an expression comes
    // with the expression resolution; until then it does nothing.
    void onSearchCrossReferenceClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void raiseDock();
    QTreeWidgetItem* deviceNode(const QString& device) const;
    void openNode(QTreeWidgetItem* node);
    QTreeWidgetItem* childNamed(QTreeWidgetItem* folder, const QString& name) const;

    CrossReferenceTreeViewer* m_tree = nullptr;
    QToolBar* m_toolBar = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QLineEdit* m_searchLine = nullptr;
    ZELProjectTreeViewer* m_projectTree = nullptr;
    ads::CDockWidget* m_dockWidget = nullptr; // kept, not used
    QPointer<QObject> m_dockManager;
    ZELLibManage::LibManagerViewer* m_library = nullptr;
    HardwareJump m_hardwareJump;
    DeclarationLookup m_lookup;
};

} // namespace ZELStudio

#pragma once

// STAND-IN of the rename dialog of the editor assistance, until that area
// lands under the same name: it asks whether to rename oldName to newName
// and lists no references (getRefactorInfoMap gives an empty map). Tests
// answer it through setExecHook instead of a user.

#include "crossreferenceinfo.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

namespace ZELLibManage {
class LibManagerViewer;
}

namespace ZELStudio {

class PLCOPENProject;

class RefactorDialog : public QDialog
{
    Q_OBJECT
public:
    RefactorDialog(std::shared_ptr<PLCOPENProject> project, ZELLibManage::LibManagerViewer* libManager,
                   const QString& deviceName, QString& categoryText, const QString& oldName, const QString& newName,
                   REFACTOROBJECTTYPE kind, QWidget* parent = nullptr);

    int exec() override;
    void getRefactorInfoMap(RefactorInfoMap& references) const;

    QString oldName() const { return m_oldName; }
    QString newName() const { return m_newName; }
    QString deviceName() const { return m_deviceName; }
    QString categoryText() const { return m_categoryText; }
    REFACTOROBJECTTYPE kind() const { return m_kind; }

    // Stand-in only: answers exec() (1 accepted, 0 cancelled) and may fill
    // the references; null restores the dialog.
    using ExecHook = std::function<int(const RefactorDialog& dialog, RefactorInfoMap& references)>;
    static void setExecHook(ExecHook hook);

private:
    QString m_deviceName;
    QString m_categoryText;
    QString m_oldName;
    QString m_newName;
    REFACTOROBJECTTYPE m_kind;
    RefactorInfoMap m_references;
};

} // namespace ZELStudio

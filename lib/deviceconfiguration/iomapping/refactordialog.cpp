// STAND-IN: see refactordialog.h.

#include "refactordialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

RefactorDialog::ExecHook& execHook()
{
    static RefactorDialog::ExecHook hook;
    return hook;
}

} // namespace

RefactorDialog::RefactorDialog(std::shared_ptr<PLCOPENProject>, ZELLibManage::LibManagerViewer*,
                               const QString& deviceName, QString& categoryText, const QString& oldName,
                               const QString& newName, REFACTOROBJECTTYPE kind, QWidget* parent)
    : QDialog(parent)
    , m_deviceName(deviceName)
    , m_categoryText(categoryText)
    , m_oldName(oldName)
    , m_newName(newName)
    , m_kind(kind)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("%1 → %2").arg(oldName, newName), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int RefactorDialog::exec()
{
    if (execHook())
        return execHook()(*this, m_references);
    return QDialog::exec();
}

void RefactorDialog::getRefactorInfoMap(RefactorInfoMap& references) const
{
    references = m_references;
}

void RefactorDialog::setExecHook(ExecHook hook)
{
    execHook() = std::move(hook);
}

} // namespace ZELStudio

#include "scopeprompts.h"

#include "widgets/toastTipWidget.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace TarselMonitor {

ScopePrompts ScopePrompts::widgetPrompts(QWidget* parent)
{
    // Guarded: a prompt may outlive the widget that made it only in a
    // queued call, and then it shows its box without a parent.
    const QPointer<QWidget> owner(parent);
    ScopePrompts prompts;
    prompts.warning = [owner](const QString& title, const QString& text) {
        QMessageBox::warning(owner.data(), title, text, QMessageBox::Ok);
    };
    prompts.critical = [owner](const QString& title, const QString& text) {
        QMessageBox::critical(owner.data(), title, text, QMessageBox::Ok);
    };
    prompts.askYesNo = [owner](const QString& title, const QString& text) {
        return QMessageBox::warning(owner.data(), title, text, QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes;
    };
    prompts.openFileName = [owner](const QString& caption, const QString& directory, const QString& filter) {
        return QFileDialog::getOpenFileName(owner.data(), caption, directory, filter);
    };
    prompts.saveFileName = [owner](const QString& caption, const QString& directory, const QString& filter,
                                   QString* selectedFilter) {
        return QFileDialog::getSaveFileName(owner.data(), caption, directory, filter, selectedFilter);
    };
    prompts.getInt = [owner](const QString& title, const QString& label, int value, int minimum, int maximum,
                             bool* ok) {
        QInputDialog dialog(owner.data());
        dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
        dialog.setInputMode(QInputDialog::IntInput);
        dialog.setWindowTitle(title);
        dialog.setLabelText(label);
        dialog.setIntRange(minimum, maximum);
        dialog.setIntValue(value);
        dialog.setIntStep(1);
        dialog.resize(260, 150);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        if (ok)
            *ok = accepted;
        return accepted ? dialog.intValue() : value;
    };
    prompts.runDialog = [](QDialog* dialog) { return dialog ? dialog->exec() : 0; };
    prompts.toast = [owner](const QString& text, bool success) {
        ToastTipWidget::showTip(owner.data(), text, success, 1000);
    };
    return prompts;
}

} // namespace TarselMonitor

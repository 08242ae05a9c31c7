#include "commissioningprompt.h"

#include <QCoreApplication>

namespace ZELStudio {

namespace {

CommissioningPrompt::Handler& handler()
{
    static CommissioningPrompt::Handler installed;
    return installed;
}

} // namespace

void CommissioningPrompt::setHandler(Handler handlerIn)
{
    handler() = std::move(handlerIn);
}

QMessageBox::StandardButton CommissioningPrompt::ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                     const QString& text, QMessageBox::StandardButtons buttons)
{
    if (handler())
        return handler()(icon, title, text, buttons);
    QMessageBox box(icon, title, text, buttons, parent);
    // Texts may carry what a drive replied: never read as markup.
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}

void CommissioningPrompt::showError(QWidget* parent, const QString& text)
{
    ask(parent, QMessageBox::Critical, QCoreApplication::translate("CommissioningPrompt", "Error"), text,
        QMessageBox::Ok);
}

bool CommissioningPrompt::askYes(QWidget* parent, const QString& title, const QString& text)
{
    return ask(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace ZELStudio

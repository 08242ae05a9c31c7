#include "wizardmessages.h"

#include "toastWidget.h"

#include <QMessageBox>
#include <QPointer>

namespace WizardMessages {

namespace {

ToastHandler& toastHandler()
{
    static ToastHandler handler;
    return handler;
}

WarningHandler& warningHandler()
{
    static WarningHandler handler;
    return handler;
}

} // namespace

ToastLook toastLook(bool success)
{
    ToastLook look;
    look.iconPath = success ? QStringLiteral(":/resource/images/successIcon.png")
                            : QStringLiteral(":/resource/images/failIcon.png");
    look.text = QColor(success ? QStringLiteral("#42C546") : QStringLiteral("#FF0000"));
    look.background = QColor(QStringLiteral("#F0F9EB"));
    look.border = QColor(QStringLiteral("#E1F3D8"));
    look.durationMs = 3000;
    return look;
}

ToastWidget* makeResultToast(QWidget* parent, bool success, const QString& text)
{
    const ToastLook look = toastLook(success);
    return new ToastWidget(text, QPixmap(look.iconPath), look.background, look.border, look.text, look.durationMs,
                           parent);
}

void showResultToast(QWidget* parent, bool success, const QString& text)
{
    if (toastHandler()) {
        toastHandler()(parent, success, text);
        return;
    }
    QPointer<ToastWidget> toast = makeResultToast(parent, success, text);
    toast->exec();
    delete toast.data();
}

void showWarning(QWidget* parent, const QString& title, const QString& text)
{
    if (warningHandler()) {
        warningHandler()(parent, title, text);
        return;
    }
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

void setHandlers(ToastHandler toast, WarningHandler warning)
{
    toastHandler() = std::move(toast);
    warningHandler() = std::move(warning);
}

} // namespace WizardMessages

#pragma once

// The one way the wizard's pages show a result toast or a message box.
// Both run a modal loop; tests install their own handlers so that nothing
// waits offscreen.

#include <QColor>
#include <QPixmap>
#include <QString>

#include <functional>

class QWidget;
class ToastWidget;

namespace WizardMessages {

// How a result toast looks.
struct ToastLook {
    QString iconPath;
    QColor text;
    QColor background;
    QColor border;
    int durationMs = 3000;
};
ToastLook toastLook(bool success);

// A result toast, not yet shown (the caller runs or shows it).
ToastWidget* makeResultToast(QWidget* parent, bool success, const QString& text);

using ToastHandler = std::function<void(QWidget* parent, bool success, const QString& text)>;
using WarningHandler = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

// Runs the toast modally (or the installed handler) and returns when it has
// closed.
void showResultToast(QWidget* parent, bool success, const QString& text);
void showWarning(QWidget* parent, const QString& title, const QString& text);

// Empty handlers restore the modal default.
void setHandlers(ToastHandler toast, WarningHandler warning);

} // namespace WizardMessages

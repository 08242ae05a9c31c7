#pragma once

// The one place where the commissioning wizards ask the user a question or
// show an error. A handler installed by the caller (the tests) answers in
// place of a modal box; without one a QMessageBox is shown.

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace ZELStudio {

class CommissioningPrompt
{
public:
    using Handler = std::function<QMessageBox::StandardButton(QMessageBox::Icon icon, const QString& title,
                                                              const QString& text,
                                                              QMessageBox::StandardButtons buttons)>;

    // Replaces the handler; an empty handler shows boxes again.
    static void setHandler(Handler handler);

    static QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                           const QString& text, QMessageBox::StandardButtons buttons);
    // A critical box titled "Error" with an OK button.
    static void showError(QWidget* parent, const QString& text);
    // A question box with Yes and No; true only for Yes.
    static bool askYes(QWidget* parent, const QString& title, const QString& text);
};

} // namespace ZELStudio

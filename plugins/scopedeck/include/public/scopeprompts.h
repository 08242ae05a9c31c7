#pragma once

// What the oscilloscope plot widget asks and shows: message boxes, file
// dialogs, the line width input, its modal dialogs and the toasts over the
// plot. The defaults show them over the widget; tests put their own answers
// in place so that nothing modal waits for a user.

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace TarselMonitor {

struct ScopePrompts
{
    std::function<void(const QString& title, const QString& text)> warning;
    std::function<void(const QString& title, const QString& text)> critical;
    // A warning with Yes and No; true for Yes.
    std::function<bool(const QString& title, const QString& text)> askYesNo;
    // Empty when cancelled.
    std::function<QString(const QString& caption, const QString& directory, const QString& filter)> openFileName;
    // Empty when cancelled; selectedFilter receives the chosen filter.
    std::function<QString(const QString& caption, const QString& directory, const QString& filter,
                          QString* selectedFilter)>
        saveFileName;
    // ok false when cancelled.
    std::function<int(const QString& title, const QString& label, int value, int minimum, int maximum, bool* ok)>
        getInt;
    // Runs a modal dialog; its result code.
    std::function<int(QDialog* dialog)> runDialog;
    std::function<void(const QString& text, bool success)> toast;

    // Message boxes, file dialogs and toasts over the parent widget.
    static ScopePrompts widgetPrompts(QWidget* parent);
};

} // namespace TarselMonitor

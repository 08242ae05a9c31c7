#pragma once

// The base of the axis and bus pages: one way to commit an edit. A page
// keeps no values of its own; at the moment the user commits a field it
// hands the field's new text to commitValue, which
//   1. reads the stored text,
//   2. takes the new text (already in the identifier's form),
//   3. refuses it when the field's cross-field rule failed: a "Warning"
//      box with one OK button, the widget put back to the stored text,
//      nothing stored,
//   4. stops when the text equals the stored one (nothing stored, nothing
//      emitted, so Save stays off),
//   5. stores the text, lets the caller announce the change to its
//      listeners, and emits modifyCacheSignals.
// Loading fills the widgets without committing anything.

#include "basedeviceviewer.h"
#include "pagehelpers.h"

#include <functional>

namespace ZELStudio {

// How one edit is committed (see AxisConfigPage::commitValue).
struct AxisCommitOptions
{
    // The cross-field rule's message when it failed; empty: passed.
    QString refusal;
    // Puts the widget back to the stored text after a refusal.
    std::function<void(const QString& stored)> restore;
    // How the new text is compared with the stored one.
    Qt::CaseSensitivity comparison = Qt::CaseSensitive;
    // Runs after the store and before modifyCacheSignals (derived values,
    // signals that must reach their listeners first).
    std::function<void()> announce;
};

class AxisConfigPage : public BaseDeviceViewer
{
    Q_OBJECT
public:
    explicit AxisConfigPage(const QString& key, QWidget* parent = nullptr);

    enum class Commit { Refused, Unchanged, Written };

    using CommitOptions = AxisCommitOptions;

    Commit commitValue(const QString& section, const QString& identifier, const QString& text,
                       const CommitOptions& options = CommitOptions());
    Commit commitDecimal(const QString& section, const QString& identifier, double value,
                         const CommitOptions& options = CommitOptions());
    Commit commitFlag(const QString& section, const QString& identifier, bool on,
                      const CommitOptions& options = CommitOptions());

    // A field label: the caption and the full-width colon "：".
    static QString fieldLabel(const QString& caption) { return caption + fullWidthColon(); }

protected:
    // The refusal box of a cross-field rule: "Warning", one OK button.
    virtual void showRefusal(const QString& message);
};

} // namespace ZELStudio

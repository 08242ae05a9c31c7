#pragma once

// The questions and messages of the main window's commands. The widget
// form shows message boxes and file dialogs; the headless form, used by the
// command-line modes (the window is hidden there, so a modal box would hang
// the process), answers without asking and writes messages to stderr and
// the log. Tests put their own answers in place.

#include <QSet>
#include <QString>
#include <QStringList>

namespace ZELStudio {

class ShellPrompts
{
public:
    enum Answer { Yes, No, Cancel };

    virtual ~ShellPrompts();

    // "The file has been modified. Do you want to save the modification?"
    virtual Answer askSaveChanges() = 0;
    virtual void critical(const QString& title, const QString& text) = 0;
    virtual void information(const QString& title, const QString& text) = 0;
    // A warning with Yes and No; true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // Empty when nothing was chosen.
    virtual QString askOpenFile(const QString& caption, const QString& directory, const QString& filter) = 0;
    virtual QString askSaveFile(const QString& caption, const QString& defaultName, const QString& filter) = 0;
    // The device picker: one of candidates for the device name, or empty.
    virtual QString chooseDevice(const QStringList& candidates, const QString& deviceName, const QString& title) = 0;
    // The devices of a support package; false when cancelled.
    virtual bool chooseDevices(const QStringList& devices, QSet<QString>& chosen) = 0;
    // Whether questions are asked at all (false for the headless form).
    virtual bool interactive() const = 0;
};

class WidgetShellPrompts : public ShellPrompts
{
public:
    Answer askSaveChanges() override;
    void critical(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    QString askOpenFile(const QString& caption, const QString& directory, const QString& filter) override;
    QString askSaveFile(const QString& caption, const QString& defaultName, const QString& filter) override;
    QString chooseDevice(const QStringList& candidates, const QString& deviceName, const QString& title) override;
    bool chooseDevices(const QStringList& devices, QSet<QString>& chosen) override;
    bool interactive() const override { return true; }
};

class HeadlessShellPrompts : public ShellPrompts
{
public:
    // Unsaved changes are saved rather than lost.
    Answer askSaveChanges() override { return Yes; }
    void critical(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
    QString askOpenFile(const QString&, const QString&, const QString&) override { return QString(); }
    QString askSaveFile(const QString&, const QString&, const QString&) override { return QString(); }
    QString chooseDevice(const QStringList&, const QString&, const QString&) override { return QString(); }
    bool chooseDevices(const QStringList&, QSet<QString>&) override { return false; }
    bool interactive() const override { return false; }

    // Every message so far as "title|text".
    QStringList messages() const { return m_messages; }

private:
    void report(const QString& title, const QString& text);
    QStringList m_messages;
};

} // namespace ZELStudio

#include "shellprompts.h"

#include "supportpackagedialog.h"

#include "log/log.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace ZELStudio {

namespace {
QString translated(const char* text)
{
    return QCoreApplication::translate("ZELStudio::ZelStudioDockViewer", text);
}
} // namespace

ShellPrompts::~ShellPrompts() = default;

ShellPrompts::Answer WidgetShellPrompts::askSaveChanges()
{
    QMessageBox box(QMessageBox::Question, translated(QT_TRANSLATE_NOOP("ZELStudio::ZelStudioDockViewer", "Tips")),
                    translated(QT_TRANSLATE_NOOP("ZELStudio::ZelStudioDockViewer", "The file has been modified. Do you want to save the modification?")),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setButtonText(QMessageBox::Yes, translated(QT_TRANSLATE_NOOP("ZELStudio::ZelStudioDockViewer", "Yes")));
    box.setButtonText(QMessageBox::No, translated(QT_TRANSLATE_NOOP("ZELStudio::ZelStudioDockViewer", "No")));
    box.setButtonText(QMessageBox::Cancel, translated(QT_TRANSLATE_NOOP("ZELStudio::ZelStudioDockViewer", "Cancel")));
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    default: return Cancel;
    }
}

void WidgetShellPrompts::critical(const QString& title, const QString& text)
{
    QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}

void WidgetShellPrompts::information(const QString& title, const QString& text)
{
    QMessageBox::information(nullptr, title, text);
}

bool WidgetShellPrompts::askYesNo(const QString& title, const QString& text)
{
    return QMessageBox::warning(nullptr, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString WidgetShellPrompts::askOpenFile(const QString& caption, const QString& directory, const QString& filter)
{
    return QFileDialog::getOpenFileName(nullptr, caption, directory, filter);
}

QString WidgetShellPrompts::askSaveFile(const QString& caption, const QString& defaultName, const QString& filter)
{
    return QFileDialog::getSaveFileName(nullptr, caption, defaultName, filter);
}

QString WidgetShellPrompts::chooseDevice(const QStringList& candidates, const QString& deviceName,
                                         const QString& title)
{
    bool ok = false;
    const QString chosen = QInputDialog::getItem(nullptr, title, deviceName, candidates, 0, false, &ok);
    return ok ? chosen : QString();
}

bool WidgetShellPrompts::chooseDevices(const QStringList&, QSet<QString>& chosen)
{
    // The chooser lists the open project's devices itself, none ticked.
    SupportPackageDialog dialog(QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    chosen = dialog.getSelectDevice();
    return true;
}

void HeadlessShellPrompts::report(const QString& title, const QString& text)
{
    const QString line = title.isEmpty() ? text : QStringLiteral("%1: %2").arg(title, text);
    m_messages.append(title + QLatin1Char('|') + text);
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    std::fflush(stderr);
}

void HeadlessShellPrompts::critical(const QString& title, const QString& text)
{
    report(title, text);
    // Warning level: the log does not echo it to stderr a second time.
    ZELLogger::writeLogInfo(1, text, false);
}

void HeadlessShellPrompts::information(const QString& title, const QString& text)
{
    report(title, text);
    ZELLogger::writeLogInfo(0, text, false);
}

bool HeadlessShellPrompts::askYesNo(const QString& title, const QString& text)
{
    report(title, text);
    ZELLogger::writeLogInfo(1, text + QStringLiteral(" (no answer in a command-line run: No)"), false);
    return false;
}

} // namespace ZELStudio

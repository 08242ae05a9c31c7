#pragma once

// Steps of the user roads that several end-to-end tests walk: answering the
// modal dialogs and pop-up menus a command opens, the project tree's
// context menu, and a new project made through the wizard's online picker.
//
// A command that runs a modal dialog returns only when the dialog is
// closed, so the answer is arranged before the command runs:
//
//   auto shown = E2E::whenShown("ZELStudio::addDeviceDialog", [](QWidget* dialog) { ...; });
//   E2E::runTreeCommand(tree, tree->getProjectItem(), QStringLiteral("Add device"));
//   QVERIFY(*shown);

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class QAction;
class QAbstractItemView;
class QModelIndex;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace ZELStudio {
class ZELProjectTreeViewer;
}

namespace E2E {

// Runs act once on the next top-level widget of the class (by inherits)
// that shows and was not on screen when this was called: a dialog or
// pop-up menu a command is about to open. The flag turns true when act has run.
// Gives up after timeoutMs.
std::shared_ptr<bool> whenShown(const char* className, std::function<void(QWidget*)> act, int timeoutMs = 60000);

// The main window's project tree.
ZELStudio::ZELProjectTreeViewer* projectTree();

// Opens the item as a double-click does (its editor or page).
void open(QTreeWidget* tree, QTreeWidgetItem* item);

// Opens the tree's context menu on the item, as a right-click does, and
// chooses the entry with this text. `entries` receives the texts the menu
// offered. False when the menu did not show or has no such entry (it is
// then closed without a choice).
bool runTreeCommand(ZELStudio::ZELProjectTreeViewer* tree, QTreeWidgetItem* item, const QString& entry,
                    QStringList* entries = nullptr);

// What the user's machine gives the new-project wizard: the program's
// config.ini (written into `folder`) points the online picker at the
// simulator's text port on 127.0.0.1, no serial port of the system is
// probed, and `folder`/projects is the folder last chosen with Browse.
// False with the reason when a file or folder could not be made.
bool prepareNewProject(const QString& folder, quint16 textPort, QString* why);

// Project > New: names the project, switches the wizard's online picker to
// Ethernet, waits for its finds (the first network scan probes the
// picker's configured address and port) and presses Ok. The project goes
// into the folder remembered as the wizard's last Browse choice. False with
// the reason when a step did not happen.
bool newProjectOnline(const QString& name, QString* why);

// Types text into the cell as the user does: opens the cell's line editor,
// replaces its text and presses Return. False when no line editor opened.
bool editCell(QAbstractItemView* view, const QModelIndex& index, const QString& text);

// Every item below (and not counting) the given one.
QList<QTreeWidgetItem*> descendants(QTreeWidgetItem* item);
// The items below the device's node of that node kind (the project tree's
// node types).
QList<QTreeWidgetItem*> itemsOfKind(const QString& device, int kind);
// What a modal window in the way says (empty when there is none).
QString modalText();
// A new project in folder of one installed device model, closed and opened
// again as the user opens a project; the project's device name, empty with
// the reason when a step failed.
QString openModelProject(const QString& folder, const QString& name, const QString& model, QString* why);
// Binds the project device to the device that answers UDAP on
// 127.0.0.1:port, as the user does: Debug > Auto connect device off (the
// program is downloaded before any login), the device's "Communication
// settings" page, the port typed in, the scan dialog over the range
// 127.0.0.1 - 127.0.0.1, the first find chosen, Ok, and Auto connect device
// off again (the accepted scan switches it on). `shown` sees the scan
// dialog with its finds just before Ok. False with the reason when the
// device is not bound to that address and port afterwards.
bool bindThroughScanDialog(const QString& device, quint16 port, QString* why,
                           const std::function<void(QWidget*)>& shown = {});

// Tool > Download program once the link is idle with the project open: Ok in
// the download dialog, then the wait until the dialog has closed (a failure
// message it shows is left to the caller's watchers). `shown` sees the
// dialog just before Ok. False with the reason when the command was not
// available or the dialog did not show or close.
bool downloadProgram(QString* why, const std::function<void(QWidget*)>& shown = {});

} // namespace E2E

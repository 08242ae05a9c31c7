#include "e2esteps.h"

#include "devicescandialog.h"
#include "devicescandialogui.h"
#include "e2eprogram.h"
#include "devicemanager.h"
#include "onlinedeviceview.h"
#include "widgets/ipAddress.h"
#include "serialportmap.h"
#include "statemachine.h"
#include "zelconfig.h"
#include "zelprojecttreeviewer.h"
#include "zelstudiodockviewer.h"
#include "base/qsingleton.h"
#include "devicelistmanager.h"
#include "hardwareconfiguration.h"
#include "plcopenproject.h"
#include "store/zelparsermanager.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace E2E {

std::shared_ptr<bool> whenShown(const char* className, std::function<void(QWidget*)> act, int timeoutMs)
{
    auto ran = std::make_shared<bool>(false);
    QList<QPointer<QWidget>> before;
    // A menu or dialog may be shown again: only those on screen now are old.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            before << widget;
    const QByteArray wanted(className);
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    auto left = std::make_shared<int>(timeoutMs / 20);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || !widget->inherits(wanted.constData()) || before.contains(widget))
                continue;
            // Once only, also when act runs a local event loop.
            timer->stop();
            timer->deleteLater();
            *ran = true;
            act(widget);
            return;
        }
        if (--*left <= 0) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
    return ran;
}

bool editCell(QAbstractItemView* view, const QModelIndex& index, const QString& text)
{
    view->setCurrentIndex(index);
    view->edit(index);
    QLineEdit* editor = nullptr;
    for (QLineEdit* candidate : view->viewport()->findChildren<QLineEdit*>())
        if (candidate->isVisible())
            editor = candidate;
    if (!editor)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

ZELStudio::ZELProjectTreeViewer* projectTree()
{
    return window() ? window()->projectTree() : nullptr;
}

void open(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // The user unfolds the nodes above it first.
    for (QTreeWidgetItem* above = item->parent(); above; above = above->parent())
        above->setExpanded(true);
    tree->scrollToItem(item);
    tree->setCurrentItem(item);
    bool opened = false;
    const QMetaObject::Connection watch = QObject::connect(
        tree, &QTreeWidget::itemDoubleClicked, tree, [&opened, item](QTreeWidgetItem* at) { opened = opened || at == item; });
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QObject::disconnect(watch);
    // The synthetic press of a double-click can land after the tree has
    // moved the item (a node that unfolds on selection): then the item is
    // opened as the double-click on it does.
    if (!opened)
        emit tree->itemDoubleClicked(item, 0);
}

bool runTreeCommand(ZELStudio::ZELProjectTreeViewer* tree, QTreeWidgetItem* item, const QString& entry,
                    QStringList* entries)
{
    if (!tree || !item)
        return false;
    tree->scrollToItem(item);
    tree->setCurrentItem(item);
    // Shared with the answer, which may come after this returns when the
    // menu never shows.
    auto chosen = std::make_shared<bool>(false);
    auto offered = std::make_shared<QStringList>();
    auto shown = whenShown(
        "QMenu",
        [chosen, offered, entry](QWidget* widget) {
            auto* menu = static_cast<QMenu*>(widget);
            QAction* wanted = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                *offered << action->text();
                if (action->text() == entry && action->isEnabled())
                    wanted = action;
            }
            if (!wanted) {
                menu->close();
                return;
            }
            // As with the keys: the entry becomes active, Return chooses it.
            menu->setActiveAction(wanted);
            QTest::keyClick(menu, Qt::Key_Return);
            *chosen = true;
        },
        10000);
    const QPoint at = tree->visualItemRect(item).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
    if (entries)
        *entries = *offered;
    return *shown && *chosen;
}

bool prepareNewProject(const QString& folder, quint16 textPort, QString* why)
{
    TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
    QFile ini(folder + QStringLiteral("/config.ini"));
    const QByteArray text = QStringLiteral("[NetworkInfo]\nIP=127.0.0.1\nport=%1\n").arg(textPort).toLatin1();
    if (textPort == 0 || !ini.open(QIODevice::WriteOnly) || ini.write(text) != text.size()) {
        if (why)
            *why = QStringLiteral("no config.ini for the picker");
        return false;
    }
    ini.close();
    ZELStudio::OnlineDeviceView::setConfigPath(ini.fileName());
    const QString projects = folder + QStringLiteral("/projects");
    if (!QDir().mkpath(projects) || !ZELConfig::setConfigData(QStringLiteral("newProject/path"), projects)) {
        if (why)
            *why = QStringLiteral("no projects folder");
        return false;
    }
    return true;
}

namespace {

bool failed(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return false;
}

} // namespace

bool newProjectOnline(const QString& name, QString* why)
{
    auto failure = std::make_shared<QString>(QStringLiteral("the new-project wizard did not show"));
    whenShown("ZELStudio::ProjectWizardDialog", [failure, name](QWidget* wizard) {
        auto* nameEdit = wizard->findChild<QLineEdit*>(QStringLiteral("lineEditName"));
        auto* picker = wizard->findChild<ZELStudio::OnlineDeviceView*>();
        auto* ok = wizard->findChild<QPushButton*>(QStringLiteral("pushButtonOk"));
        if (!nameEdit || !picker || !ok) {
            *failure = QStringLiteral("the wizard has no name field, online picker or Ok button");
            return;
        }
        nameEdit->setText(name);
        picker->networkButton()->click();
        const bool found = QTest::qWaitFor(
            [picker] { return !picker->isScanning() && picker->networkList()->topLevelItemCount() > 0; }, 60000);
        if (!found) {
            *failure = QStringLiteral("the online picker found nothing on the network");
            QMetaObject::invokeMethod(wizard, "reject", Qt::QueuedConnection);
            return;
        }
        failure->clear();
        ok->click();
        if (wizard->isVisible()) {
            // Refused (its message box says why): the command must end.
            *failure = QStringLiteral("the wizard refused Ok");
            QMetaObject::invokeMethod(wizard, "reject", Qt::QueuedConnection);
        }
    });
    if (!trigger(action(0)))
        *failure = QStringLiteral("Project > New is not available");
    if (failure->isEmpty() && !(projectTree() && projectTree()->getProjectItem()))
        *failure = QStringLiteral("no project was opened after the wizard");
    if (why)
        *why = *failure;
    return failure->isEmpty();
}

QList<QTreeWidgetItem*> descendants(QTreeWidgetItem* item)
{
    QList<QTreeWidgetItem*> all;
    for (int i = 0; item && i < item->childCount(); ++i) {
        all << item->child(i);
        all << descendants(item->child(i));
    }
    return all;
}

QList<QTreeWidgetItem*> itemsOfKind(const QString& device, int kind)
{
    ZELStudio::ZELProjectTreeViewer* tree = projectTree();
    QList<QTreeWidgetItem*> found;
    for (QTreeWidgetItem* item : descendants(tree ? tree->getDeviceNode(device) : nullptr))
        if (ZELStudio::ZELProjectTreeViewer::nodeInfo(item).nodeType == kind)
            found << item;
    return found;
}

QString modalText()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return QString();
    const auto* box = qobject_cast<QMessageBox*>(modal);
    return QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ')
           + (box ? box->text() : modal->windowTitle());
}

QString openModelProject(const QString& folder, const QString& name, const QString& model, QString* why)
{
    using namespace ZELStudio;
    auto* store = QSingleton<ZELParserManager>::getInstance();
    auto description = QSingleton<DeviceListManager>::getInstance()->getAppointNameDevice(model, QString());
    if (!description) {
        *why = QStringLiteral("the installed library has no %1").arg(model);
        return QString();
    }
    if (!QDir().mkpath(folder)
        || !store->newProject(folder, name, QVector<std::shared_ptr<HardwareConfiguration>>{description}, 0)) {
        *why = QStringLiteral("no new project in %1").arg(folder);
        return QString();
    }
    const QString path = store->getProjectPath();
    store->closeOpenedFile();
    store->clearProject();
    if (!window() || !window()->openProject(path)) {
        *why = QStringLiteral("the window did not open %1").arg(path);
        return QString();
    }
    const auto project = store->getProjectNode();
    if (!project || project->configurations.configurations.size() != 1) {
        *why = QStringLiteral("the project does not hold one device");
        return QString();
    }
    return project->configurations.configurations.front()->name;
}

bool bindThroughScanDialog(const QString& device, quint16 port, QString* why,
                           const std::function<void(QWidget*)>& shown)
{
    ZELStudio::ZELProjectTreeViewer* tree = projectTree();
    QTreeWidgetItem* node = tree ? tree->getDeviceNode(device) : nullptr;
    if (!node)
        return failed(why, QStringLiteral("the tree has no device %1").arg(device));
    QAction* autoConnect = action(91);
    if (!autoConnect)
        return failed(why, QStringLiteral("Debug > Auto connect device is missing"));
    if (autoConnect->isChecked())
        trigger(autoConnect);
    if (autoConnect->isChecked())
        return failed(why, QStringLiteral("Debug > Auto connect device stays on"));
    open(tree, node);
    // The device's "Communication settings" page.
    QWidget* pages = tree->nodeInfo(node).bindWidget;
    auto* list = pages ? pages->findChild<QListWidget*>() : nullptr;
    if (!list)
        return failed(why, QStringLiteral("the device opens no page list"));
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toString() != QLatin1String("CommunicationSetting"))
            continue;
        if (auto* button = list->itemWidget(list->item(row))->findChild<QPushButton*>())
            button->click();
    }
    QWidget* settings = pages->findChild<QWidget*>(QStringLiteral("CommunicationSetting"));
    if (!settings || !QTest::qWaitFor([settings] { return settings->isVisible(); }, 10000))
        return failed(why, QStringLiteral("the Communication settings page did not show"));
    auto* portBox = settings->findChild<QSpinBox*>(QStringLiteral("spinBox"));
    auto* portText = portBox ? portBox->findChild<QLineEdit*>() : nullptr;
    auto* scan = settings->findChild<QToolButton*>(QStringLiteral("tbtDeviceScan"));
    if (!portText || !portBox->isEnabled() || !scan)
        return failed(why, QStringLiteral("the page has no port field or scan button to use"));
    portBox->setFocus();
    portText->selectAll();
    QTest::keyClicks(portText, QString::number(port));
    QTest::keyClick(portText, Qt::Key_Return);
    if (portBox->value() != int(port))
        return failed(why, QStringLiteral("the port field holds %1").arg(portBox->value()));

    auto bound = whenShown("TarselMonitor::DeviceScanDialog", [shown](QWidget* widget) {
        auto* dialog = static_cast<TarselMonitor::DeviceScanDialog*>(widget);
        Ui_DeviceScanDialog* form = dialog->form();
        // The address range of this machine rather than a broadcast (the
        // scan button stops the scan that opening began).
        form->cbbScanMode->setCurrentIndex(1);
        form->leIPStart->setIP(QStringLiteral("127.0.0.1"));
        form->leIPEnd->setIP(QStringLiteral("127.0.0.1"));
        form->netScanBtn->click();
        QTest::qWaitFor([form] { return form->treeWidgetLan->topLevelItemCount() > 0; }, 30000);
        if (form->treeWidgetLan->topLevelItemCount() > 0)
            form->treeWidgetLan->setCurrentItem(form->treeWidgetLan->topLevelItem(0));
        if (shown)
            shown(dialog);
        form->pButtonOK->click();
        if (dialog->isVisible())
            dialog->reject();
    }, 10000);
    scan->click();
    if (!*bound)
        return failed(why, QStringLiteral("the scan dialog did not show"));
    const auto manager = TarselMonitor::DeviceManager::getInstance(device);
    if (!manager)
        return failed(why, QStringLiteral("%1 is bound to no device").arg(device));
    const QString address = QString::fromStdString(manager->getDeviceInfo().ipAddress);
    const int boundPort = int(manager->getDeviceInfo().udapTcpPort);
    if (address != QLatin1String("127.0.0.1") || boundPort != int(port))
        return failed(why, QStringLiteral("%1 is bound to %2:%3").arg(device, address).arg(boundPort));
    // An accepted scan of the debug device switches Auto connect device on
    // again, as it does for the user. The roads download and log in
    // themselves: with the switch on, the heartbeat would log the link in
    // (and a stopping controller out) whenever it answers, so the user's
    // choice is taken again here.
    if (autoConnect->isChecked())
        trigger(autoConnect);
    if (autoConnect->isChecked())
        return failed(why, QStringLiteral("Debug > Auto connect device stays on after the bind"));
    return true;
}

bool downloadProgram(QString* why, const std::function<void(QWidget*)>& shown)
{
    // Once the window is idle again after a bind or a build.
    auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    if (!machine
        || !QTest::qWaitFor(
            [machine] { return machine->getCurrentState() == ZELDebugger::StateMachine::ProjectOpen; }, 30000))
        return failed(why, QStringLiteral("the link does not become idle with the project open (state %1)")
                               .arg(machine ? int(machine->getCurrentState()) : -1));
    auto closed = std::make_shared<bool>(false);
    auto downloaded = whenShown("ZELStudio::QueryToDownload", [shown, closed](QWidget* dialog) {
        if (shown)
            shown(dialog);
        if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("pushButtonSure")))
            ok->click();
        *closed = QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 120000);
    }, 10000);
    QAction* download = menuEntry(QStringLiteral("Tool"), QStringLiteral("Download program"));
    if (!download)
        return failed(why, QStringLiteral("Tool > Download program is missing"));
    if (!trigger(download))
        return failed(why, QStringLiteral("Download program is disabled"));
    if (!*downloaded)
        return failed(why, QStringLiteral("the download dialog did not show"));
    if (!*closed)
        return failed(why, QStringLiteral("the download dialog did not close"));
    return true;
}

} // namespace E2E

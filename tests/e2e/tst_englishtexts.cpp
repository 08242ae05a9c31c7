// The program in English as a user meets it: after the start, in the
// new-project wizard (both device pages and both links of the online one),
// with the new project open, in the version dialog, and through a PLC
// program's build and its download to the simulated controller (the scan
// dialog that binds it, the download dialog, the refusal of a download
// before the build), no text on the screen and no line of the log holds
// Chinese, Japanese or Korean script, and every button shows its whole text.
#include "e2eplcproject.h"
#include "e2eprogram.h"
#include "e2esteps.h"

#include "base/qsingleton.h"
#include "base/uploadpackagemanager.h"
#include "boxwatcher.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "onlinedeviceview.h"
#include "projectwizarddialog.h"
#include "simconfigmemory.h"
#include "simplc.h"
#include "store/zelparsermanager.h"
#include "zelcompileinfoviewer.h"
#include "zelstudiodockviewer.h"
#include "zelprojecttreeviewer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace {

// Letters of the Chinese, Japanese and Korean scripts. Full-width
// punctuation is not among them: some texts end in "：" in both languages.
bool hasCjk(const QString& text)
{
    // Ideographs (with extension A and the compatibility block), kana,
    // Hangul jamo and syllables.
    static const QRegularExpression cjk(QStringLiteral(
        "[\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}\\x{F900}-\\x{FAFF}\\x{3040}-\\x{30FF}\\x{1100}-\\x{11FF}"
        "\\x{3130}-\\x{318F}\\x{AC00}-\\x{D7AF}]"));
    return cjk.match(text).hasMatch();
}

void addTreeItem(QStringList& texts, const QString& owner, const QTreeWidgetItem* item)
{
    for (int column = 0; column < item->columnCount(); ++column)
        texts << owner + QStringLiteral(" item: ") + item->text(column);
    for (int child = 0; child < item->childCount(); ++child)
        addTreeItem(texts, owner, item->child(child));
}

void addMenu(QStringList& texts, const QString& path, const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        texts << path + QStringLiteral(" > ") + action->text();
        if (action->menu())
            addMenu(texts, path + QStringLiteral(" > ") + action->text(), action->menu()->actions());
    }
}

// "object name: text" of every text the visible widgets below root show.
QStringList shownTexts(QWidget* root)
{
    QStringList texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->isVisible())
            continue;
        const QString owner = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') + w->objectName();
        auto add = [&](const QString& text) { texts << owner + QStringLiteral(": ") + text; };
        if (w->isWindow())
            add(w->windowTitle());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(label->text());
        if (auto* tool = qobject_cast<QToolButton*>(w)) {
            if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
                add(tool->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(button->text());
        }
        if (auto* group = qobject_cast<QGroupBox*>(w))
            add(group->title());
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i));
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(edit->placeholderText());
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            add(plain->toPlainText());
        if (auto* rich = qobject_cast<QTextEdit*>(w))
            add(rich->toPlainText());
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            if (!tree->isHeaderHidden())
                addTreeItem(texts, owner + QStringLiteral(" header"), tree->headerItem());
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                addTreeItem(texts, owner, tree->topLevelItem(i));
        }
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                add(list->item(i)->text());
        if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int i = 0; i < table->columnCount(); ++i)
                if (table->horizontalHeaderItem(i))
                    add(table->horizontalHeaderItem(i)->text());
        if (auto* bar = qobject_cast<QStatusBar*>(w))
            add(bar->currentMessage());
        if (auto* menus = qobject_cast<QMenuBar*>(w))
            addMenu(texts, owner, menus->actions());
    }
    return texts;
}

QStringList cjkTexts(QWidget* root)
{
    QStringList found;
    for (const QString& text : shownTexts(root))
        if (hasCjk(text))
            found << text;
    return found;
}

// Where the style draws a button's text: its contents rectangle, from the
// (protected) style option its paint event makes.
template <typename Button>
struct ContentsOf : Button {
    static QRect of(const Button* button, QStyle::SubElement element)
    {
        QStyleOptionButton option;
        (button->*(&ContentsOf::initStyleOption))(&option);
        return button->style()->subElementRect(element, &option, button);
    }
};

// The width the text and icon of a button need: the text as drawn (without
// its mnemonic marks), the icon and the gap between them.
int neededWidth(const QAbstractButton* button)
{
    QString text = button->text();
    text.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int width = button->fontMetrics().horizontalAdvance(text);
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    return width;
}

// "object: text (needs N px, has M px)" of each visible button below root
// whose text is cut: the space the style leaves for its contents inside
// the margins and frame is smaller than the text and icon.
QStringList clippedButtons(QWidget* root)
{
    QStringList clipped;
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        QRect contents;
        if (auto* push = qobject_cast<QPushButton*>(button))
            contents = ContentsOf<QPushButton>::of(push, QStyle::SE_PushButtonContents);
        else if (auto* check = qobject_cast<QCheckBox*>(button))
            contents = ContentsOf<QCheckBox>::of(check, QStyle::SE_CheckBoxContents);
        else if (auto* radio = qobject_cast<QRadioButton*>(button))
            contents = ContentsOf<QRadioButton>::of(radio, QStyle::SE_RadioButtonContents);
        else
            continue;
        const int needed = neededWidth(button);
        if (needed > contents.width())
            clipped << QStringLiteral("%1#%2: \"%3\" (needs %4 px, has %5 px)")
                           .arg(QString::fromLatin1(button->metaObject()->className()), button->objectName(),
                                button->text())
                           .arg(needed)
                           .arg(contents.width());
    }
    return clipped;
}

// Runs check on the next new top-level of the class while trigger runs
// (a modal dialog's exec() returns only when check has closed it).
void whileOpen(const char* className, const std::function<void()>& trigger,
               const std::function<void(QWidget*)>& check, bool* seen)
{
    const QList<QWidget*> before = E2E::topLevels();
    QTimer::singleShot(0, qApp, [=] {
        QWidget* dialog = E2E::waitForTopLevel(className, before, 30000);
        *seen = dialog != nullptr;
        if (dialog)
            check(dialog);
    });
    trigger();
}

QStringList logLines(const QString& folder)
{
    QStringList lines;
    const QDir dir(folder);
    // This run's information file (glog puts the process id into the name)
    // holds the lines of every severity.
    const QString ownFiles = QStringLiteral("*.log.INFO.*.%1.log").arg(QCoreApplication::applicationPid());
    for (const QString& name : dir.entryList({ownFiles}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            lines += QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return lines;
}

} // namespace

class TestEnglishTexts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_scratch;
    // The controller the PLC program is downloaded to.
    DeviceSim::DeviceSimulator m_sim{QStringLiteral("127.0.0.1")};
    std::shared_ptr<DeviceSim::SimPlc> m_plc;

    ZELStudio::ZelStudioDockViewer* window() const { return E2E::window(); }

    void verifyShownTexts(QWidget* root, const char* where)
    {
        const QStringList cjk = cjkTexts(root);
        QVERIFY2(cjk.isEmpty(), qPrintable(QString::fromLatin1(where) + QStringLiteral(":\n") + cjk.join('\n')));
        const QStringList clipped = clippedButtons(root);
        QVERIFY2(clipped.isEmpty(), qPrintable(QString::fromLatin1(where) + QStringLiteral(":\n") + clipped.join('\n')));
    }

    // Message boxes the watcher closed: none is expected on the road, and
    // none may speak another language.
    void verifyBoxes(const BoxWatcher& boxes, const char* where)
    {
        QStringList shown;
        for (const ShownBox& box : boxes.boxes)
            shown << box.title + QStringLiteral(": ") + box.text;
        QVERIFY2(shown.isEmpty(), qPrintable(QString::fromLatin1(where) + QStringLiteral(":\n") + shown.join('\n')));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        // The matcher itself: letters are found, full-width punctuation not.
        QVERIFY(hasCjk(QStringLiteral("Group 掉电保存")) && hasCjk(QStringLiteral("カナ")));
        QVERIFY(!hasCjk(QStringLiteral("Port：")) && !hasCjk(QStringLiteral("【Version notes】")));
        QVERIFY(window());
        QTRY_VERIFY_WITH_TIMEOUT(window()->isVisible(), 10000);
        // The online picker scans the configured address when its network
        // page opens: here only this machine's own.
        const QString config = m_scratch.filePath(QStringLiteral("config.ini"));
        QSettings settings(config, QSettings::IniFormat);
        settings.setValue(QStringLiteral("NetworkInfo/IP"), QStringLiteral("127.0.0.1"));
        settings.setValue(QStringLiteral("NetworkInfo/port"), QStringLiteral("39006"));
        settings.sync();
        ZELStudio::OnlineDeviceView::setConfigPath(config);
    }

    void startedWindow()
    {
        verifyShownTexts(window(), "main window after the start");
    }

    void newProjectWizard()
    {
        QAction* newProject = E2E::action(0);
        QVERIFY(newProject);
        bool seen = false;
        const QString before = ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->getProjectPath();
        whileOpen(
            "ZELStudio::ProjectWizardDialog", [&] { QVERIFY(E2E::trigger(newProject)); },
            [this](QWidget* opened) {
                auto* wizard = qobject_cast<ZELStudio::ProjectWizardDialog*>(opened);
                // Whatever a check finds, the wizard is left the way a user
                // leaves it, so that the road goes on.
                auto leave = qScopeGuard([opened] {
                    if (opened->isVisible())
                        QMetaObject::invokeMethod(opened, "reject", Qt::QueuedConnection);
                });
                QVERIFY(wizard);
                QVERIFY(QTest::qWaitForWindowExposed(wizard));
                verifyShownTexts(wizard, "wizard, online page, serial port");

                auto* online = wizard->findChild<ZELStudio::OnlineDeviceView*>();
                QVERIFY(online);
                auto* lan = online->findChild<QPushButton*>(QStringLiteral("pushButtonLan"));
                QVERIFY(lan);
                lan->click();
                // Opening the page starts a scan (of this machine only); it
                // is stopped as a user may, before its no-find notice.
                auto* startLan = online->findChild<QPushButton*>(QStringLiteral("pushButtonStartScanLan"));
                auto* stopLan = online->findChild<QPushButton*>(QStringLiteral("pushButtonStopScanLan"));
                QVERIFY(startLan && stopLan);
                stopLan->click();
                QTRY_VERIFY_WITH_TIMEOUT(startLan->isEnabled(), 10000);
                auto* ipStart = online->findChild<QWidget*>(QStringLiteral("leIPStart"));
                QVERIFY(ipStart);
                QTRY_VERIFY_WITH_TIMEOUT(ipStart->isVisible(), 10000);
                // The address editors keep one line's height, in a large
                // window too; the find list below them gets the rest.
                wizard->resize(wizard->width() + 200, wizard->height() + 400);
                auto* finds = online->findChild<QWidget*>(QStringLiteral("treeWidgetLan"));
                QVERIFY(finds);
                QTRY_VERIFY_WITH_TIMEOUT(finds->height() > 300, 10000);
                QVERIFY2(ipStart->height() <= 30, qPrintable(QString::number(ipStart->height())));
                verifyShownTexts(wizard, "wizard, online page, Ethernet");

                auto* pages = wizard->findChild<QListWidget*>(QStringLiteral("listWidgetClassification"));
                QVERIFY(pages);
                const QList<QListWidgetItem*> offline = pages->findItems(QStringLiteral("Offline"), Qt::MatchExactly);
                QCOMPARE(offline.size(), 1);
                pages->setCurrentItem(offline.first());
                QMetaObject::invokeMethod(wizard, "on_listWidgetClassification_itemClicked",
                                          Q_ARG(QListWidgetItem*, offline.first()));
                QTRY_VERIFY_WITH_TIMEOUT(!online->isVisible(), 10000);
                verifyShownTexts(wizard, "wizard, offline page");
                auto* devices = wizard->pageStack()->currentWidget()->findChild<QListWidget*>();
                QVERIFY(devices);
                QVERIFY2(devices->count() > 0, "no installed servo model to make a project for");
                devices->setCurrentRow(0);
                auto* ok = wizard->findChild<QPushButton*>(QStringLiteral("pushButtonOk"));
                QVERIFY(ok);
                // A refusal comes as a message box; it is read and closed.
                QString refusal;
                QTimer watch;
                connect(&watch, &QTimer::timeout, wizard, [&refusal] {
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                        refusal = box->text();
                        box->reject();
                    }
                });
                watch.start(100);
                ok->click();
                watch.stop();
                QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
            },
            &seen);
        QVERIFY(seen);
        QTRY_VERIFY_WITH_TIMEOUT(
            ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->getProjectPath() != before, 30000);
        QVERIFY(ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->getProjectNode());
    }

    void projectOpen()
    {
        // The tree and the panes show the new project.
        QTRY_VERIFY_WITH_TIMEOUT(window()->projectTree() && window()->projectTree()->topLevelItemCount() > 0, 10000);
        verifyShownTexts(window(), "main window with the new project");
    }

    // The servo project has no symbol configuration: the OPC UA export says
    // so at once, in English, without asking for a file first.
    void opcUaExportRefusedBeforeAnyFile()
    {
        QAction* exportOpcUa = nullptr;
        for (QAction* candidate : window()->findChildren<QAction*>())
            if (candidate->text() == QLatin1String("Export OPC UA..."))
                exportOpcUa = candidate;
        QVERIFY(exportOpcUa);
        // The menu enables its commands for the open project as it opens.
        for (QWidget* menu : exportOpcUa->associatedWidgets())
            if (qobject_cast<QMenu*>(menu))
                QMetaObject::invokeMethod(menu, "aboutToShow");
        bool seen = false;
        QString text;
        bool fileAsked = false;
        whileOpen(
            "QDialog", [&] { QVERIFY(E2E::trigger(exportOpcUa)); },
            [&](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                text = message ? message->text() : QString();
                fileAsked = qobject_cast<QFileDialog*>(box) != nullptr;
                if (message) {
                    verifyShownTexts(box, "OPC UA export message");
                    message->button(QMessageBox::Ok)->click();
                } else {
                    QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
                }
            },
            &seen);
        QVERIFY(seen);
        QVERIFY(!fileAsked);
        QVERIFY2(text.startsWith(QLatin1String("OPC UA export failed: ")), qPrintable(text));
    }

    // The PLCopen import asks for the file, then for the folder of the new
    // project with a folder chooser. Cancelled there, nothing is imported.
    void plcopenImportAsksForAFolder()
    {
        QAction* import = nullptr;
        for (QAction* candidate : window()->findChildren<QAction*>())
            if (candidate->text() == QLatin1String("Import PLCopen XML..."))
                import = candidate;
        QVERIFY(import);
        const QString xml = m_scratch.filePath(QStringLiteral("exchange.xml"));
        QFile file(xml);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<project/>");
        file.close();
        const QString projectBefore =
            ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->getProjectPath();

        QStringList asked;
        int folderMode = -1;
        QPointer<QFileDialog> answered;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || dialog == answered)
                return;
            answered = dialog;
            asked << dialog->windowTitle();
            if (asked.size() == 1) {
                // Typed into the name field, as a user may.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!name) {
                    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                    return;
                }
                name->setText(xml);
                QTest::keyClick(name, Qt::Key_Return);
            } else {
                folderMode = dialog->fileMode();
                verifyShownTexts(dialog, "PLCopen import, folder");
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                answer.stop();
            }
        });
        answer.start(50);
        QVERIFY(E2E::trigger(import));
        answer.stop();
        QCOMPARE(asked, QStringList({QStringLiteral("Import PLCOPEN"), QStringLiteral("Select Directory")}));
        QVERIFY2(folderMode == QFileDialog::Directory || folderMode == QFileDialog::DirectoryOnly,
                 qPrintable(QString::number(folderMode)));
        QCOMPARE(ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->getProjectPath(), projectBefore);
    }

    // Dialogs of the Tools menu, as they open over the project.
    void toolDialogs_data()
    {
        QTest::addColumn<int>("menuId");
        QTest::newRow("Option") << 64;
        QTest::newRow("Firmware download") << 68;
        QTest::newRow("Support package") << 70;
    }

    void toolDialogs()
    {
        QFETCH(int, menuId);
        QAction* command = E2E::action(menuId);
        QVERIFY(command);
        bool seen = false;
        whileOpen(
            "QDialog", [&] { QVERIFY(E2E::trigger(command)); },
            [this, command](QWidget* dialog) {
                auto leave = qScopeGuard([dialog] {
                    if (dialog->isVisible())
                        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                });
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                verifyShownTexts(dialog, qPrintable(command->text()));
            },
            &seen);
        QVERIFY(seen);
    }

    void versionDialog()
    {
        QAction* version = E2E::action(74);
        QVERIFY(version);
        bool seen = false;
        whileOpen(
            "ZELStudio::VersionDialog", [&] { QVERIFY(E2E::trigger(version)); },
            [this](QWidget* dialog) {
                auto leave = qScopeGuard([dialog] {
                    if (dialog->isVisible())
                        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                });
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                verifyShownTexts(dialog, "version dialog");
                auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
                QVERIFY(box);
                // It only informs: one button closes it.
                QCOMPARE(box->buttons().size(), 1);
                QCOMPARE(box->standardButton(box->buttons().first()), QDialogButtonBox::Ok);
                box->buttons().first()->click();
            },
            &seen);
        QVERIFY(seen);
    }

    // A PLC project is opened and its controller, the simulated one, bound
    // through the scan dialog.
    void plcProjectBound()
    {
        BoxWatcher boxes;
        const QString path = E2E::writePlcProject(m_scratch.filePath(QStringLiteral("plc")),
                                                  QStringLiteral("counter := counter + 1;\n"));
        QVERIFY(!path.isEmpty());
        QVERIFY(E2E::openProjectByMenu(path));
        const QString device =
            ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->getDevicesList().value(0);
        QVERIFY(!device.isEmpty());
        // Scans stay on this machine.
        TarselMonitor::DeviceManager::setBroadcastAddress(QHostAddress(QStringLiteral("127.0.0.1")));
        // The controller keeps the configuration the download writes first.
        DeviceSim::SimConfigMemory::install(m_sim.device());
        m_plc = DeviceSim::SimPlc::install(m_sim.device(), DeviceSim::PlcModel::Plc);
        const quint16 port = m_sim.startUdapTcp();
        QVERIFY(port != 0);
        QString why;
        const bool bound = E2E::bindThroughScanDialog(device, port, &why, [this](QWidget* dialog) {
            verifyShownTexts(dialog, "scan dialog with its find");
        });
        QVERIFY2(bound, qPrintable(why));
        verifyShownTexts(window(), "main window with the bound device");
        verifyBoxes(boxes, "bind");
    }

    // A download before any build is refused after Ok, in English: the
    // box and the log line.
    void downloadBeforeTheBuildRefused()
    {
        BoxWatcher boxes;
        QString why;
        const bool closed = E2E::downloadProgram(&why, [this](QWidget* dialog) {
            verifyShownTexts(dialog, "download dialog");
        });
        QVERIFY2(closed, qPrintable(why));
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("Error"));
        QCOMPARE(boxes.boxes.first().text, QStringLiteral("Project did not compile, please compile!\nDownload failed!"));
        QVERIFY(m_plc->program().isEmpty());
        const QString folder =
            ZELStudio::QSingleton<ZELStudio::UploadPackageManager>::getInstance()->getSoftwareLogPath();
        QTRY_VERIFY_WITH_TIMEOUT(!logLines(folder).filter(QStringLiteral("task.bin does not exist")).isEmpty(), 10000);
    }

    // The program is built: the output pane and everything else on the
    // screen in English.
    void plcProgramBuilds()
    {
        BoxWatcher boxes;
        QVERIFY(E2E::trigger(E2E::actionNamed(QStringLiteral("actionBuild"))));
        ZELStudio::ZELCompileInfoViewer* pane = window()->compileInfoViewer();
        // The build is over when the window takes input again.
        QTRY_VERIFY_WITH_TIMEOUT(window()->isEnabled() && !pane->compileManager().isBuilding(), 180000);
        QVERIFY2(pane->toPlainText().contains(QStringLiteral("0 error(s)")), qPrintable(pane->toPlainText()));
        verifyShownTexts(window(), "main window after a build");
        verifyBoxes(boxes, "build");
    }

    // The built program goes to the controller through the download dialog.
    void programDownloads()
    {
        BoxWatcher boxes;
        QString why;
        const bool downloaded = E2E::downloadProgram(&why, [this](QWidget* dialog) {
            verifyShownTexts(dialog, "download dialog");
        });
        QVERIFY2(downloaded, qPrintable(why));
        verifyBoxes(boxes, "download");
        QTRY_VERIFY_WITH_TIMEOUT(!m_plc->program().isEmpty(), 60000);
        verifyShownTexts(window(), "main window after the download");
        // The binding changed the project: the user keeps it (Project > Save).
        QVERIFY(E2E::trigger(E2E::action(3)));
        verifyBoxes(boxes, "save");
    }

    // Everything the start, the new project, the build and the download logged.
    void logInEnglish()
    {
        const QString folder = ZELStudio::QSingleton<ZELStudio::UploadPackageManager>::getInstance()->getSoftwareLogPath();
        const QStringList lines = logLines(folder);
        QVERIFY2(!lines.isEmpty(), qPrintable(folder));
        QVERIFY2(lines.filter(QStringLiteral("newProject(")).size() == 1, qPrintable(lines.join('\n')));
        QStringList cjk;
        QStringList slowAsFault;
        for (const QString& line : lines) {
            if (hasCjk(line))
                cjk << line;
            // A duration is no fault.
            if (line.contains(QLatin1String(", executed:")) && !line.startsWith(QLatin1Char('I')))
                slowAsFault << line;
        }
        QVERIFY2(cjk.isEmpty(), qPrintable(cjk.join('\n')));
        QVERIFY2(slowAsFault.isEmpty(), qPrintable(slowAsFault.join('\n')));
        // The links to the newest files are named after the program.
        const QStringList unknown = QDir(folder).entryList({QStringLiteral("UNKNOWN*")}, QDir::System | QDir::Files);
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(' ')));
    }
};

VELMORA_E2E_MAIN(TestEnglishTexts)
#include "tst_englishtexts.moc"

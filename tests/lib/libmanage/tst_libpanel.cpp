// The library panel: the tree per body language, the project's own
// functions and function blocks, installed libraries, search, drag keys,
// help pages and the project's library records.

#include "autocombobox.h"
#include "customtreewidget.h"
#include "libfixture.h"
#include "libhelppages.h"
#include "libmanagerviewer.h"
#include "libnodebinddata.h"
#include "pou.h"
#include "quietperiod.h"
#include "project/storefixture.h"

#include <QDrag>
#include <QMimeData>
#include <QTimer>
#include <QMenu>
#include <QTextBrowser>
#include <QtTest>

using namespace LibFixture;
using namespace StoreFixture;
using ZELLibManage::LibManagerViewer;

namespace {

const QString DeviceName = QStringLiteral("PLC1");

std::shared_ptr<Variable> variable(const QString& name, const QString& kind, const QString& type)
{
    auto var = std::make_shared<Variable>();
    var->name = name;
    var->variableClass = kind;
    var->type = type;
    var->comment = name + " note";
    return var;
}

std::shared_ptr<Pou> pou(const QString& name, PouType type, const QString& returnType = QString())
{
    auto p = named<Pou>(name);
    p->pouType = type;
    p->returnType = returnType;
    return p;
}

// fb_motor (two inputs, one declared in lower case; a local; one output),
// a function and a program.
void projectWithPous()
{
    freshProject({DeviceName});
    auto motor = pou("fb_motor", FunctionBlockPou);
    motor->variables.addVariable(variable("Speed", "VAR_INPUT", "REAL"), -1);
    motor->variables.addVariable(variable("Run", "var_input", "BOOL"), -1);
    motor->variables.addVariable(variable("Tmp", "VAR", "INT"), -1);
    motor->variables.addVariable(variable("Busy", "VAR_OUTPUT", "BOOL"), -1);
    QVERIFY(store()->addPou(DeviceName, motor, {}));
    auto scale = pou("Scale", FunctionPou, "LREAL");
    scale->variables.addVariable(variable("Ref", "VAR_IN_OUT", "Axis_Ref"), -1);
    scale->variables.addVariable(variable("X", "VAR_INPUT", "LREAL"), -1);
    QVERIFY(store()->addPou(DeviceName, scale, {}));
    QVERIFY(store()->addPou(DeviceName, pou("Main", ProgramPou), {}));
}

QStringList childTexts(const QTreeWidgetItem* node)
{
    QStringList texts;
    for (int i = 0; node && i < node->childCount(); ++i)
        texts << node->child(i)->text(0);
    return texts;
}

QTreeWidgetItem* topLevel(const LibManagerViewer& panel, const QString& text)
{
    for (int i = 0; i < panel.tree()->topLevelItemCount(); ++i) {
        if (panel.tree()->topLevelItem(i)->text(0) == text)
            return panel.tree()->topLevelItem(i);
    }
    return nullptr;
}

QStringList pinsOf(const LibManager::LibTypeData& entry)
{
    QStringList pins;
    for (const auto& pin : entry.funcDetailsData)
        pins << pin.declare + " " + pin.paragram + " " + pin.type;
    return pins;
}

} // namespace

class TestLibTree : public QObject
{
    Q_OBJECT

    std::unique_ptr<LibManagerViewer> panel()
    {
        auto made = std::make_unique<LibManagerViewer>();
        made->setCurrentDeviceNameSource([] { return DeviceName; });
        return made;
    }

    // The panel on screen with the LD palette and every node expanded, so
    // that items can be reached by the mouse.
    static bool showOnScreen(LibManagerViewer& p, int height)
    {
        p.resize(400, height);
        p.show();
        p.showLibItem(true, LdLanguage);
        p.tree()->expandAll();
        return QTest::qWaitForWindowExposed(&p);
    }

private slots:
    void init()
    {
        setLanguage(0);
        removeUserFolder(QStringLiteral("lib"));
        removeUserFolder(QStringLiteral("html"));
        removeUserFolder(QStringLiteral("secret"));
        projectWithPous();
    }

    void cleanup() { store()->clearProject(); }

    void toolsFollowTheBodyLanguage()
    {
        auto p = panel();
        p->showLibItem(true, LdLanguage);
        QCOMPARE(p->toolsNode()->childCount(), 11);
        QVERIFY(!p->toolsNode()->isHidden());
        QCOMPARE(p->toolsNode()->child(1)->text(0), QStringLiteral("Contact"));
        QCOMPARE(libNodeBindData::of(p->toolsNode()->child(1)).nodeType, int(LibNodeTool));
        p->showLibItem(true, StLanguage);
        QCOMPARE(p->toolsNode()->childCount(), 0);
        QVERIFY(p->toolsNode()->isHidden());
        p->showLibItem(true, SfcLanguage);
        QCOMPARE(childTexts(p->toolsNode()), (QStringList{"Step", "Transition", "Branch", "Jump", "Action"}));
        p->showLibItem(true, FbdLanguage);
        QCOMPARE(p->toolsNode()->childCount(), 3);
        // The top-level nodes are built once, in order.
        QStringList top;
        for (int i = 0; i < p->tree()->topLevelItemCount(); ++i)
            top << p->tree()->topLevelItem(i)->text(0);
        QCOMPARE(top, (QStringList{"Search results", "Common tools", "MC", "OPCUA", "Custom library"}));
        // Hiding empties the tree; the next show builds it again.
        p->showLibItem(false, 0);
        QCOMPARE(p->tree()->topLevelItemCount(), 0);
        QVERIFY(!p->searchNode() && !p->toolsNode() && !p->customNode());
        p->showLibItem(true, LdLanguage);
        QCOMPARE(p->tree()->topLevelItemCount(), 5);
    }

    void builtInCategoriesWithFolders()
    {
        auto p = panel();
        p->showLibItem(true, LdLanguage);
        QTreeWidgetItem* motion = topLevel(*p, "MC");
        QVERIFY(motion);
        QCOMPARE(childTexts(motion), (QStringList{"Single axis motion", "Gear and cam motion", "Administrative"}));
        QCOMPARE(childTexts(motion->child(2)),
                 (QStringList{"MC_Power", "MC_ReadStatus", "MC_Reset", "MC_SetPosition", "MC_Stop"}));
        QCOMPARE(libNodeBindData::of(motion->child(2)->child(2)).nodeType, int(LibNodeBuiltIn));
        QCOMPARE(libNodeBindData::of(motion->child(2)).nodeType, int(LibNodeGroup));
        // Entries without a folder sit directly under their category.
        QCOMPARE(childTexts(topLevel(*p, "OPCUA")), (QStringList{"OPCUA_UDPPub", "OPCUA_UDPSub"}));
    }

    void customLibraryFromTheProject()
    {
        auto p = panel();
        p->showLibItem(true, LdLanguage);
        QCOMPARE(childTexts(p->customNode()), (QStringList{"FB_MOTOR", "SCALE"}));
        QCOMPARE(libNodeBindData::of(p->customNode()->child(0)).nodeType, int(LibNodeCustom));
        const auto motor = p->getFunctionDataByName("fb_motor");
        QCOMPARE(motor.funcType, QStringLiteral("functionblock"));
        QCOMPARE(pinsOf(motor), (QStringList{"Input EN BOOL", "Input Speed REAL", "Input Run BOOL", "Output ENO BOOL",
                                             "Output Busy BOOL"}));
        QCOMPARE(motor.funcDetailsData[1].message, QStringLiteral("Speed note"));
        const auto scale = p->getFunctionDataByName("SCALE");
        QCOMPARE(scale.funcType, QStringLiteral("function"));
        QCOMPARE(pinsOf(scale), (QStringList{"Input EN BOOL", "Input X LREAL", "Output ENO BOOL", "Output OUT LREAL",
                                             "InOut Ref Axis_Ref"}));
        QVERIFY(p->getFunctionDataByName("Main").funcName.isEmpty());
        // A device the project does not know leaves the group empty.
        p->setCurrentDeviceNameSource([] { return QStringLiteral("nope"); });
        p->updateUserDIYlibItemTree();
        QCOMPARE(p->customNode()->childCount(), 0);
    }

    void installedLibrariesJoinTheirCategory()
    {
        installAcme();
        writeUserFile(installedRelative("Beta", "More", "2.0"),
                      libraryFile("Beta", "More", "2.0", "ACME TOOLS",
                                  R"([{"funcType":"function","funcName":"acmehome"},
                                      {"funcType":"function","funcName":"BetaOnly"}])"));
        auto p = panel();
        p->showLibItem(true, LdLanguage);
        QTreeWidgetItem* tools = topLevel(*p, "Acme tools");
        QVERIFY(tools);
        QCOMPARE(childTexts(tools).size(), 4);
        QVERIFY(childTexts(tools).contains("BetaOnly"));
        QVERIFY(!topLevel(*p, "ACME TOOLS"));
        p->updateExternImportlibItemTree();
        QCOMPARE(tools->childCount(), 4);
        const libNodeBindData beta = libNodeBindData::of(tools->child(childTexts(tools).indexOf("BetaOnly")));
        QCOMPARE(beta.nodeType, int(LibNodeImported));
        QCOMPARE(beta.companyName, QStringLiteral("Beta"));
        QCOMPARE(beta.version, QStringLiteral("2.0"));

        // Removing one library keeps the category with the other's entries;
        // removing the last drops the category.
        p->libraryRemoved("beta", "MORE", "2.0");
        QCOMPARE(tools->childCount(), 3);
        p->libraryRemoved("Acme", "Motion", "1.0");
        QVERIFY(!topLevel(*p, "Acme tools"));
        QVERIFY(p->getManager()->getExternImportLibList().isEmpty());
    }

    void addingAnInstalledLibraryRecordsIt()
    {
        auto p = panel();
        p->showLibItem(true, LdLanguage);
        QSignalSpy updated(p.get(), &LibManagerViewer::updateLibInfoSignal);
        p->addExternImportLibSlot(userPath("lib/none.json"));
        QCOMPARE(updated.count(), 0);
        installAcme();
        p->addExternImportLibSlot(userPath(installedRelative("Acme", "Motion", "1.0")));
        QCOMPARE(updated.count(), 1);
        QVERIFY(topLevel(*p, "Acme tools"));
        QVERIFY(store()->getLibraryInfo(DeviceName, "acme", "motion", QString()));
        p->addLibInfo();
        const auto standard = store()->getLibraryInfo(DeviceName, "Tarsel", "QD208", QString());
        QVERIFY(standard);
        QCOMPARE(standard->systemLibrary, QStringLiteral("true"));
        LibManager::LibType lib;
        QVERIFY(p->getLibInfo("tarsel", "qd208", lib));
        QCOMPARE(lib.version, QStringLiteral("V1.0"));
        QVERIFY(p->getLibInfo("ACME", "Motion", lib));
        QCOMPARE(lib.libTypeName, QStringLiteral("Acme tools"));
        QVERIFY(!p->getLibInfo("Other", "Motion", lib));
    }

    void search_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("palette and entries, any case") << "co"
                                                       << QStringList{"Contact", "Close Contact", "Rising edge contact",
                                                                      "Falling edge contact", "Coil", "Close Coil",
                                                                      "Set coil", "Reset coil", "Parallel Contact"};
        QTest::newRow("entries") << "mc_res" << QStringList{"MC_Reset"};
        QTest::newRow("custom library") << "motor" << QStringList{"FB_MOTOR"};
        QTest::newRow("empty") << "" << QStringList{};
    }

    void search()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, results);
        auto p = panel();
        p->showLibItem(true, LdLanguage);
        p->searchBox()->setEditText(key);
        QCOMPARE(childTexts(p->searchNode()), results);
        p->searchBox()->setEditText(QString());
        QCOMPARE(p->searchNode()->childCount(), 0);
    }

    // A Chinese name is found by its pinyin initials; a hit of an installed
    // library carries the library's data.
    void searchByPinyinAndLibraryData()
    {
        setLanguage(1);
        installAcme();
        auto p = panel();
        p->showLibItem(true, LdLanguage);
        p->searchBox()->setEditText("acmeh");
        QCOMPARE(childTexts(p->searchNode()), QStringList{"AcmeHome"});
        const libNodeBindData hit = libNodeBindData::of(p->searchNode()->child(0));
        QCOMPARE(hit.nodeType, int(LibNodeImported));
        QCOMPARE(hit.companyName, QStringLiteral("Acme"));
        // The Chinese category and folders are no entries, but a Chinese
        // entry name is found by its initials.
        LibManager::LibType group;
        group.libTypeName = QStringLiteral("X");
        LibManager::LibTypeData chinese;
        chinese.funcName = QStringLiteral("速度控制");
        group.libTypeData = {chinese};
        p->getManager()->addUserDIYLib(group);
        p->getManager()->deleteUserDIYLib(p->customNode()->text(0));
        p->searchBox()->setEditText("sdkz");
        QCOMPARE(childTexts(p->searchNode()), QStringList{QStringLiteral("速度控制")});
        QCOMPARE(libNodeBindData::of(p->searchNode()->child(0)).nodeType, int(LibNodeGroup));
    }

    void dragKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("contact") << "Contact" << "contact";
        QTest::newRow("branch") << "Branch" << "branch";
        QTest::newRow("execute") << "Execute" << "execute";
        QTest::newRow("function block") << "Function Block" << "functionblock";
        QTest::newRow("output") << "Output" << "output";
        QTest::newRow("other case is a name") << "contact" << "contact";
        QTest::newRow("entry") << "MC_Reset" << "MC_Reset";
        QTest::newRow("custom") << "FB_MOTOR" << "FB_MOTOR";
    }

    void dragKeys()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QString got;
        CustomTreeWidget::setDragItemName(text, got);
        QCOMPARE(got, key);
    }

    // Press and release without moving: the cache signal, then the click,
    // no drag. A double click hands on the drag key.
    void pressReleaseAndDoubleClick()
    {
        auto p = panel();
        QVERIFY(showOnScreen(*p, 600));
        CustomTreeWidget* tree = p->tree();
        QTreeWidgetItem* contact = p->toolsNode()->child(1);
        const QPoint at = tree->visualItemRect(contact).center();
        QStringList order;
        connect(tree, &CustomTreeWidget::updateCustomLibCacheSignal, this, [&] { order << "cache"; });
        connect(tree, &CustomTreeWidget::customTreeWidgetClickSignal, this,
                [&](QTreeWidgetItem* item, QString text) { order << "click " + text + " " + item->text(0); });
        QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(tree->currentKey(), QStringLiteral("contact"));
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(order, (QStringList{"cache", "click Contact Contact"}));
        QVERIFY(tree->findChildren<QDrag*>().isEmpty());
        QSignalSpy doubled(p.get(), &LibManagerViewer::customTreeWidgetDoubleClickSignal);
        tree->setCurrentItem(contact);
        emit tree->itemDoubleClicked(contact, 0);
        QCOMPARE(doubled.count(), 1);
        QCOMPARE(doubled.first().first().toString(), QStringLiteral("contact"));
        QCOMPARE(order.last(), QStringLiteral("cache"));
    }

    // A move of at least the drag distance with the left button held starts
    // one drag carrying the key; shorter moves and later moves start none.
    void dragCarriesTheKey()
    {
        auto p = panel();
        QVERIFY(showOnScreen(*p, 600));
        CustomTreeWidget* tree = p->tree();
        const QPoint at = tree->visualItemRect(p->toolsNode()->child(1)).center();
        QStringList payloads;
        QSet<QDrag*> seen; // an ended drag may still wait for its deletion
        auto move = [&](int dx) {
            // Read the drag's data while it runs, then end it.
            QTimer::singleShot(0, this, [&] {
                for (QDrag* drag : tree->findChildren<QDrag*>()) {
                    if (drag->mimeData() && !seen.contains(drag))
                        payloads << QString::fromUtf8(drag->mimeData()->data(CustomTreeWidget::dragKeyMimeType()))
                                        + "|" + drag->mimeData()->text();
                    seen.insert(drag);
                }
                QDrag::cancel();
            });
            QMouseEvent event(QEvent::MouseMove, at + QPoint(dx, 0), tree->viewport()->mapToGlobal(at + QPoint(dx, 0)),
                              Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tree->viewport(), &event);
        };
        QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
        move(QApplication::startDragDistance() - 1);
        QVERIFY(payloads.isEmpty());
        QVERIFY(tree->findChildren<QDrag*>().isEmpty());
        move(QApplication::startDragDistance());
        QTRY_COMPARE_WITH_TIMEOUT(payloads.size(), 1, 5000);
        QCOMPARE(payloads.first(), QStringLiteral("contact| "));
        move(3 * QApplication::startDragDistance());
        quietPeriod(50);
        QCOMPARE(payloads.size(), 1);
    }

    void removeLibraryOnlyOnImportedEntries()
    {
        installAcme();
        auto p = panel();
        QVERIFY(showOnScreen(*p, 900));
        CustomTreeWidget* tree = p->tree();
        auto menuAt = [&](QTreeWidgetItem* item) { return tree->menuFor(tree->visualItemRect(item).center()); };
        QTreeWidgetItem* imported = topLevel(*p, "Acme tools")->child(0);
        QMenu* menu = menuAt(imported);
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Remove library"));
        QVERIFY(!menuAt(topLevel(*p, "MC")->child(2)->child(2)));
        QVERIFY(!menuAt(topLevel(*p, "MC")->child(2)));
        QVERIFY(!menuAt(p->toolsNode()->child(0)));
        QVERIFY(!menuAt(p->customNode()->child(0)));
        QSignalSpy removal(tree, &CustomTreeWidget::removeLibrarySignal);
        tree->setCurrentItem(imported);
        menu->actions().first()->trigger();
        QCOMPARE(removal.count(), 1);
        QCOMPARE(removal.first(), (QVariantList{"Acme", "Motion", "1.0"}));
    }

    // The folder look-up walks on past the start node's own subtree.
    void treeHelpers()
    {
        QTreeWidget tree;
        auto* a = new QTreeWidgetItem(&tree, {"A"});
        auto* a1 = new QTreeWidgetItem(a, {"x"});
        auto* b = new QTreeWidgetItem(&tree, {"B"});
        auto* b1 = new QTreeWidgetItem(b, {"y"});
        QCOMPARE(LibManagerViewer::findLibTree(a, "A"), a);
        QCOMPARE(LibManagerViewer::findLibTree(a, "y"), b1);
        QCOMPARE(LibManagerViewer::findLibTree(b, "x"), nullptr);
        QCOMPARE(LibManagerViewer::findLibTree(nullptr, "x"), nullptr);
        QCOMPARE(LibManagerViewer::findLibTree(a, QString()), nullptr);
        QCOMPARE(LibManagerViewer::createLibTree(a, QString()), nullptr);
        QTreeWidgetItem* folder = LibManagerViewer::createLibTree(a1, "f");
        QCOMPARE(folder->parent(), a1);
        QCOMPARE(libNodeBindData::of(folder).nodeType, int(LibNodeGroup));
        QCOMPARE(libNodeBindData::of(folder).nodeName, QStringLiteral("f"));
        QList<QTreeWidgetItem*> leaves;
        LibManagerViewer::getChildItems(a, leaves);
        LibManagerViewer::getChildItems(b, leaves);
        QCOMPARE(leaves, (QList<QTreeWidgetItem*>{folder, b1}));
        leaves.clear();
        LibManagerViewer::getChildItems(new QTreeWidgetItem(&tree, {"lonely"}), leaves);
        QVERIFY(leaves.isEmpty());
    }

    // A press on a custom entry refreshes the catalogue from the project,
    // so a drag hands the editor the POU's current pins.
    void pressOnACustomEntryRefreshesItsPins()
    {
        auto p = panel();
        QVERIFY(showOnScreen(*p, 600));
        const auto motor = store()->getPou(DeviceName, "fb_motor");
        QVERIFY(motor);
        motor->variables.addVariable(variable("Extra", "VAR_INPUT", "INT"), -1);
        QVERIFY(!pinsOf(p->getFunctionDataByName("FB_MOTOR")).contains("Input Extra INT"));
        QTreeWidgetItem* item = p->customNode()->child(0);
        p->tree()->scrollToItem(item);
        QTest::mousePress(p->tree()->viewport(), Qt::LeftButton, {}, p->tree()->visualItemRect(item).center());
        QCOMPARE(p->tree()->currentKey(), QStringLiteral("FB_MOTOR"));
        QVERIFY(pinsOf(p->getFunctionDataByName("FB_MOTOR")).contains("Input Extra INT"));
        QTest::mouseRelease(p->tree()->viewport(), Qt::LeftButton, {}, p->tree()->visualItemRect(item).center());
    }

    // An installed library's entry shows the page installed with it, also
    // from the search results.
    void helpPageOfAnInstalledEntry()
    {
        installAcme();
        QVERIFY(writeUserFile("lib/Acme/Motion/1.0/Default/AcmeHome/AcmeHome.html", "<p>home</p>"));
        auto p = panel();
        p->show();
        p->showLibItem(true, LdLanguage);
        QTreeWidgetItem* tools = topLevel(*p, "Acme tools");
        QTreeWidgetItem* home = tools->child(childTexts(tools).indexOf("AcmeHome"));
        p->customTreeWidgetClickSlot(home, home->text(0));
        QVERIFY(p->helpView()->isVisibleTo(p.get()));
        p->showUrl(QString());
        p->searchBox()->setEditText("acmehome");
        p->customTreeWidgetClickSlot(p->searchNode()->child(0), "AcmeHome");
        QVERIFY(p->helpView()->isVisibleTo(p.get()));
        QVERIFY(p->helpView()->toPlainText().contains("home"));
    }

    void searchTermsKeptOnce()
    {
        AutoComboBox box;
        box.setEditText("Reset");
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(&box, &out);
        box.setEditText("RESET");
        QApplication::sendEvent(&box, &out);
        box.setEditText("");
        QApplication::sendEvent(&box, &out);
        box.setEditText("stop");
        QApplication::sendEvent(&box, &out);
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.itemText(0), QStringLiteral("stop"));
        QCOMPARE(box.itemText(1), QStringLiteral("Reset"));
    }

    void helpPageOfAClickedEntry()
    {
        QVERIFY(writeUserFile("html/MC/Administrative/MC_Reset/MC_Reset.html", "<table><tr><td>Reset</td></tr></table>"));
        auto p = panel();
        p->show();
        p->showLibItem(true, LdLanguage);
        QTreeWidgetItem* reset = topLevel(*p, "MC")->child(2)->child(2);
        p->customTreeWidgetClickSlot(reset, reset->text(0));
        QVERIFY(p->helpView()->isVisibleTo(p.get()));
        QCOMPARE(QFileInfo(p->helpView()->source().toLocalFile()).canonicalFilePath(),
                 QFileInfo(userPath("html/MC/Administrative/MC_Reset/MC_Reset.html")).canonicalFilePath());
        QVERIFY(p->helpView()->toPlainText().contains("Reset"));
        // A folder has no page: the view hides.
        p->customTreeWidgetClickSlot(reset->parent(), reset->parent()->text(0));
        QVERIFY(!p->helpView()->isVisibleTo(p.get()));
        // The same entry among the search results shows the same page.
        p->searchBox()->setEditText("MC_Reset");
        p->customTreeWidgetClickSlot(p->searchNode()->child(0), "MC_Reset");
        QVERIFY(p->helpView()->isVisibleTo(p.get()));
        p->setAxWidgetEnable(false);
        QVERIFY(!p->helpView()->isVisibleTo(p.get()));
    }

    void helpLinks()
    {
        auto p = panel();
        QVERIFY(writeUserFile("html/MC/Administrative/MC_Reset/MC_Reset.html", "x"));
        QCOMPARE(p->getFunctionHelpLink("mc_reset"), QString());
        QCOMPARE(p->getFunctionHelpLink("MC_Reset"), QStringLiteral("MC/Administrative/MC_Reset/MC_Reset.html"));
        QVERIFY(writeUserFile("html/MC/Administrative/mc_reset/mc_reset.html", "x"));
        QCOMPARE(p->getFunctionHelpLink("mc_reset"), QStringLiteral("MC/Administrative/mc_reset/mc_reset.html"));
        QCOMPARE(p->getFunctionHelpLink("FB_MOTOR"), QString());
        QVERIFY(p->getFunctionDetailsByName("mc_reset").isEmpty());
        QVERIFY(!p->getFunctionDetailsByName("MC_Reset").isEmpty());
        QVERIFY(!LibManagerViewer::jumpFunctionHelpLink(QString()));
        QVERIFY(!LibManagerViewer::jumpFunctionHelpLink("MC/none.html"));
    }

    // Page paths built from installed names never leave the help folders.
    void helpPathsStayInsideTheirFolders()
    {
        QVERIFY(writeUserFile("secret/v/Default/x/x.html", "secret"));
        QVERIFY(writeUserFile("html/ok/ok.html", "ok"));
        auto p = panel();
        p->show();
        p->showLibItem(true, LdLanguage);
        auto* item = new QTreeWidgetItem(p->customNode(), {"x"});
        libNodeBindData::set(item, LibNodeImported, "..", "secret", "v");
        p->customTreeWidgetClickSlot(item, "x");
        QVERIFY(!p->helpView()->isVisibleTo(p.get()));
        QVERIFY(ZELLibManage::LibHelpPages::find("html", "../secret/v/Default/x/x.html").isEmpty());
        QVERIFY(!ZELLibManage::LibHelpPages::find("html", "ok/ok.html").isEmpty());
        QVERIFY(ZELLibManage::LibHelpPages::find("html", "ok").isEmpty());
        // A link out of the folder counts as missing too.
        QVERIFY(QFile::link(userPath("secret/v/Default/x/x.html"), userPath("html/ok/link.html")));
        QVERIFY(ZELLibManage::LibHelpPages::find("html", "ok/link.html").isEmpty());
    }
};

QTEST_MAIN(TestLibTree)
#include "tst_libpanel.moc"

// The device description tool: the drag payload, the palette's presses,
// drops on the integration tree, the current-node hand-over, the display
// with its XML view, and the export of the derived description.

#include "busmastersource.h"
#include "configtoollauncher.h"
#include "configtoolmainwindow.h"
#include "deviceconfigurationviewer.h"
#include "displaywidget.h"
#include "dragtreewidget.h"
#include "droptreewidget.h"
#include "namedragformat.h"
#include "sectioncodeeditor.h"

#include "devicelibraryroots.h"
#include "devicelistmanager.h"
#include "hardwareconfiguration.h"
#include "parser/xmlparser.h"
#include "store/messagesink.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ZELCONFIG;
using ZELStudio::HardwareConfiguration;

namespace {

// The palette with the drag captured instead of run.
class RecordingPalette : public DragTreeWidget
{
public:
    RecordingPalette() : DragTreeWidget(nullptr) {}
    QStringList draggedNames;
    QList<QByteArray> payloads;
    QPoint hotSpot;
    QSize pixmapSize;

protected:
    void runDrag(QMimeData* data, const QPixmap& pixmap, const QPoint& spot) override
    {
        payloads << data->data(QStringLiteral("Data/name"));
        draggedNames << NameDragFormat::decode(payloads.last());
        hotSpot = spot;
        pixmapSize = pixmap.size();
        delete data;
    }
};

// The integration tree with scripted file answers.
class ScriptedDropTree : public DropTreeWidget
{
public:
    using DropTreeWidget::DropTreeWidget;
    QString answer;
    int asked = 0;

protected:
    QString askDeviceFilePath() override
    {
        ++asked;
        return answer;
    }
};

std::shared_ptr<ZELStudio::Parameter> parameterNamed(const QString& name)
{
    auto parameter = std::make_shared<ZELStudio::Parameter>();
    parameter->name = name;
    parameter->parameterId = QStringLiteral("1");
    parameter->type = QStringLiteral("std:BOOL");
    return parameter;
}

std::shared_ptr<ZELStudio::ParameterSection> sectionWith(const QString& name, const QStringList& parameters)
{
    auto section = std::make_shared<ZELStudio::ParameterSection>();
    section->name = name;
    for (const QString& parameter : parameters)
        section->addParameter(parameterNamed(parameter));
    return section;
}

std::shared_ptr<ZELStudio::Connector> connectorWith(const QString& interface,
                                                    QVector<std::shared_ptr<ZELStudio::ParameterSection>> sections)
{
    auto connector = std::make_shared<ZELStudio::Connector>();
    connector->connectorInterface = interface;
    connector->moduleType = QStringLiteral("1");
    connector->role = QStringLiteral("parent");
    for (const auto& section : sections)
        connector->hostParameterSet.addParameterSection(section);
    return connector;
}

// A PLC description whose "Common.PLC" connector lists these bus parameters.
std::shared_ptr<HardwareConfiguration> plcWithBuses(const QStringList& buses)
{
    auto plc = std::make_shared<HardwareConfiguration>();
    plc->name = QStringLiteral("PLC");
    plc->device.identification.type = QStringLiteral("4096");
    plc->device.identification.id = QStringLiteral("1");
    plc->device.identification.version = QStringLiteral("1.0.0.0");
    plc->device.info.name = QStringLiteral("VP500");
    plc->device.addConnector(connectorWith(QStringLiteral("Common.PLC"),
                                           {sectionWith(QStringLiteral("BusConfigInfo"), buses)}));
    return plc;
}

std::shared_ptr<HardwareConfiguration> masterNamed(const QString& model, const QString& folder = QString())
{
    auto master = std::make_shared<HardwareConfiguration>();
    master->device.info.name = model;
    master->device.identification.type = QStringLiteral("50101");   // a Modbus RTU master
    master->devicePath = folder;
    master->device.addConnector(connectorWith(
        QStringLiteral("Common.Bus"),
        {sectionWith(QStringLiteral("MasterStationConfig"), {"Baud"}), sectionWith(QStringLiteral("DeviceStatus"), {"T"})}));
    return master;
}

QStringList busNames(const HardwareConfiguration& description)
{
    QStringList names;
    for (const auto& connector : description.device.connectors)
        for (const auto& section : connector->hostParameterSet.sections)
            if (section->name == QLatin1String("BusConfigInfo") && connector->connectorInterface == "Common.PLC") {
                for (const auto& parameter : section->parameters)
                    names << parameter->name;
                return names;
            }
    return names;
}

void dropName(QWidget* tree, QMimeData* data)
{
    // A drop reaches the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree, &drop);
    delete data;
}

void pressOn(QTreeWidget* tree, const QPoint& pos, Qt::MouseButton button)
{
    QTest::mousePress(tree->viewport(), button, Qt::NoModifier, pos);
    QTest::mouseRelease(tree->viewport(), button, Qt::NoModifier, pos);
}

// What the launcher needs of the main window's registry and project tree.
struct FakeRegistry
{
    QMap<int, QAction*> actions;
    void registerAction(int id, QAction* action) { actions.insert(id, action); }
};

struct TreeWithMasters
{
    std::shared_ptr<HardwareConfiguration> master;
    QStringList asked;
    std::shared_ptr<HardwareConfiguration> getBusMasterConfiguration(const QString& bus, const QString& name)
    {
        asked << bus + "/" + name;
        return master;
    }
};

struct TreeWithoutMasters
{
};

} // namespace

class TestConfigTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_sink = std::make_shared<ZELStudio::HeadlessMessageSink>();
        ZELStudio::ProjectMessages::setSink(m_sink);
    }
    void init() { m_sink->clear(); }

    void nameDragPayload_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("RS232") << QStringLiteral("RS232")
                               << QByteArray::fromHex("0000000a00520053003200330032");
        QTest::newRow("empty") << QString("") << QByteArray::fromHex("00000000");
        QTest::newRow("null") << QString() << QByteArray::fromHex("ffffffff");
    }
    void nameDragPayload()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, payload);
        QCOMPARE(NameDragFormat::encode(name), payload);
        QCOMPARE(NameDragFormat::decode(payload), name);
        QCOMPARE(NameDragFormat::decode(payload).isNull(), name.isNull());
    }

    void paletteContent()
    {
        RecordingPalette palette;
        palette.init();
        palette.init();
        QCOMPARE(palette.headerItem()->text(0), QStringLiteral("可选功能"));
        QCOMPARE(palette.topLevelItemCount(), 2);
        QCOMPARE(palette.topLevelItem(0)->text(0), QStringLiteral("Com"));
        QCOMPARE(palette.topLevelItem(0)->childCount(), 2);
        QCOMPARE(palette.topLevelItem(0)->child(1)->text(0), QStringLiteral("RS485"));
        QCOMPARE(palette.topLevelItem(1)->child(0)->text(0), QStringLiteral("Ethernet"));
        QVERIFY(palette.topLevelItem(1)->isExpanded());
    }

    void palettePress_data()
    {
        QTest::addColumn<QString>("target"); // "top:i" or "child:i:j" or "empty"
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("dragged");
        QTest::addColumn<bool>("selectsTarget");
        QTest::newRow("RS232 drags its name") << "child:0:0" << int(Qt::LeftButton) << QStringList{"RS232"} << true;
        QTest::newRow("Ethernet entry drags") << "child:1:0" << int(Qt::LeftButton) << QStringList{"Ethernet"}
                                              << true;
        QTest::newRow("category Com selects only") << "top:0" << int(Qt::LeftButton) << QStringList{} << true;
        QTest::newRow("top Ethernet selects only") << "top:1" << int(Qt::LeftButton) << QStringList{} << true;
        QTest::newRow("right button never drags") << "child:0:0" << int(Qt::RightButton) << QStringList{} << true;
        QTest::newRow("empty space changes nothing") << "empty" << int(Qt::LeftButton) << QStringList{} << false;
    }
    void palettePress()
    {
        QFETCH(QString, target);
        QFETCH(int, button);
        QFETCH(QStringList, dragged);
        QFETCH(bool, selectsTarget);

        RecordingPalette palette;
        palette.init();
        palette.resize(300, 400);
        palette.show();
        QVERIFY(QTest::qWaitForWindowExposed(&palette));
        QTreeWidgetItem* before = palette.topLevelItem(0)->child(1); // RS485
        palette.setCurrentItem(before);

        QTreeWidgetItem* item = nullptr;
        QPoint pos(10, palette.viewport()->height() - 5);
        const QStringList parts = target.split(':');
        if (parts[0] == "top")
            item = palette.topLevelItem(parts[1].toInt());
        else if (parts[0] == "child")
            item = palette.topLevelItem(parts[1].toInt())->child(parts[2].toInt());
        if (item)
            pos = palette.visualItemRect(item).center();
        pressOn(&palette, pos, Qt::MouseButton(button));

        QCOMPARE(palette.draggedNames, dragged);
        if (dragged == QStringList{"RS232"})
            QCOMPARE(palette.payloads.first(), QByteArray::fromHex("0000000a00520053003200330032"));
        if (!dragged.isEmpty()) {
            QCOMPARE(palette.hotSpot, QPoint(palette.pixmapSize.width() / 2, palette.pixmapSize.height() / 2));
            QVERIFY(!palette.pixmapSize.isEmpty());
        }
        if (selectsTarget) {
            QCOMPARE(palette.currentItem(), item);
        } else {
            QCOMPARE(palette.currentItem(), before);
            QCOMPARE(palette.selectedItems(), QList<QTreeWidgetItem*>{before});
            QVERIFY(!palette.pressedItem());
        }
    }

    void dropBuildsNodes()
    {
        auto masters = std::make_shared<MapBusMasterSource>();
        auto rs232 = masterNamed(QStringLiteral("Modbus_RTU_Master"));
        masters->insert(QStringLiteral("RS232"), QStringLiteral("master"), rs232);

        ScriptedDropTree tree(nullptr, plcWithBuses({}));
        tree.setBusMasterSource(masters);
        QCOMPARE(tree.headerItem()->text(0), QStringLiteral("当前硬件组态"));

        dropName(tree.viewport(), NameDragFormat::createMimeData(QStringLiteral("RS232")));
        dropName(tree.viewport(), NameDragFormat::createMimeData(QStringLiteral("rs232")));  // not a bus name
        dropName(tree.viewport(), NameDragFormat::createMimeData(QStringLiteral("RS485")));  // no master known
        auto* foreign = new QMimeData;
        foreign->setText(QStringLiteral("RS232"));
        dropName(tree.viewport(), foreign);                                                  // refused

        QCOMPARE(tree.topLevelItemCount(), 3);
        const DragNodeStruct node = DropTreeWidget::nodeData(tree.topLevelItem(0));
        auto* page = qobject_cast<ZELStudio::DeviceConfigurationViewer*>(node.page);
        QVERIFY(page);
        QCOMPARE(page->getHardwareConfiguration(), rs232);
        QCOMPARE(page->rowKeys(), QStringList({"MasterStationConfig", "DeviceDiagnose", "DeviceStatus", "DeviceInfo"}));
        QVERIFY(!page->refactorState());
        QCOMPARE(node.configuration.device.info.name, QStringLiteral("Modbus_RTU_Master"));
        // A copy: changing the master afterwards does not reach the node.
        rs232->device.info.name = QStringLiteral("changed");
        QCOMPARE(DropTreeWidget::nodeData(tree.topLevelItem(0)).configuration.device.info.name,
                 QStringLiteral("Modbus_RTU_Master"));
        for (int i : {1, 2}) {
            QVERIFY(!DropTreeWidget::nodeData(tree.topLevelItem(i)).page);
            QVERIFY(!tree.topLevelItem(i)->data(0, Qt::UserRole).isValid());
        }
    }

    void currentNodeIsHandedOver()
    {
        auto masters = std::make_shared<MapBusMasterSource>();
        masters->insert("ethernet", "Master", masterNamed("ModbusTCP_Master"));
        auto tree = std::make_unique<ScriptedDropTree>(nullptr, plcWithBuses({}));
        tree->setBusMasterSource(masters);
        tree->addNode("Ethernet");
        tree->addNode("Other");

        QList<QWidget*> pages;
        connect(tree.get(), &DropTreeWidget::projectTreeItemDoubleClicked, this,
                [&pages](DragNodeStruct& node) { pages << node.page; });
        tree->setCurrentItem(tree->topLevelItem(0));
        tree->setCurrentItem(tree->topLevelItem(1));
        tree->setCurrentItem(tree->topLevelItem(0));
        QCOMPARE(pages.size(), 3);
        QVERIFY(pages[0]);
        QCOMPARE(pages[2], pages[0]);
        QVERIFY(!pages[1]);

        tree->setCurrentItem(nullptr);
        QCOMPARE(pages.size(), 3);
        // Emptying the tree on destruction emits nothing and deletes the pages.
        QPointer<QWidget> page = pages[0];
        tree.reset();
        QCOMPARE(pages.size(), 3);
        QVERIFY(page.isNull());
    }

    void keepBusParameters_data()
    {
        QTest::addColumn<QStringList>("section");
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("filter") << QStringList{"RS232", "RS485", "Ethernet"} << QStringList{"RS485"}
                                << QStringList{"RS485"};
        QTest::newRow("two nodes of a name keep one parameter")
            << QStringList{"RS232", "RS485"} << QStringList{"RS232", "RS232"} << QStringList{"RS232"};
        QTest::newRow("case-sensitive") << QStringList{"rs232", "RS232"} << QStringList{"RS232"}
                                        << QStringList{"RS232"};
        QTest::newRow("all named: unchanged") << QStringList{"RS232", "Ethernet"}
                                              << QStringList{"Ethernet", "RS232", "X"}
                                              << QStringList{"RS232", "Ethernet"};
        QTest::newRow("none named: empty") << QStringList{"RS232", "RS485"} << QStringList{"CAN"} << QStringList{};
        QTest::newRow("order of the section") << QStringList{"A", "B", "C", "D"} << QStringList{"D", "B"}
                                              << QStringList{"B", "D"};
    }
    void keepBusParameters()
    {
        QFETCH(QStringList, section);
        QFETCH(QStringList, nodes);
        QFETCH(QStringList, kept);
        auto plc = plcWithBuses(section);
        DropTreeWidget::keepBusParameters(*plc, nodes);
        QCOMPARE(busNames(*plc), kept);
    }

    void onlyFirstConnectorAndSectionAreFiltered()
    {
        auto plc = plcWithBuses({"RS232", "RS485"});
        plc->device.connectors[0]->hostParameterSet.addParameterSection(
            sectionWith("BusConfigInfo", {"RS232", "RS485"}));
        plc->device.addConnector(connectorWith("Common.PLC", {sectionWith("BusConfigInfo", {"RS232", "RS485"})}));
        DropTreeWidget::keepBusParameters(*plc, {"RS232"});
        QCOMPARE(plc->device.connectors[0]->hostParameterSet.sections[0]->parameters.size(), size_t(1));
        QCOMPARE(plc->device.connectors[0]->hostParameterSet.sections[1]->parameters.size(), size_t(2));
        QCOMPARE(plc->device.connectors[1]->hostParameterSet.sections[0]->parameters.size(), size_t(2));

        // No "Common.PLC" first: a later connector of another interface is
        // not searched for the section; a first one without the section
        // leaves the rest alone.
        auto other = plcWithBuses({"RS232"});
        other->device.connectors[0]->hostParameterSet.sections[0]->name = "Other";
        other->device.addConnector(connectorWith("Common.PLC", {sectionWith("BusConfigInfo", {"RS232"})}));
        DropTreeWidget::keepBusParameters(*other, {});
        QCOMPARE(other->device.connectors[1]->hostParameterSet.sections[0]->parameters.size(), size_t(1));
    }

    void exportWritesDerivedDescription()
    {
        QTemporaryDir dir;
        auto tool = plcWithBuses({"RS232", "rs232", "RS485", "Ethernet"});
        auto masters = std::make_shared<MapBusMasterSource>();
        masters->insert("rs232", "master", masterNamed("Modbus_RTU_Master"));
        ScriptedDropTree tree(nullptr, tool);
        tree.setBusMasterSource(masters);

        tree.deviceIntegrate(); // empty tree: not even the dialog
        QCOMPARE(tree.asked, 0);

        tree.addNode("RS232");
        tree.addNode("Ethernet");
        tree.answer.clear(); // cancel
        tree.deviceIntegrate();
        QCOMPARE(tree.asked, 1);
        QVERIFY(QDir(dir.path()).isEmpty());

        tree.answer = dir.filePath("newDevice.xml");
        tree.deviceIntegrate();
        QVERIFY(m_sink->texts().isEmpty());
        ZELStudio::XmlParser parser;
        QVERIFY(parser.open(tree.answer));
        auto read = std::make_shared<HardwareConfiguration>();
        QVERIFY(parser.parse(read));
        QCOMPARE(busNames(*read), QStringList({"RS232", "Ethernet"}));
        // The tool's own configuration is unchanged.
        QCOMPARE(busNames(*tool), QStringList({"RS232", "rs232", "RS485", "Ethernet"}));
    }

    void exportFailures()
    {
        // A write that fails says so and leaves the configuration whole.
        auto tool = plcWithBuses({"RS232", "RS485"});
        ScriptedDropTree tree(nullptr, tool);
        tree.setBusMasterSource(std::make_shared<MapBusMasterSource>());
        tree.addNode("RS232");
        tree.answer = QStringLiteral("/nonexistent-folder/for/sure/newDevice.xml");
        tree.deviceIntegrate();
        QCOMPARE(m_sink->messages(), QStringList({QStringLiteral("|生成设备描述文件失败。")}));
        QCOMPARE(busNames(*tool), QStringList({"RS232", "RS485"}));

        // Without a standard configuration: a message, no dialog, no file.
        m_sink->clear();
        ScriptedDropTree bare(nullptr, nullptr);
        bare.setBusMasterSource(std::make_shared<MapBusMasterSource>());
        bare.addNode("RS232");
        QTemporaryDir dir;
        bare.answer = dir.filePath("newDevice.xml");
        bare.deviceIntegrate();
        QCOMPARE(bare.asked, 0);
        QCOMPARE(m_sink->texts().size(), 1);
        QVERIFY(!QFile::exists(bare.answer));
    }

    void displayShowsPageAndXml()
    {
        QTemporaryDir dir;
        QFile xml(dir.filePath("device.xml"));
        QVERIFY(xml.open(QIODevice::WriteOnly));
        xml.write("<Device>\n  <Section>MasterStationConfig</Section>\n  <Name>DeviceStatus</Name>\n</Device>\n");
        xml.write(QByteArray("\0tail", 5));
        xml.close();

        DisplayWidget display;
        QCOMPARE(display.orientation(), Qt::Vertical);
        DragNodeStruct empty;
        display.showProjectItem(empty);
        QCOMPARE(display.count(), 0);

        auto master = masterNamed("Modbus_RTU_Master", dir.path());
        auto* page = new ZELStudio::DeviceConfigurationViewer(master, nullptr, QString(), nullptr);
        DragNodeStruct node{page, *master};
        display.showProjectItem(node);
        QCOMPARE(display.count(), 2);
        QCOMPARE(display.widget(0), page);
        QCOMPARE(display.widget(1), display.codeView());
        QVERIFY(display.codeView()->toPlainText().endsWith("</Device>\n"));
        QVERIFY(!display.codeView()->toPlainText().contains("tail"));

        // The same node again: splitter unchanged, text reloaded.
        display.codeView()->setPlainText("stale");
        display.showProjectItem(node);
        QCOMPARE(display.count(), 2);
        QCOMPARE(display.widget(0), page);
        QVERIFY(display.codeView()->toPlainText().startsWith("<Device>"));

        // Picking a page marks the line of its key.
        page->clickItem("devicestatus");
        QCOMPARE(page->currentRowKey(), QStringLiteral("DeviceStatus"));
        QCOMPARE(display.codeView()->textCursor().selectedText(), QStringLiteral("DeviceStatus"));
        QCOMPARE(display.codeView()->sectionHighlights().size(), 1);
        const auto mark = display.codeView()->sectionHighlights().first();
        QVERIFY(mark.format.property(QTextFormat::FullWidthSelection).toBool());
        QVERIFY(!mark.cursor.hasSelection());
        QCOMPARE(mark.cursor.blockNumber(), 2);

        // Another node's page replaces the first, which leaves the splitter.
        auto* second = new ZELStudio::DeviceConfigurationViewer(master, nullptr, QString(), nullptr);
        DragNodeStruct other{second, *master};
        display.showProjectItem(other);
        QCOMPARE(display.count(), 2);
        QCOMPARE(display.widget(0), second);
        QVERIFY(!page->parent());
        QVERIFY(page->isHidden());
        delete page;
        // A file that cannot be read leaves the view empty.
        DragNodeStruct missing{second, *masterNamed("x", dir.filePath("nowhere"))};
        display.showProjectItem(missing);
        QVERIFY(display.codeView()->toPlainText().isEmpty());
        delete second; // its node would own it
        QCOMPARE(display.count(), 1);
    }

    void loadCodePaths()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("a.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abs");
        file.close();
        DisplayWidget display;
        QCOMPARE(display.loadCode(dir.filePath("a.xml")), QStringLiteral("abs"));
        QCOMPARE(display.loadCode(dir.filePath("missing.xml")), QString());
    }

    void windowWiring()
    {
        auto masters = std::make_shared<MapBusMasterSource>();
        masters->insert("rs485", "master", masterNamed("Modbus_RTU_Master"));
        auto* window = new ConfigToolMainWindow(nullptr, plcWithBuses({"RS485"}), nullptr, masters);
        QCOMPARE(window->windowTitle(), QStringLiteral("ConfigTool"));
        QCOMPARE(window->size(), QSize(1200, 900));
        QCOMPARE(window->windowModality(), Qt::WindowModal);
        QVERIFY(!window->styleSheet().isEmpty());
        QCOMPARE(window->menuBar()->actions().size(), 1);
        QCOMPARE(window->exportAction()->text(), QStringLiteral("生成设备描述文件..."));
        QVERIFY(window->exportAction()->shortcut().isEmpty());

        window->dropTree()->addNode("RS485");
        window->dropTree()->setCurrentItem(window->dropTree()->topLevelItem(0));
        QCOMPARE(window->display()->count(), 2);
        QCOMPARE(window->display()->widget(0), DropTreeWidget::nodeData(window->dropTree()->topLevelItem(0)).page);

        // Exit closes the tool only.
        window->show();
        QPointer<ConfigToolMainWindow> guard(window);
        window->exitAction()->trigger();
        QVERIFY(!window->isVisible());
        delete window; // pages shown in the display go with their nodes
        QVERIFY(guard.isNull());
    }

    void launcherRegistersAndOpensTheTool()
    {
        FakeRegistry registry;
        QWidget owner;
        QMenu menu;
        TreeWithMasters tree;
        tree.master = masterNamed("Modbus_RTU_Master");
        auto standard = plcWithBuses({"RS232"});
        QAction* action = registerConfigToolAction(
            registry, &owner, [&tree] { return &tree; }, [standard] { return standard; }, &menu);
        QCOMPARE(registry.actions.value(ConfigToolActionId), action);
        QCOMPARE(menu.actions(), QList<QAction*>{action});

        const auto before = QApplication::topLevelWidgets().size();
        action->trigger();
        ConfigToolMainWindow* window = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* tool = qobject_cast<ConfigToolMainWindow*>(w))
                window = tool;
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->parent());
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(QApplication::topLevelWidgets().size() > before);
        // The tree's own bus masters are used.
        window->dropTree()->addNode("RS232");
        QCOMPARE(tree.asked, QStringList({"rs232/Master"}));
        QVERIFY(DropTreeWidget::nodeData(window->dropTree()->topLevelItem(0)).page);
        QPointer<ConfigToolMainWindow> guard(window);
        window->close();
        QTRY_VERIFY(guard.isNull());

        // A tree without the look-up falls back to the catalogue.
        TreeWithoutMasters bare;
        QVERIFY(std::dynamic_pointer_cast<CatalogueBusMasterSource>(busMasterSourceFor(&bare)));
        QVERIFY(std::dynamic_pointer_cast<TreeBusMasterSource<TreeWithMasters>>(busMasterSourceFor(&tree)));
    }

    // The installed catalogue as the source: a page per master, and the
    // XML view reads the master's own description at its absolute folder.
    void catalogueMastersEndToEnd()
    {
        ZELStudio::DeviceLibraryRoots::setRoots({QStringLiteral(VELMORA_SOURCE_DIR "/catalogue/devices")});
        ZELStudio::DeviceListManager catalogue;
        auto masters = std::make_shared<CatalogueBusMasterSource>(&catalogue);
        QVERIFY(!masters->getBusMasterConfiguration("rs232", "Master"));
        const auto rs485 = masters->getBusMasterConfiguration("RS485", "Master");
        QVERIFY(rs485);
        QCOMPARE(rs485->device.info.name, QStringLiteral("Modbus_RTU_Master"));
        QCOMPARE(masters->getBusMasterConfiguration("ethernet", "master")->device.info.name,
                 QStringLiteral("ModbusTCP_Master"));

        ConfigToolMainWindow window(nullptr, plcWithBuses({"RS485"}), nullptr, masters);
        QTreeWidgetItem* node = window.dropTree()->addNode("RS485");
        QTreeWidgetItem* bare = window.dropTree()->addNode("RS232"); // no master installed: text only
        QVERIFY(!bare->data(0, Qt::UserRole).isValid());
        window.dropTree()->setCurrentItem(node);
        const QString xml = window.display()->codeView()->toPlainText();
        QVERIFY(QFileInfo(rs485->devicePath).isAbsolute());
        QVERIFY(xml.contains("Modbus_RTU_Master"));
        auto* page = qobject_cast<ZELStudio::DeviceConfigurationViewer*>(DropTreeWidget::nodeData(node).page);
        // A Modbus RTU master (50105): its pages by type code, the first
        // visible one selected; picking a row hands its key to the display.
        QVERIFY(page);
        QCOMPARE(page->rowKeys(), QStringList({"MasterStationConfig", "BroadcastCommConfig", "DeviceDiagnose",
                                               "DeviceIOMapping", "DeviceStatus", "DeviceInfo"}));
        QCOMPARE(page->currentRowKey(), QStringLiteral("MasterStationConfig"));
        QSignalSpy picked(page, &ZELStudio::DeviceConfigurationViewer::clickItemString);
        page->clickItem(QStringLiteral("deviceinfo"));
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().first().toString(), QStringLiteral("DeviceInfo"));
        ZELStudio::DeviceLibraryRoots::resetRoots();
    }

    void busMasterKeysIgnoreCase()
    {
        MapBusMasterSource masters;
        auto master = masterNamed("M");
        masters.insert("RS485", "Master", master);
        masters.insert("rs232", "master", nullptr);
        QCOMPARE(masters.getBusMasterConfiguration("rs485", "MASTER"), master);
        QVERIFY(!masters.getBusMasterConfiguration("rs232", "master"));
        QVERIFY(!masters.getBusMasterConfiguration("ethernet", "master"));
    }

private:
    std::shared_ptr<ZELStudio::HeadlessMessageSink> m_sink;
};

QTEST_MAIN(TestConfigTool)
#include "tst_configtool.moc"

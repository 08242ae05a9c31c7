// The device commands of the project tree: a drive's function items with
// their progress and axis numbering, the online state icons of a device's
// items, and the axes, cams and symbol configurations of a motion
// controller.

#include "blackboxfunctionview.h"
#include "treefixture.h"

#include "axisfunctionview.h"
#include "basejogfunctionview.h"
#include "iofunctionview.h"
#include "camstructure.h"
#include "camviewer.h"
#include "connector.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "deviceparameterdownload.h"
#include "devicelibraryroots.h"
#include "devicelibrarywriter.h"
#include "devicelistmanager.h"
#include "diagnosticmanager.h"
#include "logtext.h"
#include "log/log.h"
#include "qsingleton.h"
#include "symbolconfig.h"
#include "zelconfig.h"
#include "zelprojecttreeviewer.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

namespace {

bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0;
}

// A drive function description of the catalogue whose connectors list the
// given functions (each shown).
QString functionXml(int type, const QString& id, const QString& version, const QList<int>& nested)
{
    QString connectors;
    for (int function : nested)
        connectors += QStringLiteral("<Connector moduleType=\"%1\" interface=\"Common.Local\" role=\"parent\" "
                                     "explicit=\"true\"><Slot><SlotName>F%1</SlotName><DefaultModule>"
                                     "<DeviceIdentification deviceType=\"%1\" deviceId=\"%2\" version=\"%3\"/>"
                                     "</DefaultModule></Slot></Connector>")
                          .arg(function)
                          .arg(id, version);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><DeviceDescription><Types namespace=\"local\"/>"
                          "<Device><DeviceIdentification><Type>%1</Type><Id>%2</Id><Version>%3</Version>"
                          "</DeviceIdentification><DeviceInfo><Name>%2</Name></DeviceInfo>%4</Device>"
                          "</DeviceDescription>")
        .arg(type)
        .arg(id, version, connectors);
}

std::shared_ptr<Connector> functionConnector(int type, const QString& shown, const QString& id = QString(),
                                             const QString& version = QString())
{
    auto connector = std::make_shared<Connector>();
    connector->moduleType = QString::number(type);
    connector->strexplicit = shown;
    connector->slotData->type = QString::number(type);
    connector->slotData->id = id;
    connector->slotData->version = version;
    connector->slotData->slotName = QStringLiteral("F%1").arg(type);
    return connector;
}

QStringList childTexts(QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; item && i < item->childCount(); ++i)
        texts.append(item->child(i)->text(0));
    return texts;
}

QIcon stateIcon(int state)
{
    QIcon icon;
    QSingleton<DiagnosticManager>::getInstance()->getStateIcon(state, icon);
    return icon;
}

bool shows(QTreeWidgetItem* item, const QIcon& icon)
{
    return item && !icon.isNull() && ZELProjectTreeViewer::sameStateIcon(item->icon(0), icon);
}

using Notice = QList<QVariant>;

Notice notice(const QString& device, const QString& extension, int category, int state, int station)
{
    return Notice{device, extension, category, state, station};
}

QList<Notice> notices(QSignalSpy& spy)
{
    QList<Notice> all;
    for (const auto& arguments : spy)
        all.append(arguments);
    spy.clear();
    return all;
}

QTreeWidgetItem* child(ZELProjectTreeViewer& tree, QTreeWidgetItem* parent, int kind, const QString& name)
{
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, name.section(QLatin1Char(':'), 0, 0));
    tree.setDataByTreeWidgetItem(item, kind, name, nullptr);
    return item;
}

} // namespace

class TestProjectTreeDeviceCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("tst_projecttreedevicecommands");
    std::unique_ptr<ZELProjectTreeViewer> m_tree;
    std::shared_ptr<PLCOPENProject> m_project;
    QString m_acceptedName;
    QSet<QString> m_offeredNames;

    QTreeWidgetItem* mcNode() { return m_tree->getDeviceNode(QStringLiteral("MC1")); }

    QTreeWidgetItem* axisPool()
    {
        auto configuration = TreeFixture::store()->getDevice(QStringLiteral("MC1"));
        m_tree->initAxisPoolNode(mcNode(), configuration);
        return m_tree->getNodeByType(mcNode(), AxisPoolNode);
    }

    QString axisNumber(const QString& axis)
    {
        return TreeFixture::store()->getIdentifierValue(TreeFixture::store()->getAxis(QStringLiteral("MC1"), axis),
                                                        QString(), QStringLiteral("AxisConfigParameter"),
                                                        QStringLiteral("AxisNumber"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_logDir.isValid());
        ZELLogger::initLogger(m_programName.data(), m_logDir.path());
        auto* catalogue = QSingleton<DeviceListManager>::getInstance();
        // Drive functions: an axis whose description lists itself, and jog.
        const QString axisFunction = m_dir.filePath(QStringLiteral("axisfunction.xml"));
        QVERIFY(writeFile(axisFunction, functionXml(60003, QStringLiteral("AXF"), QStringLiteral("0"), {60003})));
        QVERIFY(catalogue->parseDeviceDescribeFile(axisFunction));
        const QString jogFunction = m_dir.filePath(QStringLiteral("jogfunction.xml"));
        QVERIFY(writeFile(jogFunction, functionXml(60004, QStringLiteral("JOGF"), QStringLiteral("1"), {})));
        QVERIFY(catalogue->parseDeviceDescribeFile(jogFunction));
        const QString ioFunction = m_dir.filePath(QStringLiteral("iofunction.xml"));
        QVERIFY(writeFile(ioFunction, functionXml(60007, QStringLiteral("IOF"), QStringLiteral("0"), {})));
        QVERIFY(catalogue->parseDeviceDescribeFile(ioFunction));
        for (const char* version : {"0", "1"}) {
            const QString blackBox = m_dir.filePath(QStringLiteral("blackbox%1.xml").arg(QLatin1String(version)));
            QVERIFY(writeFile(blackBox, functionXml(60005, QStringLiteral("BBF%1").arg(QLatin1String(version)),
                                                    QLatin1String(version), {})));
            QVERIFY(catalogue->parseDeviceDescribeFile(blackBox));
        }
        // The motion controller model and the axis type it carries.
        const QString library = m_dir.filePath(QStringLiteral("library"));
        DeviceLibraryWriter::writeDevice(library, QStringLiteral("MC-M"), 51201, QStringLiteral("Velmora.Axis"),
                                         QStringLiteral("parent"), {});
        QVERIFY(catalogue->parseDeviceDescribeFile(library + QStringLiteral("/MC-M/1.0/device.xml")));
        const QString axisType = m_dir.filePath(QStringLiteral("axis.xml"));
        QVERIFY(writeFile(
            axisType,
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DeviceDescription><Types namespace=\"local\">"
                "<StructType name=\"AxisConfigStruct\"><Component identifier=\"AxisNumber\" type=\"UINT16\">"
                "<Default>0</Default></Component><Component identifier=\"AxisLinkDevice\" type=\"STRING\">"
                "<Default></Default></Component></StructType></Types><Device><DeviceIdentification><Type>51400</Type>"
                "<Id>1</Id><Version>1.0</Version></DeviceIdentification><DeviceInfo><Name>Axis</Name>"
                "<Vendor>V</Vendor></DeviceInfo><Connector moduleType=\"51400\" interface=\"Velmora.Axis\" "
                "role=\"child\"><HostParameterSet><Parameter ParameterId=\"1\" type=\"local:AxisConfigStruct\">"
                "<Name>AxisConfigParameter</Name></Parameter></HostParameterSet></Connector></Device>"
                "</DeviceDescription>")));
        QVERIFY(catalogue->parseDeviceDescribeFile(axisType));
    }

    void init()
    {
        m_acceptedName.clear();
        m_offeredNames.clear();
        ZELProjectTreeViewer::nameDialog = [this](QWidget*, ZELProjectTreeViewer::NameRequest& request) {
            m_offeredNames = request.names;
            if (m_acceptedName.isEmpty() || request.names.contains(m_acceptedName.toLower()))
                return false;
            request.name = m_acceptedName;
            return true;
        };
        m_tree.reset(new ZELProjectTreeViewer);
        m_project = TreeFixture::project(m_dir.path());
        auto mc = TreeFixture::store()->getDevice(QStringLiteral("MC1"));
        // Four pulse outputs and the motion control connector.
        auto outputs = std::make_shared<Connector>();
        for (int n = 0; n < 4; ++n) {
            auto parameter = std::make_shared<Parameter>();
            parameter->name = QStringLiteral("Y%1").arg(n);
            parameter->type = QStringLiteral("local:PLCHANNEL");
            outputs->hostParameterSet.addParameter(parameter);
        }
        mc->hardwareConfiguration->device.addConnector(outputs);
        auto softMotion = std::make_shared<Connector>();
        softMotion->interfaceName = QStringLiteral("Common.SoftMotion.General");
        softMotion->strexplicit = QStringLiteral("true");
        mc->hardwareConfiguration->device.addConnector(softMotion);
        for (const char* name : {"Cam_1", "CAM_3"}) {
            auto cam = std::make_shared<CamDataStructure>();
            cam->name = QString::fromLatin1(name);
            mc->cams.push_back(cam);
        }
        m_tree->initProjectTree(m_project);
    }

    void cleanup()
    {
        m_tree.reset();
        ZELProjectTreeViewer::nameDialog = nullptr;
        ZELProjectTreeViewer::camPropertyDialog = nullptr;
        QSingleton<DebugManager>::getInstance()->setConnect(false);
    }

    // ---- drive function items ---------------------------------------------------------------

    void driveFunctionsAreCountedNumberedAndReported()
    {
        auto* drive = new QTreeWidgetItem(m_tree.get());
        m_tree->setDataByTreeWidgetItem(drive, DeviceNode, QStringLiteral("Drive1"), nullptr);
        auto main = std::make_shared<HardwareConfiguration>();
        main->device.connectors = {
            functionConnector(60001, QStringLiteral("true")),
            functionConnector(60002, QStringLiteral("True")),
            functionConnector(60003, QStringLiteral("true"), QStringLiteral("AXF"), QStringLiteral("0")),
            functionConnector(60003, QStringLiteral("TRUE"), QStringLiteral("AXF"), QStringLiteral("0")),
            functionConnector(60004, QStringLiteral("true"), QStringLiteral("JOGF"), QStringLiteral("1")),
            functionConnector(60006, QString()),
            functionConnector(60016, QStringLiteral("false")),
            functionConnector(60099, QStringLiteral("true")),
        };
        QSignalSpy progress(m_tree.get(), &ZELProjectTreeViewer::projectLoadProcessInfo);
        m_tree->initTreeFunctionNode(drive, main);

        // Six connectors are shown; the unknown one sends nothing, so the
        // completion carries a step below the total.
        QCOMPARE(progress.size(), 6);
        QCOMPARE(progress.at(0), (QList<QVariant>{0, 6, QStringLiteral("[Drive1] Initializing DSO node")}));
        QCOMPARE(progress.at(1), (QList<QVariant>{1, 6, QStringLiteral("[Drive1] Initializing parameters node")}));
        QCOMPARE(progress.at(2).at(2).toString(), QStringLiteral("[Drive1] Initializing Axis node"));
        QCOMPARE(progress.at(4).at(2).toString(), QStringLiteral("[Drive1] Initializing Jog node"));
        QCOMPARE(progress.last(), (QList<QVariant>{5, 6, QStringLiteral("[Drive1] Project loading completed")}));

        // Two axis items and the jog item; the axes are numbered 1 and 2 and
        // the jog below the device works on the last axis.
        QCOMPARE(drive->childCount(), 3);
        QList<QTreeWidgetItem*> axes;
        m_tree->getItemsByType(drive, AxisFunctionNode, axes);
        QCOMPARE(axes.size(), 2);
        QList<quint8> indexes;
        for (QTreeWidgetItem* axis : axes) {
            QVERIFY(!ZELProjectTreeViewer::nodeInfo(axis).bindWidget); // an axis item has no page
            // The axis's own description lists the axis function again: it
            // is left out instead of recursing without end.
            QCOMPARE(axis->childCount(), 0);
        }
        for (QObject* object : m_tree->children()) {
            if (auto* view = qobject_cast<BaseAxisFunctionView*>(object))
                indexes.append(view->getAxisIndex());
        }
        std::sort(indexes.begin(), indexes.end());
        QCOMPARE(indexes, (QList<quint8>{1, 2}));
        QList<QTreeWidgetItem*> jogs;
        m_tree->getItemsByType(drive, JogNode, jogs);
        QCOMPARE(jogs.size(), 1);
        auto* jog = dynamic_cast<BaseJogFunctionView*>(ZELProjectTreeViewer::nodeInfo(jogs.first()).bindWidget);
        QVERIFY(jog);
        QCOMPARE(int(jog->getAxisIndex()), 2);
        QCOMPARE(jog->getProjectTreeItem(), jogs.first());
        QTRY_VERIFY(VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("drive function 60003 lists itself")));
    }

    void digitalIoNodeOpensTheDigitalIoPage()
    {
        auto* drive = new QTreeWidgetItem(m_tree.get());
        m_tree->setDataByTreeWidgetItem(drive, DeviceNode, QStringLiteral("Drive1"), nullptr);
        auto main = std::make_shared<HardwareConfiguration>();
        main->device.info.name = QStringLiteral("SRV-IO");
        main->device.connectors = {
            functionConnector(60007, QStringLiteral("true"), QStringLiteral("IOF"), QStringLiteral("0"))};
        m_tree->initTreeFunctionNode(drive, main);
        QList<QTreeWidgetItem*> items;
        m_tree->getItemsByType(drive, DigitalIoNode, items);
        QCOMPARE(items.size(), 1);
        // The digital I/O page itself, not the generic function view.
        auto* page = qobject_cast<IOFunctionView*>(ZELProjectTreeViewer::nodeInfo(items.first()).bindWidget);
        QVERIFY(page);
        QCOMPARE(page->getParentNodeText(), QStringLiteral("SRV-IO"));
    }

    void aJogOnTheDevicesOwnDescriptionBuildsOnce()
    {
        // The jog page of a project drive works on the drive's own
        // description, the one being walked.
        auto description = TreeFixture::model(QStringLiteral("SRV-M"), 51101, QStringLiteral("SERVO"));
        description->device.connectors = {
            functionConnector(60004, QStringLiteral("true"), QStringLiteral("JOGF"), QStringLiteral("1")),
            functionConnector(60003, QStringLiteral("true"), QStringLiteral("AXF"), QStringLiteral("0"))};
        TreeFixture::store()->addDevice(TreeFixture::device(QStringLiteral("Drive3"), description));
        auto* drive = new QTreeWidgetItem(m_tree.get());
        m_tree->setDataByTreeWidgetItem(drive, DeviceNode, QStringLiteral("Drive3"), nullptr);
        auto main = TreeFixture::store()->getMainConfiguration(QStringLiteral("Drive3"));
        QVERIFY(main);
        m_tree->initTreeFunctionNode(drive, main);
        QCOMPARE(drive->childCount(), 2);
        QList<QTreeWidgetItem*> jogs;
        m_tree->getItemsByType(drive, JogNode, jogs);
        QCOMPARE(jogs.size(), 1);
        QCOMPARE(jogs.first()->childCount(), 0);
        auto* jog = dynamic_cast<BaseJogFunctionView*>(ZELProjectTreeViewer::nodeInfo(jogs.first()).bindWidget);
        QVERIFY(jog);
        QCOMPARE(jog->getHardwareConfiguration(), main);
    }

    void blackBoxRowOpensTheBlackBoxPage_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("page");
        QTest::newRow("shown, version 0") << QStringLiteral("TRUE") << QStringLiteral("0") << true;
        QTest::newRow("hidden") << QStringLiteral("false") << QStringLiteral("0") << false;
        QTest::newRow("version 1 has no page") << QStringLiteral("true") << QStringLiteral("1") << false;
    }

    void blackBoxRowOpensTheBlackBoxPage()
    {
        QFETCH(QString, shown);
        QFETCH(QString, version);
        QFETCH(bool, page);
        auto* drive = new QTreeWidgetItem(m_tree.get());
        m_tree->setDataByTreeWidgetItem(drive, DeviceNode, QStringLiteral("Drive1"), nullptr);
        auto main = std::make_shared<HardwareConfiguration>();
        main->device.connectors = {functionConnector(60005, shown, QStringLiteral("BBF") + version, version)};
        m_tree->initTreeFunctionNode(drive, main);
        QList<QTreeWidgetItem*> items;
        m_tree->getItemsByType(drive, BlackBoxNode, items);
        QCOMPARE(items.size(), page ? 1 : 0);
        if (page)
            QVERIFY(qobject_cast<BlackBoxFunctionView*>(ZELProjectTreeViewer::nodeInfo(items.first()).bindWidget));
        delete drive;
    }

    void noShownFunctionSendsNoProgress()
    {
        auto* drive = new QTreeWidgetItem(m_tree.get());
        m_tree->setDataByTreeWidgetItem(drive, DeviceNode, QStringLiteral("Drive2"), nullptr);
        auto main = std::make_shared<HardwareConfiguration>();
        main->device.connectors = {functionConnector(60004, QStringLiteral("false")),
                                   functionConnector(60001, QString())};
        QSignalSpy progress(m_tree.get(), &ZELProjectTreeViewer::projectLoadProcessInfo);
        m_tree->initTreeFunctionNode(drive, main);
        QCOMPARE(progress.size(), 0);
        QCOMPARE(drive->childCount(), 0);
    }

    // ---- online state ------------------------------------------------------------------------

    void onlineStateFollowsTheDownloadOrder()
    {
        ZELProjectTreeViewer& tree = *m_tree;
        QTreeWidgetItem* device = tree.getDeviceNode(QStringLiteral("PLC1"));
        QTreeWidgetItem* rs485 = child(tree, device, BusProtocolNode, QStringLiteral("RS485_1:RS485_Master"));
        QTreeWidgetItem* a = child(tree, rs485, BusSlaveNode, QStringLiteral("A:S"));
        QTreeWidgetItem* b = child(tree, rs485, BusSlaveNode, QStringLiteral("B:S"));
        QTreeWidgetItem* ecat = child(tree, device, BusProtocolNode, QStringLiteral("EtherCAT_1:EtherCAT_Master"));
        QTreeWidgetItem* drive = child(tree, ecat, BusSlaveNode, QStringLiteral("D:SV"));
        QTreeWidgetItem* drivePdo = child(tree, drive, PdoNode, QStringLiteral("Pdo"));
        QTreeWidgetItem* noWord = child(tree, device, BusProtocolNode, QStringLiteral("X:_Master"));
        QTreeWidgetItem* other = child(tree, tree.getDeviceNode(QStringLiteral("MC1")), BusProtocolNode,
                                       QStringLiteral("RS485_2:RS485_Master"));
        tree.updateDeviceDownloadOrderOnline({device, rs485, ecat, noWord, a, b, drive, other});
        const auto& registry = tree.stateRegistry();
        QCOMPARE(registry.value(3), (QVector<QTreeWidgetItem*>{a, b}));
        QCOMPARE(registry.value(13), (QVector<QTreeWidgetItem*>{drive}));
        QCOMPARE(registry.value(8), (QVector<QTreeWidgetItem*>{rs485, other}));
        QCOMPARE(registry.value(14), (QVector<QTreeWidgetItem*>{ecat}));
        QCOMPARE(registry.value(12), (QVector<QTreeWidgetItem*>{device}));
        QCOMPARE(registry.keys(), (QList<int>{3, 8, 12, 13, 14})); // the bus without a protocol word is not kept

        auto* diagnostics = QSingleton<DiagnosticManager>::getInstance();
        diagnostics->clearDeviceState(QStringLiteral("PLC1"));
        diagnostics->insertDeviceState(QStringLiteral("plc1"), 3, 1, 3);
        diagnostics->insertDeviceState(QStringLiteral("PLC1"), 3, 3, 3); // no third RS485 slave
        diagnostics->insertDeviceState(QStringLiteral("PLC1"), 0, 2, 6);
        auto* module = QSingleton<DebugManager>::getInstance()->getDebugModule();
        QSignalSpy hardware(module, &ZELDebugger::DebugModule::updateDeviceFaultStateToConfigurationSignals);

        // Offline nothing changes.
        const QIcon before = a->icon(0);
        tree.updateDeviceFaultStateSlots(QStringLiteral("PLC1"));
        QVERIFY(ZELProjectTreeViewer::sameStateIcon(a->icon(0), before));
        QCOMPARE(hardware.size(), 0);

        QSingleton<DebugManager>::getInstance()->setConnect(true);
        QSingleton<DebugManager>::getInstance()->setCurDeviceName("PLC1");
        tree.updateDeviceFaultStateSlots(QStringLiteral("PLC1"));
        QVERIFY(shows(a, stateIcon(3)));
        QVERIFY(!shows(b, stateIcon(3)));
        // No EtherCAT slave runs: the master shows the fault icon.
        QVERIFY(shows(ecat, stateIcon(3)));
        QCOMPARE(notices(hardware), (QList<Notice>{notice("PLC1", "", 0, 6, 2), notice("PLC1", "A", 3, 3, -1)}));

        // The same states again set no icon and notify only the modules.
        tree.updateDeviceFaultStateSlots(QStringLiteral("PLC1"));
        QCOMPARE(notices(hardware), (QList<Notice>{notice("PLC1", "", 0, 6, 2)}));

        // A running EtherCAT slave: it, its items and its master run.
        diagnostics->insertDeviceState(QStringLiteral("PLC1"), 13, 1, 1);
        tree.updateDeviceFaultStateSlots(QStringLiteral("PLC1"));
        QVERIFY(shows(drive, stateIcon(1)));
        QVERIFY(shows(drivePdo, stateIcon(1)));
        QVERIFY(shows(ecat, stateIcon(1)));
        QVERIFY(!shows(other, stateIcon(1)));
        hardware.clear();

        // The run state decides the fault-free icon of the device.
        tree.handleDeviceState(0);
        QVERIFY(shows(rs485, stateIcon(1)));
        QVERIFY(!shows(other, stateIcon(1))); // another device's bus
        tree.handleFaultState(0);
        QVERIFY(shows(device, stateIcon(1)));
        QCOMPARE(notices(hardware),
                 (QList<Notice>{notice("PLC1", "", 12, 1, 0), notice("PLC1", "PLC1", 12, 1, -1)}));
        tree.handleDeviceState(4);
        QVERIFY(shows(rs485, stateIcon(2)));
        tree.handleFaultState(0);
        QVERIFY(shows(device, stateIcon(2)));
        hardware.clear();
        tree.handleFaultState(3);
        QVERIFY(shows(device, stateIcon(2)));
        QCOMPARE(hardware.size(), 0);
        tree.handleFaultState(2);
        QVERIFY(shows(device, stateIcon(6)));
        hardware.clear();

        // A deleted slave leaves a null entry; the other keeps its place.
        tree.deleteNode(a);
        QCOMPARE(registry.value(3), (QVector<QTreeWidgetItem*>{nullptr, b}));
        diagnostics->insertDeviceState(QStringLiteral("PLC1"), 3, 2, 6);
        tree.updateDeviceFaultStateSlots(QStringLiteral("PLC1"));
        QVERIFY(shows(b, stateIcon(6)));
        hardware.clear();

        // Back offline: the offline icons and the offline notifications.
        tree.leaveDebugMode();
        QCOMPARE(tree.lastRunState(), 0);
        QVERIFY(ZELProjectTreeViewer::sameStateIcon(
            device->icon(0), ZELConfig::getIcon(QStringLiteral(":/resource/images/ProjectTree/device_name.png"))));
        QVERIFY(ZELProjectTreeViewer::sameStateIcon(
            b->icon(0), ZELConfig::getIcon(QStringLiteral(":/resource/images/ProjectTree/com.png"))));
        QVERIFY(ZELProjectTreeViewer::sameStateIcon(
            ecat->icon(0), ZELConfig::getIcon(QStringLiteral(":/resource/images/ProjectTree/ethernet.png"))));
        const QList<Notice> offline = notices(hardware);
        QVERIFY(offline.contains(notice("PLC1", "B", 3, -1, -1)));
        QVERIFY(offline.contains(notice("PLC1", "", 0, -1, 2)));
        QVERIFY(!offline.contains(notice("MC1", "RS485_2", 8, -1, -1)));
        QCOMPARE(offline.mid(offline.size() - 2),
                 (QList<Notice>{notice("PLC1", "", 12, -1, 0), notice("PLC1", "PLC1", 12, -1, -1)}));
        diagnostics->clearDeviceState(QStringLiteral("PLC1"));
    }

    void aDownloadRegistersOnlyWhenItSucceeds()
    {
        QTreeWidgetItem* device = m_tree->getDeviceNode(QStringLiteral("PLC1"));
        QTreeWidgetItem* bus = child(*m_tree, device, BusProtocolNode, QStringLiteral("RS485_1:RS485_Master"));
        m_tree->setDataByTreeWidgetItem(bus, BusProtocolNode, QStringLiteral("RS485_1:RS485_Master"),
                                        new QWidget(m_tree.get()));
        QTreeWidgetItem* slave = child(*m_tree, bus, BusSlaveNode, QStringLiteral("A:S"));
        struct Answer : DeviceParameterDownload {
            bool ok = false;
            bool requestStartSetDeviceParameter(const QString&, bool) override { return ok; }
            bool requestSetDeviceParameter(QWidget*, int, bool) override { return true; }
            bool requestEndSetDeviceParameter(const QString&, bool) override { return true; }
        };
        auto answer = std::make_shared<Answer>();
        m_tree->setParameterDownload(answer);
        ZELProjectTreeViewer::showInformation = [](QWidget*, const QString&, const QString&) {};
        QVERIFY(!m_tree->downloadDeviceParameterOut(QStringLiteral("plc1")));
        QVERIFY(m_tree->stateRegistry().isEmpty());
        QVERIFY(!m_tree->downloadDeviceParameterOut(QStringLiteral("NoSuchDevice")));
        answer->ok = true;
        // The program download dialog, below the tree, calls it by name.
        bool done = false;
        QVERIFY(QMetaObject::invokeMethod(m_tree.get(), "downloadDeviceParameterOut", Qt::DirectConnection,
                                          Q_RETURN_ARG(bool, done), Q_ARG(QString, QStringLiteral("plc1"))));
        QVERIFY(done);
        QCOMPARE(m_tree->stateRegistry().value(8), (QVector<QTreeWidgetItem*>{bus}));
        QCOMPARE(m_tree->stateRegistry().value(3), (QVector<QTreeWidgetItem*>{slave}));
        QCOMPARE(m_tree->stateRegistry().value(12), (QVector<QTreeWidgetItem*>{device}));
        // The program check rebuilds it from the tree by name.
        m_tree->deleteNode(slave);
        m_tree->updateDeviceDownloadOrderOnline(QStringLiteral("PLC1"));
        QVERIFY(!m_tree->stateRegistry().contains(3));
        m_tree->setParameterDownload(nullptr);
        ZELProjectTreeViewer::showInformation = nullptr;
    }

    void taskMonitorShowsTheCycleState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("icon"); // -1 the monitor's own icon
        QTest::newRow("normal") << 0 << -1;
        QTest::newRow("fault") << 1 << 3;
        QTest::newRow("warning") << 7 << 6;
    }

    void taskMonitorShowsTheCycleState()
    {
        QFETCH(int, state);
        QFETCH(int, icon);
        QTreeWidgetItem* device = m_tree->getDeviceNode(QStringLiteral("PLC1"));
        QTreeWidgetItem* online = m_tree->getNodeByType(device, OnlineDiagnosticsNode);
        if (!online)
            online = child(*m_tree, device, OnlineDiagnosticsNode, QStringLiteral("Online"));
        // The device's diagnostics may already hold its task monitor.
        QTreeWidgetItem* monitor = m_tree->getNodeByType(online, TaskMonitorNode);
        if (!monitor)
            monitor = child(*m_tree, online, TaskMonitorNode, QStringLiteral("Monitor"));
        monitor->setIcon(0, stateIcon(2));
        QSingleton<DebugManager>::getInstance()->setCurDeviceName("PLC1");
        m_tree->handleTaskRunCycle(uchar(state));
        QVERIFY(shows(monitor, stateIcon(2))); // offline: unchanged
        QSingleton<DebugManager>::getInstance()->setConnect(true);
        m_tree->handleTaskRunCycle(uchar(state));
        const QIcon expected =
            icon < 0
                ? ZELConfig::getIcon(QStringLiteral(":/resource/images/ProjectTree/OnlineDiagnostics/cycletime_plot.png"))
                : stateIcon(icon);
        QVERIFY(shows(monitor, expected));
    }

    // ---- axes --------------------------------------------------------------------------------

    void axesAreNumberedAfterThePulseOutputs()
    {
        QTreeWidgetItem* pool = axisPool();
        QVERIFY(pool);
        m_tree->setCurrentItem(pool);
        m_tree->addAxisConfiguration();
        QCOMPARE(axisNumber(QStringLiteral("Axis_0")), QStringLiteral("4"));
        QCOMPARE(m_tree->currentItem(), m_tree->getTreeNodeByName(pool, AxisNode, QStringLiteral("Axis_0")));
        m_tree->setCurrentItem(pool);
        m_tree->addAxisConfiguration();
        QCOMPARE(axisNumber(QStringLiteral("Axis_1")), QStringLiteral("5"));
        QCOMPARE(childTexts(pool).size(), 2);

        // Another controller: nothing is added.
        QTreeWidgetItem* plc = m_tree->getDeviceNode(QStringLiteral("PLC1"));
        m_tree->setCurrentItem(plc);
        m_tree->addAxisConfiguration();
        QVERIFY(TreeFixture::store()->getDevice(QStringLiteral("PLC1"))->axes.empty());
        QCOMPARE(m_tree->getAxisNum(QStringLiteral("NoDevice"), 0), -1);
    }

    void pastedAxesKeepWhatIsFreeAndBindNoDrive()
    {
        QTreeWidgetItem* pool = axisPool();
        m_tree->setCurrentItem(pool);
        m_tree->addAxisConfiguration();
        auto axis = TreeFixture::store()->getAxis(QStringLiteral("MC1"), QStringLiteral("Axis_0"));
        TreeFixture::store()->modifyIdentifierValue(axis, QString(), QStringLiteral("AxisConfigParameter"),
                                                    QStringLiteral("AxisLinkDevice"), QStringLiteral("Drive_1"));
        QTreeWidgetItem* item = m_tree->getTreeNodeByName(pool, AxisNode, QStringLiteral("Axis_0"));
        m_tree->setCurrentItem(item);
        m_tree->copyAxisConfiguration();
        m_tree->deleteAxisConfiguration();
        QVERIFY(!TreeFixture::store()->getAxis(QStringLiteral("MC1"), QStringLiteral("Axis_0")));
        QVERIFY(!m_tree->getTreeNodeByName(pool, AxisNode, QStringLiteral("Axis_0")));

        // Name and number are free: both are kept.
        m_tree->setCurrentItem(pool);
        m_tree->pasteAxisConfiguration();
        QCOMPARE(axisNumber(QStringLiteral("Axis_0")), QStringLiteral("4"));
        // Pasted again: a new name and the next number.
        m_tree->setCurrentItem(pool);
        m_tree->pasteAxisConfiguration();
        QCOMPARE(axisNumber(QStringLiteral("Axis_0_1")), QStringLiteral("5"));
        for (const QString& name : {QStringLiteral("Axis_0"), QStringLiteral("Axis_0_1")})
            QCOMPARE(TreeFixture::store()->getIdentifierValue(TreeFixture::store()->getAxis(QStringLiteral("MC1"), name),
                                                              QString(), QStringLiteral("AxisConfigParameter"),
                                                              QStringLiteral("AxisLinkDevice")),
                     QString());
        // Pasting onto an axis item does nothing.
        m_tree->setCurrentItem(m_tree->getTreeNodeByName(pool, AxisNode, QStringLiteral("Axis_0")));
        m_tree->pasteAxisConfiguration();
        QCOMPARE(TreeFixture::store()->getDevice(QStringLiteral("MC1"))->axes.size(), size_t(2));
    }

    void renamingAnAxisIsLoggedOnlyWhenDone()
    {
        QTreeWidgetItem* pool = axisPool();
        m_tree->setCurrentItem(pool);
        m_tree->addAxisConfiguration();
        m_tree->setCurrentItem(pool);
        m_tree->addAxisConfiguration();
        QTreeWidgetItem* item = m_tree->getTreeNodeByName(pool, AxisNode, QStringLiteral("Axis_0"));
        m_tree->setCurrentItem(item);
        m_acceptedName = QStringLiteral("AXIS_1"); // a sibling's name: refused
        m_tree->renameAxisConfiguration();
        QCOMPARE(m_offeredNames, (QSet<QString>{"axis_0", "axis_1"}));
        QVERIFY(TreeFixture::store()->getAxis(QStringLiteral("MC1"), QStringLiteral("Axis_0")));
        m_acceptedName = QStringLiteral("X");
        m_tree->renameAxisConfiguration();
        QVERIFY(TreeFixture::store()->getAxis(QStringLiteral("MC1"), QStringLiteral("X")));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(item).nodeName, QStringLiteral("X"));
        QTRY_VERIFY(VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("renameAxisConfiguration(Axis_0->X)")));
        QVERIFY(!VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("renameAxisConfiguration(Axis_0->AXIS_1)")));
    }

    void pulseOutputsBringTheirAxes()
    {
        QTreeWidgetItem* pool = axisPool();
        m_tree->pulseOutputEnableSlot(QStringLiteral("MC1"), 2, true);
        QCOMPARE(axisNumber(QStringLiteral("Axis_2")), QStringLiteral("2"));
        QVERIFY(m_tree->getTreeNodeByName(pool, AxisNode, QStringLiteral("Axis_2")));
        // Enabling again finds the axis by its number and adds none.
        m_tree->pulseOutputEnableSlot(QStringLiteral("MC1"), 2, true);
        QCOMPARE(TreeFixture::store()->getDevice(QStringLiteral("MC1"))->axes.size(), size_t(1));
        m_tree->pulseOutputEnableSlot(QStringLiteral("MC1"), 2, false);
        QVERIFY(!TreeFixture::store()->getAxis(QStringLiteral("MC1"), QStringLiteral("Axis_2")));
        QCOMPARE(pool->childCount(), 0);
    }

    // ---- cams and symbol configurations --------------------------------------------------------

    void camsTakeTheFirstFreeNumber()
    {
        QTreeWidgetItem* settings = m_tree->getNodeByType(mcNode(), CamDataSetNode);
        QVERIFY(settings);
        QCOMPARE(childTexts(settings), (QStringList{"Cam_1", "CAM_3"}));
        QVERIFY(qobject_cast<CamViewer*>(ZELProjectTreeViewer::nodeInfo(settings->child(0)).bindWidget));
        QVERIFY(!m_tree->getNodeByType(m_tree->getDeviceNode(QStringLiteral("PLC1")), CamDataSetNode));

        // Paste without a copy does nothing.
        m_tree->setCurrentItem(settings);
        m_tree->pasteCamForm();
        QCOMPARE(settings->childCount(), 2);
        m_tree->addCamForm();
        QCOMPARE(childTexts(settings), (QStringList{"Cam_1", "CAM_3", "Cam_2"}));
        QVERIFY(TreeFixture::store()->getCamData(QStringLiteral("MC1"), QStringLiteral("Cam_2")));
        QCOMPARE(m_tree->currentItem(), settings->child(2));

        // A copy pasted on a cam item does nothing; on the settings item it
        // is a new cam with the copied table.
        TreeFixture::store()->getCamData(QStringLiteral("MC1"), QStringLiteral("Cam_1"))->showGrid = QStringLiteral("0");
        m_tree->setCurrentItem(settings->child(0));
        m_tree->copyCamForm();
        m_tree->pasteCamForm();
        QCOMPARE(settings->childCount(), 3);
        m_tree->setCurrentItem(settings);
        m_tree->pasteCamForm();
        const auto pasted = TreeFixture::store()->getCamData(QStringLiteral("MC1"), QStringLiteral("Cam_4"));
        QVERIFY(pasted);
        QCOMPARE(pasted->showGrid, QStringLiteral("0"));

        // Rename to a sibling's name is refused; to a free one it is done.
        QTreeWidgetItem* cam2 = m_tree->getTreeNodeByName(settings, CamNode, QStringLiteral("Cam_2"));
        m_tree->setCurrentItem(cam2);
        m_acceptedName = QStringLiteral("cam_1");
        m_tree->renameCamForm();
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(cam2).nodeName, QStringLiteral("Cam_2"));
        m_acceptedName = QStringLiteral("Lift");
        m_tree->renameCamForm();
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(cam2).nodeName, QStringLiteral("Lift"));
        QVERIFY(TreeFixture::store()->getCamData(QStringLiteral("MC1"), QStringLiteral("Lift")));

        m_tree->setCurrentItem(cam2);
        m_tree->deleteCamForm();
        QVERIFY(!TreeFixture::store()->getCamData(QStringLiteral("MC1"), QStringLiteral("Lift")));
        QCOMPARE(childTexts(settings), (QStringList{"Cam_1", "CAM_3", "Cam_4"}));
    }

    void camPropertiesRefreshTheEditorOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("updateCam");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("cancel") << false << true << 0;
        QTest::newRow("ok, no recompute") << true << false << 0;
        QTest::newRow("ok, recompute") << true << true << 1;
    }

    void camPropertiesRefreshTheEditorOnlyWhenAsked()
    {
        QFETCH(bool, accepted);
        QFETCH(bool, updateCam);
        QFETCH(int, refreshes);
        QTreeWidgetItem* cam = m_tree->getNodeByType(mcNode(), CamDataSetNode)->child(0);
        auto* editor = qobject_cast<CamViewer*>(ZELProjectTreeViewer::nodeInfo(cam).bindWidget);
        QVERIFY(editor);
        QSignalSpy updated(editor, &CamViewer::dataUpdated);
        QString asked;
        ZELProjectTreeViewer::camPropertyDialog = [&](QWidget*, ZELProjectTreeViewer::CamPropertyRequest& request) {
            asked = request.deviceName + QLatin1Char('/') + request.camName;
            request.changed = true;
            request.updateCam = updateCam;
            return accepted;
        };
        m_tree->setCurrentItem(cam);
        m_tree->setCamProperty();
        QCOMPARE(asked, QStringLiteral("MC1/Cam_1"));
        QCOMPARE(updated.size(), refreshes);
    }

    void symbolConfigurationsComeBeforeTheTasks()
    {
        QTreeWidgetItem* device = mcNode();
        m_tree->setCurrentItem(device);
        m_tree->addSymbolConfiguration();
        QTreeWidgetItem* first = m_tree->getNodeByType(device, SymbolConfigNode);
        QVERIFY(first);
        QCOMPARE(first->text(0), QStringLiteral("Symbol configuration"));
        QCOMPARE(m_tree->currentItem(), first);
        QTreeWidgetItem* tasks = m_tree->getNodeByType(device, TaskManageNode);
        QVERIFY(tasks);
        QCOMPARE(device->indexOfChild(first) + 1, device->indexOfChild(tasks));
        QVERIFY(ZELProjectTreeViewer::nodeInfo(first).bindWidget);

        m_tree->setCurrentItem(device);
        m_tree->addSymbolConfiguration();
        QCOMPARE(device->child(device->indexOfChild(tasks) - 1)->text(0), QStringLiteral("Symbol configuration1"));
        const auto stored = TreeFixture::store()->getDevice(QStringLiteral("MC1"))->symbolConfigurations;
        QCOMPARE(stored.size(), size_t(2));
        QCOMPARE(stored.at(1)->name, QStringLiteral("Symbol configuration1"));
        QCOMPARE(stored.at(1)->reserved, QStringLiteral("1"));

        // An item of another letter case counts as taken; without a task
        // configuration the item goes to the end.
        auto* bare = new QTreeWidgetItem(m_tree.get());
        m_tree->setDataByTreeWidgetItem(bare, DeviceNode, QStringLiteral("MC1"), nullptr);
        child(*m_tree, bare, SymbolConfigNode, QStringLiteral("SYMBOL CONFIGURATION2"));
        child(*m_tree, bare, SymbolConfigNode, QStringLiteral("symbol configuration"));
        child(*m_tree, bare, SymbolConfigNode, QStringLiteral("Symbol Configuration1"));
        m_tree->setCurrentItem(bare);
        m_tree->addSymbolConfiguration();
        QCOMPARE(bare->child(bare->childCount() - 1)->text(0), QStringLiteral("Symbol configuration3"));
    }
};

QTEST_MAIN(TestProjectTreeDeviceCommands)
#include "tst_projecttreedevicecommands.moc"

// The Modbus station pages: the frame-interval rule, compare-then-store
// editing, station ranges, address and buffer checks, and the downloads of
// each page into the simulated configuration memory.

#include "modbusfreeprotocolconfigviewer.h"
#include "modbuslocalslavestationconfigviewer.h"
#include "modbusmasterstationconfigviewer.h"
#include "modbuspagefixture.h"
#include "modbusslavestationconfigviewer.h"
#include "modbustcpstationpages.h"

#include "boxwatcher.h"
#include "devicefactory.h"
#include "ibasedevice.h"
#include "ipAddress.h"
#include "parsefixtures.h"
#include "quietperiod.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace ZELStudio;
using namespace PageFixture;
using namespace ModbusPageFixture;

namespace {

const QString kMaster = QStringLiteral("MasterStationConfigParameter");
const QString kSlave = QStringLiteral("SlaveStationConfigParameter");
const QString kFree = QStringLiteral("FreeProtocolConfigParameter");

template <typename W>
W* child(QWidget& page, const char* name)
{
    auto* widget = page.findChild<W*>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

int indexOfValue(QComboBox* box, const QString& value)
{
    return box->findData(value);
}

// A serial master (or local slave) on slot slotNumber, bound to a simulator.
template <typename Page>
struct SerialFixture : Fixture<Page> {
    SerialFixture(const char* stem, const QString& section, const QList<Item>& items,
                  const QString& slot = QStringLiteral("1"), const QString& offset = {})
        : Fixture<Page>(stem, QStringLiteral("PLC"), lanLink())
    {
        addSerialTypes(this->description, slot);
        addSection(this->description, section, items, offset);
    }
};

QList<Item> masterItems(const QString& baud, const QString& parity, const QString& mode, const QString& stopBits,
                        const QString& interval)
{
    return serialLine(baud, parity, mode, QStringLiteral("8"), stopBits)
           << Item{"FrameIntervalTime", "std:UINT", interval, ""};
}

// Puts the types and parameters of a description read from the test device
// library into a fixture's project device.
bool adopt(const std::shared_ptr<HardwareConfiguration>& into, const QString& folder)
{
    const auto read = ParseFixtures::loadDescription(folder);
    if (!read || read->device.connectors.empty())
        return false;
    for (auto it = read->typeNode.extendTypes.cbegin(); it != read->typeNode.extendTypes.cend(); ++it)
        into->typeNode.extendTypes.insert(it.key(), it.value());
    for (const auto& parameter : read->device.connectors.front()->hostParameterSet.parameters)
        into->device.connectors.front()->hostParameterSet.addParameter(parameter);
    return true;
}

} // namespace

class TestModbusStationPages : public QObject
{
    Q_OBJECT

private slots:
    void init() { DbgTest::goOnline(); }
    void cleanup() { DbgTest::goOffline(); }

    void deviceClassesBuildThePages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("className");
        QTest::newRow("serial master") << 50101 << "MasterStationConfig" << "ModbusMasterStationConfigViewer";
        QTest::newRow("serial master with channels") << 50105 << "MasterStationConfig"
                                                     << "ModbusMasterStationConfigViewer";
        QTest::newRow("serial slave") << 50106 << "SlaveStationConfig" << "ModbusSlaveStationConfigViewer";
        QTest::newRow("local serial slave") << 50104 << "SlaveStationConfig"
                                            << "ModbusLocalSlaveStationConfigViewer";
        QTest::newRow("free protocol") << 50107 << "FreeProtocolConfig" << "ModbusFreeProtocolConfigViewer";
        QTest::newRow("tcp master") << 50201 << "MasterStationConfig" << "ModbusTcpMasterStationConfigViewer";
        QTest::newRow("tcp slave") << 50202 << "SlaveStationConfig" << "ModbusTcpSlaveStationConfigViewer";
        QTest::newRow("local tcp slave") << 50203 << "SlaveStationConfig" << "ModbusTcpLocalSlaveStationConfigViewer";
    }
    void deviceClassesBuildThePages()
    {
        QFETCH(int, code);
        QFETCH(QString, key);
        QFETCH(QString, className);
        auto device = DeviceFactory::createDevice(code);
        QVERIFY(device);
        device->buildDeviceParameterView(device->getParameterViewOption());
        QString built;
        for (const auto& view : device->pages) {
            if (view->key == key)
                built = QString::fromLatin1(view->page->metaObject()->className());
            delete view->page;
        }
        QCOMPARE(built, QStringLiteral("ZELStudio::") + className);
    }

    void frameIntervalMinimum_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("minimum");
        QTest::newRow("1200, 12 bits") << 1200 << 12 << 35;
        QTest::newRow("2400, 10 bits") << 2400 << 10 << 15;
        QTest::newRow("9600, 10 bits") << 9600 << 10 << 4;
        QTest::newRow("9600, 11 bits") << 9600 << 11 << 5;
        QTest::newRow("19200, 11 bits") << 19200 << 11 << 3;
        QTest::newRow("38400, 11 bits") << 38400 << 11 << 2;
        QTest::newRow("57600, 12 bits") << 57600 << 12 << 1;
        QTest::newRow("115200, 10 bits") << 115200 << 10 << 1;
        QTest::newRow("no baud") << 0 << 10 << 0;
    }
    void frameIntervalMinimum()
    {
        QFETCH(int, baud);
        QFETCH(int, bits);
        QFETCH(int, minimum);
        QCOMPARE(ZELStudio::frameIntervalMinimum(baud, bits), minimum);
    }

    // The rule as the master page applies it to its box, from the line
    // settings in the model.
    void masterFrameIntervalBox_data()
    {
        QTest::addColumn<QString>("baud");
        QTest::addColumn<QString>("parity");
        QTest::addColumn<QString>("stopBits");
        QTest::addColumn<int>("minimum");
        QTest::newRow("1200 with parity, 2 stop bits") << "1200" << "1" << "2" << 35;
        QTest::newRow("9600 8N1") << "9600" << "0" << "1" << 4;
        QTest::newRow("baud not a number") << "fast" << "0" << "1" << 0;
    }
    void masterFrameIntervalBox()
    {
        QFETCH(QString, baud);
        QFETCH(QString, parity);
        QFETCH(QString, stopBits);
        QFETCH(int, minimum);
        SerialFixture<ModbusMasterStationConfigViewer> f("mrule", kMaster, masterItems(baud, parity, "0", stopBits, "3"));
        auto& page = f.page();
        QVERIFY(page.loadData());
        auto* box = child<QSpinBox>(page, "spinBoxIntercal");
        QCOMPARE(box->minimum(), minimum);
        QCOMPARE(box->maximum(), 65535);
        QCOMPARE(box->value(), qMax(3, minimum));
        QVERIFY(page.saveData());
        QCOMPARE(f.value(kMaster, "FrameIntervalTime"), QString::number(qMax(3, minimum)));
    }

    void masterBaudActivation()
    {
        SerialFixture<ModbusMasterStationConfigViewer> f("mbaud", kMaster, masterItems("9600", "0", "0", "1", "4"));
        auto& page = f.page();
        page.loadData();
        QSignalSpy modified(&page, &BaseDeviceViewer::modifyCacheSignals);
        auto* baud = child<QComboBox>(page, "comboBoxBaud");
        auto* interval = child<QSpinBox>(page, "spinBoxIntercal");
        emit baud->activated(indexOfValue(baud, "9600"));
        QCOMPARE(modified.count(), 0);
        QCOMPARE(f.value(kMaster, "Baudrate"), QStringLiteral("9600"));

        baud->setCurrentIndex(indexOfValue(baud, "1200"));
        emit baud->activated(indexOfValue(baud, "1200"));
        QCOMPARE(modified.count(), 1);
        QCOMPARE(f.value(kMaster, "Baudrate"), QStringLiteral("1200"));
        QCOMPARE(interval->minimum(), 30);   // 10 bits at 1200 baud
        QCOMPARE(interval->value(), 30);
        // Raised in the box only: the model learns it on the next save.
        QCOMPARE(f.value(kMaster, "FrameIntervalTime"), QStringLiteral("4"));
    }

    void masterUnknownBaudIsAnExtraItem()
    {
        SerialFixture<ModbusMasterStationConfigViewer> f("mextra", kMaster, masterItems("4800", "0", "0", "1", "10"));
        auto& page = f.page();
        page.loadData();
        auto* baud = child<QComboBox>(page, "comboBoxBaud");
        QCOMPARE(baud->count(), 8);
        QCOMPARE(baud->currentText(), QStringLiteral("4800"));
        QCOMPARE(baud->currentData().toString(), QStringLiteral("4800"));
    }

    void masterTransferMode()
    {
        SerialFixture<ModbusMasterStationConfigViewer> f("mmode", kMaster, masterItems("9600", "0", "2", "1", "10"));
        auto& page = f.page();
        page.loadData();
        auto* rtu = child<QRadioButton>(page, "radioButtonRtu");
        auto* ascii = child<QRadioButton>(page, "radioButtonAscii");
        QVERIFY(!rtu->isChecked());
        QVERIFY(!ascii->isChecked());
        QVERIFY(!ascii->isEnabled());
        page.saveData();
        QCOMPARE(f.value(kMaster, "transMode"), QStringLiteral("1"));

        page.loadData();
        QVERIFY(ascii->isChecked());
        QSignalSpy modified(&page, &BaseDeviceViewer::modifyCacheSignals);
        rtu->click();
        QCOMPARE(f.value(kMaster, "transMode"), QStringLiteral("0"));
        QCOMPARE(modified.count(), 1);
        rtu->click();
        QCOMPARE(modified.count(), 1);
        QCOMPARE(f.value(kMaster, "transMode"), QStringLiteral("0"));
    }

    void masterDownloadsOneBlockAtTheSlotAddress()
    {
        SerialFixture<ModbusMasterStationConfigViewer> f("mdown", kMaster, masterItems("9600", "0", "0", "1", "3"));
        f.bindToSimulator();
        auto& page = f.page();
        page.loadData();
        page.saveData();
        // The transfer waits in a nested event loop, where the window may
        // save: the model must hold the page's data bits meanwhile.
        QString duringTransfer;
        QTimer::singleShot(0, &page, [&] { duringTransfer = f.value(kMaster, "DataBit"); });
        QVERIFY(page.download());
        QCOMPARE(duringTransfer, QStringLiteral("8"));
        QCOMPARE(writes(*f.memory), QStringList{"1000:80 25 00 00 00 00 01 01 04 00"});
        QCOMPARE(f.value(kMaster, "DataBit"), QStringLiteral("8"));
        QCOMPARE(child<QSpinBox>(page, "spinBoxDataBit")->value(), 8);
        QCOMPARE(f.value(QStringLiteral("MasterStationConfigParameter"), "FrameIntervalTime"), QStringLiteral("4"));

        f.memory->clearRequests();
        f.memory->failNext(3, 1, DeviceSim::SimConfigMemory::kWrite);
        QVERIFY(!page.download());
        QCOMPARE(f.value(kMaster, "DataBit"), QStringLiteral("8"));

        const QString before = f.value(kMaster, "Baudrate");
        QVERIFY(page.upload());
        QCOMPARE(f.value(kMaster, "Baudrate"), before);
    }

    void slotAddress_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("address");
        QTest::newRow("second slot") << "2" << true << "1100";
        QTest::newRow("no slot: the description's address") << "" << true << "2000";
        QTest::newRow("slot without an address") << "5" << false << "";
    }
    void slotAddress()
    {
        QFETCH(QString, slot);
        QFETCH(bool, ok);
        QFETCH(QString, address);
        SerialFixture<ModbusMasterStationConfigViewer> f("mslot", kMaster, masterItems("9600", "0", "0", "1", "4"), slot,
                                                         QStringLiteral("0x2000"));
        f.bindToSimulator();
        auto& page = f.page();
        page.loadData();
        BoxWatcher boxes;
        QCOMPARE(page.download(), ok);
        if (ok) {
            QCOMPARE(writes(*f.memory).size(), 1);
            QVERIFY(writes(*f.memory).front().startsWith(address + ":"));
            QVERIFY(boxes.boxes.isEmpty());
        } else {
            QVERIFY(writes(*f.memory).isEmpty());
            QCOMPARE(boxes.boxes.size(), 1);
            QCOMPARE(boxes.boxes.front().title, QStringLiteral("Error"));
            QVERIFY(boxes.boxes.front().text.contains(f.name));
            QVERIFY(boxes.boxes.front().text.contains(QStringLiteral("5")));
        }
    }

    // The slot's address is the transfer's, not the project's: once the
    // slot number is emptied the next download goes to the description's
    // own address, and the project keeps what the user set.
    void slotAddressIsOnlyInTheSentCopy()
    {
        SerialFixture<ModbusMasterStationConfigViewer> f("mslot2", kMaster, masterItems("9600", "0", "0", "1", "4"),
                                                         QStringLiteral("2"), QStringLiteral("0x2000"));
        f.bindToSimulator();
        auto& page = f.page();
        page.loadData();
        QVERIFY(page.download());
        QCOMPARE(writes(*f.memory).size(), 1);
        QVERIFY(writes(*f.memory).front().startsWith(QStringLiteral("1100:")));
        QCOMPARE(page.getParameter(kMaster)->addressOffset, QStringLiteral("0x2000"));

        QVERIFY(page.modifyParameterValue(QStringLiteral("BasicConfigParameter"), QStringLiteral("SlotNum"), QString()));
        f.memory->clearRequests();
        QVERIFY(page.download());
        QCOMPARE(writes(*f.memory).size(), 1);
        QVERIFY2(writes(*f.memory).front().startsWith(QStringLiteral("2000:")), qPrintable(writes(*f.memory).front()));
        QCOMPARE(f.value(QStringLiteral("BasicConfigParameter"), "SlotNum"), QString());
        QCOMPARE(page.getParameter(kMaster)->addressOffset, QStringLiteral("0x2000"));
    }

    void remoteSlaveStationRange_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("label");
        QTest::newRow("1..247") << "1" << "247" << true << 12 << QStringLiteral("Slave station number[1..247]\uFF1A");
        QTest::newRow("1..1") << "1" << "1" << false << 1 << QStringLiteral("Slave station number\uFF1A");
        QTest::newRow("no range declared") << "" << "" << true << 12
                                           << QStringLiteral("Slave station number[1..247]\uFF1A");
    }
    void remoteSlaveStationRange()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(bool, enabled);
        QFETCH(int, shown);
        QFETCH(QString, label);
        Fixture<ModbusSlaveStationConfigViewer> f("srange", QStringLiteral("PLC"), lanLink());
        if (!minimum.isEmpty())
            addRange(f.description, QStringLiteral("StationNumberRange"), minimum, maximum);
        addSection(f.description, kSlave,
                   {{"StationNumber", "std:USINT", "12", ""}, {"TimeOut", "std:UINT", "500", ""},
                    {"EnableAddr", "std:UDINT", "100", ""}});
        auto& page = f.page();
        page.loadData();
        auto* number = child<QSpinBox>(page, "spinBoxNumber");
        QCOMPARE(number->isEnabled(), enabled);
        QCOMPARE(number->value(), shown);
        QCOMPARE(child<QLabel>(page, "labelBaudRate")->text(), label);
        page.saveData();
        QCOMPARE(f.value(kSlave, "StationNumber"), QString::number(shown));
    }

    void remoteSlaveStoresWhenEditingFinishes()
    {
        Fixture<ModbusSlaveStationConfigViewer> f("sedit", QStringLiteral("PLC"), lanLink());
        addRange(f.description, QStringLiteral("StationNumberRange"), "1", "247");
        addSection(f.description, kSlave,
                   {{"StationNumber", "std:USINT", "12", ""}, {"TimeOut", "std:UINT", "500", ""},
                    {"EnableAddr", "std:UDINT", "100", ""}});
        auto& page = f.page();
        page.loadData();
        QSignalSpy modified(&page, &BaseDeviceViewer::modifyCacheSignals);
        auto* timeout = child<QSpinBox>(page, "spinBoxTimeout");
        QCOMPARE(timeout->minimum(), 2);
        QCOMPARE(timeout->maximum(), 65535);
        emit timeout->editingFinished();
        QCOMPARE(modified.count(), 0);
        timeout->stepBy(1);
        QCOMPARE(f.value(kSlave, "TimeOut"), QStringLiteral("500"));
        timeout->setValue(3000);
        emit timeout->editingFinished();
        QCOMPARE(f.value(kSlave, "TimeOut"), QStringLiteral("3000"));
        QCOMPARE(modified.count(), 1);
    }

    void remoteSlaveDownloadsAsStored()
    {
        Fixture<ModbusSlaveStationConfigViewer> f("sdown", QStringLiteral("PLC"), lanLink());
        addSerialTypes(f.description, QStringLiteral("2"));
        addSection(f.description, kSlave,
                   {{"StationNumber", "std:USINT", "12", ""}, {"TimeOut", "std:UINT", "500", ""},
                    {"EnableAddr", "std:UDINT", "100", ""}});
        f.bindToSimulator();
        auto& page = f.page();
        page.loadData();
        QVERIFY(page.download());
        QCOMPARE(writes(*f.memory), QStringList{"1100:0c f4 01 64 00 00 00"});
    }

    void localSlavePage()
    {
        SerialFixture<ModbusLocalSlaveStationConfigViewer> f(
            "local", kSlave,
            serialLine("19200", "1", "0", "8", "1")
                << Item{"StationNo", "std:USINT", "5", ""} << Item{"FrameIntervalTime", "std:UINT", "10", ""});
        f.bindToSimulator();
        auto& page = f.page();
        page.loadData();
        auto* frame = child<QSpinBox>(page, "spinBoxFrame");
        QCOMPARE(frame->minimum(), 3);
        QCOMPARE(frame->maximum(), 65535);

        QSignalSpy modified(&page, &BaseDeviceViewer::modifyCacheSignals);
        auto* station = child<QSpinBox>(page, "spinBoxIntercal");
        QCOMPARE(station->value(), 5);
        station->setValue(7);
        emit station->editingFinished();
        QCOMPARE(f.value(kSlave, "StationNo"), QStringLiteral("7"));
        QCOMPARE(f.value(kSlave, "FrameIntervalTime"), QStringLiteral("10"));
        QCOMPARE(modified.count(), 1);

        QVERIFY(page.download());
        QCOMPARE(writes(*f.memory), QStringList{"1000:00 4b 00 00 01 00 01 01 07 0a 00"});
        QCOMPARE(f.value(kSlave, "DataBit"), QStringLiteral("8"));
        QVERIFY(page.upload());
    }

    void tcpAddressEditing()
    {
        Fixture<ModbusTcpSlaveStationConfigViewer> f("tip", QStringLiteral("PLC"), lanLink());
        addSection(f.description, kSlave,
                   {{"StationNumber", "std:USINT", "1", "0x3000"}, {"TimeOut", "std:UINT", "500", "0x3002"},
                    {"EnableAddr", "std:UDINT", "0", "0x3004"}, {"Port", "std:UINT", "502", "0x3008"},
                    {"IpAddr", "std:UDINT", "10.0.0.1", "0x300a"}});
        auto& page = f.page();
        page.loadData();
        auto* editor = child<IPAddress>(page, "lineEditIp");
        QCOMPARE(editor->getIP(), QStringLiteral("10.0.0.1"));
        QSignalSpy modified(&page, &BaseDeviceViewer::modifyCacheSignals);
        editor->numberEdit(3)->clear();
        editor->numberEdit(0)->setText("192");
        editor->numberEdit(1)->setText("168");
        editor->numberEdit(2)->setText("1");
        QCOMPARE(editor->getIP(), QStringLiteral("192.168.1."));
        QCOMPARE(f.value(kSlave, "IpAddr"), QStringLiteral("10.0.0.1"));
        QCOMPARE(modified.count(), 0);
        editor->numberEdit(3)->setText("20");
        QCOMPARE(f.value(kSlave, "IpAddr"), QStringLiteral("192.168.1.20"));
        QCOMPARE(modified.count(), 1);

        editor->numberEdit(2)->setText("01");
        QCOMPARE(editor->getIP(), QStringLiteral("192.168.01.20"));
        QCOMPARE(f.value(kSlave, "IpAddr"), QStringLiteral("192.168.1.20"));
        page.saveData();
        QCOMPARE(f.value(kSlave, "IpAddr"), QStringLiteral("192.168.1.20"));
        QCOMPARE(modified.count(), 1);
    }

    void tcpStoredNonAddressKept()
    {
        Fixture<ModbusTcpSlaveStationConfigViewer> f("tbad", QStringLiteral("PLC"), lanLink());
        addSection(f.description, kSlave, {{"Port", "std:UINT", "502", "0x3008"}, {"IpAddr", "std:UDINT", "gateway", "0x300a"}});
        auto& page = f.page();
        page.loadData();
        QCOMPARE(child<IPAddress>(page, "lineEditIp")->numberEdit(0)->text(), QString());
        page.saveData();
        QCOMPARE(f.value(kSlave, "IpAddr"), QStringLiteral("gateway"));
    }

    void tcpSlaveBoxesAndDownload()
    {
        Fixture<ModbusTcpSlaveStationConfigViewer> f("tdown", QStringLiteral("PLC"), lanLink());
        addSection(f.description, kSlave,
                   {{"StationNumber", "std:USINT", "3", "0x3000"}, {"TimeOut", "std:UINT", "500", "0x3002"},
                    {"EnableAddr", "std:UDINT", "98303", "0x3004"}, {"Port", "std:UINT", "70000", "0x3008"},
                    {"IpAddr", "std:UDINT", "192.168.1.20", "0x300a"}});
        f.bindToSimulator();
        auto& page = f.page();
        page.loadData();
        auto* number = child<QSpinBox>(page, "spinBoxNumber");
        number->setValue(0);
        QCOMPARE(number->value(), 1);
        number->setValue(248);
        QCOMPARE(number->value(), 247);
        number->setValue(3);
        QCOMPARE(child<QSpinBox>(page, "spinBoxEnable")->value(), 98303);
        QCOMPARE(child<QSpinBox>(page, "spinBoxPort")->value(), 65535);
        // The window saves every page before it downloads.
        page.saveData();
        QCOMPARE(f.value(kSlave, "Port"), QStringLiteral("65535"));
        QVERIFY(page.download());
        QCOMPARE(writes(*f.memory), (QStringList{"3000:03", "3002:f4 01", "3004:ff 7f 01 00", "3008:ff ff",
                                                 "300a:c0 a8 01 14"}));
    }

    void tcpMasterStoresOnEveryChange()
    {
        Fixture<ModbusTcpMasterStationConfigViewer> f("tmaster", QStringLiteral("PLC"), lanLink());
        addSection(f.description, kMaster, {{"FrameIntervalTime", "std:UINT", "10", "0x3100"}});
        auto& page = f.page();
        page.loadData();
        QSignalSpy modified(&page, &BaseDeviceViewer::modifyCacheSignals);
        auto* box = child<QSpinBox>(page, "spinBoxIntercal");
        box->stepBy(1);
        QCOMPARE(f.value(kMaster, "FrameIntervalTime"), QStringLiteral("11"));
        QCOMPARE(modified.count(), 1);
        // The model moved on meanwhile: reaching its value stores nothing.
        f.description->device.connectors.front()->hostParameterSet.parameters.back()->valueElements.front().value =
            QStringLiteral("12");
        box->stepBy(1);
        QCOMPARE(modified.count(), 1);
    }

    void tcpMasterClampsAStoredIntervalAtLoad()
    {
        Fixture<ModbusTcpMasterStationConfigViewer> f("tclamp", QStringLiteral("PLC"), lanLink());
        addSection(f.description, kMaster, {{"FrameIntervalTime", "std:UINT", "70000", "0x3100"}});
        auto& page = f.page();
        QSignalSpy modified(&page, &BaseDeviceViewer::modifyCacheSignals);
        page.loadData();
        QCOMPARE(child<QSpinBox>(page, "spinBoxIntercal")->value(), 65535);
        QCOMPARE(f.value(kMaster, "FrameIntervalTime"), QStringLiteral("65535"));
        QCOMPARE(modified.count(), 1);
    }

    void tcpLocalSlavePort()
    {
        Fixture<ModbusTcpLocalSlaveStationConfigViewer> f("tlocal", QStringLiteral("PLC"), lanLink());
        addSection(f.description, kSlave, {{"Port", "std:UINT", "502", "0x3200"}});
        f.bindToSimulator();
        auto& page = f.page();
        page.loadData();
        QSignalSpy modified(&page, &BaseDeviceViewer::modifyCacheSignals);
        auto* port = child<QSpinBox>(page, "spinBoxPort");
        QCOMPARE(port->maximum(), 65535);
        port->setValue(1502);
        emit port->editingFinished();
        QCOMPARE(f.value(kSlave, "Port"), QStringLiteral("1502"));
        QCOMPARE(modified.count(), 1);
        QVERIFY(page.download());
        QCOMPARE(writes(*f.memory), QStringList{"3200:de 05"});
    }

    void freeProtocolBuffers_data()
    {
        QTest::addColumn<QString>("registerType");
        QTest::addColumn<QList<int>>("buffers");   // receive start, length, send start, length
        QTest::addColumn<int>("sendStart");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("%MW after the receive buffer") << "%MW" << QList<int>{0, 10, 30, 5} << 20 << true;
        QTest::newRow("%MW one address shared") << "%MW" << QList<int>{0, 10, 30, 5} << 19 << false;
        QTest::newRow("%MB same address") << "%MB" << QList<int>{100, 1, 200, 1} << 100 << false;
        QTest::newRow("%MB touching") << "%MB" << QList<int>{100, 1, 200, 1} << 101 << true;
        QTest::newRow("receive length 0") << "%MW" << QList<int>{0, 0, 30, 5} << 0 << true;
        QTest::newRow("send length 0") << "%MW" << QList<int>{0, 10, 30, 0} << 5 << true;
        QTest::newRow("no prefix") << "MW" << QList<int>{0, 10, 30, 5} << 5 << true;
        QTest::newRow("%SMD four bytes, shared") << "%SMD" << QList<int>{0, 5, 30, 5} << 19 << false;
        QTest::newRow("%SMD four bytes, after") << "%SMD" << QList<int>{0, 5, 30, 5} << 20 << true;
    }
    void freeProtocolBuffers()
    {
        QFETCH(QString, registerType);
        QFETCH(QList<int>, buffers);
        QFETCH(int, sendStart);
        QFETCH(bool, accepted);
        auto f = freeProtocol("fbuf", registerType, buffers);
        auto& page = f->page();
        page.loadData();
        QSignalSpy modified(&page, &BaseDeviceViewer::modifyCacheSignals);
        BoxWatcher boxes;
        auto* box = child<QSpinBox>(page, "spinBoxSendDataAddress");
        box->setValue(sendStart);
        emit box->editingFinished();
        const QString expected = QString::number(accepted ? sendStart : buffers.at(2));
        QCOMPARE(f->value(kFree, "SendStartAddress"), expected);
        QCOMPARE(box->value(), expected.toInt());
        QCOMPARE(modified.count(), accepted ? 1 : 0);
        QCOMPARE(boxes.boxes.size(), accepted ? 0 : 1);
        if (!accepted) {
            QCOMPARE(boxes.boxes.front().title, QStringLiteral("Error"));
            QCOMPARE(boxes.boxes.front().text, QStringLiteral("Sending buffer conflicts with receiving buffer"));
        }
    }

    void freeProtocolOverlapFromTheModel()
    {
        auto f = freeProtocol("fover", "%MW", {0, 10, 5, 5});
        f->bindToSimulator();
        auto& page = f->page();
        page.loadData();
        QSignalSpy modified(&page, &BaseDeviceViewer::modifyCacheSignals);
        BoxWatcher boxes;
        emit child<QSpinBox>(page, "spinBoxSendDataAddress")->editingFinished();
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(modified.count(), 0);
        QVERIFY(page.saveData());
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(f->value(kFree, "SendStartAddress"), QStringLiteral("5"));
        QVERIFY(!page.download());
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.front().text, QStringLiteral("Sending buffer conflicts with receiving buffer"));
        QVERIFY(writes(*f->memory).isEmpty());
    }

    void freeProtocolDownload()
    {
        auto f = freeProtocol("fdown", "%MW", {0, 10, 20, 5});
        f->bindToSimulator();
        auto& page = f->page();
        page.loadData();
        auto* dataBits = child<QSpinBox>(page, "spinBoxDataBit");
        QVERIFY(dataBits->isEnabled());
        dataBits->setValue(9);
        emit dataBits->editingFinished();
        QCOMPARE(f->value(kFree, "DataBit"), QStringLiteral("9"));
        QCOMPARE(child<QComboBox>(page, "comboBoxRegisterType")->currentText(), QStringLiteral("%MW"));
        QVERIFY(page.download());
        QCOMPARE(writes(*f->memory),
                 QStringList{"1000:80 25 00 00 00 01 01 00 00 00 0a 00 14 00 05 00"});
        QCOMPARE(f->value(kFree, "DataBit"), QStringLiteral("9"));
        QVERIFY(page.upload());
    }

    void descriptionsFromTheDeviceLibrary()
    {
        Fixture<ModbusMasterStationConfigViewer> master("libmaster", QStringLiteral("PLC"), lanLink());
        QVERIFY(adopt(master.description, QStringLiteral("Modbus/VT-MBM/1.0")));
        master.bindToSimulator();
        master.page().loadData();
        QCOMPARE(child<QComboBox>(master.page(), "comboBoxBaud")->currentText(), QStringLiteral("9600"));
        QCOMPARE(child<QSpinBox>(master.page(), "spinBoxIntercal")->value(), 4);
        master.page().saveData();
        QVERIFY(master.page().download());
        QCOMPARE(writes(*master.memory), QStringList{"1100:80 25 00 00 00 00 01 01 04 00"});

        Fixture<ModbusTcpSlaveStationConfigViewer> slave("libslave", QStringLiteral("PLC"), lanLink());
        QVERIFY(adopt(slave.description, QStringLiteral("Modbus/VT-MBTS/1.0")));
        slave.bindToSimulator();
        slave.page().loadData();
        slave.page().saveData();
        QVERIFY(slave.page().download());
        QCOMPARE(writes(*slave.memory), (QStringList{"3000:c0 a8 01 14", "3004:f6 01", "3006:01", "3008:f4 01",
                                                     "300c:00 00 00 00"}));
    }

private:
    static std::unique_ptr<SerialFixture<ModbusFreeProtocolConfigViewer>> freeProtocol(const char* stem,
                                                                                       const QString& registerType,
                                                                                       const QList<int>& buffers)
    {
        return std::make_unique<SerialFixture<ModbusFreeProtocolConfigViewer>>(
            stem, kFree,
            QList<Item>{{"Baudrate", "local:BaudEnum", "9600", ""},
                        {"Parity", "local:ParityEnum", "0", ""},
                        {"DataBit", "std:USINT", "8", ""},
                        {"StopBit", "std:USINT", "1", ""}}
                << Item{"RegisterType", "", registerType, ""}
                << Item{"ReceiveStartAddress", "std:UINT", QString::number(buffers.at(0)), ""}
                << Item{"ReceiveMaxLength", "std:UINT", QString::number(buffers.at(1)), ""}
                << Item{"SendStartAddress", "std:UINT", QString::number(buffers.at(2)), ""}
                << Item{"SendMaxLength", "std:UINT", QString::number(buffers.at(3)), ""});
    }
};

QTEST_MAIN(TestModbusStationPages)
#include "tst_modbusstationpages.moc"

// The configuration page base: parameter access and its neutral answers,
// the download item queue and its transfers against the simulated
// configuration memory, the I/O address cursors and area checks, and the
// shared page utilities.

#include "basedeviceviewer.h"

#include "configfixture.h"
#include "dbgtestsupport.h"
#include "devicecommmanage.h"
#include "devicemanager.h"
#include "deviceparsemanage.h"
#include "serialportmap.h"
#include "simconfigmemory.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace ZELStudio;
using namespace ConfigFixture;

namespace {

class TestPage : public BaseDeviceViewer
{
public:
    explicit TestPage(const QString& section = QStringLiteral("Page")) : BaseDeviceViewer(section) {}
    bool loadData() override { return true; }
    bool saveData() override { return true; }
    void initText() override {}
    bool download() override { return true; }
    bool upload() override { return true; }
    void refreshData() override { ++refreshed; }
    int refreshed = 0;
};

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

} // namespace

class TestBaseDeviceViewer : public QObject
{
    Q_OBJECT

private slots:
    void init() { DbgTest::goOnline(); }
    void cleanup() { DbgTest::goOffline(); }

    void neutralWithoutParameterAccess()
    {
        TestPage page;
        QCOMPARE(page.getParameterValue(QStringLiteral("A"), QStringLiteral("B")), QString());
        QVERIFY(!page.modifyParameterValue(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1")));
        QCOMPARE(page.calcParameterID(), QStringLiteral("1"));
        QCOMPARE(page.getLanguageString(QStringLiteral("k"), QStringLiteral("fallback")), QStringLiteral("fallback"));
        QCOMPARE(page.getRangeValue1(QStringLiteral("x")), std::make_pair(QStringLiteral("0"), QStringLiteral("0")));
        QVERIFY(!page.addParameter(std::make_shared<Parameter>()));
        QVERIFY(!page.downloadData(QStringLiteral("A")));
        QVERIFY(!page.uploadData(QStringLiteral("A")));
        QVERIFY(!page.downloadCommProtocolData(std::make_shared<Parameter>()));
        QVERIFY(!page.isCouplerModuleType());
    }

    void parameterAccessAndTypeList()
    {
        auto d = description(QStringLiteral("Plc"), QStringLiteral("50001"));
        auto p = structParameter(d, QStringLiteral("Net"), {{"Port", "std:UINT", "502", "0x10", "", "", "true"}});
        DeviceParseManage parse(d, QString());
        TestPage page;
        page.setDeviceParseManage(&parse);
        QCOMPARE(page.getParameterValue(QStringLiteral("Net"), QStringLiteral("port")), QStringLiteral("502"));
        QVERIFY(page.modifyParameterValue(QStringLiteral("Net"), QStringLiteral("Port"), QStringLiteral("503")));
        QCOMPARE(p->valueElements.front().value, QStringLiteral("503"));
        QCOMPARE(page.getParametersByType(QStringLiteral("x"), QStringLiteral("NetStruct")).size(), size_t(1));
        QCOMPARE(page.getParametersByType(QStringLiteral("NetStruct")).front(), p);
        QVERIFY(!page.addParameter(nullptr));
    }

    void queueing()
    {
        auto d = description(QStringLiteral("Plc"), QStringLiteral("50001"));
        auto net = structParameter(d, QStringLiteral("Net"),
                                   {{"Name", "std:string", "", "0x100", "", "", "true"},
                                    {"Host", "std:string", "", "0x120", "", "32", "TRUE"},
                                    {"Port", "std:UINT", "502", "0x10", "1", "", "true"},
                                    {"Local", "std:UINT", "1", "0x12", "", "", "false"}});
        auto off = structParameter(d, QStringLiteral("Off"), {{"A", "std:UINT", "1", "0x20", "", "", "true"}});
        off->attributes.download = QStringLiteral("FALSE");
        auto none = structParameter(d, QStringLiteral("None"), {{"B", "std:UINT", "1", "0x30", "", "", ""}});
        DeviceParseManage parse(d, QString());
        TestPage page;
        page.setDeviceParseManage(&parse);

        page.insertCommParameterItems(QStringLiteral("Net"), false);
        auto items = page.commParameterItems();
        QCOMPARE(items.keys(), (QStringList{"Host", "Name", "Port"}));
        QCOMPARE(items.value("Name").byteSize, 10);
        QCOMPARE(items.value("Host").byteSize, 32);
        QCOMPARE(items.value("Port").byteSize, 2);
        QCOMPARE(items.value("Port").address, QStringLiteral("0x10"));
        QCOMPARE(items.value("Port").decimalPoint, QStringLiteral("1"));
        QCOMPARE(page.getParameterItemsByteSize(net, true), 1 + 1 + 2);
        QCOMPARE(page.getParameterItemsByteSize(net, false), 1 + 1 + 2 + 2);

        page.insertCommParameterItems(off, false);
        page.insertCommParameterItems(none, false);
        QCOMPARE(page.commParameterItems().size(), 3);
        page.insertCommParameterItems(off, true);
        QVERIFY(page.commParameterItems().isEmpty());

        auto whole = std::make_shared<Parameter>();
        whole->name = QStringLiteral("Whole");
        whole->type = QStringLiteral("std:DINT");
        page.insertCommParameterItems(whole, true);
        QVERIFY(page.commParameterItems().isEmpty());
        whole->defaultValue.value = QStringLiteral("7");
        page.insertCommParameterItems(whole, true);
        QCOMPARE(page.commParameterItems().value("Whole").byteSize, 4);
        QCOMPARE(page.commParameterItems().value("Whole").decimalPoint, QStringLiteral("0"));
    }

    void transfersThroughTheQueue()
    {
        DeviceSim::DeviceSimulator sim;
        auto memory = DeviceSim::SimConfigMemory::install(sim.device());
        const QString device = uniqueName("page");
        DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp());

        auto d = description(QStringLiteral("Plc"), QStringLiteral("50001"));
        auto net = structParameter(d, QStringLiteral("Net"),
                                   {{"Port", "std:UINT", "1.5", "", "1", "", "true"},
                                    {"Mode", "std:USINT", "3", "", "", "", "true"}},
                                   QStringLiteral("0x40"));
        DeviceParseManage parse(d, QString());
        DeviceCommManage comm;
        TestPage page;
        page.setDeviceParseManage(&parse);
        page.setDeviceCommManage(&comm);
        page.setDeviceName(device);

        QVERIFY(page.downloadData(QStringLiteral("Net")));
        QCOMPARE(memory->requests().size(), 0);   // empty queue: no traffic

        page.insertCommParameterItems(QStringLiteral("Net"), true);
        QVERIFY(page.downloadData(QStringLiteral("Net")));
        QCOMPARE(memory->bytes(0x40, 3), hex("0F 00 03"));

        // A read whose echo does not match changes nothing: no refresh.
        memory->setReplyAddressDelta(4);
        QVERIFY(page.uploadData(QStringLiteral("Net")));
        QCOMPARE(page.refreshed, 0);
        memory->setReplyAddressDelta(0);
        memory->setBytes(0x40, hex("19 00 04"));
        QVERIFY(page.uploadData(net));
        QCOMPARE(page.refreshed, 1);
        QCOMPARE(net->valueElements.at(0).value, QStringLiteral("2.5"));
        QCOMPARE(net->valueElements.at(1).value, QStringLiteral("4"));
    }

    void protocolBlock_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("byte and word") << QStringList{"std:BYTE", "std:WORD"} << QStringList{"1", "258"} << "0x50"
                                       << true << hex("01 02 01");
        QTest::newRow("minus one skipped") << QStringList{"std:BYTE", "std:WORD"} << QStringList{"-1", "3"} << "80"
                                           << true << hex("03 00");
        QTest::newRow("eight bytes") << QStringList{"std:LWORD"} << QStringList{"4294967297"} << "0x50" << true
                                     << hex("01 00 00 00 01 00 00 00");
        QTest::newRow("all minus one") << QStringList{"std:BYTE", "std:WORD"} << QStringList{"-1", "-1"} << "0x50"
                                       << true << QByteArray();
        QTest::newRow("offset unreadable") << QStringList{"std:BYTE"} << QStringList{"1"} << "0x5G" << false
                                           << QByteArray();
    }

    void protocolBlock()
    {
        QFETCH(QStringList, types);
        QFETCH(QStringList, values);
        QFETCH(QString, offset);
        QFETCH(bool, ok);
        QFETCH(QByteArray, written);
        DeviceSim::DeviceSimulator sim;
        auto memory = DeviceSim::SimConfigMemory::install(sim.device());
        const QString device = uniqueName("protocol");
        DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp());
        auto p = std::make_shared<Parameter>();
        p->addressOffset = offset;
        for (int i = 0; i < types.size(); ++i) {
            ParameterValueElement element(QStringLiteral("V%1").arg(i), QString(), values.at(i));
            element.dataType = types.at(i);
            p->addParameterValueElement(element);
        }
        DeviceCommManage comm;
        TestPage page;
        page.setDeviceCommManage(&comm);
        page.setDeviceName(device);
        QCOMPARE(page.downloadCommProtocolData(p), ok);
        const auto requests = memory->requests();
        QCOMPARE(requests.size(), written.isEmpty() ? 0 : 1);
        if (!written.isEmpty()) {
            QCOMPARE(requests.front().address, 0x50u);
            QCOMPARE(requests.front().data, written);
        }
    }

    void addresses_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("byteCursor");
        QTest::addColumn<int>("bitCursor");
        QTest::newRow("mixed") << QStringList{"BOOL", "BOOL", "WORD", "BYTE", "BOOL", "DWORD"}
                               << QStringList{"%IX3.0", "%IX3.1", "%IW2", "%IB6", "%IX7.0", "%ID2"} << 12 << -1;
        QTest::newRow("ninth bool") << QStringList{"BOOL", "BOOL", "BOOL", "BOOL", "BOOL", "BOOL", "BOOL", "BOOL", "BOOL"}
                                    << QStringList{"%IX3.0", "%IX3.1", "%IX3.2", "%IX3.3", "%IX3.4", "%IX3.5",
                                                   "%IX3.6", "%IX3.7", "%IX4.0"}
                                    << 4 << 0;
        QTest::newRow("string") << QStringList{"STRING"} << QStringList{""} << 2 << 7;
        QTest::newRow("long word") << QStringList{"LWORD"} << QStringList{"%IL1"} << 16 << -1;
    }

    void addresses()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        QFETCH(int, byteCursor);
        QFETCH(int, bitCursor);
        BaseDeviceViewer::resetInputOutputMappingAddress();
        QStringList got;
        for (const QString& type : inputs) {
            const QString full = QStringLiteral("std:") + type;
            got << BaseDeviceViewer::getIoAddress(true, full, getDataTypeBitCountForTest(full));
        }
        QCOMPARE(got, expected);
        QCOMPARE(BaseDeviceViewer::m_iInputMapAddr, byteCursor);
        QCOMPARE(BaseDeviceViewer::m_iInputMapBitAddr, bitCursor);
        QCOMPARE(BaseDeviceViewer::m_iOutputMapAddr, 1);
    }

    void outputAddresses()
    {
        BaseDeviceViewer::resetInputOutputMappingAddress();
        QCOMPARE(BaseDeviceViewer::getIoAddress(false, QStringLiteral("std:BOOL"), 1), QStringLiteral("%QX2.0"));
        QCOMPARE(BaseDeviceViewer::getIoAddress(false, QStringLiteral("std:WORD"), 16), QStringLiteral("%QW2"));
        QCOMPARE(BaseDeviceViewer::m_iInputMapAddr, 2);
        QCOMPARE(BaseDeviceViewer::getIoAddress(false, QStringLiteral("std:WORD"), 0), QString());
    }

    void parsing_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("offset");
        QTest::newRow("word") << "%IW2" << 2 << 4;
        QTest::newRow("double") << "%qd1" << 4 << 4;
        QTest::newRow("byte") << "%IB6" << 1 << 6;
        QTest::newRow("system memory") << "%SMW3" << 2 << 6;
        QTest::newRow("bit") << "%IX3.0" << 1 << 0;
        QTest::newRow("other") << "%AW3" << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
    }

    void parsing()
    {
        QFETCH(QString, address);
        QFETCH(int, size);
        QFETCH(int, offset);
        QCOMPARE(BaseDeviceViewer::getByteSizeByDes(address), size);
        QCOMPARE(BaseDeviceViewer::getAddressOffsetByteSize(address), offset);
    }

    void sectionOffsetAndLength()
    {
        auto d = description(QStringLiteral("Mod"), QStringLiteral("50702"));
        auto a = ioElement(QStringLiteral("A"), QStringLiteral("std:BYTE"));
        a.ioAddress = QStringLiteral("%IB3");
        auto b = ioElement(QStringLiteral("B"), QStringLiteral("std:WORD"));
        b.ioAddress = QStringLiteral("%IW2");
        auto c = ioElement(QStringLiteral("C"), QStringLiteral("std:BOOL"));
        c.ioAddress = QStringLiteral("%IX6.1");
        auto q = ioElement(QStringLiteral("Q"), QStringLiteral("std:WORD"));
        q.ioAddress = QStringLiteral("%QW5");
        channel(d, QStringLiteral("In"), QStringLiteral("input"), QStringLiteral("std:BYTE"), {a, b, c});
        channel(d, QStringLiteral("Out"), QStringLiteral("OUTPUT"), QStringLiteral("std:WORD"), {q});
        DeviceParseManage parse(d, QString());
        TestPage page;
        QCOMPARE(page.getSectionMappingLength(QStringLiteral("Page"), QStringLiteral("input")), 0);
        page.setDeviceParseManage(&parse);
        QCOMPARE(page.getSectionMappingLength(QStringLiteral("Page"), QStringLiteral("input")), 3);
        QCOMPARE(page.getSectionOffsetAddress(QStringLiteral("Page"), QStringLiteral("input")), 3);
        QCOMPARE(page.getSectionOffsetAddress(QStringLiteral("Page"), QStringLiteral("output")), 10);
        QCOMPARE(page.getSectionMappingLength(QStringLiteral("Page"), QStringLiteral("output")), 2);
    }

    void areaChecks()
    {
        auto d = description(QStringLiteral("AreaPlc"), QStringLiteral("50001"));
        zoneSizes(d, QStringLiteral("64"), QStringLiteral("0x10"), QStringLiteral("20"));
        store()->addMainConfiguration(d);
        TestPage page;
        page.setDeviceName(QStringLiteral("AreaPlc"));
        page.checkAddressExceed(QStringLiteral("Q"), QStringLiteral("%QD3"), QStringLiteral("inside"));
        page.checkAddressExceed(QStringLiteral("Q"), QStringLiteral("%QD4"), QStringLiteral("beyond"));
        page.checkAddressExceed(QStringLiteral("Q"), QStringLiteral("%QX20.0"), QStringLiteral("bit"));
        page.checkAddressExceed(QStringLiteral("Q"), QStringLiteral("%QX15.7"), QStringLiteral("lastBit"));
        page.checkAddressExceed(QStringLiteral("m"), QStringLiteral("%MW10"), QStringLiteral("memory"));
        page.checkAddressExceed(QStringLiteral("SM"), QStringLiteral("%SMW100"), QStringLiteral("unchecked"));
        const AddressExceedInfo info = page.getAddressExceedInfo();
        QCOMPARE(info.keys(), (QStringList{"Q", "m"}));
        QCOMPARE(info.value("Q").keys(), (QList<int>{16, 20}));
        QCOMPARE(info.value("Q").value(16), qMakePair(QStringLiteral("%QD4"), QStringLiteral("beyond")));
        QCOMPARE(info.value("Q").value(20).second, QStringLiteral("bit"));
        QCOMPARE(info.value("m").value(20).first, QStringLiteral("%MW10"));
        page.clearAddressExceedInfo();
        QVERIFY(page.getAddressExceedInfo().isEmpty());
        store()->deleteDevice(QStringLiteral("AreaPlc"));
    }

    void pastedNamesStayUnique()
    {
        QMap<QString, ParameterValueElement> used;
        used.insert(QStringLiteral("di_1"), ParameterValueElement());
        std::vector<ParameterIoValueElement> elements{ioElement(QStringLiteral("Channel1"), QStringLiteral("std:WORD"),
                                                                QStringLiteral("DI_1"), 1)};
        elements.front().elements.front().extraText = QStringLiteral("Bit");
        bool changed = false;
        BaseDeviceViewer::modifyIoParameterBindVar(used, elements, changed, QStringLiteral("channel1"),
                                                   QStringLiteral("Channel2"));
        QVERIFY(changed);
        QCOMPARE(elements.front().identifier, QStringLiteral("Channel2"));
        QCOMPARE(elements.front().visibleName, QStringLiteral("Channel2"));
        QCOMPARE(elements.front().extraText, QStringLiteral("DI_1_1"));
        QCOMPARE(elements.front().elements.front().identifier, QStringLiteral("Channel1_0"));
        QVERIFY(used.contains(QStringLiteral("di_1_1")) && used.contains(QStringLiteral("bit")));

        std::vector<ParameterIoValueElement> again{ioElement(QStringLiteral("X"), QStringLiteral("std:WORD"),
                                                             QStringLiteral("DI_1"))};
        BaseDeviceViewer::modifyIoParameterBindVar(used, again, changed, QString(), QString());
        QCOMPARE(again.front().extraText, QStringLiteral("DI_1_2"));
    }

    void portConflicts()
    {
        auto d = description(QStringLiteral("HsPlc"), QStringLiteral("50001"));
        for (int i = 0; i < 21; ++i) {
            auto p = std::make_shared<Parameter>();
            p->name = QStringLiteral("HS%1").arg(i);
            p->type = QStringLiteral("local:HSINPUT");
            p->addParameterValueElement(ParameterValueElement(
                QStringLiteral("PulseInputMode"), QString(),
                (i == 3 || i == 9 || i == 20) ? QStringLiteral("1") : QStringLiteral("0")));
            d->device.connectors.front()->hostParameterSet.addParameter(p);
        }
        store()->addMainConfiguration(d);
        TestPage page;
        page.setDeviceName(QStringLiteral("HsPlc"));
        QCOMPARE(page.checkPortConflict({3, 9}), QStringLiteral("I0.3, I1.1 is already occupied"));
        QCOMPARE(page.checkPortConflict({4, 10}), QString());
        QCOMPARE(page.checkPortConflict({}), QString());
        store()->deleteDevice(QStringLiteral("HsPlc"));
    }

    void conversions()
    {
        QCOMPARE(quint32(BaseDeviceViewer::IPV4StringToInteger(QStringLiteral("192.168.1.10"))), 3232235786u);
        QCOMPARE(BaseDeviceViewer::IPV4StringToInteger(QStringLiteral("192.168.1")), 0);
        QCOMPARE(BaseDeviceViewer::IPV4IntegerToString(3232235786u), QStringLiteral("192.168.1.10"));
        QCOMPARE(BaseDeviceViewer::getModbusVarType(3), 4);
        QCOMPARE(BaseDeviceViewer::getModbusVarType(4), 3);
        QCOMPARE(BaseDeviceViewer::getModbusVarType(0), 1);
        QCOMPARE(BaseDeviceViewer::getIoType(4), 0);
        QCOMPARE(BaseDeviceViewer::getIoType(5), 1);
        QCOMPARE(BaseDeviceViewer::calcModbusRegisterLength(3, QStringLiteral("REAL")), 6);
        QCOMPARE(BaseDeviceViewer::calcModbusRegisterLength(3, QStringLiteral("INT")), 3);
        QCOMPARE(BaseDeviceViewer::getBitsNum(3, 2, QStringLiteral("DINT")), 64);
        QCOMPARE(BaseDeviceViewer::getBitsNum(1, 10, QStringLiteral("BOOL")), 10);
    }

    void serialPortOrder()
    {
        const auto ports = BaseDeviceViewer::orderSerialPorts({"COM10", "COM2", "COM2", "ttyUSB", "COM1", "CO"});
        QCOMPARE(ports, (std::vector<std::string>{"COM1", "COM2", "COM10", "CO", "ttyUSB"}));
        TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
        TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM12"), QStringLiteral("/dev/null-none"));
        TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM3"), QStringLiteral("/dev/null-none"));
        const auto scanned = BaseDeviceViewer::scanSerialPort();
        const auto three = std::find(scanned.begin(), scanned.end(), std::string("COM3"));
        const auto twelve = std::find(scanned.begin(), scanned.end(), std::string("COM12"));
        QVERIFY(three != scanned.end() && twelve != scanned.end() && three < twelve);
    }

    void baudRates()
    {
        auto d = description(QStringLiteral("BaudPlc"), QStringLiteral("50001"));
        auto rates = std::make_shared<Parameter>();
        rates->name = QStringLiteral("CommunicationSettingBaudrate");
        rates->addParameterValueElement(ParameterValueElement(QStringLiteral("LowBaudrate"), QString(), "57600"));
        rates->addParameterValueElement(ParameterValueElement(QStringLiteral("HighBaudrate"), QString(), "921600"));
        d->device.connectors.front()->hostParameterSet.addParameter(rates);
        store()->addMainConfiguration(d);
        TestPage page;
        page.setDeviceName(QStringLiteral("Nobody"));
        QCOMPARE(page.lowBaudrate(), 115200);
        page.setDeviceName(QStringLiteral("BaudPlc"));
        QCOMPARE(page.lowBaudrate(), 57600);
        QCOMPARE(page.highBaudrate(), 921600);
        DbgTest::bindSerialDevice(QStringLiteral("BaudPlc"), QStringLiteral("COM44"), QStringLiteral("/dev/null-none"),
                                  9600, 1);
        page.setDeviceName(QStringLiteral("BaudPlc"));
        QCOMPARE(page.lowBaudrate(), 9600);
        QCOMPARE(page.highBaudrate(), 921600);
        TarselMonitor::DeviceManager::unBindDevice(QStringLiteral("BaudPlc"));
        store()->deleteDevice(QStringLiteral("BaudPlc"));
    }

    void comboBoxes()
    {
        auto d = description(QStringLiteral("Plc"), QStringLiteral("50001"));
        auto modes = std::make_shared<EnumExtendType>();
        modes->name = QStringLiteral("ModeEnum");
        modes->baseType = QStringLiteral("std:UINT");
        for (const auto& pair : QList<QPair<QString, QString>>{{"0", "Off"}, {"1", "On"}}) {
            auto value = std::make_shared<EnumValueDesc>();
            value->identifier = pair.second;
            value->value = pair.first;
            value->visibleName = pair.second;
            modes->addEnumValue(value);
        }
        d->typeNode.addBaseExtendType(modes);
        auto p = structParameter(d, QStringLiteral("Mode"), {{"Value", "local:ModeEnum", "7", "", "", "", ""}});
        DeviceParseManage parse(d, QString());
        TestPage page;
        page.setDeviceParseManage(&parse);
        QComboBox box;
        page.fillComboBox(&box, QStringLiteral("Mode"), QStringLiteral("Value"));
        QCOMPARE(box.count(), 3);
        QCOMPARE(box.currentText(), QStringLiteral("7"));
        page.fillComboBox(&box, p, QStringLiteral("Value"));
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.currentIndex(), 0);
        p->valueElements.front().value = QStringLiteral("1");
        page.fillComboBox(&box, p, QStringLiteral("Value"));
        QCOMPARE(box.currentText(), QStringLiteral("On"));
    }

    void lockedWhileOnline()
    {
        TestPage page;
        auto* edit = new QLineEdit(&page);
        page.setEnableModify(false);
        QVERIFY(!page.enableModify());
        QVERIFY(!edit->isEnabled());
        page.setEnableModify(true);
        QVERIFY(edit->isEnabled());
    }

    void styleSheetFollowsTheTheme()
    {
        TestPage page;
        const QString sheet = page.getTableWidgetStyleSheet();
        QVERIFY(sheet.contains(QStringLiteral("font-family:Microsoft YaHei")));
        QVERIFY(!sheet.contains(QStringLiteral("%")));
    }

private:
    static int getDataTypeBitCountForTest(const QString& type);
};

#include "dataTypeConversion.h"
int TestBaseDeviceViewer::getDataTypeBitCountForTest(const QString& type)
{
    return getDataTypeBitCount(type);
}

QTEST_MAIN(TestBaseDeviceViewer)
#include "tst_basedeviceviewer.moc"

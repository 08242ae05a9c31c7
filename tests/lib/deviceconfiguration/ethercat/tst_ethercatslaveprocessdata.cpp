// The EtherCAT slave process data page: PDO assignment by check box with
// the slave's I/O variables following, and the PDO configuration blocks
// written to the simulated configuration memory.

#include "ethercatslavestationprocessdataviewer.h"

#include "boxwatcher.h"
#include "configfixture.h"
#include "dbgtestsupport.h"
#include "devicecommmanage.h"
#include "devicelistmanager.h"
#include "qsingleton.h"
#include "deviceparsemanage.h"
#include "simconfigmemory.h"
#include "log.h"
#include "logtext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>

using namespace ZELStudio;
using namespace ConfigFixture;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

std::shared_ptr<Parameter> plain(const std::shared_ptr<HardwareConfiguration>& d, const QString& name,
                                 const QString& type, const QList<QPair<QString, QString>>& values)
{
    auto p = std::make_shared<Parameter>();
    p->name = name;
    p->type = QStringLiteral("local:") + type;
    static int id = 100;
    id += 10;
    p->parameterId = QString::number(id);
    for (const auto& value : values) {
        ParameterValueElement element(value.first, value.first, value.second);
        element.dataType = QStringLiteral("std:WORD");
        p->addParameterValueElement(element);
    }
    // PDOs and mappings stand at the top of the connector, where the page adds and removes them.
    d->device.connectors.front()->hostParameterSet.addParameter(p);
    return p;
}

// sm: the sync manager the PDO is assigned to (empty: unassigned);
// declared: the one the slave's file declares, as the ESI import keeps it.
void pdo(const std::shared_ptr<HardwareConfiguration>& d, int direction, int index, const QString& name,
         const QString& fixed = QStringLiteral("0"), const QString& mandatory = QStringLiteral("0"),
         const QString& sm = QString(), const QString& declared = QStringLiteral("-1"))
{
    plain(d, name, direction ? QStringLiteral("TXPDOSET") : QStringLiteral("RXPDOSET"),
          {{"MainIndex", QString::number(index)}, {"SubIndex", "0"}, {"ChannelName", name}, {"Fixed", fixed},
           {"Mandatory", mandatory}, {"Sm", sm}, {"DeclaredSm", declared}});
}

void mapping(const std::shared_ptr<HardwareConfiguration>& d, int direction, int pdoIndex, const QString& name,
             int index, int subIndex, int bits, int dataType)
{
    plain(d, QStringLiteral("MAP") + name, direction ? QStringLiteral("TXPDOMAPPINGSET") : QStringLiteral("RXPDOMAPPINGSET"),
          {{"MainIndex", QString::number(index)}, {"SubIndex", QString::number(subIndex)},
           {"DictLength", QString::number(bits)}, {"ChannelName", name}, {"PDOMainIndex", QString::number(pdoIndex)},
           {"DataType", QString::number(dataType)}});
}

// A slave with station 1001, receive PDOs 0x1600 (Out8: BYTE 0x7000:01,
// Out16: WORD 0x7010:02) and 0x1601 (fixed), send PDO 0x1A00 (In8).
std::shared_ptr<HardwareConfiguration> slave(const QString& outputSize, const QString& inputSize)
{
    auto d = description(QStringLiteral("Slave"), QStringLiteral("50302"));
    structParameter(d, QStringLiteral("SlaveStationConfigParameter"),
                    {{"StationNumber", "std:WORD", "1001", "", "", "", ""},
                     {"ISectionDataLength", "std:WORD", "", "", "", "", ""},
                     {"QSectionDataLength", "std:WORD", "", "", "", "", ""}});
    auto station = page(d)->parameters.back();
    station->valueElements[1].value = inputSize;
    station->valueElements[2].value = outputSize;
    structParameter(d, QStringLiteral("RxConfig"), {}, QStringLiteral("0x7002"));
    page(d)->parameters.back()->type = QStringLiteral("local:RXPDOConfigStruct");
    structParameter(d, QStringLiteral("TxConfig"), {}, QStringLiteral("0x7003"));
    page(d)->parameters.back()->type = QStringLiteral("local:TXPDOConfigStruct");

    auto options = std::make_shared<EnumExtendType>();
    options->name = QStringLiteral("DataTypeOption");
    for (const auto& pair : QList<QPair<QString, QString>>{{"1", "BYTE"}, {"2", "WORD"}, {"3", "INT"}}) {
        auto value = std::make_shared<EnumValueDesc>();
        value->value = pair.first;
        value->identifier = pair.second;
        value->visibleName = pair.second;
        options->enumValues.append(value);
    }
    d->typeNode.addBaseExtendType(options);
    auto bits = std::make_shared<BitfieldExtendType>();
    bits->name = QStringLiteral("BYTEType");
    bits->baseType = QStringLiteral("std:BYTE");
    for (int i = 0; i < 8; ++i) {
        auto bit = std::make_shared<BitfieldValueDesc>();
        bit->identifier = bit->visibleName = QStringLiteral("Bit%1").arg(i);
        bit->type = QStringLiteral("std:BOOL");
        bits->bitfieldValues.append(bit);
    }
    d->typeNode.addBaseExtendType(bits);

    for (const QString& name : {QStringLiteral("RXPDOMAPPINGSET"), QStringLiteral("TXPDOMAPPINGSET")}) {
        auto set = std::make_shared<StructExtendType>();
        set->name = name;
        for (const char* member : {"MainIndex", "SubIndex", "DictLength", "ChannelName", "PDOMainIndex", "DataType",
                                   "Reserved"}) {
            auto desc = std::make_shared<StructValueDesc>();
            desc->identifier = desc->visibleName = QLatin1String(member);
            desc->type = QStringLiteral("std:WORD");
            desc->defaultValue = QStringLiteral("7");
            set->structValues.append(desc);
        }
        d->typeNode.addBaseExtendType(set);
    }

    pdo(d, 0, 0x1600, QStringLiteral("Outputs"));
    pdo(d, 0, 0x1601, QStringLiteral("Fixed outputs"), QStringLiteral("1"));
    pdo(d, 1, 0x1A00, QStringLiteral("Inputs"));
    mapping(d, 0, 0x1600, QStringLiteral("Out8"), 0x7000, 1, 8, 1);
    mapping(d, 1, 0x1A00, QStringLiteral("In8"), 0x6000, 1, 8, 1);
    mapping(d, 0, 0x1600, QStringLiteral("Out16"), 0x7010, 2, 16, 2);
    return d;
}

// A slot module of type `type` in `slot` with send PDO 0x1A00 "Inputs"
// mapping 0x6000:01 (8 bits, "Ch1", with its I/O variable).
std::shared_ptr<HardwareConfiguration> module(const QString& type, const QString& slot, const QString& name)
{
    auto m = std::make_shared<HardwareConfiguration>();
    m->name = name;
    m->device.identification.type = QStringLiteral("51802");
    auto connector = std::make_shared<Connector>();
    connector->moduleType = QStringLiteral("51802");
    m->device.addConnector(connector);
    auto add = [&](const QString& pname, const QString& ptype, const QList<QPair<QString, QString>>& values) {
        auto p = std::make_shared<Parameter>();
        p->name = pname;
        p->type = ptype;
        for (const auto& value : values)
            p->addParameterValueElement(ParameterValueElement(value.first, value.first, value.second));
        connector->hostParameterSet.addParameter(p);
        return p;
    };
    add("ModuleConfigParameter", "local:BasicConfigStruct", {{"SlotNum", slot}, {"ModuleType", type}});
    add("Inputs", "local:TXPDOSET",
        {{"MainIndex", "6656"}, {"SubIndex", "0"}, {"ChannelName", "Inputs"}, {"Fixed", "0"}, {"Mandatory", "0"},
         {"Sm", ""}});
    add("MAPCh1", "local:TXPDOMAPPINGSET",
        {{"MainIndex", "24576"}, {"SubIndex", "1"}, {"DictLength", "8"}, {"ChannelName", "Ch1"},
         {"PDOMainIndex", "6656"}, {"DataType", "1"}});
    auto io = std::make_shared<Parameter>();
    io->name = QStringLiteral("Ch1");
    io->type = QStringLiteral("local:BYTEType");
    io->attributes.channel = QStringLiteral("input");
    io->addParameterIoValueElement(ParameterIoValueElement(QStringLiteral("Ch1"), QStringLiteral("Ch1"), "0"));
    connector->hostParameterSet.addParameter(io);
    return m;
}

// The slave as a coupler (a connector for modules of type 51801) with slot increments 1 and 16.
std::shared_ptr<HardwareConfiguration> coupler(const QString& outputSize, const QString& inputSize)
{
    auto d = slave(outputSize, inputSize);
    auto holder = std::make_shared<Connector>();
    holder->moduleType = QStringLiteral("51801");
    d->device.addConnector(holder);
    auto basic = std::make_shared<StructExtendType>();
    basic->name = QStringLiteral("BasicConfigStruct");
    for (const auto& member : QList<QPair<QString, QString>>{{"SlotPdoIncrement", "1"}, {"SlotIndexIncrement", "16"}}) {
        auto desc = std::make_shared<StructValueDesc>();
        desc->identifier = desc->visibleName = member.first;
        desc->defaultValue = member.second;
        basic->structValues.append(desc);
    }
    d->typeNode.addBaseExtendType(basic);
    return d;
}

// An object dictionary as the parameter facade builds it: one BYTE entry
// named In8 (a send channel name) and one INT entry Speed.
std::unique_ptr<QStandardItemModel> dictionary()
{
    auto model = std::make_unique<QStandardItemModel>();
    auto add = [&](const char* key, const char* name, const char* type, const char* bits) {
        auto* keyCell = new QStandardItem(QLatin1String(key));
        keyCell->setData(QLatin1String(key), Qt::UserRole);
        auto* typeCell = new QStandardItem(QLatin1String(type));
        typeCell->setData(QLatin1String(bits), Qt::UserRole);
        model->appendRow({keyCell, new QStandardItem(QLatin1String(name)), new QStandardItem(), typeCell,
                          new QStandardItem(QStringLiteral("16#0"))});
    };
    add("16#7020:16#05", "In8", "BYTE", "8");
    add("16#7030:16#01", "Speed", "INT", "16");
    return model;
}

// Answers the entry dialog opened by the page: clicks the dictionary row
// (or cancels with row -1). Records whether a dialog came up.
struct DialogAnswer {
    explicit DialogAnswer(int row) : row(row)
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<AddObjectDictionaryDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = true;
            if (meanwhile)
                meanwhile();
            if (this->row < 0) {
                dialog->reject();
                return;
            }
            dialog->treeView()->setModel(model.get());
            dialog->treeItemClicked(model->index(this->row, 1));
            name = dialog->findChild<QLineEdit*>("lineEditName")->text();
            dialog->on_pushButtonOk_clicked();
        });
        timer.start(10);
    }
    int row;
    bool shown = false;
    std::function<void()> meanwhile;   // runs while the dialog is open
    QString name;
    std::unique_ptr<QStandardItemModel> model = dictionary();
    QTimer timer;
};

struct Bench {
    // Bound over loopback UDAP-over-TCP, or over a pseudo-terminal.
    explicit Bench(const std::shared_ptr<HardwareConfiguration>& d, bool serial = false)
        : memory(DeviceSim::SimConfigMemory::install(sim.device())), parse(d, QString()),
          page(QStringLiteral("Process data"))
    {
        const QString device = uniqueName("ecslave");
        if (serial)
            DbgTest::bindSerialDevice(device, uniqueName("COM"), sim.openSerial(), 115200, 1);
        else
            DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp());
        page.setDeviceParseManage(&parse);
        page.setDeviceCommManage(&comm);
        page.setDeviceName(device);
        page.loadData();
    }
    // The blocks the page wrote into the configuration memory, in order.
    QList<QByteArray> writtenBlocks() const
    {
        QList<QByteArray> blocks;
        for (const auto& request : memory->requests()) {
            if (request.subCommand == DeviceSim::SimConfigMemory::kWrite)
                blocks << request.data;
        }
        return blocks;
    }
    void check(int direction, int row, bool on)
    {
        page.getModelByType(direction)->item(row, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    DeviceSim::DeviceSimulator sim;
    std::shared_ptr<DeviceSim::SimConfigMemory> memory;
    DeviceParseManage parse;
    DeviceCommManage comm;
    EtherCatSlaveStationProcessDataViewer page;
};

} // namespace

class TestEtherCatSlaveProcessData : public QObject
{
    Q_OBJECT
    QTemporaryDir m_logDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_logDir.isValid());
        static char name[] = "tst_ethercatslaveprocessdata";
        ZELLogger::initLogger(name, m_logDir.path());
    }
    void init() { DbgTest::goOnline(); }
    void cleanup() { DbgTest::goOffline(); }

    void treesShowThePdos()
    {
        Bench bench(slave("0", "0"));
        QStandardItemModel* rx = bench.page.getModelByType(0);
        QCOMPARE(rx->rowCount(), 2);
        QCOMPARE(rx->item(0, 1)->text(), QStringLiteral("16#1600"));
        QCOMPARE(rx->item(0, 3)->text(), QStringLiteral("24"));
        QCOMPARE(rx->item(0, 4)->text(), QStringLiteral("Editable"));
        QCOMPARE(rx->item(1, 4)->text(), QStringLiteral("F"));
        QCOMPARE(rx->item(0, 0)->rowCount(), 2);
        QCOMPARE(rx->item(0, 0)->child(1, 0)->text(), QStringLiteral("Out16"));
        QCOMPARE(rx->item(0, 0)->child(0, 6)->text(), QStringLiteral("BYTE"));
        QCOMPARE(rx->item(0, 0)->child(1, 2)->text(), QStringLiteral("16#02"));
        QCOMPARE(bench.page.getModelByType(1)->rowCount(), 1);
    }

    // The "Sign" column: "F" for a fixed PDO, then "M" for a mandatory one.
    void signColumn_data()
    {
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("mandatory");
        QTest::addColumn<QString>("sign");
        QTest::newRow("neither") << "0" << "0" << "Editable";
        QTest::newRow("fixed") << "1" << "0" << "F";
        QTest::newRow("mandatory") << "0" << "1" << "M";
        QTest::newRow("fixed and mandatory") << "1" << "1" << "FM";
    }
    void signColumn()
    {
        QFETCH(QString, fixed);
        QFETCH(QString, mandatory);
        auto d = slave("0", "0");
        pdo(d, 1, 0x1A05, QStringLiteral("Flagged"), fixed, mandatory);
        Bench bench(d);
        QStandardItemModel* tx = bench.page.getModelByType(1);
        QCOMPARE(tx->rowCount(), 2);
        QCOMPARE(tx->item(1, 0)->text(), QStringLiteral("Flagged"));
        QTEST(tx->item(1, 4)->text(), "sign");
    }

    void checkingAssignsAndMakesIoVariables()
    {
        auto d = slave("0", "0");
        Bench bench(d);
        QSignalSpy enable(&bench.page, &BaseDeviceViewer::setEnableItemSignals);
        bench.check(0, 0, true);
        auto outputs = bench.page.getPDOParameterByMasterIndex(0, 0x1600);
        QCOMPARE(bench.page.getParameterValue(outputs, "Sm"), QStringLiteral("2"));
        QCOMPARE(bench.page.getParameterValue(outputs, "Mandatory"), QStringLiteral("1"));
        QCOMPARE(bench.page.getModelByType(0)->item(0, 5)->text(), QStringLiteral("2"));
        const auto& all = d->device.connectors.front()->hostParameterSet.parameters;
        QVERIFY(all.size() >= 2);
        auto io8 = bench.page.getIoParameter("Out8");
        QVERIFY(io8);
        QCOMPARE(io8->type, QStringLiteral("local:BYTEType"));
        QCOMPARE(io8->attributes.channel, QStringLiteral("output"));
        QCOMPARE(int(io8->ioValueElements.front().elements.size()), 8);
        QCOMPARE(io8->ioValueElements.front().dataType, QStringLiteral("std:BYTE"));
        // Sorted to the end in mapping order.
        QCOMPARE(all.at(all.size() - 2)->name, QStringLiteral("Out8"));
        QCOMPARE(all.back()->name, QStringLiteral("Out16"));
        QVERIFY(!enable.isEmpty());
        QCOMPARE(enable.last().at(1).toBool(), true);

        bench.check(0, 0, false);
        QVERIFY(!bench.page.getIoParameter("Out8"));
        QVERIFY(!bench.page.getIoParameter("Out16"));
        QCOMPARE(bench.page.getParameterValue(outputs, "Sm"), QString());
        QCOMPARE(enable.last().at(1).toBool(), false);
    }

    // A PDO goes to the sync manager its slave's file declares (sync
    // manager 0 on a single sync manager terminal), in the tree, when
    // assigned again and in the downloaded assignment; without one a send
    // PDO goes to 3.
    void declaredSyncManagerIsTheOneAssigned_data()
    {
        QTest::addColumn<QString>("loaded");   // "Sm" as the import left it
        QTest::addColumn<QString>("declared");
        QTest::addColumn<QString>("sm");
        QTest::addColumn<QByteArray>("assignmentObject");
        QTest::newRow("single sync manager terminal") << "0" << "0" << "0" << hex("10 1C");
        QTest::newRow("none declared") << "" << "-1" << "3" << hex("13 1C");
    }
    void declaredSyncManagerIsTheOneAssigned()
    {
        QFETCH(QString, loaded);
        QFETCH(QString, declared);
        QFETCH(QString, sm);
        QFETCH(QByteArray, assignmentObject);
        auto d = slave("0", "1");
        pdo(d, 1, 0x1A10, QStringLiteral("Channel 1"), QStringLiteral("1"), QStringLiteral("1"), loaded, declared);
        mapping(d, 1, 0x1A10, QStringLiteral("Input1"), 0x6000, 1, 1, 1);
        Bench bench(d);
        QStandardItemModel* tx = bench.page.getModelByType(1);
        QCOMPARE(tx->item(1, 0)->text(), QStringLiteral("Channel 1"));
        QCOMPARE(tx->item(1, 0)->checkState(), loaded.isEmpty() ? Qt::Unchecked : Qt::Checked);
        QCOMPARE(tx->item(1, 5)->text(), loaded);

        bench.check(1, 1, false);
        bench.check(1, 1, true);
        const auto channel = bench.page.getPDOParameterByMasterIndex(1, 0x1A10);
        QCOMPARE(bench.page.getParameterValue(channel, "Sm"), sm);
        QCOMPARE(tx->item(1, 5)->text(), sm);
        QVERIFY(bench.page.getIoParameter("Input1"));

        QVERIFY(bench.page.download());
        const QList<QByteArray> blocks = bench.writtenBlocks();
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks.front(), hex("E9 03 00 04 00"
                                     "05 00") + assignmentObject + hex("00 10 1A"
                                     "04 00 10 1A 00 00"
                                     "07 00 10 1A 01 01 01 00 60"
                                     "04 00 10 1A 00 01"));
    }

    void lockedEditingIgnoresCheckBoxes()
    {
        Bench bench(slave("0", "0"));
        bench.page.setEnableModify(false);
        QVERIFY(!bench.page.getModelByType(0)->item(0, 0)->isCheckable());
        bench.page.setEnableModify(true);
        QVERIFY(bench.page.getModelByType(0)->item(0, 0)->isCheckable());
    }

    void goldenReceiveBlock()
    {
        Bench bench(slave("3", "0"));
        bench.check(0, 0, true);
        QVERIFY(bench.page.download());
        const auto requests = bench.memory->requests();
        QList<DeviceSim::ConfigRequest> writes;
        for (const auto& request : requests) {
            if (request.subCommand == DeviceSim::SimConfigMemory::kWrite)
                writes.append(request);
        }
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.front().address, 0x7002u);
        QCOMPARE(writes.front().data, hex("E9 03 00 05 00"
                                          "05 00 12 1C 00 00 16"
                                          "04 00 00 16 00 00"
                                          "07 00 00 16 01 08 01 00 70"
                                          "07 00 00 16 02 10 02 10 70"
                                          "04 00 00 16 00 02"));
    }

    void directionsBySize_data()
    {
        QTest::addColumn<QString>("outputSize");
        QTest::addColumn<QString>("inputSize");
        QTest::addColumn<QList<int>>("addresses");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("none") << "0" << "0" << QList<int>{} << QList<int>{};
        QTest::newRow("receive only") << "2" << "0" << QList<int>{0x7002} << QList<int>{5};
        QTest::newRow("send only") << "0" << "1" << QList<int>{0x7003} << QList<int>{5};
        QTest::newRow("both") << "4" << "4" << QList<int>{0x7002, 0x7003} << QList<int>{5, 5};
    }

    void directionsBySize()
    {
        QFETCH(QString, outputSize);
        QFETCH(QString, inputSize);
        QFETCH(QList<int>, addresses);
        QFETCH(QList<int>, sizes);
        Bench bench(slave(outputSize, inputSize));
        QVERIFY(bench.page.download());
        QList<int> gotAddresses;
        QList<int> gotSizes;
        for (const auto& request : bench.memory->requests()) {
            if (request.subCommand != DeviceSim::SimConfigMemory::kWrite)
                continue;
            gotAddresses.append(int(request.address));
            gotSizes.append(request.data.size());
            QCOMPARE(request.data.left(2), hex("E9 03"));
        }
        QCOMPARE(gotAddresses, addresses);
        QCOMPARE(gotSizes, sizes);
    }

    void failedReceiveWriteSkipsSend()
    {
        Bench bench(slave("1", "1"));
        bench.memory->failNext(3, 1, DeviceSim::SimConfigMemory::kWrite);
        QVERIFY(!bench.page.download());
        int writes = 0;
        for (const auto& request : bench.memory->requests())
            writes += request.subCommand == DeviceSim::SimConfigMemory::kWrite ? 1 : 0;
        QCOMPARE(writes, 1);
    }

    void editingBitLengthKeepsChildren()
    {
        Bench bench(slave("0", "0"));
        bench.check(0, 0, true);
        auto mappingOut8 = bench.page.getPDOMappingParameterByChannelName(0, "out8");
        auto io = bench.page.getIoParameter("Out8");
        QVERIFY(mappingOut8 && io);
        auto& children = io->ioValueElements.back().elements;
        for (int i = 0; i < 8; ++i)
            children[i].value = i % 2 == 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        bench.page.modifyParameterValue(mappingOut8, "DictLength", "4");
        QVERIFY(bench.page.modifyIoParameter(0, mappingOut8, io, 8));
        QCOMPARE(int(io->ioValueElements.back().elements.size()), 4);
        QCOMPARE(io->ioValueElements.back().value, QStringLiteral("5"));
        bench.page.modifyParameterValue(mappingOut8, "DictLength", "8");
        QVERIFY(bench.page.modifyIoParameter(0, mappingOut8, io, 4));
        const auto& grown = io->ioValueElements.back().elements;
        QCOMPARE(int(grown.size()), 8);
        QCOMPARE(grown.at(4).identifier, QStringLiteral("Bit4"));
        QCOMPARE(grown.at(7).value, QStringLiteral("FALSE"));
        QCOMPARE(grown.at(2).value, QStringLiteral("TRUE"));

        // A type without bit field has no children: shortening removes none.
        auto mappingOut16 = bench.page.getPDOMappingParameterByChannelName(0, "Out16");
        auto io16 = bench.page.getIoParameter("Out16");
        QVERIFY(io16 && io16->ioValueElements.back().elements.empty());
        bench.page.modifyParameterValue(mappingOut16, "DictLength", "8");
        QVERIFY(bench.page.modifyIoParameter(0, mappingOut16, io16, 16));
        QCOMPARE(io16->ioValueElements.back().value, QStringLiteral("0"));
    }

    // 5 header bytes, PDO 0x1600 with its two entries (19 + 9 x 2) and six
    // PDOs of 38 entries in all (6 x 19 + 9 x 38): a 498-byte receive block,
    // over what a serial frame carries (492), within the device's 503.
    void blockLimitIsTheLinks_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("serial link refuses 498 bytes") << true;
        QTest::newRow("Ethernet sends 498 bytes") << false;
    }
    void blockLimitIsTheLinks()
    {
        QFETCH(bool, serial);
        auto d = slave("1", "0");
        const int entries[] = {6, 6, 6, 6, 7, 7};
        for (int p = 0; p < 6; ++p) {
            pdo(d, 0, 0x1610 + p, QStringLiteral("Big%1").arg(p));
            for (int e = 0; e < entries[p]; ++e)
                mapping(d, 0, 0x1610 + p, QStringLiteral("Big%1_%2").arg(p).arg(e), 0x7100 + p, e + 1, 8, 1);
        }
        Bench bench(d, serial);
        for (int row = 0; row < bench.page.getModelByType(0)->rowCount(); ++row)
            bench.check(0, row, true);
        bench.memory->clearRequests();
        BoxWatcher boxes;
        QCOMPARE(bench.page.download(), !serial);
        QList<QByteArray> written;
        for (const auto& request : bench.memory->requests())
            if (request.subCommand == DeviceSim::SimConfigMemory::kWrite)
                written << request.data;
        if (serial) {
            QVERIFY(written.isEmpty());
            QCOMPARE(boxes.boxes.size(), 1);
            const QString text = boxes.boxes.front().text;
            QVERIFY2(text.contains(bench.page.deviceName()) && text.contains(QStringLiteral("receive"))
                         && text.contains(QStringLiteral("498")) && text.contains(QStringLiteral("492")),
                     qPrintable(text));
            QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains(text), 5000);
        } else {
            QVERIFY(boxes.boxes.isEmpty());
            QCOMPARE(written.size(), 1);
            QCOMPARE(written.front().size(), 498);
        }
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("mappingRow");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("pdo row") << false << int(QMessageBox::Yes) << false;
        QTest::newRow("mapping no") << true << int(QMessageBox::No) << false;
        QTest::newRow("mapping yes") << true << int(QMessageBox::Yes) << true;
    }

    void deleteAsksFirst()
    {
        QFETCH(bool, mappingRow);
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        Bench bench(slave("0", "0"));
        bench.check(0, 0, true);
        QStandardItem* pdoRow = bench.page.getModelByType(0)->item(0, 0);
        const QModelIndex index = mappingRow ? pdoRow->child(0, 0)->index() : pdoRow->index();
        QString asked;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked = box->text();
            box->button(QMessageBox::StandardButton(answer))->click();
        });
        answerer.start(20);
        bench.page.deletePdoMapping(0, index);
        answerer.stop();
        QCOMPARE(asked.isEmpty(), !mappingRow);
        if (mappingRow)
            QCOMPARE(asked, QStringLiteral("Are you sure you want to delete this object?"));
        QCOMPARE(!bench.page.getPDOMappingParameterByChannelName(0, "Out8"), deleted);
        QCOMPARE(!bench.page.getIoParameter("Out8"), deleted);
        QCOMPARE(pdoRow->rowCount(), deleted ? 1 : 2);
        QCOMPARE(bench.page.getModelByType(0)->item(0, 3)->text(), deleted ? QStringLiteral("16") : QStringLiteral("24"));
    }

    void addMappingThroughDialog()
    {
        auto d = slave("0", "0");
        Bench bench(d);
        bench.check(0, 0, true);
        QSignalSpy modified(&bench.page, &BaseDeviceViewer::modifyCacheSignals);
        QSignalSpy addresses(&bench.page, &BaseDeviceViewer::calcuIoAddressSignals);
        QStandardItem* pdoRow = bench.page.getModelByType(0)->item(0, 0);
        DialogAnswer answer(0);
        // A mapping row selected: the entry goes to its PDO.
        bench.page.addPdoMapping(0, pdoRow->child(1, 0)->index());
        QVERIFY(answer.shown);
        // "In8" is taken in the send direction.
        QCOMPARE(answer.name, QStringLiteral("In8_1"));
        auto mapping = bench.page.getPDOMappingParameterByChannelName(0, "In8_1");
        QVERIFY(mapping);
        QCOMPARE(mapping->name, QStringLiteral("RXPDOMAPPINGSETIn8_1"));
        QCOMPARE(mapping->type, QStringLiteral("local:RXPDOMAPPINGSET"));
        QCOMPARE(bench.page.getParameterValue(mapping, "PDOMainIndex"), QStringLiteral("5632"));
        QCOMPARE(bench.page.getParameterValue(mapping, "MainIndex"), QStringLiteral("28704"));
        QCOMPARE(bench.page.getParameterValue(mapping, "SubIndex"), QStringLiteral("5"));
        QCOMPARE(bench.page.getParameterValue(mapping, "DictLength"), QStringLiteral("8"));
        QCOMPARE(bench.page.getParameterValue(mapping, "DataType"), QStringLiteral("1"));
        QCOMPARE(bench.page.getParameterValue(mapping, "Reserved"), QStringLiteral("7"));
        QCOMPARE(pdoRow->rowCount(), 3);
        QCOMPARE(pdoRow->child(2, 0)->text(), QStringLiteral("In8_1"));
        QCOMPARE(bench.page.getModelByType(0)->item(0, 3)->text(), QStringLiteral("32"));
        // The PDO is assigned: the entry gets its I/O variable at the end of the PDO's entries.
        auto io = bench.page.getIoParameter("In8_1");
        QVERIFY(io);
        QCOMPARE(io->attributes.channel, QStringLiteral("output"));
        const auto& all = d->device.connectors.front()->hostParameterSet.parameters;
        QCOMPARE(all.back()->name, QStringLiteral("In8_1"));
        QCOMPARE(modified.count(), 1);
        QCOMPARE(addresses.count(), 1);
    }

    void addToUnassignedPdoMakesNoIo()
    {
        Bench bench(slave("0", "0"));
        QSignalSpy addresses(&bench.page, &BaseDeviceViewer::calcuIoAddressSignals);
        DialogAnswer answer(1);
        bench.page.addPdoMapping(0, bench.page.getModelByType(0)->item(0, 0)->index());
        QVERIFY(bench.page.getPDOMappingParameterByChannelName(0, "Speed"));
        QVERIFY(!bench.page.getIoParameter("Speed"));
        QCOMPARE(addresses.count(), 0);
    }

    void cancelledDialogChangesNothing()
    {
        auto d = slave("0", "0");
        Bench bench(d);
        const auto before = d->device.connectors.front()->hostParameterSet.parameters.size();
        QSignalSpy modified(&bench.page, &BaseDeviceViewer::modifyCacheSignals);
        DialogAnswer answer(-1);
        bench.page.addPdoMapping(0, bench.page.getModelByType(0)->item(0, 0)->index());
        QVERIFY(answer.shown);
        QCOMPARE(d->device.connectors.front()->hostParameterSet.parameters.size(), before);
        QCOMPARE(bench.page.getModelByType(0)->item(0, 0)->rowCount(), 2);
        QCOMPARE(modified.count(), 0);
    }

    void editMappingThroughDialog()
    {
        Bench bench(slave("0", "0"));
        bench.check(0, 0, true);
        QSignalSpy addresses(&bench.page, &BaseDeviceViewer::calcuIoAddressSignals);
        QStandardItem* pdoRow = bench.page.getModelByType(0)->item(0, 0);
        DialogAnswer answer(1);
        bench.page.editPdoMapping(0, pdoRow->child(0, 3)->index());
        QVERIFY(answer.shown);
        QVERIFY(!bench.page.getPDOMappingParameterByChannelName(0, "Out8"));
        auto mapping = bench.page.getPDOMappingParameterByChannelName(0, "Speed");
        QVERIFY(mapping);
        // The parameter's own name and its PDO stay.
        QCOMPARE(mapping->name, QStringLiteral("MAPOut8"));
        QCOMPARE(bench.page.getParameterValue(mapping, "PDOMainIndex"), QString::number(0x1600));
        QCOMPARE(bench.page.getParameterValue(mapping, "DictLength"), QStringLiteral("16"));
        QCOMPARE(pdoRow->child(0, 0)->text(), QStringLiteral("Speed"));
        QCOMPARE(pdoRow->child(0, 1)->text(), QStringLiteral("16#7030"));
        QCOMPARE(pdoRow->child(0, 6)->text(), QStringLiteral("INT"));
        QCOMPARE(bench.page.getModelByType(0)->item(0, 3)->text(), QStringLiteral("32"));
        // The I/O variable follows the new name; no BYTE children are left for 8 bits more.
        QVERIFY(!bench.page.getIoParameter("Out8"));
        auto io = bench.page.getIoParameter("Speed");
        QVERIFY(io);
        QCOMPARE(io->ioValueElements.back().identifier, QStringLiteral("Speed"));
        QCOMPARE(addresses.count(), 1);
    }

    // The trees are rebuilt while the dialog is open (a coupler slot changed):
    // the rows the dialog was opened on are gone, so nothing is added or changed.
    void treesRebuiltWhileTheDialogIsOpen()
    {
        auto d = slave("0", "0");
        Bench bench(d);
        const auto before = d->device.connectors.front()->hostParameterSet.parameters.size();
        {
            DialogAnswer answer(1);
            answer.meanwhile = [&] { bench.page.updateCouplerPDOData(); };
            bench.page.addPdoMapping(0, bench.page.getModelByType(0)->item(0, 0)->index());
            QVERIFY(answer.shown);
        }
        {
            DialogAnswer answer(1);
            answer.meanwhile = [&] { bench.page.updateCouplerPDOData(); };
            bench.page.editPdoMapping(0, bench.page.getModelByType(0)->item(0, 0)->child(0, 0)->index());
            QVERIFY(answer.shown);
        }
        QCOMPARE(d->device.connectors.front()->hostParameterSet.parameters.size(), before);
        QVERIFY(bench.page.getPDOMappingParameterByChannelName(0, "Out8"));
        QVERIFY(!bench.page.getPDOMappingParameterByChannelName(0, "Speed"));
        QCOMPARE(bench.page.getModelByType(0)->item(0, 0)->rowCount(), 2);
    }

    void lockedOrFixedRowsRefuseEditing()
    {
        Bench bench(slave("0", "0"));
        QStandardItem* pdoRow = bench.page.getModelByType(0)->item(0, 0);
        {
            bench.page.setEnableModify(false);
            DialogAnswer answer(-1);
            bench.page.editPdoMapping(0, pdoRow->child(0, 0)->index());
            QVERIFY(!answer.shown);
            bench.page.setEnableModify(true);
        }
        {
            // Edit on a PDO row does nothing either.
            DialogAnswer answer(-1);
            bench.page.editPdoMapping(0, pdoRow->index());
            QVERIFY(!answer.shown);
        }
        auto buttons = bench.page.findChildren<QPushButton*>(QRegularExpression("^pushButtonReceive"));
        QCOMPARE(buttons.size(), 3);
        bench.page.itemClick(0, pdoRow->index());
        for (auto* button : buttons)
            QVERIFY(button->isEnabled());
        // A fixed PDO: Add, Edit and Delete are off, on its row and on its mapping rows.
        bench.page.itemClick(0, bench.page.getModelByType(0)->item(1, 0)->index());
        for (auto* button : buttons)
            QVERIFY(!button->isEnabled());
        QVERIFY(!bench.page.pdoMappingIsCanOperator(0, QModelIndex()));
    }

    void couplerSlotModulesBecomePdos()
    {
        auto d = coupler("0", "0");
        d->childConfigurations.push_back(module("AI4", "2", "ai"));
        Bench bench(d);
        QVERIFY(bench.page.isCouplerType());
        auto modulePdo = bench.page.getPDOParameterByChannelName(1, "Inputs  [AI4#2]");
        QVERIFY(modulePdo);
        QCOMPARE(bench.page.getParameterValue(modulePdo, "MainIndex"), QString::number(0x1A01));
        QCOMPARE(modulePdo->name, QStringLiteral("Inputs#2"));
        QCOMPARE(bench.page.isCouplerModulePDO("Inputs  [AI4#2]"), 2);
        auto mapping = bench.page.getPDOMappingParameterByChannelName(1, "Ch1  [AI4#2]");
        QVERIFY(mapping);
        QCOMPARE(bench.page.getParameterValue(mapping, "MainIndex"), QString::number(0x6010));
        QCOMPARE(bench.page.getParameterValue(mapping, "PDOMainIndex"), QStringLiteral("6657"));
        QVERIFY(bench.page.getIoParameter("Ch1  [AI4#2]"));
        QStandardItemModel* tx = bench.page.getModelByType(1);
        QCOMPARE(tx->rowCount(), 2);
        QCOMPARE(tx->item(1, 1)->text(), QStringLiteral("16#1A01"));
        QCOMPARE(tx->item(1, 0)->child(0, 1)->text(), QStringLiteral("16#6010"));
        // On a plain slave the same text has no slot number.
        Bench plain(slave("0", "0"));
        QCOMPARE(plain.page.isCouplerModulePDO("Inputs  [AI4#2]"), -1);
    }

    void couplerRefreshKeepsSlotState()
    {
        auto d = coupler("0", "0");
        d->childConfigurations.push_back(module("AI4", "1", "ai"));
        Bench bench(d);
        auto pdoBefore = bench.page.getPDOParameterByChannelName(1, "Inputs  [AI4#1]");
        QVERIFY(pdoBefore);
        bench.page.modifyParameterValue(pdoBefore, "Sm", "3");
        bench.page.updateCouplerPDOData();
        bench.page.updateCouplerPDOData();
        auto pdoAfter = bench.page.getPDOParameterByChannelName(1, "Inputs  [AI4#1]");
        QCOMPARE(pdoAfter, pdoBefore);
        QCOMPARE(bench.page.getParameterValue(pdoAfter, "Sm"), QStringLiteral("3"));
        QCOMPARE(int(bench.page.getParametersByType("TXPDOSET").size()), 2);

        // Another module type in the slot: fresh PDOs, the old state is gone.
        d->childConfigurations.front() = module("DI8", "1", "di");
        bench.page.updateCouplerPDOData();
        QVERIFY(!bench.page.getPDOParameterByChannelName(1, "Inputs  [AI4#1]"));
        auto fresh = bench.page.getPDOParameterByChannelName(1, "Inputs  [DI8#1]");
        QVERIFY(fresh);
        QCOMPARE(bench.page.getParameterValue(fresh, "Sm"), QString());
        QVERIFY(!bench.page.getIoParameter("Ch1  [AI4#1]"));
    }

    void couplerSameSlotTakesLaterModule()
    {
        auto d = coupler("0", "0");
        d->childConfigurations.push_back(module("AI4", "3", "first"));
        d->childConfigurations.push_back(module("DI8", "3", "second"));
        d->childConfigurations.push_back(module("NONE", "", "unslotted"));
        Bench bench(d);
        QVERIFY(bench.page.getPDOParameterByChannelName(1, "Inputs  [DI8#3]"));
        QVERIFY(!bench.page.getPDOParameterByChannelName(1, "Inputs  [AI4#3]"));
        QCOMPARE(int(bench.page.getParametersByType("TXPDOSET").size()), 2);
    }

    // Own PDOs precede the modules' even when a module PDO has the lower index.
    void couplerOwnPdosFirstInBlock()
    {
        auto d = coupler("0", "3");
        d->childConfigurations.push_back(module("AI4", "1", "ai"));
        Bench bench(d);
        // Own send PDO 0x1A00 moves to 0x1A05, above the module's 0x1A00.
        auto own = bench.page.getPDOParameterByChannelName(1, "Inputs");
        bench.page.modifyParameterValue(own, "MainIndex", QString::number(0x1A05));
        for (const auto& mapping : bench.page.getParametersByType("TXPDOMAPPINGSET")) {
            if (bench.page.getParameterValue(mapping, "ChannelName") == QLatin1String("In8"))
                bench.page.modifyParameterValue(mapping, "PDOMainIndex", QString::number(0x1A05));
        }
        bench.page.updateCouplerPDOData();
        bench.check(1, 0, true);
        bench.check(1, 1, true);
        QVERIFY(bench.page.download());
        QList<DeviceSim::ConfigRequest> writes;
        for (const auto& request : bench.memory->requests()) {
            if (request.subCommand == DeviceSim::SimConfigMemory::kWrite)
                writes.append(request);
        }
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.front().address, 0x7003u);
        const QByteArray data = writes.front().data;
        // Two PDOs of one entry each: 5 + 2 x 28 bytes, the own PDO 0x1A05 first.
        QCOMPARE(data.size(), 5 + 2 * 28);
        QCOMPARE(data.mid(5 + 5, 2), hex("05 1A"));
        QCOMPARE(data.mid(5 + 28 + 5, 2), hex("00 1A"));
        // The I/O variables: own first, then the module's.
        QStringList ioNames;
        for (const auto& io : bench.page.getParametersByChannel())
            ioNames << io->name;
        QCOMPARE(ioNames, QStringList({"In8", "Ch1  [AI4#1]"}));
    }

    // The access of 0x1C12 comes from the slave's own file: "ro" there
    // puts 01 into the block's third byte.
    void pdoAccessFromTheSlaveFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_ESI_FIXTURE), folder.filePath("vt_ecs.xml")));
        auto d = slave("3", "1");
        d->devicePath = folder.path();
        d->device.info.name = QStringLiteral("VT-ECS-access");
        d->device.info.additionalFiles.addFile(QStringLiteral("vt_ecs.xml"));
        auto station = page(d)->parameters.front();
        for (const auto& identity : QList<QPair<QString, QString>>{
                 {"VendorCode", "0x00005A4C"}, {"ProductCode", "0x00000010"}, {"RevisionNumber", "0x00000001"}})
            station->addParameterValueElement(ParameterValueElement(identity.first, identity.first, identity.second));
        QVERIFY(QSingleton<DeviceListManager>::getInstance()->parseEtherCatSlaveESIFile(d));
        Bench bench(d);
        QCOMPARE(bench.page.getPDOAccess(0x1C12), 1);
        QCOMPARE(bench.page.getPDOAccess(0x1C13), 2);
        QVERIFY(bench.page.download());
        const QList<QByteArray> blocks = bench.writtenBlocks();
        QCOMPARE(blocks.size(), 2);
        QCOMPARE(blocks.at(0).left(3), hex("E9 03 01"));
        QCOMPARE(blocks.at(1).left(3), hex("E9 03 02"));
    }

    void noConfigStructWritesNothing()
    {
        auto d = slave("1", "1");
        auto& params = page(d)->parameters;
        params.erase(std::remove_if(params.begin(), params.end(),
                                    [](const std::shared_ptr<Parameter>& p) { return p->name.endsWith("Config"); }),
                     params.end());
        Bench bench(d);
        QVERIFY(!bench.page.download());
        QVERIFY(bench.memory->requests().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path())
                                     .contains(QStringLiteral("EtherCAT slave %1: no RXPDOConfigStruct address")
                                                   .arg(bench.page.deviceName())),
                                 5000);
    }
};

QTEST_MAIN(TestEtherCatSlaveProcessData)
#include "tst_ethercatslaveprocessdata.moc"

// The EtherCAT slave process data page: PDO assignment by check box with
// the slave's I/O variables following, and the PDO configuration blocks
// written to the simulated configuration memory.

#include "ethercatslavestationprocessdataviewer.h"

#include "configfixture.h"
#include "dbgtestsupport.h"
#include "devicecommmanage.h"
#include "deviceparsemanage.h"
#include "simconfigmemory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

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

void pdo(const std::shared_ptr<HardwareConfiguration>& d, int direction, int index, const QString& name,
         const QString& fixed = QStringLiteral("0"))
{
    plain(d, name, direction ? QStringLiteral("TXPDOSET") : QStringLiteral("RXPDOSET"),
          {{"MainIndex", QString::number(index)}, {"SubIndex", "0"}, {"ChannelName", name}, {"Fixed", fixed},
           {"Mandatory", "0"}, {"Sm", ""}});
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

    pdo(d, 0, 0x1600, QStringLiteral("Outputs"));
    pdo(d, 0, 0x1601, QStringLiteral("Fixed outputs"), QStringLiteral("1"));
    pdo(d, 1, 0x1A00, QStringLiteral("Inputs"));
    mapping(d, 0, 0x1600, QStringLiteral("Out8"), 0x7000, 1, 8, 1);
    mapping(d, 1, 0x1A00, QStringLiteral("In8"), 0x6000, 1, 8, 1);
    mapping(d, 0, 0x1600, QStringLiteral("Out16"), 0x7010, 2, 16, 2);
    return d;
}

struct Bench {
    explicit Bench(const std::shared_ptr<HardwareConfiguration>& d)
        : memory(DeviceSim::SimConfigMemory::install(sim.device())), parse(d, QString()),
          page(QStringLiteral("Process data"))
    {
        const QString device = uniqueName("ecslave");
        DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp());
        page.setDeviceParseManage(&parse);
        page.setDeviceCommManage(&comm);
        page.setDeviceName(device);
        page.loadData();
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

private slots:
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

    void oversizedBlockIsRefused()
    {
        auto d = slave("1", "0");
        for (int p = 0; p < 16; ++p) {
            pdo(d, 0, 0x1610 + p, QStringLiteral("Big%1").arg(p));
            for (int e = 0; e < 8; ++e)
                mapping(d, 0, 0x1610 + p, QStringLiteral("Big%1_%2").arg(p).arg(e), 0x7100 + p, e + 1, 8, 1);
        }
        Bench bench(d);
        for (int row = 0; row < bench.page.getModelByType(0)->rowCount(); ++row)
            bench.check(0, row, true);
        QVERIFY(!bench.page.download());
        for (const auto& request : bench.memory->requests())
            QVERIFY(request.subCommand != DeviceSim::SimConfigMemory::kWrite);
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
    }
};

QTEST_MAIN(TestEtherCatSlaveProcessData)
#include "tst_ethercatslaveprocessdata.moc"

// The CANopen slave's PDO page: how PDOs and mapping entries show, the
// look-ups, the I/O mapping entries of ticked rows and their order, and the
// configuration-memory download against the simulated controller.

#include "pdoconfigviewer.h"

#include "deviceconfigurationviewer.h"
#include "edsfilebuildhardwareconfiguration.h"
#include "edsparser.h"
#include "zelconfig.h"

#include "boxwatcher.h"
#include "log.h"
#include "logtext.h"
#include "pagefixture.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace ZELStudio;
using namespace PageFixture;

namespace {

using Values = QList<QPair<QString, QString>>;

struct PdoFixture : Fixture<PDOConfigViewer> {
    explicit PdoFixture(const char* stem)
        : Fixture<PDOConfigViewer>(stem, QStringLiteral("PLC"),
                                   {{"CommunicationType", "0"}, {"ComPort", "7"}, {"Baudrate", "115200"},
                                    {"IpAddr", "127.0.0.1"}, {"Port", "502"}})
    {
    }
    void enumeration(const QString& name, const Values& options)
    {
        enumerate(description, QString(), QString(), name, options);
    }
    void range(const QString& name, const QString& minimum, const QString& maximum)
    {
        auto type = std::make_shared<RangeExtendType>();
        type->name = name;
        type->minValue = minimum;
        type->maxValue = maximum;
        description->typeNode.addBaseExtendType(type);
    }
    void basic(const Values& members)
    {
        auto type = std::make_shared<StructExtendType>();
        type->name = QStringLiteral("BasicConfigStruct");
        for (const auto& member : members) {
            auto value = std::make_shared<StructValueDesc>();
            value->identifier = member.first;
            value->defaultValue = member.second;
            type->structValues.append(value);
        }
        description->typeNode.addBaseExtendType(type);
    }
    void bits(const QString& name, const QString& base, int count)
    {
        auto type = std::make_shared<BitfieldExtendType>();
        type->name = name;
        type->baseType = base;
        for (int i = 0; i < count; ++i) {
            auto bit = std::make_shared<BitfieldValueDesc>();
            bit->identifier = bit->visibleName = QStringLiteral("Bit%1").arg(i);
            bit->type = QStringLiteral("BOOL");
            type->addBitfieldValue(bit);
        }
        description->typeNode.addBaseExtendType(type);
    }
    std::shared_ptr<Parameter> set(const QString& type, const Values& values, const QString& offset = {})
    {
        auto p = addSet(description, type + QString::number(++counter), values, offset);
        p->type = QStringLiteral("local:") + type;
        p->parameterId = QString::number(counter * 10);
        return p;
    }
    std::shared_ptr<Parameter> pdo(int type, const QString& name, int mainIndex, const QString& cobid,
                                   const QString& trigger = QStringLiteral("1"))
    {
        return set(type ? QStringLiteral("CANOPENSENDPDOSET") : QStringLiteral("CANOPENRECEIVEPDOSET"),
                   {{"ChannelName", name}, {"MainIndex", QString::number(mainIndex)}, {"SubIndex", "1"},
                    {"DictLength", "0"}, {"CBOID", cobid}, {"TriggerType", trigger}});
    }
    std::shared_ptr<Parameter> entry(int type, const QString& name, int pdoIndex, int mainIndex, int sub, int bitLen,
                                     const QString& dataType)
    {
        return set(type ? QStringLiteral("CANOPENSENDPDOMAPPINGSET") : QStringLiteral("CANOPENRECEIVEPDOMAPPINGSET"),
                   {{"ChannelName", name}, {"PDOMainIndex", QString::number(pdoIndex)},
                    {"MainIndex", QString::number(mainIndex)}, {"SubIndex", QString::number(sub)},
                    {"DictLength", QString::number(bitLen)}, {"DataType", dataType}});
    }
    // The usual slave: node 3, COB-ID and mapping options, data types.
    void standard(int node = 3, bool withBlock = true, bool downloadableStation = false)
    {
        enumeration(QStringLiteral("ReceivePDOCOBIDMappingOption"), {{"5120", "0x200"}, {"5121", "0x300"}});
        enumeration(QStringLiteral("SendPDOCOBIDMappingOption"), {{"6144", "0x180"}, {"6145", "384"}});
        enumeration(QStringLiteral("ReceivePDOMainIndexMappingOption"), {{"5120", "0x1600"}, {"5121", "0x1601"}});
        enumeration(QStringLiteral("SendPDOMainIndexMappingOption"), {{"6144", "0x1A00"}, {"6145", "0x1A01"}});
        enumeration(QStringLiteral("DataTypeOption"), {{"1", "USINT"}, {"2", "UINT"}, {"3", "DWORD"}});
        enumeration(QStringLiteral("TriggerTypeOption"), {{"0", "Cyclic"}, {"1", "Event"}, {"2", "Sync"}});
        range(QStringLiteral("PDOMappingMainIndexRange"), "24576", "24831");
        range(QStringLiteral("ReceivePDOMainIndexRange"), "5120", "5123");
        range(QStringLiteral("SendPDOMainIndexRange"), "6144", "6147");
        bits(QStringLiteral("UINTType"), QStringLiteral("UINT"), 16);
        if (downloadableStation)
            addDownloadSet(description, QStringLiteral("SlaveStationConfigParameter"),
                           {{"StationNumber", QString::number(node)}}, "0x4000", QStringLiteral("std:BYTE"));
        else
            set(QStringLiteral("SlaveStationConfigParameter"), {{"StationNumber", QString::number(node)}}, "0x4000");
        if (withBlock)
            set(QStringLiteral("PDOConfigStruct"), {{"Data", "0"}}, "0x5000");
    }
    QTreeWidgetItem* row(int type, const QString& name)
    {
        for (QTreeWidgetItemIterator it(page().tree(type)); *it; ++it)
            if ((*it)->text(0) == name)
                return *it;
        return nullptr;
    }
    QStringList ioNames() const
    {
        QStringList names;
        for (const auto& p : description->device.connectors.front()->hostParameterSet.parameters)
            if (p->attributes.channel == QLatin1String("input") || p->attributes.channel == QLatin1String("output"))
                names << p->name;
        return names;
    }
    QStringList writes() const { return PageFixture::writes(*memory); }
    int counter = 0;
};

} // namespace

class TestPdoConfigViewer : public QObject
{
    Q_OBJECT
    QTemporaryDir m_logDir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_logDir.isValid());
        static char name[] = "tst_pdoconfigviewer";
        ZELLogger::initLogger(name, m_logDir.path());
    }
    void init() { DbgTest::goOnline(); }
    void cleanup() { DbgTest::goOffline(); }

    // A slave imported from an EDS shows each PDO's transmission type as
    // its trigger type, in the program's language.
    void edsSlaveShowsItsTransmissionTypes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("English") << "0" << QStringLiteral("Async-Device Profile Specific(Type 255)");
        QTest::newRow("Chinese") << "1" << QStringLiteral("异步-设备配置文件指定(Type 255)");
    }
    void edsSlaveShowsItsTransmissionTypes()
    {
        QFETCH(QString, language);
        QFETCH(QString, trigger);
        const QString key = QStringLiteral("Language/ProgramLanguageId");
        const QString before = ZELConfig::getConfigData(key);
        QVERIFY(ZELConfig::setConfigData(key, language));
        const auto restore = qScopeGuard([&] { ZELConfig::setConfigData(key, before); });
        PdoFixture f("eds");
        std::shared_ptr<DeviceDescription> eds(EdsParser().parse(QStringLiteral(VELMORA_EDS_FIXTURE)));
        QVERIFY(eds);
        EDSFileBuildHardwareConfiguration builder(eds);
        QVERIFY(builder.buildHardwareConfiguration());
        f.description = builder.getSlaveHardwareInfo().value(0);
        QVERIFY(f.description);
        f.description->name = f.name;
        DbgTest::addToProject(f.description);
        QVERIFY(f.page().loadData());
        QTreeWidgetItem* pdo = f.row(0, QStringLiteral("Receive PDO"));
        QVERIFY(pdo);
        QCOMPARE(pdo->text(3), trigger);
    }

    void rowsShowHexIndexesTypesAndCobIds()
    {
        PdoFixture f("rows");
        f.standard();
        f.pdo(1, "TPDO1", 6144, "385", "2");
        f.pdo(1, "TPDO2", 6145, "");
        f.entry(1, "A", 6144, 24576, 1, 16, "7");
        f.entry(1, "B", 6144, 24577, 2, 12, "7");
        auto low = f.entry(1, "C", 6145, 100, 1, 8, "1");
        QVERIFY(f.page().loadData());
        QTreeWidgetItem* pdo = f.row(1, "TPDO1");
        QVERIFY(pdo);
        QCOMPARE(pdo->text(1), QStringLiteral("16#1800"));
        QCOMPARE(pdo->text(2), QStringLiteral("16#01"));
        QCOMPARE(pdo->text(3), QStringLiteral("Sync"));
        QCOMPARE(pdo->text(4), QStringLiteral("28"));
        QCOMPARE(pdo->text(6), QStringLiteral("16#181"));
        QCOMPARE(f.row(1, "A")->text(5), QStringLiteral("UINT"));
        QCOMPARE(f.row(1, "A")->text(6), QStringLiteral("16#181"));
        QCOMPARE(f.row(1, "B")->text(5), QStringLiteral("unknown"));
        QVERIFY(f.row(1, "TPDO2")->text(6).isEmpty());
        QVERIFY(f.row(1, "C")->text(6).isEmpty());
        QVERIFY(f.page().getExistCOBID().contains(0));
        QVERIFY(f.page().getExistCOBID().contains(0x181));
        // A mapped object below the description's range is moved to its minimum.
        QCOMPARE(f.page().getParameterValue(low, QStringLiteral("MainIndex")), QStringLiteral("24576"));
        QCOMPARE(f.page().getExistChannelName(), (QSet<QString>{"TPDO1", "TPDO2", "A", "B", "C"}));
        QCOMPARE(f.page().pdoConfigAddress(), QStringLiteral("0x5000"));
    }

    void limitsComeFromTheDescriptionOrDefaults_data()
    {
        QTest::addColumn<bool>("withBasic");
        QTest::addColumn<QList<int>>("limits");
        QTest::newRow("no BasicConfigStruct") << false << QList<int>{4, 4, 32, 64};
        QTest::newRow("described") << true << QList<int>{8, 2, 16, 32};
    }
    void limitsComeFromTheDescriptionOrDefaults()
    {
        QFETCH(bool, withBasic);
        QFETCH(QList<int>, limits);
        PdoFixture f("limits");
        if (withBasic)
            f.basic({{"MaxReceivePDOSetNum", "8"}, {"MaxSendPDOSetNum", "2"}, {"MaxDataDictionarySetNum", "16"},
                     {"MaxPDOBitNum", "32"}});
        QVERIFY(f.page().loadData());
        QCOMPARE((QList<int>{f.page().maxReceivePDOSetNum(), f.page().maxSendPDOSetNum(),
                             f.page().maxDataDictionarySetNum(), f.page().maxPDOBitNum()}),
                 limits);
    }

    void cobIdDefaultIsBasePlusNode_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hex base") << 1 << 6144 << "389";
        QTest::newRow("decimal base") << 1 << 6145 << "389";
        QTest::newRow("missing code") << 1 << 6146 << "0";
        QTest::newRow("receive") << 0 << 5120 << "517";
    }
    void cobIdDefaultIsBasePlusNode()
    {
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(QString, expected);
        PdoFixture f("cobid");
        f.standard(5);
        QVERIFY(f.page().loadData());
        QCOMPARE(f.page().getOBCIDMapping(type, index), expected);
    }

    void calcMasterIndexProposesAFreeIndex_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("expected");
        QTest::newRow("gap") << QList<int>{24576, 24577, 24579} << 24576 << 24831 << 24578;
        QTest::newRow("no gap") << QList<int>{24576, 24577} << 24576 << 24831 << 24578;
        QTest::newRow("no keys") << QList<int>{} << 24576 << 24831 << 24576;
        QTest::newRow("start above limit") << QList<int>{} << 24900 << 24831 << 24831;
    }
    void calcMasterIndexProposesAFreeIndex()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, start);
        QFETCH(int, limit);
        QFETCH(int, expected);
        QMap<int, QSet<int>> used;
        for (int key : keys)
            used.insert(key, {1});
        QCOMPARE(PDOConfigViewer::calcMasterIndex(used, start, limit), expected);
    }

    void tickingASendEntryCreatesItsIoEntry()
    {
        PdoFixture f("tick");
        f.standard();
        f.pdo(1, "TPDO1", 6144, "387");
        auto a = f.entry(1, "A", 6144, 24576, 1, 16, "2");
        auto odd = f.entry(1, "Odd", 6144, 24577, 1, 16, "9");
        QVERIFY(f.page().loadData());
        QSignalSpy enable(&f.page(), &BaseDeviceViewer::setEnableItemSignals);
        f.row(1, "A")->setCheckState(0, Qt::Checked);
        auto entry = f.page().getIoParameter(QStringLiteral("a"));
        QVERIFY(entry);
        QCOMPARE(entry->attributes.channel, QStringLiteral("input"));
        QCOMPARE(entry->type, QStringLiteral("local:UINTType"));
        QCOMPARE(entry->parameterId, QString::number(a->parameterId.toLongLong() + 1));
        QCOMPARE(int(entry->ioValueElements.size()), 1);
        const auto& element = entry->ioValueElements.front();
        QCOMPARE(element.value, QStringLiteral("0"));
        QCOMPARE(element.description, QStringLiteral("Send PDO"));
        QCOMPARE(element.dataType, QStringLiteral("UINT"));
        QCOMPARE(int(element.elements.size()), 16);
        for (const auto& bit : element.elements)
            QCOMPARE(bit.value, QStringLiteral("FALSE"));
        QCOMPARE(enable.last().at(0).toString(), QStringLiteral("DeviceIOMapping"));
        QCOMPARE(enable.last().at(1).toBool(), true);
        // An unknown code is a byte-sized entry even at 16 bits.
        f.row(1, "Odd")->setCheckState(0, Qt::Checked);
        QCOMPARE(f.page().getIoParameter(QStringLiteral("Odd"))->type, QStringLiteral("local:USINTType"));
        QCOMPARE(f.row(1, "TPDO1")->checkState(0), Qt::Checked);
        // Unticking the PDO row removes both; the page then hides the mapping page.
        f.row(1, "TPDO1")->setCheckState(0, Qt::Unchecked);
        QVERIFY(f.ioNames().isEmpty());
        QCOMPARE(f.row(1, "A")->checkState(0), Qt::Unchecked);
        QCOMPARE(enable.last().at(1).toBool(), false);
        Q_UNUSED(odd);
    }

    void ioEntriesKeepReceiveBeforeSendOrder()
    {
        PdoFixture f("order");
        f.standard();
        f.pdo(1, "TPDO1", 6144, "387");
        f.pdo(0, "RPDO1", 5120, "515");
        f.entry(1, "S1", 6144, 24576, 1, 8, "1");
        f.entry(0, "R1", 5120, 24577, 1, 8, "1");
        f.entry(0, "R2", 5120, 24577, 2, 8, "1");
        QVERIFY(f.page().loadData());
        f.row(1, "S1")->setCheckState(0, Qt::Checked);
        f.row(0, "R2")->setCheckState(0, Qt::Checked);
        f.row(0, "RPDO1")->setCheckState(0, Qt::Checked);
        QCOMPARE(f.ioNames(), (QStringList{"R1", "R2", "S1"}));
        QCOMPARE(f.page().getIoParameter("R1")->attributes.channel, QStringLiteral("output"));
    }

    void orphanIoEntryIsDroppedAndLogged()
    {
        PdoFixture f("orphan");
        f.standard();
        f.pdo(1, "TPDO1", 6144, "387");
        f.entry(1, "S1", 6144, 24576, 1, 8, "1");
        auto orphan = f.set(QStringLiteral("UINTType"), {});
        orphan->name = QStringLiteral("Gone");
        orphan->attributes.channel = QStringLiteral("input");
        ParameterIoValueElement element(QStringLiteral("Gone"), QStringLiteral("Gone"), QStringLiteral("0"));
        element.extraText = QStringLiteral("bVar");
        orphan->addParameterIoValueElement(element);
        QVERIFY(f.page().loadData());
        QVERIFY(f.ioNames().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("bVar")), 5000);
    }

    void namesDifferingOnlyInCaseShareOneIoEntryAndAreLogged()
    {
        PdoFixture f("case");
        f.standard();
        f.pdo(1, "TPDO1", 6144, "387");
        f.entry(1, "Speed", 6144, 24576, 1, 8, "1");
        f.entry(1, "SPEED", 6144, 24577, 1, 8, "1");
        QVERIFY(f.page().loadData());
        f.row(1, "Speed")->setCheckState(0, Qt::Checked);
        QCOMPARE(f.ioNames(), QStringList{"Speed"});
        QVERIFY(f.page().loadData());
        QCOMPARE(f.ioNames(), QStringList{"Speed"});
        QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("SPEED")), 5000);
    }

    void narrowingABitFieldRecomputesItsValue()
    {
        PdoFixture f("narrow");
        f.standard();
        f.pdo(1, "TPDO1", 6144, "387");
        auto mapping = f.entry(1, "A", 6144, 24576, 1, 16, "2");
        QVERIFY(f.page().loadData());
        f.row(1, "A")->setCheckState(0, Qt::Checked);
        auto entry = f.page().getIoParameter("A");
        entry->ioValueElements.back().elements.at(0).value = QStringLiteral("TRUE");
        entry->ioValueElements.back().elements.at(2).value = QStringLiteral("true");
        f.page().modifyParameterValue(mapping, QStringLiteral("DictLength"), QStringLiteral("8"));
        f.page().modifyIoParameter(1, mapping, entry, 16);
        QCOMPARE(int(entry->ioValueElements.back().elements.size()), 8);
        QCOMPARE(entry->ioValueElements.back().value, QStringLiteral("5"));
    }

    void receivePdoDownloadsItsRecordsAndTriggers()
    {
        PdoFixture f("rdl");
        f.standard(3);
        f.pdo(0, "RPDO1", 5120, "515", "1");
        f.pdo(0, "RPDO3", 5122, "", "");
        f.entry(0, "R1", 5120, 24576, 1, 16, "2");
        f.entry(0, "R2", 5120, 24577, 2, 8, "1");
        f.bindToSimulator();
        QVERIFY(f.page().loadData());
        f.row(0, "RPDO1")->setCheckState(0, Qt::Checked);
        f.memory->clearRequests();
        QVERIFY(f.page().download());
        QCOMPARE(f.writes(), (QStringList{"5000:03 05 00 07 00 00 14 01 03 02 00 80 04 00 00 16 00 00 07 00 00 16 01 10 "
                                          "01 00 60 07 00 00 16 02 08 02 01 60 04 00 00 16 00 02",
                                          "4014:03 01 00 00 00"}));
    }

    void sendPdoDownloadUsesTheDefaultCobIdAndNoTriggerBlock()
    {
        PdoFixture f("sdl");
        f.standard(5);
        f.pdo(1, "TPDO2", 6145, "421", "2");
        f.entry(1, "S1", 6145, 24576, 1, 8, "1");
        f.bindToSimulator();
        QVERIFY(f.page().loadData());
        f.row(1, "S1")->setCheckState(0, Qt::Checked);
        f.memory->clearRequests();
        QVERIFY(f.page().download());
        // 384 + 5 = 0x185, not the stored 16#1A5.
        QCOMPARE(f.writes(), (QStringList{"5000:05 05 00 07 00 01 18 01 85 01 00 80 04 00 01 1a 00 00 07 00 01 1a 01 08 "
                                          "01 00 60 04 00 01 1a 00 01 04 00 00 20 01 02"}));
    }

    void nothingTickedSendsNothing()
    {
        PdoFixture f("none");
        f.standard();
        f.pdo(0, "RPDO1", 5120, "515");
        f.entry(0, "R1", 5120, 24576, 1, 16, "2");
        f.bindToSimulator();
        QVERIFY(f.page().loadData());
        f.memory->clearRequests();
        QVERIFY(f.page().download());
        QVERIFY(f.writes().isEmpty());
    }

    void refusedDownloads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("no PDOConfigStruct") << "noBlock" << "PDOConfigStruct";
        QTest::newRow("unknown mapping object") << "noMainIndex" << "RPDO4";
        QTest::newRow("block too large") << "tooLarge" << "bytes";
    }
    void refusedDownloads()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        PdoFixture f("refused");
        f.standard(3, kind != QLatin1String("noBlock"));
        const int pdoIndex = kind == QLatin1String("noMainIndex") ? 5123 : 5120;
        f.pdo(0, "RPDO4", pdoIndex, "515");
        const int entries = kind == QLatin1String("tooLarge") ? 72 : 1;
        for (int i = 0; i < entries; ++i)
            f.entry(0, QStringLiteral("R%1").arg(i), pdoIndex, 24576, 1, 8, "1");
        f.bindToSimulator();
        QVERIFY(f.page().loadData());
        f.row(0, "RPDO4")->setCheckState(0, Qt::Checked);
        f.memory->clearRequests();
        BoxWatcher boxes;
        QVERIFY(!f.page().download());
        QVERIFY2(f.page().lastDownloadError().contains(message), qPrintable(f.page().lastDownloadError()));
        QVERIFY(f.writes().isEmpty());
    }

    // One receive PDO of 53 entries packs to 3 + 21 + 9 x 53 = 501 bytes:
    // over what a serial frame carries (492), within the device's 503.
    void blockLimitIsTheLinks_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("serial link refuses 501 bytes") << true;
        QTest::newRow("Ethernet sends 501 bytes") << false;
    }
    void blockLimitIsTheLinks()
    {
        QFETCH(bool, serial);
        PdoFixture f("limit");
        f.standard(3);
        f.pdo(0, "RPDO1", 5120, "515");
        for (int i = 0; i < 53; ++i)
            f.entry(0, QStringLiteral("R%1").arg(i), 5120, 24576, 1, 8, "1");
        if (serial)
            DbgTest::bindSerialDevice(f.name, uniqueName("COM"), f.sim.openSerial(), 115200, 1);
        else
            f.bindToSimulator();
        QVERIFY(f.page().loadData());
        f.row(0, "RPDO1")->setCheckState(0, Qt::Checked);
        f.memory->clearRequests();
        BoxWatcher boxes;
        QCOMPARE(f.page().download(), !serial);
        if (serial) {
            QVERIFY(f.writes().isEmpty());
            QCOMPARE(boxes.boxes.size(), 1);
            const QString text = boxes.boxes.front().text;
            QVERIFY2(text.contains(f.name) && text.contains(QStringLiteral("501")) && text.contains(QStringLiteral("492"))
                         && text.contains(QStringLiteral("receive")),
                     qPrintable(text));
        } else {
            QVERIFY(boxes.boxes.isEmpty());
            QCOMPARE(f.writes().size(), 2);
            QVERIFY(f.writes().front().startsWith(QStringLiteral("5000:03 ")));
            QCOMPARE(f.writes().front().section(':', 1).split(' ').size(), 501);
        }
    }

    void failedBlockWriteSendsNoTriggerBlock()
    {
        PdoFixture f("fail");
        f.standard(3);
        f.pdo(0, "RPDO1", 5120, "515", "1");
        f.entry(0, "R1", 5120, 24576, 1, 16, "2");
        f.bindToSimulator();
        QVERIFY(f.page().loadData());
        f.row(0, "R1")->setCheckState(0, Qt::Checked);
        f.memory->clearRequests();
        f.memory->failNext(3, 1, DeviceSim::SimConfigMemory::kWrite);
        QVERIFY(!f.page().download());
        for (const auto& request : f.memory->requests())
            QVERIFY(request.address != 0x4014u);
    }

    // Through the slave's configuration window: its pages download in list
    // order, and a failed PDO block stops before the trigger block.
    void windowDownloadsStationThenPdoBlockThenTriggers_data()
    {
        QTest::addColumn<bool>("failBlock");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("addresses");
        QTest::newRow("all written") << false << true << QStringList{"4000", "5000", "4014"};
        QTest::newRow("block write fails") << true << false << QStringList{"4000", "5000"};
    }

    void windowDownloadsStationThenPdoBlockThenTriggers()
    {
        QFETCH(bool, failBlock);
        QFETCH(bool, result);
        QFETCH(QStringList, addresses);
        PdoFixture f("window");
        f.description->device.identification.type = QStringLiteral("50402");
        f.description->device.connectors.front()->moduleType = QStringLiteral("50402");
        f.standard(3, true, true);
        f.range(QStringLiteral("StationNumberRange"), "1", "127");
        f.pdo(0, "RPDO1", 5120, "515", "1");
        f.entry(0, "R1", 5120, 24576, 1, 16, "2");
        f.bindToSimulator();
        DeviceConfigurationViewer window(f.description, nullptr, f.name, nullptr);
        QCOMPARE(window.rowKeys().mid(0, 2), (QStringList{"SlaveStationConfig", "PDOConfig"}));
        auto* pdoPage = qobject_cast<PDOConfigViewer*>(window.pageOf(QStringLiteral("PDOConfig")));
        QVERIFY(pdoPage);
        QTreeWidgetItem* rpdo = nullptr;
        for (QTreeWidgetItemIterator it(pdoPage->tree(0)); *it; ++it)
            if ((*it)->text(0) == QLatin1String("RPDO1"))
                rpdo = *it;
        QVERIFY(rpdo);
        rpdo->setCheckState(0, Qt::Checked);
        f.memory->clearRequests();
        if (failBlock)
            f.memory->failWriteAt(3, 0x5000);
        QCOMPARE(window.download(), result);
        QStringList got;
        for (const QString& write : f.writes())
            got << write.section(QLatin1Char(':'), 0, 0);
        QCOMPARE(got, addresses);
        QVERIFY2(f.writes().front().startsWith(QStringLiteral("4000:03")), qPrintable(f.writes().join(" / ")));
    }
};

QTEST_MAIN(TestPdoConfigViewer)
#include "tst_pdoconfigviewer.moc"

// Object-dictionary models of EtherCAT slaves (ESI) and couplers with
// modules: which entries each model lists and how, the program-wide
// registry and name cache, entry keys, and the PDO access of an object.

#include "deviceparsemanage.h"
#include "canopendevicemodel.h"
#include "parsefixtures.h"

#include "apppaths.h"
#include "devicelibraryroots.h"

#include <QStandardItemModel>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <memory>

using namespace ZELStudio;

namespace {

QStringList rowTexts(QStandardItemModel* model, int row, QStandardItem* parent = nullptr)
{
    QStringList texts;
    for (int column = 0; column < model->columnCount(); ++column) {
        QStandardItem* item = parent ? parent->child(row, column) : model->item(row, column);
        texts << (item ? item->text() : QStringLiteral("<none>"));
    }
    return texts;
}

QStringList keysOf(QStandardItemModel* model)
{
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem* item = model->item(row, 0);
        keys << item->text();
        for (int child = 0; child < item->rowCount(); ++child)
            keys << QStringLiteral("  ") + item->child(child, 0)->text();
    }
    return keys;
}

std::shared_ptr<HardwareConfiguration> slave()
{
    return ParseFixtures::loadDescription(QStringLiteral("EtherCAT/VT-ECS/1.0"));
}

std::shared_ptr<HardwareConfiguration> module(const QString& ident, const QString& slot)
{
    auto description = ParseFixtures::loadDescription(QStringLiteral("EtherCAT/VT-MOD/1.0"));
    auto& elements = description->device.connectors.front()->hostParameterSet.parameters.front()->valueElements;
    elements.at(0).value = ident;
    elements.at(1).value = slot;
    description->name = ident + QLatin1Char('@') + slot;
    return description;
}

// A model of rows (column 0 user text, column 1 name).
std::unique_ptr<QStandardItemModel> namesModel(const QList<QPair<QString, QString>>& rows)
{
    auto model = std::make_unique<QStandardItemModel>();
    for (const auto& row : rows) {
        auto* key = new QStandardItem(row.first);
        key->setData(row.first, Qt::UserRole);
        model->appendRow({key, new QStandardItem(row.second)});
    }
    return model;
}

} // namespace

class TestObjDicModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(AppPaths::ensureAppdataPath());
        DeviceLibraryRoots::setRoots({QStringLiteral(VELMORA_TEST_DATA_DIR "/devices")});
        QVERIFY(slave());
    }

    void cleanupTestCase() { DeviceParseManage::resetRxTxObjDicRegistry(); }

    void init()
    {
        DeviceParseManage::resetRxTxObjDicRegistry();
    }

    void sourceByFirstFile_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("esi");
        QTest::addColumn<bool>("eds");
        QTest::newRow("xml in capitals") << QStringList{"SLAVE.XML"} << true << false;
        QTest::newRow("eds first, xml later") << QStringList{"slave.eds", "slave.xml"} << false << true;
        QTest::newRow("no suffix") << QStringList{"xml"} << false << false;
        QTest::newRow("none") << QStringList{} << false << false;
    }

    void sourceByFirstFile()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, esi);
        QFETCH(bool, eds);
        auto description = std::make_shared<HardwareConfiguration>();
        for (const QString& file : files)
            description->device.info.additionalFiles.addFile(file);
        DeviceParseManage facade(description, QString());
        QCOMPARE(facade.isObjDicByESI(), esi);
        QCOMPARE(facade.isObjDicByEDS(), eds);
    }

    void esiModels()
    {
        DeviceParseManage facade(slave(), QString());
        QStandardItemModel* rx = facade.getRxTxObjDicModel(DeviceParseManage::RxObjDic);
        QStandardItemModel* tx = facade.getRxTxObjDicModel(DeviceParseManage::TxObjDic);
        QStandardItemModel* sdo = facade.getRxTxObjDicModel(DeviceParseManage::SdoObjDic);
        QVERIFY(rx && tx && sdo);
        QVERIFY(!facade.getRxTxObjDicModel(3));
        QVERIFY(!facade.getRxTxObjDicModel(-1));

        QCOMPARE(rx->columnCount(), 5);
        QCOMPARE(rx->horizontalHeaderItem(0)->text(), QStringLiteral("Index:Sub index"));
        QCOMPARE(rx->horizontalHeaderItem(4)->text(), QStringLiteral("Default value"));

        // PdoMapping "R" and "TR" in Rx; "T", "TR" and the mappable members
        // of a structured object in Tx; Access "rw" in any case in SDO.
        QCOMPARE(keysOf(rx), QStringList({"16#7000:16#00", "16#2000:16#00"}));
        QCOMPARE(keysOf(tx), QStringList({"16#6000:16#00", "16#2000:16#00", "16#2002:16#00", "16#1A00:16#00",
                                          "  16#01", "  16#02"}));
        QCOMPARE(keysOf(sdo),
                 QStringList({"16#7000:16#00", "16#2000:16#00", "16#2002:16#00", "16#1A00:16#00", "  16#02"}));

        QCOMPARE(rowTexts(tx, 0), QStringList({"16#6000:16#00", "Inputs", "RO", "UINT", "16#1A00"}));
        QCOMPARE(tx->item(0, 0)->data(Qt::UserRole).toString(), QStringLiteral("16#6000:16#00"));
        QCOMPARE(tx->item(0, 3)->data(Qt::UserRole).toString(), QStringLiteral("16"));
        QCOMPARE(rowTexts(rx, 0), QStringList({"16#7000:16#00", "Outputs", "RW", "UINT", ""}));
        // A group row: the object's name, three empty items, no user data.
        QCOMPARE(rowTexts(tx, 3), QStringList({"16#1A00:16#00", "Transmit PDO", "", "", ""}));
        QVERIFY(!tx->item(3, 0)->data(Qt::UserRole).isValid());
        QStandardItem* group = tx->item(3, 0);
        QCOMPARE(rowTexts(tx, 1, group), QStringList({"16#02", "Position", "RW", "DINT", ""}));
        QCOMPARE(group->child(1, 0)->data(Qt::UserRole).toString(), QStringLiteral("16#1A00:16#02"));

        // Registered once per device key: the same models for a second
        // facade and for another version of the description.
        auto other = slave();
        other->device.identification.version = QStringLiteral("2.0");
        DeviceParseManage second(other, QString());
        QCOMPARE(second.getRxTxObjDicModel(DeviceParseManage::TxObjDic), tx);
        QCOMPARE(DeviceParseManage::makeRxTxObjDicDeviceKey(other), QStringLiteral("50302_00005A4C_00000010_00000001"));
    }

    void entryNames()
    {
        auto description = slave();
        DeviceParseManage facade(description, QString());
        // Same key in the SDO and the Tx model: the Tx name.
        QCOMPARE(facade.getRxTxObjDicName(QString(), 0x2002, 0), QStringLiteral("Tx name"));
        QCOMPARE(facade.getRxTxObjDicName(QString(), 0x1A00, 1), QStringLiteral("Status"));
        QCOMPARE(facade.getRxTxObjDicName(DeviceParseManage::makeRxTxObjDicDeviceKey(description), 0x7000, 0),
                 QStringLiteral("Outputs"));
        // Not in any model, or a device without models.
        QCOMPARE(facade.getRxTxObjDicName(QString(), 0x2001, 0), QString());
        QCOMPARE(facade.getRxTxObjDicName(QStringLiteral("50302_NONE"), 0x7000, 0), QString());
    }

    void nameCachePrecedence()
    {
        auto sdo = namesModel({{"16#2000:16#00", "first sdo"}, {"16#2000:16#00", "second sdo"},
                               {"16#2001:16#00", "sdo only"}, {"16#2002:0", "  "}});
        auto rx = namesModel({{"16#2001:16#00", "first rx"}, {"16#2001:16#00", "last rx"}, {"not a key", "x"}});
        auto tx = namesModel({{"16#2001:16#00", "tx"}, {"16#2002:16#00", ""}});
        // A row without a column-0 item is passed over with its children.
        tx->appendRow({nullptr, new QStandardItem("orphan")});

        DeviceParseManage::buildRxTxObjDicNameCache(QStringLiteral("K"), rx.get(), tx.get(), sdo.get());
        DeviceParseManage::buildRxTxObjDicNameCache(QString(), rx.get(), tx.get(), sdo.get());
        DeviceParseManage facade(nullptr, QString());
        QCOMPARE(facade.getRxTxObjDicName("K", 0x2000, 0), QStringLiteral("first sdo"));
        QCOMPARE(facade.getRxTxObjDicName("K", 0x2001, 0), QStringLiteral("tx"));
        QCOMPARE(facade.getRxTxObjDicName("K", 0x2002, 0), QString());
        QCOMPARE(facade.getRxTxObjDicName(QString(), 0x2000, 0), QString());

        QHash<uint, QString> names;
        DeviceParseManage::collectObjDicNamesFromModel(rx.get(), names, false);
        QCOMPARE(names.value(DeviceParseManage::makeObjDicKey(0x2001, 0)), QStringLiteral("first rx"));
        DeviceParseManage::collectObjDicNamesFromModel(nullptr, names, true);
        QCOMPARE(names.size(), 1);
    }

    void objectKeys()
    {
        QCOMPARE(DeviceParseManage::makeObjDicKey(0x1A00, 1), 0x1A000001u);
        QCOMPARE(DeviceParseManage::makeObjDicKey(0xFFFF, 0x1FF), 0xFFFF01FFu);
    }

    void userTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("subIndex");
        QTest::newRow("iec form") << QStringLiteral("16#1a00:16#01") << true << 0x1A00 << 1;
        QTest::newRow("#x and 0x") << QStringLiteral("#x1A00:0x01") << true << 0x1A00 << 1;
        QTest::newRow("spaces, capitals") << QStringLiteral(" 16#6000 : 0X0A ") << true << 0x6000 << 10;
        QTest::newRow("bare digits") << QStringLiteral("6000:2") << true << 0x6000 << 2;
        QTest::newRow("sub-index not hex") << QStringLiteral("16#1A00:zz") << false << 0x1A00 << 0;
        QTest::newRow("index not hex") << QStringLiteral("group:16#01") << false << 0 << 1;
        QTest::newRow("empty parts") << QStringLiteral(":") << false << 0 << 0;
        QTest::newRow("no colon") << QStringLiteral("16#1A00") << false << -7 << -7;
        QTest::newRow("empty") << QString() << false << -7 << -7;
    }

    void userTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, index);
        QFETCH(int, subIndex);
        int gotIndex = -7;
        int gotSubIndex = -7;
        QCOMPARE(DeviceParseManage::parseObjDicUserRole(text, gotIndex, gotSubIndex), ok);
        QCOMPARE(gotIndex, index);
        QCOMPARE(gotSubIndex, subIndex);
    }

    void pdoAccess_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("access");
        QTest::newRow("no object: data type DT1C12") << 0x1C12 << 1;
        QTest::newRow("object without access: its type") << 0x1C13 << 2;
        QTest::newRow("rw") << 0x7000 << 0;
        QTest::newRow("ro") << 0x6000 << 1;
        QTest::newRow("RW in capitals") << 0x2000 << 0;
        QTest::newRow("first of two objects decides") << 0x2002 << 0;
        QTest::newRow("nothing at all") << 0x9999 << 0;
    }

    void pdoAccess()
    {
        QFETCH(int, index);
        QFETCH(int, access);
        DeviceParseManage facade(slave(), QString());
        QCOMPARE(facade.getPDOAccess(index), access);
    }

    void noEsiRecordRegistersNothing()
    {
        auto description = slave();
        auto& elements = description->device.connectors.front()->hostParameterSet.parameters.front()->valueElements;
        elements.at(1).value = QStringLiteral("0x99"); // no such product in the file
        DeviceParseManage facade(description, QString());
        QVERIFY(!facade.getRxTxObjDicModel(DeviceParseManage::RxObjDic));
        QCOMPARE(facade.getRxTxObjDicName(QString(), 0x7000, 0), QString());
        QCOMPARE(facade.getPDOAccess(0x1C12), 0);
        // The next facade of the key tries again.
        elements.at(1).value = QStringLiteral("#x10");
        DeviceParseManage retry(description, QString());
        QVERIFY(retry.getRxTxObjDicModel(DeviceParseManage::RxObjDic));
    }

    void edsModels()
    {
        auto description = ParseFixtures::loadDescription(QStringLiteral("CANopen/VT-CO/1.0"));
        QVERIFY(description);
        DeviceParseManage facade(description, QString());
        QVERIFY(facade.isObjDicByEDS());
        QStandardItemModel* rx = facade.getRxTxObjDicModel(DeviceParseManage::RxObjDic);
        QStandardItemModel* tx = facade.getRxTxObjDicModel(DeviceParseManage::TxObjDic);
        QStandardItemModel* sdo = facade.getRxTxObjDicModel(DeviceParseManage::SdoObjDic);
        QVERIFY(rx && tx && sdo);

        // Flags 15 (rw, mappable) everywhere, 5 (ro, mappable) in Tx only,
        // 11 (rww) in Rx and SDO, 7 (rwr) in Tx and SDO, 10 (wo) in Rx and
        // SDO, 3 (not mappable) in SDO, 17 (const) and 1 nowhere.
        QCOMPARE(keysOf(rx), QStringList({"16#2000:16#00", "16#2002:16#00", "16#2007:16#00", "16#2100:16#00",
                                          "  16#01", "  16#02"}));
        QCOMPARE(keysOf(tx), QStringList({"16#2000:16#00", "16#2001:16#00", "16#2006:16#00"}));
        QCOMPARE(keysOf(sdo), QStringList({"16#2000:16#00", "16#2002:16#00", "16#2004:16#00", "16#2005:16#00",
                                           "16#2006:16#00", "16#2007:16#00", "16#2100:16#00", "  16#01", "  16#02"}));

        QCOMPARE(rowTexts(rx, 0), QStringList({"16#2000:16#00", "Set point", "RW", "UINT", "16#001A"}));
        QCOMPARE(rx->item(0, 0)->data(Qt::UserRole).toString(), QStringLiteral("16#2000:16#00"));
        QCOMPARE(rx->item(0, 3)->data(Qt::UserRole).toInt(), 16);
        QCOMPARE(rowTexts(tx, 1), QStringList({"16#2001:16#00", "Status", "RO", "UINT", "16#0000"}));
        QCOMPARE(rowTexts(rx, 1), QStringList({"16#2002:16#00", "Command", "RWW", "USINT", "16#10"}));
        QCOMPARE(rowTexts(tx, 2), QStringList({"16#2006:16#00", "Echo", "RWR", "INT", "16#FFFF"}));
        QCOMPARE(rowTexts(rx, 2).mid(2, 2), QStringList({"WO", "USINT"}));
        // A text has no IEC type; an entry without default no default text.
        QCOMPARE(sdo->item(2, 3)->text(), QString());
        QCOMPARE(sdo->item(3, 4)->text(), QString());

        // The record: a group row with its mappable entries below it.
        QCOMPARE(rowTexts(rx, 3), QStringList({"16#2100:16#00", "Outputs", "", "", ""}));
        QStandardItem* group = rx->item(3, 0);
        QCOMPARE(rowTexts(rx, 0, group), QStringList({"16#01", "First output", "RWW", "UINT", "16#0000"}));
        QCOMPARE(rowTexts(rx, 1, group), QStringList({"16#02", "Second output", "RWW", "DINT", "16#FFFFFFFE"}));
        QCOMPARE(group->child(1, 0)->data(Qt::UserRole).toString(), QStringLiteral("16#2100:16#02"));

        QCOMPARE(facade.getRxTxObjDicName(QString(), 0x2100, 2), QStringLiteral("Second output"));
        QCOMPARE(facade.getRxTxObjDicName(QString(), 0x2003, 0), QString());
        // An EDS slave has no ESI record: no PDO access answer.
        QCOMPARE(facade.getPDOAccess(0x2000), 0);
    }

    void edsDataTypes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        const QList<QPair<int, QString>> rows = {{1, "BOOL"},   {2, "SINT"},  {3, "INT"},   {4, "DINT"},
                                                 {5, "USINT"},  {6, "UINT"},  {7, "UDINT"}, {8, "REAL"},
                                                 {17, "LREAL"}, {21, "LINT"}, {27, "ULINT"}, {9, ""},
                                                 {16, ""},      {0, ""},      {-1, ""}};
        for (const auto& row : rows)
            QTest::addRow("%d", row.first) << row.first << row.second;
    }

    void edsDataTypes()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(DeviceParseManage::edsDataTypeToIecDataType(code), name);
    }

    void edsEntryWithoutIndex()
    {
        DeviceParseManage facade(nullptr, QString());
        SubIndex loose(3);
        const QList<QStandardItem*> items = facade.createDicItems(&loose, QStringLiteral("16#2000:"));
        QCOMPARE(items.size(), 5);
        for (QStandardItem* item : items) {
            QCOMPARE(item->text(), QString());
            delete item;
        }
        qDeleteAll(facade.createDicItems(static_cast<SubIndex*>(nullptr), QString()));
    }

    void couplerModules_data()
    {
        QTest::addColumn<QStringList>("modules"); // ident@slot, in child order
        QTest::addColumn<QStringList>("txKeys");
        QTest::addColumn<QStringList>("txNames");
        const QStringList coupler = {"16#6000:16#00", "16#2000:16#00", "16#2002:16#00", "16#1A00:16#00", "  16#01",
                                     "  16#02"};
        const QStringList couplerNames = {"Inputs", "Both ways", "Tx name", "Transmit PDO", "Status", "Position"};
        auto with = [](QStringList list, const QStringList& more) { return list << more; };

        QTest::newRow("slot 3 moves by 2 x 16")
            << QStringList{"0x101@3"} << with(coupler, {"16#6020:16#00"}) << with(couplerNames, {"Module inputs"});
        QTest::newRow("slot 1 keeps its indexes")
            << QStringList{"0x101@1"} << with(coupler, {"16#6000:16#00"}) << with(couplerNames, {"Module inputs"});
        QTest::newRow("ascending slots whatever the child order")
            << QStringList{"0x102@4", "0x101@2"} << with(coupler, {"16#6010:16#00", "16#6030:16#00"})
            << with(couplerNames, {"Module inputs", "Module outputs"});
        QTest::newRow("the later of two in one slot stays")
            << QStringList{"0x101@2", "0x102@2"} << with(coupler, {"16#6010:16#00"})
            << with(couplerNames, {"Module outputs"});
        QTest::newRow("slot 0 is skipped") << QStringList{"0x101@0"} << coupler << couplerNames;
        QTest::newRow("negative slot is skipped") << QStringList{"0x101@-2"} << coupler << couplerNames;
        QTest::newRow("unreadable slot is skipped") << QStringList{"0x101@three"} << coupler << couplerNames;
        QTest::newRow("slot past the dictionary is skipped")
            << QStringList{"0x101@4000", "0x102@1"} << with(coupler, {"16#6000:16#00"})
            << with(couplerNames, {"Module outputs"});
        QTest::newRow("empty slot is left out") << QStringList{"0x101@"} << coupler << couplerNames;
        QTest::newRow("module not in the file is left out") << QStringList{"0x777@2"} << coupler << couplerNames;
    }

    void couplerModules()
    {
        QFETCH(QStringList, modules);
        QFETCH(QStringList, txKeys);
        QFETCH(QStringList, txNames);
        auto coupler = slave();
        for (const QString& entry : modules) {
            const QStringList parts = entry.split('@');
            coupler->childConfigurations.push_back(module(parts.at(0), parts.at(1)));
        }
        DeviceParseManage facade(coupler, QString());
        std::unique_ptr<QStandardItemModel> tx(facade.getRxTxObjDicModel(DeviceParseManage::TxObjDic));
        QVERIFY(tx);
        QCOMPARE(keysOf(tx.get()), txKeys);
        QStringList names;
        for (int row = 0; row < tx->rowCount(); ++row) {
            names << tx->item(row, 1)->text();
            for (int child = 0; child < tx->item(row, 0)->rowCount(); ++child)
                names << tx->item(row, 0)->child(child, 1)->text();
        }
        QCOMPARE(names, txNames);
        // Moved rows carry the moved index in their user data too.
        for (int row = 0; row < tx->rowCount(); ++row) {
            if (!tx->item(row, 0)->hasChildren())
                QCOMPARE(tx->item(row, 0)->data(Qt::UserRole).toString(), tx->item(row, 0)->text());
        }

        // A coupler model is new on each request and is not registered.
        std::unique_ptr<QStandardItemModel> again(facade.getRxTxObjDicModel(DeviceParseManage::TxObjDic));
        QVERIFY(again.get() != tx.get());
        QVERIFY(!facade.getRxTxObjDicModel(3));
        std::unique_ptr<QStandardItemModel> rx(facade.getCouplerTypeRxTxObjDicModel(DeviceParseManage::RxObjDic));
        QCOMPARE(keysOf(rx.get()).first(), QStringLiteral("16#7000:16#00"));
    }

    void neutralOffTheGuiThread()
    {
        auto description = slave();
        DeviceParseManage facade(description, QString());
        QVERIFY(facade.getRxTxObjDicModel(DeviceParseManage::TxObjDic));
        const QString key = DeviceParseManage::makeRxTxObjDicDeviceKey(description);

        // A worker thread neither reads nor fills the registry.
        auto worker = QtConcurrent::run([&facade, key] {
            QStringList faults;
            if (facade.getRxTxObjDicModel(DeviceParseManage::TxObjDic))
                faults << "model";
            if (!facade.getRxTxObjDicName(QString(), 0x7000, 0).isEmpty())
                faults << "name";
            if (facade.getPDOAccess(0x1C12) != 0)
                faults << "pdo access";
            DeviceParseManage::resetRxTxObjDicRegistry();
            auto module = ParseFixtures::loadDescription(QStringLiteral("EtherCAT/VT-MOD/1.0"));
            module->device.info.additionalFiles.files.front() = QStringLiteral("vt_ecs.xml");
            DeviceParseManage moduleFacade(module, QString());
            return faults;
        });
        QCOMPARE(worker.result(), QStringList());
        QCOMPARE(facade.getRxTxObjDicName(QString(), 0x7000, 0), QStringLiteral("Outputs"));
        QCOMPARE(facade.getRxTxObjDicName(QStringLiteral("51802_00005A4C_00000101"), 0x6000, 0), QString());
        QCOMPARE(facade.getRxTxObjDicName(key, 0x7000, 0), QStringLiteral("Outputs"));
    }

    void couplerIncrement()
    {
        auto coupler = slave();
        auto increment = extendTypeCast<StructExtendType>(coupler->typeNode.extendTypes.value("BasicConfigStruct"));
        increment->structValues.front()->defaultValue = QStringLiteral("256");
        coupler->childConfigurations.push_back(module("0x101", "2"));
        DeviceParseManage facade(coupler, QString());
        std::unique_ptr<QStandardItemModel> tx(facade.getRxTxObjDicModel(DeviceParseManage::TxObjDic));
        QCOMPARE(keysOf(tx.get()).last(), QStringLiteral("16#6100:16#00"));

        // Without children the registered models answer.
        coupler->childConfigurations.clear();
        QStandardItemModel* registered = facade.getRxTxObjDicModel(DeviceParseManage::TxObjDic);
        QCOMPARE(registered, facade.getRxTxObjDicModel(DeviceParseManage::TxObjDic));
        QCOMPARE(facade.getCouplerTypeRxTxObjDicModel(DeviceParseManage::TxObjDic), registered);
    }
};

QTEST_GUILESS_MAIN(TestObjDicModels)
#include "tst_objdicmodels.moc"

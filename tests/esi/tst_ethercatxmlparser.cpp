// Reading ESI files into records: the hand-written fixture, the element
// access rules (exact first child, case-insensitive child lists), refused
// files, and the expansion of structured dictionary objects.

#include "ethercatxmlparser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ESIParser;

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(VELMORA_TEST_DATA_DIR "/") + name;
}

} // namespace

class TestEtherCatXmlParser : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_fileNumber = 0;

    // Writes text to a new file and reads it; null when open or parse fails.
    std::shared_ptr<EtherCATInfo> parseText(const QByteArray& text)
    {
        const QString path = m_dir.filePath(QStringLiteral("esi%1.xml").arg(++m_fileNumber));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        file.write(text);
        file.close();
        EtherCatXmlParser parser;
        auto info = std::make_shared<EtherCATInfo>();
        if (!parser.open(path) || !parser.parse(info))
            return nullptr;
        return info;
    }

    // One device with the given dictionary body (DataTypes and Objects).
    std::shared_ptr<EtherCATInfo> parseDictionary(const QByteArray& dictionary)
    {
        return parseText("<EtherCATInfo><Descriptions><Devices><Device><Type>D</Type><Profile><Dictionary>"
                         + dictionary + "</Dictionary></Profile></Device></Devices></Descriptions></EtherCATInfo>");
    }

    static QByteArray arrayDictionary(const QByteArray& elements, const QByteArray& baseType = "<BaseType>UINT</BaseType>")
    {
        return "<DataTypes>"
               "<DataType><Name>ARR</Name>" + baseType + "<BitSize>64</BitSize>"
               "<ArrayInfo><LBound>1</LBound><Elements>" + elements + "</Elements></ArrayInfo></DataType>"
               "<DataType><Name>REC</Name><SubItem><SubIdx>0</SubIdx><Name>Count</Name><Type>USINT</Type>"
               "<BitSize>8</BitSize></SubItem><SubItem><SubIdx>1</SubIdx><Name>Elements</Name><Type>ARR</Type>"
               "</SubItem></DataType></DataTypes>"
               "<Objects><Object><Index>#x2000</Index><Name>O</Name><Type>REC</Type></Object></Objects>";
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void refusesWhatIsNoEsiFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("opens");
        QTest::newRow("malformed") << fixture("malformed.xml") << true;
        QTest::newRow("wrong root") << fixture("wrong_root.xml") << true;
        QTest::newRow("missing") << fixture("no_such_file.xml") << false;
        QTest::newRow("folder") << QStringLiteral(VELMORA_TEST_DATA_DIR) << false;
    }
    void refusesWhatIsNoEsiFile()
    {
        QFETCH(QString, path);
        QFETCH(bool, opens);
        EtherCatXmlParser parser;
        QCOMPARE(parser.open(path), opens);
        auto info = std::make_shared<EtherCATInfo>();
        info->vendor.id = QStringLiteral("kept");
        QVERIFY(!parser.parse(info));
        QCOMPARE(info->vendor.id, QStringLiteral("kept"));
        QVERIFY(!parser.parse(nullptr));
    }

    void rootNameIgnoresLetterCase_data()
    {
        QTest::addColumn<QByteArray>("root");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as written") << QByteArray("EtherCATInfo") << true;
        QTest::newRow("capitals") << QByteArray("ETHERCATINFO") << true;
        QTest::newRow("lower") << QByteArray("ethercatinfo") << true;
        QTest::newRow("other") << QByteArray("Foo") << false;
        QTest::newRow("prefixed") << QByteArray("esi:EtherCATInfo xmlns:esi=\"urn:x\"") << false;
    }
    void rootNameIgnoresLetterCase()
    {
        QFETCH(QByteArray, root);
        QFETCH(bool, accepted);
        const QByteArray close = root.split(' ').first();
        auto info = parseText("<" + root + "><Vendor><Id>#x1</Id></Vendor></" + close + ">");
        QCOMPARE(bool(info), accepted);
        if (info)
            QCOMPARE(info->vendor.id, QStringLiteral("#x1"));
    }

    void reopeningReplacesTheDocument()
    {
        EtherCatXmlParser parser;
        QVERIFY(parser.open(fixture("velmora_drives.xml")));
        QVERIFY(parser.open(fixture("wrong_root.xml")));
        QVERIFY(!parser.parse(std::make_shared<EtherCATInfo>()));
        // A file that cannot be opened keeps the loaded document.
        QVERIFY(parser.open(fixture("velmora_drives.xml")));
        QVERIFY(!parser.open(fixture("no_such_file.xml")));
        QVERIFY(parser.parse(std::make_shared<EtherCATInfo>()));
    }

    void readsTheFixture()
    {
        EtherCatXmlParser parser;
        QVERIFY(parser.open(fixture("velmora_drives.xml")));
        auto info = std::make_shared<EtherCATInfo>();
        QVERIFY(parser.parse(info));
        QVERIFY(info->fileName.isEmpty());

        QCOMPARE(info->vendor.id, QStringLiteral("#x00000002"));
        QCOMPARE(info->vendor.name, QStringLiteral("Velmora Test Vendor"));
        QCOMPARE(info->vendor.names.value("2052"), QStringLiteral("Velmora Testhersteller"));
        QCOMPARE(info->descriptions.groups.size(), 1);
        QCOMPARE(info->descriptions.groups[0].sortOrder, QStringLiteral("1"));
        QCOMPARE(info->descriptions.groups[0].names.value("1033"), QStringLiteral("Servo drives"));
        QCOMPARE(info->descriptions.devices.size(), 2);
        QCOMPARE(info->descriptions.modules.size(), 1);

        const Device& servo = info->descriptions.devices[0];
        QCOMPARE(servo.type, QStringLiteral("VM-Servo2"));
        QCOMPARE(servo.productCode, QStringLiteral("#x10CC3052"));
        QCOMPARE(servo.revisionNo, QStringLiteral("#x00120000"));
        QCOMPARE(servo.groupType, QStringLiteral("Drives"));
        QCOMPARE(servo.names.value("1033"), QStringLiteral("Velmora dual axis servo"));
        QCOMPARE(servo.profile.profileNo, QStringLiteral("402"));
        QCOMPARE(servo.profile.channelCount, QStringLiteral("2"));
        QCOMPARE(servo.fmmus, QStringList({"Outputs", "Inputs", "MBoxState"}));
        QCOMPARE(servo.sms.size(), 4);
        QCOMPARE(servo.sms[0].text, QStringLiteral("MBoxOut"));
        QCOMPARE(servo.sms[0].startAddress, QStringLiteral("#x1000"));
        QCOMPARE(servo.sms[2].minSize, QString());

        QCOMPARE(servo.rxPdos.size(), 2);
        QCOMPARE(servo.txPdos.size(), 2);
        const Pdo& outputs = servo.rxPdos[0];
        QCOMPARE(outputs.sm, QStringLiteral("2"));
        QCOMPARE(outputs.fixed, QStringLiteral("1"));
        QCOMPARE(outputs.mandatory, QStringLiteral("true"));
        QCOMPARE(outputs.index, QStringLiteral("#x1600"));
        QCOMPARE(outputs.excludes, QStringList{"#x1601"});
        QCOMPARE(outputs.entries.size(), 3);
        QCOMPARE(outputs.entries[1].index, QStringLiteral("#x0"));
        QCOMPARE(outputs.entries[1].name, QString());
        QCOMPARE(outputs.entries[2].dataType, QStringLiteral("SINT"));
        // The entries of one PDO are its own.
        QCOMPARE(servo.rxPdos[1].entries.size(), 1);

        const DeviceMailboxCoE& coe = servo.mailboxCoE;
        QCOMPARE(coe.sdoInfo, QStringLiteral("true"));
        QCOMPARE(coe.completeAccess, QStringLiteral("false"));
        QCOMPARE(coe.initCmds.size(), 4);
        QCOMPARE(coe.initCmds[0].comment, QStringLiteral("command"));
        QCOMPARE(coe.initCmds[0].transition, QStringLiteral("PS"));
        QCOMPARE(coe.initCmds[0].data, QStringLiteral("0100"));
        QCOMPARE(coe.initCmds[2].comment, QStringLiteral("Mode"));
        QCOMPARE(coe.initCmds[3].comment, QString()); // an empty Comment stays empty

        QCOMPARE(servo.opModes.size(), 3);
        QCOMPARE(servo.opModes[0].name, QStringLiteral("DC"));
        QCOMPARE(servo.opModes[0].desc, QStringLiteral("DC-Synchron"));
        QCOMPARE(servo.opModes[0].assignActivate, QStringLiteral("#x0300"));
        QCOMPARE(servo.opModes[0].cycleTimeSync0, QStringLiteral("0"));
        QVERIFY(servo.deviceSlots.slotCount.isEmpty());

        const Dictionary& dictionary = servo.profile.dictionary;
        QCOMPARE(dictionary.dataTypes.size(), 5);
        QCOMPARE(dictionary.objects.size(), 6);
        QCOMPARE(dictionary.objects[1].index, QStringLiteral("16#6040"));
        QCOMPARE(dictionary.objects[1].subIndex, QStringLiteral("16#00"));
        QCOMPARE(dictionary.objects[1].flags.pdoMapping, QStringLiteral("R"));
        QCOMPARE(dictionary.objects[0].flags.category, QStringLiteral("o"));
        QCOMPARE(dictionary.objects[3].defaultData, QStringLiteral("08"));
        QVERIFY(dictionary.objects[1].subObjects.isEmpty()); // elementary type

        const Device& coupler = info->descriptions.devices[1];
        QCOMPARE(coupler.names.value("1033"), QStringLiteral("Velmora bus coupler")); // no LcId
        QCOMPARE(coupler.profile.profileNo, QStringLiteral("5001"));
        QCOMPARE(coupler.deviceSlots.slotIndexIncrement, QStringLiteral("#x10"));
        QCOMPARE(coupler.deviceSlots.slotList.size(), 3);
        QCOMPARE(coupler.deviceSlots.slotCount, QStringLiteral("8"));
        QCOMPARE(coupler.deviceSlots.slotList[0].moduleIdents[0].ident, QStringLiteral("#x00001234"));
        QCOMPARE(coupler.deviceSlots.slotList[0].moduleIdents[0].defaultFlag, QStringLiteral("1"));
        QCOMPARE(coupler.deviceSlots.slotList[1].moduleIdents[0].defaultFlag, QString());

        const Device& module = info->descriptions.modules[0];
        QCOMPARE(module.type, QStringLiteral("VM-AI4"));
        QCOMPARE(module.moduleIdent, QStringLiteral("#x00001234"));
        QCOMPARE(module.moduleClass, QStringLiteral("AI"));
        QCOMPARE(module.txPdos.size(), 1);
        QCOMPARE(module.mailboxCoE.initCmds.size(), 1);
        QCOMPARE(module.profile.profileNo, QStringLiteral("5001"));
    }

    void expandsTheRecordObjectOfPdoAssignment()
    {
        EtherCatXmlParser parser;
        QVERIFY(parser.open(fixture("velmora_drives.xml")));
        auto info = std::make_shared<EtherCATInfo>();
        QVERIFY(parser.parse(info));
        const Object& assign = info->descriptions.devices[0].profile.dictionary.objects[0];
        QCOMPARE(assign.index, QStringLiteral("16#1C12"));
        QCOMPARE(assign.infoSubItems.size(), 5);
        QCOMPARE(assign.subObjects.size(), 5);

        const Object& count = assign.subObjects[0];
        QCOMPARE(count.index, QStringLiteral("16#1C12"));
        QCOMPARE(count.subIndex, QStringLiteral("16#00"));
        QCOMPARE(count.name, QStringLiteral("SubIndex 000"));
        QCOMPARE(count.type, QStringLiteral("USINT"));
        QCOMPARE(count.bitSize, QStringLiteral("8"));
        QCOMPARE(count.defaultData, QStringLiteral("02"));
        QCOMPARE(count.flags.access, QStringLiteral("rw"));
        for (int i = 1; i <= 4; ++i) {
            const Object& element = assign.subObjects[i];
            QCOMPARE(element.subIndex, QStringLiteral("16#0%1").arg(i));
            QCOMPARE(element.name, QStringLiteral("PDO %1").arg(i));
            QCOMPARE(element.type, QStringLiteral("UINT"));
            QCOMPARE(element.bitSize, QStringLiteral("16"));
            QCOMPARE(element.flags.pdoMapping, QStringLiteral("R"));
            QVERIFY(element.subObjects.isEmpty());
        }
        // Array elements take their default by sub-index number.
        QCOMPARE(assign.subObjects[1].defaultData, QStringLiteral("0016"));
        QCOMPARE(assign.subObjects[2].defaultData, QStringLiteral("0116"));
    }

    void arrayElements_data()
    {
        QTest::addColumn<QByteArray>("elements");
        QTest::addColumn<QByteArray>("baseType");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("bitSize");
        QTest::newRow("four") << QByteArray("4") << QByteArray("<BaseType>UINT</BaseType>") << 4 << "16";
        QTest::newRow("three") << QByteArray("3") << QByteArray("<BaseType>UINT</BaseType>") << 3 << "21";
        QTest::newRow("zero") << QByteArray("0") << QByteArray("<BaseType>UINT</BaseType>") << 0 << "";
        QTest::newRow("negative") << QByteArray("-2") << QByteArray("<BaseType>UINT</BaseType>") << 0 << "";
        QTest::newRow("no number") << QByteArray("many") << QByteArray("<BaseType>UINT</BaseType>") << 0 << "";
        QTest::newRow("no base type") << QByteArray("4") << QByteArray() << 0 << "";
        // A CoE object has at most 256 sub-indices; the count member is one.
        QTest::newRow("huge") << QByteArray("2000000000") << QByteArray("<BaseType>UINT</BaseType>") << 255 << "0";
    }
    void arrayElements()
    {
        QFETCH(QByteArray, elements);
        QFETCH(QByteArray, baseType);
        QFETCH(int, count);
        QFETCH(QString, bitSize);
        auto info = parseDictionary(arrayDictionary(elements, baseType));
        QVERIFY(info);
        const Object& object = info->descriptions.devices[0].profile.dictionary.objects[0];
        QCOMPARE(object.subObjects.size(), 1 + count);
        QCOMPARE(object.subObjects[0].name, QStringLiteral("Count"));
        if (count > 0) {
            QCOMPARE(object.subObjects[1].bitSize, bitSize);
            QCOMPARE(object.subObjects[1].name, QStringLiteral("Elements[0]")); // no Info names
            QCOMPARE(object.subObjects[1].subIndex, QStringLiteral("16#01"));
            QVERIFY(object.subObjects[1].defaultData.isEmpty());
        }
    }

    void negativeLowerBoundTakesNoInfoEntry()
    {
        auto info = parseDictionary(
            "<DataTypes><DataType><Name>ARR</Name><BaseType>UINT</BaseType><BitSize>32</BitSize>"
            "<ArrayInfo><LBound>-3</LBound><Elements>2</Elements></ArrayInfo></DataType>"
            "<DataType><Name>REC</Name><SubItem><SubIdx>1</SubIdx><Name>A</Name><Type>ARR</Type></SubItem>"
            "</DataType></DataTypes><Objects><Object><Index>#x2000</Index><Type>REC</Type><Info>"
            "<SubItem><Name>first</Name></SubItem></Info></Object></Objects>");
        QVERIFY(info);
        const Object& object = info->descriptions.devices[0].profile.dictionary.objects[0];
        QCOMPARE(object.subObjects.size(), 2);
        QCOMPARE(object.subObjects[0].name, QStringLiteral("A[0]"));
        QCOMPARE(object.subObjects[1].name, QStringLiteral("A[1]"));
    }

    void expansionRules()
    {
        auto info = parseDictionary(
            "<DataTypes>"
            "<DataType><Name>rec</Name><BitSize>8</BitSize></DataType>" // same name, not structured
            "<DataType><Name>REC</Name>"
            "<SubItem><SubIdx>#x01</SubIdx><Name>Hex</Name><Type>UINT</Type><BitSize>16</BitSize></SubItem>"
            "<SubItem><Name>NoIdx</Name><Type>UNKNOWN</Type><BitSize>8</BitSize></SubItem>"
            "<SubItem><SubIdx>10</SubIdx><Name>Inner</Name><Type>INNER</Type></SubItem>"
            "<SubItem><SubIdx>255</SubIdx><Name>Last</Name><Type>USINT</Type></SubItem>"
            "</DataType>"
            "<DataType><Name>INNER</Name><SubItem><SubIdx>0</SubIdx><Name>X</Name><Type>USINT</Type></SubItem>"
            "</DataType>"
            "<DataType><Name>DIRECT</Name><BaseType>UINT</BaseType><ArrayInfo><LBound>0</LBound>"
            "<Elements>2</Elements></ArrayInfo></DataType>"
            "</DataTypes><Objects>"
            "<Object><Index>#x3000</Index><Type>REC</Type></Object>"       // container: the first "rec"
            "<Object><Index>#X3001</Index><Type>INNER</Type><Info><SubItem><Name>n</Name><Info>"
            "<DefaultData>D</DefaultData><DefaultValue>V</DefaultValue></Info></SubItem>"
            "<DefaultData>od</DefaultData><DefaultValue>ov</DefaultValue></Info></Object>"
            "<Object><Index>#x3002</Index><Type>DIRECT</Type></Object>"
            "<Object><Index>#x3003</Index><Type>UINT</Type></Object>"
            "</Objects>");
        QVERIFY(info);
        const QList<Object>& objects = info->descriptions.devices[0].profile.dictionary.objects;
        QCOMPARE(objects.size(), 4);
        // The container lookup takes the first name match, structured or not.
        QVERIFY(objects[0].subObjects.isEmpty());

        const Object& inner = objects[1];
        QCOMPARE(inner.index, QStringLiteral("#X3001")); // only "#x" is rewritten
        QCOMPARE(inner.defaultData, QStringLiteral("ov"));
        QCOMPARE(inner.infoSubItems[0].defaultData, QStringLiteral("D"));
        QCOMPARE(inner.subObjects.size(), 1);
        QCOMPARE(inner.subObjects[0].defaultData, QStringLiteral("D"));
        QVERIFY(objects[2].subObjects.isEmpty()); // an array type without members
        QVERIFY(objects[3].subObjects.isEmpty());
    }

    // Data types nested in data types: each type keeps the members outside
    // the types nested in it, so nested types give one record of one member
    // each, not depth squared halves (deeper files are refused whole).
    void nestedDataTypesAreReadOnce()
    {
        constexpr int depth = 240;
        QByteArray types;
        for (int i = 0; i < depth; ++i)
            types += "<DataType><Name>T" + QByteArray::number(i) + "</Name><SubItem><SubIdx>0</SubIdx>"
                     "<Name>M</Name><Type>USINT</Type></SubItem>";
        for (int i = 0; i < depth; ++i)
            types += "</DataType>";
        auto info = parseDictionary("<DataTypes>" + types + "</DataTypes>");
        QVERIFY(info);
        const QList<DataType>& read = info->descriptions.devices[0].profile.dictionary.dataTypes;
        QCOMPARE(read.size(), depth);
        int members = 0;
        for (const DataType& type : read)
            members += type.subItems.size();
        QCOMPARE(members, depth);
        QCOMPARE(read.last().name, QStringLiteral("T%1").arg(depth - 1));
    }

    // One record type of 256 members used by many objects: the objects and
    // their sub-objects together are bounded per file, so a small file
    // cannot multiply into millions of records.
    void objectTotalIsBounded_data()
    {
        QTest::addColumn<int>("objects");
        QTest::addColumn<bool>("accepted");
        const int perObject = 1 + EtherCatXmlParser::MaxSubObjects;
        QTest::newRow("at the bound") << EtherCatXmlParser::MaxObjectsPerFile / perObject << true;
        QTest::newRow("one object more") << EtherCatXmlParser::MaxObjectsPerFile / perObject + 1 << false;
        QTest::newRow("four megabytes") << 60000 << false;
    }
    void objectTotalIsBounded()
    {
        QFETCH(int, objects);
        QFETCH(bool, accepted);
        QByteArray dictionary = "<DataTypes><DataType><Name>REC</Name>";
        for (int m = 0; m < EtherCatXmlParser::MaxSubObjects; ++m)
            dictionary += "<SubItem><SubIdx>" + QByteArray::number(m) + "</SubIdx><Name>M</Name><Type>UINT</Type>"
                          "<BitSize>16</BitSize></SubItem>";
        dictionary += "</DataType></DataTypes><Objects>";
        for (int o = 0; o < objects; ++o)
            dictionary += "<Object><Index>#x" + QByteArray::number(0x2000 + o, 16) + "</Index><Type>REC</Type></Object>";
        dictionary += "</Objects>";
        const auto info = parseDictionary(dictionary);
        QCOMPARE(bool(info), accepted);
        if (!accepted)
            return;
        const QList<Object>& read = info->descriptions.devices[0].profile.dictionary.objects;
        QCOMPARE(read.size(), objects);
        qint64 total = 0;
        for (const Object& object : read)
            total += 1 + object.subObjects.size();
        QVERIFY(total <= EtherCatXmlParser::MaxObjectsPerFile);
        QCOMPARE(read.last().subObjects.size(), EtherCatXmlParser::MaxSubObjects);
    }

    // Many objects of a record with 256 members over thousands of data
    // types: member types are looked up by name, not by scanning.
    void manyTypesAndMembers()
    {
        constexpr int types = 3000;
        constexpr int objects = 200;
        QByteArray dictionary = "<DataTypes>";
        for (int i = 0; i < types; ++i)
            dictionary += "<DataType><Name>U" + QByteArray::number(i) + "</Name><BitSize>8</BitSize></DataType>";
        dictionary += "<DataType><Name>ARR</Name><BaseType>USINT</BaseType><BitSize>16</BitSize>"
                      "<ArrayInfo><LBound>1</LBound><Elements>2</Elements></ArrayInfo></DataType>";
        dictionary += "<DataType><Name>REC</Name>";
        for (int m = 0; m < 256; ++m)
            dictionary += "<SubItem><SubIdx>" + QByteArray::number(m) + "</SubIdx><Name>M</Name><Type>"
                          + (m == 255 ? QByteArray("arr") : "U" + QByteArray::number(m)) + "</Type></SubItem>";
        dictionary += "</DataType></DataTypes><Objects>";
        for (int o = 0; o < objects; ++o)
            dictionary += "<Object><Index>#x" + QByteArray::number(0x2000 + o, 16) + "</Index><Type>REC</Type></Object>";
        dictionary += "</Objects>";
        auto info = parseDictionary(dictionary);
        QVERIFY(info);
        const QList<Object>& read = info->descriptions.devices[0].profile.dictionary.objects;
        QCOMPARE(read.size(), objects);
        for (const Object& object : read)
            QCOMPARE(object.subObjects.size(), EtherCatXmlParser::MaxSubObjects);
        // 255 plain members, then the first element of the array.
        QCOMPARE(read[0].subObjects.last().type, QStringLiteral("USINT"));
        QCOMPARE(read[0].subObjects.last().subIndex, QStringLiteral("16#01"));
    }

    // PDO entries and object info sub-items nested in their own holders are
    // read once, by the innermost holder.
    void nestingDepthIsBounded_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("read");
        // The root and Descriptions take two levels.
        QTest::newRow("256 levels") << 254 << true;
        QTest::newRow("257 levels") << 255 << false;
        QTest::newRow("100,000 levels") << 100000 << false;
    }

    void nestingDepthIsBounded()
    {
        QFETCH(int, depth);
        QFETCH(bool, read);
        const QByteArray text = "<EtherCATInfo><Descriptions>" + QByteArray("<a>").repeated(depth)
                                + QByteArray("</a>").repeated(depth) + "</Descriptions></EtherCATInfo>";
        QCOMPARE(bool(parseText(text)), read);
    }

    void nestedHoldersKeepTheirOwnItems()
    {
        auto info = parseText("<EtherCATInfo><Descriptions><Devices><Device><Type>D</Type>"
                              "<RxPdo><Index>#x1600</Index><Entry><Index>#x7000</Index></Entry>"
                              "<RxPdo><Index>#x1601</Index><Entry><Index>#x7001</Index></Entry></RxPdo></RxPdo>"
                              "<Profile><Dictionary><Objects>"
                              "<Object><Index>#x2000</Index><Info><SubItem><Name>a</Name></SubItem>"
                              "<Object><Index>#x2001</Index><Info><SubItem><Name>b</Name></SubItem></Info></Object>"
                              "</Info></Object></Objects></Dictionary></Profile>"
                              "</Device></Devices></Descriptions></EtherCATInfo>");
        QVERIFY(info);
        const Device& device = info->descriptions.devices[0];
        QCOMPARE(device.rxPdos.size(), 2);
        QCOMPARE(device.rxPdos[0].entries.size(), 1);
        QCOMPARE(device.rxPdos[1].entries.size(), 1);
        const QList<Object>& objects = device.profile.dictionary.objects;
        QCOMPARE(objects.size(), 2);
        QCOMPARE(objects[0].infoSubItems.size(), 1);
        QCOMPARE(objects[1].infoSubItems.size(), 1);
    }

    void memberSubIndexTexts()
    {
        auto info = parseDictionary(
            "<DataTypes><DataType><Name>REC</Name>"
            "<SubItem><SubIdx>#x01</SubIdx><Name>Hex</Name><Type>UINT</Type><BitSize>16</BitSize></SubItem>"
            "<SubItem><Name>NoIdx</Name><Type>UNKNOWN</Type><BitSize>8</BitSize></SubItem>"
            "<SubItem><SubIdx>10</SubIdx><Name>Inner</Name><Type>INNER</Type></SubItem>"
            "<SubItem><SubIdx>255</SubIdx><Name>Last</Name><Type>USINT</Type></SubItem>"
            "</DataType>"
            "<DataType><Name>INNER</Name><SubItem><SubIdx>0</SubIdx><Name>X</Name><Type>USINT</Type></SubItem>"
            "</DataType></DataTypes>"
            "<Objects><Object><Index>#x3000</Index><Type>rec</Type></Object></Objects>");
        QVERIFY(info);
        const Object& object = info->descriptions.devices[0].profile.dictionary.objects[0];
        // A record member is left out; the others keep their order.
        QCOMPARE(object.subObjects.size(), 3);
        QCOMPARE(object.subObjects[0].subIndex, QStringLiteral("16#00")); // hexadecimal SubIdx
        QCOMPARE(object.subObjects[1].subIndex, QStringLiteral("16#01")); // position
        QCOMPARE(object.subObjects[1].type, QStringLiteral("UNKNOWN"));
        QCOMPARE(object.subObjects[2].subIndex, QStringLiteral("16#ff"));
        QCOMPARE(object.subObjects[2].name, QStringLiteral("Last"));
    }

    void subIndexText_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << "0" << "16#00";
        QTest::newRow("10") << "10" << "16#0a";
        QTest::newRow("255") << "255" << "16#ff";
        QTest::newRow("256") << "256" << "16#100";
        QTest::newRow("no number") << "x" << "16#00";
    }
    void subIndexText()
    {
        QFETCH(QString, x);
        QFETCH(QString, text);
        QCOMPARE(EtherCatXmlParser::subIndexText(x), text);
    }

    void dictionaryWithoutDataTypesElement()
    {
        auto info = parseDictionary("<Extra><DataType><Name>REC</Name><SubItem><Name>A</Name></SubItem></DataType>"
                                    "</Extra><Objects><Object><Index>#x3000</Index><Type>REC</Type></Object></Objects>");
        QVERIFY(info);
        const Dictionary& dictionary = info->descriptions.devices[0].profile.dictionary;
        QVERIFY(dictionary.dataTypes.isEmpty());
        QCOMPARE(dictionary.objects.size(), 1);
        QVERIFY(dictionary.objects[0].subObjects.isEmpty());
    }

    void elementAccessRules()
    {
        auto info = parseText(
            "<EtherCATInfo><Vendor><Id>#x7</Id><Name LcId=\"2052\">Only other</Name></Vendor>"
            "<Descriptions><Devices>"
            "<device><type ProductCode=\"#x1\">lower</type><Name LcId=\"\">Empty id</Name>"
            "<Name LcId=\"1033\">Later</Name>"
            "<Profile><ChannelInfo><ProfileNo>402</ProfileNo></ChannelInfo><ProfileNo>5001</ProfileNo>"
            "<ChannelCount>4</ChannelCount><Dictionary><DataTypes><DataType><Name>E</Name>"
            "<EnumInfo><Text>a</Text><Enum>1</Enum></EnumInfo><EnumInfo><Text>b</Text><Enum>2</Enum></EnumInfo>"
            "<EnumInfo><Text>c</Text><Enum>3</Enum></EnumInfo></DataType></DataTypes></Dictionary></Profile>"
            "<Profile><ProfileNo>9</ProfileNo></Profile>"
            "<Slots><Slot MaxInstances=\"2\"/><Slot/><Slot MaxInstances=\"x\"><ModuleClass><Class>AI</Class>"
            "<Name>n</Name></ModuleClass><moduleident Default=\"TRUE\">#x5</moduleident><Other/></Slot></Slots>"
            "</device></Devices>"
            "<Modules><Module><Type ModuleIdent=\"#x9\">M</Type><Fmmu>Outputs</Fmmu><Sm>Inputs</Sm>"
            "<Slots><Slot/></Slots><Dc><OpMode><Name>DC</Name></OpMode></Dc><GroupType>G</GroupType></Module>"
            "</Modules></Descriptions></EtherCATInfo>");
        QVERIFY(info);
        QCOMPARE(info->vendor.name, QString());
        QCOMPARE(info->vendor.names.value("2052"), QStringLiteral("Only other"));

        QCOMPARE(info->descriptions.devices.size(), 1);
        const Device& device = info->descriptions.devices[0];
        QVERIFY(device.type.isEmpty()); // "type" is not "Type"
        QVERIFY(device.productCode.isEmpty());
        QCOMPARE(device.names.value("1033"), QStringLiteral("Later"));
        QCOMPARE(device.profile.profileNo, QStringLiteral("402"));
        QCOMPARE(device.profile.channelCount, QString()); // taken from ChannelInfo only
        QCOMPARE(device.profile.dictionary.dataTypes[0].enumInfos.size(), 1);
        QCOMPARE(device.profile.dictionary.dataTypes[0].enumInfos[0].text, QStringLiteral("a"));
        QCOMPARE(device.deviceSlots.slotCount, QStringLiteral("3"));
        const DeviceSlot& third = device.deviceSlots.slotList[2];
        QCOMPARE(third.moduleClasses.size(), 1);
        QCOMPARE(third.moduleClasses[0].moduleClass, QStringLiteral("AI"));
        QCOMPARE(third.moduleIdents.size(), 1);
        QCOMPARE(third.moduleIdents[0].defaultFlag, QStringLiteral("TRUE"));

        const Device& module = info->descriptions.modules[0];
        QCOMPARE(module.moduleIdent, QStringLiteral("#x9"));
        QVERIFY(module.fmmus.isEmpty());
        QVERIFY(module.sms.isEmpty());
        QVERIFY(module.deviceSlots.slotList.isEmpty());
        QVERIFY(module.deviceSlots.slotCount.isEmpty());
        QVERIFY(module.opModes.isEmpty());
        QVERIFY(module.groupType.isEmpty());
    }

    void emptyDescriptions()
    {
        auto info = parseText("<EtherCATInfo><Descriptions/></EtherCATInfo>");
        QVERIFY(info);
        QVERIFY(info->descriptions.devices.isEmpty());
        QVERIFY(info->descriptions.modules.isEmpty());
        QVERIFY(info->descriptions.groups.isEmpty());
    }

    void copiesOwnTheirLists()
    {
        Device device;
        device.rxPdos.append(Pdo());
        Device copy = device;
        copy.rxPdos[0].name = QStringLiteral("changed");
        QVERIFY(device.rxPdos[0].name.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEtherCatXmlParser)
#include "tst_ethercatxmlparser.moc"

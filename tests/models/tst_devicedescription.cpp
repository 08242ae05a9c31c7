// The device description model: slot records, connectors, parameter sets,
// language strings, data types and the description itself, with their
// copy rules and their byte-exact stream forms (golden files in data/,
// written by data/make_fixtures.py).

#include "fixturedescriptions.h"
#include "streamtesthelpers.h"

#include "devicelibraryroots.h"
#include "hardwareconfiguration.h"

#include <QImage>
#include <QVariant>
#include <QtTest>

#include <functional>

using namespace ZELStudio;
using ModelTest::bytesOf;
using ModelTest::fixture;
using ModelTest::fixtureDescription;
using ModelTest::readInto;
using ModelTest::StreamBuilder;

namespace {

std::shared_ptr<Parameter> communicationParameter()
{
    auto p = std::make_shared<Parameter>();
    p->parameterId = "1";
    p->type = "local:CommunicationSettingStruct";
    p->attributes = Attributes{"input", "1", QString(), "read", "readwrite"};
    p->defaultValue.value = "0";
    p->defaultValue.addElement(Element("Bit0", "FALSE"));
    p->name = "CommunicationSettingParameter";
    p->description = "desc";
    p->mapping = "%IX0.0";
    p->addressOffset = "0x7001";
    p->addParameterValueElement(ParameterValueElement("Baudrate", QString(), "115200"));
    p->addParameterValueElement(ParameterValueElement("Parity", QString(), "0"));
    return p;
}

// The parameter set of data/parameterset.bin.
HostParameterSet sampleParameterSet()
{
    auto inner = std::make_shared<ParameterSection>();
    inner->name = "Inner";
    auto status = std::make_shared<Parameter>(*communicationParameter());
    status->parameterId = "2";
    status->type = "std:UINT";
    status->name = "StatusWord";
    status->valueElements = {ParameterValueElement("Status", QString(), "7")};
    ParameterIoValueElement bit("Bit0", QString(), "FALSE");
    bit.dataType = "std:BOOL";
    ParameterIoValueElement member("Low", QString(), "0");
    member.elements.push_back(bit);
    ParameterIoValueElement value("Status", QString(), "0");
    value.dataType = "std:UINT";
    value.elements.push_back(member);
    status->addParameterIoValueElement(value);
    inner->addParameter(status);

    auto outer = std::make_shared<ParameterSection>();
    outer->name = "Outer";
    outer->addParameterSection(inner);

    HostParameterSet set;
    set.addParameterSection(outer);
    set.addParameter(communicationParameter());
    return set;
}

// Calls `visit` on the I/O address of every parameter and every value and
// I/O value element of the set, nested elements included.
template <class Visit>
void forEachAddress(const HostParameterSet& set, Visit visit)
{
    std::function<void(std::vector<ParameterIoValueElement>&)> ioElements =
        [&](std::vector<ParameterIoValueElement>& elements) {
            for (auto& e : elements) {
                visit(e.ioAddress);
                ioElements(e.elements);
            }
        };
    const auto parameters = [&](const std::vector<std::shared_ptr<Parameter>>& list) {
        for (const auto& p : list) {
            visit(p->ioAddress);
            for (auto& e : p->valueElements)
                visit(e.ioAddress);
            ioElements(p->ioValueElements);
        }
    };
    std::function<void(const std::vector<std::shared_ptr<ParameterSection>>&)> sections =
        [&](const std::vector<std::shared_ptr<ParameterSection>>& list) {
            for (const auto& section : list) {
                sections(section->sections);
                parameters(section->parameters);
            }
        };
    sections(set.sections);
    parameters(set.parameters);
}

// The description of data/hardware_tree.bin.
std::shared_ptr<HardwareConfiguration> sampleTree()
{
    auto root = fixtureDescription("PLC1", "50001", "ZPC", "1.2");
    auto connector = std::make_shared<Connector>();
    connector->moduleType = "50001";
    connector->connectorInterface = "Common.Ethercat";
    connector->role = "parent";
    connector->name = "EtherCAT";
    connector->hostParameterSet.addParameter(communicationParameter());
    connector->slotData->slotName = "Slot1";
    connector->slotData->type = "51802";
    connector->slotData->id = "BK";
    connector->slotData->version = "1.0";
    root->device.addConnector(connector);
    root->devicePath = "/opt/velmora/devices/50001/ZPC/1.2";
    root->setEncrypt(true);

    auto middle = fixtureDescription("Coupler2", "51802", "BK", "1.0");
    middle->childConfigurations.push_back(fixtureDescription("Module3", "51802", "IO16", "1.0"));
    root->childConfigurations.push_back(middle);
    return root;
}

std::shared_ptr<EnumExtendType> enumType(const QString& name)
{
    auto t = std::make_shared<EnumExtendType>();
    t->kind = EnumKind;
    t->baseType = "std:BYTE";
    t->name = name;
    auto v = std::make_shared<EnumValueDesc>();
    v->identifier = "DataTypeBYTE";
    v->value = "0";
    v->visibleName = "BYTE";
    t->addEnumValue(v);
    return t;
}

// A copy of the slot fixture whose one key or type name is replaced.
QByteArray slotEntries(const QList<QByteArray>& entries)
{
    StreamBuilder b;
    b.i32(entries.size());
    for (const QByteArray& e : entries)
        b.raw(e);
    return b.bytes();
}

QByteArray entry(const QString& key, const QString& type)
{
    return StreamBuilder().text(key).text(type).bytes();
}

QByteArray entry(const QString& key, const QString& type, const QString& value)
{
    return StreamBuilder().text(key).text(type).text(value).bytes();
}

} // namespace

class TestDeviceDescription : public QObject
{
    Q_OBJECT

private slots:
    void init();

    // Slot records
    void slotDefaultIsGolden();
    void slotRead_data();
    void slotRead();
    void slotCopyIsIndependent();

    // Connectors
    void connectorDefaultIsGolden();
    void connectorReadsTaggedStream();
    void connectorCopyIsDeep();
    void connectorClearKeepsTextsAndSlot();

    // Parameter sets
    void parameterSetIsGolden();
    void addressesAreNotStreamed();
    void sectionCopyInVariant();
    void parameterReadAppends();
    void parameterSetCopyVersusAssignment();
    void parameterPositions();

    // Language strings, additional files, libraries
    void languageStringsReplaceWhole();
    void additionalFilesAppendOnRead();
    void libraryRoundTrip();

    // Data types
    void typeNodeIsGolden();
    void typeNodeOrdersAndReplacesByName();
    void typeNodeCopyVersusAssignment();
    void typeNodeTagDecidesClass();
    void structMemberExtrasNotStreamed();
    void enumReadAppends();

    // Device description
    void defaultsAndPicture();
    void copyVersusAssignment();
    void copyResetsInstanceFlags();
    void deviceModelIsCopiedNotStreamed();
    void treeIsGolden();
    void roundTripLeavesUnstreamedAtDefaults();
    void devicePathOnlyInsideLibrary_data();
    void devicePathOnlyInsideLibrary();
    void truncatedStreamIsAnError_data();
    void truncatedStreamIsAnError();
    void setConnectInfoTakesModeOnly();
    void connectModeFromTypes_data();
    void connectModeFromTypes();
    void clearHardwareConfiguration();
};

void TestDeviceDescription::init()
{
    DeviceLibraryRoots::setRoots({"/opt/velmora/devices"});
}

void TestDeviceDescription::slotDefaultIsGolden()
{
    const QByteArray golden = fixture("slot_default.bin");
    QCOMPARE(golden.size(), 142);
    QCOMPARE(bytesOf(SlotStructure()), golden);

    SlotStructure read;
    read.slotName = "before";
    QCOMPARE(readInto(golden, read), QDataStream::Ok);
    QVERIFY(read.slotName.isNull());
    QVERIFY(read.type.isNull() && read.id.isNull() && read.version.isNull());
}

void TestDeviceDescription::slotRead_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("slotName");
    QTest::addColumn<QString>("version");

    QTest::newRow("version first")
        << slotEntries({entry("version", "STRING", "2.0"), entry("slotName", "STRING", "S")}) << "S" << "2.0";
    QTest::newRow("lower-case type name is read")
        << slotEntries({entry("slotName", "string", "S")}) << "S" << "keep";
    QTest::newRow("upper-case key is dropped")
        << slotEntries({entry("SLOTNAME", "STRING", "S"), entry("version", "STRING", "2.0")}) << "keep" << "2.0";
    QTest::newRow("other type reads nothing")
        << slotEntries({entry("slotName", "INT"), entry("version", "STRING", "2.0")}) << "keep" << "2.0";
    QTest::newRow("unknown text consumed")
        << slotEntries({entry("comment", "STRING", "c"), entry("version", "STRING", "2.0")}) << "keep" << "2.0";
    QTest::newRow("zero count") << StreamBuilder().i32(0).bytes() << "keep" << "keep";
    QTest::newRow("negative count") << StreamBuilder().i32(-1).bytes() << "keep" << "keep";
}

void TestDeviceDescription::slotRead()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, slotName);
    QFETCH(QString, version);

    SlotStructure slot;
    slot.slotName = "keep";
    slot.version = "keep";
    qint64 consumed = 0;
    QCOMPARE(readInto(stream, slot, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(stream.size()));
    QCOMPARE(slot.slotName, slotName);
    QCOMPARE(slot.version, version);
}

void TestDeviceDescription::slotCopyIsIndependent()
{
    SlotStructure source;
    source.slotName = "A";
    SlotStructure copy(source);
    source.slotName = "B";
    QCOMPARE(copy.slotName, QString("A"));
    QCOMPARE(copy.fieldTypes, SlotStructure().fieldTypes);
}

void TestDeviceDescription::connectorDefaultIsGolden()
{
    const QByteArray golden = fixture("connector_default.bin");
    QCOMPARE(bytesOf(Connector()), golden);

    // The entries follow the keys' order, whatever the declaration order.
    QDataStream stream(golden);
    ModelTest::prepare(stream);
    qint32 count = 0;
    stream >> count;
    QCOMPARE(count, 8);
    QStringList keys;
    for (int i = 0; i < count; ++i) {
        QString key, type;
        stream >> key >> type;
        keys << key;
        if (type == "HostParameterSet") {
            qint32 sections = -1, parameters = -1;
            stream >> sections >> parameters;
            QCOMPARE(sections, 0);
            QCOMPARE(parameters, 0);
        } else if (type == "SlotStructure") {
            SlotStructure skip;
            stream >> skip;
        } else {
            QString value;
            stream >> value;
        }
    }
    QCOMPARE(keys, (QStringList{"connectorInterface", "hostParameterSet", "interfaceName", "moduleType", "name",
                                "role", "slotData", "strexplicit"}));
    QVERIFY(stream.atEnd());
}

void TestDeviceDescription::connectorReadsTaggedStream()
{
    // Out of order, an unknown text "comment", "role" under "string" (read)
    // and under "INT" (nothing read), an unknown key of type "BOOL"
    // (nothing read).
    const QByteArray tagged = fixture("connector_tagged.bin");
    Connector connector;
    qint64 consumed = 0;
    QCOMPARE(readInto(tagged, connector, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(tagged.size()));
    QCOMPARE(connector.role, QString("parent"));
    QCOMPARE(connector.name, QString("X1"));
    QCOMPARE(connector.moduleType, QString("51802"));
    QCOMPARE(connector.connectorInterface, QString("Common.Ethercat"));
    QCOMPARE(connector.slotData->slotName, QString("S1"));
    QVERIFY(connector.strexplicit.isNull());
    QCOMPARE(connector.fieldTypes, Connector().fieldTypes);
}

void TestDeviceDescription::connectorCopyIsDeep()
{
    Connector source;
    source.name = "C";
    source.slotData->slotName = "Slot1";
    source.hostParameterSet.addParameter(communicationParameter());

    Connector copy(source);
    source.slotData->slotName = "Changed";
    source.hostParameterSet.parameters[0]->valueElements[0].value = "9600";

    QCOMPARE(copy.name, QString("C"));
    QCOMPARE(copy.slotData->slotName, QString("Slot1"));
    QCOMPARE(copy.hostParameterSet.parameters[0]->valueElements[0].value, QString("115200"));
    QVERIFY(copy.slotData != source.slotData);
}

void TestDeviceDescription::connectorClearKeepsTextsAndSlot()
{
    Connector connector;
    connector.moduleType = "50001";
    connector.connectorInterface = "Common.CANopen";
    connector.role = "child";
    connector.hostParameterSet = sampleParameterSet();
    const auto slot = connector.slotData;
    connector.clearHostParameterSet();
    QVERIFY(connector.hostParameterSet.sections.empty());
    QVERIFY(connector.hostParameterSet.parameters.empty());
    QCOMPARE(connector.moduleType, QString("50001"));
    QCOMPARE(connector.connectorInterface, QString("Common.CANopen"));
    QCOMPARE(connector.role, QString("child"));
    QCOMPARE(connector.slotData, slot);
}

void TestDeviceDescription::parameterSetIsGolden()
{
    // Value elements come before I/O elements in the stream; the nested
    // I/O elements keep their two levels.
    const QByteArray golden = fixture("parameterset.bin");
    QCOMPARE(bytesOf(sampleParameterSet()), golden);

    HostParameterSet read;
    QCOMPARE(readInto(golden, read), QDataStream::Ok);
    QCOMPARE(bytesOf(read), golden);
    QCOMPARE(*read.parameters[0], *communicationParameter());
    const auto& status = read.sections[0]->sections[0]->parameters[0];
    QCOMPARE(status->name, QString("StatusWord"));
    QCOMPARE(status->ioValueElements.size(), size_t(1));
    QCOMPARE(status->ioValueElements[0].elements[0].elements[0].identifier, QString("Bit0"));
    QCOMPARE(status->ioValueElements[0].elements[0].elements[0].dataType, QString("std:BOOL"));
}

void TestDeviceDescription::addressesAreNotStreamed()
{
    // Addresses on every element, bit and parameter leave the bytes as
    // they were, and nothing of them comes back.
    HostParameterSet addressed = sampleParameterSet();
    int count = 0;
    forEachAddress(addressed, [&](QString& address) {
        address = "%IX3.0";
        ++count;
    });
    addressed.sections[0]->sections[0]->parameters[0]->ioAddress = "%IW2";
    QCOMPARE(count, 8);
    const QByteArray golden = fixture("parameterset.bin");
    QCOMPARE(bytesOf(addressed), golden);

    HostParameterSet read;
    QCOMPARE(readInto(golden, read), QDataStream::Ok);
    int readCount = 0;
    QStringList readAddresses;
    forEachAddress(read, [&](QString& address) {
        ++readCount;
        if (!address.isEmpty())
            readAddresses << address;
    });
    QCOMPARE(readCount, count);
    QCOMPARE(readAddresses, QStringList());

    // Apart from the addresses the read set equals the written one.
    QVERIFY(*read.parameters[0] != *addressed.parameters[0]);
    forEachAddress(addressed, [](QString& address) { address.clear(); });
    QCOMPARE(*read.parameters[0], *addressed.parameters[0]);
    QCOMPARE(*read.sections[0]->sections[0]->parameters[0], *addressed.sections[0]->sections[0]->parameters[0]);
}

void TestDeviceDescription::sectionCopyInVariant()
{
    QVERIFY(qMetaTypeId<ParameterSection>() != QMetaType::UnknownType);
    ParameterSection outer = *sampleParameterSet().sections[0];
    const QVariant item = QVariant::fromValue(outer);
    QVERIFY(item.canConvert<ParameterSection>());

    outer.sections[0]->parameters[0]->valueElements[0].value = "changed";
    const ParameterSection held = item.value<ParameterSection>();
    QCOMPARE(held.name, QString("Outer"));
    QCOMPARE(held.sections[0]->parameters[0]->valueElements[0].value, QString("7"));
    QVERIFY(held.sections[0] != outer.sections[0]);
}

void TestDeviceDescription::parameterReadAppends()
{
    Parameter parameter;
    parameter.addParameterValueElement(ParameterValueElement("old1", "Old 1", "1"));
    parameter.addParameterValueElement(ParameterValueElement("old2", "Old 2", "2"));
    QCOMPARE(readInto(bytesOf(*communicationParameter()), parameter), QDataStream::Ok);
    QStringList ids;
    for (const auto& e : parameter.valueElements)
        ids << e.identifier;
    QCOMPARE(ids, (QStringList{"old1", "old2", "Baudrate", "Parity"}));

    // The three-text constructor's order.
    const ParameterValueElement e("id", "shown", "value");
    QCOMPARE(e.identifier, QString("id"));
    QCOMPARE(e.visibleName, QString("shown"));
    QCOMPARE(e.value, QString("value"));
}

void TestDeviceDescription::parameterSetCopyVersusAssignment()
{
    HostParameterSet source = sampleParameterSet();
    HostParameterSet copy(source);
    HostParameterSet assigned;
    assigned = source;

    source.sections[0]->sections[0]->parameters[0]->valueElements[0].value = "changed";
    QCOMPARE(copy.sections[0]->sections[0]->parameters[0]->valueElements[0].value, QString("7"));
    QCOMPARE(assigned.sections[0]->sections[0]->parameters[0]->valueElements[0].value, QString("changed"));

    ParameterSection section = *source.sections[0];
    section.clearParameterSection();
    QCOMPARE(section.name, QString("Outer"));
    QVERIFY(section.sections.empty());
}

void TestDeviceDescription::parameterPositions()
{
    auto make = [] {
        ParameterSection s;
        for (const char* id : {"1", "2", "3", "4", "5"}) {
            auto p = std::make_shared<Parameter>();
            p->parameterId = id;
            s.addParameter(p);
        }
        return s;
    };
    auto ids = [](const ParameterSection& s) {
        QStringList l;
        for (const auto& p : s.parameters)
            l << p->parameterId;
        return l;
    };

    ParameterSection s = make();
    s.removeParameter(2, 0);
    QCOMPARE(ids(s), (QStringList{"1", "2", "3", "4", "5"}));
    s.removeParameter(1, 2);
    QCOMPARE(ids(s), (QStringList{"1", "4", "5"}));
    // A run outside the vector is refused instead of running off its end.
    s.removeParameter(2, 5);
    s.removeParameter(-1, 1);
    QCOMPARE(ids(s), (QStringList{"1", "4", "5"}));

    auto first = std::make_shared<ParameterSection>();
    auto last = std::make_shared<ParameterSection>();
    s.addParameterSection(std::make_shared<ParameterSection>());
    s.insertParameterSection(1, last);
    s.insertParameterSection(0, first);
    QCOMPARE(s.sections.front(), first);
    QCOMPARE(s.sections.back(), last);
    s.removeParameterSection(0);
    s.removeParameterSection(7);
    QCOMPARE(s.sections.size(), size_t(2));
    QCOMPARE(s.sections.back(), last);
}

void TestDeviceDescription::languageStringsReplaceWhole()
{
    LanguageStrings strings;
    strings.insertLanguageType(1, {{"ModelName", "Drive"}, {"Vendor", "Velmora"}});
    strings.insertLanguageType(1, {{"ModelName", "Servo"}});
    strings.insertLanguageType(0, {});
    QCOMPARE(strings.languages.at(1).size(), size_t(1));
    QCOMPARE(strings.languages.at(1).at("ModelName"), QString("Servo"));
    QVERIFY(strings.languages.count(0) == 1 && strings.languages.at(0).empty());
}

void TestDeviceDescription::additionalFilesAppendOnRead()
{
    AdditionalFiles written;
    written.addFile("a.xml");
    written.addFile("a.xml");
    AdditionalFiles read;
    read.addFile("first.xml");
    QCOMPARE(readInto(bytesOf(written), read), QDataStream::Ok);
    QCOMPARE(read.files, (std::vector<QString>{"first.xml", "a.xml", "a.xml"}));
    read.clearTypeNode();
    QVERIFY(read.files.empty());
}

void TestDeviceDescription::libraryRoundTrip()
{
    const LibraryInfo library{"Vendor", "Standard", "1.0.0.1", "true", "Std", "false", "true", "false", "Latest"};
    const QByteArray bytes = bytesOf(library);
    QCOMPARE(bytes, StreamBuilder()
                        .text("Vendor").text("Standard").text("1.0.0.1").text("true").text("Std")
                        .text("false").text("true").text("false").text("Latest")
                        .bytes());
    LibraryInfo read;
    QCOMPARE(readInto(bytes, read), QDataStream::Ok);
    QCOMPARE(read, library);
}

void TestDeviceDescription::typeNodeIsGolden()
{
    TypeNode node;
    node.name = "local";
    auto range = std::make_shared<RangeExtendType>();
    range->kind = RangeKind;
    range->baseType = "std:UINT";
    range->name = "A";
    range->minValue = "0";
    range->maxValue = "65535";
    auto unknown = std::make_shared<EnumExtendType>();
    unknown->kind = 7;
    unknown->name = "c";
    node.addBaseExtendType(enumType("b"));
    node.addBaseExtendType(unknown);
    node.addBaseExtendType(range);

    const QByteArray golden = fixture("typenode.bin");
    QCOMPARE(bytesOf(node), golden);

    // A range is five fields with no count.
    QCOMPARE(bytesOf(*range), StreamBuilder().i32(4).text("std:UINT").text("A").text("0").text("65535").bytes());

    // The tag-only type is skipped when read.
    TypeNode read;
    qint64 consumed = 0;
    QCOMPARE(readInto(golden, read, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(golden.size()));
    QCOMPARE(read.extendTypes.keys(), (QStringList{"A", "b"}));
    const auto readRange = extendTypeCast<RangeExtendType>(read.extendTypes.value("A"));
    QVERIFY(readRange);
    QCOMPARE(readRange->maxValue, QString("65535"));
    QCOMPARE(extendTypeCast<EnumExtendType>(read.extendTypes.value("b"))->enumValues[0]->visibleName,
             QString("BYTE"));
}

void TestDeviceDescription::typeNodeOrdersAndReplacesByName()
{
    TypeNode node;
    node.name = "local";
    node.addBaseExtendType(enumType("b"));
    node.addBaseExtendType(enumType("A"));
    QCOMPARE(node.extendTypes.firstKey(), QString("A"));

    auto second = enumType("b");
    node.addBaseExtendType(second);
    QCOMPARE(node.extendTypes.size(), 2);
    QCOMPARE(node.extendTypes.value("b"), std::static_pointer_cast<BaseExtendType>(second));

    node.clearTypeNode();
    QVERIFY(node.extendTypes.isEmpty());
    QCOMPARE(node.name, QString("local"));
}

void TestDeviceDescription::typeNodeCopyVersusAssignment()
{
    TypeNode source;
    source.addBaseExtendType(enumType("Option"));
    auto unknown = std::make_shared<StructExtendType>();
    unknown->kind = 7;
    unknown->name = "Odd";
    source.addBaseExtendType(unknown);

    TypeNode copy(source);
    TypeNode assigned;
    assigned = source;
    extendTypeCast<EnumExtendType>(source.extendTypes.value("Option"))->enumValues[0]->value = "5";

    QCOMPARE(extendTypeCast<EnumExtendType>(copy.extendTypes.value("Option"))->enumValues[0]->value, QString("0"));
    QCOMPARE(extendTypeCast<EnumExtendType>(assigned.extendTypes.value("Option"))->enumValues[0]->value,
             QString("5"));
    QVERIFY(!copy.extendTypes.contains("Odd"));
    QVERIFY(assigned.extendTypes.contains("Odd"));
}

void TestDeviceDescription::typeNodeTagDecidesClass()
{
    // The outer tag says structure, the type's own head says enumeration:
    // the object is made as a structure and keeps the structure's tag, so
    // anything that goes by `kind` meets the class it expects.
    const QByteArray stream = StreamBuilder()
                                  .text("local").i32(1)
                                  .i32(1).i32(0).text(QString()).text("Mixed")
                                  .i32(1).text("Speed").text("0").text("Speed").text("std:UINT")
                                  .bytes();
    TypeNode node;
    QCOMPARE(readInto(stream, node), QDataStream::Ok);
    const auto type = node.extendTypes.value("Mixed");
    QVERIFY(type);
    QCOMPARE(type->kind, qint32(StructKind));
    QVERIFY(!extendTypeCast<EnumExtendType>(type));
    QCOMPARE(extendTypeCast<StructExtendType>(type)->structValues[0]->type, QString("std:UINT"));

    // A kind set by hand that disagrees with the class is written as the class.
    auto wrong = std::make_shared<StructExtendType>(*extendTypeCast<StructExtendType>(type));
    wrong->kind = EnumKind;
    TypeNode out;
    out.name = "local";
    out.addBaseExtendType(wrong);
    const QByteArray fixed = StreamBuilder()
                                 .text("local").i32(1)
                                 .i32(1).i32(1).text(QString()).text("Mixed")
                                 .i32(1).text("Speed").text("0").text("Speed").text("std:UINT")
                                 .bytes();
    QCOMPARE(bytesOf(out), fixed);
}

void TestDeviceDescription::structMemberExtrasNotStreamed()
{
    StructExtendType type;
    type.kind = StructKind;
    type.name = "Pdo";
    auto member = std::make_shared<StructValueDesc>();
    member->identifier = "Index";
    member->modbusAddress = "40001";
    member->decimalPoint = "2";
    member->stringByteSize = "16";
    member->dataDownload = "true";
    type.addStructValue(member);

    StructExtendType copy(type);
    QCOMPARE(copy.structValues[0]->modbusAddress, QString("40001"));
    QVERIFY(copy.structValues[0] != member);

    StructExtendType read;
    QCOMPARE(readInto(bytesOf(type), read), QDataStream::Ok);
    QCOMPARE(read.structValues[0]->identifier, QString("Index"));
    QVERIFY(read.structValues[0]->modbusAddress.isNull());
    QVERIFY(read.structValues[0]->decimalPoint.isNull());
    QVERIFY(read.structValues[0]->stringByteSize.isNull());
    QVERIFY(read.structValues[0]->dataDownload.isNull());
}

void TestDeviceDescription::enumReadAppends()
{
    EnumExtendType empty;
    empty.name = "E";
    QCOMPARE(bytesOf(empty), StreamBuilder().i32(0).text(QString()).text("E").i32(0).bytes());

    auto target = enumType("E");
    target->addEnumValue(std::make_shared<EnumValueDesc>());
    QCOMPARE(readInto(bytesOf(*enumType("E")), *target), QDataStream::Ok);
    QCOMPARE(target->enumValues.size(), 3);
    QVERIFY(target->enumValues[1]->identifier.isNull());
    QCOMPARE(target->enumValues[2]->identifier, QString("DataTypeBYTE"));
}

void TestDeviceDescription::defaultsAndPicture()
{
    const HardwareConfiguration c;
    QVERIFY(c.exportFlag);
    QVERIFY(!c.encrypt);
    QCOMPARE(c.axisIndex, quint8(0));
    QCOMPARE(c.connectInfo.connectMode, DeviceConnectInfo::Serial);
    QCOMPARE(c.connectInfo.portName, QString("COM1"));
    QCOMPARE(c.connectInfo.baudRate, QString("115200"));
    QCOMPARE(c.connectInfo.dataBits, QString("8"));
    QCOMPARE(c.connectInfo.stopBits, QString("1"));
    QCOMPARE(c.connectInfo.parity, QString("0"));
    QCOMPARE(c.connectInfo.stationNumber, QString("1"));
    QCOMPARE(c.connectInfo.protocolType, 0);
    QVERIFY(c.connectInfo.ipAddress.isEmpty());

    QCOMPARE(c.device.info.image.size(), 2644);
    const QByteArray png = QByteArray::fromBase64(c.device.info.image.toLatin1());
    QCOMPARE(png.size(), 1983);
    QImage picture;
    QVERIFY(picture.loadFromData(png, "PNG"));
    QCOMPARE(picture.size(), QSize(40, 68));
}

void TestDeviceDescription::copyVersusAssignment()
{
    auto source = sampleTree();
    HardwareConfiguration copy(*source);
    HardwareConfiguration assigned;
    assigned = *source;

    source->device.connectors[0]->hostParameterSet.parameters[0]->valueElements[0].value = "9600";
    source->childConfigurations[0]->name = "Renamed";

    QCOMPARE(assigned.device.connectors[0]->hostParameterSet.parameters[0]->valueElements[0].value,
             QString("9600"));
    QCOMPARE(copy.device.connectors[0]->hostParameterSet.parameters[0]->valueElements[0].value,
             QString("115200"));
    QCOMPARE(assigned.childConfigurations[0]->name, QString("Renamed"));
    QCOMPARE(copy.childConfigurations[0]->name, QString("Coupler2"));
    QCOMPARE(copy.childConfigurations[0]->childConfigurations[0]->name, QString("Module3"));
    QVERIFY(copy.childConfigurations[0]->childConfigurations[0]
            != source->childConfigurations[0]->childConfigurations[0]);
}

void TestDeviceDescription::copyResetsInstanceFlags()
{
    HardwareConfiguration source;
    source.exportFlag = false;
    source.encrypt = true;
    source.axisIndex = 3;
    source.connectInfo.connectMode = DeviceConnectInfo::Network;
    source.connectInfo.portName = "COM7";
    source.deviceCategory = "PLC";
    source.languageStrings.insertLanguageType(1, {{"ModelName", "ZPC"}});
    source.typeNode.addBaseExtendType(enumType("Option"));
    source.device.libraries.push_back(std::make_shared<LibraryInfo>());

    const HardwareConfiguration copy(source);
    QVERIFY(copy.exportFlag);
    QVERIFY(!copy.encrypt);
    QCOMPARE(copy.axisIndex, quint8(0));
    QCOMPARE(copy.connectInfo.connectMode, DeviceConnectInfo::Network);
    QCOMPARE(copy.connectInfo.portName, QString("COM1"));
    QCOMPARE(copy.deviceCategory, QString("PLC"));
    QCOMPARE(copy.languageStrings.languages, source.languageStrings.languages);
    QVERIFY(copy.typeNode.extendTypes.value("Option") != source.typeNode.extendTypes.value("Option"));
    QCOMPARE(copy.device.libraries.size(), size_t(1));
    QVERIFY(copy.device.libraries[0] != source.device.libraries[0]);
}

void TestDeviceDescription::deviceModelIsCopiedNotStreamed()
{
    auto source = sampleTree();
    const QByteArray without = bytesOf(*source);
    source->deviceModel = "X1";
    QCOMPARE(bytesOf(*source), without);

    const HardwareConfiguration copy(*source);
    QCOMPARE(copy.deviceModel, QString("X1"));
    HardwareConfiguration assigned;
    assigned = *source;
    QCOMPARE(assigned.deviceModel, QString("X1"));
    // A catalogue copy put over the description brings its own, empty model.
    assigned = HardwareConfiguration(*sampleTree());
    QVERIFY(assigned.deviceModel.isEmpty());

    HardwareConfiguration read;
    QCOMPARE(readInto(without, read), QDataStream::Ok);
    QVERIFY(read.deviceModel.isEmpty());
}

void TestDeviceDescription::treeIsGolden()
{
    const QByteArray golden = fixture("hardware_tree.bin");
    QCOMPARE(bytesOf(*sampleTree()), golden);

    HardwareConfiguration read;
    QCOMPARE(readInto(golden, read), QDataStream::Ok);
    QCOMPARE(bytesOf(read), golden);
    QCOMPARE(read.name, QString("PLC1"));
    QCOMPARE(read.devicePath, QString("/opt/velmora/devices/50001/ZPC/1.2"));
    QVERIFY(read.encrypt);
    QCOMPARE(read.device.connectors.size(), size_t(1));
    QCOMPARE(read.device.connectors[0]->slotData->id, QString("BK"));
    QCOMPARE(read.childConfigurations[0]->childConfigurations[0]->name, QString("Module3"));
    QCOMPARE(read.childConfigurations[0]->childConfigurations[0]->device.info.additionalFiles.files,
             std::vector<QString>{"slave.xml"});
}

void TestDeviceDescription::roundTripLeavesUnstreamedAtDefaults()
{
    auto source = sampleTree();
    source->typeNode.addBaseExtendType(enumType("Option"));
    source->languageStrings.insertLanguageType(1, {{"ModelName", "ZPC"}});
    source->deviceCategory = "PLC";
    source->exportFlag = false;
    source->axisIndex = 2;
    source->connectInfo.connectMode = DeviceConnectInfo::Network;
    source->device.libraries.push_back(std::make_shared<LibraryInfo>());

    HardwareConfiguration read;
    QCOMPARE(readInto(bytesOf(*source), read), QDataStream::Ok);
    QVERIFY(read.typeNode.extendTypes.isEmpty());
    QVERIFY(read.languageStrings.languages.empty());
    QVERIFY(read.deviceCategory.isEmpty());
    QVERIFY(read.exportFlag);
    QCOMPARE(read.axisIndex, quint8(0));
    QCOMPARE(read.connectInfo.connectMode, DeviceConnectInfo::Serial);
    QVERIFY(read.device.libraries.empty());
}

void TestDeviceDescription::devicePathOnlyInsideLibrary_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");

    QTest::newRow("inside") << "/opt/velmora/devices/51101/SD7/1.0" << "/opt/velmora/devices/51101/SD7/1.0";
    QTest::newRow("the root itself") << "/opt/velmora/devices" << "/opt/velmora/devices";
    QTest::newRow("second root") << "/home/user/.local/share/Velmora/devices/x" << "/home/user/.local/share/Velmora/devices/x";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("elsewhere") << "/etc" << QString();
    QTest::newRow("escapes upwards") << "/opt/velmora/devices/../../../etc" << QString();
    QTest::newRow("sibling with the root as prefix") << "/opt/velmora/devices-evil/x" << QString();
    QTest::newRow("relative") << "devices/51101" << QString();
    QTest::newRow("network share") << "//server/share/devices" << QString();
}

void TestDeviceDescription::devicePathOnlyInsideLibrary()
{
    QFETCH(QString, written);
    QFETCH(QString, read);
    DeviceLibraryRoots::setRoots({"/opt/velmora/devices", "/home/user/.local/share/Velmora/devices"});

    HardwareConfiguration source;
    source.devicePath = written;
    HardwareConfiguration target;
    QCOMPARE(readInto(bytesOf(source), target), QDataStream::Ok);
    QCOMPARE(target.devicePath, read);
    QCOMPARE(target.devicePath.isNull(), read.isNull());
}

void TestDeviceDescription::truncatedStreamIsAnError_data()
{
    QTest::addColumn<QString>("fixtureName");
    QTest::newRow("tree") << "hardware_tree.bin";
    QTest::newRow("parameter set") << "parameterset.bin";
    QTest::newRow("default connector") << "connector_default.bin";
}

void TestDeviceDescription::truncatedStreamIsAnError()
{
    QFETCH(QString, fixtureName);
    const QByteArray golden = fixture(fixtureName);
    for (int length = 0; length < golden.size(); ++length) {
        const QByteArray cut = golden.left(length);
        QDataStream::Status status = QDataStream::Ok;
        if (fixtureName == "hardware_tree.bin") {
            HardwareConfiguration c;
            status = readInto(cut, c);
        } else if (fixtureName == "parameterset.bin") {
            HostParameterSet s;
            status = readInto(cut, s);
        } else {
            Connector c;
            status = readInto(cut, c);
        }
        if (status == QDataStream::Ok)
            QFAIL(qPrintable(QString("a stream cut to %1 of %2 bytes read as complete").arg(length).arg(golden.size())));
    }
}

void TestDeviceDescription::setConnectInfoTakesModeOnly()
{
    HardwareConfiguration c;
    DeviceConnectInfo info;
    info.connectMode = DeviceConnectInfo::Network;
    info.portName = "COM9";
    info.stationNumber = "4";
    c.setConnectInfo(info);
    QCOMPARE(c.connectInfo.connectMode, DeviceConnectInfo::Network);
    QCOMPARE(c.connectInfo.portName, QString("COM1"));
    QCOMPARE(c.connectInfo.stationNumber, QString("1"));
}

void TestDeviceDescription::connectModeFromTypes_data()
{
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<int>("mode");

    QTest::newRow("network") << "CommunicationSettingStruct" << "CommunicationType" << "1" << 1;
    QTest::newRow("serial") << "CommunicationSettingStruct" << "CommunicationType" << "0" << 0;
    QTest::newRow("other value") << "CommunicationSettingStruct" << "CommunicationType" << "2" << 0;
    QTest::newRow("not a number") << "CommunicationSettingStruct" << "CommunicationType" << "0x1" << 0;
    QTest::newRow("other member") << "CommunicationSettingStruct" << "Baudrate" << "1" << 0;
    QTest::newRow("other type") << "SettingStruct" << "CommunicationType" << "1" << 0;
}

void TestDeviceDescription::connectModeFromTypes()
{
    QFETCH(QString, typeName);
    QFETCH(QString, member);
    QFETCH(QString, defaultValue);
    QFETCH(int, mode);

    auto settings = std::make_shared<StructExtendType>();
    settings->kind = StructKind;
    settings->name = typeName;
    auto component = std::make_shared<StructValueDesc>();
    component->identifier = member;
    component->defaultValue = defaultValue;
    settings->addStructValue(component);
    TypeNode types;
    types.addBaseExtendType(settings);
    QCOMPARE(int(ZELStudio::connectModeFromTypes(types)), mode);

    // An enumeration of that name is no structure.
    TypeNode wrongClass;
    auto e = enumType(typeName);
    wrongClass.addBaseExtendType(e);
    QCOMPARE(int(ZELStudio::connectModeFromTypes(wrongClass)), 0);
}

void TestDeviceDescription::clearHardwareConfiguration()
{
    auto c = sampleTree();
    c->typeNode.name = "local";
    c->typeNode.addBaseExtendType(enumType("Option"));
    c->languageStrings.insertLanguageType(0, {{"ModelName", "ZPC"}});
    c->device.libraries.push_back(std::make_shared<LibraryInfo>());
    c->clearHardwareConfiguration();

    QVERIFY(c->device.connectors.empty());
    QVERIFY(c->typeNode.extendTypes.isEmpty());
    QCOMPARE(c->typeNode.name, QString("local"));
    QCOMPARE(c->device.identification.type, QString("50001"));
    QCOMPARE(c->device.info.name, QString("ZPC"));
    QCOMPARE(c->device.libraries.size(), size_t(1));
    QCOMPARE(c->languageStrings.languages.size(), size_t(1));
    QCOMPARE(c->childConfigurations.size(), size_t(1));
}

QTEST_APPLESS_MAIN(TestDeviceDescription)
#include "tst_devicedescription.moc"

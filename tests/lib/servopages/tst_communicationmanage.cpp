// The named parameter channel: packing of register writes, block and
// per-element downloads at a recording exchange, look-ups below its root
// and its hold on the description it found.

#include "communicationmanage.h"
#include "k720tfixture.h"
#include "parameterset.h"
#include "qsingleton.h"
#include "recordingchannel.h"
#include "registerpayload.h"
#include "store/zelparsermanager.h"

#include <QtTest>

using namespace ZELStudio;

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

// A section "Block" below the wizard root holding a parameter with two
// 2-byte elements "A" = 1 and "B" = 2 and the given block offset.
std::shared_ptr<Parameter> addBlockParameter(const std::shared_ptr<HardwareConfiguration>& description,
                                             const QString& offset, const char* addressA = "",
                                             const char* addressB = "")
{
    auto type = K720TFixture::structure(description, QStringLiteral("BlockStruct"),
                                        {{"A", "std:WORD", "1", addressA, ""}, {"B", "std:WORD", "2", addressB, ""}});
    auto parameter = K720TFixture::parameter(QStringLiteral("BlockInfo"), type, offset);
    auto block = K720TFixture::section(QStringLiteral("Block"));
    block->addParameter(parameter);
    description->device.connectors.front()->hostParameterSet.sections.front()->addParameterSection(block);
    return parameter;
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

} // namespace

class TestCommunicationManage : public QObject
{
    Q_OBJECT

    std::shared_ptr<HardwareConfiguration> m_description;

private slots:
    void init()
    {
        m_description = K720TFixture::build(QStringLiteral("Servo1"));
        store()->addMainConfiguration(m_description);
    }

    void cleanup()
    {
        store()->deleteDevice(QStringLiteral("Servo1"));
        store()->deleteDevice(QStringLiteral("Servo2"));
    }

    void packing_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("packed");
        QTest::newRow("scaled 12.34") << 2 << "1" << "12.34" << true << hex("00 7B");
        QTest::newRow("minus one") << 2 << "0" << "-1" << true << hex("FF FF");
        QTest::newRow("four bytes") << 4 << "" << "70000" << true << hex("00 01 11 70");
        QTest::newRow("half up") << 1 << "1" << "0.25" << true << hex("03");
        QTest::newRow("negative half up") << 1 << "1" << "-0.25" << true << hex("FE");
        QTest::newRow("unsigned top of word") << 2 << "0" << "65535" << true << hex("FF FF");
        QTest::newRow("signed bottom of word") << 2 << "0" << "-32768" << true << hex("80 00");
        QTest::newRow("unsigned top of 8 bytes") << 8 << "0" << "18446744073709551615" << true
                                                  << hex("FF FF FF FF FF FF FF FF");
        QTest::newRow("unreadable decimals count as 0") << 2 << "x" << "7" << true << hex("00 07");
        // What used to be cut or packed as 0 without notice now fails.
        QTest::newRow("too large for a word") << 2 << "0" << "65536" << false << QByteArray();
        QTest::newRow("too small for a word") << 2 << "0" << "-32769" << false << QByteArray();
        QTest::newRow("not a number") << 2 << "0" << "abc" << false << QByteArray();
        QTest::newRow("no digits with decimals") << 2 << "2" << "--" << false << QByteArray();
        QTest::newRow("decimal point without decimals") << 2 << "0" << "1.5" << false << QByteArray();
        QTest::newRow("huge value scaled overflows") << 8 << "3" << "1e300" << false << QByteArray();
        QTest::newRow("scaled beyond the byte") << 1 << "1" << "25.6" << false << QByteArray();
    }

    void packing()
    {
        QFETCH(int, bytes);
        QFETCH(QString, decimals);
        QFETCH(QString, value);
        QFETCH(bool, ok);
        QFETCH(QByteArray, packed);
        TarselMonitor::ParameterItemInfo item;
        item.byteSize = bytes;
        item.decimalPoint = decimals;
        CommunicationManage channel(QStringLiteral("Servo1"), QStringLiteral("InstallationWizard"));
        QByteArray out("X");
        int count = 5;
        QCOMPARE(channel.packData(item, value, out, count), ok);
        QCOMPARE(out, QByteArray("X") + packed);
        QCOMPARE(count, 5 + packed.size());
    }

    void addressBytes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("two digits") << "1A" << true << hex("00 1A");
        QTest::newRow("prefixed") << "0x1a" << true << hex("00 1A");
        QTest::newRow("four digits") << "ABCD" << true << hex("AB CD");
        QTest::newRow("one digit") << "7" << true << hex("00 07");
        QTest::newRow("five digits") << "12345" << false << QByteArray();
        QTest::newRow("not hex") << "1G" << false << QByteArray();
        QTest::newRow("empty") << "" << false << QByteArray();
        QTest::newRow("prefix only") << "0x" << false << QByteArray();
        QTest::newRow("blank inside") << "1 A" << false << QByteArray();
    }

    void addressBytes()
    {
        QFETCH(QString, address);
        QFETCH(bool, ok);
        QFETCH(QByteArray, bytes);
        QByteArray out;
        QCOMPARE(registerAddressBytes(address, out), ok);
        QCOMPARE(out, bytes);
    }

    void blockWritePacksRegisteredElementsInOrder()
    {
        const auto parameter = addBlockParameter(m_description, QStringLiteral("0x1A"));
        RecordingChannel channel(QStringLiteral("Servo1"), QStringLiteral("InstallationWizard"));
        channel.insertParameterItem(QStringLiteral("Block"), QStringLiteral("BlockInfo"), QStringLiteral("A"));
        channel.insertParameterItem(QStringLiteral("Block"), QStringLiteral("BlockInfo"), QStringLiteral("B"));
        QVERIFY(channel.download(QStringLiteral("Block"), QStringLiteral("BlockInfo")));
        QCOMPARE(channel.frames.size(), 1);
        QCOMPARE(int(channel.frames[0].command), 6);
        QCOMPARE(int(channel.frames[0].field1), 0);
        QCOMPARE(int(channel.frames[0].field2), 0);
        QCOMPARE(channel.frames[0].payload, hex("00 1A 00 01 00 02"));
        QVERIFY(channel.lastError().isEmpty());
    }

    void blockWriteRefusesWhatWouldShiftOrSendNothing_data()
    {
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QStringList>("registered");
        QTest::addColumn<QString>("valueA");
        QTest::addColumn<QString>("named");
        QTest::newRow("gap before a registered element") << "0x1A" << QStringList{"B"} << "1" << "A";
        QTest::newRow("nothing registered") << "0x1A" << QStringList{} << "1" << "BlockInfo";
        QTest::newRow("key differs in case") << "0x1A" << QStringList{"a"} << "1" << "BlockInfo";
        QTest::newRow("address of five digits") << "12345" << QStringList{"A", "B"} << "1" << "12345";
        QTest::newRow("value does not read") << "0x1A" << QStringList{"A", "B"} << "abc" << "A";
        QTest::newRow("value too large") << "0x1A" << QStringList{"A", "B"} << "70000" << "A";
    }

    void blockWriteRefusesWhatWouldShiftOrSendNothing()
    {
        QFETCH(QString, offset);
        QFETCH(QStringList, registered);
        QFETCH(QString, valueA);
        QFETCH(QString, named);
        const auto parameter = addBlockParameter(m_description, offset);
        parameter->valueElements[0].value = valueA;
        RecordingChannel channel(QStringLiteral("Servo1"), QStringLiteral("InstallationWizard"));
        for (const QString& element : registered)
            channel.insertParameterItem(QStringLiteral("Block"), QStringLiteral("BlockInfo"), element);
        QVERIFY(!channel.download(QStringLiteral("Block"), QStringLiteral("BlockInfo")));
        QVERIFY(channel.frames.isEmpty());
        QVERIFY2(channel.lastError().contains(named), qPrintable(channel.lastError()));
    }

    void blockWriteWithTrailingUnregisteredElement()
    {
        addBlockParameter(m_description, QStringLiteral("1A"));
        RecordingChannel channel(QStringLiteral("Servo1"), QStringLiteral("InstallationWizard"));
        channel.insertParameterItem(QStringLiteral("Block"), QStringLiteral("BlockInfo"), QStringLiteral("A"));
        QVERIFY(channel.download(QStringLiteral("Block"), QStringLiteral("BlockInfo")));
        QCOMPARE(channel.frames.size(), 1);
        QCOMPARE(channel.frames[0].payload, hex("00 1A 00 01"));
    }

    void elementWritesSendOneFramePerAddressedElement()
    {
        addBlockParameter(m_description, QString(), "1A", "");
        RecordingChannel channel(QStringLiteral("Servo1"), QStringLiteral("InstallationWizard"));
        channel.insertParameterItem(QStringLiteral("Block"), QStringLiteral("BlockInfo"), QStringLiteral("A"));
        channel.insertParameterItem(QStringLiteral("Block"), QStringLiteral("BlockInfo"), QStringLiteral("B"));
        QVERIFY(channel.download(QStringLiteral("Block"), QStringLiteral("BlockInfo")));
        QCOMPARE(channel.frames.size(), 1); // "B" has no address
        QCOMPARE(channel.frames[0].payload, hex("00 1A 00 01"));
    }

    void elementWritesFail_data()
    {
        QTest::addColumn<QString>("addressA");
        QTest::addColumn<QStringList>("registered");
        QTest::addColumn<int>("exchangeResult");
        QTest::addColumn<int>("frames");
        QTest::newRow("nothing registered") << "1A" << QStringList{} << 0 << 0;
        QTest::newRow("address of five digits") << "12345" << QStringList{"A"} << 0 << 0;
        QTest::newRow("address not hex") << "XY" << QStringList{"A"} << 0 << 0;
        QTest::newRow("exchange refuses") << "1A" << QStringList{"A"} << 3 << 1;
    }

    void elementWritesFail()
    {
        QFETCH(QString, addressA);
        QFETCH(QStringList, registered);
        QFETCH(int, exchangeResult);
        QFETCH(int, frames);
        addBlockParameter(m_description, QString(), addressA.toLatin1().constData());
        RecordingChannel channel(QStringLiteral("Servo1"), QStringLiteral("InstallationWizard"));
        channel.result = exchangeResult;
        for (const QString& element : registered)
            channel.insertParameterItem(QStringLiteral("Block"), QStringLiteral("BlockInfo"), element);
        QVERIFY(!channel.download(QStringLiteral("Block"), QStringLiteral("BlockInfo")));
        QCOMPARE(channel.frames.size(), frames);
        QVERIFY(!channel.lastError().isEmpty());
    }

    void blockWriteFailsWhenTheExchangeRefuses()
    {
        addBlockParameter(m_description, QStringLiteral("0x1A"));
        RecordingChannel channel(QStringLiteral("Servo1"), QStringLiteral("InstallationWizard"));
        channel.result = 2;
        channel.insertParameterItem(QStringLiteral("Block"), QStringLiteral("BlockInfo"), QStringLiteral("A"));
        QVERIFY(!channel.download(QStringLiteral("Block"), QStringLiteral("BlockInfo")));
        QCOMPARE(channel.frames.size(), 1);
    }

    void localExchangeAndIdentity()
    {
        CommunicationManage channel(QStringLiteral("Servo1"), QStringLiteral("InstallationWizard"));
        QByteArray reply;
        QCOMPARE(channel.sendCommand(6, hex("00 01"), reply, true), 0);
        QCOMPARE(reply, QByteArray(511, '\0'));
        QVERIFY(!channel.isCanExecute());
        QCOMPARE(int(channel.getDeviceType()), 0);
        QVERIFY(!channel.download(QStringLiteral("PostionLoop"), QStringLiteral("Missing")));
        const QString before = K720TFixture::value(m_description, "PostionLoopInfo", "ProportionalGain");
        QVERIFY(channel.upload(QStringLiteral("PostionLoop"), QStringLiteral("PostionLoopInfo")));
        QCOMPARE(K720TFixture::value(m_description, "PostionLoopInfo", "ProportionalGain"), before);
        QVERIFY(!channel.upload(QStringLiteral("PostionLoop"), QStringLiteral("Missing")));
    }

    void lookUpsBelowTheRoot()
    {
        CommunicationManage channel(QStringLiteral("Servo1"), QStringLiteral("InstallationWizard"));
        QCOMPARE(channel.queryValue(QStringLiteral("encodetype"), QStringLiteral("encodetype")), QStringLiteral("0"));
        QVERIFY(channel.modifyValue(QStringLiteral("EncodeType"), QStringLiteral("GearRatio"), QStringLiteral("2.5")));
        QCOMPARE(K720TFixture::value(m_description, "EncodeTypeInfo", "GearRatio"), QStringLiteral("2.5"));
        QCOMPARE(channel.queryType(QStringLiteral("EncodeType"), QStringLiteral("EncoderResolution")),
                 QStringLiteral("std:UDINT"));
        // The loop sections lie outside the wizard root: values are not
        // reached there, parameters still are.
        QCOMPARE(channel.queryValue(QStringLiteral("PostionLoop"), QStringLiteral("ProportionalGain")), QString());
        QVERIFY(!channel.modifyValue(QStringLiteral("PostionLoop"), QStringLiteral("ProportionalGain"),
                                     QStringLiteral("1")));
        QVERIFY(channel.getParameter(QStringLiteral("PostionLoop"), QStringLiteral("postionloopinfo")));
        const CustomDataDesc custom = channel.getParamterItemCustomData(
            QStringLiteral("EncodeType"), QStringLiteral("EncodeTypeInfo"), QStringLiteral("GearRatio"));
        QCOMPARE(custom.modbusAddress, QStringLiteral("0x0013"));
        QCOMPARE(custom.decimalPoint, QStringLiteral("1"));
        QCOMPARE(channel.getDataBaseType(QStringLiteral("local:EncodeTypeOption")), QStringLiteral("std:UINT"));
        QCOMPARE(channel.getDataBaseType(QStringLiteral("EncodeTypeOption")), QString());
    }

    void enumerationOptions()
    {
        auto option = extendTypeCast<EnumExtendType>(m_description->typeNode.extendTypes.value("EncodeTypeOption"));
        auto twin = std::make_shared<EnumValueDesc>();
        twin->value = QStringLiteral("0");
        twin->visibleName = QStringLiteral("Incremental (later)");
        option->addEnumValue(twin);
        CommunicationManage channel(QStringLiteral("Servo1"), QStringLiteral("InstallationWizard"));
        const QMap<int, QString> options =
            channel.getParameterOption(QStringLiteral("EncodeType"), QStringLiteral("EncodeType"));
        // "0x1" is hexadecimal, not a second key 0.
        QCOMPARE(options, (QMap<int, QString>{{0, "Incremental (later)"}, {1, "Absolute"}}));
        QVERIFY(channel.getParameterOption(QStringLiteral("EncodeType"), QStringLiteral("EncoderResolution")).isEmpty());
    }

    void registeredUnderTheNameAsPassed()
    {
        CommunicationManage channel(QStringLiteral("Servo1"), QStringLiteral("InstallationWizard"));
        channel.insertParameterItem(QStringLiteral("EncodeType"), QStringLiteral("EncodeTypeInfo"),
                                    QStringLiteral("encoderresolution"));
        channel.insertParameterItem(QStringLiteral("EncodeType"), QStringLiteral("EncodeTypeInfo"),
                                    QStringLiteral("Missing"));
        const auto items = channel.items();
        QCOMPARE(items.keys(), (QList<QString>{"Missing", "encoderresolution"}));
        QCOMPARE(items["encoderresolution"].byteSize, 4);
        QCOMPARE(items["encoderresolution"].address, QStringLiteral("0x0011"));
        QCOMPARE(items["Missing"].byteSize, 1);
        QVERIFY(items["Missing"].address.isEmpty());
    }

    void keepsItsDescriptionAcrossRenames()
    {
        CommunicationManage channel(QStringLiteral("Servo1"), QStringLiteral("InstallationWizard"));
        QVERIFY(store()->renameDevice(QStringLiteral("Servo1"), QStringLiteral("Servo2")));
        channel.setDeviceName(QStringLiteral("Servo2"));
        QCOMPARE(channel.getDeviceName(), QStringLiteral("Servo2"));
        // Another device takes the old name; the channel does not follow it.
        auto other = K720TFixture::build(QStringLiteral("Servo1"));
        K720TFixture::element(other, "PostionLoopInfo", "ProportionalGain")->value = QStringLiteral("999");
        store()->addMainConfiguration(other);
        channel.setDeviceName(QStringLiteral("Servo1"));
        const auto parameter = channel.getParameter(QStringLiteral("PostionLoop"), QStringLiteral("PostionLoopInfo"));
        QVERIFY(parameter);
        QCOMPARE(parameter->valueElements.back().value, QStringLiteral("400"));
        QCOMPARE(channel.getParameterOption(QStringLiteral("EncodeType"), QStringLiteral("EncodeType")).size(), 2);
    }

    void unknownDeviceGivesNeutralResults()
    {
        CommunicationManage channel(QStringLiteral("Nobody"), QStringLiteral("InstallationWizard"));
        QVERIFY(!channel.getRootSection(QStringLiteral("InstallationWizard")));
        QCOMPARE(channel.queryValue(QStringLiteral("EncodeType"), QStringLiteral("EncodeType")), QString());
        QVERIFY(!channel.getParameter(QStringLiteral("PostionLoop"), QStringLiteral("PostionLoopInfo")));
        QVERIFY(channel.getParameterOption(QStringLiteral("EncodeType"), QStringLiteral("EncodeType")).isEmpty());
        QVERIFY(!channel.download(QStringLiteral("PostionLoop"), QStringLiteral("PostionLoopInfo")));
        QVERIFY(!channel.downloadConsecutiveAddressData(nullptr));
        QVERIFY(!channel.downloadDiscontinuousAddressData(nullptr));
    }
};

QTEST_MAIN(TestCommunicationManage)
#include "tst_communicationmanage.moc"

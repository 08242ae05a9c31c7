// The drive function base without a drive: value decoding, packing, text
// reply parsing, transfer lists, editors filled from the description and
// the online test.

#include "drivefunctiontestsupport.h"

#include "debugmanager.h"
#include "qsingleton.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTest>

#include <cmath>

using namespace ZELStudio;
using namespace DriveTest;
using TarselMonitor::ParameterItemInfo;

class TestDriveFunctionBase : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void valueFromBytes_data();
    void valueFromBytes();
    void minMaxOfDataTypes();
    void formattedTimes_data();
    void formattedTimes();
    void addressTexts_data();
    void addressTexts();
    void onlineNeedsTheDebugDeviceAndNoBootMode();
    void scaledMemberGetsScaledRange();
    void comboBoxMatchesOptionsByNumber();
    void plainLineEditIsLeftAloneBySetButSyncedBySync();
    void descriptionAndTreeNode();
    void addressToolTipsOnlyOnTextDrives();
    void packing_data();
    void packing();
    void textReplies_data();
    void textReplies();
    void controlCharactersAreRefused_data();
    void controlCharactersAreRefused();
    void transferListOfASection();
    void transferListHonoursDownloadFlagAndCase();
    void requestIdTable();
    void trapezoidalProfile_data();
    void trapezoidalProfile();
};

void TestDriveFunctionBase::init()
{
    DbgTest::goOffline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestDriveFunctionBase::valueFromBytes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("swap");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("uint16 lower-case name") << "uint16" << QByteArray("\x12\x34", 2) << false << QVariant(13330);
    QTest::newRow("uint16 swapped") << "UINT16" << QByteArray("\x12\x34", 2) << true << QVariant(4660);
    QTest::newRow("int32 swapped") << "INT32" << QByteArray("\xFF\xFF\xFF\xFE", 4) << true << QVariant(-2);
    QTest::newRow("uint8 low byte") << "UINT8" << QByteArray("\x00\x7F", 2) << false << QVariant(127);
    QTest::newRow("uint8 swap ignored") << "UINT8" << QByteArray("\x00\x7F", 2) << true << QVariant(127);
    QTest::newRow("int8") << "INT8" << QByteArray("\x00\xFF", 2) << false << QVariant(-1);
    QTest::newRow("float") << "FLOAT" << QByteArray("\x00\x00\xC0\x3F", 4) << false << QVariant(1.5);
    QTest::newRow("double unknown") << "DOUBLE" << QByteArray(8, '\0') << false << QVariant();
    QTest::newRow("int32 from two bytes") << "INT32" << QByteArray("\x01\x02", 2) << false << QVariant();
    QTest::newRow("uint16 from three bytes") << "UINT16" << QByteArray("\x01\x02\x03", 3) << false << QVariant();
}

void TestDriveFunctionBase::valueFromBytes()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, swap);
    QFETCH(QVariant, expected);
    const QVariant value = DeviceFunctionBase::getValueFromBytes(type, bytes, swap);
    QCOMPARE(value.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(value.toDouble(), expected.toDouble());
}

void TestDriveFunctionBase::minMaxOfDataTypes()
{
    using Range = std::pair<QString, QString>;
    QCOMPARE(DeviceFunctionBase::getMinMaxValueStrFromDataType("uint8"), Range("0", "1"));
    QCOMPARE(DeviceFunctionBase::getMinMaxValueStrFromDataType("INT16"), Range("-32768", "32767"));
    QCOMPARE(DeviceFunctionBase::getMinMaxValueStrFromDataType("UINT64"), Range("0", "18446744073709551615"));
    QCOMPARE(DeviceFunctionBase::getMinMaxValueStrFromDataType("Float"), Range());
}

void TestDriveFunctionBase::formattedTimes_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0:0:0";
    QTest::newRow("1:2:3") << qint64(3723004) << "1:2:3";
    QTest::newRow("last of a day") << qint64(86399999) << "23:59:59";
    QTest::newRow("days dropped") << qint64(90000000) << "1:0:0";
}

void TestDriveFunctionBase::formattedTimes()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(DeviceFunctionBase::formatMilliSecondsTime(ms), text);
}

void TestDriveFunctionBase::addressTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("channelAccepts");
    QTest::newRow("upper-case prefix") << "0X1F" << 31 << true;
    QTest::newRow("decimal") << "4096" << 4096 << true;
    QTest::newRow("empty") << "" << -1 << false;
    QTest::newRow("not a number") << "abc" << 0 << false;
    QTest::newRow("beyond 16 bits") << "0x10000" << 0x10000 << false;
}

void TestDriveFunctionBase::addressTexts()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, channelAccepts);
    QCOMPARE(DeviceFunctionBase::stringToIntForAddress(text), value);
    // The channel never turns an unreadable address into register 0.
    uint address = 0xFFFF;
    QCOMPARE(FuncCommManage::parseAddressText(text, address), channelAccepts);
    if (channelAccepts)
        QCOMPARE(int(address), value);
}

void TestDriveFunctionBase::onlineNeedsTheDebugDeviceAndNoBootMode()
{
    QString device;
    auto hw = addServo("VT-SERVO", device);
    QVERIFY(hw);
    TestDriveFunction function(hw, device);
    QVERIFY(!function.isOnline());   // offline link
    DbgTest::goOnline();
    QVERIFY(function.isOnline());

    TestDriveFunction upper(hw, device.toUpper());
    QVERIFY(upper.isOnline());

    TestDriveFunction unnamed(hw, QString());
    QVERIFY(!unnamed.isOnline());

    DeviceFunctionBase::setDeviceBootMode(true);
    QVERIFY(!function.isOnline());
    DeviceFunctionBase::setDeviceBootMode(false);

    QSingleton<DebugManager>::getInstance()->setCurDeviceName("another");
    QVERIFY(!function.isOnline());
    QVERIFY(!function.isDebugDevice());
}

void TestDriveFunctionBase::scaledMemberGetsScaledRange()
{
    QString device;
    auto hw = addServo("VT-SERVO", device);
    TestDriveFunction function(hw, device);
    QDoubleSpinBox box;
    function.setSpinBoxValue(&box, "ServoParam", "Torque");
    QCOMPARE(box.decimals(), 2);
    QCOMPARE(box.minimum(), -10.0);
    QCOMPARE(box.maximum(), 300.0);
    QCOMPARE(box.value(), 12.5);
    const auto range = function.getParameterValueRange("ServoParam", "Torque");
    QCOMPARE(range.first, QStringLiteral("-10.00"));
    QCOMPARE(range.second, QStringLiteral("300.00"));
}

void TestDriveFunctionBase::comboBoxMatchesOptionsByNumber()
{
    QString device;
    auto hw = addServo("VT-SERVO", device);
    TestDriveFunction function(hw, device);
    QComboBox box;
    // The cached "0x10" is the option written 0x10, not the first one.
    function.fillComboBox(&box, "ServoParam", "Mode");
    QCOMPARE(box.count(), 3);
    QCOMPARE(box.currentIndex(), 1);
    QCOMPARE(box.itemData(1).toString(), QStringLiteral("16"));
    // An all-ones option keeps its unsigned value.
    QCOMPARE(box.itemData(2).toString(), QStringLiteral("4294967295"));
    QVERIFY(function.modifyParameterValue("ServoParam", "Mode", "4294967295"));
    function.fillComboBox(&box, "ServoParam", "Mode");
    QCOMPARE(box.currentIndex(), 2);
    QCOMPARE(DeviceFunctionBase::getComboBoxIndex(&box, "16"), 1);
    QCOMPARE(DeviceFunctionBase::getComboBoxIndex(nullptr, "16"), -1);
}

void TestDriveFunctionBase::plainLineEditIsLeftAloneBySetButSyncedBySync()
{
    QString device;
    auto hw = addServo("VT-SERVO", device);
    TestDriveFunction function(hw, device);
    QLineEdit edit;
    edit.setText("before");
    function.setLineEditValue(&edit, "ServoParam", "Speed");
    QCOMPARE(edit.text(), QStringLiteral("before"));
    function.syncLineEditFromCache(&edit, "ServoParam", "Speed");
    QCOMPARE(edit.text(), QStringLiteral("100"));
}

void TestDriveFunctionBase::descriptionAndTreeNode()
{
    QString device;
    auto hw = addServo("VT-SERVO", device);
    TestDriveFunction function(hw, device);
    QCOMPARE(function.getTreeNodeShowText(), QStringLiteral("VT Servo"));
    QCOMPARE(function.getDeviceVersion(), QStringLiteral("1.0"));
    QCOMPARE(function.getTreeNodeIcon(), QStringLiteral(":/resource/images/ProjectTree/project_node.png"));
    function.setHardwareConfiguration(nullptr, true);   // kept
    QCOMPARE(function.getHardwareConfiguration(), hw);
    QCOMPARE(function.getStructParameterByIdentifier("BlockStruct").size(), 3);
    QCOMPARE(function.getComponentParameterByIdentifier("BlockStruct", "second").modbusAddress,
             QStringLiteral("0x3001"));
    QVERIFY(function.getComponentParameterByIdentifier("BlockStruct", "fourth").identifier.isEmpty());
    QCOMPARE(function.getParameterAddressText("ServoParam", "Torque"), QStringLiteral("0x2020"));
    QVERIFY(function.getParameterAddressText("ServoParam", "Note").isEmpty());
    QCOMPARE(function.getDataBaseType("local:TorqueRange").toLower(), QStringLiteral("std:int"));
    QVERIFY(!function.modifyParameterValue("ServoParam", "Missing", "1"));
    QVERIFY(!function.modifyParameterValue("Missing", "Speed", "1"));
}

void TestDriveFunctionBase::addressToolTipsOnlyOnTextDrives()
{
    QString device;
    auto hw = addServo("VT-SERVO", device);
    TestDriveFunction registers(hw, device);
    QLineEdit plain;
    plain.setToolTip("before");
    registers.applyAddressToolTips({{&plain, "ServoParam", "Speed"}, {nullptr, "ServoParam", "Speed"}});
    QCOMPARE(plain.toolTip(), QStringLiteral("before"));

    QString lcDevice;
    auto lc = addServo("VT-SERVO-LC", lcDevice);
    TestDriveFunction text(lc, lcDevice);
    QVERIFY(text.isRX7TLCDevice());
    QLineEdit speed;
    QLineEdit note;
    text.applyAddressToolTips({{&speed, "ServoParam", "Speed"}, {&note, "ServoParam", "Note"}});
    QCOMPARE(speed.toolTip(), QStringLiteral("P1"));
    QVERIFY(speed.testAttribute(Qt::WA_AlwaysShowToolTips));
    QVERIFY(note.toolTip().isEmpty());
    QVERIFY(!note.testAttribute(Qt::WA_AlwaysShowToolTips));
}

void TestDriveFunctionBase::packing_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("1.5 one decimal") << 2 << "1" << "UINT16" << "1.5" << true << QByteArray("000f");
    QTest::newRow("-1.25 half up") << 2 << "1" << "INT16" << "-1.25" << true << QByteArray("fff4");
    QTest::newRow("hexadecimal") << 2 << "0" << "UINT16" << "0x1A" << true << QByteArray("001a");
    QTest::newRow("four bytes") << 4 << "" << "INT32" << "-2" << true << QByteArray("fffffffe");
    QTest::newRow("signed minimum") << 2 << "" << "INT16" << "-32768" << true << QByteArray("8000");
    QTest::newRow("unsigned maximum") << 2 << "" << "UINT16" << "65535" << true << QByteArray("ffff");
    QTest::newRow("too wide") << 2 << "" << "UINT16" << "70000" << false << QByteArray();
    QTest::newRow("too negative") << 2 << "" << "INT16" << "-32769" << false << QByteArray();
    QTest::newRow("not a number") << 2 << "" << "UINT16" << "abc" << false << QByteArray();
    QTest::newRow("scaled too wide") << 2 << "2" << "INT16" << "700.00" << false << QByteArray();
    QTest::newRow("float bits") << 4 << "" << "FLOAT" << "1.5" << true << QByteArray("3fc00000");
    QTest::newRow("string keeps its text") << 6 << "" << "std:string" << "abc" << true
                                           << QByteArray("000000636261");
}

void TestDriveFunctionBase::packing()
{
    QFETCH(int, size);
    QFETCH(QString, decimals);
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, hex);
    FuncCommManage channel;
    QByteArray out("x");
    int total = 3;
    QCOMPARE(channel.packParameterItemData(ParameterItemInfo{size, "0x1000", decimals, type}, value, out, total),
             accepted);
    if (accepted) {
        QCOMPARE(out.mid(1).toHex(), hex);
        QCOMPARE(total, 3 + size);
        QVERIFY(channel.getErrorMessage().isEmpty());
    } else {
        QCOMPARE(out, QByteArray("x"));
        QCOMPARE(total, 3);
        QVERIFY(channel.getErrorMessage().contains(value));
    }
}

void TestDriveFunctionBase::textReplies_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("error");
    QTest::newRow("value and unit") << "P1\r\n" << "P1\r\n1500 [rpm]\r\n-->" << "" << true << "1500" << "rpm" << "";
    QTest::newRow("lower-case echo") << "P1\r\n" << "p1\r\n1500 [rpm]\r\n-->" << "" << true << "1500" << "rpm" << "";
    QTest::newRow("echo with more words") << "P1\r\n" << "P1 ?\r\n-3.5\r\n-->" << "" << true << "-3.5" << "" << "";
    QTest::newRow("empty value") << "P1\r\n" << "P1\r\n\r\n-->" << "" << false << "keep" << "keep"
                                 << "Send failed: P1\r\nReason: Return value is null";
    QTest::newRow("message instead of a value") << "P1\r\n" << "P1\r\nNot allowed now\r\n-->" << "" << false
                                                << "keep" << "keep" << "Send failed: P1\r\nReason: Not allowed now";
    QTest::newRow("two lines") << "P1\r\n" << "P1\r\n-->" << "" << false << "keep" << "keep"
                               << "Send failed: P1\r\nReason: Reply command error";
    QTest::newRow("other echo") << "P1\r\n" << "P2\r\n5\r\n-->" << "" << false << "keep" << "keep"
                                << "Send failed: P1\r\nReason: Reply command error";
    QTest::newRow("text over lines") << "NM\r\n" << "NM\r\n first \r\nsecond\r\n-->" << "std:string" << true
                                     << "first\r\nsecond" << "" << "";
}

void TestDriveFunctionBase::textReplies()
{
    QFETCH(QString, command);
    QFETCH(QString, reply);
    QFETCH(QString, type);
    QFETCH(bool, ok);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(QString, error);
    FuncCommManage channel;
    QString gotValue = "keep";
    QString gotUnit = "keep";
    QCOMPARE(channel.uploadSplitModbusASCIIData(command, reply, gotValue, gotUnit, type), ok);
    QCOMPARE(gotValue, value);
    QCOMPARE(gotUnit, unit);
    QCOMPARE(channel.getErrorMessage(), error);
}

void TestDriveFunctionBase::controlCharactersAreRefused_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("safe");
    QTest::newRow("read") << QByteArray("P1\r\n") << true;
    QTest::newRow("write") << QByteArray("P1 20\r\n") << true;
    QTest::newRow("no line end") << QByteArray("P1") << true;
    QTest::newRow("second command") << QByteArray("P1 20\r\nSAVE\r\n") << false;
    QTest::newRow("bare line feed") << QByteArray("P1 20\nEN\r\n") << false;
    QTest::newRow("carriage return") << QByteArray("P1\r") << false;
    QTest::newRow("escape") << QByteArray("P1\x1b\r\n") << false;
}

void TestDriveFunctionBase::controlCharactersAreRefused()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, safe);
    QCOMPARE(FuncCommManage::isSafeCommandLine(line), safe);
    if (safe)
        return;
    FuncCommManage channel;
    QByteArray reply("untouched");
    QVERIFY(!channel.sendModbusASCIIData(QStringLiteral("nodevice"), QString::fromLatin1(line), reply));
    QCOMPARE(reply, QByteArray("untouched"));
    QVERIFY(channel.getErrorMessage().contains(QStringLiteral("control character")));
}

void TestDriveFunctionBase::transferListOfASection()
{
    QString device;
    auto hw = addServo("VT-SERVO", device);
    TestDriveFunction function(hw, device);
    function.insertCommParameterItems("ServoParam", true);
    const auto items = function.commParameterItems();
    QVERIFY(!items.contains("Note"));   // no address
    QCOMPARE(items.value("Speed").byteSize, 2);
    QCOMPARE(items.value("Speed").address, QStringLiteral("0x2000"));
    QCOMPARE(items.value("Position").byteSize, 4);
    QCOMPARE(items.value("Gain").byteSize, 4);
    QCOMPARE(items.value("Name").byteSize, 6);
    QCOMPARE(items.value("Label").byteSize, 10);   // text without a size
    QCOMPARE(items.value("Torque").byteSize, 2);
    QCOMPARE(items.value("Torque").decimalPoint, QStringLiteral("2"));
    QCOMPARE(items.value("Torque").dataType.toLower(), QStringLiteral("std:int"));
    QCOMPARE(items.value("Mode").byteSize, 4);

    // Called directly, a member without an address still gets an item.
    function.insertCommParameterItem("ServoParam", "Note");
    QVERIFY(function.commParameterItems().contains("Note"));
    QVERIFY(function.commParameterItems().value("Note").address.isEmpty());
}

void TestDriveFunctionBase::transferListHonoursDownloadFlagAndCase()
{
    QString device;
    auto hw = addServo("VT-SERVO", device);
    TestDriveFunction function(hw, device);
    function.insertCommParameterItems("ReadOnlyParam", true);
    QVERIFY(function.commParameterItems().isEmpty());
    function.insertCommParameterItems("ServoParam", QSet<QString>{"speed", "TORQUE"}, true);
    QCOMPARE(function.commParameterItems().keys(), QStringList{"Torque"});
    function.insertCommParameterItems("Missing", true);
    QVERIFY(function.commParameterItems().isEmpty());
}

void TestDriveFunctionBase::requestIdTable()
{
    QString device;
    auto hw = addServo("VT-SERVO", device);
    TestDriveFunction function(hw, device);
    QVERIFY(function.insertCommFunctionCode(7, 3));
    QVERIFY(!function.insertCommFunctionCode(7, 5));
    QCOMPARE(function.getCommFunctionCode(7), 3);
    QVERIFY(function.deleteCommFunctionCode(7));
    QCOMPARE(function.getCommFunctionCode(7), -1);
    QVERIFY(!function.deleteCommFunctionCode(7));
}

void TestDriveFunctionBase::trapezoidalProfile_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<double>("ramp");
    QTest::addColumn<double>("cruise");
    QTest::newRow("too short: triangle") << 5.0 << 10.0 * std::sqrt(0.5) << std::sqrt(0.5) << 0.0;
    QTest::newRow("long enough") << 30.0 << 10.0 << 1.0 << 2.0;
    QTest::newRow("exactly the ramps") << 10.0 << 10.0 << 1.0 << 0.0;
}

void TestDriveFunctionBase::trapezoidalProfile()
{
    QFETCH(double, distance);
    QFETCH(double, velocity);
    QFETCH(double, ramp);
    QFETCH(double, cruise);
    double a = 1, d = 1, c = 99, v = 10;
    DeviceFunctionBase::adjustTrapezoidalAccAndDecParams(a, d, c, v, distance);
    QVERIFY(std::fabs(v - velocity) < 1e-9);
    QVERIFY(std::fabs(a - ramp) < 1e-9);
    QVERIFY(std::fabs(d - ramp) < 1e-9);
    QVERIFY(std::fabs(c - cruise) < 1e-9);
}

QTEST_MAIN(TestDriveFunctionBase)
#include "tst_drivefunctionbase.moc"

#include "helpers/communicationErrorText.h"
#include "helpers/dataTypeConversion.h"

#include <QtTest>

#include <limits>

using namespace ZELStudio;

class TestDataTypeConversion : public QObject
{
    Q_OBJECT

private slots:
    void typeTable_data();
    void typeTable();
    void sizeLetters();

    void decodeByName_data();
    void decodeByName();
    void decodeRefusesLongerBuffer_data();
    void decodeRefusesLongerBuffer();
    void decodeBySize_data();
    void decodeBySize();

    void parseText_data();
    void parseText();
    void compareValues();
    void compareHex_data();
    void compareHex();

    void byteOrder();
    void hexText_data();
    void hexText();
    void modbusRegisters_data();
    void modbusRegisters();
    void valueFromBytes();

    void errorTexts_data();
    void errorTexts();
};

void TestDataTypeConversion::typeTable_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bits");
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<qint64>("maximum");
    const qint64 i64max = std::numeric_limits<qint64>::max();
    QTest::newRow("std:int") << "std:int" << 2 << 16 << qint64(-32768) << qint64(32767);
    QTest::newRow("STD:INT") << "STD:INT" << 2 << 16 << qint64(-32768) << qint64(32767);
    QTest::newRow("leading blank unknown") << " std:INT" << 1 << 0 << qint64(0) << qint64(0);
    QTest::newRow("INT16 has no bits") << "INT16" << 2 << 0 << qint64(-32768) << qint64(32767);
    QTest::newRow("BIT") << "BIT" << 1 << 0 << qint64(0) << qint64(1);
    QTest::newRow("std:BOOL") << "std:BOOL" << 1 << 1 << qint64(0) << qint64(0);
    QTest::newRow("std:BYTE") << "std:BYTE" << 1 << 8 << qint64(0) << qint64(255);
    QTest::newRow("std:UDINT") << "std:UDINT" << 4 << 32 << qint64(0) << qint64(4294967295LL);
    QTest::newRow("std:SINT") << "std:SINT" << 1 << 8 << qint64(-128) << qint64(127);
    QTest::newRow("std:USINT") << "std:USINT" << 1 << 8 << qint64(0) << qint64(255);
    QTest::newRow("std:UINT") << "std:UINT" << 2 << 16 << qint64(0) << qint64(65535);
    QTest::newRow("std:DINT") << "std:DINT" << 4 << 32 << qint64(-2147483648LL) << qint64(2147483647LL);
    QTest::newRow("std:DWORD") << "std:DWORD" << 4 << 32 << qint64(0) << qint64(4294967295LL);
    QTest::newRow("UINT32") << "UINT32" << 4 << 0 << qint64(0) << qint64(4294967295LL);
    QTest::newRow("INT32") << "INT32" << 4 << 0 << qint64(-2147483648LL) << qint64(2147483647LL);
    QTest::newRow("std:LINT full range") << "std:LINT" << 8 << 64 << std::numeric_limits<qint64>::min() << i64max;
    QTest::newRow("std:LWORD") << "std:LWORD" << 8 << 64 << qint64(0) << i64max;
    QTest::newRow("UINT64") << "UINT64" << 8 << 0 << qint64(0) << i64max;
    QTest::newRow("std:REAL no range") << "std:REAL" << 4 << 32 << qint64(0) << qint64(0);
    QTest::newRow("std:ULINT ends at 2^63-1") << "std:ULINT" << 8 << 64 << qint64(0) << i64max;
    QTest::newRow("std:LREAL") << "std:LREAL" << 8 << 64 << qint64(0) << i64max;
    QTest::newRow("INT64") << "int64" << 8 << 0 << std::numeric_limits<qint64>::min() << i64max;
    QTest::newRow("DOUBLE") << "DOUBLE" << 8 << 0 << qint64(0) << qint64(0);
    QTest::newRow("unknown") << "std:STRING" << 1 << 0 << qint64(0) << qint64(0);
}

void TestDataTypeConversion::typeTable()
{
    QFETCH(QString, type);
    QFETCH(int, size);
    QFETCH(int, bits);
    QFETCH(qint64, minimum);
    QFETCH(qint64, maximum);
    QCOMPARE(getDataTypeByteSize(type), size);
    QCOMPARE(getDataTypeBitCount(type), bits);
    const auto range = getValueRangeByteDataType(type);
    QCOMPARE(range.first, minimum);
    QCOMPARE(range.second, maximum);
}

void TestDataTypeConversion::sizeLetters()
{
    QCOMPARE(getDataTypeByteSizeByStringDescribe("w"), 2);
    QCOMPARE(getDataTypeByteSizeByStringDescribe("D"), 4);
    QCOMPARE(getDataTypeByteSizeByStringDescribe("L"), 8);
    QCOMPARE(getDataTypeByteSizeByStringDescribe("X"), 1);
    QCOMPARE(getDataTypeByteSizeByStringDescribe(""), 1);
    QCOMPARE(getDataTypeStringDescribe(1), QStringLiteral("X"));
    QCOMPARE(getDataTypeStringDescribe(64), QStringLiteral("L"));
    QCOMPARE(getDataTypeStringDescribe(7), QString());
}

void TestDataTypeConversion::decodeByName_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("ok");
    QTest::newRow("FF as BYTE is signed") << QByteArray::fromHex("FF") << "std:BYTE" << QVariant(qlonglong(-1)) << true;
    QTest::newRow("FF as USINT") << QByteArray::fromHex("FF") << "std:USINT" << QVariant(qulonglong(255)) << true;
    QTest::newRow("REAL keeps its bits") << QByteArray::fromHex("0000803F") << "std:REAL"
                                         << QVariant(qlonglong(1065353216)) << true;
    QTest::newRow("short DINT stays positive") << QByteArray::fromHex("3412") << "std:DINT"
                                               << QVariant(qlonglong(4660)) << true;
    QTest::newRow("INT negative") << QByteArray::fromHex("FEFF") << "std:int" << QVariant(qlonglong(-2)) << true;
    QTest::newRow("LINT") << QByteArray::fromHex("FFFFFFFFFFFFFFFF") << "std:LINT" << QVariant(qlonglong(-1)) << true;
    QTest::newRow("UDINT") << QByteArray::fromHex("FFFFFFFF") << "std:UDINT" << QVariant(qulonglong(4294967295ULL))
                           << true;
    QTest::newRow("workbook name not decoded") << QByteArray::fromHex("01") << "INT16" << QVariant(qlonglong(0))
                                               << false;
    QTest::newRow("unknown") << QByteArray::fromHex("01") << "foo" << QVariant(qlonglong(0)) << false;
}

void TestDataTypeConversion::decodeByName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    QFETCH(QVariant, expected);
    QFETCH(bool, ok);
    bool actualOk = !ok;
    const QVariant value = byteArrayToValue(bytes, type, actualOk);
    QCOMPARE(actualOk, ok);
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
}

void TestDataTypeConversion::decodeRefusesLongerBuffer_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");
    QTest::newRow("INT from 3 bytes") << QByteArray::fromHex("010203") << "std:INT";
    QTest::newRow("USINT from 2 bytes") << QByteArray::fromHex("0102") << "std:USINT";
    QTest::newRow("LINT from 9 bytes") << QByteArray(9, '\x01') << "std:LINT";
    QTest::newRow("ULINT from 16 bytes") << QByteArray(16, '\x7f') << "std:ULINT";
}

void TestDataTypeConversion::decodeRefusesLongerBuffer()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);
    bool ok = true;
    QCOMPARE(byteArrayToValue(bytes, type, ok), QVariant(qlonglong(0)));
    QVERIFY(!ok);
}

void TestDataTypeConversion::decodeBySize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("size");
    QTest::addColumn<qlonglong>("expected");
    QTest::addColumn<bool>("ok");
    QTest::newRow("1 byte signed") << QByteArray::fromHex("80") << 1 << qlonglong(-128) << true;
    QTest::newRow("2 bytes") << QByteArray::fromHex("0080") << 2 << qlonglong(-32768) << true;
    QTest::newRow("4 bytes short buffer") << QByteArray::fromHex("FF") << 4 << qlonglong(255) << true;
    QTest::newRow("size 3") << QByteArray::fromHex("010203") << 3 << qlonglong(0) << false;
    QTest::newRow("longer than size") << QByteArray::fromHex("010203") << 2 << qlonglong(0) << false;
}

void TestDataTypeConversion::decodeBySize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, size);
    QFETCH(qlonglong, expected);
    QFETCH(bool, ok);
    bool actualOk = !ok;
    const QVariant value = byteArrayToValue(bytes, size, actualOk);
    QCOMPARE(actualOk, ok);
    QCOMPARE(value.toLongLong(), expected);
}

void TestDataTypeConversion::parseText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("ok");
    QTest::newRow("hex signed") << "0xFF" << "INT16" << QVariant(qlonglong(255)) << true;
    QTest::newRow("hex unsigned") << "0XFF" << "uint64" << QVariant(qulonglong(255)) << true;
    QTest::newRow("negative decimal") << "-12" << "std:INT" << QVariant(qlonglong(-12)) << true;
    QTest::newRow("ULINT parses signed") << "18446744073709551615" << "std:ULINT" << QVariant(qlonglong(0))
                                         << false;
    QTest::newRow("UINT64 max") << "18446744073709551615" << "UINT64"
                                << QVariant(qulonglong(18446744073709551615ULL)) << true;
    QTest::newRow("junk") << "12a" << "INT32" << QVariant(qlonglong(0)) << false;
}

void TestDataTypeConversion::parseText()
{
    QFETCH(QString, text);
    QFETCH(QString, type);
    QFETCH(QVariant, expected);
    QFETCH(bool, ok);
    bool actualOk = !ok;
    const QVariant value = strValueToIntValue(text, type, actualOk);
    QCOMPARE(actualOk, ok);
    QCOMPARE(value.userType(), expected.userType());
    QCOMPARE(value, expected);
}

void TestDataTypeConversion::compareValues()
{
    // Unsigned values compare unsigned: 2^63 is not below 0.
    const QVariant big(qulonglong(9223372036854775808ULL));
    QVERIFY(isValueInRange(big, QVariant(qulonglong(0)), QVariant(qulonglong(18446744073709551615ULL))));
    QVERIFY(!isValueInRange(QVariant(qlonglong(-1)), QVariant(qlonglong(0)), QVariant(qlonglong(10))));
    QVERIFY(isValueInRange(QVariant(qlonglong(10)), QVariant(qlonglong(0)), QVariant(qlonglong(10))));
    QVERIFY(isValueEqual(QVariant(2.9), QVariant(qlonglong(2))));
    QCOMPARE(isValueCompare(big, QVariant(qulonglong(1))), 1);
    QCOMPARE(isValueCompare(QVariant(1000.0), QVariant(1000.0 + 1e-13)), 0);
    QCOMPARE(isValueCompare(QVariant(0.0), QVariant(2e-15)), -1);
    QCOMPARE(isValueCompare(QVariant(qlonglong(-5)), QVariant(qlonglong(3))), -1);
}

void TestDataTypeConversion::compareHex_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");
    QTest::newRow("only low 16 bits") << "16#1FFFF" << "16#FFFF" << 0;
    QTest::newRow("greater") << "16#10" << "16#F" << 1;
    QTest::newRow("smaller") << "16#0" << "16#1" << -1;
    QTest::newRow("junk counts as 0") << "16#XYZ" << "16#0" << 0;
}

void TestDataTypeConversion::compareHex()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    QCOMPARE(compareHexValue(a, b), result);
}

void TestDataTypeConversion::byteOrder()
{
    QVERIFY(isLittleEndian1());
    char data[] = {1, 2, 3};
    EndianSwap(data, 3);
    QCOMPARE(QByteArray(data, 3), QByteArray::fromHex("030201"));
    EndianSwap(nullptr, 3);
    EndianSwap(data, 0);
    QCOMPARE(QByteArray(data, 3), QByteArray::fromHex("030201"));
    QCOMPARE(EndianSwap(QStringLiteral("1234")), QStringLiteral("3412"));
    QCOMPARE(EndianSwap(QStringLiteral("0a 0b")), QStringLiteral("0B0A"));
}

void TestDataTypeConversion::hexText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("separated") << "01 2A ff" << QByteArray::fromHex("012AFF");
    QTest::newRow("bad part skipped") << "1 2 zz" << QByteArray::fromHex("0102");
    QTest::newRow("odd run") << "12345" << QByteArray::fromHex("012345");
    QTest::newRow("one digit") << "A" << QByteArray::fromHex("0A");
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("bad pair is 0") << "zz01" << QByteArray::fromHex("0001");
}

void TestDataTypeConversion::hexText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(HexStringToByteArray(text), bytes);
}

void TestDataTypeConversion::modbusRegisters_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("two bytes unchanged") << QByteArray::fromHex("0102") << QByteArray::fromHex("0102");
    QTest::newRow("six bytes") << QByteArray::fromHex("000102030405") << QByteArray::fromHex("040502030001");
    QTest::newRow("five bytes") << QByteArray::fromHex("0001020304") << QByteArray::fromHex("0402030001");
}

void TestDataTypeConversion::modbusRegisters()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    QCOMPARE(reverseModbusRegisterByteArray(in), out);
}

void TestDataTypeConversion::valueFromBytes()
{
    qint32 value = 7;
    QVERIFY(!valueFromQByteArray(QByteArray::fromHex("0102"), value, false));
    QCOMPARE(value, 7);
    QVERIFY(valueFromQByteArray(QByteArray::fromHex("00000102"), value, true));
    QCOMPARE(value, 0x0102);
    qint16 small = 0;
    QVERIFY(valueFromQByteArray(QByteArray::fromHex("FFFF"), small, false));
    QCOMPARE(small, qint16(-1));
    QCOMPARE(HexString2Ascii(QStringLiteral("41 42")), QStringLiteral("AB"));
}

void TestDataTypeConversion::errorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 is not success text") << 0 << "Error code:0";
    QTest::newRow("1") << 1 << "Device not connected";
    QTest::newRow("22") << 22 << "Service code error in command structure";
    QTest::newRow("26") << 26 << "Big data upload error";
    QTest::newRow("27") << 27 << "Big data download error";
    QTest::newRow("19 fallback") << 19 << "Error code:19";
    QTest::newRow("255 fallback") << 255 << "Error code:255";
    QTest::newRow("negative") << -1 << "Error code:-1";
}

void TestDataTypeConversion::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(communicationErrorTypeToStringMesssage(code), text);
}

QTEST_GUILESS_MAIN(TestDataTypeConversion)
#include "tst_datatypeconversion.moc"

#include "parametervaluecodec.h"

#include <QtTest>

using ZELStudio::ParameterValueCodec;

class TestParameterValueCodec : public QObject
{
    Q_OBJECT

private slots:
    void bytesFromValue_data();
    void bytesFromValue();
    void textCommandDrivesTakeTheText();
    void valueFromBytes_data();
    void valueFromBytes();
    void dataTypeFromRange_data();
    void dataTypeFromRange();
    void registerCount_data();
    void registerCount();
    void scaling_data();
    void scaling();
    void hexTexts();
};

void TestParameterValueCodec::bytesFromValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("integer") << "1500" << 0 << 2 << QByteArray::fromHex("05DC");
    QTest::newRow("scaled") << "150.0" << 1 << 2 << QByteArray::fromHex("05DC");
    QTest::newRow("half up") << "1.25" << 1 << 2 << QByteArray::fromHex("000D");
    QTest::newRow("negative half up") << "-1.25" << 1 << 2 << QByteArray::fromHex("FFF4");
    QTest::newRow("minus one") << "-1" << 0 << 2 << QByteArray::fromHex("FFFF");
    QTest::newRow("hex four bytes") << "0x1F4" << 0 << 4 << QByteArray::fromHex("000001F4");
    QTest::newRow("cut to length") << "70000" << 0 << 2 << QByteArray::fromHex("1170");
    QTest::newRow("decimal text without decimals") << "1.5" << 0 << 2 << QByteArray::fromHex("0000");
    QTest::newRow("hex with decimals") << "0x10" << 1 << 2 << QByteArray::fromHex("0000");
    QTest::newRow("eight bytes") << "-2" << 0 << 8 << QByteArray::fromHex("FFFFFFFFFFFFFFFE");
    QTest::newRow("empty text") << "" << 0 << 2 << QByteArray();
    QTest::newRow("no length") << "5" << 0 << 0 << QByteArray();
    QTest::newRow("longer than a value") << "5" << 0 << 9 << QByteArray();
}

void TestParameterValueCodec::bytesFromValue()
{
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(int, length);
    QFETCH(QByteArray, expected);
    QCOMPARE(ParameterValueCodec::bytesFromValue(text, length, decimals).toHex(), expected.toHex());
}

void TestParameterValueCodec::textCommandDrivesTakeTheText()
{
    QCOMPARE(ParameterValueCodec::bytesFromValue(QStringLiteral("150.0"), 2, 1, true), QByteArray("150.0"));
    QVERIFY(ParameterValueCodec::bytesFromValue(QString(), 2, 1, true).isEmpty());
    QVERIFY(ParameterValueCodec::bytesFromValue(QStringLiteral("1"), 0, 0, true).isEmpty());
}

void TestParameterValueCodec::valueFromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("isSigned");
    QTest::addColumn<QString>("expected");
    QTest::newRow("scaled signed") << QByteArray::fromHex("DC05") << 1 << true << "150.0";
    QTest::newRow("signed minus one") << QByteArray::fromHex("FFFF") << 0 << true << "-1";
    QTest::newRow("unsigned") << QByteArray::fromHex("FFFF") << 0 << false << "65535";
    QTest::newRow("negative scaled") << QByteArray::fromHex("F4FF") << 1 << true << "-1.2";
    QTest::newRow("four bytes scaled") << QByteArray::fromHex("00000100") << 2 << false << "655.36";
    QTest::newRow("three bytes not extended") << QByteArray::fromHex("FFFFFF") << 0 << true << "16777215";
    QTest::newRow("one byte signed") << QByteArray::fromHex("80") << 0 << true << "-128";
    QTest::newRow("eight bytes unsigned") << QByteArray::fromHex("FFFFFFFFFFFFFFFF") << 0 << false
                                          << "18446744073709551615";
    QTest::newRow("eight bytes signed") << QByteArray::fromHex("FEFFFFFFFFFFFFFF") << 0 << true << "-2";
    QTest::newRow("empty") << QByteArray() << 0 << true << "";
    QTest::newRow("nine bytes refused") << QByteArray(9, '\x01') << 0 << false << "";
}

void TestParameterValueCodec::valueFromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, decimals);
    QFETCH(bool, isSigned);
    QFETCH(QString, expected);
    QCOMPARE(ParameterValueCodec::valueFromBytes(bytes, decimals, isSigned), expected);
}

void TestParameterValueCodec::dataTypeFromRange_data()
{
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hex 16") << "0xFFFF" << "0" << "UINT16";
    QTest::newRow("byte range") << "255" << "0" << "UINT16";
    QTest::newRow("just above 16") << "65536" << "0" << "UINT32";
    QTest::newRow("70000") << "70000" << "0" << "UINT32";
    QTest::newRow("u64") << "4294967296" << "0" << "UINT64";
    QTest::newRow("signed 32") << "32768" << "-1" << "INT32";
    QTest::newRow("only the minimum's sign") << "100" << "-200000" << "INT16";
    QTest::newRow("signed 64") << "2147483648" << "-1" << "INT64";
    QTest::newRow("no number max") << "abc" << "0" << "STRING";
    QTest::newRow("decimal min") << "10" << "0.5" << "STRING";
}

void TestParameterValueCodec::dataTypeFromRange()
{
    QFETCH(QString, maxText);
    QFETCH(QString, minText);
    QFETCH(QString, expected);
    QCOMPARE(ParameterValueCodec::dataTypeFromRange(maxText, minText), expected);
}

void TestParameterValueCodec::registerCount_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("4") << 4 << QByteArray::fromHex("0200");
    QTest::newRow("2") << 2 << QByteArray::fromHex("0100");
    QTest::newRow("3") << 3 << QByteArray::fromHex("0100");
}

void TestParameterValueCodec::registerCount()
{
    QFETCH(int, length);
    QFETCH(QByteArray, expected);
    QCOMPARE(ParameterValueCodec::registerCountBytes(length).toHex(), expected.toHex());
}

void TestParameterValueCodec::scaling_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<QString>("down");
    QTest::addColumn<QString>("up");
    QTest::newRow("one decimal") << "1500" << "1" << "150.0" << "15000";
    QTest::newRow("no decimals") << "1500" << "0" << "1500" << "1500";
    QTest::newRow("no number") << "abc" << "2" << "0.00" << "0";
    QTest::newRow("decimals no number") << "7" << "x" << "7" << "7";
}

void TestParameterValueCodec::scaling()
{
    QFETCH(QString, text);
    QFETCH(QString, decimals);
    QFETCH(QString, down);
    QFETCH(QString, up);
    QCOMPARE(ParameterValueCodec::scaleDown(text, decimals), down);
    QCOMPARE(ParameterValueCodec::scaleUp(text, decimals), up);
    QCOMPARE(ParameterValueCodec::scaleUp(QStringLiteral("150.0"), QStringLiteral("1")), QStringLiteral("1500"));
}

void TestParameterValueCodec::hexTexts()
{
    QCOMPARE(ZELStudio::ByteArrayToHexString(QByteArray::fromHex("010AFF")), QStringLiteral("01 0A FF "));
    QCOMPARE(ZELStudio::HexStringToByteArrayUtils(QStringLiteral("  01   0a\tff ")).toHex(), QByteArray("010aff"));
    QCOMPARE(ZELStudio::HexStringToByteArrayUtils(QStringLiteral("100")).toHex(), QByteArray("00"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("zz")));
    QCOMPARE(ZELStudio::HexStringToByteArrayUtils(QStringLiteral("12 zz 34")).toHex(), QByteArray("1234"));
}

QTEST_GUILESS_MAIN(TestParameterValueCodec)
#include "tst_parametervaluecodec.moc"

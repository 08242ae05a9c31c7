#include "driveparameterdirectory.h"

#include <QTextCodec>
#include <QtTest>

#include <cmath>

using ZELStudio::DriveDirectoryCounts;
using ZELStudio::DriveParameterDirectory;

namespace {

// 2111 = 02 05, 2110 = 00 01, 212B = 02 01: F0 F1 U0 H0 L0 R0.
DriveDirectoryCounts sixGroups()
{
    return DriveDirectoryCounts::fromRegisters(0x0205, 0x0001, 0x0201);
}

QByteArray block(quint16 value, quint16 attributes, const QByteArray& text = "Speed", const QByteArray& unit = "Hz")
{
    QByteArray out;
    out.append(char(30));
    const quint16 words[] = {value, 0x0BB8, 0x0000, attributes, value};
    for (quint16 w : words) {
        out.append(char(w >> 8));
        out.append(char(w & 0xFF));
    }
    out.append(text.leftJustified(16, ' ', true));
    out.append(unit.leftJustified(4, ' ', true));
    return out;
}

} // namespace

class TestDriveParameterDirectory : public QObject
{
    Q_OBJECT
private slots:
    void countsAndNumbers_data();
    void countsAndNumbers();
    void lastGroupQuirkAndAddresses();
    void descriptionBlock_data();
    void descriptionBlock();
    void shortOrMiscountedBlockIsRefused();
    void namesDecodeFromTheDrivesEncoding();
    void numberBackToGroup_data();
    void numberBackToGroup();
    void valueBytes_data();
    void valueBytes();
    void valueText_data();
    void valueText();
    void contrastAndFrequency();
};

void TestDriveParameterDirectory::countsAndNumbers_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("number");
    QTest::newRow("F0") << 0 << 7 << "F0-07";
    QTest::newRow("F1") << 1 << 0 << "F1-00";
    QTest::newRow("U0") << 2 << 1 << "U0-01";
    QTest::newRow("H0") << 3 << 7 << "H0-07";
    QTest::newRow("L0") << 4 << 12 << "L0-12";
    QTest::newRow("R0") << 5 << 100 << "R0-100";
}

void TestDriveParameterDirectory::countsAndNumbers()
{
    QFETCH(int, group);
    QFETCH(int, index);
    QFETCH(QString, number);
    const DriveDirectoryCounts counts = sixGroups();
    QCOMPARE(counts.lastGroup, 5);
    QCOMPARE(counts.uCount, 1);
    QCOMPARE(counts.lCount, 1);
    QCOMPARE(DriveParameterDirectory::parameterNumber(counts, group, index), number);
}

void TestDriveParameterDirectory::lastGroupQuirkAndAddresses()
{
    // 30 F groups, a reported last group of 38, offset -16 (F0 signed).
    const auto counts = DriveDirectoryCounts::fromRegisters(0x1E26, 0xF002, 0x0301);
    QCOMPARE(counts.lastGroup, 34);
    QCOMPARE(counts.addressOffset, -16);
    QCOMPARE(DriveParameterDirectory::lastIndexAddress(counts, 5), quint16(0x2705));
    QCOMPARE(DriveParameterDirectory::parameterNumber(counts, 26, 0), QStringLiteral("1A-00"));
    QCOMPARE(DriveParameterDirectory::parameterNumber(counts, 16, 3), QStringLiteral("10-03"));
    QCOMPARE(DriveParameterDirectory::descriptionAddress(31, 2), quint16(0x1F02));
    QCOMPARE(DriveParameterDirectory::descriptionAddress(32, 2), quint16(0x3002));
    QCOMPARE(DriveParameterDirectory::valueAddress(counts, 31, 2), quint16(0x1F02));
    QCOMPARE(DriveParameterDirectory::valueAddress(counts, 33, 2), quint16(0x1102));
    QCOMPARE(DriveParameterDirectory::lastIndexAddress(sixGroups(), 3), quint16(0x0603));
}

void TestDriveParameterDirectory::descriptionBlock_data()
{
    QTest::addColumn<quint16>("raw");
    QTest::addColumn<quint16>("attributes");
    QTest::addColumn<QString>("value");
    QTest::newRow("signed FFFF, one decimal") << quint16(0xFFFF) << quint16(0x0180) << "-0.1";
    QTest::newRow("unsigned FFFF, one decimal") << quint16(0xFFFF) << quint16(0x0100) << "6553.5";
    QTest::newRow("three decimals") << quint16(1234) << quint16(0x0300) << "1.234";
    QTest::newRow("no decimals") << quint16(50) << quint16(0x0000) << "50";
}

void TestDriveParameterDirectory::descriptionBlock()
{
    QFETCH(quint16, raw);
    QFETCH(quint16, attributes);
    QFETCH(QString, value);
    const auto entry = DriveParameterDirectory::parseDescriptionBlock(block(raw, attributes | 0x000A));
    QVERIFY(entry);
    QCOMPARE(entry->runSet, 1);
    QCOMPARE(entry->readOnly, 1);
    QCOMPARE(entry->description, QStringLiteral("Speed"));
    QCOMPARE(entry->unit, QStringLiteral("Hz"));
    const QStringList row = DriveParameterDirectory::rowText(sixGroups(), 3, 7, *entry).split(QLatin1Char('\t'));
    QCOMPARE(row.size(), 13);
    QCOMPARE(row.at(1), QStringLiteral("H0-07"));
    QCOMPARE(row.at(2), QStringLiteral("0307"));
    QCOMPARE(row.at(10), value);
    QCOMPARE(row.at(12), QStringLiteral("0"));
}

void TestDriveParameterDirectory::shortOrMiscountedBlockIsRefused()
{
    const QByteArray whole = block(1, 0);
    QVERIFY(DriveParameterDirectory::parseDescriptionBlock(whole));
    QVERIFY(!DriveParameterDirectory::parseDescriptionBlock(whole.left(30)));
    QByteArray miscounted = whole;
    miscounted[0] = char(20);
    QVERIFY(!DriveParameterDirectory::parseDescriptionBlock(miscounted));
    QVERIFY(!DriveParameterDirectory::parseDescriptionBlock(QByteArray()));
}

void TestDriveParameterDirectory::namesDecodeFromTheDrivesEncoding()
{
    QTextCodec* codec = QTextCodec::codecForName("GB18030");
    QVERIFY(codec);
    QByteArray name = codec->fromUnicode(QStringLiteral("基本  功能\t参数"));
    name.append('\0');
    name.append("junk");
    QCOMPARE(DriveParameterDirectory::decodeGroupName(name), QStringLiteral("基本 功能 参数"));
    // Bytes that are no character become replacement characters.
    QVERIFY(DriveParameterDirectory::decodeGroupName(QByteArray("A\x81\x20B", 4)).contains(QChar(0xFFFD)));
}

void TestDriveParameterDirectory::numberBackToGroup_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("index");
    // 12 F, 2 U, 3 H, 2 L, 4 R groups.
    QTest::newRow("FA-05") << "FA-05" << 10 << 5;
    QTest::newRow("U1-03") << "U1-03" << 13 << 3;
    QTest::newRow("R2-04") << "R2-04" << 21 << 4;
    QTest::newRow("lower case") << "h0-01" << 14 << 1;
    QTest::newRow("no such U group") << "U5-00" << -1 << -1;
    QTest::newRow("garbage") << "F-" << -1 << -1;
    QTest::newRow("two digits after a letter") << "F10-00" << -1 << -1;
    QTest::newRow("index too large") << "F0-300" << -1 << -1;
}

void TestDriveParameterDirectory::numberBackToGroup()
{
    QFETCH(QString, number);
    QFETCH(int, group);
    QFETCH(int, index);
    // 2111: 12 F, last 22; 2110: 3 H; 212B: 5 H+L, 4 R -> U = 23 - 12 - 5 - 4 = 2.
    const auto counts = DriveDirectoryCounts::fromRegisters(0x0C16, 0x0003, 0x0504);
    QCOMPARE(counts.uCount, 2);
    const auto found = DriveParameterDirectory::groupOfParameterNumber(counts, number);
    if (group < 0) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QCOMPARE(found->first, group);
    QCOMPARE(found->second, index);
}

void TestDriveParameterDirectory::valueBytes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QByteArray>("bytes"); // hex; empty: refused
    QTest::newRow("INT32 100000") << "INT32" << "100000" << 0 << "" << "" << QByteArray("000186a0");
    QTest::newRow("INT16 -2") << "INT16" << "-2" << 0 << "" << "" << QByteArray("fffe");
    QTest::newRow("UINT16 70000 does not fit") << "UINT16" << "70000" << 0 << "" << "" << QByteArray();
    QTest::newRow("UINT8 300 does not fit") << "UINT8" << "300" << 0 << "" << "" << QByteArray();
    QTest::newRow("typed non-integer") << "INT32" << "1.5" << 0 << "" << "" << QByteArray();
    QTest::newRow("typed words") << "UINT16" << "abc" << 0 << "" << "" << QByteArray();
    QTest::newRow("UINT64") << "UINT64" << "1" << 0 << "" << "" << QByteArray("0000000000000001");
    QTest::newRow("unknown type") << "FLOAT" << "1" << 0 << "" << "" << QByteArray();
    QTest::newRow("untyped -1.5 one decimal") << "" << "-1.5" << 1 << "-100" << "100" << QByteArray("fff1");
    QTest::newRow("untyped half up") << "" << "0.25" << 1 << "0" << "10" << QByteArray("0003");
    QTest::newRow("untyped above max") << "" << "11" << 0 << "0" << "10" << QByteArray();
    QTest::newRow("untyped 70000") << "" << "70000" << 0 << "" << "" << QByteArray();
    QTest::newRow("untyped words") << "" << "x" << 0 << "" << "" << QByteArray();
}

void TestDriveParameterDirectory::valueBytes()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QByteArray, bytes);
    const auto encoded = DriveParameterDirectory::valueBytes(type, text, decimals, min, max);
    if (bytes.isEmpty()) {
        QVERIFY(!encoded);
        return;
    }
    QVERIFY(encoded);
    QCOMPARE(encoded->toHex(), bytes);
}

void TestDriveParameterDirectory::valueText_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("signedValue");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("INT32") << "INT32" << QByteArray::fromHex("fffffffe") << false << 0 << "-2";
    QTest::newRow("UINT32") << "UINT32" << QByteArray::fromHex("000186a0") << false << 2 << "1000.00";
    QTest::newRow("untyped signed") << "" << QByteArray::fromHex("ffff") << true << 1 << "-0.1";
    QTest::newRow("untyped unsigned") << "" << QByteArray::fromHex("ffff") << false << 0 << "65535";
    QTest::newRow("short reply") << "INT32" << QByteArray::fromHex("ffff") << false << 0 << "";
}

void TestDriveParameterDirectory::valueText()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, signedValue);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(DriveParameterDirectory::valueText(type, bytes, signedValue, decimals), text);
}

void TestDriveParameterDirectory::contrastAndFrequency()
{
    QVERIFY(!DriveParameterDirectory::isInconsistent(1.5f, 1.5f));
    QVERIFY(DriveParameterDirectory::isInconsistent(1.5f, 1.0f));
    QVERIFY(DriveParameterDirectory::isInconsistent(std::nanf(""), 1.0f));
    QVERIFY(DriveParameterDirectory::isInconsistent(std::nanf(""), std::nanf("")));
    QCOMPARE(DriveParameterDirectory::frequencyRaw(0.29), quint16(29));
    QCOMPARE(DriveParameterDirectory::frequencyRaw(50.0), quint16(5000));
    QCOMPARE(DriveParameterDirectory::frequencyRaw(655.35), quint16(65535));
}

QTEST_MAIN(TestDriveParameterDirectory)
#include "tst_driveparameterdirectory.moc"

#include "helpers/directAddress.h"
#include "helpers/loopbackMemory.h"

#include <QtTest>

using namespace ZELStudio;

using Requests = QList<std::pair<int, int>>;
Q_DECLARE_METATYPE(Requests)

class TestDirectAddress : public QObject
{
    Q_OBJECT

private slots:
    void explain_data();
    void explain();
    void bitNumberOutsideByteRefused_data();
    void bitNumberOutsideByteRefused();
    void startAddress_data();
    void startAddress();

    void nextRequest_data();
    void nextRequest();
    void moveWindow_data();
    void moveWindow();
    void splitRequests_data();
    void splitRequests();
};

// Fields left untouched show as the sentinel values 99.
static VariableInfo sentinel()
{
    VariableInfo info;
    info.areaCode = 99;
    info.address = 99;
    info.bitShift = 99;
    info.bitMask = 99;
    return info;
}

void TestDirectAddress::explain_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("mask");
    QTest::newRow("%IX0.3 BOOL") << "%IX0.3" << "BOOL" << 1 << 0 << 3 << 0x08;
    QTest::newRow("%I0.3 assumed X") << "%I0.3" << "BOOL" << 1 << 0 << 3 << 0x08;
    QTest::newRow("%IX2.7 highest bit") << "%IX2.7" << "BOOL" << 1 << 2 << 7 << 0x80;
    QTest::newRow("%QW4 INT") << "%QW4" << "INT" << 2 << 8 << 99 << 99;
    QTest::newRow("%MD10 DINT") << "%MD10" << "DINT" << 3 << 40 << 99 << 99;
    QTest::newRow("%ML2") << "%ML2" << "LINT" << 3 << 16 << 99 << 99;
    QTest::newRow("%SMB5 BYTE") << "%SMB5" << "BYTE" << 4 << 5 << 99 << 99;
    QTest::newRow("%SM10 BYTE") << "%SM10" << "BYTE" << 4 << 10 << 99 << 99;
    QTest::newRow("%MX2 bool lower case type") << "%MX2" << "bool" << 3 << 2 << 0 << 1;
    QTest::newRow("%IB3.2 not a bit size") << "%IB3.2" << "BOOL" << 1 << 3 << 99 << 99;
    QTest::newRow("lower-case address") << "%qx1.1" << "BOOL" << 2 << 1 << 1 << 0x02;
    QTest::newRow("unknown area keeps area") << "%ZW4" << "INT" << 99 << 8 << 99 << 99;
}

void TestDirectAddress::explain()
{
    QFETCH(QString, address);
    QFETCH(QString, type);
    QFETCH(int, area);
    QFETCH(int, offset);
    QFETCH(int, bit);
    QFETCH(int, mask);
    VariableInfo info = sentinel();
    QVERIFY(explainAddressIQM(address, type, info));
    QCOMPARE(info.areaCode, area);
    QCOMPARE(info.address, offset);
    QCOMPARE(int(info.bitShift), bit);
    QCOMPARE(int(info.bitMask), mask);
}

void TestDirectAddress::bitNumberOutsideByteRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("bit 8") << "%IX0.8";
    QTest::newRow("bit 31") << "%MX4.31";
    QTest::newRow("negative bit") << "%QX1.-1";
    QTest::newRow("offset beyond 32 bits") << "%ML4294967295";
}

void TestDirectAddress::bitNumberOutsideByteRefused()
{
    QFETCH(QString, address);
    VariableInfo info = sentinel();
    QVERIFY(!explainAddressIQM(address, QStringLiteral("BOOL"), info));
    QCOMPARE(info.areaCode, 99);
    QCOMPARE(info.address, 99);
    QCOMPARE(int(info.bitShift), 99);
    QCOMPARE(int(info.bitMask), 99);

    VariableInfo fresh;
    QCOMPARE(fresh.areaCode, 0);
    QCOMPARE(fresh.address, 0);
    QCOMPARE(int(fresh.bitShift), 0);
    QCOMPARE(int(fresh.bitMask), 0);
}

void TestDirectAddress::startAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("start");
    QTest::newRow("%MW100") << "%MW100" << 200;
    QTest::newRow("%smw2") << "%smw2" << 4;
    QTest::newRow("%ID3") << "%ID3" << 12;
    QTest::newRow("%M100") << "%M100" << 0;
    QTest::newRow("MW100") << "MW100" << 0;
    QTest::newRow("bit address") << "%MX10.2" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("overflowing number") << "%ML2147483647" << 0;
}

void TestDirectAddress::startAddress()
{
    QFETCH(QString, address);
    QFETCH(int, start);
    QCOMPARE(getStartAddress(address), start);
}

void TestDirectAddress::nextRequest_data()
{
    QTest::addColumn<int>("windowFirst");
    QTest::addColumn<int>("windowCount");
    QTest::addColumn<int>("deviceFirst");
    QTest::addColumn<int>("deviceCount");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::newRow("device wrapped") << 65530 << 10 << 2 << 20 << 4 << 18;
    QTest::newRow("entries dropped") << 100 << 5 << 200 << 50 << 200 << 50;
    QTest::newRow("nothing new") << 0 << 10 << 0 << 10 << 10 << 0;
}

void TestDirectAddress::nextRequest()
{
    QFETCH(int, windowFirst);
    QFETCH(int, windowCount);
    QFETCH(int, deviceFirst);
    QFETCH(int, deviceCount);
    QFETCH(int, start);
    QFETCH(int, count);
    int actualStart = -1;
    int actualCount = -1;
    calcLoopbackMemoryReqInfo(windowFirst, windowCount, deviceFirst, deviceCount, actualStart, actualCount);
    QCOMPARE(actualStart, start);
    QCOMPARE(actualCount, count);
}

void TestDirectAddress::moveWindow_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("newFirst");
    QTest::addColumn<int>("newCount");
    QTest::newRow("full window wraps") << 65530 << 100 << 10 << 100 << 4 << 100;
    QTest::newRow("filling") << 0 << 10 << 5 << 100 << 0 << 15;
    QTest::newRow("overflowing") << 0 << 95 << 10 << 100 << 5 << 100;
}

void TestDirectAddress::moveWindow()
{
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(int, read);
    QFETCH(int, window);
    QFETCH(int, newFirst);
    QFETCH(int, newCount);
    calcLoopLoopbackMemoryLastIndexAndLastCount(first, count, read, window);
    QCOMPARE(first, newFirst);
    QCOMPARE(count, newCount);
}

void TestDirectAddress::splitRequests_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<Requests>("requests");
    QTest::newRow("wrapping") << 65534 << 16 << 7 << Requests{{65534, 7}, {5, 7}, {12, 2}};
    QTest::newRow("exact chunks") << 0 << 40 << 20 << Requests{{0, 20}, {20, 20}};
    QTest::newRow("nothing") << 3 << 0 << 7 << Requests{};
    QTest::newRow("zero chunk") << 3 << 10 << 0 << Requests{};
}

void TestDirectAddress::splitRequests()
{
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(int, chunk);
    QFETCH(Requests, requests);
    QCOMPARE(getLoopbackMemorySplitReqInfo(start, count, chunk), requests);
}

QTEST_GUILESS_MAIN(TestDirectAddress)
#include "tst_directaddress.moc"

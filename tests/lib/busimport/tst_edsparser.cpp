// Reading CANopen EDS and DCF files: the hand-written fixture, number
// texts with $NODEID, commissioned values, compact arrays and the bounds
// on what a file may ask for.

#include "edsparser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(VELMORA_TEST_DATA_DIR "/") + name;
}

std::unique_ptr<DeviceDescription> parseText(const QByteArray& text)
{
    return std::unique_ptr<DeviceDescription>(EdsParser().parseContent(text));
}

} // namespace

class TestEdsParser : public QObject
{
    Q_OBJECT

private slots:
    void readsTheFixture()
    {
        std::unique_ptr<DeviceDescription> eds(EdsParser().parse(fixture("velmora_drive.eds")));
        QVERIFY(eds);
        QCOMPARE(eds->fileName(), QStringLiteral("velmora_drive.eds"));
        QCOMPARE(eds->fileInfo("EDSVERSION"), QStringLiteral("4.0"));
        QCOMPARE(eds->vendorName(), QStringLiteral("Velmora Test Vendor"));
        QCOMPARE(eds->vendorNumber(), QStringLiteral("0x2"));
        QCOMPARE(eds->productName(), QStringLiteral("DriveX"));
        QCOMPARE(eds->productNumber(), QStringLiteral("0x1A"));
        QCOMPARE(eds->revisionNumber(), QStringLiteral("0x10000"));
        QCOMPARE(eds->rxPDOMaxCount(), QStringLiteral("4"));
        QCOMPARE(eds->nodeId(), quint8(0));

        const QMap<quint16, Index*> objects = eds->indexes();
        QCOMPARE(objects.firstKey(), quint16(0x1000));
        QVERIFY(objects.contains(0x1A00));
        QVERIFY(!eds->index(0x1402));

        const Index* deviceType = eds->index(0x1000);
        QCOMPARE(deviceType->name(), QStringLiteral("Device type"));
        QCOMPARE(deviceType->subIndexCount(), 1);
        QCOMPARE(deviceType->subIndex(0)->value().toUInt(), 0x00020192u);
        QCOMPARE(deviceType->subIndex(0)->accessType(), QStringLiteral("ro"));

        // No default: no value, which reads as 0.
        QVERIFY(!eds->index(0x1001)->subIndex(0)->value().isValid());
        QVERIFY(eds->index(0x1001)->subIndex(0)->pdoMapping());
        // $NODEID is 0 in an EDS.
        QCOMPARE(eds->index(0x1014)->subIndex(0)->value().toUInt(), 0x80u);
        QCOMPARE(eds->index(0x1014)->subIndex(0)->defaultValueText(), QStringLiteral("$NODEID+0x80"));

        const Index* heartbeat = eds->index(0x1016);
        QCOMPARE(heartbeat->objectType(), quint8(CanOpenObjectType::Array));
        QCOMPARE(heartbeat->subIndexes().keys(), QList<quint8>({0, 1, 2}));
        QCOMPARE(heartbeat->subIndex(0)->value().toUInt(), 2u);

        const Index* rpdo = eds->index(0x1401);
        QCOMPARE(rpdo->subIndex(1)->value().toUInt(), 0x80000201u);
        QCOMPARE(rpdo->subIndex(5)->value().toUInt(), 50u);
        QVERIFY(!rpdo->subIndex(4));

        QCOMPARE(eds->index(0x6060)->subIndex(0)->value(), QVariant(qlonglong(-1)));
        QCOMPARE(eds->index(0x2100)->subIndex(0)->value(), QVariant(QStringLiteral("ABCD")));

        // A compact array: the count, then named or numbered elements.
        const Index* inputs = eds->index(0x2000);
        QCOMPARE(inputs->subIndexCount(), 3);
        QCOMPARE(inputs->subIndex(0)->value().toUInt(), 2u);
        QCOMPARE(inputs->subIndex(1)->name(), QStringLiteral("Input one"));
        QCOMPARE(inputs->subIndex(2)->name(), QStringLiteral("Digital inputs2"));
        QCOMPARE(inputs->subIndex(2)->dataType(), quint16(CanOpenDataType::Boolean));
        QVERIFY(inputs->subIndex(2)->pdoMapping());
    }

    void integers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("nodeId");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qlonglong>("value");
        QTest::newRow("decimal") << "10" << 0 << true << 10LL;
        QTest::newRow("hex") << "0x1F" << 0 << true << 31LL;
        QTest::newRow("hex upper X") << "0X1f" << 0 << true << 31LL;
        QTest::newRow("octal") << "017" << 0 << true << 15LL;
        QTest::newRow("zero") << "0" << 0 << true << 0LL;
        QTest::newRow("negative") << "-5" << 0 << true << -5LL;
        QTest::newRow("node id first") << "$NODEID+0x180" << 5 << true << 0x185LL;
        QTest::newRow("node id last") << "0x180 + $nodeid" << 5 << true << 0x185LL;
        QTest::newRow("empty") << "" << 0 << false << 0LL;
        QTest::newRow("word") << "abc" << 0 << false << 0LL;
        QTest::newRow("bare prefix") << "0x" << 0 << false << 0LL;
        QTest::newRow("bad octal") << "08" << 0 << false << 0LL;
        QTest::newRow("dangling plus") << "0x180+" << 0 << false << 0LL;
        QTest::newRow("too large") << "0x10000000000000000" << 0 << false << 0LL;
        QTest::newRow("sum overflows") << "0x7FFFFFFFFFFFFFFF+1" << 0 << false << 0LL;
    }
    void integers()
    {
        QFETCH(QString, text);
        QFETCH(int, nodeId);
        QFETCH(bool, ok);
        QFETCH(qlonglong, value);
        bool parsed = !ok;
        QCOMPARE(EdsParser::parseInteger(text, quint8(nodeId), &parsed), value);
        QCOMPARE(parsed, ok);
    }

    void unsignedValues()
    {
        bool ok = false;
        QCOMPARE(EdsParser::parseUnsigned(QStringLiteral("0xFFFFFFFFFFFFFFFF"), 0, &ok), ~quint64(0));
        QVERIFY(ok);
        EdsParser::parseUnsigned(QStringLiteral("-1"), 0, &ok);
        QVERIFY(!ok);
        QCOMPARE(EdsParser::convertValue(QStringLiteral("0x3F800000"), CanOpenDataType::Real32, 0), QVariant(1.0));
        QCOMPARE(EdsParser::convertValue(QStringLiteral("2.5"), CanOpenDataType::Real64, 0), QVariant(2.5));
        QVERIFY(!EdsParser::convertValue(QStringLiteral("x"), CanOpenDataType::Unsigned8, 0).isValid());
    }

    void commissionedFile()
    {
        auto dcf = parseText("[DeviceComissioning]\nNodeID=5\n"
                             "[1400]\nObjectType=0x9\n"
                             "[1400sub1]\nDataType=0x0007\nDefaultValue=$NODEID+0x200\n"
                             "[1400sub2]\nDataType=0x0005\nDefaultValue=255\nParameterValue=1\n");
        QVERIFY(dcf);
        QCOMPARE(dcf->nodeId(), quint8(5));
        QCOMPARE(dcf->index(0x1400)->subIndex(1)->value().toUInt(), 0x205u);
        QCOMPARE(dcf->index(0x1400)->subIndex(2)->value().toUInt(), 1u);
        QCOMPARE(dcf->index(0x1400)->subIndex(2)->defaultValueText(), QStringLiteral("255"));

        // A node id outside 1..127 is no node id.
        auto bad = parseText("[DeviceComissioning]\nNodeID=200\n[1005]\nDataType=7\nDefaultValue=$NODEID+1\n");
        QVERIFY(bad);
        QCOMPARE(bad->nodeId(), quint8(0));
        QCOMPARE(bad->index(0x1005)->subIndex(0)->value().toUInt(), 1u);
    }

    void sectionRules()
    {
        auto eds = parseText("; comment\r\n[DEVICEINFO]\r\nvendornumber = 7 \r\n"
                             "[1a00]\r\nParameterName=Mapping\r\nObjectType=9\r\n"
                             "[1A00SUB1]\r\nDataType=7\r\nDefaultValue=0x60410010\r\n"
                             "[1A00]\r\nParameterName=Mapping again\r\n"
                             "[1000]\r\nDataType=7\r\n[1000sub1]\r\nDataType=7\r\n"
                             "[5000sub1]\r\nDataType=7\r\n"
                             "[12345]\r\nDataType=7\r\n[1A00sub100]\r\nDataType=7\r\n"
                             "[1A01]\r\nObjectType=8\r\nCompactSubObj=100000\r\n"
                             "key before=any section\r\n");
        QVERIFY(eds);
        QCOMPARE(eds->vendorNumber(), QStringLiteral("7"));
        const Index* mapping = eds->index(0x1A00);
        QVERIFY(mapping);
        QCOMPARE(mapping->name(), QStringLiteral("Mapping again")); // a repeated section adds to the first
        QCOMPARE(mapping->subIndex(1)->value().toUInt(), 0x60410010u);
        QCOMPARE(eds->index(0x1000)->subIndexCount(), 1); // a simple variable keeps sub-index 0 only
        QVERIFY(!eds->index(0x5000));
        QCOMPARE(eds->indexCount(), 3);
        // A compact array never holds more elements than sub-indices exist.
        QCOMPARE(eds->index(0x1A01)->subIndexCount(), 255);
    }

    void latin1Texts()
    {
        auto eds = parseText("[DeviceInfo]\nVendorName=M\xfcller\n");
        QVERIFY(eds);
        QCOMPARE(eds->vendorName(), QStringLiteral("M\u00fcller"));
        auto utf8 = parseText("[DeviceInfo]\nVendorName=M\xc3\xbcller\n");
        QCOMPARE(utf8->vendorName(), QStringLiteral("M\u00fcller"));
    }

    void unreadableFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(!EdsParser().parse(dir.filePath("missing.eds")));
        QVERIFY(!EdsParser().parse(dir.path()));
        QVERIFY(!EdsParser().parseContent(QByteArray()));
        QVERIFY(!EdsParser().parseContent("no sections here\n"));

        QFile huge(dir.filePath("huge.eds"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        huge.write("[DeviceInfo]\nVendorNumber=1\n");
        QVERIFY(huge.resize(EdsParser::MaxFileSize + 1));
        huge.close();
        QVERIFY(!EdsParser().parse(huge.fileName()));
    }

    // Each compact array section asks for 255 sub-objects in a few bytes;
    // the total is held to one dictionary's address space.
    void subObjectBound_data()
    {
        QTest::addColumn<int>("sections");
        QTest::addColumn<bool>("read");
        QTest::newRow("256 arrays: 65,280 sub-objects") << 256 << true;
        QTest::newRow("257 arrays: 65,535 sub-objects") << 257 << true;
        QTest::newRow("258 arrays: over the bound") << 258 << false;
        QTest::newRow("16,384 arrays in 1.3 MB") << 16384 << false;
    }

    void subObjectBound()
    {
        QFETCH(int, sections);
        QFETCH(bool, read);
        QByteArray text("[DeviceInfo]\nVendorNumber=1\n");
        for (int i = 0; i < sections; ++i)
            text += QStringLiteral("[%1]\nObjectType=8\nDataType=7\nCompactSubObj=254\n")
                        .arg(0x2000 + i, 4, 16, QLatin1Char('0'))
                        .toLatin1();
        std::unique_ptr<DeviceDescription> eds = parseText(text);
        QCOMPARE(bool(eds), read);
        if (!read)
            return;
        QCOMPARE(eds->indexes().size(), sections);
        int subObjects = 0;
        for (const Index* index : eds->indexes())
            subObjects += index->subIndexCount();
        QCOMPARE(subObjects, sections * 255);
    }

    void subIndexSectionsCountTowardsTheBound()
    {
        QByteArray text("[DeviceInfo]\nVendorNumber=1\n");
        for (int i = 0; i < 257; ++i)
            text += QStringLiteral("[%1]\nObjectType=8\nDataType=7\nCompactSubObj=254\n")
                        .arg(0x2000 + i, 4, 16, QLatin1Char('0'))
                        .toLatin1();
        text += "[2000sub1]\nParameterName=the last one\nDataType=7\n";
        QVERIFY(parseText(text)); // 65,536
        text += "[2001sub1]\nParameterName=one more\nDataType=7\n";
        QVERIFY(!parseText(text));
    }
};

QTEST_GUILESS_MAIN(TestEdsParser)
#include "tst_edsparser.moc"

// Frame decoding for the three device families against byte fixtures:
// servo slots with stray bytes, 802-byte frequency-converter packets with
// good and bad CRC, PLC task records; the time axis, the pause buffer and
// the frames that must decode nothing.

#include "qbrcustomplot.h"
#include "scopedataprocess.h"

#include "log/log.h"

#include "../../support/logtext.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace TarselMonitor;
using VelmoraTest::logText;

namespace {

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Channels with graphs on a plot, their containers, keyed 1..n.
struct Rig
{
    QSharedPointer<QbrCustomPlot> plot{new QbrCustomPlot};
    ChannelMap channels;
    SampleBufferMap containers;

    explicit Rig(const QStringList& types)
    {
        int id = 1;
        for (const QString& type : types) {
            QSharedPointer<Channel> channel(new Channel);
            channel->setNId(id);
            channel->setDataType(type);
            channel->setGraph(plot->addGraph());
            channels.insert(id, channel);
            containers.insert(id, SampleBuffer(new QPair<QVector<double>, QVector<double>>()));
            ++id;
        }
    }
    QVector<double> keys(int id) const
    {
        QVector<double> out;
        for (const auto& p : *channels.value(id)->Graph()->data())
            out << p.key;
        return out;
    }
    QVector<double> values(int id) const
    {
        QVector<double> out;
        for (const auto& p : *channels.value(id)->Graph()->data())
            out << p.value;
        return out;
    }
};

ZELStudio::VariableInfo var(int typeCode, quint32 byteLen)
{
    ZELStudio::VariableInfo v;
    v.typeCode = typeCode;
    v.byteLen = byteLen;
    return v;
}

} // namespace

class TestScopeDecoding : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void servoSlots();
    void servoInvalidFrameGivesZeros();
    void servoScaling_data();
    void servoScaling();
    void servoUnknownTypeKeepsItsPlace();
    void valueConversion_data();
    void valueConversion();
    void vfdSlotLength_data();
    void vfdSlotLength();
    void vfdFrame_data();
    void vfdFrame();
    void vfdTimeAxis();
    void noSlotDecodesNothing_data();
    void noSlotDecodesNothing();
    void pauseHoldsAndReleases();
    void releaseIsBoundedPerFrame();
    void clearPauseData_data();
    void clearPauseData();
    void plcTwoTasks();
    void plcUnknownTaskDropsFrame();
    void plcShortRecordDropsFrame();
    void plcValueReading_data();
    void plcValueReading();
    void plcVariableNarrowerThanItsType();

private:
    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("tst_scopedecoding");
};

void TestScopeDecoding::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    ZELLogger::initLogger(m_programName.data(), m_logDir.path());
}

void TestScopeDecoding::cleanupTestCase()
{
    ZELLogger::shutdownLogger();
}

void TestScopeDecoding::servoSlots()
{
    Rig rig({"INT16", "INT32", "UINT8"});
    ScopeDataProcess decoder(DeviceBase::MODEL_SERVO, rig.plot);
    // The drive's own channel info: no scaling (scale 1), three decimals.
    QMap<int, ZELStudio::OSCChannelInfo> info;
    for (int id = 1; id <= 3; ++id)
        info.insert(id, ZELStudio::OSCChannelInfo());
    info[1].dataType = "INT16";
    info[2].dataType = "INT32";
    info[3].dataType = "UINT8";
    decoder.setLCChannelInfo(info);
    decoder.setChannalInfo(rig.channels, rig.containers, nullptr);
    QCOMPARE(decoder.packLen(), quint16(8));

    const QByteArray bytes = fixture("servo_int16_int32_uint8.bin");
    QCOMPARE(bytes.size(), 83);
    decoder.setData(bytes, true, false);
    QCOMPARE(rig.values(1), QVector<double>(10, 513));
    QCOMPARE(rig.values(2), QVector<double>(10, 16777216));
    QCOMPARE(rig.values(3), QVector<double>(10, 255));
    QTRY_VERIFY(logText(m_logDir.path())
                    .contains(QStringLiteral("总字节数[83]，通道字节数[8],余字节数[3]")));
    // Containers are emptied after each hand-over.
    QVERIFY(rig.containers.value(1)->first.isEmpty());
}

void TestScopeDecoding::servoInvalidFrameGivesZeros()
{
    Rig rig({"INT16", "INT32", "UINT8"});
    ScopeDataProcess decoder(DeviceBase::MODEL_SERVO, rig.plot);
    decoder.setChannalInfo(rig.channels, rig.containers, nullptr);
    decoder.setData(fixture("servo_int16_int32_uint8.bin").left(16), false, false);
    QCOMPARE(rig.values(2), QVector<double>(2, 0));
    QCOMPARE(decoder.timeOrigin(), 0.002);
}

void TestScopeDecoding::servoScaling_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("result");
    QTest::newRow("factor 1000, 3 decimals") << 1000.0 << 12.345;
    QTest::newRow("factor 0") << 0.0 << 12345.0;
}

void TestScopeDecoding::servoScaling()
{
    QFETCH(double, scale);
    QFETCH(double, result);
    ScopeDataProcess decoder(DeviceBase::MODEL_SERVO, {});
    ZELStudio::OSCChannelInfo info;
    info.scale = scale;
    decoder.setLCChannelInfo({{1, info}});
    QCOMPARE(decoder.scopeDataConversion(0, 12345), result);
    QCOMPARE(decoder.scopeDataConversion(1, 12345), 12345.0); // no such position
}

void TestScopeDecoding::servoUnknownTypeKeepsItsPlace()
{
    // The channel's decimal places become its scaling: 2 decimals divide by 100.
    Rig rig({"STRING", "INT16"});
    ZELStudio::ChannalParamInfo param;
    param.servo.decimalPoint = 2;
    rig.channels.value(2)->setChParam(param);
    ScopeDataProcess decoder(DeviceBase::MODEL_SERVO, rig.plot);
    decoder.setChannalInfo(rig.channels, rig.containers, nullptr);
    QCOMPARE(decoder.packLen(), quint16(2));
    decoder.setData(QByteArray::fromHex("3930"), true, false); // 12345
    QCOMPARE(rig.values(1), QVector<double>{0});
    QCOMPARE(rig.values(2), QVector<double>{123.45});
}

void TestScopeDecoding::valueConversion_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("metaType");
    QTest::newRow("UINT8 second byte") << "UINT8" << QByteArray::fromHex("00ff") << 255.0 << int(QMetaType::UChar);
    QTest::newRow("INT8") << "INT8" << QByteArray::fromHex("00ff") << -1.0 << int(QMetaType::SChar);
    QTest::newRow("INT16") << "INT16" << QByteArray::fromHex("fffe") << -2.0 << int(QMetaType::Short);
    QTest::newRow("UINT32") << "UINT32" << QByteArray::fromHex("00000102") << 258.0 << int(QMetaType::UInt);
    QTest::newRow("INT64") << "INT64" << QByteArray::fromHex("fffffffffffffffd") << -3.0
                           << int(QMetaType::LongLong);
    QTest::newRow("FLOAT") << "FLOAT" << QByteArray::fromHex("3fc00000") << 1.5 << int(QMetaType::Float);
    QTest::newRow("short piece") << "INT32" << QByteArray::fromHex("01") << 0.0 << int(QMetaType::Int);
    QTest::newRow("unknown type") << "CHAR" << QByteArray::fromHex("0102") << 0.0 << int(QMetaType::UnknownType);
}

void TestScopeDecoding::valueConversion()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, piece);
    QFETCH(double, value);
    QFETCH(int, metaType);
    ScopeDataProcess decoder(DeviceBase::MODEL_SERVO, {});
    const QVariant v = decoder.getValue(type, piece, true);
    QCOMPARE(v.userType(), metaType);
    QCOMPARE(v.toDouble(), value);
}

void TestScopeDecoding::vfdSlotLength_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<int>("slot");
    QTest::newRow("no channels") << QStringList() << 8;
    QTest::newRow("4 registers") << QStringList{"INT32", "UINT16", "INT8"} << 8;
    QTest::newRow("5 registers") << QStringList{"INT64", "INT16"} << 16;
    QTest::newRow("8 registers") << QStringList{"INT64", "FLOAT", "UINT32"} << 16;
    QTest::newRow("9 registers") << QStringList{"INT64", "INT64", "INT8"} << 40;
    QTest::newRow("19 registers") << QStringList{"INT64", "INT64", "INT64", "INT64", "INT32", "INT8"} << 40;
    QTest::newRow("20 registers") << QStringList{"INT64", "INT64", "INT64", "INT64", "INT64"} << 0;
    QTest::newRow("BIT takes no register") << QStringList{"BIT", "INT16"} << 8;
}

void TestScopeDecoding::vfdSlotLength()
{
    QFETCH(QStringList, types);
    QFETCH(int, slot);
    Rig rig(types);
    ScopeDataProcess decoder(DeviceBase::MODEL_VFD, rig.plot);
    quint16 packLen = 99;
    ScopeDataProcess::ChannelLayout layout;
    decoder.getVFDMinPackLen(rig.channels, packLen, layout);
    QCOMPARE(int(packLen), slot);
    QString message;
    QCOMPARE(ScopeDataProcess::checkChannelSet(DeviceBase::MODEL_VFD, rig.channels, &message), slot != 0);
    QCOMPARE(message.isEmpty(), slot != 0);
}

void TestScopeDecoding::vfdFrame_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::newRow("good CRC") << "vfd_int32_good_crc.bin" << 131073.0 << 131172.0;
    QTest::newRow("bad CRC") << "vfd_int32_bad_crc.bin" << 0.0 << 0.0;
}

void TestScopeDecoding::vfdFrame()
{
    QFETCH(QString, file);
    QFETCH(double, first);
    QFETCH(double, last);
    Rig rig({"INT32"});
    ScopeDataProcess decoder(DeviceBase::MODEL_VFD, rig.plot);
    decoder.setChannalInfo(rig.channels, rig.containers, nullptr);
    const QByteArray bytes = fixture(file);
    QCOMPARE(bytes.size(), 802);
    decoder.setData(bytes, true, true); // the pause flag is not consulted
    const QVector<double> values = rig.values(1);
    QCOMPARE(values.size(), 100);
    QCOMPARE(values.first(), first);
    QCOMPARE(values.last(), last);
}

void TestScopeDecoding::vfdTimeAxis()
{
    Rig rig({"INT32"});
    ScopeDataProcess decoder(DeviceBase::MODEL_VFD, rig.plot);
    decoder.setChannalInfo(rig.channels, rig.containers, nullptr);
    decoder.setFrequency(1000);
    decoder.setData(fixture("vfd_int32_good_crc.bin"), true, false);
    QVector<double> keys = rig.keys(1);
    QCOMPARE(keys.size(), 100);
    QVERIFY(qFuzzyCompare(keys.first(), 0.001));
    QVERIFY(qFuzzyCompare(keys.last(), 0.100));
    decoder.setData(fixture("vfd_int32_good_crc.bin"), true, false);
    keys = rig.keys(1);
    QCOMPARE(keys.size(), 200);
    QVERIFY(qFuzzyCompare(keys.at(100), 0.101));
    decoder.setFrequency(0); // refused: the time step would be infinite
    QCOMPARE(decoder.frequency(), 1000u);
}

void TestScopeDecoding::noSlotDecodesNothing_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("types");
    QTest::newRow("servo without a known type") << int(DeviceBase::MODEL_SERVO) << QStringList{"STRING", "CHAR"};
    QTest::newRow("frequency converter, 20 registers")
        << int(DeviceBase::MODEL_VFD) << QStringList{"INT64", "INT64", "INT64", "INT64", "INT64"};
}

void TestScopeDecoding::noSlotDecodesNothing()
{
    QFETCH(int, model);
    QFETCH(QStringList, types);
    Rig rig(types);
    const auto type = DeviceBase::DEVICEMODELTYPE(model);
    QString message;
    QVERIFY(!ScopeDataProcess::checkChannelSet(type, rig.channels, &message));
    QVERIFY(!message.isEmpty());
    ScopeDataProcess decoder(type, rig.plot);
    decoder.setChannalInfo(rig.channels, rig.containers, nullptr);
    QCOMPARE(decoder.packLen(), quint16(0));
    for (int i = 0; i < 3; ++i)
        decoder.setData(fixture("vfd_int32_good_crc.bin"), true, false);
    QCOMPARE(rig.values(1).size(), 0);
    QCOMPARE(decoder.timeOrigin(), 0.0);
}

void TestScopeDecoding::pauseHoldsAndReleases()
{
    Rig rig({"INT16"});
    ScopeDataProcess decoder(DeviceBase::MODEL_SERVO, rig.plot);
    decoder.setLCChannelInfo({{1, ZELStudio::OSCChannelInfo()}});
    decoder.setChannalInfo(rig.channels, rig.containers, nullptr);
    QByteArray frame;
    for (int i = 0; i < 10; ++i)
        frame += QByteArray::fromHex("0100");
    for (int i = 0; i < 5; ++i)
        decoder.setData(frame, true, true);
    QCOMPARE(decoder.pausedBlockCount(), 5);
    QCOMPARE(rig.values(1).size(), 0);
    // Unpaused: the held blocks go first, oldest first, then the new one.
    decoder.setData(QByteArray::fromHex("0200"), true, false);
    QCOMPARE(decoder.pausedBlockCount(), 0);
    const QVector<double> values = rig.values(1);
    QCOMPARE(values.size(), 51);
    QCOMPARE(values.last(), 2.0);
    QVERIFY(qFuzzyCompare(rig.keys(1).last(), 0.051));
}

void TestScopeDecoding::releaseIsBoundedPerFrame()
{
    Rig rig({"INT16"});
    ScopeDataProcess decoder(DeviceBase::MODEL_SERVO, rig.plot);
    decoder.setLCChannelInfo({{1, ZELStudio::OSCChannelInfo()}});
    decoder.setChannalInfo(rig.channels, rig.containers, nullptr);
    const int blocks = 400;
    for (int b = 0; b < blocks; ++b) {
        QByteArray frame;
        for (int i = 0; i < 2000; ++i)
            frame += char(b % 100) + QByteArray(1, '\0');
        decoder.setData(frame, true, true);
    }
    int calls = 0;
    int previousLeft = blocks + 1;
    while (decoder.pausedBlockCount() > 0 || calls == 0) {
        QElapsedTimer timer;
        timer.start();
        decoder.setData(QByteArray::fromHex("6300"), true, false);
        const qint64 elapsed = timer.elapsed();
        ++calls;
        const int left = decoder.pausedBlockCount();
        QVERIFY(left < previousLeft); // at least one block per frame
        // Blocks stay held only when the call used up its time.
        if (left > 0)
            QVERIFY2(elapsed >= 30, qPrintable(QString::number(elapsed)));
        previousLeft = left;
        QVERIFY(calls <= blocks + 1);
    }
    // Oldest first: the values rise block by block, new frames in between.
    const QVector<double> values = rig.values(1);
    QCOMPARE(values.size(), blocks * 2000 + calls);
    QCOMPARE(values.first(), 0.0);
    QCOMPARE(values.at(2000 * 150), 50.0);
}

void TestScopeDecoding::clearPauseData_data()
{
    QTest::addColumn<QList<int>>("blocks");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QList<int>>("left");
    QTest::addColumn<double>("origin");
    QTest::newRow("1000, 1500, 2000") << QList<int>{1000, 1500, 2000} << false << QList<int>{1500} << 3.0;
    QTest::newRow("all fit") << QList<int>{1000, 500} << false << QList<int>{} << 1.5;
    QTest::newRow("oldest alone too long") << QList<int>{5000, 100} << false << QList<int>{2000, 100} << 3.0;
    QTest::newRow("exactly the allowance") << QList<int>{3000, 10} << false << QList<int>{10} << 3.0;
    QTest::newRow("all") << QList<int>{1000, 1500, 2000} << true << QList<int>{} << 4.5;
}

void TestScopeDecoding::clearPauseData()
{
    QFETCH(QList<int>, blocks);
    QFETCH(bool, all);
    QFETCH(QList<int>, left);
    QFETCH(double, origin);
    Rig rig({"INT16"});
    ScopeDataProcess decoder(DeviceBase::MODEL_SERVO, rig.plot);
    decoder.setChannalInfo(rig.channels, rig.containers, nullptr);
    decoder.setFrequency(1000);
    for (int samples : blocks)
        decoder.setData(QByteArray(samples * 2, '\0'), true, true);
    decoder.clearPauseData(all);
    QList<int> remaining;
    for (const auto& block : decoder.pausedBlocks())
        remaining << block.first().size();
    QCOMPARE(remaining, left);
    QVERIFY(qFuzzyCompare(decoder.timeOrigin() + 1, origin + 1));
}

void TestScopeDecoding::plcTwoTasks()
{
    Rig rig({"DINT", "INT", "REAL"});
    ScopeDataProcess decoder(DeviceBase::MODEL_PLC, rig.plot);
    QMap<QString, CH_SET> sets;
    CH_SET one;
    one.taskName = "Fast";
    one.taskNo = 1;
    one.vars = {{1, var(3, 4)}, {2, var(2, 2)}};
    CH_SET two;
    two.taskName = "Slow";
    two.taskNo = 2;
    two.vars = {{3, var(13, 4)}};
    sets.insert(one.taskName, one);
    sets.insert(two.taskName, two);
    decoder.setChannalInfo(rig.channels, rig.containers, &sets);
    decoder.setData(fixture("plc_two_tasks.bin"), true, false);
    QCOMPARE(rig.keys(1), (QVector<double>{0, 1.0}));
    QCOMPARE(rig.values(1), (QVector<double>{100000, 7}));
    QCOMPARE(rig.values(2), (QVector<double>{-5, 42}));
    QCOMPARE(rig.keys(3), (QVector<double>{0}));
    QCOMPARE(rig.values(3), (QVector<double>{1.5}));
    // A later frame keeps the first tick of each task.
    QByteArray later = fixture("plc_two_tasks.bin").left(11);
    later[1] = char(0x10); // tick 0x2710 = 10000: 9000 ticks after the first
    later[2] = char(0x27);
    decoder.setData(later, true, false);
    QCOMPARE(rig.keys(1), (QVector<double>{0, 0.9, 1.0}));
}

void TestScopeDecoding::plcUnknownTaskDropsFrame()
{
    Rig rig({"DINT", "INT"});
    ScopeDataProcess decoder(DeviceBase::MODEL_PLC, rig.plot);
    QMap<QString, CH_SET> sets;
    CH_SET one;
    one.taskNo = 1;
    one.vars = {{1, var(3, 4)}, {2, var(2, 2)}};
    sets.insert("Fast", one);
    decoder.setChannalInfo(rig.channels, rig.containers, &sets);
    const QByteArray records = fixture("plc_two_tasks.bin");
    decoder.setData(QByteArray::fromHex("09") + records, true, false);
    QCOMPARE(rig.values(1).size(), 0);
    // Records decoded before an unknown task are dropped with the frame.
    decoder.setData(records.left(11) + QByteArray::fromHex("0900000000"), true, false);
    QCOMPARE(rig.values(1).size(), 0);
}

void TestScopeDecoding::plcShortRecordDropsFrame()
{
    Rig rig({"DINT", "INT"});
    ScopeDataProcess decoder(DeviceBase::MODEL_PLC, rig.plot);
    QMap<QString, CH_SET> sets;
    CH_SET one;
    one.taskNo = 1;
    one.vars = {{1, var(3, 4)}, {2, var(2, 2)}};
    sets.insert("Fast", one);
    decoder.setChannalInfo(rig.channels, rig.containers, &sets);
    const QByteArray first = fixture("plc_two_tasks.bin").left(11);
    for (int cut = 1; cut < 11; ++cut) {
        decoder.setData(first + first.left(cut), true, false);
        QCOMPARE(rig.values(1).size(), 0);
    }
    decoder.setData(first + first, true, false);
    QCOMPARE(rig.values(1).size(), 2);
}

void TestScopeDecoding::plcValueReading_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("shift");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("BOOL bit 3") << 0 << QByteArray::fromHex("08") << 0x08 << 3 << 1.0 << true;
    QTest::newRow("BOOL bit clear") << 0 << QByteArray::fromHex("f7") << 0x08 << 3 << 0.0 << true;
    QTest::newRow("BOOL whole byte") << 0 << QByteArray::fromHex("ff") << 0 << 0 << -1.0 << true;
    QTest::newRow("SINT") << 1 << QByteArray::fromHex("80") << 0 << 0 << -128.0 << true;
    QTest::newRow("INT") << 2 << QByteArray::fromHex("fbff") << 0 << 0 << -5.0 << true;
    QTest::newRow("DINT") << 3 << QByteArray::fromHex("a0860100") << 0 << 0 << 100000.0 << true;
    QTest::newRow("LINT") << 4 << QByteArray::fromHex("feffffffffffffff") << 0 << 0 << -2.0 << true;
    QTest::newRow("BYTE") << 9 << QByteArray::fromHex("ff") << 0 << 0 << 255.0 << true;
    QTest::newRow("WORD") << 10 << QByteArray::fromHex("ffff") << 0 << 0 << 65535.0 << true;
    QTest::newRow("UDINT") << 7 << QByteArray::fromHex("ffffffff") << 0 << 0 << 4294967295.0 << true;
    QTest::newRow("REAL") << 13 << QByteArray::fromHex("0000c03f") << 0 << 0 << 1.5 << true;
    QTest::newRow("LREAL") << 14 << QByteArray::fromHex("000000000000f83f") << 0 << 0 << 1.5 << true;
    QTest::newRow("code 15") << 15 << QByteArray::fromHex("01") << 0 << 0 << 0.0 << false;
    QTest::newRow("code 16") << 16 << QByteArray::fromHex("01") << 0 << 0 << 0.0 << false;
    QTest::newRow("too few bytes") << 3 << QByteArray::fromHex("0102") << 0 << 0 << 0.0 << false;
}

void TestScopeDecoding::plcValueReading()
{
    QFETCH(int, type);
    QFETCH(QByteArray, bytes);
    QFETCH(int, mask);
    QFETCH(int, shift);
    QFETCH(double, value);
    QFETCH(bool, ok);
    ScopeDataProcess decoder(DeviceBase::MODEL_PLC, {});
    ZELStudio::VariableInfo v = var(type, quint32(bytes.size()));
    v.bitMask = quint8(mask);
    v.bitShift = quint8(shift);
    v.valueBytes.assign(bytes.begin(), bytes.end());
    bool read = !ok;
    QCOMPARE(decoder.getPLCVarValue(v, read), value);
    QCOMPARE(read, ok);
}

void TestScopeDecoding::plcVariableNarrowerThanItsType()
{
    // A DINT declared 2 bytes wide: no value is read past its bytes, and the
    // channel gets neither time nor value; the INT beside it still decodes.
    Rig rig({"DINT", "INT"});
    ScopeDataProcess decoder(DeviceBase::MODEL_PLC, rig.plot);
    QMap<QString, CH_SET> sets;
    CH_SET one;
    one.taskNo = 1;
    one.vars = {{1, var(3, 2)}, {2, var(2, 2)}};
    sets.insert("Fast", one);
    decoder.setChannalInfo(rig.channels, rig.containers, &sets);
    decoder.setData(QByteArray::fromHex("01e8030000" "a086" "2a00"), true, false);
    QCOMPARE(rig.values(1).size(), 0);
    QCOMPARE(rig.keys(1).size(), 0);
    QCOMPARE(rig.values(2), QVector<double>{42});
}

QTEST_MAIN(TestScopeDecoding)
#include "tst_scopedecoding.moc"

// Online value texts and prepared-value conversion.

#include "iecvalueformat.h"

#include <QTest>

using ZELDebugger::IecValueFormat;
using ZELStudio::ShowMode;
using ZELStudio::VariableInfo;

namespace {

VariableInfo record(int type, int size, const QByteArray& bytes = QByteArray())
{
    VariableInfo info;
    info.typeCode = type;
    info.byteLen = quint32(size);
    info.valueBytes.assign(size_t(size), 0);
    for (int i = 0; i < bytes.size() && i < size; ++i)
        info.valueBytes[size_t(i)] = quint8(bytes.at(i));
    return info;
}

QByteArray image(const VariableInfo& info)
{
    return QByteArray(reinterpret_cast<const char*>(info.valueBytes.data()), int(info.valueBytes.size()));
}

QByteArray timeBytes(quint32 seconds, quint32 nanos)
{
    QByteArray b(8, '\0');
    for (int i = 0; i < 4; ++i) {
        b[i] = char(seconds >> (8 * i));
        b[4 + i] = char(nanos >> (8 * i));
    }
    return b;
}

} // namespace

class TestIecValueFormat : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_notices.clear();
        IecValueFormat::setNotice([this](const QString& text) { m_notices << text; });
    }
    void display_data();
    void display();
    void parse_data();
    void parse();
    void refusedTextLeavesValueUnchanged();
    void stringAndEnumeration();

private:
    QStringList m_notices;
};

void TestIecValueFormat::display_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::newRow("SINT -1 hex") << 1 << QByteArray("\xff", 1) << 2 << "16#FF";
    QTest::newRow("SINT -1 bin") << 1 << QByteArray("\xff", 1) << 0 << "2#11111111";
    QTest::newRow("SINT -1 dec") << 1 << QByteArray("\xff", 1) << 1 << "-1";
    QTest::newRow("UINT 10 hex") << 6 << QByteArray("\x0a\x00", 2) << 2 << "16#000A";
    QTest::newRow("UINT 10 bin") << 6 << QByteArray("\x0a\x00", 2) << 0 << "2#0000000000001010";
    QTest::newRow("DINT -2 hex") << 3 << QByteArray("\xfe\xff\xff\xff", 4) << 2 << "16#FFFFFFFE";
    QTest::newRow("bad mode") << 3 << QByteArray("\x01\0\0\0", 4) << 7 << "";
    QTest::newRow("BOOL") << 0 << QByteArray("\x04", 1) << 1 << "TRUE";
    QTest::newRow("REAL 12345678") << 13 << QByteArray("\x4e\x61\x3c\x4b", 4) << 1 << "1.234568e+07";
    QTest::newRow("TIME zero") << 15 << timeBytes(0, 0) << 1 << "T#0s";
    QTest::newRow("TIME 90061") << 15 << timeBytes(90061, 0) << 1 << "T#1d1h1m1s";
    QTest::newRow("TIME one day") << 15 << timeBytes(86400, 0) << 1 << "T#1d";
    QTest::newRow("TIME 250ms") << 15 << timeBytes(0, 250000000) << 1 << "T#250ms";
    QTest::newRow("TIME 1.5ms") << 15 << timeBytes(0, 1500000) << 1 << "T#1.5ms";
    QTest::newRow("TIME 1ns") << 15 << timeBytes(0, 1) << 1 << "T#1e-06ms";
    QTest::newRow("TIME 61s 5us") << 15 << timeBytes(61, 5000) << 1 << "T#1m1s0.005ms";
    QTest::newRow("TOD") << 17 << timeBytes(45296, 999999999) << 1 << "TOD#12:34:56";
    QTest::newRow("TOD past a day") << 17 << timeBytes(90000, 0) << 1 << "TOD#25:00:00";
    QTest::newRow("DATE epoch") << 18 << timeBytes(0, 0) << 1 << "D#1970-01-01";
    QTest::newRow("DT") << 19 << timeBytes(86399, 0) << 1 << "DT#1970-01-01-23:59:59";
    QTest::newRow("LTIME") << 16 << QByteArray(8, '\x01') << 1 << "";
}

void TestIecValueFormat::display()
{
    QFETCH(int, type);
    QFETCH(QByteArray, bytes);
    QFETCH(int, mode);
    QFETCH(QString, text);
    const VariableInfo info = record(type, bytes.size(), bytes);
    QCOMPARE(IecValueFormat::getValue(info, ShowMode(mode)), text);
}

void TestIecValueFormat::parse_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("bytes");     // expected image when accepted
    QTest::addColumn<QString>("valueText");    // expected value text when accepted
    QTest::addColumn<QString>("notice");       // expected message, or empty
    const QString none;
    QTest::newRow("WORD 10 hex") << 10 << 2 << 0 << 0 << "10" << 2 << true << QByteArray("\x0a\x00", 2) << "16#000A" << none;
    QTest::newRow("WORD 10 bin") << 10 << 2 << 0 << 0 << "10" << 0 << true << QByteArray("\x0a\x00", 2)
                                 << "2#0000000000001010" << none;
    QTest::newRow("USINT 2#101") << 5 << 1 << 0 << 0 << "2#101" << 1 << true << QByteArray("\x05", 1) << "5" << none;
    QTest::newRow("USINT 16#ff") << 5 << 1 << 0 << 0 << "16#ff" << 1 << true << QByteArray("\xff", 1) << "255" << none;
    QTest::newRow("INT 16#1F") << 2 << 2 << 0 << 0 << "16#1F" << 1 << true << QByteArray("\x1f\x00", 2) << "31" << none;
    QTest::newRow("USINT 16#100") << 5 << 1 << 0 << 0 << "16#100" << 1 << false << QByteArray() << none
                                  << "PreparedValue '16#100' is not compatible with type 'USINT'.";
    QTest::newRow("SINT 128") << 1 << 1 << 0 << 0 << "128" << 1 << false << QByteArray() << none
                              << "PreparedValue '128' is not compatible with type 'SINT'.";
    QTest::newRow("UINT -1") << 6 << 2 << 0 << 0 << "-1" << 1 << false << QByteArray() << none
                             << "PreparedValue '-1' is not compatible with type 'UINT'.";
    QTest::newRow("INT 16#FFFF") << 2 << 2 << 0 << 0 << "16#FFFF" << 1 << false << QByteArray() << none
                                 << "PreparedValue '16#FFFF' is not compatible with type 'INT'.";
    QTest::newRow("REAL junk") << 13 << 4 << 0 << 0 << "1.2.3" << 1 << false << QByteArray() << none
                               << "PreparedValue '1.2.3' is not compatible with type 'REAL'.";
    QTest::newRow("BOOL true at bit 3") << 0 << 1 << 3 << 3 << "true" << 1 << true << QByteArray("\x08", 1) << "TRUE" << none;
    QTest::newRow("BOOL 1 no zone") << 0 << 1 << 0 << 3 << "1" << 1 << true << QByteArray("\x01", 1) << "TRUE" << none;
    QTest::newRow("BOOL yes") << 0 << 1 << 0 << 0 << "yes" << 1 << false << QByteArray() << none << none;
    QTest::newRow("BOOL 2") << 0 << 1 << 0 << 0 << "2" << 1 << false << QByteArray() << none << none;
    QTest::newRow("bit member") << 2 << 2 << 5 << 0 << "anything" << 1 << true << QByteArray(2, '\0') << "" << none;
    QTest::newRow("TIME T#1H30M") << 15 << 8 << 0 << 0 << "T#1H30M" << 1 << true << timeBytes(5400, 0) << "T#1H30M" << none;
    QTest::newRow("TIME T#1M5MS") << 15 << 8 << 0 << 0 << "T#1M5MS" << 1 << true << timeBytes(60, 5000000) << "T#1M5MS"
                                  << none;
    QTest::newRow("TIME#2M") << 15 << 8 << 0 << 0 << "TIME#2M" << 1 << true << timeBytes(120, 0) << "TIME#2M" << none;
    QTest::newRow("t#2m") << 15 << 8 << 0 << 0 << "t#2m" << 1 << true << timeBytes(120, 0) << "t#2m" << none;
    QTest::newRow("T# alone") << 15 << 8 << 0 << 0 << "T#" << 1 << true << timeBytes(0, 0) << "T#" << none;
    QTest::newRow("T#1S_500MS") << 15 << 8 << 0 << 0 << "T#1S_500MS" << 1 << true << timeBytes(1, 500000000)
                                << "T#1S_500MS" << none;
    QTest::newRow("T#1.5S") << 15 << 8 << 0 << 0 << "T#1.5S" << 1 << false << QByteArray() << none << none;
    QTest::newRow("T#-5S") << 15 << 8 << 0 << 0 << "T#-5S" << 1 << false << QByteArray() << none << none;
    QTest::newRow("X#5S") << 15 << 8 << 0 << 0 << "X#5S" << 1 << false << QByteArray() << none << none;
    QTest::newRow("T# beyond 32 bits") << 15 << 8 << 0 << 0 << "T#50000D" << 1 << false << QByteArray() << none << none;
    QTest::newRow("TOD fraction") << 17 << 8 << 0 << 0 << "TOD#10:20:30.5" << 1 << true << timeBytes(37230, 500000000)
                                  << "TOD#10:20:30.5" << none;
    QTest::newRow("TOD 24h") << 17 << 8 << 0 << 0 << "TOD#24:00:00" << 1 << false << QByteArray() << none << none;
    QTest::newRow("D#2023-02-29") << 18 << 8 << 0 << 0 << "D#2023-02-29" << 1 << false << QByteArray() << none << none;
    QTest::newRow("D#2024-02-29") << 18 << 8 << 0 << 0 << "D#2024-02-29" << 1 << true << timeBytes(1709164800, 0)
                                  << "D#2024-02-29" << none;
    QTest::newRow("DT") << 19 << 8 << 0 << 0 << "DT#1970-01-02-00:00:01" << 1 << true << timeBytes(86401, 0)
                        << "DT#1970-01-02-00:00:01" << none;
    QTest::newRow("LTIME") << 16 << 8 << 0 << 0 << "LT#1S" << 1 << false << QByteArray() << none << none;
}

void TestIecValueFormat::parse()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(int, zone);
    QFETCH(int, bit);
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, valueText);
    QFETCH(QString, notice);
    VariableInfo info = record(type, size);
    info.areaCode = zone;
    info.bitShift = quint8(bit);
    QCOMPARE(IecValueFormat::toWriteValue(info, text, ShowMode(mode)), accepted);
    if (accepted) {
        QCOMPARE(image(info), bytes);
        QCOMPARE(QString::fromStdString(info.valueText), valueText);
    }
    QCOMPARE(m_notices, notice.isEmpty() ? QStringList() : QStringList{notice});
}

void TestIecValueFormat::refusedTextLeavesValueUnchanged()
{
    VariableInfo info = record(6, 2, QByteArray("\x34\x12", 2));
    info.valueText = "before";
    QVERIFY(!IecValueFormat::toWriteValue(info, QStringLiteral("70000"), ShowMode(1)));
    QCOMPARE(image(info), QByteArray("\x34\x12", 2));
    QCOMPARE(info.valueText, std::string("before"));
    VariableInfo empty;
    empty.typeCode = 6;
    QVERIFY(!IecValueFormat::toWriteValue(empty, QStringLiteral("1"), ShowMode(1)));
}

void TestIecValueFormat::stringAndEnumeration()
{
    VariableInfo text = record(20, 127);
    QVERIFY(IecValueFormat::toWriteValue(text, QStringLiteral("'abc'"), ShowMode(1)));
    QCOMPARE(image(text), QByteArray("\x03" "abc", 4) + QByteArray(123, '\0'));
    QCOMPARE(IecValueFormat::getValue(text, ShowMode(1)), QStringLiteral("'abc'"));
    // UTF-8 both ways: a text reads back as it was written.
    QVERIFY(IecValueFormat::toWriteValue(text, QStringLiteral("'温度'"), ShowMode(1)));
    QCOMPARE(IecValueFormat::getValue(text, ShowMode(1)), QStringLiteral("'温度'"));
    QVERIFY(!IecValueFormat::toWriteValue(text, QStringLiteral("'"), ShowMode(1)));
    QVERIFY(!IecValueFormat::toWriteValue(text, QStringLiteral("abc"), ShowMode(1)));
    QVERIFY(!IecValueFormat::toWriteValue(text, QLatin1Char('\'') + QString(127, QLatin1Char('x')) + QLatin1Char('\''),
                                          ShowMode(1)));
    for (int length : {0, 127, 255}) {
        text.valueBytes[0] = quint8(length);
        QCOMPARE(IecValueFormat::getValue(text, ShowMode(1)), QStringLiteral("''"));
    }
    text.valueBytes[0] = 5;
    text.valueBytes[1] = 'a';
    text.valueBytes[2] = 0;
    QCOMPARE(IecValueFormat::getValue(text, ShowMode(1)), QStringLiteral("'a'"));

    VariableInfo colour = record(22, 2);
    colour.enumItems = {{"RED", 1}, {"CRIMSON", 1}, {"BLUE", 2}};
    colour.valueBytes[0] = 1;
    QCOMPARE(IecValueFormat::getValue(colour, ShowMode(1)), QStringLiteral("RED"));
    colour.valueBytes[0] = 9;
    QCOMPARE(IecValueFormat::getValue(colour, ShowMode(1)), QString());
    QVERIFY(IecValueFormat::toWriteValue(colour, QStringLiteral("blue"), ShowMode(1)));
    QCOMPARE(image(colour), QByteArray("\x02\x00", 2));
    QVERIFY(!IecValueFormat::toWriteValue(colour, QStringLiteral("GREEN"), ShowMode(1)));
    QVERIFY(m_notices.isEmpty());
}

QTEST_GUILESS_MAIN(TestIecValueFormat)
#include "tst_iecvalueformat.moc"

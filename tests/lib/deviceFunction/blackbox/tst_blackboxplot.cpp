// The black box record on the plot: decoding rows, fitting the axes and
// exporting files that other tools read.
#include "blackboxfunctionplot.h"
#include "blackboxrecord.h"
#include "linecolors.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace ZELStudio;

namespace {

ChannalItemStruct channal(quint16 axis, quint16 paramNo, const char* description, const char* type, quint8 size)
{
    ChannalItemStruct item;
    item.axis = axis;
    item.paramNo = paramNo;
    item.description = QString::fromUtf8(description);
    item.unit = QStringLiteral("rpm");
    item.dataType = QString::fromLatin1(type);
    item.byteSize = size;
    return item;
}

const QList<ChannalItemStruct> kSpeedTorque = {channal(0, 513, "Speed", "UINT16", 2),
                                               channal(1, 7, "Torque", "INT32", 4)};

// Rows of UINT16 row, INT32 -row*1000 (least significant byte first).
QByteArray speedTorqueRows(int rows)
{
    QByteArray bytes;
    for (int r = 1; r <= rows; ++r) {
        char field[6];
        qToLittleEndian<quint16>(quint16(r), field);
        qToLittleEndian<qint32>(-r * 1000, field + 2);
        bytes.append(field, 6);
    }
    return bytes;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestBlackboxPlot : public QObject
{
    Q_OBJECT

private slots:
    void decodesRows_data();
    void decodesRows();
    void recordOnThePlot();
    void axisFitting_data();
    void axisFitting();
    void csvExport();
    void exportBySuffix_data();
    void exportBySuffix();
    void xlsxReadsBackInOtherTools();
};

void TestBlackboxPlot::decodesRows_data()
{
    QTest::addColumn<QList<ChannalItemStruct>>("channals");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rowWidth");
    QTest::addColumn<QList<double>>("lastRow");
    QTest::addColumn<int>("rows");
    QTest::newRow("UINT16 and INT32") << kSpeedTorque << speedTorqueRows(1024) << 6
                                      << QList<double>{1024, -1024000} << 1024;
    QTest::newRow("surplus byte ignored") << kSpeedTorque << (speedTorqueRows(1) + QByteArray(1, '\x7f')) << 6
                                          << QList<double>{1, -1000} << 1;
    QTest::newRow("8-bit in a 16-bit field")
        << QList<ChannalItemStruct>{channal(0, 1, "Flag", "UINT8", 1), channal(0, 2, "Speed", "UINT16", 2)}
        << QByteArray::fromHex("00C80201") << 4 << QList<double>{200, 0x0102} << 1;
    QTest::newRow("FLOAT") << QList<ChannalItemStruct>{channal(0, 3, "Gain", "FLOAT", 4)}
                           << QByteArray::fromHex("0000C03F") << 4 << QList<double>{1.5} << 1;
}

void TestBlackboxPlot::decodesRows()
{
    QFETCH(QList<ChannalItemStruct>, channals);
    QFETCH(QByteArray, bytes);
    QFETCH(int, rowWidth);
    QFETCH(QList<double>, lastRow);
    QFETCH(int, rows);
    QCOMPARE(BlackboxRecord::rowWidth(channals), rowWidth);
    const BlackboxRecord::Decoded decoded = BlackboxRecord::decode(channals, bytes, 1000);
    QCOMPARE(decoded.times.size(), rows);
    QCOMPARE(decoded.times.first(), 0.001);
    QCOMPARE(decoded.times.last(), rows / 1000.0);
    QCOMPARE(decoded.values.size(), channals.size());
    for (int c = 0; c < channals.size(); ++c)
        QCOMPARE(decoded.values.at(c).last(), lastRow.at(c));
}

void TestBlackboxPlot::recordOnThePlot()
{
    BlackboxFunctionPlot plot(nullptr, nullptr);
    plot.setChannalsInfo(kSpeedTorque);
    plot.setFrequency(1000);
    plot.setScopeData(speedTorqueRows(1024));
    QVERIFY(plot.graph(0) && plot.graph(1));
    QCOMPARE(plot.graph(0)->data()->size(), 1024);
    QCOMPARE(plot.graph(0)->name(), QStringLiteral("Speed rpm"));
    QCOMPARE(plot.valueAxis(1)->label(), QStringLiteral("Torque rpm"));
    QVERIFY(plot.valueAxis(0) != plot.valueAxis(1));
    QCOMPARE(plot.graph(1)->pen().color(), TarselMonitor::lineColorForId(2));
    QCOMPARE(plot.plot()->xAxis->range().lower, 0.001);
    QCOMPARE(plot.plot()->xAxis->range().upper, 1.024);

    plot.removeGraphsData();
    QCOMPARE(plot.graph(0)->data()->size(), 0);
    QCOMPARE(plot.valueAxis(1)->label(), QStringLiteral("Torque rpm"));
}

void TestBlackboxPlot::axisFitting_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::newRow("alignment of zero") << "tbtZeroAlignment" << 0 << -5.0 << 5.0;
    QTest::newRow("alignment of 10") << "tbtZeroAlignment" << 10 << -12.0 << 12.0;
    QTest::newRow("adaptive of constant 3") << "tbtYAdjust" << 3 << -2.0 << 8.0;
}

void TestBlackboxPlot::axisFitting()
{
    QFETCH(QString, button);
    QFETCH(int, value);
    QFETCH(double, lower);
    QFETCH(double, upper);
    BlackboxFunctionPlot plot(nullptr, nullptr);
    plot.setChannalsInfo({channal(0, 1, "Level", "UINT16", 2)});
    plot.setFrequency(1000);
    QByteArray bytes;
    for (int r = 0; r < 1024; ++r) {
        bytes.append(char(value & 0xFF));
        bytes.append(char(value >> 8));
    }
    plot.setScopeData(bytes);
    QTest::mouseClick(plot.findChild<QToolButton*>(button), Qt::LeftButton);
    QCOMPARE(plot.valueAxis(0)->range().lower, lower);
    QCOMPARE(plot.valueAxis(0)->range().upper, upper);
}

void TestBlackboxPlot::csvExport()
{
    QTemporaryDir dir;
    BlackboxFunctionPlot plot(nullptr, nullptr);
    QList<ChannalItemStruct> channals = kSpeedTorque;
    channals << channal(0, 9, "Gain, \"raw\"", "FLOAT", 4);
    plot.setChannalsInfo(channals);
    plot.setFrequency(1);
    QByteArray bytes = QByteArray::fromHex("0100" "ffffffff" "0000803f");
    bytes += QByteArray::fromHex("0200") + QByteArray::fromHex("87d61200") + QByteArray::fromHex("0000803f");
    plot.setScopeData(bytes);
    const QString path = dir.filePath(QStringLiteral("record.csv"));
    QVERIFY(plot.writeData2CsvFile(path));
    const QList<QByteArray> lines = readAll(path).split('\n');
    QCOMPARE(lines.at(0), QByteArray("time(s),0:513:Speed,1:7:Torque,\"0:9:Gain, \"\"raw\"\"\""));
    QCOMPARE(lines.at(1), QByteArray("1.000000000,1,-1,1"));
    QCOMPARE(lines.at(2), QByteArray("2.000000000,2,1.23457e+06,1"));
}

void TestBlackboxPlot::exportBySuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    QTest::newRow("txt") << "record.txt" << false;
    QTest::newRow("CSV in capitals") << "record.CSV" << true;
    QTest::newRow("xlsx") << "record.xlsx" << true;
}

void TestBlackboxPlot::exportBySuffix()
{
    QFETCH(QString, name);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content");
    }
    BlackboxFunctionPlot plot(nullptr, nullptr);
    plot.setChannalsInfo(kSpeedTorque);
    plot.setFrequency(1000);
    plot.setScopeData(speedTorqueRows(4));
    QCOMPARE(plot.exportToFile(path), written);
    QCOMPARE(readAll(path) == QByteArray("old content"), !written);
}

void TestBlackboxPlot::xlsxReadsBackInOtherTools()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.xlsx"));
    BlackboxFunctionPlot plot(nullptr, nullptr);
    plot.setChannalsInfo(kSpeedTorque);
    plot.setFrequency(1000);
    plot.setScopeData(speedTorqueRows(1024));
    QVERIFY(plot.writeData2ExcelFile(path));

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"PY(
import sys
from openpyxl import load_workbook
wb = load_workbook(sys.argv[1])
ws = wb["sheet1"]
rows = list(ws.iter_rows(values_only=True))
print(",".join(wb.sheetnames))
print(len(rows))
print("|".join(str(c) for c in rows[0]))
print("|".join(str(c) for c in rows[1]))
print("|".join(str(c) for c in rows[-1]))
)PY"), path});
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(python.exitCode(), 0);
    const QStringList out = QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
    QCOMPARE(out, (QStringList{QStringLiteral("sheet1"), QStringLiteral("1025"),
                               QStringLiteral("time(s)|Speed rpm|Torque rpm"),
                               QStringLiteral("0.001000000|1|-1000"), QStringLiteral("1.024000000|1024|-1.024e+06")}));
}

QTEST_MAIN(TestBlackboxPlot)
#include "tst_blackboxplot.moc"

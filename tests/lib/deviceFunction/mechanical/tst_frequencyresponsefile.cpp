// The result files: CSV with CR LF line ends and the "sheet1" worksheet of
// an xlsx workbook, written and read back, and the tables they refuse.

#include "frequencyresponsefile.h"

#include "xlsxdocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using ZELStudio::FrequencyResponseFile;

namespace {

FrequencyResponseFile::Rows responseTable(int points)
{
    FrequencyResponseFile::Rows rows;
    rows.append({QStringLiteral("frequency(Hz)--8000"), QStringLiteral("dB"), QStringLiteral("deg")});
    for (int i = 0; i < points; ++i)
        rows.append({QString::number(i * 1.953125, 'f', 6), QString::number(-0.25 * i, 'f', 6),
                     QString::number(i % 360 - 180.0, 'f', 6)});
    return rows;
}

void writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestFrequencyResponseFile : public QObject
{
    Q_OBJECT
private slots:
    void csvRoundTrip();
    void csvRead_data();
    void csvRead();
    void csvUnwritablePathFails();
    void xlsxReplacesSheet1_data();
    void xlsxReplacesSheet1();
    void xlsxRoundTrip();
    void xlsxRefused_data();
    void xlsxRefused();

private:
    QTemporaryDir m_dir;
};

void TestFrequencyResponseFile::csvRoundTrip()
{
    const QString path = m_dir.filePath("response.csv");
    const auto rows = responseTable(2048);
    QVERIFY(FrequencyResponseFile::writeCsv(path, rows));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.count("\r\n"), 2049);
    QCOMPARE(bytes.count('\n'), 2049);
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(bytes.startsWith("frequency(Hz)--8000,dB,deg\r\n"));

    QVector<double> x;
    QList<QVector<double>> y;
    int fs = 0;
    QVERIFY(FrequencyResponseFile::readCsv(path, x, y, fs));
    QCOMPARE(fs, 8000);
    QCOMPARE(x.size(), 2048);
    QCOMPARE(y.size(), 2);
    for (int i = 0; i < 2048; ++i) {
        QCOMPARE(QString::number(x[i], 'f', 6), rows.at(i + 1).at(0));
        QCOMPARE(QString::number(y[0][i], 'f', 6), rows.at(i + 1).at(1));
        QCOMPARE(QString::number(y[1][i], 'f', 6), rows.at(i + 1).at(2));
    }
}

void TestFrequencyResponseFile::csvRead_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("fs");
    QTest::newRow("header without --") << QByteArray("frequency(Hz),dB,deg\r\n1,2,3\r\n") << true << 1 << -1;
    QTest::newRow("--abc") << QByteArray("frequency(Hz)--abc,dB,deg\r\n1,2,3\r\n") << true << 1 << -1;
    QTest::newRow("LF only") << QByteArray("frequency(Hz)--8000,dB,deg\n1,2,3\n4,5,6\n") << false << 0 << 7;
    QTest::newRow("two-field line skipped")
        << QByteArray("time(s)--1000,in,out\r\n10.000000,-3.5,12\r\n10.000000,-3.5\r\n11,1,2,9\r\n") << true << 2
        << 1000;
    QTest::newRow("header only") << QByteArray("frequency(Hz)--8000,dB,deg\r\n") << false << 0 << 7;
    QTest::newRow("not a number reads 0") << QByteArray("f--5,dB,deg\r\nx,2,3\r\n") << true << 1 << 5;
}

void TestFrequencyResponseFile::csvRead()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(int, rows);
    QFETCH(int, fs);
    const QString path = m_dir.filePath(QStringLiteral("in-%1.csv").arg(QTest::currentDataTag()));
    writeRaw(path, content);
    QVector<double> x{99};
    QList<QVector<double>> y;
    int frequency = 7;
    QCOMPARE(FrequencyResponseFile::readCsv(path, x, y, frequency), ok);
    QCOMPARE(frequency, fs);
    if (!ok) {
        QVERIFY(y.isEmpty());
        return;
    }
    QCOMPARE(x.size(), rows);
    QCOMPARE(y.value(0).size(), rows);
    QCOMPARE(y.value(1).size(), rows);
    if (QByteArray(QTest::currentDataTag()) == "two-field line skipped") {
        QCOMPARE(x, (QVector<double>{10, 11}));
        QCOMPARE(y[0], (QVector<double>{-3.5, 1}));
        QCOMPARE(y[1], (QVector<double>{12, 2}));
    }
}

void TestFrequencyResponseFile::csvUnwritablePathFails()
{
    QVERIFY(!FrequencyResponseFile::writeCsv(m_dir.filePath("missing/dir/out.csv"), responseTable(3)));
    QVERIFY(!QFile::exists(m_dir.filePath("missing/dir/out.csv")));
    QVector<double> x;
    QList<QVector<double>> y;
    int fs = 3;
    QVERIFY(!FrequencyResponseFile::readCsv(m_dir.filePath("none.csv"), x, y, fs));
    QCOMPARE(fs, 3);
}

void TestFrequencyResponseFile::xlsxReplacesSheet1_data()
{
    QTest::addColumn<QString>("oldName");
    QTest::newRow("sheet1") << "sheet1";
    QTest::newRow("Sheet1") << "Sheet1";
}

void TestFrequencyResponseFile::xlsxReplacesSheet1()
{
    QFETCH(QString, oldName);
    const QString path = m_dir.filePath(QStringLiteral("book-%1.xlsx").arg(oldName));
    {
        QXlsx::Document book;
        QVERIFY(book.addSheet("Data"));
        QVERIFY(book.write(1, 1, "keep"));
        QVERIFY(book.addSheet(oldName));
        QVERIFY(book.write(1, 1, "old"));
        QVERIFY(book.saveAs(path));
    }
    QVERIFY(FrequencyResponseFile::writeXlsx(path, responseTable(4)));
    QXlsx::Document book(path);
    QCOMPARE(book.sheetNames(), (QStringList{"Data", "sheet1"}));
    QVERIFY(book.selectSheet("Data"));
    QCOMPARE(book.cellAt(1, 1)->value().toString(), QStringLiteral("keep"));
    QVERIFY(book.selectSheet("sheet1"));
    QCOMPARE(book.cellAt(1, 1)->value().toString(), QStringLiteral("frequency(Hz)--8000"));
    QCOMPARE(book.dimension().lastRow(), 5);

    // The first worksheet is read, not the new "sheet1".
    QVector<double> x;
    QList<QVector<double>> y;
    int fs = 0;
    QVERIFY(!FrequencyResponseFile::readXlsx(path, x, y, fs));
}

void TestFrequencyResponseFile::xlsxRoundTrip()
{
    const QString path = m_dir.filePath("new.xlsx");
    const auto rows = responseTable(2048);
    QVERIFY(FrequencyResponseFile::writeXlsx(path, rows));
    QVector<double> x;
    QList<QVector<double>> y;
    int fs = 0;
    QVERIFY(FrequencyResponseFile::readXlsx(path, x, y, fs));
    QCOMPARE(fs, 8000);
    QCOMPARE(x.size(), 2048);
    QCOMPARE(y.size(), 2);
    QCOMPARE(QString::number(y[0][2047], 'f', 6), rows.at(2048).at(1));
    QCOMPARE(QString::number(y[1][100], 'f', 6), rows.at(101).at(2));
}

void TestFrequencyResponseFile::xlsxRefused_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("gapInColumn2");
    QTest::newRow("two columns") << 2 << false;
    QTest::newRow("empty column-2 cell") << 3 << true;
}

void TestFrequencyResponseFile::xlsxRefused()
{
    QFETCH(int, columns);
    QFETCH(bool, gapInColumn2);
    const QString path = m_dir.filePath(QStringLiteral("bad-%1.xlsx").arg(QTest::currentDataTag()));
    {
        QXlsx::Document book;
        QVERIFY(book.addSheet("first"));
        for (int row = 1; row <= 4; ++row)
            for (int column = 1; column <= columns; ++column)
                if (!(gapInColumn2 && row == 3 && column == 2))
                    QVERIFY(book.write(row, column, row == 1 ? QStringLiteral("h--100") : QString::number(row)));
        // A valid table on a later sheet does not count.
        QVERIFY(book.addSheet("later"));
        QVERIFY(book.selectSheet("later"));
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= 3; ++column)
                QVERIFY(book.write(row, column, QString::number(row)));
        QVERIFY(book.saveAs(path));
    }
    QVector<double> x;
    QList<QVector<double>> y;
    int fs = 5;
    QVERIFY(!FrequencyResponseFile::readXlsx(path, x, y, fs));
    QCOMPARE(fs, 5);
    QVERIFY(y.isEmpty());
}

QTEST_APPLESS_MAIN(TestFrequencyResponseFile)
#include "tst_frequencyresponsefile.moc"

// Trace files: our CSV and xlsx writers, reading them back, and reading the
// forms spreadsheets and the earlier platform produce.

#include "fileresource.h"
#include "linecolors.h"

#include "missingtool.h"
#include "xlsxdocument.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>

using namespace TarselMonitor;

namespace {

const QString kTraces = QStringLiteral(VELMORA_TEST_DATA_DIR "/traces/");

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString describeChannels(const ChannelMap& channels)
{
    QStringList parts;
    for (auto it = channels.cbegin(); it != channels.cend(); ++it)
        parts << QStringLiteral("%1=%2:%3").arg(it.key()).arg(it.value()->nId()).arg(it.value()->szParamName());
    return parts.join(QLatin1Char(' '));
}

QString describeVector(const QVector<double>& values)
{
    QStringList parts;
    for (double v : values)
        parts << (std::isnan(v) ? QStringLiteral("nan") : QString::number(v, 'g', 10));
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestFileResource : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lineColours();
    void exportWorkedExample();
    void exportTitlesAndGaps();
    void exportNoChannel();
    void exportFailures();
    void roundTrip_data();
    void roundTrip();
    void xlsxExportReplacesOldWorkbook();
    void xlsxExportReadsInOpenpyxl();

    void importFile_data();
    void importFile();
    void importFailures_data();
    void importFailures();
    void importKeepsRangesOfDroppedChannels();
    void sampleTimeText_data();
    void sampleTimeText();
    void importReadsNumbersAsQtDoes_data();
    void importReadsNumbersAsQtDoes();

private:
    QSharedPointer<Channel> plotted(int id, const QString& name, const QVector<double>& keys,
                                    const QVector<double>& values);

    QCustomPlot* m_plot = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

void TestFileResource::init()
{
    m_plot = new QCustomPlot;
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

void TestFileResource::cleanup()
{
    delete m_plot;
    delete m_dir;
}

QSharedPointer<Channel> TestFileResource::plotted(int id, const QString& name, const QVector<double>& keys,
                                                  const QVector<double>& values)
{
    QSharedPointer<Channel> channel(new Channel);
    channel->setNId(id);
    QCPGraph* graph = m_plot->addGraph();
    graph->setName(name);
    channel->setGraph(graph);
    channel->setData(keys, values);
    return channel;
}

void TestFileResource::lineColours()
{
    QCOMPARE(line_colors.size(), 34);
    QCOMPARE(lineColorForId(1), QColor("#fb4934"));
    QCOMPARE(lineColorForId(34), QColor("#6e85f8"));
    QCOMPARE(lineColorForId(35), QColor("#fb4934"));
    QCOMPARE(lineColorForId(36), QColor("#FD6BFD"));
}

void TestFileResource::exportWorkedExample()
{
    ChannelMap channels;
    channels.insert(1, plotted(1, QStringLiteral("Channel1"), {0.0, 0.0002}, {1.0, 1.25}));
    // Scaled on the plot: the file holds the raw values.
    QSharedPointer<Channel> second(new Channel);
    second->setFactor(2.0);
    second->setOffset(1.0);
    QCPGraph* graph = m_plot->addGraph();
    graph->setName(QStringLiteral("  Channel2 "));
    second->setGraph(graph);
    second->setData({0.0, 0.0002}, {-2.5, -2.375});
    QCOMPARE(graph->data()->at(0)->value, -4.0);
    channels.insert(2, second);

    FileResource source;
    QSignalSpy written(&source, &FileResource::writeFinished);
    const QString path = m_dir->filePath(QStringLiteral("trace.csv"));
    source.saveData2File(path, channels);
    QCOMPARE(written.count(), 1);
    QCOMPARE(written.at(0).at(0).toBool(), true);
    QCOMPARE(readBytes(path), QByteArray("time(s),Channel1,Channel2\r\n"
                                         "0.000000000,1.000,-2.500\r\n"
                                         "0.000200000,1.250,-2.375\r\n"));
}

void TestFileResource::exportTitlesAndGaps()
{
    ChannelMap channels;
    QSharedPointer<Channel> servo = plotted(1, QStringLiteral("ignored"), {0.0, 0.1, 0.2}, {1, 2, 3});
    ZELStudio::ChannalParamInfo param;
    param.deviceType = 1;
    param.servo.axisNo = 2;
    param.servo.paramNo = 7;
    param.servo.description = QStringLiteral("Speed");
    servo->setChParam(param);
    channels.insert(1, servo);
    // A servo record with parameter 0 keeps the graph name.
    QSharedPointer<Channel> plain = plotted(3, QStringLiteral("Torque"), {0.0, 0.1}, {5, std::nan("")});
    param.servo.paramNo = 0;
    plain->setChParam(param);
    channels.insert(3, plain);
    // Without a graph there is nothing to write: left out, not a blank column.
    channels.insert(2, QSharedPointer<Channel>(new Channel));

    FileResource source;
    const QString path = m_dir->filePath(QStringLiteral("titles.CSV"));
    source.saveData2File(path, channels);
    // The shorter graph gives 0 for its missing row; NaN leaves an empty field.
    QCOMPARE(readBytes(path), QByteArray("time(s),2:7:Speed,Torque\r\n"
                                         "0.000000000,1.000,5.000\r\n"
                                         "0.100000000,2.000,\r\n"
                                         "0.200000000,3.000,0.000\r\n"));
}

void TestFileResource::exportNoChannel()
{
    FileResource source;
    const QString path = m_dir->filePath(QStringLiteral("empty.csv"));
    QSignalSpy written(&source, &FileResource::writeFinished);
    source.saveData2File(path, ChannelMap());
    QCOMPARE(written.count(), 1);
    QVERIFY(written.at(0).at(0).toBool());
    QCOMPARE(readBytes(path), QByteArray("time(s),"));
}

void TestFileResource::exportFailures()
{
    ChannelMap channels;
    channels.insert(1, plotted(1, QStringLiteral("A"), {0.0}, {1.0}));
    FileResource source;
    QSignalSpy written(&source, &FileResource::writeFinished);

    source.saveData2File(QString(), channels);
    QCOMPARE(written.count(), 0);

    source.saveData2File(m_dir->filePath(QStringLiteral("trace.txt")), channels);
    QCOMPARE(written.count(), 1);
    QCOMPARE(written.takeFirst().at(0).toBool(), false);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("trace.txt"))));

    for (const QString& name : {QStringLiteral("missing/trace.csv"), QStringLiteral("missing/trace.xlsx")}) {
        source.saveData2File(m_dir->filePath(name), channels);
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.takeFirst().at(0).toBool(), false);
    }
}

void TestFileResource::roundTrip_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("csv") << QStringLiteral("csv");
    QTest::newRow("xlsx") << QStringLiteral("xlsx");
}

void TestFileResource::roundTrip()
{
    QFETCH(QString, suffix);
    ChannelMap channels;
    channels.insert(4, plotted(4, QStringLiteral("Speed"), {0.0, 0.0001234567891, 0.5}, {1.23456, -7.0006, 1e6}));
    channels.insert(9, plotted(9, QStringLiteral("电流"), {0.0, 0.1, 0.2}, {0.5, 0.25, -0.125}));
    FileResource writer;
    const QString path = m_dir->filePath(QStringLiteral("round.") + suffix);
    writer.saveData2File(path, channels);

    FileResource reader;
    QSignalSpy read(&reader, &FileResource::readFinished);
    reader.setDataFile(path);
    QCOMPARE(read.count(), 1);
    QVERIFY(read.at(0).at(0).toBool());
    QCOMPARE(reader.getImportFilePath(), path);
    const ChannelMap imported = reader.getChannelMap();
    QCOMPARE(describeChannels(imported), QStringLiteral("1=1:Speed 2=2:电流"));
    QCOMPARE(imported.value(1)->hColor(), QColor("#fb4934"));
    QCOMPARE(imported.value(2)->eDataType(), DataTypeFile);
    const SampleBufferMap containers = reader.getContainerValue();
    QCOMPARE(containers.size(), 2);
    QCOMPARE(describeVector(containers.value(1)->first), QStringLiteral("0 0.000123457 0.5"));
    QCOMPARE(describeVector(containers.value(1)->second), QStringLiteral("1.235 -7.001 1000000"));
    QCOMPARE(describeVector(containers.value(2)->second), QStringLiteral("0.5 0.25 -0.125"));
}

void TestFileResource::xlsxExportReplacesOldWorkbook()
{
    const QString path = m_dir->filePath(QStringLiteral("old.xlsx"));
    QVERIFY(QFile::copy(kTraces + QStringLiteral("numeric.xlsx"), path));
    ChannelMap channels;
    channels.insert(1, plotted(1, QStringLiteral("A"), {0.0}, {2.0}));
    FileResource source;
    QSignalSpy written(&source, &FileResource::writeFinished);
    source.saveData2File(path, channels);
    QCOMPARE(written.count(), 1);
    QVERIFY(written.at(0).at(0).toBool());

    QXlsx::Document document(path);
    QVERIFY(document.isLoaded());
    QCOMPARE(document.sheetNames(), QStringList{QStringLiteral("sheet1")});
    QCOMPARE(document.read(1, 1).toString(), QStringLiteral("time(s)"));
    QCOMPARE(document.read(2, 2).toString(), QStringLiteral("2.000"));
    QCOMPARE(document.read(2, 1).toString(), QStringLiteral("0.000000000"));
}

void TestFileResource::xlsxExportReadsInOpenpyxl()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {"/usr/bin", "/usr/local/bin"});
    QProcess probe;
    if (!python.isEmpty())
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
    if (python.isEmpty() || !probe.waitForFinished(60000) || probe.exitCode() != 0)
        VELMORA_SKIP_MISSING_TOOL("python3-openpyxl is not installed");

    ChannelMap channels;
    channels.insert(1, plotted(1, QStringLiteral("U"), {0.0, 0.0002}, {1.5, -2.25}));
    FileResource source;
    const QString path = m_dir->filePath(QStringLiteral("trace.xlsx"));
    source.saveData2File(path, channels);

    QProcess process;
    process.start(python, {QStringLiteral("-c"),
                           QStringLiteral("import sys, openpyxl\n"
                                          "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                          "ws = wb.worksheets[0]\n"
                                          "print(wb.sheetnames, ws['A1'].value, ws['B1'].value, ws['A3'].value,"
                                          " ws['B3'].value, ws['B3'].number_format)"),
                           path});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
             QStringLiteral("['sheet1'] time(s) U 0.000200000 -2.250 0"));
}

void TestFileResource::importFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("channels");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("times");
    QTest::addColumn<QString>("firstValues");

    QTest::newRow("worked example") << "example.csv" << "1=1:Channel1 2=2:Channel2" << 5000
                                    << "0 0.0002" << "1 1.25";
    QTest::newRow("no final line end") << "example_no_final_crlf.csv" << "1=1:Channel1 2=2:Channel2" << 5000
                                       << "0 0.0002" << "1 1.25";
    QTest::newRow("byte-order mark") << "example_bom.csv" << "1=1:Channel1 2=2:Channel2" << 5000
                                     << "0 0.0002" << "1 1.25";
    // Title line and data lines without time: made-up stamps (i - timed) / f.
    QTest::newRow("sample time 200") << "sample_time_200.csv" << "1=1:U 2=2:I" << 5000
                                     << "0.0002 0.0004 0.0006 0.0008" << "1 3 5";
    QTest::newRow("sample time 62.5") << "sample_time_62_5.csv" << "1=1:U" << 16000
                                      << "6.25e-05 0.000125 0.0001875" << "1 2";
    QTest::newRow("sample time 0 keeps the frequency") << "sample_time_zero.csv" << "1=1:U" << 5000
                                                       << "0.0002 0.0004 0.0006" << "1 2";
    QTest::newRow("numeric title") << "title_123.csv" << "2=2:Speed" << 5000 << "0 0.1" << "2 4";
    QTest::newRow("line without comma") << "line_without_comma.csv" << "1=1:A" << 5000 << "0 0.1" << "1 2";
    QTest::newRow("id gap") << "id_gap.csv" << "2=2:B" << 5000 << "0 0.1" << "2 4";
    QTest::newRow("empty data field") << "empty_field.csv" << "1=1:A 2=2:B" << 5000 << "0 0.1 0.2"
                                      << "1 nan 5";
    QTest::newRow("GB18030") << "gb18030.csv" << QStringLiteral("1=1:电机速度") << 5000 << "0" << "1.5";
    QTest::newRow("xlsx numeric cells") << "numeric.xlsx" << "1=1:U 2=2:I" << 5000 << "0 0.0002"
                                        << "1.5 1.25";
    QTest::newRow("xlsx empty B1") << "empty_b1.xlsx" << "1=1:Channel3 2=2:I" << 5000 << "0" << "1";
    // Used range B2:C3 read from A1 as A1:B2: B1 is empty, the word in B2
    // reads as 0.
    QTest::newRow("xlsx used range from B2") << "from_b2.xlsx" << "1=1:Channel3" << 5000 << "0.0002 0.0004"
                                            << "0";
    QTest::newRow("xlsx far-apart cells") << "far_apart.xlsx" << "1=1:U" << 5000 << "far" << "1 7";
    QTest::newRow("xlsx sample time, words") << "sample_time.xlsx" << "1=1:U" << 5000
                                             << "0.0002 0.0004 0.0006" << "1 0 3";
}

void TestFileResource::importFile()
{
    QFETCH(QString, file);
    QFETCH(QString, channels);
    QFETCH(int, frequency);
    QFETCH(QString, times);
    QFETCH(QString, firstValues);

    FileResource source;
    QSignalSpy read(&source, &FileResource::readFinished);
    source.setDataFile(kTraces + file);
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.at(0).at(0).toBool(), true);
    QCOMPARE(describeChannels(source.getChannelMap()), channels);
    QCOMPARE(source.getFrequency(), frequency);
    const SampleBufferMap containers = source.getContainerValue();
    QCOMPARE(containers.keys(), source.getChannelMap().keys());
    const SampleBuffer first = containers.first();
    if (times == QLatin1String("far")) {
        // Only the present cells are visited; every row up to the last one
        // still gets its time stamp.
        QCOMPARE(first->first.size(), 1048575); // A1 is a title
        QCOMPARE(first->first.at(0), 0.0);
        QCOMPARE(first->first.last(), (1048576 - 2) / 5000.0);
    } else {
        QCOMPARE(describeVector(first->first), times);
    }
    QCOMPARE(describeVector(first->second), firstValues);
    for (auto it = source.getChannelMap().cbegin(); it != source.getChannelMap().cend(); ++it)
        QCOMPARE(it.value()->hColor(), lineColorForId(it.key()));
}

void TestFileResource::importFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing csv") << QStringLiteral("/nonexistent/trace.csv");
    QTest::newRow("missing xlsx") << QStringLiteral("/nonexistent/trace.xlsx");
    QTest::newRow("other suffix") << kTraces + QStringLiteral("make_traces.py");
    QTest::newRow("csv named xlsx") << QStringLiteral("csv-as-xlsx");
}

void TestFileResource::importFailures()
{
    QFETCH(QString, path);
    if (path == QLatin1String("csv-as-xlsx")) {
        path = m_dir->filePath(QStringLiteral("text.xlsx"));
        QVERIFY(QFile::copy(kTraces + QStringLiteral("example.csv"), path));
    }
    FileResource source;
    QSignalSpy read(&source, &FileResource::readFinished);
    source.setDataFile(path);
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.at(0).at(0).toBool(), false);
    QVERIFY(source.getChannelMap().isEmpty());
    QVERIFY(source.getContainerValue().isEmpty());
}

void TestFileResource::importKeepsRangesOfDroppedChannels()
{
    FileResource source;
    source.setDataFile(kTraces + QStringLiteral("example.csv"));
    source.getChannelMap().value(2)->setYRange(QCPRange(-3, 7));
    QSignalSpy read(&source, &FileResource::readFinished);
    source.setDataFile(QString());
    QCOMPARE(read.count(), 0);
    QVERIFY(source.getChannelMap().isEmpty());
    QCOMPARE(source.getFileRangeMap().value(2), QCPRange(-3, 7));
    QCOMPARE(source.getImportFilePath(), QString());
}

void TestFileResource::sampleTimeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("frequency");
    QTest::newRow("200 us") << "sample time: 200us" << true << 5000;
    QTest::newRow("62.5 us") << "sample time 62.5" << true << 16000;
    QTest::newRow("zero") << "sample time 0" << false << 0;
    QTest::newRow("no number") << "sample time" << false << 0;
    QTest::newRow("two seconds") << "sample time 2000000" << false << 0;
    QTest::newRow("too many digits") << "sample time 99999999999999999999" << false << 0;
}

void TestFileResource::sampleTimeText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, frequency);
    bool result = !ok;
    QCOMPARE(FileResource::frequencyFromSampleTime(text, result), frequency);
    QCOMPARE(result, ok);

    bool digits = false;
    QCOMPARE(FileResource::getIntFromQString(QStringLiteral("a6b2.5"), digits), 625);
    QVERIFY(digits);
    QCOMPARE(FileResource::getIntFromQString(QStringLiteral("none"), digits), 0);
    QVERIFY(!digits);
}

void TestFileResource::importReadsNumbersAsQtDoes_data()
{
    QTest::addColumn<QString>("field");
    const char* fields[] = {"1", "-1.5", "0", "-0", "007", "3.141592653589793238", "0.1", "1e5", "1E-3",
                            "2.5e+10", "-7.25e-3", "12345678901234567890", "4.9e-324", "1.7976931348623157e308",
                            "1e400", "1e-400", "+2", ".5", "5.", "-.5", "1e", "1e+", "--1", "1.2.3", " 3",
                            "3 ", "0x10", "inf", "-inf", "nan", "1_000", "Speed"};
    for (const char* field : fields)
        QTest::newRow(field) << QString::fromLatin1(field);
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0661");
    QTest::newRow("fullwidth digit") << QStringLiteral("\uFF11");
}

// A field is a number exactly when Qt reads it as one, with Qt's value;
// otherwise its line is a title line and the field names the channel.
void TestFileResource::importReadsNumbersAsQtDoes()
{
    QFETCH(QString, field);
    const QString path = m_dir->filePath(QStringLiteral("numbers.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((QStringLiteral("time,C\r\n0,") + field + QStringLiteral("\r\n0.1,2\r\n")).toUtf8());
    }
    bool number = false;
    const double value = field.toDouble(&number);
    FileResource source;
    source.setDataFile(path);
    const SampleBufferMap containers = source.getContainerValue();
    QCOMPARE(containers.keys(), QList<int>{1});
    const QVector<double> values = containers.value(1)->second;
    if (number) {
        QCOMPARE(source.getChannelMap().value(1)->szParamName(), QStringLiteral("C"));
        QCOMPARE(values.size(), 2);
        if (std::isnan(value))
            QVERIFY(std::isnan(values.at(0)));
        else
            QCOMPARE(std::memcmp(&values.at(0), &value, sizeof value), 0); // the very same bits
    } else {
        QCOMPARE(source.getChannelMap().value(1)->szParamName(), field);
        QCOMPARE(values, QVector<double>{2});
    }
}

QTEST_MAIN(TestFileResource)
#include "tst_fileresource.moc"

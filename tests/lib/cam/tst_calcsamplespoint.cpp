// The cam point table and the number texts of the cam declarations.

#include "builtinstructmanager.h"
#include "calcsamplespoint.h"
#include "log/log.h"

#include "../../support/logtext.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;
using VelmoraTest::logText;

namespace {

std::shared_ptr<CamFormStructure> row(const QString& x, const QString& y, const QString& v, const QString& a,
                                      const QString& lineType)
{
    auto r = std::make_shared<CamFormStructure>();
    r->valueX = x;
    r->valueY = y;
    r->valueV = v;
    r->valueA = a;
    r->camLineType = lineType;
    return r;
}

std::shared_ptr<CamDataStructure> camOf(const QString& compileType, const QString& arrayElement,
                                        const QVector<QStringList>& rows)
{
    auto cam = std::make_shared<CamDataStructure>();
    cam->name = QStringLiteral("Cam7");
    cam->camConfig->compileType = compileType;
    cam->camConfig->arrayElement = arrayElement;
    for (const QStringList& r : rows)
        cam->addCamForm(row(r.value(0), r.value(1), r.value(2), r.value(3), r.value(4, "6")));
    return cam;
}

} // namespace

class TestCalcSamplesPoint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        BuiltInStructManager::setBuiltInStruct();
        QVERIFY(m_logDir.isValid());
        ZELLogger::initLogger(m_programName.data(), m_logDir.path());
    }

    void cleanupTestCase() { ZELLogger::shutdownLogger(); }

    void removeZero_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("trailing zeros") << "1.500" << "1.5";
        QTest::newRow("whole") << "2.0" << "2";
        QTest::newRow("point only") << "5." << "5";
        QTest::newRow("leading point") << ".25" << "0.25";
        QTest::newRow("leading zeros") << "007" << "7";
        // Texts with an exponent keep the digits their value needs.
        QTest::newRow("exponent") << "1e-5" << "0.00001";
        QTest::newRow("exponent with fraction") << "2.50E-2" << "0.025";
        QTest::newRow("positive exponent") << "1.5e3" << "1500";
        QTest::newRow("negative") << "-0.500" << "-0.5";
        QTest::newRow("no number") << "abc" << "";
        QTest::newRow("empty") << "" << "";
    }

    void removeZero()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(CalcSamplesPoint::doubleValueRemoveZero(text), result);
    }

    void formattedValues()
    {
        QCOMPARE(CalcSamplesPoint::formatValue(10), QStringLiteral("10"));
        QCOMPARE(CalcSamplesPoint::formatValue(0.5), QStringLiteral("0.5"));
        QCOMPARE(CalcSamplesPoint::formatValue(0.1), QStringLiteral("0.10000000000000001"));
    }

    // Two Line segments meeting at a row double that row with the next
    // row's velocity; rows 0 and 1 never double row 0.
    void linePairsDoubleTheirMeetingRow()
    {
        auto cam = std::make_shared<CamDataStructure>();
        cam->addCamForm(row("0", "0", "1", "7", "1"));
        cam->addCamForm(row("90", "45", "2", "8", "1"));
        cam->addCamForm(row("180", "90", "3", "9", "1"));
        std::vector<double> table;
        CalcSamplesPoint::getCamTableData(cam, table);
        QCOMPARE(table, (std::vector<double>{0, 0, 1, 7, 90, 45, 2, 8, 90, 45, 3, 8, 180, 90, 3, 9}));
        QCOMPARE(CalcSamplesPoint::getCamTableDataItemCount(cam), 4);
        QCOMPARE(CalcSamplesPoint::getCamTableDataItemCount(nullptr), 0);
        std::vector<double> untouched{1};
        CalcSamplesPoint::getCamTableData(nullptr, untouched);
        QCOMPARE(untouched, std::vector<double>{1});
    }

    void typeTexts_data()
    {
        QTest::addColumn<QString>("compileType");
        QTest::addColumn<QString>("arrayElement");
        QTest::addColumn<QString>("tableType");
        QTest::addColumn<QString>("segmentType");
        QTest::addColumn<QString>("segmentValue");
        QTest::newRow("points") << "0" << "256" << "ARRAY[0..1] OF HaldenMC_CamXyva"
                                << "ARRAY[0..1] OF HaldenMC_Cam_Segment_Type" << "[POLY5,POLY5]";
        QTest::newRow("array") << "1" << "256" << "ARRAY[0..255] OF LREAL"
                               << "ARRAY[0..255] OF HaldenMC_Cam_Segment_Type" << "";
        QTest::newRow("two columns") << "2" << "3" << "ARRAY[0..2,0..1] OF LREAL"
                                     << "ARRAY[0..2] OF HaldenMC_Cam_Segment_Type" << "[POLY5,POLY5,POLY5]";
        QTest::newRow("no elements") << "1" << "0" << "ARRAY[0..-1] OF LREAL"
                                     << "ARRAY[0..-1] OF HaldenMC_Cam_Segment_Type" << "[]";
        QTest::newRow("unknown format") << "3" << "3" << "" << "" << "";
    }

    void typeTexts()
    {
        QFETCH(QString, compileType);
        QFETCH(QString, arrayElement);
        QFETCH(QString, tableType);
        QFETCH(QString, segmentType);
        QFETCH(QString, segmentValue);
        auto cam = std::make_shared<CamDataStructure>();
        cam->camConfig->compileType = compileType;
        cam->camConfig->arrayElement = arrayElement;
        cam->addCamForm(row("0", "0", "0", "0", "2"));
        cam->addCamForm(row("360", "10", "0", "0", "2"));
        QCOMPARE(CalcSamplesPoint::getCamTableDataType(cam), tableType);
        QCOMPARE(CalcSamplesPoint::getSegmentTypeDataType(cam), segmentType);
        if (!segmentValue.isEmpty())
            QCOMPARE(CalcSamplesPoint::getSegmentTypeDataValue(cam), segmentValue);
        QVERIFY(CalcSamplesPoint::getTappetDataType(cam).isEmpty());
        QVERIFY(CalcSamplesPoint::getCamTableDataType(nullptr).isEmpty());
    }

    void pointTableValue()
    {
        auto cam = std::make_shared<CamDataStructure>();
        QCOMPARE(CalcSamplesPoint::getCamTableDataValue(cam), QStringLiteral("[]"));
        cam->addCamForm(row("0", "10", "0.5", "0", "2"));
        QCOMPARE(CalcSamplesPoint::getCamTableDataValue(cam), QStringLiteral("[(x := 0,y := 10,v := 0.5,a := 0)]"));
        // Without the built-in point structure there is no value.
        const auto saved = INTERNALSTRUCT;
        INTERNALSTRUCT.erase("HALDENMC_CAMXYVA");
        QVERIFY(CalcSamplesPoint::getCamTableDataValue(cam).isEmpty());
        INTERNALSTRUCT = saved;
        // One row is no cam to sample.
        cam->camConfig->compileType = "1";
        QVERIFY(CalcSamplesPoint::getCamTableDataValue(cam).isEmpty());
    }

    void samplingResults()
    {
        std::vector<double> samples{1}, limits{1};
        QCOMPARE(CalcSamplesPoint::CalcCamSamplesPoint(nullptr, 10, samples, limits), -1);
        auto cam = camOf("1", "256", {{"0", "0", "0", "0"}});
        QCOMPARE(CalcSamplesPoint::CalcCamSamplesPoint(cam, 10, samples, limits), -1);
        QCOMPARE(CalcSamplesPoint::CalcCamSamplesPoint(cam, 10, samples, limits, 0), -1);
        QCOMPARE(samples, std::vector<double>{1});

        cam = camOf("1", "256", {{"0", "0", "0", "0"}, {"360", "100", "0", "0"}});
        QCOMPARE(CalcSamplesPoint::CalcCamSamplesPoint(cam, 5, samples, limits), 0);
        QCOMPARE(samples.size(), size_t(25));
        QCOMPARE(limits.size(), size_t(4));
        QCOMPARE(samples[9], 100.0);
        QCOMPARE(CalcSamplesPoint::CalcCamSamplesPoint(cam, 1, samples, limits, 2), 5);
        // Too many samples are refused before anything is allocated.
        samples = {1};
        QCOMPARE(CalcSamplesPoint::CalcCamSamplesPoint(cam, 2000000000, samples, limits), 6);
        QCOMPARE(CalcSamplesPoint::CalcCamSamplesPoint(cam, 2000000000, samples, limits, 0), 6);
        QCOMPARE(samples, std::vector<double>{1});

        // Third degree: the y values only, whole numbers, limits not computed.
        QCOMPARE(CalcSamplesPoint::CalcCamSamplesPoint(cam, 4, samples, limits, 0), 0);
        QCOMPARE(samples.size(), size_t(8));
        QCOMPARE(std::vector<double>(samples.begin(), samples.begin() + 4), (std::vector<double>{0, 90, 180, 270}));
        QCOMPARE(samples[4], 0.0);
        QCOMPARE(samples[5], 15.0); // 15.625 truncated
        QCOMPARE(samples[7], 84.0); // 84.375 truncated
        QCOMPARE(limits, std::vector<double>(4, 0.0));
        // More rows than the spline holds.
        auto big = camOf("1", "256", {});
        for (int i = 0; i < 721; ++i)
            big->addCamForm(row(QString::number(i), "1", "0", "0", "6"));
        QCOMPARE(CalcSamplesPoint::CalcCamSamplesPoint(big, 4, samples, limits, 0), -1);
    }

    void arrayFormatValues()
    {
        auto cam = camOf("1", "256", {{"0", "0", "0", "0"}, {"360", "100", "0", "0"}});
        QCOMPARE(CalcSamplesPoint::getCamTableDataType(cam), QStringLiteral("ARRAY[0..255] OF LREAL"));
        QString error = QStringLiteral("stale");
        const QStringList items = CalcSamplesPoint::getCamTableDataValue(cam, error).mid(1).chopped(1).split(',');
        QVERIFY(error.isEmpty());
        QCOMPARE(items.size(), 256);
        QCOMPARE(items.first(), QStringLiteral("0"));
        QCOMPARE(items.last(), QStringLiteral("100"));
        std::vector<double> samples, limits;
        QCOMPARE(CalcSamplesPoint::CalcCamSamplesPoint(cam, 256, samples, limits), 0);
        QCOMPARE(samples[1], 360.0 / 255);
        QCOMPARE(items.at(1), CalcSamplesPoint::formatValue(samples[257]));

        cam->camConfig->compileType = "2";
        cam->camConfig->arrayElement = "3";
        QCOMPARE(CalcSamplesPoint::getCamTableDataType(cam), QStringLiteral("ARRAY[0..2,0..1] OF LREAL"));
        QCOMPARE(CalcSamplesPoint::CalcCamSamplesPoint(cam, 3, samples, limits), 0);
        QCOMPARE(CalcSamplesPoint::getCamTableDataValue(cam),
                 QStringLiteral("[0,0,180,%1,360,100]").arg(CalcSamplesPoint::formatValue(samples[4])));
        QVERIFY(std::fabs(samples[4] - 50) < 1e-9);
    }

    // A cam that cannot be sampled gets no initial value: the log keeps its
    // line and the build gets an error naming the cam.
    void arrayFormatFailures_data()
    {
        QTest::addColumn<QString>("arrayElement");
        QTest::addColumn<QString>("masterEnd");
        QTest::addColumn<QString>("secondX");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("type");
        QTest::newRow("one element") << "1" << "360" << "360" << 5 << "ARRAY[0..0] OF LREAL";
        QTest::newRow("decreasing x") << "16" << "360" << "-10" << 1 << "ARRAY[0..15] OF LREAL";
        QTest::newRow("master end past last point") << "16" << "720" << "360" << 7 << "ARRAY[0..15] OF LREAL";
        QTest::newRow("more than an INT") << "2000000000" << "360" << "360" << 6
                                          << "ARRAY[0..1999999999] OF LREAL";
    }

    void arrayFormatFailures()
    {
        QFETCH(QString, arrayElement);
        QFETCH(QString, masterEnd);
        QFETCH(QString, secondX);
        QFETCH(int, code);
        auto cam = camOf("1", arrayElement, {{"0", "0", "0", "0"}, {secondX, "100", "0", "0"}});
        cam->camConfig->masterEndPos = masterEnd;
        QString error;
        QVERIFY(CalcSamplesPoint::getCamTableDataValue(cam, error).isEmpty());
        QVERIFY2(error.contains(QStringLiteral("Cam7")), qPrintable(error));
        QTEST(CalcSamplesPoint::getCamTableDataType(cam), "type");
        const QString line = QStringLiteral("Cam Interface Error(name : Cam7, errorID : %1)").arg(code);
        QTRY_VERIFY(logText(m_logDir.path()).contains(line));
        if (code == 6)
            QVERIFY(CalcSamplesPoint::getSegmentTypeDataValue(cam).isEmpty());
    }

private:
    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("tst_calcsamplespoint");
};

QTEST_GUILESS_MAIN(TestCalcSamplesPoint)
#include "tst_calcsamplespoint.moc"

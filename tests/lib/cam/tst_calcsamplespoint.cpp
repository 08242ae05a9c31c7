// The cam point table and the number texts of the cam declarations.

#include "builtinstructmanager.h"
#include "calcsamplespoint.h"

#include <QtTest>

using namespace ZELStudio;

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

} // namespace

class TestCalcSamplesPoint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuiltInStructManager::setBuiltInStruct(); }

    void removeZero_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("trailing zeros") << "1.500" << "1.5";
        QTest::newRow("whole") << "2.0" << "2";
        QTest::newRow("point only") << "5." << "5";
        QTest::newRow("leading point") << ".25" << "0.25";
        QTest::newRow("leading zeros") << "007" << "7";
        QTest::newRow("exponent") << "1e-5" << "0";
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
        // The sampled formats need the sampler, which this build lacks.
        cam->camConfig->compileType = "1";
        QVERIFY(CalcSamplesPoint::getCamTableDataValue(cam).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCalcSamplesPoint)
#include "tst_calcsamplespoint.moc"

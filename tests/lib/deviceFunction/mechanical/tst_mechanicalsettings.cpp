// The scan settings page and the PRB settings page: what they derive from
// the frequency range and the drive's minimum sampling cycle time, the
// rates they give the views, and when they signal a new smoothing level.

#include "drivefunctiontestsupport.h"
#include "mechanicalanalysisparamconfig.h"
#include "mechanicalanalysisparamconfig2.h"

#include "base/globalsignalmanager.h"
#include "qsingleton.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <memory>

using namespace ZELStudio;

namespace {

QString S()
{
    return MechanicalAnalysisParamConfigBase::kSection();
}

QString fixture(const char* model)
{
    return QStringLiteral(VELMORA_MECHANICAL_DATA_DIR "/devices/Servo/") + QLatin1String(model)
           + QStringLiteral("/1.0/device.xml");
}

template <class Page>
struct Fixture {
    QString device;
    std::shared_ptr<HardwareConfiguration> hw;
    std::unique_ptr<Page> page;

    explicit Fixture(const char* model)
    {
        hw = DriveTest::addDescription(fixture(model), device);
        if (!hw)
            return;
        page = std::make_unique<Page>(hw);
        page->setDeviceName(device);
        page->loadData();
    }
    QString value(const QString& section, const QString& id) const { return page->getParameterValue(section, id); }
    QString value(const QString& id) const { return value(S(), id); }
    QString divisor() const { return value(QStringLiteral("TraceParameter"), QStringLiteral("TriggerSamplingFrequency")); }
    template <class W>
    W* child(const char* name) const
    {
        return page->template findChild<W*>(QLatin1String(name));
    }
    void choose(const char* combo, const QString& optionText)
    {
        auto* box = child<QComboBox>(combo);
        const int index = box->findText(optionText);
        QVERIFY2(index >= 0, qPrintable(optionText));
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    void cycleTime(const QString& text) { emit QSingleton<GlobalSignalManager>::getInstance()->updateSampleMinCycleTimeSignal(device, text); }
};

} // namespace

class TestMechanicalSettings : public QObject
{
    Q_OBJECT
private slots:
    void scanLoadDerivesFromTheDescription();
    void scanFrequencies_data();
    void scanFrequencies();
    void scanCycleTimeOfAnotherDevice();
    void scanCurrentRowTruncatesTheSlider();
    void scanSmoothingSignals();
    void scanModeShowsRows();
    void prbLoadAndGap();
    void prbFrequencies_data();
    void prbFrequencies();
    void prbSmoothingIsScaled();
    void prbDecimalRows();
};

void TestMechanicalSettings::scanLoadDerivesFromTheDescription()
{
    Fixture<MechanicalAnalysisParamConfig> f("MA-SCAN");
    QVERIFY(f.page);
    QCOMPARE(f.page->getCycleTime(), QStringLiteral("62.5"));
    // 1000 Hz at 62.5 µs: 16 cycles a period, the scope takes every fourth.
    QCOMPARE(f.divisor(), QStringLiteral("4"));
    QCOMPARE(f.page->getFrequency(), 4000);
    QCOMPARE(f.value("StartFrequency"), QStringLiteral("0"));
    QCOMPARE(f.value("EndFrequency"), QStringLiteral("1000"));
    QCOMPARE(f.page->getCurrentDecimalPoint(), 2);
    QCOMPARE(f.child<QLabel>("labelCurrentRange")->text(), QStringLiteral("(0.00~300.00)"));
    QCOMPARE(f.child<QLabel>("labelOffsetRange")->text(), QStringLiteral("(-100~100)"));
    QCOMPARE(f.child<QSlider>("horizontalSliderCurrent")->value(), 125);
    QCOMPARE(f.child<QSlider>("horizontalSliderSmoothLevel")->pageStep(), 0);
}

void TestMechanicalSettings::scanFrequencies_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("frequency");
    QTest::newRow("range 10-500 at 62.5") << "10-500Hz" << "62.5" << "10" << "500" << "8" << 2000;
    QTest::newRow("1000 at 41.66 halves") << "1000Hz" << "41.66" << "0" << "1000" << "12" << 2000;
    QTest::newRow("1000 at 41.667 halves") << "1000Hz" << "41.667" << "0" << "1000" << "12" << 2000;
    QTest::newRow("1000 at 41.6600 quarters") << "1000Hz" << "41.6600" << "0" << "1000" << "6" << 4001;
    QTest::newRow("three parts at 125") << "1-2-3Hz" << "125" << "0" << "3000" << "0" << 0;
}

void TestMechanicalSettings::scanFrequencies()
{
    QFETCH(QString, option);
    QFETCH(QString, cycle);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, divisor);
    QFETCH(int, frequency);
    Fixture<MechanicalAnalysisParamConfig> f("MA-SCAN");
    QVERIFY(f.page);
    f.choose("comboBoxFreqRange", option);
    f.cycleTime(cycle);
    QCOMPARE(f.value("StartFrequency"), start);
    QCOMPARE(f.value("EndFrequency"), end);
    QCOMPARE(f.divisor(), divisor);
    if (frequency > 0)
        QCOMPARE(f.page->getFrequency(), frequency);
}

void TestMechanicalSettings::scanCycleTimeOfAnotherDevice()
{
    Fixture<MechanicalAnalysisParamConfig> f("MA-SCAN");
    QVERIFY(f.page);
    emit QSingleton<GlobalSignalManager>::getInstance()->updateSampleMinCycleTimeSignal(QStringLiteral("elsewhere"),
                                                                                       QStringLiteral("41.66"));
    QCOMPARE(f.page->getCycleTime(), QStringLiteral("62.5"));
    QCOMPARE(f.divisor(), QStringLiteral("4"));
    emit QSingleton<GlobalSignalManager>::getInstance()->updateSampleMinCycleTimeSignal(f.device.toUpper(),
                                                                                       QStringLiteral("41.66"));
    QCOMPARE(f.divisor(), QStringLiteral("12"));
    // Choosing the option already cached recomputes nothing.
    f.page->modifyParameterValue(QStringLiteral("TraceParameter"), QStringLiteral("TriggerSamplingFrequency"),
                                 QStringLiteral("99"));
    f.choose("comboBoxFreqRange", QStringLiteral("1000Hz"));
    QCOMPARE(f.divisor(), QStringLiteral("99"));
}

void TestMechanicalSettings::scanCurrentRowTruncatesTheSlider()
{
    Fixture<MechanicalAnalysisParamConfig> f("MA-SCAN");
    QVERIFY(f.page);
    auto* box = f.child<QDoubleSpinBox>("spinBoxCurrent");
    box->setValue(0.29);
    emit box->editingFinished();
    QCOMPARE(f.value("Current"), QStringLiteral("0.29"));
    QCOMPARE(f.child<QSlider>("horizontalSliderCurrent")->value(), 28);
}

void TestMechanicalSettings::scanSmoothingSignals()
{
    Fixture<MechanicalAnalysisParamConfig> f("MA-SCAN");
    QVERIFY(f.page);
    QSignalSpy spy(f.page.get(), &MechanicalAnalysisParamConfigBase::changeSmoothLevelSignal);
    f.page->loadData();
    QCOMPARE(spy.size(), 0);

    auto* box = f.child<QSpinBox>("spinBoxSmoothLevel");
    box->setValue(7);
    emit box->editingFinished();
    emit box->editingFinished();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 7);
    QCOMPARE(f.page->getSmoothLevel(), 7);
    QCOMPARE(f.child<QSlider>("horizontalSliderSmoothLevel")->value(), 7);

    // A drag that ends where it began signals nothing, though the cache
    // followed it.
    auto* slider = f.child<QSlider>("horizontalSliderSmoothLevel");
    emit slider->sliderPressed();
    emit slider->sliderMoved(9);
    QCOMPARE(f.value("SmoothLevel"), QStringLiteral("9"));
    emit slider->sliderMoved(7);
    emit slider->sliderReleased();
    QCOMPARE(spy.size(), 1);
    emit slider->sliderPressed();
    emit slider->sliderMoved(12);
    emit slider->sliderReleased();
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 12);
}

void TestMechanicalSettings::scanModeShowsRows()
{
    Fixture<MechanicalAnalysisParamConfig> f("MA-SCAN");
    QVERIFY(f.page);
    auto* current = f.child<QLabel>("labelCurrent");
    auto* velocity = f.child<QLabel>("labelAmplitude");
    QVERIFY(!current->isVisibleTo(f.page.get()));
    QVERIFY(velocity->isVisibleTo(f.page.get()));
    f.choose("comboBoxMode", QStringLiteral("Current"));
    QCOMPARE(f.value("AnalyzeMode"), QStringLiteral("1"));
    QVERIFY(f.page->isCurrentMode());
    QVERIFY(current->isVisibleTo(f.page.get()));
    QVERIFY(!velocity->isVisibleTo(f.page.get()));
    // A value without an entry in the option type shows the velocity rows.
    f.choose("comboBoxMode", QStringLiteral("Other"));
    QVERIFY(!current->isVisibleTo(f.page.get()));
}

void TestMechanicalSettings::prbLoadAndGap()
{
    Fixture<MechanicalAnalysisParamConfig2> f("MA-SCAN-LC");
    QVERIFY(f.page);
    QCOMPARE(f.page->getCycleTime(), QStringLiteral("125"));
    QCOMPARE(f.value("PRBOutputGap"), QStringLiteral("8"));
    QCOMPARE(f.page->getFrequency(), 2000);
    QCOMPARE(f.page->getSampleFrequency(), 2000);
    // Only the output gap is derived.
    QCOMPARE(f.value("StartFrequency"), QStringLiteral("0"));
    QCOMPARE(f.value("EndFrequency"), QStringLiteral("0"));
    QCOMPARE(f.divisor(), QStringLiteral("4"));
}

void TestMechanicalSettings::prbFrequencies_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("gap");
    QTest::addColumn<int>("frequency");
    QTest::newRow("1000 at 41.66") << "1000Hz" << "41.66" << "24" << 2000;
    QTest::newRow("500 at 125") << "10-500Hz" << "125" << "16" << 1000;
}

void TestMechanicalSettings::prbFrequencies()
{
    QFETCH(QString, option);
    QFETCH(QString, cycle);
    QFETCH(QString, gap);
    QFETCH(int, frequency);
    Fixture<MechanicalAnalysisParamConfig2> f("MA-SCAN-LC");
    QVERIFY(f.page);
    f.choose("comboBoxFreqRange", option);
    f.cycleTime(cycle);
    QCOMPARE(f.value("PRBOutputGap"), gap);
    QCOMPARE(f.page->getFrequency(), frequency);
    // An odd gap loses its remainder: 9 gives what 8 gives.
    if (gap == QLatin1String("16")) {
        f.page->modifyParameterValue(S(), QStringLiteral("PRBOutputGap"), QStringLiteral("8"));
        const int eight = f.page->getFrequency();
        f.page->modifyParameterValue(S(), QStringLiteral("PRBOutputGap"), QStringLiteral("9"));
        QCOMPARE(f.page->getFrequency(), eight);
    }
}

void TestMechanicalSettings::prbSmoothingIsScaled()
{
    Fixture<MechanicalAnalysisParamConfig2> f("MA-SCAN-LC");
    QVERIFY(f.page);
    QCOMPARE(f.page->getSmoothLevel(), 24);
    QSignalSpy spy(f.page.get(), &MechanicalAnalysisParamConfigBase::changeSmoothLevelSignal);
    auto* box = f.child<QDoubleSpinBox>("doubleSpinBoxSmoothLevel");
    QCOMPARE(box->decimals(), 1);
    box->setValue(2.5);
    emit box->editingFinished();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 25);
    QCOMPARE(f.page->getSmoothLevel(), 25);
    QCOMPARE(f.value("SmoothLevel"), QStringLiteral("2.5"));
    auto* slider = f.child<QSlider>("horizontalSliderSmoothLevel");
    emit slider->sliderPressed();
    emit slider->sliderReleased();
    QCOMPARE(spy.size(), 1);
}

void TestMechanicalSettings::prbDecimalRows()
{
    Fixture<MechanicalAnalysisParamConfig2> f("MA-SCAN-LC");
    QVERIFY(f.page);
    auto* box = f.child<QDoubleSpinBox>("spinBoxCurrent");
    auto* slider = f.child<QSlider>("horizontalSliderCurrent");
    box->setValue(0.29);
    emit box->editingFinished();
    QCOMPARE(f.value("Current"), QStringLiteral("0.29"));
    QCOMPARE(slider->value(), 29);
    // Loading cuts toward zero; its handler then finds both at 29 and
    // writes nothing.
    f.page->modifyParameterValue(S(), QStringLiteral("Current"), QStringLiteral("0.29"));
    f.page->loadData();
    QCOMPARE(slider->value(), 28);
    QCOMPARE(f.value("Current"), QStringLiteral("0.29"));
    emit slider->sliderMoved(150);
    QCOMPARE(f.value("Current"), QStringLiteral("1.50"));
    QCOMPARE(box->value(), 1.5);
}

QTEST_MAIN(TestMechanicalSettings)
#include "tst_mechanicalsettings.moc"

// The mechanical analysis entry and the page of function version 0: which
// page a connector gets, the recorded files it reads, and what it plots.

#include "basemechanicalcharacteristicsanalysisview.h"
#include "customplotwidget.h"
#include "drivefunctiontestsupport.h"
#include "mechanicalcharacteristicsanalysisfunctionview.h"

#include "connector.h"
#include "debugmanager.h"
#include "devicelistmanager.h"
#include "qsingleton.h"
#include "statemachine.h"
#include "xlsxdocument.h"

#include <qcustomplot.h>

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace ZELStudio;

namespace {

using Page = MechanicalCharacteristicsAnalysisFunctionView;

bool installFunctions()
{
    static const bool installed = [] {
        auto* catalogue = QSingleton<DeviceListManager>::getInstance();
        for (const char* version : {"0", "abc", "3", "1", "2"}) {
            if (!catalogue->parseDeviceDescribeFile(
                    QStringLiteral(VELMORA_MECHANICAL_DATA_DIR "/devices/Functions/MA-FN/%1/device.xml")
                        .arg(QLatin1String(version))))
                return false;
        }
        return true;
    }();
    return installed;
}

std::shared_ptr<Connector> analysisConnector(const QString& version, const QString& strexplicit = "true",
                                             const QString& moduleType = "60016")
{
    auto result = std::make_shared<Connector>();
    result->moduleType = moduleType;
    result->strexplicit = strexplicit;
    result->slotData->type = QStringLiteral("60016");
    result->slotData->id = QStringLiteral("MA-FN");
    result->slotData->version = version;
    return result;
}

// Input a broadband series, output twice the input.
QByteArray csvRecording(int rows, const QByteArray& lineEnd = "\r\n")
{
    QByteArray out = "in,out" + lineEnd;
    for (int i = 0; i < rows; ++i) {
        const int v = (i * 7919) % 2001 - 1000;
        out += QByteArray::number(v) + ',' + QByteArray::number(2 * v) + lineEnd;
    }
    return out;
}

class OfflineCountingPage : public Page
{
public:
    using Page::Page;
    void onlineState() override { ++online; }
    void offlineState() override { ++offline; }
    int online = 0;
    int offline = 0;
};

} // namespace

class TestMechanicalPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pageByConnector_data();
    void pageByConnector();
    void nodeVisibility_data();
    void nodeVisibility();
    void bootModeOnlineIsOffline();
    void csvReader_data();
    void csvReader();
    void workbookReader();
    void tooFewSamplesWarns();
    void responseOf1024Rows();
    void longFileIsCutWithATip();
    void axisRange();
    void unreadableFileLeavesPlots();

private:
    std::shared_ptr<HardwareConfiguration> m_servo;
    QTemporaryDir m_dir;
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }
};

void TestMechanicalPage::initTestCase()
{
    QVERIFY(installFunctions());
    m_servo = DriveTest::loadServo(QStringLiteral("VT-SERVO"));
    QVERIFY(m_servo);
}

void TestMechanicalPage::pageByConnector_data()
{
    QTest::addColumn<QString>("moduleType");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("page");
    QTest::newRow("version 0") << "60016" << "0" << "MechanicalCharacteristicsAnalysisFunctionView";
    QTest::newRow("version abc") << "60016" << "abc" << "MechanicalCharacteristicsAnalysisFunctionView";
    QTest::newRow("version 1") << "60016" << "1" << "MechanicalCharacteristicsAnalysisFunctionView1";
    QTest::newRow("version 2") << "60016" << "2" << "MechanicalCharacteristicsAnalysisFunctionView2";
    QTest::newRow("version 3") << "60016" << "3" << "";
    QTest::newRow("empty version") << "60016" << "" << "";
    QTest::newRow("other function") << "60004" << "0" << "";
}

void TestMechanicalPage::pageByConnector()
{
    QFETCH(QString, moduleType);
    QFETCH(QString, version);
    QFETCH(QString, page);
    QWidget parent;
    auto* view = BaseMechanicalCharacteristicsAnalysisView::getMechanicalCharacteristicsAnalysisFunctionView(
        QStringLiteral("d"), m_servo, analysisConnector(version, "true", moduleType), &parent);
    QCOMPARE(view != nullptr, !page.isEmpty());
    if (view) {
        QCOMPARE(QString::fromLatin1(view->metaObject()->className()), QStringLiteral("ZELStudio::") + page);
        QCOMPARE(view->parent(), &parent);
    }
    QVERIFY(!BaseMechanicalCharacteristicsAnalysisView::getMechanicalCharacteristicsAnalysisFunctionView(
        QStringLiteral("d"), nullptr, analysisConnector(version), &parent));
}

void TestMechanicalPage::nodeVisibility_data()
{
    QTest::addColumn<QString>("strexplicit");
    QTest::addColumn<bool>("shown");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("yes") << "yes" << false;
}

void TestMechanicalPage::nodeVisibility()
{
    QFETCH(QString, strexplicit);
    QFETCH(bool, shown);
    QWidget parent;
    auto* view = BaseMechanicalCharacteristicsAnalysisView::getMechanicalCharacteristicsAnalysisFunctionView(
        QStringLiteral("d"), m_servo, analysisConnector("0", strexplicit), &parent);
    QVERIFY(view);
    QCOMPARE(view->isTreeNodeIsShow(), shown);
}

void TestMechanicalPage::bootModeOnlineIsOffline()
{
    QVERIFY(ZELDebugger::StateMachine::sm_pInstance);
    OfflineCountingPage page(QStringLiteral("mech-drive"), m_servo);
    QSingleton<DebugManager>::getInstance()->setCurDeviceName("mech-drive");
    DeviceFunctionBase::setDeviceBootMode(true);
    emit ZELDebugger::StateMachine::sm_pInstance->machineEventChanged(ZELDebugger::StateMachine::Online);
    QCOMPARE(page.offline, 1);
    QCOMPARE(page.online, 0);
    DeviceFunctionBase::setDeviceBootMode(false);
    emit ZELDebugger::StateMachine::sm_pInstance->machineEventChanged(ZELDebugger::StateMachine::Online);
    QCOMPARE(page.online, 1);
}

void TestMechanicalPage::csvReader_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QVector<double>>("input");
    QTest::addColumn<QVector<double>>("output");
    QTest::newRow("fields") << QByteArray("h\r\n1.5,2.5,7\r\n1.5\r\na,b\r\n") << QVector<double>{1.5, 0}
                            << QVector<double>{2.5, 0};
    QTest::newRow("LF only") << QByteArray("h\n1,2\n3,4\n") << QVector<double>{} << QVector<double>{};
}

void TestMechanicalPage::csvReader()
{
    QFETCH(QByteArray, content);
    QFETCH(QVector<double>, input);
    QFETCH(QVector<double>, output);
    QVector<double> in;
    QVector<double> out;
    Page::readInputFile(write(QStringLiteral("r-%1.csv").arg(QTest::currentDataTag()), content), in, out);
    QCOMPARE(in, input);
    QCOMPARE(out, output);
}

void TestMechanicalPage::workbookReader()
{
    const QString path = m_dir.filePath("rec.xlsx");
    {
        QXlsx::Document book;
        QVERIFY(book.addSheet("Sheet1"));
        QVERIFY(book.write(1, 1, "in"));
        QVERIFY(book.write(1, 2, "out"));
        QVERIFY(book.write(2, 1, 1.0));
        QVERIFY(book.write(2, 2, 2.0));
        QVERIFY(book.write(3, 1, 3.0)); // no column 2: skipped
        QVERIFY(book.addSheet("Other"));
        QVERIFY(book.selectSheet("Other"));
        QVERIFY(book.write(1, 1, "x"));
        QVERIFY(book.write(2, 1, 9.0));
        QVERIFY(book.write(2, 2, 9.0));
        QVERIFY(book.addSheet("sheet1xyz"));
        QVERIFY(book.selectSheet("sheet1xyz"));
        QVERIFY(book.write(1, 1, "in"));
        QVERIFY(book.write(2, 1, 5.0));
        QVERIFY(book.write(2, 2, 6.0));
        QVERIFY(book.saveAs(path));
    }
    QVector<double> in;
    QVector<double> out;
    Page::readInputFile(path, in, out);
    QCOMPARE(in, (QVector<double>{1, 5}));
    QCOMPARE(out, (QVector<double>{2, 6}));

    // An upper-case suffix goes to the workbook reader.
    QVector<double> csvIn;
    QVector<double> csvOut;
    Page::readInputFile(write("x.CSV", csvRecording(4)), csvIn, csvOut);
    QVERIFY(csvIn.isEmpty());
    Page::readInputFile(write("old.xls", "\xD0\xCF\x11\xE0 not a zip"), csvIn, csvOut);
    QVERIFY(csvIn.isEmpty());
}

void TestMechanicalPage::tooFewSamplesWarns()
{
    Page page(QStringLiteral("d"), m_servo);
    QVector<double> in;
    QVector<double> out;
    Page::readInputFile(write("short.csv", csvRecording(1023)), in, out);
    QCOMPARE(in.size(), 1023);
    QVERIFY(!page.showResponse(in, out, Page::kSamplingFrequency));
    QMessageBox* box = page.findChild<QMessageBox*>();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("The number of files is less than 1024."));
    QCOMPARE(page.magnitudePlot()->plot()->graphCount(), 0);
    box->close();
}

void TestMechanicalPage::responseOf1024Rows()
{
    Page page(QStringLiteral("d"), m_servo);
    QVERIFY(page.findChild<QPushButton*>("pushButtonSave")->isHidden());
    QVERIFY(page.findChild<QPushButton*>("pushButtonExport")->isHidden());
    QVector<double> in;
    QVector<double> out;
    Page::readInputFile(write("ok.csv", csvRecording(1024)), in, out);
    QSignalSpy tips(&page, &BaseMechanicalCharacteristicsAnalysisView::showTimerMessageTipsSignal);
    QVERIFY(page.showResponse(in, out, Page::kSamplingFrequency));
    QVERIFY(tips.isEmpty());
    const auto data = page.magnitudePlot()->plot()->graph(0)->data();
    QCOMPARE(data->size(), 512);
    QCOMPARE(data->at(0)->key, 0.0);
    QVERIFY(std::abs(data->at(1)->key - 999.992 / 1024) < 1e-12);
    QVERIFY(std::abs(data->at(100)->value - 6.0206) < 1e-3);
    QCOMPARE(page.phasePlot()->plot()->graph(0)->data()->size(), 512);
}

void TestMechanicalPage::longFileIsCutWithATip()
{
    Page page(QStringLiteral("d"), m_servo);
    QVector<double> in;
    QVector<double> out;
    Page::readInputFile(write("long.csv", csvRecording(5000)), in, out);
    QSignalSpy tips(&page, &BaseMechanicalCharacteristicsAnalysisView::showTimerMessageTipsSignal);
    QVERIFY(page.showResponse(in, out, Page::kSamplingFrequency));
    QCOMPARE(tips.size(), 1);
    QCOMPARE(page.magnitudePlot()->plot()->graph(0)->data()->size(), 2048);

    Page::readInputFile(write("odd.csv", csvRecording(3000)), in = {}, out = {});
    QVERIFY(page.showResponse(in, out, Page::kSamplingFrequency));
    QCOMPARE(page.magnitudePlot()->plot()->graph(0)->data()->size(), 1024);
}

void TestMechanicalPage::axisRange()
{
    const double magnitudes[] = {-40.7, -3.2, -12.0};
    QCOMPARE(Page::axisRange(magnitudes, 3), qMakePair(-40.0, 0.0));
    const double phases[] = {-179.5, 12.9};
    QCOMPARE(Page::axisRange(phases, 2), qMakePair(-179.0, 12.0));
    const double withInfinity[] = {-INFINITY, 5.5, NAN};
    QCOMPARE(Page::axisRange(withInfinity, 3), qMakePair(0.0, 5.0));
}

void TestMechanicalPage::unreadableFileLeavesPlots()
{
    Page page(QStringLiteral("d"), m_servo);
    QVector<double> in;
    QVector<double> out;
    Page::readInputFile(write("first.csv", csvRecording(1024)), in, out);
    QVERIFY(page.showResponse(in, out, Page::kSamplingFrequency));
    QVector<double> none;
    QVector<double> noneOut;
    Page::readInputFile(m_dir.filePath("missing.csv"), none, noneOut);
    QVERIFY(!page.showResponse(none, noneOut, Page::kSamplingFrequency));
    QCOMPARE(page.magnitudePlot()->plot()->graph(0)->data()->size(), 512);
    QVERIFY(!page.findChild<QMessageBox*>());
}

QTEST_MAIN(TestMechanicalPage)
#include "tst_mechanicalpage.moc"

// The black box page against the simulated servo over loopback TCP and a
// pseudo-terminal: writing the configuration, clearing, and reading the
// record out of drive memory in chunks.
#include "blackboxfunctionplot.h"
#include "blackboxfunctionview.h"
#include "blackboxreadplan.h"
#include "blackboxsettingframe.h"
#include "blackboxtestsupport.h"
#include "drivefunctiontestsupport.h"

#include "apppaths.h"
#include "commcontroller.h"
#include "simrecordermodel.h"
#include "simstationregisters.h"
#include "zelconfig.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <memory>

using namespace ZELStudio;
using DeviceSim::SimRecorderModel;
using DeviceSim::SimStationRegisters;
using TarselMonitor::DeviceBase;

namespace {

constexpr quint32 kRecordAddress = 0x20001000;
constexpr uint16_t kConfigRegister = 0x4000;
constexpr uint16_t kEnableRegister = 0x400F;
constexpr uint16_t kStateRegister = 0x4020;
constexpr uint16_t kChannalRegister = 0x4100;
constexpr uint8_t kStation = 1;

QString fixture()
{
    return QStringLiteral(VELMORA_BLACKBOX_DATA_DIR "/devices/Servo/M1/1.0/device.xml");
}

QByteArray channalList(const QList<quint16>& paramNumbers)
{
    QByteArray bytes;
    for (quint16 p : paramNumbers)
        bytes += QByteArray(2, '\0') + char(p >> 8) + char(p & 0xFF);
    return bytes;
}

QByteArray ramp(int length)
{
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(char(i % 251));
    return bytes;
}

struct Bench
{
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<SimStationRegisters> registers;
    std::unique_ptr<SimRecorderModel> recorder;
    QString device;
    std::unique_ptr<BlackBoxFunctionView> page;
    QList<QPair<bool, QString>> tips;

    explicit Bench(bool serial, const QString& description = fixture())
    {
        registers = std::make_unique<SimStationRegisters>(sim.device());
        recorder = std::make_unique<SimRecorderModel>(sim.device(), *registers, 0);
        recorder->setMemoryBase(kRecordAddress);
        setState(1);
        auto hw = serial ? DriveTest::bindOverSerial(sim, description, device, kStation)
                         : DriveTest::bindOverTcp(sim, description, device, 0, DeviceBase::MODBUS_TCP);
        if (!hw)
            return;
        hw->deviceCategory = QStringLiteral("SERVO");
        page = std::make_unique<BlackBoxFunctionView>(device, hw);
        QObject::connect(page.get(), &BaseBlackBoxFunctionView::messageShown, page.get(),
                         [this](bool ok, const QString& text) { tips << qMakePair(ok, text); });
        page->loadData();
        page->onlineState();
        page->show();
    }

    void setState(uint16_t value)
    {
        for (uint8_t unit : {uint8_t(0), kStation})
            registers->setRegister(unit, kStateRegister, value);
    }

    void press(const char* button) const
    {
        QTest::mouseClick(page->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }

    void chooseMode(int value) const
    {
        auto* box = page->settingFrame()->findChild<QComboBox*>(QStringLiteral("cbbBlackBoxMode"));
        box->setCurrentIndex(box->findData(QString::number(value)));
    }

    QList<DeviceSim::RequestRecord> chunkRequests()
    {
        QList<DeviceSim::RequestRecord> out;
        for (const auto& r : sim.device().requestLog())
            if (r.modbus && r.command == 0x65)
                out << r;
        return out;
    }
};

} // namespace

class TestBlackboxPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void readPlan_data();
    void readPlan();
    void writeConfiguration_data();
    void writeConfiguration();
    void writeRefused_data();
    void writeRefused();
    void readOut_data();
    void readOut();
    void noRecord();
    void failedChunkPlotsNothing_data();
    void failedChunkPlotsNothing();
    void secondPressWarns();
    void clean();
    void pageGoesDuringReadOut();
    void refusedWithoutSending_data();
    void refusedWithoutSending();
    void deviceOutsideTheProjectHasSixteenChannals();

private:
    QTemporaryDir m_dir;
};

void TestBlackboxPage::initTestCase()
{
    QVERIFY(ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QStringLiteral("0")));
    QDir(AppPaths::userDataFile(QStringLiteral("parameter"))).removeRecursively();
    QVERIFY(BlackboxTest::writeServoWorkbook());
}

void TestBlackboxPage::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestBlackboxPage::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestBlackboxPage::readPlan_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("chunkLength");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("chunks");
    QTest::addColumn<int>("last");
    QTest::newRow("4+4+2") << 10 << 510 << 10240 << 21 << 40;
    QTest::newRow("6") << 6 << 510 << 6144 << 13 << 24;
    QTest::newRow("2") << 2 << 512 << 2048 << 4 << 512;
    QTest::newRow("32") << 32 << 512 << 32768 << 64 << 512;
    QTest::newRow("512") << 512 << 512 << 524288 << 1024 << 512;
    QTest::newRow("0 refused") << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("513 refused") << 513 << 0 << 0 << 0 << 0;
}

void TestBlackboxPage::readPlan()
{
    QFETCH(int, width);
    QFETCH(int, chunkLength);
    QFETCH(int, total);
    QFETCH(int, chunks);
    QFETCH(int, last);
    const BlackboxReadPlan plan(width);
    QCOMPARE(plan.chunkLength, chunkLength);
    QCOMPARE(plan.totalLength, total);
    QCOMPARE(plan.chunkCount(), chunks);
    QCOMPARE(plan.lastChunkLength(), last);
}

void TestBlackboxPage::writeConfiguration_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("tcp") << false;
    QTest::newRow("pty") << true;
}

void TestBlackboxPage::writeConfiguration()
{
    QFETCH(bool, serial);
    Bench bench(serial);
    QVERIFY(bench.page);
    bench.page->settingFrame()->setChannalValue(channalList({1, 2, 17}));
    QCOMPARE(bench.page->settingFrame()->getConfigChannalCount(), 3);
    bench.chooseMode(1);
    bench.registers->clearRequests();
    bench.press("btnParamSetting");
    QCOMPARE(bench.tips.last(), qMakePair(true, QStringLiteral("Operator successful")));

    const QList<SimStationRegisters::Request> requests = bench.registers->requests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(int(requests.at(0).function), 16);
    QCOMPARE(requests.at(0).count, 32);
    QCOMPARE(requests.at(0).data.left(2), QByteArray::fromHex("4100"));
    const QByteArray channals = requests.at(0).data.mid(5);
    QCOMPARE(channals, channalList({1, 2, 17}) + QByteArray(52, '\0'));
    QCOMPARE(int(requests.at(1).function), 16);
    QCOMPARE(requests.at(1).count, 16);
    QCOMPARE(requests.at(1).data.mid(5), bench.page->settingFrame()->getConfigValue());
    QCOMPARE(int(requests.at(2).function), 3);
    QCOMPARE(requests.at(2).data.left(4), QByteArray::fromHex("40200004"));
}

void TestBlackboxPage::writeRefused_data()
{
    QTest::addColumn<QByteArray>("channals");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("no channel") << QByteArray() << 1
                                << QStringList{"Please config channal first", "Operator failed"};
    QTest::newRow("condition without object") << channalList({1}) << 3
                                              << QStringList{"Please select a valid trigger parameter"};
}

void TestBlackboxPage::writeRefused()
{
    QFETCH(QByteArray, channals);
    QFETCH(int, mode);
    QFETCH(QStringList, words);
    Bench bench(false);
    QVERIFY(bench.page);
    bench.page->settingFrame()->setChannalValue(channals);
    bench.chooseMode(mode);
    bench.page->settingFrame()->findChild<QComboBox*>(QStringLiteral("cbbTriggerObject"))->setCurrentIndex(0);
    bench.registers->clearRequests();
    bench.tips.clear();
    bench.press("btnParamSetting");
    QStringList shown;
    for (const auto& tip : bench.tips) {
        QVERIFY(!tip.first);
        shown << tip.second;
    }
    QCOMPARE(shown, words);
    QVERIFY(bench.registers->requests().isEmpty());
}

void TestBlackboxPage::readOut_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QList<quint16>>("channals");
    QTest::addColumn<int>("chunks");
    QTest::addColumn<int>("chunkLength");
    QTest::addColumn<int>("last");
    QTest::newRow("tcp 4+4+2") << false << QList<quint16>{17, 43, 1} << 21 << 510 << 40;
    QTest::newRow("pty 4+4+2") << true << QList<quint16>{17, 43, 1} << 21 << 510 << 40;
    QList<quint16> sixteen;
    for (quint16 p = 1; p <= 16; ++p)
        sixteen << p;
    QTest::newRow("tcp 32 bytes") << false << sixteen << 64 << 512 << 512;
}

void TestBlackboxPage::readOut()
{
    QFETCH(bool, serial);
    QFETCH(QList<quint16>, channals);
    QFETCH(int, chunks);
    QFETCH(int, chunkLength);
    QFETCH(int, last);
    Bench bench(serial);
    QVERIFY(bench.page);
    bench.registers->setRegisters(serial ? kStation : 0, kChannalRegister,
                                  [&] {
                                      QVector<uint16_t> words(32, 0);
                                      for (int i = 0; i < channals.size(); ++i)
                                          words[2 * i + 1] = channals.at(i);
                                      return words;
                                  }());
    const int total = chunkLength * (chunks - 1) + last;
    const QByteArray record = ramp(total);
    bench.recorder->setRecording(record);
    bench.sim.device().clearRequestLog();
    bench.tips.clear();
    bench.press("btnReadBlackBoxData");
    QTRY_VERIFY_WITH_TIMEOUT(!bench.tips.isEmpty(), 60000);
    QCOMPARE(bench.tips.last(), qMakePair(true, QStringLiteral("Operator successful")));
    QVERIFY(!bench.page->isReadingData());

    const auto requests = bench.chunkRequests();
    QCOMPARE(requests.size(), chunks);
    for (int i = 0; i < chunks; ++i) {
        const QByteArray& p = requests.at(i).payload;
        QCOMPARE(p.size(), 9);
        QCOMPARE(quint8(p.at(0)), quint8(0x30));
        QCOMPARE(qFromLittleEndian<quint32>(p.constData() + 1), quint32(kRecordAddress + i * chunkLength));
        QCOMPARE(qFromLittleEndian<quint32>(p.constData() + 5), quint32(i + 1 < chunks ? chunkLength : last));
    }
    BlackboxFunctionPlot* plot = bench.page->functionPlot();
    QVERIFY(plot->graph(0));
    QCOMPARE(plot->graph(0)->data()->size(), 1024);
    // The last row's first field, as the drive stored it.
    const int width = total / 1024;
    const QByteArray lastRow = record.mid(total - width, 2);
    QCOMPARE(plot->graph(channals.size() - 1)->data()->size(), 1024);
    if (channals.first() == 1)
        QCOMPARE((plot->graph(0)->data()->constEnd() - 1)->value,
                 double(qFromLittleEndian<quint16>(lastRow.constData())));
}

void TestBlackboxPage::noRecord()
{
    Bench bench(false);
    QVERIFY(bench.page);
    bench.setState(0);
    bench.sim.device().clearRequestLog();
    bench.tips.clear();
    bench.press("btnReadBlackBoxData");
    QCOMPARE(bench.tips, (QList<QPair<bool, QString>>{{false, QStringLiteral("Black box has no record")}}));
    QVERIFY(!bench.page->isReadingData());
    QVERIFY(bench.chunkRequests().isEmpty());
}

void TestBlackboxPage::failedChunkPlotsNothing_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("bad crc") << int(DeviceSim::Fault::BadCrc);
    QTest::newRow("short reply") << int(DeviceSim::Fault::ShortReply);
}

void TestBlackboxPage::failedChunkPlotsNothing()
{
    QFETCH(int, fault);
    Bench bench(true);
    QVERIFY(bench.page);
    bench.registers->setRegisters(kStation, kChannalRegister, {0, 17, 0, 43, 0, 1});
    bench.recorder->setRecording(ramp(10240));
    bench.tips.clear();
    // The state and channel reads come first; from chunk 3 on every reply
    // is broken, retries included.
    bench.sim.device().injectFault(DeviceSim::Fault(fault), 20, 2 + 3);
    bench.press("btnReadBlackBoxData");
    QTRY_VERIFY_WITH_TIMEOUT(!bench.tips.isEmpty(), 60000);
    QCOMPARE(bench.tips.last(), qMakePair(false, QStringLiteral("Operator failed")));
    QVERIFY(bench.page->functionPlot()->graph(0));
    QCOMPARE(bench.page->functionPlot()->graph(0)->data()->size(), 0);
    QVERIFY(bench.chunkRequests().size() < 21);
}

void TestBlackboxPage::secondPressWarns()
{
    Bench bench(false);
    QVERIFY(bench.page);
    bench.registers->setRegisters(0, kChannalRegister, {0, 1});
    bench.recorder->setRecording(ramp(2048));
    bench.tips.clear();
    QString warning;
    bench.press("btnReadBlackBoxData");
    QVERIFY(bench.page->isReadingData());
    // The warning is modal: it is read and closed from inside its own loop.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warning = box->text();
            box->accept();
        }
    });
    bench.press("btnReadBlackBoxData");
    QCOMPARE(warning, QString::fromUtf8("The black box data is being read，Please try again later"));
    QTRY_VERIFY_WITH_TIMEOUT(!bench.tips.isEmpty(), 60000);
    QCOMPARE(bench.tips, (QList<QPair<bool, QString>>{{true, QStringLiteral("Operator successful")}}));
}

void TestBlackboxPage::clean()
{
    Bench bench(false);
    QVERIFY(bench.page);
    bench.registers->setRegister(0, kEnableRegister, 1);
    bench.registers->clearRequests();
    bench.press("btnCleanBlackBoxData");
    QCOMPARE(bench.tips.last(), qMakePair(true, QStringLiteral("Operator successful")));
    const auto requests = bench.registers->requests();
    QVERIFY(!requests.isEmpty());
    QCOMPARE(int(requests.first().function), 6);
    QCOMPARE(int(requests.first().unit), 0);
    QCOMPARE(requests.first().data.left(4), QByteArray::fromHex("400F0002"));
    QCOMPARE(bench.registers->registerValue(0, kEnableRegister), uint16_t(2));
}

void TestBlackboxPage::pageGoesDuringReadOut()
{
    Bench bench(false);
    QVERIFY(bench.page);
    QList<quint16> sixteen;
    for (quint16 p = 1; p <= 16; ++p)
        sixteen << p;
    bench.page->settingFrame()->setChannalValue(channalList(sixteen));
    bench.registers->setRegisters(0, kChannalRegister, [] {
        QVector<uint16_t> words(32, 0);
        for (int i = 0; i < 16; ++i)
            words[2 * i + 1] = uint16_t(i + 1);
        return words;
    }());
    bench.recorder->setRecording(ramp(32768));
    // A slow drive: the first chunk is answered only after a while, long
    // enough for the page to go while the worker waits on it.
    QSemaphore started;
    QSemaphore never;
    bench.recorder->setChunkHook([&started, &never](int chunk) {
        if (chunk == 0) {
            started.release();
            never.tryAcquire(1, 2000);
        }
    });
    bench.press("btnReadBlackBoxData");
    QVERIFY(bench.page->isReadingData());
    QVERIFY(started.tryAcquire(1, 30000));
    // The worker reads through the page: the page waits for it to stop.
    bench.page.reset();
    bench.recorder->setChunkHook({});
    QVERIFY(bench.recorder->chunksServed() < 64);
}

void TestBlackboxPage::refusedWithoutSending_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("button");
    // Two registers per channel: 62 channels would pass the function 16
    // maximum of 123 registers.
    QTest::newRow("write, limit 62") << "<Default>16</Default>" << "<Default>62</Default>" << "btnParamSetting";
    QTest::newRow("read, limit 62") << "<Default>16</Default>" << "<Default>62</Default>"
                                    << "btnReadPreviousSetting";
    // Without the enable register there is no register to clear.
    QTest::newRow("clean without enable") << "identifier=\"BlackboxSimpleEnable\" type=\"UINT16\""
                                          << "identifier=\"BlackboxSampleSwitch\" type=\"UINT16\""
                                          << "btnCleanBlackBoxData";
}

void TestBlackboxPage::refusedWithoutSending()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, button);
    const QString variant = DriveTest::writeFixtureVariant(
        fixture(), {{from, to}}, m_dir.filePath(QStringLiteral("%1.xml").arg(QTest::currentDataTag())));
    QVERIFY(!variant.isEmpty());
    Bench bench(false, variant);
    QVERIFY(bench.page);
    bench.page->settingFrame()->setChannalValue(channalList({1, 2}));
    bench.chooseMode(1);
    bench.registers->clearRequests();
    bench.tips.clear();
    bench.press(button.toLatin1().constData());
    QCOMPARE(bench.tips, (QList<QPair<bool, QString>>{{false, QStringLiteral("Operator failed")}}));
    for (const auto& request : bench.registers->requests())
        QVERIFY2(request.function == 3 && request.data.left(2) == QByteArray::fromHex("4020"),
                 "only the state may be read");
    QVERIFY(bench.registers->requests().size() <= 1);
}

void TestBlackboxPage::deviceOutsideTheProjectHasSixteenChannals()
{
    Bench bench(false);
    QVERIFY(bench.page);
    bench.page->setDeviceName(QStringLiteral("not in the project"));
    QCOMPARE(int(bench.page->getChannalNumLimit()), 16);
}

QTEST_MAIN(TestBlackboxPage)
#include "tst_blackboxpage.moc"

// The digital I/O page of a servo drive, its rows, header and entry,
// against the simulated drive over loopback TCP and a pseudo-terminal: the
// description it loads, the upload and the monitor, the decoding of the
// monitor's replies, the force mode, the virtual enables and the rows'
// function, polarity and force writes with their refusals.

#include "baseiofunctionview.h"
#include "boxwatcher.h"
#include "commcontroller.h"
#include "connector.h"
#include "devicelistmanager.h"
#include "qsingleton.h"
#include "didoheader.h"
#include "drivefunctiontestsupport.h"
#include "iodigitalitem.h"
#include "iofunctionview.h"
#include "log/log.h"
#include "logtext.h"
#include "quietperiod.h"
#include "simframes.h"
#include "slotstructure.h"
#include "switchButton.h"
#include "zelconfig.h"

#include <QComboBox>
#include <QPushButton>
#include <QThread>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace ZELStudio;
using DeviceSim::ModbusFrame;
using DeviceSim::ModbusReply;
using DeviceSim::SimStationRegisters;

namespace {

constexpr int kWait = 8000;

const QString kFixture = QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/DIO1/device.xml");

// The page with its reply handler reachable, so that a test can hand it a
// reply a second time.
class OpenPage : public IOFunctionView
{
public:
    using IOFunctionView::IOFunctionView;
    using IOFunctionView::handleData;
};

// Extra DI rows (from the ninth on) for the long-list variant.
QString extraInputs(int from, int to)
{
    QString text;
    for (int i = from; i <= to; ++i) {
        text += QStringLiteral("<Parameter ParameterId=\"%1\" type=\"local:DigitalIOInputStruct\"><Name>DI%2</Name>"
                               "<Default><Element name=\"DIDOName\">DI%2</Element>"
                               "<Element name=\"DIDOFunctionAddress\">%3</Element>"
                               "<Element name=\"DIDOPolarityAddress\">%4</Element></Default></Parameter>\n")
                    .arg(100 + i)
                    .arg(i)
                    .arg(QString::number(0x2010 + 2 * (i - 1), 16))
                    .arg(QString::number(0x2011 + 2 * (i - 1), 16));
    }
    return text;
}

const QPair<QString, QString> kTextDrive{
    QStringLiteral("<!--EXTRA-TYPES-->"),
    QStringLiteral("<StructType name=\"FunctionConfigStruct\"><Component identifier=\"DeviceCategory\" "
                   "type=\"std:string\"><Default>RX7T-LC</Default></Component></StructType>")};

struct Bench {
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<SimStationRegisters> registers;
    QString device;
    std::shared_ptr<HardwareConfiguration> hw;
    std::unique_ptr<OpenPage> page;
    QTemporaryDir dir;

    Bench() { registers = std::make_unique<SimStationRegisters>(sim.device()); }
    ~Bench() { page.reset(); }

    QString fixture(const QList<QPair<QString, QString>>& replace)
    {
        if (replace.isEmpty())
            return kFixture;
        return DriveTest::writeFixtureVariant(kFixture, replace, dir.filePath(QStringLiteral("device.xml")));
    }
    // Binds the drive (unit = axis on TCP, station on RTU), fills its
    // registers and creates the page, shown unless told otherwise.
    bool start(const QList<QPair<QString, QString>>& replace = {}, bool serial = false, quint8 unit = 0,
               bool show = true)
    {
        const QString path = fixture(replace);
        hw = serial ? DriveTest::bindOverSerial(sim, path, device, unit)
                    : DriveTest::bindOverTcp(sim, path, device, unit, TarselMonitor::DeviceBase::MODBUS_TCP);
        if (!hw)
            return false;
        fillDrive(unit);
        page = std::make_unique<OpenPage>(device, hw, nullptr);
        page->loadData();
        if (show)
            page->show();
        return true;
    }
    void fillDrive(quint8 unit)
    {
        registers->setRegisters(unit, 0x3000, {0, 0, 0});
        registers->setRegisters(unit, 0x3010, {0, 0});
        registers->setRegisters(unit, 0x3020, {0, 0, 0, 0});
        QVector<uint16_t> block;
        for (int i = 0; i < 17; ++i)
            block << uint16_t(i < 8 ? i + 1 : 0) << 0;
        registers->setRegisters(unit, 0x2010, block);
        registers->setRegisters(unit, 0x2040, {1, 0, 2, 0, 3, 0, 4, 0});
        registers->setRegisters(unit, 0x2060, {12, 0, 0, 0, 0, 0, 0, 0});
        registers->setRegisters(unit, 0x2080, {0, 0, 0, 0, 0, 0, 0, 0});
    }
    // Register reads (function 3) starting at the address with the count.
    int readsOf(uint16_t address, int count) const
    {
        int n = 0;
        for (const auto& r : DriveTest::requestsOf(*registers, 3)) {
            if (r.data.size() >= 4 && DeviceSim::be16(r.data, 0) == address && DeviceSim::be16(r.data, 2) == count)
                ++n;
        }
        return n;
    }
    QList<uint16_t> writesTo(uint16_t address) const { return DriveTest::writesTo(*registers, address); }
    int writeCount() const { return DriveTest::requestsOf(*registers, 6).size(); }
    // The drive refuses function 6 to the address with an exception.
    void refuseWrite(uint16_t address)
    {
        registers->setInterceptor([address](const ModbusFrame& request) -> std::optional<ModbusReply> {
            if (request.function == 6 && request.data.size() >= 2 && DeviceSim::be16(request.data, 0) == address)
                return SimStationRegisters::exceptionReply(6, 4);
            return std::nullopt;
        });
    }
    IODigitalItem* row(int kind, int index) const { return page->rows(kind).value(index); }
};

QList<bool> states(const QList<IODigitalItem*>& rows)
{
    QList<bool> out;
    for (IODigitalItem* row : rows)
        out << row->stateBox()->isChecked();
    return out;
}

QList<bool> bits(unsigned value, int count)
{
    QList<bool> out;
    for (int i = 0; i < count; ++i)
        out << (i < 16 && ((value >> i) & 1));
    return out;
}

// Clicks the row's force switch as the user does.
void clickForce(IODigitalItem* row)
{
    QTest::mouseClick(row->forceSwitch(), Qt::LeftButton);
}

} // namespace

class TestDigitalIOPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("digitaliopage");

    QString log() const { return VelmoraTest::logText(m_logDir.path()); }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void asyncReadAddressesTheDrive_data();
    void asyncReadAddressesTheDrive();
    void loadReadsTheDescription_data();
    void loadReadsTheDescription();
    void monitorReadsTheShownPage_data();
    void monitorReadsTheShownPage();
    void monitorStaysQuiet_data();
    void monitorStaysQuiet();
    void monitorSkipsWhileReadsArePending();
    void withoutInputsNoFunctionBlockIsRead();
    void repliesAreDecoded_data();
    void repliesAreDecoded();
    void replyDeliveredTwiceIsRefused();
    void forceModeWrites();
    void unnamedRegisterIsNeverWritten();
    void refusedVirtualEnableIsPutBack();
    void rowForceWritesTheWord_data();
    void rowForceWritesTheWord();
    void forceIsRefused_data();
    void forceIsRefused();
    void functionMustBeUnique();
    void polarityAndFunctionWrites();
    void offlineChangesAreRefused();
    void textDriveRowWritesCommandLines();
    void wheelChangesNothing();
    void headerAndRowFollowTheType_data();
    void headerAndRowFollowTheType();
    void entryPicksThePage_data();
    void entryPicksThePage();
};

void TestDigitalIOPage::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    ZELLogger::initLogger(m_programName.data(), m_logDir.path());
    QVERIFY(ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QStringLiteral("0")));
}

void TestDigitalIOPage::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
    QVERIFY(ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QStringLiteral("0")));
}

void TestDigitalIOPage::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    ZELLogger::shutdownLogger();
}

void TestDigitalIOPage::asyncReadAddressesTheDrive_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("unit");
    QTest::newRow("Modbus TCP, axis 3") << false << 3;
    QTest::newRow("Modbus RTU, station 7") << true << 7;
}

void TestDigitalIOPage::asyncReadAddressesTheDrive()
{
    QFETCH(bool, serial);
    QFETCH(int, unit);
    Bench bench;
    QVERIFY(bench.start({}, serial, quint8(unit), false));
    bench.registers->clearRequests();
    QVERIFY(bench.page->readHoldRegistersAsyn(0x3000, 3) != -1);
    QTRY_VERIFY_WITH_TIMEOUT(bench.readsOf(0x3000, 3) == 1, kWait);
    const auto reads = DriveTest::requestsOf(*bench.registers, 3);
    QCOMPARE(reads.last().data.left(4), QByteArray::fromHex("30000003"));
    QCOMPARE(int(reads.last().unit), unit);
}

void TestDigitalIOPage::loadReadsTheDescription_data()
{
    QTest::addColumn<QString>("forceModeText");
    QTest::addColumn<int>("diRows");
    QTest::newRow("0x3000, 8 inputs") << "0x3000" << 8;
    QTest::newRow("3000, 17 inputs") << "3000" << 17;
}

void TestDigitalIOPage::loadReadsTheDescription()
{
    QFETCH(QString, forceModeText);
    QFETCH(int, diRows);
    Bench bench;
    QList<QPair<QString, QString>> replace{
        {QStringLiteral("identifier=\"DIDOForceModeAddress\" type=\"std:string\"><Default>0x3000"),
         QStringLiteral("identifier=\"DIDOForceModeAddress\" type=\"std:string\"><Default>") + forceModeText}};
    if (diRows > 8)
        replace.append({QStringLiteral("<!--EXTRA-DI-->"), extraInputs(9, diRows)});
    // Offline at load: nothing reads or writes the drive yet.
    DbgTest::goOffline();
    QVERIFY(bench.start(replace, false, 0, false));
    QCOMPARE(bench.page->commonAddresses().DIDOForceModeAddress, quint16(0x3000));
    QCOMPARE(bench.page->commonAddresses().VDOGivenAddress, quint16(0x3023));
    QCOMPARE(bench.page->rows(IOKindDI).size(), diRows);
    QCOMPARE(bench.page->rows(IOKindDO).size(), 4);
    QCOMPARE(bench.page->rows(IOKindVDI).size(), 4);
    QCOMPARE(bench.page->rows(IOKindVDO).size(), 4);
    QCOMPARE(bench.page->blockAddress(IOKindDI), quint16(0x2010));
    QCOMPARE(bench.page->blockAddress(IOKindDO), quint16(0x2040));
    QCOMPARE(bench.page->forceModeBox()->count(), 4);
    QCOMPARE(bench.page->forceModeBox()->currentIndex(), 0);
    // The rows take names, connectors and functions from the description.
    QCOMPARE(bench.row(IOKindDI, 4)->nameLabel()->text(), QStringLiteral("DI5"));
    QCOMPARE(bench.row(IOKindDI, 4)->functionValue(), 5);
    QCOMPARE(bench.row(IOKindDI, 4)->IOIndex(), 4);
    // Filling the force-mode box wrote nothing.
    QCOMPARE(bench.writeCount(), 0);
}

void TestDigitalIOPage::monitorReadsTheShownPage_data()
{
    QTest::addColumn<bool>("virtualPage");
    QTest::newRow("physical") << false;
    QTest::newRow("virtual") << true;
}

void TestDigitalIOPage::monitorReadsTheShownPage()
{
    QFETCH(bool, virtualPage);
    Bench bench;
    QVERIFY(bench.start());
    // The drive: DI 0 and 2 on, DO 1 on, VDO 3 on, VDI set value 0b0110.
    bench.registers->setRegisters(0, 0x3010, {0x0005, 0x0002});
    bench.registers->setRegisters(0, 0x3022, {0x0006, 0x0008});
    bench.registers->setRegister(0, 0x3021, 1);
    if (virtualPage)
        QTest::mouseClick(bench.page->virtualButton(), Qt::LeftButton);
    bench.registers->clearRequests();
    if (!virtualPage) {
        // Codes 1, 3 and 4 at the tick, code 2 after code 1's reply.
        QTRY_VERIFY_WITH_TIMEOUT(bench.readsOf(0x3010, 2) >= 2, kWait);
        QVERIFY(bench.readsOf(0x3000, 3) >= 2);
        QVERIFY(bench.readsOf(0x2010, 16) >= 2);
        QVERIFY(bench.readsOf(0x2040, 8) >= 2);
        QCOMPARE(bench.readsOf(0x3020, 1), 0);
        QTRY_COMPARE_WITH_TIMEOUT(states(bench.page->rows(IOKindDI)), bits(0x0005, 8), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(states(bench.page->rows(IOKindDO)), bits(0x0002, 4), kWait);
        // Each state read follows a force read.
        const auto reads = DriveTest::requestsOf(*bench.registers, 3);
        int forceSeen = 0;
        for (const auto& r : reads) {
            const uint16_t start = DeviceSim::be16(r.data, 0);
            if (start == 0x3000)
                ++forceSeen;
            if (start == 0x3010)
                QVERIFY(forceSeen > 0);
        }
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(bench.readsOf(0x2080, 8) >= 1, kWait);
    for (uint16_t address : {0x3020, 0x3021, 0x3022, 0x3023})
        QVERIFY(bench.readsOf(address, 1) >= 1);
    QVERIFY(bench.readsOf(0x2060, 8) >= 1);
    QCOMPARE(bench.readsOf(0x3000, 3), 0);
    QTRY_COMPARE_WITH_TIMEOUT(states(bench.page->rows(IOKindVDO)), bits(0x0008, 4), kWait);
    // A virtual input is whatever its set value says.
    QTRY_COMPARE_WITH_TIMEOUT(states(bench.page->rows(IOKindVDI)), bits(0x0006, 4), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(bench.page->vdoEnableSwitch()->checked(), kWait);
}

void TestDigitalIOPage::monitorStaysQuiet_data()
{
    QTest::addColumn<QString>("why");
    QTest::newRow("hidden") << "hidden";
    QTest::newRow("both switches off") << "switches";
    QTest::newRow("offline") << "offline";
    QTest::newRow("device scan") << "scan";
    QTest::newRow("only the virtual switch, physical page") << "virtual switch";
}

void TestDigitalIOPage::monitorStaysQuiet()
{
    QFETCH(QString, why);
    Bench bench;
    QVERIFY(bench.start());
    QTRY_VERIFY_WITH_TIMEOUT(bench.readsOf(0x3000, 3) >= 1, kWait);
    if (why == QLatin1String("hidden")) {
        bench.page->hide();
    } else if (why == QLatin1String("switches")) {
        QTest::mouseClick(bench.page->monitorSwitch(), Qt::LeftButton);
        QTest::mouseClick(bench.page->virtualMonitorSwitch(), Qt::LeftButton);
    } else if (why == QLatin1String("offline")) {
        DbgTest::goOffline();
    } else if (why == QLatin1String("scan")) {
        emit ZELDebugger::CommController::sm_pInstance->isStartScanDevice(true);
    } else {
        QTest::mouseClick(bench.page->monitorSwitch(), Qt::LeftButton);
        QVERIFY(bench.page->isMonitorRunning());
    }
    // Replies of a cycle already on its way may still come.
    quietPeriod(500);
    bench.registers->clearRequests();
    quietPeriod(2 * IOFunctionView::kMonitorMs + 500);
    QCOMPARE(DriveTest::requestsOf(*bench.registers, 3).size(), 0);
}

void TestDigitalIOPage::monitorSkipsWhileReadsArePending()
{
    Bench bench;
    // Hidden: the timer stays off and the test drives the ticks itself.
    QVERIFY(bench.start({}, false, 0, false));
    const int blocks = bench.readsOf(0x2010, 16);
    // Five ticks before any reply can come back (replies reach the page
    // through the event loop): only the first one queues its reads.
    for (int i = 0; i < 5; ++i)
        QVERIFY(QMetaObject::invokeMethod(bench.page.get(), "onMonitorTimeout"));
    QVERIFY(bench.page->pendingMonitorReads() > 0);
    // Every read sent has had its reply (the state read included).
    QTRY_COMPARE_WITH_TIMEOUT(bench.page->pendingMonitorReads(), 0, kWait);
    QCOMPARE(bench.readsOf(0x3000, 3), 1);
    QCOMPARE(bench.readsOf(0x3010, 2), 1);
    QCOMPARE(bench.readsOf(0x2010, 16), blocks + 1);
    // Answered, the next tick reads again.
    QVERIFY(QMetaObject::invokeMethod(bench.page.get(), "onMonitorTimeout"));
    QTRY_COMPARE_WITH_TIMEOUT(bench.readsOf(0x3000, 3), 2, kWait);
}

void TestDigitalIOPage::withoutInputsNoFunctionBlockIsRead()
{
    Bench bench;
    // The inputs' structs become structs of another kind.
    QVERIFY(bench.start({{QStringLiteral("type=\"local:DigitalIOInputStruct\""),
                          QStringLiteral("type=\"local:DIDOCommonAddressStruct\"")}},
                        false, 0, false));
    QCOMPARE(bench.page->rows(IOKindDI).size(), 0);
    QCOMPARE(bench.page->rows(IOKindDO).size(), 4);
    QVERIFY(QMetaObject::invokeMethod(bench.page.get(), "onMonitorTimeout"));
    QTRY_COMPARE_WITH_TIMEOUT(bench.readsOf(0x3010, 2), 1, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(bench.page->pendingMonitorReads(), 0, kWait);
    // Neither in the upload nor in the monitor: the DO block is read only
    // after the DI block.
    QCOMPARE(bench.readsOf(0x2040, 8), 0);
    QCOMPARE(bench.readsOf(0x2010, 16), 0);
}

void TestDigitalIOPage::repliesAreDecoded_data()
{
    QTest::addColumn<QString>("reply");   // hex of the reply data to the force block read, or empty
    QTest::addColumn<int>("diRows");
    QTest::addColumn<int>("stateWord");   // DI state word on the drive
    QTest::addColumn<int>("forceIndex");  // the force-mode box afterwards
    QTest::addColumn<bool>("stateRead");  // whether a state read followed
    QTest::addColumn<QString>("logLine");
    QTest::newRow("byte count 4 refused by the link")
        << "04000000000000" << 8 << 0x00FF << 0 << false
        << QString::fromUtf8("IO modbus异步读取失败，错误码[5]，功能码[1]");
    QTest::newRow("force word 7 leaves no selection") << "06000700000000" << 8 << 0x00FF << -1 << true << QString();
    QTest::newRow("17 rows: bits for rows 0 to 15") << "" << 17 << 0xFFFF << 0 << true << QString();
}

void TestDigitalIOPage::repliesAreDecoded()
{
    QFETCH(QString, reply);
    QFETCH(int, diRows);
    QFETCH(int, stateWord);
    QFETCH(int, forceIndex);
    QFETCH(bool, stateRead);
    QFETCH(QString, logLine);
    Bench bench;
    QList<QPair<QString, QString>> replace;
    if (diRows > 8)
        replace.append({QStringLiteral("<!--EXTRA-DI-->"), extraInputs(9, diRows)});
    QVERIFY(bench.start(replace, false, 0, false));
    bench.registers->setRegisters(0, 0x3010, {uint16_t(stateWord), 0});
    if (!reply.isEmpty()) {
        const QByteArray data = QByteArray::fromHex(reply.toLatin1());
        bench.registers->setInterceptor([data](const ModbusFrame& request) -> std::optional<ModbusReply> {
            if (request.function == 3 && DeviceSim::be16(request.data, 0) == 0x3000
                && DeviceSim::be16(request.data, 2) == 3) {
                ModbusReply r;
                r.function = 3;
                r.data = data;
                return r;
            }
            return std::nullopt;
        });
    }
    bench.registers->clearRequests();
    bench.page->show();
    QTRY_VERIFY_WITH_TIMEOUT(bench.readsOf(0x3000, 3) >= 2, kWait);
    if (!logLine.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(logLine), kWait);
    if (stateRead) {
        QTRY_VERIFY_WITH_TIMEOUT(bench.readsOf(0x3010, 2) >= 1, kWait);
    } else {
        quietPeriod(500);
        QCOMPARE(bench.readsOf(0x3010, 2), 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(bench.page->forceModeBox()->currentIndex(), forceIndex, kWait);
    // A state word is spread only when it was read under a known mode.
    if (stateRead && forceIndex == 0)
        QTRY_COMPARE_WITH_TIMEOUT(states(bench.page->rows(IOKindDI)), bits(unsigned(stateWord), diRows), kWait);
    else
        QCOMPARE(states(bench.page->rows(IOKindDI)), bits(0, diRows));
    bench.registers->setInterceptor({});
}

void TestDigitalIOPage::replyDeliveredTwiceIsRefused()
{
    Bench bench;
    QVERIFY(bench.start({}, false, 0, false));
    // An id beyond any the dispatcher has given, as a 64-bit id.
    const qint64 id = (qint64(1) << 33) + 2;
    QVERIFY(bench.page->insertCommFunctionCode(id, 2));
    TarselMonitor::DeviceBase::CommandBaseFrame frame;
    frame.commandCode = 3;
    frame.data = QByteArray::fromHex("040005000000");
    frame.data.chop(1);
    bench.page->handleData(TarselMonitor::DeviceBase::ERR_OK, id, frame);
    QCOMPARE(states(bench.page->rows(IOKindDI)), bits(0x0005, 8));
    QCOMPARE(bench.page->getCommFunctionCode(id), -1);
    // The second delivery finds no code: logged, nothing decoded.
    frame.data = QByteArray::fromHex("040003000000");
    frame.data.chop(1);
    bench.page->handleData(TarselMonitor::DeviceBase::ERR_OK, id, frame);
    QCOMPARE(states(bench.page->rows(IOKindDI)), bits(0x0005, 8));
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(QString::fromUtf8("IO modbus异步读取失败,功能码不存在")), kWait);
}

void TestDigitalIOPage::forceModeWrites()
{
    Bench bench;
    BoxWatcher boxes;
    QVERIFY(bench.start());
    // Index 3 writes 3, not the option's value 0x13.
    bench.page->forceModeBox()->setCurrentIndex(3);
    QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(0x3000), QList<uint16_t>{3}, kWait);
    QCOMPARE(bench.page->lastForceModeIndex(), 3);
    QVERIFY(boxes.boxes.isEmpty());
    // Refused: "Setting failed", the box returns to the last written mode.
    bench.refuseWrite(0x3000);
    bench.page->forceModeBox()->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, kWait);
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("Error"));
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("Setting failed"));
    QCOMPARE(bench.page->forceModeBox()->currentIndex(), 3);
    QCOMPARE(bench.page->lastForceModeIndex(), 3);
    bench.registers->setInterceptor({});
}

void TestDigitalIOPage::unnamedRegisterIsNeverWritten()
{
    Bench bench;
    BoxWatcher boxes;
    // "G1" names no register: the write would go to register 0.
    QVERIFY(bench.start({{QStringLiteral("<Default>0x3020</Default>"), QStringLiteral("<Default>G1</Default>")}}));
    bench.registers->clearRequests();
    QTest::mouseClick(bench.page->vdiEnableSwitch(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, kWait);
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("Setting failed"));
    QVERIFY(!bench.page->vdiEnableSwitch()->checked());
    QCOMPARE(bench.writeCount(), 0);
    QVERIFY(bench.writesTo(0).isEmpty());
}

void TestDigitalIOPage::refusedVirtualEnableIsPutBack()
{
    Bench bench;
    BoxWatcher boxes;
    QVERIFY(bench.start());
    QTest::mouseClick(bench.page->vdoEnableSwitch(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(0x3021), QList<uint16_t>{1}, kWait);
    bench.refuseWrite(0x3021);
    QTest::mouseClick(bench.page->vdoEnableSwitch(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, kWait);
    // Back to the last written state, on.
    QVERIFY(bench.page->vdoEnableSwitch()->checked());
    bench.registers->setInterceptor({});
}

void TestDigitalIOPage::rowForceWritesTheWord_data()
{
    QTest::addColumn<int>("forceMode");
    QTest::addColumn<bool>("stateFollows");
    QTest::newRow("mode 0: inputs not forced") << 0 << false;
    QTest::newRow("mode 1: inputs forced") << 1 << true;
}

void TestDigitalIOPage::rowForceWritesTheWord()
{
    QFETCH(int, forceMode);
    QFETCH(bool, stateFollows);
    Bench bench;
    BoxWatcher boxes;
    QVERIFY(bench.start({}, false, 0, false));
    bench.registers->setRegister(0, 0x3000, uint16_t(forceMode));
    bench.registers->setRegister(0, 0x3001, 0x0001);
    QTest::mouseClick(bench.page->uploadButton(), Qt::LeftButton);
    QCOMPARE(bench.page->forceModeBox()->currentIndex(), forceMode);
    IODigitalItem* row = bench.row(IOKindDI, 3);
    QSignalSpy spy(row, &IODigitalItem::changeForceStateSignal);
    bench.page->show();
    clickForce(row);
    QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(0x3001), QList<uint16_t>{0x0009}, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty(), kWait);
    QCOMPARE(spy.last(), (QList<QVariant>{0, 3, true}));
    QCOMPARE(*row->ForceValue(), quint16(0x0009));
    QVERIFY(!row->forceSwitch()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(row->forceSwitch()->isEnabled(), kWait);
    QCOMPARE(row->stateBox()->isChecked(), stateFollows);
    QVERIFY(boxes.boxes.isEmpty());
}

void TestDigitalIOPage::forceIsRefused_data()
{
    QTest::addColumn<QString>("why");
    QTest::newRow("text-command drive") << "text";
    QTest::newRow("row 17 has no bit") << "row17";
    QTest::newRow("drive refuses the write") << "refused";
}

void TestDigitalIOPage::forceIsRefused()
{
    QFETCH(QString, why);
    Bench bench;
    BoxWatcher boxes;
    QList<QPair<QString, QString>> replace;
    if (why == QLatin1String("text"))
        replace << kTextDrive;
    if (why == QLatin1String("row17"))
        replace.append({QStringLiteral("<!--EXTRA-DI-->"), extraInputs(9, 17)});
    QVERIFY(bench.start(replace, false, 0, false));
    if (why == QLatin1String("refused"))
        bench.refuseWrite(0x3001);
    IODigitalItem* row = bench.row(IOKindDI, why == QLatin1String("row17") ? 16 : 3);
    QSignalSpy spy(row, &IODigitalItem::changeForceStateSignal);
    bench.registers->clearRequests();
    bench.page->show();
    clickForce(row);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, kWait);
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("Setting failed"));
    QVERIFY(!row->forceSwitch()->checked());
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(2).toBool(), false);
    if (why != QLatin1String("refused"))
        QCOMPARE(bench.writeCount(), 0);
    bench.registers->setInterceptor({});
}

void TestDigitalIOPage::functionMustBeUnique()
{
    Bench bench;
    BoxWatcher boxes;
    QVERIFY(bench.start({}, false, 0, false));
    bench.registers->clearRequests();
    // Row 2 (index 1) picks row 5's function 5.
    IODigitalItem* row = bench.row(IOKindDI, 1);
    row->functionBox()->setCurrentIndex(row->functionBox()->findData(QStringLiteral("5")));
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, kWait);
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("The function has already been set up!"));
    QCOMPARE(row->functionBox()->currentData().toString(), QStringLiteral("2"));
    // A DI picks the function a VDI holds (12).
    row->functionBox()->setCurrentIndex(row->functionBox()->findData(QStringLiteral("12")));
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 2, kWait);
    QCOMPARE(row->functionValue(), 2);
    QCOMPARE(bench.writeCount(), 0);
    // Code 0 is free for any number of rows.
    for (int index : {1, 2}) {
        IODigitalItem* r = bench.row(IOKindDI, index);
        r->functionBox()->setCurrentIndex(r->functionBox()->findData(QStringLiteral("0")));
    }
    QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(0x2012), QList<uint16_t>{0}, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(0x2014), QList<uint16_t>{0}, kWait);
    // Row 2's old function is free again.
    IODigitalItem* other = bench.row(IOKindDI, 0);
    other->functionBox()->setCurrentIndex(other->functionBox()->findData(QStringLiteral("2")));
    QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(0x2010), QList<uint16_t>{2}, kWait);
    QCOMPARE(boxes.boxes.size(), 2);
}

void TestDigitalIOPage::polarityAndFunctionWrites()
{
    Bench bench;
    BoxWatcher boxes;
    QVERIFY(bench.start({}, false, 0, false));
    IODigitalItem* row = bench.row(IOKindDO, 2);
    row->polarityBox()->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(bench.writesTo(0x2045), QList<uint16_t>{1}, kWait);
    QCOMPARE(row->polarityIndex(), 1);
    // Page updates never write.
    const int writes = bench.writeCount();
    row->updateIOPolarity(0);
    row->updateIOFunction(7);
    quietPeriod(300);
    QCOMPARE(bench.writeCount(), writes);
    QVERIFY(boxes.boxes.isEmpty());
}

void TestDigitalIOPage::offlineChangesAreRefused()
{
    Bench bench;
    BoxWatcher boxes;
    QVERIFY(bench.start({}, false, 0, false));
    DbgTest::goOffline();
    bench.registers->clearRequests();
    IODigitalItem* row = bench.row(IOKindDI, 0);
    row->polarityBox()->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, kWait);
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("Setting failed"));
    QCOMPARE(row->polarityBox()->currentIndex(), 0);
    row->functionBox()->setCurrentIndex(row->functionBox()->findData(QStringLiteral("15")));
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 2, kWait);
    QCOMPARE(row->functionBox()->currentData().toString(), QStringLiteral("1"));
    QCOMPARE(bench.writeCount(), 0);
}

void TestDigitalIOPage::textDriveRowWritesCommandLines()
{
    Bench bench;
    BoxWatcher boxes;
    QVERIFY(bench.start({kTextDrive}, false, 0, false));
    const auto polarityLines = DriveTest::recordTextSetting(bench.sim.device(), "DIPOL1", "0");
    const auto stateLines = DriveTest::recordTextSetting(bench.sim.device(), "DISTA1", "1");
    IODigitalItem row;
    row.setPolarityList({QStringLiteral("On"), QStringLiteral("Off")}, QStringLiteral("On"));
    IOItemAddressStruct addresses;
    addresses.polarityCommand = QStringLiteral("DIPOL1");
    addresses.stateCommand = QStringLiteral("DISTA1");
    row.setAddresses(addresses);
    row.setType(IOKindDI);
    row.setDeviceName(bench.device);
    row.setDeviceCommManage(bench.page->getFuncCommManage());
    row.setupConnect();
    row.polarityBox()->setCurrentIndex(1);
    // The command, a space, the value; then the state is read again.
    QTRY_VERIFY_WITH_TIMEOUT(!polarityLines->isEmpty(), kWait);
    QCOMPARE(polarityLines->first().trimmed(), QByteArray("DIPOL1 1"));
    QTRY_VERIFY_WITH_TIMEOUT(row.stateBox()->isChecked(), kWait);
    QCOMPARE(row.polarityIndex(), 1);
    QCOMPARE(bench.writeCount(), 0);
    QVERIFY(boxes.boxes.isEmpty());
}

void TestDigitalIOPage::wheelChangesNothing()
{
    IODigitalItem row;
    row.setFunctionList(std::vector<std::pair<int, QString>>{{0, "a"}, {1, "b"}, {2, "c"}}, QStringLiteral("1"));
    row.setPolarityList({QStringLiteral("x"), QStringLiteral("y")}, QStringLiteral("x"));
    row.show();
    for (QComboBox* box : {row.functionBox(), row.polarityBox()}) {
        const int before = box->currentIndex();
        QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        QCOMPARE(box->currentIndex(), before);
    }
}

void TestDigitalIOPage::headerAndRowFollowTheType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("polarity");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("onText");
    QTest::addColumn<int>("polarityWidth");
    QTest::addColumn<int>("switchWidth");
    QTest::newRow("DI, English") << 0 << "0" << true << true << "Turn-on" << 280 << 100;
    QTest::newRow("DO, Chinese") << 1 << "1" << true << true << "Turn-on" << 150 << 70;
    QTest::newRow("VDI, English") << 2 << "0" << false << true << "H" << 280 << 70;
    QTest::newRow("VDO, English") << 3 << "0" << false << false << "H" << 280 << 70;
}

void TestDigitalIOPage::headerAndRowFollowTheType()
{
    QFETCH(int, type);
    QFETCH(QString, language);
    QFETCH(bool, polarity);
    QFETCH(bool, force);
    QFETCH(QString, onText);
    QFETCH(int, polarityWidth);
    QFETCH(int, switchWidth);
    QVERIFY(ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), language));
    DIDOHeader header;
    header.setType(type);
    IODigitalItem row;
    row.setType(type);
    QCOMPARE(!header.label(3)->isHidden(), polarity);
    QCOMPARE(!header.label(5)->isHidden(), polarity);
    QCOMPARE(!header.label(4)->isHidden(), force);
    QCOMPARE(!row.column(3)->isHidden(), polarity);
    QCOMPARE(!row.column(5)->isHidden(), polarity);
    QCOMPARE(!row.column(4)->isHidden(), force);
    QCOMPARE(row.forceSwitch()->textOn(), onText);
    QCOMPARE(header.label(3)->width(), polarityWidth);
    QCOMPARE(row.column(3)->width(), polarityWidth);
    QCOMPARE(row.forceSwitch()->width(), switchWidth);
    QCOMPARE(row.forceSwitch()->height(), 20);
    // Eight texts: six labels take theirs, the rest is ignored.
    header.setHeaderList({"a", "b", "c", "d", "e", "f", "g", "h"});
    QCOMPARE(header.label(5)->text(), QStringLiteral("f"));
    header.setHeaderList({"1", "2", "3", "4", "5"});
    QCOMPARE(header.label(4)->text(), QStringLiteral("5"));
    QCOMPARE(header.label(5)->text(), QStringLiteral("f"));
}

void TestDigitalIOPage::entryPicksThePage_data()
{
    QTest::addColumn<QString>("moduleType");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("page");
    QTest::newRow("60007, version 0") << "60007" << "0" << true;
    QTest::newRow("version abc reads as 0") << "60007" << "abc" << true;
    QTest::newRow("leading zero") << "060007" << "0" << false;
    QTest::newRow("trailing blank") << "60007 " << "0" << false;
    QTest::newRow("version 2") << "60007" << "2" << false;
    QTest::newRow("no version") << "60007" << "" << false;
    QTest::newRow("version 1 not yet") << "60007" << "1" << false;
    QTest::newRow("fault management") << "60018" << "0" << false;
}

void TestDigitalIOPage::entryPicksThePage()
{
    QFETCH(QString, moduleType);
    QFETCH(QString, version);
    QFETCH(bool, page);
    Bench bench;
    QVERIFY(bench.start({}, false, 0, false));
    // The catalogue knows the description under the version asked.
    if (!version.isEmpty()) {
        QTemporaryDir catalogue;
        const QString path = DriveTest::writeFixtureVariant(
            kFixture, {{QStringLiteral("<Version>0</Version>"), QStringLiteral("<Version>") + version + "</Version>"}},
            catalogue.filePath(QStringLiteral("device.xml")));
        QVERIFY(QSingleton<DeviceListManager>::getInstance()->parseDeviceDescribeFile(path));
    }
    auto connector = std::make_shared<Connector>();
    connector->moduleType = moduleType;
    connector->strexplicit = QStringLiteral("TRUE");
    connector->slotData->type = QStringLiteral("60001");
    connector->slotData->id = QStringLiteral("70");
    connector->slotData->version = version;
    connector->slotData->slotName = QStringLiteral("IONode");
    std::unique_ptr<BaseIOFunctionView> view(
        BaseIOFunctionView::getIOFunctionView(bench.device, bench.hw, connector, nullptr));
    QCOMPARE(bool(view), page);
    if (!view)
        return;
    QVERIFY(qobject_cast<IOFunctionView*>(view.get()));
    QCOMPARE(view->objectName(), QStringLiteral("TarselIOFunctionView"));
    QVERIFY(view->isTreeNodeIsShow());
    QCOMPARE(view->getTreeNodeShowText(), QStringLiteral("Digital I/O"));
    QCOMPARE(view->getParentNodeText(), QStringLiteral("DIO1"));
    // Loaded: the rows are there.
    QCOMPARE(static_cast<IOFunctionView*>(view.get())->rows(IOKindDI).size(), 8);
    QVERIFY(!BaseIOFunctionView::getIOFunctionView(bench.device, nullptr, connector, nullptr));
}

QTEST_MAIN(TestDigitalIOPage)
#include "tst_digitaliopage.moc"

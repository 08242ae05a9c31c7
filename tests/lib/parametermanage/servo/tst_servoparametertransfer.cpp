// The servo parameter table against the simulated drive over loopback
// Modbus TCP (and text commands): reading and writing pages and checked
// rows, the failed list and its retry, the servo-on guard, the privileged
// write mode, the value display, the non-default page, the comparison
// baseline and the row context menu.
#include "servoparameterviewer.h"

#include "commcontroller.h"
#include "dbgtestsupport.h"
#include "devicesimulator.h"
#include "drivefunctiontestsupport.h"
#include "inputpassworddialog.h"
#include "parameteroperatorfailedtipsdialog.h"
#include "parametertableuserpermissionsmanager.h"
#include "qsingleton.h"
#include "servoparametercomparedialog.h"
#include "simstationregisters.h"
#include "treemodel.h"
#include "loginanswer.h"

#include "../common/messageboxcatcher.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

using namespace ZELStudio;
using DeviceSim::SimStationRegisters;
using TarselMonitor::DeviceBase;

namespace {

const QStringList kHeaders{"Index",        "DisplayName", "Description", "Value",     "Address",
                           "AsciiName",    "Sign",        "DecimalPoint", "MaxValue", "MinValue",
                           "DefaultValue", "ReadOnly",    "DataLength",  "AccessLevel", "ErrorFlag",
                           "DataType",     "axisNumber"};

// A row line: every cell empty or as given by its header.
QString line(const QMap<QString, QString>& cells)
{
    QMap<QString, QString> all{{"Value", "0"},        {"Sign", "UN_SIGN"},   {"DecimalPoint", "0"},
                               {"MaxValue", "65535"}, {"MinValue", "0"},     {"DefaultValue", "0"},
                               {"ReadOnly", "RW"},    {"DataLength", "2"},   {"AccessLevel", "REG_ACCLVL_USER"},
                               {"ErrorFlag", "-"},    {"DataType", "UINT16"}, {"axisNumber", ""}};
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        all.insert(it.key(), it.value());
    if (!all.contains("DisplayName"))
        all.insert("DisplayName", "P" + all.value("Address"));
    QStringList out;
    for (const QString& header : kHeaders)
        out << all.value(header);
    return out.join(QLatin1Char('\t'));
}

QString plainRow(const QString& address, const QString& value = "0")
{
    return line({{"Address", address}, {"Value", value}});
}

ParameterTableUserPermissionsManager* permissions()
{
    return QSingleton<ParameterTableUserPermissionsManager>::getInstance();
}

QString cellOf(TreeModel* model, int row, const QString& title)
{
    return model->data(model->index(row, model->findIndexByName(title)), Qt::EditRole).toString();
}

bool checkedRow(TreeModel* model, int row)
{
    return model->isChecked(model->index(row, 0));
}

void check(TreeModel* model, int row)
{
    model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

int addressOf(const SimStationRegisters::Request& request)
{
    return request.data.size() >= 2 ? (uchar(request.data.at(0)) << 8) | uchar(request.data.at(1)) : -1;
}


// One simulated drive bound over loopback and a viewer of its table.
struct Bench {
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<SimStationRegisters> registers;
    QString device;
    std::shared_ptr<HardwareConfiguration> hw;
    std::unique_ptr<ServoParameterViewer> viewer;

    enum Link { Tcp, Text, Serial };
    explicit Bench(bool textDrive = false) : Bench(textDrive ? Text : Tcp) {}
    explicit Bench(Link link)
    {
        registers = std::make_unique<SimStationRegisters>(sim.device());
        const bool textDrive = link == Text;
        hw = DriveTest::loadDescription(textDrive ? QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/M2-LC/device.xml")
                                                  : QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/M2/device.xml"));
        if (!hw)
            return;
        device = DriveTest::uniqueName("Table");
        hw->name = device;
        hw->deviceCategory = QStringLiteral("servo");
        DbgTest::addToProject(hw);
        for (uint8_t unit : {uint8_t(0), uint8_t(1), uint8_t(2)})
            sim.device().addUnit(unit);
        if (link == Serial) {
            sim.device().setStationAddress(1);
            const QString tty = sim.openSerial();
            if (tty.isEmpty())
                return;
            DbgTest::bindSerialDevice(device, DriveTest::uniqueName("COM"), tty, 115200, 1);
        } else {
            DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(),
                                   textDrive ? DeviceBase::MODBUS_ASCII : DeviceBase::MODBUS_TCP);
        }
        permissions()->setUserRole(device, ParameterTableUserPermissionsManager::OrdinaryUser);
        viewer = std::make_unique<ServoParameterViewer>();
        viewer->setHardwareConfiguration(hw, false);
        viewer->setDeviceName(device);
        viewer->workbook().addNames(kHeaders);
        viewer->setIsShowOperatorProgress(false);
    }

    // Pages of rows after the non-default page (given or empty).
    void pages(const QVector<QString>& titles, const QVector<QStringList>& rows, const QStringList& nonDefault = {})
    {
        viewer->addCommonPage();
        viewer->initTabWidget(viewer->stackedWidget->widget(0), titles, rows, nonDefault);
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        viewer->onlineState();
    }

    TreeModel* page(int tab) const
    {
        return viewer->treeViewModels().value(qobject_cast<QTreeView*>(viewer->currentTabWidget()->widget(tab)));
    }

    void showPage(int tab) { viewer->currentTabWidget()->setCurrentIndex(tab); }

    // Runs a command and waits until its operation has ended.
    bool run(const std::function<void()>& command)
    {
        QSignalSpy finished(viewer.get(), &ServoParameterViewer::operationsFinished);
        command();
        if (viewer->pendingOperations() == 0)
            return true;
        return finished.wait(30000);
    }

    QList<SimStationRegisters::Request> requests(uint8_t function) const
    {
        return DriveTest::requestsOf(*registers, function);
    }
};

} // namespace

class TestServoParameterTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readAllRequestsRowByRow_data();
    void readAllRequestsRowByRow();
    void axisRowsReadFromTheirStation();
    void failedReadsAndRetry();
    void twoAxesKeepTheirRows();
    void checkedRowsOfEveryPage();
    void lostLinkEndsTheRead();
    void servoOnGuard_data();
    void servoOnGuard();
    void writtenValues_data();
    void writtenValues();
    void textDriveWritesAndSends();
    void privilegedWrite_data();
    void privilegedWrite();
    void privilegedWriteWithoutLogin();
    void valueDisplay_data();
    void valueDisplay();
    void editsMarkRows();
    void baselineAndNonDefaultPage();
    void reReadOfflineStopsTheComparison();
    void contextMenuAndRowDeletion();
    void cleanupTestCase();
};

void TestServoParameterTransfer::initTestCase()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestServoParameterTransfer::readAllRequestsRowByRow_data()
{
    QTest::addColumn<QString>("dataLength");
    QTest::addColumn<int>("registers");
    QTest::newRow("two bytes") << "2" << 1;
    QTest::newRow("not a number") << "x" << 1;
    QTest::newRow("three bytes") << "3" << 1;
    QTest::newRow("four bytes") << "4" << 2;
    QTest::newRow("text of ten") << "10" << 5;
}

void TestServoParameterTransfer::readAllRequestsRowByRow()
{
    QFETCH(QString, dataLength);
    QFETCH(int, registers);
    Bench bench;
    QVERIFY(bench.viewer);
    for (int address = 0x2000; address < 0x2010; ++address)
        bench.registers->setRegister(1, quint16(address), quint16(address & 0xFF));
    bench.pages({"Basic", "Search results", "Gain"},
                {{plainRow("2001"), line({{"Address", "2002"}, {"DataLength", dataLength}})},
                 {plainRow("2009")},
                 {plainRow("2003")}},
                {plainRow("2008")});
    bench.registers->clearRequests();
    QVERIFY(bench.run([&] { bench.viewer->on_btnUpdateAllParam_clicked(); }));
    const auto reads = bench.requests(3);
    // Tab 0 (non-default) and "Search results" are not read; rows in order.
    QCOMPARE(reads.size(), 3);
    QCOMPARE(addressOf(reads.at(0)), 0x2001);
    QCOMPARE(addressOf(reads.at(1)), 0x2002);
    QCOMPARE(addressOf(reads.at(2)), 0x2003);
    QCOMPARE(reads.at(1).count, registers);
    QCOMPARE(cellOf(bench.page(1), 0, "Value"), QStringLiteral("1"));
    QCOMPARE(cellOf(bench.page(1), 0, "ErrorFlag"), QStringLiteral("0"));
    QCOMPARE(cellOf(bench.page(2), 0, "ErrorFlag"), QStringLiteral("-"));
    // The last page walked stays current.
    QCOMPARE(bench.viewer->currentTabWidget()->currentIndex(), 3);
}

void TestServoParameterTransfer::axisRowsReadFromTheirStation()
{
    Bench bench;
    QVERIFY(bench.viewer);
    bench.registers->setRegister(1, 0x2000, 11);
    bench.registers->setRegister(2, 0x2000, 22);
    bench.registers->setRegister(2, 0x2001, 23);
    // Both axes in one page: one address twice, told apart by the axis.
    bench.pages({"Basic"}, {{line({{"Address", "2000"}, {"axisNumber", "0"}}),
                             line({{"Address", "2000"}, {"axisNumber", "1"}, {"DisplayName", "P2000b"}}),
                             line({{"Address", "2001"}})}});
    bench.registers->clearRequests();
    QVERIFY(bench.run([&] { bench.viewer->on_btnLoadCurrPageParam_clicked(); }));
    const auto reads = bench.requests(3);
    QCOMPARE(reads.size(), 3);
    QCOMPARE(int(reads.at(0).unit), 1);
    QCOMPARE(int(reads.at(1).unit), 2);
    QCOMPARE(int(reads.at(2).unit), 2); // the empty axis cell keeps station 2
    TreeModel* model = bench.page(1);
    QCOMPARE(cellOf(model, 0, "Value"), QStringLiteral("11"));
    QCOMPARE(cellOf(model, 1, "Value"), QStringLiteral("22"));
    QCOMPARE(cellOf(model, 2, "Value"), QStringLiteral("23"));
}

void TestServoParameterTransfer::failedReadsAndRetry()
{
    // Over the serial line (a pseudo-terminal), which names the refusal.
    Bench bench(Bench::Serial);
    QVERIFY(bench.viewer);
    bench.registers->setRegister(1, 0x2001, 5);
    bench.registers->setRegister(1, 0x2003, 7);
    auto refuse = std::make_shared<std::atomic<bool>>(true);
    bench.registers->setInterceptor([refuse](const DeviceSim::ModbusFrame& request) -> std::optional<DeviceSim::ModbusReply> {
        if (*refuse && request.data.size() >= 2 && uchar(request.data.at(0)) == 0x20 && uchar(request.data.at(1)) == 0x03)
            return SimStationRegisters::exceptionReply(request.function, 2);
        return std::nullopt;
    });
    bench.pages({"Basic"}, {{plainRow("2001"), plainRow("2003")}});
    QSignalSpy failed(bench.viewer.get(), &ServoParameterViewer::showParameterOperatorFailedTipsDialogSignal);
    QVERIFY(bench.run([&] { bench.viewer->on_btnLoadCurrPageParam_clicked(); }));
    TreeModel* model = bench.page(1);
    QCOMPARE(cellOf(model, 0, "ErrorFlag"), QStringLiteral("0"));
    QCOMPARE(cellOf(model, 1, "ErrorFlag"), QStringLiteral("1"));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), 0);
    auto records = failed.at(0).at(1).value<QVector<ParameterTableInfo>>();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).address, QString::number(0x2003));
    QCOMPARE(records.at(0).errorMessage, QStringLiteral("Address error"));
    QCOMPARE(records.at(0).pageName, QStringLiteral("Basic"));

    // Retry once the drive answers.
    *refuse = false;
    QVERIFY(bench.run([&] { bench.viewer->retryFailedParameters(0, records); }));
    QCOMPARE(cellOf(model, 1, "ErrorFlag"), QStringLiteral("0"));
    QCOMPARE(cellOf(model, 1, "Value"), QStringLiteral("7"));
    QCOMPARE(failed.count(), 1);

    // A retry whose page is gone.
    records[0].pageName = QStringLiteral("No such page");
    QVERIFY(bench.run([&] { bench.viewer->retryFailedParameters(0, records); }));
    QCOMPARE(failed.count(), 2);
    records = failed.at(1).at(1).value<QVector<ParameterTableInfo>>();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).errorMessage, QStringLiteral("Parameter not found"));
}

void TestServoParameterTransfer::twoAxesKeepTheirRows()
{
    Bench bench;
    QVERIFY(bench.viewer);
    bench.registers->setRegister(1, 0x2000, 5);
    bench.registers->setRegister(2, 0x2000, 7);
    bench.pages({"Basic"}, {{line({{"Address", "2000"}, {"axisNumber", "0"}, {"DisplayName", "P1"}}),
                             line({{"Address", "2000"}, {"axisNumber", "1"}, {"DisplayName", "P2"}})}});
    QVERIFY(bench.run([&] { bench.viewer->on_btnLoadCurrPageParam_clicked(); }));
    // Both differ from their default: one copy each on the non-default page.
    TreeModel* page = bench.page(0);
    QCOMPARE(page->rowCount(), 2);
    QCOMPARE(cellOf(page, 0, "Value") + cellOf(page, 1, "Value"), QStringLiteral("57"));

    // Both writes refused: two failed rows, one per axis, in the dialog.
    bench.registers->setInterceptor([](const DeviceSim::ModbusFrame& request) -> std::optional<DeviceSim::ModbusReply> {
        if (request.function == 6)
            return SimStationRegisters::exceptionReply(request.function, 4);
        return std::nullopt;
    });
    bench.registers->setRegister(1, 0x0200, 0);
    QSignalSpy failed(bench.viewer.get(), &ServoParameterViewer::showParameterOperatorFailedTipsDialogSignal);
    QVERIFY(bench.run([&] { bench.viewer->on_btnDownloadCurrPageParam_clicked(); }));
    QCOMPARE(failed.count(), 1);
    const auto records = failed.at(0).at(1).value<QVector<ParameterTableInfo>>();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).unitId, QStringLiteral("1"));
    QCOMPARE(records.at(1).unitId, QStringLiteral("2"));
    int listed = -1;
    QTimer answer;
    answer.setInterval(5);
    connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<ParameterOperatorFailedTipsDialog*>(QApplication::activeModalWidget())) {
            listed = dialog->model()->rowCount();
            dialog->reject();
        }
    });
    answer.start();
    bench.viewer->setIsShowOperatorProgress(true);
    bench.viewer->showParameterOperatorFailedTipsDialogSlot(1, records);
    QCOMPARE(listed, 2);
    bench.viewer->setIsShowOperatorProgress(false);

    // The retry writes each record to its own axis once the drive takes it.
    TreeModel* model = bench.page(1);
    model->setData(model->index(0, model->findIndexByName("Value")), QStringLiteral("11"), Qt::EditRole);
    model->setData(model->index(1, model->findIndexByName("Value")), QStringLiteral("22"), Qt::EditRole);
    bench.registers->setInterceptor(nullptr);
    QVERIFY(bench.run([&] { bench.viewer->retryFailedParameters(1, records); }));
    QCOMPARE(bench.registers->registerValue(1, 0x2000), quint16(11));
    QCOMPARE(bench.registers->registerValue(2, 0x2000), quint16(22));
    QCOMPARE(cellOf(model, 0, "ErrorFlag"), QStringLiteral("0"));
    QCOMPARE(cellOf(model, 1, "ErrorFlag"), QStringLiteral("0"));
    QCOMPARE(failed.count(), 1);
}

void TestServoParameterTransfer::checkedRowsOfEveryPage()
{
    Bench bench;
    QVERIFY(bench.viewer);
    for (int address = 0x2000; address < 0x2006; ++address)
        bench.registers->setRegister(1, quint16(address), 9);
    bench.pages({"Basic", "Gain", "Search results"},
                {{plainRow("2000"), plainRow("2001")}, {plainRow("2002"), plainRow("2003")}, {plainRow("2004")}});
    check(bench.page(1), 1);
    check(bench.page(2), 0);
    check(bench.page(3), 0);
    bench.showPage(2);
    bench.registers->clearRequests();
    QVERIFY(bench.run([&] { bench.viewer->on_pushButtonUpdateAllSel_clicked(); }));
    QList<int> read;
    for (const auto& request : bench.requests(3))
        read << addressOf(request);
    // Every page's checked rows, the search results too, in page order.
    QCOMPARE(read, (QList<int>{0x2001, 0x2002, 0x2004}));
    QVERIFY(!checkedRow(bench.page(1), 1));
    QCOMPARE(cellOf(bench.page(3), 0, "ErrorFlag"), QStringLiteral("0"));
    // The page shown at the start is shown again.
    QCOMPARE(bench.viewer->currentTabWidget()->currentIndex(), 2);

    // Nothing checked: a tip, no request.
    QSignalSpy tips(bench.viewer.get(), &ServoParameterViewer::showMessageTipsSignals);
    bench.registers->clearRequests();
    QVERIFY(bench.run([&] { bench.viewer->on_pushButtonUpdateAllSel_clicked(); }));
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(1).toString(), QStringLiteral("Please select parameter"));
    QVERIFY(bench.requests(3).isEmpty());
}

void TestServoParameterTransfer::lostLinkEndsTheRead()
{
    Bench bench;
    QVERIFY(bench.viewer);
    QStringList rows;
    for (int i = 0; i < 10; ++i) {
        rows << plainRow(QString::number(0x2000 + i, 16));
        bench.registers->setRegister(1, quint16(0x2000 + i), quint16(i));
    }
    bench.pages({"Basic"}, {rows});
    ServoParameterViewer* viewer = bench.viewer.get();
    // The link leaves "connected" while the third row is answered.
    auto seen = std::make_shared<std::atomic<int>>(0);
    bench.registers->setInterceptor([seen, viewer](const DeviceSim::ModbusFrame& request) -> std::optional<DeviceSim::ModbusReply> {
        if (request.function == 3 && ++*seen == 3)
            QMetaObject::invokeMethod(viewer, [viewer] { viewer->offlineState(); }, Qt::BlockingQueuedConnection);
        return std::nullopt;
    });
    QSignalSpy tips(viewer, &ServoParameterViewer::showMessageTipsSignals);
    QVERIFY(bench.run([&] { viewer->on_btnLoadCurrPageParam_clicked(); }));
    QCOMPARE(seen->load(), 3);
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(1).toString(), QStringLiteral("Device not connected"));
    TreeModel* model = bench.page(1);
    QCOMPARE(cellOf(model, 1, "ErrorFlag"), QStringLiteral("0"));
    for (int row = 3; row < 10; ++row)
        QCOMPARE(cellOf(model, row, "ErrorFlag"), QStringLiteral("-"));
}

void TestServoParameterTransfer::servoOnGuard_data()
{
    QTest::addColumn<bool>("textDrive");
    QTest::addColumn<int>("status"); // -1: the status read fails
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("writes");
    for (const char* command : {"all", "page", "all selected", "selected"}) {
        QTest::addRow("running, %s", command) << false << 2 << command << (QByteArray(command) == "selected");
        QTest::addRow("enabled, %s", command) << false << 1 << command << true;
    }
    QTest::newRow("unreadable status") << false << -1 << "all" << true;
    QTest::newRow("text drive running") << true << 1 << "page" << false;
    QTest::newRow("text drive stopped") << true << 2 << "page" << true;
}

void TestServoParameterTransfer::servoOnGuard()
{
    QFETCH(bool, textDrive);
    QFETCH(int, status);
    QFETCH(QString, command);
    QFETCH(bool, writes);
    Bench bench(textDrive);
    QVERIFY(bench.viewer);
    if (textDrive) {
        bench.sim.device().setTextReply("SS", QByteArray::number(status));
        bench.sim.device().setTextReply("P1", "");
        bench.pages({"Basic"}, {{line({{"Address", "2000"}, {"AsciiName", "P1"}, {"Value", "5"}})}});
    } else {
        for (uint8_t unit : {uint8_t(0), uint8_t(1)})
            if (status >= 0)
                bench.registers->setRegister(unit, 0x0200, quint16(status));
        bench.registers->setInterceptor([status](const DeviceSim::ModbusFrame& request) -> std::optional<DeviceSim::ModbusReply> {
            if (status < 0 && request.data.size() >= 2 && uchar(request.data.at(0)) == 0x02)
                return SimStationRegisters::exceptionReply(request.function, 2);
            return std::nullopt;
        });
        bench.pages({"Basic"}, {{plainRow("2000", "5")}});
    }
    check(bench.page(1), 0);
    bench.sim.device().clearRequestLog();
    bench.registers->clearRequests();
    MessageBoxCatcher boxes;
    QVERIFY(bench.run([&] {
        if (command == "all")
            bench.viewer->on_btnDownloadAllParam_clicked();
        else if (command == "page")
            bench.viewer->on_btnDownloadCurrPageParam_clicked();
        else if (command == "all selected")
            bench.viewer->on_pushButtonDownloadAllSel_clicked();
        else
            bench.viewer->on_btnDownloadSel_clicked();
    }));
    if (writes) {
        QCOMPARE(cellOf(bench.page(1), 0, "ErrorFlag"), QStringLiteral("0"));
        QVERIFY(boxes.texts.isEmpty());
    } else {
        QCOMPARE(cellOf(bench.page(1), 0, "ErrorFlag"), QStringLiteral("-"));
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("The servo is in a running and cannot be operated,\r\n"
                                                         "After the servo is disabled，re-operate to import parameters.")});
        QVERIFY(bench.requests(6).isEmpty());
    }
}

void TestServoParameterTransfer::writtenValues_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("function");  // 0: nothing written
    QTest::addColumn<QVector<quint16>>("registers");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("error");
    QTest::newRow("option code") << line({{"Address", "2000"}, {"Value", "1[Enabled]"}}) << 6
                                 << QVector<quint16>{1} << "0" << "";
    QTest::newRow("decimals") << line({{"Address", "2000"}, {"Value", "12.5"}, {"DecimalPoint", "1"}, {"MaxValue", "1000"}})
                              << 6 << QVector<quint16>{125} << "0" << "";
    QTest::newRow("four bytes") << line({{"Address", "2000"}, {"Value", "70000"}, {"DataLength", "4"},
                                         {"MaxValue", "100000"}, {"DataType", "UINT32"}})
                                << 16 << QVector<quint16>{0x1170, 0x0001} << "0" << "";
    QTest::newRow("negative") << line({{"Address", "2000"}, {"Value", "-10"}, {"Sign", "SIGN"}, {"MinValue", "-100"},
                                       {"DataType", "INT16"}})
                              << 6 << QVector<quint16>{0xFFF6} << "0" << "";
    QTest::newRow("read only") << line({{"Address", "2000"}, {"Value", "3"}, {"ReadOnly", "R"}}) << 0
                               << QVector<quint16>{} << "-" << "";
    QTest::newRow("read-write in small letters") << line({{"Address", "2000"}, {"Value", "3"}, {"ReadOnly", "rw"}})
                                                 << 0 << QVector<quint16>{} << "-" << "";
    QTest::newRow("above the maximum") << line({{"Address", "2000"}, {"Value", "70000"}}) << 0 << QVector<quint16>{}
                                       << "1" << "Parameter is not in valid range";
    QTest::newRow("below the minimum") << line({{"Address", "2000"}, {"Value", "-1"}}) << 0 << QVector<quint16>{}
                                       << "1" << "Parameter is not in valid range";
    QTest::newRow("wider than its registers")
        << line({{"Address", "2000"}, {"Value", "70000"}, {"MaxValue", "100000"}}) << 0 << QVector<quint16>{} << "1"
        << "Parameter is not in valid range";
    QTest::newRow("not a number") << line({{"Address", "2000"}, {"Value", "abc"}}) << 0 << QVector<quint16>{} << "1"
                                  << "invalid parameter";
    QTest::newRow("empty") << line({{"Address", "2000"}, {"Value", ""}}) << 0 << QVector<quint16>{} << "1"
                           << "invalid parameter";
}

void TestServoParameterTransfer::writtenValues()
{
    QFETCH(QString, row);
    QFETCH(int, function);
    QFETCH(QVector<quint16>, registers);
    QFETCH(QString, flag);
    QFETCH(QString, error);
    Bench bench;
    QVERIFY(bench.viewer);
    bench.pages({"Basic"}, {{row}});
    TreeModel* model = bench.page(1);
    check(model, 0);
    bench.registers->clearRequests();
    QSignalSpy failed(bench.viewer.get(), &ServoParameterViewer::showParameterOperatorFailedTipsDialogSignal);
    QVERIFY(bench.run([&] { bench.viewer->on_btnDownloadSel_clicked(); }));
    const auto written = bench.requests(6) + bench.requests(16);
    QCOMPARE(cellOf(model, 0, "ErrorFlag"), flag);
    if (function == 0) {
        QVERIFY(written.isEmpty());
        QVERIFY(!checkedRow(model, 0) || !error.isEmpty());
        QCOMPARE(failed.count(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty()) {
            QCOMPARE(failed.at(0).at(0).toInt(), 1);
            QCOMPARE(failed.at(0).at(1).value<QVector<ParameterTableInfo>>().at(0).errorMessage, error);
        }
        return;
    }
    QCOMPARE(written.size(), 1);
    QCOMPARE(int(written.at(0).function), function);
    QCOMPARE(written.at(0).count, registers.size());
    QCOMPARE(bench.registers->registerValues(1, 0x2000, registers.size()), registers);
    // The value display took the drive's answer: done, unchecked.
    QVERIFY(!checkedRow(model, 0));
}

void TestServoParameterTransfer::textDriveWritesAndSends()
{
    Bench bench(true);
    QVERIFY(bench.viewer);
    QVERIFY(bench.viewer->isRX7TLCDevice());
    QByteArray written;
    bench.sim.device().setTextCommand("P1", [&written](const QByteArray& line) {
        written = line;
        return QByteArray();
    });
    bench.sim.device().setTextReply("SS", "0");
    bench.sim.device().setTextReply("CLR", "");
    bench.pages({"Basic"}, {{line({{"AsciiName", "P1"}, {"Address", "2000"}, {"Value", "100"}}),
                             line({{"AsciiName", "CLR"}, {"Address", "2001"}, {"ReadOnly", ""}})}});
    QVERIFY(bench.run([&] { bench.viewer->on_btnDownloadCurrPageParam_clicked(); }));
    QCOMPARE(written, QByteArray("P1 100"));
    QCOMPARE(cellOf(bench.page(1), 0, "ErrorFlag"), QStringLiteral("0"));

    // Reading: a text of 9 bytes or more is taken as it comes, a number
    // must be one.
    bench.sim.device().setTextReply("NM", "abc");
    bench.sim.device().setTextReply("NN", "abc");
    QTabWidget* tabs = bench.viewer->currentTabWidget();
    bench.viewer->insertTabItem(tabs, tabs->count(), QStringLiteral("Names"), kHeaders,
                                {line({{"AsciiName", "NM"}, {"Address", "2002"}, {"DataLength", "10"},
                                       {"DataType", "STRING"}}),
                                 line({{"AsciiName", "NN"}, {"Address", "2003"}})});
    bench.showPage(2);
    QVERIFY(bench.run([&] { bench.viewer->on_btnLoadCurrPageParam_clicked(); }));
    QCOMPARE(cellOf(bench.page(2), 0, "Value"), QStringLiteral("abc"));
    QCOMPARE(cellOf(bench.page(2), 0, "ErrorFlag"), QStringLiteral("0"));
    QCOMPARE(cellOf(bench.page(2), 1, "ErrorFlag"), QStringLiteral("1"));
    bench.showPage(1);

    // A command row's "Send" button sends its mnemonic alone.
    bench.sim.device().clearRequestLog();
    bench.viewer->sendCommandParameter(bench.page(1)->index(1, 0));
    QCOMPARE(bench.sim.device().lastTextLine(), QByteArray("CLR"));
}

void TestServoParameterTransfer::privilegedWrite_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("driveAccepts");
    QTest::newRow("normal end") << "normal" << true;
    QTest::newRow("break") << "break" << true;
    QTest::newRow("lost link") << "lost" << true;
    QTest::newRow("drive refuses the mode") << "normal" << false;
}

void TestServoParameterTransfer::privilegedWrite()
{
    QFETCH(QString, ending);
    QFETCH(bool, driveAccepts);
    Bench bench;
    QVERIFY(bench.viewer);
    bench.registers->setRegister(1, 0x0200, 0);
    bench.registers->setRegister(0, 0x0300, 0);
    bench.registers->setRegister(1, 0x0300, 0);
    ServoParameterViewer* viewer = bench.viewer.get();
    auto writes = std::make_shared<std::atomic<int>>(0);
    bench.registers->setInterceptor([=](const DeviceSim::ModbusFrame& request) -> std::optional<DeviceSim::ModbusReply> {
        const int address = request.data.size() >= 2 ? (uchar(request.data.at(0)) << 8) | uchar(request.data.at(1)) : -1;
        if (address == 0x0300 && !driveAccepts)
            return SimStationRegisters::exceptionReply(request.function, 4);
        if (address >= 0x2000 && (request.function == 6 || request.function == 16) && ++*writes == 1) {
            if (ending == "break")
                viewer->onBreakProcess();
            if (ending == "lost")
                QMetaObject::invokeMethod(viewer, [viewer] { viewer->offlineState(); }, Qt::BlockingQueuedConnection);
        }
        return std::nullopt;
    });
    bench.pages({"Basic"}, {{line({{"Address", "2000"}, {"Value", "1"}}),
                             line({{"Address", "2001"}, {"Value", "2"}, {"AccessLevel", "REG_ACCLVL_ENG"}}),
                             line({{"Address", "2002"}, {"Value", "3"}})}});
    TreeModel* model = bench.page(1);
    for (int row = 0; row < 3; ++row)
        check(model, row);
    bench.registers->clearRequests();
    LoginAnswer login(QStringLiteral("1234"));
    QVERIFY(bench.run([&] { viewer->on_pushButtonDownloadAllSel_clicked(); }));
    QCOMPARE(login.shown, 1);
    QCOMPARE(permissions()->getUserRole(bench.device), 0);
    QList<SimStationRegisters::Request> written;
    for (const auto& request : bench.registers->requests())
        if (request.function == 6 || request.function == 16)
            written << request;
    QVERIFY(!written.isEmpty());
    QCOMPARE(addressOf(written.first()), 0x0300); // the privileged set first
    QList<int> rows;
    for (const auto& request : written)
        rows << addressOf(request);
    if (!driveAccepts) {
        QCOMPARE(rows, (QList<int>{0x0300, 0x2000, 0x2002}));
        QVERIFY(!checkedRow(model, 1));
        QCOMPARE(cellOf(model, 1, "ErrorFlag"), QStringLiteral("-"));
    } else if (ending == "normal") {
        QCOMPARE(rows, (QList<int>{0x0300, 0x2000, 0x2001, 0x2002}));
        QCOMPARE(bench.registers->registerValue(1, 0x2001), quint16(2));
    } else {
        QCOMPARE(rows, (QList<int>{0x0300, 0x2000}));
    }
}

void TestServoParameterTransfer::privilegedWriteWithoutLogin()
{
    Bench bench;
    QVERIFY(bench.viewer);
    bench.registers->setRegister(1, 0x0200, 0);
    bench.pages({"Basic"}, {{line({{"Address", "2000"}, {"Value", "1"}}),
                             line({{"Address", "2001"}, {"Value", "2"}, {"AccessLevel", "REG_ACCLVL_ENG"}}),
                             line({{"Address", "2002"}, {"Value", "3"}, {"AccessLevel", "REG_ACCLVL_REV"}})}});
    TreeModel* model = bench.page(1);
    // Checked by Ctrl-click or a file import: the role is not asked there.
    for (int row = 0; row < 3; ++row)
        check(model, row);
    bench.registers->clearRequests();
    {
        LoginAnswer cancel{QString()};
        QVERIFY(bench.run([&] { bench.viewer->on_btnDownloadSel_clicked(); }));
        QCOMPARE(cancel.shown, 1);
    }
    QList<int> rows;
    for (const auto& request : bench.requests(6))
        rows << addressOf(request);
    QCOMPARE(rows, QList<int>{0x2000});
    QVERIFY(!checkedRow(model, 1));
    QVERIFY(!checkedRow(model, 2));
    QCOMPARE(permissions()->getUserRole(bench.device), 0);

    // A super administrator's reserved rows are unchecked; no privileged set.
    permissions()->setUserRole(bench.device, ParameterTableUserPermissionsManager::SuperAdministrator);
    for (int row = 0; row < 3; ++row)
        check(model, row);
    bench.registers->clearRequests();
    LoginAnswer none{QStringLiteral("1234")};
    QVERIFY(bench.run([&] { bench.viewer->on_btnDownloadSel_clicked(); }));
    QCOMPARE(none.shown, 0);
    rows.clear();
    for (const auto& request : bench.requests(6))
        rows << addressOf(request);
    QCOMPARE(rows, (QList<int>{0x2000, 0x2001}));
    QVERIFY(!checkedRow(model, 2));
    QCOMPARE(permissions()->getUserRole(bench.device), 1);

    // The administrator's drive coming online enters the privileged mode.
    bench.registers->clearRequests();
    bench.viewer->onlineState();
    rows.clear();
    for (const auto& request : bench.requests(6) + bench.requests(16))
        rows << addressOf(request);
    QCOMPARE(rows, QList<int>{0x0300});
}

void TestServoParameterTransfer::valueDisplay_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QByteArray>("bytes"); // most significant first, as the channel hands them
    QTest::addColumn<QString>("shown");
    QTest::newRow("lower-case address") << line({{"Address", "200a"}}) << QByteArray::fromHex("0007") << "7";
    QTest::newRow("hexadecimal maximum") << line({{"Address", "200A"}, {"MaxValue", "0xFFFF"}})
                                         << QByteArray::fromHex("1234") << "0x1234";
    QTest::newRow("signed") << line({{"Address", "200A"}, {"Sign", "SIGN"}}) << QByteArray::fromHex("FFF6") << "-10";
    QTest::newRow("decimals") << line({{"Address", "200A"}, {"DecimalPoint", "2"}}) << QByteArray::fromHex("0096")
                              << "1.50";
}

void TestServoParameterTransfer::valueDisplay()
{
    QFETCH(QString, row);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    Bench bench;
    QVERIFY(bench.viewer);
    bench.pages({"Basic"}, {{row, plainRow("2000")}});
    TreeModel* model = bench.page(1);
    check(model, 0);
    bench.viewer->modifyParamValue(bytes, QByteArray::fromHex("200A"));
    QCOMPARE(cellOf(model, 0, "Value"), shown);
    QCOMPARE(cellOf(model, 0, "ErrorFlag"), QStringLiteral("0"));
    QVERIFY(!checkedRow(model, 0));
    QCOMPARE(cellOf(model, 1, "ErrorFlag"), QStringLiteral("-"));

    // The monitor's values: one of another size belongs to no row here.
    bench.viewer->sendParameterValueSlot({{QVariant(QString::number(0x2000)), QByteArray::fromHex("01000000")}});
    QCOMPARE(cellOf(model, 1, "Value"), QStringLiteral("0"));
    bench.viewer->sendParameterValueSlot({{QVariant(QString::number(0x2000)), QByteArray::fromHex("0009")}});
    QCOMPARE(cellOf(model, 1, "Value"), QStringLiteral("9"));
}

void TestServoParameterTransfer::editsMarkRows()
{
    Bench bench;
    QVERIFY(bench.viewer);
    bench.registers->setRegister(1, 0x0200, 0);
    bench.pages({"Basic"}, {{line({{"Address", "2000"}, {"Value", "1.5"}, {"DecimalPoint", "2"}, {"MaxValue", "100"}}),
                             line({{"Address", "2001"}, {"Value", "1"}, {"ReadOnly", "RO"}})}});
    TreeModel* model = bench.page(1);
    bench.viewer->updateParameterValueSlots(1, 0, QStringLiteral("2000"), QStringLiteral("1.50"));
    QCOMPARE(cellOf(model, 0, "ErrorFlag"), QStringLiteral("-"));
    bench.viewer->updateParameterValueSlots(1, 1, QStringLiteral("2001"), QStringLiteral("4"));
    QCOMPARE(cellOf(model, 1, "Value"), QStringLiteral("4"));
    QVERIFY(!checkedRow(model, 1));
    // An edit checks the row and marks it "2"; the non-default page gets
    // it only when the drive has it.
    bench.viewer->modifyParamValue(model->index(0, 3), QStringLiteral("2.25"));
    QCOMPARE(cellOf(model, 0, "Value"), QStringLiteral("2.25"));
    QCOMPARE(cellOf(model, 0, "ErrorFlag"), QStringLiteral("2"));
    QVERIFY(checkedRow(model, 0));
    QCOMPARE(bench.page(0)->rowCount(), 0);
    // "Download Current Row" writes it; the display then shows the drive's.
    QMenu* menu = bench.viewer->buildContextMenu(bench.viewer->currentTreeView()->visualRect(model->index(0, 1)).center());
    QVERIFY(menu);
    delete menu;
    QVERIFY(bench.run([&] { bench.viewer->downloadCurrentTreeItem(); }));
    QCOMPARE(bench.registers->registerValue(1, 0x2000), quint16(225));
    QCOMPARE(cellOf(model, 0, "ErrorFlag"), QStringLiteral("0"));
    QVERIFY(!checkedRow(model, 0));
    QCOMPARE(bench.page(0)->rowCount(), 1);
    QCOMPARE(cellOf(bench.page(0), 0, "Address"), QStringLiteral("2000"));
}

void TestServoParameterTransfer::baselineAndNonDefaultPage()
{
    for (bool textDrive : {false, true}) {
        Bench bench(textDrive);
        QVERIFY(bench.viewer);
        auto named = [](const QString& address) {
            return line({{"Address", address}, {"AsciiName", "A" + address}, {"DisplayName", "P" + address}});
        };
        bench.pages({"Basic", "Search results"},
                    {{named("C800"), named("D000"), named("DFFF"), named("E000"),
                      line({{"Address", "1000"}, {"DisplayName", "ENG"}, {"AsciiName", "ENG"},
                            {"AccessLevel", "REG_ACCLVL_ENG"}}),
                      line({{"Address", "1001"}, {"DisplayName", "RO"}, {"AsciiName", "RO"}, {"ReadOnly", "R"}})},
                     {named("E001")}});
        ServoCompareBaseline baseline;
        QVERIFY(bench.viewer->collectCurrentParameterValuesByDisplayName(baseline));
        const QString prefix = textDrive ? "A" : "P";
        QCOMPARE(baseline.contains(prefix + "C800"), textDrive);
        QVERIFY(!baseline.contains(prefix + "D000"));
        QVERIFY(!baseline.contains(prefix + "DFFF"));
        QVERIFY(baseline.contains(prefix + "E000"));
        QVERIFY(!baseline.contains(prefix + "E001")); // search results are not the table
        QVERIFY(baseline.contains("ENG"));            // the ordinary user's walk sees every row
        QVERIFY(!baseline.contains("RO"));
        QCOMPARE(baseline.value(prefix + "E000").asciiName, textDrive ? prefix + "E000" : QString());
        QCOMPARE(permissions()->getUserRole(bench.device), 0);
    }

    // The non-default page keeps its rows in plain string order.
    Bench bench;
    QVERIFY(bench.viewer);
    bench.pages({"Basic"}, {{plainRow("FF", "5"), plainRow("1000", "6"), plainRow("2000", "0")}});
    TreeModel* model = bench.page(1);
    bench.viewer->insertDifferentValueItem(model, 0);
    bench.viewer->insertDifferentValueItem(model, 1);
    bench.viewer->insertDifferentValueItem(model, 1); // replaces, not adds
    TreeModel* page = bench.page(0);
    QCOMPARE(page->rowCount(), 2);
    QCOMPARE(cellOf(page, 0, "Address"), QStringLiteral("1000"));
    QCOMPARE(cellOf(page, 1, "Address"), QStringLiteral("FF"));
    // A value back at its default leaves the page.
    bench.viewer->modifyParamValue(QByteArray::fromHex("0000"), QByteArray::fromHex("1000"));
    QCOMPARE(page->rowCount(), 1);
    QCOMPARE(cellOf(page, 0, "Address"), QStringLiteral("FF"));
}

void TestServoParameterTransfer::reReadOfflineStopsTheComparison()
{
    Bench bench;
    QVERIFY(bench.viewer);
    bench.pages({"Basic"}, {{plainRow("2000", "3")}});
    bench.viewer->offlineState();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("drive.xml"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("<?xml version=\"1.0\"?><Drive><ParameterCollection><Parameter Index=\"1\" DisplayName=\"P2000\" "
              "Value=\"4\"/></ParameterCollection></Drive>");
    out.close();
    QStringList warnings;
    bool compared = false;
    QTimer answer;
    answer.setInterval(5);
    connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The comparison dialog is modal to its window only.
        auto* dialog = bench.viewer->findChild<ServoParameterCompareDialog*>();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            warnings << box->text();
            box->done(QMessageBox::Ok);
        } else if (dialog && dialog->isVisible()) {
            if (compared) {
                dialog->reject();
                return;
            }
            compared = true;
            dialog->setImportPath(file);
            dialog->checkBoxUpload->setChecked(true);
            // After this answer returns: the comparison opens boxes of its own.
            QMetaObject::invokeMethod(dialog->btnStartCompare, "click", Qt::QueuedConnection);
        }
    });
    answer.start();
    bench.viewer->on_btnImportContrast_clicked();
    QVERIFY(compared);
    QCOMPARE(warnings, QStringList{QStringLiteral("Device not connected\r\nParameters cannot be uploaded")});
}

void TestServoParameterTransfer::contextMenuAndRowDeletion()
{
    Bench bench;
    QVERIFY(bench.viewer);
    bench.pages({"Basic", "Frequently used"},
                {{line({{"Address", "2000"}, {"ReadOnly", "RW"}}), line({{"Address", "2001"}, {"ReadOnly", "rw"}}),
                  line({{"Address", "2002"}, {"AccessLevel", "REG_ACCLVL_ENG"}})},
                 {plainRow("3000"), plainRow("3001"), plainRow("3002"), plainRow("3003"), plainRow("3004"),
                  plainRow("3005")}});
    QTreeView* view = bench.viewer->currentTreeView();
    auto texts = [&](int row) {
        QStringList out;
        TreeModel* model = bench.viewer->treeViewModels().value(bench.viewer->currentTreeView());
        std::unique_ptr<QMenu> menu(bench.viewer->buildContextMenu(
            bench.viewer->currentTreeView()->visualRect(model->index(row, 1)).center()));
        for (QAction* action : menu ? menu->actions() : QList<QAction*>())
            if (!action->isSeparator())
                out << action->text();
        return out;
    };
    QVERIFY(texts(0).contains(QStringLiteral("Download Current Row")));
    QVERIFY(!texts(1).contains(QStringLiteral("Download Current Row")));
    QVERIFY(!texts(0).contains(QStringLiteral("Select All Row")));
    QVERIFY(!bench.viewer->buildContextMenu(QPoint(5, view->viewport()->height() - 2)));

    // A Ctrl-click toggles a row's check box; a plain click does not.
    TreeModel* basic = bench.page(1);
    const QPoint second = view->visualRect(basic->index(1, 1)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    QVERIFY(!checkedRow(basic, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, second);
    QVERIFY(checkedRow(basic, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, second);
    QVERIFY(!checkedRow(basic, 1));

    // "Select Current Page" leaves the rows the role may not read.
    bench.viewer->selectedCurrentPage();
    QVERIFY(checkedRow(basic, 0) && checkedRow(basic, 1));
    QVERIFY(!checkedRow(basic, 2));
    bench.viewer->unSelectedCurrentPage();
    QVERIFY(!checkedRow(basic, 0));

    bench.showPage(2);
    TreeModel* model = bench.page(2);
    QVERIFY(texts(0).contains(QStringLiteral("Delete Selected Row")));
    QAction* selectAll = bench.viewer->selectAllRowAction();
    QVERIFY(selectAll);
    selectAll->trigger();
    for (int row = 0; row < model->rowCount(); ++row)
        QVERIFY(checkedRow(model, row));
    selectAll->trigger();
    for (int row = 0; row < model->rowCount(); ++row)
        QVERIFY(!checkedRow(model, row));

    check(model, 2);
    check(model, 5);
    QList<int> removed;
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, [&](const QModelIndex&, int first, int) { removed << first; });
    bench.viewer->deletePageSelParameters();
    QCOMPARE(removed, (QList<int>{5, 2}));
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(cellOf(model, 2, "Address"), QStringLiteral("3003"));
    QCOMPARE(selectAll->text(), QStringLiteral("Select All Row"));

    // Counting checked rows over every page.
    check(model, 0);
    check(bench.page(1), 1);
    QMap<int, QVector<int>> rows;
    bool unreadable = false;
    QCOMPARE(bench.viewer->getAllPageSelectedItemCount(rows, unreadable), 2);
    QCOMPARE(rows.keys(), (QList<int>{1, 2}));
    QVERIFY(!unreadable);
}

void TestServoParameterTransfer::cleanupTestCase()
{
    DbgTest::goOffline();
    if (ZELDebugger::CommController::sm_pInstance)
        ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

QTEST_MAIN(TestServoParameterTransfer)
#include "tst_servoparametertransfer.moc"

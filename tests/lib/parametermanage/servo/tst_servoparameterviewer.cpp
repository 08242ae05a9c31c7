#include "servoparameterviewer.h"

#include "apppaths.h"
#include "commcontroller.h"
#include "customProgressDialog.h"
#include "dbgtestsupport.h"
#include "debugmanager.h"
#include "parametermonitormanager.h"
#include "servoparametermainviewer.h"
#include "simservomodel.h"
#include "drivefunctiontestsupport.h"
#include "globalsignalmanager.h"
#include "inputpassworddialog.h"
#include "parametertableuserpermissionsmanager.h"
#include "qsingleton.h"
#include "treemodel.h"
#include "loginanswer.h"
#include "xlsxdocument.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <QSemaphore>
#include <QToolButton>

using ZELStudio::AppPaths;
using ZELStudio::ParameterTableUserPermissionsManager;
using ZELStudio::ServoParameterViewer;

namespace {

const QStringList kHeaders{"Index", "DisplayName", "Value", "Address", "ReadOnly", "AccessLevel",
                           "ErrorFlag", "DataType", "axisNumber"};

QString row(const QString& name, const QString& address, const QString& access, const QString& readOnly = "RW")
{
    return QStringList{"", name, "1", address, readOnly, access, "0", "UINT16", "0"}.join(QLatin1Char('\t'));
}

ParameterTableUserPermissionsManager* permissions()
{
    return ZELStudio::QSingleton<ParameterTableUserPermissionsManager>::getInstance();
}


// Choosing the super administrator: the refused password keeps role 0,
// the accepted one gives role 1.
void loginRefusesThenAccepts(ServoParameterViewer& viewer, const QString& deviceName, const QString& refused,
                             const QString& accepted)
{
    {
        LoginAnswer wrong{refused};
        viewer.on_comboBoxUserPermission_activated(1);
        QVERIFY(wrong.refused);
        QCOMPARE(permissions()->getUserRole(deviceName), 0);
    }
    LoginAnswer right{accepted};
    viewer.on_comboBoxUserPermission_activated(1);
    QCOMPARE(permissions()->getUserRole(deviceName), 1);
}

void addRoles(QComboBox* box)
{
    box->addItem(QStringLiteral("User"), QStringLiteral("0"));
    box->addItem(QStringLiteral("Super administrator"), QStringLiteral("1"));
}

bool install(const QString& source, const QString& relative)
{
    const QString target = AppPaths::userDataFile(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    return QFile::copy(QStringLiteral(VELMORA_TEST_DATA_DIR) + QLatin1Char('/') + source, target);
}

} // namespace

class TestServoParameterViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void buildsPagesAndAnnouncesGroups();
    void roleHidesRows();
    void readRightOfARow();
    void roleChangeMovesToAPageWithRows();
    void cancelledLoginPutsTheComboBack();
    void loginWithTheDefaultPassword();
    void onlineAndOfflineFollowTheButtons();
    void tableVersionCheck();
    void tabSelection();
    void exportReportsTheOutcome();
    void answersTheTableRowsRequest();
    void cachedAdministratorNeedsALogin();
    void operationsRunOneAfterAnother();
    void operationsPauseMonitoringAndVersionChecks();
    void scanPausesMonitoring();
    void progressDialogFollowsTheOperation();
    void pageFollowsTheSimulatedDrive();
    void loadDataTakesTheProjectsDevice();
    void cleanupTestCase();

private:
    QString deviceName;
    int serial = 0;
};

void TestServoParameterViewer::initTestCase()
{
    QVERIFY(AppPaths::ensureAppdataPath());
    QDir(AppPaths::userDataFile(QStringLiteral("parameter"))).removeRecursively();
    QVERIFY(install(QStringLiteral("M1.xlsx"), QStringLiteral("parameter/servo/M1/M1.xlsx")));
    QVERIFY(install(QStringLiteral("M1.ini"), QStringLiteral("parameter/servo/M1/M1.ini")));
    QVERIFY(install(QStringLiteral("parameterUnit.ini"), QStringLiteral("parameter/servo/parameterUnit.ini")));
    QVERIFY(install(QStringLiteral("ParameterTable/1.3/M1.xlsx"),
                    QStringLiteral("parameter/servo/M1/ParameterTable/1.3/M1.xlsx")));
}

void TestServoParameterViewer::init()
{
    deviceName = QStringLiteral("Servo%1").arg(++serial);
    permissions()->setUserRole(deviceName, ParameterTableUserPermissionsManager::OrdinaryUser);
}

void TestServoParameterViewer::buildsPagesAndAnnouncesGroups()
{
    ServoParameterViewer viewer;
    viewer.setDeviceName(deviceName);
    viewer.workbook().addNames(kHeaders);
    viewer.addCommonPage();
    QSignalSpy announced(&viewer, &ServoParameterViewer::onTabListAdd);
    viewer.initTabWidget(viewer.stackedWidget->widget(0), {"Basic", "Frequently used", "Extra"},
                         {{row("A", "1000", "USER"), row("B", "1001", "USER")}, {row("F", "3000", "USER")}},
                         {row("A", "1000", "USER")});
    QTabWidget* tabs = viewer.currentTabWidget();
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Non default parameter"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Frequently used"));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.at(0).at(1).toString(), QStringLiteral("Basic"));
    QCOMPARE(viewer.totalParameterCount(), 3);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(viewer.labelTabName->text(), QStringLiteral("Basic"));

    QSignalSpy cleared(&viewer, &ServoParameterViewer::clearGroupItems);
    viewer.clearAllGroupParameter();
    QCOMPARE(tabs->count(), 0);
    QCOMPARE(cleared.count(), 1);
    QVERIFY(viewer.treeViewModels().isEmpty());
}

void TestServoParameterViewer::roleHidesRows()
{
    ServoParameterViewer viewer;
    viewer.setDeviceName(deviceName);
    viewer.workbook().addNames(kHeaders);
    viewer.addCommonPage();
    const QStringList rows{row("A", "1000", "REG_ACCLVL_USER"), row("E", "1001", "reg_acclvl_eng"),
                           row("R", "1002", "REG_ACCLVL_REV"), row("E2", "1003", "REG_ACCLVL_ENG")};
    viewer.initTabWidget(viewer.stackedWidget->widget(0), {"Basic"}, {rows}, {});
    QTreeView* view = viewer.currentTreeView();
    QVERIFY(view);
    QCOMPARE(viewer.updateTreeItemShowHideByUserRole(view), 1);
    QVERIFY(!view->isRowHidden(0, QModelIndex()));
    QVERIFY(view->isRowHidden(1, QModelIndex()));
    QVERIFY(view->isRowHidden(2, QModelIndex()));

    permissions()->setUserRole(deviceName, ParameterTableUserPermissionsManager::SuperAdministrator);
    QCOMPARE(viewer.updateTreeItemShowHideByUserRole(view), 3);
    QVERIFY(view->isRowHidden(2, QModelIndex()));
    QVERIFY(!view->isRowHidden(1, QModelIndex()));

    // Without an access-level column every row shows.
    ServoParameterViewer plain;
    plain.setDeviceName(deviceName);
    plain.workbook().addNames({"DisplayName", "Value", "ErrorFlag", "DataType", "axisNumber"});
    plain.addCommonPage();
    plain.initTabWidget(plain.stackedWidget->widget(0), {"Basic"}, {{"A\t1\t0\tUINT16\t0"}}, {});
    QVERIFY(plain.isTreeViewHaveItemShow(1));
}

void TestServoParameterViewer::readRightOfARow()
{
    ServoParameterViewer viewer;
    viewer.setDeviceName(deviceName);
    viewer.workbook().addNames(kHeaders);
    viewer.addCommonPage();
    viewer.initTabWidget(viewer.stackedWidget->widget(0), {"Basic"},
                         {{row("A", "1000", "USER"), row("C", "1001", "USER", ""), row("E", "1002", "REG_ACCLVL_ENG")}},
                         {});
    auto* model = qobject_cast<ZELStudio::TreeModel*>(viewer.currentTreeView()->model());
    QVERIFY(viewer.isCanReadByUserRole(model, 0));
    QVERIFY(!viewer.isCanReadByUserRole(model, 1)); // a command row stays visible but is not read
    QVERIFY(!viewer.currentTreeView()->isRowHidden(1, QModelIndex()));
    QVERIFY(!viewer.isCanReadByUserRole(model, 2));
    QVERIFY(viewer.isCanReadByUserRole(nullptr, 0));
}

void TestServoParameterViewer::roleChangeMovesToAPageWithRows()
{
    permissions()->setUserRole(deviceName, ParameterTableUserPermissionsManager::SuperAdministrator);
    ServoParameterViewer viewer;
    viewer.setDeviceName(deviceName);
    addRoles(viewer.comboBoxUserPermission);
    viewer.workbook().addNames(kHeaders);
    viewer.addCommonPage();
    viewer.initTabWidget(viewer.stackedWidget->widget(0), {"Engineering", "Basic"},
                         {{row("E", "1000", "REG_ACCLVL_ENG")}, {row("A", "2000", "USER")}},
                         {row("E", "1000", "REG_ACCLVL_ENG")});
    QTabWidget* tabs = viewer.currentTabWidget();
    QCOMPARE(tabs->currentIndex(), 1);
    QSignalSpy visibility(&viewer, &ServoParameterViewer::updateTreeItemShowHideSignal);
    viewer.comboBoxUserPermission->setCurrentIndex(0);
    viewer.on_comboBoxUserPermission_activated(0);
    QCOMPARE(permissions()->getUserRole(deviceName), 0);
    QCOMPARE(visibility.count(), 1);
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(viewer.labelTabName->text(), QStringLiteral("Basic"));
}

void TestServoParameterViewer::cancelledLoginPutsTheComboBack()
{
    // The description stores role 0; choosing the administrator and then
    // cancelling the login must show role 0 again.
    ServoParameterViewer viewer;
    viewer.setHardwareConfiguration(DriveTest::loadDescription(QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/M1/device.xml")),
                                    false);
    viewer.setDeviceName(deviceName);
    viewer.loadUserRole();
    viewer.workbook().addNames(kHeaders);
    viewer.addCommonPage();
    viewer.initTabWidget(viewer.stackedWidget->widget(0), {"Basic"},
                         {{row("A", "1000", "USER"), row("E", "1001", "REG_ACCLVL_ENG")}}, {});
    QComboBox* box = viewer.comboBoxUserPermission;
    const int user = box->findData(QStringLiteral("0"));
    const int administrator = box->findData(QStringLiteral("1"));
    QVERIFY(user >= 0 && administrator >= 0 && user != administrator);
    QCOMPARE(box->currentIndex(), user);
    QSignalSpy visibility(&viewer, &ServoParameterViewer::updateTreeItemShowHideSignal);
    LoginAnswer cancel{QString()};
    box->setCurrentIndex(administrator);
    viewer.on_comboBoxUserPermission_activated(administrator);
    QVERIFY(!cancel.refused);
    QCOMPARE(box->currentIndex(), user);
    QCOMPARE(viewer.getParameterValue(QStringLiteral("ParameterTableParameter"), QStringLiteral("UserPermissions")),
             QStringLiteral("0"));
    QCOMPARE(permissions()->getUserRole(deviceName), 0);
    QCOMPARE(visibility.count(), 0);
    QVERIFY(viewer.currentTreeView()->isRowHidden(1, QModelIndex()));
}

void TestServoParameterViewer::loginWithTheDefaultPassword()
{
    ServoParameterViewer viewer;
    viewer.setDeviceName(deviceName);
    addRoles(viewer.comboBoxUserPermission);
    viewer.workbook().addNames(kHeaders);
    viewer.addCommonPage();
    viewer.initTabWidget(viewer.stackedWidget->widget(0), {"Basic"},
                         {{row("A", "1000", "USER"), row("E", "1001", "REG_ACCLVL_ENG")}}, {});
    loginRefusesThenAccepts(viewer, deviceName, QStringLiteral("1234"), QStringLiteral("8046"));
    QVERIFY(!viewer.currentTreeView()->isRowHidden(1, QModelIndex()));
}

void TestServoParameterViewer::onlineAndOfflineFollowTheButtons()
{
    ServoParameterViewer viewer;
    const QList<QPushButton*> buttons{viewer.btnDownloadCurrPageParam, viewer.btnDownloadAllParam,
                                      viewer.btnUpdateAllParam, viewer.btnDownloadSel,
                                      viewer.btnLoadCurrPageParam, viewer.btnUpdateSel,
                                      viewer.pushButtonUpdateAllSel, viewer.pushButtonDownloadAllSel};
    for (QPushButton* button : buttons)
        QVERIFY(!button->isEnabled());
    viewer.onlineState();
    QVERIFY(viewer.isViewerOnline());
    for (QPushButton* button : buttons)
        QVERIFY(button->isEnabled());
    viewer.labelVerInconsistentTips->show();
    viewer.offlineState();
    QVERIFY(!viewer.isViewerOnline());
    QVERIFY(viewer.labelVerInconsistentTips->isHidden());
    for (QPushButton* button : buttons)
        QVERIFY(!button->isEnabled());
}

void TestServoParameterViewer::tableVersionCheck()
{
    ServoParameterViewer viewer;
    viewer.setDeviceName(deviceName);
    QVERIFY(viewer.buildFromWorkbook(QStringLiteral("servo"), QStringLiteral("M1")));
    QCOMPARE(viewer.label_version_value->text(), QStringLiteral("V1.2"));
    QTabWidget* tabs = viewer.currentTabWidget();
    QCOMPARE(tabs->count(), 4);
    QTreeView* first = qobject_cast<QTreeView*>(tabs->widget(1));

    viewer.checkTableVersion(QStringLiteral("1.2"));
    QVERIFY(viewer.labelVerInconsistentTips->isHidden());
    QCOMPARE(qobject_cast<QTreeView*>(tabs->widget(1)), first);

    viewer.checkTableVersion(QStringLiteral("1.3"));
    QVERIFY(viewer.labelVerInconsistentTips->isHidden());
    QCOMPARE(viewer.label_version_value->text(), QStringLiteral("V1.3"));
    QCOMPARE(tabs->count(), 4);

    QTreeView* rebuilt = qobject_cast<QTreeView*>(tabs->widget(1));
    viewer.checkTableVersion(QStringLiteral("1.4"));
    QVERIFY(!viewer.labelVerInconsistentTips->isHidden());
    QCOMPARE(viewer.labelVerInconsistentTips->text(),
             QStringLiteral("Warning: The current parameter table version does not match the device. Please update "
                            "the debugging software to the latest version."));
    QCOMPARE(qobject_cast<QTreeView*>(tabs->widget(1)), rebuilt);

    viewer.checkTableVersion(QString());
    QVERIFY(viewer.labelVerInconsistentTips->isHidden());
}

void TestServoParameterViewer::tabSelection()
{
    ServoParameterViewer viewer;
    viewer.setDeviceName(deviceName);
    viewer.workbook().addNames(kHeaders);
    viewer.addCommonPage();
    viewer.initTabWidget(viewer.stackedWidget->widget(0), {"Basic", "Frequently used"},
                         {{row("A", "1000", "USER")}, {row("F", "3000", "USER")}}, {});
    QTabWidget* tabs = viewer.currentTabWidget();
    viewer.setCurrentTab(7);
    QCOMPARE(tabs->currentIndex(), 1);
    QVERIFY(viewer.labelTabName->text().isEmpty());
    viewer.setFrequentlyUsedTab();
    QCOMPARE(tabs->currentIndex(), 2);
    viewer.setContrastTab();
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(viewer.labelTabName->text(), QStringLiteral("Non default parameter"));
}

void TestServoParameterViewer::exportReportsTheOutcome()
{
    ServoParameterViewer viewer;
    viewer.setDeviceName(deviceName);
    QVERIFY(viewer.buildFromWorkbook(QStringLiteral("servo"), QStringLiteral("M1")));
    QSignalSpy tips(&viewer, &ServoParameterViewer::showMessageTipsSignals);
    QSignalSpy progress(&viewer, &ServoParameterViewer::showProgressSignal);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("export.xlsx"));
    viewer.exportToWorkbook(target);
    QTRY_COMPARE_WITH_TIMEOUT(tips.count(), 1, 10000);
    QCOMPARE(tips.at(0).at(0).toBool(), true);
    QCOMPARE(tips.at(0).at(1).toString(), QStringLiteral("Export file successed"));
    QCOMPARE(progress.count(), 2);
    QCOMPARE(progress.at(1).at(0).toBool(), false);
    QXlsx::Document written(target);
    QCOMPARE(written.sheetNames(), (QStringList{"Basic", "Gain", "Frequently used"}));
    // Shown "150.0" with one decimal goes back as the drive's 1500.
    QCOMPARE(written.sheet(QStringLiteral("Basic"))->read(8, 4).toString(), QStringLiteral("1500"));

    viewer.exportToWorkbook(dir.filePath(QStringLiteral("missing/folder/export.xlsx")));
    QTRY_COMPARE_WITH_TIMEOUT(tips.count(), 2, 10000);
    QCOMPARE(tips.at(1).at(0).toBool(), false);
    QCOMPARE(tips.at(1).at(1).toString(), QStringLiteral("Export file failed"));
}

void TestServoParameterViewer::answersTheTableRowsRequest()
{
    ServoParameterViewer viewer;
    viewer.setDeviceName(deviceName);
    QVERIFY(viewer.buildFromWorkbook(QStringLiteral("servo"), QStringLiteral("M1")));
    auto* bus = ZELStudio::QSingleton<ZELStudio::GlobalSignalManager>::getInstance();
    QSignalSpy answers(bus, &ZELStudio::GlobalSignalManager::sendParameterTableInfoSignal);
    emit bus->getParameterTableInfoSignal(QStringLiteral("some other drive"));
    QCOMPARE(answers.count(), 0);
    emit bus->getParameterTableInfoSignal(deviceName.toUpper());
    QCOMPARE(answers.count(), 1);
    const auto records = answers.at(0).at(2).value<QVector<ZELStudio::ParameterTableInfo>>();
    // Non-default (1) + Basic (4) + Gain (1) + Frequently used (1).
    QCOMPARE(records.size(), 7);
    bool found = false;
    for (const auto& record : records) {
        if (record.displayName == QLatin1String("P01-01") && record.pageName == QLatin1String("Basic")) {
            found = true;
            QCOMPARE(record.value, QStringLiteral("150.0"));
            QCOMPARE(record.address, QString::number(0x2001));
            QCOMPARE(record.axisNum, QStringLiteral("0"));
        }
    }
    QVERIFY(found);
}

void TestServoParameterViewer::cachedAdministratorNeedsALogin()
{
    const QString path = QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/M1/device.xml");
    {
        // The description caches role 1; no one has logged in: role 0.
        ServoParameterViewer viewer;
        viewer.setHardwareConfiguration(DriveTest::loadDescription(path), false);
        viewer.setDeviceName(deviceName);
        QCOMPARE(viewer.getParameterValue(QStringLiteral("ParameterTableParameter"), QStringLiteral("UserPermissions")),
                 QStringLiteral("1"));
        permissions()->setUserRole(deviceName, ParameterTableUserPermissionsManager::OrdinaryUser);
        viewer.loadUserRole();
        QCOMPARE(permissions()->getUserRole(deviceName), 0);
        QCOMPARE(viewer.comboBoxUserPermission->currentData().toString(), QStringLiteral("0"));
        QCOMPARE(viewer.getParameterValue(QStringLiteral("ParameterTableParameter"), QStringLiteral("UserPermissions")),
                 QStringLiteral("0"));

        // The description's own password is asked, not the default.
        viewer.workbook().addNames(kHeaders);
        viewer.addCommonPage();
        loginRefusesThenAccepts(viewer, deviceName, QStringLiteral("8046"), QStringLiteral("1234"));
    }
    // Logged in in this process: a cached 1 stays.
    auto description = DriveTest::loadDescription(path);
    ServoParameterViewer again;
    again.setHardwareConfiguration(description, false);
    again.setDeviceName(deviceName);
    again.loadUserRole();
    QCOMPARE(permissions()->getUserRole(deviceName), 1);
}

void TestServoParameterViewer::operationsRunOneAfterAnother()
{
    ServoParameterViewer viewer;
    viewer.setDeviceName(deviceName);
    QSemaphore firstMayEnd;
    QSemaphore firstRunning;
    std::atomic<int> order{0};
    std::atomic<int> firstEnded{0};
    std::atomic<int> secondStarted{0};
    std::atomic<bool> sameThread{false};
    std::atomic<Qt::HANDLE> firstThread{nullptr};
    viewer.threadOperation([&] {
        firstThread = QThread::currentThreadId();
        firstRunning.release();
        firstMayEnd.acquire();
        firstEnded = ++order;
    });
    viewer.threadOperation([&] {
        secondStarted = ++order;
        sameThread = QThread::currentThreadId() == firstThread.load();
    });
    // The GUI thread is not held while the first one runs.
    QVERIFY(firstRunning.tryAcquire(1, 10000));
    QVERIFY(firstThread.load() != QThread::currentThreadId());
    QCOMPARE(viewer.pendingOperations(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(secondStarted.load(), 0);
    QSignalSpy finished(&viewer, &ServoParameterViewer::operationsFinished);
    firstMayEnd.release();
    QVERIFY(finished.wait(10000));
    QCOMPARE(firstEnded.load(), 1);
    QCOMPARE(secondStarted.load(), 2);
    QVERIFY(sameThread.load());
    QCOMPARE(viewer.pendingOperations(), 0);

    // A named slot runs on the worker; a name the viewer lacks is refused.
    QVERIFY(!viewer.threadOperation("noSuchSlot()"));
    QVERIFY(viewer.threadOperation("timerMonitorParameters()"));
    QVERIFY(finished.wait(10000));
}

void TestServoParameterViewer::operationsPauseMonitoringAndVersionChecks()
{
    ServoParameterViewer viewer;
    viewer.setDeviceName(deviceName);
    QVERIFY(viewer.buildFromWorkbook(QStringLiteral("servo"), QStringLiteral("M1")));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.onlineState(); // no description: no version to read
    QVERIFY(viewer.isMonitoring());

    QSemaphore mayEnd;
    QSemaphore running;
    viewer.threadOperation([&] {
        running.release();
        mayEnd.acquire();
    });
    QVERIFY(running.tryAcquire(1, 10000));
    QVERIFY(!viewer.isMonitoring());
    // A version arriving meanwhile does not rebuild the pages under the
    // operation; it is checked when the operation returns.
    QTreeView* before = viewer.currentTreeView();
    viewer.checkTableVersion(QStringLiteral("1.3"));
    QCOMPARE(viewer.currentTreeView(), before);
    QCOMPARE(viewer.label_version_value->text(), QStringLiteral("V1.2"));

    QSignalSpy finished(&viewer, &ServoParameterViewer::operationsFinished);
    mayEnd.release();
    QVERIFY(finished.wait(10000));
    QCOMPARE(viewer.label_version_value->text(), QStringLiteral("V1.3"));
    QVERIFY(viewer.isMonitoring());
    viewer.hide();
    QVERIFY(!viewer.isMonitoring());
}

void TestServoParameterViewer::scanPausesMonitoring()
{
    ServoParameterViewer viewer;
    viewer.setDeviceName(deviceName);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.onlineState();
    QVERIFY(viewer.isMonitoring());
    auto* dispatcher = ZELDebugger::CommController::sm_pInstance;
    QVERIFY(dispatcher);
    emit dispatcher->isStartScanDevice(true);
    QVERIFY(!viewer.isMonitoring());
    emit dispatcher->isStartScanDevice(false);
    QVERIFY(viewer.isMonitoring());
    viewer.offlineState();
    QVERIFY(!viewer.isMonitoring());
}

void TestServoParameterViewer::progressDialogFollowsTheOperation()
{
    ServoParameterViewer viewer;
    viewer.setDeviceName(deviceName);
    emit viewer.showProgressSignal(true, QStringLiteral("Reading"));
    QPointer<ZELStudio::CustomProgressDialog> dialog = viewer.progressDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    emit viewer.updateProgressValueSignal(QStringLiteral("100"));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 5000);

    // The close button stops the running operation at its next test.
    emit viewer.showProgressSignal(true, QString());
    QVERIFY(!viewer.isBreakRequested());
    dialog = viewer.progressDialog();
    QVERIFY(dialog);
    dialog->on_tbtClose_clicked();
    QVERIFY(viewer.isBreakRequested());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 5000);

    // Without the progress display nothing opens.
    viewer.setIsShowOperatorProgress(false);
    emit viewer.showProgressSignal(true, QString());
    QVERIFY(!viewer.progressDialog());
}

void TestServoParameterViewer::pageFollowsTheSimulatedDrive()
{
    // The drive over Modbus TCP, its description in the project.
    DeviceSim::DeviceSimulator sim;
    DeviceSim::SimStationRegisters registers(sim.device());
    // Over TCP the unit is the axis: 0.
    DeviceSim::SimServoModel drive(sim.device(), registers, 0);
    drive.setParameterTableVersion("1.3");
    auto description = DriveTest::loadDescription(QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/M1/device.xml"));
    QVERIFY(description);
    description->deviceCategory = QStringLiteral("servo");
    description->name = deviceName;
    DbgTest::addToProject(description);
    ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->setCurDeviceName(deviceName.toStdString());
    DbgTest::bindLanDevice(deviceName, sim.host(), sim.startUdapTcp(), sim.startLan(),
                           TarselMonitor::DeviceBase::MODBUS_TCP);
    ZELStudio::DeviceFunctionBase::setDeviceBootMode(false);
    DbgTest::goOnline();

    ZELStudio::ServoParameterMainViewer page(deviceName, description);
    ServoParameterViewer* viewer = page.viewer();
    page.loadData();
    // Group and model came from the project; the drive's 1.3 loaded its table.
    QCOMPARE(viewer->workbook().deviceGroup(), QStringLiteral("servo"));
    QVERIFY(viewer->isViewerOnline());
    QCOMPARE(viewer->label_version_value->text(), QStringLiteral("V1.3"));
    QVERIFY(viewer->labelVerInconsistentTips->isHidden());
    QVERIFY(viewer->btnUpdateAllParam->isEnabled());
    QVERIFY(!DriveTest::requestsOf(registers, 3).isEmpty());

    // A read of the monitor still waiting when the link goes is dropped.
    sim.device().injectFault(DeviceSim::Fault::Silence, -1);
    QVERIFY(viewer->monitorManager()->readSplitParameters(deviceName, {{0x2001, 2}}));
    QCOMPARE(viewer->monitorManager()->pendingReadCount(), 1);
    DbgTest::goOffline();
    QVERIFY(!viewer->isViewerOnline());
    QVERIFY(!viewer->btnUpdateAllParam->isEnabled());
    QCOMPARE(viewer->monitorManager()->pendingReadCount(), 0);
    sim.device().clearFaults();

    // The drive comes back with a table the program does not have.
    drive.setParameterTableVersion("1.4");
    DbgTest::goOnline();
    QVERIFY(viewer->isViewerOnline());
    QVERIFY(!viewer->labelVerInconsistentTips->isHidden());
    QCOMPARE(viewer->label_version_value->text(), QStringLiteral("V1.3"));
    QVERIFY(page.isReconnectionPending()); // asked when the page is next shown
    DbgTest::goOffline();
    QVERIFY(viewer->labelVerInconsistentTips->isHidden());
}

void TestServoParameterViewer::loadDataTakesTheProjectsDevice()
{
    // Not in the project: no group, no model, no pages.
    ServoParameterViewer absent;
    absent.setDeviceName(QStringLiteral("no such device"));
    QString group = QStringLiteral("x");
    QString model = QStringLiteral("y");
    QVERIFY(!absent.getDeviceInfo(group, model));
    QVERIFY(group.isEmpty() && model.isEmpty());
    absent.loadData();
    QCOMPARE(absent.stackedWidget->count(), 0);
    QVERIFY(!absent.label_version->isHidden());

    // A text-command drive has neither table version nor roles.
    QString name;
    auto description = DriveTest::addServo(QStringLiteral("VT-SERVO-LC"), name);
    QVERIFY(description);
    description->deviceCategory = QStringLiteral("RX7T-LC");
    ServoParameterViewer text;
    text.setHardwareConfiguration(description, false);
    text.setDeviceName(name);
    text.loadData();
    for (QWidget* widget : {static_cast<QWidget*>(text.label_version), static_cast<QWidget*>(text.label_version_value),
                            static_cast<QWidget*>(text.labelUserPermission),
                            static_cast<QWidget*>(text.comboBoxUserPermission)})
        QVERIFY(widget->isHidden());
}

void TestServoParameterViewer::cleanupTestCase()
{
    if (ZELDebugger::CommController::sm_pInstance)
        ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

QTEST_MAIN(TestServoParameterViewer)
#include "tst_servoparameterviewer.moc"

#include "driverparametermainviewer.h"
#include "driverparameterviewer.h"

#include "commcontroller.h"
#include "driveparameterdirectory.h"
#include "search/searchviewwidget.h"
#include "converterfixture.h"
#include "treemodel.h"

#include "quietperiod.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

using ZELStudio::DriverParameterMainViewer;
using ZELStudio::DriverParameterViewer;
using ZELStudio::TreeModel;

namespace {

// What the page said: tips and questions, answered by the test.
struct Said {
    QList<QPair<bool, QString>> tips;
    QStringList questions;
    bool answer = false;
};

Said* said = nullptr;

QString cell(TreeModel* model, int row, const char* header)
{
    const int column = model->findIndexByName(QCoreApplication::translate("QObject", header));
    return column < 0 ? QString() : model->data(model->index(row, column), Qt::EditRole).toString();
}

int rowOf(TreeModel* model, const QString& prNo)
{
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (cell(model, row, "Pr-No") == prNo)
            return row;
    }
    return -1;
}

void check(TreeModel* model, int row)
{
    model->setData(model->index(row, model->checkBoxColumn()), Qt::Checked, Qt::CheckStateRole);
}

bool uploadedAll(DriverParameterViewer* viewer, QSignalSpy& finished)
{
    viewer->on_btnLoadAll_clicked();
    return finished.wait(20000);
}

} // namespace

class TestDriverParameterViewer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void uploadBuildsOneListPerGroup();
    void noLinkSendsNothing();
    void unreadableCountsLeaveTheLists();
    void descriptionFailureIsReportedOnceAtTheEnd();
    void readsAndWritesOfRows();
    void uploadSelectedFindsTheGroup();
    void showingAsksOnceAndPollsWhileShown();
    void setFrequencyWriteAndRead();
    void motorIsProbedAndNotAsked();
    void restoreDefaultLeavesOneCommonPage();
    void specialListsKeepAddressOrder();
    void searchFindsEachParameterOnce();

private:
    Said record;
};

void TestDriverParameterViewer::initTestCase()
{
    said = &record;
    DriverParameterViewer::setTipSeam([](QWidget*, bool success, const QString& text) {
        said->tips << qMakePair(success, text);
    });
    DriverParameterViewer::setQuestionSeam([](QWidget*, const QString&, const QString& text) {
        said->questions << text;
        return said->answer;
    });
}

void TestDriverParameterViewer::init()
{
    record = Said();
    DbgTest::goOnline();
}

void TestDriverParameterViewer::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestDriverParameterViewer::uploadBuildsOneListPerGroup()
{
    ConverterTest::Converter vfd;
    QVERIFY(vfd.load("vfd1.json"));
    QVERIFY(vfd.bindSerial());
    DriverParameterMainViewer page(vfd.name, nullptr);
    DriverParameterViewer* viewer = page.viewer();
    QCOMPARE(viewer->deviceKind(), QStringLiteral("vfd"));
    QSignalSpy finished(viewer, &DriverParameterViewer::operationsFinished);
    QVERIFY(uploadedAll(viewer, finished));
    QTRY_COMPARE_WITH_TIMEOUT(viewer->listTitles().size(), 7, 5000);
    QCOMPARE(viewer->listTitles(),
             (QStringList{"Contrast", "Basic function", "Start stop", "Monitor", "Motor", "Protect", "Comm"}));
    QCOMPARE(page.groupRootItem()->childCount(), 6);
    QCOMPARE(page.groupRootItem()->child(3)->text(0), QStringLiteral("Motor"));
    TreeModel* motor = viewer->listModel(QStringLiteral("Motor"));
    QVERIFY(motor);
    QCOMPARE(motor->rowCount(), 8);
    QCOMPARE(cell(motor, 7, "Pr-No"), QStringLiteral("H0-07"));
    QCOMPARE(cell(motor, 7, "Address"), QStringLiteral("0307"));
    TreeModel* basic = viewer->listModel(QStringLiteral("Basic function"));
    QCOMPARE(cell(basic, 1, "Value"), QStringLiteral("-0.1"));
    QCOMPARE(cell(basic, 2, "Value"), QStringLiteral("6553.5"));
    QCOMPARE(cell(basic, 3, "Description"), QStringLiteral("频率源"));
    TreeModel* contrast = viewer->listModel(QStringLiteral("Contrast"));
    QCOMPARE(contrast->rowCount(), 2);
    QCOMPARE(cell(contrast, 0, "Pr-No"), QStringLiteral("F0-01"));
    QCOMPARE(viewer->totalParameterCount(), 4 + 3 + 2 + 8 + 2 + 2);
    QVERIFY(record.tips.isEmpty());
    // The check column is the parameter number, wherever it stands.
    QCOMPARE(motor->checkBoxColumn(), 1);
    // Clicking a group shows its list.
    page.treeItemClicked(page.groupRootItem()->child(3), 0);
    QCOMPARE(viewer->currentModel(), motor);
}

void TestDriverParameterViewer::noLinkSendsNothing()
{
    ConverterTest::Converter vfd;
    QVERIFY(vfd.load("vfd1.json")); // in the project, never bound
    DriverParameterViewer viewer;
    viewer.setDeviceName(vfd.name);
    QSignalSpy finished(&viewer, &DriverParameterViewer::operationsFinished);
    QVERIFY(uploadedAll(&viewer, finished));
    QTRY_COMPARE_WITH_TIMEOUT(record.tips.size(), 1, 5000);
    QCOMPARE(record.tips.at(0), qMakePair(false, QStringLiteral("Device not connected")));
    QVERIFY(vfd.model->requests().isEmpty());
}

void TestDriverParameterViewer::unreadableCountsLeaveTheLists()
{
    ConverterTest::Converter vfd;
    QVERIFY(vfd.load("vfd1.json"));
    vfd.bindTcp();
    DriverParameterViewer viewer;
    viewer.setDeviceName(vfd.name);
    QSignalSpy finished(&viewer, &DriverParameterViewer::operationsFinished);
    QVERIFY(uploadedAll(&viewer, finished));
    QTRY_COMPARE_WITH_TIMEOUT(viewer.listTitles().size(), 7, 5000);
    vfd.model->setFailingAddress(0x212B);
    QVERIFY(uploadedAll(&viewer, finished));
    QTRY_COMPARE_WITH_TIMEOUT(record.tips.size(), 1, 5000);
    QCOMPARE(record.tips.at(0), qMakePair(false, QStringLiteral("Parameter group read failed")));
    QCOMPARE(viewer.listTitles().size(), 7);
}

void TestDriverParameterViewer::descriptionFailureIsReportedOnceAtTheEnd()
{
    ConverterTest::Converter vfd;
    QVERIFY(vfd.load("vfd1.json"));
    vfd.bindTcp();
    vfd.model->setFailingAddress(0x0303); // group 3, parameter 3
    DriverParameterMainViewer page(vfd.name, nullptr);
    DriverParameterViewer* viewer = page.viewer();
    QSignalSpy progress(viewer, &DriverParameterViewer::showProgressSignal);
    QSignalSpy finished(viewer, &DriverParameterViewer::operationsFinished);
    QVERIFY(uploadedAll(viewer, finished));
    QTRY_COMPARE_WITH_TIMEOUT(record.tips.size(), 1, 5000);
    QCOMPARE(record.tips.at(0), qMakePair(false, QStringLiteral("Parameter description read failed")));
    // The progress opened once and closed once, at the end.
    QCOMPARE(progress.count(), 2);
    QCOMPARE(viewer->listModel(QStringLiteral("Motor"))->rowCount(), 3);
    QVERIFY(viewer->listModel(QStringLiteral("Protect")));
    QVERIFY(viewer->listModel(QStringLiteral("Comm")));
    QVERIFY(viewer->listModel(QStringLiteral("Contrast")));
}

void TestDriverParameterViewer::readsAndWritesOfRows()
{
    ConverterTest::Converter vfd;
    QVERIFY(vfd.load("vfd1.json"));
    vfd.bindTcp();
    DriverParameterViewer viewer;
    viewer.setDeviceName(vfd.name);
    QSignalSpy finished(&viewer, &DriverParameterViewer::operationsFinished);
    QVERIFY(uploadedAll(&viewer, finished));
    QTRY_VERIFY_WITH_TIMEOUT(viewer.listModel(QStringLiteral("Contrast")), 5000);
    TreeModel* contrast = viewer.listModel(QStringLiteral("Contrast"));
    TreeModel* basic = viewer.listModel(QStringLiteral("Basic function"));
    viewer.setCurrentTab(QStringLiteral("Basic function"));
    QCOMPARE(viewer.currentModel(), basic);

    // The drive's values change: F0-01 back to its default, F0-00 away from it.
    vfd.model->setRegister(0x0001, 0);
    vfd.model->setRegister(0x0000, 1000);
    vfd.model->setFailingAddress(0x0002);
    check(basic, 2);
    viewer.on_btnLoadCurrPageParam_clicked();
    QVERIFY(finished.wait(20000));
    QCOMPARE(cell(basic, 1, "Value"), QStringLiteral("0.0"));
    QCOMPARE(cell(basic, 0, "Value"), QStringLiteral("100.0"));
    QCOMPARE(cell(basic, 2, "ErrorFlag"), QStringLiteral("1"));
    QVERIFY(basic->isChecked(basic->index(2, basic->checkBoxColumn())));
    QCOMPARE(rowOf(contrast, QStringLiteral("F0-01")), -1);
    QVERIFY(rowOf(contrast, QStringLiteral("F0-00")) >= 0);
    vfd.model->setFailingAddress(0x0002, false);

    // An edited value is checked and marked, and written with the checked rows;
    // a read-only row is only unchecked.
    viewer.modifyParamValue(basic->index(0, basic->findIndexByName(QStringLiteral("Value"))), QStringLiteral("150.0"));
    QCOMPARE(cell(basic, 0, "ErrorFlag"), QStringLiteral("2"));
    check(basic, 3);
    basic->setData(basic->index(2, basic->checkBoxColumn()), Qt::Unchecked, Qt::CheckStateRole);
    vfd.model->clearRequests();
    viewer.on_btnDownloadSel_clicked();
    QVERIFY(finished.wait(20000));
    QCOMPARE(vfd.model->registerValue(0x0000), quint16(1500));
    QCOMPARE(cell(basic, 0, "ErrorFlag"), QStringLiteral("0"));
    QVERIFY(!basic->isChecked(basic->index(0, basic->checkBoxColumn())));
    QVERIFY(!basic->isChecked(basic->index(3, basic->checkBoxColumn())));
    QCOMPARE(vfd.requestsAt(6, 0x0003), 0);
    QCOMPARE(vfd.requestsAt(6, 0x0000), 1);

    // A value that does not fit is refused, not sent.
    viewer.modifyParamValue(basic->index(0, basic->findIndexByName(QStringLiteral("Value"))), QStringLiteral("7000"));
    viewer.on_btnDownloadSel_clicked();
    QVERIFY(finished.wait(20000));
    QCOMPARE(cell(basic, 0, "ErrorFlag"), QStringLiteral("1"));
    QCOMPARE(vfd.requestsAt(6, 0x0000), 1);

    // Nothing checked: nothing written.
    basic->setData(basic->index(0, basic->checkBoxColumn()), Qt::Unchecked, Qt::CheckStateRole);
    record.tips.clear();
    viewer.on_btnDownloadSel_clicked();
    QVERIFY(finished.wait(20000));
    QTRY_COMPARE_WITH_TIMEOUT(record.tips.size(), 1, 5000);
    QCOMPARE(record.tips.at(0).second, QStringLiteral("Please select parameter"));
}

void TestDriverParameterViewer::uploadSelectedFindsTheGroup()
{
    ConverterTest::Converter vfd;
    QVERIFY(vfd.load("vfd1.json"));
    vfd.bindTcp();
    DriverParameterViewer viewer;
    viewer.setDeviceName(vfd.name);
    QSignalSpy finished(&viewer, &DriverParameterViewer::operationsFinished);
    QVERIFY(uploadedAll(&viewer, finished));
    QTRY_VERIFY_WITH_TIMEOUT(viewer.listModel(QStringLiteral("Comm")), 5000);
    viewer.setCurrentTab(QStringLiteral("Comm"));
    TreeModel* comm = viewer.currentModel();
    QCOMPARE(cell(comm, 1, "Pr-No"), QStringLiteral("R0-01"));
    // The drive's description changed meanwhile; R0 is the last group.
    vfd.model->setFailingAddress(0x0500);
    check(comm, 0);
    check(comm, 1);
    vfd.model->clearRequests();
    viewer.on_btnLoadSel_clicked();
    QVERIFY(finished.wait(20000));
    QCOMPARE(vfd.requestsAt(3, 0x0501), 1);
    QVERIFY(!comm->isChecked(comm->index(1, comm->checkBoxColumn())));
    // The failure in the last group is reported, and its row stays checked.
    QTRY_COMPARE_WITH_TIMEOUT(record.tips.size(), 1, 5000);
    QVERIFY(record.tips.at(0).second.startsWith(QStringLiteral("Parameter description read failed")));
    QVERIFY(record.tips.at(0).second.contains(QStringLiteral("R0-00")));
    QVERIFY(comm->isChecked(comm->index(0, comm->checkBoxColumn())));
}

void TestDriverParameterViewer::showingAsksOnceAndPollsWhileShown()
{
    ConverterTest::Converter vfd;
    QVERIFY(vfd.load("vfd1.json"));
    vfd.bindTcp();
    DriverParameterViewer viewer;
    viewer.setQueryInterval(100);
    viewer.setDeviceName(vfd.name);
    viewer.show();
    QTRY_VERIFY_WITH_TIMEOUT(!viewer.btnUpdateAllParam->isEnabled(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(viewer.btnUpdateAllParam->isEnabled(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(record.questions.size(), 1, 5000);
    QCOMPARE(record.questions.at(0), QStringLiteral("Do you want to upload all parameters \nfrom online device?"));
    QCOMPARE(viewer.speedValue(), quint16(5000));
    // "Set frequency" is polled while shown.
    const int before = vfd.requestsAt(3, 0x2001);
    QTRY_VERIFY_WITH_TIMEOUT(vfd.requestsAt(3, 0x2001) >= before + 2, 5000);
    viewer.hide();
    QVERIFY(!viewer.isQueryTimerActive());
    QSignalSpy finished(&viewer, &DriverParameterViewer::operationsFinished);
    if (viewer.pendingOperations() > 0)
        QVERIFY(finished.wait(20000));
    QCoreApplication::processEvents();
    const int hidden = vfd.requestsAt(3, 0x2001);
    quietPeriod(400);
    QCOMPARE(vfd.requestsAt(3, 0x2001), hidden);
    // Shown again: no second question.
    viewer.show();
    QTRY_VERIFY_WITH_TIMEOUT(vfd.requestsAt(3, 0x2001) >= hidden + 2, 5000);
    QCOMPARE(record.questions.size(), 1);
    viewer.hide();
}

void TestDriverParameterViewer::setFrequencyWriteAndRead()
{
    ConverterTest::Converter vfd;
    QVERIFY(vfd.load("vfd1.json"));
    vfd.bindTcp();
    DriverParameterViewer viewer;
    viewer.setDeviceName(vfd.name);
    QSignalSpy finished(&viewer, &DriverParameterViewer::operationsFinished);

    // A written value is read back into the spin box.
    viewer.speeddoubleSpinBox->setValue(30.0);
    viewer.on_speedWriteBtn_clicked();
    QVERIFY(finished.wait(20000));
    QCOMPARE(vfd.model->registerValue(0x2001), quint16(3000));
    QTRY_COMPARE_WITH_TIMEOUT(viewer.speedValue(), quint16(3000), 5000);
    QCOMPARE(viewer.speeddoubleSpinBox->value(), 30.0);

    // A refused write puts the last value back and says so.
    vfd.model->setRefusedWrite(0x2001);
    viewer.speeddoubleSpinBox->setValue(40.0);
    viewer.on_speedWriteBtn_clicked();
    QVERIFY(finished.wait(20000));
    QTRY_COMPARE_WITH_TIMEOUT(record.tips.size(), 1, 5000);
    QCOMPARE(record.tips.at(0), qMakePair(false, QStringLiteral("Parameter modification failed")));
    QTRY_COMPARE_WITH_TIMEOUT(viewer.speeddoubleSpinBox->value(), 30.0, 5000);
    QCOMPARE(vfd.model->registerValue(0x2001), quint16(3000));

    // Read takes the drive's value.
    vfd.model->setRegister(0x2001, 1234);
    viewer.on_speedReadBtn_clicked();
    QVERIFY(finished.wait(20000));
    QTRY_COMPARE_WITH_TIMEOUT(viewer.speedValue(), quint16(1234), 5000);
    QCOMPARE(viewer.speeddoubleSpinBox->value(), 12.34);
    QCOMPARE(record.tips.size(), 1);
}

void TestDriverParameterViewer::motorIsProbedAndNotAsked()
{
    ConverterTest::Converter mot;
    QVERIFY(mot.load("mot.json", QStringLiteral("MOTOR")));
    mot.bindTcp();
    DriverParameterViewer viewer;
    viewer.setDeviceName(mot.name);
    QVERIFY(viewer.btnLoadAll->isHidden());
    viewer.show();
    QTRY_VERIFY_WITH_TIMEOUT(mot.requestsAt(3, 0x0000) >= 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!viewer.btnUpdateAllParam->isEnabled(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(viewer.btnUpdateAllParam->isEnabled(), 5000);
    quietPeriod(200);
    QVERIFY(record.questions.isEmpty());
    QCOMPARE(mot.requestsAt(3, 0x2001), 0);
    viewer.hide();
}

void TestDriverParameterViewer::restoreDefaultLeavesOneCommonPage()
{
    ConverterTest::Converter vfd;
    QVERIFY(vfd.load("vfd1.json"));
    DriverParameterMainViewer page(vfd.name, nullptr);
    DriverParameterViewer* viewer = page.viewer();
    viewer->on_btnRestore_clicked();
    viewer->on_btnRestore_clicked();
    QCOMPARE(viewer->stackedWidget->count(), 1);
    QCOMPARE(record.tips.size(), 2);
    QCOMPARE(record.tips.at(1), qMakePair(true, QStringLiteral("Restore default successful")));
    QCOMPARE(page.groupRootItem()->childCount(), 0);
}

namespace {

QStringList directoryHeaders()
{
    QStringList headers;
    for (const QString& name : ZELStudio::DriveParameterDirectory::rowColumns())
        headers << name;
    return headers;
}

QString directoryRow(const QString& prNo, const QString& address, const QString& description,
                     const QString& unit = QString())
{
    return QStringList{"0", prNo, address, description, unit, "", "0", "100", "0", "1", "1", "0", "0"}.join('\t');
}

} // namespace

void TestDriverParameterViewer::specialListsKeepAddressOrder()
{
    DriverParameterViewer viewer;
    viewer.setDeviceName(ConverterTest::uniqueName("offline")); // not in the project: one empty page
    viewer.addNames(directoryHeaders());
    QCOMPARE(viewer.findIndexByName(QStringLiteral("pr-no")), 1);
    viewer.insertTabItem(0, QStringLiteral("Group"), directoryHeaders(),
                         {directoryRow("F0-02", "0A02", "a"), directoryRow("F0-10", "0A10", "b"),
                          directoryRow("F1-00", "0B00", "c")});
    viewer.setCurrentTab(QStringLiteral("Group"));
    TreeModel* group = viewer.currentModel();
    viewer.insertCommonValueItem(group, 0);
    viewer.insertCommonValueItem(group, 2);
    viewer.insertCommonValueItem(group, 1);
    TreeModel* frequent = viewer.listModel(QStringLiteral("Frequently used"));
    QVERIFY(frequent);
    QCOMPARE(frequent->rowCount(), 3);
    QCOMPARE(cell(frequent, 1, "Address"), QStringLiteral("0A10"));
    // The same address replaces its row.
    group->setData(group->index(1, group->findIndexByName(QStringLiteral("Description"))), QStringLiteral("new"));
    viewer.insertCommonValueItem(group, 1);
    QCOMPARE(frequent->rowCount(), 3);
    QCOMPARE(cell(frequent, 1, "Description"), QStringLiteral("new"));
    // The context-menu entries copy the row under the cursor.
    viewer.setContextMenuRow(2);
    viewer.addContrastTreeItem();
    QCOMPARE(cell(viewer.listModel(QStringLiteral("Contrast")), 0, "Address"), QStringLiteral("0B00"));
    // The frequently used list selects and deletes its rows.
    viewer.setFrequentlyUsedTab();
    QCOMPARE(viewer.currentModel(), frequent);
    viewer.selectPageAllParameters();
    QCOMPARE(viewer.getCurrentPageSelectedItemCount(), 3);
    viewer.deletePageSelParameters();
    QCOMPARE(frequent->rowCount(), 0);
}

void TestDriverParameterViewer::searchFindsEachParameterOnce()
{
    DriverParameterViewer viewer;
    viewer.setDeviceName(ConverterTest::uniqueName("offline")); // not in the project: one empty page
    viewer.addNames(directoryHeaders());
    viewer.insertTabItem(0, QStringLiteral("Group"), directoryHeaders(),
                         {directoryRow("F0-02", "0A02", "Frequency", "Hz"), directoryRow("F0-03", "0A03", "Time", "s")});
    viewer.setCurrentTab(QStringLiteral("Group"));
    viewer.insertCommonValueItem(viewer.currentModel(), 0);
    QSignalSpy finished(&viewer, &DriverParameterViewer::operationsFinished);
    viewer.leSearch->setText(QStringLiteral("hz"));
    viewer.on_btnSearch_clicked();
    QVERIFY(finished.wait(10000));
    QTRY_COMPARE_WITH_TIMEOUT(record.tips.size(), 1, 5000);
    QCOMPARE(record.tips.at(0), qMakePair(true, QStringLiteral("Number of matching parameters found : 1")));
    TreeModel* results = viewer.listModel(QStringLiteral("Search results"));
    QCOMPARE(results->rowCount(), 1);
    QCOMPARE(viewer.currentModel(), results);
    // Typing again leaves the results and goes back to the list searched.
    viewer.leSearch->setText(QStringLiteral("h"));
    QCOMPARE(results->rowCount(), 0);
    QCOMPARE(viewer.currentModel(), viewer.listModel(QStringLiteral("Group")));
    viewer.leSearch->setText(QStringLiteral("nothing like it"));
    viewer.on_btnSearch_clicked();
    QVERIFY(finished.wait(10000));
    QTRY_COMPARE_WITH_TIMEOUT(record.tips.size(), 2, 5000);
    QCOMPARE(record.tips.at(1), qMakePair(false, QStringLiteral("No matching parameters found")));

    // Return in the search field searches; elsewhere it writes the checked
    // rows (none here, and no link: the connection check refuses).
    viewer.leSearch->setText(QStringLiteral("time"));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.leSearch->setFocus();
    QTRY_VERIFY(viewer.leSearch->hasFocus());
    QTest::keyClick(&viewer, Qt::Key_Return);
    QVERIFY(finished.wait(10000));
    QTRY_COMPARE_WITH_TIMEOUT(record.tips.size(), 3, 5000);
    QCOMPARE(record.tips.at(2), qMakePair(true, QStringLiteral("Number of matching parameters found : 1")));
    viewer.setFocus();
    viewer.btnRestore->setFocus();
    QTest::keyClick(&viewer, Qt::Key_Enter);
    QTRY_COMPARE_WITH_TIMEOUT(record.tips.size(), 4, 5000);
    QCOMPARE(record.tips.at(3), qMakePair(false, QStringLiteral("Device not connected")));
    viewer.hide();
}

QTEST_MAIN(TestDriverParameterViewer)
#include "tst_driverparameterviewer.moc"

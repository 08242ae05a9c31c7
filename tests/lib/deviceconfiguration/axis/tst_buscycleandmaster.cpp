// The bus cycle task page of the EtherCAT master and of its axes, and the
// master's distributed-clock page with its download of the master section
// into the simulated controller.

#include "axisvalues.h"
#include "buscycleoptionviewer.h"
#include "deviceconfigurationviewer.h"
#include "ethercatmasterstationconfigviewer.h"

#include "axisfixture.h"
#include "quietperiod.h"
#include "zelundomanager.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using namespace ZELStudio;
using namespace AxisFixture;

namespace {

const Values kMasterValues{{"DcCycleTime", "1000"}, {"DcShiftTimeRatio", "25"}, {"DcShiftTime", "0"},
                           {"OptionSet", "6"}, {"TaskId", "0"}};

// Tasks: 10 ms cyclic, 2 ms event, 4 ms cyclic.
void addThreeTasks(Plc& plc)
{
    plc.addTask(QStringLiteral("MainTask"), IntervalTask, QStringLiteral("t#10ms"));
    plc.addTask(QStringLiteral("EventTask"), EventTask, QStringLiteral("t#2ms"));
    plc.addTask(QStringLiteral("FastTask"), IntervalTask, QStringLiteral("t#4ms"));
}

QStringList itemData(QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemData(i, Qt::UserRole).toString();
    return list;
}

void activate(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QString masterValue(const std::shared_ptr<HardwareConfiguration>& master, const char* identifier)
{
    return value(master, AxisValues::masterStationConfigParameter(), QLatin1String(identifier));
}

QString busCycleTask(const std::shared_ptr<HardwareConfiguration>& d)
{
    return value(d, AxisValues::busCycleTaskConfigParameter(), QStringLiteral("BusCycleTask"));
}

} // namespace

class TestBusCycleAndMaster : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DbgTest::goOffline(); }

    // ---- bus cycle task page ----

    void choicesAreTheParentBusAndEveryTask()
    {
        Plc plc("choices");
        addThreeTasks(plc);
        auto master = plc.addMaster(QStringLiteral("fasttask"), kMasterValues);
        PageOf<BusCycleOptionViewer> page(plc, master, QStringLiteral("DeviceIOMapping"));
        QSignalSpy modified(page.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        QVERIFY(page->loadData());
        QComboBox* box = page->comboBox();
        QCOMPARE(box->itemText(0), QStringLiteral("Use parent bus loop settings"));
        QCOMPARE(itemData(box), (QStringList{"", "MAINTASK", "EVENTTASK", "FASTTASK"}));
        QCOMPARE(box->itemText(2), QStringLiteral("EventTask"));
        // Matched in upper case; the stored text itself stays.
        QCOMPARE(box->currentIndex(), 3);
        QCOMPARE(busCycleTask(master), QStringLiteral("fasttask"));
        QCOMPARE(page->label()->text(), QStringLiteral("Bus cycle task\uFF1A"));
        QCOMPARE(page->groupBox()->title(), QStringLiteral("Bus cycle options"));
        QCOMPARE(modified.count(), 0);
        QVERIFY(box->isEnabled());
    }

    void storedTaskThatIsGoneFallsBackToTheParentBus()
    {
        Plc plc("gone");
        addThreeTasks(plc);
        auto master = plc.addMaster(QStringLiteral("OLDTASK"), kMasterValues);
        PageOf<BusCycleOptionViewer> page(plc, master, QStringLiteral("DeviceIOMapping"));
        QSignalSpy modified(page.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        QVERIFY(page->loadData());
        QCOMPARE(page->comboBox()->currentIndex(), 0);
        QCOMPARE(busCycleTask(master), QString());
        QCOMPARE(modified.count(), 0);
    }

    void masterChoiceAnnouncesBeforeModified()
    {
        Plc plc("order");
        addThreeTasks(plc);
        auto master = plc.addMaster(QString(), kMasterValues);
        PageOf<BusCycleOptionViewer> page(plc, master, QStringLiteral("DeviceIOMapping"));
        QVERIFY(page->loadData());
        QStringList order;
        connect(page.page.get(), &BaseDeviceViewer::ecMasterChangeBusCycleTaskOptionSignal, this,
                [&](const QString& device) { order << QStringLiteral("task:") + device; });
        connect(page.page.get(), &BaseDeviceViewer::modifyCacheSignals, this, [&] { order << "modified"; });
        activate(page->comboBox(), 1);
        QCOMPARE(busCycleTask(master), QStringLiteral("MAINTASK"));
        QCOMPARE(order, (QStringList{QStringLiteral("task:") + plc.name, "modified"}));
        // The same choice again, in another case, stores and emits nothing.
        modifyBusCycleTask(master, QStringLiteral("maintask"));
        activate(page->comboBox(), 1);
        QCOMPARE(order.size(), 2);
        QCOMPARE(busCycleTask(master), QStringLiteral("maintask"));
    }

    void unboundAxisChoosesForItself()
    {
        Plc plc("unbound");
        addThreeTasks(plc);
        auto master = plc.addMaster(QStringLiteral("FASTTASK"), kMasterValues);
        auto axis = plc.addAxis(QStringLiteral("Axis1"), "1", QString());
        PageOf<BusCycleOptionViewer> page(plc, axis, QStringLiteral("DeviceIOMapping"));
        QVERIFY(page->loadData());
        QVERIFY(page->comboBox()->isEnabled());
        QCOMPARE(page->comboBox()->currentIndex(), 0);
        QSignalSpy announced(page.page.get(), &BaseDeviceViewer::ecMasterChangeBusCycleTaskOptionSignal);
        QSignalSpy modified(page.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        activate(page->comboBox(), 2);
        QCOMPARE(busCycleTask(axis), QStringLiteral("EVENTTASK"));
        QCOMPARE(announced.count(), 0);
        QCOMPARE(modified.count(), 1);
        // A rebuild keeps the axis's own choice whatever the master's.
        page->initBusCycleTaskOption();
        QCOMPARE(page->comboBox()->currentIndex(), 2);
        QCOMPARE(busCycleTask(axis), QStringLiteral("EVENTTASK"));
    }

    void boundAxisFollowsTheMaster()
    {
        Plc plc("follow");
        addThreeTasks(plc);
        auto master = plc.addMaster(QStringLiteral("FASTTASK"), kMasterValues);
        plc.addDrive(QStringLiteral("SV1"), QStringLiteral("M"), {QStringLiteral("51501")});
        auto axis = plc.addAxis(QStringLiteral("Axis1"), "1", QStringLiteral("SV1(M)#1"));
        PageOf<BusCycleOptionViewer> masterPage(plc, master, QStringLiteral("DeviceIOMapping"));
        PageOf<BusCycleOptionViewer> axisPage(plc, axis, QStringLiteral("DeviceIOMapping"));
        QVERIFY(masterPage->loadData());
        QSignalSpy axisModified(axisPage.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        QVERIFY(axisPage->loadData());
        QVERIFY(!axisPage->comboBox()->isEnabled());
        QCOMPARE(axisPage->comboBox()->currentText(), QStringLiteral("FastTask"));
        QCOMPARE(busCycleTask(axis), QStringLiteral("FASTTASK"));
        QCOMPARE(axisModified.count(), 0);

        // The project tree has the axis pages of the controller rebuild
        // their choice when the master's changes.
        connect(masterPage.page.get(), &BaseDeviceViewer::ecMasterChangeBusCycleTaskOptionSignal, this,
                [&](const QString&) { axisPage->initBusCycleTaskOption(); });
        activate(masterPage->comboBox(), 1);
        QCOMPARE(busCycleTask(axis), QStringLiteral("MAINTASK"));
        QCOMPARE(axisPage->comboBox()->currentText(), QStringLiteral("MainTask"));
        QVERIFY(!axisPage->comboBox()->isEnabled());
    }

    void boundAxisWithoutMasterKeepsItsValue()
    {
        Plc plc("nomaster");
        addThreeTasks(plc);
        auto axis = plc.addAxis(QStringLiteral("Axis1"), "1", QStringLiteral("SV1(M)#1"));
        modifyBusCycleTask(axis, QStringLiteral("MAINTASK"));
        PageOf<BusCycleOptionViewer> page(plc, axis, QStringLiteral("DeviceIOMapping"));
        QVERIFY(page->loadData());
        QVERIFY(!page->comboBox()->isEnabled());
        QCOMPARE(busCycleTask(axis), QStringLiteral("MAINTASK"));
        QCOMPARE(page->comboBox()->currentIndex(), 1);
    }

    void masterWindowOpensQuietlyAndAxisWindowsFollow()
    {
        Plc plc("window");
        addThreeTasks(plc);
        auto master = plc.addMaster(QStringLiteral("FASTTASK"), kMasterValues);
        addRange(master, QStringLiteral("DcCycleTimeRange"), "250", "4000");
        addRange(master, QStringLiteral("DcShiftTimeRange"), "0", "100");
        plc.addDrive(QStringLiteral("SV1"), QStringLiteral("M"), {QStringLiteral("51501")});
        auto axis = plc.addAxis(QStringLiteral("Axis1"), "1", QStringLiteral("SV1(M)#1"));
        QAction save;
        save.setEnabled(false);
        auto* undo = QSingleton<ZELUndoManager>::getInstance();
        undo->setSaveAction(&save);

        DeviceConfigurationViewer masterWindow(master, nullptr, plc.name, nullptr);
        DeviceConfigurationViewer axisWindow(axis, nullptr, plc.name, nullptr);
        QSignalSpy cycleChanged(&masterWindow, &DeviceConfigurationViewer::ecMasterChangeCycleTimeSignal);
        QVERIFY(!save.isEnabled());
        QCOMPARE(masterValue(master, "DcCycleTime"), QStringLiteral("1000"));
        QVERIFY(qobject_cast<EtherCatMasterStationConfigViewer*>(masterWindow.pageOf("MasterStationConfig")));
        auto* masterPage = qobject_cast<BusCycleOptionViewer*>(masterWindow.pageOf("DeviceIOMapping"));
        auto* axisPage = qobject_cast<BusCycleOptionViewer*>(axisWindow.pageOf("DeviceIOMapping"));
        QVERIFY(masterPage && axisPage);
        QCOMPARE(axisPage->comboBox()->currentText(), QStringLiteral("FastTask"));

        // What the project tree does with the master window's signal.
        connect(&masterWindow, &DeviceConfigurationViewer::ecMasterChangeBusCycleTaskOptionSignal, this,
                [&](const QString&) { axisWindow.initBusCycleTaskOption(); });
        activate(masterPage->comboBox(), 1);
        QCOMPARE(busCycleTask(axis), QStringLiteral("MAINTASK"));
        QCOMPARE(axisPage->comboBox()->currentText(), QStringLiteral("MainTask"));
        QVERIFY(save.isEnabled());
        QCOMPARE(cycleChanged.count(), 0);
        undo->setSaveAction(nullptr);
    }

    // ---- distributed-clock page ----

    void openingEmitsNothingAndKeepsTheCycle_data()
    {
        QTest::addColumn<QString>("cycle");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<int>("shownCycle");
        QTest::addColumn<QString>("shift");
        QTest::newRow("1000 at 25 %") << "1000" << "25" << 1000 << "250";
        QTest::newRow("250 at 33 % truncates") << "250" << "33" << 250 << "82";
        QTest::newRow("off the grid shows the minimum") << "300" << "10" << 250 << "25";
    }

    void openingEmitsNothingAndKeepsTheCycle()
    {
        QFETCH(QString, cycle);
        QFETCH(QString, ratio);
        QFETCH(int, shownCycle);
        QFETCH(QString, shift);
        Plc plc("open");
        auto master = plc.addMaster(QString(), {{"DcCycleTime", cycle}, {"DcShiftTimeRatio", ratio},
                                                {"DcShiftTime", "0"}, {"OptionSet", "6"}, {"TaskId", "0"}});
        addRange(master, QStringLiteral("DcCycleTimeRange"), "250", "4000");
        addRange(master, QStringLiteral("DcShiftTimeRange"), "0", "90");
        PageOf<EtherCatMasterStationConfigViewer> page(plc, master, QStringLiteral("MasterStationConfig"));
        QSignalSpy modified(page.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        QSignalSpy cycleChanged(page.page.get(), &BaseDeviceViewer::ecMasterChangeCycleTimeSignal);
        QVERIFY(page->loadData());
        QCOMPARE(modified.count(), 0);
        QCOMPARE(cycleChanged.count(), 0);
        QCOMPARE(masterValue(master, "DcCycleTime"), cycle);
        QCOMPARE(page->cycleTimeBox()->value(), shownCycle);
        QCOMPARE(masterValue(master, "DcShiftTime"), shift);
        QVERIFY(!page->autoRestartBox()->isChecked());
        QCOMPARE(page->cycleTimeLabel()->text(), QStringLiteral("Cycle time[250..4000]\uFF1A"));
        QCOMPARE(page->synOffsetLabel()->text(), QStringLiteral("Syn offset[0..90]\uFF1A"));
        QCOMPARE(page->cycleTimeBox()->singleStep(), 250);
        QVERIFY(page->cycleTimeBox()->wrapping());
        QVERIFY(page->synOffsetBox()->wrapping());
    }

    void missingRangesGiveZero()
    {
        Plc plc("norange");
        auto master = plc.addMaster(QString(), kMasterValues);
        PageOf<EtherCatMasterStationConfigViewer> page(plc, master, QStringLiteral("MasterStationConfig"));
        QVERIFY(page->loadData());
        QCOMPARE(page->cycleTimeBox()->maximum(), 0);
        QCOMPARE(page->cycleTimeLabel()->text(), QStringLiteral("Cycle time[0..0]\uFF1A"));
        QCOMPARE(masterValue(master, "DcCycleTime"), QStringLiteral("1000"));
    }

    void cycleEditsStoreStepsOnly()
    {
        Plc plc("cycle");
        auto master = plc.addMaster(QString(), kMasterValues);
        addRange(master, QStringLiteral("DcCycleTimeRange"), "250", "4000");
        addRange(master, QStringLiteral("DcShiftTimeRange"), "0", "100");
        PageOf<EtherCatMasterStationConfigViewer> page(plc, master, QStringLiteral("MasterStationConfig"));
        QVERIFY(page->loadData());
        QStringList order;
        connect(page.page.get(), &BaseDeviceViewer::ecMasterChangeCycleTimeSignal, this,
                [&](const QString& device) { order << QStringLiteral("cycle:") + device; });
        connect(page.page.get(), &BaseDeviceViewer::modifyCacheSignals, this, [&] { order << "modified"; });

        // A typed 300 is no step: not stored, and put back when editing ends.
        page->cycleTimeBox()->setValue(300);
        QVERIFY(order.isEmpty());
        emit page->cycleTimeBox()->editingFinished();
        QCOMPARE(page->cycleTimeBox()->value(), 1000);
        QCOMPARE(masterValue(master, "DcCycleTime"), QStringLiteral("1000"));
        QVERIFY(order.isEmpty());

        page->cycleTimeBox()->setValue(2000);
        QCOMPARE(masterValue(master, "DcCycleTime"), QStringLiteral("2000"));
        QCOMPARE(order, (QStringList{QStringLiteral("cycle:") + plc.name, "modified"}));
        // The shift time follows at the next ratio change, save or load.
        QCOMPARE(masterValue(master, "DcShiftTime"), QStringLiteral("250"));
        page->synOffsetBox()->setValue(40);
        QCOMPARE(masterValue(master, "DcShiftTimeRatio"), QStringLiteral("40"));
        QCOMPARE(masterValue(master, "DcShiftTime"), QStringLiteral("800"));
        QCOMPARE(order.size(), 3);
    }

    void autoRestartTogglesBitZeroOnly()
    {
        Plc plc("option");
        auto master = plc.addMaster(QString(), kMasterValues);
        addRange(master, QStringLiteral("DcCycleTimeRange"), "250", "4000");
        PageOf<EtherCatMasterStationConfigViewer> page(plc, master, QStringLiteral("MasterStationConfig"));
        QVERIFY(page->loadData());
        QSignalSpy modified(page.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        page->autoRestartBox()->click();
        QCOMPARE(masterValue(master, "OptionSet"), QStringLiteral("7"));
        page->autoRestartBox()->click();
        QCOMPARE(masterValue(master, "OptionSet"), QStringLiteral("6"));
        QCOMPARE(modified.count(), 2);
        QCOMPARE(page->autoRestartBox()->text(), QStringLiteral("Auto restart slave"));
    }

    void saveStoresTheShownValues()
    {
        Plc plc("save");
        auto master = plc.addMaster(QString(), {{"DcCycleTime", "300"}, {"DcShiftTimeRatio", "50"},
                                                {"DcShiftTime", "0"}, {"OptionSet", "6"}, {"TaskId", "0"}});
        addRange(master, QStringLiteral("DcCycleTimeRange"), "250", "4000");
        addRange(master, QStringLiteral("DcShiftTimeRange"), "0", "100");
        PageOf<EtherCatMasterStationConfigViewer> page(plc, master, QStringLiteral("MasterStationConfig"));
        QVERIFY(page->loadData());
        QSignalSpy modified(page.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        {
            const QSignalBlocker blocker(page->autoRestartBox());
            page->autoRestartBox()->setChecked(true);
        }
        QVERIFY(page->saveData());
        QCOMPARE(masterValue(master, "DcCycleTime"), QStringLiteral("250"));
        QCOMPARE(masterValue(master, "DcShiftTimeRatio"), QStringLiteral("50"));
        QCOMPARE(masterValue(master, "DcShiftTime"), QStringLiteral("125"));
        QCOMPARE(masterValue(master, "OptionSet"), QStringLiteral("7"));
        QCOMPARE(modified.count(), 0);
    }

    void downloadFillsTheTaskNumber_data()
    {
        QTest::addColumn<QString>("busCycleTask");
        QTest::addColumn<QString>("taskId");
        QTest::newRow("parent bus: fastest cyclic") << "" << "3";
        QTest::newRow("event task") << "EVENTTASK" << "-1";
        QTest::newRow("cyclic task by name") << "MAINTASK" << "1";
    }

    void downloadFillsTheTaskNumber()
    {
        QFETCH(QString, busCycleTask);
        QFETCH(QString, taskId);
        DbgTest::goOnline();
        Plc plc("download");
        addThreeTasks(plc);
        auto master = plc.addMaster(busCycleTask, kMasterValues);
        addRange(master, QStringLiteral("DcCycleTimeRange"), "250", "4000");
        addRange(master, QStringLiteral("DcShiftTimeRange"), "0", "100");
        plc.bindToSimulator();
        PageOf<EtherCatMasterStationConfigViewer> page(plc, master, QStringLiteral("MasterStationConfig"));
        QVERIFY(page->loadData());
        plc.memory->clearRequests();
        QVERIFY(page->download());
        QCOMPARE(masterValue(master, "TaskId"), taskId);

        // Every write in the order it reached the device: each item once.
        QList<QPair<quint32, QByteArray>> written;
        for (const auto& request : plc.memory->requests())
            if (request.subCommand == DeviceSim::SimConfigMemory::kWrite)
                written.append(qMakePair(request.address, request.data));
        const auto le = [](qint32 v) {
            QByteArray bytes(4, '\0');
            for (int i = 0; i < 4; ++i)
                bytes[i] = char((quint32(v) >> (8 * i)) & 0xFF);
            return bytes;
        };
        const QList<QPair<quint32, QByteArray>> expected{
            {0x5000, le(1000)}, {0x5004, le(25)}, {0x5008, le(250)}, {0x500c, le(6)}, {0x5010, le(taskId.toInt())}};
        QCOMPARE(written, expected);
        QCOMPARE(plc.memory->bytes(0x5010, 4), le(taskId.toInt()));
    }

private:
    static void modifyBusCycleTask(const std::shared_ptr<HardwareConfiguration>& d, const QString& task)
    {
        store()->modifyIdentifierValue(d, QString(), AxisValues::busCycleTaskConfigParameter(),
                                       QStringLiteral("BusCycleTask"), task);
    }
};

QTEST_MAIN(TestBusCycleAndMaster)
#include "tst_buscycleandmaster.moc"

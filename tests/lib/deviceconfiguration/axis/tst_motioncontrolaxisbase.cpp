// The motion-control axis base page: the drive choice and its warnings,
// the axis type, and the process-data mapping built from the bound
// drive's PDO mapping sets.

#include "axisvalues.h"
#include "motioncontrolaxisbaseconfigviewer.h"

#include "apppaths.h"
#include "axisfixture.h"
#include "log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTreeView>
#include <QWheelEvent>
#include <QtTest>

using namespace ZELStudio;
using namespace AxisFixture;

namespace {

using Page = PageOf<MotionControlAxisBaseConfigViewer>;

const QString kSection = QStringLiteral("AxisConfigParameter");

std::shared_ptr<Parameter> pdoEntry(const std::shared_ptr<HardwareConfiguration>& drive, const QString& set,
                                    int pdo, int index, int subIndex, const QString& channel)
{
    static int counter = 0;
    return addTypedSet(drive, QStringLiteral("entry%1").arg(++counter),
                       {{"MainIndex", QString::number(index)}, {"SubIndex", QString::number(subIndex)},
                        {"PDOMainIndex", QString::number(pdo)}, {"ChannelName", channel}},
                       QStringLiteral("local:") + set);
}

void channel(const std::shared_ptr<HardwareConfiguration>& drive, const QString& name, const QString& type,
             const QString& address)
{
    addTypedSet(drive, name, {}, type)->ioAddress = address;
}

// Controller with drives SV1 (model "M", two servo axes), SV2 (model
// "Servo (X)", one servo axis) and SV0 (one linear axis).
struct Bench
{
    explicit Bench(const char* stem, bool lowPdoFirst = false) : plc(stem)
    {
        sv1 = plc.addDrive(QStringLiteral("SV1"), QStringLiteral("M"), {QStringLiteral("51501"), QStringLiteral("51501")});
        sv2 = plc.addDrive(QStringLiteral("SV2"), QStringLiteral("Servo (X)"), {QStringLiteral("51501")});
        plc.addDrive(QStringLiteral("SV0"), QStringLiteral("L"), {QStringLiteral("51502")});
        const QString rx = QStringLiteral("RXPDOMAPPINGSET");
        const QString tx = QStringLiteral("TXPDOMAPPINGSET");
        // One control word in PDO 5633 and in PDO 5632: 5632 wins.
        if (lowPdoFirst)
            pdoEntry(sv1, rx, 5632, 24640, 0, "CW_A");
        pdoEntry(sv1, rx, 5633, 24640, 0, "CW_B");
        if (!lowPdoFirst)
            pdoEntry(sv1, rx, 5632, 24640, 0, "CW_A");
        // Target position: a subindex entry, an entry naming no channel,
        // then the one taken.
        pdoEntry(sv1, rx, 5632, 24698, 1, "TP_SUB");
        pdoEntry(sv1, rx, 5632, 24698, 0, "Ghost");
        pdoEntry(sv1, rx, 5634, 24698, 0, "TP");
        pdoEntry(sv1, tx, 6656, 24641, 0, "SW");
        // The second axis's objects lie 2048 above.
        pdoEntry(sv1, rx, 5648, 24640 + 2048, 0, "CW2");
        pdoEntry(sv1, tx, 6672, 24641 + 2048, 0, "SW2");
        channel(sv1, "CW_A", "local:UINTType", "%QW0");
        channel(sv1, "CW_B", "local:UINTType", "%QW8");
        channel(sv1, "TP_SUB", "local:DINTType", "%QD20");
        channel(sv1, "TP", "LOCAL:DINTTYPE", "%QD2");
        channel(sv1, "SW", "local:UINTType", "%IW0");
        channel(sv1, "CW2", "std:UINT", "");
        channel(sv1, "SW2", "local:UINTType", "%IW10");
        pdoEntry(sv2, rx, 5632, 24640, 0, "CW");
        channel(sv2, "CW", "local:UINTType", "%QW30");
    }

    Plc plc;
    std::shared_ptr<HardwareConfiguration> sv1;
    std::shared_ptr<HardwareConfiguration> sv2;
};

QString link(const std::shared_ptr<HardwareConfiguration>& axis)
{
    return value(axis, kSection, QStringLiteral("AxisLinkDevice"));
}

QStringList items(QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

void activate(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

std::vector<std::shared_ptr<Parameter>> entriesOf(const std::shared_ptr<HardwareConfiguration>& axis)
{
    return store()->getParametersByType(axis, QStringLiteral("PROCESSDATAMAPPINGSET"));
}

QString entryValue(const std::shared_ptr<HardwareConfiguration>& axis, int option, const char* identifier)
{
    return value(axis, QStringLiteral("PROCESSDATAMAPPINGSET%1").arg(option), QLatin1String(identifier));
}

// The rows under a root: function name | process data | address | type.
QStringList rows(QStandardItemModel* model, int root)
{
    QStringList list;
    QStandardItem* parent = model->item(root, 0);
    for (int r = 0; parent && r < parent->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << parent->child(r, c)->text();
        list << cells.join(QLatin1Char('|'));
    }
    return list;
}

void addStoredEntry(const std::shared_ptr<HardwareConfiguration>& axis, int option, const QString& mainIndex)
{
    addTypedSet(axis, QStringLiteral("PROCESSDATAMAPPINGSET%1").arg(option),
                {{"ObjIndex", QString::number(option)}, {"ProcessDataMainIndex", mainIndex},
                 {"ProcessDataSubIndex", "0"}, {"ChannelName", "Kept"}, {"Address", "%QW4"}, {"DataType", "WORD"}},
                QStringLiteral("local:PROCESSDATAMAPPINGSET"));
}

} // namespace

class TestMotionControlAxisBase : public QObject
{
    Q_OBJECT

    QString m_logFolder;

    // The full log (every level) without the links to the newest files.
    QString infoLog() const
    {
        QString all;
        for (const QFileInfo& file : QDir(m_logFolder).entryInfoList(QDir::Files)) {
            if (file.isSymLink() || !file.fileName().contains(QLatin1String(".INFO")))
                continue;
            QFile log(file.filePath());
            if (log.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(log.readAll());
        }
        return all;
    }

private slots:
    void initTestCase()
    {
        m_logFolder = AppPaths::appdataPath() + QStringLiteral("/PackageInfo/SoftwareInfo/SoftwareLog");
        QVERIFY(QDir().mkpath(m_logFolder));
        static char name[] = "tst_motioncontrolaxisbase";
        ZELLogger::initLogger(name, m_logFolder);
    }

    // ---- the page and the drive choice ----

    void loadShowsTheStoredValues()
    {
        Bench bench("load");
        auto axis = bench.plc.addAxis(QStringLiteral("Axis1"), "7", QString());
        Page page(bench.plc, axis, QStringLiteral("BasicConfig"));
        QSignalSpy modified(page.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        QVERIFY(page->loadData());
        QCOMPARE(modified.count(), 0);
        QCOMPARE(page->axisNumberBox()->value(), 7);
        QVERIFY(!page->axisNumberBox()->isEnabled());
        QCOMPARE(page->axisCategoryBox()->currentText(), QStringLiteral("Servo axis"));
        QVERIFY(page->autoMappingBox()->isChecked());
        QVERIFY(!page->autoMappingBox()->isEnabled());
        QVERIFY(!page->virtualAxisModeBox()->isChecked());
        QCOMPARE(items(page->linkToPlcBox()), QStringList{"Unassigned"});
        QCOMPARE(page->autoMappingBox()->text(), QStringLiteral("Auto mapping"));
        QCOMPARE(page->mappingModel()->columnCount(), 4);
        QCOMPARE(page->mappingModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Process data"));

        page->setEnableModify(false);
        QVERIFY(!page->deviceBox()->isEnabled());
        QVERIFY(!page->virtualAxisModeBox()->isEnabled());
        page->setEnableModify(true);
        QVERIFY(page->deviceBox()->isEnabled());
        QVERIFY(page->virtualAxisModeBox()->isEnabled());
        QVERIFY(!page->axisNumberBox()->isEnabled());
        QVERIFY(!page->autoMappingBox()->isEnabled());
    }

    void missingAxisTypeEnumerationKeepsTheStoredItem()
    {
        Bench bench("noenum");
        auto axis = bench.plc.addAxis(QStringLiteral("Axis1"), "1", QString(), QStringLiteral("51502"));
        axis->typeNode.extendTypes.remove(QStringLiteral("AxisType"));
        Page page(bench.plc, axis, QStringLiteral("BasicConfig"));
        QVERIFY(page->loadData());
        QCOMPARE(items(page->axisCategoryBox()), QStringList{"51502"});
        QCOMPARE(value(axis, kSection, "AxisType"), QStringLiteral("51502"));
        // The linear axis is offered the linear drive axis only.
        QCOMPARE(items(page->deviceBox()), (QStringList{"Unassigned", "SV0(L)#1"}));
    }

    void driveChoiceOffersTheAxesOfTheStoredType()
    {
        Bench bench("choice");
        auto axis = bench.plc.addAxis(QStringLiteral("Axis1"), "1", QString());
        bench.plc.addAxis(QStringLiteral("Axis2"), "2", QStringLiteral("SV1(M)#1"));
        Page page(bench.plc, axis, QStringLiteral("BasicConfig"));
        QVERIFY(page->loadData());
        QComboBox* box = page->deviceBox();
        QCOMPARE(items(box), (QStringList{"Unassigned", "SV1(M)#1", "SV1(M)#2", "SV2(Servo (X))#1"}));
        QCOMPARE(box->itemData(0).toString(), QStringLiteral("-1"));
        QCOMPARE(box->itemData(1).toString(), QStringLiteral("51501"));
        QCOMPARE(box->currentIndex(), 0);
        // Taken by Axis2: grey, and still offered.
        QCOMPARE(box->itemData(1, Qt::ForegroundRole).value<QColor>(), QColor(192, 192, 192));
        QVERIFY(!box->itemData(2, Qt::ForegroundRole).isValid());
        auto* model = qobject_cast<QStandardItemModel*>(box->model());
        QVERIFY(model->item(1)->isEnabled());
        QVERIFY(model->item(1)->isSelectable());
    }

    void storedLinkNoLongerOfferedIsCleared()
    {
        Bench bench("stale");
        // Differs from the offered entry in letter case only.
        auto axis = bench.plc.addAxis(QStringLiteral("Axis1"), "1", QStringLiteral("sv1(M)#1"));
        addStoredEntry(axis, 24640, "24640");
        Page page(bench.plc, axis, QStringLiteral("BasicConfig"));
        QSignalSpy modified(page.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        QVERIFY(page->loadData());
        QCOMPARE(link(axis), QString());
        QCOMPARE(page->deviceBox()->currentIndex(), 0);
        QVERIFY(entriesOf(axis).empty());
        QCOMPARE(modified.count(), 0);
    }

    void choosingATakenAxisAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes moves the binding") << int(QMessageBox::Yes);
        QTest::newRow("no keeps everything") << int(QMessageBox::No);
    }

    void choosingATakenAxisAsksFirst()
    {
        QFETCH(int, answer);
        Bench bench("taken");
        auto axis = bench.plc.addAxis(QStringLiteral("Axis1"), "1", QStringLiteral("SV1(M)#2"));
        auto other = bench.plc.addAxis(QStringLiteral("Axis2"), "2", QStringLiteral("SV1(M)#1"));
        Page page(bench.plc, axis, QStringLiteral("BasicConfig"));
        QVERIFY(page->loadData());
        QSignalSpy modified(page.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        QSignalSpy relinked(page.page.get(), &BaseDeviceViewer::updateAxisLinkDeviceInstNameSignal);
        BoxAnswerer answerer{QMessageBox::StandardButton(answer)};
        activate(page->deviceBox(), 1);
        QCOMPARE(answerer.titles, QStringList{"Warning"});
        QCOMPARE(answerer.texts,
                 QStringList{"Axis2 (Axis 2) is already bound to 'SV1(M)#1'. Do you want to continue?"});
        if (answer == QMessageBox::Yes) {
            QCOMPARE(link(axis), QStringLiteral("SV1(M)#1"));
            QCOMPARE(link(other), QString());
            QCOMPARE(modified.count(), 1);
            QCOMPARE(relinked.count(), 1);
            QCOMPARE(relinked.front().front().toString(), bench.plc.name);
        } else {
            QCOMPARE(link(axis), QStringLiteral("SV1(M)#2"));
            QCOMPARE(link(other), QStringLiteral("SV1(M)#1"));
            QCOMPARE(page->deviceBox()->currentText(), QStringLiteral("SV1(M)#2"));
            QCOMPARE(modified.count(), 0);
            QCOMPARE(relinked.count(), 0);
        }
    }

    void choicesWithoutWarning()
    {
        Bench bench("free");
        auto axis = bench.plc.addAxis(QStringLiteral("Axis1"), "1", QString());
        Page page(bench.plc, axis, QStringLiteral("BasicConfig"));
        QVERIFY(page->loadData());
        QSignalSpy modified(page.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        QSignalSpy relinked(page.page.get(), &BaseDeviceViewer::updateAxisLinkDeviceInstNameSignal);
        BoxAnswerer answerer(QMessageBox::No);

        activate(page->deviceBox(), 3);
        QCOMPARE(link(axis), QStringLiteral("SV2(Servo (X))#1"));
        // A stored link differing only in case counts as the same choice.
        store()->modifyIdentifierValue(axis, QString(), kSection, QStringLiteral("AxisLinkDevice"),
                                       QStringLiteral("sv2(servo (x))#1"));
        activate(page->deviceBox(), 3);
        QCOMPARE(link(axis), QStringLiteral("sv2(servo (x))#1"));
        QCOMPARE(modified.count(), 1);
        // "Unassigned" unbinds.
        activate(page->deviceBox(), 0);
        QCOMPARE(link(axis), QString());
        QCOMPARE(modified.count(), 2);
        QCOMPARE(relinked.count(), 2);
        QVERIFY(answerer.texts.isEmpty());
    }

    void axisTypeChange_data()
    {
        QTest::addColumn<QString>("bound");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("changed");
        QTest::newRow("bound, yes: unbound") << "SV1(M)#1" << int(QMessageBox::Yes) << true << true;
        QTest::newRow("bound, no: kept") << "SV1(M)#1" << int(QMessageBox::No) << true << false;
        QTest::newRow("unbound: no question") << "" << int(QMessageBox::No) << false << true;
    }

    void axisTypeChange()
    {
        QFETCH(QString, bound);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, changed);
        Bench bench("type");
        auto axis = bench.plc.addAxis(QStringLiteral("Axis1"), "4", bound);
        Page page(bench.plc, axis, QStringLiteral("BasicConfig"));
        QVERIFY(page->loadData());
        QSignalSpy modified(page.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        BoxAnswerer answerer{QMessageBox::StandardButton(answer)};
        activate(page->axisCategoryBox(), 1);
        QCOMPARE(!answerer.texts.isEmpty(), asked);
        if (asked)
            QCOMPARE(answerer.texts.front(),
                     QStringLiteral("Axis1 (Axis 4) is already bound to 'SV1(M)#1'. Do you want to continue?"));
        QCOMPARE(value(axis, kSection, "AxisType"), changed ? QStringLiteral("51502") : QStringLiteral("51501"));
        QCOMPARE(link(axis), changed ? QString() : bound);
        QCOMPARE(page->axisCategoryBox()->currentIndex(), changed ? 1 : 0);
        QCOMPARE(modified.count(), changed ? 1 : 0);
    }

    void virtualAxisModeAndWheel()
    {
        Bench bench("virtual");
        auto axis = bench.plc.addAxis(QStringLiteral("Axis1"), "1", QString());
        Page page(bench.plc, axis, QStringLiteral("BasicConfig"));
        QVERIFY(page->loadData());
        QSignalSpy modified(page.page.get(), &BaseDeviceViewer::modifyCacheSignals);
        page->virtualAxisModeBox()->click();
        QCOMPARE(value(axis, kSection, "VirtualAxisMode"), QStringLiteral("1"));
        QCOMPARE(modified.count(), 1);

        QComboBox* box = page->deviceBox();
        QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(link(axis), QString());
    }

    // ---- process-data mapping ----

    void mappingFromTheDrive_data()
    {
        QTest::addColumn<bool>("lowPdoFirst");
        QTest::newRow("PDO 5633 listed first") << false;
        QTest::newRow("PDO 5632 listed first") << true;
    }

    void mappingFromTheDrive()
    {
        QFETCH(bool, lowPdoFirst);
        Bench bench("map", lowPdoFirst);
        auto axis = bench.plc.addAxis(QStringLiteral("Axis1"), "1", QStringLiteral("SV1(M)#1"));
        Page page(bench.plc, axis, QStringLiteral("BasicConfig"));
        QVERIFY(page->loadData());
        page->loadAxisProcessDataMappingList();

        const auto entries = entriesOf(axis);
        QCOMPARE(int(entries.size()), 3);
        // Outputs before inputs, in option order.
        QCOMPARE(entries.at(0)->name, QStringLiteral("PROCESSDATAMAPPINGSET24640"));
        QCOMPARE(entries.at(0)->type, QStringLiteral("local:PROCESSDATAMAPPINGSET"));
        QCOMPARE(entries.at(1)->name, QStringLiteral("PROCESSDATAMAPPINGSET24698"));
        QCOMPARE(entries.at(2)->name, QStringLiteral("PROCESSDATAMAPPINGSET24641"));
        QVERIFY(entries.at(0)->parameterId != entries.at(1)->parameterId);
        QCOMPARE(entryValue(axis, 24640, "ObjIndex"), QStringLiteral("24640"));
        QCOMPARE(entryValue(axis, 24640, "ProcessDataMainIndex"), QStringLiteral("24640"));
        QCOMPARE(entryValue(axis, 24640, "ProcessDataSubIndex"), QStringLiteral("0"));
        QCOMPARE(entryValue(axis, 24640, "ChannelName"), QStringLiteral("CW_A"));
        QCOMPARE(entryValue(axis, 24640, "Address"), QStringLiteral("%QW0"));
        QCOMPARE(entryValue(axis, 24640, "DataType"), QStringLiteral("UINT"));
        QCOMPARE(entryValue(axis, 24640, "Remark"), QStringLiteral("default-Remark"));
        QCOMPARE(entries.at(0)->valueElements.size(), size_t(7));
        QCOMPARE(entries.at(0)->valueElements.at(3).visibleName, QStringLiteral("ChannelName shown"));
        QCOMPARE(entryValue(axis, 24698, "ChannelName"), QStringLiteral("TP"));
        QCOMPARE(entryValue(axis, 24698, "DataType"), QStringLiteral("DINT"));

        QStandardItemModel* model = page->mappingModel();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->item(0, 0)->text(), QStringLiteral("Output (Controller to Device)"));
        QCOMPARE(model->item(1, 0)->text(), QStringLiteral("Input (Device to Controller)"));
        QCOMPARE(rows(model, 0), (QStringList{"Control word|16#6040#00:CW_A|%QW0|UINT",
                                              "Target position|16#607A#00:TP|%QD2|DINT"}));
        QCOMPARE(rows(model, 1), (QStringList{"Status word|16#6041#00:SW|%IW0|UINT", "Actual position|Unassigned||"}));
        QCOMPARE(model->item(0, 0)->child(0, 0)->data(Qt::UserRole).toString(), QStringLiteral("24640"));
        QVERIFY(page->mappingView()->isExpanded(model->index(0, 0)));
    }

    void secondDriveAxisMapsAboveTheFirst()
    {
        Bench bench("second");
        auto axis = bench.plc.addAxis(QStringLiteral("Axis1"), "1", QStringLiteral("SV1(M)#2"));
        Page page(bench.plc, axis, QStringLiteral("BasicConfig"));
        QVERIFY(page->loadData());
        page->loadAxisProcessDataMappingList();
        QCOMPARE(int(entriesOf(axis).size()), 2);
        QCOMPARE(entryValue(axis, 24640, "ProcessDataMainIndex"), QStringLiteral("26688"));
        QCOMPARE(entryValue(axis, 24640, "DataType"), QStringLiteral("std:UINT"));
        QCOMPARE(entryValue(axis, 24640, "Address"), QString());
        QCOMPARE(rows(page->mappingModel(), 0).front(), QStringLiteral("Control word|16#6840#00:CW2||std:UINT"));
    }

    void modelNameWithBracketsFindsItsDrive()
    {
        Bench bench("brackets");
        auto axis = bench.plc.addAxis(QStringLiteral("Axis1"), "1", QStringLiteral("SV2(Servo (X))#1"));
        Page page(bench.plc, axis, QStringLiteral("BasicConfig"));
        QVERIFY(page->loadData());
        QCOMPARE(link(axis), QStringLiteral("SV2(Servo (X))#1"));
        page->loadAxisProcessDataMappingList();
        QCOMPARE(int(entriesOf(axis).size()), 1);
        QCOMPARE(entryValue(axis, 24640, "ChannelName"), QStringLiteral("CW"));
        const AxisLinkText parts = page->splitString(QStringLiteral("SV2(Servo (X))#1"));
        QCOMPARE(parts.slaveName, QStringLiteral("SV2"));
        QCOMPARE(parts.modelName, QStringLiteral("Servo (X)"));
    }

    void linksWithoutADriveLeaveNoEntries_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("roots");
        QTest::newRow("no hash") << "SV1(M)" << 2;
        QTest::newRow("drive gone") << "SV9(M)#1" << 2;
        QTest::newRow("unbound") << "" << 0;
    }

    void linksWithoutADriveLeaveNoEntries()
    {
        QFETCH(QString, stored);
        QFETCH(int, roots);
        Bench bench("nodrive");
        auto axis = bench.plc.addAxis(QStringLiteral("Axis1"), "1", QString());
        Page page(bench.plc, axis, QStringLiteral("BasicConfig"));
        QVERIFY(page->loadData());
        addStoredEntry(axis, 24640, "24640");
        store()->modifyIdentifierValue(axis, QString(), kSection, QStringLiteral("AxisLinkDevice"), stored);
        page->loadAxisProcessDataMappingList();
        QVERIFY(entriesOf(axis).empty());
        QCOMPARE(page->mappingModel()->rowCount(), roots);
        if (roots)
            QCOMPARE(rows(page->mappingModel(), 0).front(), QStringLiteral("Control word|Unassigned||"));
    }

    void manualMappingIsKeptAndShown()
    {
        Bench bench("manual");
        auto axis = bench.plc.addAxis(QStringLiteral("Axis1"), "1", QStringLiteral("SV1(M)#1"),
                                      QStringLiteral("51501"), true, QStringLiteral("0"));
        addStoredEntry(axis, 24640, "24656");
        addStoredEntry(axis, 24640, "24657");
        Page page(bench.plc, axis, QStringLiteral("BasicConfig"));
        QVERIFY(page->loadData());
        page->loadAxisProcessDataMappingList();
        QCOMPARE(int(entriesOf(axis).size()), 2);
        // With two entries of one function the first is shown.
        QCOMPARE(rows(page->mappingModel(), 0).front(), QStringLiteral("Control word|16#6050#00:Kept|%QW4|WORD"));
    }

    void missingMappingTypeMapsNothingAndLogsOnce()
    {
        Bench bench("notype");
        // A name of this run only: the log folder outlives the run.
        const QString axisName = QStringLiteral("AxisNoType") + QUuid::createUuid().toString(QUuid::Id128);
        auto axis = bench.plc.addAxis(axisName, "1", QStringLiteral("SV1(M)#1"), QStringLiteral("51501"), false);
        Page page(bench.plc, axis, QStringLiteral("BasicConfig"));
        QVERIFY(page->loadData());
        page->loadAxisProcessDataMappingList();
        QVERIFY(entriesOf(axis).empty());
        QCOMPARE(rows(page->mappingModel(), 0).front(), QStringLiteral("Control word|Unassigned||"));
        const QString line =
            QStringLiteral("The device description of axis [%1] lacks the type PROCESSDATAMAPPINGSET").arg(axisName);
        QTRY_VERIFY_WITH_TIMEOUT(infoLog().contains(line), 5000);
        QCOMPARE(infoLog().count(line), 1);
    }
};

QTEST_MAIN(TestMotionControlAxisBase)
#include "tst_motioncontrolaxisbase.moc"

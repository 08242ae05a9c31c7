// The drive road in the real window: a project of the installed RX7T-MQ
// servo drive, bound to the simulated drive on loopback. The tree shows the
// drive functions the description lists, each with its page; the Debug
// menu's emergency stop writes the description's member to the drive; the
// jog node's page jogs the drive while a direction button is held.
#include "e2eprogram.h"
#include "e2eservodrive.h"
#include "e2esteps.h"

#include "apppaths.h"
#include "base/qsingleton.h"
#include "commcontroller.h"
#include "currentlooppageview.h"
#include "positionlooppageview.h"
#include "speedlooppageview.h"
#include "diagramnodeitem.h"
#include "inputLineEdit.h"
#include "loopdiagramview.h"
#include "dbgtestsupport.h"
#include "debugmanager.h"
#include "devicelistmanager.h"
#include "deviceinfoviewer.h"
#include "devicesimulator.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "jogfunctionview2.h"
#include "jogspeedmodeview2.h"
#include "plcopenproject.h"
#include "servoparametercomparedialog.h"
#include "servoparametermainviewer.h"
#include "servoparameterviewer.h"
#include "simservomodel.h"
#include "simstationregisters.h"
#include "store/zelparsermanager.h"
#include "zelprojecttreeviewer.h"
#include "treemodel.h"
#include "xlsxdocument.h"
#include "zelstudiodockviewer.h"

#include <QAction>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QComboBox>
#include <QLineEdit>
#include <QCheckBox>
#include <QFile>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <memory>

using namespace ZELStudio;

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

// The parameters of the drive's workbook: number, address, decimals, sign,
// the register the simulated drive holds and the value the table shows.
struct Row {
    const char* number;
    const char* address;
    int decimals;
    const char* sign;
    quint16 held;
    const char* shown;
};
const Row kRows[] = {
    {"P00-00", "2000", 0, "UN_SIGN", 321, "321"},
    {"P00-01", "2001", 1, "UN_SIGN", 1234, "123.4"},
    {"P00-02", "2002", 0, "SIGN", 0xFFF6, "-10"},
    {"P00-03", "2003", 0, "UN_SIGN", 7, "7"},
};

// The drive model's parameter workbook where the program looks for it.
bool writeWorkbook()
{
    const QString path = AppPaths::userDataFile(QStringLiteral("parameter/SERVO/RX7T-MQ/RX7T-MQ_en.xlsx"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QXlsx::Document book;
    if (!book.addSheet(QStringLiteral("Comm-Basic")))
        return false;
    book.write(1, 1, QStringLiteral("Version:V1.0"));
    const QStringList header{"index", "displayname", "Description", "value", "Unit", "ADDRESS", "Sign",
                             "DecimalPoint", "MaxValue", "MinValue", "DefaultValue", "ReadOnly", "RunSet",
                             "DataLength", "AccessLevel", "ActiveType"};
    for (int c = 0; c < header.size(); ++c)
        book.write(5, c + 1, header.at(c));
    int r = 6;
    for (const Row& row : kRows) {
        const QVariantList cells{1, row.number, QStringLiteral("d"), 0, QString(), row.address, row.sign,
                                 row.decimals, 30000, -30000, 0, QStringLiteral("RW"), QStringLiteral("Any"), 2,
                                 QStringLiteral("REG_ACCLVL_USER"), QStringLiteral("REG_ACTIV_ANYTIME")};
        for (int c = 0; c < cells.size(); ++c)
            book.write(r, c + 1, cells.at(c));
        ++r;
    }
    return book.saveAs(path);
}

} // namespace

class TestServoRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    std::unique_ptr<DeviceSim::DeviceSimulator> m_sim;
    std::unique_ptr<DeviceSim::SimStationRegisters> m_registers;
    std::unique_ptr<DeviceSim::SimServoModel> m_drive;
    QString m_device;
    bool m_converterOpen = false;

    ZELProjectTreeViewer* tree() const { return E2E::window() ? E2E::window()->projectTree() : nullptr; }

    QTreeWidgetItem* deviceItem() const { return tree() ? tree()->getDeviceNode(m_device) : nullptr; }

    QList<QTreeWidgetItem*> itemsOfKind(int kind) const { return E2E::itemsOfKind(m_device, kind); }

    // The parameter table's viewer and its page of the workbook's rows.
    ServoParameterViewer* tableViewer() const
    {
        const QList<QTreeWidgetItem*> items = itemsOfKind(ParameterTableNode);
        auto* page = items.isEmpty() ? nullptr
                                     : qobject_cast<ServoParameterMainViewer*>(
                                           ZELProjectTreeViewer::nodeInfo(items.first()).bindWidget);
        return page ? page->viewer() : nullptr;
    }
    // The workbook's one group page (not the non-default page, which holds
    // copies of its rows), made the current page.
    QTreeView* tableView(TreeModel** model) const
    {
        ServoParameterViewer* viewer = tableViewer();
        QTabWidget* tabs = viewer ? viewer->currentTabWidget() : nullptr;
        for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
            auto* view = qobject_cast<QTreeView*>(tabs->widget(tab));
            if (tabs->tabText(tab) == ServoParameterViewer::nonDefaultTitle() || !view
                || viewer->treeViewModels().value(view)->rowCount() != int(std::size(kRows)))
                continue;
            tabs->setCurrentIndex(tab);
            *model = viewer->treeViewModels().value(view);
            return *model ? view : nullptr;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY(writeWorkbook());
        QTRY_VERIFY_WITH_TIMEOUT(E2E::window() && E2E::window()->isVisible(), 20000);

        // The drive: registers per unit (Modbus TCP addresses unit 0).
        m_sim = std::make_unique<DeviceSim::DeviceSimulator>();
        m_registers = std::make_unique<DeviceSim::SimStationRegisters>(m_sim->device());
        m_drive = std::make_unique<DeviceSim::SimServoModel>(m_sim->device(), *m_registers, 0);
        m_drive->setParameterTableVersion("1.0");
        // What the drive says about itself (0x40, 0x02): firmware version
        // bytes and the drive's model, the rest left empty.
        m_sim->device().setUdapHandler(0x40, 0x02, [](const DeviceSim::UdapFrame&, DeviceSim::Transport) {
            DeviceSim::UdapReply reply;
            QByteArray model("SIM-SERVO-100");
            model.append(QByteArray(20 - model.size(), '\0'));
            reply.payload = QByteArray(1, char(0x02)) + QByteArray::fromHex("04030201") + model;
            return reply;
        });

        // A project of the installed servo drive, opened as the user opens one.
        QString why;
        m_device = E2E::openModelProject(m_work.filePath(QStringLiteral("servo")), QStringLiteral("servo"),
                                         QStringLiteral("RX7T-MQ"), &why);
        QVERIFY2(!m_device.isEmpty(), qPrintable(why));
        QVERIFY(deviceItem());
        QCOMPARE(QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName()), m_device);

        // Bound to the simulated drive as that servo, and online.
        DbgTest::bindLanDevice(m_device, m_sim->host(), m_sim->startUdapTcp(), m_sim->startLan(),
                               TarselMonitor::DeviceBase::MODBUS_TCP);
        DbgTest::goOnline();
    }

    void cleanupTestCase() { E2E::leaveOnline(); }

    void treeShowsTheDrivesFunctions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("oscilloscope") << int(OscilloscopeNode) << QStringLiteral("Oscilloscope");
        QTest::newRow("parameter table") << int(ParameterTableNode) << QStringLiteral("Parameter table");
        QTest::newRow("fault management") << int(FaultManagementNode) << QStringLiteral("Fault management");
        QTest::newRow("jog") << int(JogNode) << QStringLiteral("JOG");
        QTest::newRow("mechanical analysis")
            << int(MechanicalAnalysisFunctionNode) << QStringLiteral("Mechanical characteristic analysis");
        QTest::newRow("limit values") << int(DeviceFunctionNode) << QStringLiteral("Limit values");
        QTest::newRow("speed loop") << int(DeviceFunctionNode) << QStringLiteral("Speed loop");
        QTest::newRow("position loop") << int(DeviceFunctionNode) << QStringLiteral("Position loop");
    }

    void treeShowsTheDrivesFunctions()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        const QList<QTreeWidgetItem*> items = itemsOfKind(kind);
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItem* candidate : items)
            if (candidate->text(0) == text)
                item = candidate;
        QVERIFY2(item, qPrintable(text));
        QVERIFY(!item->isHidden());
        QWidget* page = ZELProjectTreeViewer::nodeInfo(item).bindWidget;
        QVERIFY(page);
        // Opening the node docks its page in the window.
        tree()->treeItemDoubleClicked(item, 0);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), 10000);
    }

    void parameterTableReadsEveryValueFromTheDrive()
    {
        for (const Row& row : kRows)
            m_registers->setRegister(1, quint16(QString::fromLatin1(row.address).toUInt(nullptr, 16)), row.held);
        const QList<QTreeWidgetItem*> items = itemsOfKind(ParameterTableNode);
        QCOMPARE(items.size(), 1);
        auto* page = qobject_cast<ServoParameterMainViewer*>(ZELProjectTreeViewer::nodeInfo(items.first()).bindWidget);
        QVERIFY(page);
        tree()->treeItemDoubleClicked(items.first(), 0);
        ServoParameterViewer* viewer = page->viewer();
        QTRY_VERIFY_WITH_TIMEOUT(viewer->isVisible() && viewer->isViewerOnline(), 10000);
        // The page asks whether to read the table of a drive that came
        // online since it was built; the road reads with "Update all".
        QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }, 3000);
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->done(QMessageBox::No);
        QCOMPARE(E2E::modalText(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(viewer->btnUpdateAllParam->isEnabled(), 10000);
        m_registers->clearRequests();
        QTest::mouseClick(viewer->btnUpdateAllParam, Qt::LeftButton);

        QTreeView* view = nullptr;
        TreeModel* model = nullptr;
        const auto models = viewer->treeViewModels();
        for (auto it = models.cbegin(); it != models.cend(); ++it)
            if (it.value() && it.value()->rowCount() == int(std::size(kRows)))
                view = it.key(), model = it.value();
        QVERIFY(model);
        const int value = model->findIndexByName(QStringLiteral("Value"));
        const int flag = model->findIndexByName(QStringLiteral("ErrorFlag"));
        QVERIFY(value >= 0 && flag >= 0);
        for (int r = 0; r < model->rowCount(); ++r) {
            QTRY_COMPARE_WITH_TIMEOUT(model->data(model->index(r, value), Qt::EditRole).toString(),
                                      QString::fromLatin1(kRows[r].shown), 10000);
            QCOMPARE(model->data(model->index(r, flag), Qt::EditRole).toString(), QStringLiteral("0"));
        }
        // One read request per row, each at its own register, from the drive's station.
        QList<int> read;
        for (const auto& request : m_registers->requests())
            if (request.function == 3 && request.unit == 1 && request.data.size() >= 2)
                read << ((uchar(request.data.at(0)) << 8) | uchar(request.data.at(1)));
        for (const Row& row : kRows)
            QVERIFY2(read.contains(int(QString::fromLatin1(row.address).toUInt(nullptr, 16))), row.address);
        QTRY_COMPARE_WITH_TIMEOUT(E2E::modalText(), QString(), 10000);
    }

    void currentLoopPageDrawsTheDrivesValues()
    {
        // The drive's current loop gain and integral time (CurrentLoopParameter).
        m_registers->setRegister(1, 0x0400, 1500);
        m_registers->setRegister(1, 0x0401, 80);
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItem* candidate : itemsOfKind(DeviceFunctionNode))
            if (candidate->text(0) == QStringLiteral("Current loop"))
                item = candidate;
        QVERIFY(item);
        QWidget* module = ZELProjectTreeViewer::nodeInfo(item).bindWidget;
        QVERIFY(module);
        auto* page = module->findChild<CurrentLoopPageView*>();
        QVERIFY(page);
        tree()->treeItemDoubleClicked(item, 0);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), 10000);
        QVERIFY2(page->errorLabel()->isHidden(), qPrintable(page->errorLabel()->text()));
        LoopDiagramView* view = page->diagramView();
        QVERIFY(view->isVisible());

        // The diagram of the description's file: blocks, sums and wires.
        QMap<QString, DiagramNodeItem*> blocks;
        for (DiagramNodeItem* block : view->paramNodeItems())
            blocks.insert(block->nodeDef().id, block);
        QCOMPARE(blocks.keys(), (QStringList{"filterTime", "integralTime", "propGain"}));
        int wires = 0;
        for (QGraphicsItem* drawn : view->mainScene()->items())
            wires += dynamic_cast<QGraphicsPathItem*>(drawn) ? 1 : 0;
        QVERIFY(wires >= 6);
        QVERIFY(!view->mainView()->viewport()->rect().isEmpty());
        for (DiagramNodeItem* block : blocks)
            QVERIFY(block->isVisible() && view->mainScene()->sceneRect().contains(block->sceneBoundingRect()));

        // Bound to the drive: the blocks show the values it holds.
        // The module's Upload reads the diagram's values from the drive.
        auto* upload = module->findChild<QPushButton*>(QStringLiteral("pushBtnUpload"));
        QVERIFY(upload);
        QTRY_VERIFY_WITH_TIMEOUT(upload->isVisible() && upload->isEnabled(), 10000);
        m_registers->clearRequests();
        QTest::mouseClick(upload, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(blocks.value("propGain")->lineEditWidget()->text(), QStringLiteral("1500"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(blocks.value("integralTime")->lineEditWidget()->text(), QStringLiteral("80"), 10000);
        // Both registers were asked for (one request each or one for a run).
        auto wasRead = [this](int address) {
            for (const auto& request : m_registers->requests()) {
                if (request.function != 3 || request.data.size() < 4)
                    continue;
                const int start = (uchar(request.data.at(0)) << 8) | uchar(request.data.at(1));
                const int count = (uchar(request.data.at(2)) << 8) | uchar(request.data.at(3));
                if (address >= start && address < start + count)
                    return true;
            }
            return false;
        };
        QVERIFY(wasRead(0x0400));
        QVERIFY(wasRead(0x0401));
        QCOMPARE(E2E::modalText(), QString());
    }

    void speedLoopPageFollowsTheDrivesControllerType()
    {
        // The drive's speed loop gain and integral time (SpeedLoopParameter).
        m_registers->setRegister(1, 0x0200, 260);
        m_registers->setRegister(1, 0x0201, 45);
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItem* candidate : itemsOfKind(DeviceFunctionNode))
            if (candidate->text(0) == QStringLiteral("Speed loop"))
                item = candidate;
        QVERIFY(item);
        QWidget* module = ZELProjectTreeViewer::nodeInfo(item).bindWidget;
        QVERIFY(module);
        auto* page = module->findChild<SpeedLoopPageView*>();
        QVERIFY(page);
        tree()->treeItemDoubleClicked(item, 0);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), 10000);
        QVERIFY2(page->errorLabel()->isHidden(), qPrintable(page->errorLabel()->text()));
        QComboBox* type = page->controlModeCombo();
        QVERIFY(type->isVisible());
        QCOMPARE(type->count(), 4);
        QCOMPARE(type->itemText(3), QStringLiteral("High dynamics"));
        QVERIFY(type->currentIndex() != 3);

        // The user picks another controller type: it is written to the
        // drive, the diagram of that type is drawn and its values come from
        // the drive.
        m_registers->clearRequests();
        type->setFocus();
        QTest::keyClick(type, Qt::Key_End);
        QTRY_COMPARE_WITH_TIMEOUT(m_registers->registerValue(1, 0x0202), uint16_t(7), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(page->currentDiagramPath().endsWith(QStringLiteral("/speed_loop_hd.json")), 10000);
        QVERIFY2(page->errorLabel()->isHidden(), qPrintable(page->errorLabel()->text()));
        QMap<QString, DiagramNodeItem*> blocks;
        for (DiagramNodeItem* block : page->diagramView()->paramNodeItems())
            blocks.insert(block->nodeDef().id, block);
        QVERIFY(blocks.value("propGain") && blocks.value("integralTime"));
        QTRY_COMPARE_WITH_TIMEOUT(blocks.value("propGain")->lineEditWidget()->text(), QStringLiteral("260"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(blocks.value("integralTime")->lineEditWidget()->text(), QStringLiteral("45"),
                                  10000);
        QCOMPARE(type->currentData().toString(), QStringLiteral("7"));
        QCOMPARE(E2E::modalText(), QString());
    }

    void positionLoopPageShowsTheDrivesControllerType()
    {
        // The drive runs the high dynamics position controller (5).
        m_registers->setRegister(1, 0x0700, 5);
        m_registers->setRegister(1, 0x0701, 75);
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItem* candidate : itemsOfKind(DeviceFunctionNode))
            if (candidate->text(0) == QStringLiteral("Position loop"))
                item = candidate;
        QVERIFY(item);
        QWidget* module = ZELProjectTreeViewer::nodeInfo(item).bindWidget;
        QVERIFY(module);
        auto* page = module->findChild<PositionLoopPageView*>();
        QVERIFY(page);
        tree()->treeItemDoubleClicked(item, 0);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), 10000);
        // The read the page runs when the drive comes online: type, diagram
        // and gain from the drive.
        QVERIFY(page->uploadStepData(false, false));
        QCOMPARE(page->controlModeCombo()->currentText(), QStringLiteral("High dynamics"));
        QVERIFY(page->currentDiagramPath().endsWith(QStringLiteral("/position_loop_hd.json")));
        QVERIFY2(page->errorLabel()->isHidden(), qPrintable(page->errorLabel()->text()));
        DiagramNodeItem* gain = nullptr;
        for (DiagramNodeItem* block : page->diagramView()->paramNodeItems())
            if (block->nodeDef().id == QStringLiteral("propGain"))
                gain = block;
        QVERIFY(gain && gain->lineEditWidget());
        QTRY_COMPARE_WITH_TIMEOUT(gain->lineEditWidget()->text(), QStringLiteral("75"), 10000);
        QCOMPARE(E2E::modalText(), QString());
    }

    void parameterTableWritesAnEditedValueAndCompares()
    {
        // The table's node is opened again (another page may be in front).
        const QList<QTreeWidgetItem*> items = itemsOfKind(ParameterTableNode);
        QCOMPARE(items.size(), 1);
        tree()->treeItemDoubleClicked(items.first(), 0);
        ServoParameterViewer* viewer = tableViewer();
        QVERIFY(viewer);
        QTRY_VERIFY_WITH_TIMEOUT(viewer->isVisible(), 10000);
        TreeModel* model = nullptr;
        QTreeView* view = tableView(&model);
        QVERIFY(view);
        const int value = model->findIndexByName(QStringLiteral("Value"));
        const int flag = model->findIndexByName(QStringLiteral("ErrorFlag"));

        // The user types a new value: the row is marked and checked, the
        // drive keeps its own until the write.
        QVERIFY(E2E::editCell(view, model->index(0, value), QStringLiteral("400")));
        QTRY_COMPARE_WITH_TIMEOUT(model->data(model->index(0, flag), Qt::EditRole).toString(), QStringLiteral("2"), 5000);
        QVERIFY(model->isChecked(model->index(0, 0)));
        QCOMPARE(m_registers->registerValue(1, 0x2000), quint16(321));
        // Out of range: refused in the cell, nothing changes.
        QString refusal;
        auto refused = E2E::whenShown("QMessageBox", [&refusal](QWidget* box) {
            refusal = static_cast<QMessageBox*>(box)->text();
            static_cast<QMessageBox*>(box)->done(QMessageBox::Ok);
        });
        QVERIFY(E2E::editCell(view, model->index(1, value), QStringLiteral("99999")));
        QTRY_VERIFY_WITH_TIMEOUT(*refused, 5000);
        QCOMPARE(refusal, QStringLiteral("Parameter is not in valid range"));
        QCOMPARE(model->data(model->index(1, value), Qt::EditRole).toString(), QStringLiteral("123.4"));

        // "Download selected" writes the checked row.
        m_registers->clearRequests();
        QTest::mouseClick(viewer->btnDownloadSel, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_registers->registerValue(1, 0x2000), quint16(400), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(model->data(model->index(0, flag), Qt::EditRole).toString(), QStringLiteral("0"), 10000);
        QVERIFY(!model->isChecked(model->index(0, 0)));
        int writes = 0;
        for (const auto& request : m_registers->requests())
            writes += request.function == 6 || request.function == 16;
        QCOMPARE(writes, 1);
        QTRY_COMPARE_WITH_TIMEOUT(E2E::modalText(), QString(), 10000);

        // "Import compare" against a parameter file, reading the drive first.
        QFile file(m_work.filePath(QStringLiteral("drive.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?><Drive><ParameterCollection>"
                   "<Parameter DisplayName=\"P00-00\" Value=\"400\"/>"
                   "<Parameter DisplayName=\"P00-01\" Value=\"12.3\"/>"
                   "</ParameterCollection></Drive>");
        file.close();
        m_registers->setRegister(1, 0x2001, 999); // changed on the drive since the last read
        QStringList same;
        QStringList different;
        QString completed;
        const QString path = file.fileName();
        auto shown = E2E::whenShown("ZELStudio::ServoParameterCompareDialog", [&, path](QWidget* widget) {
            auto* dialog = static_cast<ServoParameterCompareDialog*>(widget);
            dialog->setImportPath(path);
            dialog->checkBoxUpload->setChecked(true);
            QTimer::singleShot(0, dialog, [&, dialog] {
                auto done = E2E::whenShown("QMessageBox", [&](QWidget* box) {
                    completed = static_cast<QMessageBox*>(box)->text();
                    static_cast<QMessageBox*>(box)->done(QMessageBox::Ok);
                });
                dialog->btnStartCompare->click();
                ServoCompareTableModel* result = dialog->model();
                for (int i = 0; i < result->fullRowCount(); ++i)
                    (result->fullRow(i).same ? same : different) << result->fullRow(i).name;
                dialog->reject();
            });
        });
        QTest::mouseClick(viewer->btnImportContrast, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(*shown, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!same.isEmpty() || !different.isEmpty(), 20000);
        QCOMPARE(completed, QStringLiteral("Parameter compare completed"));
        QCOMPARE(same, QStringList{QStringLiteral("P00-00")});
        QVERIFY(different.contains(QStringLiteral("P00-01")));
        // The re-read brought the drive's value into the table.
        QCOMPARE(model->data(model->index(1, value), Qt::EditRole).toString(), QStringLiteral("99.9"));
        QTRY_COMPARE_WITH_TIMEOUT(E2E::modalText(), QString(), 10000);
    }

    void informationPageShowsTheDrive()
    {
        QWidget* pages = ZELProjectTreeViewer::nodeInfo(deviceItem()).bindWidget;
        QVERIFY(pages);
        auto* info = pages->findChild<DeviceInfoViewer*>();
        QVERIFY(info);
        tree()->treeItemDoubleClicked(deviceItem(), 0);
        // The servo's sheet, read from the drive.
        QCOMPARE(info->stackedWidgetMain->currentIndex(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(info->labelDriverVersionValue->text(), QStringLiteral("0.1.02/03.04"), 10000);
        QCOMPARE(info->labelDriverModelValue->text(), QStringLiteral("SIM-SERVO-100"));
        QCOMPARE(info->labelDriverModel->text(), QStringLiteral("Drive model："));
        // And what its description says about it.
        QCOMPARE(info->labelName1->text(), QStringLiteral("RX7T-MQ servo drive"));
        QCOMPARE(info->labelSupplier1->text(), QStringLiteral("Velmora Automation"));
    }

    void emergencyStopWritesTheDescriptionsMember()
    {
        const auto member = store()->getStructValueDesc(store()->getMainConfiguration(m_device),
                                                        QStringLiteral("ParameterFunctionStruct"),
                                                        QStringLiteral("EmergencyStop"));
        QVERIFY(member);
        bool ok = false;
        const int address = member->modbusAddress.toInt(&ok, 16);
        QVERIFY(ok);
        const int value = member->defaultValue.toInt();
        QVERIFY(value != 0);
        m_registers->setRegister(0, quint16(address), 0);
        m_registers->clearRequests();

        QCOMPARE(E2E::modalText(), QString());
        QAction* stop = E2E::action(80);
        QVERIFY(stop);
        QCOMPARE(stop->text(), QStringLiteral("Emergency stop"));
        QVERIFY(E2E::trigger(stop));
        QTRY_COMPARE_WITH_TIMEOUT(int(m_registers->registerValue(0, quint16(address))), value, 10000);
        // One write of that register, nothing said to the user.
        bool written = false;
        for (const auto& request : m_registers->requests())
            written = written || request.function == 6 || request.function == 16;
        QVERIFY(written);
        // The window's own stand-in answer never comes.
        QVERIFY(!E2E::window()->statusBar()->currentMessage().contains(QStringLiteral("no drive is connected")));
        QCOMPARE(E2E::modalText(), QString());
    }

    void jogPageJogsTheDriveWhileHeld()
    {
        const QList<QTreeWidgetItem*> items = itemsOfKind(JogNode);
        QCOMPARE(items.size(), 1);
        auto* page = qobject_cast<JogFunctionView2*>(ZELProjectTreeViewer::nodeInfo(items.first()).bindWidget);
        QVERIFY2(page, "the drive's jog function has version 2");
        tree()->treeItemDoubleClicked(items.first(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), 10000);
        QCOMPARE(E2E::modalText(), QString());

        // The drive's jog mode and the speed jog parameters, by register.
        auto member = [this](const QString& section, const QString& identifier) {
            return store()->getStructValueDesc(store()->getMainConfiguration(m_device), section, identifier);
        };
        const auto start = member(QStringLiteral("SpeedJogStruct"), QStringLiteral("JogStart"));
        const auto stop = member(QStringLiteral("SpeedJogStruct"), QStringLiteral("SpeedJogStop"));
        QVERIFY(start && stop);
        const int startAddress = start->modbusAddress.toInt(nullptr, 16);
        const int stopAddress = stop->modbusAddress.toInt(nullptr, 16);
        QVERIFY(startAddress > 0 && stopAddress > 0);

        // Speed jog chosen in the page, on a drive that reads another mode.
        auto* modes = page->findChild<QComboBox*>(QStringLiteral("comboBoxJogMode"));
        QVERIFY(modes);
        auto* speed = qobject_cast<JogSpeedModeView2*>(page->modePages().value(0));
        QVERIFY(speed);
        QTRY_VERIFY_WITH_TIMEOUT(speed->isPageOnline(), 10000);
        auto* velocity = speed->findChild<QLineEdit*>(QStringLiteral("lineEditSpeed1"));
        auto* positive = speed->findChild<QPushButton*>(QStringLiteral("pushButtonPositive"));
        QVERIFY(velocity && positive);
        const int index = modes->findData(QStringLiteral("0"));
        QVERIFY(index >= 0);
        modes->setCurrentIndex(index);
        emit modes->activated(index);
        QTRY_VERIFY_WITH_TIMEOUT(positive->isVisible() && positive->isEnabled(), 10000);
        velocity->setText(QStringLiteral("-250"));

        m_sim->device().clearRequestLog();
        QTest::mousePress(positive, Qt::LeftButton);
        QTest::mouseRelease(positive, Qt::LeftButton);
        QCOMPARE(E2E::modalText(), QString());

        // One start with the velocity of the held direction, then the stop.
        QList<QPair<int, int>> writes;
        for (const auto& record : m_sim->device().requestLog()) {
            if (record.modbus && record.command == 6 && record.payload.size() >= 4)
                writes << qMakePair(DeviceSim::be16(record.payload, 0), int(qint16(DeviceSim::be16(record.payload, 2))));
        }
        const QList<QPair<int, int>> motion{qMakePair(startAddress, 250), qMakePair(stopAddress, stop->defaultValue.toInt())};
        QList<QPair<int, int>> seen;
        for (const auto& write : writes)
            if (write.first == startAddress || write.first == stopAddress)
                seen << write;
        QCOMPARE(seen, motion);
        QVERIFY(!speed->jogMotion().isRunning());
    }

    // Last: it opens another project.
    void converterProjectShowsItsNodes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("communication settings")
            << int(CommunicationSettingsNode) << QStringLiteral("Communication settings");
        QTest::newRow("configuration wizard") << int(ConfigurationWizardNode) << QStringLiteral("Configuration Wizard");
        QTest::newRow("parameter table") << int(ParameterTableNode) << QStringLiteral("Parameter table");
    }

    void converterProjectShowsItsNodes()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        if (!m_converterOpen) {
            QString why;
            m_device = E2E::openModelProject(m_work.filePath(QStringLiteral("converter")), QStringLiteral("converter"),
                                             QStringLiteral("VF300"), &why);
            QVERIFY2(!m_device.isEmpty(), qPrintable(why));
            m_converterOpen = true;
        }
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItem* candidate : itemsOfKind(kind))
            if (candidate->text(0) == text)
                item = candidate;
        QVERIFY2(item, qPrintable(text));
        QWidget* page = ZELProjectTreeViewer::nodeInfo(item).bindWidget;
        QVERIFY(page);
        tree()->treeItemDoubleClicked(item, 0);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), 10000);
    }
};

VELMORA_E2E_MAIN(TestServoRoad)
#include "tst_servoroad.moc"

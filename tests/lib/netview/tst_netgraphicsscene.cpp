// The bus topology picture: where buses and stations go, what deleting,
// renaming and rebuilding change, and what the picture asks of the project
// tree (open a station, delete a station, show the bus popup).
#include "configuration.h"
#include "hardwareconfiguration.h"
#include "netgraphicsscene.h"
#include "netgraphicsview.h"
#include "netitems.h"
#include "netproviewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using namespace ZELStudio;

namespace {

std::shared_ptr<HardwareConfiguration> described(const QString& name)
{
    auto description = std::make_shared<HardwareConfiguration>();
    description->name = name;
    return description;
}

std::shared_ptr<NetWorkConfiguration> bus(const QString& protocol, const QString& role, const QStringList& slaves)
{
    auto network = std::make_shared<NetWorkConfiguration>();
    network->protocolName = protocol;
    network->role = role;
    network->hardwareConfiguration = described(protocol + QStringLiteral("_Master"));
    for (const QString& slave : slaves)
        network->addSlaveStation(described(slave));
    return network;
}

QStringList slaveNames(const BusData& data)
{
    QStringList names;
    for (NetBaseItem* slave : data.slaves)
        names << slave->getVarName();
    return names;
}

QList<qreal> slaveXs(const BusData& data)
{
    QList<qreal> xs;
    for (NetBaseItem* slave : data.slaves)
        xs << slave->x();
    return xs;
}

// Answers the next question box with the given button.
void answerNextQuestion(QMessageBox::StandardButton answer)
{
    QTimer::singleShot(0, [answer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                box->button(answer)->click();
                return;
            }
        }
        answerNextQuestion(answer);
    });
}

bool showTopLeft(QGraphicsView& view)
{
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.resize(900, 600);
    view.show();
    return QTest::qWaitForWindowExposed(&view);
}

} // namespace

class TestNetGraphicsScene : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<NetGraphicsScene> scene(const std::vector<std::shared_ptr<NetWorkConfiguration>>& buses)
    {
        return std::make_unique<NetGraphicsScene>(nullptr, QStringLiteral("PLC1"), described(QStringLiteral("PLC1")),
                                                  buses);
    }

private slots:
    void controllerAloneAtTheTopLeft()
    {
        auto picture = scene({});
        QVERIFY(picture->getMaster());
        QCOMPARE(picture->getMaster()->pos(), QPointF(20, 20));
        QVERIFY(picture->buses().isEmpty());
    }

    void noControllerNoPicture()
    {
        NetGraphicsScene picture(nullptr, QStringLiteral("PLC1"), nullptr, {bus("EtherCAT", "Master", {"A"})});
        QVERIFY(!picture.getMaster());
        QVERIFY(picture.items().isEmpty());
        picture.initBus(QStringLiteral("RS485"));
        QVERIFY(picture.buses().isEmpty());
    }

    void busesDrawnFromTheMasterNetworks_data()
    {
        QTest::addColumn<QStringList>("protocols");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<QStringList>("drawn");
        QTest::newRow("one master") << QStringList{"EtherCAT"} << QStringList{"Master"} << QStringList{"EtherCAT"};
        QTest::newRow("slave role left out") << QStringList{"RS485", "EtherCAT"} << QStringList{"Slave", "master"}
                                             << QStringList{"EtherCAT"};
        QTest::newRow("OPC UA left out") << QStringList{"OPC UA", "CANopen"} << QStringList{"Master", "Master"}
                                         << QStringList{"CANopen"};
        QTest::newRow("case twins are one bus") << QStringList{"RS485", "rs485"} << QStringList{"Master", "Master"}
                                                << QStringList{"RS485"};
    }

    void busesDrawnFromTheMasterNetworks()
    {
        QFETCH(QStringList, protocols);
        QFETCH(QStringList, roles);
        QFETCH(QStringList, drawn);
        std::vector<std::shared_ptr<NetWorkConfiguration>> networks;
        for (int i = 0; i < protocols.size(); ++i)
            networks.push_back(bus(protocols.at(i), roles.at(i), {QStringLiteral("S%1").arg(i)}));
        auto picture = scene(networks);
        QStringList types;
        for (const BusData& data : picture->buses())
            types << data.busType;
        QCOMPARE(types, drawn);
    }

    void stationsLineUpAlongTheirBus()
    {
        auto picture = scene({bus("EtherCAT", "Master", {"A", "B", "C"}), bus("RS485", "Master", {"M"})});
        NetBaseItem* master = picture->getMaster();
        const qreal masterWidth = master->getRect().width();
        const qreal masterHeight = master->getRect().height();
        QVERIFY(masterWidth > 0);
        const BusData etherCat = picture->buses().value(0);
        const BusData serial = picture->buses().value(1);
        QCOMPARE(slaveNames(etherCat), (QStringList{"A", "B", "C"}));
        const qreal cell = etherCat.slaves.first()->getRect().width();
        const qreal first = masterWidth + 40;
        QCOMPARE(slaveXs(etherCat), (QList<qreal>{first, first + cell + 80, first + 2 * (cell + 80)}));
        // Bus k runs 150k + 40 below the controller.
        for (const BusData& data : {etherCat, serial}) {
            const int k = data.busType == QLatin1String("EtherCAT") ? 0 : 1;
            const qreal line = data.bus->mapToScene(0, data.bus->getRect().y() + 3).y();
            QCOMPARE(line, 20 + masterHeight + 150 * k + 40);
            for (NetBaseItem* slave : data.slaves)
                QCOMPARE(slave->y(), line);
        }
    }

    void deletingAStationClosesTheGap()
    {
        auto picture = scene({bus("EtherCAT", "Master", {"A", "B", "C"})});
        const QList<qreal> before = slaveXs(picture->buses().value(0));
        picture->deleteDevice(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), QStringLiteral("B"));
        QCOMPARE(slaveNames(picture->buses().value(0)), (QStringList{"A", "C"}));
        QCOMPARE(slaveXs(picture->buses().value(0)), (QList<qreal>{before.at(0), before.at(1)}));
        // Names and bus types are compared exactly; another device is not this one.
        picture->deleteDevice(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), QStringLiteral("a"));
        picture->deleteDevice(QStringLiteral("PLC1"), QStringLiteral("ETHERCAT"), QStringLiteral("A"));
        picture->deleteDevice(QStringLiteral("PLC2"), QStringLiteral("EtherCAT"), QStringLiteral("A"));
        QCOMPARE(slaveNames(picture->buses().value(0)), (QStringList{"A", "C"}));
        picture->deleteOneSlave(QStringLiteral("EtherCAT"), QStringLiteral("A"));
        picture->deleteOneSlave(QStringLiteral("EtherCAT"), QStringLiteral("C"));
        // The emptied bus stays drawn.
        QCOMPARE(picture->buses().size(), 1);
        QVERIFY(picture->buses().value(0).slaves.isEmpty());
    }

    void renamingAStationRelabelsIt()
    {
        auto picture = scene({bus("EtherCAT", "Master", {"A"})});
        auto* slave = static_cast<NetSlaveItem*>(picture->buses().value(0).slaves.first());
        picture->renameSlave(QStringLiteral("PLC1"), QStringLiteral("ethercat"), QStringLiteral("A"),
                             QStringLiteral("X"));
        QCOMPARE(slave->getVarName(), QStringLiteral("A"));
        picture->renameSlave(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), QStringLiteral("A"),
                             QStringLiteral("X"));
        QCOMPARE(slave->getVarName(), QStringLiteral("X"));
        QCOMPARE(slave->label()->getVarName(), QStringLiteral("X"));
    }

    void addingToAnUnknownBusMakesIt()
    {
        auto picture = scene({bus("EtherCAT", "Master", {"A"})});
        picture->addDevice(QStringLiteral("ethercat"), described(QStringLiteral("B")), QStringLiteral("B"));
        picture->addDevice(QStringLiteral("RS485_EXTEND_1"), described(QStringLiteral("M")), QStringLiteral("M"));
        QCOMPARE(picture->buses().size(), 2);
        QCOMPARE(slaveNames(picture->buses().value(0)), (QStringList{"A", "B"}));
        QCOMPARE(picture->buses().value(1).busType, QStringLiteral("RS485_EXTEND_1"));
        QCOMPARE(picture->getBusTypeShowName(QStringLiteral("RS485_EXTEND_1")), QStringLiteral("RS485_EXTEND_1"));
    }

    void doubleClickAsksToOpenPages()
    {
        auto picture = scene({bus("EtherCAT", "Master", {"A"})});
        QGraphicsView view(picture.get());
        QVERIFY(showTopLeft(view));
        QSignalSpy jumps(picture.get(), &NetGraphicsScene::jumpNetWorkDeviceDescribeView);
        NetBaseItem* slave = picture->buses().value(0).slaves.first();
        const QPoint onSlave = view.mapFromScene(slave->mapToScene(slave->getRect().center()));
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, onSlave);
        NetBaseItem* master = picture->getMaster();
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {},
                           view.mapFromScene(master->mapToScene(master->getRect().center())));
        QCOMPARE(jumps.count(), 2);
        QCOMPARE(jumps.at(0), (QVariantList{"PLC1", "EtherCAT", "A", false}));
        QCOMPARE(jumps.at(1), (QVariantList{"PLC1", "", "", true}));
    }

    void leftPressOnTheControllerAsksForThePopup()
    {
        auto picture = scene({bus("EtherCAT", "Master", {"A"})});
        QGraphicsView view(picture.get());
        QVERIFY(showTopLeft(view));
        QSignalSpy popup(picture.get(), &NetGraphicsScene::showBusConfigViewSignals);
        NetBaseItem* master = picture->getMaster();
        const QPoint onMaster = view.mapFromScene(master->mapToScene(master->getRect().center()));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onMaster);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(800, 550));
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, onMaster);
        QCOMPARE(popup.count(), 3);
        QCOMPARE(popup.at(0).at(0).toBool(), true);
        QCOMPARE(popup.at(1).at(0).toBool(), false);
        QCOMPARE(popup.at(2).at(0).toBool(), false);
    }

    void deletingSelectedStationsAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("yes") << int(QMessageBox::Yes) << QStringList{"B"};
        QTest::newRow("no") << int(QMessageBox::No) << QStringList{"A", "B"};
    }

    void deletingSelectedStationsAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, left);
        auto picture = scene({bus("EtherCAT", "Master", {"A", "B"})});
        QSignalSpy deletions(picture.get(), &NetGraphicsScene::deleteSlaveSignal);
        picture->buses().value(0).slaves.first()->setSelected(true);
        picture->getMaster()->setSelected(true);
        answerNextQuestion(QMessageBox::StandardButton(answer));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(picture.get(), &key);
        QCOMPARE(slaveNames(picture->buses().value(0)), left);
        QCOMPARE(deletions.count(), left.size() == 1 ? 1 : 0);
        if (!deletions.isEmpty())
            QCOMPARE(deletions.at(0), (QVariantList{"PLC1", "EtherCAT", "A"}));
        QVERIFY(picture->getMaster());
    }

    void stationStatesReachTheirBus_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("station");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("set");
        QTest::newRow("EtherCAT station") << 13 << -1 << "PLC1" << true;
        QTest::newRow("device name in another case") << 13 << -1 << "plc1" << true;
        QTest::newRow("a rack module") << 13 << 0 << "PLC1" << false;
        QTest::newRow("another bus kind") << 3 << -1 << "PLC1" << false;
        QTest::newRow("another controller") << 13 << -1 << "PLC2" << false;
    }

    void stationStatesReachTheirBus()
    {
        QFETCH(int, deviceType);
        QFETCH(int, station);
        QFETCH(QString, device);
        QFETCH(bool, set);
        auto picture = scene({bus("EtherCAT", "Master", {"A"})});
        NetBaseItem* slave = picture->buses().value(0).slaves.first();
        picture->updateDeviceFaultStateToConfigurationSlots(device, QStringLiteral("a"), deviceType, 3, station);
        QCOMPARE(slave->getState(), set ? 3 : -1);
        picture->updateDeviceFaultStateToConfigurationSlots(QStringLiteral("PLC1"), QString(), 12, 1, -1);
        QCOMPARE(picture->getMaster()->getState(), 1);
    }

    void rebuildForThisControllerOnly()
    {
        auto picture = scene({bus("EtherCAT", "Master", {"A"})});
        NetBaseItem* before = picture->getMaster();
        picture->addBusMaster(QStringLiteral("PLC2"), QStringLiteral("EtherCAT"));
        QCOMPARE(picture->getMaster(), before);
        QCOMPARE(picture->buses().size(), 1);
        // No project is open: the rebuilt picture has nothing to draw.
        picture->deleteBusMaster(QStringLiteral("plc1"), QString());
        QVERIFY(!picture->getMaster());
        QVERIFY(picture->buses().isEmpty());
        QVERIFY(picture->items().isEmpty());
    }

    void ctrlWheelZoomsAroundThePointer()
    {
        NetProViewer window(nullptr, QStringLiteral("PLC1"), described(QStringLiteral("PLC1")),
                            {bus("EtherCAT", "Master", {"A"})});
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        NetGraphicsView* view = window.view();
        auto wheel = [view](int delta, Qt::KeyboardModifiers modifiers) {
            const QPointF at(100, 100);
            QWheelEvent event(at, view->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                              Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->viewport(), &event);
        };
        for (int i = 0; i < 3; ++i)
            wheel(120, Qt::ControlModifier);
        QVERIFY(qAbs(view->transform().m11() - 1.728) < 1e-9);
        wheel(120, Qt::ControlModifier | Qt::ShiftModifier);
        wheel(120, Qt::NoModifier);
        QVERIFY(qAbs(view->transform().m11() - 1.728) < 1e-9);
        for (int i = 0; i < 3; ++i)
            wheel(-120, Qt::ControlModifier);
        QVERIFY(qAbs(view->transform().m11() - 1.0) < 1e-9);
    }

    void windowRelaysTheTreeRequests()
    {
        NetProViewer window(nullptr, QStringLiteral("PLC1"), described(QStringLiteral("PLC1")),
                            {bus("EtherCAT", "Master", {"A", "B"})});
        window.renameDevice(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), QStringLiteral("A"),
                            QStringLiteral("Z"));
        window.deleteDevice(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), QStringLiteral("B"));
        QCOMPARE(slaveNames(window.scene()->buses().value(0)), QStringList{"Z"});
        // After a new controller name, requests under the old one are not this picture's.
        window.setDeviceName(QStringLiteral("PLC9"));
        window.deleteDevice(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), QStringLiteral("Z"));
        QCOMPARE(slaveNames(window.scene()->buses().value(0)), QStringList{"Z"});
        window.deleteDevice(QStringLiteral("PLC9"), QStringLiteral("EtherCAT"), QStringLiteral("Z"));
        QVERIFY(window.scene()->buses().value(0).slaves.isEmpty());
        QVERIFY(window.selectedBusType().isEmpty());
        window.scene()->buses().value(0).bus->setSelected(true);
        QCOMPARE(window.selectedBusType(), QStringLiteral("EtherCAT"));
    }
};

QTEST_MAIN(TestNetGraphicsScene)
#include "tst_netgraphicsscene.moc"

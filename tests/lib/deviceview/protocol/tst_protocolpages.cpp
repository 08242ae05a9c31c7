// The controller's and the communication boards' port protocol pages: one
// group per port, changes passed up with the right names, changes from the
// project tree passed down, and the board page refilled per board.

#include "devicebusconfigviewer.h"
#include "exdeviceprotocolconfigviewer.h"

#include "busprotocolgroupviewer.h"
#include "messageboxanswerer.h"
#include "portfixture.h"
#include "quietperiod.h"

#include <QAbstractButton>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace ZELStudio;
using PortFixture::Port;

namespace {

const QVector<Port> kControllerPorts = {
    {"COM1", "local:comInfo", {{"Master", "1"}, {"Slave", "-1"}, {"Freedom", "-1"}}},
    {"CAN1", "local:CanInfo", {{"Master", "-1"}}},
    {"ETH", "local:EthernetInfo", {{"TcpServer", "-1"}}},
};

QAbstractButton* box(BusProtocolGroupViewer* group, const QString& name)
{
    for (QAbstractButton* button : group->boxes()) {
        if (button->objectName() == name)
            return button;
    }
    return nullptr;
}

QStringList titles(const ProtocolOverlayDialog& page)
{
    QStringList result;
    for (BusProtocolGroupViewer* group : page.groups())
        result << group->title();
    return result;
}

std::shared_ptr<HardwareConfiguration> board(const QString& name, const QVector<Port>& ports)
{
    return PortFixture::description(name, QStringLiteral("50501"), ports, false);
}

} // namespace

class TestProtocolPages : public QObject
{
    Q_OBJECT

    std::shared_ptr<HardwareConfiguration> m_plc;
    std::shared_ptr<HardwareConfiguration> m_boardA;
    std::shared_ptr<HardwareConfiguration> m_boardB;

private slots:
    void initTestCase()
    {
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        m_plc = PortFixture::description(QStringLiteral("PLC1"), QStringLiteral("50001"), kControllerPorts, true);
        store->addMainConfiguration(m_plc);
        m_boardA = board(QStringLiteral("BoardA"), {{"RS485", "local:comInfo", {{"Master", "-1"}, {"Slave", "2"}}}});
        m_boardB = board(QStringLiteral("BoardB"), {{"ETH2", "local:EthernetInfo", {{"TcpServer", "-1"}}},
                                                    {"COM3", "local:comInfo", {{"Master", "1"}, {"Slave", "-1"}}}});
        QVERIFY(store->addChildConfiguration(QStringLiteral("PLC1"), m_boardA));
        QVERIFY(store->addChildConfiguration(QStringLiteral("PLC1"), m_boardB));
        auto empty = board(QStringLiteral("BoardEmpty"), {});
        QVERIFY(store->addChildConfiguration(QStringLiteral("PLC1"), empty));
        QVERIFY(store->getChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("BoardB")));
    }

    void controllerPageHasOneGroupPerPort()
    {
        DeviceBusConfigViewer page(QStringLiteral("PLC1"));
        QCOMPARE(titles(page), (QStringList{"COM1", "CAN1", "ETH"}));
        const auto parameters = page.getDownloadParameter();
        QCOMPARE(int(parameters.size()), 3);
        QCOMPARE(parameters[0]->name, QStringLiteral("COM1"));
        QCOMPARE(parameters[1]->name, QStringLiteral("CAN1"));
        QCOMPARE(parameters[2]->name, QStringLiteral("ETH"));
        QVERIFY(page.isExistBusConfigInfo());
        QCOMPARE(page.windowFlags(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint);
        QVERIFY(page.styleSheet().startsWith(QLatin1String("background: ")));

        DeviceBusConfigViewer nobody(QStringLiteral("nobody"));
        QVERIFY(nobody.groups().isEmpty());
        QVERIFY(!nobody.isExistBusConfigInfo());
    }

    void renamedControllerKeepsGroups()
    {
        DeviceBusConfigViewer page(QStringLiteral("PLC1"));
        QSignalSpy download(&page, &DeviceBusConfigViewer::downloadDeviceParameterSignals);
        page.setDeviceName(QStringLiteral("Renamed"));
        QCOMPARE(page.groups().size(), 3);
        QVERIFY(!page.isExistBusConfigInfo());
        page.clickDownload();
        QCOMPARE(download.count(), 1);
        QCOMPARE(download.first().first().toString(), QStringLiteral("Renamed"));
    }

    void changeFromTheTreeWhileDisabled()
    {
        DeviceBusConfigViewer page(QStringLiteral("PLC1"));
        page.setEnableCtrl(false);
        for (BusProtocolGroupViewer* group : page.groups())
            QVERIFY(!group->isEnabled());
        QSignalSpy out(&page, &DeviceBusConfigViewer::busProtocolConfigChangeSignals);
        MessageBoxAnswerer answers;
        emit page.busMainProtocolConfigChangeSignals(QStringLiteral("can1"), QStringLiteral("Master"), true);
        emit page.busMainProtocolConfigChangeSignals(QStringLiteral("nothing"), QStringLiteral("Master"), true);
        quietPeriod(50);
        QVERIFY(box(page.groups().at(1), "Master")->isChecked());
        QCOMPARE(PortFixture::value(page.getDownloadParameter()[1], "Master"), QStringLiteral("5"));
        QCOMPARE(out.count(), 0);
        QCOMPARE(answers.count(), 0);
        page.busMainProtocolConfigChangeSignals(QStringLiteral("CAN1"), QStringLiteral("Master"), false);
        QCOMPARE(PortFixture::value(page.getDownloadParameter()[1], "Master"), QStringLiteral("-1"));
    }

    void groupChangesArePassedUp()
    {
        DeviceBusConfigViewer page(QStringLiteral("PLC1"));
        QSignalSpy out(&page, &DeviceBusConfigViewer::busProtocolConfigChangeSignals);
        box(page.groups().at(2), "TcpServer")->click();
        QCOMPARE(out.count(), 1);
        QCOMPARE(out.first(), (QList<QVariant>{"ETH", "TcpServer", true}));
        // Leave the shared model as the other cases expect it.
        page.busMainProtocolConfigChangeSignals(QStringLiteral("ETH"), QStringLiteral("TcpServer"), false);
    }

    void boardPageShowsOnlyTheLastBoard()
    {
        ExDeviceProtocolConfigViewer page(QStringLiteral("PLC1"));
        QVERIFY(page.isExistProtocolConfigInfo(QStringLiteral("PLC1"), QStringLiteral("BoardA")));
        QVERIFY(page.isExistProtocolConfigInfo(QStringLiteral("PLC1"), QStringLiteral("BoardEmpty")));
        QVERIFY(!page.isExistProtocolConfigInfo(QStringLiteral("PLC1"), QStringLiteral("Missing")));

        page.initView(QStringLiteral("PLC1"), QStringLiteral("BoardA"));
        QCOMPARE(titles(page), (QStringList{"RS485"}));
        QVERIFY(box(page.groups().first(), "Slave")->isChecked());
        QPointer<BusProtocolGroupViewer> groupA = page.groups().first();
        page.initView(QStringLiteral("PLC1"), QStringLiteral("BoardB"));
        QVERIFY(groupA.isNull());
        QCOMPARE(titles(page), (QStringList{"ETH2", "COM3"}));
        // A board without ports leaves the page as it was.
        page.initView(QStringLiteral("PLC1"), QStringLiteral("BoardEmpty"));
        QCOMPARE(page.getChildDeviceName(), QStringLiteral("BoardB"));

        QSignalSpy out(&page, &ExDeviceProtocolConfigViewer::communicationBoardProtocolConfigChangeSignals);
        box(page.groups().first(), "TcpServer")->click();
        QCOMPARE(out.count(), 1);
        QCOMPARE(out.first(), (QList<QVariant>{"PLC1", "BoardB", "ETH2", "TcpServer", true}));
        QCOMPARE(PortFixture::value(m_boardB->device.connectors[0]->hostParameterSet.sections[0]->sections[0]->parameters[0],
                                    "TcpServer"),
                 QStringLiteral("7"));
        page.setEnableCtrl(false);
        for (BusProtocolGroupViewer* group : page.groups())
            QVERIFY(!group->isEnabled());
    }

    void changeFromTheTreeForABoard_data()
    {
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("select");
        QTest::addColumn<QString>("expected");
        QTest::newRow("board not shown, deselect") << "BoardA" << "RS485" << "Slave" << false << "-1";
        QTest::newRow("board not shown, select") << "BoardA" << "RS485" << "Master" << true << "1";
        QTest::newRow("no identifier keeps the value") << "BoardA" << "RS485" << "Unknown" << true << "<none>";
    }

    void changeFromTheTreeForABoard()
    {
        QFETCH(QString, child);
        QFETCH(QString, port);
        QFETCH(QString, element);
        QFETCH(bool, select);
        QFETCH(QString, expected);
        ExDeviceProtocolConfigViewer page(QStringLiteral("PLC1"));
        page.initView(QStringLiteral("PLC1"), QStringLiteral("BoardB"));
        const bool shownBefore = box(page.groups().at(1), "Master")->isChecked();
        QSignalSpy out(&page, &ExDeviceProtocolConfigViewer::communicationBoardProtocolConfigChangeSignals);
        page.communicationBoardProtocolConfigChangeSlots(QStringLiteral("PLC1"), child, port, element, select);
        const auto parameter = QSingleton<ZELParserManager>::getInstance()->getParameterByName(m_boardA, port);
        QCOMPARE(PortFixture::value(parameter, element), expected);
        QCOMPARE(box(page.groups().at(1), "Master")->isChecked(), shownBefore);
        QCOMPARE(out.count(), 0);
    }

    void unknownProtocolLeavesTheElement()
    {
        // An element with no protocol option: an empty value would later
        // read as protocol 0.
        ExDeviceProtocolConfigViewer page(QStringLiteral("PLC1"));
        auto parameter = QSingleton<ZELParserManager>::getInstance()->getParameterByName(m_boardA, "RS485");
        parameter->addParameterValueElement(ParameterValueElement("Odd", "Odd", "3"));
        page.communicationBoardProtocolConfigChangeSlots(QStringLiteral("PLC1"), QStringLiteral("BoardA"),
                                                         QStringLiteral("RS485"), QStringLiteral("Odd"), true);
        QCOMPARE(PortFixture::value(parameter, "Odd"), QStringLiteral("3"));
    }

    void boardShownFollowsTheTree()
    {
        ExDeviceProtocolConfigViewer page(QStringLiteral("PLC1"));
        page.initView(QStringLiteral("PLC1"), QStringLiteral("BoardB"));
        QSignalSpy out(&page, &ExDeviceProtocolConfigViewer::communicationBoardProtocolConfigChangeSignals);
        MessageBoxAnswerer answers;
        page.communicationBoardProtocolConfigChangeSlots(QStringLiteral("plc1"), QStringLiteral("boardb"),
                                                         QStringLiteral("COM3"), QStringLiteral("Slave"), true);
        quietPeriod(50);
        QVERIFY(box(page.groups().at(1), "Slave")->isChecked());
        const auto parameter = page.groups().at(1)->getParameter();
        QCOMPARE(PortFixture::value(parameter, "Slave"), QStringLiteral("2"));
        QCOMPARE(out.count(), 0);
        QCOMPARE(answers.count(), 0);
    }

    void focusStaysWithThePageForItsOwnBoxes()
    {
        DeviceBusConfigViewer page(QStringLiteral("PLC1"));
        auto* other = new QWidget(&page);
        other->setObjectName(QStringLiteral("Elsewhere"));
        other->setFocusPolicy(Qt::StrongFocus);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(page.hasFocus(), 5000);
        box(page.groups().first(), "Slave")->setFocus(Qt::OtherFocusReason);
        QVERIFY(page.hasFocus());
        other->setFocus(Qt::OtherFocusReason);
        QVERIFY(other->hasFocus());
    }

    void deleteKeyAsksToDeleteTheBoard()
    {
        ExDeviceProtocolConfigViewer page(QStringLiteral("PLC1"));
        page.initView(QStringLiteral("PLC1"), QStringLiteral("BoardA"));
        page.show();
        QSignalSpy deleted(&page, &ExDeviceProtocolConfigViewer::keyPressDeleteSignals);
        QTest::keyClick(&page, Qt::Key_A);
        QVERIFY(page.isVisible());
        QCOMPARE(deleted.count(), 0);
        QTest::keyClick(&page, Qt::Key_Delete);
        QVERIFY(!page.isVisible());
        QCOMPARE(deleted.count(), 1);
    }
};

QTEST_MAIN(TestProtocolPages)
#include "tst_protocolpages.moc"

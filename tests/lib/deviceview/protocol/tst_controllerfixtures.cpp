// The controller fixtures as the program reads them: the ports of a
// "BusConfigInfo" section become protocol groups whose boxes follow the
// "ProtocolOption" enumeration, a board in the rack gets its own page, and
// the catalogue offers the modules whose connectors fit the controller.

#include "devicebusconfigviewer.h"
#include "devicehardwarecatalogviewer.h"
#include "exdeviceprotocolconfigviewer.h"

#include "busprotocolgroupviewer.h"
#include "devicelibraryroots.h"
#include "devicelibrarywriter.h"
#include "devicelistmanager.h"
#include "hardwareconfiguration.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

using namespace ZELStudio;
using DeviceLibraryWriter::tree;

namespace {

std::shared_ptr<HardwareConfiguration> installed(int type, const QString& model, const QString& name)
{
    const auto description = QSingleton<DeviceListManager>::getInstance()->getLastVersionDevice(type, model);
    if (!description)
        return nullptr;
    auto copy = std::make_shared<HardwareConfiguration>(*description);
    copy->name = name;
    return copy;
}

QStringList checkedBoxes(const ProtocolOverlayDialog& page)
{
    QStringList result;
    for (BusProtocolGroupViewer* group : page.groups()) {
        for (QAbstractButton* box : group->boxes()) {
            if (box->isChecked())
                result << group->title() + QLatin1Char('/') + box->objectName();
        }
    }
    return result;
}

} // namespace

class TestControllerFixtures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DeviceLibraryRoots::setRoots({QStringLiteral(VELMORA_DEVICE_FIXTURES)});
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        const auto cpu = installed(50001, "VT-CPU", "CPU1");
        QVERIFY(cpu);
        store->addMainConfiguration(cpu);
        const auto lone = installed(50001, "VT-CPU-LONE", "LONE1");
        QVERIFY(lone);
        store->addMainConfiguration(lone);
        const auto board = installed(50501, "VT-CB485", "Board1");
        QVERIFY(board);
        QVERIFY(store->addChildConfiguration("CPU1", board));
    }

    void controllerPorts()
    {
        DeviceBusConfigViewer page(QStringLiteral("CPU1"));
        QCOMPARE(page.groups().size(), 3);
        QCOMPARE(page.groups().at(0)->title(), QStringLiteral("Serial port 1"));
        QCOMPARE(page.groups().at(1)->title(), QStringLiteral("CAN1"));
        // COM1 holds ModbusMaster's value; ETH1 holds ModbusTcpServer's.
        QCOMPARE(checkedBoxes(page), (QStringList{"Serial port 1/Master", "ETH1/TcpServer"}));

        QSignalSpy out(&page, &DeviceBusConfigViewer::busProtocolConfigChangeSignals);
        emit page.busMainProtocolConfigChangeSignals("CAN1", "CANopenMaster", true);
        QCOMPARE(QSingleton<ZELParserManager>::getInstance()->getIdentifierValue(
                     QSingleton<ZELParserManager>::getInstance()->getMainConfiguration("CPU1"), QString(), "CAN1",
                     "CANopenMaster"),
                 QStringLiteral("4"));
        QCOMPARE(out.count(), 0);
    }

    void boardPort()
    {
        ExDeviceProtocolConfigViewer page(QStringLiteral("CPU1"));
        QVERIFY(page.isExistProtocolConfigInfo("CPU1", "Board1"));
        page.initView("CPU1", "Board1");
        QCOMPARE(checkedBoxes(page), (QStringList{"RS485/Slave"}));
    }

    void catalogueForTheController()
    {
        DeviceHardwareCatalogViewer catalogue;
        catalogue.loadOutwardExpansionConfiguration();
        QVERIFY(catalogue.getHardwareConfiguration("DIDO", "VT-DO8"));
        catalogue.initOutwardExpansionConfigurationTree("CPU1");
        QCOMPARE(catalogue.topLevelItemCount(), 2);
        QCOMPARE(tree(catalogue.topLevelItem(0)),
                 (QStringList{"Expansion module", "  Digital module", "    DIDO", "      16 DIO", "    DO", "      8 DO",
                              "  Analogue module", "    AIAO", "      4 AIO"}));
        QCOMPARE(tree(catalogue.topLevelItem(1)),
                 (QStringList{"Extended board", "  Communication board", "    RS485 board", "  Analog board", "    AO",
                              "      2 AO board"}));
        catalogue.initOutwardExpansionConfigurationTree("LONE1");
        QCOMPARE(tree(catalogue.topLevelItem(0)), (QStringList{"Expansion module"}));
        QCOMPARE(tree(catalogue.topLevelItem(1)), (QStringList{"Extended board"}));
    }
};

QTEST_MAIN(TestControllerFixtures)
#include "tst_controllerfixtures.moc"

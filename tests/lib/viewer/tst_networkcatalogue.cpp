// The device list's network catalogue for a project controller, filled
// from the installed device library: which masters its buses take, which
// slaves go on them (EtherCAT slaves by the vendor and group of their ESI
// file), and the request a double click on a slave sends to the project tree.

#include "seams/catalogueviews.h"

#include "devicelibraryroots.h"
#include "devicelistmanager.h"
#include "hardwareconfiguration.h"
#include "store/zelparsermanager.h"

#include "base/qsingleton.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

namespace {

QStringList texts(const QTreeWidgetItem* parent)
{
    QStringList result;
    for (int i = 0; i < parent->childCount(); ++i)
        result << parent->child(i)->text(0);
    return result;
}

QTreeWidgetItem* topLevel(const QTreeWidget& tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

QTreeWidgetItem* child(QTreeWidgetItem* parent, const QString& text)
{
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    }
    return nullptr;
}

QTreeWidgetItem* slaveIn(QTreeWidgetItem* parent, const QString& deviceName)
{
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        if (ZELNetworkConfigurationTreeViewer::record(parent->child(i)).deviceName == deviceName)
            return parent->child(i);
    }
    return nullptr;
}

} // namespace

class TestNetworkCatalogue : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    ZELParserManager* m_store = nullptr;

    // A project whose only device is made from the installed description.
    bool projectWith(const QString& model)
    {
        const auto description = QSingleton<DeviceListManager>::getInstance()->getMainDevices().value(model);
        return description && m_store->newProject(m_folder.path(), QStringLiteral("net"), description, 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        DeviceLibraryRoots::setRoots({QStringLiteral(VELMORA_DEVICE_LIBRARY)});
        m_store = QSingleton<ZELParserManager>::getInstance();
    }

    void controllerBusesListTheirMastersAndSlaves()
    {
        QVERIFY(projectWith(QStringLiteral("VP500")));
        ZELNetworkConfigurationTreeViewer tree;
        tree.initNetworkConfigurationTree(QStringLiteral("device"));
        QStringList top;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            top << tree.topLevelItem(i)->text(0);
        // The controller's bus order: the serial port, Ethernet, CANopen, EtherCAT.
        QCOMPARE(top, (QStringList{"com", "Ethernet", "CANopen", "EtherCAT"}));
        const auto main = m_store->getMainConfiguration(QStringLiteral("device"));
        QCOMPARE(texts(topLevel(tree, QStringLiteral("com"))),
                 QStringList{m_store->getLanguageString(main, QStringLiteral("RS485"), QStringLiteral("RS485"))});

        QTreeWidgetItem* etherCat = topLevel(tree, QStringLiteral("EtherCAT"));
        const auto master = ZELNetworkConfigurationTreeViewer::record(etherCat);
        QCOMPARE(master.typeCode, QStringLiteral("50301"));
        QCOMPARE(master.busName, QStringLiteral("EtherCAT"));
        QVERIFY(master.deviceName.isEmpty());
        // Slaves with an ESI file sit under its vendor and group, the others under "other".
        QCOMPARE(texts(etherCat), (QStringList{"Velmora Automation", "other"}));
        QTreeWidgetItem* described = slaveIn(child(child(etherCat, "Velmora Automation"), "IO"), "VE-AIO4");
        QVERIFY(described);
        const auto slave = ZELNetworkConfigurationTreeViewer::record(described);
        QCOMPARE(slave.typeCode, QStringLiteral("50302"));
        QCOMPARE(slave.busName, QStringLiteral("EtherCAT"));
        QCOMPARE(slave.deviceName, QStringLiteral("VE-AIO4"));
        QTreeWidgetItem* others = child(child(etherCat, "other"), "other");
        QVERIFY(others);
        QVERIFY(others->childCount() >= 1);
        QVERIFY(slaveIn(others, "VE-IO16"));
        QVERIFY(!slaveIn(others, "VE-AIO4"));
        QCOMPARE(described->text(0), m_store->getLanguageString(QSingleton<DeviceListManager>::getInstance()
                                                                    ->getEtherCATSlaveTypeDevices(nullptr)
                                                                    .value(QStringLiteral("VE-AIO4")),
                                                                QStringLiteral("ModelName"), QStringLiteral("VE-AIO4")));
    }

    void doubleClickOnASlaveAsksForIt()
    {
        QVERIFY(projectWith(QStringLiteral("VP500")));
        ZELNetworkConfigurationTreeViewer tree;
        tree.initNetworkConfigurationTree(QStringLiteral("device"));
        tree.resize(400, 600);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QSignalSpy requests(&tree, &ZELNetworkConfigurationTreeViewer::addNetworkDeviceSignals);
        QTreeWidgetItem* etherCat = topLevel(tree, QStringLiteral("EtherCAT"));
        QTreeWidgetItem* group = child(child(etherCat, "Velmora Automation"), "IO");
        for (QTreeWidgetItem* item : {etherCat, group, slaveIn(group, "VE-AIO4")}) {
            tree.scrollToItem(item);
            const QPoint at = tree.visualItemRect(item).center();
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
        }
        // Masters, vendors and groups ask for nothing.
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.at(0), (QVariantList{"EtherCAT", "VE-AIO4"}));
        QVERIFY(etherCat->isExpanded());
    }

    void onlyControllersHaveANetworkCatalogue_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("device");
        QTest::newRow("a servo drive") << "K720T" << "device";
        QTest::newRow("no such device") << "VP500" << "nothing";
    }

    void onlyControllersHaveANetworkCatalogue()
    {
        QFETCH(QString, model);
        QFETCH(QString, device);
        QVERIFY(projectWith(QStringLiteral("VP500")));
        ZELNetworkConfigurationTreeViewer tree;
        tree.initNetworkConfigurationTree(QStringLiteral("device"));
        QVERIFY(tree.topLevelItemCount() > 0);
        QVERIFY(projectWith(model));
        tree.initNetworkConfigurationTree(device);
        QCOMPARE(tree.topLevelItemCount(), 0);
        // An empty name leaves the tree as it is.
        QVERIFY(projectWith(QStringLiteral("VP500")));
        tree.initNetworkConfigurationTree(QStringLiteral("device"));
        const int filled = tree.topLevelItemCount();
        tree.initNetworkConfigurationTree(QString());
        QCOMPARE(tree.topLevelItemCount(), filled);
    }
};

QTEST_MAIN(TestNetworkCatalogue)
#include "tst_networkcatalogue.moc"

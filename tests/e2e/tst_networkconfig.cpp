// A PLC project's network, as a user builds it: open "Network Config",
// switch on the EtherCAT master in the controller's bus popup, add a slave
// from the device list's catalogue, open the slave from the picture and
// find its process data as its ESI file gives them.
#include "e2enetwork.h"
#include "e2eprogram.h"

#include "base/projecttreenodeinfo.h"
#include "base/qsingleton.h"
#include "configuration.h"
#include "deviceconfigurationviewer.h"
#include "ethercatslavestationprocessdataviewer.h"
#include "hardwareconfiguration.h"
#include "netgraphicsscene.h"
#include "netgraphicsview.h"
#include "netitems.h"
#include "netproviewer.h"
#include "paths/apppaths.h"
#include "projecttree/zelprojecttreeviewer.h"
#include "store/zelparsermanager.h"
#include "widgets/menuactionmanager.h"
#include "zelstudiodockviewer.h"

#include <QAction>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace ZELStudio;

namespace {

const int kWait = 20000;

// One PDO of an ESI file as the page should list it: name, index, and the
// names of its entries.
struct EsiPdo
{
    QString name;
    QString index;
    QStringList entries;
};

// An ESI number ("#x1A00" or decimal) as the page writes it: "16#1A00".
QString esiIndex(const QString& text, int digits)
{
    bool ok = false;
    const int value = text.startsWith(QLatin1String("#x")) ? text.mid(2).toInt(&ok, 16) : text.toInt(&ok);
    return ok ? QStringLiteral("16#") + QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper() : text;
}

// Read straight from the file, independent of the program's ESI reader.
QList<EsiPdo> esiPdos(const QString& path, const QString& tag)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    QList<EsiPdo> pdos;
    const QDomNodeList nodes = document.elementsByTagName(tag);
    for (int i = 0; i < nodes.size(); ++i) {
        const QDomElement pdo = nodes.at(i).toElement();
        EsiPdo entry{pdo.firstChildElement(QStringLiteral("Name")).text(),
                     esiIndex(pdo.firstChildElement(QStringLiteral("Index")).text(), 4),
                     {}};
        for (QDomElement e = pdo.firstChildElement(QStringLiteral("Entry")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("Entry")))
            entry.entries << QStringList{e.firstChildElement(QStringLiteral("Name")).text(),
                                         esiIndex(e.firstChildElement(QStringLiteral("Index")).text(), 4),
                                         esiIndex(e.firstChildElement(QStringLiteral("SubIndex")).text(), 2),
                                         e.firstChildElement(QStringLiteral("BitLen")).text()}
                                 .join(QLatin1Char(' '));
        pdos << entry;
    }
    return pdos;
}

} // namespace

class TestNetworkConfig : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

private slots:
    void etherCatMasterAndSlaveFromTheCatalogue()
    {
        ZelStudioDockViewer* window = E2E::window();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), kWait);

        // A project with the installed PLC, made and opened as the program does.
        const auto device = window->validDevices().value(QStringLiteral("VP500"));
        QVERIFY2(device, qPrintable(QStringList(window->validDevices().keys()).join(',')));
        auto* store = QSingleton<ZELParserManager>::getInstance();
        QVERIFY(m_folder.isValid());
        QVERIFY(store->newProject(m_folder.path(), QStringLiteral("net"), device, 0));
        const QString path = store->getProjectPath();
        store->closeOpenedFile();
        store->clearProject();
        QVERIFY(window->openProject(path));

        ZELProjectTreeViewer* tree = window->projectTree();
        QTRY_VERIFY_WITH_TIMEOUT(tree->topLevelItemCount() > 0, kWait);
        QTreeWidgetItem* plc = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((plc = tree->getDeviceNode(tree->topLevelItem(0)->child(0))) != nullptr, kWait);
        const QString plcName = ZELProjectTreeViewer::nodeInfo(plc).nodeName;
        tree->expandAll();

        // Opening the node shows the controller's topology and fills the
        // device list with what the controller's buses take.
        NetProViewer* topology = E2E::openNetworkConfig(tree, plc);
        QVERIFY(topology);
        NetGraphicsView* view = topology->view();
        NetGraphicsScene* scene = topology->scene();
        QVERIFY(scene->getMaster());
        QVERIFY(scene->buses().isEmpty());

        // A click on the controller opens its bus popup; the EtherCAT master goes on.
        QString why;
        QVERIFY2(E2E::switchOnBusMaster(topology, QStringLiteral("EtherCAT"), &why), qPrintable(why));
        QTRY_COMPARE_WITH_TIMEOUT(scene->buses().size(), 1, kWait);
        QCOMPARE(scene->buses().first().busType, QStringLiteral("EtherCAT"));
        QTreeWidgetItem* bus = tree->getBusNode(plcName, QStringLiteral("EtherCAT"), QStringLiteral("Master"));
        QVERIFY(bus);
        QVERIFY(store->getBusProtocol(plcName, QStringLiteral("EtherCAT"), QStringLiteral("Master"), QString()));

        // The installed ESI slave, double-clicked in the device list.
        QVERIFY2(E2E::addSlaveFromCatalogue(topology, QStringLiteral("VE-AIO4"), &why), qPrintable(why));
        QTRY_COMPARE_WITH_TIMEOUT(scene->buses().first().slaves.size(), 1, kWait);
        NetBaseItem* slaveItem = scene->buses().first().slaves.first();
        const QString slaveName = slaveItem->getVarName();
        QCOMPARE(slaveName, QStringLiteral("VE-AIO4_1"));
        QVERIFY(store->getNetWorkSlaveStation(plcName, QStringLiteral("EtherCAT"), slaveName));
        QCOMPARE(bus->childCount(), 1);

        // A double click on the station opens its pages; the process data
        // are the PDOs of the slave's ESI file.
        QTRY_VERIFY_WITH_TIMEOUT(topology->isVisible(), kWait);
        const QPoint at = E2E::viewPoint(view, slaveItem);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QTreeWidgetItem* slaveNode = bus->child(0);
        auto* pages = qobject_cast<DeviceConfigurationViewer*>(ZELProjectTreeViewer::nodeInfo(slaveNode).bindWidget);
        QVERIFY(pages);
        QTRY_VERIFY_WITH_TIMEOUT(pages->isVisible(), kWait);
        QCOMPARE(tree->currentItem(), slaveNode);
        QVERIFY(pages->rowKeys().contains(QStringLiteral("Process data")));
        for (auto* row : pages->findChildren<QPushButton*>(QStringLiteral("pushButton"))) {
            if (row->text() == QLatin1String("Process data"))
                QTest::mouseClick(row, Qt::LeftButton);
        }
        QTRY_COMPARE_WITH_TIMEOUT(pages->currentRowKey(), QStringLiteral("Process data"), kWait);
        auto* processData = qobject_cast<EtherCatSlaveStationProcessDataViewer*>(pages->currentPage());
        QVERIFY(processData);
        QTRY_VERIFY_WITH_TIMEOUT(processData->isVisible(), kWait);

        const QString esi = AppPaths::programDir()
            + QStringLiteral("/devices/EtherCAT/VE-AIO4/1.1.0.65536/velmora_ve_aio4.xml");
        const QList<QPair<int, QString>> directions{{0, QStringLiteral("RxPdo")}, {1, QStringLiteral("TxPdo")}};
        for (const auto& direction : directions) {
            const QList<EsiPdo> expected = esiPdos(esi, direction.second);
            QVERIFY2(!expected.isEmpty(), qPrintable(esi));
            QStandardItemModel* model = processData->getModelByType(direction.first);
            QCOMPARE(model->rowCount(), expected.size());
            for (int row = 0; row < expected.size(); ++row) {
                QCOMPARE(model->item(row, 0)->text(), expected.at(row).name);
                QCOMPARE(model->item(row, 1)->text(), expected.at(row).index);
                QStringList entries;
                QStandardItem* pdo = model->item(row, 0);
                for (int e = 0; e < pdo->rowCount(); ++e)
                    entries << QStringList{pdo->child(e, 0)->text(), pdo->child(e, 1)->text(),
                                           pdo->child(e, 2)->text(), pdo->child(e, 3)->text()}
                                   .join(QLatin1Char(' '));
                QCOMPARE(entries, expected.at(row).entries);
            }
            QVERIFY(processData->getTreeViewByType(direction.first)->isVisible());
        }

        // Saved as a user would before leaving: the new network is in the
        // project, and closing the window asks nothing.
        QAction* save = E2E::action(MenuActionManager::SaveProject);
        QVERIFY(E2E::trigger(save));
        QTRY_VERIFY_WITH_TIMEOUT(!save->isEnabled(), kWait);
    }
};

VELMORA_E2E_MAIN(TestNetworkConfig)
#include "tst_networkconfig.moc"

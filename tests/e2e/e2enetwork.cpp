#include "e2enetwork.h"

#include "e2eprogram.h"
#include "e2esteps.h"

#include "base/projecttreenodeinfo.h"
#include "busprotocolgroupviewer.h"
#include "catalogueviews.h"
#include "devicebusconfigviewer.h"
#include "netgraphicsscene.h"
#include "netgraphicsview.h"
#include "netitems.h"
#include "netproviewer.h"
#include "projecttree/zelprojecttreeviewer.h"
#include "zelstudiodockviewer.h"

#include <QAbstractButton>
#include <QTest>

namespace E2E {

using namespace ZELStudio;

namespace {

const int kWait = 20000;

bool failed(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return false;
}

QTreeWidgetItem* childOfKind(QTreeWidgetItem* parent, int kind)
{
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        if (ZELProjectTreeViewer::nodeInfo(parent->child(i)).nodeType == kind)
            return parent->child(i);
    }
    return nullptr;
}

QTreeWidgetItem* findCatalogueSlave(QTreeWidgetItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (ZELNetworkConfigurationTreeViewer::record(item).deviceName == name)
        return item;
    for (int i = 0; i < item->childCount(); ++i) {
        if (QTreeWidgetItem* found = findCatalogueSlave(item->child(i), name))
            return found;
    }
    return nullptr;
}

bool hasBus(NetGraphicsScene* scene, const QString& bus)
{
    for (const BusData& data : scene->buses())
        if (data.busType == bus)
            return true;
    return false;
}

} // namespace

QPoint viewPoint(NetGraphicsView* view, NetBaseItem* item)
{
    return view->mapFromScene(item->mapToScene(item->getRect().center()));
}

NetProViewer* openNetworkConfig(ZELProjectTreeViewer* tree, QTreeWidgetItem* controller)
{
    QTreeWidgetItem* network = childOfKind(controller, NetworkConfigNode);
    if (!tree || !network)
        return nullptr;
    open(tree, network);
    auto* topology = qobject_cast<NetProViewer*>(ZELProjectTreeViewer::nodeInfo(network).bindWidget);
    if (!topology || !QTest::qWaitFor([topology] { return topology->isVisible(); }, kWait))
        return nullptr;
    return topology;
}

bool switchOnBusMaster(NetProViewer* topology, const QString& bus, QString* why)
{
    NetGraphicsView* view = topology ? topology->view() : nullptr;
    NetGraphicsScene* scene = topology ? topology->scene() : nullptr;
    if (!view || !scene || !scene->getMaster())
        return failed(why, QStringLiteral("the topology shows no controller"));
    // A click on the controller opens its bus popup.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, viewPoint(view, scene->getMaster()));
    DeviceBusConfigViewer* popup = nullptr;
    if (!QTest::qWaitFor([&] { return (popup = view->busConfigView()) && popup->isVisible(); }, kWait))
        return failed(why, QStringLiteral("the controller's bus popup did not show"));
    QAbstractButton* master = nullptr;
    for (BusProtocolGroupViewer* group : popup->groups()) {
        if (group->title() != bus)
            continue;
        for (QAbstractButton* box : group->boxes()) {
            if (box->objectName() == QLatin1String("Master"))
                master = box;
        }
    }
    if (!master || !master->isEnabled())
        return failed(why, QStringLiteral("the bus popup offers no %1 master to tick").arg(bus));
    QTest::mouseClick(master, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return hasBus(scene, bus); }, kWait))
        return failed(why, QStringLiteral("the topology shows no %1 bus").arg(bus));
    return true;
}

bool addSlaveFromCatalogue(NetProViewer* topology, const QString& deviceName, QString* why)
{
    NetGraphicsScene* scene = topology ? topology->scene() : nullptr;
    if (!scene || scene->buses().isEmpty())
        return failed(why, QStringLiteral("the topology has no bus"));
    ZELNetworkConfigurationTreeViewer* catalogue = window()->networkTree();
    QTreeWidgetItem* entry = nullptr;
    for (int i = 0; catalogue && i < catalogue->topLevelItemCount() && !entry; ++i)
        entry = findCatalogueSlave(catalogue->topLevelItem(i), deviceName);
    if (!entry)
        return failed(why, QStringLiteral("the device list has no %1").arg(deviceName));
    const QString entryBus = ZELNetworkConfigurationTreeViewer::record(entry).busName;
    if (!hasBus(scene, entryBus))
        return failed(why, QStringLiteral("the device list offers %1 for the %2 bus, which the controller does not have")
                               .arg(deviceName, entryBus));
    if (!QTest::qWaitFor([catalogue] { return catalogue->isVisible(); }, kWait))
        return failed(why, QStringLiteral("the device list is not shown"));
    const int before = scene->buses().first().slaves.size();
    catalogue->scrollToItem(entry);
    const QPoint at = catalogue->visualItemRect(entry).center();
    QTest::mouseClick(catalogue->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(catalogue->viewport(), Qt::LeftButton, {}, at);
    if (!QTest::qWaitFor([&] { return scene->buses().first().slaves.size() > before; }, kWait))
        return failed(why, QStringLiteral("%1 did not join the bus").arg(deviceName));
    return true;
}

} // namespace E2E

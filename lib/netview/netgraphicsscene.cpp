#include "netgraphicsscene.h"

#include "configuration.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "haldenuimanager.h"
#include "hardwareconfiguration.h"
#include "log.h"
#include "netitems.h"
#include "qsingleton.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

namespace ZELStudio {

namespace {

const QString kExtend = QStringLiteral("_EXTEND");

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

void log(const QString& text)
{
    ZELLogger::writeLogInfo(0, text, false);
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The protocol part of a bus type: RS485_EXTEND_1 gives RS485.
QString protocolKey(const QString& busType)
{
    const int at = busType.indexOf(kExtend, 0, Qt::CaseInsensitive);
    return at < 0 ? busType : busType.left(at);
}

} // namespace

NetGraphicsScene::NetGraphicsScene(QObject* parent, const QString& deviceName,
                                   std::shared_ptr<HardwareConfiguration> main,
                                   std::vector<std::shared_ptr<NetWorkConfiguration>> buses)
    : QGraphicsScene(parent)
    , m_deviceName(deviceName)
{
    if (ZELDebugger::DebugModule* module = QSingleton<DebugManager>::getInstance()->getDebugModule())
        connect(module, &ZELDebugger::DebugModule::updateDeviceFaultStateToConfigurationSignals, this,
                &NetGraphicsScene::updateDeviceFaultStateToConfigurationSlots);
    initScene();
    initViewer(std::move(main), std::move(buses));
}

void NetGraphicsScene::initScene()
{
    QFont sceneFont = ZELConfig::getCurrentFont();
    sceneFont.setFixedPitch(true);
    sceneFont.setPointSize(10);
    setFont(sceneFont);
    setBackgroundBrush(QColor(HaldenUIManager::instance()->getColorValue(QStringLiteral("QSTATUSBAR_BKGROUND"))));
}

void NetGraphicsScene::initViewer(std::shared_ptr<HardwareConfiguration> main,
                                  std::vector<std::shared_ptr<NetWorkConfiguration>> buses)
{
    if (!main)
        return;
    m_master = new NetMasterItem(main->device.info.image);
    addItem(m_master);
    m_master->setPos(kGap, kGap);
    auto drawBus = [this](const std::shared_ptr<NetWorkConfiguration>& bus, const QString& busType) {
        initBus(busType);
        for (const auto& slave : bus->slaveStations) {
            if (slave)
                addDevice(busType, slave, slave->name);
        }
    };
    for (const auto& bus : buses) {
        if (bus && same(bus->role, QStringLiteral("Master")) && !same(bus->protocolName, QStringLiteral("OPC UA")))
            drawBus(bus, bus->protocolName);
    }
    const auto modules = store()->getTabNetWorkConfiguration(m_deviceName);
    for (auto slot = modules.cbegin(); slot != modules.cend(); ++slot) {
        for (const auto& bus : slot.value()) {
            if (bus && same(bus->role, QStringLiteral("Master")))
                drawBus(bus, bus->protocolName + kExtend + QLatin1Char('_') + QString::number(slot.key()));
        }
    }
    update();
}

int NetGraphicsScene::nextIndex() const
{
    return m_buses.isEmpty() ? 0 : m_buses.lastKey() + 1;
}

NetBaseItem* NetGraphicsScene::newBusItem(int index, const QString& busType)
{
    auto* bus = new NetBusItem(index, busType, getBusTypeShowName(busType), font(), int(m_master->getRect().width()));
    addItem(bus);
    bus->setPos(m_master->x(), m_master->y() + m_master->getRect().height());
    return bus;
}

void NetGraphicsScene::initBus(const QString& busType)
{
    // Without the controller there is nothing to hang a bus from.
    if (!m_master)
        return;
    for (const BusData& data : m_buses) {
        if (same(data.busType, busType))
            return;
    }
    const int index = nextIndex();
    BusData data;
    data.busType = busType;
    data.bus = newBusItem(index, busType);
    m_buses.insert(index, data);
    m_contentHeight = m_master->y() + m_master->getRect().height() * (1 + m_buses.size());
    updateScene();
}

void NetGraphicsScene::addDevice(const QString& busType, std::shared_ptr<HardwareConfiguration> slave,
                                 const QString& name)
{
    log(tr("网络组态::addDevice, name:%1").arg(name));
    if (!m_master || !slave)
        return;
    for (auto it = m_buses.begin(); it != m_buses.end(); ++it) {
        if (it->busType.toUpper() != busType.toUpper())
            continue;
        NetBaseItem* bus = it->bus;
        auto* item = new NetSlaveItem(slave->device.info.image, busType, name, bus->getColor());
        addItem(item);
        qreal x = m_master->x() + m_master->getRect().width() + kGap;
        if (!it->slaves.isEmpty()) {
            NetBaseItem* last = it->slaves.last();
            x = last->x() + last->getRect().width() + NetSlaveItem::getTextWidth() + kGap;
        }
        item->setPos(x, bus->y() + bus->getRect().y() + 3);
        const int end = int(item->x() + item->getRect().width() * 0.5 + NetSlaveItem::getTextWidth());
        if (end > m_contentWidth) {
            m_contentWidth = end + kGap;
            updateScene();
        }
        if (item->x() >= bus->x() + NetBusItem::getWidthInit()) {
            const QRectF rect = bus->getRect();
            bus->setRect(QRectF(rect.x(), rect.y(), end, rect.height()));
        }
        it->slaves.append(item);
        return;
    }
    const int index = nextIndex();
    NetBaseItem* bus = newBusItem(index, busType);
    auto* item = new NetSlaveItem(slave->device.info.image, busType, name, bus->getColor());
    addItem(item);
    item->setPos(m_master->x() + m_master->getRect().width() + kGap, bus->y() + bus->getRect().y() + 3);
    const int end = int(bus->x() + bus->getRect().width());
    if (end > m_contentWidth)
        m_contentWidth = end + kGap;
    m_contentHeight = item->y() + item->getRect().y() + item->getRect().height() + kGap;
    updateScene();
    BusData data;
    data.busType = busType;
    data.bus = bus;
    data.slaves.append(item);
    m_buses.insert(index, data);
}

void NetGraphicsScene::addDevice(const QString& deviceName, QString childDeviceName, const QString& busType,
                                 const QString& deviceTempName)
{
    if (!same(deviceName, m_deviceName))
        return;
    const auto slave = childDeviceName.isEmpty()
        ? store()->getNetWorkSlaveStation(deviceName, busType, deviceTempName)
        : store()->getNetWorkSlaveStation(deviceName, childDeviceName, protocolKey(busType), deviceTempName);
    if (slave)
        addDevice(busType, slave, deviceTempName);
}

void NetGraphicsScene::deleteDevice(const QString& deviceName, const QString& busType, const QString& deviceTempName)
{
    if (deviceName == m_deviceName)
        deleteOneSlave(busType, deviceTempName);
}

void NetGraphicsScene::deleteOneSlave(const QString& busType, const QString& name)
{
    for (auto it = m_buses.begin(); it != m_buses.end(); ++it) {
        if (it->busType != busType)
            continue;
        for (int i = 0; i < it->slaves.size(); ++i) {
            NetBaseItem* slave = it->slaves.at(i);
            if (slave->getVarName() != name)
                continue;
            const qreal shift = slave->getRect().width() + NetSlaveItem::getTextWidth() + kGap;
            for (int j = i + 1; j < it->slaves.size(); ++j)
                it->slaves.at(j)->moveBy(-shift, 0);
            it->slaves.removeAt(i);
            removeItem(slave);
            delete slave;
            return;
        }
        return;
    }
}

void NetGraphicsScene::renameSlave(const QString& deviceName, const QString& busType, const QString& oldName,
                                   const QString& newName)
{
    if (deviceName == m_deviceName)
        renameOneSlave(busType, oldName, newName);
}

void NetGraphicsScene::renameOneSlave(const QString& busType, const QString& oldName, const QString& newName)
{
    for (const BusData& data : m_buses) {
        if (data.busType != busType)
            continue;
        for (NetBaseItem* slave : data.slaves) {
            if (slave->getVarName() == oldName) {
                log(tr("网络组态::renameSlave(%1->%2)").arg(oldName, newName));
                static_cast<NetSlaveItem*>(slave)->rename(newName);
                return;
            }
        }
        return;
    }
}

void NetGraphicsScene::rebuild(const QString& deviceName, const QString& busType, const char* what)
{
    if (!same(deviceName, m_deviceName))
        return;
    log(tr("网络组态::%1, busType:%2").arg(QLatin1String(what), busType));
    m_buses.clear();
    // Lines and labels go with their bus or station.
    QList<QGraphicsItem*> tops;
    for (QGraphicsItem* item : items(Qt::DescendingOrder)) {
        if (!item->parentItem())
            tops.append(item);
    }
    for (QGraphicsItem* item : tops) {
        removeItem(item);
        delete item;
    }
    m_master = nullptr;
    initViewer(store()->getMainConfiguration(m_deviceName), store()->getNetWorkConfiguration(m_deviceName));
}

void NetGraphicsScene::addBusMaster(const QString& deviceName, const QString& busType)
{
    rebuild(deviceName, busType, "addBusMaster");
}

void NetGraphicsScene::deleteBusMaster(const QString& deviceName, const QString& busType)
{
    rebuild(deviceName, busType, "deleteBusMaster");
}

QString NetGraphicsScene::getBusTypeShowName(const QString& busType) const
{
    const QString key = protocolKey(busType);
    const QString text = store()->getLanguageString(store()->getMainConfiguration(m_deviceName), key, key);
    if (key.size() == busType.size())
        return text;
    QString shown = busType;
    return shown.replace(key, text, Qt::CaseInsensitive);
}

QPointF NetGraphicsScene::getBusConfigShowPos(const QString&) const
{
    if (!m_master)
        return QPointF(0, 0);
    return QPointF(m_master->x() + m_master->getRect().width() + 2, m_master->y());
}

QString NetGraphicsScene::selectedBusType() const
{
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.size() != 1)
        return QString();
    auto* item = dynamic_cast<NetBaseItem*>(selected.front());
    return item && item->getItemType() == NetBaseItem::BusKind ? item->getVarName() : QString();
}

bool NetGraphicsScene::isCanOperate() const
{
    const auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    if (!machine || machine->getCurrentState() != ZELDebugger::StateMachine::Online)
        return true;
    // Only the controller being debugged online is locked.
    const QString online = QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName());
    return !same(m_deviceName, online);
}

void NetGraphicsScene::updateScene()
{
    const QList<QGraphicsView*> all = views();
    if (all.isEmpty())
        return;
    const QWidget* viewport = all.front();
    const qreal width = std::max(m_contentWidth, qreal(viewport->width()));
    const qreal height = std::max(m_contentHeight, qreal(viewport->height()));
    if (sceneRect().width() != width || sceneRect().height() != height)
        setSceneRect(0, 0, width, height);
}

void NetGraphicsScene::itemDelete()
{
    log(tr("网络组态::itemDelete"));
    const QList<QGraphicsItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    if (QMessageBox::question(nullptr, tr("Tips"), tr("Are you sure you want to delete this object?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    QList<QPair<QString, QString>> slaves;
    for (QGraphicsItem* item : selected) {
        auto* slave = dynamic_cast<NetBaseItem*>(item);
        if (slave && slave->getItemType() == NetBaseItem::SlaveKind)
            slaves.append({slave->getBusType(), slave->getVarName()});
    }
    // The tree may take the slave out of the picture itself: work from the
    // names, never from items that may be gone.
    for (const auto& slave : slaves) {
        emit deleteSlaveSignal(m_deviceName, slave.first, slave.second);
        deleteOneSlave(slave.first, slave.second);
    }
}

void NetGraphicsScene::updateDeviceFaultStateToConfigurationSlots(const QString& deviceName,
                                                                  const QString& exDeviceName, int deviceType,
                                                                  int state, int stationNum)
{
    if (stationNum != -1 || !same(deviceName, m_deviceName))
        return;
    if (deviceType == 12) {
        if (m_master)
            m_master->setState(state);
        return;
    }
    static const QMap<int, QString> busTypes{{2, QStringLiteral("RS232")},
                                             {3, QStringLiteral("RS485")},
                                             {4, QStringLiteral("Ethernet")},
                                             {5, QStringLiteral("RS232") + kExtend},
                                             {6, QStringLiteral("RS485") + kExtend},
                                             {13, QStringLiteral("EtherCAT")}};
    if (!busTypes.contains(deviceType))
        return;
    const QString searched = busTypes.value(deviceType);
    for (const BusData& data : m_buses) {
        if (!data.busType.startsWith(searched, Qt::CaseInsensitive))
            continue;
        for (NetBaseItem* slave : data.slaves) {
            if (same(slave->getVarName(), exDeviceName)) {
                slave->setState(state);
                break;
            }
        }
        return;
    }
}

NetBaseItem* NetGraphicsScene::topologyItemAt(const QPointF& position) const
{
    return dynamic_cast<NetBaseItem*>(itemAt(position, QTransform()));
}

void NetGraphicsScene::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        if (!isCanOperate()) {
            event->accept();
            return;
        }
        itemDelete();
    }
    QGraphicsScene::keyPressEvent(event);
}

void NetGraphicsScene::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    QGraphicsScene::contextMenuEvent(event);
    if (!isCanOperate())
        return;
    bool slaveSelected = false;
    for (QGraphicsItem* item : selectedItems()) {
        auto* base = dynamic_cast<NetBaseItem*>(item);
        slaveSelected = slaveSelected || (base && base->getItemType() == NetBaseItem::SlaveKind);
    }
    if (!slaveSelected)
        return;
    QMenu menu;
    menu.setObjectName(QStringLiteral("NetGraphicsSceneMenu"));
    connect(menu.addAction(tr("Delete")), &QAction::triggered, this, &NetGraphicsScene::itemDelete);
    menu.exec(event->screenPos());
}

void NetGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    NetBaseItem* item = topologyItemAt(event->scenePos());
    if (event->button() == Qt::RightButton) {
        emit showBusConfigViewSignals(false);
        // A right press keeps a selection of several items for the menu.
        if (item && item->isSelected()) {
            event->accept();
            return;
        }
    } else if (event->button() == Qt::LeftButton) {
        emit showBusConfigViewSignals(item && item == m_master);
    }
    QGraphicsScene::mousePressEvent(event);
}

void NetGraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (NetBaseItem* item = topologyItemAt(event->scenePos()))
            emit jumpNetWorkDeviceDescribeView(m_deviceName, item->getBusType(), item->getVarName(), item == m_master);
    }
    QGraphicsScene::mouseDoubleClickEvent(event);
}

} // namespace ZELStudio

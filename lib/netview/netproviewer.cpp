#include "netproviewer.h"

#include "configuration.h"
#include "hardwareconfiguration.h"
#include "netgraphicsscene.h"
#include "netgraphicsview.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QDebug>

namespace ZELStudio {

NetProViewer::NetProViewer(QWidget* parent, const QString& deviceName, std::shared_ptr<HardwareConfiguration> main,
                           std::vector<std::shared_ptr<NetWorkConfiguration>> buses)
    : QMainWindow(parent)
    , m_deviceName(deviceName)
{
    setupUi(std::move(main), std::move(buses));
}

NetProViewer::~NetProViewer()
{
    // A scene going tells each of its views; left to the child order, the
    // scene would go while this window is half destroyed and ask the view
    // about a window that no longer exists. The view goes first, then the
    // scene, while the window is whole.
    delete m_view;
    m_view = nullptr;
    delete m_scene;
    m_scene = nullptr;
}

NetProViewer* NetProViewer::forDevice(QWidget* parent, const QString& deviceName)
{
    ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
    return new NetProViewer(parent, deviceName, store->getMainConfiguration(deviceName),
                            store->getNetWorkConfiguration(deviceName));
}

void NetProViewer::setupUi(std::shared_ptr<HardwareConfiguration> main,
                           std::vector<std::shared_ptr<NetWorkConfiguration>> buses)
{
    m_scene = new NetGraphicsScene(this, m_deviceName, std::move(main), std::move(buses));
    m_view = new NetGraphicsView(this, m_scene);
    m_view->setObjectName(QStringLiteral("NetGraphicsView"));
    connect(m_view, &NetGraphicsView::busProtocolConfigChangeSignals, this,
            &NetProViewer::busProtocolConfigChangeSignals);
    connect(this, &NetProViewer::busMainProtocolConfigChangeSignals, m_view,
            &NetGraphicsView::busMainProtocolConfigChangeSignals);
    connect(m_scene, &NetGraphicsScene::showBusConfigViewSignals, m_view, &NetGraphicsView::showBusConfigViewSlots);
    setCentralWidget(m_view);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->centerOn(0, 0);
    m_view->setAttribute(Qt::WA_MouseTracking, true);
    m_view->setDragMode(QGraphicsView::NoDrag);
    connect(m_scene, &NetGraphicsScene::deleteSlaveSignal, this, &NetProViewer::deleteSlaveSignal);
    connect(m_scene, &NetGraphicsScene::jumpNetWorkDeviceDescribeView, this,
            &NetProViewer::jumpNetWorkDeviceDescribeView);
}

void NetProViewer::setDeviceName(const QString& deviceName)
{
    m_deviceName = deviceName;
    m_scene->setDeviceName(deviceName);
}

QString NetProViewer::selectedBusType() const
{
    return m_scene->selectedBusType();
}

void NetProViewer::addDevice(QString deviceName, QString childDeviceName, QString busType, QString deviceTempName)
{
    qDebug() << deviceName << busType << deviceTempName;
    m_scene->addDevice(deviceName, childDeviceName, busType, deviceTempName);
}

void NetProViewer::deleteDevice(QString deviceName, QString busType, QString deviceTempName)
{
    qDebug() << deviceName << busType << deviceTempName;
    m_scene->deleteDevice(deviceName, busType, deviceTempName);
}

void NetProViewer::renameDevice(QString deviceName, QString busType, QString deviceTempName, QString deviceNewName)
{
    m_scene->renameSlave(deviceName, busType, deviceTempName, deviceNewName);
}

void NetProViewer::addBusMasterSlots(const QString& deviceName, const QString& busType)
{
    m_scene->addBusMaster(deviceName, busType);
}

void NetProViewer::deleteBusMasterSlots(const QString& deviceName, const QString& busType)
{
    m_scene->deleteBusMaster(deviceName, busType);
}

} // namespace ZELStudio

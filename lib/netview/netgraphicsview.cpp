#include "netgraphicsview.h"

#include "devicebusconfigviewer.h"
#include "netgraphicsscene.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace ZELStudio {

NetGraphicsView::NetGraphicsView(QWidget* parent, QGraphicsScene* scene)
    : QGraphicsView(scene, parent)
{
}

NetGraphicsView::~NetGraphicsView()
{
    delete m_busConfig;
}

DeviceBusConfigViewer* NetGraphicsView::busConfigView() const
{
    return m_busConfig.data();
}

void NetGraphicsView::showBusConfigViewSlots(bool show)
{
    if (!show) {
        hideBusConfigView();
        return;
    }
    auto* topology = qobject_cast<NetGraphicsScene*>(scene());
    if (!topology)
        return;
    // The popup lives only while it is shown: a hidden dialog that the
    // window system made active again would hold the focus while the
    // main window is torn down.
    if (!m_busConfig) {
        m_busConfig = new DeviceBusConfigViewer(topology->getDeviceName(), this);
        m_busConfig->setObjectName(QStringLiteral("DeviceBusConfigViewer"));
        connect(m_busConfig, &DeviceBusConfigViewer::busProtocolConfigChangeSignals, this,
                &NetGraphicsView::busProtocolConfigChangeSignals);
        connect(this, &NetGraphicsView::busMainProtocolConfigChangeSignals, m_busConfig,
                &DeviceBusConfigViewer::busMainProtocolConfigChangeSignals);
    }
    if (!m_busConfig->isExistBusConfigInfo()) {
        hideBusConfigView();
        return;
    }
    const QPointF anchor = topology->getBusConfigShowPos();
    const QPoint global = mapToGlobal(QPoint(int(anchor.x()), int(anchor.y())));
    m_busConfig->setDeviceName(topology->getDeviceName());
    m_busConfig->setGeometry(QRect(global, m_busConfig->size()));
    m_busConfig->show();
    m_busConfig->setFocus(Qt::OtherFocusReason);
    m_busConfig->setEnableCtrl(topology->isCanOperate());
}

void NetGraphicsView::hideBusConfigView()
{
    if (!m_busConfig)
        return;
    // Later: the request to hide may come from the popup's own box.
    m_busConfig->hide();
    m_busConfig->deleteLater();
    m_busConfig = nullptr;
}

void NetGraphicsView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() != Qt::ControlModifier) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const QPoint angle = event->angleDelta();
    const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
    const QPoint position = event->position().toPoint();
    const QPointF anchor = mapToScene(position);
    const qreal factor = delta > 0 ? 1.2 : 1.0 / 1.2;
    scale(factor, factor);
    const QPointF moved = transform().map(anchor);
    horizontalScrollBar()->setValue(int(moved.x() - position.x()));
    verticalScrollBar()->setValue(int(moved.y() - position.y()));
    event->accept();
}

void NetGraphicsView::showEvent(QShowEvent* event)
{
    if (auto* topology = qobject_cast<NetGraphicsScene*>(scene()))
        topology->updateScene();
    QGraphicsView::showEvent(event);
}

void NetGraphicsView::hideEvent(QHideEvent* event)
{
    hideBusConfigView();
    QGraphicsView::hideEvent(event);
}

} // namespace ZELStudio

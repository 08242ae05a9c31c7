#include "netgraphicsview.h"

#include "devicebusconfigviewer.h"
#include "netgraphicsscene.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace ZELStudio {

NetGraphicsView::NetGraphicsView(QWidget* parent, QGraphicsScene* scene)
    : QGraphicsView(scene, parent)
{
    auto* topology = qobject_cast<NetGraphicsScene*>(scene);
    m_busConfig = new DeviceBusConfigViewer(topology ? topology->getDeviceName() : QString(), this);
    m_busConfig->setObjectName(QStringLiteral("DeviceBusConfigViewer"));
    connect(m_busConfig, &DeviceBusConfigViewer::busProtocolConfigChangeSignals, this,
            &NetGraphicsView::busProtocolConfigChangeSignals);
    connect(this, &NetGraphicsView::busMainProtocolConfigChangeSignals, m_busConfig,
            &DeviceBusConfigViewer::busMainProtocolConfigChangeSignals);
    m_busConfig->hide();
}

void NetGraphicsView::showBusConfigViewSlots(bool show)
{
    if (!m_busConfig || !m_busConfig->isExistBusConfigInfo())
        return;
    if (!show) {
        m_busConfig->hide();
        return;
    }
    auto* topology = qobject_cast<NetGraphicsScene*>(scene());
    if (!topology)
        return;
    const QPointF anchor = topology->getBusConfigShowPos();
    const QPoint global = mapToGlobal(QPoint(int(anchor.x()), int(anchor.y())));
    m_busConfig->setDeviceName(topology->getDeviceName());
    m_busConfig->setGeometry(QRect(global, m_busConfig->size()));
    m_busConfig->show();
    m_busConfig->setFocus(Qt::OtherFocusReason);
    m_busConfig->setEnableCtrl(topology->isCanOperate());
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
    if (m_busConfig)
        m_busConfig->hide();
    QGraphicsView::hideEvent(event);
}

} // namespace ZELStudio

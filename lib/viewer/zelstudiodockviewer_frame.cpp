// The frameless window frame: 5-pixel resize borders, moving by a press on
// a free part of the window, and the title bar's close button.

#include "zelstudiodockviewer.h"

#include "widgetTitleBar.h"

#include <qtadvanceddocking/FloatingDockContainer.h>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace ZELStudio {

namespace {

enum Region { Top = 0, Left = 1, Right = 2, TopLeft = 3, TopRight = 4, Bottom = 5, BottomRight = 6, BottomLeft = 7,
              NoRegion = 8 };

} // namespace

QRectF ZelStudioDockViewer::boundingRect() const
{
    return QRectF(0, 0, width(), height());
}

QRectF ZelStudioDockViewer::leftBorder() const
{
    return QRectF(0, 0, 5, height());
}

QRectF ZelStudioDockViewer::rightBorder() const
{
    return QRectF(width() - 5, 0, 5, height());
}

QRectF ZelStudioDockViewer::topBorder() const
{
    return QRectF(0, 0, width(), 5);
}

QRectF ZelStudioDockViewer::bottomBorder() const
{
    return QRectF(0, height() - 5, width(), 5);
}

int ZelStudioDockViewer::setMousePressCursorShape(const QPointF& point, bool record)
{
    const bool left = leftBorder().contains(point);
    const bool right = rightBorder().contains(point);
    const bool top = topBorder().contains(point);
    const bool bottom = bottomBorder().contains(point);
    int region = NoRegion;
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (right && top) {
        region = TopRight;
        shape = Qt::SizeBDiagCursor;
    } else if (left && top) {
        region = TopLeft;
        shape = Qt::SizeFDiagCursor;
    } else if (left && bottom) {
        region = BottomLeft;
        shape = Qt::SizeBDiagCursor;
    } else if (right && bottom) {
        region = BottomRight;
        shape = Qt::SizeFDiagCursor;
    } else if (right) {
        region = Right;
        shape = Qt::SizeHorCursor;
    } else if (left) {
        region = Left;
        shape = Qt::SizeHorCursor;
    } else if (top) {
        region = Top;
        shape = Qt::SizeVerCursor;
    } else if (bottom) {
        region = Bottom;
        shape = Qt::SizeVerCursor;
    }
    setCursor(shape);
    if (record)
        m_resizeRegion = region;
    return region;
}

bool ZelStudioDockViewer::startSystemFrameGesture(int region)
{
    // Where the platform ignores client moves (Wayland), the compositor
    // moves and resizes the window; elsewhere the window does it itself.
    QWindow* handle = windowHandle();
    if (!handle || QGuiApplication::platformName() != QLatin1String("wayland"))
        return false;
    if (region == NoRegion)
        return handle->startSystemMove();
    static const Qt::Edges edges[] = {Qt::TopEdge,
                                      Qt::LeftEdge,
                                      Qt::RightEdge,
                                      Qt::TopEdge | Qt::LeftEdge,
                                      Qt::TopEdge | Qt::RightEdge,
                                      Qt::BottomEdge,
                                      Qt::BottomEdge | Qt::RightEdge,
                                      Qt::BottomEdge | Qt::LeftEdge};
    return handle->startSystemResize(edges[region]);
}

void ZelStudioDockViewer::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QMainWindow::mousePressEvent(e);
        return;
    }
    m_mousePressed = true;
    setMousePressCursorShape(QPointF(e->localPos().toPoint()), true);
    if (m_resizeRegion == NoRegion)
        m_dragOffset = e->globalPos() - pos();
    if (startSystemFrameGesture(m_resizeRegion)) {
        // The compositor owns the gesture; no release reaches us reliably.
        m_mousePressed = false;
        m_resizeRegion = NoRegion;
    }
    QMainWindow::mousePressEvent(e);
}

void ZelStudioDockViewer::mouseMoveEvent(QMouseEvent* e)
{
    QScreen* s = screen();
    if (s && geometry() == s->availableGeometry())
        return;
    const QPoint gp = e->globalPos();
    const QPoint tl = mapToGlobal(rect().topLeft());
    const QPoint br = mapToGlobal(rect().bottomRight());
    if (!m_mousePressed) {
        setMousePressCursorShape(e->localPos(), true);
        QMainWindow::mouseMoveEvent(e);
        return;
    }
    if (m_resizeRegion == NoRegion) {
        move(gp - m_dragOffset);
        e->accept();
        return;
    }
    QRect r(tl, br);
    const int minW = minimumSize().width();
    const int minH = minimumSize().height();
    auto moveLeft = [&] {
        if (br.x() - gp.x() > minW)
            r.setLeft(gp.x());
    };
    auto moveTop = [&] {
        if (br.y() - gp.y() > minH)
            r.setTop(gp.y());
    };
    auto setWidth = [&] { r.setWidth(gp.x() - tl.x()); };
    auto setHeight = [&] { r.setHeight(gp.y() - tl.y() > minH ? gp.y() - tl.y() : minH); };
    switch (m_resizeRegion) {
    case Left: moveLeft(); break;
    case Right: setWidth(); break;
    case Top: moveTop(); break;
    case Bottom: setHeight(); break;
    case TopLeft: moveLeft(); moveTop(); break;
    case TopRight: setWidth(); moveTop(); break;
    case BottomRight: setWidth(); setHeight(); break;
    case BottomLeft: moveLeft(); setHeight(); break;
    default: break;
    }
    setGeometry(r);
}

void ZelStudioDockViewer::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QMainWindow::mouseReleaseEvent(e);
        return;
    }
    m_mousePressed = false;
    if (m_resizeRegion != NoRegion) {
        m_resizeRegion = NoRegion;
        releaseMouse();
        setCursor(Qt::ArrowCursor);
    }
    QMainWindow::mouseReleaseEvent(e);
}

void ZelStudioDockViewer::widgetTitleClickCloseSlots()
{
    if (m_dockManager) {
        const auto docks = m_dockManager->dockWidgetsMap();
        for (ads::CDockWidget* dock : docks) {
            if (dock->isFloating())
                m_dockManager->removeDockWidget(dock);
        }
    }
    close();
}

} // namespace ZELStudio

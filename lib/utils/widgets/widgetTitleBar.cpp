#include "widgetTitleBar.h"

#include "base/zelconfig.h"

#include <QApplication>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

WidgetTitleBar::WidgetTitleBar(QWidget* parent)
    : QFrame(parent)
    , m_window(parent)
{
    setupMouseHandling();
    initBotton();
    m_maxButton->hide();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        m_normalX = available.width() / 2 - 400;
        m_normalY = available.height() / 2 - 300;
    }
    initConnect();
    resize(m_window ? m_window->width() : width(), kHeight);
    setFixedHeight(kHeight);
}

void WidgetTitleBar::setupMouseHandling()
{
    setAttribute(Qt::WA_MouseTracking, true);
    setAttribute(Qt::WA_Hover, true);
    installEventFilter(this);
}

void WidgetTitleBar::initData()
{
    m_maximizeFlag = 0;
    m_mouseShapeFlag = false;
    m_pressed = false;
    m_region = NoRegion;
    removeEventFilter(this);
    setupMouseHandling();
}

void WidgetTitleBar::initBotton()
{
    auto makeButton = [this](const char* name) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(24, 24);
        button->setIconSize(QSize(24, 24));
        return button;
    };
    m_minButton = makeButton("MinBtn");
    m_maxButton = makeButton("MaxBtn");
    m_restoreButton = makeButton("RestoreBtn");
    m_closeButton = makeButton("CloseBtn");
    // The icons follow the UI style (the black style has its own set).
    m_minButton->setIcon(ZELConfig::getIcon(QStringLiteral(":/resource/images/titleBar/min.png")));
    m_maxButton->setIcon(ZELConfig::getIcon(QStringLiteral(":/resource/images/titleBar/max.png")));
    m_restoreButton->setIcon(ZELConfig::getIcon(QStringLiteral(":/resource/images/titleBar/normal.png")));
    m_closeButton->setIcon(ZELConfig::getIcon(QStringLiteral(":/resource/images/titleBar/close.png")));

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("SoftName"));
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setMinimumSize(120, kHeight);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("SoftImage"));
    m_iconLabel->setFixedSize(19, 19);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->hide();

    modifyTitleBarTip();

    auto* layout = new QHBoxLayout(this);
    layout->addSpacing(16);
    layout->addWidget(m_titleLabel);
    layout->addStretch();
    layout->addSpacing(5);
    layout->addWidget(m_minButton);
    layout->addWidget(m_maxButton);
    layout->addWidget(m_restoreButton);
    layout->addWidget(m_closeButton);
    layout->setSpacing(12);
    layout->setContentsMargins(0, 0, 12, 0);
}

void WidgetTitleBar::initConnect()
{
    if (m_minButton)
        connect(m_minButton, &QPushButton::clicked, this, &WidgetTitleBar::showMin, Qt::UniqueConnection);
    if (m_maxButton)
        connect(m_maxButton, &QPushButton::clicked, this, &WidgetTitleBar::showMax, Qt::UniqueConnection);
    if (m_restoreButton)
        connect(m_restoreButton, &QPushButton::clicked, this, &WidgetTitleBar::showMax, Qt::UniqueConnection);
    if (m_closeButton)
        connect(m_closeButton, &QPushButton::clicked, this, &WidgetTitleBar::showClose, Qt::UniqueConnection);
}

void WidgetTitleBar::modifyTitleBarTip()
{
    if (m_minButton)
        m_minButton->setToolTip(tr("min"));
    if (m_maxButton)
        m_maxButton->setToolTip(tr("max"));
    if (m_restoreButton)
        m_restoreButton->setToolTip(tr("restore"));
    if (m_closeButton)
        m_closeButton->setToolTip(tr("close"));
}

void WidgetTitleBar::setWindowTitle(const QString& title)
{
    m_windowTitle = title;
    m_titleLabel->setText(title);
}

void WidgetTitleBar::addProjectNameToTitle(const QString& path)
{
    const QFileInfo info(path);
    m_projectFileName = info.fileName();
    m_projectFolder = info.absolutePath();
    showProjectTitle(false);
}

void WidgetTitleBar::setHasChangedStatus(bool changed)
{
    showProjectTitle(changed);
}

void WidgetTitleBar::showProjectTitle(bool changed)
{
    // The mark takes the place of the first of two spaces, so both forms
    // have the same length.
    const QString separator = changed ? QStringLiteral("*") : QStringLiteral(" ");
    m_titleLabel->setText(m_projectFileName + separator + QStringLiteral(" [ ") + m_projectFolder
                          + QStringLiteral(" ]") + QStringLiteral(" - ") + m_windowTitle);
}

void WidgetTitleBar::resetWindowTitle()
{
    m_titleLabel->setText(m_windowTitle);
}

QString WidgetTitleBar::titleText() const
{
    return m_titleLabel->text();
}

void WidgetTitleBar::setMaximizeFlag()
{
    m_maximizeFlag = 1;
}

void WidgetTitleBar::setMouseShapeFlag(bool enabled)
{
    m_mouseShapeFlag = enabled;
}

bool WidgetTitleBar::isMaxStatus() const
{
    return m_maxButton && m_maxButton->isVisibleTo(const_cast<WidgetTitleBar*>(this));
}

bool WidgetTitleBar::windowIsMaximised() const
{
    if (!m_window)
        return false;
    const QScreen* screen = m_window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen && m_window->geometry() == screen->availableGeometry();
}

void WidgetTitleBar::setMax()
{
    if (m_maxButton) {
        m_maxButton->hide();
    }
    if (m_restoreButton)
        m_restoreButton->show();
    if (!m_window)
        return;
    const QScreen* screen = m_window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        m_window->setGeometry(screen->availableGeometry());
}

void WidgetTitleBar::setNormal()
{
    if (m_maxButton)
        m_maxButton->show();
    if (m_restoreButton)
        m_restoreButton->hide();
    if (m_window)
        m_window->setGeometry(normalGeometry());
}

void WidgetTitleBar::showMax()
{
    if (windowIsMaximised())
        setNormal();
    else
        setMax();
}

void WidgetTitleBar::showMin()
{
    if (m_window)
        m_window->showMinimized();
}

void WidgetTitleBar::showClose()
{
    emit send_close();
}

void WidgetTitleBar::subWindowButton(const int& kind)
{
    auto drop = [](QPushButton*& button) {
        delete button;
        button = nullptr;
    };
    switch (kind) {
    case 0:
        drop(m_maxButton);
        drop(m_restoreButton);
        break;
    case 1:
        drop(m_minButton);
        break;
    case 2:
        drop(m_closeButton);
        break;
    case 3:
        drop(m_minButton);
        drop(m_maxButton);
        drop(m_restoreButton);
        break;
    case 4:
        drop(m_minButton);
        drop(m_maxButton);
        drop(m_restoreButton);
        drop(m_closeButton);
        break;
    default:
        break;
    }
}

void WidgetTitleBar::removeMaxMinButton()
{
    subWindowButton(3);
}

void WidgetTitleBar::shadowWarning()
{
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 4);
    shadow->setColor(Qt::gray);
    shadow->setBlurRadius(6);
    setGraphicsEffect(shadow);
}

void WidgetTitleBar::setWindowIcon(const QString& path)
{
    if (path.isEmpty()) {
        m_iconLabel->hide();
        return;
    }
    m_iconLabel->setPixmap(QPixmap(path));
    m_iconLabel->show();
}

bool WidgetTitleBar::fileIsExist(QString path)
{
    return QFileInfo::exists(path);
}

QRectF WidgetTitleBar::boundingRect() const
{
    return QRectF(0, 0, width(), height());
}

QRectF WidgetTitleBar::leftBorder() const
{
    return QRectF(0, 0, kBorder, height());
}

QRectF WidgetTitleBar::rightBorder() const
{
    return QRectF(width() - kBorder, 0, kBorder, height());
}

QRectF WidgetTitleBar::topBorder() const
{
    return QRectF(0, 0, width(), kBorder);
}

QRectF WidgetTitleBar::bottomBorder() const
{
    return QRectF(0, height() - kBorder, width(), kBorder);
}

namespace {
// Borders count as inside (QRectF::contains excludes the right/bottom edge).
bool insideClosed(const QRectF& r, const QPointF& p)
{
    return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}
} // namespace

void WidgetTitleBar::setMousePressCursorShape(const QPointF& pos, bool store)
{
    const bool right = insideClosed(rightBorder(), pos);
    const bool left = insideClosed(leftBorder(), pos);
    const bool top = insideClosed(topBorder(), pos);
    int found = NoRegion;
    if (right && top)
        found = TopRightCorner;
    else if (left && top)
        found = TopLeftCorner;
    else if (right)
        found = RightEdge;
    else if (left)
        found = LeftEdge;
    else if (top)
        found = TopEdge;

    switch (found) {
    case TopEdge:
        setCursor(Qt::SizeVerCursor);
        break;
    case LeftEdge:
    case RightEdge:
        setCursor(Qt::SizeHorCursor);
        break;
    case TopLeftCorner:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case TopRightCorner:
        setCursor(Qt::SizeBDiagCursor);
        break;
    default:
        setCursor(m_pressed ? Qt::SizeAllCursor : Qt::ArrowCursor);
        break;
    }
    if (store)
        m_region = found;
}

void WidgetTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    if (m_mouseShapeFlag)
        setMousePressCursorShape(event->localPos(), true);
    if (m_region != NoRegion) {
        grabMouse();
        return;
    }
    if (m_window)
        m_dragOffset = event->globalPos() - m_window->pos();
}

void WidgetTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_window || windowIsMaximised())
        return;
    const QPoint g = event->globalPos();
    const QPoint tl = mapToGlobal(QPoint(0, 0));
    const QPoint br = mapToGlobal(QPoint(m_window->width() - 1, m_window->height() - 1));

    if (m_pressed) {
        if (m_region == NoRegion) {
            m_window->move(g - m_dragOffset);
            event->accept();
        } else {
            QRect target(tl, br);
            auto moveTop = [&] {
                if (br.y() - g.y() > m_window->minimumHeight())
                    target.setTop(g.y());
            };
            auto moveLeft = [&] {
                if (br.x() - g.x() > m_window->minimumWidth())
                    target.setLeft(g.x());
            };
            auto moveRight = [&] { target.setRight(g.x() - 1); };
            switch (m_region) {
            case TopEdge:
                moveTop();
                break;
            case LeftEdge:
                moveLeft();
                break;
            case RightEdge:
                moveRight();
                break;
            case TopLeftCorner:
                moveLeft();
                moveTop();
                break;
            case TopRightCorner:
                moveRight();
                moveTop();
                break;
            default:
                break;
            }
            m_window->setGeometry(target);
        }
    } else if (m_mouseShapeFlag) {
        setMousePressCursorShape(event->localPos(), true);
    }
    m_normalX = m_window->x();
    m_normalY = m_window->y();
    m_normalWidth = m_window->width();
    m_normalHeight = m_window->height();
}

void WidgetTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    if (m_region != NoRegion) {
        m_region = NoRegion;
        releaseMouse();
        setCursor(Qt::ArrowCursor);
    }
}

void WidgetTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_maximizeFlag != 1 || !m_window)
        return;
    const QPoint p = event->localPos().toPoint();
    if (p.x() < 1 || p.x() > m_window->width() - 1 || p.y() < 1 || p.y() > kHeight - 1)
        return;
    if (windowIsMaximised())
        setNormal();
    else
        setMax();
}

bool WidgetTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        switch (event->type()) {
        case QEvent::HoverEnter:
            if (m_mouseShapeFlag)
                setMousePressCursorShape(static_cast<QHoverEvent*>(event)->posF(), false);
            break;
        case QEvent::HoverMove:
            if (m_mouseShapeFlag && !m_pressed)
                setMousePressCursorShape(static_cast<QHoverEvent*>(event)->posF(), false);
            break;
        case QEvent::HoverLeave:
            if (m_mouseShapeFlag)
                unsetCursor();
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void WidgetTitleBar::paintEvent(QPaintEvent* event)
{
    if (m_window && width() != m_window->width())
        setFixedWidth(m_window->width());
    QFrame::paintEvent(event);
}

#include "autohidesidebar.h"

#include "zeldockwidget.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QVBoxLayout>

namespace ZELStudio {

AutoHideContainer::AutoHideContainer(ZELDockWidget* dock, QWidget* parent)
    : QFrame(parent)
    , m_dock(dock)
{
    setObjectName(QStringLiteral("AutoHideContainer"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    hide();
}

void AutoHideContainer::setContent(QWidget* content)
{
    m_content = content;
    if (content) {
        m_layout->addWidget(content);
        content->show();
    }
}

QWidget* AutoHideContainer::takeContent()
{
    QWidget* content = m_content;
    if (content) {
        m_layout->removeWidget(content);
        content->setParent(nullptr);
    }
    m_content = nullptr;
    return content;
}

void AutoHideContainer::setSize(int width)
{
    m_width = qMax(1, width);
    if (parentWidget())
        setGeometry(AutoHideSideBar::kWidth, 0, m_width, parentWidget()->height());
}

void AutoHideContainer::collapseView(bool collapse)
{
    if (collapse) {
        hide();
        return;
    }
    setSize(m_width);
    show();
    raise();
}

SideTabButton::SideTabButton(const QString& text, QWidget* parent)
    : QToolButton(parent)
{
    setText(text);
    setCheckable(true);
    setAutoRaise(true);
}

QSize SideTabButton::sizeHint() const
{
    const QSize horizontal = QToolButton::sizeHint();
    return QSize(AutoHideSideBar::kWidth, fontMetrics().horizontalAdvance(text()) + 16).expandedTo(
        QSize(AutoHideSideBar::kWidth, horizontal.height()));
}

void SideTabButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    painter.rotate(90);
    painter.drawText(QRect(0, -width(), height(), width()), Qt::AlignCenter, text());
}

AutoHideSideBar::AutoHideSideBar(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("AutoHideSideBar"));
    setFixedWidth(kWidth);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 2, 0, 2);
    m_layout->setSpacing(2);
    m_layout->addStretch(1);
    hide();
}

SideTabButton* AutoHideSideBar::buttonOf(ZELDockWidget* dock) const
{
    for (SideTabButton* button : findChildren<SideTabButton*>()) {
        if (button->property("dock").value<QObject*>() == dock)
            return button;
    }
    return nullptr;
}

void AutoHideSideBar::addDock(ZELDockWidget* dock, AutoHideContainer* container)
{
    if (!dock || !container || buttonOf(dock))
        return;
    auto* button = new SideTabButton(dock->windowTitle(), this);
    button->setProperty("dock", QVariant::fromValue<QObject*>(dock));
    QPointer<AutoHideContainer> guarded(container);
    connect(button, &QToolButton::clicked, this, [guarded, button](bool checked) {
        if (guarded)
            guarded->collapseView(!checked);
        else
            button->setChecked(false);
    });
    m_layout->insertWidget(m_layout->count() - 1, button);
    setVisible(true);
    emit countChanged(count());
}

void AutoHideSideBar::removeDock(ZELDockWidget* dock)
{
    if (SideTabButton* button = buttonOf(dock)) {
        m_layout->removeWidget(button);
        delete button;
    }
    setVisible(count() > 0);
    emit countChanged(count());
}

int AutoHideSideBar::count() const
{
    return findChildren<SideTabButton*>().size();
}

} // namespace ZELStudio

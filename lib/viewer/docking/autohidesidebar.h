#pragma once

#include <QFrame>
#include <QPointer>
#include <QToolButton>

class QVBoxLayout;

namespace ZELStudio {

class ZELDockWidget;

// The slide-out panel of an auto-hidden dock, laid over the dock manager
// next to the side bar.
class AutoHideContainer : public QFrame
{
    Q_OBJECT
public:
    AutoHideContainer(ZELDockWidget* dock, QWidget* parent);

    void setContent(QWidget* content);
    QWidget* takeContent();
    QWidget* content() const { return m_content; }
    ZELDockWidget* dockWidget() const { return m_dock; }

    void setSize(int width);
    int size() const { return m_width; }
    // true hides the panel (only the side bar button stays).
    void collapseView(bool collapse);
    bool isCollapsed() const { return isHidden(); }

private:
    QPointer<ZELDockWidget> m_dock;
    QPointer<QWidget> m_content;
    QVBoxLayout* m_layout = nullptr;
    int m_width = 255;
};

// A tab button with vertical text.
class SideTabButton : public QToolButton
{
    Q_OBJECT
public:
    explicit SideTabButton(const QString& text, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The strip at the left edge of the dock manager with one button per
// auto-hidden dock; a click slides its panel out or in.
class AutoHideSideBar : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kWidth = 24;

    explicit AutoHideSideBar(QWidget* parent);

    void addDock(ZELDockWidget* dock, AutoHideContainer* container);
    void removeDock(ZELDockWidget* dock);
    int count() const;
    SideTabButton* buttonOf(ZELDockWidget* dock) const;

signals:
    void countChanged(int count);

private:
    QVBoxLayout* m_layout = nullptr;
};

} // namespace ZELStudio

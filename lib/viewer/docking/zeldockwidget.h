#pragma once

#include <qtadvanceddocking/DockWidget.h>

#include "autohidesidebar.h"

#include <QPointer>

class QTreeWidgetItem;

namespace ZELStudio {

class AutoHideContainer;

// Where an auto-hidden dock keeps its tab button.
enum SideBarLocation { SideBarNone = -1, SideBarLeft = 0, SideBarRight = 1 };

// A dock of the main window: beside the docking library's dock it knows
// the project tree item it shows, reports key presses, and can be
// auto-hidden into a side bar of its dock manager (the library of this
// platform has no auto-hide of its own).
class ZELDockWidget : public ads::CDockWidget
{
    Q_OBJECT
public:
    explicit ZELDockWidget(const QString& title, QWidget* parent = nullptr);
    ~ZELDockWidget() override;

    void setCurrentItem(QTreeWidgetItem* item) { m_item = item; }
    QTreeWidgetItem* getCurrentItem() const { return m_item; }

    // Auto-hide: the content moves into a slide-out container beside the
    // side bar and the dock leaves the layout; false brings it back.
    void setAutoHide(bool autoHide, SideBarLocation location = SideBarLeft);
    void toggleAutoHide(SideBarLocation location = SideBarLeft);
    bool isAutoHide() const { return m_autoHide; }
    AutoHideContainer* autoHideDockContainer() const { return m_container; }
    // The shown content, also while it sits in the auto-hide container.
    QWidget* content() const;

signals:
    void dockWidgetKeyPressEvent(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTreeWidgetItem* m_item = nullptr;
    bool m_autoHide = false;
    QPointer<AutoHideContainer> m_container;
};

} // namespace ZELStudio

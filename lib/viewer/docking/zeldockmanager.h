#pragma once

#include "zeldockwidget.h"

#include <qtadvanceddocking/DockManager.h>

#include <QPointer>

namespace ZELStudio {

class AutoHideContainer;
class AutoHideSideBar;

// The main window's dock manager: the library's manager plus the look-up of
// a dock by its content and our own auto-hide side bar at the left edge.
class ZELDockManager : public ads::CDockManager
{
    Q_OBJECT
public:
    enum AutoHideFlag {
        AutoHideFeatureEnabled = 0x01,
        DockAreaHasAutoHideButton = 0x02
    };
    Q_DECLARE_FLAGS(AutoHideFlags, AutoHideFlag)

    explicit ZELDockManager(QWidget* parent = nullptr);
    ~ZELDockManager() override;

    static void setAutoHideConfigFlags(AutoHideFlags flags);
    static AutoHideFlags autoHideConfigFlags();

    using ads::CDockManager::findDockWidget;
    // The dock whose content (also while auto-hidden) is widget; null when none.
    ZELDockWidget* findDockWidget(QWidget* content) const;

    // Puts the dock into the side bar (adding it to the manager first when
    // it is not in it). Null when auto-hide is not enabled.
    AutoHideContainer* addAutoHideDockWidget(SideBarLocation location, ZELDockWidget* dock);

    AutoHideSideBar* sideBar() const { return m_sideBar; }

    // Used by ZELDockWidget.
    AutoHideContainer* attachAutoHide(ZELDockWidget* dock, QWidget* content);
    void detachAutoHide(ZELDockWidget* dock);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutSideBar();

    AutoHideSideBar* m_sideBar = nullptr;
};

} // namespace ZELStudio

Q_DECLARE_OPERATORS_FOR_FLAGS(ZELStudio::ZELDockManager::AutoHideFlags)

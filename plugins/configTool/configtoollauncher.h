#pragma once

// How the main window reaches the description tool until its menu has an
// entry for it: registerConfigToolAction makes a "Device description
// tool..." action on the window, registers it with the window's action
// registry under ConfigToolActionId, and opens a new tool window (with the
// project tree and the window's standard device configuration) each time
// it is triggered.
//
//   ZELCONFIG::registerConfigToolAction(*QSingleton<MenuActionManager>::getInstance(), this,
//       [this] { return m_projectTree; }, [this] { return getStandardHConfiguration(); }, toolMenu);
//
// Header-only on purpose: the registry and the project tree are the main
// window's types, and this library does not link the main window.

#include "busmastersource.h"
#include "configtoolmainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <memory>
#include <type_traits>
#include <utility>

namespace ZELCONFIG {

// A registry id that no enable rule and no other window uses.
constexpr int ConfigToolActionId = 40;

// Makes and shows a new tool window without a parent; it is deleted when
// it is closed. The bus masters come from the tree when it can give them,
// otherwise from the installed catalogue.
template <typename Tree>
ConfigToolMainWindow* openConfigTool(Tree* tree, std::shared_ptr<ZELStudio::HardwareConfiguration> standard)
{
    ZELStudio::ZELProjectTreeViewer* projectTree = nullptr;
    if constexpr (std::is_same<Tree, ZELStudio::ZELProjectTreeViewer>::value)
        projectTree = tree;
    auto* window = new ConfigToolMainWindow(projectTree, std::move(standard), nullptr, busMasterSourceFor(tree));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

template <typename Registry, typename TreeFn, typename StandardFn>
QAction* registerConfigToolAction(Registry& registry, QWidget* owner, TreeFn tree, StandardFn standard,
                                  QMenu* menu = nullptr)
{
    auto* action = new QAction(QCoreApplication::translate("ConfigToolMainWindow", "Device description tool..."),
                               owner);
    action->setObjectName(QStringLiteral("openConfigTool"));
    QObject::connect(action, &QAction::triggered, owner, [tree, standard] { openConfigTool(tree(), standard()); });
    registry.registerAction(ConfigToolActionId, action);
    if (menu)
        menu->addAction(action);
    return action;
}

} // namespace ZELCONFIG

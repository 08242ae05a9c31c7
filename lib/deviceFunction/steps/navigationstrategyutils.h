#pragma once

// The pieces the navigation strategies share: the host's layout, the
// footer, the rule that decides whether a page may be left, alignment.

#include "devicefunctionmodulelayout.h"

#include <QList>

class QBoxLayout;
class QLayout;
class QWidget;

namespace ZELStudio {

class BaseDeviceFunctionStepPageView;
class NavigationFooterWidget;

class NavigationStrategyUtils
{
public:
    NavigationStrategyUtils() = delete;

    static void ensureHostLayout(QWidget* host);
    static void addWidgetToHostLayout(QWidget* host, QWidget* widget, int stretch);
    // A footer in the host's layout, or null when the layout asks for no
    // button (the footer is then deleted).
    static NavigationFooterWidget* createFooterWidget(QWidget* host, EStepNavigationMode mode,
                                                      const SDeviceFunctionModuleLayout& layout);
    // Only the page being left is asked: its continue check on a forward
    // move of a sequential layout, then whether it lets go at all.
    static bool canSwitchPage(const SDeviceFunctionModuleLayout& layout,
                              const QList<BaseDeviceFunctionStepPageView*>& pages, int from, int to,
                              bool checkContinue);
    static int parseTabPosition(const QString& text);
    static EFooterButtonAlignment parseFooterButtonAlignment(const QString& text);
    static void applyHorizontalAlignment(QBoxLayout* outer, QLayout* inner, EFooterButtonAlignment alignment);
    static void applyHorizontalAlignment(QBoxLayout* outer, QWidget* inner, EFooterButtonAlignment alignment);
};

} // namespace ZELStudio

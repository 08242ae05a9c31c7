#include "navigationstrategyutils.h"

#include "basedevicefunctionsteppageview.h"
#include "navigationfooterwidget.h"

#include <QBoxLayout>
#include <QVBoxLayout>

namespace ZELStudio {

void NavigationStrategyUtils::ensureHostLayout(QWidget* host)
{
    if (!host || host->layout())
        return;
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void NavigationStrategyUtils::addWidgetToHostLayout(QWidget* host, QWidget* widget, int stretch)
{
    if (!host || !widget)
        return;
    if (auto* box = qobject_cast<QBoxLayout*>(host->layout()))
        box->addWidget(widget, stretch);
}

NavigationFooterWidget* NavigationStrategyUtils::createFooterWidget(QWidget* host, EStepNavigationMode mode,
                                                                    const SDeviceFunctionModuleLayout& layout)
{
    if (!host || !host->layout())
        return nullptr;
    auto* footer = new NavigationFooterWidget(host);
    footer->setup(mode, layout);
    if (!footer->hasVisibleButtons()) {
        footer->deleteLater();
        return nullptr;
    }
    host->layout()->addWidget(footer);
    return footer;
}

bool NavigationStrategyUtils::canSwitchPage(const SDeviceFunctionModuleLayout& layout,
                                            const QList<BaseDeviceFunctionStepPageView*>& pages, int from, int to,
                                            bool checkContinue)
{
    if (from < 0 || from >= pages.size() || !pages.at(from))
        return true;
    BaseDeviceFunctionStepPageView* page = pages.at(from);
    if (layout.enforceSequential && from < to && checkContinue && !page->isCanContinueExec())
        return false;
    return page->isTabSwitchAllowed();
}

int NavigationStrategyUtils::parseTabPosition(const QString& text)
{
    if (text.compare(QLatin1String("south"), Qt::CaseInsensitive) == 0)
        return 1;
    if (text.compare(QLatin1String("west"), Qt::CaseInsensitive) == 0)
        return 2;
    if (text.compare(QLatin1String("east"), Qt::CaseInsensitive) == 0)
        return 3;
    return 0;
}

EFooterButtonAlignment NavigationStrategyUtils::parseFooterButtonAlignment(const QString& text)
{
    if (text.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0)
        return EFooterButtonAlignment::Left;
    if (text.compare(QLatin1String("center"), Qt::CaseInsensitive) == 0)
        return EFooterButtonAlignment::Center;
    return EFooterButtonAlignment::Right;
}

void NavigationStrategyUtils::applyHorizontalAlignment(QBoxLayout* outer, QLayout* inner,
                                                       EFooterButtonAlignment alignment)
{
    if (!outer || !inner)
        return;
    if (alignment != EFooterButtonAlignment::Left)
        outer->addStretch(1);
    outer->addLayout(inner);
    if (alignment != EFooterButtonAlignment::Right)
        outer->addStretch(1);
}

void NavigationStrategyUtils::applyHorizontalAlignment(QBoxLayout* outer, QWidget* inner,
                                                       EFooterButtonAlignment alignment)
{
    if (!outer || !inner)
        return;
    inner->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    Qt::Alignment horizontal = Qt::AlignRight;
    if (alignment == EFooterButtonAlignment::Left)
        horizontal = Qt::AlignLeft;
    else if (alignment == EFooterButtonAlignment::Center)
        horizontal = Qt::AlignHCenter;
    if (alignment != EFooterButtonAlignment::Left)
        outer->addStretch(1);
    outer->addWidget(inner, 0, horizontal | Qt::AlignVCenter);
    if (alignment != EFooterButtonAlignment::Right)
        outer->addStretch(1);
}

} // namespace ZELStudio

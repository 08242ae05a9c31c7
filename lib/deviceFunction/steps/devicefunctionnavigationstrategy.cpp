#include "devicefunctionnavigationstrategy.h"

#include "basedevicefunctionsteppageview.h"
#include "navigationfooterwidget.h"
#include "navigationstrategyutils.h"

namespace ZELStudio {

void DeviceFunctionNavigationStrategyBase::resetState(const SDeviceFunctionModuleLayout& layout)
{
    m_layout = layout;
    m_pages.clear();
    m_currentIndex = -1;
}

void DeviceFunctionNavigationStrategyBase::attachFooter(QWidget* host, EStepNavigationMode mode, bool withPrevNext)
{
    m_footer = NavigationStrategyUtils::createFooterWidget(host, mode, m_layout);
    if (!m_footer)
        return;
    if (withPrevNext) {
        connect(m_footer, &NavigationFooterWidget::previousClicked, this, [this]() { goPrevious(); });
        connect(m_footer, &NavigationFooterWidget::nextClicked, this, [this]() { goNext(); });
    }
    connect(m_footer, &NavigationFooterWidget::uploadClicked, this,
            &IDeviceFunctionNavigationStrategy::uploadRequested);
    connect(m_footer, &NavigationFooterWidget::downloadClicked, this,
            &IDeviceFunctionNavigationStrategy::downloadRequested);
}

bool DeviceFunctionNavigationStrategyBase::switchTo(int index, bool checkContinue)
{
    if (index < 0 || index >= m_pages.size())
        return false;
    if (index == m_currentIndex)
        return true;
    if (!NavigationStrategyUtils::canSwitchPage(m_layout, m_pages, m_currentIndex, index, checkContinue))
        return false;
    return completeSwitch(index, true);
}

bool DeviceFunctionNavigationStrategyBase::completeSwitch(int index, bool show)
{
    const int from = m_currentIndex;
    if (from >= 0 && from < m_pages.size() && m_pages.at(from))
        m_pages.at(from)->onLeaveStep();
    if (show) {
        m_selectionGuard = true;
        const bool shown = showIndex(index);
        m_selectionGuard = false;
        if (!shown)
            return false;
    }
    m_currentIndex = index;
    if (index >= 0 && index < m_pages.size() && m_pages.at(index))
        m_pages.at(index)->onEnterStep();
    afterSwitch();
    updateNavigationState();
    emit currentPageChanged(from, index);
    return true;
}

void DeviceFunctionNavigationStrategyBase::updateNavigationState()
{
    if (m_footer)
        m_footer->updateState(currentIndex(), pageCount());
}

void DeviceFunctionNavigationStrategyBase::initNavigationLanguageText()
{
    if (m_footer)
        m_footer->initLanguageText();
}

void DeviceFunctionNavigationStrategyBase::setUploadDownloadEnabled(bool enabled)
{
    if (m_footer)
        m_footer->setUploadDownloadEnabled(enabled);
}

void DeviceFunctionNavigationStrategyBase::goPrevious()
{
    if (m_currentIndex > 0)
        switchTo(m_currentIndex - 1, false);
}

void DeviceFunctionNavigationStrategyBase::goNext()
{
    if (m_currentIndex >= 0 && m_currentIndex < pageCount() - 1)
        switchTo(m_currentIndex + 1, true);
}

} // namespace ZELStudio

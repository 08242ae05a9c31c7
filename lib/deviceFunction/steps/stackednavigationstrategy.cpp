#include "stackednavigationstrategy.h"

#include "basedevicefunctionsteppageview.h"
#include "navigationstrategyutils.h"
#include "stepinfowidget.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ZELStudio {

namespace {

void useVerticalHostLayout(QWidget* host)
{
    NavigationStrategyUtils::ensureHostLayout(host);
    if (auto* vbox = qobject_cast<QVBoxLayout*>(host->layout())) {
        vbox->setSpacing(6);
        vbox->setContentsMargins(0, 0, 0, 0);
    }
}

} // namespace

QWidget* StackedNavigationStrategy::createContent(QWidget* parent)
{
    auto* content = new QWidget(parent);
    content->setObjectName(QStringLiteral("frameWizardContent"));
    content->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_stack = new QStackedWidget(content);
    layout->addWidget(m_stack);
    return content;
}

bool StackedNavigationStrategy::showIndex(int index)
{
    if (!m_stack)
        return false;
    m_stack->setCurrentIndex(index);
    return true;
}

// ---- wizard ----

void WizardNavigationStrategy::setupUi(QWidget* host, const SDeviceFunctionModuleLayout& layout)
{
    resetState(layout);
    m_indicators.clear();
    if (!host)
        return;
    useVerticalHostLayout(host);
    if (!qobject_cast<QVBoxLayout*>(host->layout()))
        return;
    if (layout.showStepIndicator) {
        m_header = new QWidget(host);
        m_header->setObjectName(QStringLiteral("frameWizardHeader"));
        m_header->setMinimumHeight(40);
        m_header->setAttribute(Qt::WA_StyledBackground);
        auto* headerLayout = new QHBoxLayout(m_header);
        headerLayout->setContentsMargins(9, 6, 9, 6);
        headerLayout->setSpacing(0);
        m_indicatorLayout = new QHBoxLayout();
        m_indicatorLayout->setContentsMargins(0, 0, 0, 0);
        m_indicatorLayout->setSpacing(0);
        NavigationStrategyUtils::applyHorizontalAlignment(headerLayout, m_indicatorLayout.data(),
                                                          layout.stepIndicatorAlignment);
        NavigationStrategyUtils::addWidgetToHostLayout(host, m_header, 0);
    }
    NavigationStrategyUtils::addWidgetToHostLayout(host, createContent(host), 1);
    attachFooter(host, EStepNavigationMode::Wizard, true);
}

void WizardNavigationStrategy::addPage(BaseDeviceFunctionStepPageView* page, const QString&)
{
    if (!m_stack || !page)
        return;
    m_stack->addWidget(page);
    m_pages.append(page);
    if (!m_layout.showStepIndicator || !m_indicatorLayout || !m_header)
        return;
    auto* indicator = new StepInfoWidget(m_header);
    indicator->setStepText(page->tabTitle());
    indicator->setStepIconVisible(!m_indicators.isEmpty());
    m_indicatorLayout->addWidget(indicator);
    m_indicators.append(indicator);
    int widest = 0;
    for (StepInfoWidget* each : qAsConst(m_indicators))
        widest = std::max(widest, each->getStepWidth());
    for (StepInfoWidget* each : qAsConst(m_indicators))
        each->setStepWidth(widest);
}

void WizardNavigationStrategy::afterSwitch()
{
    for (int i = 0; i < m_indicators.size(); ++i)
        m_indicators.at(i)->setStepEnable(i <= m_currentIndex);
}

// ---- side list ----

void SideListTabNavigationStrategy::setupUi(QWidget* host, const SDeviceFunctionModuleLayout& layout)
{
    resetState(layout);
    if (!host)
        return;
    // A host that already has a layout cannot take another one; its widgets
    // go into the existing box instead.
    QBoxLayout* row = qobject_cast<QBoxLayout*>(host->layout());
    if (!host->layout())
        row = new QHBoxLayout(host);
    if (!row)
        return;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);

    m_nav = new QWidget(host);
    m_nav->setObjectName(QStringLiteral("frameSideListNav"));
    m_nav->setAttribute(Qt::WA_StyledBackground);
    m_nav->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* navLayout = new QVBoxLayout(m_nav);
    navLayout->setContentsMargins(0, 0, 0, 0);
    navLayout->setSpacing(0);
    m_list = new QListWidget(m_nav);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    navLayout->addWidget(m_list, 1);
    row->addWidget(m_nav, 0);

    auto* column = new QWidget(host);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setSpacing(0);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(createContent(column), 1);
    row->addWidget(column, 1);

    attachFooter(column, EStepNavigationMode::SideListTab, true);
    connect(m_list.data(), &QListWidget::currentRowChanged, this,
            &SideListTabNavigationStrategy::onListCurrentRowChanged);
    fitListWidth();
}

void SideListTabNavigationStrategy::addPage(BaseDeviceFunctionStepPageView* page, const QString& title)
{
    if (!m_stack || !m_list || !page)
        return;
    const QString text = title.isEmpty() ? page->tabTitle() : title;
    m_stack->addWidget(page);
    m_pages.append(page);
    m_selectionGuard = true;
    m_list->addItem(text);
    m_selectionGuard = false;
    fitListWidth();
}

bool SideListTabNavigationStrategy::showIndex(int index)
{
    if (!m_list || !m_stack)
        return false;
    m_list->setCurrentRow(index);
    m_stack->setCurrentIndex(index);
    return true;
}

void SideListTabNavigationStrategy::onListCurrentRowChanged(int row)
{
    if (m_selectionGuard || row < 0)
        return;
    if (switchTo(row, m_currentIndex < row))
        return;
    // A refused switch keeps the old page; the list must show it too.
    if (m_list && m_currentIndex >= 0 && m_currentIndex < m_list->count()) {
        m_selectionGuard = true;
        m_list->setCurrentRow(m_currentIndex);
        m_selectionGuard = false;
    }
}

void SideListTabNavigationStrategy::fitListWidth()
{
    if (!m_list || !m_nav)
        return;
    const QFontMetrics metrics(m_list->font());
    int widest = 0;
    for (int i = 0; i < m_list->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(m_list->item(i)->text()));
    int width = widest + 20;
    if (m_layout.sideListMinWidth > 0 && m_layout.sideListMinWidth > width)
        width = m_layout.sideListMinWidth;
    m_list->setFixedWidth(width);
    m_nav->setFixedWidth(width);
}

// ---- single page ----

void SinglePageNavigationStrategy::setupUi(QWidget* host, const SDeviceFunctionModuleLayout& layout)
{
    resetState(layout);
    if (!host)
        return;
    useVerticalHostLayout(host);
    NavigationStrategyUtils::addWidgetToHostLayout(host, createContent(host), 1);
    attachFooter(host, EStepNavigationMode::SinglePage, false);
}

void SinglePageNavigationStrategy::addPage(BaseDeviceFunctionStepPageView* page, const QString&)
{
    if (!m_stack || !page || !m_pages.isEmpty())
        return;
    m_stack->addWidget(page);
    m_pages.append(page);
}

bool SinglePageNavigationStrategy::switchTo(int index, bool)
{
    if (index != 0 || m_pages.isEmpty() || !m_stack)
        return false;
    if (m_currentIndex == 0)
        return true;
    m_stack->setCurrentIndex(0);
    m_currentIndex = 0;
    if (m_pages.at(0))
        m_pages.at(0)->onEnterStep();
    updateNavigationState();
    emit currentPageChanged(-1, 0);
    return true;
}

} // namespace ZELStudio

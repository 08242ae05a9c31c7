#include "tabnavigationstrategy.h"

#include "basedevicefunctionsteppageview.h"
#include "navigationstrategyutils.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace ZELStudio {

QFont TabNavigationStrategy::tabFont()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    return font;
}

void TabNavigationStrategy::setupUi(QWidget* host, const SDeviceFunctionModuleLayout& layout)
{
    resetState(layout);
    m_titles.clear();
    if (!host)
        return;
    NavigationStrategyUtils::ensureHostLayout(host);
    if (auto* vbox = qobject_cast<QVBoxLayout*>(host->layout())) {
        vbox->setSpacing(6);
        vbox->setContentsMargins(0, 0, 0, 0);
    }
    auto* content = new QWidget(host);
    content->setObjectName(QStringLiteral("frameWizardContent"));
    content->setAttribute(Qt::WA_StyledBackground);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    m_tabWidget = new QTabWidget(content);
    m_tabWidget->setTabPosition(static_cast<QTabWidget::TabPosition>(layout.tabPosition));
    QTabBar* bar = m_tabWidget->tabBar();
    bar->setFont(tabFont());
    bar->setExpanding(false);
    bar->setUsesScrollButtons(true);
    bar->setAttribute(Qt::WA_AlwaysShowToolTips);
    m_tabWidget->setAttribute(Qt::WA_AlwaysShowToolTips);
    bar->installEventFilter(this);
    contentLayout->addWidget(m_tabWidget);
    NavigationStrategyUtils::addWidgetToHostLayout(host, content, 1);
    attachFooter(host, EStepNavigationMode::Tab, false);
    connect(m_tabWidget.data(), &QTabWidget::currentChanged, this, &TabNavigationStrategy::onCurrentChanged);
}

void TabNavigationStrategy::addPage(BaseDeviceFunctionStepPageView* page, const QString& title)
{
    if (!m_tabWidget || !page)
        return;
    const QString label = title.isEmpty() ? page->tabTitle() : title;
    m_pages.append(page);
    m_titles.append(label);
    // The first tab becomes current at once; page 0 is entered by the
    // first switchTo, after whoever listens to this strategy is connected.
    m_selectionGuard = true;
    m_tabWidget->addTab(page, label);
    m_selectionGuard = false;
    QPointer<TabNavigationStrategy> self(this);
    QTimer::singleShot(0, this, [self]() {
        if (self)
            self->updateTabLabels();
    });
}

int TabNavigationStrategy::currentIndex() const
{
    return m_tabWidget ? m_tabWidget->currentIndex() : -1;
}

bool TabNavigationStrategy::showIndex(int index)
{
    if (!m_tabWidget)
        return false;
    m_tabWidget->setCurrentIndex(index);
    return true;
}

void TabNavigationStrategy::onCurrentChanged(int index)
{
    if (m_selectionGuard || index == m_currentIndex)
        return;
    if (NavigationStrategyUtils::canSwitchPage(m_layout, m_pages, m_currentIndex, index, m_currentIndex < index)) {
        completeSwitch(index, false);
        return;
    }
    if (m_tabWidget && m_currentIndex >= 0 && m_currentIndex < m_tabWidget->count()) {
        m_selectionGuard = true;
        m_tabWidget->setCurrentIndex(m_currentIndex);
        m_selectionGuard = false;
    }
}

QString TabNavigationStrategy::elided(const QString& title) const
{
    return QFontMetrics(tabFont()).elidedText(title, Qt::ElideRight, ElideWidth);
}

void TabNavigationStrategy::updateTabLabels()
{
    if (m_labelGuard || !m_tabWidget)
        return;
    m_labelGuard = true;
    QTabBar* bar = m_tabWidget->tabBar();
    const int count = std::min(m_tabWidget->count(), m_titles.size());
    for (int i = 0; i < count; ++i) {
        const QString& title = m_titles.at(i);
        QString tip;
        if (!title.isEmpty()) {
            const QString shown = elided(title);
            m_tabWidget->setTabText(i, shown);
            if (shown != title)
                tip = title;
        }
        m_tabWidget->setTabToolTip(i, tip);
        bar->setTabToolTip(i, tip);
    }
    m_labelGuard = false;
}

bool TabNavigationStrategy::eventFilter(QObject* watched, QEvent* event)
{
    if (m_tabWidget && watched == m_tabWidget->tabBar()) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Polish:
            updateTabLabels();
            break;
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            const int index = m_tabWidget->tabBar()->tabAt(help->pos());
            if (index >= 0 && index < m_titles.size() && elided(m_titles.at(index)) != m_titles.at(index))
                QToolTip::showText(help->globalPos(), m_titles.at(index), m_tabWidget->tabBar());
            else
                QToolTip::hideText();
            return true;
        }
        default:
            break;
        }
    }
    return DeviceFunctionNavigationStrategyBase::eventFilter(watched, event);
}

} // namespace ZELStudio

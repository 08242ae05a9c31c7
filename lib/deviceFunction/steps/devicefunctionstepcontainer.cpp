#include "devicefunctionstepcontainer.h"

#include "basedevicefunctionsteppageview.h"
#include "devicefunctionbaseview.h"
#include "devicefunctionstepregistry.h"
#include "stackednavigationstrategy.h"
#include "tabnavigationstrategy.h"

namespace ZELStudio {

DeviceFunctionStepContainer::DeviceFunctionStepContainer(QObject* parent)
    : QObject(parent)
{
}

DeviceFunctionStepContainer::~DeviceFunctionStepContainer()
{
    delete m_strategy;
}

IDeviceFunctionNavigationStrategy* DeviceFunctionStepContainer::createNavigationStrategy(EStepNavigationMode mode)
{
    switch (mode) {
    case EStepNavigationMode::Wizard:
        return new WizardNavigationStrategy(this);
    case EStepNavigationMode::SideListTab:
        return new SideListTabNavigationStrategy(this);
    case EStepNavigationMode::SinglePage:
        return new SinglePageNavigationStrategy(this);
    default:
        return new TabNavigationStrategy(this);
    }
}

bool DeviceFunctionStepContainer::init(DeviceFunctionBaseView* view, QWidget* host,
                                       const SDeviceFunctionModuleLayout& layout)
{
    if (!view || !host || layout.stepIds.isEmpty())
        return false;
    m_layout = layout;
    m_pages.clear();
    IDeviceFunctionNavigationStrategy* strategy = createNavigationStrategy(layout.navigationMode);
    delete m_strategy;
    m_strategy = strategy;
    m_strategy->setupUi(host, layout);
    if (!addPagesFromLayout(view, host, layout))
        return false;
    connect(m_strategy, &IDeviceFunctionNavigationStrategy::currentPageChanged, this,
            &DeviceFunctionStepContainer::currentPageChanged);
    connect(m_strategy, &IDeviceFunctionNavigationStrategy::uploadRequested, view, [view]() { view->upload(); });
    connect(m_strategy, &IDeviceFunctionNavigationStrategy::downloadRequested, view, [view]() { view->download(); });
    if (m_strategy->pageCount() > 0)
        m_strategy->switchTo(0, true);
    m_strategy->updateNavigationState();
    return true;
}

bool DeviceFunctionStepContainer::addPagesFromLayout(DeviceFunctionBaseView* view, QWidget* host,
                                                     const SDeviceFunctionModuleLayout& layout)
{
    const DeviceFunctionStepRegistry& registry = DeviceFunctionStepRegistry::instance();
    for (const QString& id : layout.stepIds) {
        if (!registry.contains(id))
            continue;
        BaseDeviceFunctionStepPageView* page = registry.create(id, host);
        if (!page)
            continue;
        connect(page, &BaseDeviceFunctionStepPageView::showTimerMessageTipsSignal, view,
                &DeviceFunctionBaseView::showTimerMessageTipsSignal);
        page->setDeviceName(view->DeviceName());
        page->setHardwareConfiguration(view->getHardwareConfiguration(), true);
        // Transfers address the station the page holds; take the drive's.
        page->setAxisIndex();
        QString label = layout.stepTitles.value(id);
        if (label.isEmpty()) {
            const SDeviceFunctionStepDescriptor descriptor = registry.descriptor(id);
            label = descriptor.tabTitle.isEmpty() ? descriptor.title : descriptor.tabTitle;
        }
        if (m_strategy)
            m_strategy->addPage(page, label);
        m_pages.append(page);
    }
    return !m_pages.isEmpty();
}

QList<BaseDeviceFunctionStepPageView*> DeviceFunctionStepContainer::stepPages() const
{
    QList<BaseDeviceFunctionStepPageView*> pages;
    for (const auto& page : m_pages)
        pages.append(page.data());
    return pages;
}

BaseDeviceFunctionStepPageView* DeviceFunctionStepContainer::currentStepPage() const
{
    if (!m_strategy || m_pages.isEmpty())
        return nullptr;
    const int index = m_strategy->currentIndex();
    if (index < 0 || index >= m_pages.size())
        return nullptr;
    return m_pages.at(index);
}

bool DeviceFunctionStepContainer::switchToPage(int index, bool checkContinue)
{
    return m_strategy ? m_strategy->switchTo(index, checkContinue) : false;
}

void DeviceFunctionStepContainer::propagateDeviceNameToPages(const QString& name)
{
    for (BaseDeviceFunctionStepPageView* page : stepPages()) {
        if (page)
            page->setDeviceName(name);
    }
}

void DeviceFunctionStepContainer::propagateOnlineState()
{
    setUploadDownloadEnabled(true);
    const auto pages = stepPages();
    for (BaseDeviceFunctionStepPageView* page : pages) {
        if (page)
            page->onlineState();
    }
    if (m_strategy && !pages.isEmpty()) {
        const int index = m_strategy->currentIndex();
        if (index >= 0 && index < pages.size() && pages.at(index))
            pages.at(index)->onEnterStep();
    }
}

void DeviceFunctionStepContainer::propagateOfflineState()
{
    setUploadDownloadEnabled(false);
    for (BaseDeviceFunctionStepPageView* page : stepPages()) {
        if (page)
            page->offlineState();
    }
}

void DeviceFunctionStepContainer::loadAllPages()
{
    for (BaseDeviceFunctionStepPageView* page : stepPages()) {
        if (page)
            page->loadData();
    }
}

void DeviceFunctionStepContainer::setUploadDownloadEnabled(bool enabled)
{
    if (m_strategy)
        m_strategy->setUploadDownloadEnabled(enabled);
}

void DeviceFunctionStepContainer::initNavigationLanguageText()
{
    if (m_strategy)
        m_strategy->initNavigationLanguageText();
}

} // namespace ZELStudio

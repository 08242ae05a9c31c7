#include "stepmodulefunctionview.h"

#include "basedevicefunctionsteppageview.h"
#include "devicefunctionstepcontainer.h"

#include <QVBoxLayout>

namespace ZELStudio {

StepModuleFunctionView::StepModuleFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                                               const SDeviceFunctionModuleLayout& layout, QWidget* parent)
    : DeviceFunctionBaseView(deviceName, hw, parent)
    , m_container(new DeviceFunctionStepContainer(this))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_host = new QWidget(this);
    m_host->setObjectName(QStringLiteral("widgetPageHost"));
    outer->addWidget(m_host);
    m_container->init(this, m_host, layout);
    if (isOnline())
        m_container->propagateOnlineState();
    else
        m_container->propagateOfflineState();
}

void StepModuleFunctionView::loadData()
{
    m_container->loadAllPages();
}

bool StepModuleFunctionView::download()
{
    BaseDeviceFunctionStepPageView* page = m_container->currentStepPage();
    return page ? page->downloadStepData() : false;
}

bool StepModuleFunctionView::upload()
{
    BaseDeviceFunctionStepPageView* page = m_container->currentStepPage();
    return page ? page->uploadStepData(true, false) : false;
}

void StepModuleFunctionView::initLanguageText()
{
    m_container->initNavigationLanguageText();
    for (BaseDeviceFunctionStepPageView* page : m_container->stepPages()) {
        if (page)
            page->initLanguageText();
    }
}

void StepModuleFunctionView::onlineState()
{
    m_container->propagateOnlineState();
}

void StepModuleFunctionView::offlineState()
{
    m_container->propagateOfflineState();
}

void StepModuleFunctionView::setDeviceName(const QString& name)
{
    DeviceFunctionBaseView::setDeviceName(name);
    m_container->propagateDeviceNameToPages(name);
}

} // namespace ZELStudio

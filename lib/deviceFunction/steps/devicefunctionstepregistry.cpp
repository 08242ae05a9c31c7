#include "devicefunctionstepregistry.h"

#include "basedevicefunctionsteppageview.h"

namespace ZELStudio {

DeviceFunctionStepRegistry& DeviceFunctionStepRegistry::instance()
{
    static DeviceFunctionStepRegistry registry;
    return registry;
}

void DeviceFunctionStepRegistry::registerStep(const SDeviceFunctionStepDescriptor& descriptor)
{
    if (descriptor.id.isEmpty() || !descriptor.creator)
        return;
    m_steps.insert(descriptor.id, descriptor);
}

bool DeviceFunctionStepRegistry::contains(const QString& id) const
{
    return m_steps.contains(id);
}

SDeviceFunctionStepDescriptor DeviceFunctionStepRegistry::descriptor(const QString& id) const
{
    return m_steps.value(id);
}

BaseDeviceFunctionStepPageView* DeviceFunctionStepRegistry::create(const QString& id, QWidget* parent) const
{
    const auto it = m_steps.constFind(id);
    if (it == m_steps.constEnd())
        return nullptr;
    const SDeviceFunctionStepDescriptor descriptor = it.value();
    if (!descriptor.enabled || !descriptor.creator)
        return nullptr;
    BaseDeviceFunctionStepPageView* page = descriptor.creator(parent);
    if (!page)
        return nullptr;
    page->setStepId(descriptor.id);
    if (!descriptor.title.isEmpty())
        page->setStepText(descriptor.title);
    return page;
}

} // namespace ZELStudio

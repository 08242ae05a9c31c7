#include "loopfactory.h"

#include "descriptionaccess.h"
#include "hardwareconfiguration.h"
#include "postionloopviewer.h"
#include "velocityloopviewer.h"

namespace ZELStudio {

BaseWizardViewer* ServoK720TLoop::buildLoopView(const QString& page)
{
    if (DescriptionAccess::sameName(page, QStringLiteral("VelocityLoop")))
        return new VelocityLoopViewer();
    if (DescriptionAccess::sameName(page, QStringLiteral("PostionLoop")))
        return new PostionLoopViewer();
    return nullptr;
}

std::shared_ptr<DeviceLoop> LoopFactory::createLoop(const QString& model) const
{
    if (DescriptionAccess::sameName(model, QStringLiteral("K720T")))
        return std::make_shared<ServoK720TLoop>();
    return nullptr;
}

BaseWizardViewer* BaseWizardViewer::getViewer(const QString& deviceName, const QString& pageName)
{
    const auto configuration = DescriptionAccess::deviceDescription(deviceName);
    if (!configuration)
        return nullptr;
    const auto loop = LoopFactory().createLoop(configuration->device.info.name);
    if (!loop)
        return nullptr;
    BaseWizardViewer* page = loop->buildLoopView(pageName);
    if (!page)
        return nullptr;
    page->setDeviceName(deviceName);
    page->setName(pageName);
    page->loadData(configuration);
    return page;
}

} // namespace ZELStudio

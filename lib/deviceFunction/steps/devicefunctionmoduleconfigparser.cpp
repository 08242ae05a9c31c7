#include "devicefunctionmoduleconfigparser.h"

#include "xmlbounds.h"

#include "devicefunctionstepregistry.h"
#include "hardwareconfiguration.h"
#include "navigationstrategyutils.h"

#include <QDomDocument>
#include <QFile>

namespace ZELStudio {

namespace {

bool parseBoolAttribute(const QDomElement& element, const QString& name, bool fallback)
{
    const QString value = element.attribute(name);
    if (value.isEmpty())
        return fallback;
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || value == QLatin1String("1");
}

EStepNavigationMode parseNavigation(const QString& text)
{
    if (text.compare(QLatin1String("wizard"), Qt::CaseInsensitive) == 0)
        return EStepNavigationMode::Wizard;
    if (text.compare(QLatin1String("sideListTab"), Qt::CaseInsensitive) == 0)
        return EStepNavigationMode::SideListTab;
    if (text.compare(QLatin1String("singlePage"), Qt::CaseInsensitive) == 0)
        return EStepNavigationMode::SinglePage;
    return EStepNavigationMode::Tab;
}

QString attributeOr(const QDomElement& element, const QString& name, const QString& fallback)
{
    return element.hasAttribute(name) ? element.attribute(name) : fallback;
}

} // namespace

QString DeviceFunctionModuleConfigParser::moduleConfigRootTag()
{
    return QStringLiteral("DeviceFunctionModuleConfig");
}

QString DeviceFunctionModuleConfigParser::moduleConfigFileName()
{
    return QStringLiteral("moduleLayout.xml");
}

QString DeviceFunctionModuleConfigParser::moduleConfigFilePath(
    std::shared_ptr<HardwareConfiguration> hardwareConfiguration)
{
    if (!hardwareConfiguration || hardwareConfiguration->devicePath.isEmpty())
        return QString();
    return hardwareConfiguration->devicePath + QLatin1Char('/') + moduleConfigFileName();
}

bool DeviceFunctionModuleConfigParser::parseModuleConfig(const QString& filePath, SDeviceFunctionModuleLayout& layout,
                                                         const QString& moduleKey)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The file lies in the device's folder, which the user may have been
    // handed: nesting beyond any real layout is refused.
    QDomDocument document;
    if (!XmlBounds::loadDocument(document, file.readAll(), false, nullptr))
        return false;
    file.close();
    const QDomElement root = document.documentElement();
    if (root.isNull() || root.tagName().compare(moduleConfigRootTag(), Qt::CaseInsensitive) != 0)
        return false;
    if (!moduleKey.isEmpty()) {
        const QString module = root.attribute(QStringLiteral("module"));
        if (module.isEmpty() || module.compare(moduleKey, Qt::CaseInsensitive) != 0)
            return false;
    }

    layout = SDeviceFunctionModuleLayout();
    const QDomElement layoutElement = root.firstChildElement(QStringLiteral("Layout"));
    if (layoutElement.isNull())
        return false;
    layout.navigationMode = parseNavigation(attributeOr(layoutElement, QStringLiteral("navigation"), QStringLiteral("tab")));
    layout.enforceSequential = parseBoolAttribute(layoutElement, QStringLiteral("enforceSequential"), false);
    layout.showStepIndicator = parseBoolAttribute(layoutElement, QStringLiteral("showStepIndicator"), false);
    layout.showPrevNextButtons = parseBoolAttribute(layoutElement, QStringLiteral("showPrevNextButtons"), false);
    layout.showUploadButton = parseBoolAttribute(layoutElement, QStringLiteral("showUploadButton"), true);
    layout.showDownloadButton = parseBoolAttribute(layoutElement, QStringLiteral("showDownloadButton"), false);
    layout.tabPosition = NavigationStrategyUtils::parseTabPosition(
        attributeOr(layoutElement, QStringLiteral("tabPosition"), QStringLiteral("north")));
    layout.sideListMinWidth =
        attributeOr(layoutElement, QStringLiteral("sideListMinWidth"), QStringLiteral("150")).toInt(nullptr, 10);
    layout.footerButtonAlignment = NavigationStrategyUtils::parseFooterButtonAlignment(
        attributeOr(layoutElement, QStringLiteral("footerButtonAlignment"), QStringLiteral("center")));
    layout.stepIndicatorAlignment = NavigationStrategyUtils::parseFooterButtonAlignment(
        attributeOr(layoutElement, QStringLiteral("stepIndicatorAlignment"), QStringLiteral("left")));

    const QDomElement steps = root.firstChildElement(QStringLiteral("Steps"));
    if (steps.isNull())
        return false;
    const DeviceFunctionStepRegistry& registry = DeviceFunctionStepRegistry::instance();
    for (QDomElement step = steps.firstChildElement(QStringLiteral("Step")); !step.isNull();
         step = step.nextSiblingElement(QStringLiteral("Step"))) {
        const QString id = step.attribute(QStringLiteral("id"));
        if (!registry.contains(id))
            continue;
        layout.stepIds.append(id);
        const QString title = step.attribute(QStringLiteral("title"));
        if (!title.isEmpty())
            layout.stepTitles.insert(id, title);
    }
    if (layout.navigationMode == EStepNavigationMode::SinglePage) {
        while (layout.stepIds.size() > 1)
            layout.stepIds.removeLast();
    }
    return !layout.stepIds.isEmpty();
}

} // namespace ZELStudio

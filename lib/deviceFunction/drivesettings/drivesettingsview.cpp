#include "drivesettingsview.h"

#include "devicelistmanager.h"
#include "projectfunctiondescription.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "toastTipWidget.h"

namespace ZELStudio {

DriveSettingsView::DriveSettingsView(std::shared_ptr<HardwareConfiguration> function, QWidget* parent)
    : QWidget(parent)
    , DeviceFunctionBase(std::move(function))
{
}

DriveSettingsView::~DriveSettingsView() = default;

std::shared_ptr<HardwareConfiguration> DriveSettingsView::versionZeroFunction(const QString& deviceName,
                                                                             const QString& type, const QString& id,
                                                                             const QString& version)
{
    auto function = projectFunctionDescription(deviceName, type, id, version);
    if (!function || version.isEmpty() || version.toInt(nullptr, 10) != 0)
        return nullptr;
    return function;
}

void DriveSettingsView::takeTreeNode(std::shared_ptr<HardwareConfiguration> device, const Connector& connector)
{
    setTreeNodeIsShow(connector.strexplicit.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    const QString key = connector.slotData->slotName;
    if (!key.isEmpty())
        setTreeNodeShowText(QSingleton<ZELParserManager>::getInstance()->getLanguageString(device, key, key));
}

void DriveSettingsView::showTip(bool success, const QString& text)
{
    ToastTipWidget::showTip(this, text, success, 1000);
}

} // namespace ZELStudio

#include "devicepagefactories.h"

#include "base/projecttreenodeinfo.h"
#include "baseparametertableview.h"
#include "basewizardviewer.h"
#include "base/qsingleton.h"
#include "store/zelparsermanager.h"
#include "wizardwidget.h"

#include <QWidget>

namespace ZELStudio {

std::function<QWidget*(QWidget*, const QString&, int)> DevicePageFactories::treePage;
std::function<QWidget*(QWidget*, const QString&, int, std::shared_ptr<HardwareConfiguration>)>
    DevicePageFactories::drivePage;

void DevicePageFactories::reset()
{
    treePage = [](QWidget* tree, const QString& device, int kind) -> QWidget* {
        if (kind == ConfigurationWizardNode) {
            // The quick-setup wizard walks the steps the description lists.
            auto* wizard = new WizardWidget(device, tree);
            ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
            if (const auto main = store->getMainConfiguration(device))
                wizard->setGroupsVect(store->getEnumBaseProp(main, QStringLiteral("WizardStep")));
            return wizard;
        }
        auto* page = new QWidget(tree);
        page->setObjectName(device + QLatin1Char('/') + QString::number(kind));
        return page;
    };
    drivePage = [](QWidget* tree, const QString& device, int kind,
                   std::shared_ptr<HardwareConfiguration> main) -> QWidget* {
        switch (kind) {
        case ParameterTableNode:
            return BaseParameterTableView::getParameterTableView(device, main, tree);
        case VelocityLoopNode:
            return BaseWizardViewer::getViewer(device, QStringLiteral("VelocityLoop"));
        case PositionLoopNode:
            return BaseWizardViewer::getViewer(device, QStringLiteral("PostionLoop"));
        default:
            // The trace view, the second family's installation wizard,
            // mechanical analysis and jog pages come from their areas.
            return nullptr;
        }
    };
}

namespace {
const bool kDefaultsInstalled = (DevicePageFactories::reset(), true);
}

} // namespace ZELStudio

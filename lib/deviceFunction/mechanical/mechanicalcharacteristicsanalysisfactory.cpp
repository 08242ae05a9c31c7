#include "mechanicalcharacteristicsanalysisfactory.h"

#include "basemechanicalcharacteristicsanalysisview.h"
#include "connector.h"
#include "devicelistmanager.h"
#include "mechanicalcharacteristicsanalysisfunctionview.h"
#include "mechanicalcharacteristicsanalysisfunctionview1.h"
#include "mechanicalcharacteristicsanalysisfunctionview2.h"
#include "projectfunctiondescription.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

namespace ZELStudio {

BaseMechanicalCharacteristicsAnalysisView*
MechanicalCharacteristicsAnalysisFactory::createMechanicalCharacteristicsAnalysisFunctionView(
    const QString& deviceName, const QString& type, const QString& id, const QString& version, QWidget* parent)
{
    const std::shared_ptr<HardwareConfiguration> description =
        projectFunctionDescription(deviceName, type, id, version);
    if (!description || version.isEmpty())
        return nullptr;
    // Text that is not a number counts as version 0.
    switch (version.toInt(nullptr, 10)) {
    case 0:
        return new MechanicalCharacteristicsAnalysisFunctionView(deviceName, description, parent);
    case 1:
        return new MechanicalCharacteristicsAnalysisFunctionView1(deviceName, description, parent);
    case 2:
        return new MechanicalCharacteristicsAnalysisFunctionView2(deviceName, description, parent);
    default:
        return nullptr;
    }
}

BaseMechanicalCharacteristicsAnalysisView* BaseMechanicalCharacteristicsAnalysisView::
    getMechanicalCharacteristicsAnalysisFunctionView(const QString& deviceName,
                                                     std::shared_ptr<HardwareConfiguration> hardware,
                                                     std::shared_ptr<Connector> connector, QWidget* parent)
{
    if (!hardware || !connector || !connector->slotData)
        return nullptr;
    if (connector->moduleType != QString::number(kFunctionId))
        return nullptr;
    const SlotStructure& slot = *connector->slotData;
    BaseMechanicalCharacteristicsAnalysisView* view =
        MechanicalCharacteristicsAnalysisFactory::createMechanicalCharacteristicsAnalysisFunctionView(
            deviceName, slot.type, slot.id, slot.version, parent);
    if (!view)
        return nullptr;
    view->setTreeNodeIsShow(connector->strexplicit.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    if (!slot.slotName.isEmpty()) {
        view->setTreeNodeShowText(
            QSingleton<ZELParserManager>::getInstance()->getLanguageString(hardware, slot.slotName, slot.slotName));
    }
    view->initLanguageText();
    view->loadData();
    return view;
}

} // namespace ZELStudio

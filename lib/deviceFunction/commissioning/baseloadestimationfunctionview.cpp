#include "baseloadestimationfunctionview.h"

#include "qsingleton.h"
#include "store/zelparsermanager.h"

namespace ZELStudio {

bool BaseLoadEstimationFunctionView::enableLoadEstimation(int value)
{
    const CustomDataDesc item = QSingleton<ZELParserManager>::getInstance()->getStructItemCustomData(
        getHardwareConfiguration(), QStringLiteral("ParameterFunctionStruct"), QStringLiteral("StartLoadEstimation"));
    return writeStartItem(item, QStringLiteral("StartLoadEstimation"), value);
}

} // namespace ZELStudio

#include "crossreferenceinfo.h"

void CrossReferenceInfo::registerMetaType()
{
    static const int id = qRegisterMetaType<CrossReferenceInfo>("SCrossReferenceInfo");
    Q_UNUSED(id)
}

#include "parser/customimportexportinfo.h"

namespace ZELStudio {

void CustomImportExportInfo::addPou(std::shared_ptr<Pou> pou)
{
    if (pou)
        pous.push_back(std::move(pou));
}

void CustomImportExportInfo::addCustomDataType(std::shared_ptr<CustomDataTypeList> type)
{
    if (type)
        customDataTypes.push_back(std::move(type));
}

} // namespace ZELStudio

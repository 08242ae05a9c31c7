#pragma once

// The content of one POU/data-type export file: the POUs and data types a
// user chose in the project tree, in the order chosen. The tree's export
// command fills one and hands it to XmlParser::save; its import command
// has XmlParser::parse fill one and moves the objects into the device.

#include "pou.h"
#include "variablelists.h"

#include <memory>
#include <vector>

namespace ZELStudio {

class CustomImportExportInfo
{
public:
    void addPou(std::shared_ptr<Pou> pou);
    void addCustomDataType(std::shared_ptr<CustomDataTypeList> type);
    // Neither a POU nor a data type.
    bool isEmpty() const { return pous.empty() && customDataTypes.empty(); }

    std::vector<std::shared_ptr<Pou>> pous;
    std::vector<std::shared_ptr<CustomDataTypeList>> customDataTypes;
};

} // namespace ZELStudio

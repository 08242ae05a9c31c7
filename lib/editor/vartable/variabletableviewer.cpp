#include "variabletableviewer.h"

#include "iectables.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "variablelists.h"

#include <QSet>

namespace ZELEditor {

namespace {

bool holdsFunctionBlock(const QString& type, const std::function<bool(const QString&)>& isFunctionBlock,
                        const QString& device, QSet<QString>& path)
{
    const QString upper = type.toUpper();
    if (ZELStudio::STRINGTODATATYPE.count(upper.toStdString()))
        return false;
    if (isFunctionBlock(upper))
        return true;
    const auto dataType =
        ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->getCustomDataType(device, type);
    if (!dataType || dataType->customDataType != ZELStudio::CustomStructType || path.contains(upper))
        return false;
    path.insert(upper);
    for (const auto& member : dataType->variables) {
        if (!member)
            continue;
        const QString memberType = member->dimensions.empty() ? member->type : member->arrayBaseType;
        if (holdsFunctionBlock(memberType, isFunctionBlock, device, path))
            return true;
    }
    path.remove(upper);
    return false;
}

} // namespace

bool VariableTableViewer::hasFunctionBlock(const QString& type, const QList<LibManager::Attr>& functionBlocks,
                                           const QString& device)
{
    QSet<QString> names;
    for (const LibManager::Attr& entry : functionBlocks)
        names.insert(entry.name.toUpper());
    return hasFunctionBlock(type, [&names](const QString& upper) { return names.contains(upper); }, device);
}

bool VariableTableViewer::hasFunctionBlock(const QString& type,
                                           const std::function<bool(const QString&)>& isFunctionBlock,
                                           const QString& device)
{
    QSet<QString> path;
    return holdsFunctionBlock(type, isFunctionBlock, device, path);
}

} // namespace ZELEditor

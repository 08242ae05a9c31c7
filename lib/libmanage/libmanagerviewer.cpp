#include "libmanagerviewer.h"

namespace ZELLibManage {

LibManagerViewer::LibManagerViewer(QWidget* parent)
    : QWidget(parent)
{
}

void LibManagerViewer::setEntries(const QVector<LibManager::LibTypeData>& entries)
{
    m_entries = entries;
}

LibManager::LibTypeData LibManagerViewer::getFunctionDataByName(const QString& name) const
{
    if (name.isEmpty())
        return {};
    if (name.compare(QLatin1String("execute"), Qt::CaseInsensitive) == 0)
        return makeLibTypeDataForExecuteBlock();
    const QString wanted = name.toUpper();
    LibManager::LibTypeData found;
    for (const auto& entry : m_entries) {
        if (entry.funcName.toUpper() == wanted)
            found = entry;
    }
    return found;
}

LibManager::LibTypeData LibManagerViewer::getFunctionBlock(const QString& name) const
{
    for (const auto& entry : m_entries) {
        if (entry.funcName.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

LibManager::LibTypeData LibManagerViewer::makeLibTypeDataForExecuteBlock()
{
    LibManager::LibTypeData entry;
    entry.funcType = QStringLiteral("function");
    entry.funcName = QStringLiteral("EXECUTE");
    entry.funcDetailsData.append({QStringLiteral("Input"), QString(), QStringLiteral("EN"), QStringLiteral("BOOL"),
                                  QStringLiteral("none")});
    entry.funcDetailsData.append({QStringLiteral("Output"), QString(), QStringLiteral("ENO"), QStringLiteral("BOOL"),
                                  QStringLiteral("none")});
    return entry;
}

// --- Asked by the LD/FBD block drawing ---

bool LibManagerViewer::isValidFunctionBlockName(const QString& name) const
{
    return !getFunctionDataByName(name).funcName.isEmpty();
}

} // namespace ZELLibManage

#include "liblookups.h"

#include "apppaths.h"

#include <QFile>

namespace ZELLibManage {

namespace {

const QString GenericConversion = QStringLiteral("???_TO_???");

LibManager::LibFuncDetailsData pin(const char* declare, const char* name)
{
    return LibManager::LibFuncDetailsData(QLatin1String(declare), QString(), QLatin1String(name),
                                          QStringLiteral("BOOL"), QStringLiteral("none"));
}

} // namespace

LibLookups::LibLookups()
    : m_manager(std::make_unique<LibManager>())
{
}

LibLookups::~LibLookups() = default;

LibManager::LibTypeData LibLookups::getFunctionDataByName(const QString& name) const
{
    if (name.isEmpty())
        return {};
    if (name.compare(QLatin1String("execute"), Qt::CaseInsensitive) == 0)
        return makeLibTypeDataForExecuteBlock();
    const QString wanted = name.toUpper();
    // The first match within a group; a later group's match replaces it.
    LibManager::LibTypeData found;
    bool any = false;
    int matchedGroup = -1;
    forEachEntry([&](int group, const LibManager::LibTypeData& entry) {
        if (group != matchedGroup && entry.funcName.toUpper() == wanted) {
            found = entry;
            matchedGroup = group;
            any = true;
        }
        return true;
    });
    if (any)
        return found;
    if (m_transFunctionNames.contains(name, Qt::CaseInsensitive))
        return makeLibTypeDataForTransFunctionInBaseType(name);
    if (wanted.split(QStringLiteral("_TO_")).size() == 2 && wanted != GenericConversion)
        return getFunctionDataByName(GenericConversion);
    return {};
}

LibManager::LibTypeData LibLookups::getFunctionBlock(const QString& name) const
{
    LibManager::LibTypeData found;
    forEachEntry([&](int, const LibManager::LibTypeData& entry) {
        if (entry.funcName.compare(name, Qt::CaseInsensitive) != 0)
            return true;
        found = entry;
        return false;
    });
    return found;
}

ZELStudio::LibraryBlock LibLookups::libraryBlock(const QString& name) const
{
    const LibManager::LibTypeData entry = getFunctionBlock(name);
    ZELStudio::LibraryBlock block;
    block.kind = entry.funcType;
    block.name = entry.funcName;
    for (const auto& pin : entry.funcDetailsData)
        block.pins.append({pin.declare, pin.paragram, pin.type});
    return block;
}

bool LibLookups::isLibraryType(const QString& typeName) const
{
    if (typeName.isEmpty())
        return false;
    const auto entry = getFunctionDataByName(typeName);
    return !entry.funcName.isEmpty() && entry.funcName.toUpper() == typeName.toUpper();
}

bool LibLookups::isValidFunctionBlockName(const QString& name) const
{
    bool known = false;
    forEachEntry([&](int, const LibManager::LibTypeData& entry) {
        known = entry.funcName.compare(name, Qt::CaseInsensitive) == 0;
        return !known;
    });
    return known || m_transFunctionNames.contains(name, Qt::CaseInsensitive);
}

bool LibLookups::isExternImportLib(const QString& name, LibManager::LibTypeData& data) const
{
    for (const LibManager::LibType& lib : m_manager->importedLibs()) {
        for (const LibManager::LibTypeData& entry : lib.libTypeData) {
            if (entry.funcName.compare(name, Qt::CaseInsensitive) == 0) {
                data = entry;
                return true;
            }
        }
    }
    return false;
}

QSet<QString> LibLookups::getExistFuncNames() const
{
    QSet<QString> names;
    forEachEntry([&](int, const LibManager::LibTypeData& entry) {
        names.insert(entry.funcName.toUpper());
        return true;
    });
    return names;
}

QStringList LibLookups::getDefaultLibNameList() const
{
    QStringList names;
    for (const QList<LibManager::LibType>* list : {&m_manager->defaultLibs(), &m_manager->importedLibs()}) {
        for (const LibManager::LibType& group : *list) {
            for (const LibManager::LibTypeData& entry : group.libTypeData)
                names.append(entry.funcName);
        }
    }
    return names;
}

LibManager::LibTypeData LibLookups::makeLibTypeDataForExecuteBlock()
{
    LibManager::LibTypeData entry;
    entry.funcType = QStringLiteral("function");
    entry.funcName = QStringLiteral("EXECUTE");
    entry.funcDetailsData.append(pin("Input", "EN"));
    entry.funcDetailsData.append(pin("Output", "ENO"));
    return entry;
}

LibManager::LibTypeData LibLookups::makeLibTypeDataForTransFunctionInBaseType(const QString& name) const
{
    LibManager::LibTypeData entry = getFunctionBlock(GenericConversion);
    entry.funcName = name.toUpper();
    return entry;
}

void LibLookups::fillTransFunctionNameList()
{
    m_transFunctionNames.clear();
    const QString path = ZELStudio::AppPaths::findDataFile(transFunctionListFile());
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        const int nul = line.indexOf('\0');
        if (nul >= 0)
            line.truncate(nul);
        const QString name = QString::fromLatin1(line).trimmed();
        if (name.isEmpty() || name.startsWith(QLatin1Char('#')))
            continue;
        m_transFunctionNames.append(name);
    }
}

void LibLookups::appendFunctionStr(QString& text, LibManager::LibTypeData entry)
{
    const bool function = entry.funcType == QLatin1String("function");
    QVector<LibManager::LibFuncDetailsData> inputs;
    QVector<LibManager::LibFuncDetailsData> outputs;
    for (const LibManager::LibFuncDetailsData& pin : entry.funcDetailsData) {
        if (pin.paragram == QLatin1String("EN") || pin.paragram == QLatin1String("ENO")
            || (function && pin.paragram == QLatin1String("OUT")))
            continue;
        if (pin.declare == QLatin1String("Input") || pin.declare == QLatin1String("InOut"))
            inputs.append(pin);
        else if (pin.declare == QLatin1String("Output"))
            outputs.append(pin);
    }
    text += QLatin1Char('(');
    for (const LibManager::LibFuncDetailsData& input : inputs) {
        if (input.paragram != inputs.first().paragram)
            text += QLatin1Char('\t');
        text += input.paragram + QStringLiteral(" := ,\n");
    }
    for (const LibManager::LibFuncDetailsData& output : outputs)
        text += QLatin1Char('\t') + output.paragram + QStringLiteral(" => ,\n");
    text = text.trimmed();
    if (!entry.funcDetailsData.isEmpty() && !text.endsWith(QLatin1Char('(')))
        text.chop(1);
    text += QStringLiteral(" );\n");
}

} // namespace ZELLibManage

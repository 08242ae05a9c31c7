#include "variablemanager.h"

#include "debugger/debugmanager.h"
#include "debugger/debugmodule.h"
#include "debugger/debugsolution.h"
#include "onlinenames.h"
#include "qsingleton.h"

namespace ZELEditor {

QHash<QString, QHash<QString, VariableManager*>> VariableManager::sm_hashGlobalManager;

namespace {

ZELStudio::DebugManager* debugManager()
{
    return ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance();
}

} // namespace

VariableManager::VariableManager(QObject* parent, const QList<ZELStudio::VarAttribute>& list)
    : QObject(parent)
    , m_listVar(list)
{
}

VariableManager::~VariableManager()
{
    // The registry holds plain pointers; a window that forgot to remove its
    // list must not leave a dangling one behind.
    forgetManager(this);
}

bool VariableManager::sameDeclarations(const QList<ZELStudio::VarAttribute>& a,
                                       const QList<ZELStudio::VarAttribute>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!a.at(i).sameDeclaration(b.at(i)))
            return false;
    }
    return true;
}

void VariableManager::setListVar(const QList<ZELStudio::VarAttribute>& list)
{
    if (list.isSharedWith(m_listVar) || sameDeclarations(list, m_listVar))
        return;
    m_listPrevious = m_listVar;
    m_listVar = list;
    emit varChanged();
}

void VariableManager::setErrorText(const QString& text)
{
    if (m_hasError)
        m_errorText += text;
    else
        m_errorText = text;
}

// ------------------------------------------------------------ online values

bool VariableManager::findRecord(const QString& name, ZELStudio::VariableInfo& record)
{
    const auto solution = debugManager()->getDebugSolution(debugManager()->getCurDeviceName());
    if (!solution)
        return false;
    const ZELStudio::VariableInfo* found = solution->getOneVarInfo(name.toStdString());
    if (!found)
        return false;
    record = *found;
    return true;
}

bool VariableManager::findOnlineRecord(const QString& pou, const QString& var, ZELStudio::VariableInfo& record)
{
    return findRecord(pou + QLatin1Char('.') + var, record) || findRecord(OnlineNames::globalFallback(var), record);
}

QString VariableManager::valueText(const ZELStudio::VariableInfo& record) const
{
    return debugManager()->getDebugModule()->getValue(record, m_showMode);
}

QString VariableManager::getCurrentVarValue(const QString& pou, const QString& var)
{
    const auto cached = m_varValues.constFind(var);
    if (cached != m_varValues.cend())
        return *cached;
    ZELStudio::VariableInfo record;
    if (findRecord(pou + QLatin1Char('.') + var, record)) {
        const QString value = valueText(record);
        m_varValues.insert(var, value);
        return value;
    }
    // A global variable: cached under the name the debugger knows it by.
    const QString global = OnlineNames::isGlobalName(var) ? var : OnlineNames::globalPrefixed(var);
    if (global != var) {
        const auto globalCached = m_varValues.constFind(global);
        if (globalCached != m_varValues.cend())
            return *globalCached;
    }
    if (findRecord(OnlineNames::globalFallback(var), record)) {
        const QString value = valueText(record);
        m_varValues.insert(global, value);
        return value;
    }
    return QString();
}

QString VariableManager::getVarValue(const QString& name) const
{
    const auto found = m_varValues.constFind(name);
    if (found != m_varValues.cend())
        return *found;
    return m_varValues.value(OnlineNames::globalPrefixed(name));
}

void VariableManager::setVarPreparedValue(const QString& pou, const QString& var, const QString& value, int tag,
                                          bool bit)
{
    debugManager()->getDebugModule()->setPreparedValue(m_deviceName, pou.toUpper(), var.toUpper(), value, tag, bit,
                                                       m_showMode);
}

std::pair<QString, int> VariableManager::getVarPreparedValue(const QString& pou, const QString& var) const
{
    const QString key = OnlineNames::isGlobalName(var) ? OnlineNames::key(OnlineNames::globalScope(), var)
                                                       : OnlineNames::key(pou, var);
    return debugManager()->getDebugModule()->getPreparedValue(m_deviceName, key);
}

void VariableManager::clearVarPreparedValue()
{
    debugManager()->getDebugModule()->clearVarPreparedValue(m_deviceName);
}

bool VariableManager::isSMVariable(const QString& pou, const QString& var) const
{
    ZELStudio::VariableInfo record;
    return findOnlineRecord(pou, var, record) && record.areaCode == 4;
}

ZELStudio::VariableInfo VariableManager::getVarForWrite(const QString& pou, const std::string& path) const
{
    ZELStudio::VariableInfo record;
    if (!findRecord(pou.toUpper() + QLatin1Char('.') + QString::fromStdString(path), record))
        return ZELStudio::VariableInfo();
    return record;
}

// ----------------------------------------------------------------- registry

void VariableManager::insertGlobalManagerHash(const QString& device, const QString& list, VariableManager* manager)
{
    sm_hashGlobalManager[device].insert(list, manager);
}

void VariableManager::removeGlobalManagerHash(const QString& device, const QString& list)
{
    sm_hashGlobalManager[device].remove(list);
}

QHash<QString, VariableManager*> VariableManager::getGlobalManagerHash(const QString& device)
{
    return sm_hashGlobalManager.value(device);
}

VariableManager* VariableManager::getGlobalManagerHash(const QString& device, const QString& list)
{
    return sm_hashGlobalManager.value(device).value(list, nullptr);
}

void VariableManager::forgetManager(VariableManager* manager)
{
    for (auto device = sm_hashGlobalManager.begin(); device != sm_hashGlobalManager.end(); ++device) {
        for (auto entry = device->begin(); entry != device->end();) {
            if (entry.value() == manager)
                entry = device->erase(entry);
            else
                ++entry;
        }
    }
}

} // namespace ZELEditor

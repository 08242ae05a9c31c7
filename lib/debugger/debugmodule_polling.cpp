// Variable polling: the variables the shown views use, read in batches of
// bounded reply size every 200 ms.

#include "debugmodule.h"

#include "debugframes.h"
#include "debugmanager.h"
#include "debugsolution.h"
#include "log.h"
#include "qsingleton.h"

#include <QWidget>

#include <algorithm>

namespace ZELDebugger {

using TarselMonitor::DeviceBase;
using ZELStudio::VariableInfo;

namespace {

bool isBitVariable(const VariableInfo* v)
{
    return v->typeCode == 0 && v->areaCode >= 1 && v->areaCode <= 4 && v->bitMask != 0;
}

} // namespace

void DebugModule::insertShowWidget(QWidget* widget)
{
    if (widget)
        m_shownWidgets.insert(widget, widget);
}

void DebugModule::removeShowWidget(QWidget* widget)
{
    m_shownWidgets.remove(widget);
}

void DebugModule::addOneUsedVar(const QString& name)
{
    if (m_usedVarNames.contains(name))
        return;
    if (!m_pollSolution)
        m_pollSolution = ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->getCurDebugSolution();
    if (!m_pollSolution)
        return;
    if (VariableInfo* info = m_pollSolution->getOneVarInfo(name.toStdString()))
        addOneUsedVar(name, info);
}

void DebugModule::addOneUsedVar(const QString& name, VariableInfo* info)
{
    if (!info || m_usedVarNames.contains(name))
        return;
    insertOneUsedVar(info);
    m_usedVarNames.insert(name, info);
}

void DebugModule::insertOneUsedVar(VariableInfo* v)
{
    if (v->areaCode == 0)
        m_memoryVars.push_back(v);
    else if (isBitVariable(v))
        m_bitVarsByAddress[v->areaCode - 1][uint32_t(v->address)].push_back(v);
    else if (v->areaCode >= 1 && v->areaCode <= 4)
        addToVecVar(m_zoneVars[v->areaCode - 1], v);
}

void DebugModule::addToVecVar(std::vector<VariableInfo*>& list, VariableInfo* v)
{
    const auto place = std::upper_bound(list.begin(), list.end(), v, [](const VariableInfo* a, const VariableInfo* b) {
        return std::make_pair(uint32_t(a->address), a->byteLen) < std::make_pair(uint32_t(b->address), b->byteLen);
    });
    list.insert(place, v);
}

void DebugModule::clearPollingLists()
{
    m_usedVarNames.clear();
    m_memoryVars.clear();
    m_areaVars.clear();
    for (int z = 0; z < 4; ++z) {
        m_bitVarsByAddress[z].clear();
        m_zoneVars[z].clear();
    }
    m_pollSolution.reset();
}

void DebugModule::getAllSendVar()
{
    clearPollingLists(); // the solution is fetched again by the first name looked up
    for (const QPointer<QWidget>& widget : QList<QPointer<QWidget>>(m_shownWidgets.values())) {
        if (!widget)
            continue;
        // The editors, lists and the task monitor register their variables
        // through addOneUsedVar when asked.
        if (widget->metaObject()->indexOfMethod("collectUsedVariables()") >= 0)
            QMetaObject::invokeMethod(widget, "collectUsedVariables", Qt::DirectConnection);
    }
    for (int z = 0; z < 4; ++z) {
        for (const auto& byte : m_bitVarsByAddress[z])
            addToVecVar(m_zoneVars[z], byte.second.front());
    }
    for (int z = 0; z < 4; ++z)
        m_areaVars.insert(m_areaVars.end(), m_zoneVars[z].begin(), m_zoneVars[z].end());
}

std::vector<std::vector<VariableInfo*>> DebugModule::packBatches(const std::vector<VariableInfo*>& list, int header)
{
    std::vector<std::vector<VariableInfo*>> batches;
    std::vector<VariableInfo*> batch;
    int sum = 0;
    for (VariableInfo* v : list) {
        const qint64 cost = qint64(v->byteLen) + header;
        if (cost > DebugFrames::kMaxReadReply) {
            // It fits no batch: leave it out rather than offer it forever.
            const QString name = QString::fromStdString(v->name);
            if (!m_oversizeLogged.contains(name)) {
                m_oversizeLogged.insert(name);
                ZELLogger::writeLogInfo(2, tr("Variable too large, not monitored [%1]").arg(name), false);
            }
            continue;
        }
        if (sum + cost > DebugFrames::kMaxReadReply) {
            batches.push_back(batch);
            batch.clear();
            sum = 0;
        }
        batch.push_back(v);
        sum += int(cost);
    }
    if (!batch.empty())
        batches.push_back(batch);
    return batches;
}

void DebugModule::loopRunVar()
{
    if (!m_pendingReadIds.isEmpty())
        return;
    getAllSendVar();
    const QString device = currentDevice();
    if (deviceKind().compare(QLatin1String("Motion Control"), Qt::CaseInsensitive) == 0) {
        m_areaVars.insert(m_areaVars.end(), m_memoryVars.begin(), m_memoryVars.end());
        m_memoryVars.clear();
    }
    // The lists become exactly what is sent, so that the reply walk never
    // meets a variable that was left out.
    const auto flatten = [](const std::vector<std::vector<VariableInfo*>>& batches) {
        std::vector<VariableInfo*> list;
        for (const auto& batch : batches)
            list.insert(list.end(), batch.begin(), batch.end());
        return list;
    };
    const auto memoryBatches = packBatches(m_memoryVars, 8);
    const auto areaBatches = packBatches(m_areaVars, 9);
    m_memoryVars = flatten(memoryBatches);
    m_areaVars = flatten(areaBatches);
    for (const auto& batch : memoryBatches)
        sendReadNonCon(device, batch);
    for (const auto& batch : areaBatches)
        sendReadDataVar(device, batch);
}

void DebugModule::sendReadNonCon(const QString& device, const std::vector<VariableInfo*>& batch)
{
    const qint64 id = groupAndSend(device, DebugFrames::readMemoryRequest(batch), AppendBehind, false, true);
    if (id >= 0) {
        m_pendingReadIds.insert(id);
        m_requestKeys.insert(id, 0x6532);
    }
}

void DebugModule::sendReadDataVar(const QString& device, const std::vector<VariableInfo*>& batch)
{
    const qint64 id = groupAndSend(device, DebugFrames::readAreaRequest(batch), AppendBehind, false, true);
    if (id >= 0) {
        m_pendingReadIds.insert(id);
        m_requestKeys.insert(id, 0x6502);
    }
}

void DebugModule::releaseRead(qint64 requestId)
{
    m_pendingReadIds.remove(requestId);
}

void DebugModule::parseDataNonCon(const DeviceBase::CommandBaseFrame& reply, qint64 requestId)
{
    releaseRead(requestId);
    const QByteArray& p = reply.data;
    uint32_t count = 0, zone = 0, address = 0, length = 0;
    if (!DebugFrames::readU8(p, 1, count) || count == 0)
        return;
    if (!DebugFrames::readU8(p, 2, zone) || !DebugFrames::readU32(p, 3, address) || !DebugFrames::readU32(p, 7, length)) {
        ZELLogger::writeLogInfo(2, tr("Data area read reply too short [%1]").arg(p.size()), false);
        return;
    }
    size_t n = 0;
    for (; n < m_areaVars.size(); ++n) {
        const VariableInfo* v = m_areaVars[n];
        if (uint32_t(v->address) == address && v->byteLen == length && DebugFrames::wireZone(v->areaCode) == zone)
            break;
    }
    copyItems(m_areaVars, n, count, p, 11, 9, QT_TR_NOOP("数据区读应答过短[%1]"));
}

void DebugModule::copyItems(const std::vector<VariableInfo*>& list, size_t first, uint32_t count,
                            const QByteArray& p, int offset, int header, const char* shortText)
{
    for (size_t i = first; i < list.size() && i < first + count; ++i) {
        VariableInfo* v = list[i];
        if (offset + int(v->byteLen) > p.size()) {
            ZELLogger::writeLogInfo(2, tr(shortText).arg(p.size()), false);
            return;
        }
        if (isBitVariable(v)) {
            // One byte serves every bit variable of that byte.
            const uint8_t byte = uint8_t(p.at(offset));
            for (VariableInfo* w : m_bitVarsByAddress[v->areaCode - 1][uint32_t(v->address)]) {
                if (!w->valueBytes.empty())
                    w->valueBytes[0] = (byte >> (w->bitShift & 7)) & 1;
            }
        } else {
            const size_t bytes = std::min<size_t>(v->byteLen, v->valueBytes.size());
            for (size_t b = 0; b < bytes; ++b)
                v->valueBytes[b] = uint8_t(p.at(offset + int(b)));
        }
        offset += int(v->byteLen) + header;
    }
}

void DebugModule::parseDeviceNonCon(const DeviceBase::CommandBaseFrame& reply, qint64 requestId)
{
    releaseRead(requestId);
    const QByteArray& p = reply.data;
    uint32_t count = 0, address = 0, length = 0;
    if (!DebugFrames::readU8(p, 1, count) || count == 0)
        return;
    if (!DebugFrames::readU32(p, 5, address) || !DebugFrames::readU32(p, 9, length)) {
        ZELLogger::writeLogInfo(2, tr("Memory read reply too short [%1]").arg(p.size()), false);
        return;
    }
    size_t first = 0;
    for (; first < m_memoryVars.size(); ++first) {
        if (uint32_t(m_memoryVars[first]->address) == address && m_memoryVars[first]->byteLen == length)
            break;
    }
    copyItems(m_memoryVars, first, count, p, 13, 8, QT_TR_NOOP("内存读应答过短[%1]"));
}

} // namespace ZELDebugger

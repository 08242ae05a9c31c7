// Run control, breakpoints, the break position and single steps.

#include "debugmodule.h"

#include "debugframes.h"
#include "debugmanager.h"
#include "debugsolution.h"
#include "log.h"
#include "qsingleton.h"

namespace ZELDebugger {

using TarselMonitor::DeviceBase;

namespace {

ZELStudio::DebugManager* manager()
{
    return ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance();
}

} // namespace

void DebugModule::controlProgram(const QString& type)
{
    if (type == tr("Run"))
        programRun();
    else if (type == tr("Stop"))
        programStop();
}

void DebugModule::programRun()
{
    send(DebugFrames::commandRequest(DebugFrames::kControlGroup, DebugFrames::kRun), AppendPrece);
}

void DebugModule::programStop()
{
    send(DebugFrames::commandRequest(DebugFrames::kControlGroup, DebugFrames::kStop), AppendPrece);
}

void DebugModule::debugToDeviceReset(ZELStudio::RESETMODE mode)
{
    send(DebugFrames::resetRequest(uint8_t(mode)), AppendPrece);
}

void DebugModule::breakPointRequests(uint8_t command, const std::vector<ZELStudio::BreakPointInfo>& points)
{
    // One request holds at most 127 addresses; a larger set goes in several.
    std::vector<uint32_t> addresses;
    for (const auto& point : points)
        addresses.push_back(point.address);
    size_t first = 0;
    do {
        const size_t count = std::min<size_t>(DebugFrames::kMaxAddresses, addresses.size() - first);
        send(DebugFrames::breakPointRequest(
                 command, std::vector<uint32_t>(addresses.begin() + long(first), addresses.begin() + long(first + count))),
             AppendPrece);
        first += count;
    } while (first < addresses.size());
}

void DebugModule::addBreakPointTo(const std::vector<ZELStudio::BreakPointInfo>& breakPointVec, bool)
{
    breakPointRequests(DebugFrames::kAddBreak, breakPointVec);
}

void DebugModule::deleteBreakPointFrom(const std::vector<ZELStudio::BreakPointInfo>& breakPointVec, bool)
{
    breakPointRequests(DebugFrames::kDeleteBreak, breakPointVec);
}

void DebugModule::downloadAllBreakPoint()
{
    std::map<uint32_t, ZELStudio::BreakPointInfo> all;
    manager()->getAllBreakPoint(all);
    std::vector<ZELStudio::BreakPointInfo> points;
    for (const auto& entry : all)
        points.push_back(entry.second);
    addBreakPointTo(points, true);
}

void DebugModule::parseBreakPointBack(const DeviceBase::CommandBaseFrame& reply, bool add)
{
    std::vector<ZELStudio::BreakPointInfo> points;
    const auto solution = manager()->getCurDebugSolution();
    uint32_t count = 0;
    DebugFrames::readU8(reply.data, 1, count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t address = 0;
        if (!DebugFrames::readU32(reply.data, 2 + 4 * int(i), address)) {
            ZELLogger::writeLogInfo(2, tr("Breakpoint reply too short [%1]").arg(reply.data.size()), false);
            break;
        }
        ZELStudio::BreakPointInfo info;
        if (solution && solution->getBreakPointInfo(address, info))
            points.push_back(info);
    }
    emit managePointSuccess(points, add);
}

void DebugModule::loopRunBreak()
{
    send(DebugFrames::commandRequest(DebugFrames::kBreakGroup, DebugFrames::kBreakPosition), AppendBehind);
}

void DebugModule::handleBreakAt(uint address)
{
    if (address == m_lastBreakAddress)
        return;
    const auto solution = manager()->getCurDebugSolution();
    if (solution) {
        ZELStudio::BreakPointInfo info;
        if (solution->getBreakPointInfo(address, info))
            emit breakAt(currentDevice(), QString::fromStdString(info.pouName), info.position, info.section);
        else
            emit breakAt(currentDevice(), QString(), 0, 0);
    }
    m_lastBreakAddress = address;
}

void DebugModule::reportPosition(const DeviceBase::CommandBaseFrame& reply)
{
    uint32_t address = 0;
    if (!DebugFrames::readU32(reply.data, 1, address)) {
        ZELLogger::writeLogInfo(2, tr("Breakpoint position reply too short [%1]").arg(reply.data.size()), false);
        return;
    }
    if (address != 0)
        emit printInfoSignals(tr("Break at 0x") + QString::number(address, 16));
    emit breakAtAddress(address);
    handleBreakAt(address);
}

void DebugModule::searchBreakPointToStepOver()
{
    if (m_lastBreakAddress == 0)
        return;
    const auto solution = manager()->getCurDebugSolution();
    if (!solution)
        return;
    std::vector<ZELStudio::BreakPointInfo> next;
    solution->getNextBreakPoints(m_lastBreakAddress, next);
    if (next.empty())
        return;
    if (next.size() > size_t(DebugFrames::kMaxAddresses)) {
        // Each step request resumes the program: a split one would run past
        // the candidates of the later parts.
        ZELLogger::writeLogInfo(2, tr("Too many single-step candidate addresses [%1]").arg(next.size()), false);
        return;
    }
    std::vector<uint32_t> addresses;
    for (const auto& point : next)
        addresses.push_back(point.address);
    send(DebugFrames::stepRequest(addresses), AppendPrece);
    if (m_stepActionHook)
        m_stepActionHook(false);
}

void DebugModule::handleBreakReply(quint16 key, DeviceBase::ErrorType error, const DeviceBase::CommandBaseFrame& reply)
{
    const bool ok = error == DeviceBase::ERR_OK;
    switch (key) {
    case 0x6101:
    case 0x6102: {
        const bool add = key == 0x6101;
        if (ok) {
            parseBreakPointBack(reply, add);
            break;
        }
        emit printInfoSignals(add ? tr("Add breakpoint failed") : tr("Delete breakpoint failed"));
        ZELLogger::writeLogInfo(
            2, (add ? tr("添加断点失败，错误码[%1]") : tr("删除断点失败，错误码[%1]")).arg(int(error)), false);
        break;
    }
    case 0x6104:
        if (!ok)
            ZELLogger::writeLogInfo(2, tr("请求断点停靠位置失败，错误码[%1]").arg(int(error)), false);
        else
            reportPosition(reply);
        break;
    case 0x6105: {
        uint32_t address = 0;
        if (!ok)
            ZELLogger::writeLogInfo(2, tr("单步调试失败，错误码[%1]").arg(int(error)), false);
        else if (DebugFrames::readU32(reply.data, 1, address) && address != 0)
            reportPosition(reply);
        if (m_stepActionHook)
            m_stepActionHook(true);
        break;
    }
    default:
        break;
    }
}

} // namespace ZELDebugger

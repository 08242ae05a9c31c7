#include "plcresource.h"

#include "base/qsingleton.h"
#include "debugger/debugmanager.h"
#include "debugger/debugmodule.h"
#include "plcvalue.h"
#include "statemachine.h"

#include <QDateTime>

namespace TarselMonitor {

namespace {

// One sawtooth for every PLC source of the process.
int g_sawtooth = 0;

} // namespace

PLCResource::PLCResource()
    : m_debugModule(ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->getDebugModule())
{
}

PLCResource::~PLCResource() = default;

bool PLCResource::start()
{
    if (isTriggerScope())
        return true;
    m_startMs = QDateTime::currentMSecsSinceEpoch();
    if (m_simulator) {
        connect(&m_timer, &QTimer::timeout, this, &PLCResource::test, Qt::UniqueConnection);
        m_timer.start(10);
    } else if (m_debugModule) {
        connect(m_debugModule, &ZELDebugger::DebugModule::updateVarInfo, this, &PLCResource::paramValueChanged,
                Qt::UniqueConnection);
    }
    return true;
}

bool PLCResource::stop()
{
    if (isTriggerScope())
        return true;
    if (m_debugModule)
        disconnect(m_debugModule, &ZELDebugger::DebugModule::updateVarInfo, this, &PLCResource::paramValueChanged);
    if (m_timer.isActive()) {
        m_timer.stop();
        disconnect(&m_timer, &QTimer::timeout, this, &PLCResource::test);
    }
    return true;
}

double PLCResource::getValue(const ZELStudio::VariableInfo& info, bool& ok) const
{
    return readPlcValue(info, ok, true);
}

void PLCResource::paramValueChanged()
{
    ZELDebugger::StateMachine* machine = ZELDebugger::StateMachine::sm_pInstance;
    if (machine && machine->getCurrentState() == ZELDebugger::StateMachine::Online)
        emit dataArrived();
}

void PLCResource::test()
{
    const double seconds = double(QDateTime::currentMSecsSinceEpoch() - m_startMs) / 1000.0;
    for (auto it = m_channels.constBegin(); it != m_channels.constEnd(); ++it) {
        const SampleBuffer buffer = m_containers.value(it.key());
        if (!buffer)
            continue;
        buffer->first.append(seconds);
        buffer->second.append(g_sawtooth);
    }
    g_sawtooth = g_sawtooth + 1 > 20 ? 0 : g_sawtooth + 1;
    emit dataArrived();
}

} // namespace TarselMonitor

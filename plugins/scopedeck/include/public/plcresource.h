#pragma once

// The data source of the PLC debug display: a simulator that produces a
// 0...20 sawtooth every 10 ms, or a follower of the PLC debugger's variable
// polling that announces new data on each poll while online.

#include "resource.h"

#include "helpers/variableInfo.h"

#include <QTimer>

namespace ZELDebugger {
class DebugModule;
}

namespace TarselMonitor {

class PLCResource : public Resource
{
    Q_OBJECT
public:
    PLCResource();
    ~PLCResource() override;

    SampleBufferMap getContainerValue() override { return m_containers; }
    void setFrequency(int frequency) override { m_frequency = frequency; }
    int getFrequency() override { return m_frequency; }
    void setSimulator(bool on) override { m_simulator = on; }
    bool isSimulator() const { return m_simulator; }
    // Both always succeed; a trigger scope is neither started nor stopped.
    bool start() override;
    bool stop() override;

    // A variable's value, BOOL read as its whole byte.
    double getValue(const ZELStudio::VariableInfo& info, bool& ok) const;

public slots:
    void paramValueChanged();
    void test();

private:
    ZELDebugger::DebugModule* m_debugModule;
    qint64 m_startMs = 0;
    QTimer m_timer;
    bool m_simulator = false;
    int m_frequency = 2;
};

} // namespace TarselMonitor

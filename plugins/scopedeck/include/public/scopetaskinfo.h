#pragma once

// The settings of one PLC trace task as the oscilloscope hands them to its
// live source: whether it records, its name, the PLC task whose cycle it
// samples in, every how many cycles it samples (1 to 9999) and its mode
// (0 continuous, 1 trigger).

#include <QMetaType>
#include <QString>

namespace TarselMonitor {

struct ScopeTaskInfo
{
    bool enable = false;
    QString name;
    QString plcTaskName;
    int interval = 1;
    int mode = 0;
};

} // namespace TarselMonitor

Q_DECLARE_METATYPE(TarselMonitor::ScopeTaskInfo)

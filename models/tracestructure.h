#pragma once

// The project's PLC trace settings: for one device, the trace tasks with
// the channels they record.

#include "scopetracerecords.h"

#include <QDataStream>
#include <QList>
#include <QString>

namespace ZELStudio {

class TraceStructure
{
public:
    void setDeviceName(const QString& name) { deviceName = name; }
    // Replaces the list; taskCount stays as it was.
    void setTaskList(const QList<TraceTask>& tasks) { taskList = tasks; }
    QList<TraceTask> getTaskList() const { return taskList; }

    QString deviceName;
    int taskCount = 0;
    QList<TraceTask> taskList;
};

QDataStream& operator<<(QDataStream& stream, const TraceStructure& trace);
QDataStream& operator>>(QDataStream& stream, TraceStructure& trace);

} // namespace ZELStudio

#pragma once

// One upload of the tuned-parameter lists, split so that the worker thread
// never touches the window's parameter cache or the project store's
// unsynchronised data.
//
// On the GUI thread, prepare() picks the lists, clears the asked values in
// the window's cache (so that a list that fails to read stays empty, not
// stale), and takes a detached copy of the description with the transfer
// items of every list. run() reads the lists into that copy on the worker,
// one list after the other, through a parameter channel of its own. Back
// on the GUI thread, apply() copies the values of the lists that were read
// into the window's cache.

#include "deviceparsemanage.h"
#include "parameteriteminfo.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

namespace ZELStudio {

class DeviceFunctionBase;
class Parameter;

class AutoTuneParameterUploadJob
{
public:
    using Items = QMap<QString, TarselMonitor::ParameterItemInfo>;

    // Called on the worker before each list (true stops) and after each
    // list that was read or failed (its 1-based number).
    using StopCheck = std::function<bool()>;
    using Progress = std::function<void(int done, int total)>;

    // GUI thread. Lists of the description whose type starts with one of
    // the type names, in the order of the names as the set gives them.
    static std::shared_ptr<AutoTuneParameterUploadJob> prepare(DeviceFunctionBase& source,
                                                                const QSet<QString>& typeNames,
                                                                const QSet<QString>& identifiers);

    // Worker thread.
    void run(const StopCheck& stop, const Progress& progress);

    // GUI thread, after run() returned: the values of every list that was
    // read go into the source's cache.
    void apply(DeviceFunctionBase& source) const;

    int listCount() const { return m_lists.size(); }
    int listsRead() const;
    // Set by the GUI thread while it waits; the worker stops when false.
    std::atomic<bool> online{true};

private:
    struct List {
        std::shared_ptr<Parameter> source;   // the window's, GUI thread only
        std::shared_ptr<Parameter> copy;     // the worker's
        Items items;
        bool read = false;
    };

    std::unique_ptr<DeviceParseManage> m_copy;
    QVector<List> m_lists;
    QString m_deviceName;
    quint8 m_station = 0;
};

} // namespace ZELStudio

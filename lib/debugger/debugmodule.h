#pragma once

// The online debug session with the PLC being debugged: login and the two
// polling timers, the reply dispatch of the PLC debug commands, variable
// polling, run control, breakpoints and stepping, the registry of edit views
// and their debug copies, the per-device task and function-block tables, the
// device identity, and the online value texts. One session exists; the main
// window creates it and everyone reaches it through the debug manager. It
// always works on the debug manager's current device.

#include "debugtypes.h"
#include "groupunpackbase.h"
#include "helpers/variableInfo.h"
#include "showmode.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QTimer;
class QWidget;

namespace ZELEditor {
class BaseViewer;
class GlobalVarView;
} // namespace ZELEditor

namespace ZELStudio {
class DebugSolution;
class Task;
struct TimeInfo;

// How a reset starts the program again.
enum RESETMODE { ColdReset = 1, HotReset = 2, InitialValueReset = 3 };
} // namespace ZELStudio

namespace ZELDebugger {

class DebugModule : public QObject, public GroupUnpackBase
{
    Q_OBJECT
public:
    explicit DebugModule(QObject* parent = nullptr);
    ~DebugModule() override;

    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 requestId,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

    // ---- session
    // The PLC accepted the login: identity, time zone, fresh polling lists,
    // debug copies, then the timers (created once) for a PLC or a motion
    // controller.
    void loginSuccess();
    // Leaves the polling state; the only place that stops the two timers.
    void stopTimer();
    void startTimer(QTimer* timer, bool start, int interval);
    bool isPolling() const { return m_pollingEnabled; }
    QTimer* breakTimer() const { return m_breakTimer; }
    QTimer* varTimer() const { return m_varTimer; }
    void renameDevice(const QString& oldName, const QString& newName);
    QString currentDevice() const;

    // Whether the session talks to the simulator instead of a device; the
    // build picks the x86-64 tool chain for a motion controller then.
    bool getIsEnterSimulater() const { return m_isEnterSimulater; }
    void setIsEnterSimulater(bool simulator) { m_isEnterSimulater = simulator; }

    // Reads a device's model and serial number (a text-command drive
    // answers "INFO", any other device the identity request) into the
    // project; false, with the project unchanged, when the device does not
    // answer.
    bool readDeviceSerialNumber(const QString& device);

    // ---- time zone
    void readTimeZoneInfo();
    void setTimeZone(char hours) { m_timeZone = qint8(hours); }
    char getTimeZone() const { return char(m_timeZone); }
    QDateTime getDateByTimeZone(const QDateTime& time) const;

    // ---- variable polling
    void insertShowWidget(QWidget* widget);
    void removeShowWidget(QWidget* widget);
    void addOneUsedVar(const QString& name);
    void addOneUsedVar(const QString& name, ZELStudio::VariableInfo* info);
    void insertOneUsedVar(ZELStudio::VariableInfo* v);
    static void addToVecVar(std::vector<ZELStudio::VariableInfo*>& list, ZELStudio::VariableInfo* v);
    void getAllSendVar();
    // Splits a list into batches whose reply items (header plus data) stay
    // within 498 bytes; a variable that alone exceeds it is left out.
    std::vector<std::vector<ZELStudio::VariableInfo*>> packBatches(const std::vector<ZELStudio::VariableInfo*>& list,
                                                                   int header);
    void sendReadNonCon(const QString& device, const std::vector<ZELStudio::VariableInfo*>& batch);
    void sendReadDataVar(const QString& device, const std::vector<ZELStudio::VariableInfo*>& batch);
    void parseDeviceNonCon(const TarselMonitor::DeviceBase::CommandBaseFrame& reply, qint64 requestId);
    void parseDataNonCon(const TarselMonitor::DeviceBase::CommandBaseFrame& reply, qint64 requestId);
    const std::vector<ZELStudio::VariableInfo*>& getAreaVars() const { return m_areaVars; }
    const std::vector<ZELStudio::VariableInfo*>& getMemoryVars() const { return m_memoryVars; }
    int pendingReadCount() const { return m_pendingReadIds.size(); }

    // ---- run control and breakpoints
    void programRun();
    void programStop();
    void debugToDeviceReset(ZELStudio::RESETMODE mode);
    void downloadAllBreakPoint();
    void parseBreakPointBack(const TarselMonitor::DeviceBase::CommandBaseFrame& reply, bool add);
    void handleBreakAt(uint address);
    void clearBreakAt() { m_lastBreakAddress = 0; }
    uint lastBreakAddress() const { return m_lastBreakAddress; }
    void searchBreakPointToStepOver();
    // Enables or disables the window's step command (the window installs it).
    void setStepActionHook(std::function<void(bool enabled)> hook) { m_stepActionHook = std::move(hook); }

    // ---- view registry
    // Builds and deletes debug copies of edit views; the editors install it
    // (this library does not know the editor classes).
    struct DebugViewHooks
    {
        std::function<ZELEditor::BaseViewer*(ZELEditor::BaseViewer* source, const QString& instance)> create;
        std::function<void(ZELEditor::BaseViewer* copy)> destroy;
        std::function<QWidget*(ZELEditor::BaseViewer* view)> widget;
    };
    void setDebugViewHooks(DebugViewHooks hooks) { m_viewHooks = std::move(hooks); }
    void insertToBaseViewerMap(const QString& deviceName, const QString& key, ZELEditor::BaseViewer* viewer);
    void insertToGVLViewerMap(const QString& deviceName, const QString& name, ZELEditor::GlobalVarView* viewer);
    void insertToDebugGVLViewerMap(const QString& deviceName, const QString& name, ZELEditor::GlobalVarView* viewer);
    void removeFromBaseViewMap(const QString& deviceName);
    void clearBaseViewMap();
    void removeFromDebugViewMap(const QString& deviceName);
    void clearDebugViewMap();
    void deleteGVLDebugViewer(const QString& deviceName, const QString& name);
    void renameGVLDebugViewer(const QString& deviceName, const QString& oldName, const QString& newName);
    void createDebugView();
    ZELEditor::BaseViewer* getBaseViewer(const QString& key) const;
    ZELEditor::BaseViewer* getBaseViewer(const QString& deviceName, const QString& key) const;
    QMap<QString, ZELEditor::BaseViewer*> getBaseViewerMap(const QString& deviceName) const;
    ZELEditor::GlobalVarView* getGVLViewer(const QString& name) const;
    ZELEditor::GlobalVarView* getGVLViewer(const QString& deviceName, const QString& name) const;
    QMap<QString, QMap<QString, ZELEditor::BaseViewer*>>& getMapInstToBaseView() { return m_instToBaseView; }
    QMap<QString, ZELEditor::BaseViewer*> getInstToBaseView() const;
    QMap<QString, ZELEditor::BaseViewer*> getInstToDebugView() const;
    QMap<QString, ZELEditor::GlobalVarView*> getInstToGVLView() const;
    QMap<QString, ZELEditor::GlobalVarView*> getInstToGVLDebugView() const;
    // The copy under key; else the first whose key cut before "(" equals
    // key, and key becomes its full key. Null when none.
    ZELEditor::BaseViewer* getDebugViewer(QString& key) const;
    ZELEditor::GlobalVarView* getGVLDebugViewer(QString& name) const;
    void debugViewToInstPouName(QWidget* view);

    // ---- task and function-block tables
    void insertTaskIdAndNameInfo(const QString& deviceName, int taskId, const QString& taskName);
    QString getTaskName(const QString& deviceName, int taskId) const;
    QMap<int, QString> getTaskIdAndNameInfo(const QString& deviceName) const;
    void removeTaskIdAndNameInfo(const QString& deviceName);
    void clearTaskIdAndNameInfo();
    // Watchdog settings per task, by task type and number; the device
    // name is compared in upper case.
    using TaskWatchDogMap = QMap<int, QMap<int, std::shared_ptr<ZELStudio::Task>>>;
    void insertTaskWatchDogInfo(const QString& deviceName, int taskType, int taskNumber,
                                std::shared_ptr<ZELStudio::Task> task);
    TaskWatchDogMap getTaskWatchDogInfo(const QString& deviceName) const;
    // Replaces a device's whole table (the code generation's hand-over).
    void setTaskWatchDogInfo(const QString& deviceName, const TaskWatchDogMap& info)
    {
        m_taskWatchDog.insert(deviceName.toUpper(), info);
    }
    void removeTaskWatchDogInfo(const QString& deviceName);
    void clearTaskWatchDogInfo();
    // The instance names of a function block in a device's compiled
    // program (device and block names compared ignoring case).
    QSet<QString> getFunctionBlockUseInfo(const QString& deviceName, const QString& fbName) const;
    // Filled when the debug information of a device's program is read:
    // upper-case block name to its instance names.
    void setFunctionBlockUseInfo(const QString& deviceName, const QMap<QString, QSet<QString>>& uses);
    QMap<QString, QMap<QString, QSet<QString>>> getFunctionBlockUseInfo() const { return m_functionBlockUses; }

    // ---- forced and constant variables (asked by the LD/FBD items)
    bool isForceValue(const QString& deviceName, const QString& scope, const QString& name) const;
    bool isConstantValue(const QString& deviceName, const QString& scope, const QString& name) const;
    void setForcedVariables(const QString& deviceName, const QSet<QString>& keys);
    void setConstantVariables(const QString& deviceName, const QSet<QString>& keys);

    // ---- values
    QString getValue(const ZELStudio::VariableInfo& record, ZELStudio::ShowMode mode) const;
    bool toWriteValue(ZELStudio::VariableInfo& record, const QString& text, ZELStudio::ShowMode mode) const;
    // Prepared values of a device, by key (scope "." name, upper case),
    // with the tag their editor gave them. The key of (pou, var) is
    // "CONFIG." + var when var begins with "CONFIG__", else pou "." var.
    // An empty value removes the entry.
    void setPreparedValue(const QString& deviceName, const QString& pou, const QString& var, const QString& value,
                          int tag, bool bit, ZELStudio::ShowMode mode);
    std::pair<QString, int> getPreparedValue(const QString& deviceName, const QString& key) const;
    void clearVarPreparedValue(const QString& deviceName);
    void clearVarPreparedValue(const QString& deviceName, const QString& key);

public slots:
    // Adds an instance path under which the function block pouName is used.
    void insertFunctionBlockUseInfoMap(const QString& deviceName, const QString& pouName, const QString& useInfo);
    void controlProgram(const QString& type);
    void loopRunBreak();
    void loopRunVar();
    void getDeviceState();
    void getScanCycleInfo();
    void addBreakPointTo(const std::vector<ZELStudio::BreakPointInfo>& breakPointVec, bool needBack);
    void deleteBreakPointFrom(const std::vector<ZELStudio::BreakPointInfo>& breakPointVec, bool needBack);
    // Reads the current device's model and serial number into the project.
    bool readDeviceSerialNumber();
    void pouVariablesChangedSlot(const QString& deviceName, const QString& pouName, const QString& variableName,
                                 bool isPouChanged);
    void showCentralWidget(QWidget* widget, const QString& deviceName, const QString& nodeName);

signals:
    // The session's time zone changed: views showing device times convert again.
    void updateDateTimeByTimeZone();
    void getDeviceStateAck(uchar state);
    void breakAtAddress(uint address);
    void breakAt(const QString& deviceName, const QString& pouName, qulonglong line, uint sectionNum);
    void managePointSuccess(const std::vector<ZELStudio::BreakPointInfo>& breakPointVec, bool add);
    // Fired on every tick of the variable-polling timer.
    void updateVarInfo();
    void enterDebugMode();
    void leaveDebugMode();
    void programRunAck(uint errCode);
    void programStopAck(uint errCode);
    void deviceResetAck(uint errCode);
    void projectViewClick(const QString& instPouName);
    void centralWidgetShow(QWidget* showWidget, const QString& deviceName, const QString& nodeName);
    void forceToUpdate();
    void writeToUpdate();
    void releaseToUpdate();
    void pouVariablesChangedSignal(const QString& deviceName, const QString& pouName, const QString& variableName,
                                   bool isPouChanged);
    void printInfoSignals(const QString& text);
    void inOutConnect(bool add);
    void updateDeviceSerialNumber(const QString& deviceName, const QString& serialNumber);
    void showForceValueTipSignal(bool show);
    // The fault state of the current device, from its fault page: 0 no
    // fault or warning, 1 at least one fault, 2 warnings only.
    void getFaultStateAck(uchar state);
    void getCpuUseRateAck(uchar state, const QString& cpuUseRate);
    // The device chosen for online debugging changed.
    void switchDebugDeviceSignal(const QString& deviceName);
    // A device's serial link now runs at another baud rate (a firmware
    // download switched it); its communication settings page follows.
    void changeUartBaudrateSignals(const QString& deviceName, quint32 baudRate);
    // The task monitor state of the current device: 0 normal, 1 fault,
    // any other value a warning.
    void getTaskRunCycleAck(uchar state);
    // The module and station states of the named device were stored in the
    // diagnostic manager.
    void updateDeviceFaultStateSignals(const QString& deviceName);
    // An item state for the rack and bus views: device name, extension
    // device name, state category, state (-1 offline) and station (-1: the
    // item the first two arguments name).
    void updateDeviceFaultStateToConfigurationSignals(const QString& deviceName, const QString& extensionName,
                                                      int category, int state, int station);


private:
    qint64 send(const TarselMonitor::DeviceBase::CommandBaseFrame& frame, CommandPriority priority);
    void breakPointRequests(uint8_t command, const std::vector<ZELStudio::BreakPointInfo>& points);
    void handleControlReply(quint16 key, TarselMonitor::DeviceBase::ErrorType error,
                            const TarselMonitor::DeviceBase::CommandBaseFrame& reply);
    void handleBreakReply(quint16 key, TarselMonitor::DeviceBase::ErrorType error,
                          const TarselMonitor::DeviceBase::CommandBaseFrame& reply);
    void reportPosition(const TarselMonitor::DeviceBase::CommandBaseFrame& reply);
    QString deviceKind() const;
    void clearPollingLists();
    void releaseRead(qint64 requestId);
    // Copies count reply items, the first one's data at offset, into the
    // records from list[first] on; each further item starts header bytes
    // past the data before it.
    void copyItems(const std::vector<ZELStudio::VariableInfo*>& list, size_t first, uint32_t count,
                   const QByteArray& payload, int offset, int header, const char* shortText);

    uint m_lastBreakAddress = 0;
    QMap<QString, QMap<QString, ZELEditor::BaseViewer*>> m_instToBaseView;
    QMap<QString, QMap<QString, ZELEditor::BaseViewer*>> m_instToDebugView;
    QMap<QString, QMap<QString, ZELEditor::GlobalVarView*>> m_instToGVLView;
    QMap<QString, QMap<QString, ZELEditor::GlobalVarView*>> m_instToGVLDebugView;
    DebugViewHooks m_viewHooks;
    QTimer* m_breakTimer = nullptr;
    QTimer* m_varTimer = nullptr;
    std::vector<ZELStudio::VariableInfo*> m_memoryVars;
    std::map<uint32_t, std::vector<ZELStudio::VariableInfo*>> m_bitVarsByAddress[4];
    std::vector<ZELStudio::VariableInfo*> m_areaVars;
    std::vector<ZELStudio::VariableInfo*> m_zoneVars[4];
    // The solution the lists point into, held until they are rebuilt: a
    // build while online replaces the manager's.
    std::shared_ptr<ZELStudio::DebugSolution> m_pollSolution;
    QSet<QString> m_oversizeLogged;
    bool m_pollingEnabled = false;
    // Guarded: a view may be deleted without being hidden first.
    QHash<QWidget*, QPointer<QWidget>> m_shownWidgets;
    QSet<qint64> m_pendingReadIds;
    QHash<qint64, quint16> m_requestKeys; // request id -> group << 8 | command
    QMap<QString, ZELStudio::VariableInfo*> m_usedVarNames;
    qint8 m_timeZone = 0;
    std::function<void(bool)> m_stepActionHook;
    bool m_isEnterSimulater = false;

    QMap<QString, QMap<QString, QSet<QString>>> m_functionBlockUses; // upper-case device name
    QMap<QString, QMap<int, QString>> m_taskNames;
    QMap<QString, TaskWatchDogMap> m_taskWatchDog; // upper-case device name
    QMap<QString, QSet<QString>> m_forced;    // upper-case device name to upper-case keys
    QMap<QString, QSet<QString>> m_constants; // likewise
    QMap<QString, QMap<QString, std::pair<QString, int>>> m_prepared; // device to key to (value, tag)
};

} // namespace ZELDebugger

Q_DECLARE_METATYPE(std::vector<ZELStudio::BreakPointInfo>)

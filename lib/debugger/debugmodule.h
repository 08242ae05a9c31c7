#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include "helpers/variableInfo.h"
#include "showmode.h"

#include <utility>

namespace ZELEditor {
class BaseViewer;
class GlobalVarView;
} // namespace ZELEditor

namespace ZELDebugger {

// The debugger module of the current debug session. Stand-in: it carries
// the signal that the variable-polling timer (200 ms) raises on every
// tick, the function block uses of the compiled programs and the editors,
// lists and tasks a build registers; the debugger proper adds the session
// itself.
class DebugModule : public QObject
{
    Q_OBJECT
public:
    explicit DebugModule(QObject* parent = nullptr);

    // The instance names of a function block in a device's compiled
    // program (device and block names compared ignoring case); empty when
    // the block has no instance or the program was not read.
    QSet<QString> getFunctionBlockUseInfo(const QString& deviceName, const QString& fbName) const;
    // Filled when the debug information of a device's program is read:
    // upper-case block name to its instance names.
    void setFunctionBlockUseInfo(const QString& deviceName, const QMap<QString, QSet<QString>>& uses);
    // The whole table: upper-case device name -> upper-case block name ->
    // instance paths.
    QMap<QString, QMap<QString, QSet<QString>>> getFunctionBlockUseInfo() const { return m_functionBlockUses; }

    // ---- the editors and tasks a build registers for the session
    // The editor that shows a key (a program instance text or an
    // "FB(INSTANCE)" path) of a device; a later registration of the same key
    // replaces the earlier one. The module does not own the editors.
    void insertToBaseViewerMap(const QString& deviceName, const QString& key, ZELEditor::BaseViewer* viewer);
    ZELEditor::BaseViewer* getBaseViewer(const QString& deviceName, const QString& key) const;
    QMap<QString, ZELEditor::BaseViewer*> getBaseViewerMap(const QString& deviceName) const;
    void insertToGVLViewerMap(const QString& deviceName, const QString& listName, ZELEditor::GlobalVarView* viewer);
    ZELEditor::GlobalVarView* getGVLViewer(const QString& deviceName, const QString& listName) const;
    // The online copies of a POU's editor and of a global list's window for
    // the device being debugged (names ignoring case); null when the
    // session shows none. The cross-reference jump locates in them.
    ZELEditor::BaseViewer* getDebugViewer(QString& name) const;
    ZELEditor::GlobalVarView* getGVLDebugViewer(QString& name) const;
    void setDebugViewer(const QString& name, ZELEditor::BaseViewer* viewer);
    void setGVLDebugViewer(const QString& name, ZELEditor::GlobalVarView* viewer);
    // The task numbered taskId (from 1, in configuration order) of a device.
    void insertTaskIdAndNameInfo(const QString& deviceName, int taskId, const QString& taskName);
    QString getTaskName(const QString& deviceName, int taskId) const;

    // --- Forced and constant variables (asked by the LD/FBD items) ---
    // Whether a variable of a scope ("CONFIG" or an instance path) of a
    // device holds a forced value, or is declared constant. Names, scopes
    // and devices are compared ignoring case.
    bool isForceValue(const QString& deviceName, const QString& scope, const QString& name) const;
    bool isConstantValue(const QString& deviceName, const QString& scope, const QString& name) const;
    // Filled by the session: keys are scope + "." + name.
    void setForcedVariables(const QString& deviceName, const QSet<QString>& keys);
    void setConstantVariables(const QString& deviceName, const QSet<QString>& keys);

    // --- Values of the session (asked by the variable managers) ---
    // A record's current value bytes as text by its type: "TRUE"/"FALSE"
    // for a BOOL, integers in the show mode, reals in decimal; empty for a
    // type without a conversion. Stand-in: the elementary types only.
    QString getValue(const ZELStudio::VariableInfo& record, ZELStudio::ShowMode mode) const;
    // Prepared values of a device, by key (scope "." name, upper case),
    // with the tag their editor gave them. The key of (pou, var) is
    // "CONFIG." + var when var begins with "CONFIG__", else pou "." var.
    // An empty value removes the entry. Stand-in: nothing is converted or
    // sent; the entries are only held.
    void setPreparedValue(const QString& deviceName, const QString& pou, const QString& var, const QString& value,
                          int tag, bool bit, ZELStudio::ShowMode mode);
    std::pair<QString, int> getPreparedValue(const QString& deviceName, const QString& key) const;
    void clearVarPreparedValue(const QString& deviceName);
    void clearVarPreparedValue(const QString& deviceName, const QString& key);

    // Whether the session talks to the simulator instead of a device; the
    // build picks the x86-64 tool chain for a motion controller then.
    bool getIsEnterSimulater() const { return m_isEnterSimulater; }
    void setIsEnterSimulater(bool simulator) { m_isEnterSimulater = simulator; }

signals:
    // Fired on every tick of the variable-polling timer.
    void updateVarInfo();

    // The device chosen for online debugging changed.
    void switchDebugDeviceSignal(const QString& deviceName);

    // A device's serial link now runs at another baud rate (a firmware
    // download switched it); its communication settings page follows.
    void changeUartBaudrateSignals(const QString& deviceName, quint32 baudRate);

private:
    QMap<QString, QMap<QString, QSet<QString>>> m_functionBlockUses; // upper-case device name
    QMap<QString, QSet<QString>> m_forced;    // upper-case device name to upper-case keys
    QMap<QString, QSet<QString>> m_constants; // likewise
    QMap<QString, QMap<QString, ZELEditor::BaseViewer*>> m_baseViewers;
    QMap<QString, QMap<QString, ZELEditor::GlobalVarView*>> m_gvlViewers;
    QMap<QString, ZELEditor::BaseViewer*> m_debugViewers;       // upper-case POU name
    QMap<QString, ZELEditor::GlobalVarView*> m_gvlDebugViewers; // upper-case list name
    QMap<QString, QMap<int, QString>> m_taskNames;
    bool m_isEnterSimulater = false;
    QMap<QString, QMap<QString, std::pair<QString, int>>> m_prepared; // device to key to (value, tag)
};

} // namespace ZELDebugger

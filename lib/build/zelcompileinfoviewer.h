#pragma once

// The compiler output pane: starts the build of every generated device,
// shows the build output line by line, coloured by level and translated,
// reports the project's own consistency problems of each device before it is
// compiled, and keeps the error and warning counts of each device's last
// build. Every line carries a tag (a list of texts in its character format)
// from which the problem records are built.

#include "compileerrorlineinfo.h"
#include "compilemessages.h"
#include "zelcompilemanager.h"

#include <QHash>
#include <QPlainTextEdit>

#include <memory>
#include <vector>

namespace ZELStudio {

class ZELCompileInfoViewer : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit ZELCompileInfoViewer(QWidget* parent = nullptr);

    // 0 when the build started, -1 when there is nothing to build (or a
    // build is still running).
    int compileProject();
    int getCompileErrorNum(const QString& deviceName) const;
    int getCompileWarningNum(const QString& deviceName) const;
    void deleteDeviceForCompileQuestion(const QString& deviceName);
    void renameDeviceForCompileQuestion(const QString& oldName, const QString& newName);

    ZELCompileManager& compileManager() { return m_manager; }

    // Text, level and tag of every shown line, and the problem records
    // built from them.
    CompileTranslation getCompileErrorTrans(const QString& text);
    void extractErrorLines();
    QStringList lineTag(int blockNumber) const;

public slots:
    void printInfoSlots(const QString& text);
    void printInfoSlots(const QString& text, QtMsgType type);
    void printInfoSlots(const QString& deviceName, const QStringList& errors);
    void currentCompileDeviceSlots(const QString& deviceName);
    void currentCompileStateSlots(const QString& info);
    void printSoftwareErrorInfoSlots(const QString& deviceName, int errorType, const QList<QStringList>& listInfo);
    void compileFinishedSlots(bool result);
    void clearInfoSlots();

signals:
    void startCompile(bool isStart);
    void compileFinishedSignals(bool result);
    void handleCaptureOpt(int deviceNum);
    void compileProcessInfo(const int& index, const int& count, const QString& text);
    void errorLines(const QString& deviceName, const std::vector<std::shared_ptr<CompileErrorLineInfo>>& vecLineInfo);
    // A double-click on a line asks for its source: the page of a check
    // entry, a warning's text, a POU line, a declaration (in its table or
    // its text) or an EtherCAT slave's object.
    void warningString(const QString& deviceName, const QStringList& list);
    void errorString(const QString& text);
    void errorLine(const QString& deviceName, const QString& fileName, unsigned sectionNum, unsigned long long line);
    void errorVarIndex(const QString& deviceName, const QString& fileName, unsigned long long line, bool bInTable);
    void errorVarLine(const QString& deviceName, const QString& fileName, unsigned long long line, bool bInTable);
    void errorIndex(const QString& deviceName, int index, int subIndex, int slaveNum);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    static QString translate(const QString& text);
    void insertCompileText(QString text, int level, const QStringList& tag);
    // One pre-build check line: a warning counted for the current device.
    void insertCheckLine(const char* format, const QStringList& args, const QStringList& tag);
    void reportError(int level);
    static void initCompileErrorTrans();
    // Every device's build ends with its summary: the compiler gives one
    // only when it gives up, so a device it did not give up on gets the
    // same line from its counts when its build is over.
    void showDueSummary();
    void buildEnded(bool started);

    ZELCompileManager m_manager;
    CompileCounts m_counts;
    QString m_currentKey;
    QString m_currentName;
    QHash<QString, QStringList> m_pending;
    bool m_summaryDue = false;
};

} // namespace ZELStudio

#pragma once

// Runs a drive script line by line on a thread of its own. The GUI thread
// loads and checks the script (loadScript), starts, pauses, resumes and
// stops it; the executor's thread steps one line 2 ms after the last
// (100 ms while paused). The drive and the oscilloscope are reached only by
// signals: driveCommandReady and plotRequested are to be connected
// blocking-queued, so that the receiver (the workbench, the executor's
// parent) fills the reply list or starts the recording before the emission
// returns.

#include "mathexpressionparser.h"
#include "scripttypes.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class QTimer;

namespace ZELStudio {

class ScriptExecutor : public QThread
{
    Q_OBJECT

public:
    using MathExpressionParser = ZELStudio::MathExpressionParser;

    explicit ScriptExecutor(QObject* parent = nullptr);
    // Stops the run and waits for the thread. Requests still posted to the
    // parent are dropped meanwhile, which answers them empty, so that a
    // thread blocked in driveCommandReady or plotRequested can end.
    ~ScriptExecutor() override;

    // ---- script and compile pass (GUI thread, while not running) ----
    void loadScript(const QString& script);
    void setScript(const QString& script);
    QList<CompileError> compileErrors() const { return m_errors; }
    QStringList processedLines() const { return m_lines; }

    static QString trimComment(const QString& line);
    QList<Token> tokenizeLine(const QString& line, int index) const;
    QList<Token> advancedTokenize(const QString& line, int index) const;
    static CommandType identifyCommand(const QString& word);
    static void analyzeLineStructure(QList<Token>& tokens);
    bool validateLine(const QList<Token>& tokens, int index);
    QStringList validateConditionExpression(const QString& condition, int index) const;
    static bool isConditionOperatorValid(const QString& condition, QString& error);
    static bool isValidOperand(const QString& word);
    void addError(int line, const QString& message, bool isError);

    // ---- variables, drive words and expressions ----
    void setVariable(const QString& name, const QString& value);
    QString getVariable(const QString& name) const;
    static QString formatNumber(const QString& text);
    QString expandVariables(const QString& text, bool wrapNegative) const;
    void setVarComs(const QMap<QString, QString>& table) { m_varComs = table; }
    bool isVarCom(const QString& word) const;
    QString parseVarCom(const QString& text) const;
    QString readVarComValue(const QString& word);
    QString expandVarCom(const QString& text, bool wrapNegative);
    double evaluateExpressionSimple(const QString& expression);
    bool evaluateCondition(const QString& condition);
    void executeSysValue(const QList<Token>& tokens);
    void executeRound(const QList<Token>& tokens);

    // The wait of a '#delay' argument in ms.
    static qint64 delayMilliseconds(const QString& argument);

    // ---- run control (GUI thread) ----
    void startExecution();
    void pauseExecution();
    void resumeExecution();
    void stopExecution();
    bool isPaused() const { return m_paused; }
    void setPlotDoneFlag(bool done);
    int currentLine() const { return m_currentLine; }

public slots:
    void processNextCommand();
    void onTimeout();
    void compileScript();

signals:
    void executionStarted();
    void executionPaused();
    void executionResumed();
    void executionStopped();
    void executionFinished();
    void progressChanged(int current, int total);
    void currentLineChanged(int line);
    void outputMessage(const QString& message);
    void outputError(const QString& error, int line = -1);
    void outputWarning(const QString& warning, int line = -1);
    void variableChanged(const QString& name, const QString& value);
    void driveCommandReady(const QString& command, int line, QStringList& recvList);
    void debugInfo(const QString& info);
    void compileErrorsDetected(const QList<ZELStudio::CompileError>& errors);
    void plotRequested();
    void plotContinuousRequested();
    void stopPlotRequested();
    void recordRequested(const QString& params);
    void savePlotRequested(const QString& fileName);
    void clearOutputRequested();

protected:
    void run() override;

private:
    // Control flow.
    void executeIf(const QList<Token>& tokens);
    void skipToEndIf();
    void executeWhile(const QList<Token>& tokens);
    void executeEndWhile();
    void skipToEndWhile();
    void executeGoto(const QString& name);
    int findLabel(const QString& name) const;
    int findLabelDynamically(const QString& name) const;
    bool labelExists(const QString& name) const;
    void stopOnError();
    // Sets the stop flag and wakes a waiting statement.
    void requestStop();

    // Statements.
    void executeDelay(const QString& argument);
    void executeVar(const QList<Token>& tokens);
    void executeAssign(const QList<Token>& tokens);
    void executeMessage(const QString& word);
    void executePrint(const QString& text);
    void executeDriveCommand(const QString& line);
    void executeRecord(const QList<Token>& tokens);
    void executePlot();
    void executePlotContinuous();
    void executeStopPlot();
    void executeClearOutput();
    void executeSavePlot(const QList<Token>& tokens);
    void waitForPlot(int checkMilliseconds);
    // Sends one text to the drive; the reply lines.
    QStringList sendToDrive(const QString& command);

    // Index of the line that closes the block opened at the current line
    // (nested blocks counted); -1 when there is none.
    int findBlockEnd(const QString& open, const QString& close) const;
    // The comparison of a condition: the first of >=, <=, ==, !=, >, < in it.
    static QString comparisonOf(const QString& condition);
    static bool readNumber(const QString& text, double* value = nullptr);
    static QString valuesFrom(const QList<Token>& tokens, int first, int last = -1);
    static void trace(const QString& text);

    QStringList m_rawLines;
    QStringList m_lines;
    QMap<QString, int> m_labels;
    QList<CompileError> m_errors;
    QMap<QString, ScriptVariable> m_variables;
    QMap<QString, QString> m_varComs;
    QList<LoopInfo> m_loops;
    int m_currentLine = 0;
    int m_defaultDelay = 1000;
    QTimer* m_stepTimer = nullptr;
    std::atomic_bool m_stop{false};
    std::atomic_bool m_paused{false};
    std::atomic_bool m_plotDone{false};
    std::atomic_bool m_running{false};
    std::atomic_bool m_requestPending{false};
    // Delays and plot waits sleep here; stop and plot done wake them.
    QMutex m_wakeMutex;
    QWaitCondition m_wake;
};

} // namespace ZELStudio

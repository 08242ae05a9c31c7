#pragma once

// The words, diagnostics, variables and loops of a drive script.

#include <QList>
#include <QMetaType>
#include <QString>

namespace ZELStudio {

// The kind of a word, and of a line by its first word.
enum class CommandType {
    Delay,
    Var,
    If,
    EndIf,
    While,
    EndWhile,
    Label,
    Goto,
    Message,
    Print,
    Connect,
    Record,
    PlotContinuous,
    Plot,
    StopPlot,
    ClearOutput,
    SavePlotFile,
    SysValue,
    Round,
    Variable,
    DriveCommand,
    Unknown,
};

struct Token
{
    QString value;  // the word; a "#" word without its "#"
    QString text;   // the word as written
    CommandType type = CommandType::Unknown;
    int line = 0;   // 0-based line index
};

// One diagnostic of a script check.
struct CompileError
{
    int line = 0;   // 1-based
    QString message;
    bool isError = true;
};

struct ScriptVariable
{
    QString name;
    QString value;
};

struct LoopInfo
{
    int startLine = 0;  // 0-based index of the "#while" line
    int level = 0;      // stack depth when pushed
    QString condition;
    int iteration = 0;  // re-entries from "#end_while"
};

} // namespace ZELStudio

Q_DECLARE_METATYPE(ZELStudio::CompileError)
Q_DECLARE_METATYPE(QList<ZELStudio::CompileError>)

#pragma once

// The PLC program of a device: its POUs with their declarations and
// bodies, its data types, and its tasks with the programs they call.

#include "ldgraphic.h"
#include "sfcchart.h"
#include "variablelists.h"

#include <QDataStream>
#include <QString>

#include <memory>
#include <vector>

namespace ZELStudio {

enum PouType : qint32 {
    ProgramPou = 0,
    FunctionBlockPou = 1,
    FunctionPou = 2,
};

enum PouLanguage : qint32 {
    StLanguage = 0,
    LdLanguage = 1,
    IlLanguage = 2,
    FbdLanguage = 3,
    SfcLanguage = 4,
    CfcLanguage = 5,
};

class Pou
{
public:
    Pou() = default;
    // A copy starts unprotected and without documentation; everything
    // else is copied deeply.
    Pou(const Pou& other);
    Pou& operator=(const Pou& other) = default;
    ~Pou();

    void addVariable(std::shared_ptr<Variable> variable, int index);
    bool deleteVariable(const std::shared_ptr<Variable>& variable);
    void clearVariable();
    void setEncrypt(bool encrypted) { encrypt = encrypted; }

    QString name;
    GlobalVars variables;
    qint32 pouType = ProgramPou;
    qint32 language = StLanguage;
    QString returnType;
    QString documentation;
    QString stBody;
    LDGraphic ldBody;
    LDGraphic fbdBody;
    ExtraPous actions;
    ExtraPous transitions;
    std::shared_ptr<SFCElementMap> sfcChart; // held by SFC POUs
    bool exportFlag = true; // not streamed
    bool encrypt = false;
};

// The POUs and data types of a device (or of the project as a whole).
class PouManage
{
public:
    bool addPou(std::shared_ptr<Pou> pou);
    bool insertPou(int index, std::shared_ptr<Pou> pou);
    bool deletePou(const std::shared_ptr<Pou>& pou);
    bool addCustomDataTypeList(std::shared_ptr<CustomDataTypeList> type);
    bool insertCustomDataTypeList(int index, std::shared_ptr<CustomDataTypeList> type);
    bool deleteCustomDataTypeList(const std::shared_ptr<CustomDataTypeList>& type);
    // Removes every POU and every data type.
    void clearPou();

    QString name;
    std::vector<std::shared_ptr<Pou>> pous;
    std::vector<std::shared_ptr<CustomDataTypeList>> customDataTypeLists;
};

class TaskWatchDog
{
public:
    QString time = QStringLiteral("200");
    QString sensitivity = QStringLiteral("1");
    QString timeUnit = QStringLiteral("ms");
    QString enabled = QStringLiteral("false");
};

// A program that a task calls.
class PouInstance
{
public:
    // A program call is named after the program it calls, followed by the
    // instance's own name in parentheses where that differs ("Prog(inst1)").
    QString name;
    QString documentation;

    QString programName() const;
    // The instance's own name, else the program's.
    QString instanceName() const;
    // The call name of an instance of a program.
    static QString callName(const QString& program, const QString& instance);
};

enum TaskKind : qint32 {
    FreeRunningTask = 0,
    IntervalTask = 1,
    EventTask = 2,
};

class Task
{
public:
    int taskType() const { return kind; }

    bool addPouInstance(std::shared_ptr<PouInstance> instance);
    bool insertPouInstance(int index, std::shared_ptr<PouInstance> instance);
    bool deletePouInstance(const std::shared_ptr<PouInstance>& instance);
    void clearPouInstance();
    void setEncrypt(bool encrypted) { encrypt = encrypted; }

    QString name;
    qint32 kind = IntervalTask;
    QString interval = QStringLiteral("t#10ms");
    QString priority = QStringLiteral("1");
    QString triggerMode = QStringLiteral("Rising edge");
    QString event;
    QString offset = QStringLiteral("0");
    QString inputCapture = QStringLiteral("0");
    std::vector<std::shared_ptr<PouInstance>> pouInstances;
    bool exportFlag = true; // not streamed
    TaskWatchDog watchDog;
    bool encrypt = false;
};

class TaskConfig
{
public:
    bool addTask(std::shared_ptr<Task> task);
    bool insertTask(int index, std::shared_ptr<Task> task);
    bool deleteTask(const std::shared_ptr<Task>& task);
    void clearTask();

    QString name;
    std::vector<std::shared_ptr<Task>> tasks;
};

QDataStream& operator<<(QDataStream& stream, const Pou& pou);
QDataStream& operator>>(QDataStream& stream, Pou& pou);
QDataStream& operator<<(QDataStream& stream, const PouManage& manage);
QDataStream& operator>>(QDataStream& stream, PouManage& manage);
QDataStream& operator<<(QDataStream& stream, const TaskWatchDog& watchDog);
QDataStream& operator>>(QDataStream& stream, TaskWatchDog& watchDog);
QDataStream& operator<<(QDataStream& stream, const PouInstance& instance);
QDataStream& operator>>(QDataStream& stream, PouInstance& instance);
QDataStream& operator<<(QDataStream& stream, const Task& task);
QDataStream& operator>>(QDataStream& stream, Task& task);
QDataStream& operator<<(QDataStream& stream, const TaskConfig& config);
QDataStream& operator>>(QDataStream& stream, TaskConfig& config);

} // namespace ZELStudio

#include "pou.h"

#include "modelcontainer.h"
#include "modelstream.h"

namespace ZELStudio {

Pou::Pou(const Pou& other)
    : name(other.name)
    , variables(other.variables)
    , pouType(other.pouType)
    , language(other.language)
    , returnType(other.returnType)
    , stBody(other.stBody)
    , ldBody(other.ldBody)
    , fbdBody(other.fbdBody)
    , actions(other.actions)
    , transitions(other.transitions)
    , sfcChart(other.sfcChart ? std::make_shared<SFCElementMap>(*other.sfcChart) : nullptr)
    , exportFlag(other.exportFlag)
{
}

Pou::~Pou()
{
    variables.clearVariable();
}

void Pou::addVariable(std::shared_ptr<Variable> variable, int index)
{
    variables.addVariable(std::move(variable), index);
}

bool Pou::deleteVariable(const std::shared_ptr<Variable>& variable)
{
    return variables.deleteVariable(variable);
}

void Pou::clearVariable()
{
    variables.clearVariable();
}

bool PouManage::addPou(std::shared_ptr<Pou> pou)
{
    return ModelContainer::append(pous, std::move(pou));
}

bool PouManage::insertPou(int index, std::shared_ptr<Pou> pou)
{
    return ModelContainer::insertAt(pous, index, std::move(pou));
}

bool PouManage::deletePou(const std::shared_ptr<Pou>& pou)
{
    return ModelContainer::removeObject(pous, pou);
}

bool PouManage::addCustomDataTypeList(std::shared_ptr<CustomDataTypeList> type)
{
    return ModelContainer::append(customDataTypeLists, std::move(type));
}

bool PouManage::insertCustomDataTypeList(int index, std::shared_ptr<CustomDataTypeList> type)
{
    return ModelContainer::insertAt(customDataTypeLists, index, std::move(type));
}

bool PouManage::deleteCustomDataTypeList(const std::shared_ptr<CustomDataTypeList>& type)
{
    return ModelContainer::removeObject(customDataTypeLists, type);
}

void PouManage::clearPou()
{
    pous.clear();
    customDataTypeLists.clear();
}

bool Task::addPouInstance(std::shared_ptr<PouInstance> instance)
{
    return ModelContainer::append(pouInstances, std::move(instance));
}

bool Task::insertPouInstance(int index, std::shared_ptr<PouInstance> instance)
{
    return ModelContainer::insertAt(pouInstances, index, std::move(instance));
}

bool Task::deletePouInstance(const std::shared_ptr<PouInstance>& instance)
{
    return ModelContainer::removeObject(pouInstances, instance);
}

void Task::clearPouInstance()
{
    pouInstances.clear();
}

bool TaskConfig::addTask(std::shared_ptr<Task> task)
{
    return ModelContainer::append(tasks, std::move(task));
}

bool TaskConfig::insertTask(int index, std::shared_ptr<Task> task)
{
    return ModelContainer::insertAt(tasks, index, std::move(task));
}

bool TaskConfig::deleteTask(const std::shared_ptr<Task>& task)
{
    return ModelContainer::removeObject(tasks, task);
}

void TaskConfig::clearTask()
{
    tasks.clear();
}

QDataStream& operator<<(QDataStream& s, const Pou& p)
{
    s << p.name << p.variables << p.pouType << p.language << p.returnType << p.documentation << p.encrypt;
    switch (p.language) {
    case StLanguage:
        s << p.stBody;
        break;
    case LdLanguage:
        s << p.ldBody;
        break;
    case FbdLanguage:
        s << p.fbdBody;
        break;
    case SfcLanguage:
        s << p.actions << p.transitions;
        // A chart is always written, an empty one when the POU has none,
        // so that the stream stays in step.
        if (p.sfcChart)
            s << *p.sfcChart;
        else
            s << SFCElementMap();
        break;
    default:
        break;
    }
    return s;
}

QDataStream& operator>>(QDataStream& s, Pou& p)
{
    s >> p.name >> p.variables >> p.pouType >> p.language >> p.returnType >> p.documentation >> p.encrypt;
    switch (p.language) {
    case StLanguage:
        s >> p.stBody;
        break;
    case LdLanguage:
        s >> p.ldBody;
        break;
    case FbdLanguage:
        s >> p.fbdBody;
        break;
    case SfcLanguage:
        s >> p.actions >> p.transitions;
        p.sfcChart = std::make_shared<SFCElementMap>();
        s >> *p.sfcChart;
        break;
    default:
        break;
    }
    return s;
}

QDataStream& operator<<(QDataStream& s, const PouManage& m)
{
    s << m.name;
    ModelStream::writeSequence(s, m.pous);
    ModelStream::writeSequence(s, m.customDataTypeLists);
    return s;
}

QDataStream& operator>>(QDataStream& s, PouManage& m)
{
    s >> m.name;
    // A POU holds at least its name, declarations, kind, language and texts.
    ModelStream::readSequence<Pou>(s, m.pous, 32);
    ModelStream::readSequence<CustomDataTypeList>(s, m.customDataTypeLists, 17);
    return s;
}

QDataStream& operator<<(QDataStream& s, const TaskWatchDog& w)
{
    return s << w.time << w.sensitivity << w.timeUnit << w.enabled;
}

QDataStream& operator>>(QDataStream& s, TaskWatchDog& w)
{
    return s >> w.time >> w.sensitivity >> w.timeUnit >> w.enabled;
}

QString PouInstance::programName() const
{
    return name.section(QLatin1Char('('), 0, 0).trimmed();
}

QString PouInstance::instanceName() const
{
    const int open = name.indexOf(QLatin1Char('('));
    const int close = name.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close <= open + 1)
        return programName();
    return name.mid(open + 1, close - open - 1).trimmed();
}

QString PouInstance::callName(const QString& program, const QString& instance)
{
    if (instance.isEmpty() || program.isEmpty() || instance.compare(program, Qt::CaseInsensitive) == 0)
        return program.isEmpty() ? instance : program;
    return program + QLatin1Char('(') + instance + QLatin1Char(')');
}

QDataStream& operator<<(QDataStream& s, const PouInstance& i)
{
    return s << i.name << i.documentation;
}

QDataStream& operator>>(QDataStream& s, PouInstance& i)
{
    return s >> i.name >> i.documentation;
}

QDataStream& operator<<(QDataStream& s, const Task& t)
{
    s << t.name << t.kind << t.interval << t.priority << t.triggerMode << t.event << t.offset << t.inputCapture
      << t.encrypt;
    ModelStream::writeSequence(s, t.pouInstances);
    return s << t.watchDog;
}

QDataStream& operator>>(QDataStream& s, Task& t)
{
    s >> t.name >> t.kind >> t.interval >> t.priority >> t.triggerMode >> t.event >> t.offset >> t.inputCapture
        >> t.encrypt;
    ModelStream::readSequence<PouInstance>(s, t.pouInstances, 2 * ModelStream::kMinElementBytes);
    return s >> t.watchDog;
}

QDataStream& operator<<(QDataStream& s, const TaskConfig& c)
{
    s << c.name;
    ModelStream::writeSequence(s, c.tasks);
    return s;
}

QDataStream& operator>>(QDataStream& s, TaskConfig& c)
{
    s >> c.name;
    ModelStream::readSequence<Task>(s, c.tasks, 48);
    return s;
}

} // namespace ZELStudio

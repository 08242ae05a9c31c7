#pragma once

// Project "P" for the project tree's tests, built on the store fixture with
// an authored device library (no installed descriptions):
//   PLC1 (PLC): POUs Main (ST program), Fb1 (LD function block), F1 (FBD
//     function), S1 (SFC, transitions T1 T2, action A1), Il1 (IL), InB (ST,
//     filed in folder A/B); list GVL; types MyStruct, MyEnum; TaskC calls Main.
//   MC1 (motion controller), without lists or types: TaskA (timed,
//     priority 1, "t#10ms": PouA, PouB), TaskB (interrupt, priority 0,
//     "I0.2InterruptEvent": PouC).
//   VFD1, MOTOR1, SERVO1: drives without program objects.
// withAccounts() adds two accounts; the logged-in one has "NONE" on
// "P/PLC1/POU/Main".

#include "../../../project/plcopen_fixtures.h"
#include "../../../project/storefixture.h"

#include "pou.h"
#include "statemachine.h"
#include "users.h"
#include "variablelists.h"

#include <QSet>
#include <QTemporaryDir>

namespace TreeFixture {

using namespace ZELStudio;

inline std::shared_ptr<HardwareConfiguration> model(const QString& name, int typeCode, const QString& category)
{
    auto description = StoreFixture::description(name);
    description->device.info.name = name;
    description->device.identification.type = QString::number(typeCode);
    description->deviceCategory = category;
    return description;
}

using PlcopenFixtures::pou;

inline std::shared_ptr<ExtraPou> extra(const QString& name, int language = 0)
{
    auto e = std::make_shared<ExtraPou>();
    e->name = name;
    e->language = language;
    return e;
}

inline std::shared_ptr<Task> task(const QString& name, int kind, const QString& priority, const QString& intervalOrEvent,
                                  const QStringList& calls)
{
    auto t = std::make_shared<Task>();
    t->name = name;
    t->kind = kind;
    t->priority = priority;
    if (kind == IntervalTask)
        t->interval = intervalOrEvent;
    else
        t->event = intervalOrEvent;
    for (const QString& call : calls) {
        auto instance = std::make_shared<PouInstance>();
        instance->name = call;
        t->addPouInstance(instance);
    }
    return t;
}

inline std::shared_ptr<Configuration> device(const QString& name, std::shared_ptr<HardwareConfiguration> description)
{
    auto d = std::make_shared<Configuration>();
    d->name = name;
    d->hardwareConfiguration = description;
    return d;
}

inline std::shared_ptr<Configuration> plc1()
{
    auto d = device(QStringLiteral("PLC1"), model(QStringLiteral("PLC-M"), 50001, QStringLiteral("PLC")));
    d->pouManage.addPou(pou(QStringLiteral("Main"), ProgramPou, StLanguage));
    d->pouManage.addPou(pou(QStringLiteral("Fb1"), FunctionBlockPou, LdLanguage));
    auto f1 = pou(QStringLiteral("F1"), FunctionPou, FbdLanguage);
    f1->returnType = QStringLiteral("INT");
    d->pouManage.addPou(f1);
    auto s1 = pou(QStringLiteral("S1"), ProgramPou, SfcLanguage);
    s1->transitions.addVariable(extra(QStringLiteral("T1")));
    s1->transitions.addVariable(extra(QStringLiteral("T2"), 1));
    s1->actions.addVariable(extra(QStringLiteral("A1")));
    d->pouManage.addPou(s1);
    d->pouManage.addPou(pou(QStringLiteral("Il1"), ProgramPou, IlLanguage));
    d->pouManage.addPou(pou(QStringLiteral("InB"), ProgramPou, StLanguage));
    auto a = std::make_shared<FolderInfo>();
    a->name = QStringLiteral("A");
    a->folderType = PouFolder;
    auto b = std::make_shared<FolderInfo>();
    b->name = QStringLiteral("B");
    b->folderType = PouFolder;
    b->contents[QStringLiteral("InB")] = true;
    a->subFolders.push_back(b);
    d->folders[PouFolder].push_back(a);
    auto gvl = std::make_shared<GlobalVars>();
    gvl->name = QStringLiteral("GVL");
    d->variableManage.addGlobalVar(gvl);
    auto structure = std::make_shared<CustomDataTypeList>();
    structure->name = QStringLiteral("MyStruct");
    d->pouManage.addCustomDataTypeList(structure);
    auto enumeration = std::make_shared<CustomDataTypeList>();
    enumeration->name = QStringLiteral("MyEnum");
    enumeration->customDataType = CustomEnumType;
    d->pouManage.addCustomDataTypeList(enumeration);
    d->taskConfig.addTask(task(QStringLiteral("TaskC"), FreeRunningTask, QStringLiteral("2"), QString(),
                               {QStringLiteral("Main")}));
    return d;
}

inline std::shared_ptr<Configuration> mc1()
{
    auto d = device(QStringLiteral("MC1"), model(QStringLiteral("MC-M"), 51201, QStringLiteral("Motion Control")));
    for (const char* name : {"PouA", "PouB", "PouC"})
        d->pouManage.addPou(pou(QString::fromLatin1(name), ProgramPou, StLanguage));
    d->taskConfig.addTask(task(QStringLiteral("TaskA"), IntervalTask, QStringLiteral("1"), QStringLiteral("t#10ms"),
                               {QStringLiteral("PouA"), QStringLiteral("PouB")}));
    d->taskConfig.addTask(task(QStringLiteral("TaskB"), EventTask, QStringLiteral("0"),
                               QStringLiteral("I0.2InterruptEvent"), {QStringLiteral("PouC")}));
    return d;
}

inline ZELParserManager* store()
{
    return StoreFixture::store();
}

// The names of the device's POUs in the store, in store order.
inline QStringList pouNames(const QString& deviceName)
{
    QStringList names;
    for (const auto& pou : store()->getAllPous(deviceName))
        names.append(pou->name);
    return names;
}

inline ZELDebugger::StateMachine* machine()
{
    return ZELDebugger::StateMachine::sm_pInstance;
}

// The link state machine through login to online, and back.
inline void goOnline()
{
    machine()->runMachine(ZELDebugger::StateMachine::OpenProject);
    machine()->runMachine(ZELDebugger::StateMachine::StartLogin);
    machine()->runMachine(ZELDebugger::StateMachine::LoginSucceeded);
}

inline void leaveOnline()
{
    if (machine()->getCurrentState() == ZELDebugger::StateMachine::Online)
        machine()->runMachine(ZELDebugger::StateMachine::LeaveOnline);
}

// Gives a description `count` high-speed inputs; those in `capture` have
// the input-capture function, those in `counters` feed a counter.
inline void withHighSpeedInputs(const std::shared_ptr<HardwareConfiguration>& description, int count,
                                const QSet<int>& capture = {}, const QSet<int>& counters = {})
{
    auto connector = std::make_shared<Connector>();
    for (int n = 0; n < count; ++n) {
        auto parameter = std::make_shared<Parameter>();
        parameter->name = QStringLiteral("X%1").arg(n);
        parameter->type = QStringLiteral("local:HSINPUT");
        parameter->addParameterValueElement(ParameterValueElement(
            QStringLiteral("Xn0Func"), QStringLiteral("Xn0Func"), capture.contains(n) ? QStringLiteral("4") : QStringLiteral("0")));
        parameter->addParameterValueElement(ParameterValueElement(QStringLiteral("PulseInputMode"),
                                                                  QStringLiteral("PulseInputMode"),
                                                                  counters.contains(n) ? QStringLiteral("1") : QStringLiteral("0")));
        connector->hostParameterSet.addParameter(parameter);
    }
    description->device.addConnector(connector);
}

// The project "P" in the store, with its folder at directory.
inline std::shared_ptr<PLCOPENProject> project(const QString& directory)
{
    auto p = std::make_shared<PLCOPENProject>();
    p->contentHeader.name = QStringLiteral("P");
    StoreFixture::store()->setProjectInfo(p, directory + QStringLiteral("/P.project"), directory);
    auto* store = StoreFixture::store();
    store->addDevice(plc1());
    store->addDevice(mc1());
    store->addDevice(device(QStringLiteral("VFD1"), model(QStringLiteral("VFD-M"), 51001, QStringLiteral("VFD"))));
    store->addDevice(device(QStringLiteral("MOTOR1"), model(QStringLiteral("MOT-M"), 51051, QStringLiteral("MOTOR"))));
    store->addDevice(device(QStringLiteral("SERVO1"), model(QStringLiteral("SRV-M"), 51101, QStringLiteral("SERVO"))));
    return p;
}

inline void withAccounts(const std::shared_ptr<PLCOPENProject>& p, const QString& loggedIn = QStringLiteral("true"))
{
    auto admin = std::make_shared<User>();
    admin->name = QStringLiteral("admin");
    admin->active = QStringLiteral("false");
    auto guest = std::make_shared<User>();
    guest->name = QStringLiteral("guest");
    guest->active = loggedIn;
    auto none = std::make_shared<AccessObject>();
    none->name = QStringLiteral("Main");
    none->access = QStringLiteral("NONE");
    none->path = QStringLiteral("P/PLC1/POU/Main");
    guest->accessObjects.push_back(none);
    p->users.users.push_back(admin);
    p->users.users.push_back(guest);
}

} // namespace TreeFixture

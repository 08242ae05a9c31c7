#pragma once

// A project that uses every part of the PLCopen XML document, and helpers
// to write, check and compare documents.

#include "parser/xmlparser.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <memory>

namespace PlcopenFixtures {

using namespace ZELStudio;

inline std::shared_ptr<Variable> variable(const QString& name, const QString& type, const QString& scope = QString(),
                                          const QString& initial = QString(), const QString& comment = QString())
{
    auto v = std::make_shared<Variable>();
    v->name = name;
    v->type = type;
    v->variableClass = scope;
    v->initialValueText = initial;
    v->comment = comment;
    return v;
}

inline std::shared_ptr<Variable> arrayVariable(const QString& name, const QString& elementType, bool derived,
                                               std::vector<std::pair<QString, QString>> dimensions,
                                               const QString& scope = QString())
{
    auto v = variable(name, QString(), scope);
    v->isArray = true;
    v->isDerived = derived;
    v->arrayBaseType = elementType;
    v->dimensions = std::move(dimensions);
    QStringList bounds;
    for (const auto& d : v->dimensions)
        bounds << d.first + QLatin1String("..") + d.second;
    v->type = QStringLiteral("ARRAY[%1] OF %2").arg(bounds.join(QLatin1Char(',')), elementType);
    return v;
}

inline std::shared_ptr<HardwareConfiguration> station(const QString& name, const QString& type)
{
    auto s = std::make_shared<HardwareConfiguration>();
    s->name = name;
    s->device.identification.type = type;
    s->device.identification.id = QStringLiteral("1");
    s->device.identification.version = QStringLiteral("1.0");
    s->device.info.name = name + QStringLiteral("-model");
    s->device.info.vendor = QStringLiteral("Velmora");
    s->device.info.image = QStringLiteral("iVBORw0KGgo/AAAA");
    s->device.info.orderNumber = QStringLiteral("ORD-") + type;
    return s;
}

inline std::shared_ptr<LDParagraph> ladderNetwork(unsigned long long firstId, const QString& comment)
{
    auto network = std::make_shared<LDParagraph>();
    network->comment.text = comment;
    network->comment.width = 300;
    network->comment.height = 40;
    network->comment.position = QPoint(10, 5);
    network->title.text = QStringLiteral("title ") + comment;
    network->title.position = QPoint(1, 2);

    auto contact = std::make_shared<ContactElement>();
    contact->localId = firstId;
    contact->variable = QStringLiteral("start");
    contact->edge = QStringLiteral("rising");
    contact->position = QPoint(40, 60);
    contact->refLocalIds.insert(0);
    network->addElement(contact->localId, contact);

    auto block = std::make_shared<BlockElement>();
    block->localId = firstId + 1;
    block->typeName = QStringLiteral("TON");
    block->instanceName = QStringLiteral("timer1");
    block->callType = QStringLiteral("functionblock");
    block->width = QStringLiteral("80");
    block->height = QStringLiteral("60");
    block->position = QPoint(100, 60);
    BlockInputVariable in;
    in.formalParameter = QStringLiteral("IN");
    in.refLocalIds.insert(firstId);
    block->inputVariables.push_back(in);
    BlockInputVariable pt;
    pt.formalParameter = QStringLiteral("PT");
    pt.refLocalIds.insert(firstId + 3);
    block->inputVariables.push_back(pt);
    BlockOutputVariable q;
    q.formalParameter = QStringLiteral("Q");
    block->outputVariables.push_back(q);
    BlockOutputVariable et;
    et.formalParameter = QStringLiteral("ET");
    et.expression = QStringLiteral("elapsed");
    block->outputVariables.push_back(et);
    network->addElement(block->localId, block);

    auto coil = std::make_shared<CoilElement>();
    coil->localId = firstId + 2;
    coil->variable = QStringLiteral("done");
    coil->storage = QStringLiteral("set");
    coil->position = QPoint(200, 60);
    coil->refLocalIds.insert(firstId + 1);
    network->addElement(coil->localId, coil);

    auto input = std::make_shared<InputVariableElement>();
    input->localId = firstId + 3;
    input->expression = QStringLiteral("T#1S");
    input->position = QPoint(60, 90);
    network->addElement(input->localId, input);
    return network;
}

inline std::shared_ptr<LDParagraph> fbdNetwork(unsigned long long firstId, const QString& comment)
{
    auto network = std::make_shared<LDParagraph>();
    network->comment.text = comment;
    network->title.text = QStringLiteral("fbd ") + comment;

    auto a = std::make_shared<InputVariableElement>();
    a->localId = firstId;
    a->expression = QStringLiteral("a");
    network->addElement(a->localId, a);
    auto b = std::make_shared<InputVariableElement>();
    b->localId = firstId + 1;
    b->expression = QStringLiteral("b");
    b->negated = QStringLiteral("true");
    network->addElement(b->localId, b);

    auto add = std::make_shared<BlockElement>();
    add->localId = firstId + 2;
    add->typeName = QStringLiteral("ADD");
    add->callType = QStringLiteral("operator");
    BlockInputVariable in1;
    in1.formalParameter = QStringLiteral("IN1");
    in1.refLocalIds.insert(firstId);
    BlockInputVariable in2;
    in2.formalParameter = QStringLiteral("IN2");
    in2.refLocalIds.insert(firstId + 1);
    add->inputVariables = {in1, in2};
    BlockOutputVariable out;
    out.formalParameter = QStringLiteral("OUT");
    add->outputVariables = {out};
    network->addElement(add->localId, add);

    auto result = std::make_shared<OutputVariableElement>();
    result->localId = firstId + 3;
    result->expression = QStringLiteral("sum");
    result->refLocalIds.insert(firstId + 2);
    network->addElement(result->localId, result);
    return network;
}

inline std::shared_ptr<SFCElementMap> chart()
{
    auto map = std::make_shared<SFCElementMap>();
    auto init = std::make_shared<StepElement>();
    init->kind = StepKind;
    init->localId = 1;
    init->name = QStringLiteral("Init");
    init->initialStep = QStringLiteral("true");
    init->refLocalIds.insert(6);
    map->addElement(1, init);
    auto transition = std::make_shared<TransitionElement>();
    transition->kind = TransitionKind;
    transition->localId = 2;
    transition->position = QPoint(0, 50);
    transition->refLocalIds.insert(1);
    transition->inVariables.insert(3);
    map->addElement(2, transition);
    auto condition = std::make_shared<InVariableElement>();
    condition->kind = InVariableKind;
    condition->localId = 3;
    condition->expression = QStringLiteral("go AND NOT stop");
    map->addElement(3, condition);
    auto run = std::make_shared<StepElement>();
    run->kind = StepKind;
    run->localId = 4;
    run->name = QStringLiteral("Run");
    run->refLocalIds.insert(2);
    map->addElement(4, run);
    auto block = std::make_shared<ActionBlockElement>();
    block->kind = ActionBlockKind;
    block->localId = 5;
    block->refLocalIds.insert(4);
    auto action = std::make_shared<ActionElement>();
    action->kind = ActionKind;
    action->localId = 51;
    action->qualifier = QStringLiteral("N");
    action->reference = QStringLiteral("DoRun");
    action->position = QPoint(3, 4);
    block->addAction(action);
    map->addElement(5, block);
    auto jump = std::make_shared<JumpStepElement>();
    jump->kind = JumpStepKind;
    jump->localId = 6;
    jump->targetName = QStringLiteral("Init");
    jump->refLocalIds.insert(7);
    map->addElement(6, jump);
    auto divergence = std::make_shared<BranchElement>();
    divergence->kind = SimultaneousDivergenceKind;
    divergence->localId = 7;
    divergence->name = QStringLiteral("split");
    divergence->refLocalIds.insert(4);
    map->addElement(7, divergence);
    auto selection = std::make_shared<BranchElement>();
    selection->kind = SelectionDivergenceKind;
    selection->localId = 8;
    map->addElement(8, selection);
    return map;
}

inline std::shared_ptr<Pou> pou(const QString& name, qint32 type, qint32 language)
{
    auto p = std::make_shared<Pou>();
    p->name = name;
    p->pouType = type;
    p->language = language;
    return p;
}

inline std::shared_ptr<Configuration> device(const QString& name)
{
    auto configuration = std::make_shared<Configuration>();
    configuration->name = name;
    *configuration->hardwareConfiguration = *station(name, QStringLiteral("50001"));
    configuration->hardwareConfiguration->name.clear();

    // Its own description with a process-data parameter and a section.
    auto connector = std::make_shared<Connector>();
    connector->moduleType = QStringLiteral("50001");
    connector->connectorInterface = QStringLiteral("Common.PLC");
    connector->role = QStringLiteral("parent");
    connector->interfaceName = QStringLiteral("LocalBus");
    auto parameter = std::make_shared<Parameter>();
    parameter->parameterId = QStringLiteral("1000");
    parameter->type = QStringLiteral("std:BYTE");
    parameter->name = QStringLiteral("Outputs");
    parameter->description = QStringLiteral("digital outputs");
    parameter->attributes.channel = QStringLiteral("output");
    ParameterIoValueElement channel(QStringLiteral("Q0"), QStringLiteral("Q0"), QStringLiteral("0"));
    channel.extraText = QStringLiteral("lamp");
    parameter->ioValueElements.push_back(channel);
    connector->hostParameterSet.addParameter(parameter);
    auto section = std::make_shared<ParameterSection>();
    section->name = QStringLiteral("General");
    auto setting = std::make_shared<Parameter>();
    setting->parameterId = QStringLiteral("2000");
    setting->type = QStringLiteral("std:INT");
    setting->name = QStringLiteral("Cycle");
    setting->defaultValue.value = QStringLiteral("10");
    section->addParameter(setting);
    connector->hostParameterSet.addParameterSection(section);
    configuration->hardwareConfiguration->device.addConnector(connector);

    auto mainTask = std::make_shared<Task>();
    mainTask->name = QStringLiteral("MainTask");
    auto call = std::make_shared<PouInstance>();
    call->name = QStringLiteral("PLC_PRG");
    mainTask->addPouInstance(call);
    configuration->addTask(mainTask);
    auto fastTask = std::make_shared<Task>();
    fastTask->name = QStringLiteral("FastTask");
    fastTask->interval = QStringLiteral("t#100ms");
    fastTask->priority = QStringLiteral("0");
    fastTask->watchDog.enabled = QStringLiteral("true");
    fastTask->watchDog.time = QStringLiteral("50");
    configuration->addTask(fastTask);
    auto eventTask = std::make_shared<Task>();
    eventTask->name = QStringLiteral("EventTask");
    eventTask->kind = EventTask;
    eventTask->event = QStringLiteral("trigger");
    configuration->addTask(eventTask);
    auto freeTask = std::make_shared<Task>();
    freeTask->name = QStringLiteral("FreeTask");
    freeTask->kind = FreeRunningTask;
    configuration->addTask(freeTask);

    auto gvl = std::make_shared<GlobalVars>();
    gvl->name = QStringLiteral("GVL");
    gvl->addVariable(variable(QStringLiteral("counter"), QStringLiteral("INT"), QStringLiteral("VAR_GLOBAL"),
                              QStringLiteral("5"), QStringLiteral("cycles")),
                     -1);
    gvl->addVariable(
        arrayVariable(QStringLiteral("grid"), QStringLiteral("INT"), false,
                      {{QStringLiteral("0"), QStringLiteral("9")}, {QStringLiteral("1"), QStringLiteral("2")}},
                      QStringLiteral("VAR_GLOBAL")),
        -1);
    gvl->addVariable(variable(QStringLiteral("ptr"), QStringLiteral("POINTER TO INT"), QStringLiteral("VAR_GLOBAL")),
                     -1);
    gvl->addVariable(variable(QStringLiteral("stamp"), QStringLiteral("DT"), QStringLiteral("VAR_GLOBAL")), -1);
    gvl->addVariable(variable(QStringLiteral("label"), QStringLiteral("STRING(20)"), QStringLiteral("VAR_GLOBAL")), -1);
    auto table = variable(QStringLiteral("table"), QStringLiteral("POINTERTABLE"), QStringLiteral("VAR_GLOBAL"));
    table->isDerived = true;
    gvl->addVariable(table, -1);
    auto located = variable(QStringLiteral("lamp"), QStringLiteral("BOOL"), QStringLiteral("VAR_GLOBAL"));
    located->address = QStringLiteral("%QX0.1");
    gvl->addVariable(located, -1);
    configuration->addGlobalVar(gvl);

    auto point = std::make_shared<CustomDataTypeList>();
    point->name = QStringLiteral("ST_Point");
    point->setCustomDataType(CustomStructType);
    point->addVariable(variable(QStringLiteral("x"), QStringLiteral("REAL"), QString(), QStringLiteral("1.5")), -1);
    point->addVariable(variable(QStringLiteral("when"), QStringLiteral("DATE_AND_TIME")), -1);
    point->addVariable(
        variable(QStringLiteral("name"), QStringLiteral("STRING(20)"), QString(), QString(), QStringLiteral("label")),
        -1);
    point->addVariable(variable(QStringLiteral("next"), QStringLiteral("POINTER TO ST_Point")), -1);
    configuration->pouManage.addCustomDataTypeList(point);
    auto mode = std::make_shared<CustomDataTypeList>();
    mode->name = QStringLiteral("E_Mode");
    mode->setCustomDataType(CustomEnumType);
    mode->addVariable(
        variable(QStringLiteral("Idle"), QString(), QString(), QStringLiteral("0"), QStringLiteral("waiting")), -1);
    mode->addVariable(variable(QStringLiteral("Run"), QString(), QString(), QStringLiteral("1")), -1);
    configuration->pouManage.addCustomDataTypeList(mode);

    auto program = pou(QStringLiteral("PLC_PRG"), ProgramPou, StLanguage);
    program->stBody = QStringLiteral("a := b;\nc := a;");
    program->documentation = QStringLiteral("main program");
    program->addVariable(variable(QStringLiteral("a"), QStringLiteral("INT"), QStringLiteral("VAR_INPUT")), -1);
    program->addVariable(variable(QStringLiteral("b"), QStringLiteral("INT"), QStringLiteral("VAR")), -1);
    program->addVariable(variable(QStringLiteral("c"), QStringLiteral("INT"), QStringLiteral("VAR_INPUT")), -1);
    auto constant
        = variable(QStringLiteral("k"), QStringLiteral("INT"), QStringLiteral("VAR_INPUT"), QStringLiteral("3"));
    constant->attributeText = QStringLiteral("CONSTANT");
    program->addVariable(constant, -1);
    auto mode1 = variable(QStringLiteral("mode"), QStringLiteral("E_Mode"), QStringLiteral("VAR"));
    mode1->isDerived = true;
    program->addVariable(mode1, -1);
    configuration->addPou(program);

    auto ladder = pou(QStringLiteral("FB_Ladder"), FunctionBlockPou, LdLanguage);
    ladder->ldBody.addParagraph(ladderNetwork(1, QStringLiteral("first")));
    ladder->ldBody.addParagraph(ladderNetwork(10, QStringLiteral("second")));
    configuration->addPou(ladder);

    auto function = pou(QStringLiteral("F_Sum"), FunctionPou, FbdLanguage);
    function->returnType = QStringLiteral("INT");
    function->addVariable(variable(QStringLiteral("a"), QStringLiteral("INT"), QStringLiteral("VAR_INPUT")), -1);
    function->fbdBody.addParagraph(fbdNetwork(1, QStringLiteral("sum")));
    configuration->addPou(function);

    auto sequence = pou(QStringLiteral("SFC_Main"), ProgramPou, SfcLanguage);
    sequence->sfcChart = chart();
    auto doRun = std::make_shared<ExtraPou>();
    doRun->name = QStringLiteral("DoRun");
    doRun->bodyText = QStringLiteral("x := x + 1;");
    sequence->actions.addVariable(doRun);
    auto ldAction = std::make_shared<ExtraPou>();
    ldAction->name = QStringLiteral("LdAction");
    ldAction->language = LdLanguage;
    ldAction->ladderNetwork.addParagraph(ladderNetwork(1, QStringLiteral("action")));
    sequence->actions.addVariable(ldAction);
    auto fbdTransition = std::make_shared<ExtraPou>();
    fbdTransition->name = QStringLiteral("T1");
    fbdTransition->language = FbdLanguage;
    fbdTransition->fbdNetwork.addParagraph(fbdNetwork(1, QStringLiteral("t1")));
    fbdTransition->fbdNetwork.addParagraph(fbdNetwork(7, QStringLiteral("t2")));
    sequence->transitions.addVariable(fbdTransition);
    configuration->addPou(sequence);

    auto library = std::make_shared<LibraryInfo>();
    library->vendor = QStringLiteral("Velmora");
    library->name = QStringLiteral("MotionLib");
    library->version = QStringLiteral("1.2");
    library->namespaceName = QStringLiteral("MC");
    configuration->libraries.push_back(library);

    auto programs = std::make_shared<FolderInfo>();
    programs->name = QStringLiteral("Programs");
    programs->folderType = PouFolder;
    programs->contents[QStringLiteral("PLC_PRG")] = true;
    auto blocks = std::make_shared<FolderInfo>();
    blocks->name = QStringLiteral("Blocks");
    blocks->folderType = PouFolder;
    blocks->contents[QStringLiteral("FB_Ladder")] = true;
    programs->subFolders.push_back(blocks);
    configuration->folders[PouFolder].push_back(programs);

    auto ethercat = std::make_shared<NetWorkConfiguration>();
    ethercat->hardwareConfiguration = station(QStringLiteral("PLC_1"), QStringLiteral("50301"));
    ethercat->protocolName = QStringLiteral("ethercat");
    ethercat->role = QStringLiteral("Master");
    auto coupler = station(QStringLiteral("Coupler_1"), QStringLiteral("50302"));
    coupler->childConfigurations.push_back(station(QStringLiteral("Module_1"), QStringLiteral("51802")));
    ethercat->addSlaveStation(coupler);
    ethercat->addSlaveStation(station(QStringLiteral("Drive_1"), QStringLiteral("51101")));
    configuration->netWorkConfigurations.push_back(ethercat);

    auto module = std::make_shared<OutwardExpansionConfiguration>();
    module->hardwareConfiguration = station(QStringLiteral("Expansion_1"), QStringLiteral("50700"));
    auto canopen = std::make_shared<NetWorkConfiguration>();
    canopen->hardwareConfiguration = station(QStringLiteral("CAN_1"), QStringLiteral("50401"));
    canopen->protocolName = QStringLiteral("canopen");
    canopen->role = QStringLiteral("Manager");
    canopen->addSlaveStation(station(QStringLiteral("CanSlave_1"), QStringLiteral("50402")));
    module->netWorkConfigurations.push_back(canopen);
    configuration->addChildConfiguration(module);

    configuration->axes.push_back(station(QStringLiteral("Axis_1"), QStringLiteral("51401")));
    return configuration;
}

inline std::shared_ptr<PLCOPENProject> project()
{
    auto p = std::make_shared<PLCOPENProject>();
    p->contentHeader.name = QStringLiteral("Machine");
    p->addDevice(device(QStringLiteral("PLC_1")));
    auto global = pou(QStringLiteral("GlobalHelper"), FunctionPou, StLanguage);
    global->returnType = QStringLiteral("BOOL");
    global->stBody = QStringLiteral("GlobalHelper := TRUE;");
    p->globalPous.addPou(global);
    return p;
}

// The project of the exchange round trip: besides project(), texts of white
// space alone (an ST body, a documentation, a comment) and a global list
// whose variables have mixed attributes.
inline std::shared_ptr<PLCOPENProject> exchangeProject()
{
    auto p = project();
    auto blank = pou(QStringLiteral("Blank"), ProgramPou, StLanguage);
    blank->stBody = QStringLiteral(" ");
    blank->documentation = QStringLiteral("\n\n");
    blank->addVariable(variable(QStringLiteral("x"), QStringLiteral("INT"), QStringLiteral("VAR"), QString(),
                                QStringLiteral("\n\n")),
                       -1);
    p->globalPous.addPou(blank);

    auto mixed = std::make_shared<GlobalVars>();
    mixed->name = QStringLiteral("Mixed");
    for (const auto& entry : {qMakePair(QStringLiteral("m1"), QString()),
                              qMakePair(QStringLiteral("m2"), QStringLiteral("RETAIN")),
                              qMakePair(QStringLiteral("m3"), QString())}) {
        auto v = variable(entry.first, QStringLiteral("INT"), QStringLiteral("VAR_GLOBAL"));
        v->attributeText = entry.second;
        mixed->addVariable(v, -1);
    }
    p->configurations.configurations.at(0)->addGlobalVar(mixed);
    return p;
}

// Empty when the file is well-formed; xmllint's complaint otherwise.
inline QString xmllintProblem(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (tool.isEmpty())
        return QStringLiteral("xmllint not found");
    QProcess process;
    process.start(tool, {QStringLiteral("--noout"), path});
    if (!process.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

// Empty when the file validates against the schema file; xmllint's
// complaint otherwise.
inline QString schemaProblem(const QString& path, const QString& schema)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (tool.isEmpty())
        return QStringLiteral("xmllint not found");
    QProcess process;
    process.start(tool, {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, path});
    if (!process.waitForFinished(120000))
        return QStringLiteral("xmllint did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

// Empty when the file validates against the PLCopen TC6 2.01 schema;
// xmllint's complaint otherwise.
inline QString tc6SchemaProblem(const QString& path)
{
    return schemaProblem(path, QStringLiteral(VELMORA_TEST_DATA_DIR "/plcopen/tc6_xml_v201.xsd"));
}

// Empty when the NodeSet validates against UANodeSet.xsd with the values
// checked against the OPC UA Types schema; xmllint's complaint otherwise.
inline QString nodeSetSchemaProblem(const QString& path)
{
    return schemaProblem(path, QStringLiteral(VELMORA_TEST_DATA_DIR "/opcua/nodeset-and-types.xsd"));
}

inline QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Network comment and title ids grow with every export of a run; the
// rest of two exports of one project must be equal.
inline QString withoutNetworkIds(QString text)
{
    static const QRegularExpression ids(QStringLiteral("localId=\"[12]0000\\d{4}\""));
    return text.replace(ids, QStringLiteral("localId=\"#\""));
}

inline QDomDocument readDocument(const QString& path)
{
    QDomDocument doc;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        doc.setContent(&file);
    return doc;
}

} // namespace PlcopenFixtures

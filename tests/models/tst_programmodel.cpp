// The PLC program objects: POUs and tasks, variables with their initial
// values and name indexes, LD/FBD networks, SFC charts, cam tables, symbol
// configurations and the constant IEC and OPC UA tables.

#include "streamtesthelpers.h"

#include "camstructure.h"
#include "iectables.h"
#include "opcuatables.h"
#include "pou.h"
#include "symbolconfig.h"
#include "typedeclaration.h"

#include <QtTest>

using namespace ZELStudio;
using ModelTest::bytesOf;
using ModelTest::fixture;
using ModelTest::readInto;
using ModelTest::StreamBuilder;

namespace {

std::shared_ptr<Variable> variable(const QString& name, const QString& type = "INT")
{
    auto v = std::make_shared<Variable>();
    v->name = name;
    v->type = type;
    return v;
}

std::shared_ptr<LDParagraph> network(const QString& title)
{
    auto p = std::make_shared<LDParagraph>();
    p->title.text = title;
    return p;
}

std::shared_ptr<ContactElement> contact(unsigned long long id, const QString& var)
{
    auto c = std::make_shared<ContactElement>();
    c->kind = ContactKind;
    c->localId = id;
    c->variable = var;
    c->edge = "none";
    c->negated = "false";
    return c;
}

template <class T>
std::shared_ptr<T> sfc(qint32 kind, unsigned long long id, QPoint position = QPoint())
{
    auto e = std::make_shared<T>();
    e->kind = kind;
    e->localId = id;
    e->position = position;
    return e;
}

// The chart of data/sfc_chart.bin.
SFCElementMap sampleChart()
{
    SFCElementMap chart;
    auto step = sfc<StepElement>(StepKind, 1);
    step->initialStep = "true";
    step->name = "Init";
    auto transition = sfc<TransitionElement>(TransitionKind, 2, QPoint(0, 60));
    transition->addRefLocalId(1);
    transition->addInVariable(3);
    auto condition = sfc<InVariableElement>(InVariableKind, 3, QPoint(20, 60));
    condition->expression = "Trans1";
    auto block = sfc<ActionBlockElement>(ActionBlockKind, 4, QPoint(80, 0));
    block->addRefLocalId(1);
    auto a1 = sfc<ActionElement>(ActionKind, 0);
    a1->qualifier = "N";
    a1->reference = "Act1";
    auto a2 = sfc<ActionElement>(ActionKind, 0);
    a2->qualifier = "L";
    a2->duration = "T#1s";
    a2->reference = "Act2";
    block->addAction(a1);
    block->addAction(a2);
    auto branch = sfc<BranchElement>(SimultaneousDivergenceKind, 5, QPoint(0, 100));
    branch->name = "Branch0";
    branch->addRefLocalId(2);
    auto jump = sfc<JumpStepElement>(JumpStepKind, 6, QPoint(0, 140));
    jump->targetName = "Init";
    jump->addRefLocalId(5);
    auto stray = sfc<ActionElement>(ActionKind, 7);
    for (std::shared_ptr<SFCElement> e : std::initializer_list<std::shared_ptr<SFCElement>>{
             step, transition, condition, block, branch, jump, stray})
        chart.addElement(e->localId, e);
    return chart;
}

QStringList namesOf(const std::vector<std::shared_ptr<Pou>>& pous)
{
    QStringList names;
    for (const auto& p : pous)
        names << p->name;
    return names;
}

} // namespace

class TestProgramModel : public QObject
{
    Q_OBJECT

private slots:
    // POUs and tasks
    void newTaskIsGolden();
    void taskCallsAppend();
    void pouBodyFollowsLanguage_data();
    void pouBodyFollowsLanguage();
    void sfcPouWithoutChartStaysInStep();
    void pouCopyStartsUnprotected();
    void clearPouEmptiesBoth();

    // Variables, initial values, lists
    void initialValueCopyVersusAssignment();
    void valueTreeRoundTrip();
    void variableDimensionsAfterValue();
    void nameIndexKeepsFirst();
    void nameIndexOnRenameAndDelete();
    void globalListCopy();
    void dataTypeRoundTrip();
    void declaredTypeKeepsTheStreamForm();
    void typeDeclarations_data();
    void typeDeclarations();
    void renamedDeclaredType();
    void arrayTypeTexts_data();
    void arrayTypeTexts();
    void extraPousDelete();
    void folderRoundTrip();

    // LD/FBD networks
    void paragraphList();
    void networkRoundTrip();
    void networkReadAppendsAndKeepsFirstId();
    void networkTagDecidesClass();

    // SFC charts
    void chartIsGolden();
    void transitionIdsOrder();
    void chartCopyAndActions();

    // Cams and symbols
    void camSettingsAreGolden();
    void camTableRoundTrip();
    void camLineTypes_data();
    void camLineTypes();
    void symbolsByUpperCaseName();

    // Tables
    void iecTables();
    void opcUaTables();
};

void TestProgramModel::newTaskIsGolden()
{
    const Task task;
    QCOMPARE(bytesOf(task), fixture("task_default.bin"));
    Task read;
    read.kind = 0;
    QCOMPARE(readInto(fixture("task_default.bin"), read), QDataStream::Ok);
    QCOMPARE(read.taskType(), 1);
    QCOMPARE(read.interval, QString("t#10ms"));
    QCOMPARE(read.triggerMode, QString("Rising edge"));
    QVERIFY(read.event.isNull());
    QCOMPARE(read.watchDog.time, QString("200"));
    QCOMPARE(read.watchDog.enabled, QString("false"));
    QVERIFY(!read.encrypt);
}

void TestProgramModel::taskCallsAppend()
{
    Task task;
    auto first = std::make_shared<PouInstance>();
    auto last = std::make_shared<PouInstance>();
    task.addPouInstance(first);
    task.insertPouInstance(-1, last);
    QCOMPARE(task.pouInstances.back(), last);
    task.deletePouInstance(std::make_shared<PouInstance>());
    QCOMPARE(task.pouInstances.size(), size_t(2));
}

void TestProgramModel::pouBodyFollowsLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("stKept");
    QTest::addColumn<int>("ldNetworks");
    QTest::addColumn<int>("fbdNetworks");

    QTest::newRow("ST") << int(StLanguage) << true << 0 << 0;
    QTest::newRow("LD keeps FBD out") << int(LdLanguage) << false << 1 << 0;
    QTest::newRow("IL writes no body") << int(IlLanguage) << false << 0 << 0;
    QTest::newRow("FBD") << int(FbdLanguage) << false << 0 << 1;
    QTest::newRow("CFC writes no body") << int(CfcLanguage) << false << 0 << 0;
}

void TestProgramModel::pouBodyFollowsLanguage()
{
    QFETCH(int, language);
    QFETCH(bool, stKept);
    QFETCH(int, ldNetworks);
    QFETCH(int, fbdNetworks);

    PouManage manage;
    auto pou = std::make_shared<Pou>();
    pou->name = "P";
    pou->language = language;
    pou->stBody = "x := 1;";
    pou->ldBody.addParagraph(network("ld"));
    pou->fbdBody.addParagraph(network("fbd"));
    manage.addPou(pou);
    auto after = std::make_shared<Pou>();
    after->name = "After";
    manage.addPou(after);

    PouManage read;
    QCOMPARE(readInto(bytesOf(manage), read), QDataStream::Ok);
    QCOMPARE(namesOf(read.pous), (QStringList{"P", "After"}));
    QCOMPARE(!read.pous[0]->stBody.isNull(), stKept);
    QCOMPARE(int(read.pous[0]->ldBody.paragraphs.size()), ldNetworks);
    QCOMPARE(int(read.pous[0]->fbdBody.paragraphs.size()), fbdNetworks);
}

void TestProgramModel::sfcPouWithoutChartStaysInStep()
{
    PouManage manage;
    auto chartless = std::make_shared<Pou>();
    chartless->name = "Seq";
    chartless->language = SfcLanguage;
    auto action = std::make_shared<ExtraPou>();
    action->name = "Act1";
    action->bodyText = "x := 1;";
    chartless->actions.addVariable(action);
    auto transition = std::make_shared<ExtraPou>();
    transition->name = "Trans1";
    transition->language = LdLanguage;
    transition->ladderNetwork.addParagraph(network("t"));
    chartless->transitions.addVariable(transition);
    manage.addPou(chartless);
    auto after = std::make_shared<Pou>();
    after->name = "After";
    manage.addPou(after);

    PouManage read;
    QCOMPARE(readInto(bytesOf(manage), read), QDataStream::Ok);
    QCOMPARE(namesOf(read.pous), (QStringList{"Seq", "After"}));
    QVERIFY(read.pous[0]->sfcChart);
    QVERIFY(read.pous[0]->sfcChart->elements.empty());
    QCOMPARE(read.pous[0]->actions.extraPous.front()->bodyText, QString("x := 1;"));
    QCOMPARE(read.pous[0]->transitions.extraPous.front()->ladderNetwork.paragraphs.size(), size_t(1));

    // With its chart, the chart comes back.
    chartless->sfcChart = std::make_shared<SFCElementMap>(sampleChart());
    PouManage again;
    QCOMPARE(readInto(bytesOf(manage), again), QDataStream::Ok);
    QCOMPARE(again.pous[0]->sfcChart->elements.size(), size_t(6));
    QCOMPARE(again.pous[1]->name, QString("After"));
}

void TestProgramModel::pouCopyStartsUnprotected()
{
    Pou source;
    source.name = "Main";
    source.documentation = "doc";
    source.setEncrypt(true);
    source.language = SfcLanguage;
    source.sfcChart = std::make_shared<SFCElementMap>(sampleChart());
    auto v = variable("Speed");
    source.addVariable(v, -1);
    source.ldBody.addParagraph(network("n"));

    const Pou copy(source);
    QVERIFY(!copy.encrypt);
    QVERIFY(copy.documentation.isEmpty());
    QCOMPARE(copy.name, QString("Main"));
    QVERIFY(copy.sfcChart && copy.sfcChart != source.sfcChart);
    QCOMPARE(copy.sfcChart->elements.size(), size_t(6));
    QVERIFY(copy.variables.variables.front() != v);
    QCOMPARE(copy.variables.findVariable("speed"), copy.variables.variables.front());
    QVERIFY(copy.ldBody.paragraphs.front() != source.ldBody.paragraphs.front());
}

void TestProgramModel::clearPouEmptiesBoth()
{
    PouManage manage;
    for (int i = 0; i < 3; ++i)
        manage.addPou(std::make_shared<Pou>());
    manage.addCustomDataTypeList(std::make_shared<CustomDataTypeList>());
    manage.addCustomDataTypeList(std::make_shared<CustomDataTypeList>());
    manage.clearPou();
    QVERIFY(manage.pous.empty() && manage.customDataTypeLists.empty());
}

void TestProgramModel::initialValueCopyVersusAssignment()
{
    InitialValue source;
    QVERIFY(source.isEmpty());
    source.simpleValue->value = "0";
    QVERIFY(!source.isEmpty());

    const InitialValue copy(source);
    InitialValue assigned;
    assigned = source;
    QVERIFY(copy != source);
    QVERIFY(assigned == source);
    source.simpleValue->value = "7";
    QCOMPARE(assigned.simpleValue->value, QString("7"));
    QCOMPARE(copy.simpleValue->value, QString("0"));

    InitialValue array;
    array.valueType = ArrayInitialValue;
    array.simpleValue->value = "x";
    QVERIFY(!array.isEmpty());
}

void TestProgramModel::valueTreeRoundTrip()
{
    // A structure whose member is an array of structures.
    auto inner = std::make_shared<Value>();
    inner->valueType = StructInitialValue;
    auto leaf = std::make_shared<Value>();
    leaf->member = "x";
    leaf->simpleValue->value = "1";
    inner->structValue->members.push_back(leaf);
    auto array = std::make_shared<Value>();
    array->member = "points";
    array->valueType = ArrayInitialValue;
    array->repeatCount = 3;
    array->arrayValue->elements = {inner, std::make_shared<Value>(*inner)};

    InitialValue value;
    value.valueType = StructInitialValue;
    value.structValue->members.push_back(array);

    const QByteArray bytes = bytesOf(value);
    InitialValue read;
    QCOMPARE(readInto(bytes, read), QDataStream::Ok);
    QCOMPARE(bytesOf(read), bytes);
    const auto points = read.structValue->members.front();
    QCOMPARE(points->member, QString("points"));
    QCOMPARE(points->repeatCount, 3);
    QCOMPARE(points->arrayValue->elements.size(), size_t(2));
    QCOMPARE(points->arrayValue->elements[1]->structValue->members.front()->simpleValue->value, QString("1"));

    // A simple value still writes its empty array and structure parts.
    Value simple;
    simple.simpleValue->value = "5";
    QCOMPARE(bytesOf(simple), StreamBuilder().text("").i32(0).i32(2).text("5").i32(0).i32(0).bytes());
}

void TestProgramModel::variableDimensionsAfterValue()
{
    Variable v;
    v.name = "Table";
    v.isArray = true;
    v.dimensions = {{"0", "9"}, {"1", "3"}};
    const QByteArray bytes = bytesOf(v);
    QVERIFY(bytes.endsWith(StreamBuilder().i32(2).text("0").text("9").text("1").text("3").bytes()));

    Variable read;
    read.dimensions = {{"a", "b"}};
    QCOMPARE(readInto(bytes, read), QDataStream::Ok);
    QCOMPARE(read.dimensions.size(), size_t(3));
    QCOMPARE(read.dimensions[2].second, QString("3"));
    QVERIFY(read.isArray);
}

void TestProgramModel::nameIndexKeepsFirst()
{
    GlobalVars list;
    auto speed = variable("Speed");
    auto upper = variable("SPEED");
    list.addVariable(speed, -1);
    list.addVariable(upper, -1);
    QCOMPARE(list.variables.size(), size_t(2));
    QCOMPARE(list.nameIndex.at("SPEED"), speed);

    list.addVariable(variable("A"), 5);
    list.addVariable(variable("B"), 1);
    QCOMPARE(list.variables[1]->name, QString("B"));
    QCOMPARE(list.variables.back()->name, QString("A"));

    GlobalVars read;
    QCOMPARE(readInto(bytesOf(list), read), QDataStream::Ok);
    QCOMPARE(read.variables.size(), size_t(4));
    QCOMPARE(read.findVariable("speed")->name, QString("Speed"));
}

void TestProgramModel::nameIndexOnRenameAndDelete()
{
    GlobalVars list;
    auto speed = variable("Speed");
    auto twin = variable("SPEED");
    auto torque = variable("Torque");
    list.addVariable(speed, -1);
    list.addVariable(twin, -1);
    list.addVariable(torque, -1);

    // Renaming the unindexed twin leaves the first holder indexed and
    // indexes the twin under its new name.
    twin->name = "Accel";
    list.renameVariable("SPEED", "Accel");
    QCOMPARE(list.findVariable("speed"), speed);
    QCOMPARE(list.findVariable("accel"), twin);

    // Renaming onto a taken name keeps that name's holder; the old name's
    // entry goes.
    torque->name = "ACCEL";
    list.renameVariable("Torque", "ACCEL");
    QCOMPARE(list.findVariable("accel"), twin);
    QVERIFY(!list.findVariable("torque"));

    // Deleting the holder hands the entry to the first remaining variable
    // with that key.
    list.deleteVariable(twin);
    QCOMPARE(list.findVariable("accel"), torque);

    // Deleting an unindexed duplicate keeps the holder's entry.
    auto again = variable("speed");
    list.addVariable(again, -1);
    list.deleteVariable(again);
    QCOMPARE(list.findVariable("SPEED"), speed);
    list.deleteVariable(speed);
    QVERIFY(!list.findVariable("SPEED"));
    QCOMPARE(list.nameIndex.size(), size_t(1));
}

void TestProgramModel::globalListCopy()
{
    GlobalVars source;
    source.name = "GVL";
    source.content = "VAR_GLOBAL END_VAR";
    source.setEncrypt(true);
    auto v = variable("Speed");
    v->initialValue.simpleValue->value = "5";
    source.addVariable(v, -1);

    const GlobalVars copy(source);
    QCOMPARE(copy.name, QString("GVL"));
    QVERIFY(copy.content.isNull());
    QVERIFY(!copy.encrypt);
    copy.variables.front()->type = "DINT";
    QCOMPARE(v->type, QString("INT"));
    // A pasted list owns its initial values.
    v->initialValue.simpleValue->value = "6";
    QCOMPARE(copy.variables.front()->initialValue.simpleValue->value, QString("5"));
    QCOMPARE(copy.findVariable("SPEED"), copy.variables.front());
}

void TestProgramModel::dataTypeRoundTrip()
{
    CustomDataTypeList type;
    type.name = "Mode";
    type.setCustomDataType(CustomEnumType);
    type.content = "TYPE Mode : (Off := 0, On := 1, Auto := 2); END_TYPE";
    for (const char* name : {"Off", "On", "Auto"})
        type.addVariable(variable(name, ""), -1);
    type.exportFlag = false;
    CustomDataTypeList read;
    QCOMPARE(readInto(bytesOf(type), read), QDataStream::Ok);
    QCOMPARE(read.variables.size(), size_t(3));
    QCOMPARE(read.content, type.content);
    QVERIFY(read.exportFlag);
    QCOMPARE(read.findVariable("AUTO"), read.variables[2]);

    // A kind the system does not make writes its count and no members.
    type.customDataType = 5;
    CustomDataTypeList odd;
    qint64 consumed = 0;
    const QByteArray bytes = bytesOf(type);
    QCOMPARE(readInto(bytes, odd, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(bytes.size()));
    QVERIFY(odd.variables.empty());
}

// An alias or array type is streamed as any data type without members:
// files of earlier versions read it, and it reads back whole.
void TestProgramModel::declaredTypeKeepsTheStreamForm()
{
    CustomDataTypeList type;
    type.name = "Buffer";
    type.setCustomDataType(CustomArrayType);
    type.content = "TYPE Buffer : ARRAY[0..9] OF INT;\nEND_TYPE\n";
    type.encrypt = true;
    QVERIFY(type.isDeclaredType());
    QCOMPARE(type.kindSuffix(), QString(" (ARRAY)"));
    const QByteArray bytes = bytesOf(type);
    StreamBuilder expected;
    expected.text(type.name).i32(CustomArrayType).text(type.content);
    expected.raw(QByteArray(1, '\1')).i32(0);
    QCOMPARE(bytes, expected.bytes());
    CustomDataTypeList read;
    QCOMPARE(readInto(bytes, read), QDataStream::Ok);
    QCOMPARE(read.customDataType, qint32(CustomArrayType));
    QCOMPARE(read.content, type.content);
    QVERIFY(read.encrypt);
}

void TestProgramModel::typeDeclarations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("initial");
    QTest::newRow("written form") << "TYPE Speed : REAL;\nEND_TYPE\n" << true << "Speed" << "REAL" << "";
    QTest::newRow("one line, lower case, comments")
        << "(* speed *) type speed:lreal := 2.5; // fast\nend_type;" << true << "speed" << "lreal" << "2.5";
    QTest::newRow("spaces in the type are made single")
        << "TYPE B :\n  ARRAY [ 0..9 ]   OF\tINT\n;\nEND_TYPE" << true << "B" << "ARRAY [ 0..9 ] OF INT" << "";
    QTest::newRow("initial value with assignments inside")
        << "TYPE P : Point := (x := 1, y := 2);\nEND_TYPE\n" << true << "P" << "Point" << "(x := 1, y := 2)";
    QTest::newRow("string initial value with a semicolon")
        << "TYPE T : STRING(8) := 'a;b';\nEND_TYPE\n" << true << "T" << "STRING(8)" << "'a;b'";
    QTest::newRow("two declarations") << "TYPE A : INT; B : REAL;\nEND_TYPE\n" << false << "" << "" << "";
    QTest::newRow("two declarations, the first with a value")
        << "TYPE A : INT := 1; B : REAL;\nEND_TYPE\n" << false << "" << "" << "";
    QTest::newRow("structure") << "TYPE P :\nSTRUCT\n x : INT;\nEND_STRUCT;\nEND_TYPE\n" << false << "" << "" << "";
    QTest::newRow("no END_TYPE") << "TYPE A : INT;" << false << "" << "" << "";
    QTest::newRow("no type") << "TYPE A : ;\nEND_TYPE" << false << "" << "" << "";
    QTest::newRow("empty initial value") << "TYPE A : INT := ;\nEND_TYPE" << false << "" << "" << "";
    QTest::newRow("no name") << "TYPE : INT;\nEND_TYPE" << false << "" << "" << "";
}

void TestProgramModel::typeDeclarations()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, initial);
    TypeDeclaration declaration;
    QCOMPARE(TypeDeclaration::parse(text, declaration), valid);
    if (!valid)
        return;
    QCOMPARE(declaration.name, name);
    QCOMPARE(declaration.type, type);
    QCOMPARE(declaration.initialValue, initial);
    // The written form reads back as the same declaration.
    TypeDeclaration again;
    QVERIFY(TypeDeclaration::parse(declaration.text(), again));
    QCOMPARE(again.text(), declaration.text());
}

// A renamed alias or array type declares its new name; the text is kept
// as written otherwise, and a structure's text is not touched.
void TestProgramModel::renamedDeclaredType()
{
    CustomDataTypeList type;
    type.name = "Speed";
    type.setCustomDataType(CustomAliasType);
    type.content = "(* speed *)\ntype  Speed:REAL := 1.5; // m/s\nEND_TYPE\n";
    type.rename("Velocity");
    QCOMPARE(type.name, QString("Velocity"));
    QCOMPARE(type.content, QString("(* speed *)\ntype  Velocity:REAL := 1.5; // m/s\nEND_TYPE\n"));
    TypeDeclaration declaration;
    QVERIFY(TypeDeclaration::parse(type.content, declaration));
    QCOMPARE(declaration.name, QString("Velocity"));

    CustomDataTypeList structure;
    structure.name = "Point";
    structure.content = "TYPE Point :\nSTRUCT\n    x : INT;\nEND_STRUCT;\nEND_TYPE\n";
    const QString before = structure.content;
    structure.rename("Place");
    QCOMPARE(structure.content, before);
    // A text that declares nothing stays as it is.
    type.content = "garbage";
    type.rename("Other");
    QCOMPARE(type.content, QString("garbage"));
}

void TestProgramModel::arrayTypeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dimensions"); // "lower..upper" joined by "|"; empty when no array type
    QTest::addColumn<QString>("element");
    QTest::newRow("one dimension") << "ARRAY[0..9] OF INT" << "0..9" << "INT";
    QTest::newRow("two, spaced, lower case") << "array [ 1 .. 2 , 0..N-1 ] of Point" << "1..2|0..N-1" << "Point";
    QTest::newRow("array of arrays") << "ARRAY[0..1] OF ARRAY[0..2] OF LREAL" << "0..1" << "ARRAY[0..2] OF LREAL";
    QTest::newRow("element with length") << "ARRAY[1..3] OF STRING(10)" << "1..3" << "STRING(10)";
    QTest::newRow("no element type") << "ARRAY[0..9]" << "" << "";
    QTest::newRow("no bounds") << "ARRAY OF INT" << "" << "";
    QTest::newRow("a size, not a range") << "ARRAY[5] OF INT" << "" << "";
    QTest::newRow("an open bound") << "ARRAY[0..] OF INT" << "" << "";
    QTest::newRow("no array") << "ARRAYS" << "" << "";
}

void TestProgramModel::arrayTypeTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, dimensions);
    QFETCH(QString, element);
    ArrayTypeText array;
    QCOMPARE(ArrayTypeText::parse(text, array), !dimensions.isEmpty());
    if (dimensions.isEmpty())
        return;
    QStringList bounds;
    for (const auto& dimension : array.dimensions)
        bounds << dimension.first + ".." + dimension.second;
    QCOMPARE(bounds.join('|'), dimensions);
    QCOMPARE(array.elementType, element);
}

void TestProgramModel::extraPousDelete()
{
    ExtraPous pous;
    auto a = std::make_shared<ExtraPou>();
    a->name = "Act1";
    pous.addVariable(a);
    auto byCase = std::make_shared<ExtraPou>();
    byCase->name = "ACT1";
    pous.deleteVariable(byCase);
    QCOMPARE(pous.extraPous.size(), size_t(1));
    pous.deleteVariable(QString("ACT1"));
    QVERIFY(pous.extraPous.empty());
}

void TestProgramModel::folderRoundTrip()
{
    FolderInfo folder;
    folder.name = "Motion";
    folder.folderType = PouFolder;
    folder.contents = {{"Axis", false}, {"Cam", false}};
    auto sub = std::make_shared<FolderInfo>();
    sub->name = "Sub";
    folder.subFolders.push_back(sub);
    FolderInfo read;
    QCOMPARE(readInto(bytesOf(folder), read), QDataStream::Ok);
    QCOMPARE(read.contents.size(), size_t(2));
    QVERIFY(read.contents.at("Axis") && read.contents.at("Cam"));
    QCOMPARE(read.subFolders.front()->name, QString("Sub"));

    folder.setEncrypt(true);
    const FolderInfo copy(folder);
    QVERIFY(!copy.encrypt);
    QVERIFY(copy.subFolders.front() != sub);
}

void TestProgramModel::paragraphList()
{
    LDGraphic body;
    body.insertParagraph(5, network("a"));
    body.insertParagraph(-1, network("b"));
    auto first = network("first");
    body.insertParagraph(0, first);
    QCOMPARE(body.getParagraph(0), first);
    QVERIFY(!body.getParagraph(3));
    QVERIFY(!body.getParagraph(-1));
    QCOMPARE(body.getParagraph(2)->title.text, QString("b"));

    auto twice = network("twice");
    body.addParagraph(twice);
    body.addParagraph(twice);
    QVERIFY(body.deleteParagraph(twice));
    QCOMPARE(body.paragraphs.size(), size_t(3));
    QVERIFY(!body.deleteParagraph(twice));
    QVERIFY(!body.deleteParagraph(3));
    QVERIFY(body.deleteParagraph(0));
    QCOMPARE(body.paragraphs.size(), size_t(2));
}

void TestProgramModel::networkRoundTrip()
{
    auto p = network("Start");
    p->comment.text = "Motor start";
    p->comment.height = 40;
    p->comment.width = 300;
    auto c = contact(1, "Start");
    c->oldName = "Old";
    p->addElement(1, c);
    auto coil = std::make_shared<CoilElement>();
    coil->kind = CoilKind;
    coil->localId = 3;
    coil->variable = "Motor";
    coil->addRefLocalId(2);
    p->addElement(3, coil);
    auto block = std::make_shared<BlockElement>();
    block->kind = BlockKind;
    block->localId = 2;
    block->typeName = "TON";
    block->width = "200";
    block->height = "80";
    BlockInputVariable in;
    in.formalParameter = "IN";
    in.addRefLocalId(1);
    block->inputVariables.push_back(in);
    BlockOutputVariable out;
    out.formalParameter = "Q";
    block->outputVariables.push_back(out);
    p->addElement(2, block);
    // An element held under another key comes back under its own id.
    auto moved = contact(9, "Moved");
    p->addElement(8, moved);

    LDGraphic body;
    body.addParagraph(p);
    LDGraphic read;
    QCOMPARE(readInto(bytesOf(body), read), QDataStream::Ok);
    const auto back = read.getParagraph(0);
    QCOMPARE(back->comment.width, 300);
    QVERIFY(back->getElement(9) && !back->getElement(8));
    const auto readContact = ldElementCast<ContactElement>(back->getElement(1));
    QVERIFY(readContact && readContact->oldName.isEmpty());
    const auto readBlock = ldElementCast<BlockElement>(back->getElement(2));
    QCOMPARE(readBlock->width, QString("200"));
    QCOMPARE(readBlock->inputVariables.front().refLocalIds, LocalIdSet{1});

    const LDGraphic copy(body);
    QVERIFY(copy.getParagraph(0) != p);
    QVERIFY(ldElementCast<ContactElement>(copy.getParagraph(0)->getElement(1))->oldName.isEmpty());
    QCOMPARE(ldElementCast<BlockElement>(copy.getParagraph(0)->getElement(2))->height, QString("80"));

    QVERIFY(c->addRefLocalId(7));
    QVERIFY(!c->addRefLocalId(7));
    QVERIFY(!c->deleteRefLocalId(8));
    QCOMPARE(bytesOf(LDParagraph()), StreamBuilder()
                                         .object(CommentElement()).object(TitleElement()).i32(0).bytes());
}

void TestProgramModel::networkReadAppendsAndKeepsFirstId()
{
    LDGraphic three;
    for (const char* t : {"1", "2", "3"})
        three.addParagraph(network(t));
    LDGraphic body;
    body.addParagraph(network("a"));
    body.addParagraph(network("b"));
    QCOMPARE(readInto(bytesOf(three), body), QDataStream::Ok);
    QCOMPARE(body.paragraphs.size(), size_t(5));

    // Two elements with one id in a stream: the first stays.
    const QByteArray stream = StreamBuilder()
                                  .object(CommentElement()).object(TitleElement()).i32(2)
                                  .i32(0).object(*contact(4, "First"))
                                  .i32(0).object(*contact(4, "Second"))
                                  .bytes();
    LDParagraph p;
    QCOMPARE(readInto(stream, p), QDataStream::Ok);
    QCOMPARE(ldElementCast<ContactElement>(p.getElement(4))->variable, QString("First"));
}

void TestProgramModel::networkTagDecidesClass()
{
    // Tag says coil; the element's own head says contact. The element is a
    // coil, and says so.
    CoilElement coil;
    coil.kind = ContactKind;
    coil.localId = 5;
    coil.variable = "Q1";
    const QByteArray stream = StreamBuilder()
                                  .object(CommentElement()).object(TitleElement()).i32(2)
                                  .i32(1).object(coil)
                                  .i32(12)
                                  .bytes();
    LDParagraph p;
    QCOMPARE(readInto(stream, p), QDataStream::Ok);
    QCOMPARE(p.elements.size(), size_t(1));
    const auto element = p.getElement(5);
    QCOMPARE(element->kind, qint32(CoilKind));
    QVERIFY(!ldElementCast<ContactElement>(element));
    QCOMPARE(ldElementCast<CoilElement>(element)->variable, QString("Q1"));

    // An unknown kind is written as the tag alone and left out of copies.
    LDParagraph withUnknown;
    auto odd = contact(1, "x");
    odd->kind = 12;
    withUnknown.addElement(1, odd);
    QCOMPARE(bytesOf(withUnknown),
             StreamBuilder().object(CommentElement()).object(TitleElement()).i32(1).i32(12).bytes());
    QVERIFY(LDParagraph(withUnknown).elements.empty());
}

void TestProgramModel::chartIsGolden()
{
    const SFCElementMap chart = sampleChart();
    const QByteArray golden = fixture("sfc_chart.bin");
    QCOMPARE(bytesOf(chart), golden);

    SFCElementMap read;
    QCOMPARE(readInto(golden, read), QDataStream::Ok);
    QCOMPARE(read.elements.size(), size_t(6));
    QVERIFY(!read.getElement(7));
    const auto branch = sfcElementCast<BranchElement>(read.getElement(5));
    QVERIFY(branch);
    QCOMPARE(branch->kind, qint32(SimultaneousDivergenceKind));
    QCOMPARE(branch->name, QString("Branch0"));
    const auto block = sfcElementCast<ActionBlockElement>(read.getElement(4));
    QCOMPARE(block->actions.size(), size_t(2));
    QCOMPARE(block->getAction(1)->duration, QString("T#1s"));
    QCOMPARE(sfcElementCast<TransitionElement>(read.getElement(2))->inVariables, LocalIdSet{3});

    // The copy holds the same elements as new objects, the stray action left out.
    const SFCElementMap copy(chart);
    QCOMPARE(copy.elements.size(), size_t(6));
    QVERIFY(copy.getElement(1) != chart.getElement(1));
    QVERIFY(sfcElementCast<ActionBlockElement>(copy.getElement(4))->getAction(0)
            != sfcElementCast<ActionBlockElement>(chart.getElement(4))->getAction(0));
    QCOMPARE(sfcElementCast<BranchElement>(copy.getElement(5))->name, QString("Branch0"));
}

void TestProgramModel::transitionIdsOrder()
{
    TransitionElement transition;
    transition.kind = TransitionKind;
    transition.localId = 11;
    transition.addRefLocalId(10);
    QVERIFY(transition.addInVariable(12));
    QVERIFY(!transition.addInVariable(12));
    const QByteArray bytes = bytesOf(transition);
    const QByteArray tail = QByteArray::fromHex("00000001000000000000000A00000001000000000000000C");
    QCOMPARE(bytes.size(), 4 + 8 + 8 + tail.size());
    QVERIFY(bytes.endsWith(tail));

    // A stream whose tags disagree with heads: the tag decides.
    StepElement step;
    step.kind = TransitionKind;
    step.localId = 3;
    step.name = "S";
    const QByteArray stream = StreamBuilder().i32(2).i32(StepKind).object(step).i32(-1).bytes();
    SFCElementMap chart;
    QCOMPARE(readInto(stream, chart), QDataStream::Ok);
    QCOMPARE(chart.getElement(3)->kind, qint32(StepKind));
    QVERIFY(sfcElementCast<StepElement>(chart.getElement(3)));
}

void TestProgramModel::chartCopyAndActions()
{
    ActionBlockElement block;
    auto a = std::make_shared<ActionElement>();
    auto b = std::make_shared<ActionElement>();
    auto c = std::make_shared<ActionElement>();
    block.insertAction(-1, a);
    block.insertAction(1, b);
    block.insertAction(0, c);
    QCOMPARE(block.getAction(0), c);
    QCOMPARE(block.getAction(2), b);
    QVERIFY(!block.deleteAction(3));
    block.removeLast();
    QCOMPARE(block.actions.size(), size_t(2));
    QCOMPARE(block.actions.back(), a);
    QVERIFY(block.deleteAction(0));
    block.removeLast();
    block.removeLast();
    QVERIFY(block.actions.empty());
}

void TestProgramModel::camSettingsAreGolden()
{
    QCOMPARE(bytesOf(CamConfigStructure()), fixture("cam_config_default.bin"));

    CamConfigStructure config;
    config.camCount = "99";
    const CamConfigStructure copy(config);
    QCOMPARE(copy.camCount, QString("5"));

    CamConfigStructure read;
    read.camCount = "12";
    QCOMPARE(readInto(fixture("cam_config_default.bin"), read), QDataStream::Ok);
    QCOMPARE(read.camCount, QString("12"));
    QCOMPARE(read.slaveStartPos, QString("-2147483648"));
}

void TestProgramModel::camTableRoundTrip()
{
    CamDataStructure cam;
    cam.name = "Cam_1";
    auto row = std::make_shared<CamFormStructure>();
    row->valueX = "90";
    row->valueY = "45";
    row->camLineType = QString::number(CamFormStructure::getCamLineType("Poly5"));
    cam.addCamForm(row);
    QCOMPARE(bytesOf(cam), fixture("cam_table.bin"));

    CamDataStructure read;
    QCOMPARE(readInto(fixture("cam_table.bin"), read), QDataStream::Ok);
    QCOMPARE(read.vecCamForm.size(), size_t(1));
    QCOMPARE(read.vecCamForm.front()->valueY, QString("45"));

    const CamDataStructure copy(cam);
    copy.vecCamForm.front()->valueX = "0";
    QCOMPARE(row->valueX, QString("90"));
    QVERIFY(copy.camConfig != cam.camConfig);

    // A "camConfig" entry of another type is not read, and nothing more is
    // read for it.
    const QByteArray odd = StreamBuilder().i32(2).text("camConfig").text("BLOB").text("name").text("STRING")
                               .text("X").bytes();
    CamDataStructure oddRead;
    QCOMPARE(readInto(odd, oddRead), QDataStream::Ok);
    QCOMPARE(oddRead.name, QString("X"));
    QCOMPARE(oddRead.camConfig->arrayElement, QString("256"));
}

void TestProgramModel::camLineTypes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("Poly5") << "Poly5" << 6;
    QTest::newRow("poly5") << "poly5" << 6;
    QTest::newRow("line") << "LINE" << 1;
    QTest::newRow("Poly3") << "Poly3" << 5;
    QTest::newRow("shown text of 5 is not accepted") << "3th degree curve" << 7;
    QTest::newRow("empty") << "" << 7;
}

void TestProgramModel::camLineTypes()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(CamFormStructure::getCamLineType(text), code);

    QCOMPARE(CamFormStructure::getCamLineShowText("1"), QString("Line"));
    QVERIFY(CamFormStructure::getCamLineShowText("").isEmpty());
    QVERIFY(CamFormStructure::getCamLineShowText("9").isEmpty());
    QVERIFY(CamFormStructure::getCamLineShowText("-2").isEmpty());
    QCOMPARE(CamConfigStructure::getUnitShowText("2"), QString("mm"));
    QCOMPARE(CamConfigStructure::getUnitShowText("x"), QString("Degree"));
    QVERIFY(CamConfigStructure::getUnitShowText("6").isEmpty());
}

void TestProgramModel::symbolsByUpperCaseName()
{
    SymbolConfigStructure config;
    config.name = "Symbols";
    auto b = std::make_shared<SymbolStructure>();
    b->name = "PLC_PRG.b";
    auto a = std::make_shared<SymbolStructure>();
    a->name = "GVL.a";
    config.addSymbol(b);
    config.addSymbol(a);

    const QByteArray twoCases = StreamBuilder()
                                    .text("Symbols").text("1").i32(2)
                                    .text("GVL.Speed").text("1").text("1")
                                    .text("gvl.speed").text("2").text("1")
                                    .bytes();
    SymbolConfigStructure read;
    QCOMPARE(readInto(twoCases, read), QDataStream::Ok);
    QCOMPARE(read.symbols.size(), 1);
    QCOMPARE(read.symbols.value("GVL.SPEED")->accessPermission, QString("2"));

    SymbolConfigStructure back;
    QCOMPARE(readInto(bytesOf(config), back), QDataStream::Ok);
    QCOMPARE(back.symbols.keys(), (QStringList{"GVL.A", "PLC_PRG.B"}));
    QCOMPARE(back.reserved, QString("1"));
}

void TestProgramModel::iecTables()
{
    QCOMPARE(STRINGTODATATYPE.size(), size_t(24));
    QCOMPARE(STRINGTODATATYPE.at("TOD"), TIME_OF_DAY);
    QCOMPARE(int(STRINGTODATATYPE.at("TOD")), 17);
    QCOMPARE(STRINGTODATATYPE.count("tod"), size_t(0));
    QCOMPARE(DATATYPE2STRING.size(), size_t(22));
    QCOMPARE(DATATYPE2STRING.at(TIME_OF_DAY), std::string("TIME_OF_DAY"));
    QCOMPARE(BASESTRTYPETODATATYPE.size(), size_t(81));
    QCOMPARE(BASESTRTYPETODATATYPE.at("__IEC_TOD_p"), TOD);
    QCOMPARE(BASESTRTYPETODATATYPE.at("long int"), DINT);
    QCOMPARE(BASESTRTYPETODATATYPE.count("LTIME") + BASESTRTYPETODATATYPE.count("WSTRING"), size_t(0));
    QCOMPARE(DATATYPELEN[STRING], 127);
    QCOMPARE(DATATYPELEN[DATE], 8);
    QCOMPARE(DATATYPELEN[23], 0);
    QCOMPARE(CHARTOVARFLAG.at('S'), SystemArea);
    QCOMPARE(CHARTOLEN.at('D'), 4);

    QCOMPARE(TypeHierarchy.size(), 34);
    QCOMPARE(IEC_KEYWORDS.size(), 166);
    QVERIFY(IEC_KEYWORDS.contains("REPEAT"));
    QVERIFY(IEC_KEYWORDS.contains("OUTPUT"));
    QVERIFY(isIecKeyword("repeat"));
    QVERIFY(isIecKeyword("Output"));
    QVERIFY(!isIecKeyword("Motor"));
    QCOMPARE(IEC_KEYWORDS.size() - QSet<QString>(IEC_KEYWORDS.begin(), IEC_KEYWORDS.end()).size(), 11);
}

void TestProgramModel::opcUaTables()
{
    QCOMPARE(DATATYPEMAP.at(BYTE), UANodeId(2, 3001));
    QCOMPARE(DATATYPEMAP.size(), size_t(20));
    QCOMPARE(DATATYPEMAP.count(LTIME) + DATATYPEMAP.count(WSTRING), size_t(0));
    QCOMPARE(UAXMAP.count(WSTRING), size_t(0));
    QCOMPARE(UAXMAP.at(TIME_OF_DAY), std::string("DateTime"));
    QCOMPARE(VARTYPEMAP.count("VAR_TEMP"), size_t(0));
    QCOMPARE(VARTYPEMAP.at("VAR"), UANodeId(2, 4004));
    size_t aliases = 0;
    for (const auto& ns : ALIAS)
        aliases += ns.second.size();
    QCOMPARE(aliases, size_t(45));
    QCOMPARE(ALIAS.at(3).at(17), std::string("3:GlobalVars"));
    QVERIFY(POUREFERENCE.at(GlobalVarListReferences)[1] == (UAReference{0, 40, 1, 1005}));
    QCOMPARE(STRUCTDATATYPEREFERENCE.size(), size_t(3));
    // OPC UA carries a duration as milliseconds in a Double.
    QCOMPARE(UAXMAP.at(TIME), std::string("Double"));
}

QTEST_APPLESS_MAIN(TestProgramModel)
#include "tst_programmodel.moc"

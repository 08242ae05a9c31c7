// PLCopen TC6 files in the forms other tools write are read without silent
// loss, and every file the writer produces validates against the TC6 2.01
// schema. Every export of this test lands in one folder; the last case runs
// the schema check over all of them and over the input fixtures.

#include "../support/ieccompiler.h"
#include "parser/iecduration.h"
#include "plcopen_fixtures.h"
#include "typedeclaration.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;
using namespace PlcopenFixtures;

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(VELMORA_TEST_DATA_DIR "/plcopen/") + name;
}

// Reads a project file; the parser stays available for its report.
std::shared_ptr<PLCOPENProject> importWith(XmlParser& parser, const QString& path)
{
    auto project = std::make_shared<PLCOPENProject>();
    if (!parser.open(path) || !parser.parse(project))
        return nullptr;
    return project;
}

std::shared_ptr<Pou> findPou(const PouManage& pous, const QString& name)
{
    for (const auto& pou : pous.pous) {
        if (pou && pou->name == name)
            return pou;
    }
    return nullptr;
}

std::shared_ptr<Configuration> findDevice(const PLCOPENProject& project, const QString& name)
{
    for (const auto& configuration : project.configurations.configurations) {
        if (configuration && configuration->name == name)
            return configuration;
    }
    return nullptr;
}

// "name:scope[:attributes]" of each variable in order.
QStringList variableScopes(const Pou& pou)
{
    QStringList result;
    for (const auto& v : pou.variables.variables) {
        QString text = v->name + QLatin1Char(':') + v->variableClass;
        if (!v->attributeText.isEmpty())
            text += QLatin1Char(':') + v->attributeText;
        result << text;
    }
    return result;
}

// The 1-based line of the first line of text that contains what.
int lineOf(const QString& path, const QString& what)
{
    const QStringList lines = readText(path).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(what))
            return i + 1;
    }
    return -1;
}

} // namespace

class TestPlcopenStandard : public QObject
{
    Q_OBJECT

private slots:
    void formattedTextForms_data();
    void formattedTextForms();
    void formattedTextEverywhere();
    void graphicalBodiesWithoutComment();
    void externalVariablesRoundTrip();
    void variableListsOfStandardFiles();
    void projectDataTypesGoToEveryDevice();
    void projectDataTypesWithoutDeviceAreReported();
    void deviceDataTypesAreStandardDataTypes();
    void durations_data();
    void durations();
    void standardTasks();
    void taskIntervalRoundTrip();
    void programInstancesKeepTheirNames();
    void inlineSfcActionsAreKept();
    void inlineActionsGoBackIntoTheirBlock_data();
    void inlineActionsGoBackIntoTheirBlock();
    void declaredTypeForms_data();
    void declaredTypeForms();
    void exchangeRoundTrip();
    void plainStringsAreStandardElements();
    void endlesslyNestedDeclarationIsNotWritten();
    void importedTypesCompile();
    void unsupportedElementsAreReported();
    void exportsAreByteIdentical();
    void fixturesExportAsBeforeTheBounds();
    void everyPouKindExports();
    void everyExportValidatesAgainstTheSchema();

private:
    QString exportPath(const QString& name) const { return m_exports.filePath(name); }
    QTemporaryDir m_exports;
};

void TestPlcopenStandard::formattedTextForms_data()
{
    QTest::addColumn<QString>("st");
    QTest::addColumn<QString>("text");
    QTest::newRow("prefixed p, CDATA")
        << "<xhtml:p xmlns:xhtml=\"http://www.w3.org/1999/xhtml\"><![CDATA[a := b + 1;]]></xhtml:p>"
        << "a := b + 1;";
    QTest::newRow("other prefix, div, plain text")
        << "<h:div xmlns:h=\"http://www.w3.org/1999/xhtml\">x := 1;</h:div>" << "x := 1;";
    QTest::newRow("prefix declared on an ancestor")
        << "<x:span xmlns:x=\"http://www.w3.org/1999/xhtml\"><x:b>c := 2;</x:b></x:span>" << "c := 2;";
    QTest::newRow("default namespace xhtml")
        << "<xhtml xmlns=\"http://www.w3.org/1999/xhtml\"><![CDATA[IF a < b THEN c := 1; END_IF;]]></xhtml>"
        << "IF a < b THEN c := 1; END_IF;";
    QTest::newRow("default namespace p") << "<p xmlns=\"http://www.w3.org/1999/xhtml\">d := 3;</p>" << "d := 3;";
    QTest::newRow("own form") << "<xhtml>e := 4;</xhtml>" << "e := 4;";
    QTest::newRow("not XHTML") << "<o:p xmlns:o=\"urn:other\">f := 5;</o:p>" << "";
}

void TestPlcopenStandard::formattedTextForms()
{
    QFETCH(QString, st);
    QFETCH(QString, text);
    QDomDocument doc;
    QVERIFY(doc.setContent(QStringLiteral("<pou name=\"P\" pouType=\"program\"><body><ST>%1</ST></body></pou>").arg(st)));
    auto pou = std::make_shared<Pou>();
    XmlParser parser;
    QVERIFY(parser.parsePou(doc.documentElement(), pou));
    QCOMPARE(pou->language, qint32(StLanguage));
    QCOMPARE(pou->stBody, text);
}

void TestPlcopenStandard::formattedTextEverywhere()
{
    XmlParser parser;
    const auto project = importWith(parser, fixture(QStringLiteral("formatted_text.xml")));
    QVERIFY(project);
    QCOMPARE(parser.importReport(), QString());

    const auto counter = findPou(project->globalPous, QStringLiteral("Counter"));
    QVERIFY(counter);
    QCOMPARE(counter->stBody, QStringLiteral("a := b + 1;"));
    QCOMPARE(counter->documentation, QStringLiteral("Counts up"));
    QCOMPARE(counter->variables.variables.at(0)->comment, QStringLiteral("the result"));
    QCOMPARE(counter->variables.variables.at(1)->initialValueText, QStringLiteral("4"));

    const auto sequence = findPou(project->globalPous, QStringLiteral("Sequence"));
    QVERIFY(sequence);
    QCOMPARE(sequence->language, qint32(SfcLanguage));
    QCOMPARE(sequence->actions.extraPous.size(), size_t(1));
    QCOMPARE(sequence->actions.extraPous.front()->bodyText, QStringLiteral("x := x + 1;"));
    QCOMPARE(sequence->transitions.extraPous.size(), size_t(1));
    QCOMPARE(sequence->transitions.extraPous.front()->language, qint32(StLanguage));
    QCOMPARE(sequence->transitions.extraPous.front()->bodyText, QStringLiteral("Done := x > 10;"));
    // The inline condition became the transition's condition variable.
    const auto transition = sfcElementCast<TransitionElement>(sequence->sfcChart->getElement(2));
    QVERIFY(transition);
    QCOMPARE(transition->inVariables.size(), size_t(1));
    const auto condition = sfcElementCast<InVariableElement>(sequence->sfcChart->getElement(*transition->inVariables.begin()));
    QVERIFY(condition);
    QCOMPARE(condition->expression, QStringLiteral("go AND x < 5"));
    QCOMPARE(sequence->sfcChart->elements.size(), size_t(4));

    const auto copy = findPou(project->globalPous, QStringLiteral("Copy"));
    QVERIFY(copy);
    QCOMPARE(copy->language, qint32(IlLanguage));
    QCOMPARE(copy->stBody, QStringLiteral("LD a\nST b"));

    const auto commented = findPou(project->globalPous, QStringLiteral("Commented"));
    QVERIFY(commented);
    QCOMPARE(commented->fbdBody.paragraphs.size(), size_t(1));
    QCOMPARE(commented->fbdBody.paragraphs.front()->comment.text, QStringLiteral("adds one"));
    QCOMPARE(commented->fbdBody.paragraphs.front()->comment.width, 200);
    QCOMPARE(commented->fbdBody.paragraphs.front()->elements.size(), size_t(1));

    // The IL text and the condition go out again in the standard form.
    const QString path = exportPath(QStringLiteral("formatted_text.xml"));
    QVERIFY(XmlParser().save(path, project));
    XmlParser again;
    const auto back = importWith(again, path);
    QVERIFY(back);
    QCOMPARE(findPou(back->globalPous, QStringLiteral("Copy"))->stBody, QStringLiteral("LD a\nST b"));
    QCOMPARE(findPou(back->globalPous, QStringLiteral("Counter"))->stBody, QStringLiteral("a := b + 1;"));
}

void TestPlcopenStandard::graphicalBodiesWithoutComment()
{
    XmlParser parser;
    const auto project = importWith(parser, fixture(QStringLiteral("fbd_without_comment.xml")));
    QVERIFY(project);
    QCOMPARE(parser.importReport(), QString());

    const auto adder = findPou(project->globalPous, QStringLiteral("Adder"));
    QVERIFY(adder);
    QCOMPARE(adder->fbdBody.paragraphs.size(), size_t(1));
    const auto network = adder->fbdBody.paragraphs.front();
    QVERIFY(network->comment.text.isEmpty());
    QCOMPARE(network->elements.size(), size_t(4));
    const auto block = ldElementCast<BlockElement>(network->getElement(4));
    QVERIFY(block);
    QCOMPARE(block->typeName, QStringLiteral("ADD"));
    QCOMPARE(block->inputVariables.size(), size_t(2));
    QCOMPARE(block->inputVariables.at(0).refLocalIds, LocalIdSet({2}));
    QCOMPARE(block->inputVariables.at(1).refLocalIds, LocalIdSet({3}));
    QCOMPARE(block->outputVariables.at(0).formalParameter, QStringLiteral("OUT"));
    QCOMPARE(ldElementCast<InputVariableElement>(network->getElement(2))->expression, QStringLiteral("a"));
    QCOMPARE(ldElementCast<InputVariableElement>(network->getElement(3))->expression, QStringLiteral("b"));
    const auto output = ldElementCast<OutputVariableElement>(network->getElement(5));
    QVERIFY(output);
    QCOMPARE(output->expression, QStringLiteral("sum"));
    QCOMPARE(output->refLocalIds, LocalIdSet({4}));

    // A rung without comment: one network; what hangs on the file's left
    // rail hangs on the network's rail (id 0).
    const auto rung = findPou(project->globalPous, QStringLiteral("Rung"));
    QVERIFY(rung);
    QCOMPARE(rung->ldBody.paragraphs.size(), size_t(1));
    const auto ladder = rung->ldBody.paragraphs.front();
    QCOMPARE(ladder->elements.size(), size_t(2));
    const auto contact = ldElementCast<ContactElement>(ladder->getElement(2));
    QVERIFY(contact);
    QCOMPARE(contact->variable, QStringLiteral("start"));
    QCOMPARE(contact->refLocalIds, LocalIdSet({0}));
    const auto coil = ldElementCast<CoilElement>(ladder->getElement(3));
    QVERIFY(coil);
    QCOMPARE(coil->refLocalIds, LocalIdSet({2}));

    QVERIFY(XmlParser().save(exportPath(QStringLiteral("fbd_without_comment.xml")), project));
}

void TestPlcopenStandard::externalVariablesRoundTrip()
{
    auto p = project();
    auto program = p->configurations.configurations.at(0)->pouManage.pous.at(0);
    program->addVariable(variable(QStringLiteral("x"), QStringLiteral("INT"), QStringLiteral("VAR_EXTERNAL")), -1);
    program->addVariable(variable(QStringLiteral("y"), QStringLiteral("BOOL"), QStringLiteral("VAR_EXTERNAL")), -1);
    const QString path = exportPath(QStringLiteral("external.xml"));
    QVERIFY(XmlParser().save(path, p));
    const QDomDocument doc = readDocument(path);
    QCOMPARE(doc.elementsByTagName(QStringLiteral("externalVars")).size(), 1);

    XmlParser parser;
    const auto back = importWith(parser, path);
    QVERIFY(back);
    const auto read = findPou(back->configurations.configurations.at(0)->pouManage, QStringLiteral("PLC_PRG"));
    QVERIFY(read);
    const QStringList scopes = variableScopes(*read);
    QVERIFY2(scopes.endsWith(QStringLiteral("y:VAR_EXTERNAL")), qPrintable(scopes.join(QLatin1Char(' '))));
    QVERIFY(scopes.contains(QStringLiteral("x:VAR_EXTERNAL")));
    QCOMPARE(read->documentation, QStringLiteral("main program"));
}

void TestPlcopenStandard::variableListsOfStandardFiles()
{
    XmlParser parser;
    const auto project = importWith(parser, fixture(QStringLiteral("variable_lists.xml")));
    QVERIFY(project);
    const auto pou = findPou(project->globalPous, QStringLiteral("UsesGlobals"));
    QVERIFY(pou);
    QCOMPARE(variableScopes(*pou),
             QStringList({QStringLiteral("enable:VAR_INPUT"), QStringLiteral("x:VAR_EXTERNAL"),
                          QStringLiteral("y:VAR_EXTERNAL"), QStringLiteral("limit:VAR_EXTERNAL:CONSTANT")}));
    QCOMPARE(pou->variables.variables.at(2)->type, QStringLiteral("Mode"));
    QCOMPARE(pou->variables.variables.at(2)->comment, QStringLiteral("shared mode"));

    // Lists of the first resource, of further resources and of the
    // configuration itself all become lists of the device.
    const auto cell = findDevice(*project, QStringLiteral("Cell"));
    QVERIFY(cell);
    QStringList lists;
    for (const auto& list : cell->variableManage.globalVars) {
        QStringList names;
        for (const auto& v : list->variables)
            names << v->name + QLatin1Char('=') + v->initialValueText;
        lists << list->name + QLatin1Char('[') + names.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    QCOMPARE(lists, QStringList({QStringLiteral("Station[x=7]"), QStringLiteral("Limits[limit=100]"),
                                 QStringLiteral("CellVars[y=,lamp=]"), QStringLiteral("SecondVars[z=]")}));
    QCOMPARE(cell->variableManage.globalVars.at(1)->variables.at(0)->attributeText, QStringLiteral("CONSTANT"));
    QCOMPARE(cell->variableManage.globalVars.at(2)->variables.at(1)->address, QStringLiteral("%QX0.0"));

    QVERIFY(XmlParser().save(exportPath(QStringLiteral("variable_lists.xml")), project));
}

void TestPlcopenStandard::projectDataTypesGoToEveryDevice()
{
    XmlParser parser;
    const auto project = importWith(parser, fixture(QStringLiteral("data_types.xml")));
    QVERIFY(project);
    QCOMPARE(project->configurations.configurations.size(), size_t(2));
    for (const auto& device : project->configurations.configurations) {
        const auto& types = device->pouManage.customDataTypeLists;
        QCOMPARE(types.size(), size_t(3));
        QCOMPARE(types.at(0)->name, QStringLiteral("Point"));
        QCOMPARE(types.at(0)->customDataType, qint32(CustomStructType));
        QCOMPARE(types.at(0)->variables.size(), size_t(2));
        QCOMPARE(types.at(0)->variables.at(0)->initialValueText, QStringLiteral("1.5"));
        QCOMPARE(types.at(0)->variables.at(1)->comment, QStringLiteral("height"));
        QCOMPARE(types.at(1)->name, QStringLiteral("Mode"));
        QCOMPARE(types.at(1)->customDataType, qint32(CustomEnumType));
        QCOMPARE(types.at(1)->variables.at(1)->name, QStringLiteral("Running"));
        QCOMPARE(types.at(2)->name, QStringLiteral("Buffer"));
        QCOMPARE(types.at(2)->customDataType, qint32(CustomArrayType));
        QCOMPARE(types.at(2)->content, QStringLiteral("TYPE Buffer : ARRAY[0..9] OF INT;\nEND_TYPE\n"));
    }
    // Each device holds its own copy.
    QVERIFY(project->configurations.configurations.at(0)->pouManage.customDataTypeLists.at(0)
            != project->configurations.configurations.at(1)->pouManage.customDataTypeLists.at(0));
    QCOMPARE(parser.importReport(), QString());

    QVERIFY(XmlParser().save(exportPath(QStringLiteral("data_types.xml")), project));
}

// Other tools find the devices' data types in the standard list; read
// back, each device has its own types and no one else's.
void TestPlcopenStandard::deviceDataTypesAreStandardDataTypes()
{
    XmlParser parser;
    const auto project = importWith(parser, fixture(QStringLiteral("data_types.xml")));
    QVERIFY(project);
    auto second = project->configurations.configurations.at(1);
    second->pouManage.customDataTypeLists.at(1)->name = QStringLiteral("SecondMode");
    const auto typesOf = [](const Configuration& device) {
        QStringList names;
        for (const auto& type : device.pouManage.customDataTypeLists)
            names << type->name;
        return names;
    };
    const QString path = exportPath(QStringLiteral("device_types.xml"));
    QVERIFY(XmlParser().save(path, project));

    QStringList standard;
    const QDomElement list = readDocument(path)
                                 .documentElement()
                                 .firstChildElement(QStringLiteral("types"))
                                 .firstChildElement(QStringLiteral("dataTypes"));
    for (QDomElement type = list.firstChildElement(); !type.isNull(); type = type.nextSiblingElement())
        standard << type.attribute(QStringLiteral("name")) + QLatin1Char(':')
                        + type.firstChildElement(QStringLiteral("baseType")).firstChildElement().tagName();
    QCOMPARE(standard, (QStringList{QStringLiteral("Point:struct"), QStringLiteral("Mode:enum"),
                                    QStringLiteral("Buffer:array"), QStringLiteral("SecondMode:enum")}));

    XmlParser again;
    const auto back = importWith(again, path);
    QVERIFY(back);
    QCOMPARE(typesOf(*back->configurations.configurations.at(0)), typesOf(*project->configurations.configurations.at(0)));
    QCOMPARE(typesOf(*back->configurations.configurations.at(1)),
             (QStringList{QStringLiteral("Point"), QStringLiteral("SecondMode"), QStringLiteral("Buffer")}));
    QCOMPARE(again.importReport(), QString());
}

void TestPlcopenStandard::projectDataTypesWithoutDeviceAreReported()
{
    QString text = readText(fixture(QStringLiteral("data_types.xml")));
    const int from = text.indexOf(QStringLiteral("<configurations>"));
    const int to = text.indexOf(QStringLiteral("</configurations>")) + int(strlen("</configurations>"));
    QVERIFY(from > 0 && to > from);
    text.replace(from, to - from, QStringLiteral("<configurations/>"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nodevice.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();

    XmlParser parser;
    const auto project = importWith(parser, path);
    QVERIFY(project);
    QVERIFY(project->configurations.configurations.empty());
    QVERIFY2(parser.importReport().contains(QStringLiteral("no device to hold them: Point, Mode")),
             qPrintable(parser.importReport()));
}

void TestPlcopenStandard::durations_data()
{
    QTest::addColumn<QString>("iec");
    QTest::addColumn<qint64>("nanoseconds");
    QTest::addColumn<QString>("xsd");
    QTest::addColumn<QString>("canonical");
    QTest::newRow("100 ms") << "T#100ms" << qint64(100000000) << "PT0.1S" << "T#100ms";
    QTest::newRow("lower case") << "t#10ms" << qint64(10000000) << "PT0.01S" << "T#10ms";
    QTest::newRow("seconds and ms") << "TIME#1s500ms" << qint64(1500000000) << "PT1.5S" << "T#1s500ms";
    QTest::newRow("fraction") << "T#1.5s" << qint64(1500000000) << "PT1.5S" << "T#1s500ms";
    QTest::newRow("minutes") << "T#2m" << qint64(120000000000) << "PT120S" << "T#2m";
    QTest::newRow("underscores, us") << "LTIME#1_000us" << qint64(1000000) << "PT0.001S" << "T#1ms";
    QTest::newRow("not a literal") << "cycleVariable" << qint64(-1) << "" << "";
    QTest::newRow("negative") << "T#-5ms" << qint64(-1) << "" << "";
    QTest::newRow("unknown unit") << "T#5x" << qint64(-1) << "" << "";
}

void TestPlcopenStandard::durations()
{
    QFETCH(QString, iec);
    QFETCH(qint64, nanoseconds);
    QFETCH(QString, xsd);
    QFETCH(QString, canonical);
    qint64 parsed = -1;
    const bool ok = IecDuration::parseIec(iec, parsed);
    QCOMPARE(ok, nanoseconds >= 0);
    if (!ok)
        return;
    QCOMPARE(parsed, nanoseconds);
    QCOMPARE(IecDuration::toXsd(parsed), xsd);
    QCOMPARE(IecDuration::toIec(parsed), canonical);
    qint64 back = -1;
    QVERIFY(IecDuration::parseXsd(xsd, back));
    QCOMPARE(back, nanoseconds);
    qint64 unused = 0;
    QVERIFY(IecDuration::parseXsd(QStringLiteral("P1DT2H3M4.5S"), unused));
    QCOMPARE(unused, qint64(93784500000000));
    QVERIFY(!IecDuration::parseXsd(QStringLiteral("PT"), unused));
    QVERIFY(!IecDuration::parseXsd(QStringLiteral("P1Y"), unused));
}

void TestPlcopenStandard::standardTasks()
{
    XmlParser parser;
    const auto project = importWith(parser, fixture(QStringLiteral("tasks.xml")));
    QVERIFY(project);
    const auto device = findDevice(*project, QStringLiteral("Controller"));
    QVERIFY(device);
    QStringList tasks;
    for (const auto& task : device->taskConfig.tasks) {
        QStringList calls;
        for (const auto& call : task->pouInstances)
            calls << call->name;
        tasks << QStringLiteral("%1 %2 %3 %4 [%5]")
                     .arg(task->name)
                     .arg(task->kind)
                     .arg(task->kind == EventTask ? task->event : task->interval, task->priority, calls.join(','));
    }
    // Each call keeps the instance's own name beside its program's.
    QCOMPARE(tasks, QStringList({QStringLiteral("FastTask 1 T#100ms 1 [Fast(fastInstance)]"),
                                 QStringLiteral("SlowTask 1 T#1s500ms 5 [Slow(slowInstance)]"),
                                 QStringLiteral("AlarmTask 2 alarmFlag 0 []"),
                                 QStringLiteral("OddTask 1 t#10ms 9 []")}));
    // A program without task and an interval that is no duration are
    // named in the report.
    const QString report = parser.importReport();
    QVERIFY2(report.contains(QStringLiteral("pouInstance without task: 1")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("task OddTask: interval \"cycleVariable\"")), qPrintable(report));
}

void TestPlcopenStandard::taskIntervalRoundTrip()
{
    XmlParser parser;
    const auto project = importWith(parser, fixture(QStringLiteral("tasks.xml")));
    QVERIFY(project);
    const QString path = exportPath(QStringLiteral("tasks.xml"));
    QVERIFY(XmlParser().save(path, project));
    const QDomDocument doc = readDocument(path);
    const QDomNodeList tasks = doc.elementsByTagName(QStringLiteral("task"));
    QCOMPARE(tasks.size(), 4);
    QCOMPARE(tasks.item(0).toElement().attribute(QStringLiteral("interval")), QStringLiteral("PT0.1S"));
    QCOMPARE(tasks.item(1).toElement().attribute(QStringLiteral("interval")), QStringLiteral("PT1.5S"));
    QCOMPARE(tasks.item(2).toElement().attribute(QStringLiteral("single")), QStringLiteral("alarmFlag"));
    const QDomElement call = tasks.item(0).toElement().firstChildElement(QStringLiteral("pouInstance"));
    QCOMPARE(call.attribute(QStringLiteral("typeName")), QStringLiteral("Fast"));
    QCOMPARE(call.attribute(QStringLiteral("name")), QStringLiteral("fastInstance"));

    XmlParser again;
    const auto back = importWith(again, path);
    QVERIFY(back);
    const auto fast = findDevice(*back, QStringLiteral("Controller"))->taskConfig.tasks.at(0);
    QCOMPARE(fast->kind, qint32(IntervalTask));
    QCOMPARE(fast->interval, QStringLiteral("T#100ms"));
    QCOMPARE(fast->pouInstances.at(0)->name, QStringLiteral("Fast(fastInstance)"));
    QCOMPARE(again.importReport(), QString());
}

// Two instances of one program on a task stay two named instances through
// import and export.
void TestPlcopenStandard::programInstancesKeepTheirNames()
{
    const auto callsOf = [](const PLCOPENProject& project) {
        QStringList calls;
        for (const auto& call : findDevice(project, QStringLiteral("Controller"))->taskConfig.tasks.at(0)->pouInstances)
            calls << call->name;
        return calls;
    };
    XmlParser parser;
    const auto project = importWith(parser, fixture(QStringLiteral("instances.xml")));
    QVERIFY(project);
    const QStringList expected{QStringLiteral("Prog(inst1)"), QStringLiteral("Prog(inst2)"), QStringLiteral("Prog")};
    QCOMPARE(callsOf(*project), expected);

    const QString path = exportPath(QStringLiteral("instances.xml"));
    QVERIFY(XmlParser().save(path, project));
    QStringList written;
    const QDomNodeList instances = readDocument(path).elementsByTagName(QStringLiteral("pouInstance"));
    for (int i = 0; i < instances.size(); ++i)
        written << instances.item(i).toElement().attribute(QStringLiteral("name")) + QLatin1Char(':')
                       + instances.item(i).toElement().attribute(QStringLiteral("typeName"));
    QCOMPARE(written, (QStringList{QStringLiteral("inst1:Prog"), QStringLiteral("inst2:Prog"),
                                   QStringLiteral("Prog:Prog")}));

    XmlParser again;
    const auto back = importWith(again, path);
    QVERIFY(back);
    QCOMPARE(callsOf(*back), expected);
    QCOMPARE(again.importReport(), QString());
}

// An SFC action with a body of its own keeps the body: it becomes a named
// action of the chart's POU, which the action block then calls.
void TestPlcopenStandard::inlineSfcActionsAreKept()
{
    XmlParser parser;
    const auto project = importWith(parser, fixture(QStringLiteral("sfc_inline_action.xml")));
    QVERIFY(project);
    QCOMPARE(parser.importReport(), QString());
    const auto chartPou = findPou(project->globalPous, QStringLiteral("Chart"));
    QVERIFY(chartPou);
    QCOMPARE(chartPou->actions.extraPous.size(), size_t(1));
    const auto kept = chartPou->actions.extraPous.front();
    QCOMPARE(kept->language, qint32(StLanguage));
    QCOMPARE(kept->bodyText.trimmed(), QStringLiteral("counter := counter + 1;"));
    const auto block = sfcElementCast<ActionBlockElement>(chartPou->sfcChart->getElement(2));
    QVERIFY(block);
    QCOMPARE(block->actions.front()->reference, kept->name);

    // It goes out as the block's own body again, not as a named action.
    const QString path = exportPath(QStringLiteral("sfc_inline_action.xml"));
    QVERIFY(XmlParser().save(path, project));
    const QDomDocument doc = readDocument(path);
    QCOMPARE(doc.elementsByTagName(QStringLiteral("reference")).size(), 0);
    QCOMPARE(doc.elementsByTagName(QStringLiteral("actions")).size(), 0);
    const QDomNodeList inlines = doc.elementsByTagName(QStringLiteral("inline"));
    QCOMPARE(inlines.size(), 1);
    QCOMPARE(inlines.item(0).parentNode().toElement().attribute(QStringLiteral("localId")), QStringLiteral("3"));
    QCOMPARE(inlines.item(0).firstChildElement(QStringLiteral("ST")).text().trimmed(),
             QStringLiteral("counter := counter + 1;"));
    XmlParser again;
    const auto back = importWith(again, path);
    QVERIFY(back);
    const auto backPou = findPou(back->globalPous, QStringLiteral("Chart"));
    QCOMPARE(backPou->actions.extraPous.size(), size_t(1));
    QCOMPARE(backPou->actions.extraPous.front()->name, kept->name);
    QCOMPARE(backPou->actions.extraPous.front()->bodyText, kept->bodyText);
}

// Only an action kept from a block's own body, under that block's name and
// called from there alone, goes back into the block; every other action
// stays a named action of the POU.
void TestPlcopenStandard::inlineActionsGoBackIntoTheirBlock_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("calledTwice");
    QTest::addColumn<bool>("inlined");
    QTest::addColumn<QString>("readName"); // of the action read back
    QTest::newRow("kept ST action") << "InlineAction5" << int(StLanguage) << false << true << "InlineAction5";
    // Alone in its block, it comes back under the block's first name.
    QTest::newRow("kept LD action, second of its block")
        << "InlineAction5_2" << int(LdLanguage) << false << true << "InlineAction5";
    QTest::newRow("kept FBD action, other letter case")
        << "inlineaction5" << int(FbdLanguage) << false << true << "InlineAction5";
    QTest::newRow("called from two blocks") << "InlineAction5" << int(StLanguage) << true << false << "InlineAction5";
    QTest::newRow("name of another block") << "InlineAction9" << int(StLanguage) << false << false << "InlineAction9";
    QTest::newRow("no number one") << "InlineAction5_1" << int(StLanguage) << false << false << "InlineAction5_1";
    QTest::newRow("user's own action") << "DoRun" << int(StLanguage) << false << false << "DoRun";
}

void TestPlcopenStandard::inlineActionsGoBackIntoTheirBlock()
{
    QFETCH(QString, name);
    QFETCH(int, language);
    QFETCH(bool, calledTwice);
    QFETCH(bool, inlined);
    QFETCH(QString, readName);
    auto p = project();
    auto sequence = pou(QStringLiteral("Steps"), ProgramPou, SfcLanguage);
    sequence->sfcChart = chart();
    const auto block = sfcElementCast<ActionBlockElement>(sequence->sfcChart->getElement(5));
    block->actions.front()->reference = name;
    if (calledTwice) {
        auto other = std::make_shared<ActionBlockElement>(*block);
        other->localId = 9;
        sequence->sfcChart->addElement(9, other);
    }
    auto action = std::make_shared<ExtraPou>();
    action->name = name;
    action->language = language;
    action->bodyText = QStringLiteral("x := x + 1;");
    action->ladderNetwork.addParagraph(ladderNetwork(1, QStringLiteral("set")));
    action->fbdNetwork.addParagraph(fbdNetwork(1, QStringLiteral("add")));
    sequence->actions.addVariable(action);
    p->globalPous.addPou(sequence);

    const QString path = exportPath(QStringLiteral("inline_%1.xml").arg(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(XmlParser().save(path, p));
    const QDomDocument doc = readDocument(path);
    QDomElement written;
    const QDomNodeList pous = doc.elementsByTagName(QStringLiteral("pou"));
    for (int i = 0; i < pous.size(); ++i) {
        if (pous.item(i).toElement().attribute(QStringLiteral("name")) == QLatin1String("Steps"))
            written = pous.item(i).toElement();
    }
    QVERIFY(!written.isNull());
    const QStringList bodyTags{QStringLiteral("ST"), QStringLiteral("LD"), QString(), QStringLiteral("FBD")};
    const QDomElement inlineBody = written.elementsByTagName(QStringLiteral("inline")).item(0).toElement();
    QCOMPARE(!inlineBody.isNull(), inlined);
    QCOMPARE(written.firstChildElement(QStringLiteral("actions")).isNull(), inlined);
    if (inlined)
        QCOMPARE(inlineBody.firstChildElement().tagName(), bodyTags.at(language));

    XmlParser parser;
    const auto back = importWith(parser, path);
    QVERIFY(back);
    QCOMPARE(parser.importReport(), QString());
    const auto read = findPou(back->globalPous, QStringLiteral("Steps"));
    QCOMPARE(read->actions.extraPous.size(), size_t(1));
    const auto readAction = read->actions.extraPous.front();
    QCOMPARE(readAction->language, qint32(language));
    // Read back, it is the same action, called by the block by its name.
    QCOMPARE(readAction->name, readName);
    QCOMPARE(sfcElementCast<ActionBlockElement>(read->sfcChart->getElement(5))->actions.front()->reference, readName);
    if (language == StLanguage)
        QCOMPARE(readAction->bodyText, action->bodyText);
    else if (language == LdLanguage)
        QCOMPARE(readAction->ladderNetwork.paragraphs.size(), size_t(1));
    else
        QCOMPARE(readAction->fbdNetwork.paragraphs.size(), size_t(1));
}

// A data type declared as another type's name or as an array keeps its
// declaration through the standard form and back.
void TestPlcopenStandard::declaredTypeForms_data()
{
    QTest::addColumn<QString>("declaration");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("baseType"); // the element path below baseType
    QTest::addColumn<QString>("readType"); // the type read back, when not the one declared
    QTest::newRow("elementary") << "TYPE Speed : REAL;\nEND_TYPE\n" << int(CustomAliasType) << "REAL" << QString();
    QTest::newRow("with initial value") << "TYPE Level : DINT := 100;\nEND_TYPE\n" << int(CustomAliasType) << "DINT"
                                        << QString();
    QTest::newRow("standard name of date and time")
        << "TYPE Stamp : DATE_AND_TIME;\nEND_TYPE\n" << int(CustomAliasType) << "DT" << "DT";
    QTest::newRow("derived") << "TYPE Position : Point;\nEND_TYPE\n" << int(CustomAliasType) << "derived" << QString();
    QTest::newRow("string with length") << "TYPE Label : STRING(20);\nEND_TYPE\n" << int(CustomAliasType) << "string"
                                        << QString();
    QTest::newRow("plain string") << "TYPE Text : WSTRING;\nEND_TYPE\n" << int(CustomAliasType) << "wstring"
                                  << QString();
    QTest::newRow("subrange") << "TYPE Percent : INT(0..100);\nEND_TYPE\n" << int(CustomAliasType)
                              << "subrangeSigned/baseType/INT" << QString();
    QTest::newRow("unsigned subrange") << "TYPE Small : USINT(1..9);\nEND_TYPE\n" << int(CustomAliasType)
                                       << "subrangeUnsigned/baseType/USINT" << QString();
    QTest::newRow("pointer") << "TYPE Ref : POINTER TO INT;\nEND_TYPE\n" << int(CustomAliasType)
                             << "pointer/baseType/INT" << QString();
    QTest::newRow("array") << "TYPE Buffer : ARRAY[0..9] OF INT;\nEND_TYPE\n" << int(CustomArrayType)
                           << "array/baseType/INT" << QString();
    QTest::newRow("array with initial value")
        << "TYPE Samples : ARRAY[1..10] OF INT := [9(0), 7];\nEND_TYPE\n" << int(CustomArrayType)
        << "array/baseType/INT" << QString();
    QTest::newRow("two dimensions of a derived type")
        << "TYPE Track : ARRAY[0..1, 0..N] OF Point;\nEND_TYPE\n" << int(CustomArrayType) << "array/baseType/derived"
        << QString();
    QTest::newRow("array of arrays") << "TYPE Matrix : ARRAY[0..1] OF ARRAY[0..2] OF LREAL;\nEND_TYPE\n"
                                     << int(CustomArrayType) << "array/baseType/array/baseType/LREAL" << QString();
}

void TestPlcopenStandard::declaredTypeForms()
{
    QFETCH(QString, declaration);
    QFETCH(int, kind);
    QFETCH(QString, baseType);
    QFETCH(QString, readType);
    auto p = project();
    auto type = std::make_shared<CustomDataTypeList>();
    TypeDeclaration parsed;
    QVERIFY(TypeDeclaration::parse(declaration, parsed));
    type->name = parsed.name;
    type->customDataType = kind;
    // As the user may have typed it.
    type->content = QStringLiteral("(* typed *)\n")
        + declaration.toLower().replace(QStringLiteral("\n"), QStringLiteral("\n  "));
    p->configurations.configurations.at(0)->pouManage.addCustomDataTypeList(type);
    const QString path = exportPath(QStringLiteral("declared_%1.xml").arg(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(XmlParser().save(path, p));

    const QDomElement list = readDocument(path)
                                 .documentElement()
                                 .firstChildElement(QStringLiteral("types"))
                                 .firstChildElement(QStringLiteral("dataTypes"));
    QDomElement written;
    for (QDomElement e = list.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("name")).compare(parsed.name, Qt::CaseInsensitive) == 0)
            written = e;
    }
    QVERIFY(!written.isNull());
    QStringList chain;
    for (QDomElement e = written.firstChildElement(QStringLiteral("baseType")).firstChildElement(); !e.isNull();
         e = e.firstChildElement(QStringLiteral("baseType")).firstChildElement())
        chain << e.tagName() << QStringLiteral("baseType");
    chain.removeLast();
    QCOMPARE(chain.join(QLatin1Char('/')), baseType);
    QCOMPARE(written.firstChildElement(QStringLiteral("initialValue")).isNull(), parsed.initialValue.isEmpty());

    XmlParser parser;
    const auto back = importWith(parser, path);
    QVERIFY(back);
    QCOMPARE(parser.importReport(), QString());
    const auto& types = back->configurations.configurations.at(0)->pouManage.customDataTypeLists;
    std::shared_ptr<CustomDataTypeList> read;
    for (const auto& t : types) {
        if (t->name.compare(parsed.name, Qt::CaseInsensitive) == 0)
            read = t;
    }
    QVERIFY(read);
    QCOMPARE(read->customDataType, qint32(kind));
    TypeDeclaration again;
    QVERIFY(TypeDeclaration::parse(read->content, again));
    QCOMPARE(again.type.toUpper(), readType.isEmpty() ? parsed.type.toUpper() : readType);
    QCOMPARE(again.initialValue, parsed.initialValue);
}

// What another tool writes: two instances of one program, alias and array
// types beside a structure, a chart with an action of its own body. Import
// and export keep all of it, and an export of the import of that export is
// the same file.
void TestPlcopenStandard::exchangeRoundTrip()
{
    const auto check = [](const PLCOPENProject& project) {
        const auto device = findDevice(project, QStringLiteral("Controller"));
        QVERIFY(device);
        QStringList calls;
        for (const auto& call : device->taskConfig.tasks.at(0)->pouInstances)
            calls << call->name;
        QCOMPARE(calls, (QStringList{QStringLiteral("Prog(inst1)"), QStringLiteral("Prog(inst2)"),
                                     QStringLiteral("Chart(sequence)")}));
        QStringList types;
        for (const auto& type : device->pouManage.customDataTypeLists)
            types << type->name + type->kindSuffix() + QLatin1Char(' ')
                    + (type->isDeclaredType() ? type->content.simplified() : QString::number(type->variables.size()));
        QCOMPARE(types, (QStringList{
                            QStringLiteral("Point (STRUCT) 2"),
                            QStringLiteral("Speed (ALIAS) TYPE Speed : REAL := 1.5; END_TYPE"),
                            QStringLiteral("Position (ALIAS) TYPE Position : Point; END_TYPE"),
                            QStringLiteral("Label (ALIAS) TYPE Label : STRING(20); END_TYPE"),
                            QStringLiteral("Percent (ALIAS) TYPE Percent : INT(0..100); END_TYPE"),
                            QStringLiteral("Samples (ARRAY) TYPE Samples : ARRAY[1..10] OF INT := [9(0), 7]; END_TYPE"),
                            QStringLiteral("Track (ARRAY) TYPE Track : ARRAY[0..1, 0..3] OF Point; END_TYPE"),
                            QStringLiteral(
                                "Matrix (ARRAY) TYPE Matrix : ARRAY[0..1] OF ARRAY[0..2] OF LREAL; END_TYPE"),
                        }));
        const auto chartPou = findPou(project.globalPous, QStringLiteral("Chart"));
        QVERIFY(chartPou);
        QCOMPARE(chartPou->actions.extraPous.size(), size_t(1));
        QCOMPARE(chartPou->actions.extraPous.front()->bodyText.trimmed(), QStringLiteral("counter := counter + 1;"));
    };
    XmlParser parser;
    const QString source = fixture(QStringLiteral("exchange_round_trip.xml"));
    const auto project = importWith(parser, source);
    QVERIFY(project);
    check(*project);
    if (QTest::currentTestFailed())
        return;
    // The anonymous structure inside an array has no declaration to live in.
    const QString report = parser.importReport();
    QVERIFY2(report.contains(QStringLiteral("dataType (array): first at line %1 "
                                            "(project/types/dataTypes/dataType[Anonymous])")
                                 .arg(lineOf(source, QStringLiteral("name=\"Anonymous\"")))),
             qPrintable(report));

    const QString first = exportPath(QStringLiteral("exchange_1.xml"));
    QVERIFY(XmlParser().save(first, project));
    const QDomDocument doc = readDocument(first);
    QStringList standard;
    const QDomElement list = doc.documentElement()
                                 .firstChildElement(QStringLiteral("types"))
                                 .firstChildElement(QStringLiteral("dataTypes"));
    for (QDomElement type = list.firstChildElement(); !type.isNull(); type = type.nextSiblingElement())
        standard << type.attribute(QStringLiteral("name"));
    QCOMPARE(standard, (QStringList{QStringLiteral("Point"), QStringLiteral("Speed"), QStringLiteral("Position"),
                                    QStringLiteral("Label"), QStringLiteral("Percent"), QStringLiteral("Samples"),
                                    QStringLiteral("Track"), QStringLiteral("Matrix")}));
    QStringList instances;
    const QDomNodeList calls = doc.elementsByTagName(QStringLiteral("pouInstance"));
    for (int i = 0; i < calls.size(); ++i)
        instances << calls.item(i).toElement().attribute(QStringLiteral("name")) + QLatin1Char(':')
                + calls.item(i).toElement().attribute(QStringLiteral("typeName"));
    QCOMPARE(instances, (QStringList{QStringLiteral("inst1:Prog"), QStringLiteral("inst2:Prog"),
                                     QStringLiteral("sequence:Chart")}));
    const QDomNodeList inlines = doc.elementsByTagName(QStringLiteral("inline"));
    QCOMPARE(inlines.size(), 1);
    QCOMPARE(inlines.item(0).firstChildElement(QStringLiteral("ST")).text().trimmed(),
             QStringLiteral("counter := counter + 1;"));

    XmlParser again;
    const auto back = importWith(again, first);
    QVERIFY(back);
    check(*back);
    QCOMPARE(again.importReport(), QString());
    const QString second = exportPath(QStringLiteral("exchange_2.xml"));
    QVERIFY(XmlParser().save(second, back));
    QCOMPARE(readText(second), readText(first));
}

// The standard names the string types in lower case: a plain STRING goes
// out as "string" (which the schema checks in the standard list and at
// project level) and comes back as STRING.
void TestPlcopenStandard::plainStringsAreStandardElements()
{
    auto p = project();
    auto texts = pou(QStringLiteral("Texts"), FunctionBlockPou, StLanguage);
    texts->addVariable(variable(QStringLiteral("s"), QStringLiteral("STRING"), QStringLiteral("VAR")), -1);
    texts->addVariable(variable(QStringLiteral("w"), QStringLiteral("WSTRING"), QStringLiteral("VAR")), -1);
    p->globalPous.addPou(texts);
    auto record = std::make_shared<CustomDataTypeList>();
    record->name = QStringLiteral("Record");
    record->addVariable(variable(QStringLiteral("title"), QStringLiteral("STRING")), -1);
    p->configurations.configurations.at(0)->pouManage.addCustomDataTypeList(record);
    const QString path = exportPath(QStringLiteral("plain_strings.xml"));
    QVERIFY(XmlParser().save(path, p));
    const QDomDocument doc = readDocument(path);
    const auto withoutLength = [&doc](const QString& tag) {
        int count = 0;
        const QDomNodeList found = doc.elementsByTagName(tag);
        for (int i = 0; i < found.size(); ++i)
            count += found.item(i).toElement().hasAttribute(QStringLiteral("length")) ? 0 : 1;
        return count;
    };
    QCOMPARE(withoutLength(QStringLiteral("STRING")), 1); // in the device's own block, as declared
    QCOMPARE(withoutLength(QStringLiteral("string")), 2); // the POU's and the standard list's
    QCOMPARE(withoutLength(QStringLiteral("wstring")), 1);

    XmlParser parser;
    const auto back = importWith(parser, path);
    QVERIFY(back);
    const auto read = findPou(back->globalPous, QStringLiteral("Texts"));
    QVERIFY(read);
    QCOMPARE(read->variables.findVariable(QStringLiteral("s"))->type, QStringLiteral("STRING"));
    QCOMPARE(read->variables.findVariable(QStringLiteral("w"))->type, QStringLiteral("WSTRING"));
    std::shared_ptr<CustomDataTypeList> readRecord;
    for (const auto& type : back->configurations.configurations.at(0)->pouManage.customDataTypeLists) {
        if (type->name == QLatin1String("Record"))
            readRecord = type;
    }
    QVERIFY(readRecord);
    QCOMPARE(readRecord->findVariable(QStringLiteral("title"))->type, QStringLiteral("STRING"));
}

// A declaration nested beyond any real type (a damaged project) is left
// out of the standard list instead of exhausting the writer.
void TestPlcopenStandard::endlesslyNestedDeclarationIsNotWritten()
{
    auto p = project();
    auto type = std::make_shared<CustomDataTypeList>();
    type->name = QStringLiteral("Deep");
    type->customDataType = CustomArrayType;
    const QString level = QStringLiteral("ARRAY[0..1] OF ");
    type->content = QStringLiteral("TYPE Deep : %1INT;\nEND_TYPE\n").arg(level.repeated(100000));
    p->configurations.configurations.at(0)->pouManage.addCustomDataTypeList(type);
    const QString path = exportPath(QStringLiteral("deep.xml"));
    QVERIFY(XmlParser().save(path, p));
    const QDomElement list = readDocument(path)
                                 .documentElement()
                                 .firstChildElement(QStringLiteral("types"))
                                 .firstChildElement(QStringLiteral("dataTypes"));
    for (QDomElement e = list.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        QVERIFY(e.attribute(QStringLiteral("name")) != QLatin1String("Deep"));
    // Its device keeps only its name, and the import says it is lost.
    XmlParser parser;
    QVERIFY(importWith(parser, path));
    QCOMPARE(parser.importReportDetails().count(QStringLiteral("dataType (?)")), 1);
    // Thirty-two levels are still written.
    type->content = QStringLiteral("TYPE Deep : %1INT;\nEND_TYPE\n").arg(level.repeated(32));
    QVERIFY(XmlParser().save(path, p));
    QVERIFY(readText(path).contains(QStringLiteral("<dataType name=\"Deep\">")));
}

// The imported declarations are what the build declares: the IEC compiler
// takes them with a program that uses every one.
void TestPlcopenStandard::importedTypesCompile()
{
    XmlParser parser;
    const auto project = importWith(parser, fixture(QStringLiteral("exchange_round_trip.xml")));
    QVERIFY(project);
    // The structure as its editor declares it.
    QString source = QStringLiteral("TYPE Point:\nSTRUCT\n    x : REAL;\n    y : REAL;\nEND_STRUCT;\nEND_TYPE\n\n");
    // The compiler takes no array of arrays (Matrix), the standard does.
    for (const auto& type : findDevice(*project, QStringLiteral("Controller"))->pouManage.customDataTypeLists) {
        if (type->isDeclaredType() && type->name != QLatin1String("Matrix"))
            source += type->content + QLatin1Char('\n');
    }
    source += QStringLiteral("PROGRAM Prog\nVAR\n    speed : Speed;\n    position : Position;\n    label : Label;\n"
                             "    percent : Percent;\n    samples : Samples;\n    track : Track;\nEND_VAR\n"
                             "    samples[1] := samples[10] + 1;\n    percent := 50;\n    speed := speed * 2.0;\n"
                             "    position.x := speed;\n    track[1, 3].y := position.x;\n"
                             "    label := 'done';\nEND_PROGRAM\n\n"
                             "CONFIGURATION config\n\tRESOURCE resource1 ON PLC\n"
                             "\tTASK Main(INTERVAL := t#10ms,PRIORITY := 1);\n"
                             "\tPROGRAM P_inst WITH Main : Prog;\n\tEND_RESOURCE\nEND_CONFIGURATION\n");
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString problem = VelmoraTest::iecCompilerProblem(source, work.path());
    QVERIFY2(problem.isEmpty(), qPrintable(source + problem));
}

void TestPlcopenStandard::unsupportedElementsAreReported()
{
    const QString path = fixture(QStringLiteral("connectors.xml"));
    XmlParser parser;
    const auto project = importWith(parser, path);
    QVERIFY(project);
    const auto wired = findPou(project->globalPous, QStringLiteral("Wired"));
    QVERIFY(wired);
    // What the model holds is read.
    QCOMPARE(wired->fbdBody.paragraphs.size(), size_t(1));
    QCOMPARE(wired->fbdBody.paragraphs.front()->elements.size(), size_t(3));
    const auto chartPou = findPou(project->globalPous, QStringLiteral("Chart"));
    QVERIFY(chartPou);
    QCOMPARE(chartPou->sfcChart->elements.size(), size_t(3));
    // The inline action is kept as a named action of the chart.
    QCOMPARE(chartPou->actions.extraPous.size(), size_t(1));
    QCOMPARE(chartPou->actions.extraPous.front()->bodyText.trimmed(), QStringLiteral("count := count + 1;"));
    const QString report = parser.importReport();
    QVERIFY2(report.contains(QStringLiteral("connector: 2, continuation: 2, jump: 1, label: 1, block inOut pin: 1, "
                                            "transition condition reference: 1, macroStep: 1")),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("connector: first at line %1").arg(lineOf(path, QStringLiteral("<connector")))),
             qPrintable(report));
    QVERIFY2(report.contains(
                 QStringLiteral("continuation: first at line %1").arg(lineOf(path, QStringLiteral("<continuation")))),
             qPrintable(report));
    // With the path of the element.
    QVERIFY2(report.contains(QStringLiteral("macroStep: first at line %1 (project/types/pous/pou[Chart]/body/SFC/macroStep[Sub])")
                                 .arg(lineOf(path, QStringLiteral("<macroStep")))),
             qPrintable(report));

    // The report belongs to the last import.
    QVERIFY(importWith(parser, fixture(QStringLiteral("formatted_text.xml"))));
    QCOMPARE(parser.importReport(), QString());
}

void TestPlcopenStandard::exportsAreByteIdentical()
{
    const QString first = exportPath(QStringLiteral("identical_1.xml"));
    const QString second = exportPath(QStringLiteral("identical_2.xml"));
    const QString third = exportPath(QStringLiteral("identical_3.xml"));
    const auto p = project();
    XmlParser writer;
    QVERIFY(writer.save(first, p));
    QVERIFY(writer.save(second, p));
    QCOMPARE(readText(second), readText(first));

    XmlParser parser;
    const auto imported = importWith(parser, first);
    QVERIFY(imported);
    QVERIFY(XmlParser().save(third, imported));
    QCOMPARE(readText(third), readText(first));
}

// Each fixture, read and written again, gives byte for byte the file that
// the reader gave before its searches were bounded.
void TestPlcopenStandard::fixturesExportAsBeforeTheBounds()
{
    const QDir fixtures(QStringLiteral(VELMORA_TEST_DATA_DIR "/plcopen"));
    const QStringList names = fixtures.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    QVERIFY(names.size() >= 6);
    for (const QString& name : names) {
        XmlParser parser;
        const auto imported = importWith(parser, fixtures.filePath(name));
        QVERIFY2(imported, qPrintable(name));
        const QString written = exportPath(QStringLiteral("again_") + name);
        QVERIFY(XmlParser().save(written, imported));
        const QString reference = QStringLiteral(VELMORA_TEST_DATA_DIR "/plcopen-reference/") + name;
        QVERIFY2(QFile::exists(reference), qPrintable(reference));
        QCOMPARE(readText(written), readText(reference));
    }
}

void TestPlcopenStandard::everyPouKindExports()
{
    QVERIFY(XmlParser().save(exportPath(QStringLiteral("fixture.xml")), project()));
    // Device POUs travel in extension data, which the schema leaves
    // unchecked; the same POUs at project level are checked in full.
    auto p = project();
    for (const auto& pou : p->configurations.configurations.at(0)->pouManage.pous)
        p->globalPous.addPou(pou);
    p->globalPous.addPou(pou(QStringLiteral("IL_Empty"), FunctionBlockPou, IlLanguage));
    p->globalPous.addPou(pou(QStringLiteral("CFC_Prog"), ProgramPou, CfcLanguage));
    auto chartWithoutQualifier = pou(QStringLiteral("SFC_Bare"), ProgramPou, SfcLanguage);
    chartWithoutQualifier->sfcChart = chart();
    const auto block = sfcElementCast<ActionBlockElement>(chartWithoutQualifier->sfcChart->getElement(5));
    block->actions.front()->qualifier.clear();
    p->globalPous.addPou(chartWithoutQualifier);
    const QString path = exportPath(QStringLiteral("projectpous.xml"));
    QVERIFY(XmlParser().save(path, p));

    XmlParser parser;
    const auto back = importWith(parser, path);
    QVERIFY(back);
    QCOMPARE(findPou(back->globalPous, QStringLiteral("CFC_Prog"))->language, qint32(CfcLanguage));
    QCOMPARE(findPou(back->globalPous, QStringLiteral("IL_Empty"))->language, qint32(IlLanguage));
    QVERIFY(findPou(back->globalPous, QStringLiteral("IL_Empty"))->stBody.isEmpty());
    const auto bare = findPou(back->globalPous, QStringLiteral("SFC_Bare"));
    const auto readBlock = sfcElementCast<ActionBlockElement>(bare->sfcChart->getElement(5));
    QVERIFY(readBlock->actions.front()->qualifier.isEmpty());
    QCOMPARE(parser.importReport(), QString());

    // Devices exported in part, with their networks beside the
    // configurations.
    auto part = project();
    part->configurations.configurations.at(0)->exportFlag = false;
    part->addDevice(device(QStringLiteral("PLC_2")));
    QVERIFY(XmlParser().save(exportPath(QStringLiteral("partial.xml")), part));
}

void TestPlcopenStandard::everyExportValidatesAgainstTheSchema()
{
    QStringList files;
    for (const QString& name : QDir(m_exports.path()).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        files << exportPath(name);
    QVERIFY(files.size() >= 10);
    // The input fixtures are in the standard form, too.
    const QDir inputs(fixture(QString()));
    for (const QString& name : inputs.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        files << inputs.filePath(name);
    for (const QString& file : qAsConst(files))
        QCOMPARE(file + QLatin1String(": ") + tc6SchemaProblem(file), file + QLatin1String(": "));
}

QTEST_GUILESS_MAIN(TestPlcopenStandard)
#include "tst_plcopenstandard.moc"

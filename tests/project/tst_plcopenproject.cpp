// PLCopen XML project documents: the frame, devices whole and in part,
// tasks, variable lists, data types, folders, libraries, users and the
// hardware tree; export, import and export again; damaged input.

#include "plcopen_fixtures.h"

#include <QImage>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace ZELStudio;
using namespace PlcopenFixtures;

namespace {

QString writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return path;
}

std::shared_ptr<PLCOPENProject> importFile(const QString& path, bool* ok = nullptr)
{
    XmlParser parser;
    auto project = std::make_shared<PLCOPENProject>();
    const bool read = parser.open(path) && parser.parse(project);
    if (ok)
        *ok = read;
    return project;
}

QDomElement firstElement(const QDomDocument& doc, const QString& tag)
{
    return doc.elementsByTagName(tag).item(0).toElement();
}

} // namespace

class TestPlcopenProject : public QObject
{
    Q_OBJECT

private slots:
    void rootAndContentHeader_data();
    void rootAndContentHeader();
    void exportImportExportIsStable();
    void tasksKeepTheirIntervalsAndWatchdogDefaults();
    void variableTypesRoundTrip_data();
    void variableTypesRoundTrip();
    void pointerOnlyForTheRealPrefix();
    void interfaceListsFollowScopeChanges();
    void globalVariableGroups();
    void networkNamesAndHardwareTree();
    void networkNameClassification_data();
    void networkNameClassification();
    void partlyExportedDevices();
    void foldersAndLibraries();
    void usersAreReadNotWritten();
    void damagedFilesAreRefused();
    void nestedUsersKeepTheirOwnObjects();
    void nestedConfigurationsKeepTheirOwnTasks();
    void nestingDepthIsBounded_data();
    void nestingDepthIsBounded();
    void failedOpenLeavesNothingStale();
    void unwritableTargetKeepsOldFile();
    void fullDiskKeepsOldFile();
    void textThatXmlCannotHoldIsDropped();
    void stationPicturesByBareNameOnly_data();
    void stationPicturesByBareNameOnly();
};

void TestPlcopenProject::rootAndContentHeader_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name");
    QTest::newRow("upper-case root") << QByteArray("<PROJECT><contentHeader name=\"a.b.c\"/></PROJECT>") << true
                                     << QStringLiteral("a");
    QTest::newRow("mixed-case root") << QByteArray(
        "<Project><x><contentHeader name=\"MyMachine.project\"/></x></Project>")
                                     << true << QStringLiteral("MyMachine");
    QTest::newRow("no dot") << QByteArray("<project><contentHeader name=\"Line\"/></project>") << true
                            << QStringLiteral("Line");
    QTest::newRow("no name") << QByteArray("<project><contentHeader/></project>") << true << QString();
    QTest::newRow("projects refused") << QByteArray("<projects><contentHeader name=\"a\"/></projects>") << false
                                      << QString();
    QTest::newRow("no content header") << QByteArray("<project><fileHeader/></project>") << false << QString();
    QTest::newRow("empty file") << QByteArray() << false << QString();
}

void TestPlcopenProject::rootAndContentHeader()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, accepted);
    QFETCH(QString, name);
    QTemporaryDir dir;
    bool ok = false;
    const auto project = importFile(writeFile(dir.filePath(QStringLiteral("p.xml")), xml), &ok);
    QCOMPARE(ok, accepted);
    if (accepted)
        QCOMPARE(project->contentHeader.name, name);
    else
        QVERIFY(project->configurations.configurations.empty());
}

void TestPlcopenProject::exportImportExportIsStable()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    XmlParser parser;
    QVERIFY(parser.save(first, exchangeProject()));
    QCOMPARE(xmllintProblem(first), QString());
    QVERIFY(readText(first).contains(QStringLiteral("MixedAttrsVarList")));

    bool ok = false;
    const auto imported = importFile(first, &ok);
    QVERIFY(ok);
    QCOMPARE(imported->contentHeader.name, QStringLiteral("Machine"));
    QCOMPARE(imported->configurations.configurations.size(), size_t(1));
    QCOMPARE(imported->globalPous.pous.size(), size_t(2));
    // White space alone is a text of its own.
    const auto blank = imported->globalPous.pous.at(1);
    QCOMPARE(blank->name, QStringLiteral("Blank"));
    QCOMPARE(blank->stBody, QStringLiteral(" "));
    QCOMPARE(blank->documentation, QStringLiteral("\n\n"));
    QCOMPARE(blank->variables.variables.size(), size_t(1));
    QCOMPARE(blank->variables.variables.at(0)->comment, QStringLiteral("\n\n"));
    // The mixed list keeps its declaration order and attributes.
    QStringList mixed;
    for (const auto& list : imported->configurations.configurations.at(0)->variableManage.globalVars) {
        if (list->name == QLatin1String("Mixed")) {
            for (const auto& v : list->variables)
                mixed << v->name + QLatin1Char('/') + v->attributeText;
        }
    }
    QCOMPARE(mixed, QStringList({QStringLiteral("m1/"), QStringLiteral("m2/RETAIN"), QStringLiteral("m3/")}));
    QVERIFY(imported->users.users.empty() || imported->users.users.size() == project()->users.users.size());

    QVERIFY(XmlParser().save(second, imported));
    QCOMPARE(xmllintProblem(second), QString());
    const QString a = withoutNetworkIds(readText(first));
    const QString b = withoutNetworkIds(readText(second));
    if (a != b) {
        const QStringList la = a.split(QLatin1Char('\n'));
        const QStringList lb = b.split(QLatin1Char('\n'));
        for (int i = 0; i < std::min(la.size(), lb.size()); ++i) {
            if (la.at(i) != lb.at(i)) {
                qWarning().noquote() << "line" << i + 1 << "\n" << la.at(i) << "\n" << lb.at(i);
                break;
            }
        }
    }
    QCOMPARE(a, b);
}

void TestPlcopenProject::tasksKeepTheirIntervalsAndWatchdogDefaults()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tasks.xml"));
    QVERIFY(XmlParser().save(path, project()));
    const QDomDocument doc = readDocument(path);
    const QDomNodeList tasks = doc.elementsByTagName(QStringLiteral("task"));
    QCOMPARE(tasks.size(), 4);
    // Each cyclic task's own period, as a schema duration.
    QCOMPARE(tasks.item(0).toElement().attribute(QStringLiteral("interval")), QStringLiteral("PT0.01S"));
    QCOMPARE(tasks.item(1).toElement().attribute(QStringLiteral("interval")), QStringLiteral("PT0.1S"));
    auto settings = [&](int i) {
        return tasks.item(i).toElement().elementsByTagName(QStringLiteral("TaskSettings")).item(0).toElement();
    };
    QCOMPARE(settings(0).attribute(QStringLiteral("Interval")), QStringLiteral("t#10ms"));
    QCOMPARE(settings(1).attribute(QStringLiteral("Interval")), QStringLiteral("t#100ms"));
    QCOMPARE(settings(0).attribute(QStringLiteral("KindOfTask")), QStringLiteral("Cyclic"));
    QCOMPARE(tasks.item(2).toElement().attribute(QStringLiteral("single")), QStringLiteral("trigger"));
    QVERIFY(!tasks.item(3).toElement().hasAttribute(QStringLiteral("interval")));
    QCOMPARE(settings(3).attribute(QStringLiteral("KindOfTask")), QStringLiteral("Freewheeling"));

    const auto imported = importFile(path);
    const auto& read = imported->configurations.configurations.at(0)->taskConfig.tasks;
    QCOMPARE(read.size(), size_t(4));
    QCOMPARE(read.at(0)->interval, QStringLiteral("t#10ms"));
    QCOMPARE(read.at(0)->kind, qint32(IntervalTask));
    QCOMPARE(read.at(1)->interval, QStringLiteral("t#100ms"));
    QCOMPARE(read.at(1)->watchDog.time, QStringLiteral("50"));
    QCOMPARE(read.at(2)->kind, qint32(EventTask));
    QCOMPARE(read.at(3)->kind, qint32(FreeRunningTask));
    QCOMPARE(read.at(0)->pouInstances.size(), size_t(1));
    QCOMPARE(read.at(0)->pouInstances.at(0)->name, QStringLiteral("PLC_PRG"));

    // Foreign task settings: no watchdog, lower-case kind, no priority.
    const QByteArray foreign
        = "<project><contentHeader name=\"x\"/><instances><configurations><configuration name=\"D\"><resource>"
          "<task name=\"T\"><addData><data><TaskSettings KindOfTask=\"event\" Interval=\"t#5ms\"/></data></addData>"
          "</task></resource></configuration></configurations></instances></project>";
    const auto other = importFile(writeFile(dir.filePath(QStringLiteral("foreign.xml")), foreign));
    const auto task = other->configurations.configurations.at(0)->taskConfig.tasks.at(0);
    QCOMPARE(task->kind, qint32(IntervalTask));
    QCOMPARE(task->priority, QString());
    QCOMPARE(task->interval, QStringLiteral("t#5ms"));
    QCOMPARE(task->watchDog.time, QStringLiteral("200"));
    QCOMPARE(task->watchDog.sensitivity, QStringLiteral("1"));
    QCOMPARE(task->watchDog.timeUnit, QStringLiteral("ms"));
    QCOMPARE(task->watchDog.enabled, QStringLiteral("false"));
}

void TestPlcopenProject::variableTypesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("derived");
    QTest::newRow("pointer") << QStringLiteral("ptr") << QStringLiteral("POINTER TO INT") << false;
    QTest::newRow("array") << QStringLiteral("grid") << QStringLiteral("ARRAY[0..9,1..2] OF INT") << false;
    QTest::newRow("date and time as DT") << QStringLiteral("stamp") << QStringLiteral("DT") << false;
    QTest::newRow("string with length") << QStringLiteral("label") << QStringLiteral("STRING(20)") << false;
    QTest::newRow("user type named POINTER...") << QStringLiteral("table") << QStringLiteral("POINTERTABLE") << true;
    QTest::newRow("located") << QStringLiteral("lamp") << QStringLiteral("BOOL") << false;
}

void TestPlcopenProject::variableTypesRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(bool, derived);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vars.xml"));
    QVERIFY(XmlParser().save(path, project()));
    QCOMPARE(xmllintProblem(path), QString());
    const auto imported = importFile(path);
    const auto list = imported->configurations.configurations.at(0)->variableManage.globalVars.at(0);
    const auto variable = list->findVariable(name);
    QVERIFY(variable);
    QCOMPARE(variable->type, type);
    QCOMPARE(variable->isDerived, derived);
    QCOMPARE(variable->variableClass, QStringLiteral("VAR_GLOBAL"));
    if (name == QLatin1String("lamp"))
        QCOMPARE(variable->address, QStringLiteral("%QX0.1"));
    if (name == QLatin1String("counter")) {
        QCOMPARE(variable->initialValueText, QStringLiteral("5"));
        QCOMPARE(variable->comment, QStringLiteral("cycles"));
    }
}

void TestPlcopenProject::pointerOnlyForTheRealPrefix()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.xml"));
    QVERIFY(XmlParser().save(path, project()));
    const QDomDocument doc = readDocument(path);
    const QDomNodeList variables = doc.elementsByTagName(QStringLiteral("variable"));
    QDomElement table;
    QDomElement ptr;
    QDomElement label;
    for (int i = 0; i < variables.size(); ++i) {
        const QDomElement v = variables.item(i).toElement();
        if (v.attribute(QStringLiteral("name")) == QLatin1String("table"))
            table = v;
        if (v.attribute(QStringLiteral("name")) == QLatin1String("ptr"))
            ptr = v;
        if (v.attribute(QStringLiteral("name")) == QLatin1String("label") && label.isNull())
            label = v;
    }
    const QDomElement tableType = table.firstChildElement(QStringLiteral("type")).firstChildElement();
    QCOMPARE(tableType.tagName(), QStringLiteral("derived"));
    QCOMPARE(tableType.attribute(QStringLiteral("name")), QStringLiteral("POINTERTABLE"));
    const QDomElement target = ptr.firstChildElement(QStringLiteral("type"))
                                   .firstChildElement(QStringLiteral("pointer"))
                                   .firstChildElement(QStringLiteral("baseType"))
                                   .firstChildElement(QStringLiteral("derived"));
    QCOMPARE(target.attribute(QStringLiteral("name")), QStringLiteral("INT"));
    const QDomElement labelType = label.firstChildElement(QStringLiteral("type")).firstChildElement();
    QCOMPARE(labelType.tagName(), QStringLiteral("string"));
    QCOMPARE(labelType.attribute(QStringLiteral("length")), QStringLiteral("20"));

    // Structure members follow the same pointer rule and keep their names.
    const auto imported = importFile(path);
    const auto point = imported->configurations.configurations.at(0)->pouManage.customDataTypeLists.at(0);
    QCOMPARE(point->name, QStringLiteral("ST_Point"));
    QCOMPARE(point->findVariable(QStringLiteral("next"))->type, QStringLiteral("POINTER TO ST_Point"));
    QCOMPARE(point->findVariable(QStringLiteral("when"))->type, QStringLiteral("DATE_AND_TIME"));
    QCOMPARE(point->findVariable(QStringLiteral("name"))->type, QStringLiteral("STRING(20)"));
    QCOMPARE(point->findVariable(QStringLiteral("name"))->comment, QStringLiteral("label"));
    QCOMPARE(point->findVariable(QStringLiteral("x"))->initialValueText, QStringLiteral("1.5"));
    const auto mode = imported->configurations.configurations.at(0)->pouManage.customDataTypeLists.at(1);
    QCOMPARE(mode->customDataType, qint32(CustomEnumType));
    QCOMPARE(mode->variables.size(), size_t(2));
    QCOMPARE(mode->variables.at(0)->comment, QStringLiteral("waiting"));
    QCOMPARE(mode->variables.at(1)->initialValueText, QStringLiteral("1"));
}

void TestPlcopenProject::interfaceListsFollowScopeChanges()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.xml"));
    QVERIFY(XmlParser().save(path, project()));
    const QDomDocument doc = readDocument(path);
    const QDomNodeList pous = doc.elementsByTagName(QStringLiteral("pou"));
    QDomElement program;
    for (int i = 0; i < pous.size(); ++i) {
        if (pous.item(i).toElement().attribute(QStringLiteral("name")) == QLatin1String("PLC_PRG"))
            program = pous.item(i).toElement();
    }
    QStringList lists;
    const QDomElement interface = program.firstChildElement(QStringLiteral("interface"));
    for (QDomElement e = interface.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        lists << e.tagName() + (e.hasAttribute(QStringLiteral("constant")) ? QStringLiteral("+constant") : QString());
    QCOMPARE(
        lists,
        QStringList({QStringLiteral("inputVars"), QStringLiteral("localVars"), QStringLiteral("inputVars"),
                     QStringLiteral("inputVars+constant"), QStringLiteral("localVars"),
                     QStringLiteral("documentation")}));

    const auto imported = importFile(path);
    const auto pou = imported->configurations.configurations.at(0)->pouManage.pous.at(0);
    QCOMPARE(pou->documentation, QStringLiteral("main program"));
    QStringList scopes;
    for (const auto& v : pou->variables.variables)
        scopes << v->name + QLatin1Char(':') + v->variableClass + QLatin1Char(':') + v->attributeText;
    QCOMPARE(scopes,
             QStringList({QStringLiteral("a:VAR_INPUT:"), QStringLiteral("b:VAR:"), QStringLiteral("c:VAR_INPUT:"),
                          QStringLiteral("k:VAR_INPUT:CONSTANT"), QStringLiteral("mode:VAR:")}));
    const auto function = imported->configurations.configurations.at(0)->pouManage.pous.at(2);
    QCOMPARE(function->pouType, qint32(FunctionPou));
    QCOMPARE(function->returnType, QStringLiteral("INT"));
}

void TestPlcopenProject::globalVariableGroups()
{
    auto p = std::make_shared<PLCOPENProject>();
    p->contentHeader.name = QStringLiteral("Groups");
    auto d = std::make_shared<Configuration>();
    d->name = QStringLiteral("D");
    auto mixed = std::make_shared<GlobalVars>();
    mixed->name = QStringLiteral("Mixed");
    const QStringList attributes = {QString(), QStringLiteral("RETAIN"), QStringLiteral("CONSTANT RETAIN"), QString()};
    for (int i = 0; i < attributes.size(); ++i) {
        auto v = variable(QStringLiteral("v%1").arg(i), QStringLiteral("INT"));
        v->attributeText = attributes.at(i);
        mixed->addVariable(v, -1);
    }
    d->addGlobalVar(mixed);
    auto constants = std::make_shared<GlobalVars>();
    constants->name = QStringLiteral("Constants");
    auto c = variable(QStringLiteral("limit"), QStringLiteral("INT"));
    c->attributeText = QStringLiteral("CONSTANT");
    constants->addVariable(c, -1);
    d->addGlobalVar(constants);
    p->addDevice(d);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("g.xml"));
    QVERIFY(XmlParser().save(path, p));
    QCOMPARE(xmllintProblem(path), QString());
    const QDomDocument doc = readDocument(path);
    const QDomElement mixedList = firstElement(doc, QStringLiteral("MixedAttrsVarList"));
    QStringList groups;
    for (QDomElement e = mixedList.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        groups << QString::number(e.elementsByTagName(QStringLiteral("variable")).size())
                + (e.hasAttribute(QStringLiteral("constant")) ? QStringLiteral("C") : QString())
                + (e.hasAttribute(QStringLiteral("retain")) ? QStringLiteral("R") : QString());
    QCOMPARE(groups, QStringList({QStringLiteral("2"), QStringLiteral("1CR"), QStringLiteral("1R")}));

    const auto imported = importFile(path);
    const auto lists = imported->configurations.configurations.at(0)->variableManage.globalVars;
    QStringList order;
    for (const auto& v : lists.at(0)->variables)
        order << v->name + QLatin1Char('/') + v->attributeText;
    // The declaration order survives; each keeps its own attributes.
    QCOMPARE(order,
             QStringList({QStringLiteral("v0/"), QStringLiteral("v1/RETAIN"), QStringLiteral("v2/CONSTANT RETAIN"),
                          QStringLiteral("v3/")}));
    QCOMPARE(lists.at(1)->variables.at(0)->attributeText, QStringLiteral("CONSTANT"));

    // A second exchange writes the same file.
    const QString again = dir.filePath(QStringLiteral("g2.xml"));
    QVERIFY(XmlParser().save(again, imported));
    QFile first(path);
    QFile second(again);
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), first.readAll());
}

void TestPlcopenProject::networkNamesAndHardwareTree()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("n.xml"));
    QVERIFY(XmlParser().save(path, project()));
    const QDomDocument doc = readDocument(path);
    QStringList names;
    const QDomNodeList configurations = doc.elementsByTagName(QStringLiteral("configuration"));
    for (int i = 0; i < configurations.size(); ++i)
        names << configurations.item(i).toElement().attribute(QStringLiteral("name"));
    QVERIFY(names.contains(QStringLiteral("PLC_1:ethercat_Master")));
    QVERIFY(names.contains(QStringLiteral("CAN_1:canopen_Manager")));
    QVERIFY(names.contains(QStringLiteral("SoftMotion General Axis Pool")));

    const auto device = importFile(path)->configurations.configurations.at(0);
    QCOMPARE(device->name, QStringLiteral("PLC_1"));
    QCOMPARE(device->hardwareConfiguration->device.identification.type, QStringLiteral("50001"));
    QCOMPARE(device->hardwareConfiguration->device.info.vendor, QStringLiteral("Velmora"));
    QCOMPARE(device->hardwareConfiguration->device.connectors.size(), size_t(1));
    QCOMPARE(device->hardwareConfiguration->device.connectors.at(0)->interfaceName, QStringLiteral("LocalBus"));
    QCOMPARE(device->netWorkConfigurations.size(), size_t(1));
    const auto bus = device->netWorkConfigurations.at(0);
    QCOMPARE(bus->hardwareConfiguration->name, QStringLiteral("PLC_1"));
    QCOMPARE(bus->protocolName, QStringLiteral("ethercat"));
    QCOMPARE(bus->role, QStringLiteral("Master"));
    QCOMPARE(bus->hardwareConfiguration->device.identification.type, QStringLiteral("50301"));
    QCOMPARE(bus->slaveStations.size(), size_t(2));
    QCOMPARE(bus->slaveStations.at(0)->name, QStringLiteral("Coupler_1"));
    QCOMPARE(bus->slaveStations.at(0)->childConfigurations.size(), size_t(1));
    QCOMPARE(bus->slaveStations.at(0)->childConfigurations.at(0)->name, QStringLiteral("Module_1"));
    QCOMPARE(bus->slaveStations.at(1)->device.info.orderNumber, QStringLiteral("ORD-51101"));
    QCOMPARE(device->childConfigurations.size(), size_t(1));
    QCOMPARE(device->childConfigurations.at(0)->hardwareConfiguration->name, QStringLiteral("Expansion_1"));
    QCOMPARE(device->childConfigurations.at(0)->netWorkConfigurations.size(), size_t(1));
    QCOMPARE(device->childConfigurations.at(0)->netWorkConfigurations.at(0)->slaveStations.size(), size_t(1));
    QCOMPARE(device->axes.size(), size_t(1));
    QCOMPARE(device->axes.at(0)->name, QStringLiteral("Axis_1"));

    // Export flags: an unexported slave goes with its children; no exported
    // axis, no axis pool; an unexported bus is left out.
    auto p = project();
    auto d = p->configurations.configurations.at(0);
    d->netWorkConfigurations.at(0)->slaveStations.at(0)->exportFlag = false;
    d->axes.at(0)->exportFlag = false;
    const QString filtered = dir.filePath(QStringLiteral("f.xml"));
    QVERIFY(XmlParser().save(filtered, p));
    const QString text = readText(filtered);
    QVERIFY(!text.contains(QStringLiteral("Coupler_1")));
    QVERIFY(!text.contains(QStringLiteral("Module_1")));
    QVERIFY(!text.contains(QStringLiteral("SoftMotion General Axis Pool")));
    QVERIFY(text.contains(QStringLiteral("Drive_1")));
}

void TestPlcopenProject::networkNameClassification_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // "bus:master/protocol/role", "module:name" or "none"
    QTest::newRow("bus") << "PLC_1:ethercat_Master" << "bus:PLC_1/ethercat/Master";
    QTest::newRow("protocol in other case") << "M:EtherCAT_Master" << "bus:M/EtherCAT/Master";
    QTest::newRow("role cut at underscore") << "M:canopen_Manager_2" << "bus:M/canopen/Manager";
    QTest::newRow("no underscore") << "M:rs485" << "bus:M//";
    QTest::newRow("bare bus word") << "ethercat" << "none";
    QTest::newRow("colon in master name") << "A:B:ethercat_Master" << "module:A:B:ethercat_Master";
    QTest::newRow("plain module") << "Expansion_1" << "module:Expansion_1";
}

void TestPlcopenProject::networkNameClassification()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QByteArray xml = "<project><contentHeader name=\"p\"/><instances><configurations>"
                           "<configuration name=\"D\"><resource/><addData><data name=\"configurations\">"
                           "<configurations><configuration name=\""
        + name.toUtf8()
        + "\"><addData><data name=\"Device\"><Device><DeviceType><DeviceIdentification><Type>7</Type>"
          "</DeviceIdentification></DeviceType></Device></data></addData></configuration></configurations>"
          "</data></addData></configuration></configurations></instances></project>";
    QTemporaryDir dir;
    bool ok = false;
    const auto imported = importFile(writeFile(dir.filePath(QStringLiteral("n.xml")), xml), &ok);
    QVERIFY(ok);
    const auto device = imported->configurations.configurations.at(0);
    QString result = QStringLiteral("none");
    if (!device->netWorkConfigurations.empty()) {
        const auto bus = device->netWorkConfigurations.at(0);
        result = QStringLiteral("bus:%1/%2/%3").arg(bus->hardwareConfiguration->name, bus->protocolName, bus->role);
        QCOMPARE(bus->hardwareConfiguration->device.identification.type, QStringLiteral("7"));
    } else if (!device->childConfigurations.empty()) {
        result = QStringLiteral("module:") + device->childConfigurations.at(0)->hardwareConfiguration->name;
    }
    QCOMPARE(result, expected);
}

void TestPlcopenProject::partlyExportedDevices()
{
    auto p = project();
    auto whole = device(QStringLiteral("PLC_2"));
    auto part = p->configurations.configurations.at(0);
    part->exportFlag = false; // only some objects ticked
    auto second = device(QStringLiteral("PLC_3"));
    second->exportFlag = false;
    auto skipped = device(QStringLiteral("PLC_4"));
    skipped->hasExportContent = false;
    p->addDevice(whole);
    p->addDevice(second);
    p->addDevice(skipped);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("part.xml"));
    QVERIFY(XmlParser().save(path, p));
    QCOMPARE(xmllintProblem(path), QString());
    const QString text = readText(path);
    QVERIFY(!text.contains(QStringLiteral("PLC_4")));

    const auto imported = importFile(path);
    QStringList names;
    for (const auto& c : imported->configurations.configurations)
        names << c->name;
    QCOMPARE(names, QStringList({QStringLiteral("PLC_2"), QStringLiteral("device_0"), QStringLiteral("device_1")}));
    const auto partial = imported->configurations.configurations.at(1);
    QCOMPARE(partial->taskConfig.tasks.size(), size_t(4));
    QCOMPARE(partial->pouManage.pous.size(), size_t(4));
    QCOMPARE(partial->libraries.size(), size_t(1));
    QVERIFY(partial->folders.empty());
    QVERIFY(partial->netWorkConfigurations.empty());
}

void TestPlcopenProject::foldersAndLibraries()
{
    auto p = project();
    auto d = p->configurations.configurations.at(0);
    auto top = d->folders[PouFolder].at(0);
    top->exportFlag = false; // only its subfolder is chosen
    top->contents[QStringLiteral("PLC_PRG")] = false;
    auto bad = std::make_shared<LibraryInfo>();
    bad->vendor = QStringLiteral("x");
    bad->name = QStringLiteral("NoVersion");
    d->libraries.push_back(bad);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xml"));
    QVERIFY(XmlParser().save(path, p));
    const QDomDocument doc = readDocument(path);
    const QDomElement folder = firstElement(doc, QStringLiteral("Folder"));
    QCOMPARE(folder.attribute(QStringLiteral("Name")), QStringLiteral("Blocks"));
    QCOMPARE(folder.attribute(QStringLiteral("Attribute")), QString::number(PouFolder));
    QCOMPARE(doc.elementsByTagName(QStringLiteral("Library")).size(), 2);

    const auto imported = importFile(path)->configurations.configurations.at(0);
    QCOMPARE(imported->folders.at(PouFolder).size(), size_t(1));
    QCOMPARE(imported->folders.at(PouFolder).at(0)->name, QStringLiteral("Blocks"));
    QCOMPARE(imported->folders.at(PouFolder).at(0)->contents.count(QStringLiteral("FB_Ladder")), size_t(1));
    QCOMPARE(imported->libraries.size(), size_t(1));
    QCOMPARE(imported->libraries.at(0)->namespaceName, QStringLiteral("MC"));

    // No chosen folder: no project structure at all.
    top->subFolders.at(0)->exportFlag = false;
    QVERIFY(XmlParser().save(path, p));
    QVERIFY(!readText(path).contains(QStringLiteral("ProjectStructure")));
}

void TestPlcopenProject::usersAreReadNotWritten()
{
    QTemporaryDir dir;
    auto p = project();
    auto user = std::make_shared<User>();
    user->name = QStringLiteral("nightshift");
    p->addUser(user);
    const QString path = dir.filePath(QStringLiteral("u.xml"));
    QVERIFY(XmlParser().save(path, p));
    QVERIFY(!readText(path).contains(QStringLiteral("nightshift")));

    const QByteArray xml = "<project><contentHeader name=\"u\"/><addData><data><Users><User><Name>anna</Name>"
                           "<PasswordHash>ab12</PasswordHash><AccessAuthority>Level2</AccessAuthority>"
                           "<Rights><Object Name=\"PLC_PRG\" Access=\"RO\" Path=\"/a\"/></Rights></User>"
                           "<User/></Users></data></addData></project>";
    const auto imported = importFile(writeFile(dir.filePath(QStringLiteral("users.xml")), xml));
    QCOMPARE(imported->users.users.size(), size_t(2));
    const auto anna = imported->users.users.at(0);
    QCOMPARE(anna->name, QStringLiteral("anna"));
    QCOMPARE(anna->password, QStringLiteral("ab12"));
    QCOMPARE(anna->accessAuthority, QStringLiteral("Level2"));
    QCOMPARE(anna->accessObjects.size(), size_t(1));
    QCOMPARE(anna->accessObjects.at(0)->access, QStringLiteral("RO"));
    QCOMPARE(imported->users.users.at(1)->name, QString());
}

// Each user, nested or not, holds the objects outside the users nested in
// it: nested users cost one read of each object, not depth squared halves.
void TestPlcopenProject::nestedUsersKeepTheirOwnObjects()
{
    QTemporaryDir dir;
    constexpr int depth = 200;
    QByteArray users;
    for (int i = 0; i < depth; ++i)
        users += "<User><Name>u" + QByteArray::number(i) + "</Name><Rights><Object Name=\"o" + QByteArray::number(i)
                 + "\" Access=\"RO\"/></Rights>";
    users += QByteArray("</User>").repeated(depth);
    const QByteArray xml = "<project><contentHeader name=\"u\"/><addData><data><Users>" + users
                           + "</Users></data></addData></project>";
    bool ok = false;
    const auto imported = importFile(writeFile(dir.filePath(QStringLiteral("users.xml")), xml), &ok);
    QVERIFY(ok);
    QCOMPARE(imported->users.users.size(), size_t(depth));
    for (int i = 0; i < depth; ++i) {
        const auto& user = imported->users.users.at(size_t(i));
        QCOMPARE(user->name, QStringLiteral("u%1").arg(i));
        QCOMPARE(user->accessObjects.size(), size_t(1));
        QCOMPARE(user->accessObjects.at(0)->name, QStringLiteral("o%1").arg(i));
    }
}

void TestPlcopenProject::nestedConfigurationsKeepTheirOwnTasks()
{
    QTemporaryDir dir;
    constexpr int depth = 120;
    QByteArray configurations;
    for (int i = 0; i < depth; ++i)
        configurations += "<configuration name=\"c" + QByteArray::number(i) + "\"><resource name=\"r\">"
                          "<task name=\"t" + QByteArray::number(i) + "\" priority=\"1\"/></resource>";
    configurations += QByteArray("</configuration>").repeated(depth);
    const QByteArray xml = "<project><contentHeader name=\"c\"/><instances><configurations>" + configurations
                           + "</configurations></instances></project>";
    bool ok = false;
    const auto imported = importFile(writeFile(dir.filePath(QStringLiteral("nested.xml")), xml), &ok);
    QVERIFY(ok);
    const auto& read = imported->configurations.configurations;
    QCOMPARE(read.size(), size_t(depth));
    for (int i = 0; i < depth; ++i) {
        QCOMPARE(read.at(size_t(i))->name, QStringLiteral("c%1").arg(i));
        QCOMPARE(read.at(size_t(i))->taskConfig.tasks.size(), size_t(1));
        QCOMPARE(read.at(size_t(i))->taskConfig.tasks.at(0)->name, QStringLiteral("t%1").arg(i));
    }
}

void TestPlcopenProject::nestingDepthIsBounded_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("read");
    // The project element and the content header's level take one.
    QTest::newRow("256 levels") << 255 << true;
    QTest::newRow("257 levels") << 256 << false;
    QTest::newRow("200,000 levels") << 200000 << false;
}

void TestPlcopenProject::nestingDepthIsBounded()
{
    QFETCH(int, depth);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QByteArray xml = "<project><contentHeader name=\"d\"/><addData>" + QByteArray("<a>").repeated(depth - 1)
                           + QByteArray("</a>").repeated(depth - 1) + "</addData></project>";
    XmlParser parser;
    QVERIFY(parser.open(writeFile(dir.filePath(QStringLiteral("deep.xml")), xml)));
    auto p = std::make_shared<PLCOPENProject>();
    QCOMPARE(parser.parse(p), read);
    QCOMPARE(parser.lastLoadError().contains(QStringLiteral("nested deeper than 256 levels")), !read);
    QCOMPARE(p->contentHeader.name.isEmpty(), !read);
}

void TestPlcopenProject::damagedFilesAreRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("whole.xml"));
    QVERIFY(XmlParser().save(path, project()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // Every cut after the content header would leave a readable head.
    const int header = bytes.indexOf("<types>");
    QVERIFY(header > 0);
    for (int cut : {header, header + 1000, int(bytes.size() / 2), int(bytes.size()) - 20}) {
        const QString damaged = writeFile(dir.filePath(QStringLiteral("cut%1.xml").arg(cut)), bytes.left(cut));
        XmlParser parser;
        QVERIFY(parser.open(damaged)); // the file itself opens
        QVERIFY2(!parser.lastLoadError().isEmpty(), qPrintable(QString::number(cut)));
        QVERIFY(parser.lastLoadError().contains(QStringLiteral("line")));
        QVERIFY(parser.lastLoadError().contains(QStringLiteral("column")));
        auto p = std::make_shared<PLCOPENProject>();
        QVERIFY(!parser.parse(p));
        QVERIFY(p->configurations.configurations.empty());
        QVERIFY(p->contentHeader.name.isEmpty());
    }
}

void TestPlcopenProject::failedOpenLeavesNothingStale()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("good.xml"));
    QVERIFY(XmlParser().save(path, project()));
    XmlParser parser;
    QVERIFY(parser.open(path));
    QVERIFY(!parser.open(dir.filePath(QStringLiteral("missing.xml"))));
    auto p = std::make_shared<PLCOPENProject>();
    QVERIFY(!parser.parse(p));
    QVERIFY(p->configurations.configurations.empty());
    // And parse can be repeated after a good open.
    QVERIFY(parser.open(path));
    QVERIFY(parser.parse(std::make_shared<PLCOPENProject>()));
    QVERIFY(parser.parse(p));
    QCOMPARE(p->configurations.configurations.size(), size_t(1));
}

void TestPlcopenProject::unwritableTargetKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.xml"));
    writeFile(path, "old");
    XmlParser parser;
    QVERIFY(!parser.save(path, std::shared_ptr<PLCOPENProject>()));
    QCOMPARE(readText(path), QStringLiteral("old"));
    QVERIFY(!parser.save(dir.filePath(QStringLiteral("no/such/folder/x.xml")), project()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestPlcopenProject::fullDiskKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.xml"));
    writeFile(path, "old");
    // A file size limit stands in for a full disk: the write comes up short.
    struct rlimit previous;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = XmlParser().save(path, project());
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, oldHandler);
    QVERIFY(!saved);
    QCOMPARE(readText(path), QStringLiteral("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestPlcopenProject::textThatXmlCannotHoldIsDropped()
{
    auto p = project();
    auto counter = p->configurations.configurations.at(0)->variableManage.globalVars.at(0)->variables.at(0);
    counter->comment = QStringLiteral("bell\x07 tab\t vt\x0b ") + QChar(0xFFFF) + QStringLiteral("\u00e4\u4e2d")
        + QString::fromUcs4(U"\U0001F600");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.xml"));
    QVERIFY(XmlParser().save(path, p));
    QCOMPARE(xmllintProblem(path), QString());
    const auto imported = importFile(path);
    QCOMPARE(imported->configurations.configurations.at(0)->variableManage.globalVars.at(0)->variables.at(0)->comment,
             QStringLiteral("bell tab\t vt \u00e4\u4e2d") + QString::fromUcs4(U"\U0001F600"));
}

void TestPlcopenProject::stationPicturesByBareNameOnly_data()
{
    QTest::addColumn<QString>("imageText");
    QTest::addColumn<QString>("expected"); // "png", "default" or "text"
    QTest::newRow("bare name beside the file") << "pic.png"
                                               << "png";
    QTest::newRow("name in a sub folder") << "sub/pic.png"
                                          << "text";
    QTest::newRow("backslash path") << "sub\\pic.png"
                                    << "text";
    QTest::newRow("parent folder") << "../pic.png"
                                   << "text";
    QTest::newRow("absolute path") << "/etc/passwd"
                                   << "text";
    QTest::newRow("too large") << "big.png"
                               << "default";
    QTest::newRow("no such file") << "none.png"
                                  << "text";
}

void TestPlcopenProject::stationPicturesByBareNameOnly()
{
    QFETCH(QString, imageText);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(dir.filePath(QStringLiteral("pic.png")), "PNG"));
    QDir(dir.path()).mkpath(QStringLiteral("sub"));
    QVERIFY(picture.save(dir.filePath(QStringLiteral("sub/pic.png")), "PNG"));
    QFile big(dir.filePath(QStringLiteral("big.png")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(XmlParser::MaxImageFileBytes + 1));
    big.close();

    const QByteArray xml = "<project><contentHeader name=\"p\"/><instances><configurations>"
                           "<configuration name=\"D\"><resource name=\"Application\"/><addData>"
                           "<data name=\"Device\"><Device><DeviceType><DeviceInfo><Name>n</Name><Image>"
        + imageText.toUtf8()
        + "</Image></DeviceInfo></DeviceType></Device></data></addData></configuration>"
          "</configurations></instances></project>";
    bool ok = false;
    const auto imported = importFile(writeFile(dir.filePath(QStringLiteral("p.xml")), xml), &ok);
    QVERIFY(ok);
    const QString image = imported->configurations.configurations.at(0)->hardwareConfiguration->device.info.image;
    if (expected == QLatin1String("text")) {
        QCOMPARE(image, imageText);
    } else if (expected == QLatin1String("default")) {
        QCOMPARE(image, DeviceInfo().image);
    } else {
        QImage decoded;
        QVERIFY(decoded.loadFromData(QByteArray::fromBase64(image.toLatin1()), "PNG"));
        QCOMPARE(decoded.size(), QSize(4, 4));
    }
}

QTEST_GUILESS_MAIN(TestPlcopenProject)
#include "tst_plcopenproject.moc"

// The OPC UA NodeSet export: the frame with its aliases, variable nodes of
// elementary and enumeration types, and the refusal without a debug device.

#include "plcopen_fixtures.h"

#include "builtinstructmanager.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;
using namespace PlcopenFixtures;

namespace {

class FakeSolution : public OpcUaDebugSolution
{
public:
    bool getOneVarInfo(const QString& path, OpcUaVariableLocation& location) const override
    {
        const auto it = records.find(path);
        if (it == records.end())
            return false;
        location = it->second;
        return true;
    }
    std::map<QString, OpcUaVariableLocation> records;
};

class FakeSource : public OpcUaDebugSource
{
public:
    QString getCurDeviceName() const override { return device; }
    std::shared_ptr<OpcUaDebugSolution> getDebugSolution(const QString& name) const override
    {
        return name.compare(device, Qt::CaseInsensitive) == 0 ? solution : nullptr;
    }
    QString device;
    std::shared_ptr<FakeSolution> solution = std::make_shared<FakeSolution>();
};

std::shared_ptr<SymbolStructure> symbol(const QString& name, const QString& access = QStringLiteral("3"))
{
    auto s = std::make_shared<SymbolStructure>();
    s->name = name;
    s->accessPermission = access;
    return s;
}

QDomElement variableNode(const QDomDocument& doc, const QString& nodeId)
{
    const QDomNodeList nodes = doc.elementsByTagName(QStringLiteral("UAVariable"));
    for (int i = 0; i < nodes.size(); ++i) {
        if (nodes.item(i).toElement().attribute(QStringLiteral("NodeId")) == nodeId)
            return nodes.item(i).toElement();
    }
    return QDomElement();
}

QStringList childTags(const QDomElement& element)
{
    QStringList tags;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        tags << child.tagName() + QLatin1Char('=') + child.text();
    return tags;
}

// The fields of a variable's one "Extension": the schema allows a single
// element there, so they sit in one wrapper of the maker's namespace.
QStringList extensionFields(const QDomElement& node)
{
    const QDomElement extensions = node.firstChildElement(QStringLiteral("Extensions"));
    if (extensions.elementsByTagName(QStringLiteral("Extension")).size() != 1)
        return {QStringLiteral("not one Extension")};
    const QDomElement wrapper = extensions.firstChildElement().firstChildElement();
    if (wrapper.tagName() != QLatin1String("vel:Variable") || !wrapper.nextSiblingElement().isNull())
        return {QStringLiteral("not one wrapper")};
    QStringList fields = childTags(wrapper);
    fields.replaceInStrings(QRegularExpression(QStringLiteral("^vel:")), QString());
    return fields;
}

QString valueOf(const QDomElement& node)
{
    const QDomElement value = node.firstChildElement(QStringLiteral("Value")).firstChildElement();
    return value.isNull() ? QStringLiteral("<none>") : value.tagName() + QLatin1Char('=') + value.text();
}

// Where the compiled program keeps a variable declared at a direct
// address such as "%QX0.1": its area, byte and bit, as the debug
// information lists them.
OpcUaVariableLocation declaredLocation(const QString& address)
{
    static const QRegularExpression form(QStringLiteral("^%([IQM])X?(\\d+)(?:\\.(\\d+))?$"));
    const QRegularExpressionMatch match = form.match(address);
    OpcUaVariableLocation location;
    if (!match.hasMatch())
        return location;
    const QString area = match.captured(1);
    location.area = area == QLatin1String("I") ? InputArea : area == QLatin1String("Q") ? OutputArea : MemoryArea;
    location.address = match.captured(2).toUInt();
    location.bitOffset = quint8(match.captured(3).toUInt());
    return location;
}

std::shared_ptr<Variable> globalVariable(const std::shared_ptr<PLCOPENProject>& project, const QString& name)
{
    for (const auto& list : project->configurations.configurations.at(0)->variableManage.globalVars) {
        for (const auto& v : list->variables) {
            if (v->name == name)
                return v;
        }
    }
    return nullptr;
}

std::shared_ptr<PLCOPENProject> opcuaProject()
{
    auto p = project();
    auto d = p->configurations.configurations.at(0);
    auto gvl = d->variableManage.globalVars.at(0);
    gvl->addVariable(variable(QStringLiteral("count"), QStringLiteral("INT"), QStringLiteral("VAR_GLOBAL")), -1);
    auto button = variable(QStringLiteral("button"), QStringLiteral("BOOL"), QStringLiteral("VAR_GLOBAL"));
    button->address = QStringLiteral("%IX2.4");
    gvl->addVariable(button, -1);
    gvl->addVariable(variable(QStringLiteral("text"), QStringLiteral("STRING"), QStringLiteral("VAR_GLOBAL")), -1);
    gvl->addVariable(variable(QStringLiteral("wide"), QStringLiteral("WSTRING"), QStringLiteral("VAR_GLOBAL")), -1);
    for (const auto& entry : {std::make_pair(QStringLiteral("m1"), QStringLiteral("E_Mode#Run")),
                              std::make_pair(QStringLiteral("m2"), QStringLiteral("Run")),
                              std::make_pair(QStringLiteral("m3"), QStringLiteral("E_Mode#Jump")),
                              std::make_pair(QStringLiteral("m4"), QString())}) {
        auto m = variable(entry.first, QStringLiteral("E_Mode"), QStringLiteral("VAR_GLOBAL"), entry.second);
        m->isDerived = true;
        gvl->addVariable(m, -1);
    }
    // An enumeration the device does not declare comes from the built-in table.
    auto axis = variable(QStringLiteral("state"), QStringLiteral("MC_AxisState"), QStringLiteral("VAR_GLOBAL"),
                         QStringLiteral("mc_axisstate#Moving"));
    axis->isDerived = true;
    gvl->addVariable(axis, -1);
    d->pouManage.customDataTypeLists.at(1)->variables.at(0)->initialValueText = QStringLiteral("4");
    d->pouManage.customDataTypeLists.at(1)->variables.at(1)->initialValueText = QStringLiteral("7");
    auto unused = std::make_shared<GlobalVars>();
    unused->name = QStringLiteral("AUnused");
    unused->addVariable(variable(QStringLiteral("x"), QStringLiteral("INT")), -1);
    d->addGlobalVar(unused);

    auto symbols = std::make_shared<SymbolConfigStructure>();
    symbols->name = QStringLiteral("Symbols");
    for (const QString name :
         {QStringLiteral("lamp"), QStringLiteral("counter"), QStringLiteral("count"), QStringLiteral("text"),
          QStringLiteral("wide"), QStringLiteral("label"), QStringLiteral("m1"), QStringLiteral("m2"),
          QStringLiteral("m3"), QStringLiteral("m4"), QStringLiteral("state"), QStringLiteral("button")})
        symbols->addSymbol(symbol(QStringLiteral("CONFIG.CONFIG__GVL__") + name));
    symbols->addSymbol(symbol(QStringLiteral("MainTask_inst1.a"), QStringLiteral("1")));
    d->symbolConfigurations.push_back(symbols);
    return p;
}

} // namespace

class TestOpcuaExport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { OpcUaDebugSource::install(nullptr); }
    void refusesWithoutDebugDevice();
    void frameAndAliases();
    void variableNodes();
    void functionBlockMemberReference_data();
    void functionBlockMemberReference();
    void lastModifiedIsTheTimeOfChange();
    void countsTheChosenVariablesWritten_data();
    void countsTheChosenVariablesWritten();
    void valueForms_data();
    void valueForms();
};

void TestOpcuaExport::refusesWithoutDebugDevice()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nodes.xml"));
    XmlParser parser;
    QVERIFY(!parser.saveOPCUA(path, opcuaProject()));
    QVERIFY(!QFile::exists(path));

    auto source = std::make_shared<FakeSource>();
    source->device = QStringLiteral("NoSuchDevice");
    OpcUaDebugSource::install(source);
    QVERIFY(!parser.saveOPCUA(path, opcuaProject()));
    QVERIFY(!QFile::exists(path));

    source->device = QStringLiteral("plc_1");
    QVERIFY(!parser.saveOPCUA(path, project())); // no symbol configuration
    QVERIFY(!QFile::exists(path));
    QVERIFY(!parser.saveOPCUA(path, std::shared_ptr<PLCOPENProject>()));
    QVERIFY(!parser.saveOPCUA(path, std::shared_ptr<Configuration>(), nullptr));
    QVERIFY(!QFile::exists(path));
}

void TestOpcuaExport::frameAndAliases()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("frame.xml"));
    XmlParser parser;
    QVERIFY(parser.saveOPCUA(path, device(QStringLiteral("PLC_1")), nullptr));
    QCOMPARE(parser.opcuaVariableCount(), 0);
    QCOMPARE(nodeSetSchemaProblem(path), QString());
    const QDomDocument doc = readDocument(path);
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("UANodeSet"));
    QStringList children;
    for (QDomElement c = root.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        children << c.tagName();
    QCOMPARE(children,
             QStringList({QStringLiteral("NamespaceUris"), QStringLiteral("Models"), QStringLiteral("Aliases")}));
    QCOMPARE(root.firstChildElement(QStringLiteral("NamespaceUris")).elementsByTagName(QStringLiteral("Uri")).size(),
             3);
    const QDomElement model = root.firstChildElement(QStringLiteral("Models")).firstChildElement();
    QCOMPARE(model.attribute(QStringLiteral("ModelUri")), XmlParser::opcuaNamespaceUri());
    QCOMPARE(model.elementsByTagName(QStringLiteral("RequiredModel")).size(), 3);

    const QDomNodeList aliases = doc.elementsByTagName(QStringLiteral("Alias"));
    QCOMPARE(aliases.size(), 45);
    QCOMPARE(aliases.item(0).toElement().attribute(QStringLiteral("Alias")), QStringLiteral("Boolean"));
    QCOMPARE(aliases.item(0).toElement().text(), QStringLiteral("i=1"));
    QCOMPARE(aliases.item(26).toElement().text(), QStringLiteral("i=7594"));
    QCOMPARE(aliases.item(27).toElement().text(), QStringLiteral("ns=2;i=1005"));
    QCOMPARE(aliases.item(44).toElement().attribute(QStringLiteral("Alias")), QStringLiteral("3:GlobalVars"));
    QCOMPARE(XmlParser::getOPCUAAlias(2, 3013), QStringLiteral("2:STRING"));
    QVERIFY(XmlParser::getOPCUAAlias(2, 9999).isEmpty());
    std::pair<int, int> node;
    QVERIFY(!XmlParser::getOPCUADataType(LTIME, node));
    QVERIFY(XmlParser::getOPCUADataType(WORD, node));
    QCOMPARE(node, std::make_pair(2, 3002));
}

void TestOpcuaExport::variableNodes()
{
    DUTContent builtIn;
    builtIn.name = "MC_AxisState";
    builtIn.kind = DUTEnum;
    builtIn.members = {{"Standstill", ""}, {"Homing", "5"}, {"Moving", ""}};
    INTERNALSTRUCT[BuiltInStructManager::keyOf(QStringLiteral("MC_AxisState"))] = builtIn;

    auto source = std::make_shared<FakeSource>();
    source->device = QStringLiteral("PLC_1");
    // The lamp's location is the one its declaration gives.
    const auto exported = opcuaProject();
    const auto lampVariable = globalVariable(exported, QStringLiteral("lamp"));
    QVERIFY(lampVariable);
    QCOMPARE(lampVariable->address, QStringLiteral("%QX0.1"));
    source->solution->records[QStringLiteral("CONFIG.CONFIG__GVL__LAMP")] = declaredLocation(lampVariable->address);
    source->solution->records[QStringLiteral("CONFIG.CONFIG__GVL__BUTTON")] =
        declaredLocation(globalVariable(exported, QStringLiteral("button"))->address);
    source->solution->records[QStringLiteral("CONFIG.CONFIG__GVL__COUNTER")] = {MemoryArea, 0x40, 0};
    source->solution->records[QStringLiteral("CONFIG.CONFIG__GVL__M1")] = {NotLocated, 0x1a2, 0};
    OpcUaDebugSource::install(source);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nodes.xml"));
    XmlParser parser;
    QVERIFY(parser.saveOPCUA(path, exported));
    QCOMPARE(xmllintProblem(path), QString());
    QCOMPARE(nodeSetSchemaProblem(path), QString());
    const QDomDocument doc = readDocument(path);

    // Objects: only lists and instances with chosen variables.
    QStringList objects;
    const QDomNodeList objectNodes = doc.elementsByTagName(QStringLiteral("UAObject"));
    for (int i = 0; i < objectNodes.size(); ++i)
        objects << objectNodes.item(i).toElement().attribute(QStringLiteral("NodeId"));
    QCOMPARE(objects,
             QStringList({QStringLiteral("ns=3;s=Application.GlobalVars.GVL"),
                          QStringLiteral("ns=3;s=Application.Programs.PLC_PRG(MainTask_inst1)")}));

    const QDomElement lamp = variableNode(doc, QStringLiteral("ns=3;s=Application.GlobalVars.GVL.lamp"));
    QVERIFY(!lamp.isNull());
    QCOMPARE(lamp.attribute(QStringLiteral("DataType")), QStringLiteral("Boolean"));
    QCOMPARE(lamp.attribute(QStringLiteral("BrowseName")), QStringLiteral("3:lamp"));
    QCOMPARE(lamp.attribute(QStringLiteral("ParentNodeId")), QStringLiteral("ns=3;s=Application.GlobalVars.GVL"));
    QCOMPARE(lamp.attribute(QStringLiteral("AccessLevel")), QStringLiteral("3"));
    QCOMPARE(extensionFields(lamp),
             QStringList({QStringLiteral("NodeId=Application.GlobalVars.GVL.lamp"), QStringLiteral("Area=1"),
                          QStringLiteral("Bit=0x1"), QStringLiteral("Address=0x0")}));
    const QDomElement button = variableNode(doc, QStringLiteral("ns=3;s=Application.GlobalVars.GVL.button"));
    QCOMPARE(extensionFields(button),
             QStringList({QStringLiteral("NodeId=Application.GlobalVars.GVL.button"), QStringLiteral("Area=0"),
                          QStringLiteral("Bit=0x4"), QStringLiteral("Address=0x2")}));
    const QDomElement references = lamp.firstChildElement(QStringLiteral("References"));
    const QDomElement back = references.firstChildElement();
    QCOMPARE(back.attribute(QStringLiteral("ReferenceType")), QStringLiteral("HasComponent"));
    QCOMPARE(back.attribute(QStringLiteral("IsForward")), QStringLiteral("false"));
    QCOMPARE(back.text(), QStringLiteral("ns=3;s=Application.GlobalVars.GVL"));
    QCOMPARE(back.nextSiblingElement().attribute(QStringLiteral("ReferenceType")), QStringLiteral("HasTypeDefinition"));
    QCOMPARE(back.nextSiblingElement().text(), QStringLiteral("i=63"));
    QCOMPARE(valueOf(lamp), QStringLiteral("uax:Boolean=false"));

    const QDomElement counter = variableNode(doc, QStringLiteral("ns=3;s=Application.GlobalVars.GVL.counter"));
    QCOMPARE(valueOf(counter), QStringLiteral("uax:Int16=5"));
    QCOMPARE(extensionFields(counter),
             QStringList({QStringLiteral("NodeId=Application.GlobalVars.GVL.counter"), QStringLiteral("Area=2"),
                          QStringLiteral("Address=0x40")}));
    const QDomElement count = variableNode(doc, QStringLiteral("ns=3;s=Application.GlobalVars.GVL.count"));
    QCOMPARE(count.attribute(QStringLiteral("DataType")), QStringLiteral("Int16"));
    QCOMPARE(valueOf(count), QStringLiteral("uax:Int16=0"));
    QCOMPARE(extensionFields(count),
             QStringList({QStringLiteral("NodeId=Application.GlobalVars.GVL.count")}));
    const QDomElement text = variableNode(doc, QStringLiteral("ns=3;s=Application.GlobalVars.GVL.text"));
    QCOMPARE(text.attribute(QStringLiteral("DataType")), QStringLiteral("2:STRING"));
    QCOMPARE(valueOf(text), QStringLiteral("uax:String="));
    const QDomElement wide = variableNode(doc, QStringLiteral("ns=3;s=Application.GlobalVars.GVL.wide"));
    QCOMPARE(wide.attribute(QStringLiteral("DataType")), QString());
    QCOMPARE(valueOf(wide), QStringLiteral("<none>"));

    // Enumerations: value from "Type#Member", a bare member, or the first.
    const QDomElement m1 = variableNode(doc, QStringLiteral("ns=3;s=Application.GlobalVars.GVL.m1"));
    QCOMPARE(m1.attribute(QStringLiteral("DataType")), QStringLiteral("ns=3;s=|DT_EN|E_Mode"));
    QCOMPARE(valueOf(m1), QStringLiteral("uax:Int32=7"));
    QCOMPARE(extensionFields(m1),
             QStringList({QStringLiteral("NodeId=Application.GlobalVars.GVL.m1"), QStringLiteral("Area=3"),
                          QStringLiteral("Address=0x1a2")}));
    QCOMPARE(valueOf(variableNode(doc, QStringLiteral("ns=3;s=Application.GlobalVars.GVL.m2"))),
             QStringLiteral("uax:Int32=7"));
    QCOMPARE(valueOf(variableNode(doc, QStringLiteral("ns=3;s=Application.GlobalVars.GVL.m3"))),
             QStringLiteral("uax:Int32=0"));
    QCOMPARE(valueOf(variableNode(doc, QStringLiteral("ns=3;s=Application.GlobalVars.GVL.m4"))),
             QStringLiteral("uax:Int32=4"));

    const QDomElement state = variableNode(doc, QStringLiteral("ns=3;s=Application.GlobalVars.GVL.state"));
    QCOMPARE(state.attribute(QStringLiteral("DataType")), QStringLiteral("ns=3;s=|DT_EN|MC_AxisState"));
    QCOMPARE(valueOf(state), QStringLiteral("uax:Int32=6"));

    const QDomElement programVariable
        = variableNode(doc, QStringLiteral("ns=3;s=Application.Programs.PLC_PRG(MainTask_inst1).a"));
    QVERIFY(!programVariable.isNull());
    QCOMPARE(programVariable.attribute(QStringLiteral("UserAccessLevel")), QStringLiteral("1"));

    // The count is that of the chosen variables with a node: "label" is a
    // symbol the device does not declare.
    QStringList chosen;
    for (const QString& kind : {QStringLiteral("UAVariable"), QStringLiteral("UAObject")}) {
        const QDomNodeList nodes = doc.elementsByTagName(kind);
        for (int i = 0; i < nodes.size(); ++i) {
            const QDomElement node = nodes.item(i).toElement();
            if (objects.contains(node.attribute(QStringLiteral("ParentNodeId"))))
                chosen << node.attribute(QStringLiteral("BrowseName"));
        }
    }
    QCOMPARE(parser.opcuaVariableCount(), chosen.size());
    QCOMPARE(parser.opcuaVariableCount(), 12);
}

// LastModified is the UTC time of the last change of the node set, as
// xs:dateTime: an export that writes the same nodes again keeps the file as
// it was (the download compares its check value with the controller's).
void TestOpcuaExport::lastModifiedIsTheTimeOfChange()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("frame.xml"));
    auto stampOf = [&path]() {
        return readDocument(path).documentElement().attribute(QStringLiteral("LastModified"));
    };
    auto contents = [&path]() {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QDateTime before = QDateTime::currentDateTimeUtc();
    XmlParser parser;
    QVERIFY(parser.saveOPCUA(path, device(QStringLiteral("PLC_1")), nullptr));
    const QDateTime after = QDateTime::currentDateTimeUtc();
    const QString first = stampOf();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$")).match(first).hasMatch(),
             qPrintable(first));
    const QDateTime written = QDateTime::fromString(first, Qt::ISODateWithMs);
    QCOMPARE(written.timeSpec(), Qt::UTC);
    QVERIFY2(written >= before.addMSecs(-1) && written <= after, qPrintable(first));
    QCOMPARE(nodeSetSchemaProblem(path), QString());

    // The clock moves on; the same node set leaves the file untouched.
    const QByteArray unchanged = contents();
    QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentDateTimeUtc() > written.addMSecs(2), 5000);
    QVERIFY(parser.saveOPCUA(path, device(QStringLiteral("PLC_1")), nullptr));
    QCOMPARE(contents(), unchanged);

    // Other nodes: the file is written again, with the time of this export.
    auto source = std::make_shared<FakeSource>();
    source->device = QStringLiteral("PLC_1");
    OpcUaDebugSource::install(source);
    const QDateTime beforeChange = QDateTime::currentDateTimeUtc();
    QVERIFY(parser.saveOPCUA(path, opcuaProject()));
    const QDateTime changed = QDateTime::fromString(stampOf(), Qt::ISODateWithMs);
    QVERIFY2(changed >= beforeChange.addMSecs(-1) && changed > written, qPrintable(stampOf()));
    QVERIFY(contents() != unchanged);
}

void TestOpcuaExport::countsTheChosenVariablesWritten_data()
{
    QTest::addColumn<QStringList>("symbols");
    QTest::addColumn<int>("count");
    QTest::newRow("none chosen") << QStringList() << 0;
    QTest::newRow("only undeclared ones") << QStringList({QStringLiteral("CONFIG.CONFIG__GVL__nothing")}) << 0;
    QTest::newRow("a list variable") << QStringList({QStringLiteral("CONFIG.CONFIG__GVL__count")}) << 1;
    QTest::newRow("list and program variables")
        << QStringList({QStringLiteral("CONFIG.CONFIG__GVL__count"), QStringLiteral("CONFIG.CONFIG__GVL__text"),
                        QStringLiteral("MainTask_inst1.a")})
        << 3;
}

void TestOpcuaExport::countsTheChosenVariablesWritten()
{
    QFETCH(QStringList, symbols);
    QFETCH(int, count);
    auto exported = opcuaProject();
    auto chosen = std::make_shared<SymbolConfigStructure>();
    chosen->name = QStringLiteral("Symbols");
    for (const QString& name : symbols)
        chosen->addSymbol(symbol(name));
    exported->configurations.configurations.at(0)->symbolConfigurations = {chosen};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nodes.xml"));
    XmlParser parser;
    QVERIFY(parser.saveOPCUA(path, exported->configurations.configurations.at(0), chosen));
    QCOMPARE(parser.opcuaVariableCount(), count);
    QCOMPARE(readDocument(path).elementsByTagName(QStringLiteral("UAVariable")).size(), count);
    // A refused export counts nothing.
    QVERIFY(!parser.saveOPCUA(path, std::shared_ptr<Configuration>(), chosen));
    QCOMPARE(parser.opcuaVariableCount(), 0);
}

void TestOpcuaExport::functionBlockMemberReference_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("reference");
    QTest::newRow("input member") << "VAR_INPUT" << int(XmlParser::FunctionBlockMemberPosition) << "2:HasInputVar";
    QTest::newRow("lower case output") << "var_output" << int(XmlParser::FunctionBlockMemberPosition)
                                       << "2:HasOutputVar";
    QTest::newRow("local") << "VAR" << int(XmlParser::FunctionBlockMemberPosition) << "2:HasLocalVar";
    QTest::newRow("other section") << "VAR_TEMP" << int(XmlParser::FunctionBlockMemberPosition) << QString();
    QTest::newRow("program variable") << "VAR_OUTPUT" << int(XmlParser::ProgramVariablePosition) << "HasComponent";
}

void TestOpcuaExport::functionBlockMemberReference()
{
    QFETCH(QString, section);
    QFETCH(int, position);
    QFETCH(QString, reference);
    auto source = std::make_shared<FakeSource>();
    source->solution->records[QStringLiteral("FB.FLAG")] = {OutputArea, 2, 5};
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("UANodeSet"));
    doc.appendChild(root);
    auto member = variable(QStringLiteral("flag"), QStringLiteral("BOOL"), section);
    XmlParser().saveOPCUABaseVar(doc, root, source->solution, QStringLiteral("P.fb"), QStringLiteral("3"), member, BOOL,
                                 QStringLiteral("FB.FLAG"), true,
                                 static_cast<XmlParser::OPCUA_VARIABLE_POSITION>(position));
    const QDomElement node = root.firstChildElement();
    QCOMPARE(node.firstChildElement(QStringLiteral("References"))
                 .firstChildElement()
                 .attribute(QStringLiteral("ReferenceType")),
             reference);
    // A member never gets a bit number.
    QCOMPARE(
        extensionFields(node),
        QStringList({QStringLiteral("NodeId=P.fb.flag"), QStringLiteral("Area=1"), QStringLiteral("Address=0x2")}));
}

void TestOpcuaExport::valueForms_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("value"); // "<none>": an empty "Value"

    QTest::newRow("BOOL TRUE") << "BOOL" << "TRUE" << "uax:Boolean=true";
    QTest::newRow("BOOL typed false") << "BOOL" << "bool#FALSE" << "uax:Boolean=false";
    QTest::newRow("BOOL default") << "BOOL" << "" << "uax:Boolean=false";
    QTest::newRow("WORD hex") << "WORD" << "16#FF" << "uax:UInt16=255";
    QTest::newRow("WORD typed hex") << "WORD" << "WORD#16#FF_FF" << "uax:UInt16=65535";
    QTest::newRow("BYTE binary") << "BYTE" << "2#1010_0001" << "uax:Byte=161";
    QTest::newRow("BYTE over range") << "BYTE" << "256" << "<none>";
    QTest::newRow("SINT lowest") << "SINT" << "-128" << "uax:SByte=-128";
    QTest::newRow("UINT negative") << "UINT" << "-1" << "<none>";
    QTest::newRow("DINT grouped") << "DINT" << "1_000_000" << "uax:Int32=1000000";
    QTest::newRow("LWORD highest") << "LWORD" << "16#FFFFFFFFFFFFFFFF" << "uax:UInt64=18446744073709551615";
    QTest::newRow("INT constant name") << "INT" << "MAX_SPEED" << "<none>";
    QTest::newRow("REAL exponent") << "REAL" << "1.5E3" << "uax:Float=1500";
    QTest::newRow("LREAL fraction") << "LREAL" << "0.1" << "uax:Double=0.1";
    QTest::newRow("TIME seconds") << "TIME" << "T#5s" << "uax:Double=5000";
    QTest::newRow("TIME mixed") << "TIME" << "TIME#1m2s500ms" << "uax:Double=62500";
    QTest::newRow("TIME default") << "TIME" << "" << "uax:Double=0";
    QTest::newRow("DATE") << "DATE" << "D#2024-01-02" << "uax:DateTime=2024-01-02T00:00:00Z";
    QTest::newRow("DATE no such day") << "DATE" << "D#2024-02-30" << "<none>";
    QTest::newRow("DATE default") << "DATE" << "" << "uax:DateTime=1970-01-01T00:00:00Z";
    QTest::newRow("DT") << "DT" << "DT#2024-01-02-10:20:30.5" << "uax:DateTime=2024-01-02T10:20:30.5Z";
    QTest::newRow("TOD") << "TIME_OF_DAY" << "TOD#8:05:00" << "uax:DateTime=1970-01-01T08:05:00Z";
    QTest::newRow("STRING quoted") << "STRING" << "'it$'s $$5'" << "uax:String=it's $5";
    QTest::newRow("STRING default") << "STRING" << "" << "uax:String=";
}

void TestOpcuaExport::valueForms()
{
    QFETCH(QString, type);
    QFETCH(QString, literal);
    QFETCH(QString, value);
    auto p = project();
    auto d = p->configurations.configurations.at(0);
    d->variableManage.globalVars.at(0)->addVariable(
        variable(QStringLiteral("v"), type, QStringLiteral("VAR_GLOBAL"), literal), -1);
    auto symbols = std::make_shared<SymbolConfigStructure>();
    symbols->addSymbol(symbol(QStringLiteral("CONFIG.CONFIG__GVL__v")));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("value.xml"));
    QVERIFY(XmlParser().saveOPCUA(path, d, symbols));
    QCOMPARE(nodeSetSchemaProblem(path), QString());
    const QDomElement node = variableNode(readDocument(path), QStringLiteral("ns=3;s=Application.GlobalVars.GVL.v"));
    QVERIFY(!node.isNull());
    QCOMPARE(valueOf(node), value);
    QStringList children;
    for (QDomElement c = node.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        children << c.tagName();
    QCOMPARE(children, (QStringList{QStringLiteral("DisplayName"), QStringLiteral("References"),
                                    QStringLiteral("Extensions"), QStringLiteral("Value")}));
}

QTEST_GUILESS_MAIN(TestOpcuaExport)
#include "tst_opcuaexport.moc"

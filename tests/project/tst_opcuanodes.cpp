// The node set's type nodes (enumerations, structures, function blocks) and
// the nodes below chosen structure, function block and array variables.

#include "plcopen_fixtures.h"

#include "liblookups.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "typedeclaration.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;
using namespace PlcopenFixtures;

namespace {

std::shared_ptr<CustomDataTypeList> dataType(const QString& name, qint32 kind,
                                             const std::vector<std::shared_ptr<Variable>>& members)
{
    auto type = std::make_shared<CustomDataTypeList>();
    type->name = name;
    type->customDataType = kind;
    for (const auto& member : members)
        type->addVariable(member, -1);
    return type;
}

std::shared_ptr<Variable> enumValue(const QString& name, const QString& number = QString())
{
    return variable(name, QString(), QString(), number);
}

// Device "PLC" with list Main, the types COLOR, Numbers, Motor_T, Self_T, the
// function block Drive and the program Prog.
std::shared_ptr<Configuration> plc()
{
    auto d = std::make_shared<Configuration>();
    d->name = QStringLiteral("PLC");
    d->pouManage.addCustomDataTypeList(dataType(QStringLiteral("COLOR"), CustomEnumType,
                                                {enumValue(QStringLiteral("RED")),
                                                 enumValue(QStringLiteral("GREEN"), QStringLiteral("5")),
                                                 enumValue(QStringLiteral("BLUE"))}));
    d->pouManage.addCustomDataTypeList(dataType(QStringLiteral("Numbers"), CustomEnumType,
                                                {enumValue(QStringLiteral("TEN"), QStringLiteral("010")),
                                                 enumValue(QStringLiteral("NEXT"))}));
    auto drive = pou(QStringLiteral("Drive"), FunctionBlockPou, 0);
    for (const auto& section : {QStringLiteral("VAR_INPUT"), QStringLiteral("VAR_OUTPUT"),
                                QStringLiteral("VAR_IN_OUT"), QStringLiteral("VAR"), QStringLiteral("VAR_TEMP")})
        drive->variables.addVariable(variable(QStringLiteral("v_") + section, QStringLiteral("INT"), section), -1);
    d->addPou(drive);
    auto prog = pou(QStringLiteral("Prog"), ProgramPou, 0);
    prog->variables.addVariable(variable(QStringLiteral("cnt"), QStringLiteral("INT"), QStringLiteral("VAR")), -1);
    d->addPou(prog);
    d->pouManage.addCustomDataTypeList(
        dataType(QStringLiteral("Motor_T"), CustomStructType,
                 {variable(QStringLiteral("speed"), QStringLiteral("LREAL")),
                  variable(QStringLiteral("drv"), QStringLiteral("Drive")),
                  arrayVariable(QStringLiteral("grid"), QStringLiteral("INT"), false,
                                {{QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("0"), QStringLiteral("3")}}),
                  variable(QStringLiteral("span"), QStringLiteral("LTIME")),
                  variable(QStringLiteral("lost"), QStringLiteral("Unknown_T"))}));
    d->pouManage.addCustomDataTypeList(dataType(QStringLiteral("Pair_T"), CustomStructType,
                                                {variable(QStringLiteral("a"), QStringLiteral("INT"))}));
    d->pouManage.addCustomDataTypeList(dataType(QStringLiteral("Self_T"), CustomStructType,
                                                {variable(QStringLiteral("n"), QStringLiteral("INT")),
                                                 variable(QStringLiteral("inner"), QStringLiteral("Self_T"))}));
    auto main = std::make_shared<GlobalVars>();
    main->name = QStringLiteral("Main");
    main->addVariable(variable(QStringLiteral("c1"), QStringLiteral("COLOR"), QString(), QStringLiteral("COLOR#GREEN")), -1);
    main->addVariable(variable(QStringLiteral("n1"), QStringLiteral("Numbers")), -1);
    main->addVariable(variable(QStringLiteral("m1"), QStringLiteral("motor_t")), -1);
    main->addVariable(variable(QStringLiteral("m2"), QStringLiteral("MOTOR_T")), -1);
    main->addVariable(variable(QStringLiteral("p1"), QStringLiteral("Pair_T")), -1);
    main->addVariable(variable(QStringLiteral("fb"), QStringLiteral("Drive")), -1);
    main->addVariable(variable(QStringLiteral("asType"), QStringLiteral("Prog")), -1);
    main->addVariable(variable(QStringLiteral("self"), QStringLiteral("Self_T")), -1);
    main->addVariable(arrayVariable(QStringLiteral("x"), QStringLiteral("INT"), false,
                                    {{QStringLiteral("1"), QStringLiteral("3")}}),
                      -1);
    main->addVariable(arrayVariable(QStringLiteral("g"), QStringLiteral("BOOL"), false,
                                    {{QStringLiteral("0"), QStringLiteral("1")}, {QStringLiteral("0"), QStringLiteral("2")}}),
                      -1);
    main->addVariable(arrayVariable(QStringLiteral("q"), QStringLiteral("INT"), false,
                                    {{QStringLiteral("0"), QStringLiteral("1")},
                                     {QStringLiteral("0"), QStringLiteral("1")},
                                     {QStringLiteral("0"), QStringLiteral("1")},
                                     {QStringLiteral("0"), QStringLiteral("1")}}),
                      -1);
    main->addVariable(arrayVariable(QStringLiteral("huge"), QStringLiteral("BYTE"), false,
                                    {{QStringLiteral("0"), QStringLiteral("99999")},
                                     {QStringLiteral("0"), QStringLiteral("99999")}}),
                      -1);
    main->addVariable(variable(QStringLiteral("bad"), QStringLiteral("INT")), -1);
    main->addVariable(variable(QStringLiteral("lib"), QStringLiteral("Lib_FB")), -1);
    d->addGlobalVar(main);
    return d;
}

std::shared_ptr<SymbolConfigStructure> choose(const QStringList& names, const QString& access = QStringLiteral("3"))
{
    auto symbols = std::make_shared<SymbolConfigStructure>();
    for (const QString& name : names) {
        auto s = std::make_shared<SymbolStructure>();
        s->name = QStringLiteral("CONFIG.CONFIG__Main__") + name;
        s->accessPermission = access;
        s->selected = QStringLiteral("1");
        symbols->addSymbol(s);
    }
    return symbols;
}

// What the schemas found wrong in the exports of the running test.
QStringList schemaProblems;

// The bytes of an export of the device with the named variables of Main
// chosen; empty when the export was refused.
QByteArray exportBytes(XmlParser& parser, const std::shared_ptr<Configuration>& device, const QStringList& names,
                       const QString& access = QStringLiteral("3"))
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nodes.xml"));
    if (!parser.saveOPCUA(path, device, choose(names, access)))
        return QByteArray();
    const QString problem = nodeSetSchemaProblem(path);
    if (!problem.isEmpty())
        schemaProblems << problem;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QDomDocument exportOf(const QStringList& names, const QString& access = QStringLiteral("3"),
                      QByteArray* bytes = nullptr)
{
    XmlParser parser;
    const QByteArray text = exportBytes(parser, plc(), names, access);
    if (text.isEmpty())
        return QDomDocument();
    if (bytes)
        *bytes = text;
    QDomDocument doc;
    doc.setContent(text);
    return doc;
}

// An alias or array data type given by its declaration text.
std::shared_ptr<CustomDataTypeList> declaredType(const QString& text)
{
    auto type = std::make_shared<CustomDataTypeList>();
    TypeDeclaration declaration;
    // A declaration that does not read keeps the name after TYPE.
    if (!TypeDeclaration::parse(text, declaration))
        declaration.name = text.section(QLatin1Char(' '), 1, 1);
    ArrayTypeText array;
    type->name = declaration.name;
    type->customDataType = ArrayTypeText::parse(declaration.type, array) ? CustomArrayType : CustomAliasType;
    type->content = text;
    return type;
}

// plc() with alias and array data types over its own types.
std::shared_ptr<Configuration> plcWithDeclaredTypes(const QStringList& more = {})
{
    auto d = plc();
    QStringList texts{QStringLiteral("TYPE Speed : REAL;\nEND_TYPE\n"),
                      QStringLiteral("TYPE Level : DINT := 100;\nEND_TYPE\n"),
                      QStringLiteral("TYPE Fast : Speed;\nEND_TYPE\n"),
                      QStringLiteral("TYPE Shade : color;\nEND_TYPE\n"),
                      QStringLiteral("TYPE Couple : Pair_T;\nEND_TYPE\n"),
                      QStringLiteral("TYPE Axis : Drive;\nEND_TYPE\n"),
                      QStringLiteral("TYPE Buffer : ARRAY[0..9] OF INT := [9(0), 7];\nEND_TYPE\n"),
                      QStringLiteral("TYPE Pairs : ARRAY[1..2, 0..1] OF Pair_T;\nEND_TYPE\n"),
                      QStringLiteral("TYPE Store : Buffer;\nEND_TYPE\n"),
                      QStringLiteral("TYPE Speeds : ARRAY[0..2] OF Fast;\nEND_TYPE\n"),
                      QStringLiteral("TYPE Shades : ARRAY[0..1] OF Shade;\nEND_TYPE\n")};
    for (const QString& text : texts + more)
        d->pouManage.addCustomDataTypeList(declaredType(text));
    return d;
}
// The document without the time of the export, which is the one part
// that differs between two exports of the same nodes into new files.
QByteArray withoutExportTime(QByteArray text)
{
    static const QRegularExpression stamp(QStringLiteral("LastModified=\"[^\"]*\""));
    return QString::fromUtf8(text).replace(stamp, QStringLiteral("LastModified=\"\"")).toUtf8();
}

QDomElement nodeById(const QDomDocument& doc, const QString& nodeId)
{
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("NodeId")) == nodeId)
            return e;
    }
    return QDomElement();
}

QStringList nodeIds(const QDomDocument& doc)
{
    QStringList ids;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.hasAttribute(QStringLiteral("NodeId")))
            ids << e.tagName() + QLatin1Char(' ') + e.attribute(QStringLiteral("NodeId"));
    }
    return ids;
}

QStringList references(const QDomElement& node)
{
    QStringList rows;
    const QDomNodeList list = node.firstChildElement(QStringLiteral("References")).elementsByTagName(QStringLiteral("Reference"));
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement r = list.item(i).toElement();
        rows << r.attribute(QStringLiteral("ReferenceType"))
                + (r.attribute(QStringLiteral("IsForward")) == QLatin1String("false") ? QStringLiteral(" <") : QString())
                + QLatin1Char(' ') + r.text();
    }
    return rows;
}

QStringList fields(const QDomElement& dataType)
{
    QStringList rows;
    const QDomNodeList list = dataType.elementsByTagName(QStringLiteral("Field"));
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement f = list.item(i).toElement();
        rows << f.attribute(QStringLiteral("Name")) + QLatin1Char('=')
                + f.attribute(QStringLiteral("Value"), f.attribute(QStringLiteral("DataType")));
    }
    return rows;
}

std::shared_ptr<GlobalVars> mainList(const std::shared_ptr<Configuration>& device)
{
    for (const auto& list : device->variableManage.globalVars) {
        if (list->name == QLatin1String("Main"))
            return list;
    }
    return nullptr;
}

// A variable declared with the type text itself: an array type text gives
// an array variable.
std::shared_ptr<Variable> directVariable(const QString& name, const QString& type, const QString& initial)
{
    ArrayTypeText array;
    if (ArrayTypeText::parse(type, array))
        return arrayVariable(name, array.elementType, false, array.dimensions);
    return variable(name, type, QString(), initial);
}

// Chooses v of Main, either itself or, as member m, a structure Holder_T.
std::shared_ptr<Configuration> withChosen(std::shared_ptr<Configuration> device, std::shared_ptr<Variable> v,
                                          bool asMember)
{
    if (asMember) {
        v->name = QStringLiteral("m");
        device->pouManage.addCustomDataTypeList(
            dataType(QStringLiteral("Holder_T"), CustomStructType, {variable(QStringLiteral("n"), QStringLiteral("INT")), v}));
        v = variable(QStringLiteral("v"), QStringLiteral("Holder_T"));
    }
    mainList(device)->addVariable(v, -1);
    return device;
}

QStringList lines(const QByteArray& text)
{
    return QString::fromUtf8(withoutExportTime(text)).split(QLatin1Char('\n'));
}

QString own(const QString& id)
{
    return QStringLiteral("ns=3;s=") + id;
}

} // namespace

class TestOpcuaNodes : public QObject
{
    Q_OBJECT

private slots:
    void init() { schemaProblems.clear(); }
    // Every document a test exported is one that other OPC UA tools load.
    void cleanup() { QCOMPARE(schemaProblems.join(QLatin1Char('\n')), QString()); }
    void enumerationTypes()
    {
        const QDomDocument doc = exportOf({QStringLiteral("c1"), QStringLiteral("n1")});
        const QDomElement color = nodeById(doc, own(QStringLiteral("|DT_EN|COLOR")));
        QCOMPARE(color.tagName(), QStringLiteral("UADataType"));
        QCOMPARE(fields(color), (QStringList{QStringLiteral("RED=0"), QStringLiteral("GREEN=5"), QStringLiteral("BLUE=6")}));
        QCOMPARE(references(color), QStringList{QStringLiteral("HasSubtype < i=29")});
        const QDomElement values = nodeById(doc, own(QStringLiteral("|DT_EN|COLOR.EnumValues")));
        QCOMPARE(values.attribute(QStringLiteral("ArrayDimensions")), QStringLiteral("3"));
        QCOMPARE(values.attribute(QStringLiteral("DataType")), QStringLiteral("i=7594"));
        const QDomNodeList objects = values.elementsByTagName(QStringLiteral("uax:ExtensionObject"));
        QCOMPARE(objects.size(), 3);
        QCOMPARE(objects.item(1).toElement().elementsByTagName(QStringLiteral("uax:Identifier")).item(0).toElement().text(),
                 QStringLiteral("i=7616"));
        QCOMPARE(objects.item(1).toElement().elementsByTagName(QStringLiteral("uax:Value")).item(0).toElement().text(),
                 QStringLiteral("5"));
        // Numbers are decimal: "010" is ten.
        QCOMPARE(fields(nodeById(doc, own(QStringLiteral("|DT_EN|Numbers")))),
                 (QStringList{QStringLiteral("TEN=10"), QStringLiteral("NEXT=11")}));

        const QDomElement c1 = nodeById(doc, own(QStringLiteral("Application.GlobalVars.Main.c1")));
        QCOMPARE(c1.attribute(QStringLiteral("DataType")), own(QStringLiteral("|DT_EN|COLOR")));
        QCOMPARE(c1.firstChildElement(QStringLiteral("Value")).text(), QStringLiteral("5"));
        // Type nodes come before the list object that needs them.
        const QStringList ids = nodeIds(doc);
        QVERIFY(ids.indexOf(QStringLiteral("UADataType ") + own(QStringLiteral("|DT_EN|COLOR")))
                < ids.indexOf(QStringLiteral("UAObject ") + own(QStringLiteral("Application.GlobalVars.Main"))));
    }

    void structureTypes()
    {
        const QDomDocument doc = exportOf({QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("p1")});
        const QStringList ids = nodeIds(doc);
        // One set of nodes under the type's declared name, so that every
        // spelling of it refers to nodes that exist.
        QCOMPARE(ids.count(QStringLiteral("UADataType ") + own(QStringLiteral("|DT_ST|Motor_T"))), 1);
        QVERIFY(!ids.contains(QStringLiteral("UADataType ") + own(QStringLiteral("|DT_ST|MOTOR_T"))));
        QCOMPARE(nodeById(doc, own(QStringLiteral("Application.GlobalVars.Main.m2"))).attribute(QStringLiteral("DataType")),
                 own(QStringLiteral("|DT_ST|Motor_T")));
        const QDomElement motor = nodeById(doc, own(QStringLiteral("|DT_ST|Motor_T")));
        QCOMPARE(references(motor), (QStringList{QStringLiteral("HasSubtype < i=22"),
                                                 QStringLiteral("HasEncoding ns=3;i=1000"),
                                                 QStringLiteral("HasEncoding ns=3;i=1001")}));
        QCOMPARE(nodeById(doc, QStringLiteral("ns=3;i=1000")).attribute(QStringLiteral("SymbolicName")),
                 QStringLiteral("DefaultBinary"));
        QCOMPARE(nodeById(doc, QStringLiteral("ns=3;i=1003")).attribute(QStringLiteral("SymbolicName")),
                 QStringLiteral("DefaultXML"));
        QCOMPARE(references(nodeById(doc, own(QStringLiteral("|DT_ST|Pair_T")))).at(1),
                 QStringLiteral("HasEncoding ns=3;i=1002"));
        // Function block and unresolved members get no field; LTIME an empty type.
        QCOMPARE(fields(motor), (QStringList{QStringLiteral("speed=Double"), QStringLiteral("grid=Int16"),
                                             QStringLiteral("span=")}));
        const QDomElement grid = nodeById(doc, own(QStringLiteral("|VT_ST|Motor_T.grid")));
        QCOMPARE(grid.attribute(QStringLiteral("ValueRank")), QStringLiteral("2"));
        QCOMPARE(grid.attribute(QStringLiteral("ArrayDimensions")), QStringLiteral("2,4"));
        QCOMPARE(references(grid),
                 (QStringList{QStringLiteral("HasComponent < ") + own(QStringLiteral("|VT_ST|Motor_T")),
                              QStringLiteral("HasTypeDefinition i=63"), QStringLiteral("HasModellingRule i=78"),
                              QStringLiteral("HasProperty ns=2;i=3402"), QStringLiteral("HasProperty ns=2;i=3403"),
                              QStringLiteral("HasProperty ns=2;i=3404")}));
        const QDomElement drv = nodeById(doc, own(QStringLiteral("|VT_ST|Motor_T.drv")));
        QCOMPARE(drv.tagName(), QStringLiteral("UAObject"));
        QVERIFY(!drv.hasAttribute(QStringLiteral("AccessLevel")));
        QVERIFY(nodeById(doc, own(QStringLiteral("|VT_ST|Motor_T.lost"))).isNull());

        // The counter starts again with every export.
        const QDomDocument again = exportOf({QStringLiteral("p1")});
        QCOMPARE(references(nodeById(again, own(QStringLiteral("|DT_ST|Pair_T")))).at(1),
                 QStringLiteral("HasEncoding ns=3;i=1000"));

        // The structure variable and its members down to the function block's.
        const QDomElement m1 = nodeById(doc, own(QStringLiteral("Application.GlobalVars.Main.m1")));
        QCOMPARE(m1.attribute(QStringLiteral("DataType")), own(QStringLiteral("|DT_ST|Motor_T")));
        QVERIFY(!nodeById(doc, own(QStringLiteral("Application.GlobalVars.Main.m1.drv.v_VAR_TEMP"))).isNull());
        QCOMPARE(references(nodeById(doc, own(QStringLiteral("Application.GlobalVars.Main.m1.drv")))).at(0),
                 QStringLiteral("HasComponent < ") + own(QStringLiteral("Application.GlobalVars.Main.m1")));
    }

    void functionBlocks()
    {
        const QDomDocument doc = exportOf({QStringLiteral("fb"), QStringLiteral("asType")});
        const QDomElement type = nodeById(doc, own(QStringLiteral("|OT_FB|Drive")));
        QCOMPARE(type.tagName(), QStringLiteral("UAObjectType"));
        QVERIFY(nodeById(doc, own(QStringLiteral("|OT_FB|Drive.v_VAR_TEMP"))).isNull());
        QCOMPARE(references(nodeById(doc, own(QStringLiteral("|OT_FB|Drive.v_VAR")))).at(0),
                 QStringLiteral("2:HasLocalVar < ") + own(QStringLiteral("|OT_FB|Drive")));
        QCOMPARE(references(nodeById(doc, own(QStringLiteral("|OT_FB|Drive.v_VAR_INPUT")))).at(0),
                 QStringLiteral("2:HasInputVar < ") + own(QStringLiteral("|OT_FB|Drive")));
        const QDomElement fb = nodeById(doc, own(QStringLiteral("Application.GlobalVars.Main.fb")));
        QCOMPARE(references(fb), (QStringList{QStringLiteral("Organizes < ") + own(QStringLiteral("Application.GlobalVars.Main")),
                                              QStringLiteral("HasTypeDefinition ") + own(QStringLiteral("|OT_FB|Drive"))}));
        // Every member of an instance, temporaries too.
        QCOMPARE(references(nodeById(doc, own(QStringLiteral("Application.GlobalVars.Main.fb.v_VAR_TEMP")))).size(), 2);
        QCOMPARE(references(nodeById(doc, own(QStringLiteral("Application.GlobalVars.Main.fb.v_VAR_INPUT")))).at(0),
                 QStringLiteral("2:HasInputVar < ") + own(QStringLiteral("Application.GlobalVars.Main.fb")));
        // A program is no type.
        QVERIFY(nodeById(doc, own(QStringLiteral("Application.GlobalVars.Main.asType"))).isNull());
        QVERIFY(nodeById(doc, own(QStringLiteral("|OT_FB|Prog"))).isNull());
    }

    void libraryFunctionBlock()
    {
        ZELLibManage::LibLookups panel;
        LibManager::LibTypeData block;
        block.funcType = QStringLiteral("functionblock");
        block.funcName = QStringLiteral("Lib_FB");
        block.funcDetailsData = {{QStringLiteral("Input"), QString(), QStringLiteral("EN"), QStringLiteral("BOOL"), QString()},
                                 {QStringLiteral("Input"), QString(), QStringLiteral("x"), QStringLiteral("INT"), QString()},
                                 {QStringLiteral("Output"), QString(), QStringLiteral("ENO"), QStringLiteral("BOOL"), QString()},
                                 {QStringLiteral("output"), QString(), QStringLiteral("a"),
                                  QStringLiteral("ARRAY[0..7] OF BOOL"), QString()}};
        LibManager::LibType group;
        group.libTypeData = {block};
        panel.getManager()->addUserDIYLib(group);
        auto* store = QSingleton<ZELParserManager>::getInstance();
        QVERIFY(!XmlParser::getLibPou(QStringLiteral("Lib_FB")));
        store->setLibManagerViewe(&panel);
        const auto pou = XmlParser::getLibPou(QStringLiteral("lib_fb"));
        QVERIFY(pou);
        QCOMPARE(int(pou->variables.variables.size()), 2);
        QCOMPARE(pou->variables.variables.at(0)->variableClass, QStringLiteral("VAR_INPUT"));
        const auto a = pou->variables.variables.at(1);
        QVERIFY(a->isArray);
        QCOMPARE(a->arrayBaseType, QStringLiteral("BOOL"));
        QCOMPARE(a->dimensions, (std::vector<std::pair<QString, QString>>{{QStringLiteral("0"), QStringLiteral("7")}}));

        const QDomDocument doc = exportOf({QStringLiteral("lib")});
        store->setLibManagerViewe(nullptr);
        QVERIFY(!nodeById(doc, own(QStringLiteral("|OT_FB|Lib_FB.x"))).isNull());
        QVERIFY(nodeById(doc, own(QStringLiteral("|OT_FB|Lib_FB.EN"))).isNull());
        QVERIFY(!nodeById(doc, own(QStringLiteral("Application.GlobalVars.Main.lib.a.a[7]"))).isNull());
    }

    void arrays()
    {
        const QDomDocument doc = exportOf({QStringLiteral("x"), QStringLiteral("g"), QStringLiteral("q")},
                                          QStringLiteral("1"));
        const QString x = QStringLiteral("Application.GlobalVars.Main.x");
        const QDomElement array = nodeById(doc, own(x));
        QCOMPARE(array.attribute(QStringLiteral("ValueRank")), QStringLiteral("1"));
        QCOMPARE(array.attribute(QStringLiteral("ArrayDimensions")), QStringLiteral("3"));
        QCOMPARE(array.attribute(QStringLiteral("DataType")), QStringLiteral("Int16"));
        QCOMPARE(nodeById(doc, own(x + QStringLiteral(".IndexMin"))).elementsByTagName(QStringLiteral("uax:Int32")).item(0).toElement().text(),
                 QStringLiteral("1"));
        QCOMPARE(nodeById(doc, own(x + QStringLiteral(".IndexMax"))).elementsByTagName(QStringLiteral("uax:Int32")).item(0).toElement().text(),
                 QStringLiteral("3"));
        for (const char* element : {"x[1]", "x[2]", "x[3]"}) {
            const QDomElement node = nodeById(doc, own(x + QLatin1Char('.') + QLatin1String(element)));
            QCOMPARE(node.firstChildElement(QStringLiteral("Value")).text(), QStringLiteral("0"));
            QCOMPARE(node.attribute(QStringLiteral("AccessLevel")), QStringLiteral("1"));
            QCOMPARE(node.attribute(QStringLiteral("UserAccessLevel")), QStringLiteral("1"));
        }
        QStringList order;
        for (const QString& id : nodeIds(doc)) {
            if (id.contains(QStringLiteral("Main.g.g[")))
                order << id.section(QLatin1Char('.'), -1);
        }
        QCOMPARE(order, (QStringList{QStringLiteral("g[0,0]"), QStringLiteral("g[0,1]"), QStringLiteral("g[0,2]"),
                                     QStringLiteral("g[1,0]"), QStringLiteral("g[1,1]"), QStringLiteral("g[1,2]")}));
        int below = 0;
        for (const QString& id : nodeIds(doc))
            below += id.contains(QStringLiteral("Main.q.")) ? 1 : 0;
        QCOMPARE(below, 3); // four dimensions: the properties only
    }

    void hugeArrayIsBounded()
    {
        const QDomDocument doc = exportOf({QStringLiteral("huge")});
        int elements = 0;
        for (const QString& id : nodeIds(doc))
            elements += id.contains(QStringLiteral("Main.huge.huge[")) ? 1 : 0;
        QCOMPARE(elements, int(XmlParser::MaxArrayElements));
        QCOMPARE(nodeById(doc, own(QStringLiteral("Application.GlobalVars.Main.huge"))).attribute(QStringLiteral("ArrayDimensions")),
                 QStringLiteral("100000,100000"));
    }

    void selfContainingStructureEnds()
    {
        const QDomDocument doc = exportOf({QStringLiteral("self")});
        QVERIFY(!nodeById(doc, own(QStringLiteral("Application.GlobalVars.Main.self.n"))).isNull());
        QVERIFY(nodeById(doc, own(QStringLiteral("Application.GlobalVars.Main.self.inner"))).isNull());
        QCOMPARE(nodeIds(doc).count(QStringLiteral("UADataType ") + own(QStringLiteral("|DT_ST|Self_T"))), 1);
    }

    // A variable of an alias or array data type gets the very nodes of the
    // same variable declared with what its type stands for.
    void declaredTypesWriteTheirDeclarations_data()
    {
        QTest::addColumn<QString>("declaredAs");
        QTest::addColumn<QString>("direct");
        QTest::addColumn<QString>("initial"); // of the direct declaration
        QTest::addColumn<bool>("asMember");   // of a chosen structure
        QTest::newRow("alias of REAL") << "Speed" << "REAL" << "" << false;
        QTest::newRow("alias with an initial value") << "Level" << "DINT" << "100" << false;
        QTest::newRow("alias of an alias") << "Fast" << "REAL" << "" << false;
        QTest::newRow("alias of an enumeration") << "Shade" << "COLOR" << "" << false;
        QTest::newRow("alias of a structure") << "couple" << "Pair_T" << "" << false;
        QTest::newRow("alias of a function block") << "Axis" << "Drive" << "" << false;
        QTest::newRow("array type of INT") << "Buffer" << "ARRAY[0..9] OF INT" << "" << false;
        QTest::newRow("array type of a structure") << "Pairs" << "ARRAY[1..2, 0..1] OF Pair_T" << "" << false;
        QTest::newRow("alias of an array type") << "Store" << "ARRAY[0..9] OF INT" << "" << false;
        QTest::newRow("array type of aliases") << "Speeds" << "ARRAY[0..2] OF REAL" << "" << false;
        QTest::newRow("array type of enumeration aliases") << "Shades" << "ARRAY[0..1] OF COLOR" << "" << false;
        QTest::newRow("member: alias of an alias") << "Fast" << "REAL" << "" << true;
        QTest::newRow("member: alias with an initial value") << "Level" << "DINT" << "100" << true;
        QTest::newRow("member: alias of an enumeration") << "Shade" << "COLOR" << "" << true;
        QTest::newRow("member: alias of a function block") << "Axis" << "Drive" << "" << true;
        QTest::newRow("member: array type of INT") << "Buffer" << "ARRAY[0..9] OF INT" << "" << true;
        QTest::newRow("member: array type of a structure") << "Pairs" << "ARRAY[1..2, 0..1] OF Pair_T" << "" << true;
    }

    void declaredTypesWriteTheirDeclarations()
    {
        QFETCH(QString, declaredAs);
        QFETCH(QString, direct);
        QFETCH(QString, initial);
        QFETCH(bool, asMember);
        XmlParser viaType;
        const QByteArray declared = exportBytes(
            viaType, withChosen(plcWithDeclaredTypes(), variable(QStringLiteral("v"), declaredAs), asMember),
            {QStringLiteral("v")});
        XmlParser viaText;
        const QByteArray expected = exportBytes(
            viaText, withChosen(plcWithDeclaredTypes(), directVariable(QStringLiteral("v"), direct, initial), asMember),
            {QStringLiteral("v")});
        QCOMPARE(viaText.opcuaVariableCount(), 1);
        QCOMPARE(viaText.opcuaLeftOut(), QStringList());
        QCOMPARE(viaType.opcuaVariableCount(), 1);
        QCOMPARE(viaType.opcuaLeftOut(), QStringList());
        QDomDocument doc;
        QVERIFY(doc.setContent(expected));
        const QString v = QStringLiteral("Application.GlobalVars.Main.v");
        const QString node = asMember ? v + QStringLiteral(".m") : v;
        QVERIFY(!nodeById(doc, own(node)).isNull());
        // An array's elements are written, structures among them.
        ArrayTypeText array;
        if (ArrayTypeText::parse(direct, array)) {
            QStringList first;
            for (const auto& dimension : array.dimensions)
                first << dimension.first;
            const QString element = node + QLatin1Char('.') + node.section(QLatin1Char('.'), -1) + QLatin1Char('[')
                + first.join(QLatin1Char(',')) + QLatin1Char(']');
            QVERIFY2(!nodeById(doc, own(element)).isNull(), qPrintable(element));
        }
        QCOMPARE(lines(declared), lines(expected));
    }

    // What has no node form is named in the export's result and costs no
    // more than its own node.
    void declaredTypesLeftOut_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QString>("declaredAs");
        QTest::addColumn<bool>("asMember");
        QTest::addColumn<QString>("leftOut");
        const QStringList loop{QStringLiteral("TYPE LoopA : LoopB;\nEND_TYPE\n"),
                               QStringLiteral("TYPE LoopB : LoopA;\nEND_TYPE\n")};
        QTest::newRow("a cycle of two aliases") << loop << "LoopA" << false << "Main.v (LoopA)";
        QTest::newRow("a member in a cycle") << loop << "LoopB" << true << "Main.v.m (LoopB)";
        QTest::newRow("an alias naming itself")
            << QStringList{QStringLiteral("TYPE Again : AGAIN;\nEND_TYPE\n")} << "Again" << false << "Main.v (Again)";
        QStringList chain;
        for (int i = 1; i <= 32; ++i)
            chain << QStringLiteral("TYPE Link%1 : Link%2;\nEND_TYPE\n").arg(i).arg(i + 1);
        chain << QStringLiteral("TYPE Link33 : REAL;\nEND_TYPE\n"); // 33 names from Link1, 32 from Link2
        QTest::newRow("a chain too long") << chain << "Link1" << false << "Main.v (Link1)";
        QTest::newRow("an array of an array type")
            << QStringList{QStringLiteral("TYPE Rows : ARRAY[0..1] OF Buffer;\nEND_TYPE\n")} << "Rows" << false
            << "Main.v (Rows)";
        QTest::newRow("a declaration that does not read")
            << QStringList{QStringLiteral("TYPE Broken : INT := ;\nEND_TYPE\n")} << "Broken" << false
            << "Main.v (Broken)";
        QTest::newRow("elements without a node form")
            << QStringList{QStringLiteral("TYPE Labels : ARRAY[0..1] OF Unknown_T;\nEND_TYPE\n")} << "Labels" << false
            << "Main.v (Labels)";
        QTest::newRow("a direct array without a node form")
            << QStringList() << "ARRAY[0..1] OF Unknown_T" << false << "Main.v (ARRAY[0..1] OF Unknown_T)";
    }

    void declaredTypesLeftOut()
    {
        QFETCH(QStringList, types);
        QFETCH(QString, declaredAs);
        QFETCH(bool, asMember);
        QFETCH(QString, leftOut);
        // One more type in the chain is still written out.
        if (QByteArray(QTest::currentDataTag()) == "a chain too long") {
            XmlParser parser;
            exportBytes(parser, withChosen(plcWithDeclaredTypes(types), variable(QStringLiteral("v"), QStringLiteral("Link2")), false),
                        {QStringLiteral("v")});
            QCOMPARE(parser.opcuaLeftOut(), QStringList());
            QCOMPARE(parser.opcuaVariableCount(), 1);
        }
        XmlParser parser;
        const QByteArray text = exportBytes(
            parser, withChosen(plcWithDeclaredTypes(types), directVariable(QStringLiteral("v"), declaredAs, QString()), asMember),
            {QStringLiteral("v"), QStringLiteral("c1")});
        QDomDocument doc;
        QVERIFY(doc.setContent(text));
        QCOMPARE(parser.opcuaLeftOut(), QStringList{leftOut});
        QCOMPARE(parser.opcuaVariableCount(), asMember ? 2 : 1);
        const QString v = QStringLiteral("Application.GlobalVars.Main.v");
        QVERIFY(nodeById(doc, own(asMember ? v + QStringLiteral(".m") : v)).isNull());
        QCOMPARE(nodeById(doc, own(v)).isNull(), !asMember);
        QVERIFY(!nodeById(doc, own(QStringLiteral("Application.GlobalVars.Main.c1"))).isNull());

        // The next export starts its own list.
        exportBytes(parser, plc(), {QStringLiteral("c1")});
        QCOMPARE(parser.opcuaLeftOut(), QStringList());
    }

    void damagedPermissionIsReadOnly()
    {
        const QDomDocument doc = exportOf({QStringLiteral("bad")}, QStringLiteral("7"));
        const QDomElement bad = nodeById(doc, own(QStringLiteral("Application.GlobalVars.Main.bad")));
        QCOMPARE(bad.attribute(QStringLiteral("AccessLevel")), QStringLiteral("1"));
        QCOMPARE(bad.attribute(QStringLiteral("UserAccessLevel")), QStringLiteral("1"));
    }

    void sameBytesEveryTime()
    {
        const QStringList all{QStringLiteral("c1"), QStringLiteral("m1"), QStringLiteral("fb"), QStringLiteral("g")};
        QByteArray first;
        QByteArray second;
        exportOf(all, QStringLiteral("3"), &first);
        exportOf(all, QStringLiteral("3"), &second);
        QVERIFY(!first.isEmpty());
        QVERIFY(first.contains("LastModified=\""));
        QCOMPARE(withoutExportTime(first), withoutExportTime(second));
        // Another process hashes differently; its bytes must be the same.
        if (qEnvironmentVariableIsSet("OPCUA_NODES_CHILD")) {
            QFile out(qEnvironmentVariable("OPCUA_NODES_CHILD"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(first);
            return;
        }
        QTemporaryDir dir;
        const QString childFile = dir.filePath(QStringLiteral("child.xml"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("OPCUA_NODES_CHILD"), childFile);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("sameBytesEveryTime")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QFile in(childFile);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(withoutExportTime(in.readAll()), withoutExportTime(first));
    }
};

QTEST_MAIN(TestOpcuaNodes)
#include "tst_opcuanodes.moc"

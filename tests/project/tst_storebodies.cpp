// The store's variable declarations (POU, global list, data type) and the
// bodies of POUs: LD/FBD networks and elements, SFC elements, actions,
// transitions and ST texts.

#include "storefixture.h"

#include "liblookups.h"

#include <QtTest>

using namespace ZELStudio;
using namespace StoreFixture;

namespace {

const QString D = QStringLiteral("PLC1");

std::shared_ptr<Variable> variable(const QString& name, const QString& type = QStringLiteral("INT"))
{
    auto v = named<Variable>(name);
    v->type = type;
    return v;
}

// The container kinds the variable families address, by one name each.
enum Container { InPou, InGlobalList, InDataType };

QStringList declared(Container container)
{
    std::vector<std::shared_ptr<Variable>> variables;
    switch (container) {
    case InPou: variables = store()->getPou(D, "Prg")->variables.variables; break;
    case InGlobalList: variables = store()->getGlobalVarList(D, "Gvl")->variables; break;
    case InDataType: variables = store()->getCustomDataType(D, "Rec")->variables; break;
    }
    QStringList names;
    for (const auto& v : variables)
        names << v->name;
    return names;
}

bool add(Container container, std::shared_ptr<Variable> v, int index)
{
    switch (container) {
    case InPou: return store()->addPouVar(D, "prg", std::move(v), index);
    case InGlobalList: return store()->addGlobalVar(D, "GVL", std::move(v), index);
    case InDataType: return store()->addDataTypeVar(D, "rec", std::move(v), index);
    }
    return false;
}

std::shared_ptr<Variable> get(Container container, const QString& name)
{
    switch (container) {
    case InPou: return store()->getPouVariable(D, "Prg", name);
    case InGlobalList: return store()->getGlobalVariable(D, "Gvl", name);
    case InDataType: return store()->getDataTypeVariable(D, "Rec", name);
    }
    return nullptr;
}

bool swapBoth(Container container, const QString& a, const QString& b)
{
    switch (container) {
    case InPou: return store()->swapTwoVarPou(D, "Prg", a, b);
    case InGlobalList: return store()->swapTwoVarGlobal(D, "Gvl", a, b);
    case InDataType: return store()->swapTwoVarStructDataType(D, "Rec", a, b);
    }
    return false;
}

bool modify(Container container, const QString& name, VariableAttribute attribute, const QString& text,
            std::shared_ptr<Variable> parsed = nullptr)
{
    switch (container) {
    case InPou: return store()->ModifyPouVar(D, "Prg", name, attribute, text, parsed);
    case InGlobalList: return store()->ModifyGlobalVar(D, "Gvl", name, attribute, text, parsed);
    case InDataType: return store()->ModifyDataTypeVar(D, "Rec", name, attribute, text, parsed);
    }
    return false;
}

VariableNameMap nameMap(Container container)
{
    switch (container) {
    case InPou: return store()->getPouVariableMap(D, "Prg");
    case InGlobalList: return store()->getGlobalVariableMap(D, "Gvl");
    case InDataType: return store()->getCustomDataTypeVariablesMap(D, "Rec");
    }
    return {};
}

std::shared_ptr<Variable> take(Container container, const QString& name)
{
    switch (container) {
    case InPou: return store()->takePouVar(D, "Prg", name);
    case InGlobalList: return store()->takeGlobalVar(D, "Gvl", name);
    case InDataType: return store()->takeDataTypeVar(D, "Rec", name);
    }
    return nullptr;
}

void containerRows()
{
    QTest::addColumn<int>("container");
    QTest::newRow("POU") << int(InPou);
    QTest::newRow("global list") << int(InGlobalList);
    QTest::newRow("data type") << int(InDataType);
}

std::shared_ptr<ContactElement> contact(unsigned long long id)
{
    auto element = std::make_shared<ContactElement>();
    element->localId = id;
    return element;
}

std::shared_ptr<BlockElement> block(unsigned long long id)
{
    auto element = std::make_shared<BlockElement>();
    element->localId = id;
    element->kind = BlockKind;
    return element;
}

} // namespace

class TestStoreBodies : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        freshProject({D});
        store()->addPou(D, named<Pou>("Prg"), {});
        store()->addGlobalVarList(D, named<GlobalVars>("Gvl"), {});
        store()->addDataTypeVarList(D, named<CustomDataTypeList>("Rec"));
    }

    void cleanup() { store()->setLibManagerViewe(nullptr); }

    // ----------------------------------------------------------- variables

    // Swapping keeps both objects in place and each name finds its own
    // declaration afterwards.
    void swapDeclarations_data() { containerRows(); }

    void swapDeclarations()
    {
        QFETCH(int, container);
        const auto c = Container(container);
        for (const char* name : {"X", "Y", "Z"})
            QVERIFY(add(c, variable(name, QStringLiteral("T") + name), -1));
        const auto first = get(c, "X");
        QVERIFY(swapBoth(c, "x", "Z"));
        QCOMPARE(declared(c), (QStringList{"Z", "Y", "X"}));
        QCOMPARE(get(c, "X")->type, QStringLiteral("TX"));
        QCOMPARE(get(c, "z")->type, QStringLiteral("TZ"));
        QCOMPARE(get(c, "Z"), first); // the first object now holds Z
        const auto index = nameMap(c);
        QCOMPARE(index.at(VariableList::nameKey("X"))->name, QStringLiteral("X"));
        QCOMPARE(index.at(VariableList::nameKey("Z"))->name, QStringLiteral("Z"));
        QVERIFY(swapBoth(c, "Y", "y"));
        QCOMPARE(declared(c), (QStringList{"Z", "Y", "X"}));
        QVERIFY(!swapBoth(c, "Y", "Missing"));
    }

    void renameThroughModify_data() { containerRows(); }

    void renameThroughModify()
    {
        QFETCH(int, container);
        const auto c = Container(container);
        add(c, variable("Speed"), -1);
        QVERIFY(modify(c, "speed", VariableNameAttribute, "Velocity"));
        QVERIFY(!get(c, "Speed"));
        QVERIFY(get(c, "VELOCITY"));
        QCOMPARE(nameMap(c).count(VariableList::nameKey("SPEED")), std::size_t(0));
        QCOMPARE(nameMap(c).at(VariableList::nameKey("velocity")), get(c, "Velocity"));
        QVERIFY(!modify(c, "Speed", VariableCommentAttribute, "x"));
        QCOMPARE(take(c, "velocity")->name, QStringLiteral("Velocity"));
        QVERIFY(nameMap(c).empty());
        QVERIFY(!take(c, "velocity"));
    }

    void modifyAttributes_data()
    {
        QTest::addColumn<int>("container");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<bool>("changes");
        const QList<QPair<int, const char*>> attributes = {{VariableClassAttribute, "class"},
                                                          {VariableAddressAttribute, "address"},
                                                          {VariableQualifierAttribute, "qualifiers"},
                                                          {VariableCommentAttribute, "comment"},
                                                          {VariableInitialValueAttribute, "initial value"}};
        for (const auto& attribute : attributes) {
            const bool dataTypeTakesIt =
                attribute.first == VariableCommentAttribute || attribute.first == VariableInitialValueAttribute;
            QTest::addRow("POU, %s", attribute.second) << int(InPou) << attribute.first << true;
            QTest::addRow("data type, %s", attribute.second) << int(InDataType) << attribute.first << dataTypeTakesIt;
        }
        QTest::addRow("POU, unknown selector") << int(InPou) << 9 << false;
    }

    void modifyAttributes()
    {
        QFETCH(int, container);
        QFETCH(int, attribute);
        QFETCH(bool, changes);
        const auto c = Container(container);
        add(c, variable("V"), -1);
        const Variable before = *get(c, "V");
        QVERIFY(modify(c, "V", VariableAttribute(attribute), "NEW"));
        const auto v = get(c, "V");
        const QString value = attribute == VariableClassAttribute     ? v->variableClass
            : attribute == VariableAddressAttribute                   ? v->address
            : attribute == VariableQualifierAttribute                 ? v->attributeText
            : attribute == VariableCommentAttribute                   ? v->comment
            : attribute == VariableInitialValueAttribute              ? v->initialValueText
                                                                      : QString();
        QCOMPARE(value == QLatin1String("NEW"), changes);
        if (!changes) {
            QCOMPARE(v->variableClass, before.variableClass);
            QCOMPARE(v->address, before.address);
        }
    }

    // A new type takes the parsed array form from the caller, and library
    // blocks are marked (only where a library panel answers).
    void retypeAndLibraryFlag()
    {
        add(InPou, variable("Axis"), -1);
        auto parsed = std::make_shared<Variable>();
        parsed->isArray = true;
        parsed->arrayBaseType = QStringLiteral("INT");
        parsed->dimensions = {{QStringLiteral("0"), QStringLiteral("9")}};
        QVERIFY(modify(InPou, "Axis", VariableTypeAttribute, "ARRAY[0..9] OF INT", parsed));
        auto axis = get(InPou, "Axis");
        QVERIFY(axis->isArray);
        QCOMPARE(axis->dimensions.size(), std::size_t(1));
        QVERIFY(!axis->isLibraryType);

        // No library panel: a library block is "not a library type".
        QVERIFY(modify(InPou, "Axis", VariableTypeAttribute, "MC_Power"));
        QVERIFY(!get(InPou, "Axis")->isLibraryType);
        QVERIFY(add(InPou, variable("Power", "MC_Power"), -1));
        QVERIFY(!get(InPou, "Power")->isLibraryType);

        ZELLibManage::LibLookups panel;
        LibManager::LibTypeData power;
        power.funcType = QStringLiteral("functionblock");
        power.funcName = QStringLiteral("MC_POWER");
        LibManager::LibType group;
        group.libTypeData = {power};
        panel.getManager()->addUserDIYLib(group);
        store()->setLibManagerViewe(&panel);
        QVERIFY(add(InPou, variable("Power2", "mc_power"), -1));
        QVERIFY(get(InPou, "Power2")->isLibraryType);
        QVERIFY(add(InGlobalList, variable("Power3", "MC_Power"), -1));
        QVERIFY(get(InGlobalList, "Power3")->isLibraryType);
        QVERIFY(add(InPou, variable("Count", "INT"), -1));
        QVERIFY(!get(InPou, "Count")->isLibraryType);
        QVERIFY(modify(InPou, "Axis", VariableTypeAttribute, "MC_Power"));
        QVERIFY(get(InPou, "Axis")->isLibraryType);
        // Data type members never consult the catalogue.
        QVERIFY(add(InDataType, variable("Member", "MC_Power"), -1));
        QVERIFY(!get(InDataType, "Member")->isLibraryType);
    }

    void insertPositions_data()
    {
        QTest::addColumn<int>("container");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QStringList>("expected");
        for (int c : {int(InPou), int(InGlobalList)}) {
            const char* name = c == InPou ? "POU" : "list";
            QTest::addRow("%s front", name) << c << 0 << true << QStringList{"N", "A", "B", "C"};
            QTest::addRow("%s 10 appends", name) << c << 10 << true << QStringList{"A", "B", "C", "N"};
            QTest::addRow("%s -5 appends", name) << c << -5 << true << QStringList{"A", "B", "C", "N"};
        }
        QTest::addRow("data type -1 appends") << int(InDataType) << -1 << true << QStringList{"A", "B", "C", "N"};
        QTest::addRow("data type at count") << int(InDataType) << 3 << true << QStringList{"A", "B", "C", "N"};
        QTest::addRow("data type middle") << int(InDataType) << 1 << true << QStringList{"A", "N", "B", "C"};
        QTest::addRow("data type past count refused") << int(InDataType) << 4 << false << QStringList{"A", "B", "C"};
        QTest::addRow("data type -2 refused") << int(InDataType) << -2 << false << QStringList{"A", "B", "C"};
    }

    void insertPositions()
    {
        QFETCH(int, container);
        QFETCH(int, index);
        QFETCH(bool, added);
        QFETCH(QStringList, expected);
        const auto c = Container(container);
        for (const char* name : {"A", "B", "C"})
            add(c, variable(name), -1);
        QCOMPARE(add(c, variable("N"), index), added);
        QCOMPARE(declared(c), expected);
        QCOMPARE(nameMap(c).count(VariableList::nameKey("N")), std::size_t(added ? 1 : 0));
    }

    void missingContainers()
    {
        QVERIFY(!store()->addPouVar(D, "None", variable("A"), -1));
        QVERIFY(!store()->addGlobalVar("none", "Gvl", variable("A"), -1));
        QVERIFY(!store()->addDataTypeVar(D, "None", variable("A"), -1));
        QVERIFY(!store()->addPouVar(D, "Prg", nullptr, -1));
        QVERIFY(!store()->deletePouVar(D, "Prg", "A"));
        QVERIFY(!store()->deleteGlobalVar(D, "Gvl", "A"));
        QVERIFY(!store()->deleteDataTypeVar(D, "Rec", "A"));
        QVERIFY(store()->getPouVariableMap(D, "None").empty());
        QString content = QStringLiteral("kept");
        QVERIFY(!store()->getPouVariableContent(D, "None", content));
        QCOMPARE(content, QStringLiteral("kept"));
    }

    void declarationTexts()
    {
        QVERIFY(store()->updatePouVariableContent(D, "prg", "VAR a: INT; END_VAR"));
        QVERIFY(store()->updateGlobalVariableContent(D, "gvl", "VAR_GLOBAL END_VAR"));
        QVERIFY(store()->updateCustomDataTypeVariableContent(D, "rec", "TYPE Rec END_TYPE"));
        QString text;
        QVERIFY(store()->getPouVariableContent(D, "Prg", text));
        QCOMPARE(text, QStringLiteral("VAR a: INT; END_VAR"));
        QVERIFY(store()->getGlobalVariableContent(D, "Gvl", text));
        QCOMPARE(text, QStringLiteral("VAR_GLOBAL END_VAR"));
        QVERIFY(store()->getCustomDataTypeVariableContent(D, "Rec", text));
        QCOMPARE(text, QStringLiteral("TYPE Rec END_TYPE"));
        QVERIFY(!store()->updatePouVariableContent(D, "None", "x"));
    }

    void collections()
    {
        auto block = named<Pou>("Block");
        block->pouType = FunctionBlockPou;
        store()->addPou(D, block, {});
        store()->addPouVar(D, "Prg", variable("A"), -1);
        store()->addPouVar(D, "Block", variable("B"), -1);
        store()->addGlobalVar(D, "Gvl", variable("G"), -1);
        QCOMPARE(store()->getPouVariables(D).keys(), (QStringList{"Block", "Prg"}));
        QCOMPARE(store()->getAllPouVariables(D).keys(), QStringList{"Prg"});
        QCOMPARE(store()->getAllPouVariables(D).value("Prg").size(), std::size_t(1));
        QCOMPARE(store()->getGlobalVariables(D).value("Gvl").front()->name, QStringLiteral("G"));
        const auto maps = store()->getAllGlobalVariablesVec(D);
        QCOMPARE(maps.size(), std::size_t(1));
        QCOMPARE(maps.front().size(), std::size_t(1));
    }

    void defaultValues_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        QTest::newRow("bool") << "bool" << "FALSE";
        QTest::newRow("Real") << "Real" << "0.0";
        QTest::newRow("LREAL") << "LREAL" << "0.0";
        QTest::newRow("DATE") << "date" << "DATE#1970-01-01";
        QTest::newRow("DT") << "DT" << "DATE_AND_TIME#1970-01-01-00:00:00";
        QTest::newRow("DATE_AND_TIME") << "Date_And_Time" << "DATE_AND_TIME#1970-01-01-00:00:00";
        QTest::newRow("TIME") << "TIME" << "TIME#0ms";
        QTest::newRow("LTIME") << "ltime" << "LTIME#0ns";
        QTest::newRow("TOD") << "TOD" << "TIME_OF_DAY#00:00:00";
        QTest::newRow("TIME_OF_DAY") << "time_of_day" << "TIME_OF_DAY#00:00:00";
        QTest::newRow("STRING") << "String" << "''";
        QTest::newRow("WSTRING") << "WSTRING" << "\"\"";
        QTest::newRow("INT") << "INT" << "0";
        QTest::newRow("structure") << "MyStruct" << "0";
    }

    void defaultValues()
    {
        QFETCH(QString, type);
        QFETCH(QString, value);
        QCOMPARE(ZELParserManager::getDefaultValueByVarType(type), value);
    }

    // --------------------------------------------------------------- bodies

    // The network list follows the body's language: FBD bodies their FBD
    // networks, every other language the LD networks.
    void networkListFollowsTheLanguage()
    {
        const auto prg = store()->getPou(D, "Prg");
        prg->language = FbdLanguage;
        const auto ld = std::make_shared<LDParagraph>();
        const auto fbd = std::make_shared<LDParagraph>();
        prg->ldBody.addParagraph(ld);
        prg->fbdBody.addParagraph(fbd);
        auto action = named<ExtraPou>("Act");
        action->language = LdLanguage;
        const auto actionLd = std::make_shared<LDParagraph>();
        action->ladderNetwork.addParagraph(actionLd);
        QVERIFY(store()->addSfcAction(D, "Prg", action));

        QCOMPARE(store()->getParagraphByLD(D, "Prg", 0, QString()), fbd);
        QCOMPARE(store()->getParagraphByLD(D, "Prg", 0, "act"), actionLd);
        QVERIFY(!store()->getParagraphByLD(D, "Prg", 1, QString()));
        QVERIFY(!store()->getParagraphByLD(D, "Prg", -1, QString()));
        QVERIFY(!store()->getParagraphByLD(D, "Prg", 0, "Missing"));
        prg->language = LdLanguage;
        QCOMPARE(store()->getParagraphByLD(D, "Prg", 0, QString()), ld);
    }

    void insertNetwork_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("position");
        QTest::newRow("front") << 0 << 0;
        QTest::newRow("minus one appends") << -1 << 2;
        QTest::newRow("count appends") << 2 << 2;
    }

    void insertNetwork()
    {
        QFETCH(int, index);
        QFETCH(int, position);
        QVERIFY(store()->addParagraphByLD(D, "Prg", std::make_shared<LDParagraph>(), QString()));
        QVERIFY(store()->addParagraphByLD(D, "Prg", std::make_shared<LDParagraph>(), QString()));
        const auto network = std::make_shared<LDParagraph>();
        QVERIFY(store()->insertParagraphByLD(index, D, "Prg", network, QString()));
        const auto all = store()->getAllParagraphByLD(D, "Prg", QString());
        QCOMPARE(all.size(), std::size_t(3));
        QCOMPARE(all[std::size_t(position)], network);
        QCOMPARE(store()->takeParagraphByLD(D, "Prg", position, QString()), network);
        QVERIFY(store()->deleteParagraphByLD(D, "Prg", 1, QString()));
        QVERIFY(!store()->deleteParagraphByLD(D, "Prg", 1, QString()));
        QVERIFY(!store()->takeParagraphByLD(D, "Prg", 1, QString()));
        QVERIFY(!store()->addParagraphByLD(D, "None", network, QString()));
    }

    // An element id is entered once; the second add keeps the first element.
    void elementIdsAreUnique()
    {
        store()->addParagraphByLD(D, "Prg", std::make_shared<LDParagraph>(), QString());
        const auto first = contact(7);
        QVERIFY(store()->addElementByLD(D, "Prg", 0, first, QString()));
        QVERIFY(!store()->addElementByLD(D, "Prg", 0, contact(7), QString()));
        QCOMPARE(store()->getElementByLD(D, "Prg", 0, 7, QString()), std::static_pointer_cast<LDElement>(first));
        QVERIFY(!store()->addElementByLD(D, "Prg", 1, contact(8), QString()));
        QVERIFY(!store()->addElementByLD(D, "Prg", 0, nullptr, QString()));
        QCOMPARE(store()->takeElementByLD(D, "Prg", 0, 7, QString()), std::static_pointer_cast<LDElement>(first));
        QVERIFY(!store()->deleteElementByLD(D, "Prg", 0, 7, QString()));
        QVERIFY(!store()->getElementByLD(D, "Prg", 0, 7, QString()));

        // SFC: the map exists only with an SFC body.
        QVERIFY(!store()->getElementBySFC(D, "Prg", 1));
        QVERIFY(!store()->addElementBySFC(D, "Prg", 1, std::make_shared<StepElement>()));
        store()->getPou(D, "Prg")->sfcChart = std::make_shared<SFCElementMap>();
        const auto step = std::make_shared<StepElement>();
        QVERIFY(store()->addElementBySFC(D, "Prg", 1, step));
        QVERIFY(!store()->addElementBySFC(D, "Prg", 1, std::make_shared<StepElement>()));
        QCOMPARE(store()->getElementBySFC(D, "Prg", 1), std::static_pointer_cast<SFCElement>(step));
        QCOMPARE(store()->getElementMapBySFC(D, "prg"), store()->getPou(D, "Prg")->sfcChart);
        QCOMPARE(store()->takeElementBySFC(D, "Prg", 1), std::static_pointer_cast<SFCElement>(step));
        QVERIFY(!store()->deleteElementBySFC(D, "Prg", 1));
    }

    void blockCode()
    {
        store()->addParagraphByLD(D, "Prg", std::make_shared<LDParagraph>(), QString());
        const auto b = block(1);
        store()->addElementByLD(D, "Prg", 0, b, QString());
        store()->addElementByLD(D, "Prg", 0, contact(2), QString());

        QVERIFY(store()->modifySTCodeForLDElement(D, "Prg", QString(), 0, 1, "x := 1;"));
        QCOMPARE(store()->getSTCodeForLDElement(D, "Prg", QString(), 0, 1), QStringLiteral("x := 1;"));
        QVERIFY(store()->modifySTCodeRegionSizeForLDElement(D, "Prg", QString(), 0, 1, 120, 45));
        QCOMPARE(b->width, QStringLiteral("120"));
        QCOMPARE(b->height, QStringLiteral("45"));

        QVERIFY(!store()->modifySTCodeForLDElement(D, "Prg", QString(), 0, 2, "y;"));
        QVERIFY(store()->getSTCodeForLDElement(D, "Prg", QString(), 0, 2).isEmpty());
        QVERIFY(!store()->modifySTCodeRegionSizeForLDElement(D, "Prg", QString(), 0, 2, 1, 1));
        QVERIFY(!store()->modifySTCodeForLDElement(D, "Prg", QString(), 0, 3, "z;"));
    }

    void actionsAndTransitions()
    {
        const auto action = named<ExtraPou>("Step1_Act");
        const auto transition = named<ExtraPou>("T1");
        QVERIFY(store()->addSfcAction(D, "Prg", action));
        QVERIFY(store()->insertSfcAction(0, D, "Prg", named<ExtraPou>("Step0_Act")));
        QVERIFY(store()->addSfcTranslate(D, "Prg", transition));
        QVERIFY(store()->insertSfcTranslate(-1, D, "Prg", named<ExtraPou>("T2")));
        QVERIFY(!store()->addSfcAction(D, "None", action));
        QCOMPARE(store()->getPou(D, "Prg")->actions.extraPous.front()->name, QStringLiteral("Step0_Act"));
        QCOMPARE(store()->getExtraPou(D, "Prg", "step1_act"), action);
        QCOMPARE(store()->getExtraPou(store()->getDevice(D), "Prg", "t1"), transition);

        // ST of actions and transitions: exact names only.
        QVERIFY(!store()->modifyExtraSTProgram(D, "Prg", "step1_act", "a;"));
        QVERIFY(action->bodyText.isEmpty());
        QVERIFY(store()->modifyExtraSTProgram(D, "Prg", "Step1_Act", "a;"));
        QCOMPARE(action->bodyText, QStringLiteral("a;"));
        QVERIFY(store()->modifyExtraSTProgram(D, "Prg", "T1", "TRUE"));
        QCOMPARE(transition->bodyText, QStringLiteral("TRUE"));
        QVERIFY(store()->modifySTProgram(D, "prg", "x := 1;"));
        QCOMPARE(store()->getPou(D, "Prg")->stBody, QStringLiteral("x := 1;"));

        QVERIFY(store()->deleteSfcAction(D, "Prg", "Nothing"));
        QCOMPARE(store()->takeSfcAction(D, "Prg", "STEP1_ACT"), action);
        QVERIFY(!store()->takeSfcAction(D, "Prg", "STEP1_ACT"));
        QCOMPARE(store()->takeSfcTranslate(D, "Prg", "t1"), transition);
        QVERIFY(store()->deleteSfcTranslate(D, "Prg", "T2"));
        QVERIFY(store()->getPou(D, "Prg")->transitions.extraPous.empty());
        QVERIFY(!store()->deleteSfcTranslate(D, "None", "T2"));
    }
};

QTEST_MAIN(TestStoreBodies)
#include "tst_storebodies.moc"

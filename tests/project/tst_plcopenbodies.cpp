// POU bodies in PLCopen XML (LD, FBD, SFC, ST, IL, CFC, actions and
// transitions) and the POU/data-type export file.

#include "plcopen_fixtures.h"
#include "typedeclaration.h"

#include <QTemporaryDir>
#include <QtTest>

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

// Writes the POU to an export file and reads it back.
std::shared_ptr<Pou> roundTrip(const std::shared_ptr<Pou>& pou, QString* text = nullptr)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pou.export"));
    auto info = std::make_shared<CustomImportExportInfo>();
    info->addPou(pou);
    if (!XmlParser().save(path, info) || !xmllintProblem(path).isEmpty())
        return nullptr;
    if (text)
        *text = readText(path);
    XmlParser parser;
    auto back = std::make_shared<CustomImportExportInfo>();
    if (!parser.open(path) || !parser.parse(back) || back->pous.size() != 1)
        return nullptr;
    return back->pous.front();
}

// Reads a POU element given as text.
std::shared_ptr<Pou> readPou(const QByteArray& pouXml)
{
    QDomDocument doc;
    if (!doc.setContent(pouXml))
        return nullptr;
    auto pou = std::make_shared<Pou>();
    XmlParser().parsePou(doc.documentElement(), pou);
    return pou;
}

QStringList networkShape(const LDGraphic& graphic)
{
    QStringList shape;
    for (const auto& network : graphic.paragraphs) {
        QStringList ids;
        for (const auto& entry : network->elements)
            ids << QString::number(entry.first) + QLatin1Char(':') + QString::number(entry.second->kind);
        shape << network->comment.text + QLatin1Char('[') + ids.join(QLatin1Char(' ')) + QLatin1Char(']');
    }
    return shape;
}

} // namespace

class TestPlcopenBodies : public QObject
{
    Q_OBJECT

private slots:
    void ladderRoundTrip();
    void ladderFromOtherTools();
    void fbdRoundTrip();
    void fbdRenumbering();
    void fbdActionBodiesReadBackAsWritten();
    void sfcRoundTrip();
    void languagesAndPouTypes_data();
    void languagesAndPouTypes();
    void actionsOnlyForSfc();
    void exportFile();
    void exportFileDeclaredTypes();
    void protectedObjectsAreNotExported();
    void exportFileRefusals_data();
    void exportFileRefusals();
};

void TestPlcopenBodies::ladderRoundTrip()
{
    auto source = pou(QStringLiteral("FB"), FunctionBlockPou, LdLanguage);
    source->ldBody.addParagraph(ladderNetwork(1, QStringLiteral("one")));
    auto second = ladderNetwork(10, QString()); // empty comment still marks the network
    auto block = ldElementCast<BlockElement>(second->getElement(11));
    block->height.clear();
    block->stCode = QStringLiteral("x := 1;\r\ny := 2;");
    second->addElement(30, std::make_shared<OutputVariableElement>()); // not an LD element
    source->ldBody.addParagraph(second);
    QString text;
    const auto back = roundTrip(source, &text);
    QVERIFY(back);
    QCOMPARE(back->language, qint32(LdLanguage));
    QCOMPARE(back->pouType, qint32(FunctionBlockPou));
    QCOMPARE(networkShape(back->ldBody),
             QStringList({QStringLiteral("one[1:0 2:2 3:1 4:3]"), QStringLiteral("[10:0 11:2 12:1 13:3]")}));

    const auto network = back->ldBody.getParagraph(0);
    QCOMPARE(network->comment.width, 300);
    QCOMPARE(network->comment.position, QPoint(10, 5));
    QCOMPARE(network->title.text, QStringLiteral("title one"));
    QCOMPARE(network->title.position, QPoint(1, 2));
    const auto contact = ldElementCast<ContactElement>(network->getElement(1));
    QCOMPARE(contact->edge, QStringLiteral("rising"));
    QCOMPARE(contact->refLocalIds, LocalIdSet({0}));
    const auto readBlock = ldElementCast<BlockElement>(network->getElement(2));
    QCOMPARE(readBlock->instanceName, QStringLiteral("timer1"));
    QCOMPARE(readBlock->callType, QStringLiteral("functionblock"));
    QCOMPARE(readBlock->width, QStringLiteral("80"));
    QCOMPARE(readBlock->inputVariables.size(), size_t(2));
    QCOMPARE(readBlock->inputVariables.at(1).refLocalIds, LocalIdSet({4}));
    QCOMPARE(readBlock->outputVariables.at(1).expression, QStringLiteral("elapsed"));
    const auto coil = ldElementCast<CoilElement>(network->getElement(3));
    QCOMPARE(coil->storage, QStringLiteral("set"));
    QCOMPARE(coil->position, QPoint(200, 60));
    const auto input = ldElementCast<InputVariableElement>(network->getElement(4));
    QCOMPARE(input->expression, QStringLiteral("T#1S"));

    const auto secondBlock = ldElementCast<BlockElement>(back->ldBody.getParagraph(1)->getElement(11));
    QVERIFY(secondBlock->width.isEmpty());
    QCOMPARE(secondBlock->stCode, QStringLiteral("x := 1;\ny := 2;"));
    QCOMPARE(text.count(QStringLiteral("<leftPowerRail")), 1);

    // A body without networks: an empty LD, no rail.
    const auto empty = roundTrip(pou(QStringLiteral("E"), ProgramPou, LdLanguage), &text);
    QVERIFY(empty);
    QVERIFY(!text.contains(QStringLiteral("leftPowerRail")));
    QVERIFY(empty->ldBody.paragraphs.empty());
}

void TestPlcopenBodies::ladderFromOtherTools()
{
    const auto pou
        = readPou("<pou name=\"L\" pouType=\"program\"><body><LD>"
                  "<contact localId=\"5\"><variable>lost</variable></contact>"
                  "<comment localId=\"1\"><content><xhtml>a</xhtml></content></comment>"
                  "<comment localId=\"2\"><content><xhtml>b</xhtml></content></comment>"
                  "<vendorElement "
                  "localId=\"3\"><alternativeText><xhtml>x</xhtml></alternativeText><xhtml>y</xhtml></vendorElement>"
                  "<contact localId=\"abc\"><variable>first</variable></contact>"
                  "<contact localId=\"0\"><variable>second</variable></contact>"
                  "<outVariable localId=\"9\"/>"
                  "</LD></body></pou>");
    QVERIFY(pou);
    QCOMPARE(pou->language, qint32(LdLanguage));
    // The contact before the first comment opens a network of its own.
    QCOMPARE(pou->ldBody.paragraphs.size(), size_t(3));
    QCOMPARE(ldElementCast<ContactElement>(pou->ldBody.getParagraph(0)->getElement(5))->variable,
             QStringLiteral("lost"));
    QVERIFY(pou->ldBody.getParagraph(1)->elements.empty());
    const auto second = pou->ldBody.getParagraph(2);
    QCOMPARE(second->title.text, QStringLiteral("y"));
    QCOMPARE(second->elements.size(), size_t(1));
    QCOMPARE(ldElementCast<ContactElement>(second->getElement(0))->variable, QStringLiteral("first"));
}

void TestPlcopenBodies::fbdRoundTrip()
{
    auto source = pou(QStringLiteral("F"), FunctionPou, FbdLanguage);
    source->returnType = QStringLiteral("ARRAY[0..1] OF INT");
    source->fbdBody.addParagraph(fbdNetwork(1, QStringLiteral("n1")));
    source->fbdBody.addParagraph(fbdNetwork(20, QStringLiteral("n2")));
    auto contact = std::make_shared<ContactElement>();
    contact->localId = 40;
    source->fbdBody.getParagraph(0)->addElement(40, contact); // never written in FBD
    QString text;
    const auto back = roundTrip(source, &text);
    QVERIFY(back);
    QCOMPARE(back->returnType, QStringLiteral("ARRAY[0..1] OF INT"));
    QCOMPARE(networkShape(back->fbdBody),
             QStringList({QStringLiteral("n1[1:3 2:3 3:2 4:4]"), QStringLiteral("n2[20:3 21:3 22:2 23:4]")}));
    const auto output = ldElementCast<OutputVariableElement>(back->fbdBody.getParagraph(0)->getElement(4));
    QCOMPARE(output->refLocalIds, LocalIdSet({3}));
    QCOMPARE(output->expression, QStringLiteral("sum"));
    QVERIFY(text.contains(QStringLiteral("refLocalId=\"3\" formalParameter=\"OUT\""))
            || text.contains(QStringLiteral("formalParameter=\"OUT\" refLocalId=\"3\"")));
    QVERIFY(!text.contains(QStringLiteral("<contact")));
    QVERIFY(!text.contains(QStringLiteral("leftPowerRail")));
}

void TestPlcopenBodies::fbdRenumbering()
{
    // Another tool's body: networks by id ranges of 10000000000.
    const auto pou = readPou(
        "<pou name=\"R\" pouType=\"program\"><body><FBD>"
        "<vendorElement "
        "localId=\"10000000000\"><alternativeText><xhtml>skipped</xhtml></alternativeText></vendorElement>"
        "<block localId=\"10000000005\" typeName=\"ADD\"><inputVariables><variable formalParameter=\"IN1\">"
        "<connectionPointIn><connection refLocalId=\"10000000007\"/></connectionPointIn></variable>"
        "</inputVariables><outputVariables><variable formalParameter=\"OUT\"/></outputVariables></block>"
        "<inVariable localId=\"10000000007\"><expression>a</expression></inVariable>"
        "<outVariable localId=\"20000000001\"><connectionPointIn><connection refLocalId=\"20000000002\"/>"
        "</connectionPointIn><expression>r</expression></outVariable>"
        "<inVariable localId=\"20000000002\"><expression>b</expression></inVariable>"
        "<vendorElement localId=\"20000000009\"><alternativeText><xhtml>second title</xhtml></alternativeText>"
        "</vendorElement>"
        "</FBD></body></pou>");
    QVERIFY(pou);
    QCOMPARE(pou->fbdBody.paragraphs.size(), size_t(2));
    const auto first = pou->fbdBody.getParagraph(0);
    QCOMPARE(first->elements.size(), size_t(2));
    const auto block = ldElementCast<BlockElement>(first->getElement(2));
    QVERIFY(block);
    QCOMPARE(block->inputVariables.at(0).refLocalIds, LocalIdSet({3}));
    QCOMPARE(ldElementCast<InputVariableElement>(first->getElement(3))->expression, QStringLiteral("a"));
    QVERIFY(first->title.text.isEmpty());
    const auto second = pou->fbdBody.getParagraph(1);
    // Counter was 4 after the first network; +2 gives 6.
    QVERIFY(ldElementCast<OutputVariableElement>(second->getElement(6)));
    QCOMPARE(ldElementCast<OutputVariableElement>(second->getElement(6))->refLocalIds, LocalIdSet({7}));
    QCOMPARE(ldElementCast<InputVariableElement>(second->getElement(7))->expression, QStringLiteral("b"));
    QCOMPARE(second->title.text, QStringLiteral("second title"));

    // At or below 9999999999 the body is read network by comment; what
    // stands before the first comment opens a network of its own.
    const auto small
        = readPou("<pou name=\"S\"><body><FBD><inVariable localId=\"9999999999\"><expression>a</expression>"
                  "</inVariable></FBD></body></pou>");
    QCOMPARE(small->fbdBody.paragraphs.size(), size_t(1));
    QVERIFY(ldElementCast<InputVariableElement>(small->fbdBody.getParagraph(0)->getElement(9999999999ULL)));
}

void TestPlcopenBodies::fbdActionBodiesReadBackAsWritten()
{
    auto source = pou(QStringLiteral("Chart"), ProgramPou, SfcLanguage);
    source->sfcChart = chart();
    auto transition = std::make_shared<ExtraPou>();
    transition->name = QStringLiteral("T1");
    transition->language = FbdLanguage;
    transition->fbdNetwork.addParagraph(fbdNetwork(1, QStringLiteral("t1")));
    transition->fbdNetwork.addParagraph(fbdNetwork(7, QStringLiteral("t2")));
    source->transitions.addVariable(transition);
    const auto back = roundTrip(source);
    QVERIFY(back);
    QCOMPARE(back->transitions.extraPous.size(), size_t(1));
    const auto read = back->transitions.extraPous.at(0);
    QCOMPARE(read->language, qint32(FbdLanguage));
    QCOMPARE(networkShape(read->fbdNetwork),
             QStringList({QStringLiteral("t1[1:3 2:3 3:2 4:4]"), QStringLiteral("t2[7:3 8:3 9:2 10:4]")}));

    // A POU body whose leading comment lies in the renumbering range is
    // renumbered like any other such body.
    const auto huge = readPou("<pou name=\"H\"><body><FBD>"
                              "<comment localId=\"10000000001\"><content><xhtml>c</xhtml></content></comment>"
                              "<inVariable localId=\"10000000002\"><expression>x</expression></inVariable>"
                              "</FBD></body></pou>");
    QCOMPARE(huge->fbdBody.paragraphs.size(), size_t(1));
    QCOMPARE(huge->fbdBody.getParagraph(0)->comment.text, QStringLiteral("c"));
    QVERIFY(huge->fbdBody.getParagraph(0)->getElement(2));

    // A foreign action body numbered above 99999999 is renumbered.
    const auto foreign = readPou("<pou name=\"P\"><actions><action name=\"A\"><body><FBD>"
                                 "<inVariable localId=\"100000001\"><expression>x</expression></inVariable>"
                                 "</FBD></body></action></actions><body><SFC/></body></pou>");
    QCOMPARE(foreign->actions.extraPous.size(), size_t(1));
    const auto action = foreign->actions.extraPous.at(0);
    QCOMPARE(action->fbdNetwork.paragraphs.size(), size_t(1));
    QVERIFY(action->fbdNetwork.getParagraph(0)->getElement(2));
}

void TestPlcopenBodies::sfcRoundTrip()
{
    auto source = pou(QStringLiteral("Chart"), ProgramPou, SfcLanguage);
    source->sfcChart = chart();
    auto stray = std::make_shared<ActionElement>();
    stray->kind = ActionKind;
    stray->localId = 99;
    source->sfcChart->elements[99] = stray; // an action outside a block is not written
    QString text;
    const auto back = roundTrip(source, &text);
    QVERIFY(back);
    QVERIFY(back->sfcChart);
    QCOMPARE(back->sfcChart->elements.size(), size_t(8));
    QStringList kinds;
    for (const auto& entry : back->sfcChart->elements)
        kinds << QString::number(entry.second->kind);
    QCOMPARE(kinds.join(QLatin1Char(',')), QStringLiteral("0,1,2,0,3,9,7,5"));
    const auto init = sfcElementCast<StepElement>(back->sfcChart->getElement(1));
    QCOMPARE(init->initialStep, QStringLiteral("true"));
    QCOMPARE(init->name, QStringLiteral("Init"));
    QCOMPARE(init->refLocalIds, LocalIdSet({6}));
    const auto transition = sfcElementCast<TransitionElement>(back->sfcChart->getElement(2));
    QCOMPARE(transition->refLocalIds, LocalIdSet({1}));
    QCOMPARE(transition->inVariables, LocalIdSet({3}));
    QCOMPARE(transition->position, QPoint(0, 50));
    QCOMPARE(sfcElementCast<InVariableElement>(back->sfcChart->getElement(3))->expression,
             QStringLiteral("go AND NOT stop"));
    const auto run = sfcElementCast<StepElement>(back->sfcChart->getElement(4));
    QVERIFY(run->initialStep.isEmpty());
    const auto block = sfcElementCast<ActionBlockElement>(back->sfcChart->getElement(5));
    QCOMPARE(block->actions.size(), size_t(1));
    QCOMPARE(block->actions.front()->reference, QStringLiteral("DoRun"));
    QCOMPARE(block->actions.front()->qualifier, QStringLiteral("N"));
    QCOMPARE(block->actions.front()->position, QPoint(3, 4));
    QCOMPARE(sfcElementCast<JumpStepElement>(back->sfcChart->getElement(6))->targetName, QStringLiteral("Init"));
    QCOMPARE(sfcElementCast<BranchElement>(back->sfcChart->getElement(7))->name, QStringLiteral("split"));
    QVERIFY(!text.contains(QStringLiteral("<step localId=\"4\" initialStep")));
    QVERIFY(text.contains(QStringLiteral("<selectionDivergence localId=\"8\">")));

    // Foreign extras: duration kept, duplicates dropped, names on every branch.
    const auto foreign
        = readPou("<pou name=\"C\"><body><SFC>"
                  "<step localId=\"1\" name=\"A\"/><step localId=\"1\" name=\"B\"/>"
                  "<selectionConvergence localId=\"2\" name=\"m\"/>"
                  "<actionBlock localId=\"3\"><action localId=\"4\" duration=\"T#2s\"/></actionBlock>"
                  "<transition localId=\"5\"><condition><inline><ST>x</ST></inline></condition></transition>"
                  "<comment localId=\"6\"/></SFC></body></pou>");
    QCOMPARE(foreign->sfcChart->elements.size(), size_t(4));
    QCOMPARE(sfcElementCast<StepElement>(foreign->sfcChart->getElement(1))->name, QStringLiteral("A"));
    QCOMPARE(sfcElementCast<BranchElement>(foreign->sfcChart->getElement(2))->name, QStringLiteral("m"));
    QCOMPARE(sfcElementCast<ActionBlockElement>(foreign->sfcChart->getElement(3))->actions.front()->duration,
             QStringLiteral("T#2s"));
    QVERIFY(sfcElementCast<TransitionElement>(foreign->sfcChart->getElement(5))->inVariables.empty());
}

void TestPlcopenBodies::languagesAndPouTypes_data()
{
    QTest::addColumn<qint32>("type");
    QTest::addColumn<qint32>("language");
    QTest::addColumn<QString>("pouType");
    QTest::addColumn<QString>("bodyTag");
    QTest::newRow("program ST") << qint32(ProgramPou) << qint32(StLanguage) << "program"
                                << "ST";
    QTest::newRow("function block IL") << qint32(FunctionBlockPou) << qint32(IlLanguage) << "functionBlock"
                                       << "IL";
    QTest::newRow("function CFC") << qint32(FunctionPou) << qint32(CfcLanguage) << "function"
                                  << "CFC";
    QTest::newRow("other type") << qint32(7) << qint32(StLanguage) << QString() << "ST";
    QTest::newRow("other language") << qint32(ProgramPou) << qint32(9) << "program" << QString();
}

void TestPlcopenBodies::languagesAndPouTypes()
{
    QFETCH(qint32, type);
    QFETCH(qint32, language);
    QFETCH(QString, pouType);
    QFETCH(QString, bodyTag);
    auto source = pou(QStringLiteral("P"), type, language);
    source->stBody = QStringLiteral("a := 1;\r\nb := 2;");
    QString text;
    const auto back = roundTrip(source, &text);
    QVERIFY(back);
    QDomDocument doc;
    QVERIFY(doc.setContent(text));
    const QDomElement pouElement = doc.elementsByTagName(QStringLiteral("pou")).item(0).toElement();
    QCOMPARE(pouElement.attribute(QStringLiteral("pouType")), pouType);
    QCOMPARE(pouElement.firstChildElement(QStringLiteral("body")).firstChildElement().tagName(), bodyTag);
    if (!pouType.isEmpty())
        QCOMPARE(back->pouType, type);
    if (!bodyTag.isEmpty())
        QCOMPARE(back->language, language);
    if (bodyTag == QLatin1String("ST"))
        QCOMPARE(back->stBody, QStringLiteral("a := 1;\nb := 2;"));

    // A capitalised pouType leaves the type as it was.
    const auto capital = readPou("<pou name=\"X\" pouType=\"Program\"><body><ST><xhtml>y</xhtml></ST></body></pou>");
    QCOMPARE(capital->pouType, Pou().pouType);
    QCOMPARE(capital->stBody, QStringLiteral("y"));
}

void TestPlcopenBodies::actionsOnlyForSfc()
{
    auto st = pou(QStringLiteral("P"), ProgramPou, StLanguage);
    auto action = std::make_shared<ExtraPou>();
    action->name = QStringLiteral("A");
    st->actions.addVariable(action);
    QString text;
    QVERIFY(roundTrip(st, &text));
    QVERIFY(!text.contains(QStringLiteral("<actions")));

    auto sfc = pou(QStringLiteral("S"), ProgramPou, SfcLanguage);
    QVERIFY(roundTrip(sfc, &text)); // no chart: an empty SFC
    QVERIFY(!text.contains(QStringLiteral("<actions")));
    QVERIFY(!text.contains(QStringLiteral("<transitions")));
    QVERIFY(text.contains(QStringLiteral("<SFC/>")));

    // An action body in SFC reads as an empty ST action; the nested action
    // elements of its blocks are further entries.
    const auto foreign = readPou("<pou name=\"P\"><actions><action name=\"A\"><body><SFC><actionBlock localId=\"1\">"
                                 "<action localId=\"2\"/></actionBlock></SFC></body></action><action name=\"B\"/>"
                                 "</actions><body><SFC/></body></pou>");
    QCOMPARE(foreign->actions.extraPous.size(), size_t(3));
    QCOMPARE(foreign->actions.extraPous.at(0)->language, qint32(StLanguage));
    QVERIFY(foreign->actions.extraPous.at(0)->bodyText.isEmpty());
    QCOMPARE(foreign->actions.extraPous.at(2)->name, QStringLiteral("B"));
}

void TestPlcopenBodies::exportFile()
{
    QTemporaryDir dir;
    auto info = std::make_shared<CustomImportExportInfo>();
    info->addCustomDataType(device(QStringLiteral("D"))->pouManage.customDataTypeLists.at(1));
    const QString typesOnly = dir.filePath(QStringLiteral("types.export"));
    QVERIFY(XmlParser().save(typesOnly, info));
    QCOMPARE(xmllintProblem(typesOnly), QString());
    QVERIFY(readText(typesOnly).contains(QStringLiteral("<dataTypes>")));
    QVERIFY(!readText(typesOnly).contains(QStringLiteral("<pous")));
    XmlParser reader;
    auto back = std::make_shared<CustomImportExportInfo>();
    QVERIFY(reader.open(typesOnly));
    QVERIFY(reader.parse(back));
    QCOMPARE(back->customDataTypes.size(), size_t(1));
    QCOMPARE(back->customDataTypes.at(0)->customDataType, qint32(CustomEnumType));
    QVERIFY(back->pous.empty());

    // Root and child names in other letter cases.
    const QString lower = writeFile(dir.filePath(QStringLiteral("lower.export")),
                                    "<exportfile><pous><POU name=\"A\" pouType=\"program\"><body><ST><xhtml>x</xhtml>"
                                    "</ST></body></POU></pous></exportfile>");
    back = std::make_shared<CustomImportExportInfo>();
    QVERIFY(reader.open(lower));
    QVERIFY(reader.parse(back));
    QCOMPARE(back->pous.size(), size_t(1));
    QCOMPARE(back->pous.at(0)->name, QStringLiteral("A"));
}

// Alias and array types travel in the export file as their declarations;
// a type that names no declarable base is reported.
void TestPlcopenBodies::exportFileDeclaredTypes()
{
    QTemporaryDir dir;
    auto info = std::make_shared<CustomImportExportInfo>();
    for (const auto& entry : {qMakePair(int(CustomAliasType), QStringLiteral("TYPE Speed : REAL := 2.0;\nEND_TYPE\n")),
                              qMakePair(int(CustomArrayType),
                                        QStringLiteral("TYPE Buffer : ARRAY[0..9] OF Speed;\nEND_TYPE\n"))}) {
        auto type = std::make_shared<CustomDataTypeList>();
        TypeDeclaration declaration;
        QVERIFY(TypeDeclaration::parse(entry.second, declaration));
        type->name = declaration.name;
        type->customDataType = entry.first;
        type->content = entry.second;
        info->addCustomDataType(type);
    }
    const QString path = dir.filePath(QStringLiteral("declared.export"));
    QVERIFY(XmlParser().save(path, info));
    XmlParser reader;
    auto back = std::make_shared<CustomImportExportInfo>();
    QVERIFY(reader.open(path));
    QVERIFY(reader.parse(back));
    QCOMPARE(back->customDataTypes.size(), size_t(2));
    for (size_t i = 0; i < 2; ++i) {
        QCOMPARE(back->customDataTypes.at(i)->name, info->customDataTypes.at(i)->name);
        QCOMPARE(back->customDataTypes.at(i)->customDataType, info->customDataTypes.at(i)->customDataType);
        QCOMPARE(back->customDataTypes.at(i)->content, info->customDataTypes.at(i)->content);
    }
    QCOMPARE(reader.importReport(), QString());

    const QString generic = writeFile(dir.filePath(QStringLiteral("generic.export")),
                                      "<ExportFile><dataTypes><dataType name=\"G\"><baseType><ANY_NUM/></baseType>"
                                      "</dataType><dataType name=\"S\"><baseType><INT/></baseType></dataType>"
                                      "<dataType name=\"Open\"><baseType><array><dimension lower=\"0\"/>"
                                      "<baseType><INT/></baseType></array></baseType></dataType>"
                                      "</dataTypes></ExportFile>");
    back = std::make_shared<CustomImportExportInfo>();
    QVERIFY(reader.open(generic));
    QVERIFY(reader.parse(back));
    QCOMPARE(back->customDataTypes.size(), size_t(1));
    QCOMPARE(back->customDataTypes.at(0)->name, QStringLiteral("S"));
    QCOMPARE(reader.importReportDetails().count(QStringLiteral("dataType (ANY_NUM)")), 1);
    QCOMPARE(reader.importReportDetails().count(QStringLiteral("dataType (array)")), 1);
}

void TestPlcopenBodies::protectedObjectsAreNotExported()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("secret.export"));
    auto info = std::make_shared<CustomImportExportInfo>();
    auto open = pou(QStringLiteral("Open"), ProgramPou, StLanguage);
    auto secret = pou(QStringLiteral("Secret"), ProgramPou, StLanguage);
    secret->stBody = QStringLiteral("recipe := 42;");
    secret->setEncrypt(true);
    info->addPou(open);
    info->addPou(secret);
    QVERIFY(!XmlParser().save(path, info));
    QVERIFY(!QFile::exists(path));

    auto types = std::make_shared<CustomImportExportInfo>();
    auto type = std::make_shared<CustomDataTypeList>();
    type->name = QStringLiteral("Hidden");
    type->setEncrypt(true);
    types->addCustomDataType(type);
    QVERIFY(!XmlParser().save(path, types));
    QVERIFY(!QFile::exists(path));
}

void TestPlcopenBodies::exportFileRefusals_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("project root") << QByteArray("<project><pous><pou name=\"A\"/></pous></project>");
    QTest::newRow("nothing inside") << QByteArray("<ExportFile><pous/><dataTypes/></ExportFile>");
    QTest::newRow("data type without base") << QByteArray("<ExportFile><dataTypes><dataType name=\"T\"/></dataTypes>"
                                                          "</ExportFile>");
    QTest::newRow("not well-formed") << QByteArray("<ExportFile><pous><pou name=\"A\">");
}

void TestPlcopenBodies::exportFileRefusals()
{
    QFETCH(QByteArray, xml);
    QTemporaryDir dir;
    XmlParser parser;
    QVERIFY(parser.open(writeFile(dir.filePath(QStringLiteral("x.export")), xml)));
    auto info = std::make_shared<CustomImportExportInfo>();
    QVERIFY(!parser.parse(info));

    // Writing an empty info creates no file.
    const QString path = dir.filePath(QStringLiteral("empty.export"));
    QVERIFY(!parser.save(path, std::make_shared<CustomImportExportInfo>()));
    QVERIFY(!parser.save(path, std::shared_ptr<CustomImportExportInfo>()));
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestPlcopenBodies)
#include "tst_plcopenbodies.moc"

// PLCopen XML bodies in Ladder Diagram and Function Block Diagram: the
// network comment and title, contacts, coils, blocks, input and output
// variables, written and read; FBD bodies of other tools are read by
// renumbering their elements network by network.

#include "parser/xmldom.h"
#include "parser/xmlparser.h"
#include "xmlbounds.h"

#include <atomic>
#include <functional>
#include <iterator>
#include <set>

namespace ZELStudio {

using namespace XmlDom;

namespace {

std::atomic<unsigned long long> g_commentCounter {100000000ULL};
std::atomic<unsigned long long> g_titleCounter {200000000ULL};

using Renumber = std::function<unsigned long long(unsigned long long)>;

unsigned long long sameId(unsigned long long id)
{
    return id;
}

QString idText(unsigned long long id)
{
    return QString::number(id);
}

// The formal parameter a connection from `id` carries: the first output
// pin of the block it comes from, when it is a block with output pins.
QString pinOf(const XmlParser::LDElements& elements, unsigned long long id)
{
    const auto it = elements.find(id);
    if (it == elements.end())
        return QString();
    const auto block = ldElementCast<BlockElement>(it->second);
    if (!block || block->outputVariables.empty())
        return QString();
    return block->outputVariables.front().formalParameter;
}

// "connectionPointIn" with one "connection" per id; with elements given,
// a connection from a block names the block's first output pin.
void appendConnectionsIn(QDomDocument& doc, QDomElement& parent, const LocalIdSet& ids,
                         const XmlParser::LDElements* elements)
{
    QDomElement point = append(doc, parent, QStringLiteral("connectionPointIn"));
    for (const unsigned long long id : ids) {
        QDomElement connection = append(doc, point, QStringLiteral("connection"));
        connection.setAttribute(QStringLiteral("refLocalId"), idText(id));
        if (!elements)
            continue;
        const QString pin = pinOf(*elements, id);
        if (!pin.isEmpty())
            connection.setAttribute(QStringLiteral("formalParameter"), pin);
    }
}

void setIfNotEmpty(QDomElement& element, const char* name, const QString& value)
{
    if (!value.isEmpty())
        element.setAttribute(QLatin1String(name), value);
}

QPoint readPosition(const XmlElement& element, const char* tag = "position")
{
    const XmlElement position = element.firstChildElement(QLatin1String(tag));
    return QPoint(toInt(position.attribute(QStringLiteral("x"))), toInt(position.attribute(QStringLiteral("y"))));
}

unsigned long long readLocalId(const XmlElement& element)
{
    return toULongLong(element.attribute(QStringLiteral("localId")));
}

// The refLocalId of every "connection" at any depth below element.
void readConnections(const XmlElement& element, LocalIdSet& ids, const Renumber& renumber)
{
    const QList<XmlElement> connections = XmlBounds::everyBelow(element, QStringLiteral("connection"));
    for (int i = 0; i < connections.size(); ++i)
        ids.insert(renumber(toULongLong(connections.at(i).attribute(QStringLiteral("refLocalId")))));
}

// The text of the last "xhtml" at any depth below element; without one,
// the formatted text in the XHTML namespace form of other tools.
bool lastXhtmlText(const XmlElement& element, QString& text)
{
    const QList<XmlElement> texts = XmlBounds::everyBelow(element, QStringLiteral("xhtml"));
    if (texts.isEmpty()) {
        bool found = false;
        const QString standard = formattedText(element, &found);
        if (found)
            text = standard;
        return found;
    }
    text = keptText(texts.at(texts.size() - 1));
    return true;
}

std::shared_ptr<LDElement> readContact(const XmlElement& element)
{
    auto contact = std::make_shared<ContactElement>();
    contact->negated = element.attribute(QStringLiteral("negated"));
    contact->edge = element.attribute(QStringLiteral("edge"));
    contact->localId = readLocalId(element);
    contact->variable = element.firstChildElement(QStringLiteral("variable")).text();
    contact->position = readPosition(element);
    readConnections(element, contact->refLocalIds, sameId);
    return contact;
}

std::shared_ptr<LDElement> readCoil(const XmlElement& element)
{
    auto coil = std::make_shared<CoilElement>();
    coil->negated = element.attribute(QStringLiteral("negated"));
    coil->storage = element.attribute(QStringLiteral("storage"));
    coil->localId = readLocalId(element);
    coil->variable = element.firstChildElement(QStringLiteral("variable")).text();
    coil->position = readPosition(element);
    readConnections(element, coil->refLocalIds, sameId);
    return coil;
}

std::shared_ptr<LDElement> readBlock(const XmlElement& element, const Renumber& renumber)
{
    auto block = std::make_shared<BlockElement>();
    block->typeName = element.attribute(QStringLiteral("typeName"));
    block->instanceName = element.attribute(QStringLiteral("instanceName"));
    block->localId = renumber(readLocalId(element));
    block->width = element.attribute(QStringLiteral("width"));
    block->height = element.attribute(QStringLiteral("height"));
    block->position = readPosition(element);

    const QList<XmlElement> inputs = XmlBounds::everyBelow(element.firstChildElement(QStringLiteral("inputVariables")), QStringLiteral("variable"));
    for (int i = 0; i < inputs.size(); ++i) {
        const XmlElement input = inputs.at(i);
        BlockInputVariable pin;
        pin.formalParameter = input.attribute(QStringLiteral("formalParameter"));
        pin.negated = input.attribute(QStringLiteral("negated"));
        pin.edge = input.attribute(QStringLiteral("edge"));
        readConnections(input, pin.refLocalIds, renumber);
        block->inputVariables.push_back(pin);
    }
    const QList<XmlElement> outputs = XmlBounds::everyBelow(element.firstChildElement(QStringLiteral("outputVariables")), QStringLiteral("variable"));
    for (int i = 0; i < outputs.size(); ++i) {
        const XmlElement output = outputs.at(i);
        BlockOutputVariable pin;
        pin.formalParameter = output.attribute(QStringLiteral("formalParameter"));
        pin.negated = output.attribute(QStringLiteral("negated"));
        pin.storage = output.attribute(QStringLiteral("storage"));
        pin.expression = firstDescendantText(output, QStringLiteral("expression"));
        block->outputVariables.push_back(pin);
    }
    const XmlElement addData = element.firstChildElement(QStringLiteral("addData"));
    if (!addData.isNull()) {
        block->callType = firstDescendantText(addData, QStringLiteral("CallType"));
        block->stCode = firstDescendantText(addData, QStringLiteral("STCode"));
    }
    return block;
}

std::shared_ptr<LDElement> readInVariable(const XmlElement& element, const Renumber& renumber)
{
    auto variable = std::make_shared<InputVariableElement>();
    variable->negated = element.attribute(QStringLiteral("negated"));
    variable->edge = element.attribute(QStringLiteral("edge"));
    variable->localId = renumber(readLocalId(element));
    variable->expression = element.firstChildElement(QStringLiteral("expression")).text();
    variable->position = readPosition(element);
    return variable;
}

std::shared_ptr<LDElement> readOutVariable(const XmlElement& element, const Renumber& renumber)
{
    auto variable = std::make_shared<OutputVariableElement>();
    variable->negated = element.attribute(QStringLiteral("negated"));
    variable->storage = element.attribute(QStringLiteral("storage"));
    variable->localId = renumber(readLocalId(element));
    variable->expression = element.firstChildElement(QStringLiteral("expression")).text();
    variable->position = readPosition(element);
    readConnections(element, variable->refLocalIds, renumber);
    return variable;
}

void addToNetwork(LDParagraph& network, std::shared_ptr<LDElement> element)
{
    if (!element)
        return;
    element->kind = element->classKind();
    network.addElement(element->localId, element);
}

} // namespace

unsigned long long XmlParser::nextCommentId()
{
    return ++g_commentCounter;
}

unsigned long long XmlParser::nextTitleId()
{
    return ++g_titleCounter;
}

// ---------------------------------------------------------------- writers

void XmlParser::saveLDLeftPowerRail(QDomDocument& doc, QDomElement& parent)
{
    QDomElement rail = append(doc, parent, QStringLiteral("leftPowerRail"));
    rail.setAttribute(QStringLiteral("localId"), QStringLiteral("0"));
    appendPosition(doc, rail, QStringLiteral("position"), 0, 0);
    QDomElement out = append(doc, rail, QStringLiteral("connectionPointOut"));
    out.setAttribute(QStringLiteral("formalParameter"), QStringLiteral("none"));
}

void XmlParser::saveLDParagraphComment(QDomDocument& doc, QDomElement& parent, std::shared_ptr<LDParagraph> network)
{
    if (!network)
        return;
    CommentElement& comment = network->comment;
    comment.text = unixLines(comment.text);
    QDomElement element = append(doc, parent, QStringLiteral("comment"));
    element.setAttribute(QStringLiteral("localId"), idText(m_documentIds ? ++m_documentIds->first : nextCommentId()));
    element.setAttribute(QStringLiteral("width"), QString::number(comment.width));
    element.setAttribute(QStringLiteral("height"), QString::number(comment.height));
    appendPosition(doc, element, QStringLiteral("position"), comment.position.x(), comment.position.y());
    QDomElement content = append(doc, element, QStringLiteral("content"));
    appendXhtml(doc, content, comment.text);
}

void XmlParser::saveLDParagraphTitle(QDomDocument& doc, QDomElement& parent, std::shared_ptr<LDParagraph> network)
{
    if (!network)
        return;
    TitleElement& title = network->title;
    title.text = unixLines(title.text);
    QDomElement element = append(doc, parent, QStringLiteral("vendorElement"));
    element.setAttribute(QStringLiteral("localId"), idText(m_documentIds ? ++m_documentIds->second : nextTitleId()));
    appendPosition(doc, element, QStringLiteral("position"), title.position.x(), title.position.y());
    QDomElement alternative = append(doc, element, QStringLiteral("alternativeText"));
    appendXhtml(doc, alternative, title.text);
    QDomElement addData = append(doc, element, QStringLiteral("addData"));
    QDomElement data = append(doc, addData, QStringLiteral("data"));
    data.setAttribute(QStringLiteral("name"), extensionUri(QStringLiteral("fbdelementtype")));
    data.setAttribute(QStringLiteral("handleUnknown"), QStringLiteral("implementation"));
    appendText(doc, data, QStringLiteral("ElementType"), QStringLiteral("networktitle"));
}

void XmlParser::saveLDContactElement(QDomDocument& doc, QDomElement& parent, std::shared_ptr<ContactElement> contact)
{
    if (!contact)
        return;
    QDomElement element = append(doc, parent, QStringLiteral("contact"));
    // An empty modifier is no valid value; it is left out and reads back
    // empty.
    setIfNotEmpty(element, "edge", contact->edge);
    setIfNotEmpty(element, "negated", contact->negated);
    element.setAttribute(QStringLiteral("localId"), idText(contact->localId));
    appendPosition(doc, element, QStringLiteral("position"), contact->position.x(), contact->position.y());
    appendConnectionsIn(doc, element, contact->refLocalIds, nullptr);
    append(doc, element, QStringLiteral("connectionPointOut"));
    appendText(doc, element, QStringLiteral("variable"), contact->variable);
}

void XmlParser::saveLDCoilElement(QDomDocument& doc, QDomElement& parent, std::shared_ptr<CoilElement> coil,
                                  const LDElements& elements)
{
    if (!coil)
        return;
    QDomElement element = append(doc, parent, QStringLiteral("coil"));
    setIfNotEmpty(element, "storage", coil->storage);
    setIfNotEmpty(element, "negated", coil->negated);
    element.setAttribute(QStringLiteral("localId"), idText(coil->localId));
    appendPosition(doc, element, QStringLiteral("position"), coil->position.x(), coil->position.y());
    appendConnectionsIn(doc, element, coil->refLocalIds, &elements);
    append(doc, element, QStringLiteral("connectionPointOut"));
    appendText(doc, element, QStringLiteral("variable"), coil->variable);
}

void XmlParser::saveLDInputVariablelement(QDomDocument& doc, QDomElement& parent,
                                          std::shared_ptr<InputVariableElement> inputVariable)
{
    if (!inputVariable)
        return;
    QDomElement element = append(doc, parent, QStringLiteral("inVariable"));
    element.setAttribute(QStringLiteral("localId"), idText(inputVariable->localId));
    setIfNotEmpty(element, "edge", inputVariable->edge);
    setIfNotEmpty(element, "negated", inputVariable->negated);
    appendPosition(doc, element, QStringLiteral("position"), inputVariable->position.x(), inputVariable->position.y());
    append(doc, element, QStringLiteral("connectionPointOut"));
    appendText(doc, element, QStringLiteral("expression"), inputVariable->expression);
}

void XmlParser::saveOutputVariablelement(QDomDocument& doc, QDomElement& parent,
                                         std::shared_ptr<OutputVariableElement> outputVariable,
                                         const LDElements& elements)
{
    if (!outputVariable)
        return;
    QDomElement element = append(doc, parent, QStringLiteral("outVariable"));
    element.setAttribute(QStringLiteral("localId"), idText(outputVariable->localId));
    setIfNotEmpty(element, "storage", outputVariable->storage);
    setIfNotEmpty(element, "negated", outputVariable->negated);
    appendPosition(doc, element, QStringLiteral("position"), outputVariable->position.x(),
                   outputVariable->position.y());
    appendConnectionsIn(doc, element, outputVariable->refLocalIds, &elements);
    appendText(doc, element, QStringLiteral("expression"), outputVariable->expression);
}

void XmlParser::saveLDBlockElement(QDomDocument& doc, QDomElement& parent, std::shared_ptr<BlockElement> block,
                                   const LDElements& elements)
{
    if (!block)
        return;
    QDomElement element = append(doc, parent, QStringLiteral("block"));
    element.setAttribute(QStringLiteral("localId"), idText(block->localId));
    element.setAttribute(QStringLiteral("typeName"), block->typeName);
    setIfNotEmpty(element, "instanceName", block->instanceName);
    if (!block->width.isEmpty() && !block->height.isEmpty()) {
        element.setAttribute(QStringLiteral("width"), block->width);
        element.setAttribute(QStringLiteral("height"), block->height);
    }
    appendPosition(doc, element, QStringLiteral("position"), block->position.x(), block->position.y());

    QDomElement inputs = append(doc, element, QStringLiteral("inputVariables"));
    for (const BlockInputVariable& pin : block->inputVariables) {
        QDomElement variable = append(doc, inputs, QStringLiteral("variable"));
        variable.setAttribute(QStringLiteral("formalParameter"), pin.formalParameter);
        setIfNotEmpty(variable, "edge", pin.edge);
        setIfNotEmpty(variable, "negated", pin.negated);
        appendConnectionsIn(doc, variable, pin.refLocalIds, &elements);
    }
    append(doc, element, QStringLiteral("inOutVariables"));
    QDomElement outputs = append(doc, element, QStringLiteral("outputVariables"));
    for (const BlockOutputVariable& pin : block->outputVariables) {
        QDomElement variable = append(doc, outputs, QStringLiteral("variable"));
        variable.setAttribute(QStringLiteral("formalParameter"), pin.formalParameter);
        setIfNotEmpty(variable, "storage", pin.storage);
        setIfNotEmpty(variable, "negated", pin.negated);
        QDomElement out = append(doc, variable, QStringLiteral("connectionPointOut"));
        if (!pin.expression.isEmpty())
            appendText(doc, out, QStringLiteral("expression"), pin.expression);
    }

    QDomElement addData = append(doc, element, QStringLiteral("addData"));
    QDomElement callType = append(doc, addData, QStringLiteral("data"));
    callType.setAttribute(QStringLiteral("name"), extensionUri(QStringLiteral("fbdcalltype")));
    callType.setAttribute(QStringLiteral("handleUnknown"), QStringLiteral("implementation"));
    appendText(doc, callType, QStringLiteral("CallType"), block->callType);
    if (!block->stCode.isEmpty()) {
        QDomElement stCode = append(doc, addData, QStringLiteral("data"));
        stCode.setAttribute(QStringLiteral("name"), extensionUri(QStringLiteral("stcode")));
        stCode.setAttribute(QStringLiteral("handleUnknown"), QStringLiteral("implementation"));
        appendText(doc, stCode, QStringLiteral("STCode"), unixLines(block->stCode));
    }
}

void XmlParser::saveLDBody(QDomDocument& doc, QDomElement& body, const LDGraphic& graphic)
{
    QDomElement ld = append(doc, body, QStringLiteral("LD"));
    if (!graphic.paragraphs.empty())
        saveLDLeftPowerRail(doc, ld);
    for (const auto& network : graphic.paragraphs) {
        if (!network)
            continue;
        saveLDParagraphComment(doc, ld, network);
        saveLDParagraphTitle(doc, ld, network);
        for (const auto& entry : network->elements) {
            const auto& element = entry.second;
            if (auto contact = ldElementCast<ContactElement>(element))
                saveLDContactElement(doc, ld, contact);
            else if (auto coil = ldElementCast<CoilElement>(element))
                saveLDCoilElement(doc, ld, coil, network->elements);
            else if (auto block = ldElementCast<BlockElement>(element))
                saveLDBlockElement(doc, ld, block, network->elements);
            else if (auto input = ldElementCast<InputVariableElement>(element))
                saveLDInputVariablelement(doc, ld, input);
        }
    }
}

void XmlParser::saveFBDBody(QDomDocument& doc, QDomElement& body, const LDGraphic& graphic)
{
    QDomElement fbd = append(doc, body, QStringLiteral("FBD"));
    for (const auto& network : graphic.paragraphs) {
        if (!network)
            continue;
        saveLDParagraphComment(doc, fbd, network);
        saveLDParagraphTitle(doc, fbd, network);
        for (const auto& entry : network->elements) {
            const auto& element = entry.second;
            if (auto block = ldElementCast<BlockElement>(element))
                saveLDBlockElement(doc, fbd, block, network->elements);
            else if (auto input = ldElementCast<InputVariableElement>(element))
                saveLDInputVariablelement(doc, fbd, input);
            else if (auto output = ldElementCast<OutputVariableElement>(element))
                saveOutputVariablelement(doc, fbd, output, network->elements);
        }
    }
}

// ---------------------------------------------------------------- readers

bool XmlParser::parseLDElement(const XmlElement& element, std::shared_ptr<LDParagraph> network)
{
    if (!network)
        return false;
    const QString tag = element.tagName();
    if (tag == QLatin1String("contact")) {
        addToNetwork(*network, readContact(element));
    } else if (tag == QLatin1String("coil")) {
        addToNetwork(*network, readCoil(element));
    } else if (tag == QLatin1String("block")) {
        reportInOutPins(element);
        addToNetwork(*network, readBlock(element, sameId));
    } else if (tag == QLatin1String("inVariable")) {
        addToNetwork(*network, readInVariable(element, sameId));
    } else if (tag == QLatin1String("comment")) {
        network->comment.height = toInt(element.attribute(QStringLiteral("height")));
        network->comment.width = toInt(element.attribute(QStringLiteral("width")));
        if (!element.firstChildElement(QStringLiteral("position")).isNull())
            network->comment.position = readPosition(element);
        lastXhtmlText(element, network->comment.text);
    } else if (tag == QLatin1String("vendorElement")) {
        if (!element.firstChildElement(QStringLiteral("position")).isNull())
            network->title.position = readPosition(element);
        lastXhtmlText(element, network->title.text);
    } else if (tag != QLatin1String("leftPowerRail") && tag != QLatin1String("rightPowerRail")) {
        // Rails are implied by the networks; anything else (an output
        // variable in a ladder network included) is lost here.
        m_report.countElement(tag, element);
    }
    return true;
}

void XmlParser::reportInOutPins(const XmlElement& block)
{
    // A block holds input and output pins only.
    const XmlElement inOuts = block.firstChildElement(QStringLiteral("inOutVariables"));
    for (XmlElement pin = inOuts.firstChildElement(QStringLiteral("variable")); !pin.isNull();
         pin = pin.nextSiblingElement(QStringLiteral("variable")))
        m_report.countElement(QStringLiteral("block inOut pin"), pin);
}

std::shared_ptr<LDParagraph> XmlParser::currentNetwork(LDGraphic& graphic, const XmlElement& element)
{
    // A network starts at each comment; elements before the first one
    // (bodies of other tools often have no comment at all) open a first
    // network without comment.
    if (element.tagName() == QLatin1String("comment") || graphic.paragraphs.empty())
        graphic.addParagraph(std::make_shared<LDParagraph>());
    return graphic.paragraphs.back();
}

void XmlParser::readLdBody(const XmlElement& ldElement, LDGraphic& graphic)
{
    const size_t firstNew = graphic.paragraphs.size();
    std::set<unsigned long long> rails;
    for (XmlElement child = ldElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("leftPowerRail")) {
            rails.insert(readLocalId(child));
            continue;
        }
        if (tag == QLatin1String("rightPowerRail"))
            continue;
        parseLDElement(child, currentNetwork(graphic, child));
    }
    // The networks' left rail has id 0; other tools number it like any
    // element, and what hangs on it must hang on the rail here too.
    rails.erase(0);
    if (rails.empty())
        return;
    auto toRail = [&rails](LocalIdSet& ids) {
        LocalIdSet mapped;
        for (const unsigned long long id : ids)
            mapped.insert(rails.count(id) ? 0 : id);
        ids = mapped;
    };
    for (auto network = std::next(graphic.paragraphs.begin(), long(firstNew)); network != graphic.paragraphs.end();
         ++network) {
        for (auto& entry : (*network)->elements) {
            if (auto contact = ldElementCast<ContactElement>(entry.second))
                toRail(contact->refLocalIds);
            else if (auto coil = ldElementCast<CoilElement>(entry.second))
                toRail(coil->refLocalIds);
            else if (auto block = ldElementCast<BlockElement>(entry.second))
                for (auto& pin : block->inputVariables)
                    toRail(pin.refLocalIds);
        }
    }
}

bool XmlParser::parseProgramLD(const XmlElement& ldElement, std::shared_ptr<Pou> pou)
{
    if (pou)
        readLdBody(ldElement, pou->ldBody);
    return true;
}

bool XmlParser::parseExtraLD(const XmlElement& ldElement, std::shared_ptr<ExtraPou> extraPou)
{
    if (extraPou)
        readLdBody(ldElement, extraPou->ladderNetwork);
    return true;
}

bool XmlParser::parseFBDElement(const XmlElement& element, std::shared_ptr<LDParagraph> network)
{
    if (!network)
        return false;
    if (element.tagName() == QLatin1String("outVariable")) {
        addToNetwork(*network, readOutVariable(element, sameId));
        return true;
    }
    return parseLDElement(element, network);
}

bool XmlParser::parseFBDElement(const XmlElement& element, std::shared_ptr<LDParagraph> network, RenumberMap& map,
                                unsigned long long& counter)
{
    if (!network)
        return false;
    const Renumber renumber = [&map, &counter](unsigned long long id) {
        changeRefID(map, id, counter);
        return id;
    };
    const QString tag = element.tagName();
    if (tag == QLatin1String("outVariable"))
        addToNetwork(*network, readOutVariable(element, renumber));
    else if (tag == QLatin1String("inVariable"))
        addToNetwork(*network, readInVariable(element, renumber));
    else if (tag == QLatin1String("block")) {
        reportInOutPins(element);
        addToNetwork(*network, readBlock(element, renumber));
    }
    else
        return parseLDElement(element, network);
    return true;
}

void XmlParser::changeRefID(RenumberMap& map, unsigned long long& id, unsigned long long& counter)
{
    const auto it = map.find(id);
    if (it != map.end()) {
        id = it->second;
        return;
    }
    map[id] = counter;
    id = counter;
    ++counter;
}

void XmlParser::appendFbdNetworkByComment(const XmlElement& fbdElement, LDGraphic& graphic)
{
    for (XmlElement child = fbdElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        parseFBDElement(child, currentNetwork(graphic, child));
}

void XmlParser::appendFbdNetworkRenumbered(const XmlElement& fbdElement, LDGraphic& graphic, unsigned long long base)
{
    RenumberMap map;
    unsigned long long counter = 0;
    bool havePrevious = false;
    unsigned long long previous = 0;
    for (XmlElement child = fbdElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const unsigned long long localId = readLocalId(child);
        if (localId == base && child.tagName() == QLatin1String("vendorElement"))
            continue;
        const unsigned long long network = localId / base;
        if (!havePrevious || network != previous) {
            graphic.addParagraph(std::make_shared<LDParagraph>());
            map.clear();
            counter += 2;
        }
        parseFBDElement(child, graphic.paragraphs.back(), map, counter);
        previous = network;
        havePrevious = true;
    }
}

void XmlParser::readFbdBody(const XmlElement& fbdElement, LDGraphic& graphic, unsigned long long base)
{
    // Bodies numbered per network by large ids are renumbered. This
    // program writes every network with a leading comment whose id lies
    // below the POU base; in action and transition bodies that id is still
    // above the action base, so such a body is read network by comment
    // too, as it was written.
    const XmlElement first = fbdElement.firstChildElement();
    const unsigned long long firstId = first.isNull() ? 0 : readLocalId(first);
    const bool ownNetworks = first.tagName() == QLatin1String("comment") && firstId < PouNetworkBase;
    if (!first.isNull() && !ownNetworks && firstId > base - 1)
        appendFbdNetworkRenumbered(fbdElement, graphic, base);
    else
        appendFbdNetworkByComment(fbdElement, graphic);
}

bool XmlParser::parseProgramFBD(const XmlElement& fbdElement, std::shared_ptr<Pou> pou)
{
    if (pou)
        readFbdBody(fbdElement, pou->fbdBody, PouNetworkBase);
    return true;
}

bool XmlParser::parseExtraFBD(const XmlElement& fbdElement, std::shared_ptr<ExtraPou> extraPou)
{
    if (extraPou)
        readFbdBody(fbdElement, extraPou->fbdNetwork, ExtraNetworkBase);
    return true;
}

} // namespace ZELStudio

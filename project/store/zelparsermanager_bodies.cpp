// The store's POU bodies: LD and FBD networks with their elements, the
// inline ST code of blocks, the SFC element map, SFC actions and
// transitions, and ST texts.

#include "store/storelookup.h"
#include "store/zelparsermanager.h"

#include "configuration.h"
#include "modelcontainer.h"

namespace ZELStudio {

namespace {

std::shared_ptr<ExtraPou> extraOf(const ExtraPous& bodies, const QString& name)
{
    return StoreLookup::byName(bodies.extraPous, name);
}

// Removes and returns the first body of that name (letter case ignored).
std::shared_ptr<ExtraPou> takeExtra(ExtraPous& bodies, const QString& name)
{
    auto body = extraOf(bodies, name);
    StoreLookup::removeObject(bodies.extraPous, body);
    return body;
}

std::shared_ptr<ExtraPou> exactExtraOf(const ExtraPous& bodies, const QString& name)
{
    for (const auto& body : bodies.extraPous) {
        if (body && body->name == name)
            return body;
    }
    return nullptr;
}

std::shared_ptr<BlockElement> blockOf(const std::shared_ptr<LDElement>& element)
{
    if (!element || element->kind != BlockKind)
        return nullptr;
    return ldElementCast<BlockElement>(element);
}

} // namespace

// The network list of the addressed body: the POU's own for an empty
// action/transition name, that action's or transition's otherwise; FBD
// bodies keep their networks in the FBD list, every other language in
// the LD list. Null when the POU or the body is missing.
static LDGraphic* networksOf(const ZELParserManager& store, const QString& deviceName, const QString& pouName,
                             const QString& extraName)
{
    const auto pou = store.getPou(deviceName, pouName);
    if (!pou)
        return nullptr;
    if (extraName.isEmpty())
        return pou->language == FbdLanguage ? &pou->fbdBody : &pou->ldBody;
    const auto extra = store.getExtraPou(deviceName, pouName, extraName);
    if (!extra)
        return nullptr;
    return extra->language == FbdLanguage ? &extra->fbdNetwork : &extra->ladderNetwork;
}

static std::shared_ptr<LDParagraph> networkOf(const ZELParserManager& store, const QString& deviceName,
                                              const QString& pouName, int section, const QString& extraName)
{
    const LDGraphic* networks = networksOf(store, deviceName, pouName, extraName);
    return networks ? networks->getParagraph(section) : nullptr;
}

// ---------------------------------------------------- actions and transitions

std::shared_ptr<ExtraPou> ZELParserManager::getExtraPou(const QString& deviceName, const QString& pouName,
                                                        const QString& extraName) const
{
    return getExtraPou(getDevice(deviceName), pouName, extraName);
}

std::shared_ptr<ExtraPou> ZELParserManager::getExtraPou(std::shared_ptr<Configuration> device,
                                                        const QString& pouName, const QString& extraName) const
{
    const auto pou = getPou(device, pouName);
    if (!pou)
        return nullptr;
    if (auto action = extraOf(pou->actions, extraName))
        return action;
    return extraOf(pou->transitions, extraName);
}

bool ZELParserManager::addSfcAction(const QString& deviceName, const QString& pouName,
                                    std::shared_ptr<ExtraPou> action)
{
    return insertSfcAction(-1, deviceName, pouName, std::move(action));
}

bool ZELParserManager::insertSfcAction(int index, const QString& deviceName, const QString& pouName,
                                       std::shared_ptr<ExtraPou> action)
{
    const auto pou = getPou(deviceName, pouName);
    if (!pou || !action)
        return false;
    ModelContainer::insertAt(pou->actions.extraPous, index, std::move(action));
    return true;
}

std::shared_ptr<ExtraPou> ZELParserManager::takeSfcAction(const QString& deviceName, const QString& pouName,
                                                          const QString& name)
{
    const auto pou = getPou(deviceName, pouName);
    return pou ? takeExtra(pou->actions, name) : nullptr;
}

bool ZELParserManager::deleteSfcAction(const QString& deviceName, const QString& pouName, const QString& name)
{
    const auto pou = getPou(deviceName, pouName);
    if (!pou)
        return false;
    takeExtra(pou->actions, name);
    return true;
}

bool ZELParserManager::addSfcTranslate(const QString& deviceName, const QString& pouName,
                                       std::shared_ptr<ExtraPou> transition)
{
    return insertSfcTranslate(-1, deviceName, pouName, std::move(transition));
}

bool ZELParserManager::insertSfcTranslate(int index, const QString& deviceName, const QString& pouName,
                                          std::shared_ptr<ExtraPou> transition)
{
    const auto pou = getPou(deviceName, pouName);
    if (!pou || !transition)
        return false;
    ModelContainer::insertAt(pou->transitions.extraPous, index, std::move(transition));
    return true;
}

std::shared_ptr<ExtraPou> ZELParserManager::takeSfcTranslate(const QString& deviceName, const QString& pouName,
                                                             const QString& name)
{
    const auto pou = getPou(deviceName, pouName);
    return pou ? takeExtra(pou->transitions, name) : nullptr;
}

bool ZELParserManager::deleteSfcTranslate(const QString& deviceName, const QString& pouName, const QString& name)
{
    const auto pou = getPou(deviceName, pouName);
    if (!pou)
        return false;
    takeExtra(pou->transitions, name);
    return true;
}

// ------------------------------------------------------------------ networks

std::shared_ptr<LDParagraph> ZELParserManager::getParagraphByLD(const QString& deviceName, const QString& pouName,
                                                                int section, const QString& extraName) const
{
    return networkOf(*this, deviceName, pouName, section, extraName);
}

std::vector<std::shared_ptr<LDParagraph>> ZELParserManager::getAllParagraphByLD(const QString& deviceName,
                                                                                const QString& pouName,
                                                                                const QString& extraName) const
{
    const LDGraphic* networks = networksOf(*this, deviceName, pouName, extraName);
    if (!networks)
        return {};
    return std::vector<std::shared_ptr<LDParagraph>>(networks->paragraphs.begin(), networks->paragraphs.end());
}

bool ZELParserManager::addParagraphByLD(const QString& deviceName, const QString& pouName,
                                        std::shared_ptr<LDParagraph> network, const QString& extraName)
{
    return insertParagraphByLD(-1, deviceName, pouName, std::move(network), extraName);
}

bool ZELParserManager::insertParagraphByLD(int section, const QString& deviceName, const QString& pouName,
                                           std::shared_ptr<LDParagraph> network, const QString& extraName)
{
    LDGraphic* networks = networksOf(*this, deviceName, pouName, extraName);
    if (!networks || !network)
        return false;
    networks->insertParagraph(section, std::move(network));
    return true;
}

std::shared_ptr<LDParagraph> ZELParserManager::takeParagraphByLD(const QString& deviceName, const QString& pouName,
                                                                 int section, const QString& extraName)
{
    LDGraphic* networks = networksOf(*this, deviceName, pouName, extraName);
    if (!networks)
        return nullptr;
    auto network = networks->getParagraph(section);
    if (network)
        networks->deleteParagraph(section);
    return network;
}

bool ZELParserManager::deleteParagraphByLD(const QString& deviceName, const QString& pouName, int section,
                                           const QString& extraName)
{
    LDGraphic* networks = networksOf(*this, deviceName, pouName, extraName);
    return networks && networks->deleteParagraph(section);
}

// ------------------------------------------------------------------ elements

bool ZELParserManager::addElementByLD(const QString& deviceName, const QString& pouName, int section,
                                      std::shared_ptr<LDElement> element, const QString& extraName)
{
    const auto network = networkOf(*this, deviceName, pouName, section, extraName);
    if (!network || !element)
        return false;
    const auto id = element->localId;
    return network->addElement(id, std::move(element));
}

std::shared_ptr<LDElement> ZELParserManager::getElementByLD(const QString& deviceName, const QString& pouName,
                                                            int section, unsigned long long id,
                                                            const QString& extraName) const
{
    const auto network = networkOf(*this, deviceName, pouName, section, extraName);
    return network ? network->getElement(id) : nullptr;
}

std::shared_ptr<LDElement> ZELParserManager::takeElementByLD(const QString& deviceName, const QString& pouName,
                                                             int section, unsigned long long id,
                                                             const QString& extraName)
{
    const auto network = networkOf(*this, deviceName, pouName, section, extraName);
    if (!network)
        return nullptr;
    auto element = network->getElement(id);
    if (element)
        network->deleteElement(id);
    return element;
}

bool ZELParserManager::deleteElementByLD(const QString& deviceName, const QString& pouName, int section,
                                         unsigned long long id, const QString& extraName)
{
    const auto network = networkOf(*this, deviceName, pouName, section, extraName);
    return network && network->deleteElement(id);
}

QString ZELParserManager::getSTCodeForLDElement(const QString& deviceName, const QString& pouName,
                                                const QString& extraName, int section, unsigned long long id) const
{
    const auto block = blockOf(getElementByLD(deviceName, pouName, section, id, extraName));
    return block ? block->stCode : QString();
}

bool ZELParserManager::modifySTCodeForLDElement(const QString& deviceName, const QString& pouName,
                                                const QString& extraName, int section, unsigned long long id,
                                                const QString& stCode)
{
    const auto block = blockOf(getElementByLD(deviceName, pouName, section, id, extraName));
    if (!block)
        return false;
    block->stCode = stCode;
    return true;
}

bool ZELParserManager::modifySTCodeRegionSizeForLDElement(const QString& deviceName, const QString& pouName,
                                                          const QString& extraName, int section,
                                                          unsigned long long id, int width, int height)
{
    const auto block = blockOf(getElementByLD(deviceName, pouName, section, id, extraName));
    if (!block)
        return false;
    block->width = QString::number(width);
    block->height = QString::number(height);
    return true;
}

// -------------------------------------------------------------- SFC elements

std::shared_ptr<SFCElementMap> ZELParserManager::getElementMapBySFC(const QString& deviceName,
                                                                    const QString& pouName) const
{
    const auto pou = getPou(deviceName, pouName);
    return pou ? pou->sfcChart : nullptr;
}

std::shared_ptr<SFCElement> ZELParserManager::getElementBySFC(const QString& deviceName, const QString& pouName,
                                                              unsigned long long id) const
{
    const auto chart = getElementMapBySFC(deviceName, pouName);
    return chart ? chart->getElement(id) : nullptr;
}

bool ZELParserManager::addElementBySFC(const QString& deviceName, const QString& pouName, unsigned long long id,
                                       std::shared_ptr<SFCElement> element)
{
    const auto chart = getElementMapBySFC(deviceName, pouName);
    return chart && element && chart->addElement(id, std::move(element));
}

std::shared_ptr<SFCElement> ZELParserManager::takeElementBySFC(const QString& deviceName, const QString& pouName,
                                                               unsigned long long id)
{
    const auto chart = getElementMapBySFC(deviceName, pouName);
    if (!chart)
        return nullptr;
    auto element = chart->getElement(id);
    if (element)
        chart->deleteElement(id);
    return element;
}

bool ZELParserManager::deleteElementBySFC(const QString& deviceName, const QString& pouName, unsigned long long id)
{
    const auto chart = getElementMapBySFC(deviceName, pouName);
    return chart && chart->deleteElement(id);
}

// ---------------------------------------------------------------- ST texts

bool ZELParserManager::modifySTProgram(const QString& deviceName, const QString& pouName, const QString& stText)
{
    const auto pou = getPou(deviceName, pouName);
    if (!pou)
        return false;
    pou->stBody = stText;
    return true;
}

bool ZELParserManager::modifyExtraSTProgram(const QString& deviceName, const QString& pouName,
                                            const QString& extraName, const QString& stText)
{
    const auto pou = getPou(deviceName, pouName);
    if (!pou)
        return false;
    auto body = exactExtraOf(pou->actions, extraName);
    if (!body)
        body = exactExtraOf(pou->transitions, extraName);
    if (!body)
        return false;
    body->bodyText = stText;
    return true;
}

} // namespace ZELStudio

#include "ethercatxmlparser.h"

#include "xmlbounds.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace ESIParser {

using Element = XmlTree::Element;

namespace {

const QString kDefaultLanguage = QStringLiteral("1033");

// The first direct child element of exactly that tag.
Element firstChild(const Element& element, const QString& tag)
{
    return element.firstChildElement(tag);
}

QString firstChildText(const Element& element, const QString& tag)
{
    return element.firstChildElement(tag).text();
}

// Every direct child element whose tag equals tag, letter case ignored.
QList<Element> eachChild(const Element& element, const QString& tag)
{
    QList<Element> result;
    for (Element child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName().compare(tag, Qt::CaseInsensitive) == 0)
            result.append(child);
    }
    return result;
}

using XmlBounds::everyBelow;

// The dictionary's data types by name (letter case ignored), built once
// per dictionary: the first of each name, and the first structured one.
class DataTypeIndex
{
public:
    explicit DataTypeIndex(const Dictionary& dictionary)
    {
        for (const DataType& dataType : dictionary.dataTypes) {
            const QString key = dataType.name.toCaseFolded();
            if (!m_named.contains(key))
                m_named.insert(key, &dataType);
            if (dataType.isStructured() && !m_structured.contains(key))
                m_structured.insert(key, &dataType);
        }
    }

    const DataType* named(const QString& name) const { return m_named.value(name.toCaseFolded()); }
    const DataType* structured(const QString& name) const { return m_structured.value(name.toCaseFolded()); }

private:
    QHash<QString, const DataType*> m_named;
    QHash<QString, const DataType*> m_structured;
};

// Fills object.subObjects from the indexed data types.
void expandWith(const DataTypeIndex& types, Object& object);

QString languageOf(const Element& nameElement)
{
    const QString lcId = nameElement.attribute(QStringLiteral("LcId"));
    return lcId.isEmpty() ? kDefaultLanguage : lcId;
}

// Decimal reading used by the slot count and the data-type expansion:
// text that is no number counts as 0.
qint64 decimalOf(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// The Flags child of element, when there is one, into flags.
void readFlags(const Element& element, bool withCategory, Flags& flags)
{
    const Element flagsElement = firstChild(element, QStringLiteral("Flags"));
    if (flagsElement.isNull())
        return;
    Flags read;
    read.access = firstChildText(flagsElement, QStringLiteral("Access"));
    if (withCategory)
        read.category = firstChildText(flagsElement, QStringLiteral("Category"));
    read.pdoMapping = firstChildText(flagsElement, QStringLiteral("PdoMapping"));
    flags = read;
}

} // namespace

EtherCatXmlParser::EtherCatXmlParser()
    : m_document(std::make_shared<XmlTree>())
{
}

EtherCatXmlParser::~EtherCatXmlParser() = default;

bool EtherCatXmlParser::open(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read without DOM nodes; damaged XML, and nesting deeper than any real
    // file needs, leave the tree empty.
    auto document = std::make_shared<XmlTree>();
    document->load(file.readAll());
    file.close();
    m_document = document;
    return true;
}

bool EtherCatXmlParser::parse(std::shared_ptr<EtherCATInfo> info)
{
    if (!info || !m_document)
        return false;
    const Element root = m_document->root();
    if (root.isNull() || root.tagName().toLower() != QLatin1String("ethercatinfo"))
        return false;
    EtherCATInfo read = *info;
    m_objectCount = 0;
    parseVendor(root, read);
    parserDescriptions(root, read);
    if (m_objectCount > MaxObjectsPerFile)
        return false;
    *info = std::move(read);
    return true;
}

void EtherCatXmlParser::parseVendor(const Element& root, EtherCATInfo& info)
{
    const Element element = firstChild(root, QStringLiteral("Vendor"));
    if (element.isNull())
        return;
    Vendor vendor;
    vendor.id = firstChildText(element, QStringLiteral("Id"));
    for (const Element& name : eachChild(element, QStringLiteral("Name"))) {
        const QString key = languageOf(name);
        vendor.names.insert(key, name.text());
        if (key == kDefaultLanguage)
            vendor.name = name.text();
    }
    vendor.imageData16x14 = firstChildText(element, QStringLiteral("ImageData16x14"));
    info.vendor = vendor;
}

void EtherCatXmlParser::parserDescriptions(const Element& root, EtherCATInfo& info)
{
    const Element element = firstChild(root, QStringLiteral("Descriptions"));
    if (element.isNull())
        return;
    Descriptions descriptions;
    parserGroups(element, descriptions);
    parserDevices(element, descriptions);
    parserModules(element, descriptions);
    info.descriptions.groups = descriptions.groups;
    info.descriptions.devices = descriptions.devices;
    info.descriptions.modules = descriptions.modules;
}

void EtherCatXmlParser::parserGroups(const Element& element, Descriptions& descriptions)
{
    const Element groups = firstChild(element, QStringLiteral("Groups"));
    for (const Element& groupElement : eachChild(groups, QStringLiteral("Group"))) {
        EtherCATInfoGroup group;
        group.sortOrder = groupElement.attribute(QStringLiteral("SortOrder"));
        group.type = firstChildText(groupElement, QStringLiteral("Type"));
        for (const Element& name : eachChild(groupElement, QStringLiteral("Name")))
            group.names.insert(languageOf(name), name.text());
        descriptions.groups.append(group);
    }
}

void EtherCatXmlParser::parserDevices(const Element& element, Descriptions& descriptions)
{
    const Element devices = firstChild(element, QStringLiteral("Devices"));
    for (const Element& deviceElement : eachChild(devices, QStringLiteral("Device"))) {
        Device device;
        parseType(deviceElement, device);
        parseDeviceName(deviceElement, device);
        parseGroupType(deviceElement, device);
        parseProfile(deviceElement, device);
        // The lists lie anywhere below the device: one walk finds them all.
        const QVector<QList<Element>> below = XmlBounds::everyBelowEach(
            deviceElement,
            {QStringLiteral("Fmmu"), QStringLiteral("Sm"), QStringLiteral("RxPdo"), QStringLiteral("TxPdo")});
        parseFmmu(below.at(0), device);
        parseSm(below.at(1), device);
        parsePdos(below.at(2), device.rxPdos);
        parsePdos(below.at(3), device.txPdos);
        parseMailbox(deviceElement, device);
        parseSlots(deviceElement, device);
        parseDC(deviceElement, device);
        descriptions.devices.append(device);
    }
}

void EtherCatXmlParser::parserModules(const Element& element, Descriptions& descriptions)
{
    const Element modules = firstChild(element, QStringLiteral("Modules"));
    for (const Element& moduleElement : eachChild(modules, QStringLiteral("Module"))) {
        Device module;
        parseType(moduleElement, module);
        parseDeviceName(moduleElement, module);
        parseProfile(moduleElement, module);
        const QVector<QList<Element>> below
            = XmlBounds::everyBelowEach(moduleElement, {QStringLiteral("RxPdo"), QStringLiteral("TxPdo")});
        parsePdos(below.at(0), module.rxPdos);
        parsePdos(below.at(1), module.txPdos);
        parseMailbox(moduleElement, module);
        descriptions.modules.append(module);
    }
}

void EtherCatXmlParser::parseType(const Element& element, Device& device)
{
    const Element type = firstChild(element, QStringLiteral("Type"));
    device.type = type.text();
    device.productCode = type.attribute(QStringLiteral("ProductCode"));
    device.revisionNo = type.attribute(QStringLiteral("RevisionNo"));
    device.moduleIdent = type.attribute(QStringLiteral("ModuleIdent"));
    device.moduleClass = type.attribute(QStringLiteral("ModuleClass"));
}

void EtherCatXmlParser::parseDeviceName(const Element& element, Device& device)
{
    for (const Element& name : eachChild(element, QStringLiteral("Name")))
        device.names.insert(languageOf(name), name.text());
}

void EtherCatXmlParser::parseGroupType(const Element& element, Device& device)
{
    device.groupType = firstChildText(element, QStringLiteral("GroupType"));
}

void EtherCatXmlParser::parseProfile(const Element& element, Device& device)
{
    const Element profileElement = firstChild(element, QStringLiteral("Profile"));
    if (profileElement.isNull())
        return;
    Profile profile;
    const Element channelInfo = firstChild(profileElement, QStringLiteral("ChannelInfo"));
    const Element numbers = channelInfo.isNull() ? profileElement : channelInfo;
    profile.profileNo = firstChildText(numbers, QStringLiteral("ProfileNo"));
    profile.channelCount = firstChildText(numbers, QStringLiteral("ChannelCount"));
    const Element dictionary = firstChild(profileElement, QStringLiteral("Dictionary"));
    if (!dictionary.isNull())
        parseDictionary(dictionary, profile.dictionary);
    device.profile = profile;
}

void EtherCatXmlParser::parseDictionary(const Element& element, Dictionary& dictionary)
{
    const QVector<QList<Element>> below
        = XmlBounds::everyBelowEach(element, {QStringLiteral("DataType"), QStringLiteral("Object")});
    // Data types first: the objects are expanded against them.
    parseDatatype(element, below.at(0), dictionary);
    parseObject(element, below.at(1), dictionary);
}

void EtherCatXmlParser::parseDatatype(const Element& element, const QList<Element>& typeElements,
                                      Dictionary& dictionary)
{
    if (firstChild(element, QStringLiteral("DataTypes")).isNull())
        return;
    for (const Element& typeElement : typeElements) {
        DataType dataType;
        dataType.name = firstChildText(typeElement, QStringLiteral("Name"));
        dataType.baseType = firstChildText(typeElement, QStringLiteral("BaseType"));
        dataType.type = firstChildText(typeElement, QStringLiteral("Type"));
        dataType.comment = firstChildText(typeElement, QStringLiteral("Comment"));
        dataType.bitSize = firstChildText(typeElement, QStringLiteral("BitSize"));
        parseArrInfo(typeElement, dataType);
        parseEnumInfo(typeElement, dataType);
        parseSubItem(typeElement, dataType);
        dictionary.dataTypes.append(dataType);
    }
}

void EtherCatXmlParser::parseArrInfo(const Element& element, DataType& dataType)
{
    const Element arrayInfo = firstChild(element, QStringLiteral("ArrayInfo"));
    if (arrayInfo.isNull())
        return;
    dataType.arrayLBound = firstChildText(arrayInfo, QStringLiteral("LBound"));
    dataType.arrayElements = firstChildText(arrayInfo, QStringLiteral("Elements"));
}

void EtherCatXmlParser::parseEnumInfo(const Element& element, DataType& dataType)
{
    if (firstChild(element, QStringLiteral("EnumInfo")).isNull())
        return;
    const QList<Element> infos = everyBelow(element, QStringLiteral("EnumInfo"), QStringLiteral("DataType"));
    if (infos.isEmpty())
        return;
    EnumInfo info;
    info.text = firstChildText(infos.first(), QStringLiteral("Text"));
    info.enumValue = firstChildText(infos.first(), QStringLiteral("Enum"));
    dataType.enumInfos.append(info);
}

void EtherCatXmlParser::parseSubItem(const Element& element, DataType& dataType)
{
    if (firstChild(element, QStringLiteral("SubItem")).isNull())
        return;
    for (const Element& itemElement : everyBelow(element, QStringLiteral("SubItem"), QStringLiteral("DataType"))) {
        DataTypeSubItem item;
        item.subIdx = firstChildText(itemElement, QStringLiteral("SubIdx"));
        item.name = firstChildText(itemElement, QStringLiteral("Name"));
        item.type = firstChildText(itemElement, QStringLiteral("Type"));
        item.bitSize = firstChildText(itemElement, QStringLiteral("BitSize"));
        item.bitOffs = firstChildText(itemElement, QStringLiteral("BitOffs"));
        parseFlags(itemElement, item);
        dataType.subItems.append(item);
    }
}

void EtherCatXmlParser::parseFlags(const Element& element, DataTypeSubItem& subItem)
{
    // A data type's sub-item keeps access and PDO mapping only.
    readFlags(element, false, subItem.flags);
}

void EtherCatXmlParser::parseFlags(const Element& element, Object& object)
{
    readFlags(element, true, object.flags);
}

void EtherCatXmlParser::parseObject(const Element& element, const QList<Element>& objectElements,
                                    Dictionary& dictionary)
{
    if (firstChild(element, QStringLiteral("Objects")).isNull())
        return;
    const DataTypeIndex types(dictionary);
    for (const Element& objectElement : objectElements) {
        if (m_objectCount > MaxObjectsPerFile)
            return;
        Object object;
        object.subIndex = QStringLiteral("16#00");
        object.index = firstChildText(objectElement, QStringLiteral("Index"));
        object.index.replace(QLatin1String("#x"), QLatin1String("16#"), Qt::CaseSensitive);
        object.name = firstChildText(objectElement, QStringLiteral("Name"));
        object.type = firstChildText(objectElement, QStringLiteral("Type"));
        object.bitSize = firstChildText(objectElement, QStringLiteral("BitSize"));
        parseFlags(objectElement, object);
        parseObjectInfo(objectElement, object);
        expandWith(types, object);
        m_objectCount += 1 + object.subObjects.size();
        dictionary.objects.append(object);
    }
}

void EtherCatXmlParser::parseObjectInfo(const Element& element, Object& object)
{
    const Element info = firstChild(element, QStringLiteral("Info"));
    if (info.isNull())
        return;
    QList<SubItem> subItems;
    for (const Element& itemElement : everyBelow(info, QStringLiteral("SubItem"), QStringLiteral("Object"))) {
        SubItem item;
        item.name = firstChildText(itemElement, QStringLiteral("Name"));
        const Element itemInfo = firstChild(itemElement, QStringLiteral("Info"));
        if (!itemInfo.isNull()) {
            // A sub-item prefers DefaultData, unlike the object itself.
            const Element defaultData = firstChild(itemInfo, QStringLiteral("DefaultData"));
            item.defaultData = !defaultData.isNull() ? defaultData.text()
                                                     : firstChildText(itemInfo, QStringLiteral("DefaultValue"));
            item.minData = firstChildText(itemInfo, QStringLiteral("MinData"));
            item.maxData = firstChildText(itemInfo, QStringLiteral("MaxData"));
        }
        subItems.append(item);
    }
    QString defaultData;
    const Element data = firstChild(info, QStringLiteral("DefaultData"));
    if (!data.isNull())
        defaultData = data.text();
    const Element value = firstChild(info, QStringLiteral("DefaultValue"));
    if (!value.isNull())
        defaultData = value.text();
    object.defaultData = defaultData;
    object.infoSubItems = subItems;
}

void EtherCatXmlParser::parseFmmu(const QList<Element>& fmmus, Device& device)
{
    for (const Element& fmmu : fmmus)
        device.fmmus.append(fmmu.text());
}

void EtherCatXmlParser::parseSm(const QList<Element>& smElements, Device& device)
{
    for (const Element& smElement : smElements) {
        Sm sm;
        sm.enable = smElement.attribute(QStringLiteral("Enable"));
        sm.startAddress = smElement.attribute(QStringLiteral("StartAddress"));
        sm.controlByte = smElement.attribute(QStringLiteral("ControlByte"));
        sm.minSize = smElement.attribute(QStringLiteral("MinSize"));
        sm.defaultSize = smElement.attribute(QStringLiteral("DefaultSize"));
        sm.maxSize = smElement.attribute(QStringLiteral("MaxSize"));
        sm.text = smElement.text();
        device.sms.append(sm);
    }
}

namespace {

Pdo readPdo(const Element& pdoElement)
{
    Pdo pdo;
    pdo.fixed = pdoElement.attribute(QStringLiteral("Fixed"));
    pdo.mandatory = pdoElement.attribute(QStringLiteral("Mandatory"));
    pdo.sm = pdoElement.attribute(QStringLiteral("Sm"));
    pdo.index = firstChildText(pdoElement, QStringLiteral("Index"));
    pdo.name = firstChildText(pdoElement, QStringLiteral("Name"));
    return pdo;
}

} // namespace

void EtherCatXmlParser::parsePdos(const QList<Element>& pdoElements, QList<Pdo>& pdos)
{
    for (const Element& pdoElement : pdoElements) {
        Pdo pdo = readPdo(pdoElement);
        parseExclude(pdoElement, pdo);
        parseEntry(pdoElement, pdo);
        pdos.append(pdo);
    }
}

void EtherCatXmlParser::parseExclude(const Element& element, Pdo& pdo)
{
    for (const Element& exclude : everyBelow(element, QStringLiteral("Exclude"), element.tagName()))
        pdo.excludes.append(exclude.text());
}

void EtherCatXmlParser::parseEntry(const Element& element, Pdo& pdo)
{
    for (const Element& entryElement : everyBelow(element, QStringLiteral("Entry"), element.tagName())) {
        Entry entry;
        entry.index = firstChildText(entryElement, QStringLiteral("Index"));
        entry.subIndex = firstChildText(entryElement, QStringLiteral("SubIndex"));
        entry.bitLen = firstChildText(entryElement, QStringLiteral("BitLen"));
        entry.name = firstChildText(entryElement, QStringLiteral("Name"));
        entry.dataType = firstChildText(entryElement, QStringLiteral("DataType"));
        pdo.entries.append(entry);
    }
}

void EtherCatXmlParser::parseMailbox(const Element& element, Device& device)
{
    const Element coe = firstChild(firstChild(element, QStringLiteral("Mailbox")), QStringLiteral("CoE"));
    if (coe.isNull())
        return;
    DeviceMailboxCoE& mailbox = device.mailboxCoE;
    mailbox.sdoInfo = coe.attribute(QStringLiteral("SdoInfo"));
    mailbox.pdoAssign = coe.attribute(QStringLiteral("PdoAssign"));
    mailbox.pdoUpload = coe.attribute(QStringLiteral("PdoUpload"));
    mailbox.pdoConfig = coe.attribute(QStringLiteral("PdoConfig"));
    mailbox.completeAccess = coe.attribute(QStringLiteral("CompleteAccess"));
    for (const Element& cmdElement : eachChild(coe, QStringLiteral("InitCmd"))) {
        DeviceMailboxCoEInitCmd cmd;
        cmd.transition = firstChildText(cmdElement, QStringLiteral("Transition"));
        cmd.index = firstChildText(cmdElement, QStringLiteral("Index"));
        cmd.subIndex = firstChildText(cmdElement, QStringLiteral("SubIndex"));
        cmd.data = firstChildText(cmdElement, QStringLiteral("Data"));
        const Element comment = firstChild(cmdElement, QStringLiteral("Comment"));
        cmd.comment = comment.isNull() ? QStringLiteral("command") : comment.text();
        mailbox.initCmds.append(cmd);
    }
}

void EtherCatXmlParser::parseSlots(const Element& element, Device& device)
{
    const Element slotsElement = firstChild(element, QStringLiteral("Slots"));
    if (slotsElement.isNull())
        return;
    DeviceSlots& deviceSlots = device.deviceSlots;
    deviceSlots.slotIndexIncrement = slotsElement.attribute(QStringLiteral("SlotIndexIncrement"));
    deviceSlots.slotPdoIncrement = slotsElement.attribute(QStringLiteral("SlotPdoIncrement"));
    deviceSlots.identifyModuleBy = slotsElement.attribute(QStringLiteral("IdentifyModuleBy"));
    qint64 largest = 0;
    for (const Element& slotElement : eachChild(slotsElement, QStringLiteral("Slot"))) {
        DeviceSlot slot;
        slot.minInstances = slotElement.attribute(QStringLiteral("MinInstances"));
        slot.maxInstances = slotElement.attribute(QStringLiteral("MaxInstances"));
        slot.name = firstChildText(slotElement, QStringLiteral("Name"));
        if (!slot.maxInstances.isEmpty())
            largest = std::max(largest, decimalOf(slot.maxInstances));
        for (Element child = slotElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (child.tagName().compare(QLatin1String("ModuleClass"), Qt::CaseInsensitive) == 0) {
                DeviceSlotModuleClass moduleClass;
                moduleClass.moduleClass = firstChildText(child, QStringLiteral("Class"));
                moduleClass.name = firstChildText(child, QStringLiteral("Name"));
                slot.moduleClasses.append(moduleClass);
            } else if (child.tagName().compare(QLatin1String("ModuleIdent"), Qt::CaseInsensitive) == 0) {
                DeviceSlotModuleIdent ident;
                ident.ident = child.text();
                ident.defaultFlag = child.attribute(QStringLiteral("Default"));
                slot.moduleIdents.append(ident);
            }
        }
        deviceSlots.slotList.append(slot);
    }
    deviceSlots.slotCount = QString::number(std::max<qint64>(deviceSlots.slotList.size(), largest));
}

void EtherCatXmlParser::parseDC(const Element& element, Device& device)
{
    const Element dc = firstChild(element, QStringLiteral("Dc"));
    for (const Element& modeElement : eachChild(dc, QStringLiteral("OpMode"))) {
        OpMode mode;
        mode.name = firstChildText(modeElement, QStringLiteral("Name"));
        mode.desc = firstChildText(modeElement, QStringLiteral("Desc"));
        mode.assignActivate = firstChildText(modeElement, QStringLiteral("AssignActivate"));
        mode.cycleTimeSync0 = firstChildText(modeElement, QStringLiteral("CycleTimeSync0"));
        mode.shiftTimeSync0 = firstChildText(modeElement, QStringLiteral("ShiftTimeSync0"));
        mode.cycleTimeSync1 = firstChildText(modeElement, QStringLiteral("CycleTimeSync1"));
        mode.shiftTimeSync1 = firstChildText(modeElement, QStringLiteral("ShiftTimeSync1"));
        device.opModes.append(mode);
    }
}

// ---- data-type expansion ----

bool EtherCatXmlParser::isComplexDataType(const Dictionary& dictionary, const QString& typeName, DataType& result)
{
    for (const DataType& dataType : dictionary.dataTypes) {
        if (dataType.name.compare(typeName, Qt::CaseInsensitive) == 0 && dataType.isStructured()) {
            result = dataType;
            return true;
        }
    }
    return false;
}

QString EtherCatXmlParser::subIndexText(qint64 x)
{
    return QStringLiteral("16#%1").arg(QString::number(x, 16), 2, QLatin1Char('0'));
}

QString EtherCatXmlParser::subIndexText(const QString& x)
{
    return subIndexText(decimalOf(x));
}

void EtherCatXmlParser::expandObject(const Dictionary& dictionary, Object& object)
{
    expandWith(DataTypeIndex(dictionary), object);
}

namespace {

void expandWith(const DataTypeIndex& types, Object& object)
{
    const DataType* container = types.named(object.type);
    if (!container || container->subItems.isEmpty())
        return;

    const qint64 infoCount = object.infoSubItems.size();
    auto infoAt = [&object, infoCount](qint64 position) -> const SubItem* {
        return position >= 0 && position < infoCount ? &object.infoSubItems.at(int(position)) : nullptr;
    };

    QList<Object> subObjects;
    for (int j = 0; j < container->subItems.size() && subObjects.size() < EtherCatXmlParser::MaxSubObjects; ++j) {
        const DataTypeSubItem& member = container->subItems.at(j);
        if (const DataType* structured = types.structured(member.type)) {
            const DataType& arrayType = *structured;
            if (arrayType.baseType.isEmpty() || arrayType.arrayLBound.isEmpty() || arrayType.arrayElements.isEmpty())
                continue; // a record member is not expanded
            const qint64 count = decimalOf(arrayType.arrayElements);
            if (count <= 0)
                continue;
            const qint64 lowerBound = decimalOf(arrayType.arrayLBound);
            const QString elementBits = QString::number(decimalOf(arrayType.bitSize) / count);
            for (qint64 e = 0; e < count && subObjects.size() < EtherCatXmlParser::MaxSubObjects; ++e) {
                const qint64 k = lowerBound + e;
                const SubItem* info = infoAt(k);
                Object element;
                element.index = object.index;
                element.subIndex = EtherCatXmlParser::subIndexText(k);
                element.name = info && !info->name.isEmpty() ? info->name
                                                             : QStringLiteral("%1[%2]").arg(member.name).arg(e);
                element.type = arrayType.baseType;
                element.bitSize = elementBits;
                element.defaultData = info ? info->defaultData : QString();
                element.flags = member.flags;
                subObjects.append(element);
            }
            continue;
        }
        const SubItem* info = infoAt(j);
        Object plain;
        plain.index = object.index;
        plain.subIndex = member.subIdx.isEmpty() ? EtherCatXmlParser::subIndexText(j) : EtherCatXmlParser::subIndexText(member.subIdx);
        plain.name = member.name;
        plain.type = member.type;
        plain.bitSize = member.bitSize;
        plain.defaultData = info ? info->defaultData : QString();
        plain.flags = member.flags;
        subObjects.append(plain);
    }
    object.subObjects = subObjects;
}

} // namespace

} // namespace ESIParser

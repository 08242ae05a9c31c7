#pragma once

// Reader of EtherCAT Slave Information files into ESIParser records.
//
// Use: open(path), then parse(info) with a fresh EtherCATInfo, then drop
// the reader. The reader takes only the elements the records name and
// skips everything else, XML namespaces included; missing parts give
// empty texts and lists, never an error. It reports nothing itself: the
// callers decide what to tell the user.
//
// Every structured dictionary object is expanded one level into derived
// sub-objects, one per sub-index, from the data types of its own
// dictionary. A CoE object has at most 256 sub-indices, so an object never
// gets more than MaxSubObjects derived sub-objects, whatever the file
// declares.

#include "esirecords.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <memory>

namespace ESIParser {

class EtherCatXmlParser
{
public:
    static constexpr int MaxSubObjects = 256;

    EtherCatXmlParser();
    virtual ~EtherCatXmlParser();

    // Loads the file's content; true when the file could be opened. Content
    // that is not well-formed XML, or nests elements deeper than
    // XmlBounds::MaxDepth, leaves the document empty (parse then refuses it). A file that cannot be opened leaves the document as it
    // was.
    virtual bool open(const QString& filePath);
    // Fills info from the loaded document; false (info untouched) when there
    // is no document or its root tag, in lower case, is not "ethercatinfo".
    virtual bool parse(std::shared_ptr<EtherCATInfo> info);

    // The first data type of the dictionary named typeName (letter case
    // ignored) that is structured; result is set only when one is found.
    static bool isComplexDataType(const Dictionary& dictionary, const QString& typeName, DataType& result);
    // "16#" and the decimal number x in lower-case hexadecimal, at least two
    // digits; text that is no decimal number counts as 0.
    static QString subIndexText(const QString& x);
    static QString subIndexText(qint64 x);
    // Fills object.subObjects from the dictionary's data types.
    static void expandObject(const Dictionary& dictionary, Object& object);

private:
    void parseVendor(const QDomElement& root, EtherCATInfo& info);
    void parserDescriptions(const QDomElement& root, EtherCATInfo& info);
    void parserGroups(const QDomElement& element, Descriptions& descriptions);
    void parserDevices(const QDomElement& element, Descriptions& descriptions);
    void parserModules(const QDomElement& element, Descriptions& descriptions);
    void parseType(const QDomElement& element, Device& device);
    void parseDeviceName(const QDomElement& element, Device& device);
    void parseGroupType(const QDomElement& element, Device& device);
    void parseProfile(const QDomElement& element, Device& device);
    void parseDictionary(const QDomElement& element, Dictionary& dictionary);
    // typeElements: every "DataType" below the dictionary element.
    void parseDatatype(const QDomElement& element, const QList<QDomElement>& typeElements, Dictionary& dictionary);
    void parseArrInfo(const QDomElement& element, DataType& dataType);
    void parseEnumInfo(const QDomElement& element, DataType& dataType);
    void parseSubItem(const QDomElement& element, DataType& dataType);
    void parseFlags(const QDomElement& element, DataTypeSubItem& subItem);
    void parseFlags(const QDomElement& element, Object& object);
    // objectElements: every "Object" below the dictionary element.
    void parseObject(const QDomElement& element, const QList<QDomElement>& objectElements, Dictionary& dictionary);
    void parseObjectInfo(const QDomElement& element, Object& object);
    // Each given every element of its tag below the device or module.
    void parseFmmu(const QList<QDomElement>& fmmus, Device& device);
    void parseSm(const QList<QDomElement>& smElements, Device& device);
    void parsePdos(const QList<QDomElement>& pdoElements, QList<Pdo>& pdos);
    void parseExclude(const QDomElement& element, Pdo& pdo);
    void parseEntry(const QDomElement& element, Pdo& pdo);
    void parseMailbox(const QDomElement& element, Device& device);
    void parseSlots(const QDomElement& element, Device& device);
    void parseDC(const QDomElement& element, Device& device);

    std::shared_ptr<QDomDocument> m_document;
};

} // namespace ESIParser

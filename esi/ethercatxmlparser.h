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
// declares. A whole file holds at most MaxObjectsPerFile objects and
// sub-objects together (a dictionary's 16-bit index space): one record type
// used by many objects would otherwise multiply into millions of records.

#include "esirecords.h"

#include "xmltree.h"

#include <QString>

#include <memory>

namespace ESIParser {

class EtherCatXmlParser
{
    using Element = XmlTree::Element;

public:
    static constexpr int MaxSubObjects = 256;
    static constexpr int MaxObjectsPerFile = 65536;

    EtherCatXmlParser();
    virtual ~EtherCatXmlParser();

    // Loads the file's content; true when the file could be opened. Content
    // that is not well-formed XML, or nests elements deeper than
    // XmlBounds::MaxDepth, leaves the document empty (parse then refuses it). A file that cannot be opened leaves the document as it
    // was.
    virtual bool open(const QString& filePath);
    // Fills info from the loaded document; false (info untouched) when there
    // is no document, its root tag, in lower case, is not "ethercatinfo", or
    // it holds more than MaxObjectsPerFile objects and sub-objects.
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
    void parseVendor(const Element& root, EtherCATInfo& info);
    void parserDescriptions(const Element& root, EtherCATInfo& info);
    void parserGroups(const Element& element, Descriptions& descriptions);
    void parserDevices(const Element& element, Descriptions& descriptions);
    void parserModules(const Element& element, Descriptions& descriptions);
    void parseType(const Element& element, Device& device);
    void parseDeviceName(const Element& element, Device& device);
    void parseGroupType(const Element& element, Device& device);
    void parseProfile(const Element& element, Device& device);
    void parseDictionary(const Element& element, Dictionary& dictionary);
    // typeElements: every "DataType" below the dictionary element.
    void parseDatatype(const Element& element, const QList<Element>& typeElements, Dictionary& dictionary);
    void parseArrInfo(const Element& element, DataType& dataType);
    void parseEnumInfo(const Element& element, DataType& dataType);
    void parseSubItem(const Element& element, DataType& dataType);
    void parseFlags(const Element& element, DataTypeSubItem& subItem);
    void parseFlags(const Element& element, Object& object);
    // objectElements: every "Object" below the dictionary element.
    void parseObject(const Element& element, const QList<Element>& objectElements, Dictionary& dictionary);
    void parseObjectInfo(const Element& element, Object& object);
    // Each given every element of its tag below the device or module.
    void parseFmmu(const QList<Element>& fmmus, Device& device);
    void parseSm(const QList<Element>& smElements, Device& device);
    void parsePdos(const QList<Element>& pdoElements, QList<Pdo>& pdos);
    void parseExclude(const Element& element, Pdo& pdo);
    void parseEntry(const Element& element, Pdo& pdo);
    void parseMailbox(const Element& element, Device& device);
    void parseSlots(const Element& element, Device& device);
    void parseDC(const Element& element, Device& device);

    std::shared_ptr<XmlTree> m_document;
    // Objects and sub-objects read so far from the document; past
    // MaxObjectsPerFile no more are read and the document is refused.
    qint64 m_objectCount = 0;
};

} // namespace ESIParser

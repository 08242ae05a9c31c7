// Device description files: reading, writing, the values built from
// parameter declarations and the handling of damaged or hostile files.

#include "parser/xmlparser.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

namespace {

QString writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return path;
}

// A description document around the given parts.
QByteArray descriptionXml(const QByteArray& types, const QByteArray& device, const QByteArray& strings = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceDescription>" + strings + "<Types namespace=\"local\">"
        + types + "</Types><Device>" + device + "</Device></DeviceDescription>";
}

// A device with one connector holding the given parameters.
QByteArray deviceWithParameters(const QByteArray& parameters)
{
    return "<DeviceIdentification><Type>50001</Type><Id>1</Id><Version>1.0</Version></DeviceIdentification>"
           "<Connector moduleType=\"50001\" interface=\"Common.PLC\" role=\"parent\"><HostParameterSet>"
        + parameters + "</HostParameterSet></Connector>";
}

std::shared_ptr<HardwareConfiguration> readFile(const QString& path, bool* accepted = nullptr)
{
    XmlParser parser;
    auto description = std::make_shared<HardwareConfiguration>();
    const bool ok = parser.open(path) && parser.parse(description);
    if (accepted)
        *accepted = ok;
    return ok ? description : nullptr;
}

QByteArray pngBytes(int width, int height, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::shared_ptr<Parameter> firstParameter(const std::shared_ptr<HardwareConfiguration>& description)
{
    if (!description || description->device.connectors.empty()
        || description->device.connectors.front()->hostParameterSet.parameters.empty())
        return nullptr;
    return description->device.connectors.front()->hostParameterSet.parameters.front();
}

// The values of a parameter as a project file's station parameter carries
// them: after the declaration's own elements, with the bound variables only
// in the values' "Mapping". Gives the document's text, empty on failure.
QString projectValuesText(const std::shared_ptr<Parameter>& parameter)
{
    QDomDocument doc;
    QDomElement root = doc.createElement("Root");
    doc.appendChild(root);
    QDomElement written = doc.createElement("Parameter");
    written.setAttribute("ParameterId", parameter->parameterId);
    written.setAttribute("type", parameter->type);
    QDomElement attributes = doc.createElement("Attributes");
    attributes.setAttribute("channel", parameter->attributes.channel);
    written.appendChild(attributes);
    root.appendChild(written);
    if (!XmlParser().saveParameterElementValue(doc, written, parameter))
        return QString();
    return doc.toString(4);
}

// The station parameter of a text made by projectValuesText, read back.
std::shared_ptr<Parameter> readProjectValues(const QString& text)
{
    QDomDocument reread;
    auto back = std::make_shared<Parameter>();
    if (!reread.setContent(text))
        return back;
    XmlParser().parseParameter(reread.documentElement().firstChildElement("Parameter"), back, TypeNode());
    return back;
}

} // namespace

class TestXmlParser : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    std::shared_ptr<HardwareConfiguration> read(const QString& name, const QByteArray& content)
    {
        return readFile(writeFile(path(name), content));
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // ------------------------------------------------------------ the root

    void rootElement_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("exact") << QByteArray("<DeviceDescription/>") << true;
        QTest::newRow("lower-case d") << QByteArray("<deviceDescription/>") << false;
        QTest::newRow("other root") << QByteArray("<EtherCATInfo/>") << false;
        QTest::newRow("not xml") << QByteArray("<DeviceDescription><Device>") << false;
        QTest::newRow("empty file") << QByteArray() << false;
    }

    void rootElement()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, accepted);
        const QString file = writeFile(path(QStringLiteral("root/%1.xml").arg(QTest::currentDataTag())), content);
        XmlParser parser;
        QVERIFY(parser.open(file)); // the file could be opened, whatever it holds
        auto description = std::make_shared<HardwareConfiguration>();
        description->device.identification.type = QStringLiteral("keep");
        QCOMPARE(parser.parse(description), accepted);
        if (!accepted)
            QCOMPARE(description->device.identification.type, QStringLiteral("keep"));
    }

    void malformedXmlReportsWhere()
    {
        const QString file =
            writeFile(path(QStringLiteral("broken.xml")), "<DeviceDescription>\n  <Strings>\n  </Device>\n");
        XmlParser parser;
        QVERIFY(parser.open(file));
        QVERIFY(!parser.parse(std::make_shared<HardwareConfiguration>()));
        QVERIFY2(parser.lastLoadError().contains(QLatin1String("line 3")), qPrintable(parser.lastLoadError()));
        QVERIFY(parser.lastLoadError().contains(QLatin1String("column")));
    }

    void failedOpenLeavesNoStaleDocument()
    {
        const QString good = writeFile(path(QStringLiteral("good.xml")), descriptionXml("", "<DeviceIdentification>"
                                                                                         "<Type>50001</Type>"
                                                                                         "</DeviceIdentification>"));
        XmlParser parser;
        QVERIFY(parser.open(good));
        QVERIFY(!parser.open(path(QStringLiteral("missing.xml"))));
        auto description = std::make_shared<HardwareConfiguration>();
        QVERIFY(!parser.parse(description));
        QVERIFY(description->device.identification.type.isEmpty());
        QVERIFY(parser.directory().isEmpty());
    }

    void emptyDescriptionIsAccepted()
    {
        auto description = read(QStringLiteral("empty.xml"), "<DeviceDescription/>");
        QVERIFY(description);
        QVERIFY(description->device.identification.type.isEmpty());
        QCOMPARE(description->device.info.image, defaultDeviceImage());
    }

    // ------------------------------------------------------------ strings

    void languageKeys()
    {
        auto description = read(QStringLiteral("strings.xml"),
                                descriptionXml("", "", "<Strings namespace=\"local\">"
                                                       "<Language lang=\"ZH-CHS\"><String identifier=\"A\">甲</String>"
                                                       "<string identifier=\"\">skipped</string></Language>"
                                                       "<Language lang=\"en\"><String identifier=\"A\">a</String>"
                                                       "<String identifier=\"B\">b</String></Language>"
                                                       "<language lang=\"de\"><String identifier=\"C\">c</String>"
                                                       "<String identifier=\"C\">c2</String></language>"
                                                       "</Strings>"));
        QVERIFY(description);
        const auto& languages = description->languageStrings.languages;
        QCOMPARE(languages.size(), size_t(2));
        QCOMPARE(languages.at(0).size(), size_t(1));
        QCOMPARE(languages.at(0).at(QStringLiteral("A")), QStringLiteral("甲"));
        // Every language but zh-chs is key 1; the later one replaces the earlier.
        QCOMPARE(languages.at(1).size(), size_t(1));
        QCOMPARE(languages.at(1).at(QStringLiteral("C")), QStringLiteral("c2"));
    }

    // White space alone is a value of its own, on the one-pass reading and
    // on the DOM path (a document type sends the file there).
    void blankValuesAreKept_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("one pass") << QByteArray();
        QTest::newRow("DOM path") << QByteArray("<!DOCTYPE DeviceDescription>");
    }
    void blankValuesAreKept()
    {
        QFETCH(QByteArray, head);
        const QByteArray device =
            "<DeviceIdentification><Type>50001</Type><Id>1</Id><Version>1.0</Version></DeviceIdentification>"
            "<DeviceInfo><Name>N</Name><Description> </Description></DeviceInfo>"
            "<Connector moduleType=\"50001\" interface=\"Common.PLC\" role=\"parent\"><HostParameterSet>"
            "<Parameter ParameterId=\"1\" type=\"std:INT\"><Default>  </Default><Name>P</Name>"
            "<Description>\n\n</Description></Parameter>"
            "<ParameterSection><Name>   </Name></ParameterSection></HostParameterSet></Connector>";
        const QByteArray types = "<EnumType name=\"E\" basetype=\"std:USINT\"><Enum identifier=\"A\">"
                                 "<Value>   </Value><VisibleName>   </VisibleName></Enum></EnumType>";
        QByteArray xml = descriptionXml(types, device,
                                        "<Strings><Language lang=\"en\"><String identifier=\"S\">\t</String>"
                                        "</Language></Strings>");
        xml.insert(xml.indexOf("<DeviceDescription>"), head);
        bool accepted = false;
        const auto description = readFile(writeFile(path(QStringLiteral("blank.xml")), xml), &accepted);
        QVERIFY(accepted);
        QCOMPARE(description->device.info.description, QStringLiteral(" "));
        const auto& connectors = description->device.connectors;
        QVERIFY(!connectors.empty());
        const auto parameter = connectors.front()->hostParameterSet.parameters.at(0);
        QCOMPARE(parameter->defaultValue.value, QStringLiteral("  "));
        QCOMPARE(parameter->description, QStringLiteral("\n\n"));
        QCOMPARE(description->languageStrings.languages.at(1).at(QStringLiteral("S")), QStringLiteral("\t"));

        // What was read is written and read back as it stands.
        const QString file = path(QStringLiteral("blank-out.xml"));
        QVERIFY(XmlParser().saveDeviceDescription(file, description));
        for (const auto& copy : {description, readFile(file)}) {
            QVERIFY(copy);
            const auto connector = copy->device.connectors.front();
            QCOMPARE(connector->hostParameterSet.parameters.at(0)->defaultValue.value, QStringLiteral("  "));
            QCOMPARE(connector->hostParameterSet.sections.at(0)->name, QStringLiteral("   "));
            const auto type = extendTypeCast<EnumExtendType>(copy->typeNode.extendTypes.value("E"));
            QVERIFY(type);
            QCOMPARE(type->enumValues.front()->value, QStringLiteral("   "));
            QCOMPARE(type->enumValues.front()->visibleName, QStringLiteral("   "));
            QCOMPARE(copy->device.info.description, QStringLiteral(" "));
        }
    }

    // ------------------------------------------------------------ round trip

    void roundTripKeepsWhatIsWritten()
    {
        auto original = std::make_shared<HardwareConfiguration>();
        Device& device = original->device;
        device.identification.type = QStringLiteral("51101");
        device.identification.id = QStringLiteral("ABC");
        device.identification.version = QStringLiteral("1.10");
        device.info.name = QStringLiteral("RX7T-MQ");
        device.info.description = QStringLiteral("Servo <drive> & \"more\"");
        device.info.vendor = QStringLiteral("Velmora");
        device.info.orderNumber = QStringLiteral("ON-1");
        device.info.image = QString::fromLatin1(pngBytes(2, 2, Qt::red).toBase64());
        device.info.serialNumber = QStringLiteral("SN");
        device.info.additionalFiles.addFile(QStringLiteral("Slave.xml"));
        device.info.additionalFiles.addFile(QStringLiteral("layout.xml"));
        auto library = std::make_shared<LibraryInfo>();
        library->vendor = library->name = library->version = QStringLiteral("x");
        device.libraries.push_back(library);

        auto parent = std::make_shared<Connector>();
        parent->moduleType = QStringLiteral("51101");
        parent->connectorInterface = QStringLiteral("Common.Ethercat");
        parent->role = QStringLiteral("parent");
        parent->strexplicit = QStringLiteral("false");
        parent->interfaceName = QStringLiteral("not written");
        parent->slotData->slotName = QStringLiteral("Slot 1");
        parent->slotData->type = QStringLiteral("51802");
        parent->slotData->id = QStringLiteral("7");
        parent->slotData->version = QStringLiteral("2.0");
        auto parameter = std::make_shared<Parameter>();
        parameter->parameterId = QStringLiteral("3");
        parameter->type = QStringLiteral("std:UINT");
        parameter->attributes.channel = QStringLiteral("");
        parameter->attributes.download = QStringLiteral("true");
        parameter->attributes.functional = QStringLiteral("lost");
        parameter->defaultValue.value = QStringLiteral("5");
        parameter->name = QStringLiteral("Speed");
        parameter->description = QStringLiteral("Speed limit");
        parameter->mapping = QStringLiteral("%QW0");
        parameter->addressOffset = QStringLiteral("0x7001");
        auto section = std::make_shared<ParameterSection>();
        section->name = QStringLiteral("Outer");
        auto inner = std::make_shared<ParameterSection>();
        inner->name = QStringLiteral("Inner");
        auto innerParameter = std::make_shared<Parameter>();
        innerParameter->parameterId = QStringLiteral("4");
        innerParameter->type = QStringLiteral("local:Nothing");
        innerParameter->defaultValue.addElement(Element(QStringLiteral("a"), QStringLiteral("1")));
        Element described(QStringLiteral("b"), QStringLiteral("2"));
        described.description = QStringLiteral("second");
        innerParameter->defaultValue.addElement(described);
        inner->addParameter(innerParameter);
        section->addParameterSection(inner);
        parent->hostParameterSet.addParameterSection(section);
        parent->hostParameterSet.addParameter(parameter);
        device.addConnector(parent);
        auto child = std::make_shared<Connector>();
        child->role = QStringLiteral("child");
        child->connectorInterface = QStringLiteral("Common.CANopen");
        child->slotData->type = QStringLiteral("only a type"); // gives no Slot at all
        device.addConnector(child);

        auto range = std::make_shared<RangeExtendType>();
        range->kind = RangeKind;
        range->name = QStringLiteral("StationRange");
        range->baseType = QStringLiteral("std:USINT");
        range->minValue = QStringLiteral("1");
        range->maxValue = QStringLiteral("247");
        original->typeNode.addBaseExtendType(range);
        original->typeNode.name = QStringLiteral("local");
        original->languageStrings.insertLanguageType(0, {{QStringLiteral("ModelName"), QStringLiteral("伺服")}});
        original->languageStrings.insertLanguageType(5, {{QStringLiteral("ModelName"), QStringLiteral("Servo")}});

        const QString file = path(QStringLiteral("roundtrip/device.xml"));
        QDir().mkpath(QFileInfo(file).path());
        XmlParser writer;
        QVERIFY(writer.saveDeviceDescription(file, original));

        bool accepted = false;
        auto copy = readFile(file, &accepted);
        QVERIFY(accepted);
        const Device& back = copy->device;
        QCOMPARE(back.identification.type, QStringLiteral("51101"));
        QCOMPARE(back.identification.id, QStringLiteral("ABC"));
        QCOMPARE(back.identification.version, QStringLiteral("1.10"));
        QCOMPARE(back.info.name, device.info.name);
        QCOMPARE(back.info.description, device.info.description);
        QCOMPARE(back.info.orderNumber, device.info.orderNumber);
        QCOMPARE(back.info.image, device.info.image);
        QCOMPARE(back.info.additionalFiles.files, device.info.additionalFiles.files);
        // Not written back: the vendor (written as VendorName), serial
        // number, interface names and required libraries.
        QVERIFY(back.info.vendor.isEmpty());
        QVERIFY(back.info.serialNumber.isEmpty());
        QVERIFY(back.libraries.empty());

        QCOMPARE(back.connectors.size(), size_t(2));
        const Connector& first = *back.connectors.at(0);
        QCOMPARE(first.moduleType, QStringLiteral("51101"));
        QCOMPARE(first.connectorInterface, QStringLiteral("Common.Ethercat"));
        QCOMPARE(first.role, QStringLiteral("parent"));
        QCOMPARE(first.strexplicit, QStringLiteral("false"));
        QVERIFY(first.interfaceName.isEmpty());
        QCOMPARE(first.slotData->slotName, QStringLiteral("Slot 1"));
        QCOMPARE(first.slotData->type, QStringLiteral("51802"));
        QCOMPARE(first.slotData->id, QStringLiteral("7"));
        QCOMPARE(first.slotData->version, QStringLiteral("2.0"));
        QCOMPARE(first.hostParameterSet.sections.size(), size_t(1));
        const auto& readSection = first.hostParameterSet.sections.front();
        QCOMPARE(readSection->name, QStringLiteral("Outer"));
        QCOMPARE(readSection->sections.front()->name, QStringLiteral("Inner"));
        const Parameter& readInner = *readSection->sections.front()->parameters.front();
        QCOMPARE(readInner.defaultValue.elements.size(), size_t(2));
        QCOMPARE(readInner.defaultValue.elements.at(1).description, QStringLiteral("second"));
        QVERIFY(readInner.defaultValue.value.isEmpty());
        const Parameter& readParameter = *first.hostParameterSet.parameters.front();
        QCOMPARE(readParameter.parameterId, QStringLiteral("3"));
        QCOMPARE(readParameter.type, QStringLiteral("std:UINT"));
        QCOMPARE(readParameter.attributes.download, QStringLiteral("true"));
        QVERIFY(readParameter.attributes.functional.isEmpty());
        QCOMPARE(readParameter.defaultValue.value, QStringLiteral("5"));
        QCOMPARE(readParameter.name, QStringLiteral("Speed"));
        QCOMPARE(readParameter.description, QStringLiteral("Speed limit"));
        QCOMPARE(readParameter.mapping, QStringLiteral("%QW0"));
        QCOMPARE(readParameter.addressOffset, QStringLiteral("0x7001"));
        const Connector& second = *back.connectors.at(1);
        QVERIFY(second.hostParameterSet.parameters.empty());
        QVERIFY(second.slotData->type.isEmpty());

        QCOMPARE(copy->typeNode.name, QStringLiteral("local"));
        const auto readRange = extendTypeCast<RangeExtendType>(copy->typeNode.extendTypes.value("StationRange"));
        QVERIFY(readRange);
        QCOMPARE(readRange->kind, qint32(RangeKind));
        QCOMPARE(readRange->baseType, QStringLiteral("std:USINT"));
        QCOMPARE(readRange->maxValue, QStringLiteral("247"));

        // Language 0 is "zh-chs"; every other key is written as "en" and read as 1.
        QCOMPARE(copy->languageStrings.languages.size(), size_t(2));
        QCOMPARE(copy->languageStrings.languages.at(0).at(QStringLiteral("ModelName")), QStringLiteral("伺服"));
        QCOMPARE(copy->languageStrings.languages.at(1).at(QStringLiteral("ModelName")), QStringLiteral("Servo"));

        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(text.contains("lang=\"zh-chs\""));
        QVERIFY(text.contains("lang=\"en\""));
        QVERIFY(text.contains("\n    <Strings"));
        QVERIFY(!text.contains("<InterfaceName"));
    }

    void writerLeavesOutEmptyParts()
    {
        auto description = std::make_shared<HardwareConfiguration>();
        description->device.info.image.clear();
        auto connector = std::make_shared<Connector>();
        connector->slotData->slotName = QStringLiteral("S");
        description->device.addConnector(connector);
        auto bare = std::make_shared<Parameter>();
        bare->parameterId = QStringLiteral("1");
        auto withParameter = std::make_shared<Connector>();
        withParameter->hostParameterSet.addParameter(bare);
        description->device.addConnector(withParameter);

        const QString file = path(QStringLiteral("sparse.xml"));
        QVERIFY(XmlParser().saveDeviceDescription(file, description));
        QDomDocument doc;
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QVERIFY(doc.setContent(&in));
        const QDomElement root = doc.documentElement();
        QCOMPARE(root.firstChildElement().tagName(), QStringLiteral("Strings"));
        QCOMPARE(root.firstChildElement().nextSiblingElement().tagName(), QStringLiteral("Types"));
        const QDomElement info = root.elementsByTagName("DeviceInfo").item(0).toElement();
        QVERIFY(!info.isNull());
        QVERIFY(!info.hasChildNodes());
        const QDomNodeList connectors = root.elementsByTagName("Connector");
        QCOMPARE(connectors.size(), 2);
        const QDomElement first = connectors.item(0).toElement();
        QVERIFY(!first.hasAttribute("explicit"));
        QVERIFY(first.firstChildElement("HostParameterSet").isNull());
        QCOMPARE(first.firstChildElement("Slot").firstChildElement().tagName(), QStringLiteral("SlotName"));
        QVERIFY(first.firstChildElement("Slot").firstChildElement("DefaultModule").isNull());
        const QDomElement parameter = connectors.item(1).toElement().elementsByTagName("Parameter").item(0).toElement();
        QVERIFY(parameter.firstChildElement("Default").isNull());
        QVERIFY(parameter.firstChildElement("Attributes").isNull());
        QVERIFY(!parameter.hasChildNodes());
    }

    void writeFailures()
    {
        XmlParser parser;
        QVERIFY(!parser.saveDeviceDescription(path(QStringLiteral("null.xml")), nullptr));
        QVERIFY(!QFile::exists(path(QStringLiteral("null.xml"))));
        // A folder in the way: nothing can be written, and nothing is lost.
        QDir().mkpath(path(QStringLiteral("in-the-way")));
        QVERIFY(!parser.saveDeviceDescription(path(QStringLiteral("in-the-way")),
                                              std::make_shared<HardwareConfiguration>()));
        QVERIFY(!parser.saveDeviceDescription(path(QStringLiteral("no/such/folder/device.xml")),
                                              std::make_shared<HardwareConfiguration>()));
    }

    void rewriteReplacesWholeFile()
    {
        const QString file = writeFile(path(QStringLiteral("replace.xml")), QByteArray(20000, 'x'));
        auto description = std::make_shared<HardwareConfiguration>();
        description->device.identification.type = QStringLiteral("50001");
        QVERIFY(XmlParser().saveDeviceDescription(file, description));
        bool accepted = false;
        auto back = readFile(file, &accepted);
        QVERIFY(accepted);
        QCOMPARE(back->device.identification.type, QStringLiteral("50001"));
    }

    // ------------------------------------------------------------ device

    void deviceElementLookups()
    {
        // The first Device anywhere below the root; the first
        // DeviceIdentification anywhere below it, which may be a slot's.
        auto description = read(QStringLiteral("nested-device.xml"),
                                "<DeviceDescription><Wrapper><Device><DeviceInfo><OrderNumber>42</OrderNumber>"
                                "</DeviceInfo><Connector><Slot><DefaultModule><DeviceIdentification deviceType=\"1\""
                                " deviceId=\"2\" version=\"3\"/></DefaultModule></Slot></Connector></Device></Wrapper>"
                                "<Device><DeviceIdentification><Type>9</Type></DeviceIdentification></Device>"
                                "</DeviceDescription>");
        QVERIFY(description);
        QVERIFY(description->device.identification.type.isEmpty());
        QCOMPARE(description->device.info.orderNumber, QStringLiteral("42"));
        QCOMPARE(description->device.connectors.size(), size_t(1));
        QCOMPARE(description->device.connectors.front()->slotData->version, QStringLiteral("3"));
    }

    void requiredLibraries()
    {
        auto description = read(QStringLiteral("libs.xml"),
                                descriptionXml("", "<DriverInfo><RequiredLib vendor=\"V\" libname=\"Motion\" "
                                                   "version=\"1.0\" placeholderlib=\"MC\"/>"
                                                   "<requiredlib vendor=\"V\" libname=\"NoVersion\"/>"
                                                   "<RequiredLib vendor=\"V\" libname=\"IO\" version=\"2\"/>"
                                                   "</DriverInfo>"));
        QVERIFY(description);
        QCOMPARE(description->device.libraries.size(), size_t(2));
        QCOMPARE(description->device.libraries.at(0)->name, QStringLiteral("Motion"));
        QCOMPARE(description->device.libraries.at(0)->namespaceName, QStringLiteral("MC"));
        QCOMPARE(description->device.libraries.at(1)->name, QStringLiteral("IO"));
    }

    void image_data()
    {
        QTest::addColumn<QString>("imageText");
        QTest::addColumn<QString>("expected"); // "picture", "text", "default", "empty"

        QTest::newRow("file beside") << "pic.png" << "picture";
        QTest::newRow("file in sub folder") << "img/pic.png" << "picture";
        QTest::newRow("missing file") << "gone.png" << "text";
        QTest::newRow("outside the folder") << "../outside.png" << "text";
        QTest::newRow("absolute path") << QString() << "text"; // filled in below
        QTest::newRow("link leading outside") << "link.png" << "text";
        QTest::newRow("not a png") << "notpng.png" << "default";
        QTest::newRow("empty") << "" << "empty";
    }

    void image()
    {
        QFETCH(QString, imageText);
        QFETCH(QString, expected);
        const QString folder = path(QStringLiteral("images/desc"));
        QDir().mkpath(folder + "/img");
        const QByteArray png = pngBytes(3, 3, Qt::blue);
        writeFile(folder + "/pic.png", png);
        writeFile(folder + "/img/pic.png", png);
        writeFile(folder + "/notpng.png", "not a picture");
        const QString outside = writeFile(path(QStringLiteral("images/outside.png")), png);
        QFile::remove(folder + "/link.png");
        QVERIFY(QFile::link(outside, folder + "/link.png"));
        if (QByteArray(QTest::currentDataTag()) == "absolute path")
            imageText = outside;

        const QByteArray xml = descriptionXml("", "<DeviceInfo><Image>" + imageText.toUtf8() + "</Image></DeviceInfo>");
        auto description = readFile(writeFile(folder + "/device.xml", xml));
        QVERIFY(description);
        const QString image = description->device.info.image;
        if (expected == "picture") {
            QImage decoded;
            QVERIFY(decoded.loadFromData(QByteArray::fromBase64(image.toLatin1()), "PNG"));
            QCOMPARE(decoded.size(), QSize(3, 3));
        } else if (expected == "text") {
            QCOMPARE(image, imageText);
        } else if (expected == "default") {
            QCOMPARE(image, defaultDeviceImage());
        } else {
            QVERIFY(image.isEmpty());
        }
    }

    void noImageKeepsDefault()
    {
        auto description = read(QStringLiteral("noimage.xml"), descriptionXml("", "<DeviceInfo/>"));
        QVERIFY(description);
        QCOMPARE(description->device.info.image, defaultDeviceImage());
    }

    // ------------------------------------------------------------ types

    void communicationType_data()
    {
        QTest::addColumn<QByteArray>("structName");
        QTest::addColumn<QByteArray>("defaultText");
        QTest::addColumn<int>("mode");
        QTest::newRow("one") << QByteArray("CommunicationSettingStruct") << QByteArray("1") << 1;
        QTest::newRow("leading digits") << QByteArray("CommunicationSettingStruct") << QByteArray(" 1abc") << 1;
        QTest::newRow("two is ignored") << QByteArray("CommunicationSettingStruct") << QByteArray("2") << 1;
        QTest::newRow("not a number") << QByteArray("CommunicationSettingStruct") << QByteArray("abc") << 0;
        QTest::newRow("other case") << QByteArray("communicationsettingstruct") << QByteArray("0") << 1;
    }

    void communicationType()
    {
        QFETCH(QByteArray, structName);
        QFETCH(QByteArray, defaultText);
        const QString file = writeFile(path(QStringLiteral("comm.xml")),
                                       descriptionXml("<StructType name=\"" + structName
                                                          + "\"><Component identifier=\"CommunicationType\" "
                                                            "type=\"std:USINT\"><Default>"
                                                          + defaultText + "</Default></Component></StructType>",
                                                      ""));
        XmlParser parser;
        QVERIFY(parser.open(file));
        auto description = std::make_shared<HardwareConfiguration>();
        description->connectInfo.connectMode = DeviceConnectInfo::Network;
        QVERIFY(parser.parse(description));
        QTEST(int(description->connectInfo.connectMode), "mode");
        QVERIFY(description->typeNode.extendTypes.contains(QString::fromLatin1(structName)));
    }

    void typesRoundTrip()
    {
        const QByteArray types =
            "<EnumType name=\"b\" basetype=\"std:USINT\"><Enum identifier=\"X\"><Value>1</Value></Enum></EnumType>"
            "<EnumType name=\"Mode\" basetype=\"std:USINT\"><enum identifier=\"Off\"><Value>0</Value>"
            "<VisibleName>off</VisibleName></enum><Enum identifier=\"On\"><Value>1</Value>"
            "<VisibleName>on</VisibleName></Enum></EnumType>"
            "<EnumType name=\"Mode\" basetype=\"std:UINT\"><Enum identifier=\"Only\"><Value>7</Value></Enum></EnumType>"
            "<structtype name=\"Settings\" basetype=\"dropped\"><Component identifier=\"Rate\" type=\"std:UDINT\">"
            "<Default>9600</Default><VisibleName>Rate</VisibleName><Custom><DataDownload Download=\"TRUE\"/>"
            "<address Modbus=\"0x10\"/><DataConvertor DecimalPoint=\"2\"/><StringByteSize ByteSize=\"8\"/></Custom>"
            "</Component><Component identifier=\"Other\" type=\"std:BOOL\"><Custom><DataDownload Download=\"yes\"/>"
            "</Custom></Component></structtype>"
            "<BitfieldType name=\"Flags\" basetype=\"std:BYTE\"><Component identifier=\"Bit0\" type=\"std:BOOL\">"
            "<Default>FALSE</Default><VisibleName>Run</VisibleName></Component></BitfieldType>"
            "<ArrayType name=\"Table\" basetype=\"std:INT\"><FirstDimension><LowerBorder>0</LowerBorder>"
            "<UpperBorder>3</UpperBorder></FirstDimension><!-- a comment --><Other><LowerBorder>1</LowerBorder>"
            "</Other></ArrayType>"
            "<Unknown name=\"Skipped\"/>";
        auto description = read(QStringLiteral("types.xml"), descriptionXml(types, ""));
        QVERIFY(description);
        const TypeNode& node = description->typeNode;
        QCOMPARE(node.extendTypes.keys(),
                 (QStringList{"Flags", "Mode", "Settings", "Table", "b"}));
        const auto mode = extendTypeCast<EnumExtendType>(node.extendTypes.value("Mode"));
        QCOMPARE(mode->enumValues.size(), 1); // the later Mode replaced the first
        QCOMPARE(mode->baseType, QStringLiteral("std:UINT"));
        QVERIFY(mode->enumValues.front()->visibleName.isEmpty());
        const auto table = extendTypeCast<ArrayExtendType>(node.extendTypes.value("Table"));
        QCOMPARE(table->arrayValues.size(), 3); // the comment is a dimension too
        QVERIFY(table->arrayValues.at(1)->lowerBorder.isEmpty());
        QCOMPARE(table->arrayValues.at(2)->lowerBorder, QStringLiteral("1"));
        const auto settings = extendTypeCast<StructExtendType>(node.extendTypes.value("Settings"));
        QCOMPARE(settings->baseType, QStringLiteral("dropped"));
        QCOMPARE(settings->structValues.at(0)->modbusAddress, QStringLiteral("0x10"));
        QCOMPARE(settings->structValues.at(0)->dataDownload, QStringLiteral("TRUE"));
        QCOMPARE(settings->structValues.at(1)->dataDownload, QStringLiteral("yes"));

        const QString file = path(QStringLiteral("types-out.xml"));
        QVERIFY(XmlParser().saveDeviceDescription(file, description));
        auto back = readFile(file);
        QVERIFY(back);
        QCOMPARE(back->typeNode.extendTypes.keys(), node.extendTypes.keys());
        const auto backSettings = extendTypeCast<StructExtendType>(back->typeNode.extendTypes.value("Settings"));
        QVERIFY(backSettings->baseType.isEmpty());
        QCOMPARE(backSettings->structValues.at(0)->dataDownload, QStringLiteral("TRUE"));
        QCOMPARE(backSettings->structValues.at(0)->decimalPoint, QStringLiteral("2"));
        QCOMPARE(backSettings->structValues.at(0)->stringByteSize, QStringLiteral("8"));
        QVERIFY(backSettings->structValues.at(1)->dataDownload.isEmpty());
        const auto backFlags = extendTypeCast<BitfieldExtendType>(back->typeNode.extendTypes.value("Flags"));
        QCOMPARE(backFlags->bitfieldValues.front()->visibleName, QStringLiteral("Run"));
        const auto backTable = extendTypeCast<ArrayExtendType>(back->typeNode.extendTypes.value("Table"));
        QCOMPARE(backTable->arrayValues.size(), 3);
        QCOMPARE(backTable->arrayValues.at(0)->upperBorder, QStringLiteral("3"));

        // Written in name order, upper case before lower case.
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray text = in.readAll();
        QVERIFY(text.indexOf("name=\"Table\"") < text.indexOf("name=\"b\""));
        QVERIFY(text.indexOf("name=\"Flags\"") < text.indexOf("name=\"Mode\""));
    }

    // ------------------------------------------------------------ values

    void ioValuesFromDeclaration_data()
    {
        QTest::addColumn<QByteArray>("parameterXml");
        QTest::addColumn<QStringList>("elements");
        QTest::addColumn<int>("children");
        QTest::addColumn<QString>("childType");

        const QByteArray types = "";
        QTest::newRow("word gives 16 bits")
            << QByteArray("<Parameter ParameterId=\"1\" type=\"std:WORD\"><Attributes channel=\"input\"/>"
                          "<Name>In</Name></Parameter>")
            << QStringList{"In"} << 16 << "std:BOOL";
        QTest::newRow("channel in other case")
            << QByteArray("<Parameter ParameterId=\"1\" type=\"std:byte\"><Attributes channel=\"OUTPUT\"/>"
                          "<Name>Out</Name></Parameter>")
            << QStringList{"Out"} << 8 << "std:BOOL";
        QTest::newRow("bool has no bits")
            << QByteArray("<Parameter ParameterId=\"1\" type=\"std:BOOL\"><Attributes channel=\"input\"/>"
                          "<Name>B</Name></Parameter>")
            << QStringList{"B"} << 0 << "";
        QTest::newRow("real has no bits")
            << QByteArray("<Parameter ParameterId=\"1\" type=\"std:REAL\"><Attributes channel=\"input\"/>"
                          "<Name>R</Name></Parameter>")
            << QStringList{"R"} << 0 << "";
        QTest::newRow("unknown type")
            << QByteArray("<Parameter ParameterId=\"1\" type=\"std:STRING\"><Attributes channel=\"input\"/>"
                          "<Name>S</Name></Parameter>")
            << QStringList{} << 0 << "";
        QTest::newRow("no prefix")
            << QByteArray("<Parameter ParameterId=\"1\" type=\"WORD\"><Attributes channel=\"input\"/>"
                          "<Name>W</Name></Parameter>")
            << QStringList{} << 0 << "";
        QTest::newRow("array 2..4")
            << QByteArray("<Parameter ParameterId=\"1\" type=\"local:Arr24\"><Attributes channel=\"output\"/>"
                          "<Name>A</Name></Parameter>")
            << QStringList{"A[2]", "A[3]", "A[4]"} << 0 << "";
        QTest::newRow("array 5..1")
            << QByteArray("<Parameter ParameterId=\"1\" type=\"local:Arr51\"><Attributes channel=\"output\"/>"
                          "<Name>A</Name></Parameter>")
            << QStringList{} << 0 << "";
        QTest::newRow("array at the cap")
            << QByteArray("<Parameter ParameterId=\"1\" type=\"local:ArrCap\"><Attributes channel=\"output\"/>"
                          "<Name>A</Name></Parameter>")
            << QStringList{} << -65536 << "";
        QTest::newRow("array above the cap")
            << QByteArray("<Parameter ParameterId=\"1\" type=\"local:ArrHuge\"><Attributes channel=\"output\"/>"
                          "<Name>A</Name></Parameter>")
            << QStringList{} << 0 << "";
        QTest::newRow("two dimensions above the cap")
            << QByteArray("<Parameter ParameterId=\"1\" type=\"local:ArrTwo\"><Attributes channel=\"output\"/>"
                          "<Name>A</Name></Parameter>")
            << QStringList{} << 0 << "";
        QTest::newRow("bit field")
            << QByteArray("<Parameter ParameterId=\"1\" type=\"local:Flags\"><Attributes channel=\"input\"/>"
                          "<Name>F</Name></Parameter>")
            << QStringList{"F"} << 2 << "std:BIT";
        QTest::newRow("ordinary word")
            << QByteArray("<Parameter ParameterId=\"1\" type=\"std:WORD\"><Name>W</Name></Parameter>")
            << QStringList{} << 0 << "";
    }

    void ioValuesFromDeclaration()
    {
        QFETCH(QByteArray, parameterXml);
        QFETCH(QStringList, elements);
        QFETCH(int, children);
        QFETCH(QString, childType);
        const QByteArray types =
            "<ArrayType name=\"Arr24\" basetype=\"std:INT\"><FirstDimension><LowerBorder>2</LowerBorder>"
            "<UpperBorder>4</UpperBorder></FirstDimension></ArrayType>"
            "<ArrayType name=\"Arr51\" basetype=\"std:INT\"><FirstDimension><LowerBorder>5</LowerBorder>"
            "<UpperBorder>1</UpperBorder></FirstDimension></ArrayType>"
            "<ArrayType name=\"ArrCap\" basetype=\"std:BOOL\"><FirstDimension><LowerBorder>1</LowerBorder>"
            "<UpperBorder>65536</UpperBorder></FirstDimension></ArrayType>"
            "<ArrayType name=\"ArrHuge\" basetype=\"std:BOOL\"><FirstDimension><LowerBorder>-2147483648"
            "</LowerBorder><UpperBorder>2147483647</UpperBorder></FirstDimension></ArrayType>"
            "<ArrayType name=\"ArrTwo\" basetype=\"std:BOOL\"><FirstDimension><LowerBorder>0</LowerBorder>"
            "<UpperBorder>40000</UpperBorder></FirstDimension><FirstDimension><LowerBorder>0</LowerBorder>"
            "<UpperBorder>40000</UpperBorder></FirstDimension></ArrayType>"
            "<BitfieldType name=\"Flags\" basetype=\"std:BYTE\"><Component identifier=\"Run\" type=\"std:BIT\">"
            "<Default>TRUE</Default><VisibleName>run</VisibleName></Component><Component identifier=\"Stop\" "
            "type=\"std:BIT\"><Default>FALSE</Default></Component></BitfieldType>";
        auto description = read(QStringLiteral("io.xml"), descriptionXml(types, deviceWithParameters(parameterXml)));
        const auto parameter = firstParameter(description);
        QVERIFY(parameter);
        QVERIFY(parameter->valueElements.empty());

        if (children < 0) { // a whole array at the cap is still expanded
            QCOMPARE(int(parameter->ioValueElements.size()), -children);
            QCOMPARE(parameter->ioValueElements.back().identifier, QStringLiteral("A[65536]"));
            return;
        }
        QStringList names;
        for (const auto& element : parameter->ioValueElements)
            names << element.identifier;
        QCOMPARE(names, elements);
        if (elements.isEmpty())
            return;
        const ParameterIoValueElement& first = parameter->ioValueElements.front();
        QCOMPARE(first.visibleName, first.identifier);
        QCOMPARE(int(first.elements.size()), children);
        if (children > 0) {
            QCOMPARE(first.elements.front().dataType, childType);
            if (childType == "std:BOOL") {
                QCOMPARE(first.elements.front().identifier, QStringLiteral("Bit0"));
                QCOMPARE(first.elements.back().identifier, QStringLiteral("Bit%1").arg(children - 1));
                QCOMPARE(first.elements.back().value, QStringLiteral("FALSE"));
            } else {
                QCOMPARE(first.elements.front().value, QStringLiteral("TRUE"));
                QCOMPARE(first.elements.front().visibleName, QStringLiteral("run"));
                QCOMPARE(first.dataType, QStringLiteral("std:BYTE"));
            }
        }
    }

    void structureValuesTakeGivenDefaults()
    {
        const QByteArray types =
            "<StructType name=\"Pid\"><Component identifier=\"Kp\" type=\"std:INT\"><Default>1</Default>"
            "<VisibleName>P</VisibleName></Component><Component identifier=\"Ki\" type=\"std:INT\">"
            "<Default>2</Default></Component></StructType>";
        const QByteArray parameter =
            "<Parameter ParameterId=\"1\" type=\"local:Pid\"><Default>ignored text<Element name=\"KP\">12</Element>"
            "<element name=\"ki\" desc=\"same\">2</element></Default><Name>Loop</Name></Parameter>";
        auto description = read(QStringLiteral("struct.xml"), descriptionXml(types, deviceWithParameters(parameter)));
        const auto loop = firstParameter(description);
        QVERIFY(loop);
        QVERIFY(loop->defaultValue.value.isEmpty()); // text beside elements is dropped
        QCOMPARE(loop->defaultValue.elements.size(), size_t(2));
        QCOMPARE(loop->defaultValue.elements.at(1).description, QStringLiteral("same"));
        QCOMPARE(loop->valueElements.size(), size_t(2));
        QCOMPARE(loop->valueElements.at(0).identifier, QStringLiteral("Kp"));
        QCOMPARE(loop->valueElements.at(0).visibleName, QStringLiteral("P"));
        QCOMPARE(loop->valueElements.at(0).value, QStringLiteral("12"));
        QCOMPARE(loop->valueElements.at(0).dataType, QStringLiteral("std:INT"));
        QCOMPARE(loop->valueElements.at(1).value, QStringLiteral("2"));
    }

    void sectionsNestAndSkipOtherTags()
    {
        const QByteArray sets =
            "<ParameterSection><Name>L1</Name><ParameterSection><Name>L2</Name><ParameterSection><Name>L3</Name>"
            "<Parameter ParameterId=\"9\" type=\"std:INT\"><Name>Deep</Name></Parameter>"
            "<parameter ParameterId=\"10\"/></ParameterSection></ParameterSection></ParameterSection>"
            "<parametersection><Name>skipped</Name></parametersection>";
        auto description = read(QStringLiteral("sections.xml"), descriptionXml("", deviceWithParameters(sets)));
        QVERIFY(description);
        const auto& host = description->device.connectors.front()->hostParameterSet;
        QCOMPARE(host.sections.size(), size_t(1));
        const auto level3 = host.sections.front()->sections.front()->sections.front();
        QCOMPARE(level3->name, QStringLiteral("L3"));
        QCOMPARE(level3->parameters.size(), size_t(1));
        QCOMPARE(level3->parameters.front()->name, QStringLiteral("Deep"));
    }

    void projectValuesRoundTrip()
    {
        // Two channels with bits and mappings, written as a project file's
        // station parameter and read back.
        auto parameter = std::make_shared<Parameter>();
        parameter->parameterId = QStringLiteral("5");
        parameter->type = QStringLiteral("std:WORD");
        parameter->attributes.channel = QStringLiteral("output");
        parameter->name = QStringLiteral("Outputs");
        parameter->mapping = QStringLiteral("Mapped");
        for (int channel = 0; channel < 2; ++channel) {
            ParameterIoValueElement io(QStringLiteral("Ch%1").arg(channel), QStringLiteral("Channel %1").arg(channel),
                                       QStringLiteral("%1").arg(channel * 3));
            io.description = channel == 0 ? QStringLiteral("first") : QString();
            io.extraText = channel == 0 ? QStringLiteral("Var0") : QString();
            for (int bit = 0; bit < 2; ++bit) {
                ParameterIoValueElement child(QStringLiteral("Bit%1").arg(bit), QStringLiteral("Bit%1").arg(bit),
                                              bit ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
                child.extraText = bit ? QStringLiteral("Var%1_1").arg(channel) : QString();
                io.elements.push_back(child);
            }
            parameter->addParameterIoValueElement(io);
        }

        const QString text = projectValuesText(parameter);
        QVERIFY(!text.isEmpty());
        QDomDocument written;
        QVERIFY(written.setContent(text));
        QCOMPARE(written.elementsByTagName("Value").size(), 2);

        const auto back = readProjectValues(text);
        QCOMPARE(back->ioValueElements.size(), size_t(2));
        for (int channel = 0; channel < 2; ++channel) {
            const auto& io = back->ioValueElements.at(channel);
            QCOMPARE(io.identifier, QStringLiteral("Ch%1").arg(channel));
            QCOMPARE(io.visibleName, QStringLiteral("Channel %1").arg(channel));
            QCOMPARE(io.value, QStringLiteral("%1").arg(channel * 3));
            QCOMPARE(io.extraText, channel == 0 ? QStringLiteral("Var0") : QString());
            QCOMPARE(io.dataType, QStringLiteral("std:WORD"));
            QCOMPARE(io.elements.size(), size_t(2));
            QCOMPARE(io.elements.at(1).value, QStringLiteral("TRUE"));
            QCOMPARE(io.elements.at(1).extraText, QStringLiteral("Var%1_1").arg(channel));
            QVERIFY(io.elements.at(0).extraText.isEmpty());
        }
        QCOMPARE(back->mapping, QStringLiteral("Mapped"));
    }

    // The address and the device's model are worked out or read online;
    // neither file carries them, while the binding comes back from "Mapping".
    void addressAndModelAreNotWritten()
    {
        auto parameter = std::make_shared<Parameter>();
        parameter->parameterId = QStringLiteral("1");
        parameter->type = QStringLiteral("std:BOOL");
        parameter->attributes.channel = QStringLiteral("input");
        parameter->name = QStringLiteral("Inputs");
        parameter->ioAddress = QStringLiteral("%IX3.0");
        ParameterIoValueElement io(QStringLiteral("X0"), QStringLiteral("X0"), QStringLiteral("FALSE"));
        io.dataType = QStringLiteral("std:BOOL");
        io.extraText = QStringLiteral("Start");
        io.ioAddress = QStringLiteral("%IX3.0");
        parameter->addParameterIoValueElement(io);

        auto description = std::make_shared<HardwareConfiguration>();
        description->device.identification.type = QStringLiteral("50001");
        description->deviceModel = QStringLiteral("ModelOnline-7");
        auto connector = std::make_shared<Connector>();
        connector->hostParameterSet.addParameter(parameter);
        description->device.addConnector(connector);
        const QString file = path(QStringLiteral("addressed.xml"));
        QVERIFY(XmlParser().saveDeviceDescription(file, description));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray descriptionBytes = written.readAll();
        QVERIFY(descriptionBytes.contains("Inputs"));
        QVERIFY(!descriptionBytes.contains("%IX3.0"));
        QVERIFY(!descriptionBytes.contains("ModelOnline-7"));

        const QString projectText = projectValuesText(parameter);
        QVERIFY(projectText.contains(QStringLiteral("Start")));
        QVERIFY(!projectText.contains(QStringLiteral("%IX3.0")));
        const auto back = readProjectValues(projectText);
        QCOMPARE(back->ioValueElements.size(), size_t(1));
        QCOMPARE(back->ioValueElements.front().extraText, QStringLiteral("Start"));
        QVERIFY(back->ioValueElements.front().ioAddress.isEmpty());
        QVERIFY(back->ioAddress.isEmpty());
    }

    void mappingNamesIgnoreCase()
    {
        const QByteArray parameter =
            "<Parameter ParameterId=\"1\" type=\"std:BYTE\"><Attributes channel=\"input\"/><Name>In</Name>"
            "<Value name=\"Ch0\" visiblename=\"Ch0\">7<Element name=\"Bit0\" visiblename=\"Bit0\">TRUE</Element>"
            "</Value><Mapping><Element name=\"CH0\">VarA<Element name=\"BIT0\">VarB</Element></Element>Rest"
            "</Mapping></Parameter>";
        auto description = read(QStringLiteral("mapping.xml"), descriptionXml("", deviceWithParameters(parameter)));
        const auto in = firstParameter(description);
        QVERIFY(in);
        QCOMPARE(in->ioValueElements.size(), size_t(1));
        QCOMPARE(in->ioValueElements.front().value, QStringLiteral("7"));
        QCOMPARE(in->ioValueElements.front().extraText, QStringLiteral("VarA"));
        QCOMPARE(in->ioValueElements.front().elements.front().extraText, QStringLiteral("VarB"));
        QCOMPARE(in->mapping, QStringLiteral("Rest"));
    }

    void png2Base64()
    {
        const QString good = writeFile(path(QStringLiteral("p.png")), pngBytes(4, 2, Qt::green));
        const QString encoded = XmlParser::png2Base64(good);
        QImage decoded;
        QVERIFY(decoded.loadFromData(QByteArray::fromBase64(encoded.toLatin1()), "PNG"));
        QCOMPARE(decoded.size(), QSize(4, 2));
        QVERIFY(XmlParser::png2Base64(writeFile(path(QStringLiteral("p.txt")), "text")).isEmpty());
        QVERIFY(XmlParser::png2Base64(path(QStringLiteral("none.png"))).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestXmlParser)
#include "tst_xmlparser.moc"

#include "parser/xmlparser.h"
#include "xmlbounds.h"

#include "parser/domserializer.h"

#include "log.h"
#include "store/atomicfilewriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>
#include <QCoreApplication>

namespace ZELStudio {

XmlParser::XmlParser()
    : m_document(std::make_shared<QDomDocument>())
{
}

XmlParser::~XmlParser() = default;

bool XmlParser::open(const QString& path)
{
    // Whatever happens below, nothing of an earlier file may be parsed as
    // if it were this one.
    m_document->clear();
    m_tree.clear();
    m_documentBytes.clear();
    m_treeRead = false;
    m_directory.clear();
    m_loadError.clear();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_directory = QFileInfo(path).path();
    const QByteArray bytes = file.readAll();
    file.close();

    // Read into an element tree in one pass, without DOM nodes; what that
    // pass leaves to the DOM reader goes there, and the tree is then copied
    // from its document.
    if (m_tree.readDirect(bytes)) {
        m_treeRead = true;
        return true;
    }

    QString message;
    int line = 0;
    int column = 0;
    // Nesting deeper than any real file needs is refused like damaged XML.
    if (!XmlBounds::loadDocument(*m_document, bytes, false, &message, &line, &column)) {
        m_document->clear();
        m_loadError = QStringLiteral("%1: line %2, column %3: %4").arg(path).arg(line).arg(column).arg(message);
    } else {
        m_documentBytes = bytes; // for the blank texts the document dropped
    }
    return true;
}

const XmlTree& XmlParser::documentTree()
{
    if (!m_treeRead) {
        m_tree.copy(*m_document);
        if (!m_documentBytes.isEmpty())
            m_tree.addBlankTexts(m_documentBytes);
        m_documentBytes.clear();
        m_treeRead = true;
    }
    return m_tree;
}

bool XmlParser::documentLoaded(const char* what) const
{
    if (m_loadError.isEmpty())
        return true;
    ZELLogger::writeLogInfo(2,
                            QCoreApplication::translate("ZELStudio::XmlParser", "%1 is not valid XML, %2")
                                .arg(QCoreApplication::translate("ZELStudio::XmlParser", what), m_loadError),
                            false);
    return false;
}

bool XmlParser::parse(std::shared_ptr<HardwareConfiguration> description)
{
    if (!documentLoaded(QT_TRANSLATE_NOOP("ZELStudio::XmlParser", "Device description file")))
        return false;
    const XmlElement root = documentTree().root();
    if (root.isNull() || root.tagName() != QLatin1String("DeviceDescription") || !description)
        return false;

    parseLanguageStrings(root, description);
    parseTypes(root, description);
    parseDeviceDescription(root, description);
    return true;
}

bool XmlParser::parseDeviceDescription(const QDomElement& container,
                                       std::shared_ptr<HardwareConfiguration> description)
{
    XmlTree tree;
    tree.copy(container);
    return parseDeviceDescription(tree.root(), description);
}

bool XmlParser::parsePou(const QDomElement& pouElement, std::shared_ptr<Pou> pou)
{
    // Namespaces are declared on ancestors: read the element in the tree of
    // its whole document, found again by its place below the root.
    QVector<int> path;
    QDomElement top = pouElement;
    for (; !top.parentNode().toElement().isNull(); top = top.parentNode().toElement()) {
        int index = 0;
        for (QDomElement before = top.previousSiblingElement(); !before.isNull();
             before = before.previousSiblingElement())
            ++index;
        path.prepend(index);
    }
    XmlTree tree;
    tree.copy(top);
    XmlElement found = tree.root();
    for (const int index : qAsConst(path)) {
        found = found.firstChildElement();
        for (int i = 0; i < index; ++i)
            found = found.nextSiblingElement();
    }
    return parsePou(found, pou);
}

bool XmlParser::parseParameter(const QDomElement& element, std::shared_ptr<Parameter> parameter,
                               const TypeNode& typeNode)
{
    XmlTree tree;
    tree.copy(element);
    return parseParameter(tree.root(), parameter, typeNode);
}

bool XmlParser::saveDeviceDescription(const QString& path, std::shared_ptr<HardwareConfiguration> description)
{
    if (!description)
        return false;

    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("DeviceDescription"));
    doc.appendChild(root);

    saveLanguageStrings(doc, root, description->languageStrings);
    saveTypes(doc, root, std::make_shared<TypeNode>(description->typeNode));

    QDomElement deviceElement = doc.createElement(QStringLiteral("Device"));
    saveDeviceIdentification(doc, deviceElement, description->device);
    saveDeviceInfo(doc, deviceElement, description->device);
    saveConnector(doc, deviceElement, description->device);
    root.appendChild(deviceElement);

    return saveDocument(path, doc);
}

namespace {

// Characters XML 1.0 does not allow anywhere in a document (controls other
// than tab and line ends, U+FFFE, U+FFFF, unpaired surrogates). The DOM
// writes them as they are, which would leave a file no reader accepts, so
// they are dropped; they can only come from text content.
QString withoutInvalidXmlCharacters(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result.append(c).append(text.at(++i));
            continue;
        }
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF)
            continue;
        if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D)
            continue;
        result.append(c);
    }
    return result;
}

} // namespace

bool XmlParser::saveDocument(const QString& path, const QDomDocument& doc)
{
    // The whole text is made in memory first; the file is then replaced in
    // one step with every write checked, so a full disk or a failing
    // medium can never leave a truncated document behind.
    QString error;
    if (!AtomicFileWriter::write(path, documentBytes(doc), &error)) {
        ZELLogger::writeLogInfo(
            2, QCoreApplication::translate("ZELStudio::XmlParser", "File could not be written %1: %2").arg(path, error),
            false);
        return false;
    }
    return true;
}

QByteArray XmlParser::documentBytes(const QDomDocument& doc)
{
    return withoutInvalidXmlCharacters(DomSerializer::toText(doc, 4)).toUtf8();
}

QString XmlParser::png2Base64(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    QImage image;
    if (!image.loadFromData(bytes, "PNG"))
        return QString();
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QString();
    return QString::fromLatin1(encoded.toBase64());
}

bool XmlParser::isIoParameter(const Parameter& parameter)
{
    return parameter.attributes.channel.compare(QLatin1String("input"), Qt::CaseInsensitive) == 0
        || parameter.attributes.channel.compare(QLatin1String("output"), Qt::CaseInsensitive) == 0;
}

} // namespace ZELStudio

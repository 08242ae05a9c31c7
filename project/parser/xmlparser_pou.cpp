// PLCopen XML "pou" elements (interface, SFC actions and transitions, body
// in one of the six languages) and the POU/data-type export file.

#include "parser/xmldom.h"
#include "parser/xmlparser.h"
#include "xmlbounds.h"

#include "log.h"
#include <QCoreApplication>

#include <QScopeGuard>

namespace ZELStudio {

using namespace XmlDom;

namespace {

// A CFC body as written since the schema is followed: FBD in the body,
// the language named in the body's extension data.
bool isCfcBody(const XmlElement& body)
{
    const XmlElement addData = body.firstChildElement(QStringLiteral("addData"));
    for (XmlElement data = addData.firstChildElement(QStringLiteral("data")); !data.isNull();
         data = data.nextSiblingElement(QStringLiteral("data"))) {
        if (!data.firstChildElement(QStringLiteral("CFC")).isNull())
            return true;
    }
    return false;
}

QDomElement appendStBody(QDomDocument& doc, QDomElement& body, const QString& text)
{
    QDomElement st = append(doc, body, QStringLiteral("ST"));
    appendXhtml(doc, st, unixLines(text));
    return st;
}

} // namespace

// ---------------------------------------------------------------- writers

bool XmlParser::savePou(QDomDocument& doc, QDomElement& pouElement, std::shared_ptr<Pou> pou)
{
    if (!pou)
        return false;
    pouElement.setAttribute(QStringLiteral("name"), pou->name);
    switch (pou->pouType) {
    case ProgramPou:
        pouElement.setAttribute(QStringLiteral("pouType"), QStringLiteral("program"));
        break;
    case FunctionBlockPou:
        pouElement.setAttribute(QStringLiteral("pouType"), QStringLiteral("functionBlock"));
        break;
    case FunctionPou:
        pouElement.setAttribute(QStringLiteral("pouType"), QStringLiteral("function"));
        break;
    default:
        break;
    }
    saveLocalVarList(doc, pouElement, pou);
    m_inlineActions.clear();
    const auto done = qScopeGuard([this] { m_inlineActions.clear(); });
    if (pou->language == SfcLanguage) {
        collectInlineActions(*pou);
        saveActionList(doc, pouElement, pou);
        saveTransList(doc, pouElement, pou);
    }
    savePouProgram(doc, pouElement, pou);
    return true;
}

bool XmlParser::savePouProgram(QDomDocument& doc, QDomElement& pouElement, std::shared_ptr<Pou> pou)
{
    if (!pou)
        return false;
    QDomElement body = append(doc, pouElement, QStringLiteral("body"));
    switch (pou->language) {
    case StLanguage:
        appendStBody(doc, body, pou->stBody);
        break;
    case LdLanguage:
        saveLDBody(doc, body, pou->ldBody);
        break;
    case IlLanguage: {
        // IL text shares the POU's text body; formatted text is required
        // also when it is empty.
        QDomElement il = append(doc, body, QStringLiteral("IL"));
        appendXhtml(doc, il, unixLines(pou->stBody));
        break;
    }
    case FbdLanguage:
        saveFBDBody(doc, body, pou->fbdBody);
        break;
    case SfcLanguage:
        saveSFCBody(doc, body, pou->sfcChart);
        break;
    case CfcLanguage: {
        if (!m_documentIds) {
            // The export file keeps its own form.
            append(doc, body, QStringLiteral("CFC"));
            break;
        }
        // The standard body has no CFC: an empty FBD for other tools, the
        // language itself in extension data.
        append(doc, body, QStringLiteral("FBD"));
        QDomElement addData = append(doc, body, QStringLiteral("addData"));
        QDomElement data = append(doc, addData, QStringLiteral("data"));
        data.setAttribute(QStringLiteral("name"), extensionUri(QStringLiteral("cfc")));
        data.setAttribute(QStringLiteral("handleUnknown"), QStringLiteral("implementation"));
        append(doc, data, QStringLiteral("CFC"));
        break;
    }
    default:
        break;
    }
    return true;
}

bool XmlParser::saveExtraBody(QDomDocument& doc, QDomElement& body, const ExtraPou& entry)
{
    if (entry.language == StLanguage)
        appendStBody(doc, body, entry.bodyText);
    else if (entry.language == LdLanguage)
        saveLDBody(doc, body, entry.ladderNetwork);
    else if (entry.language == FbdLanguage)
        saveFBDBody(doc, body, entry.fbdNetwork);
    else
        return false;
    return true;
}

void XmlParser::saveExtraList(QDomDocument& doc, QDomElement& pouElement, const ExtraPous& list, const char* listTag,
                              const char* entryTag, bool skipInline)
{
    QDomElement listElement = doc.createElement(QLatin1String(listTag));
    for (const auto& entry : list.extraPous) {
        if (!entry)
            continue;
        const auto inlined = m_inlineActions.find(entry->name.toUpper());
        if (skipInline && inlined != m_inlineActions.end() && inlined->second == entry)
            continue;
        QDomElement entryElement = append(doc, listElement, QLatin1String(entryTag));
        entryElement.setAttribute(QStringLiteral("name"), entry->name);
        QDomElement body = append(doc, entryElement, QStringLiteral("body"));
        saveExtraBody(doc, body, *entry);
    }
    if (listElement.hasChildNodes())
        pouElement.appendChild(listElement);
}

bool XmlParser::saveActionList(QDomDocument& doc, QDomElement& pouElement, std::shared_ptr<Pou> pou)
{
    if (pou)
        saveExtraList(doc, pouElement, pou->actions, "actions", "action", true);
    return true;
}

bool XmlParser::saveTransList(QDomDocument& doc, QDomElement& pouElement, std::shared_ptr<Pou> pou)
{
    if (pou)
        saveExtraList(doc, pouElement, pou->transitions, "transitions", "transition");
    return true;
}

bool XmlParser::save(const QString& path, std::shared_ptr<CustomImportExportInfo> exportInfo)
{
    if (!exportInfo || exportInfo->isEmpty())
        return false;
    // A protected object must never leave the project in clear text.
    for (const auto& pou : exportInfo->pous) {
        if (pou && pou->encrypt) {
            ZELLogger::writeLogInfo(
                2,
                QCoreApplication::translate("ZELStudio::XmlParser", "A protected POU cannot be exported: %1")
                    .arg(pou->name),
                false);
            return false;
        }
    }
    for (const auto& type : exportInfo->customDataTypes) {
        if (type && type->encrypt) {
            ZELLogger::writeLogInfo(
                2,
                QCoreApplication::translate("ZELStudio::XmlParser", "A protected data type cannot be exported: %1")
                    .arg(type->name),
                false);
            return false;
        }
    }

    QDomDocument doc;
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("ExportFile"));
    doc.appendChild(root);
    if (!exportInfo->customDataTypes.empty()) {
        QDomElement dataTypes = append(doc, root, QStringLiteral("dataTypes"));
        for (const auto& type : exportInfo->customDataTypes) {
            if (!type)
                continue;
            QDomElement dataType = append(doc, dataTypes, QStringLiteral("dataType"));
            dataType.setAttribute(QStringLiteral("name"), type->name);
            saveDataType(doc, dataType, type);
        }
    }
    if (!exportInfo->pous.empty()) {
        QDomElement pous = append(doc, root, QStringLiteral("pous"));
        for (const auto& pou : exportInfo->pous) {
            if (!pou)
                continue;
            QDomElement pouElement = append(doc, pous, QStringLiteral("pou"));
            savePou(doc, pouElement, pou);
        }
    }
    return saveDocument(path, doc);
}

// ---------------------------------------------------------------- readers

bool XmlParser::parsePou(const XmlElement& pouElement, std::shared_ptr<Pou> pou)
{
    if (!pou)
        return false;
    pou->name = pouElement.attribute(QStringLiteral("name"));
    const QString type = pouElement.attribute(QStringLiteral("pouType"));
    if (type == QLatin1String("program"))
        pou->pouType = ProgramPou;
    else if (type == QLatin1String("functionBlock"))
        pou->pouType = FunctionBlockPou;
    else if (type == QLatin1String("function"))
        pou->pouType = FunctionPou;

    parsePouInterface(pouElement, pou);
    parseActionList(pouElement, pou);
    parseTransList(pouElement, pou);

    const XmlElement body = pouElement.firstChildElement(QStringLiteral("body"));
    if (body.isNull() || !body.hasChildNodes())
        return true;
    const XmlElement language = body.firstChildElement();
    const QString tag = language.tagName();
    if (tag == QLatin1String("ST")) {
        pou->language = StLanguage;
        parseProgramST(language, pou->stBody);
    } else if (tag == QLatin1String("LD")) {
        pou->language = LdLanguage;
        parseProgramLD(language, pou);
    } else if (tag == QLatin1String("IL")) {
        pou->language = IlLanguage;
        parseProgramST(language, pou->stBody);
    } else if (tag == QLatin1String("FBD")) {
        pou->language = FbdLanguage;
        parseProgramFBD(language, pou);
    } else if (tag == QLatin1String("SFC")) {
        pou->language = SfcLanguage;
        parseProgramSFC(language, pou);
    } else if (tag == QLatin1String("CFC")) {
        pou->language = CfcLanguage;
    }
    if (isCfcBody(body))
        pou->language = CfcLanguage;
    return true;
}

bool XmlParser::parsePou(const XmlElement& element, PouManage& pous)
{
    for (const XmlElement& found : XmlBounds::everyBelow(element, QStringLiteral("pou"), XmlDom::innerHolderTag(element))) {
        auto pou = std::make_shared<Pou>();
        parsePou(found, pou);
        pous.addPou(pou);
    }
    return true;
}

void XmlParser::readExtraList(const XmlElement& pouElement, ExtraPous& list, const char* listTag, const char* entryTag)
{
    const XmlElement listElement = pouElement.firstChildElement(QLatin1String(listTag));
    if (listElement.isNull() || !listElement.hasChildNodes())
        return;
    const QList<XmlElement> entries = XmlBounds::everyBelow(listElement, QLatin1String(entryTag));
    for (int i = 0; i < entries.size(); ++i) {
        const XmlElement entryElement = entries.at(i);
        auto entry = std::make_shared<ExtraPou>();
        entry->name = entryElement.attribute(QStringLiteral("name"));
        const XmlElement body = entryElement.firstChildElement(QStringLiteral("body"));
        if (!body.isNull() && body.hasChildNodes())
            readExtraBody(body, entry, QLatin1String(entryTag));
        list.addVariable(entry);
    }
}

bool XmlParser::readExtraBody(const XmlElement& body, const std::shared_ptr<ExtraPou>& entry, const QString& what)
{
    const XmlElement language = body.firstChildElement();
    const QString tag = language.tagName();
    if (tag == QLatin1String("ST")) {
        entry->language = StLanguage;
        parseProgramST(language, entry->bodyText);
    } else if (tag == QLatin1String("LD")) {
        entry->language = LdLanguage;
        parseExtraLD(language, entry);
    } else if (tag == QLatin1String("FBD")) {
        entry->language = FbdLanguage;
        parseExtraFBD(language, entry);
    } else {
        // Actions and transitions hold ST, LD or FBD only.
        if (!language.isNull())
            m_report.countElement(QStringLiteral("%1 body %2").arg(what, tag), language);
        return false;
    }
    return true;
}

bool XmlParser::parseActionList(const XmlElement& pouElement, std::shared_ptr<Pou> pou)
{
    if (pou)
        readExtraList(pouElement, pou->actions, "actions", "action");
    return true;
}

bool XmlParser::parseTransList(const XmlElement& pouElement, std::shared_ptr<Pou> pou)
{
    if (pou)
        readExtraList(pouElement, pou->transitions, "transitions", "transition");
    return true;
}

bool XmlParser::parsePous(const XmlElement& root, std::shared_ptr<CustomImportExportInfo> info)
{
    if (!info || root.isNull())
        return false;
    const XmlElement pous = root.firstChildElement(QStringLiteral("pous"));
    if (!pous.isNull() && pous.hasChildNodes()) {
        for (XmlElement child = pous.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (!tagIs(child, "pou"))
                continue;
            auto pou = std::make_shared<Pou>();
            parsePou(child, pou);
            info->addPou(pou);
        }
    }
    return !info->pous.empty();
}

bool XmlParser::parse(std::shared_ptr<CustomImportExportInfo> exportInfo)
{
    if (!exportInfo || !documentLoaded(QT_TRANSLATE_NOOP("ZELStudio::XmlParser", "Export file")))
        return false;
    const XmlElement root = documentTree().root();
    if (root.isNull() || root.tagName().compare(QLatin1String("ExportFile"), Qt::CaseInsensitive) != 0)
        return false;
    m_report.clear();
    parsePous(root, exportInfo);
    parseCustomDataTypes(root, exportInfo);
    return !exportInfo->isEmpty();
}

} // namespace ZELStudio

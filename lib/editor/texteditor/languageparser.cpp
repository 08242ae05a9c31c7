#include "languageparser.h"

#include "editorresources.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>

namespace ZELEditor {

LanguageParser LanguageParser::sm_stLanguage;
LanguageParser LanguageParser::sm_varLanguage;

LanguageParser::LanguageParser(QObject* parent) : QObject(parent) {}

bool LanguageParser::loadBase(QIODevice* device)
{
    if (!device)
        return false;
    QXmlStreamReader reader(device);
    QString section;
    QString value;
    QStringList words;
    bool inWord = false;
    const auto flush = [&]() {
        if (!words.isEmpty()) {
            m_sections.insert(section, words);
            words.clear();
        }
    };
    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == QLatin1String("section")) {
                flush();
                section = reader.attributes().value("name").toString();
            } else if (reader.name() == QLatin1String("name")) {
                value = reader.attributes().value("value").toString();
                inWord = true;
            }
        } else if (token == QXmlStreamReader::Characters && inWord) {
            const QString text = reader.text().toString();
            words.append(text.contains('(') ? value : text);
            if (!value.isEmpty())
                m_blockTemplates.insert(value, text);
            inWord = false;
        }
    }
    flush();
    m_baseLoaded = !reader.hasError();
    return m_baseLoaded;
}

bool LanguageParser::loadBlock(QIODevice* device)
{
    if (!device)
        return false;
    QXmlStreamReader reader(device);
    QString key;
    bool inEntry = false;
    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && reader.name() == QLatin1String("name")) {
            key = reader.attributes().value("key").toString();
            inEntry = true;
        } else if (token == QXmlStreamReader::Characters && inEntry) {
            m_completions.insert(key, reader.text().toString());
            inEntry = false;
        }
    }
    m_blockLoaded = !reader.hasError();
    return m_blockLoaded;
}

QStringList LanguageParser::baseKeys() const
{
    return m_sections.keys();
}

QStringList LanguageParser::baseNames(const QString& section) const
{
    return m_sections.value(section);
}

QStringList LanguageParser::allDataType() const
{
    QStringList types;
    for (auto it = m_sections.constBegin(); it != m_sections.constEnd(); ++it) {
        if (it.key().contains(QLatin1String("Type")))
            types += it.value();
    }
    return types;
}

QStringList LanguageParser::allCompletionNames() const
{
    return m_completions.keys();
}

QString LanguageParser::getCompleterInsertStr(const QString& key) const
{
    const auto it = m_completions.constFind(key);
    return it == m_completions.constEnd() ? QString() : it.value();
}

bool LanguageParser::loadResource(const QString& path, FileKind kind)
{
    ensureEditorResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << path << "cannot open";
        return false;
    }
    const bool ok = kind == FileKind::Base ? loadBase(&file) : loadBlock(&file);
    if (!ok)
        qDebug() << "Can't load base.";
    file.close();
    return ok;
}

LanguageParser* LanguageParser::loadDefaults(LanguageParser* parser, const QString& base, const QString& block)
{
    if (!parser->m_baseLoaded)
        parser->loadResource(base, FileKind::Base);
    if (!parser->m_blockLoaded)
        parser->loadResource(block, FileKind::Block);
    return parser;
}

LanguageParser* LanguageParser::getDefaultParserSTEditor()
{
    return loadDefaults(&sm_stLanguage, QStringLiteral(":/resource/languages/st.xml"),
                        QStringLiteral(":/resource/block/stblock.xml"));
}

LanguageParser* LanguageParser::getDefaultParserVarEditor()
{
    return loadDefaults(&sm_varLanguage, QStringLiteral(":/resource/languages/var.xml"),
                        QStringLiteral(":/resource/block/varblock.xml"));
}

void LanguageParser::getDefaultParserIECEditor()
{
    loadResource(QStringLiteral(":/resource/languages/iec.xml"), FileKind::Base);
}

} // namespace ZELEditor

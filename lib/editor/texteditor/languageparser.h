#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QIODevice;

namespace ZELEditor {

// The words of an editor language, read from small XML files: language
// files list words in named sections (the section name is also the style
// name under which the highlighter colours them; entries with a "value"
// attribute carry a function block's call template), block files map a
// completion key to the text it inserts. Two process-wide parsers serve the
// ST bodies and the declarations.
class LanguageParser : public QObject
{
    Q_OBJECT
public:
    explicit LanguageParser(QObject* parent = nullptr);

    // Read an open device; a null device gives false and changes nothing.
    // What was read before an XML error stays in the tables.
    bool loadBase(QIODevice* device);
    bool loadBlock(QIODevice* device);
    bool isBaseLoaded() const { return m_baseLoaded; }
    bool isBlockLoaded() const { return m_blockLoaded; }

    QStringList baseKeys() const;
    // Words of a section in file order; empty for an unknown section.
    QStringList baseNames(const QString& section) const;
    // Words of every section whose name contains "Type".
    QStringList allDataType() const;
    QStringList allCompletionNames() const;
    // Null text when the key is unknown.
    QString getCompleterInsertStr(const QString& key) const;

    QHash<QString, QStringList> getHashBaseList() const { return m_sections; }
    void setHashBaseList(const QHash<QString, QStringList>& sections) { m_sections = sections; }
    void setHashCompleteList(const QHash<QString, QString>& completions) { m_completions = completions; }
    QHash<QString, QString> getFunctionBlockType() const { return m_blockTemplates; }

    static LanguageParser* getDefaultParserSTEditor();
    static LanguageParser* getDefaultParserVarEditor();
    // Adds the IEC resource keywords to this parser, on every call.
    void getDefaultParserIECEditor();

    static LanguageParser sm_stLanguage;
    static LanguageParser sm_varLanguage;

private:
    enum class FileKind { Base, Block };
    bool loadResource(const QString& path, FileKind kind);
    static LanguageParser* loadDefaults(LanguageParser* parser, const QString& base, const QString& block);

    bool m_baseLoaded = false;
    bool m_blockLoaded = false;
    QHash<QString, QStringList> m_sections;
    QHash<QString, QString> m_completions;
    QHash<QString, QString> m_blockTemplates;
};

} // namespace ZELEditor

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTranslator;

namespace ZELStudio {

// The program's translators: program texts, Qt's own texts, the docking
// library and the Ethernet firmware updater, from the "language" folder
// beside the program. English (language 0) uses the first three; Chinese
// (any other id, or none set) all four. The translators are removed and
// deleted with the loader.
class TranslationLoader
{
public:
    explicit TranslationLoader(const QString& languageDir);
    ~TranslationLoader();

    TranslationLoader(const TranslationLoader&) = delete;
    TranslationLoader& operator=(const TranslationLoader&) = delete;

    // languageSetting is the stored "Language/ProgramLanguageId" text: not
    // empty and converting to 0 (a non-number also converts to 0) means
    // English. Returns the number of translators installed.
    int install(const QString& languageSetting);

    // The four file names in installation order (the fourth empty for English).
    static QStringList fileNamesFor(const QString& languageSetting);
    static bool isEnglish(const QString& languageSetting);

    // File names that loaded, and those that did not (logged as missing).
    QStringList loadedFiles() const { return m_loaded; }
    QStringList missingFiles() const { return m_missing; }
    int installedCount() const { return m_translators.size(); }

private:
    QString m_languageDir;
    QList<QTranslator*> m_translators;
    QStringList m_loaded;
    QStringList m_missing;
};

} // namespace ZELStudio

#include "translationloader.h"

#include <QCoreApplication>
#include <QTranslator>

namespace ZELStudio {

TranslationLoader::TranslationLoader(const QString& languageDir)
    : m_languageDir(languageDir)
{
}

TranslationLoader::~TranslationLoader()
{
    for (QTranslator* translator : m_translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

bool TranslationLoader::isEnglish(const QString& languageSetting)
{
    return !languageSetting.isEmpty() && languageSetting.toInt(nullptr, 10) == 0;
}

QStringList TranslationLoader::fileNamesFor(const QString& languageSetting)
{
    if (isEnglish(languageSetting)) {
        return {QStringLiteral("orbitDesk_en.qm"), QStringLiteral("qtbase_en.qm"),
                QStringLiteral("dockManager_en.qm"), QString()};
    }
    return {QStringLiteral("orbitDesk_zh.qm"), QStringLiteral("qtbase_zh_CN.qm"),
            QStringLiteral("dockManager_zh.qm"), QStringLiteral("KelDFU_zh_CN.qm")};
}

int TranslationLoader::install(const QString& languageSetting)
{
    const QStringList names = fileNamesFor(languageSetting);
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        auto* translator = new QTranslator;
        const bool loaded = !name.isEmpty() && translator->load(m_languageDir + QLatin1Char('/') + name);
        if (loaded) {
            m_loaded.append(name);
        } else if (!name.isEmpty()) {
            m_missing.append(name);
            qWarning("Translation file %s/%s is missing or unreadable", qUtf8Printable(m_languageDir),
                     qUtf8Printable(name));
        }
        // The first three are installed even when empty (harmless: they
        // translate nothing); the updater's only when its file loaded.
        if (i < 3 || loaded) {
            QCoreApplication::installTranslator(translator);
            m_translators.append(translator);
        } else {
            delete translator;
        }
    }
    return m_translators.size();
}

} // namespace ZELStudio

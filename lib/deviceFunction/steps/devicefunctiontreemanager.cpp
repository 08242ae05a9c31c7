#include "devicefunctiontreemanager.h"

#include "xmlbounds.h"

#include "apppaths.h"
#include "zelconfig.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace ZELStudio {

void DeviceFunctionTreeManager::ensureLoaded()
{
    if (!m_loaded)
        loadFromDefaultPath();
}

bool DeviceFunctionTreeManager::isGroupingEnabled()
{
    ensureLoaded();
    return m_groupingEnabled && !m_groups.isEmpty();
}

QString DeviceFunctionTreeManager::groupTitle(const QString& groupId)
{
    if (groupId.isEmpty())
        return QString();
    ensureLoaded();
    return resolveTitle(groupId);
}

int DeviceFunctionTreeManager::groupOrderIndex(const QString& groupId) const
{
    const auto it = m_groups.constFind(groupId);
    return it == m_groups.constEnd() ? std::numeric_limits<int>::max() : it->order;
}

QString DeviceFunctionTreeManager::groupIdOfModule(const QString& moduleType)
{
    ensureLoaded();
    if (!m_groupingEnabled || m_groups.isEmpty() || moduleType.isEmpty())
        return QString();
    return m_moduleBindings.value(moduleType);
}

QStringList DeviceFunctionTreeManager::groupPathOfModule(const QString& moduleType)
{
    QStringList path;
    QString current = groupIdOfModule(moduleType);
    while (!current.isEmpty() && path.size() < MaxGroupDepth) {
        const auto it = m_groups.constFind(current);
        if (it == m_groups.constEnd())
            break;
        path.prepend(current);
        current = it->parentId;
    }
    return path;
}

QStringList DeviceFunctionTreeManager::topLevelGroupIdsInOrder()
{
    ensureLoaded();
    if (!m_groupingEnabled || m_groups.isEmpty())
        return QStringList();
    return m_topLevelGroupIds;
}

QString DeviceFunctionTreeManager::currentLanguageKey() const
{
    return ZELConfig::getLanguageType() == 0 ? QStringLiteral("en") : QStringLiteral("zh-chs");
}

QString DeviceFunctionTreeManager::resolveTitle(const QString& key) const
{
    for (const QString& language : {currentLanguageKey(), QStringLiteral("en"), QStringLiteral("zh-chs")}) {
        const auto strings = m_strings.constFind(language);
        if (strings == m_strings.constEnd())
            continue;
        const auto text = strings->constFind(key);
        if (text != strings->constEnd())
            return text.value();
    }
    return key;
}

bool DeviceFunctionTreeManager::loadFromDefaultPath()
{
    const QString path = AppPaths::programDir() + QLatin1Char('/') + fileName();
    bool loaded = false;
    if (QFileInfo::exists(path)) {
        clear();
        m_loaded = true;
        loaded = parseXml(path) && m_groupingEnabled;
        if (!loaded)
            m_groupingEnabled = false;
    }
    if (!loaded) {
        clear();
        m_loaded = true;
    }
    return loaded;
}

bool DeviceFunctionTreeManager::loadFromFile(const QString& path)
{
    clear();
    m_loaded = true;
    if (!path.isEmpty() && parseXml(path))
        return m_groupingEnabled;
    m_groupingEnabled = false;
    return false;
}

void DeviceFunctionTreeManager::clear()
{
    m_groups.clear();
    m_topLevelGroupIds.clear();
    m_moduleBindings.clear();
    m_strings.clear();
    m_loaded = false;
    m_groupingEnabled = false;
}

void DeviceFunctionTreeManager::addGroup(const QDomElement& element, const QString& parentId, int& counter)
{
    const QString id = element.attribute(QStringLiteral("id")).trimmed();
    if (id.isEmpty())
        return;
    m_groups.insert(id, SDeviceFunctionTreeGroupNode{id, parentId, counter, {}});
    ++counter;
    if (parentId.isEmpty()) {
        m_topLevelGroupIds.append(id);
    } else {
        const auto parent = m_groups.find(parentId);
        if (parent != m_groups.end())
            parent->childIds.push_back(id);
    }
    for (QDomElement child = element.firstChildElement(QStringLiteral("Group")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("Group")))
        addGroup(child, id, counter);
}

bool DeviceFunctionTreeManager::parseXml(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QDomDocument document;
    // Groups nest: the depth bound keeps their recursion bounded.
    const bool parsed = XmlBounds::loadDocument(document, file.readAll(), false, nullptr);
    file.close();
    if (!parsed)
        return false;
    const QDomElement root = document.documentElement();
    if (root.isNull())
        return false;

    const QDomElement enable = root.firstChildElement(QStringLiteral("EnableGroup"));
    m_groupingEnabled = !enable.isNull()
        && enable.text().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;

    const QDomElement strings = root.firstChildElement(QStringLiteral("Strings"));
    for (QDomElement language = strings.firstChildElement(QStringLiteral("Language")); !language.isNull();
         language = language.nextSiblingElement(QStringLiteral("Language"))) {
        QMap<QString, QString> texts;
        for (QDomElement text = language.firstChildElement(QStringLiteral("String")); !text.isNull();
             text = text.nextSiblingElement(QStringLiteral("String"))) {
            const QString key = text.attribute(QStringLiteral("identifier")).trimmed();
            if (!key.isEmpty())
                texts.insert(key, text.text());
        }
        const QString lang = language.attribute(QStringLiteral("lang")).trimmed();
        if (!lang.isEmpty())
            m_strings.insert(lang, texts);
    }

    int counter = 0;
    const QDomElement groups = root.firstChildElement(QStringLiteral("Groups"));
    for (QDomElement group = groups.firstChildElement(QStringLiteral("Group")); !group.isNull();
         group = group.nextSiblingElement(QStringLiteral("Group")))
        addGroup(group, QString(), counter);

    const QDomElement bindings = root.firstChildElement(QStringLiteral("ModuleBindings"));
    for (QDomElement module = bindings.firstChildElement(QStringLiteral("Module")); !module.isNull();
         module = module.nextSiblingElement(QStringLiteral("Module"))) {
        const QString type = module.attribute(QStringLiteral("type")).trimmed();
        const QString group = module.attribute(QStringLiteral("group")).trimmed();
        if (type.isEmpty() || group.isEmpty() || !m_groups.contains(group))
            continue;
        m_moduleBindings.insert(type, group);
    }
    return true;
}

} // namespace ZELStudio

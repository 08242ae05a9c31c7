#pragma once

// Sorts a drive's function nodes in the project tree into nested folders
// as "device_function_tree.xml" beside the program says: the groups with
// their titles and order, and the group of each drive function id. The
// file is read once; a missing or disabling file turns grouping off.
// Reach the one instance through QSingleton<DeviceFunctionTreeManager>.

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

class QDomElement;

namespace ZELStudio {

struct SDeviceFunctionTreeGroupNode {
    QString id;
    QString parentId;
    int order = 0;
    std::vector<QString> childIds;
};

class DeviceFunctionTreeManager
{
public:
    static constexpr int MaxGroupDepth = 16;
    static QString fileName() { return QStringLiteral("device_function_tree.xml"); }

    bool isGroupingEnabled();
    QString groupTitle(const QString& groupId);
    // The pre-order position, or the largest int for unknown groups so
    // that their folders sort last.
    int groupOrderIndex(const QString& groupId) const;
    QString groupIdOfModule(const QString& moduleType);
    // Outermost group first; at most the 16 innermost groups.
    QStringList groupPathOfModule(const QString& moduleType);
    QStringList topLevelGroupIdsInOrder();
    QString currentLanguageKey() const;
    QString resolveTitle(const QString& key) const;

    bool loadFromDefaultPath();
    bool loadFromFile(const QString& path);
    bool parseXml(const QString& path);
    void clear();

private:
    void ensureLoaded();
    void addGroup(const QDomElement& element, const QString& parentId, int& counter);

    bool m_loaded = false;
    bool m_groupingEnabled = false;
    QHash<QString, SDeviceFunctionTreeGroupNode> m_groups;
    QStringList m_topLevelGroupIds;
    QHash<QString, QString> m_moduleBindings;
    QMap<QString, QMap<QString, QString>> m_strings;
};

} // namespace ZELStudio

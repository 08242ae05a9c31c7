#pragma once

#include <QMap>
#include <QString>

namespace ZELStudio {

// One named key binding.
struct shortcutKeysInfo
{
    int key = -1;          // Qt key plus modifier bits; -2 once deleted
    QString description;   // translated
    QString name;
    QString keyText;       // portable text of the key, empty once deleted
    QMap<QString, QString> fieldTypes{{QStringLiteral("key"), QStringLiteral("INT")},
                                      {QStringLiteral("name"), QStringLiteral("STRING")}};
};

// The table of named key bindings: compiled-in defaults overlaid with the
// bindings stored in "shortcutKeys.txt" (a QDataStream table). Reached
// through QSingleton; the file is read once at creation and written whole
// after every change, in the per-user data directory.
class shortcutKeysManager
{
public:
    // The file of the per-user data directory (an installed copy beside the
    // program is read when the user has none yet).
    shortcutKeysManager();
    // Reads and writes filePath only.
    explicit shortcutKeysManager(const QString& filePath);

    void insertShortcutKey(const QString& name, int key, const QString& description);
    int getShortcutKey(const QString& name) const;
    QMap<QString, shortcutKeysInfo> getShortcutKeys() const { return m_table; }
    void updateShortcutKey(const QString& name, int key);
    void deleteShortcutKey(const QString& name);

    // Loads the file: every byte is read first; reading stops at the first
    // damaged record (the ones before it stay applied); the table is saved
    // once when a record was applied. Returns the number applied.
    int read();
    // Writes the whole table; false when the file cannot be written.
    bool save() const;

    QString readPath() const { return m_readPath; }
    QString writePath() const { return m_writePath; }
    static int defaultCount() { return 67; }

private:
    void initShortcutKeys();
    bool setKey(const QString& name, int key);

    QMap<QString, shortcutKeysInfo> m_table;
    QString m_readPath;
    QString m_writePath;
};

} // namespace ZELStudio

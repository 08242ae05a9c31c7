#include "shortcutkeysmanager.h"

#include "paths/apppaths.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QKeySequence>
#include <QSaveFile>
#include <QVector>

namespace ZELStudio {

namespace {

const char* const kContext = "shortcutKeysManager";

QString keyText(int key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

struct StoredRecord
{
    int key = -1;
    QString name;
};

} // namespace

shortcutKeysManager::shortcutKeysManager()
    : m_readPath(AppPaths::findDataFile(QStringLiteral("shortcutKeys.txt")))
    , m_writePath(AppPaths::userDataFile(QStringLiteral("shortcutKeys.txt")))
{
    initShortcutKeys();
    read();
}

shortcutKeysManager::shortcutKeysManager(const QString& filePath)
    : m_readPath(filePath)
    , m_writePath(filePath)
{
    initShortcutKeys();
    read();
}

void shortcutKeysManager::insertShortcutKey(const QString& name, int key, const QString& description)
{
    shortcutKeysInfo info;
    info.key = key;
    info.description = description;
    info.name = name;
    info.keyText = keyText(key);
    m_table.insert(name, info);
}

int shortcutKeysManager::getShortcutKey(const QString& name) const
{
    const auto it = m_table.constFind(name);
    return it == m_table.cend() ? -1 : it->key;
}

bool shortcutKeysManager::setKey(const QString& name, int key)
{
    auto it = m_table.find(name);
    if (it == m_table.end())
        return false;
    it->key = key;
    it->keyText = key == -2 ? QString() : keyText(key);
    return true;
}

void shortcutKeysManager::updateShortcutKey(const QString& name, int key)
{
    if (setKey(name, key))
        save();
}

void shortcutKeysManager::deleteShortcutKey(const QString& name)
{
    if (setKey(name, -2))
        save();
}

bool shortcutKeysManager::save() const
{
    if (m_writePath.isEmpty())
        return false;
    QSaveFile file(m_writePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << qint32(m_table.size());
    for (const shortcutKeysInfo& info : m_table) {
        out << qint32(info.fieldTypes.size());
        for (auto field = info.fieldTypes.cbegin(); field != info.fieldTypes.cend(); ++field) {
            out << field.key() << field.value();
            if (field.key() == QLatin1String("key"))
                out << qint32(info.key);
            else
                out << info.name;
        }
    }
    if (out.status() != QDataStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

int shortcutKeysManager::read()
{
    if (m_readPath.isEmpty())
        return 0;
    QFile file(m_readPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    file.close();

    // Parse everything first: the records are applied and the table saved
    // only afterwards, so the save cannot overwrite bytes still unread.
    QVector<StoredRecord> records;
    QDataStream in(bytes);
    qint32 count = 0;
    in >> count;
    const shortcutKeysInfo blank;
    for (qint32 r = 0; r < count && in.status() == QDataStream::Ok; ++r) {
        StoredRecord record;
        qint32 fields = 0;
        in >> fields;
        bool damaged = in.status() != QDataStream::Ok || fields < 0;
        for (qint32 f = 0; f < fields && !damaged; ++f) {
            QString fieldName;
            QString fieldType;
            in >> fieldName >> fieldType;
            if (in.status() != QDataStream::Ok)
                break;
            const bool expected = blank.fieldTypes.value(fieldName) == fieldType;
            if (fieldType == QLatin1String("INT")) {
                qint32 value = 0;
                in >> value;
                if (expected && fieldName == QLatin1String("key"))
                    record.key = value;
            } else if (fieldType == QLatin1String("STRING")) {
                QString value;
                in >> value;
                if (expected && fieldName == QLatin1String("name"))
                    record.name = value;
            } else {
                // A field of unknown type has no known length: nothing after
                // it can be found.
                damaged = true;
            }
        }
        if (damaged || in.status() != QDataStream::Ok)
            break;
        records.append(record);
    }

    int applied = 0;
    for (const StoredRecord& record : records) {
        if (record.key != -1 && setKey(record.name, record.key))
            ++applied;
    }
    if (applied > 0)
        save();
    return applied;
}

void shortcutKeysManager::initShortcutKeys()
{
    struct Default
    {
        const char* name;
        int key;
        const char* description;
    };
    static const Default defaults[] = {
        {"newProject", Qt::CTRL + Qt::Key_N, QT_TRANSLATE_NOOP("shortcutKeysManager", "New Project Describe")},
        {"openProject", Qt::CTRL + Qt::Key_O, QT_TRANSLATE_NOOP("shortcutKeysManager", "Open Project Describe")},
        {"closeProject", Qt::CTRL + Qt::SHIFT + Qt::Key_W,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "Close Project Describe")},
        {"saveProject", Qt::CTRL + Qt::Key_S, QT_TRANSLATE_NOOP("shortcutKeysManager", "Save Project Describe")},
        {"saveAsProject", Qt::CTRL + Qt::SHIFT + Qt::Key_S,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "SaveAs Project Describe")},
        {"print", Qt::CTRL + Qt::Key_P, QT_TRANSLATE_NOOP("shortcutKeysManager", "Print Project Describe")},
        {"printPreview", Qt::CTRL + Qt::SHIFT + Qt::Key_P,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "Print Preview Project Describe")},
        {"undo", Qt::CTRL + Qt::Key_Z, QT_TRANSLATE_NOOP("shortcutKeysManager", "Undo Describe")},
        {"redo", Qt::CTRL + Qt::Key_Y, QT_TRANSLATE_NOOP("shortcutKeysManager", "Redo Describe")},
        {"copy", Qt::CTRL + Qt::Key_C, QT_TRANSLATE_NOOP("shortcutKeysManager", "Copy Describe")},
        {"cut", Qt::CTRL + Qt::Key_X, QT_TRANSLATE_NOOP("shortcutKeysManager", "Cut Describe")},
        {"paste", Qt::CTRL + Qt::Key_V, QT_TRANSLATE_NOOP("shortcutKeysManager", "Paste Describe")},
        {"find", Qt::CTRL + Qt::Key_F, QT_TRANSLATE_NOOP("shortcutKeysManager", "Find Describe")},
        {"replace", Qt::CTRL + Qt::Key_H, QT_TRANSLATE_NOOP("shortcutKeysManager", "Replace Describe")},
        {"findNext", Qt::Key_F3, QT_TRANSLATE_NOOP("shortcutKeysManager", "Find Next Describe")},
        {"findPrevious", Qt::CTRL + Qt::Key_F3, QT_TRANSLATE_NOOP("shortcutKeysManager", "Find Pre Describe")},
        {"findNextSelected", Qt::SHIFT + Qt::Key_F3,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "Find Next Sel Describe")},
        {"findPreSeleted", Qt::CTRL + Qt::SHIFT + Qt::Key_F3,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "Find Pre Sel Describe")},
        {"allSelect", Qt::CTRL + Qt::Key_A, QT_TRANSLATE_NOOP("shortcutKeysManager", "Select All Describe")},
        {"Previous", Qt::ALT + Qt::Key_Left, QT_TRANSLATE_NOOP("shortcutKeysManager", "Previous Step Describe")},
        {"next", Qt::ALT + Qt::Key_Right, QT_TRANSLATE_NOOP("shortcutKeysManager", "Next Step Describe")},
        {"toggleCommentSelection", Qt::CTRL + Qt::Key_Slash,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "Toggle Comment Selection")},
        {"projectView", Qt::ALT + Qt::Key_0, QT_TRANSLATE_NOOP("shortcutKeysManager", "Project View Describe")},
        {"libView", Qt::ALT + Qt::Key_1, QT_TRANSLATE_NOOP("shortcutKeysManager", "Lib View Describe")},
        {"deviceView", Qt::ALT + Qt::Key_2, QT_TRANSLATE_NOOP("shortcutKeysManager", "Device View Describe")},
        {"compileInfoView", Qt::ALT + Qt::Key_3,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "CompileInfo View Describe")},
        {"compileErrorView", Qt::ALT + Qt::Key_4,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "CompileError View Describe")},
        {"crossView", Qt::ALT + Qt::Key_7, QT_TRANSLATE_NOOP("shortcutKeysManager", "Cross View Describe")},
        {"systemInfoView", Qt::ALT + Qt::Key_5,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "SystemInfo View Describe")},
        {"findInfoView", Qt::ALT + Qt::Key_6, QT_TRANSLATE_NOOP("shortcutKeysManager", "SystemInfo View Describe")},
        {"resetSysView", Qt::ALT + Qt::Key_R, QT_TRANSLATE_NOOP("shortcutKeysManager", "SystemInfo View Describe")},
        {"compile", Qt::Key_F11, QT_TRANSLATE_NOOP("shortcutKeysManager", "Compile Describe")},
        {"signIn", Qt::ALT + Qt::Key_F8, QT_TRANSLATE_NOOP("shortcutKeysManager", "SignIn Describe")},
        {"signOut", Qt::CTRL + Qt::Key_F8, QT_TRANSLATE_NOOP("shortcutKeysManager", "SignOut Describe")},
        {"startDebug", Qt::Key_F5, QT_TRANSLATE_NOOP("shortcutKeysManager", "Start Debug Describe")},
        {"stopDebug", Qt::SHIFT + Qt::Key_F8, QT_TRANSLATE_NOOP("shortcutKeysManager", "Stop Debug Describe")},
        {"addBreakpoint", Qt::Key_F9, QT_TRANSLATE_NOOP("shortcutKeysManager", "add Breakpoint Describe")},
        {"deleteBreakpoint", Qt::CTRL + Qt::Key_F9,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "delete Breakpoint Describe")},
        {"deleteAllBreakpoint", Qt::CTRL + Qt::SHIFT + Qt::Key_F9,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "delete All Breakpoint Describe")},
        {"jump", Qt::Key_F10, QT_TRANSLATE_NOOP("shortcutKeysManager", "Jump Debug Describe")},
        {"jumpIn", Qt::Key_F8, QT_TRANSLATE_NOOP("shortcutKeysManager", "JumpIn Debug Describe")},
        {"jumpOut", Qt::SHIFT + Qt::Key_F10, QT_TRANSLATE_NOOP("shortcutKeysManager", "JumpOut Debug Describe")},
        {"writeValue", Qt::CTRL + Qt::Key_F7, QT_TRANSLATE_NOOP("shortcutKeysManager", "Write Value Describe")},
        {"forceValue", Qt::Key_F7, QT_TRANSLATE_NOOP("shortcutKeysManager", "Force Value Describe")},
        {"releaseValue", Qt::ALT + Qt::Key_F7, QT_TRANSLATE_NOOP("shortcutKeysManager", "Release Value Describe")},
        {"softUse", Qt::Key_F1, QT_TRANSLATE_NOOP("shortcutKeysManager", "Soft Use Describe")},
        {"scanDevice", Qt::SHIFT + Qt::Key_F7, QT_TRANSLATE_NOOP("shortcutKeysManager", "Scan Device Describe")},
        {"Add Section", Qt::SHIFT + Qt::Key_I, QT_TRANSLATE_NOOP("shortcutKeysManager", "LD Editor Describe")},
        {"Open Contact", Qt::SHIFT + Qt::Key_K, QT_TRANSLATE_NOOP("shortcutKeysManager", "LD Editor Describe")},
        {"Close Contact", Qt::SHIFT + Qt::Key_C, QT_TRANSLATE_NOOP("shortcutKeysManager", "LD Editor Describe")},
        {"Rising edge contact", Qt::SHIFT + Qt::Key_P,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "LD Editor Describe")},
        {"Falling edge contact", Qt::SHIFT + Qt::Key_N,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "LD Editor Describe")},
        {"Open Coil", Qt::SHIFT + Qt::Key_A, QT_TRANSLATE_NOOP("shortcutKeysManager", "LD Editor Describe")},
        {"Close Coil", Qt::SHIFT + Qt::Key_G, QT_TRANSLATE_NOOP("shortcutKeysManager", "LD Editor Describe")},
        {"Set coil", Qt::SHIFT + Qt::Key_S, QT_TRANSLATE_NOOP("shortcutKeysManager", "LD Editor Describe")},
        {"Reset coil", Qt::SHIFT + Qt::Key_R, QT_TRANSLATE_NOOP("shortcutKeysManager", "LD Editor Describe")},
        {"Parallel Contact", Qt::CTRL + Qt::SHIFT + Qt::Key_K,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "LD Editor Describe")},
        {"Branch Contact", Qt::SHIFT + Qt::Key_B, QT_TRANSLATE_NOOP("shortcutKeysManager", "LD Editor Describe")},
        {"Merge Branch", Qt::CTRL + Qt::SHIFT + Qt::Key_B,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "LD Editor Describe")},
        {"Emergency stop", Qt::Key_F6, QT_TRANSLATE_NOOP("shortcutKeysManager", "Emergency stop")},
        {"Cancel emergency stop", Qt::Key_F7, QT_TRANSLATE_NOOP("shortcutKeysManager", "Cancel emergency stop")},
        {"Software reset", Qt::CTRL + Qt::Key_F8, QT_TRANSLATE_NOOP("shortcutKeysManager", "Software reset")},
        {"Enabled", Qt::Key_F10, QT_TRANSLATE_NOOP("shortcutKeysManager", "Driver enabled")},
        {"Disabled", Qt::Key_F11, QT_TRANSLATE_NOOP("shortcutKeysManager", "Driver disabled")},
        {"Restore factory", Qt::CTRL + Qt::Key_F12,
         QT_TRANSLATE_NOOP("shortcutKeysManager", "Restore factory settings")},
        {"Save to drive", Qt::ALT + Qt::Key_F12, QT_TRANSLATE_NOOP("shortcutKeysManager", "Save to drive")},
        {"DriveConfig", Qt::Key_F12, QT_TRANSLATE_NOOP("shortcutKeysManager", "Drive config")},
    };
    for (const Default& d : defaults)
        insertShortcutKey(QString::fromLatin1(d.name), d.key, QCoreApplication::translate(kContext, d.description));
}

} // namespace ZELStudio

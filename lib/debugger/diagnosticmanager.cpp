#include "diagnosticmanager.h"

#include "zelconfig.h"

#include <QCoreApplication>
#include <QObject>
#include <QSettings>
#include <QStringList>

namespace ZELStudio {

namespace {

// Where each state group lies in the fault area: its first and last byte.
struct StateGroup
{
    int group;
    int first;
    int last;
};

constexpr StateGroup kGroups[] = {
    {0, 90, 97},   {1, 98, 98},   {3, 99, 130},  {2, 131, 131},
    {4, 132, 163}, {6, 164, 195}, {5, 196, 196}, {13, 256, 319},
};

QString catalogueText(const QVariant& value)
{
    // The ini reader splits a value at unquoted commas; the text had them.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    if (value.type() == QVariant::String || value.type() == QVariant::ByteArray)
        return value.toString();
    return QString();
}

} // namespace

DiagnosticManager::DiagnosticManager()
{
    intFaultAnalysis();
    initIcon();
    const char* const texts[] = {
        QT_TRANSLATE_NOOP("QObject", "Offline"), QT_TRANSLATE_NOOP("QObject", "Run"),
        QT_TRANSLATE_NOOP("QObject", "Stop"),    QT_TRANSLATE_NOOP("QObject", "Fault"),
        QT_TRANSLATE_NOOP("QObject", "Configuration mismatch"),
        QT_TRANSLATE_NOOP("QObject", "Missing configuration"),
        QT_TRANSLATE_NOOP("QObject", "Warning"),
    };
    for (int state = 0; state <= 6; ++state)
        m_texts.insert(state, QCoreApplication::translate("QObject", texts[state]));
}

void DiagnosticManager::initIcon()
{
    for (int state = 0; state <= 6; ++state)
        m_icons.insert(state, ZELConfig::getIcon(stateIconPath(state)));
}

QString DiagnosticManager::stateIconPath(int state)
{
    static const char* const paths[] = {
        ":/resource/images/offlineState.png", ":/resource/images/runState.png",
        ":/resource/images/stopState.png",    ":/resource/images/faultState.png",
        ":/resource/images/settingsMis.png",  ":/resource/images/settingDeletion.png",
        ":/resource/images/warningState.png",
    };
    if (state < 0 || state > 6)
        return QString();
    return QString::fromLatin1(paths[state]);
}

void DiagnosticManager::insertDeviceState(const QString& deviceName, int group, int slot, int state)
{
    m_states[deviceName.toUpper()][group][slot] = state;
}

void DiagnosticManager::insertDeviceState(const QString& deviceName, int byteIndex, quint8 value)
{
    for (const StateGroup& range : kGroups) {
        if (byteIndex < range.first || byteIndex > range.last)
            continue;
        const int slot = 2 * (byteIndex - range.first) + 1;
        insertDeviceState(deviceName, range.group, slot, value & 0x0F);
        insertDeviceState(deviceName, range.group, slot + 1, value >> 4);
        return;
    }
}

DiagnosticManager::DeviceState DiagnosticManager::getDeviceState(const QString& deviceName) const
{
    return m_states.value(deviceName.toUpper());
}

void DiagnosticManager::clearDeviceState(const QString& deviceName)
{
    m_states.remove(deviceName.toUpper());
}

bool DiagnosticManager::getStateIcon(int state, QIcon& icon) const
{
    const auto found = m_icons.constFind(state);
    if (found == m_icons.cend())
        return false;
    icon = found.value();
    return true;
}

QString DiagnosticManager::getIconTip(int state) const
{
    return m_texts.value(state);
}

bool DiagnosticManager::getFaultInfoByKey(const QString& key, FaultInfo& info) const
{
    const auto found = m_catalogue.constFind(key);
    if (found == m_catalogue.cend())
        return false;
    info = found.value();
    return true;
}

bool DiagnosticManager::getFaultInfoByEventCode(const QString& eventCode, FaultInfo& info) const
{
    for (const FaultInfo& entry : m_catalogue) {
        if (entry.eventCode.compare(eventCode, Qt::CaseInsensitive) == 0) {
            info = entry;
            return true;
        }
    }
    return false;
}

void DiagnosticManager::intFaultAnalysis()
{
    const QString name = ZELConfig::getLanguageType() == 0 ? QStringLiteral("/FaultList_en.ini")
                                                           : QStringLiteral("/FaultList.ini");
    loadFaultCatalogue(QCoreApplication::applicationDirPath() + name);
}

void DiagnosticManager::loadFaultCatalogue(const QString& path)
{
    m_catalogue.clear();
    QSettings file(path, QSettings::IniFormat);
    // The catalogues are written in UTF-8 (the Chinese one holds more than
    // ASCII).
    file.setIniCodec("UTF-8");
    static const char* const fields[] = {"level",       "eventCode",        "eventName",   "sysVarAddr",
                                         "occurReason", "occurOpportunity", "occurHandle", "recoveryCond"};
    for (const QString& section : file.childGroups()) {
        FaultInfo entry;
        QString* targets[] = {&entry.level,       &entry.eventCode,        &entry.eventName,   &entry.sysVarAddr,
                              &entry.occurReason, &entry.occurOpportunity, &entry.occurHandle, &entry.recoveryCond};
        file.beginGroup(section);
        for (const QString& key : file.childKeys()) {
            const QVariant value = file.value(key);
            if (!value.isValid())
                continue;
            for (int i = 0; i < 8; ++i) {
                if (key.compare(QLatin1String(fields[i]), Qt::CaseInsensitive) == 0) {
                    *targets[i] = catalogueText(value);
                    break;
                }
            }
        }
        file.endGroup();
        m_catalogue.insert(section, entry);
    }
}

} // namespace ZELStudio

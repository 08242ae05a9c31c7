// The catalogue itself: the scan of the device library, the version rule
// and the main-device lists.

#include "devicelistmanager.h"

#include "devicefactory.h"
#include "esirecords.h"
#include "devicelibraryroots.h"
#include "parser/xmlparser.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace ZELStudio {

namespace {

// Main-type numbers and the categories set on reading.
struct MainType
{
    bool (*test)(int);
    const char* category;
    int number;
};

const MainType kMainTypes[] = {
    {&DeviceFactory::isPLCType, "PLC", 0},
    {&DeviceFactory::isVFDType, "VFD", 1},
    {&DeviceFactory::isMotorType, "MOTOR", 4},
    {&DeviceFactory::isServoType, "SERVO", 2},
    {&DeviceFactory::isMotionControlType, "Motion Control", 3},
};

const MainType* mainTypeOf(int typeCode)
{
    for (const MainType& mainType : kMainTypes) {
        if (mainType.test(typeCode))
            return &mainType;
    }
    return nullptr;
}

} // namespace

DeviceListManager::DeviceListManager()
{
    scanNativeDevices();
}

DeviceListManager::~DeviceListManager() = default;

int DeviceListManager::typeCodeOf(const HardwareConfiguration& description)
{
    return description.device.identification.type.toInt(nullptr, 10);
}

QStringList DeviceListManager::deviceLibraryRoots()
{
    // The library names the installed root before the per-user one; the
    // per-user root is read first.
    QStringList roots = DeviceLibraryRoots::roots();
    std::reverse(roots.begin(), roots.end());
    return roots;
}

void DeviceListManager::scanNativeDevices()
{
    m_deviceDescriptions.clear();
    QHash<QByteArray, std::shared_ptr<ESIParser::EtherCATInfo>> esiFiles;
    m_scanEsiFiles = &esiFiles;
    struct Forget
    {
        QHash<QByteArray, std::shared_ptr<ESIParser::EtherCATInfo>>*& files;
        ~Forget() { files = nullptr; }
    } forget{m_scanEsiFiles};
    // A later filing replaces an earlier one of the same type, name and
    // version: read the roots from the last to the first in look-up order, so
    // that an imported description wins over an installed one, after a
    // restart just as right after its import.
    const QStringList roots = deviceLibraryRoots();
    for (auto root = roots.crbegin(); root != roots.crend(); ++root) {
        QDirIterator it(*root, QStringList{QStringLiteral("device.xml")},
                        QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            parseDeviceDescribeFile(it.next());
    }
}

void DeviceListManager::fileDescription(const std::shared_ptr<HardwareConfiguration>& description)
{
    const int typeCode = typeCodeOf(*description);
    if (const MainType* mainType = mainTypeOf(typeCode))
        description->deviceCategory = QString::fromLatin1(mainType->category);
    m_deviceDescriptions[typeCode][description->device.info.name][description->device.identification.version] =
        description;
}

bool DeviceListManager::parseDeviceDescribeFile(const QString& filePath)
{
    XmlParser parser;
    if (!parser.open(filePath))
        return false;
    auto description = std::make_shared<HardwareConfiguration>();
    if (!parser.parse(description))
        return false;

    description->devicePath = QFileInfo(filePath).path();
    fileDescription(description);

    parseEtherCatSlaveESIFile(description);
    parseCANopenSlaveEDSFile(description);
    return true;
}

int DeviceListManager::compareVersion(const QString& a, const QString& b)
{
    const QStringList partsA = a.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList partsB = b.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const int count = std::max(partsA.size(), partsB.size());
    for (int i = 0; i < count; ++i) {
        const int numberA = i < partsA.size() ? partsA.at(i).toInt(nullptr, 10) : 0;
        const int numberB = i < partsB.size() ? partsB.at(i).toInt(nullptr, 10) : 0;
        if (numberA != numberB)
            return numberA > numberB ? 1 : -1;
    }
    return 0;
}

QString DeviceListManager::getMaxVersion(const QList<QString>& versions)
{
    if (versions.isEmpty())
        return QString();
    QString newest = versions.first();
    for (int i = 1; i < versions.size(); ++i) {
        if (compareVersion(versions.at(i), newest) == 1)
            newest = versions.at(i);
    }
    return newest;
}

std::shared_ptr<HardwareConfiguration> DeviceListManager::getLatestVersionHardwareConfiguration(const VersionMap& versions)
{
    const QString newest = getMaxVersion(versions.keys());
    if (newest.isEmpty())
        return nullptr;
    return versions.value(newest);
}

std::shared_ptr<HardwareConfiguration> DeviceListManager::getLastVersionDevice(int type, const QString& name) const
{
    const auto models = m_deviceDescriptions.constFind(type);
    if (models == m_deviceDescriptions.constEnd())
        return nullptr;
    const auto versions = models->constFind(name);
    if (versions == models->constEnd())
        return nullptr;
    return getLatestVersionHardwareConfiguration(*versions);
}

DeviceListManager::NameMap DeviceListManager::getLastDevices(const DeviceMap& devices, int minType, int maxType)
{
    NameMap result;
    for (auto type = devices.lowerBound(minType); type != devices.constEnd() && type.key() <= maxType; ++type) {
        for (auto model = type->constBegin(); model != type->constEnd(); ++model) {
            // A model whose only version is empty has no newest version:
            // it is not offered rather than offered as nothing.
            if (auto newest = getLatestVersionHardwareConfiguration(model.value()))
                result.insert(model.key(), newest);
        }
    }
    return result;
}

DeviceListManager::NameMap DeviceListManager::getPLCDevices() const
{
    return getLastDevices(m_deviceDescriptions, 50000, 50002);
}

DeviceListManager::NameMap DeviceListManager::getVFDDevices() const
{
    return getLastDevices(m_deviceDescriptions, 51000, 51005);
}

DeviceListManager::NameMap DeviceListManager::getMotorDevices() const
{
    return getLastDevices(m_deviceDescriptions, 51050, 51052);
}

DeviceListManager::NameMap DeviceListManager::getServoDevices() const
{
    return getLastDevices(m_deviceDescriptions, 51100, 51104);
}

DeviceListManager::NameMap DeviceListManager::getMotionControlDevices() const
{
    return getLastDevices(m_deviceDescriptions, 51200, 51203);
}

DeviceListManager::NameMap DeviceListManager::getMainDevices() const
{
    // Several entries per name are wanted here: a name used by two kinds of
    // main device is offered once per kind.
    NameMap joined;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    joined.unite(getPLCDevices());
    joined.unite(getVFDDevices());
    joined.unite(getServoDevices());
    joined.unite(getMotionControlDevices());
    joined.unite(getMotorDevices());
    QT_WARNING_POP
    return joined;
}

int DeviceListManager::getMainDeviceType(std::shared_ptr<HardwareConfiguration> description)
{
    if (!description)
        return 0;
    const MainType* mainType = mainTypeOf(typeCodeOf(*description));
    return mainType ? mainType->number : 0;
}

int DeviceListManager::getMainDeviceType(const QString& deviceName)
{
    return getMainDeviceType(QSingleton<ZELParserManager>::getInstance()->getMainConfiguration(deviceName));
}

} // namespace ZELStudio

// The fieldbus description files (EtherCAT ESI, CANopen EDS) that slave
// descriptions name as their first additional file. They lie in Bus/ESI
// and Bus/EDS beside the device library.

#include "devicelistmanager.h"

#include <QDir>
#include <QFileInfo>

namespace ZELStudio {

namespace {

// The first additional file of a description: the name of its bus file.
QString busFileName(const std::shared_ptr<HardwareConfiguration>& description)
{
    if (!description || description->device.info.additionalFiles.files.empty())
        return QString();
    return description->device.info.additionalFiles.files.front();
}

} // namespace

QString DeviceListManager::busDescriptionFilePath(const QString& kind, const QString& fileName)
{
    // Only a plain file name is looked up: a name from a description must
    // not lead outside the bus folders.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return QString();

    QStringList folders;
    for (const QString& root : deviceLibraryRoots())
        folders << QFileInfo(root).absolutePath() + QStringLiteral("/Bus/") + kind;

    for (const QString& folder : folders) {
        const QFileInfo exact(folder + QLatin1Char('/') + fileName);
        if (exact.isFile())
            return exact.filePath();
    }
    // Descriptions made on systems whose file names ignore letter case name
    // their files in any case.
    for (const QString& folder : folders) {
        const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString& entry : entries) {
            if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
                return folder + QLatin1Char('/') + entry;
        }
    }
    return QString();
}

bool DeviceListManager::parseEtherCatSlaveESIFile(std::shared_ptr<HardwareConfiguration> description)
{
    const QString name = busFileName(description);
    if (name.isEmpty() || QFileInfo(name).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) != 0)
        return false;
    const QString path = busDescriptionFilePath(QStringLiteral("ESI"), name);
    if (path.isEmpty())
        return false;
    // Reading the ESI file into m_esiInfos is the bus import's part.
    return false;
}

bool DeviceListManager::parseCANopenSlaveEDSFile(std::shared_ptr<HardwareConfiguration> description)
{
    const QString name = busFileName(description);
    if (name.isEmpty() || QFileInfo(name).suffix().compare(QLatin1String("eds"), Qt::CaseInsensitive) != 0)
        return false;
    const QString path = busDescriptionFilePath(QStringLiteral("EDS"), name);
    if (path.isEmpty())
        return false;
    // Reading the EDS file into m_edsDescriptions is the bus import's part.
    return false;
}

std::shared_ptr<ESIParser::EtherCATInfo>
DeviceListManager::getEtherCatSlaveESI(std::shared_ptr<HardwareConfiguration> description) const
{
    if (!description)
        return nullptr;
    return m_esiInfos.value(typeCodeOf(*description)).value(description->device.info.name);
}

std::shared_ptr<DeviceDescription>
DeviceListManager::getCANopenSlaveEDS(std::shared_ptr<HardwareConfiguration> description) const
{
    if (!description)
        return nullptr;
    return m_edsDescriptions.value(typeCodeOf(*description)).value(description->device.info.name);
}

} // namespace ZELStudio

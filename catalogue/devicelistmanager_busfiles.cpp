// The fieldbus description files (EtherCAT ESI, CANopen EDS) that slave
// descriptions name as their first additional file, the look-ups over
// them, and the import of such files into the per-user device library.
//
// An imported description keeps a copy of its bus file beside its
// device.xml; the bus folders Bus/ESI and Bus/EDS beside the library roots
// hold the files of descriptions installed by other means.

#include "devicelistmanager.h"

#include "busdescriptionimporter.h"
#include "canopendevicemodel.h"
#include "devicefactory.h"
#include "edsparser.h"
#include "esirecords.h"
#include "ethercatxmlparser.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ZELStudio {

namespace {

// A servo drive with an EtherCAT interface: its ESI file describes it alone.
constexpr int kEtherCatServo = 51103;

// The first additional file of a description: the name of its bus file.
QString busFileName(const std::shared_ptr<HardwareConfiguration>& description)
{
    if (!description || description->device.info.additionalFiles.files.empty())
        return QString();
    return description->device.info.additionalFiles.files.front();
}

bool hasSuffix(const QString& fileName, const char* suffix)
{
    return QFileInfo(fileName).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// Where a description's bus file may lie, in the order tried: beside the
// description (an import's copy, found again after a restart), then in the
// bus folder of its kind.
QStringList busFileCandidates(const HardwareConfiguration& description, const QString& kind, const QString& name)
{
    QStringList paths;
    const QString beside = BusDescriptionImporter::busFileInDescriptionFolder(description);
    if (!beside.isEmpty())
        paths << beside;
    const QString inBusFolder = DeviceListManager::busDescriptionFilePath(kind, name);
    if (!inBusFolder.isEmpty() && !paths.contains(inBusFolder))
        paths << inBusFolder;
    return paths;
}

QString identifierValue(const std::shared_ptr<HardwareConfiguration>& description, const char* parameter,
                        const char* identifier)
{
    return QSingleton<ZELParserManager>::getInstance()->getIdentifierValue(
        description, QString(), QLatin1String(parameter), QLatin1String(identifier));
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

std::shared_ptr<ESIParser::EtherCATInfo> DeviceListManager::readEsiFile(const QString& path, const QString& name)
{
    // During the scan the same file content is read once: an imported file
    // lies beside each of its devices and modules.
    QByteArray key;
    if (m_scanEsiFiles) {
        QFile file(path);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly) && hash.addData(&file)) {
            key = hash.result() + name.toUtf8();
            if (std::shared_ptr<ESIParser::EtherCATInfo> known = m_scanEsiFiles->value(key))
                return known;
        }
    }
    ESIParser::EtherCatXmlParser reader;
    auto info = std::make_shared<ESIParser::EtherCATInfo>();
    if (!reader.open(path) || !reader.parse(info))
        return nullptr;
    info->fileName = name;
    if (m_scanEsiFiles && !key.isEmpty())
        m_scanEsiFiles->insert(key, info);
    return info;
}

bool DeviceListManager::parseEtherCatSlaveESIFile(std::shared_ptr<HardwareConfiguration> description)
{
    const QString name = busFileName(description);
    if (name.isEmpty() || !hasSuffix(name, "xml"))
        return false;
    for (const QString& path : busFileCandidates(*description, QStringLiteral("ESI"), name)) {
        if (std::shared_ptr<ESIParser::EtherCATInfo> info = readEsiFile(path, name)) {
            m_esiInfos[typeCodeOf(*description)][description->device.info.name] = info;
            return true;
        }
    }
    return false;
}

bool DeviceListManager::parseCANopenSlaveEDSFile(std::shared_ptr<HardwareConfiguration> description)
{
    const QString name = busFileName(description);
    if (name.isEmpty() || !hasSuffix(name, "eds"))
        return false;
    for (const QString& path : busFileCandidates(*description, QStringLiteral("EDS"), name)) {
        std::unique_ptr<DeviceDescription> eds(EdsParser().parse(path));
        // A file without its identity cannot stand for the slave.
        if (!eds || eds->vendorNumber().isEmpty() || eds->productName().isEmpty() || eds->productNumber().isEmpty()
            || eds->revisionNumber().isEmpty())
            continue;
        m_edsDescriptions[typeCodeOf(*description)][description->device.info.name] = std::move(eds);
        return true;
    }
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

void DeviceListManager::getEtherCATSlaveBaseInfo(std::shared_ptr<HardwareConfiguration> description,
                                                 QString& vendorName, QString& groupType) const
{
    const std::shared_ptr<ESIParser::EtherCATInfo> info = getEtherCatSlaveESI(description);
    if (!info)
        return;
    vendorName = info->vendor.name;
    if (!info->descriptions.devices.isEmpty())
        groupType = info->descriptions.devices.first().groupType;
}

bool DeviceListManager::getESIDeviceInfoByHardwareConfiguration(std::shared_ptr<HardwareConfiguration> description,
                                                                ESIParser::Device& device) const
{
    const std::shared_ptr<ESIParser::EtherCATInfo> info = getEtherCatSlaveESI(description);
    if (!info)
        return false;
    const ESIParser::Descriptions& file = info->descriptions;
    switch (typeCodeOf(*description)) {
    case DeviceTypeCode::EtherCATSlave: {
        const qint64 vendor = stringToDecimal(identifierValue(description, "SlaveStationConfigParameter", "VendorCode"));
        const qint64 product =
            stringToDecimal(identifierValue(description, "SlaveStationConfigParameter", "ProductCode"));
        const qint64 revision =
            stringToDecimal(identifierValue(description, "SlaveStationConfigParameter", "RevisionNumber"));
        if (stringToDecimal(info->vendor.id) != vendor)
            return false;
        for (const ESIParser::Device& candidate : file.devices) {
            if (stringToDecimal(candidate.productCode) == product && stringToDecimal(candidate.revisionNo) == revision) {
                device = candidate;
                return true;
            }
        }
        return false;
    }
    case DeviceTypeCode::CouplerModule: {
        const qint64 ident = stringToDecimal(identifierValue(description, "ModuleConfigParameter", "ModuleIdent"));
        for (const ESIParser::Device& candidate : file.modules) {
            if (stringToDecimal(candidate.moduleIdent) == ident) {
                device = candidate;
                return true;
            }
        }
        return false;
    }
    case kEtherCatServo:
        if (file.devices.isEmpty())
            return false;
        device = file.devices.first();
        return true;
    default:
        return false;
    }
}

void DeviceListManager::getCANopenSlaveBaseInfo(std::shared_ptr<HardwareConfiguration> description,
                                                QString& vendorName) const
{
    const std::shared_ptr<DeviceDescription> eds = getCANopenSlaveEDS(description);
    if (eds && !eds->vendorName().isEmpty())
        vendorName = eds->vendorName();
}

QVector<std::shared_ptr<HardwareConfiguration>>
DeviceListManager::buildDeviceDescriptionFileByEsiFile(const QString& esiFilePath, QString& errorText)
{
    BusDescriptionImporter importer;
    const BusDescriptionImporter::Descriptions slaves = importer.importEsiFile(esiFilePath);
    // What was written before a failure stays written, so it is offered too.
    for (const std::shared_ptr<HardwareConfiguration>& description : importer.writtenDescriptions()) {
        fileDescription(description);
        m_esiInfos[typeCodeOf(*description)][description->device.info.name] = importer.esiInfo();
    }
    if (slaves.isEmpty() && !importer.errorText().isEmpty())
        errorText = importer.errorText();
    return slaves;
}

QVector<std::shared_ptr<HardwareConfiguration>>
DeviceListManager::buildDeviceDescriptionFileByEdsFile(const QString& edsFilePath, QString& errorText)
{
    BusDescriptionImporter importer;
    const BusDescriptionImporter::Descriptions slaves = importer.importEdsFile(edsFilePath);
    for (const std::shared_ptr<HardwareConfiguration>& description : importer.writtenDescriptions()) {
        fileDescription(description);
        m_edsDescriptions[typeCodeOf(*description)][description->device.info.name] = importer.edsDescription();
    }
    if (slaves.isEmpty() && !importer.errorText().isEmpty())
        errorText = importer.errorText();
    return slaves;
}

} // namespace ZELStudio

#include "busdescriptionimporter.h"

#include "canopendevicemodel.h"
#include "devicelibraryroots.h"
#include "ectfilebuildhardwareconfiguration.h"
#include "edsfilebuildhardwareconfiguration.h"
#include "edsparser.h"
#include "ethercatxmlparser.h"
#include "log/log.h"
#include "parser/xmlparser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace ZELStudio {

namespace {

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}

// The path with every link resolved, also for a path whose last parts do
// not exist yet: the deepest existing folder is resolved and the rest kept.
QString resolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    QStringList rest;
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        const QString parent = info.path();
        if (parent == existing)
            return QString();
        rest.prepend(info.fileName());
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        return QString();
    return rest.isEmpty() ? canonical : QDir::cleanPath(canonical + QLatin1Char('/') + rest.join(QLatin1Char('/')));
}

// A link where a file is to be written is taken away first: writing would
// go through it to a file outside the library.
bool removeLinkAt(const QString& path)
{
    return !QFileInfo(path).isSymLink() || QFile::remove(path);
}

} // namespace

bool BusDescriptionImporter::liesInLibrary(const QString& path) const
{
    const QString root = resolvedPath(m_libraryRoot);
    const QString resolved = resolvedPath(path);
    return !root.isEmpty() && !resolved.isEmpty() && resolved.startsWith(root + QLatin1Char('/'));
}

BusDescriptionImporter::BusDescriptionImporter(const QString& libraryRoot)
    : m_libraryRoot(libraryRoot.isEmpty() ? defaultLibraryRoot() : libraryRoot)
{
}

QString BusDescriptionImporter::defaultLibraryRoot()
{
    // The installed root comes first, the per-user one last.
    const QStringList roots = DeviceLibraryRoots::roots();
    return roots.isEmpty() ? QString() : roots.last();
}

void BusDescriptionImporter::fail(const char* message)
{
    m_errorText = QCoreApplication::translate("QObject", message);
}

bool BusDescriptionImporter::isImportableIdentityText(const QString& text)
{
    if (text.isEmpty())
        return true;
    // Exactly one prefix before the digits: "#x12#x34" or "0x0x12" would
    // read as another number (or none) further down.
    static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]+$"));
    if (text.startsWith(QLatin1String("0x"), Qt::CaseSensitive)
        || text.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
        return hexDigits.match(text.mid(2)).hasMatch();
    if (text.startsWith(QLatin1String("0X")))
        return false;
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    return ok && number >= 0;
}

QString BusDescriptionImporter::descriptionFolder(const HardwareConfiguration& description) const
{
    if (m_libraryRoot.isEmpty())
        return QString();
    static const QRegularExpression typeCode(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression id(QStringLiteral("^[0-9A-F]+(_[0-9A-F]+)*$"));
    static const QRegularExpression version(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    const DeviceIdentification& identification = description.device.identification;
    if (!typeCode.match(identification.type).hasMatch() || !id.match(identification.id).hasMatch()
        || !version.match(identification.version).hasMatch())
        return QString();
    const QString root = QDir::cleanPath(QDir::fromNativeSeparators(m_libraryRoot));
    const QString folder =
        QDir::cleanPath(QStringLiteral("%1/%2/%3/%4").arg(root, identification.type, identification.id,
                                                           identification.version));
    // The parts above can name nothing but a folder below the root; keep it
    // so should they ever change.
    if (!folder.startsWith(root + QLatin1Char('/')))
        return QString();
    return folder;
}

bool BusDescriptionImporter::folderStaysInLibrary(const QString& folder)
{
    // A linked type, id or version folder would take the files elsewhere.
    if (liesInLibrary(folder))
        return true;
    ZELLogger::writeLogInfo(1, QStringLiteral("Bus file refused: %1 lies outside the library").arg(folder), false);
    fail(QT_TRANSLATE_NOOP("QObject", "File import failed"));
    return false;
}

QString BusDescriptionImporter::busFileInDescriptionFolder(const HardwareConfiguration& description)
{
    if (description.devicePath.isEmpty() || description.device.info.additionalFiles.files.empty())
        return QString();
    const QString name = description.device.info.additionalFiles.files.front();
    if (!isPlainFileName(name))
        return QString();
    const QFileInfo file(QStringLiteral("%1/%2").arg(description.devicePath, name));
    return file.isFile() ? file.filePath() : QString();
}

bool BusDescriptionImporter::checkBeforeWriting(const Descriptions& all, const QStringList& identityTexts,
                                                const QString& copyName)
{
    for (const QString& text : identityTexts) {
        if (!isImportableIdentityText(text)) {
            ZELLogger::writeLogInfo(1, QStringLiteral("Bus file refused: identity text \"%1\" names no id").arg(text),
                                    false);
            fail(QT_TRANSLATE_NOOP("QObject", "File parse failed"));
            return false;
        }
    }
    // The copy lies beside device.xml and must not replace it.
    if (m_libraryRoot.isEmpty() || !isPlainFileName(copyName) || copyName.compare(QLatin1String("device.xml"), Qt::CaseInsensitive) == 0) {
        fail(QT_TRANSLATE_NOOP("QObject", "File import failed"));
        return false;
    }
    for (const std::shared_ptr<HardwareConfiguration>& description : all) {
        const QString folder = descriptionFolder(*description);
        if (folder.isEmpty()) {
            ZELLogger::writeLogInfo(1, QStringLiteral("Bus file refused: id \"%1\" version \"%2\" names no folder")
                                           .arg(description->device.identification.id,
                                                description->device.identification.version),
                                    false);
            fail(QT_TRANSLATE_NOOP("QObject", "File parse failed"));
            return false;
        }
        if (!folderStaysInLibrary(folder))
            return false;
        const QString existingPath = QStringLiteral("%1/device.xml").arg(folder);
        // A link there is no description of ours; it is replaced, not read.
        if (!QFileInfo(existingPath).exists() || QFileInfo(existingPath).isSymLink())
            continue;
        XmlParser reader;
        auto existing = std::make_shared<HardwareConfiguration>();
        if (!reader.open(existingPath) || !reader.parse(existing))
            continue; // no description there to keep
        const DeviceIdentification& a = existing->device.identification;
        const DeviceIdentification& b = description->device.identification;
        if (a.type != b.type || a.id != b.id || a.version != b.version) {
            ZELLogger::writeLogInfo(1, QStringLiteral("Bus file refused: %1 holds a description of another identity")
                                           .arg(folder),
                                    false);
            fail(QT_TRANSLATE_NOOP("QObject", "File import failed"));
            return false;
        }
    }
    return true;
}

bool BusDescriptionImporter::copyAtomically(const QString& sourcePath, const QString& targetPath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    QByteArray buffer;
    while (!(buffer = source.read(64 * 1024)).isEmpty()) {
        if (target.write(buffer) != buffer.size()) {
            target.cancelWriting();
            return false;
        }
    }
    if (source.error() != QFileDevice::NoError) {
        target.cancelWriting();
        return false;
    }
    return target.commit();
}

bool BusDescriptionImporter::writeAll(const Descriptions& all, const QString& sourcePath, const QString& copyName)
{
    const QString sourceCanonical = QFileInfo(sourcePath).canonicalFilePath();
    for (const std::shared_ptr<HardwareConfiguration>& description : all) {
        const QString folder = descriptionFolder(*description);
        QDir().mkpath(folder);
        if (!folderStaysInLibrary(folder))
            return false;

        const QString target = QStringLiteral("%1/%2").arg(folder, copyName);
        // The same file reached by another path is never copied onto itself;
        // file names differing in letter case are different files here.
        const QString targetCanonical = QFileInfo(target).canonicalFilePath();
        if (targetCanonical.isEmpty() || targetCanonical != sourceCanonical) {
            if (!removeLinkAt(target) || !copyAtomically(sourcePath, target)) {
                ZELLogger::writeLogInfo(2, QStringLiteral("Bus file import: cannot copy %1 to %2").arg(sourcePath, target),
                                        false);
                fail(QT_TRANSLATE_NOOP("QObject", "File import failed"));
                return false;
            }
        }

        const QString descriptionPath = QStringLiteral("%1/device.xml").arg(folder);
        XmlParser writer;
        if (!removeLinkAt(descriptionPath) || !writer.saveDeviceDescription(descriptionPath, description)) {
            fail(QT_TRANSLATE_NOOP("QObject", "Device description file generation failed"));
            return false;
        }
        description->devicePath = folder;
        m_written.append(description);
    }
    return true;
}

BusDescriptionImporter::Descriptions BusDescriptionImporter::importEsiFile(const QString& esiFilePath)
{
    m_errorText.clear();
    m_written.clear();
    m_modules.clear();

    auto reader = std::make_shared<ESIParser::EtherCatXmlParser>();
    if (!reader->open(esiFilePath)) {
        fail(QT_TRANSLATE_NOOP("QObject", "File open failed"));
        return {};
    }
    auto info = std::make_shared<ESIParser::EtherCATInfo>();
    if (!reader->parse(info)) {
        fail(QT_TRANSLATE_NOOP("QObject", "File parse failed"));
        return {};
    }
    const QString copyName = QFileInfo(esiFilePath).fileName();
    info->fileName = copyName;
    m_esiInfo = info;

    auto builder = std::make_shared<ECTFileBuildHardwareConfiguration>(info);
    if (!builder->buildHardwareConfiguration())
        return builder->getSlaveHardwareInfo();
    const Descriptions slaves = builder->getSlaveHardwareInfo();
    const Descriptions modules = builder->getModuleHardwareInfo();

    QStringList identityTexts{info->vendor.id};
    for (const ESIParser::Device& device : info->descriptions.devices)
        identityTexts << device.productCode << device.revisionNo;
    for (const ESIParser::Device& module : info->descriptions.modules)
        identityTexts << module.moduleIdent;

    const Descriptions all = slaves + modules;
    if (!checkBeforeWriting(all, identityTexts, copyName) || !writeAll(all, esiFilePath, copyName))
        return {};
    m_modules = modules;
    return slaves;
}

BusDescriptionImporter::Descriptions BusDescriptionImporter::importEdsFile(const QString& edsFilePath)
{
    m_errorText.clear();
    m_written.clear();
    m_modules.clear();

    QFile file(edsFilePath);
    if (QFileInfo(edsFilePath).isDir() || !file.open(QIODevice::ReadOnly)) {
        fail(QT_TRANSLATE_NOOP("QObject", "File open failed"));
        return {};
    }
    file.close();
    std::shared_ptr<DeviceDescription> eds(EdsParser().parse(edsFilePath));
    if (!eds) {
        fail(QT_TRANSLATE_NOOP("QObject", "File parse failed"));
        return {};
    }
    m_edsDescription = eds;
    // The description names its EDS copy by the name the file declares; a
    // declared name that is no plain file name could never be found again
    // beside device.xml, so the imported file's own name stands for it.
    if (!isPlainFileName(eds->fileName())) {
        const QString ownName = QFileInfo(edsFilePath).fileName();
        ZELLogger::writeLogInfo(1, QStringLiteral("EDS import: declared FileName \"%1\" is no plain file name, using \"%2\"")
                                       .arg(eds->fileName(), ownName),
                                false);
        eds->setFileName(ownName);
    }

    auto builder = std::make_shared<EDSFileBuildHardwareConfiguration>(eds);
    if (!builder->buildHardwareConfiguration()) {
        // An EDS without its identity cannot be filed.
        fail(QT_TRANSLATE_NOOP("QObject", "File parse failed"));
        return {};
    }
    const Descriptions slaves = builder->getSlaveHardwareInfo();
    const QString copyName = eds->fileName();
    const QStringList identityTexts{eds->vendorNumber(), eds->productNumber(), eds->revisionNumber()};
    if (!checkBeforeWriting(slaves, identityTexts, copyName) || !writeAll(slaves, edsFilePath, copyName))
        return {};
    return slaves;
}

} // namespace ZELStudio

// The store's project file and life cycle, and the XML files it reads and
// writes through its parser.

#include "store/zelparsermanager.h"

#include "configuration.h"
#include "log.h"
#include "parser/xmlparser.h"
#include "plcopenproject.h"
#include "store/atomicfilewriter.h"
#include "store/messagesink.h"
#include "store/projectpathrules.h"
#include "store/requiredlibraries.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QBuffer>

namespace ZELStudio {

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("ZELParserManager", text);
}

// "<text>: "<path>"." as the file messages read.
QString withPath(const QString& text, const QString& path)
{
    return text + QStringLiteral(": \"%1\".").arg(path);
}

std::shared_ptr<Configuration> newDevice(const QString& name, std::shared_ptr<HardwareConfiguration> description,
                                         int bodyLanguage)
{
    auto device = std::make_shared<Configuration>();
    device->name = name;
    // The project's device is its own copy: closing or editing the project
    // must never change the catalogue's description it was made from.
    if (description)
        device->hardwareConfiguration = std::make_shared<HardwareConfiguration>(*description);

    auto pou = std::make_shared<Pou>();
    pou->name = QStringLiteral("pou");
    pou->pouType = ProgramPou;
    pou->language = bodyLanguage;
    device->addPou(pou);

    auto task = std::make_shared<Task>();
    task->name = QStringLiteral("MainTask");
    auto instance = std::make_shared<PouInstance>();
    instance->name = QStringLiteral("pou");
    task->addPouInstance(instance);
    device->addTask(task);
    return device;
}

} // namespace

void installRequiredLibraries(Configuration& device, const HardwareConfiguration& description)
{
    for (const auto& required : description.device.libraries) {
        if (!required)
            continue;
        auto& references = device.libraries;
        for (auto it = references.begin(); it != references.end(); ++it) {
            if (*it && (*it)->vendor.compare(required->vendor, Qt::CaseInsensitive) == 0 &&
                (*it)->name.compare(required->name, Qt::CaseInsensitive) == 0) {
                references.erase(it);
                break;
            }
        }
        auto reference = std::make_shared<LibraryInfo>();
        reference->vendor = required->vendor;
        reference->name = required->name;
        reference->version = required->version;
        reference->systemLibrary = QStringLiteral("true");
        references.push_back(reference);
    }
}

ZELParserManager::ZELParserManager()
    : m_parser(std::make_shared<XmlParser>())
{
}

ZELParserManager::~ZELParserManager() = default;

// ---------------------------------------------------------------- creating

bool ZELParserManager::newProject(const QString& directory, const QString& projectName)
{
    return createProject(directory, projectName, {}, StLanguage, true);
}

bool ZELParserManager::newProject(const QString& directory, const QString& projectName,
                                  std::shared_ptr<HardwareConfiguration> description, int bodyLanguage)
{
    return createProject(directory, projectName, {std::move(description)}, bodyLanguage, false);
}

bool ZELParserManager::newProject(const QString& directory, const QString& projectName,
                                  const QVector<std::shared_ptr<HardwareConfiguration>>& descriptions,
                                  int bodyLanguage)
{
    return createProject(directory, projectName, descriptions, bodyLanguage, true);
}

bool ZELParserManager::createProject(const QString& directory, const QString& projectName,
                                     const QVector<std::shared_ptr<HardwareConfiguration>>& descriptions,
                                     int bodyLanguage, bool namedAfterDescriptions)
{
    const QString path = directory + QLatin1Char('/') + projectFileName();

    // The new project's lock comes first; the open project keeps its own
    // until the new one exists.
    const bool reuseLock = m_lock.holds(path);
    ProjectLock newLock;
    QString reason;
    if (!reuseLock && !newLock.acquire(path, &reason)) {
        ZELLogger::writeLogInfo(2, QStringLiteral("New project failed, cannot lock %1: %2").arg(path, reason), false);
        return false;
    }

    auto project = std::make_shared<PLCOPENProject>();
    project->contentHeader.name = projectName;
    for (const auto& description : descriptions) {
        QString name = QStringLiteral("device");
        if (namedAfterDescriptions && description && !description->name.isEmpty())
            name = description->name;
        auto device = newDevice(name, description, bodyLanguage);
        if (description)
            installRequiredLibraries(*device, *description);
        project->addDevice(device);
    }
    project->users.addAdministratorUser();

    const std::shared_ptr<PLCOPENProject> previous = m_project;
    m_project = project;
    if (!writeProjectFile(path, &reason)) {
        m_project = previous;
        ZELLogger::writeLogInfo(2, QStringLiteral("New project failed, cannot write %1: %2").arg(path, reason), false);
        return false;
    }
    if (!reuseLock)
        m_lock = std::move(newLock);
    m_projectPath = path;
    m_projectDirectory = directory;
    refreshDeviceLinkInfo();
    return true;
}

// ----------------------------------------------------------------- opening

bool ZELParserManager::openProject(const QString& givenPath)
{
    // The directory is derived from the path and code is generated into it,
    // so a path relative to the working folder ("project.prj" from the
    // command line) is made absolute first; the lock and the recent list
    // then see the same path however the project was reached.
    const QString path = absoluteProjectPath(givenPath);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reportFileFailure(translated(QT_TRANSLATE_NOOP("ZELParserManager", "File open failed")), path);
        return false;
    }

    QString message;
    if (!ProjectPathRules::check(path, &message)) {
        ProjectMessages::critical(QString(), ProjectPathRules::translated(message));
        return false;
    }

    // Opening the project that is open reuses its lock; another project is
    // locked before the open one lets go of its own.
    const bool reuseLock = m_lock.holds(path);
    ProjectLock newLock;
    QString reason;
    bool heldElsewhere = false;
    if (!reuseLock && !newLock.acquire(path, &reason, &heldElsewhere)) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Project file is held by another instance %1: %2").arg(path, reason), false);
        // The user is told why, not only that it failed.
        reportFileFailure(translated(QT_TRANSLATE_NOOP("ZELParserManager", "File open failed")), path,
                          heldElsewhere ? translated(QT_TRANSLATE_NOOP("ZELParserManager",
                                                                       "The project is open in another instance."))
                                        : reason);
        return false;
    }

    // One read of the whole file, then the many small field reads come from
    // memory instead of the unbuffered file.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reportFileFailure(translated(QT_TRANSLATE_NOOP("ZELParserManager", "File open failed")), path);
        return false;
    }
    file.close();
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_15);
    qint32 magic = 0;
    stream >> magic;
    if (stream.status() != QDataStream::Ok || magic != ProjectMagic) {
        ZELLogger::writeLogInfo(1, QStringLiteral("Not a project file: %1").arg(path), false);
        // Refusing it without a word left the user wondering what happened.
        reportFileFailure(translated(QT_TRANSLATE_NOOP("ZELParserManager", "File open failed")), path,
                          translated(QT_TRANSLATE_NOOP("ZELParserManager", "The file is not a project file.")));
        return false;
    }
    qint32 version = 0;
    stream >> version; // any version is read with the one layout

    // A damaged body is refused as a whole: a partly read project would be
    // written over the original by the next save. A body that ends before
    // the file does is damaged too: the bytes left over are records the
    // reader skipped (a count that was flipped smaller), and saving would
    // drop them for good.
    auto project = std::make_shared<PLCOPENProject>();
    stream >> *project;
    if (stream.status() != QDataStream::Ok || !stream.atEnd()) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Project file is damaged: %1").arg(path), false);
        reportFileFailure(translated(QT_TRANSLATE_NOOP("ZELParserManager", "The project file is damaged")), path);
        return false;
    }

    // The previous project can be large: it is freed once control is back
    // in the event loop, not while the user waits for the new one.
    std::shared_ptr<PLCOPENProject> previous = std::move(m_project);
    m_project = project;
    if (previous && QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), [previous]() mutable { previous.reset(); },
                                  Qt::QueuedConnection);
    if (!reuseLock)
        m_lock = std::move(newLock);
    m_projectPath = path;
    m_projectDirectory = QFileInfo(path).path();
    m_projectFileSize = bytes.size();
    refreshDeviceLinkInfo();
    return true;
}

QString ZELParserManager::absoluteProjectPath(const QString& givenPath)
{
    const QFileInfo info(QDir::fromNativeSeparators(givenPath));
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// ------------------------------------------------------------------ saving

bool ZELParserManager::saveProject()
{
    if (!m_project)
        return false;

    const bool reuseLock = m_lock.holds(m_projectPath);
    ProjectLock newLock;
    QString reason;
    if (!reuseLock && !newLock.acquire(m_projectPath, &reason)) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Project file is held by another instance %1: %2").arg(m_projectPath, reason), false);
        reportFileFailure(translated(QT_TRANSLATE_NOOP("ZELParserManager", "File open failed")), m_projectPath);
        return false;
    }
    if (!writeProjectFile(m_projectPath, &reason)) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Saving the project failed %1: %2").arg(m_projectPath, reason), false);
        reportFileFailure(translated(QT_TRANSLATE_NOOP("ZELParserManager", "File write failed")), m_projectPath);
        return false;
    }
    if (!reuseLock)
        m_lock = std::move(newLock);
    return true;
}

bool ZELParserManager::saveAsProject(const QString& directory)
{
    if (!m_project)
        return false;
    const QString path = directory + QLatin1Char('/') + projectFileName();

    // Never write over a project that another instance has open.
    ProjectLock probe;
    QString reason;
    if (!m_lock.holds(path) && !probe.acquire(path, &reason)) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Save as failed, the target is held by another instance %1: %2").arg(path, reason), false);
        return false;
    }
    const bool written = writeProjectFile(path, &reason);
    probe.release();
    if (!written) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Save as failed %1: %2").arg(path, reason), false);
        return false;
    }
    m_projectPath = path;
    m_projectDirectory = directory;
    return true;
}

bool ZELParserManager::writeProjectFile(const QString& path, QString* error)
{
    // The old file stays whole until the new one is complete (see
    // AtomicFileWriter); the content is built in memory first.
    QByteArray bytes;
    // A project changes little between saves; a margin takes the growth.
    bytes.reserve(m_projectFileSize + m_projectFileSize / 8 + 4096);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!serializeData(&buffer)) {
        if (error)
            *error = QStringLiteral("the project could not be serialised");
        return false;
    }
    buffer.close();
    if (!AtomicFileWriter::write(path, bytes, error))
        return false;
    m_projectFileSize = bytes.size();
    return true;
}

bool ZELParserManager::serializeData(QIODevice* device)
{
    if (!device || !m_project)
        return false;
    QDataStream stream(device);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << ProjectMagic << ProjectVersion << *m_project;
    return stream.status() == QDataStream::Ok;
}

void ZELParserManager::reportFileFailure(const QString& text, const QString& path, const QString& reason) const
{
    QString message = withPath(text, path);
    if (!reason.isEmpty())
        message += QLatin1Char(' ') + reason;
    ProjectMessages::critical(translated(QT_TRANSLATE_NOOP("ZELParserManager", "error")), message);
}

// --------------------------------------------------------------- releasing

void ZELParserManager::closeOpenedFile()
{
    m_lock.release();
}

void ZELParserManager::clearProject()
{
    if (m_project) {
        m_project->clearProject();
        m_lock.release();
    }
    refreshDeviceLinkInfo();
}

void ZELParserManager::setProjectInfo(std::shared_ptr<PLCOPENProject> project, const QString& path,
                                      const QString& directory)
{
    m_project = std::move(project);
    m_projectPath = path;
    m_projectDirectory = directory;
    refreshDeviceLinkInfo();
}

bool ZELParserManager::renameProject(const QString& /*oldName*/, const QString& newName)
{
    if (!m_project)
        return false;
    m_project->contentHeader.name = newName;
    return true;
}

std::shared_ptr<PLCOPENProject> ZELParserManager::getProjectNode() const
{
    return m_project;
}

QString ZELParserManager::getProjectPath() const
{
    return m_projectPath;
}

QString ZELParserManager::getProjectDirectoryPath() const
{
    return m_projectDirectory;
}

QString ZELParserManager::heldLockPath() const
{
    return m_lock.lockFilePath();
}

ProjectLock ZELParserManager::takeLock()
{
    return std::move(m_lock);
}

void ZELParserManager::adoptLock(ProjectLock lock)
{
    m_lock = std::move(lock);
}

// --------------------------------------------------------------- XML files

bool ZELParserManager::open(const QString& path)
{
    if (!m_parser->open(path))
        return false;
    // Read into a model of its own: a file that fails to read leaves the
    // open project as it was.
    auto project = std::make_shared<PLCOPENProject>();
    if (!m_parser->parse(project))
        return false;
    m_project = project;
    refreshDeviceLinkInfo();
    return true;
}

QString ZELParserManager::lastImportReport() const
{
    return m_parser->importReport();
}

bool ZELParserManager::save(const QString& path)
{
    return m_parser->save(path, m_project);
}

bool ZELParserManager::saveDeviceDescription(const QString& path, std::shared_ptr<HardwareConfiguration> description)
{
    return m_parser->saveDeviceDescription(path, std::move(description));
}

bool ZELParserManager::saveOPCUA(const QString& path)
{
    return m_parser->saveOPCUA(path, m_project);
}

bool ZELParserManager::saveOPCUA(const QString& path, std::shared_ptr<Configuration> device,
                                 std::shared_ptr<SymbolConfigStructure> symbols)
{
    return m_parser->saveOPCUA(path, std::move(device), std::move(symbols));
}

int ZELParserManager::lastOpcUaVariableCount() const
{
    return m_parser->opcuaVariableCount();
}

QStringList ZELParserManager::lastOpcUaLeftOut() const
{
    return m_parser->opcuaLeftOut();
}

bool ZELParserManager::openDeviceDescription(std::shared_ptr<Configuration> device)
{
    if (!device || !isSafeDeviceFolderName(device->name))
        return false;
    const QString path = m_projectDirectory + QLatin1Char('/') + device->name + QStringLiteral("/devdesc.xml");
    XmlParser parser;
    if (!parser.open(path))
        return false;
    if (!device->hardwareConfiguration)
        device->hardwareConfiguration = std::make_shared<HardwareConfiguration>();
    const bool read = parser.parse(device->hardwareConfiguration);
    refreshDeviceLinkInfoOf(device->hardwareConfiguration);
    return read;
}

} // namespace ZELStudio

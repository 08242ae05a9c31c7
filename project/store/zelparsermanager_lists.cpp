// The store's global variable lists, data types, library references and
// the protection flags of program objects.

#include "store/storelookup.h"
#include "store/zelparsermanager.h"

#include "configuration.h"
#include "plcopenproject.h"
#include "store/messagesink.h"

#include <QCoreApplication>

namespace ZELStudio {

using StoreLookup::sameName;

namespace {

bool isReference(const LibraryInfo& library, const QString& vendor, const QString& name)
{
    return sameName(library.vendor, vendor) && sameName(library.name, name);
}

void addReference(Configuration& device, const QString& vendor, const QString& name, const QString& version,
                  const QString& systemLibrary)
{
    for (const auto& library : device.libraries) {
        if (library && isReference(*library, vendor, name))
            return;
    }
    auto library = std::make_shared<LibraryInfo>();
    library->vendor = vendor;
    library->name = name;
    library->version = version;
    library->systemLibrary = systemLibrary;
    device.libraries.push_back(library);
}

void removeReference(Configuration& device, const QString& vendor, const QString& name, bool force)
{
    auto& libraries = device.libraries;
    for (auto it = libraries.begin(); it != libraries.end(); ++it) {
        if (!*it || !isReference(**it, vendor, name))
            continue;
        // A system library goes only when forced.
        if (force || (*it)->systemLibrary.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            libraries.erase(it);
        return;
    }
}

} // namespace

// ------------------------------------------------------ global variable lists

std::shared_ptr<GlobalVars> ZELParserManager::getGlobalVarList(const QString& deviceName,
                                                               const QString& listName) const
{
    return getGlobalVarList(getDevice(deviceName), listName);
}

std::shared_ptr<GlobalVars> ZELParserManager::getGlobalVarList(std::shared_ptr<Configuration> device,
                                                               const QString& listName) const
{
    return device ? StoreLookup::byName(device->variableManage.globalVars, listName) : nullptr;
}

std::vector<std::shared_ptr<GlobalVars>> ZELParserManager::getAllGlobalList(const QString& deviceName) const
{
    const auto device = getDevice(deviceName);
    return device ? device->variableManage.globalVars : std::vector<std::shared_ptr<GlobalVars>>();
}

bool ZELParserManager::addGlobalVarList(const QString& deviceName, std::shared_ptr<GlobalVars> list,
                                        const FolderPath& folderPath)
{
    return insertGlobalVarList(-1, deviceName, std::move(list), folderPath);
}

bool ZELParserManager::insertGlobalVarList(int index, const QString& deviceName, std::shared_ptr<GlobalVars> list,
                                           const FolderPath& folderPath)
{
    const auto device = getDevice(deviceName);
    if (!device || !list || refuseTakenObjectName(*device, list->name, false))
        return false;
    const QString name = list->name;
    device->variableManage.insertGlobalVar(index, std::move(list));
    addFolderContent(getFolderInfo(device, GlobalVarFolder, folderPath), name);
    return true;
}

std::shared_ptr<GlobalVars> ZELParserManager::takeGlobalVarList(const QString& deviceName, const QString& listName,
                                                                const FolderPath& folderPath)
{
    const auto device = getDevice(deviceName);
    auto list = getGlobalVarList(device, listName);
    if (!list)
        return nullptr;
    deleteFolderContent(getFolderInfo(device, GlobalVarFolder, folderPath), listName);
    device->variableManage.deleteGlobalVar(list);
    return list;
}

bool ZELParserManager::deleteGlobalVarList(const QString& deviceName, const QString& listName,
                                           const FolderPath& folderPath)
{
    return takeGlobalVarList(deviceName, listName, folderPath) != nullptr;
}

bool ZELParserManager::renameGlobalVarList(const QString& deviceName, const QString& oldName, const QString& newName,
                                           const FolderPath& folderPath)
{
    const auto device = getDevice(deviceName);
    const auto list = getGlobalVarList(device, oldName);
    if (!list)
        return false;
    renameFolderContent(getFolderInfo(device, GlobalVarFolder, folderPath), oldName, newName);
    list->name = newName;
    return true;
}

// --------------------------------------------------------------- data types

std::shared_ptr<CustomDataTypeList> ZELParserManager::getDataTypeVarList(const QString& deviceName,
                                                                         const QString& typeName) const
{
    return getDataTypeVarList(getDevice(deviceName), typeName);
}

std::shared_ptr<CustomDataTypeList> ZELParserManager::getDataTypeVarList(std::shared_ptr<Configuration> device,
                                                                         const QString& typeName) const
{
    return device ? StoreLookup::byName(device->pouManage.customDataTypeLists, typeName) : nullptr;
}

std::shared_ptr<CustomDataTypeList> ZELParserManager::getCustomDataType(const QString& deviceName,
                                                                        const QString& typeName) const
{
    return getDataTypeVarList(deviceName, typeName);
}

QStringList ZELParserManager::getDataTypeVarList(const QString& deviceName) const
{
    QStringList names;
    if (deviceName.isEmpty())
        return names;
    for (const auto& type : getAllDataTypeList(deviceName)) {
        if (type)
            names << type->name;
    }
    return names;
}

QStringList ZELParserManager::getDataTypeVarListWithOutEnum(const QString& deviceName) const
{
    QStringList names;
    if (deviceName.isEmpty())
        return names;
    for (const auto& type : getAllDataTypeList(deviceName)) {
        if (type && type->customDataType != CustomEnumType)
            names << type->name;
    }
    return names;
}

std::vector<std::shared_ptr<CustomDataTypeList>> ZELParserManager::getEnumDUTList(const QString& deviceName) const
{
    std::vector<std::shared_ptr<CustomDataTypeList>> enums;
    if (deviceName.isEmpty())
        return enums;
    for (const auto& type : getAllDataTypeList(deviceName)) {
        if (type && type->customDataType == CustomEnumType)
            enums.push_back(type);
    }
    return enums;
}

std::vector<std::shared_ptr<CustomDataTypeList>> ZELParserManager::getAllDataTypeList(const QString& deviceName) const
{
    const auto device = getDevice(deviceName);
    return device ? device->pouManage.customDataTypeLists : std::vector<std::shared_ptr<CustomDataTypeList>>();
}

std::set<QString> ZELParserManager::getAllDataTypeNames() const
{
    std::set<QString> names;
    if (!m_project)
        return names;
    for (const auto& device : m_project->configurations.configurations) {
        if (!device)
            continue;
        for (const auto& type : device->pouManage.customDataTypeLists) {
            if (type)
                names.insert(type->name.toUpper());
        }
    }
    return names;
}

bool ZELParserManager::addDataTypeVarList(const QString& deviceName, std::shared_ptr<CustomDataTypeList> type)
{
    return insertDataTypeVarList(-1, deviceName, std::move(type));
}

bool ZELParserManager::insertDataTypeVarList(int index, const QString& deviceName,
                                             std::shared_ptr<CustomDataTypeList> type)
{
    const auto device = getDevice(deviceName);
    if (!device || !type || refuseTakenObjectName(*device, type->name, true))
        return false;
    device->pouManage.insertCustomDataTypeList(index, std::move(type));
    return true;
}

std::shared_ptr<CustomDataTypeList> ZELParserManager::takeDataTypeVarList(const QString& deviceName,
                                                                          const QString& typeName)
{
    const auto device = getDevice(deviceName);
    auto type = getDataTypeVarList(device, typeName);
    if (type)
        device->pouManage.deleteCustomDataTypeList(type);
    return type;
}

bool ZELParserManager::deleteDataTypeVarList(const QString& deviceName, const QString& typeName)
{
    return takeDataTypeVarList(deviceName, typeName) != nullptr;
}

bool ZELParserManager::renameDutVarList(const QString& deviceName, const QString& oldName, const QString& newName,
                                        const FolderPath&)
{
    const auto type = getDataTypeVarList(deviceName, oldName);
    if (!type)
        return false;
    type->rename(newName);
    return true;
}

// ------------------------------------------------------- library references

std::shared_ptr<LibraryInfo> ZELParserManager::getLibraryInfo(const QString& deviceName, const QString& vendor,
                                                              const QString& name, const QString&) const
{
    const auto device = getDevice(deviceName);
    if (!device)
        return nullptr;
    for (const auto& library : device->libraries) {
        if (library && isReference(*library, vendor, name))
            return library;
    }
    return nullptr;
}

std::vector<std::shared_ptr<LibraryInfo>> ZELParserManager::getLibraryInfo(const QString& deviceName) const
{
    const auto device = getDevice(deviceName);
    return device ? device->libraries : std::vector<std::shared_ptr<LibraryInfo>>();
}

bool ZELParserManager::addLibraryInfo(std::shared_ptr<Configuration> device, const QString& vendor,
                                      const QString& name, const QString& version, const QString& systemLibrary)
{
    if (!device)
        return false;
    addReference(*device, vendor, name, version, systemLibrary);
    return true;
}

bool ZELParserManager::addLibraryInfo(const QString& vendor, const QString& name, const QString& version,
                                      const QString& systemLibrary)
{
    if (!m_project || vendor.isEmpty() || name.isEmpty() || version.isEmpty())
        return false;
    for (const auto& device : m_project->configurations.configurations) {
        if (device)
            addReference(*device, vendor, name, version, systemLibrary);
    }
    return true;
}

bool ZELParserManager::deleteLibraryInfo(std::shared_ptr<Configuration> device, const QString& vendor,
                                         const QString& name, const QString&, bool force)
{
    if (!device)
        return false;
    removeReference(*device, vendor, name, force);
    return true;
}

bool ZELParserManager::deleteLibraryInfo(const QString& vendor, const QString& name, const QString&, bool force)
{
    if (!m_project)
        return false;
    for (const auto& device : m_project->configurations.configurations) {
        if (device)
            removeReference(*device, vendor, name, force);
    }
    return true;
}

LibraryBlock ZELParserManager::getLibFB(const QString& blockName) const
{
    return m_libManagerViewer ? m_libManagerViewer->libraryBlock(blockName) : LibraryBlock();
}

bool ZELParserManager::isLibraryType(const QString& typeName) const
{
    // Without a library panel nothing is known to be a library type.
    return m_libManagerViewer && !typeName.isEmpty() && m_libManagerViewer->isLibraryType(typeName);
}

// --------------------------------------------------------- protection flags

bool ZELParserManager::encryptPou(const QString& deviceName, std::shared_ptr<Pou> pou, bool encrypted)
{
    if (!getDevice(deviceName) || !pou)
        return false;
    pou->setEncrypt(encrypted);
    return true;
}

bool ZELParserManager::encryptPou(const QString& deviceName, std::shared_ptr<Task> task, bool encrypted)
{
    if (!getDevice(deviceName) || !task)
        return false;
    task->setEncrypt(encrypted);
    return true;
}

bool ZELParserManager::encryptPou(const QString& deviceName, std::shared_ptr<GlobalVars> list, bool encrypted)
{
    if (!getDevice(deviceName) || !list)
        return false;
    list->setEncrypt(encrypted);
    return true;
}

bool ZELParserManager::encryptPou(const QString& deviceName, std::shared_ptr<CustomDataTypeList> type,
                                  bool encrypted)
{
    if (!getDevice(deviceName) || !type)
        return false;
    type->setEncrypt(encrypted);
    return true;
}

bool ZELParserManager::encryptHSIO(std::shared_ptr<HardwareConfiguration> description, bool encrypted)
{
    if (!description)
        return false;
    description->setEncrypt(encrypted);
    return true;
}

// ------------------------------------------------------- name space

bool ZELParserManager::refuseTakenObjectName(const Configuration& device, const QString& name,
                                             bool amongDataTypes) const
{
    const bool taken = StoreLookup::byName(device.pouManage.pous, name)
                       || StoreLookup::byName(device.variableManage.globalVars, name)
                       || (amongDataTypes && StoreLookup::byName(device.pouManage.customDataTypeLists, name));
    if (taken) {
        // The same words the add dialogs use, so the user meets one message.
        static const char* const text =
            QT_TRANSLATE_NOOP("AddDialog", "An object with the specified name already exists, please choose another name");
        ProjectMessages::critical(QString(), QCoreApplication::translate("AddDialog", text));
    }
    return taken;
}

} // namespace ZELStudio

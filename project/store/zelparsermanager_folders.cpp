// The store's folder trees of POUs (kind 3) and global variable lists
// (kind 1): look-up by path, content entries, whole folders with the
// objects named in them, rename, export and protection flags.

#include "store/storelookup.h"
#include "store/zelparsermanager.h"

#include "configuration.h"

namespace ZELStudio {

namespace {

using Folders = std::vector<std::shared_ptr<FolderInfo>>;

// The device's top-level folders of a kind; null when the kind has none.
Folders* topLevel(Configuration& device, int folderKind)
{
    const auto found = device.folders.find(folderKind);
    if (found == device.folders.end() || found->second.empty())
        return nullptr;
    return &found->second;
}

std::shared_ptr<FolderInfo> folderAt(Configuration& device, int folderKind, const FolderPath& path)
{
    if (path.isEmpty())
        return nullptr;
    const Folders* list = topLevel(device, folderKind);
    std::shared_ptr<FolderInfo> folder;
    for (const QString& name : path) {
        if (!list)
            return nullptr;
        folder = StoreLookup::byName(*list, name);
        if (!folder)
            return nullptr;
        list = &folder->subFolders;
    }
    return folder;
}

void collectNames(const FolderInfo& folder, std::set<QString>& names)
{
    for (const auto& entry : folder.contents)
        names.insert(entry.first);
    for (const auto& child : folder.subFolders) {
        if (child)
            collectNames(*child, names);
    }
}

// The objects named in a folder subtree (sorted by name), null where no
// object of the list has the name.
template <class T>
std::vector<std::shared_ptr<T>> objectsNamedIn(const std::shared_ptr<FolderInfo>& folder,
                                               const std::vector<std::shared_ptr<T>>& objects)
{
    std::vector<std::shared_ptr<T>> found;
    if (!folder)
        return found;
    std::set<QString> names;
    collectNames(*folder, names);
    for (const QString& name : names)
        found.push_back(StoreLookup::byName(objects, name));
    return found;
}

// Detaches the named folder from the list; null when it is not there.
std::shared_ptr<FolderInfo> detach(Folders& list, const QString& folderName)
{
    auto folder = StoreLookup::byName(list, folderName);
    StoreLookup::removeObject(list, folder);
    return folder;
}

} // namespace

// ------------------------------------------------------------------- look-up

std::shared_ptr<FolderInfo> ZELParserManager::getFolderInfo(const QString& deviceName, int folderKind,
                                                            const FolderPath& folderPath) const
{
    return getFolderInfo(getDevice(deviceName), folderKind, folderPath);
}

std::shared_ptr<FolderInfo> ZELParserManager::getFolderInfo(std::shared_ptr<Configuration> device, int folderKind,
                                                            const FolderPath& folderPath) const
{
    return device ? folderAt(*device, folderKind, folderPath) : nullptr;
}

std::shared_ptr<FolderInfo> ZELParserManager::getFolderInfo(const QString& folderName,
                                                            const std::vector<std::shared_ptr<FolderInfo>>& folders) const
{
    return StoreLookup::byName(folders, folderName);
}

std::shared_ptr<FolderInfo> ZELParserManager::getFolderInfo(std::shared_ptr<FolderInfo> folder,
                                                            const QString& objectName) const
{
    if (!folder)
        return nullptr;
    if (folder->contents.count(objectName))
        return folder;
    for (const auto& child : folder->subFolders) {
        if (auto found = getFolderInfo(child, objectName))
            return found;
    }
    return nullptr;
}

// ------------------------------------------------------------ content entries

void ZELParserManager::addFolderContent(std::shared_ptr<FolderInfo> folder, const QString& objectName)
{
    if (folder)
        folder->contents.emplace(objectName, true);
}

bool ZELParserManager::deleteFolderContent(std::shared_ptr<FolderInfo> folder, const QString& objectName)
{
    return folder && folder->contents.erase(objectName) > 0;
}

void ZELParserManager::renameFolderContent(std::shared_ptr<FolderInfo> folder, const QString& oldName,
                                           const QString& newName)
{
    if (!folder)
        return;
    bool exportFlag = true;
    const auto old = folder->contents.find(oldName);
    if (old != folder->contents.end()) {
        exportFlag = old->second;
        folder->contents.erase(old);
    }
    folder->contents.emplace(newName, exportFlag);
}

bool ZELParserManager::setFolderContentExportFlag(const QString& deviceName, int folderKind,
                                                  const QString& objectName, const FolderPath& folderPath,
                                                  bool exportFlag)
{
    const auto folder = getFolderInfo(deviceName, folderKind, folderPath);
    if (!folder)
        return false;
    const auto entry = folder->contents.find(objectName);
    if (entry != folder->contents.end())
        entry->second = exportFlag;
    return true;
}

bool ZELParserManager::deleteFolderInfo(std::shared_ptr<FolderInfo> folder,
                                        std::vector<std::shared_ptr<FolderInfo>>& folders)
{
    return StoreLookup::removeObject(folders, folder);
}

void ZELParserManager::getInstanceNameByFolder(std::shared_ptr<FolderInfo> folder, std::set<QString>& names) const
{
    if (folder)
        collectNames(*folder, names);
}

// --------------------------------------------------- folders with their objects

std::vector<std::shared_ptr<Pou>> ZELParserManager::getPouByFolder(const QString& deviceName,
                                                                   std::shared_ptr<FolderInfo> folder) const
{
    const auto device = getDevice(deviceName);
    return device ? objectsNamedIn(folder, device->pouManage.pous) : std::vector<std::shared_ptr<Pou>>();
}

std::vector<std::shared_ptr<GlobalVars>> ZELParserManager::getGlobalVarlistByFolder(
    const QString& deviceName, std::shared_ptr<FolderInfo> folder) const
{
    const auto device = getDevice(deviceName);
    return device ? objectsNamedIn(folder, device->variableManage.globalVars)
                  : std::vector<std::shared_ptr<GlobalVars>>();
}

bool ZELParserManager::placeFolder(Configuration& device, std::shared_ptr<FolderInfo> folder,
                                   const FolderPath& parentPath) const
{
    const int kind = folder->folderType;
    if (!topLevel(device, kind)) {
        // The first folder of its kind: the parent path cannot matter.
        device.folders[kind] = {std::move(folder)};
        return true;
    }
    if (parentPath.isEmpty()) {
        device.folders[kind].push_back(std::move(folder));
        return true;
    }
    const auto parent = folderAt(device, kind, parentPath);
    if (!parent)
        return false;
    parent->subFolders.push_back(std::move(folder));
    return true;
}

bool ZELParserManager::addFolderPou(const QString& deviceName, std::shared_ptr<FolderInfo> folder,
                                    const FolderPath& parentPath, const std::vector<std::shared_ptr<Pou>>& pous)
{
    const auto device = getDevice(deviceName);
    if (!device || !folder || !placeFolder(*device, std::move(folder), parentPath))
        return false;
    for (const auto& pou : pous) {
        if (pou)
            device->pouManage.addPou(pou);
    }
    return true;
}

bool ZELParserManager::addFolderGlobalVarList(const QString& deviceName, std::shared_ptr<FolderInfo> folder,
                                              const FolderPath& parentPath,
                                              const std::vector<std::shared_ptr<GlobalVars>>& lists)
{
    const auto device = getDevice(deviceName);
    if (!device || !folder || !placeFolder(*device, std::move(folder), parentPath))
        return false;
    for (const auto& list : lists) {
        if (list)
            device->variableManage.addGlobalVar(list);
    }
    return true;
}

std::vector<std::shared_ptr<FolderInfo>>* ZELParserManager::folderListToDetach(Configuration& device, int folderKind,
                                                                               const FolderPath& parentPath) const
{
    Folders* top = topLevel(device, folderKind);
    if (!top)
        return nullptr;
    // A parent path that leads nowhere falls back to the top level.
    const auto parent = folderAt(device, folderKind, parentPath);
    return parent ? &parent->subFolders : top;
}

std::shared_ptr<FolderInfo> ZELParserManager::takeFolderPou(const QString& deviceName, const QString& folderName,
                                                            int folderKind, const FolderPath& parentPath,
                                                            std::vector<std::shared_ptr<Pou>>& pous)
{
    const auto device = getDevice(deviceName);
    Folders* list = device ? folderListToDetach(*device, folderKind, parentPath) : nullptr;
    auto folder = list ? detach(*list, folderName) : nullptr;
    if (!folder)
        return nullptr;
    pous = objectsNamedIn(folder, device->pouManage.pous);
    for (const auto& pou : pous)
        device->pouManage.deletePou(pou);
    return folder;
}

std::shared_ptr<FolderInfo> ZELParserManager::takeFolderGlobalVarList(const QString& deviceName,
                                                                      const QString& folderName, int folderKind,
                                                                      const FolderPath& parentPath,
                                                                      std::vector<std::shared_ptr<GlobalVars>>& lists)
{
    const auto device = getDevice(deviceName);
    Folders* list = device ? folderListToDetach(*device, folderKind, parentPath) : nullptr;
    auto folder = list ? detach(*list, folderName) : nullptr;
    if (!folder)
        return nullptr;
    lists = objectsNamedIn(folder, device->variableManage.globalVars);
    for (const auto& globalList : lists)
        device->variableManage.deleteGlobalVar(globalList);
    return folder;
}

bool ZELParserManager::deleteFolderPou(const QString& deviceName, const QString& folderName, int folderKind,
                                       const FolderPath& parentPath, const std::vector<std::shared_ptr<Pou>>& pous)
{
    const auto device = getDevice(deviceName);
    Folders* list = device ? folderListToDetach(*device, folderKind, parentPath) : nullptr;
    if (!list || !detach(*list, folderName))
        return false;
    for (const auto& pou : pous)
        device->pouManage.deletePou(pou);
    return true;
}

bool ZELParserManager::deleteFolderGlobalVarList(const QString& deviceName, const QString& folderName,
                                                 int folderKind, const FolderPath& parentPath,
                                                 const std::vector<std::shared_ptr<GlobalVars>>& lists)
{
    const auto device = getDevice(deviceName);
    Folders* list = device ? folderListToDetach(*device, folderKind, parentPath) : nullptr;
    if (!list || !detach(*list, folderName))
        return false;
    for (const auto& globalList : lists)
        device->variableManage.deleteGlobalVar(globalList);
    return true;
}

bool ZELParserManager::renameFolder(const QString& deviceName, int folderKind, const QString& oldName,
                                    const QString& newName, const FolderPath& folderPath)
{
    if (folderPath.isEmpty())
        return false;
    FolderPath path = folderPath;
    path.last() = oldName;
    const auto folder = getFolderInfo(deviceName, folderKind, path);
    if (!folder)
        return false;
    folder->name = newName;
    return true;
}

bool ZELParserManager::encryptFolder(const QString& deviceName, int folderKind, const FolderPath& folderPath,
                                     bool encrypted)
{
    const auto folder = getFolderInfo(deviceName, folderKind, folderPath);
    if (!folder)
        return false;
    folder->setEncrypt(encrypted);
    return true;
}

} // namespace ZELStudio

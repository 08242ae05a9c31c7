#pragma once

// The catalogue's answers by name, as the editors, the project store and
// the library dialogs ask them: which function or function block a name
// is, with its pins, including the execute block and the type conversions
// that no catalogue file lists one by one. The library panel is one of
// these (it owns the loaded catalogue); the store keeps a pointer to this
// base so that it needs nothing of the panel's widgets.

#include "libmanager.h"
#include "libraryblocklookup.h"

#include <QSet>
#include <QStringList>

#include <memory>

namespace ZELLibManage {

class LibLookups : public ZELStudio::LibraryBlockLookup
{
public:
    // An empty catalogue; its owner loads it.
    LibLookups();
    ~LibLookups() override;
    LibLookups(const LibLookups&) = delete;
    LibLookups& operator=(const LibLookups&) = delete;

    LibManager* getManager() const { return m_manager.get(); }

    // The entry of that name: "execute" in any case is the execute block;
    // otherwise the last list group knowing the name (letter case ignored)
    // wins, so an imported library overrides a built-in entry; then the
    // conversion names and the generic "A_TO_B" form. Empty when unknown.
    LibManager::LibTypeData getFunctionDataByName(const QString& name) const;
    // The first entry of that name in list order (letter case ignored);
    // no made-up entries. Empty when unknown.
    LibManager::LibTypeData getFunctionBlock(const QString& name) const;
    bool isValidFunctionBlockName(const QString& name) const;

    // What the project store asks (see LibraryBlockLookup): getFunctionBlock
    // as a plain record, and whether getFunctionDataByName knows the name
    // as that very entry.
    ZELStudio::LibraryBlock libraryBlock(const QString& name) const override;
    bool isLibraryType(const QString& typeName) const override;
    // The first imported entry of that name (letter case ignored).
    bool isExternImportLib(const QString& name, LibManager::LibTypeData& data) const;
    // Every catalogue name, upper-cased, once.
    QSet<QString> getExistFuncNames() const;
    // Built-in then imported names in list order, duplicates kept.
    QStringList getDefaultLibNameList() const;

    static LibManager::LibTypeData makeLibTypeDataForExecuteBlock();
    // A copy of the generic conversion entry "???_TO_???" named after the
    // requested conversion (upper case).
    LibManager::LibTypeData makeLibTypeDataForTransFunctionInBaseType(const QString& name) const;
    // Reads the conversion names again from "compiler/TransferFunction_BaseType.txt".
    void fillTransFunctionNameList();
    QStringList transFunctionNames() const { return m_transFunctionNames; }
    static QString transFunctionListFile() { return QStringLiteral("compiler/TransferFunction_BaseType.txt"); }

    // Appends the ST argument list of a call of `entry` to `text` (which
    // holds the call's target): inputs as "name := ,", outputs as
    // "name => ,", one per line, closed by " );\n".
    static void appendFunctionStr(QString& text, LibManager::LibTypeData entry);

protected:
    // Visits every entry of the built-in, user and imported lists in that
    // order, with the index of its group across the three lists.
    template <typename Visit>
    void forEachEntry(Visit visit) const;

private:
    std::unique_ptr<LibManager> m_manager;
    QStringList m_transFunctionNames;
};

template <typename Visit>
void LibLookups::forEachEntry(Visit visit) const
{
    int groupIndex = 0;
    for (const QList<LibManager::LibType>* list :
         {&m_manager->defaultLibs(), &m_manager->userLibs(), &m_manager->importedLibs()}) {
        for (const LibManager::LibType& group : *list) {
            for (const LibManager::LibTypeData& entry : group.libTypeData) {
                if (!visit(groupIndex, entry))
                    return;
            }
            ++groupIndex;
        }
    }
}

} // namespace ZELLibManage

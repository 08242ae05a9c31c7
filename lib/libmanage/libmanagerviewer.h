#pragma once

// STAND-IN of the library panel: only the two look-ups by name that the
// project store asks, answered from a flat list of entries that its owner
// hands in. The libraries area replaces this class with the real panel
// (catalogue lists, conversion names, the tree); callers keep the same two
// look-ups.

#include "libmanager.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

namespace ZELLibManage {

class LibManagerViewer : public QWidget
{
    Q_OBJECT

public:
    explicit LibManagerViewer(QWidget* parent = nullptr);

    // Stand-in only: the entries the look-ups search, in catalogue order.
    void setEntries(const QVector<LibManager::LibTypeData>& entries);

    // The entry of that name (letter case ignored; a later entry of the
    // same name wins, as an imported library overrides a built-in one).
    // "execute" in any case is the built-in execute block. An empty record
    // when nothing matches.
    LibManager::LibTypeData getFunctionDataByName(const QString& name) const;
    // The first entry of that name, letter case ignored; an empty record
    // otherwise.
    LibManager::LibTypeData getFunctionBlock(const QString& name) const;

    static LibManager::LibTypeData makeLibTypeDataForExecuteBlock();

    // --- Asked by the LD/FBD block drawing ---
    // Whether the catalogue holds a function or function block of that name
    // (letter case ignored; "execute" included).
    bool isValidFunctionBlockName(const QString& name) const;

    // Reloads the entries for the project's library references. Stand-in:
    // the entries are handed in by the owner, so there is nothing to load.
    void addLibInfo() {}

    // ---- the default libraries (asked by the POU header dialog)
    // Stand-in: the names handed in by the owner.
    QStringList getDefaultLibNameList() const { return m_defaultLibNames; }
    void setDefaultLibNameList(const QStringList& names) { m_defaultLibNames = names; }

private:
    QVector<LibManager::LibTypeData> m_entries;
    QStringList m_defaultLibNames;
};

} // namespace ZELLibManage

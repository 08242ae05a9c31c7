#pragma once

// The sets of 64-bit local ids with which graphic and chart elements name
// the elements connected to their input side.

#include <QDataStream>

#include <set>

namespace ZELStudio {

using LocalIdSet = std::set<unsigned long long>;

namespace LocalIds {

// Inserts the id; false when it was already there.
inline bool add(LocalIdSet& ids, unsigned long long id)
{
    return ids.insert(id).second;
}

// Removes the id; false when it was not there.
inline bool remove(LocalIdSet& ids, unsigned long long id)
{
    return ids.erase(id) > 0;
}

// qint32 count, then each id as qint64, ascending.
void write(QDataStream& stream, const LocalIdSet& ids);
// Inserts every id read; repeated ids collapse.
void read(QDataStream& stream, LocalIdSet& ids);

} // namespace LocalIds
} // namespace ZELStudio

#pragma once

// Look-ups the store's program-object and configuration operations share:
// names compared by their upper-cased forms, the first match in list order,
// removal of one very object keeping the order of the others and telling
// whether it was there (the model's own ModelContainer helpers insert).

#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

namespace ZELStudio {
namespace StoreLookup {

inline bool sameName(const QString& a, const QString& b)
{
    return a.toUpper() == b.toUpper();
}

// The first object of the list whose `name` matches, letter case ignored.
template <class T>
std::shared_ptr<T> byName(const std::vector<std::shared_ptr<T>>& list, const QString& name)
{
    const QString wanted = name.toUpper();
    for (const auto& object : list) {
        if (object && object->name.toUpper() == wanted)
            return object;
    }
    return nullptr;
}

// Removes the first entry holding that very object; false when none does.
template <class T>
bool removeObject(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& object)
{
    if (!object)
        return false;
    const auto it = std::find(list.begin(), list.end(), object);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

} // namespace StoreLookup
} // namespace ZELStudio

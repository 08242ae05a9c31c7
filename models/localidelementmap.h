#pragma once

// The elements of one graphical body (a ladder network, a chart) held
// under their 64-bit local ids.

#include <map>
#include <memory>
#include <utility>

namespace ZELStudio {

template <class Element>
class LocalIdElementMap
{
public:
    using ElementPtr = std::shared_ptr<Element>;

    // False (and the held element stays) when the id is already present.
    bool addElement(unsigned long long localId, ElementPtr element)
    {
        return elements.emplace(localId, std::move(element)).second;
    }

    ElementPtr getElement(unsigned long long localId) const
    {
        const auto found = elements.find(localId);
        return found == elements.end() ? nullptr : found->second;
    }

    bool deleteElement(unsigned long long localId) { return elements.erase(localId) > 0; }

    std::map<unsigned long long, ElementPtr> elements;

protected:
    LocalIdElementMap() = default;
    LocalIdElementMap(const LocalIdElementMap&) = default;
    LocalIdElementMap& operator=(const LocalIdElementMap&) = default;
    ~LocalIdElementMap() = default;

    // Deep: every element that copy turns into a new one (copy returns null
    // for the kinds it does not know) is held under its own local id.
    template <class Copy>
    LocalIdElementMap(const LocalIdElementMap& other, Copy copy)
    {
        for (const auto& entry : other.elements) {
            if (ElementPtr element = copy(entry.second))
                addElement(element->localId, element);
        }
    }
};

} // namespace ZELStudio

#pragma once

// The container rules that every model type's add, insert and delete
// helpers follow.
//
//  - append adds at the end;
//  - insertAt puts the element before position index when 0 <= index <
//    size and appends otherwise (a negative index, an index at or past the
//    end, an empty container): no index is ever rejected;
//  - removeObject removes the first element that is the same object (the
//    pointers are compared, never the contents);
//  - removeByName removes the first element whose name equals the given
//    one without regard to letter case;
//  - every helper returns true, also when nothing matched, because the
//    callers treat "already gone" as done; only the positional lookups
//    (at, removeAt) tell an index outside the container: null, false.

#include <QString>

#include <algorithm>
#include <iterator>
#include <memory>

namespace ZELStudio {
namespace ModelContainer {

// The name of an element as the name lookups see it.
struct ByMemberName
{
    template <class Ptr>
    const QString& operator()(const Ptr& element) const { return element->name; }
};

template <class Container, class Ptr>
bool append(Container& container, Ptr element)
{
    container.push_back(std::move(element));
    return true;
}

template <class Container, class Ptr>
bool insertAt(Container& container, int index, Ptr element)
{
    const auto size = static_cast<long long>(container.size());
    if (index < 0 || index >= size) {
        container.push_back(std::move(element));
    } else {
        auto position = container.begin();
        std::advance(position, index);
        container.insert(position, std::move(element));
    }
    return true;
}

template <class Container, class Ptr>
bool removeObject(Container& container, const Ptr& element)
{
    const auto found = std::find_if(container.begin(), container.end(),
                                    [&element](const auto& held) { return held.get() == element.get(); });
    if (found != container.end())
        container.erase(found);
    return true;
}

template <class Container, class NameOf = ByMemberName>
auto findByName(const Container& container, const QString& name, NameOf nameOf = NameOf())
    -> typename Container::value_type
{
    for (const auto& element : container) {
        if (element && nameOf(element).compare(name, Qt::CaseInsensitive) == 0)
            return element;
    }
    return {};
}

template <class Container, class NameOf = ByMemberName>
bool removeByName(Container& container, const QString& name, NameOf nameOf = NameOf())
{
    const auto found = std::find_if(container.begin(), container.end(), [&](const auto& held) {
        return held && nameOf(held).compare(name, Qt::CaseInsensitive) == 0;
    });
    if (found != container.end())
        container.erase(found);
    return true;
}

// The element at position index; an empty value for an index outside.
template <class Container>
auto at(const Container& container, int index) -> typename Container::value_type
{
    if (index < 0 || static_cast<size_t>(index) >= container.size())
        return {};
    return *std::next(container.begin(), index);
}

// False when index is outside the container.
template <class Container>
bool removeAt(Container& container, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= container.size())
        return false;
    container.erase(std::next(container.begin(), index));
    return true;
}

template <class Container>
bool clear(Container& container)
{
    container.clear();
    return true;
}

} // namespace ModelContainer
} // namespace ZELStudio

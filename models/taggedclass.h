#pragma once

// Records that are held through a pointer to a plain base and told apart by
// a kind tag (description data types, LD/FBD elements) remember the class
// they were made as. taggedCast reaches the derived class only when the
// object really is one, whatever its streamed `kind` says.

#include <memory>

namespace ZELStudio {

template <class T, class Base>
std::shared_ptr<T> taggedCast(const std::shared_ptr<Base>& object)
{
    if (!object || object->classKind() != T::Kind)
        return nullptr;
    return std::static_pointer_cast<T>(object);
}

} // namespace ZELStudio

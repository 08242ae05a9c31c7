#pragma once

#include <memory>
#include <mutex>

namespace ZELStudio {

// Holder of the process-wide managers. Any thread may ask for the instance;
// the first call constructs it exactly once, later calls return the same
// pointer. The instance is deleted during static destruction, after main()
// has returned. The held type keeps a public default constructor and does
// not derive from this holder.
template <typename T>
class QSingleton
{
public:
    static T* getInstance()
    {
        // A constructor that throws leaves the flag unset, so the next call
        // tries again (std::call_once semantics).
        static std::once_flag flag;
        std::call_once(flag, [] { m_instancePtr.reset(new T()); });
        return m_instancePtr.get();
    }

    QSingleton() = delete;

private:
    static std::unique_ptr<T> m_instancePtr;
};

template <typename T>
std::unique_ptr<T> QSingleton<T>::m_instancePtr;

} // namespace ZELStudio

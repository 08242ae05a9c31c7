#pragma once

// How much heap a stretch of code holds at most: the sanitizer build's
// allocator reports every allocation and release to hooks installed here.
// Without the sanitizer there are no hooks, and available() says so.

#include <QtGlobal>

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ALLOCATION_HOOKS 1
#endif
#endif

#ifdef VELMORA_ALLOCATION_HOOKS
// The sanitizer runtime's allocator entry points (GCC ships no header
// for them).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*allocate)(const volatile void *, size_t),
                                              void (*release)(const volatile void *));
size_t __sanitizer_get_allocated_size(const volatile void *pointer);
}
#endif

namespace AllocationPeak {

struct Counters
{
    std::atomic<bool> on{false};
    std::atomic<qint64> current{0};
    std::atomic<qint64> peak{0};
};

inline Counters &counters()
{
    static Counters c;
    return c;
}

#ifdef VELMORA_ALLOCATION_HOOKS
inline void onAllocate(const volatile void *, size_t size)
{
    Counters &c = counters();
    if (!c.on.load(std::memory_order_relaxed))
        return;
    const qint64 now = c.current.fetch_add(qint64(size)) + qint64(size);
    qint64 seen = c.peak.load();
    while (now > seen && !c.peak.compare_exchange_weak(seen, now)) {
    }
}

inline void onRelease(const volatile void *pointer)
{
    Counters &c = counters();
    if (c.on.load(std::memory_order_relaxed) && pointer)
        c.current.fetch_sub(qint64(__sanitizer_get_allocated_size(pointer)));
}
#endif

inline bool available()
{
#ifdef VELMORA_ALLOCATION_HOOKS
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(onAllocate, onRelease) != 0;
    return installed;
#else
    return false;
#endif
}

// Counts from construction: peak() is the most the process held above what
// it held when the scope began (all threads together).
class Scope
{
public:
    Scope()
    {
        available();
        Counters &c = counters();
        c.current = 0;
        c.peak = 0;
        c.on = true;
    }
    ~Scope() { counters().on = false; }
    qint64 peak() const { return counters().peak.load(); }

    Q_DISABLE_COPY(Scope)
};

} // namespace AllocationPeak

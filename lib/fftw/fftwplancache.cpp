#include "fftwplancache.h"

#include <fftw3.h>

#include <cstdint>
#include <list>
#include <map>
#include <utility>

namespace fftwlayer {

// One plan; destroyed under the planner lock by whoever drops it last.
class FftwPlan
{
public:
    explicit FftwPlan(fftw_plan plan) : m_plan(plan) {}
    ~FftwPlan()
    {
        std::lock_guard<std::mutex> lock(FftwPlanCache::plannerMutex());
        fftw_destroy_plan(m_plan);
    }
    FftwPlan(const FftwPlan&) = delete;
    FftwPlan& operator=(const FftwPlan&) = delete;
    fftw_plan get() const { return m_plan; }

private:
    fftw_plan m_plan;
};

namespace {
// Sizes follow the user's data, so the cache keeps the most recent ones.
constexpr std::size_t kMaxCachedPlans = 32;
}

struct FftwPlanCache::Data
{
    std::mutex mutex; // guards the map, never held while planning
    std::map<std::size_t, std::shared_ptr<FftwPlan>> plans;
    std::list<std::size_t> recent; // most recent first
};

FftwPlanCache& FftwPlanCache::instance()
{
    static FftwPlanCache cache;
    return cache;
}

FftwPlanCache::Data& FftwPlanCache::data()
{
    static Data d;
    return d;
}

std::mutex& FftwPlanCache::plannerMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<FftwPlan> FftwPlanCache::planFor(std::size_t n)
{
    if (n == 0 || n > static_cast<std::size_t>(INT32_MAX))
        return nullptr;
    Data& d = data();
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        auto it = d.plans.find(n);
        if (it != d.plans.end()) {
            d.recent.remove(n);
            d.recent.push_front(n);
            return it->second;
        }
    }

    std::shared_ptr<FftwPlan> plan;
    {
        std::lock_guard<std::mutex> planner(plannerMutex());
        // Planned on arrays of its own: FFTW_ESTIMATE leaves them alone, and
        // the fftw allocator gives every later array the same alignment.
        double* in = fftw_alloc_real(n);
        fftw_complex* out = fftw_alloc_complex(n / 2 + 1);
        fftw_plan raw = nullptr;
        if (in && out)
            raw = fftw_plan_dft_r2c_1d(static_cast<int>(n), in, out, FFTW_ESTIMATE);
        fftw_free(in);
        fftw_free(out);
        if (!raw)
            return nullptr;
        plan = std::make_shared<FftwPlan>(raw);
    }

    std::shared_ptr<FftwPlan> dropped;
    std::lock_guard<std::mutex> lock(d.mutex);
    auto inserted = d.plans.emplace(n, plan);
    if (!inserted.second)
        return inserted.first->second; // another thread planned it meanwhile
    d.recent.push_front(n);
    if (d.recent.size() > kMaxCachedPlans) {
        const std::size_t oldest = d.recent.back();
        d.recent.pop_back();
        dropped = std::move(d.plans[oldest]);
        d.plans.erase(oldest);
    }
    return plan;
}

bool FftwPlanCache::execute(std::size_t n, double* in, double* out)
{
    const std::shared_ptr<FftwPlan> plan = planFor(n);
    if (!plan)
        return false;
    fftw_execute_dft_r2c(plan->get(), in, reinterpret_cast<fftw_complex*>(out));
    return true;
}

std::size_t FftwPlanCache::cachedPlanCount()
{
    Data& d = data();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.plans.size();
}

} // namespace fftwlayer

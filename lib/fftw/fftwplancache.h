#pragma once

// Real-to-complex plans kept per size for the whole process. Making and
// destroying FFTW plans is not thread-safe, so both happen under one
// process-wide planner lock; running a plan with the new-array execute call
// on aligned arrays needs no lock, so transforms of different threads run
// side by side. Plans are made with FFTW_ESTIMATE (no measuring).

#include <cstddef>
#include <memory>
#include <mutex>

namespace fftwlayer {

class FftwPlan;

class FftwPlanCache
{
public:
    static FftwPlanCache& instance();

    // A shared plan for n samples; null when FFTW cannot make one. The plan
    // stays valid while the pointer is held, even if the cache drops it.
    std::shared_ptr<FftwPlan> planFor(std::size_t n);
    // Runs the plan of n samples on aligned arrays of that size.
    bool execute(std::size_t n, double* in, double* out);

    std::size_t cachedPlanCount();
    // The lock every FFTW planner call of the process must hold.
    static std::mutex& plannerMutex();

private:
    FftwPlanCache() = default;
    struct Data;
    Data& data();
};

} // namespace fftwlayer

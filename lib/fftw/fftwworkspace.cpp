#include "fftwworkspace.h"

#include "fftwplancache.h"

#include <fftw3.h>

namespace fftwlayer {

FftwWorkspace::~FftwWorkspace()
{
    release();
}

void FftwWorkspace::release()
{
    if (m_in)
        fftw_free(m_in);
    if (m_out)
        fftw_free(m_out);
    m_in = nullptr;
    m_out = nullptr;
    m_size = 0;
}

bool FftwWorkspace::resize(std::size_t n)
{
    // Same size: the arrays are reused (fresh pages cost more than the
    // transform of a large trace).
    if (n != 0 && n == m_size && m_in && m_out)
        return true;
    release();
    if (n == 0)
        return false;
    m_in = fftw_alloc_real(n);
    m_out = reinterpret_cast<double*>(fftw_alloc_complex(n / 2 + 1));
    if (!m_in || !m_out) {
        release();
        return false;
    }
    m_size = n;
    return true;
}

bool FftwWorkspace::forward()
{
    if (!m_in || !m_out || m_size == 0)
        return false;
    return FftwPlanCache::instance().execute(m_size, m_in, m_out);
}

} // namespace fftwlayer

#pragma once

// The aligned input and output arrays of one real-to-complex transform of n
// samples: n doubles in, n/2 + 1 complex bins out, both from the FFTW
// allocator so that any cached plan of that size can run on them. One
// workspace belongs to one thread at a time.

#include <cstddef>

namespace fftwlayer {

class FftwWorkspace
{
public:
    FftwWorkspace() = default;
    ~FftwWorkspace();
    FftwWorkspace(const FftwWorkspace&) = delete;
    FftwWorkspace& operator=(const FftwWorkspace&) = delete;

    // Arrays for n samples (kept when already of that size, else freed and
    // allocated anew); false when n is 0 or the allocator gives nothing
    // (the workspace is then empty).
    bool resize(std::size_t n);
    void release();

    std::size_t size() const { return m_size; }
    std::size_t binCount() const { return m_size ? m_size / 2 + 1 : 0; }
    double* input() const { return m_in; }
    // Bin k is real part output()[2k], imaginary part output()[2k + 1].
    double* output() const { return m_out; }

    // Transforms the n input samples into the bins (unnormalised). False
    // when the workspace is empty or no plan could be made.
    bool forward();

private:
    double* m_in = nullptr;
    double* m_out = nullptr;
    std::size_t m_size = 0;
};

} // namespace fftwlayer

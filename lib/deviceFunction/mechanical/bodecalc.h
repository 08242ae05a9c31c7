#pragma once

// The frequency response of a drive's loop from two equally long sample
// series: the excitation (reference) and the quantity measured at the same
// instants (response). Plain C++ without Qt so the views and the bench can
// share it. Not re-entrant per thread; each thread has its own work arrays.

struct STR_COMPLEX {
    double real;
    double imag;
};

// The largest series the routine transforms.
constexpr int kBodeMaxSamples = 4096;

// The samples the routine actually uses for a series of count samples: the
// largest power of two not above min(count, 4096), 0 for count < 1. A
// transform of any other length is not a Fourier transform.
int bodeUsableCount(int count);

// In-place forward transform of count elements (a power of two).
void FFT(int count, STR_COMPLEX* data);

// Writes bodeUsableCount(count) / 2 points: frequency (Hz), magnitude of
// response over reference (dB) and phase of the response against the
// reference (degrees), each optionally smoothed along the bins by a
// first-order low-pass of level smoothLevel (0 = none). A bin whose value is
// not finite keeps its value at its own point and never enters the filter,
// so one silent reference bin does not spoil every later point.
void BodeCalc_Process(const double* reference, const double* response, int count, int smoothLevel,
                      double samplingFrequency, double* frequency, double* magnitude, double* phase,
                      int* pointCount);

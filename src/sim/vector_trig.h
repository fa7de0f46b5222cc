#pragma once
// sincos_array: sine and cosine of many angles at once with SLEEF's vector functions, so that
// the walk's trigonometry, most of the cost of a step, runs several lanes at a time. Results are
// within 1 ulp of the true values (std::sin and std::cos agree to the last digit or so).
// Uses 256-bit vectors where the processor has AVX and 128-bit ones otherwise, chosen once.
// Angles in radians; the three arrays hold count values each and must not overlap.

#include <cstddef>

namespace sim {

void sincos_array(const double* angle, double* sin_out, double* cos_out, std::size_t count);

namespace detail {
// The AVX half, compiled with -mavx in a file of its own; call only where AVX is available.
// Handles whole groups of four and returns how many angles it did.
std::size_t sincos_array_avx(const double* angle, double* sin_out, double* cos_out,
                             std::size_t count);
}  // namespace detail

}  // namespace sim

/*
 * Computes sines and cosines in lanes: the AVX path takes whole groups of four, 128-bit SLEEF
 * calls take the remaining pairs, and one scalar SLEEF call takes a last odd angle.
 */
#include "sim/vector_trig.h"

#include <emmintrin.h>
#include <sleef.h>

namespace sim {

namespace {

bool has_avx()
{
    // A function-local static, so the processor query runs once, on the first call, and later
    // calls reuse the answer.
    static const bool answer = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return answer;
}

}  // namespace

void sincos_array(const double* angle, double* sin_out, double* cos_out, std::size_t count)
{
    // Example: with AVX and count 11, the AVX half returns 8, the pair loop does angles 8 and 9,
    // and angle 10 goes alone.
    std::size_t i = has_avx() ? detail::sincos_array_avx(angle, sin_out, cos_out, count) : 0;
    for (; i + 2 <= count; i += 2) {
        const Sleef___m128d_2 sc = Sleef_sincosd2_u10(_mm_loadu_pd(angle + i));
        _mm_storeu_pd(sin_out + i, sc.x);
        _mm_storeu_pd(cos_out + i, sc.y);
    }
    if (i < count) {
        const Sleef_double2 sc = Sleef_sincos_u10(angle[i]);
        sin_out[i] = sc.x;
        cos_out[i] = sc.y;
    }
}

}  // namespace sim

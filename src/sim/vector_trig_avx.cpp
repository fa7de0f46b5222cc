// Compiled with -mavx (see CMakeLists.txt) and called only after a run-time check, so this file
// includes nothing whose inline code could leak AVX instructions into the rest of the program.
#include "sim/vector_trig.h"

#include <immintrin.h>
#include <sleef.h>

namespace sim::detail {

std::size_t sincos_array_avx(const double* angle, double* sin_out, double* cos_out,
                             std::size_t count)
{
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        // SLEEF picks its AVX2/FMA code at run time where the processor has it.
        const Sleef___m256d_2 sc = Sleef_sincosd4_u10(_mm256_loadu_pd(angle + i));
        _mm256_storeu_pd(sin_out + i, sc.x);
        _mm256_storeu_pd(cos_out + i, sc.y);
    }
    return i;
}

}  // namespace sim::detail

/*
 * Checks sincos_array against std::sin and std::cos to within 4e-16 for every count from 0 to 11,
 * so the empty array and each tail length left after the vector passes are covered.
 */
#include "sim/vector_trig.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(VectorTrig, AgreesWithTheScalarFunctionsForEveryTailLength)
{
    // Counts around the vector widths exercise the four-lane, two-lane and single tails.
    for (std::size_t count = 0; count <= 11; ++count) {
        std::vector<double> angle(count), sine(count), cosine(count);
        for (std::size_t i = 0; i < count; ++i)
            angle[i] = 2 * std::numbers::pi * static_cast<double>(i) / 11.0 + 0.1;
        sim::sincos_array(angle.data(), sine.data(), cosine.data(), count);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_NEAR(sine[i], std::sin(angle[i]), 4e-16) << count << " " << i;
            EXPECT_NEAR(cosine[i], std::cos(angle[i]), 4e-16) << count << " " << i;
        }
    }
}

}  // namespace

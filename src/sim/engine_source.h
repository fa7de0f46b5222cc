#pragma once
// EngineSource: the program's real random source, one pcg64 engine with ziggurat normal deviates
// (Boost.Random) and uniform deviates from the engine's top 53 bits, so every value in [0, 1)
// is a multiple of 2^-53 and 1 is never reached.
// The draws are defined inline and the class is final, so a walk that knows the concrete type
// draws without virtual calls. Not thread-safe; owned by whoever made it (the main loop).

#include <cstdint>

#include <boost/random/normal_distribution.hpp>
#include <pcg_random.hpp>

#include "sim/random_source.h"

namespace sim {

class EngineSource final : public RandomSource {
public:
    // Seeded unpredictably: several words of std::random_device through std::seed_seq.
    EngineSource();
    // Seeded with a fixed value, for tests and benchmarks that must repeat.
    explicit EngineSource(std::uint64_t seed);

    double normal(double mean, double sd) override { return mean + sd * standard_normal_(engine_); }
    double uniform() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    int sign() override { return (engine_() >> 63) != 0 ? 1 : -1; }

private:
    pcg64 engine_;
    boost::random::normal_distribution<double> standard_normal_;  // mean 0, sd 1
};

}  // namespace sim

#include "sim/engine_source.h"

#include <array>
#include <random>

namespace sim {

namespace {

pcg64 unpredictable_engine()
{
    // pcg64 has 256 bits of state and stream; one 32-bit word of random_device would leave
    // most of it predictable, so draw eight.
    std::random_device device;
    std::array<std::uint32_t, 8> words{};
    for (auto& word : words)
        word = device();
    std::seed_seq sequence(words.begin(), words.end());
    return pcg64(sequence);
}

}  // namespace

EngineSource::EngineSource() : engine_(unpredictable_engine()) {}

EngineSource::EngineSource(std::uint64_t seed) : engine_(seed) {}

}  // namespace sim

#pragma once
// RandomSource: the three kinds of draw a walk takes from the program's one generator. The walk
// holds it by reference and never seeds it; the program makes one real source at start-up
// (EngineSource) and tests substitute scripted draws (ScriptedSource).
// Not thread-safe: one source serves one thread. Not copyable, so the one stream of draws
// cannot be split by accident.

namespace sim {

class RandomSource {
public:
    RandomSource() = default;
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;
    virtual ~RandomSource() = default;

    // A normal deviate with this mean and standard deviation; sd 0 gives the mean exactly.
    virtual double normal(double mean, double sd) = 0;
    // A uniform deviate in [0, 1); 1 is never returned.
    virtual double uniform() = 0;
    // -1 or +1, each with probability 1/2.
    virtual int sign() = 0;
};

}  // namespace sim

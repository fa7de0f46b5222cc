#pragma once
// ScriptedSource: a random source that hands out a fixed list of draws in order, for tests that
// need exact steps. Each scripted draw names its kind, so a caller that draws in the wrong order
// fails loudly (std::logic_error) instead of silently consuming the wrong value; so does a
// caller that draws past the end of the script.
// A scripted normal draw is the deviate itself: the mean and sd asked for are ignored.

#include <cstddef>
#include <vector>

#include "sim/random_source.h"

namespace sim {

enum class DrawKind { normal, uniform, sign };

struct ScriptedDraw {
    DrawKind kind;
    double value;  // the deviate, the uniform value, or -1 / +1
};

class ScriptedSource final : public RandomSource {
public:
    explicit ScriptedSource(std::vector<ScriptedDraw> script);

    double normal(double mean, double sd) override;
    double uniform() override;
    int sign() override;

    // Draws not yet taken.
    std::size_t remaining() const { return script_.size() - next_; }

private:
    double take(DrawKind kind);

    std::vector<ScriptedDraw> script_;
    std::size_t next_ = 0;
};

}  // namespace sim

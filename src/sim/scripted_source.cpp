/*
 * Replays a fixed list of draws in order, for tests. Each call takes the next scripted entry. A
 * call for a different kind than the script holds, or a call past the end of the script, throws
 * std::logic_error. The constructor checks every entry against the values a real source could
 * give, so a bad script fails when it is built and not partway through a walk.
 */
#include "sim/scripted_source.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace sim {

namespace {

const char* kind_name(DrawKind kind)
{
    switch (kind) {
    case DrawKind::normal:
        return "normal";
    case DrawKind::uniform:
        return "uniform";
    case DrawKind::sign:
        return "sign";
    }
    // This is reached only for a value outside the three named kinds.
    return "?";
}

// Values a real source can give for the kind; a script outside them would test an impossible walk.
bool in_range(const ScriptedDraw& draw)
{
    switch (draw.kind) {
    case DrawKind::normal:
        return true;
    case DrawKind::uniform:
        // This mirrors the uniform() contract: 0 is allowed, 1 never is.
        return draw.value >= 0.0 && draw.value < 1.0;
    case DrawKind::sign:
        return draw.value == -1.0 || draw.value == 1.0;
    }
    return false;
}

}  // namespace

ScriptedSource::ScriptedSource(std::vector<ScriptedDraw> script) : script_(std::move(script))
{
    for (const ScriptedDraw& draw : script_) {
        if (!in_range(draw))
            throw std::invalid_argument(std::string("ScriptedSource: ") + kind_name(draw.kind) +
                                        " draw " + std::to_string(draw.value) +
                                        " outside its range");
    }
}

double ScriptedSource::take(DrawKind kind)
{
    // next_ is the number of draws taken so far, so it equals the script's size once every draw is
    // used up.
    if (next_ == script_.size())
        throw std::logic_error(std::string("ScriptedSource: script exhausted at a ") +
                               kind_name(kind) + " draw");
    const ScriptedDraw& draw = script_[next_];
    if (draw.kind != kind)
        throw std::logic_error("ScriptedSource: draw " + std::to_string(next_) + " asked as " +
                               kind_name(kind) + " but scripted as " + kind_name(draw.kind));
    // The index advances only after the kind matches, so a mismatched call throws without using up
    // a draw.
    ++next_;
    return draw.value;
}

// The mean and sd are ignored: the scripted value is returned exactly as written.
double ScriptedSource::normal(double /*mean*/, double /*sd*/)
{
    return take(DrawKind::normal);
}

double ScriptedSource::uniform()
{
    return take(DrawKind::uniform);
}

int ScriptedSource::sign()
{
    // The constructor allows only -1 and 1 for sign draws, so the sign of the value decides the
    // result.
    return take(DrawKind::sign) > 0.0 ? 1 : -1;
}

}  // namespace sim

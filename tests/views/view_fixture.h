#pragma once
// Test support for the views and the exports: a ViewHost that records what the views ask of the
// graph window, and run states holding small hand-made walks whose every value is known.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/run_state.h"
#include "plot/figure.h"
#include "sim/positions.h"
#include "views/view_host.h"

namespace views::testing {

// Answers "take the view settings" with `accept` (which may also write values or throw) and
// records every figure shown.
class FakeHost final : public ViewHost {
public:
    std::function<bool(bool with_frame_interval)> accept = [](bool) { return true; };
    std::vector<bool> settings_taken;  // with_frame_interval of every call
    std::vector<std::shared_ptr<plot::Figure>> shown;

    bool take_view_settings(bool with_frame_interval) override
    {
        settings_taken.push_back(with_frame_interval);
        return accept(with_frame_interval);
    }
    void show_figure(std::shared_ptr<plot::Figure> figure) override
    {
        shown.push_back(std::move(figure));
    }
};

// Coordinate c of particle p at time step t: a straight walk from the origin in a direction of
// its own, distinct for every particle, step and coordinate, and within 0.9 x max_value at mean 1.
inline double walk_value(std::int64_t p, std::int64_t t, int c, std::int64_t steps)
{
    const double reach = 1.8 * std::sqrt(static_cast<double>(steps)) * static_cast<double>(t) /
                         static_cast<double>(steps);
    const double angle = 0.4 + 2.1 * static_cast<double>(p);
    const double direction[] = {0.8 * std::cos(angle), 0.8 * std::sin(angle),
                                0.6 - 0.35 * static_cast<double>(p % 4)};
    return reach * direction[c];
}

inline std::shared_ptr<sim::Positions> make_walks(int dimension, std::int64_t particles,
                                                  std::int64_t steps)
{
    auto walks = std::make_shared<sim::Positions>(dimension, particles, steps);
    for (std::int64_t p = 0; p < particles; ++p)
        for (std::int64_t t = 0; t <= steps; ++t)
            for (int c = 0; c < dimension; ++c)
                walks->at(p, t, c) = walk_value(p, t, c, steps);
    return walks;
}

// A run state after a pass of the given size at mean 1, with frame_number = N.
inline app::RunState make_state(int dimension, std::int64_t particles = 3, std::int64_t steps = 50)
{
    app::RunState state;
    state.dimension = dimension;
    state.p_number = state.p_number_last = particles;
    state.s_number = state.s_number_last = steps;
    state.frame_number = state.frame_number_last = steps;
    auto walks = make_walks(dimension, particles, steps);
    (dimension == 1 ? state.data_1d : dimension == 2 ? state.data_2d : state.data_3d) = walks;
    return state;
}

// The artists of a figure's axes that are of type T, in draw order.
template <class T> std::vector<const T*> artists_of(const plot::Figure& figure)
{
    std::vector<const T*> found;
    for (const auto& artist : figure.axes()->artists())
        if (const auto* typed = dynamic_cast<const T*>(artist.get()))
            found.push_back(typed);
    return found;
}

}  // namespace views::testing

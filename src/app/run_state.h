#pragma once
// RunState: every value the windows and handlers share, with its default. One instance lives in
// main() for the whole program and is handed to the windows by reference; there is no global.
// Single-threaded: only the GUI thread touches it.

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace sim {
class Positions;
}  // namespace sim

namespace plot {
class Figure;
class FrameAnimation;
}  // namespace plot

namespace app {

// A number that remembers whether it was an integer or a real: the mean shows as "1" until a
// value is taken over from the start window and as "1.0" afterwards.
using Number = std::variant<std::int64_t, double>;

inline double to_real(const Number& n)
{
    return std::visit([](auto v) { return static_cast<double>(v); }, n);
}

struct RunState {
    // Parameters and view settings, in the order their defaults are set. Each `_last` twin
    // follows its value and always equals it; the twins pre-fill the entries of the next window.
    int dimension = 3;
    Number step_mean = std::int64_t{1};
    Number step_mean_last = step_mean;
    double step_sigma = 0.2;
    double step_sigma_last = step_sigma;
    std::int64_t p_number = 50;
    std::int64_t p_number_last = p_number;
    std::int64_t s_number = 50;
    std::int64_t s_number_last = s_number;
    std::int64_t frame_interval = 100;  // milliseconds
    std::int64_t frame_interval_last = frame_interval;
    std::int64_t frame_number = s_number;
    std::int64_t frame_number_last = frame_number;
    int trace_flag = 1;
    int grid_flag = 1;
    int retry_flag = 1;

    // Results of the latest pass of each dimension. Shared so that figures can show walk data
    // without copying it; a pass replaces only the array of its own dimension.
    std::shared_ptr<const sim::Positions> data_1d;
    std::shared_ptr<const sim::Positions> data_2d;
    std::shared_ptr<const sim::Positions> data_3d;
    std::vector<double> msd;  // time steps 0..N
    double diff_coeff_ideal = 0.0;
    double diff_coeff_meas = 0.0;

    // The figure last shown and the animation last started, or empty.
    std::shared_ptr<plot::Figure> current_fig;
    std::shared_ptr<plot::FrameAnimation> ani;

    // Every figure and animation the views made since the graph window opened. Animations that
    // are no longer current keep running from here; retry and end discard them all at once.
    std::vector<std::shared_ptr<plot::Figure>> figures;
    std::vector<std::shared_ptr<plot::FrameAnimation>> animations;

    // The positions array of a dimension, and of the current one (empty before its first pass).
    std::shared_ptr<const sim::Positions>& positions_of(int d)
    {
        return d == 1 ? data_1d : d == 2 ? data_2d : data_3d;
    }
    const std::shared_ptr<const sim::Positions>& positions() const
    {
        return dimension == 1 ? data_1d : dimension == 2 ? data_2d : data_3d;
    }
};

}  // namespace app

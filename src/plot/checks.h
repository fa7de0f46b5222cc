#pragma once
// Argument checks shared by the setters: bad values are rejected when they are set, with
// std::invalid_argument naming what was wrong, so that drawing never meets them.

#include <cmath>
#include <stdexcept>
#include <string>

#include "plot/style.h"

namespace plot {

inline void require(bool ok, const std::string& what)
{
    if (!ok)
        throw std::invalid_argument("plot: " + what);
}

inline void require_limits(double lo, double hi)
{
    require(std::isfinite(lo) && std::isfinite(hi) && lo < hi && std::isfinite(hi - lo),
            "limits must be finite with lo < hi");
}

inline void require_size(double value, const std::string& what)
{
    require(std::isfinite(value) && value >= 0.0, what + " must be finite and not negative");
}

inline void require_style(const TextStyle& style)
{
    require(std::isfinite(style.size_pt) && style.size_pt > 0.0, "font size must be positive");
}

inline void require_style(const LineStyle& style)
{
    require_size(style.width_pt, "line width");
    require_size(style.marker_diameter_pt, "marker diameter");
    require_size(style.marker_edge_width_pt, "marker edge width");
}

}  // namespace plot

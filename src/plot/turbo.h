#pragma once
// The Turbo colour map: 256 opaque colours from dark blue through green to dark red.

#include <QColor>

namespace plot {

// Position x in [0, 1] (clamped) takes entry min(255, floor(x * 256)).
QColor turbo(double x);

}  // namespace plot

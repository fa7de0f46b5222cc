#pragma once
// Tick positions and labels: round values (1, 2, 2.5 or 5 times a power of ten) inside an axis'
// limits, about as many as fit the axis length, and labels as short as the step allows. Very large
// or very small values share a power of ten written once beside the axis ("1e6").

#include <vector>

#include <QString>
#include <QStringList>

namespace plot {

struct Ticks {
    std::vector<double> values;  // ascending, all within the limits
    QStringList labels;          // one per value
    QString multiplier;          // e.g. "1e6" when labels are scaled; empty otherwise
};

// Round tick values within [lo, hi] (lo < hi), at most `max_bins` steps between them (1 to 9).
std::vector<double> tick_values(double lo, double hi, int max_bins);

// Values and labels for an axis `length_pt` long whose labels are `label_size_pt` high. Labels
// across the axis (x) need about three font sizes of room each, along it (y) about two.
Ticks make_ticks(double lo, double hi, double length_pt, double label_size_pt, bool labels_across);

// Labels for tick values (as tick_values gives them), with their shared multiplier.
Ticks label_ticks(std::vector<double> values);

}  // namespace plot

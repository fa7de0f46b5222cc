// Tick values and labels for the axes' automatic ticks.

#include "plot/ticks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plot {

namespace {

// These are the candidate step mantissas, each tried at a tenth, one and ten times the power of
// ten below the raw step.
constexpr std::array<double, 4> step_mantissas{1.0, 2.0, 2.5, 5.0};
constexpr double tolerance = 1e-9;

std::vector<double> ticks_of_step(double lo, double hi, double step)
{
    const double first = std::ceil(lo / step - tolerance);
    // The tolerance keeps limits that sit on a multiple only after rounding: 0.3 / 0.1 is
    // 2.9999999999999996, and flooring that without it would drop the tick at 0.3.
    const double last = std::floor(hi / step + tolerance);
    std::vector<double> values;
    // The test is negated so that a NaN count also gives no ticks; more than 1000 ticks gives none
    // either.
    if (!(last - first < 1000.0))
        return values;
    for (double k = first; k <= last; k += 1.0)
        values.push_back(k * step + 0.0);  // + 0.0 turns -0 into 0
    return values;
}

// The printed text of a tick value: fixed point, the print minus sign.
QString number_text(double v, int decimals)
{
    QString text = QString::number(v, 'f', decimals);
    if (text.startsWith('-'))
        text.replace(0, 1, QChar(0x2212));
    return text;
}

// Digits after the decimal point that a step of this size needs.
int decimals_for(double step)
{
    for (int d = 0; d < 15; ++d) {
        const double scaled = step * std::pow(10.0, d);
        // The error test is relative so that large steps still pass. For a step of 0.25, d = 0
        // gives 0.25, d = 1 gives 2.5 and d = 2 gives 25, so the step needs 2 decimals.
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            return d;
    }
    return 15;
}

}  // namespace

std::vector<double> tick_values(double lo, double hi, int max_bins)
{
    // Reversed, equal or infinite limits give no ticks, and so does a span that overflows to
    // infinity.
    if (!(lo < hi) || !std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(hi - lo))
        return {};
    max_bins = std::clamp(max_bins, 1, 9);
    // For example, with lo 0, hi 7 and 5 bins, raw is 1.4 and magnitude is 1; the first candidate
    // not below 1.4 is 2, giving ticks 0, 2, 4 and 6.
    const double raw = (hi - lo) / max_bins;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    std::vector<double> steps;
    for (double scale : {magnitude / 10.0, magnitude, magnitude * 10.0})
        for (double m : step_mantissas)
            steps.push_back(m * scale);
    std::size_t pick = 0;
    while (pick + 1 < steps.size() && steps[pick] < raw * (1.0 - tolerance))
        ++pick;
    // Short axes may catch a single round value only; a finer step still gives two.
    std::vector<double> values = ticks_of_step(lo, hi, steps[pick]);
    // The fallback steps down one finer candidate at a time and stops at the finest, even if that
    // still gives fewer than two ticks.
    while (values.size() < 2 && pick > 0)
        values = ticks_of_step(lo, hi, steps[--pick]);
    return values;
}

Ticks label_ticks(std::vector<double> values)
{
    Ticks ticks;
    ticks.values = std::move(values);
    if (ticks.values.empty())
        return ticks;
    double max_abs = 0.0;
    for (double v : ticks.values)
        max_abs = std::max(max_abs, std::abs(v));
    double scale = 1.0;
    // For values 0, 200000 and 400000, max_abs is 4e5, so the exponent is 5. The labels become 0,
    // 2 and 4 with the multiplier "1e5".
    if (max_abs >= 1e5 || (max_abs > 0.0 && max_abs < 1e-2)) {
        const int exponent = static_cast<int>(std::floor(std::log10(max_abs)));
        scale = std::pow(10.0, exponent);
        ticks.multiplier = QStringLiteral("1e") + number_text(exponent, 0);
    }
    const double step =
        ticks.values.size() >= 2 ? (ticks.values[1] - ticks.values[0]) / scale : 1.0;
    const int decimals = decimals_for(step);
    for (double v : ticks.values)
        ticks.labels.push_back(number_text(v / scale, decimals));
    return ticks;
}

Ticks make_ticks(double lo, double hi, double length_pt, double label_size_pt, bool labels_across)
{
    // Each label is given room of two or three font sizes, counting a font of at least 1 pt. That
    // room is divided into the axis length to get the number of bins.
    const double room_pt = std::max(1.0, label_size_pt) * (labels_across ? 3.0 : 2.0);
    const int bins = static_cast<int>(std::clamp(std::floor(length_pt / room_pt), 1.0, 9.0));
    return label_ticks(tick_values(lo, hi, bins));
}

}  // namespace plot

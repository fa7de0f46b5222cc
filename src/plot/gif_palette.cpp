// Palette choice for animated GIFs: exact when the frames have few colours, otherwise a
// variance-driven split of the weighted colour cloud refined by k-means.

#include "plot/gif_palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <queue>

#include <QPainter>

namespace plot {

namespace {

// One distinct colour, weighted by how many pixels have it.
struct Entry {
    std::array<double, 3> rgb;
    double weight;
};

// A range of entries. Because split sorts only inside a range, every box stays contiguous.
struct Box {
    std::size_t begin;
    std::size_t end;
    double sse;  // weighted sum of squared distances to the box mean
};

std::array<double, 3> channels(QRgb c)
{
    return {static_cast<double>(qRed(c)), static_cast<double>(qGreen(c)),
            static_cast<double>(qBlue(c))};
}

QRgb to_rgb(const std::array<double, 3>& c)
{
    // Rounds each channel and clamps it into 0..255.
    auto level = [](double v) { return static_cast<int>(std::clamp(std::lround(v), 0L, 255L)); };
    return qRgb(level(c[0]), level(c[1]), level(c[2]));
}

double distance2(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    const double dr = a[0] - b[0];
    const double dg = a[1] - b[1];
    const double db = a[2] - b[2];
    return dr * dr + dg * dg + db * db;
}

// Weighted mean and sum of squared deviations of entries [begin, end).
std::pair<std::array<double, 3>, double> moments(const std::vector<Entry>& entries,
                                                 std::size_t begin, std::size_t end)
{
    std::array<double, 3> sum{};
    double weight = 0.0;
    double squares = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        const Entry& e = entries[i];
        for (int k = 0; k < 3; ++k) {
            sum[k] += e.weight * e.rgb[k];
            squares += e.weight * e.rgb[k] * e.rgb[k];
        }
        weight += e.weight;
    }
    std::array<double, 3> mean{};
    double mean_sq = 0.0;
    for (int k = 0; k < 3; ++k) {
        mean[k] = sum[k] / weight;
        mean_sq += mean[k] * mean[k];
    }
    // Uses sum of w x^2 minus W |mean|^2 in a single pass. Clamping to 0 absorbs the small
    // negatives that cancellation can give for a nearly uniform box.
    return {mean, std::max(0.0, squares - weight * mean_sq)};
}

// Splits a box along its widest-spread channel where the two halves' deviations add up least.
std::pair<Box, Box> split(std::vector<Entry>& entries, const Box& box)
{
    const auto mean = moments(entries, box.begin, box.end).first;
    std::array<double, 3> spread{};
    for (std::size_t i = box.begin; i < box.end; ++i)
        for (int k = 0; k < 3; ++k)
            spread[k] +=
                entries[i].weight * (entries[i].rgb[k] - mean[k]) * (entries[i].rgb[k] - mean[k]);
    // max_element returns the first maximum, so ties prefer red, then green.
    const int axis =
        static_cast<int>(std::max_element(spread.begin(), spread.end()) - spread.begin());
    const auto first = entries.begin() + static_cast<std::ptrdiff_t>(box.begin);
    const auto last = entries.begin() + static_cast<std::ptrdiff_t>(box.end);
    // Sorting only [begin, end) leaves other boxes' ranges untouched.
    std::sort(first, last,
              [axis](const Entry& a, const Entry& b) { return a.rgb[axis] < b.rgb[axis]; });

    // Prefix sums give each cut's total deviation in one pass.
    double w_total = 0.0;
    std::array<double, 3> s_total{};
    double q_total = 0.0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        const Entry& e = entries[i];
        w_total += e.weight;
        for (int k = 0; k < 3; ++k) {
            s_total[k] += e.weight * e.rgb[k];
            q_total += e.weight * e.rgb[k] * e.rgb[k];
        }
    }
    double w = 0.0;
    std::array<double, 3> s{};
    double q = 0.0;
    double best = std::numeric_limits<double>::infinity();
    std::size_t cut = box.begin + 1;
    // Each i puts the cut after entry i, so both sides are always non-empty. This needs at least
    // two entries, which make_palette ensures. A side's deviation is q - |s|^2 / w. For example,
    // weights of 1 at 0, 0 and 10 give 0 + 50 when cutting after the first entry and 0 + 0 after
    // the second, so the second cut wins. A tie keeps the earlier cut because the comparison is
    // strict.
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
        const Entry& e = entries[i];
        w += e.weight;
        for (int k = 0; k < 3; ++k) {
            s[k] += e.weight * e.rgb[k];
            q += e.weight * e.rgb[k] * e.rgb[k];
        }
        const double w2 = w_total - w;
        double left = q;
        double right = q_total - q;
        for (int k = 0; k < 3; ++k) {
            left -= s[k] * s[k] / w;
            right -= (s_total[k] - s[k]) * (s_total[k] - s[k]) / w2;
        }
        if (left + right < best) {
            best = left + right;
            cut = i + 1;
        }
    }
    Box a{box.begin, cut, moments(entries, box.begin, cut).second};
    Box b{cut, box.end, moments(entries, cut, box.end).second};
    return {a, b};
}

}  // namespace

QImage opaque_rgb32(const QImage& image)
{
    // Without alpha the image is only converted. With alpha it is composited over white first, so
    // transparency turns white.
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

void ColorHistogram::add(const QImage& rgb32)
{
    for (int y = 0; y < rgb32.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        // Plots are mostly runs of one colour: count a run with one lookup.
        int x = 0;
        while (x < rgb32.width()) {
            // Alpha is forced to 0xff, so pixels that differ only in alpha count as one colour.
            const QRgb c = row[x] | 0xff000000u;
            int run = 1;
            while (x + run < rgb32.width() && (row[x + run] | 0xff000000u) == c)
                ++run;
            counts_[c] += static_cast<std::uint64_t>(run);
            x += run;
        }
    }
}

std::vector<std::pair<QRgb, std::uint64_t>> ColorHistogram::colors() const
{
    std::vector<std::pair<QRgb, std::uint64_t>> out(counts_.begin(), counts_.end());
    // Sorting the pairs by colour makes the order, and so the palette, independent of how counts_
    // iterates.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<QRgb> make_palette(const std::vector<std::pair<QRgb, std::uint64_t>>& colors,
                               int max_colors)
{
    // A GIF colour table holds 1 to 256 entries.
    max_colors = std::clamp(max_colors, 1, 256);
    // With no pixels at all, the palette is plain white.
    if (colors.empty())
        return {qRgb(255, 255, 255)};
    // Up to max_colors distinct colours are kept exactly, without k-means.
    if (colors.size() <= static_cast<std::size_t>(max_colors)) {
        std::vector<QRgb> exact;
        for (const auto& [c, n] : colors)
            exact.push_back(c);
        return exact;
    }

    std::vector<Entry> entries;
    entries.reserve(colors.size());
    for (const auto& [c, n] : colors)
        entries.push_back({channels(c), static_cast<double>(n)});

    auto by_sse = [](const Box& a, const Box& b) { return a.sse < b.sse; };
    // The top of the queue is the box with the largest deviation, which is split first.
    std::priority_queue<Box, std::vector<Box>, decltype(by_sse)> boxes(by_sse);
    std::vector<Box> done;
    boxes.push({0, entries.size(), moments(entries, 0, entries.size()).second});
    // Each round either moves an unsplittable box to done, keeping the total, or replaces one box
    // by two, adding one. It therefore stops when the total reaches max_colors or every box is
    // done. For example, with max_colors 4 the total goes 1 → 2 → 3 → 4.
    while (!boxes.empty() && boxes.size() + done.size() < static_cast<std::size_t>(max_colors)) {
        const Box box = boxes.top();
        boxes.pop();
        if (box.end - box.begin < 2 || box.sse <= 0.0) {
            done.push_back(box);
            continue;
        }
        const auto [a, b] = split(entries, box);
        boxes.push(a);
        boxes.push(b);
    }
    while (!boxes.empty()) {
        done.push_back(boxes.top());
        boxes.pop();
    }
    std::vector<std::array<double, 3>> centers;
    for (const Box& box : done)
        centers.push_back(moments(entries, box.begin, box.end).first);

    // A few rounds of k-means move each colour to the centre of what it stands for.
    for (int round = 0; round < 3; ++round) {
        std::vector<std::array<double, 3>> sums(centers.size(), {0.0, 0.0, 0.0});
        std::vector<double> weights(centers.size(), 0.0);
        for (const Entry& e : entries) {
            std::size_t best = 0;
            double best_d = std::numeric_limits<double>::infinity();
            for (std::size_t j = 0; j < centers.size(); ++j) {
                const double d = distance2(e.rgb, centers[j]);
                if (d < best_d) {
                    best_d = d;
                    best = j;
                }
            }
            for (int k = 0; k < 3; ++k)
                sums[best][k] += e.weight * e.rgb[k];
            weights[best] += e.weight;
        }
        for (std::size_t j = 0; j < centers.size(); ++j)
            if (weights[j] > 0.0)
                for (int k = 0; k < 3; ++k)
                    centers[j][k] = sums[j][k] / weights[j];
    }
    std::vector<QRgb> palette;
    for (const auto& c : centers)
        palette.push_back(to_rgb(c));
    // Different centres can round to the same RGB value, so the palette may have fewer than
    // max_colors colours.
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    return palette;
}

PaletteIndex::PaletteIndex(std::vector<QRgb> palette) : palette_(std::move(palette))
{
    // An empty palette becomes white. Longer ones are cut to 256 so every index fits in
    // std::uint8_t.
    if (palette_.empty())
        palette_.push_back(qRgb(255, 255, 255));
    palette_.resize(std::min<std::size_t>(palette_.size(), 256));
}

std::uint8_t PaletteIndex::index_of(QRgb color)
{
    // Alpha is forced to match ColorHistogram. Each colour is searched once and then served from
    // known_.
    color |= 0xff000000u;
    if (const auto it = known_.find(color); it != known_.end())
        return it->second;
    const auto target = channels(color);
    std::size_t best = 0;
    double best_d = std::numeric_limits<double>::infinity();
    for (std::size_t j = 0; j < palette_.size(); ++j) {
        const double d = distance2(target, channels(palette_[j]));
        // The closest colour by squared RGB distance wins, and ties keep the lower index.
        if (d < best_d) {
            best_d = d;
            best = j;
        }
    }
    const auto index = static_cast<std::uint8_t>(best);
    known_.emplace(color, index);
    return index;
}

}  // namespace plot

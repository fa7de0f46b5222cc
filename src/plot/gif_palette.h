#pragma once
// The one palette of an animated GIF. ColorHistogram counts the colours of sample frames;
// make_palette keeps them all when there are few enough, else splits the colour cloud where it
// varies most and refines the split with a few rounds of k-means, so that small patches of
// distinct colour (markers of many particles) keep colours of their own beside the large plain
// areas. PaletteIndex maps any colour to its nearest entry, remembering what it has seen.

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QImage>
#include <QRgb>

namespace plot {

// An opaque 32-bit copy of a frame (transparent parts on white), as the GIF code reads it.
QImage opaque_rgb32(const QImage& image);

class ColorHistogram {
public:
    void add(const QImage& rgb32);  // counts every pixel of an opaque_rgb32 image
    std::vector<std::pair<QRgb, std::uint64_t>> colors() const;

private:
    std::unordered_map<QRgb, std::uint64_t> counts_;
};

// At most max_colors (1..256) colours; never empty.
std::vector<QRgb> make_palette(const std::vector<std::pair<QRgb, std::uint64_t>>& colors,
                               int max_colors = 256);

class PaletteIndex {
public:
    explicit PaletteIndex(std::vector<QRgb> palette);

    const std::vector<QRgb>& palette() const { return palette_; }
    std::uint8_t index_of(QRgb color);

private:
    std::vector<QRgb> palette_;
    std::unordered_map<QRgb, std::uint8_t> known_;
};

}  // namespace plot

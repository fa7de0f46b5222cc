// write_image: a figure drawn at a resolution, cropped to what was drawn, into a picture file.

#include "plot/image_writer.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include "plot/cannot_save.h"
#include "plot/checks.h"
#include "plot/figure.h"

namespace plot {

namespace {

// The margin kept around the drawn content, in inches.
constexpr double crop_margin_inch = 0.1;

// Qt's format name for a lower-case extension, or empty if none is written.
QByteArray format_for(const QString& extension)
{
    // An empty extension gives no format, and so does "gif" even when Qt could write it, so
    // write_image refuses both.
    if (extension.isEmpty() || extension == QLatin1String("gif"))
        return {};
    const QByteArray ext = extension.toLatin1();
    const auto formats = QImageWriter::supportedImageFormats();
    // The extension becomes the format name only when an installed Qt writer supports it under
    // that exact lower-case name.
    return formats.contains(ext) ? ext : QByteArray();
}

// The bounding box of pixels that differ from the face colour, or the whole image if none do.
QRect drawn_content(const QImage& image, QRgb face)
{
    // The bounds start past the image and at -1, so the first row with drawn pixels sets all four.
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] != face) {
                first = x;
                break;
            }
        }
        if (first < 0)
            continue;
        // The scan from the right stops at first, which is known to differ, so last is never below
        // first.
        for (int x = image.width() - 1; x >= first; --x) {
            if (row[x] != face) {
                last = x;
                break;
            }
        }
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        // Rows are visited top to bottom, so the latest row with drawn pixels is the bottom.
        bottom = y;
    }
    // right stays -1 only when every pixel matches the face colour; a blank figure is then kept
    // whole.
    if (right < 0)
        return image.rect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

// png, jpg, jpeg, tif and tiff come first in that order, then the other writable formats sorted.
// Each is kept only if format_for accepts it, so gif and formats without a writer drop out.
QStringList supported_image_extensions()
{
    QStringList out{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                    QStringLiteral("tif"), QStringLiteral("tiff")};
    QStringList others;
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        const QString name = QString::fromLatin1(format).toLower();
        // Each lower-cased name is taken once, even if Qt lists it more than once.
        if (!out.contains(name) && !others.contains(name) && !format_for(name).isEmpty())
            others.push_back(name);
    }
    out.erase(std::remove_if(out.begin(), out.end(),
                             [](const QString& e) { return format_for(e).isEmpty(); }),
              out.end());
    others.sort();
    return out + others;
}

void write_image(Figure& figure, const QString& path, double dpi)
{
    require(std::isfinite(dpi) && dpi > 0.0, "dpi must be positive and finite");
    const QString extension = QFileInfo(path).suffix().toLower();
    const QByteArray format = format_for(extension);
    if (format.isEmpty()) {
        const QString supported =
            QStringLiteral(".") + supported_image_extensions().join(QStringLiteral(", ."));
        throw cannot_save(path, extension.isEmpty()
                                    ? QStringLiteral("the name has no extension to tell the image "
                                                     "format (supported: %1)")
                                          .arg(supported)
                                    : QStringLiteral("the extension '.%1' names no supported "
                                                     "image format (supported: %2)")
                                          .arg(extension, supported));
    }

    const QImage whole = figure.render(dpi).convertToFormat(QImage::Format_RGB32);
    // The face colour goes through the same RGB32 conversion as the rendered pixels, so the
    // comparison in drawn_content matches them exactly.
    QImage face_probe(1, 1, QImage::Format_RGB32);
    face_probe.fill(figure.facecolor());
    // At 300 dpi the margin is lround(0.1 * 300) = 30 pixels. The intersection below keeps the
    // widened box inside the image.
    const int margin = static_cast<int>(std::lround(crop_margin_inch * dpi));
    const QRect crop =
        drawn_content(whole, face_probe.pixel(0, 0)).adjusted(-margin, -margin, margin, margin) &
        whole.rect();
    // RGB888 drops the unused fourth byte of RGB32.
    QImage image = whole.copy(crop).convertToFormat(QImage::Format_RGB888);
    // 300 dpi gives lround(300 / 0.0254) = 11811 dots per meter.
    const int dots_per_meter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dots_per_meter);
    image.setDotsPerMeterY(dots_per_meter);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw cannot_save(path, file.errorString());
    // Encoded in memory first: some encoders seek back, and the file is then written in one go
    // whose length can be checked.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // format is the extension itself, so both spellings of JPEG are matched.
    if (format == "jpg" || format == "jpeg")
        writer.setQuality(95);
    if (format == "tif" || format == "tiff")
        writer.setCompression(1);  // LZW: lossless and far smaller than raw
    if (!writer.write(image))
        throw cannot_save(path, writer.errorString());
    // A short write is treated as a failure, and the file is not committed.
    if (file.write(encoded) != encoded.size())
        throw cannot_save(path, file.errorString());
    commit_fully(file, path);
}

}  // namespace plot

// GifWriter: animated GIFs through giflib into a QSaveFile, one global palette, looping forever.

#include "plot/gif_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QSaveFile>
#include <gif_lib.h>

#include "plot/cannot_save.h"
#include "plot/checks.h"
#include "plot/gif_palette.h"

namespace plot {

namespace {

// giflib's output callback. UserData is the QSaveFile handed to EGifOpen in the Encoder
// constructor. It returns the count QSaveFile::write reports, so a failed write gives giflib -1
// instead of length.
int write_to_file(GifFileType* gif, const GifByteType* data, int length)
{
    auto* file = static_cast<QSaveFile*>(gif->UserData);
    return static_cast<int>(file->write(reinterpret_cast<const char*>(data), length));
}

// Hundredths of a second for frame i: the difference of the frame ends rounded up to whole
// hundredths, so the delays add up to the exact running time (at 15 fps: 7, 7, 6, ...) and no frame
// ends early. The small allowance keeps exact products such as 3 * 100 / 30 from rounding up.
int delay_centiseconds(std::int64_t i, double fps)
{
    // at(n) is the end of frame n in hundredths of a second, rounded up. At 24 fps: at(1) =
    // ceil(4.17) = 5, at(2) = ceil(8.33) = 9, at(3) = ceil(12.5) = 13, so the delays are 5, 4, 4.
    const auto at = [fps](std::int64_t n) {
        const double end = static_cast<double>(n) * 100.0 / fps;
        return std::llround(std::ceil(end - 1e-9 * std::max(1.0, end)));
    };
    // A GIF delay is a 16-bit field. A very low rate such as 0.001 fps would give 100000
    // hundredths, so it is held at 65535.
    return static_cast<int>(std::clamp<long long>(at(i + 1) - at(i), 0, 65535));
}

}  // namespace

// The open file and giflib's handle while frames stream in.
class GifWriter::Encoder {
public:
    // Constructing the Encoder writes the screen descriptor with the global colour map and the
    // loop extension, so it must exist before the first frame is added. Members initialise in
    // declaration order, so file_ and index_ are ready before the body runs.
    Encoder(const QString& path, QSize size, const std::vector<QRgb>& palette, double fps)
        : path_(path), file_(path), index_(palette), size_(size), fps_(fps)
    {
        // GIF stores the screen width and height in 16-bit fields.
        require(size.width() > 0 && size.height() > 0 && size.width() <= 65535 &&
                    size.height() <= 65535,
                "GIF frames must be 1 to 65535 pixels on each side");
        // The file is opened before EGifOpen, because giflib writes through write_to_file into it.
        if (!file_.open(QIODevice::WriteOnly))
            throw cannot_save(path_, file_.errorString());
        int error = 0;
        gif_ = EGifOpen(&file_, write_to_file, &error);
        if (!gif_)
            throw cannot_save(path_, QString::fromUtf8(GifErrorString(error)));
        // true selects GIF89, which the graphics control and application extensions written here
        // need.
        EGifSetGifVersion(gif_, true);

        // One entry past the colours marks pixels a frame leaves as the frame before showed them.
        const auto& colors = index_.palette();
        // The palette holds at most 255 colours (GifWriter asks make_palette for 255), so this
        // index past the last colour still fits in a byte and never names a real colour.
        transparent_ = static_cast<GifByteType>(colors.size());
        // GIF colour tables hold a power of two entries, at least 2. 100 colours plus the
        // transparent entry need 101, which rounds up to 128; 255 colours round up to 256. Unused
        // entries stay black.
        int map_size = 2;
        while (map_size < static_cast<int>(colors.size()) + 1)
            map_size *= 2;
        std::vector<GifColorType> entries(static_cast<std::size_t>(map_size),
                                          GifColorType{0, 0, 0});
        for (std::size_t i = 0; i < colors.size(); ++i)
            entries[i] = {static_cast<GifByteType>(qRed(colors[i])),
                          static_cast<GifByteType>(qGreen(colors[i])),
                          static_cast<GifByteType>(qBlue(colors[i]))};
        ColorMapObject* map = GifMakeMapObject(map_size, entries.data());
        const int ok = EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, map);
        // The map is freed right after the descriptor is written and before check can throw, so a
        // failure does not leave it allocated.
        GifFreeMapObject(map);
        check(ok);

        // Netscape application extension: loop forever.
        static const char application[] = "NETSCAPE2.0";
        // The loop sub-block is 1 followed by a little-endian count of 0, meaning repeat forever.
        static const GifByteType loop[] = {1, 0, 0};
        check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
        // 11 bytes: the application name and code, without the terminating NUL.
        check(EGifPutExtensionBlock(gif_, 11, application));
        check(EGifPutExtensionBlock(gif_, 3, loop));
        check(EGifPutExtensionTrailer(gif_));
    }

    // This path runs only when close() did not; the error is ignored because the file is never
    // committed here.
    ~Encoder()
    {
        if (gif_) {
            int error = 0;
            EGifCloseFile(gif_, &error);
        }
        // An uncommitted QSaveFile removes its temporary file: the target stays as it was.
    }

    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Converts the frame to palette indices in current_, finds the rectangle that differs from
    // previous_, and writes that rectangle as one image after its graphics control extension.
    // Frames are the screen size, which GifWriter::add_frame checks.
    void add(const QImage& frame)
    {
        const QImage rgb = opaque_rgb32(frame);
        const int w = size_.width();
        const int h = size_.height();
        current_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            std::uint8_t* out =
                current_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
            // last starts as row[0] with its low bit flipped, so the first pixel always gets a
            // lookup. After that, only a change of colour along the row triggers a lookup, so a
            // run of one colour costs one index_of call.
            QRgb last = row[0] ^ 1u;
            std::uint8_t last_index = 0;
            for (int x = 0; x < w; ++x) {
                if (row[x] != last) {
                    last = row[x];
                    last_index = index_.index_of(last);
                }
                out[x] = last_index;
            }
        }

        // Only the rectangle that changed is encoded; the rest of the previous frame stays.
        int left = 0;
        int top = 0;
        int right = w - 1;
        int bottom = h - 1;
        // previous_ is empty until the first frame is written, so the sizes differ only then, and
        // the first frame covers the whole screen.
        if (previous_.size() == current_.size()) {
            left = w;
            top = h;
            right = -1;
            bottom = -1;
            for (int y = 0; y < h; ++y) {
                const std::size_t base = static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
                for (int x = 0; x < w; ++x) {
                    if (current_[base + static_cast<std::size_t>(x)] !=
                        previous_[base + static_cast<std::size_t>(x)]) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                }
            }
            // A GIF image needs at least one pixel. Since this is not the first frame, that pixel
            // is written as transparent: the picture stays the same and the delay still counts.
            if (right < 0)
                left = right = top = bottom = 0;  // unchanged: one pixel, as it was
        }

        // Within that rectangle, pixels that did not change are transparent: long runs of one
        // index, which the LZW coder packs into almost nothing.
        const bool first = previous_.size() != current_.size();
        GraphicsControlBlock control{};
        // DISPOSE_DO_NOT leaves each frame on screen under the next, which is what lets the
        // transparent pixels show the frame before.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        // frames_ counts the frames already written, so this frame's delay runs from the end of
        // the frame before it to its own end.
        control.DelayTime = delay_centiseconds(frames_, fps_);
        // The first frame has no transparent index, so every pixel of the screen is painted once.
        control.TransparentColor = first ? NO_TRANSPARENT_COLOR : transparent_;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension));
        const int width = right - left + 1;
        check(EGifPutImageDesc(gif_, left, top, width, bottom - top + 1, false, nullptr));
        row_.resize(static_cast<std::size_t>(width));
        for (int y = top; y <= bottom; ++y) {
            const std::size_t base = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                     static_cast<std::size_t>(left);
            for (std::size_t x = 0; x < row_.size(); ++x) {
                const GifByteType now = current_[base + x];
                // Only later frames use transparent_ for unchanged pixels. The first frame writes
                // its real indices everywhere.
                row_[x] = !first && now == previous_[base + x] ? transparent_ : now;
            }
            check(EGifPutLine(gif_, row_.data(), width));
        }
        // After the swap, current_ holds the older frame; the next call resizes it and overwrites
        // every pixel.
        previous_.swap(current_);
        ++frames_;
    }

    // Writes the trailer through EGifCloseFile and then commits the file.
    void close()
    {
        int error = 0;
        GifFileType* gif = gif_;
        // gif_ is cleared before closing, so the destructor never closes the handle a second time,
        // even when this close fails.
        gif_ = nullptr;
        if (EGifCloseFile(gif, &error) == GIF_ERROR)
            fail(error);
        // The commit happens only after giflib has finished writing.
        commit_fully(file_, path_);
    }

private:
    // giflib calls report GIF_ERROR on failure, and the handle's Error field gives the reason.
    // Without a handle, 0 is passed.
    void check(int result)
    {
        if (result == GIF_ERROR)
            fail(gif_ ? gif_->Error : 0);
    }

    [[noreturn]] void fail(int error)
    {
        // A failed write is best told by the file; giflib's own words cover the rest.
        if (file_.error() != QFileDevice::NoError)
            throw cannot_save(path_, file_.errorString());
        throw cannot_save(path_, QString::fromUtf8(GifErrorString(error)));
    }

    QString path_;
    QSaveFile file_;
    PaletteIndex index_;
    QSize size_;
    double fps_;
    GifFileType* gif_ = nullptr;
    // Palette indices of the frame being encoded, row-major, w * h bytes.
    std::vector<std::uint8_t> current_;
    // Indices of the frame last written; empty until the first frame.
    std::vector<std::uint8_t> previous_;
    // One row of the changed rectangle, as handed to EGifPutLine.
    std::vector<GifByteType> row_;
    GifByteType transparent_ = 0;
    // Frames written so far, used to place each frame's delay.
    std::int64_t frames_ = 0;
};

GifWriter::GifWriter(QString path, double fps) : path_(std::move(path)), fps_(fps)
{
    // Checked here, so delay_centiseconds never divides by zero or a negative rate.
    require(std::isfinite(fps) && fps > 0.0, "frame rate must be positive and finite");
}

GifWriter::~GifWriter() = default;

void GifWriter::set_palette_from(const std::vector<QImage>& samples)
{
    // Once frames are held or encoding has begun, the palette has to stay as chosen.
    require(!encoder_ && frames_.empty(), "the palette is chosen before the first frame");
    ColorHistogram histogram;
    for (const QImage& sample : samples)
        histogram.add(opaque_rgb32(sample));
    // 255 colours leave index 255 free for the transparent entry.
    palette_ = make_palette(histogram.colors(), 255);
}

void GifWriter::add_frame(const QImage& frame)
{
    require(!finished_, "the GIF is finished");
    require(!frame.isNull(), "a GIF frame must not be empty");
    // The frame is not null, so size_ is empty only before the first frame; the first frame fixes
    // the size.
    if (size_.isEmpty())
        size_ = frame.size();
    require(frame.size() == size_, "all GIF frames must be the size of the first");
    // Without a palette, frames are held until finish() can choose a palette from all of them.
    if (palette_.empty()) {
        frames_.push_back(frame);
        return;
    }
    encode(frame);
}

void GifWriter::encode(const QImage& frame)
{
    // The encoder, and with it the file, is created only with the first frame that is encoded.
    if (!encoder_)
        encoder_ = std::make_unique<Encoder>(path_, size_, palette_, fps_);
    encoder_->add(frame);
}

void GifWriter::finish()
{
    require(!finished_, "the GIF is finished");
    // Neither a streamed frame nor a held one exists, so there is nothing to write.
    if (!encoder_ && frames_.empty())
        throw cannot_save(path_, QStringLiteral("there are no frames to write"));
    // An empty palette here means no frame was encoded yet. All held frames are encoded now, which
    // creates encoder_, so the close below always has an encoder.
    if (palette_.empty()) {
        ColorHistogram histogram;
        for (const QImage& frame : frames_)
            histogram.add(opaque_rgb32(frame));
        palette_ = make_palette(histogram.colors(), 255);
        for (const QImage& frame : frames_)
            encode(frame);
        frames_.clear();
    }
    // finished_ is set before close, so a failed close still refuses further frames and a second
    // finish.
    finished_ = true;
    encoder_->close();
}

void write_gif(const std::vector<QImage>& frames, const QString& path, double fps)
{
    // No palette is set, so every frame is held and the palette is chosen from all of them at
    // finish.
    GifWriter writer(path, fps);
    for (const QImage& frame : frames)
        writer.add_frame(frame);
    writer.finish();
}

}  // namespace plot

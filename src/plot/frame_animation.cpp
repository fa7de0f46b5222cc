// FrameAnimation: frames of a figure on a GUI-thread timer, and the same frames into a GIF.

#include "plot/frame_animation.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <vector>

#include <QPointer>

#include "plot/checks.h"
#include "plot/figure.h"
#include "plot/gif_writer.h"

namespace plot {

namespace {

// Frames rendered ahead of writing to choose the GIF's palette from.
constexpr std::int64_t palette_samples = 8;

}  // namespace

FrameAnimation::FrameAnimation(std::shared_ptr<Figure> figure, Update update,
                               std::int64_t frame_count, std::int64_t interval_ms)
    : figure_(std::move(figure)), update_(std::move(update)), frame_count_(frame_count)
{
    require(figure_ != nullptr, "an animation needs a figure");
    require(static_cast<bool>(update_), "an animation needs a per-frame function");
    require(frame_count_ >= 1, "an animation needs at least one frame");
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(static_cast<int>(std::clamp<std::int64_t>(interval_ms, 0, INT_MAX)));
    connect(&timer_, &QTimer::timeout, this, &FrameAnimation::tick);
    // The figure keeps only a weak handle, so neither keeps the other alive and a destroyed
    // animation is simply skipped.
    QPointer<FrameAnimation> self(this);
    figure_->call_on_first_draw([self] {
        if (self)
            self->start();
    });
}

FrameAnimation::~FrameAnimation() = default;

void FrameAnimation::stop()
{
    stopped_ = true;
    timer_.stop();
}

void FrameAnimation::start()
{
    if (stopped_ || started_)
        return;
    started_ = true;
    apply(0);
    if (frame_count_ > 1)
        timer_.start();
}

void FrameAnimation::apply(std::int64_t frame)
{
    update_(frame);
    current_frame_ = frame;
}

void FrameAnimation::tick()
{
    try {
        if (current_frame_ + 1 < frame_count_)
            apply(current_frame_ + 1);
        if (current_frame_ + 1 >= frame_count_)
            timer_.stop();
        figure_->request_redraw();
    } catch (const std::exception& e) {
        // Nothing may escape into the event loop; a frame that fails ends the animation.
        timer_.stop();
        qWarning("plot: animation frame %lld failed: %s",
                 static_cast<long long>(current_frame_ + 1), e.what());
    }
}

void FrameAnimation::save_gif(const QString& path, double fps)
{
    GifWriter writer(path, fps);
    const std::int64_t shown = current_frame_;
    struct Restore {
        FrameAnimation& self;
        std::int64_t shown;
        ~Restore()
        {
            try {
                if (shown >= 0 || self.started_)
                    self.apply(std::max<std::int64_t>(shown, 0));
                else
                    self.current_frame_ = -1;
                self.figure_->request_redraw();
            } catch (const std::exception& e) {
                qWarning("plot: restoring the animation's frame failed: %s", e.what());
            }
        }
    } restore{*this, shown};

    const double dpi = figure_->dpi();
    // The palette comes from a few frames spread over the whole run; then every frame is
    // rendered once more and streamed, so no more than a handful of frames are held at once.
    {
        const std::int64_t samples = std::min(frame_count_, palette_samples);
        std::vector<QImage> images;
        for (std::int64_t s = 0; s < samples; ++s) {
            apply(samples == 1 ? 0 : s * (frame_count_ - 1) / (samples - 1));
            images.push_back(figure_->render(dpi));
        }
        writer.set_palette_from(images);
    }
    for (std::int64_t frame = 0; frame < frame_count_; ++frame) {
        apply(frame);
        writer.add_frame(figure_->render(dpi));
    }
    writer.finish();
}

}  // namespace plot

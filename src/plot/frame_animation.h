#pragma once
// FrameAnimation: plays frames 0..count-1 of a figure through a per-frame function, one frame per
// tick of a QTimer on the GUI thread, without repeat, redrawing the whole figure each time. It
// applies frame 0 at the figure's first draw and starts its timer there. An interval of 0 or less
// runs as fast as the event loop allows. It can render all its frames again into a GIF.

#include <cstdint>
#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QTimer>

namespace plot {

class Figure;

class FrameAnimation final : public QObject {
    Q_OBJECT

public:
    using Update = std::function<void(std::int64_t frame)>;

    // frame_count >= 1.
    FrameAnimation(std::shared_ptr<Figure> figure, Update update, std::int64_t frame_count,
                   std::int64_t interval_ms);
    ~FrameAnimation() override;

    // Stops the timer; no further frame is applied or drawn.
    void stop();
    bool running() const { return timer_.isActive(); }

    std::int64_t frame_count() const { return frame_count_; }
    // The frame last applied, or -1 before the first draw.
    std::int64_t current_frame() const { return current_frame_; }
    const std::shared_ptr<Figure>& figure() const { return figure_; }

    // Applies frames 0..count-1 again and writes the whole figure of each, uncropped, at the
    // figure's own dpi and size, as one animated GIF at `fps`. Afterwards the frame that was
    // showing is applied again, so the screen and a running animation go on as before.
    // Throws plot::WriteError naming the file and the reason.
    void save_gif(const QString& path, double fps);

private:
    void start();  // at the figure's first draw
    void apply(std::int64_t frame);
    void tick();

    std::shared_ptr<Figure> figure_;
    Update update_;
    std::int64_t frame_count_;
    std::int64_t current_frame_ = -1;
    bool started_ = false;
    bool stopped_ = false;
    QTimer timer_;
};

}  // namespace plot

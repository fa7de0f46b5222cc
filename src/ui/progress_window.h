#pragma once
// ProgressWindow: counts the steps of the walk. report_progress is called after every step; it is
// cheap on most calls and repaints the window, processing pending events, at most about 60 times
// a second and always at the first and the last step, so the window stays responsive without
// slowing the walk. Closing the window abandons the walk: the next report throws WalkAbandoned.
// GUI thread only.

#include <chrono>
#include <cstdint>
#include <stdexcept>

#include <QWidget>

class QLabel;
class QProgressBar;

namespace ui {

class WalkAbandoned : public std::runtime_error {
public:
    WalkAbandoned() : std::runtime_error("the walk was stopped by closing the progress window") {}
};

class ProgressWindow final : public QWidget {
    Q_OBJECT

public:
    explicit ProgressWindow(std::int64_t total);

    void report_progress(std::int64_t done, std::int64_t total)
    {
        if (--countdown_ > 0 && done != total)
            return;
        refresh(done, total);
    }

    // The bar's maximum and value: the exact counts, or the counts scaled to the bar's integer.
    static int bar_value(std::int64_t done, std::int64_t total);

    bool abandoned() const { return abandoned_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh(std::int64_t done, std::int64_t total);

    // Steps between two looks at the clock: cheap enough per step, fine enough for 60 Hz.
    static constexpr int steps_per_clock_check = 256;

    QLabel* label_;
    QProgressBar* progress_;
    int countdown_ = 1;  // the first step always repaints
    std::chrono::steady_clock::time_point last_repaint_{};
    bool abandoned_ = false;
    bool label_styled_ = false;
};

}  // namespace ui

/*
 * Builds the progress window and throttles its repaints. report_progress counts down and only
 * calls refresh every 256 steps or at the last step. refresh checks the clock and repaints only if
 * 16 ms have passed, except at the first and last step. It then processes events so a close can
 * set abandoned_, which the same refresh turns into WalkAbandoned.
 */
#include "ui/progress_window.h"

#include <limits>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "ui/style.h"

namespace ui {
namespace {

constexpr std::chrono::milliseconds repaint_period{16};
constexpr std::int64_t bar_range = std::numeric_limits<int>::max();

}  // namespace

ProgressWindow::ProgressWindow(std::int64_t total)
{
    style::setup_window(this, QStringLiteral("Progress"), 400, 100, 100, 100);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 0);
    layout->setSpacing(10);
    label_ = new QLabel(this);
    label_->setObjectName("progress_label");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("progress");
    progress_->setFixedWidth(300);
    progress_->setTextVisible(false);
    // bar_value(total, total) is total itself when it fits in an int, and bar_range otherwise. The
    // range therefore matches the scale the later values use.
    progress_->setRange(0, bar_value(total, total));
    progress_->setValue(0);
    layout->addWidget(label_, 0, Qt::AlignHCenter);
    layout->addWidget(progress_, 0, Qt::AlignHCenter);
    layout->addStretch();
}

int ProgressWindow::bar_value(std::int64_t done, std::int64_t total)
{
    // Counts that fit in an int are shown exactly. Larger totals are scaled, so done at half of
    // total gives about bar_range / 2.
    if (total <= bar_range)
        return static_cast<int>(done);
    // In doubles: the bar has far fewer pixels than a double has digits.
    return static_cast<int>(static_cast<double>(done) / static_cast<double>(total) *
                            static_cast<double>(bar_range));
}

void ProgressWindow::refresh(std::int64_t done, std::int64_t total)
{
    // Resetting the countdown here makes the next 255 reports return without reading the clock.
    countdown_ = steps_per_clock_check;
    const auto now = std::chrono::steady_clock::now();
    const bool first_or_last = done == 1 || done == total;
    if (!first_or_last && now - last_repaint_ < repaint_period)
        return;
    last_repaint_ = now;

    progress_->setValue(bar_value(done, total));
    if (!label_styled_) {  // the label takes its style with the first count
        style::apply_label_style(label_);
        label_styled_ = true;
    }
    label_->setText(QStringLiteral("Calculating....(%1 / %2)").arg(done).arg(total));
    // Pending events, including a close, are handled inside this call. abandoned_ is tested right
    // after, so the walk stops at this report.
    QCoreApplication::processEvents();
    if (abandoned_)
        throw WalkAbandoned();
}

void ProgressWindow::closeEvent(QCloseEvent* event)
{
    // Accepting lets the window close; the flag is what stops the walk.
    abandoned_ = true;
    event->accept();
}

}  // namespace ui

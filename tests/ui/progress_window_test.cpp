/*
 * Checks the progress window: a bar whose maximum is the step total, a label of the form
 * Calculating....(done / total), scaling of totals past the int range, and abandoning the walk
 * once the window is closed.
 */
#include "ui/progress_window.h"

#include <cstdint>
#include <limits>

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ProgressWindow, LooksAndFirstAndLastCounts)
{
    ui::ProgressWindow window(6);
    EXPECT_EQ(window.windowTitle(), "Progress");
    EXPECT_EQ(window.size(), QSize(400, 100));
    auto* label = window.findChild<QLabel*>("progress_label");
    auto* bar = window.findChild<QProgressBar*>("progress");
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(bar->maximum(), 6);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->width(), 300);

    window.show();
    window.report_progress(1, 6);
    EXPECT_EQ(label->text(), "Calculating....(1 / 6)");
    EXPECT_EQ(bar->value(), 1);
    for (std::int64_t done = 2; done <= 6; ++done)
        window.report_progress(done, 6);
    EXPECT_EQ(label->text(), "Calculating....(6 / 6)");
    EXPECT_EQ(bar->value(), 6) << "the bar is full after the last step";
}

TEST(ProgressWindow, TotalsBeyondTheBarsIntegerAreScaled)
{
    const std::int64_t total = std::int64_t{1} << 40;
    // 2^40 exceeds int, so bar_value maps the whole total onto INT_MAX (2147483647) and half of it
    // onto 1073741823. The label still shows the unscaled counts.
    EXPECT_EQ(ui::ProgressWindow::bar_value(total, total), std::numeric_limits<int>::max());
    EXPECT_EQ(ui::ProgressWindow::bar_value(total / 2, total), std::numeric_limits<int>::max() / 2);
    ui::ProgressWindow window(total);
    window.report_progress(total, total);
    EXPECT_EQ(window.findChild<QLabel*>("progress_label")->text(),
              "Calculating....(1099511627776 / 1099511627776)");
}

TEST(ProgressWindow, ClosingTheWindowAbandonsTheWalkAtTheNextRepaint)
{
    ui::ProgressWindow window(1'000'000);
    window.show();
    window.report_progress(1, 1'000'000);
    // After close, abandoned() reports true and the next report_progress throws WalkAbandoned,
    // which is how a running walk is stopped.
    window.close();
    EXPECT_TRUE(window.abandoned());
    EXPECT_THROW(window.report_progress(1'000'000, 1'000'000), ui::WalkAbandoned);
}

}  // namespace

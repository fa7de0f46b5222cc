/*
 * Checks the start window that reads the walk parameters: its defaults and layout, an Error dialog
 * for out-of-range values that leaves app::RunState untouched, and one stderr line without a
 * dialog for text that does not convert. It also checks that an oversized run is refused and that
 * a successful Calculation writes the state and deletes the window. The fixture creates the window
 * with new, watches it through a QPointer and flushes deferred deletes after each click, so a
 * window that deleted itself reads as null.
 */
#include "ui/start_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/run_state.h"
#include "support/modal.h"

namespace {

class StartWindowTest : public ::testing::Test {
protected:
    // state_ is declared before window_, so it is constructed before the window that receives it;
    // swapping the two members would hand the window an unconstructed state.
    StartWindowTest() : window_(new ui::StartWindow(state_)) {}
    // Deleting through the QPointer does nothing once a successful Calculation has already deleted
    // the window.
    ~StartWindowTest() override { delete window_.data(); }

    QLineEdit* entry(const char* name) { return window_->findChild<QLineEdit*>(name); }
    QRadioButton* radio(const char* name) { return window_->findChild<QRadioButton*>(name); }

    void type(const char* mean, const char* sigma, const char* particles, const char* steps)
    {
        entry("step_mean_in")->setText(mean);
        entry("step_sigma_in")->setText(sigma);
        entry("p_number_in")->setText(particles);
        entry("s_number_in")->setText(steps);
    }

    void press_calculation()
    {
        QTest::mouseClick(window_->findChild<QPushButton*>("calculation_button"), Qt::LeftButton);
        // On success the click deletes the window through a deferred delete; flushing it here
        // makes window_ null before the test checks it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool state_untouched() const
    {
        // Compares dimension, the step parameters, both counts and frame_number with a freshly
        // built app::RunState; the *_last fields are not compared.
        const app::RunState defaults;
        return state_.dimension == defaults.dimension && state_.step_mean == defaults.step_mean &&
               state_.step_sigma == defaults.step_sigma && state_.p_number == defaults.p_number &&
               state_.s_number == defaults.s_number && state_.frame_number == defaults.frame_number;
    }

    app::RunState state_;
    QPointer<ui::StartWindow> window_;
};

TEST_F(StartWindowTest, FirstStartShowsTheDefaults)
{
    EXPECT_EQ(window_->windowTitle(), "Quorvane");
    EXPECT_EQ(window_->size(), QSize(450, 350));
    EXPECT_TRUE(radio("type_buttonD3")->isChecked());
    EXPECT_FALSE(radio("type_buttonD1")->isChecked());
    EXPECT_EQ(entry("step_mean_in")->text(), "1");
    EXPECT_EQ(entry("step_sigma_in")->text(), "0.2");
    EXPECT_EQ(entry("p_number_in")->text(), "50");
    EXPECT_EQ(entry("s_number_in")->text(), "50");
}

TEST_F(StartWindowTest, WidgetsStandAtTheirPositions)
{
    const struct {
        const char* name;
        int x, y;
    } cases[] = {{"Title_label", 125, 10},      {"radiobuttonD_label", 40, 60},
                 {"type_buttonD1", 140, 60},    {"type_buttonD2", 220, 60},
                 {"type_buttonD3", 300, 60},    {"step_label", 40, 100},
                 {"step_mean_label", 60, 132},  {"step_mean_in", 110, 130},
                 {"step_sigma_label", 200, 132}, {"step_sigma_in", 226, 130},
                 {"step_sigma_com", 210, 155},  {"p_number_label", 40, 202},
                 {"p_number_in", 210, 200},     {"s_number_label", 40, 242},
                 {"s_number_in", 210, 240},     {"calculation_button", 50, 300}};
    for (const auto& c : cases) {
        auto* widget = window_->findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->pos(), QPoint(c.x, c.y)) << c.name;
    }
    EXPECT_EQ(window_->findChild<QLabel*>("step_sigma_com")->text(),
              QString::fromUtf8("( σ = 0 → Constant Step Length )"));
}

TEST_F(StartWindowTest, OutOfRangeShowsTheDialogAndTakesNothing)
{
    const struct {
        const char *mean, *sigma, *particles, *steps;
    } cases[] = {{"0", "0.2", "50", "50"},  {"-1", "0.2", "50", "50"}, {"1", "-0.1", "50", "50"},
                 {"1", "0.2", "0", "50"},   {"1", "0.2", "50", "0"},   {"1", "0.2", "50", "-5"}};
    // Each case breaks one rule: a mean at or below zero, a sigma below zero, or a particle or
    // step count at or below zero. A sigma of exactly 0 is allowed.
    for (const auto& c : cases) {
        type(c.mean, c.sigma, c.particles, c.steps);
        radio("type_buttonD1")->setChecked(true);
        // Made per case, after the typing, so its count covers only this press.
        test_support::MessageBoxSeen seen;
        press_calculation();
        ASSERT_TRUE(window_) << "the window stays open";
        EXPECT_TRUE((seen.count() > 0));
        EXPECT_EQ(seen.title, "Error");
        EXPECT_EQ(seen.text, "Out of Range");
        EXPECT_TRUE(state_untouched());
        EXPECT_EQ(entry("step_mean_in")->text(), c.mean) << "texts stay as the user left them";
        EXPECT_TRUE(radio("type_buttonD1")->isChecked());
    }
}

TEST_F(StartWindowTest, TextThatDoesNotConvertIsReportedWithoutDialog)
{
    const struct {
        const char *mean, *sigma, *particles, *steps;
    } cases[] = {{"1", "0.2", "50.0", "50"}, {"1", "0.2", "50", "1e3"}, {"", "0.2", "50", "50"},
                 {"1", "abc", "50", "50"},   {"-1", "0.2", "x", "50"},  {"1e400", "0.2", "50", "50"}};
    // The cases fail conversion rather than range: reals where integers are wanted, empty or
    // letter text, and 1e400, which is not finite. The fifth case pairs an out-of-range mean with
    // an unconvertible count and still expects no dialog, so a conversion failure takes precedence
    // over the range check.
    for (const auto& c : cases) {
        type(c.mean, c.sigma, c.particles, c.steps);
        test_support::MessageBoxSeen seen;
        testing::internal::CaptureStderr();
        press_calculation();
        const std::string report = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(window_);
        EXPECT_FALSE((seen.count() > 0)) << c.mean << " " << c.particles;
        EXPECT_NE(report.find("get_parameter failed"), std::string::npos) << report;
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << "one line";
        EXPECT_TRUE(state_untouched());
    }
}

TEST_F(StartWindowTest, RunTooLargeForMemoryIsRefusedWithAnErrorNamingTheMemory)
{
    // 10^12 particles times 10^6 steps is 10^18 walk positions, so the run is refused with an
    // Error dialog whose text names the memory needed and the memory available.
    type("1", "0.2", "1000000000000", "1000000");
    test_support::MessageBoxSeen seen;
    press_calculation();
    ASSERT_TRUE(window_);
    EXPECT_EQ(seen.title, "Error");
    EXPECT_TRUE(seen.text.contains("needs")) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains("available")) << seen.text.toStdString();
    EXPECT_TRUE(state_untouched());
}

TEST_F(StartWindowTest, SuccessTakesOverAndValuesComeBackInNumberText)
{
    radio("type_buttonD2")->setChecked(true);
    // Leading zeros and spaces are accepted, so 050 becomes 50 and " 30 " becomes 30, and
    // frame_number follows the step count.
    type("2", "0.10", "050", " 30 ");
    press_calculation();
    EXPECT_FALSE(window_) << "a successful Calculation destroys the window";

    EXPECT_EQ(state_.dimension, 2);
    // The mean is stored as a real even when typed as 2, so the next window shows it through
    // number_text as 2.0; 0.10 comes back as 0.1.
    EXPECT_EQ(state_.step_mean, app::Number{2.0});
    EXPECT_EQ(state_.step_mean_last, app::Number{2.0});
    EXPECT_EQ(state_.step_sigma_last, 0.1);
    EXPECT_EQ(state_.p_number, 50);
    EXPECT_EQ(state_.s_number, 30);
    EXPECT_EQ(state_.frame_number, 30);
    EXPECT_EQ(state_.frame_number_last, 30);

    ui::StartWindow again(state_);
    EXPECT_TRUE(again.findChild<QRadioButton*>("type_buttonD2")->isChecked());
    EXPECT_EQ(again.findChild<QLineEdit*>("step_mean_in")->text(), "2.0");
    EXPECT_EQ(again.findChild<QLineEdit*>("step_sigma_in")->text(), "0.1");
    EXPECT_EQ(again.findChild<QLineEdit*>("p_number_in")->text(), "50");
    EXPECT_EQ(again.findChild<QLineEdit*>("s_number_in")->text(), "30");
}

TEST_F(StartWindowTest, SigmaZeroAndExponentMeanAreAccepted)
{
    type("1e-3", "0", "1", "1");
    press_calculation();
    EXPECT_FALSE(window_);
    EXPECT_EQ(state_.step_mean, app::Number{1e-3});
    EXPECT_EQ(state_.step_sigma, 0.0);
}

TEST(StartWindowRun, ClosingThroughTheWindowManagerKeepsTheRunState)
{
    app::RunState state;
    // The zero-delay timer fires only once the event loop inside run is running, so it edits and
    // closes the window from within that loop.
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* start = qobject_cast<ui::StartWindow*>(window)) {
                start->findChild<QRadioButton*>("type_buttonD1")->setChecked(true);
                start->findChild<QLineEdit*>("p_number_in")->setText("7");
                start->close();
            }
    });
    ui::StartWindow::run(state);  // returns once the window is gone
    const app::RunState defaults;
    // Edits made before a window-manager close are not taken, so the state keeps its defaults.
    EXPECT_EQ(state.dimension, defaults.dimension);
    EXPECT_EQ(state.p_number, defaults.p_number);
    EXPECT_TRUE(std::none_of(QApplication::topLevelWidgets().begin(),
                             QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return qobject_cast<ui::StartWindow*>(w); }));
}

}  // namespace

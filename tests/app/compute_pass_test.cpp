/*
 * Checks compute_pass with seeded engine sources. A finished pass fills only the positions array
 * of its dimension, the msd and the coefficients, and leaves no progress window behind. A pass
 * whose progress window is closed returns false and leaves the earlier array and msd as they were.
 */
#include "app/compute_pass.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/run_state.h"
#include "sim/engine_source.h"
#include "sim/positions.h"

namespace {

TEST(ComputePass, FillsTheArrayOfItsDimensionAndTheAnalysis)
{
    app::RunState state;
    state.dimension = 2;
    state.p_number = 3;
    state.s_number = 4;
    sim::EngineSource source(1);
    ASSERT_TRUE(app::compute_pass(state, source));
    ASSERT_NE(state.data_2d, nullptr);
    EXPECT_EQ(state.data_2d->particles(), 3);
    EXPECT_EQ(state.data_2d->steps(), 4);
    // Only data_3d is checked among the other dimensions.
    EXPECT_EQ(state.data_3d, nullptr) << "other dimensions are left alone";
    // One msd value per time step 0..s_number, so 4 steps give 5 values.
    EXPECT_EQ(state.msd.size(), 5u);
    EXPECT_DOUBLE_EQ(state.diff_coeff_ideal, 0.25);
    EXPECT_TRUE(QApplication::topLevelWidgets().empty() ||
                std::none_of(QApplication::topLevelWidgets().begin(),
                             QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->windowTitle() == "Progress"; }))
        << "the progress window is destroyed";
}

TEST(ComputePass, ClosingTheProgressWindowAbandonsThePass)
{
    app::RunState state;
    state.dimension = 1;
    state.p_number = 100;
    state.s_number = 100'000;  // the window is closed at its first repaint, long before the end
    sim::EngineSource source(2);
    // A distinct earlier array, so the pointer comparison shows that it was not replaced.
    const auto earlier = std::make_shared<const sim::Positions>(1, 1, 1);
    state.data_1d = earlier;
    const std::vector<double> earlier_msd{0.0, 1.0};
    state.msd = earlier_msd;

    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == "Progress" && w->isVisible())
                w->close();
    });
    // A zero-interval timer fires whenever the event loop runs, so the window is closed at the
    // first chance compute_pass gives the loop while it is visible.
    closer.start(0);
    EXPECT_FALSE(app::compute_pass(state, source));
    EXPECT_EQ(state.data_1d, earlier) << "no positions array is replaced";
    EXPECT_EQ(state.msd, earlier_msd);
}

}  // namespace

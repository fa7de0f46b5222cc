// The Turbo map: table entries at the ends and the middle, and clamping.

#include "plot/turbo.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    double x;
    double r, g, b;  // the table entry expected
};

TEST(Turbo, PositionsTakeEntryFloorOfX256)
{
    const Case cases[] = {
        {0.0, 0.18995, 0.07176, 0.23217},   // entry 0
        {0.5, 0.64362, 0.98999, 0.23356},   // entry 128
        {1.0, 0.4796, 0.01583, 0.01055},    // entry 255 (x * 256 = 256 clamps)
        {-3.0, 0.18995, 0.07176, 0.23217},  // below the map
        {7.0, 0.4796, 0.01583, 0.01055},    // above the map
    };
    for (const Case& c : cases) {
        const QColor color = plot::turbo(c.x);
        EXPECT_NEAR(color.redF(), c.r, 1e-4) << c.x;
        EXPECT_NEAR(color.greenF(), c.g, 1e-4) << c.x;
        EXPECT_NEAR(color.blueF(), c.b, 1e-4) << c.x;
        EXPECT_EQ(color.alpha(), 255);
    }
}

TEST(Turbo, NeighbouringPositionsOfFewParticlesDiffer)
{
    // Three particles take the first, middle and last entries: all distinct.
    EXPECT_NE(plot::turbo(0.0).rgb(), plot::turbo(0.5).rgb());
    EXPECT_NE(plot::turbo(0.5).rgb(), plot::turbo(1.0).rgb());
    // 1/256 apart: the next entry.
    EXPECT_NE(plot::turbo(0.0).rgb(), plot::turbo(1.0 / 256.0).rgb());
    EXPECT_EQ(plot::turbo(0.0).rgb(), plot::turbo(0.99 / 256.0).rgb());
}

}  // namespace

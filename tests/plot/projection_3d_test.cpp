// The orthographic projection of 3D axes: box coordinates, screen directions and depth.

#include "plot/projection_3d.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using Limits = plot::Projection3D::Limits;

plot::Projection3D cube(double elevation = 30.0, double azimuth = -60.0)
{
    return plot::Projection3D({Limits{-2, 2}, Limits{-2, 2}, Limits{-2, 2}}, {1, 1, 1}, elevation,
                              azimuth);
}

TEST(Projection3D, LimitsMapOntoTheBoxOfTheAspect)
{
    const plot::Projection3D p({Limits{0, 10}, Limits{-1, 1}, Limits{5, 6}}, {4, 4, 3}, 30, -60);
    const plot::Vec3 lo = p.to_box({0, -1, 5});
    const plot::Vec3 hi = p.to_box({10, 1, 6});
    EXPECT_DOUBLE_EQ(lo.x, -0.5);
    EXPECT_DOUBLE_EQ(hi.x, 0.5);
    EXPECT_DOUBLE_EQ(lo.y, -0.5);
    EXPECT_DOUBLE_EQ(hi.z, 0.375);  // 3 of 4
}

TEST(Projection3D, DefaultViewDirections)
{
    // Screen y grows downwards: x runs right and down, y right and up, z straight up.
    plot::Projection3D p = cube();
    p.set_viewport({100, 100}, 50);
    const QPointF o = p.data_to_device(0, 0, 0);
    EXPECT_NEAR(o.x(), 100, 1e-9);
    EXPECT_NEAR(o.y(), 100, 1e-9);
    struct Case {
        plot::Vec3 v;
        int right;  // sign of the screen x change
        int down;   // sign of the screen y change
    };
    const Case cases[] = {{{1, 0, 0}, 1, 1}, {{0, 1, 0}, 1, -1}, {{0, 0, 1}, 0, -1}};
    for (const Case& c : cases) {
        const QPointF d = p.data_to_device(c.v) - o;
        EXPECT_EQ((d.x() > 1e-9) - (d.x() < -1e-9), c.right);
        EXPECT_EQ((d.y() > 1e-9) - (d.y() < -1e-9), c.down);
    }
}

TEST(Projection3D, FoldedMapAgreesWithTheSteps)
{
    plot::Projection3D p({Limits{-3, 7}, Limits{0, 1}, Limits{-1, 1}}, {1, 2, 3}, 20, 35);
    p.set_viewport({320, 240}, 180);
    for (const plot::Vec3 v :
         {plot::Vec3{0, 0, 0}, plot::Vec3{7, 1, -1}, plot::Vec3{-3, 0.3, 0.9}}) {
        const QPointF direct = p.data_to_device(v);
        const QPointF stepwise = p.box_to_device(p.to_box(v));
        EXPECT_NEAR(direct.x(), stepwise.x(), 1e-9);
        EXPECT_NEAR(direct.y(), stepwise.y(), 1e-9);
        EXPECT_NEAR(p.depth(v), p.view_depth(p.to_box(v)), 1e-12);
    }
}

TEST(Projection3D, DepthGrowsTowardsTheViewer)
{
    const plot::Projection3D p = cube();
    // The viewer looks from +x, -y and above.
    EXPECT_GT(p.depth(2, 0, 0), p.depth(-2, 0, 0));
    EXPECT_GT(p.depth(0, -2, 0), p.depth(0, 2, 0));
    EXPECT_GT(p.depth(0, 0, 2), p.depth(0, 0, -2));
    // From straight above, only z counts.
    const plot::Projection3D top = cube(90, 0);
    EXPECT_NEAR(top.depth(2, 2, 0), top.depth(-2, -2, 0), 1e-12);
}

TEST(Projection3D, OutlineOfTheCube)
{
    const QPointF half = cube().half_extent();
    // Unit cube at elevation 30, azimuth -60: (sin 60 + cos 60) / 2 wide, (1/4 + 0.433 + 0.866) / 2
    // high.
    EXPECT_NEAR(half.x(), (std::sqrt(3.0) / 2 + 0.5) / 2, 1e-12);
    EXPECT_NEAR(half.y(), (0.25 + std::sqrt(3.0) / 4 + std::sqrt(3.0) / 2) / 2, 1e-12);
}

}  // namespace

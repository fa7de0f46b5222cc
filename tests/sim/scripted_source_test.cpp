/*
 * Tests that ScriptedSource replays a list of kinded draws in order, returning the scripted normal
 * regardless of mean and sd. A draw of the wrong kind or past the end throws logic_error, and
 * uniforms outside [0, 1) or a zero sign are refused at construction.
 */
#include "sim/scripted_source.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using sim::DrawKind;

TEST(ScriptedSource, HandsOutItsDrawsInOrder)
{
    sim::ScriptedSource source(
        {{DrawKind::normal, -0.5}, {DrawKind::uniform, 0.25}, {DrawKind::sign, -1}});
    EXPECT_EQ(source.normal(1.0, 0.2), -0.5);
    EXPECT_EQ(source.uniform(), 0.25);
    EXPECT_EQ(source.sign(), -1);
    EXPECT_EQ(source.remaining(), 0u);
}

TEST(ScriptedSource, ADrawOfTheWrongKindOrPastTheEndFails)
{
    sim::ScriptedSource source({{DrawKind::normal, 1.0}});
    // The refused uniform does not use up the normal entry, which is still handed out next.
    EXPECT_THROW(source.uniform(), std::logic_error);
    EXPECT_EQ(source.normal(0.0, 1.0), 1.0);
    EXPECT_THROW(source.normal(0.0, 1.0), std::logic_error);
}

TEST(ScriptedSource, RefusesValuesNoRealSourceGives)
{
    EXPECT_THROW(sim::ScriptedSource({{DrawKind::uniform, 1.0}}), std::invalid_argument);
    EXPECT_THROW(sim::ScriptedSource({{DrawKind::uniform, -0.1}}), std::invalid_argument);
    EXPECT_THROW(sim::ScriptedSource({{DrawKind::sign, 0.0}}), std::invalid_argument);
}

}  // namespace

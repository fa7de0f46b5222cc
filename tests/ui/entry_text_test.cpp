/*
 * Checks how entry text converts. entry_to_integer accepts surrounding spaces, one leading sign
 * and leading zeros, up to the int64 limit. entry_to_real accepts decimal and exponent forms. Any
 * other text throws ui::EntryError.
 */
#include "ui/entry_text.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryText, WholeNumbers)
{
    EXPECT_EQ(ui::entry_to_integer("50"), 50);
    EXPECT_EQ(ui::entry_to_integer(" 7 "), 7);
    EXPECT_EQ(ui::entry_to_integer("+7"), 7);
    EXPECT_EQ(ui::entry_to_integer("-5"), -5);
    EXPECT_EQ(ui::entry_to_integer("050"), 50);
    // 9223372036854775807 is INT64_MAX; one more, in the next test, must throw instead of wrapping
    // around.
    EXPECT_EQ(ui::entry_to_integer("9223372036854775807"), INT64_MAX);
}

TEST(EntryText, TextThatIsNoWholeNumberDoesNotConvert)
{
    for (const char* text : {"", "  ", "7.0", "1e3", "50.0", "abc", "7a", "+", "- 7", "1_000",
                             "9223372036854775808", "0x10", "٣"})
        EXPECT_THROW(ui::entry_to_integer(QString::fromUtf8(text)), ui::EntryError) << text;
}

TEST(EntryText, Reals)
{
    EXPECT_EQ(ui::entry_to_real("1"), 1.0);
    EXPECT_EQ(ui::entry_to_real(" 0.10 "), 0.1);
    EXPECT_EQ(ui::entry_to_real("1e-3"), 1e-3);
    EXPECT_EQ(ui::entry_to_real("+2.5E2"), 250.0);
    EXPECT_EQ(ui::entry_to_real("-.5"), -0.5);
    EXPECT_EQ(ui::entry_to_real("3."), 3.0);
}

TEST(EntryText, TextThatIsNoFiniteRealDoesNotConvert)
{
    // 1e400 and -1e400 overflow a double, so the finiteness check rejects them along with the
    // spelled-out inf and nan.
    for (const char* text : {"", "abc", "1e400", "-1e400", "inf", "nan", "1,5", "e3", ".", "1e",
                             "0x1p3", "1.0.0"})
        EXPECT_THROW(ui::entry_to_real(text), ui::EntryError) << text;
}

}  // namespace

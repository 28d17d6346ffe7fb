/*
 * Tests small value helpers. NearlyEqual is checked at its tolerance and with NaN, alongside NaN
 * tests and WrapIndex around a period. Word-level buffer copy, clear and swap are checked too, and
 * they work on raw 32-bit words whatever the element type.
 */
#include "support/array_words.h"
#include "support/value_checks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

TEST(ValueChecks, NearlyEqual)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float a, b;
        bool equal;
    } cases[] = {
        {1.0f, 1.0f, true},   {1.0f, 1.0000005f, true}, {1.0f, 1.00001f, false}, {0.0f, 5e-7f, true},
        {-5e-7f, 0.0f, true}, {0.0f, 2e-6f, false},     {2.0f, -2.0f, false},    {nan, nan, false},
        {nan, 1.0f, false},   {3e38f, 3e38f, true},     {3e38f, -3e38f, false},  {3e38f, 2.9e38f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearlyEqual(c.a, c.b), c.equal) << c.a << " " << c.b;
}

TEST(ValueChecks, NaNWrapAndConstants)
{
    const float pair[] = {1.0f, std::numeric_limits<float>::quiet_NaN()};
    EXPECT_TRUE(PairHasNaN(pair));
    EXPECT_FALSE(IsNaNReal(pair[0]));
    EXPECT_TRUE(IsNaNReal(pair[1]));
    EXPECT_EQ(WrapIndex(23, 10), 3);
    // An exact multiple maps to the period itself (10), not to 0, and 0 and negative values are
    // returned unchanged.
    EXPECT_EQ(WrapIndex(10, 10), 10);
    EXPECT_EQ(WrapIndex(20, 10), 10);
    EXPECT_EQ(WrapIndex(0, 10), 0);
    EXPECT_EQ(WrapIndex(-4, 10), -4);
    EXPECT_FALSE(AlwaysFalse());
    EXPECT_EQ(AlwaysZero(), 0);
}

TEST(ArrayWords, ClearCopySwap)
{
    float a[] = {1, 2, 3};
    std::int32_t b[] = {7, 8, 9};
    // Two int32 words are copied bit for bit into the float array, so a[1] read back as an int32
    // holds 8.
    CopyWords(a, b, 2);
    EXPECT_EQ(reinterpret_cast<std::int32_t*>(a)[1], 8);
    ClearBuffer(a, 3);
    EXPECT_EQ(a[2], 0.0f);
    SwapWords(&b[0], &b[2]);
    EXPECT_EQ(b[0], 9);
    EXPECT_EQ(b[2], 7);
}

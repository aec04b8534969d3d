/*
 * Checks repeatability and range limits of a generator that is reached through static calls and so
 * shares one state among its callers. Seeding comes before drawing in each test, which keeps
 * results independent of the tests that ran earlier. Limits are asserted over many draws, with no
 * particular sequence expected.
 */
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Platform::Math {
namespace {

// Reseeds on each call, so equal arguments replay the same values. Twenty draws out of a million
// make a chance match between two seeds practically impossible.
std::vector<int> Draw(int seed, int count) {
    Random::InitState(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Range(0, 1000000));
    return values;
}

TEST(Random, SameSeedSameSequence) {
    EXPECT_EQ(Draw(42, 20), Draw(42, 20));
    EXPECT_NE(Draw(42, 20), Draw(43, 20));
    Random::InitState(7);
    float a = Random::value();
    Random::InitState(7);
    EXPECT_EQ(Random::value(), a);
}

TEST(Random, IntRangeExcludesMaxAndCoversTheRange) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        int v = Random::Range(10, 0);  // reversed: (0, 10]
        ASSERT_GT(v, 0);
        ASSERT_LE(v, 10);
    }
    for (int i = 0; i < 200; ++i) {
        // The lower bound is a subtraction because 2147483648 does not fit an int literal. The
        // span of 2^32 - 1 does not fit an int either.
        int v = Random::Range(-2147483647 - 1, 2147483647);  // the widest span does not overflow
        ASSERT_LT(v, 2147483647);
    }
}

TEST(Random, FloatsStayWithinBothBounds) {
    Random::InitState(2);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(r, -1.5f);
        ASSERT_LE(r, 2.5f);
        float reversed = Random::Range(3.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

}  // namespace
}  // namespace Platform::Math

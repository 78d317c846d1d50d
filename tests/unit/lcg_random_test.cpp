#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "platform/lcg_random.h"

namespace hw {
namespace {

std::vector<double> Draws(double seed, int count) {
    LcgRandom random;
    random.Seed(seed);
    std::vector<double> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(random.Next());
    }
    return draws;
}

TEST(LcgRandom, SameSeedRepeatsTheSequenceAndOtherSeedsDiffer) {
    EXPECT_EQ(Draws(66834.0, 50), Draws(66834.0, 50));
    EXPECT_NE(Draws(66834.0, 50), Draws(66834.5, 50));
    EXPECT_NE(Draws(0.0, 50), Draws(1.0, 50));
}

TEST(LcgRandom, ReseedingRestartsTheSequence) {
    LcgRandom random;
    random.Seed(12.25);
    const double first = random.Next();
    random.Next();
    random.Seed(12.25);
    EXPECT_EQ(random.Next(), first);
}

// A tip position Int(r * 8 + 1) must reach every one of the eight and never leave 1..8.
TEST(LcgRandom, DrawsStayInUnitIntervalAndReachEveryTip) {
    std::set<int> tips;
    for (double r : Draws(43210.0, 2000)) {
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        tips.insert(static_cast<int>(r * 8 + 1));
    }
    EXPECT_EQ(tips, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Seeds outside the clock's range are taken without undefined conversions, deterministically.
TEST(LcgRandom, OutOfRangeSeedsAreWellDefined) {
    const double wild[] = {-1.0,
                           -86400.0,
                           1e12,
                           1e300,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
    for (double seed : wild) {
        const auto draws = Draws(seed, 20);
        EXPECT_EQ(draws, Draws(seed, 20)) << seed;
        for (double r : draws) {
            EXPECT_TRUE(r >= 0.0 && r < 1.0) << seed;
        }
    }
    // Seeds whose thousandfold differs by a multiple of 2^32 share a state: 536870912 = 2^32 / 8.
    EXPECT_EQ(Draws(-1.0, 20), Draws(536870911.0, 20));
}

}  // namespace
}  // namespace hw

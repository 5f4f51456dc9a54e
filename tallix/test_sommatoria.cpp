// sommatoria against sommaSemplice, the loop of every term, bit for bit: named ranges that each
// take one path of the runs, the benchmark's pairs, and a seeded set of random ranges over the
// whole int range.
#include "pairs.hpp"
#include "somma_semplice.hpp"
#include "sommatoria.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

namespace
{

constexpr int largestInt = 2147483647;

std::uint32_t bits(float x)
{
    return std::bit_cast<std::uint32_t>(x);
}

class SommatoriaTest : public testing::TestWithParam<Pair>
{
};

TEST_P(SommatoriaTest, EqualsSommaSempliceBitForBit)
{
    const Pair &r = GetParam();
    const float fast = sommatoria(r.k1, r.k2);
    const float semplice = sommaSemplice(r.k1, r.k2);
    EXPECT_EQ(bits(fast), bits(semplice))
        << "[" << r.k1 << ", " << r.k2 << "]: " << std::hexfloat << fast << " != " << semplice;
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SommatoriaTest,
    testing::Values(
        // Every term counts, in runs of one or a few.
        Pair{"OneTerm", 2, 2}, Pair{"TwoToTen", 2, 10}, Pair{"TwoToThousand", 2, 1000},
        Pair{"WrongOrder", 10, 2}, Pair{"WrongOrderByOne", 1000001, 1000000},
        // From k = 3345 every term adds one unit of the sum's last place, up to k = 5793; the
        // term of k = 5794 is below half a unit and the sum is final.
        Pair{"EndOfTheRunOfOnes", 2, 5793}, Pair{"RunOfOnesCutByK2", 2, 4500},
        Pair{"TheStop", 2, 5794},
        // Many runs, from 10^3 and from 10^6.
        Pair{"FromThousand", 1000, 10000000}, Pair{"FromMillion", 1000000, 30000000},
        // From 10^9 the sum doubles through 24 binades in runs of equal increments, each run
        // ended by the binade's last float, each crossing an ordinary addition.
        Pair{"RunCutByK2", 1000000000, 1012000000},
        Pair{"EndOfARunOfManyEqualIncrements", 1000000000, 1016112354},
        Pair{"BinadeCrossing", 1000000000, 1016112355},
        Pair{"AfterTheCrossing", 1000000000, 1016112356},
        // The terms of k = 1000000002, 13274 and 1001709 lie half-way between two floats of the
        // sum: ties to even, one after the first term, one among terms added one by one, one
        // between two runs.
        Pair{"TieStep", 1000000000, 1000000002}, Pair{"TieAmongSingleTerms", 13255, 13274},
        Pair{"AfterTheTieAmongSingleTerms", 13255, 13275}, Pair{"TieBetweenRuns", 1000000, 1001709},
        Pair{"AfterTheTieBetweenRuns", 1000000, 1001710},
        // Where the 32-bit product would overflow, from k = 46342 on.
        Pair{"Below46342", 46000, 46341}, Pair{"Across46342", 46300, 46400},
        Pair{"Above46342", 46342, 50000},
        // The end of the int range.
        Pair{"LastThousand", 2147482647, largestInt}, Pair{"LargestInt", largestInt, largestInt}),
    testing::PrintToStringParamName());

// The pairs the benchmark times, up to the largest int: the slowest for sommaSemplice, and the k1
// whose runs cost the most terms evaluated.
INSTANTIATE_TEST_SUITE_P(BenchmarkPairs, SommatoriaTest, testing::ValuesIn(benchmarkPairs),
                         testing::PrintToStringParamName());

// Random ranges: k1 spread over the whole int range on a log scale, and lengths from one term to
// tens of millions. TALLIX_SEED chooses another set. The set is drawn whole in every shard, and
// each shard checks every eighth range of it, so that the shards can run side by side.
constexpr int shards = 8;

class SommatoriaProperty : public testing::TestWithParam<int>
{
};

TEST_P(SommatoriaProperty, EqualsSommaSempliceOnRandomRanges)
{
    const char *given = std::getenv("TALLIX_SEED");
    const std::uint64_t seed = given != nullptr ? std::strtoull(given, nullptr, 10) : 20261222;
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> logK1(std::log(2.0), std::log(double{largestInt}));
    std::uniform_real_distribution<double> logLength(0.0, std::log(3e7));
    for (int i = 0; i < 3000; ++i) {
        const auto k1 = static_cast<std::int64_t>(std::exp(logK1(random)));
        const auto length = static_cast<std::int64_t>(std::exp(logLength(random)));
        if (i % shards != GetParam())
            continue;
        const int k2 = static_cast<int>(std::min<std::int64_t>(k1 + length - 1, largestInt));
        const float fast = sommatoria(static_cast<int>(k1), k2);
        const float semplice = sommaSemplice(static_cast<int>(k1), k2);
        ASSERT_EQ(bits(fast), bits(semplice))
            << "seed " << seed << ", range [" << k1 << ", " << k2 << "]: " << std::hexfloat << fast
            << " != " << semplice;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, SommatoriaProperty, testing::Range(0, shards));

} // namespace

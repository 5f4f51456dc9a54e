// The pairs of bounds that the benchmark times and the tests hold sommatoria to, in bits and cost.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>

// A pair of bounds named for what it takes, and the terms sommatoria evaluates on it today, the
// search's probes included: what the cost test holds it to (0 where no cost is held).
struct Pair {
    const char *name;
    int k1;
    int k2;
    std::int64_t terms = 0;
    friend void PrintTo(const Pair &p, std::ostream *os)
    {
        *os << p.name;
    }
};

// From 2 the sum stops moving at k = 5794. From 10^9, 159612677 (2^27.25 rounded: its first term is
// 2^-54.5 within a part in 10^8) and 2122332715 it moves for some 25 million terms, all but 29 of
// them in the last case: the slowest pairs for a loop that only stops early. From 18625 sommatoria
// evaluates more terms than from any other k1 up to 200,000; the k1 from about 5,000 to 54,000 all
// cost within a sixth of it, and their times differ by more than their counts, as the branches of
// each search differ.
inline constexpr std::array<Pair, 6> benchmarkPairs{{
    {"TwoToTenThousand", 2, 10000, 1057},
    {"TwoToLargestInt", 2, 2147483647, 1057},
    {"TenToTheNinthPlusTenPercent", 1000000000, 1100000000, 600},
    {"NearLargestInt", 2122332715, 2147483647, 601},
    {"FromTwoToThe27AndAQuarter", 159612677, 2147483647, 682},
    {"Costliest", 18625, 2147483647, 15310},
}};

// sommatoria against a plain loop of every term, bit for bit, on ranges it stops early in or not.
#include "somma_semplice.hpp"
#include "sommatoria.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace
{

struct Range {
    const char *name;
    int k1;
    int k2;
};

class SommatoriaTest : public testing::TestWithParam<Range>
{
};

TEST_P(SommatoriaTest, EqualsThePlainLoopBitForBit)
{
    const Range r = GetParam();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(sommatoria(r.k1, r.k2)),
              std::bit_cast<std::uint32_t>(sommaSemplice(r.k1, r.k2)))
        << sommatoria(r.k1, r.k2) << " != " << sommaSemplice(r.k1, r.k2);
}

INSTANTIATE_TEST_SUITE_P(Ranges, SommatoriaTest,
                         testing::Values(
                             // Every term counts.
                             Range{"OneTerm", 2, 2}, Range{"TwoToTen", 2, 10},
                             Range{"TwoToThousand", 2, 1000}, Range{"WrongOrder", 10, 2},
                             // The sum stops changing at k = 5794, well before k2.
                             Range{"TwoToTenThousand", 2, 10000}, Range{"TwoToMillion", 2, 1000000},
                             Range{"FromThousand", 1000, 10000000},
                             Range{"FromMillion", 1000000, 30000000},
                             // Where the 32-bit product would overflow, from k = 46342 on.
                             Range{"Below46342", 46000, 46341}, Range{"Across46342", 46300, 46400},
                             Range{"Above46342", 46342, 50000},
                             // Near the largest int: each term still changes the sum.
                             Range{"LastThousand", 2147482647, 2147483647},
                             Range{"LargestInt", 2147483647, 2147483647}),
                         [](const testing::TestParamInfo<Range> &c) { return c.param.name; });

} // namespace

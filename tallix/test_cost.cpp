// The cost of sommatoria, counted in the terms it evaluates (a division each), not timed: a change
// that returns the same bits at many times the work fails here on any machine and in any build.
#include "pairs.hpp"
#include "sommatoria.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace
{

std::int64_t cost(int k1, int k2)
{
    terminiValutati = 0;
    static_cast<void>(sommatoria(k1, k2));
    return terminiValutati;
}

// Each bound is twice the count measured on the code as it stands, which leaves room for a change
// of detail (dropping the look-ahead of the search adds some 5 %) and none for a change of kind:
// adding the terms one by one to the end is up to 2^31 terms, and cutting every run short some 40
// times the work on far ranges.
constexpr std::int64_t room = 2;

class CostTest : public testing::TestWithParam<Pair>
{
};

TEST_P(CostTest, StaysUnderTheBound)
{
    const std::int64_t terms = cost(GetParam().k1, GetParam().k2);
    EXPECT_GT(terms, 0);
    EXPECT_LE(terms, room * GetParam().terms);
}

INSTANTIATE_TEST_SUITE_P(BenchmarkPairs, CostTest, testing::ValuesIn(benchmarkPairs),
                         testing::PrintToStringParamName());

// Another of the k1 from about 5,000 to 54,000 that cost within a sixth of the costliest.
INSTANTIATE_TEST_SUITE_P(Others, CostTest,
                         testing::Values(Pair{"AlsoCostly", 28277, INT_MAX, 14819}),
                         testing::PrintToStringParamName());

// One k1 in 97 of those up to 200,000, for a change that makes some other k1 costly; every one of
// them would take seconds. The most among them today is 15,309, at k1 = 18626.
TEST(Cost, LowerBoundsUpTo200000StayUnderTheBound)
{
    std::int64_t most = 0;
    int at = 0;
    for (int k1 = 2; k1 <= 200000; k1 += 97) {
        const std::int64_t terms = cost(k1, INT_MAX);
        if (terms > most) {
            most = terms;
            at = k1;
        }
    }
    EXPECT_LE(most, room * 15309) << "at k1 = " << at;
}

} // namespace

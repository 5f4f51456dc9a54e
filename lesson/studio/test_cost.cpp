// The work of studio's costliest commands, counted in the runs and steps they take, not timed: a
// command that does more than the bound allows, which its reckoning before the runs missed, fails
// here on any machine and in any build.
#include "caduta.hpp"
#include "costliest.hpp"
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace
{

class StudioWork : public testing::TestWithParam<Costliest>
{
};

// The counting build tells its work on standard error, weighed as the reckoning weighs it.
TEST_P(StudioWork, StaysWithinTheBound)
{
    RunOptions options;
    options.stdoutFile = "/dev/null";
    const std::vector<std::string> args(GetParam().args.begin(), GetParam().args.end());
    const RunResult r = runProgram(STUDIO_COUNTING_PATH, args, options);
    EXPECT_EQ(r.status, 0);
    long long lavoro = -1;
    ASSERT_EQ(std::sscanf(r.err.c_str(), "lavoro: %lld\n", &lavoro), 1) << r.err;
    EXPECT_GT(lavoro, 0);
    EXPECT_LE(lavoro, lavoroMassimo);
}

INSTANTIATE_TEST_SUITE_P(Commands, StudioWork, testing::ValuesIn(costliest),
                         [](const testing::TestParamInfo<Costliest> &i) { return i.param.name; });

} // namespace

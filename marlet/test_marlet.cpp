// marlet run as a process: its whole output, byte for byte, and its exit status.
#include "run_program.hpp"
#include "stdout_tests.hpp"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The three stages: the products (i+1)*(j+1), then rows 3 and 7 exchanged, then columns 2 and 8.
const std::string expected = "   1    2    3    4    5    6    7    8    9   10 \n"
                             "   2    4    6    8   10   12   14   16   18   20 \n"
                             "   3    6    9   12   15   18   21   24   27   30 \n"
                             "   4    8   12   16   20   24   28   32   36   40 \n"
                             "   5   10   15   20   25   30   35   40   45   50 \n"
                             "   6   12   18   24   30   36   42   48   54   60 \n"
                             "   7   14   21   28   35   42   49   56   63   70 \n"
                             "   8   16   24   32   40   48   56   64   72   80 \n"
                             "   9   18   27   36   45   54   63   72   81   90 \n"
                             "  10   20   30   40   50   60   70   80   90  100 \n"
                             " \n"
                             "   1    2    3    4    5    6    7    8    9   10 \n"
                             "   2    4    6    8   10   12   14   16   18   20 \n"
                             "   7   14   21   28   35   42   49   56   63   70 \n"
                             "   4    8   12   16   20   24   28   32   36   40 \n"
                             "   5   10   15   20   25   30   35   40   45   50 \n"
                             "   6   12   18   24   30   36   42   48   54   60 \n"
                             "   3    6    9   12   15   18   21   24   27   30 \n"
                             "   8   16   24   32   40   48   56   64   72   80 \n"
                             "   9   18   27   36   45   54   63   72   81   90 \n"
                             "  10   20   30   40   50   60   70   80   90  100 \n"
                             " \n"
                             "   1    8    3    4    5    6    7    2    9   10 \n"
                             "   2   16    6    8   10   12   14    4   18   20 \n"
                             "   7   56   21   28   35   42   49   14   63   70 \n"
                             "   4   32   12   16   20   24   28    8   36   40 \n"
                             "   5   40   15   20   25   30   35   10   45   50 \n"
                             "   6   48   18   24   30   36   42   12   54   60 \n"
                             "   3   24    9   12   15   18   21    6   27   30 \n"
                             "   8   64   24   32   40   48   56   16   72   80 \n"
                             "   9   72   27   36   45   54   63   18   81   90 \n"
                             "  10   80   30   40   50   60   70   20   90  100 \n";

class MarletProcess : public testing::TestWithParam<Call>
{
};

TEST_P(MarletProcess, PrintsTheThreeStagesAndSucceeds)
{
    const RunResult run = runProgram(MARLET_PATH, GetParam().args);
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Arguments, MarletProcess,
                         testing::Values(Call{"None", {}, expected},
                                         Call{"Ignored", {"3", "7", "--help"}, expected}),
                         testing::PrintToStringParamName());

// The tests of its standard output failing, with its one call: marlet ignores its arguments, and
// its rows need no name for the call.
const Program marlet{MARLET_PATH};
const Call stages{.name = "", .out = expected};

INSTANTIATE_TEST_SUITE_P(Fates, WriteFailure,
                         testing::Combine(testing::Values(marlet), testing::Values(stages),
                                          testing::ValuesIn(stdoutFailures()),
                                          testing::ValuesIn(bufferings())),
                         NamesJoined());

INSTANTIATE_TEST_SUITE_P(Faults, StdoutFault,
                         testing::Combine(testing::Values(marlet), testing::Values(stages),
                                          testing::ValuesIn(stdoutFaults())),
                         NamesJoined());

} // namespace

// marlet run as a process: its whole output, byte for byte, and its exit status.
#include "failures.hpp"
#include "fixtures.hpp"
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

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

class MarletProcess : public testing::TestWithParam<std::vector<std::string>>
{
};

TEST_P(MarletProcess, PrintsTheThreeStagesAndSucceeds)
{
    const RunResult run = runProgram(MARLET_PATH, GetParam());
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

// Arguments are ignored.
INSTANTIATE_TEST_SUITE_P(Arguments, MarletProcess,
                         testing::Values(std::vector<std::string>{},
                                         std::vector<std::string>{"3", "7", "--help"}));

// Every way standard output can fail, under every buffering: the reason is that of the write
// that failed, even where the C library has already dropped what it could not write.
class MarletWriteFailure : public InAFolder,
                           public testing::WithParamInterface<std::tuple<Buffering, StdoutFailure>>
{
};

TEST_P(MarletWriteFailure, IsReportedWithItsReason)
{
    const auto &[buffering, failure] = GetParam();
    if (underEmulator() && *buffering.stdbuf != '\0')
        GTEST_SKIP() << "stdbuf preloads a host library, which the emulated program never loads";
    RunOptions options = failure.options;
    options.workdir = folder;
    options.stdbuf = buffering.stdbuf;
    const RunResult run = runProgram(MARLET_PATH, {}, options);
    EXPECT_EQ(run.status, failure.status);
    const std::string reason = failure.reason;
    EXPECT_EQ(run.err, reason.empty()
                           ? ""
                           : "marlet: errore di scrittura sullo standard output: " + reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(Fates, MarletWriteFailure,
                         testing::Combine(testing::ValuesIn(bufferings()),
                                          testing::ValuesIn(stdoutFailures())),
                         [](const auto &c) {
                             return std::string(std::get<1>(c.param).name) +
                                    std::get<0>(c.param).name;
                         });

// The system calls on standard output failing: the closing, after the whole output was written, as
// some file systems (NFS, a disk quota) fail it, and a write that fails with EPERM. The failure is
// told once, with its reason, and the file holds what was written.
class MarletStdoutFault : public InAFolder, public testing::WithParamInterface<StdoutFailure>
{
};

TEST_P(MarletStdoutFault, IsReportedOnceWithItsReason)
{
    SKIP_UNLESS_FAULTS_CAN_BE_MADE();
    RunOptions options = GetParam().options;
    options.workdir = folder;
    const RunResult run = runProgram(MARLET_PATH, {}, options);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.err, "marlet: errore di scrittura sullo standard output: " +
                           std::string(GetParam().reason) + "\n");
    if (options.stdoutFile == "out.txt") {
        EXPECT_EQ(readFile(folder / "out.txt"), GetParam().written ? expected : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, MarletStdoutFault, testing::ValuesIn(stdoutFaults()),
                         [](const testing::TestParamInfo<StdoutFailure> &c) {
                             return c.param.name;
                         });

} // namespace

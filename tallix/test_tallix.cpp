// tallix run as a process: its messages, its result line and its reading of awkward arguments.
#include "failures.hpp"
#include "fixtures.hpp"
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace
{

const std::string tooFew = "Devi dare k1 e k2\n";
const std::string notAbove1 = "k1 e k2 devono essere maggiori di 1\n";
const std::string tooLarge = "k1 e k2 devono essere al massimo 2147483647\n";
const std::string zero = "sommatoria da 2 a 10  0.000000\n";
const std::string nineTenths = "sommatoria da 2 a 10  -0.900000\n";

struct Call {
    const char *name;
    std::vector<std::string> args;
    std::string out;
    friend void PrintTo(const Call &c, std::ostream *os)
    {
        *os << c.name;
    }
};

class TallixTest : public testing::TestWithParam<Call>
{
};

TEST_P(TallixTest, PrintsWhatItsArgumentsCallFor)
{
    const RunResult r = runProgram(TALLIX_PATH, GetParam().args);
    EXPECT_EQ(r.out, GetParam().out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sums, TallixTest,
    testing::Values(
        Call{"TwoToTen", {"2", "10"}, nineTenths},
        Call{"TwoToTwo", {"2", "2"}, "sommatoria da 2 a 10  -0.500000\n"},
        Call{"FiveToFive", {"5", "5"}, "sommatoria da 2 a 10  -0.050000\n"},
        Call{"TwoToHundred", {"2", "100"}, "sommatoria da 2 a 10  -0.990000\n"},
        Call{"TwoToThousand", {"2", "1000"}, "sommatoria da 2 a 10  -0.999000\n"},
        // Single precision: from k = 5794 on no term changes the sum.
        Call{"TwoToTenThousand", {"2", "10000"}, "sommatoria da 2 a 10  -0.999853\n"},
        Call{"TwoToLargestInt", {"2", "2147483647"}, "sommatoria da 2 a 10  -0.999853\n"},
        Call{"LargestIntAlone", {"2147483647", "2147483647"}, "sommatoria da 2 a 10  -0.000000\n"},
        Call{"WrongOrder", {"3", "2"}, zero},
        Call{"ExtraArgumentsIgnored", {"2", "10", "junk"}, nineTenths}),
    [](const testing::TestParamInfo<Call> &c) { return c.param.name; });

INSTANTIATE_TEST_SUITE_P(Refusals, TallixTest,
                         testing::Values(Call{"NoArguments", {}, tooFew},
                                         Call{"OneArgument", {"2"}, tooFew},
                                         Call{"LowerBoundOne", {"1", "5"}, notAbove1 + zero},
                                         Call{"UpperBoundOne", {"5", "1"}, notAbove1 + zero},
                                         Call{"NegativeBound", {"-4", "10"}, notAbove1 + zero},
                                         // Below 2 and in the wrong order: still refused.
                                         Call{"UpperBoundZero", {"5", "0"}, notAbove1 + zero},
                                         Call{"UpperBoundNegative", {"5", "-3"}, notAbove1 + zero},
                                         Call{"NotANumber", {"abc", "10"}, notAbove1 + zero}),
                         [](const testing::TestParamInfo<Call> &c) { return c.param.name; });

INSTANTIATE_TEST_SUITE_P(
    AwkwardArguments, TallixTest,
    testing::Values(
        Call{"LeadingWhiteSpaceAndPlus", {" \t\n 2", "+10"}, nineTenths},
        Call{"TrailingLetters", {"2abc", "10.9e3"}, nineTenths},
        Call{"LeadingZeros", {std::string(5000, '0').append(1, '2'), "0010"}, nineTenths},
        Call{"Empty", {"", "10"}, notAbove1 + zero},
        Call{"SignAlone", {"-", "10"}, notAbove1 + zero},
        Call{"TwoSigns", {"+-2", "10"}, notAbove1 + zero},
        Call{"SpaceAfterSign", {"- 2", "10"}, notAbove1 + zero},
        Call{"Hexadecimal", {"0x10", "20"}, notAbove1 + zero},
        Call{"JustAboveTheLargestInt", {"2", "2147483648"}, tooLarge},
        Call{"FarAboveTheLargestInt", {"99999999999999999999999999", "10"}, tooLarge},
        Call{"VeryLongDigitString", {"2", std::string(100000, '9')}, tooLarge},
        Call{"AboveTheLargestIntBeforeTheCheckOfOne", {"0", "2147483648"}, tooLarge},
        Call{"SmallestInt", {"-2147483648", "10"}, notAbove1 + zero},
        Call{"JustBelowTheSmallestInt", {"-2147483649", "10"}, notAbove1 + zero},
        Call{"VeryLongNegative", {std::string("-").append(100000, '9'), "10"}, notAbove1 + zero}),
    [](const testing::TestParamInfo<Call> &c) { return c.param.name; });

// One call for each way out of main: the sum, a bound of 1, too few arguments, a bound too large.
const std::vector<Call> pathsThroughMain{
    Call{"Sum", {"2", "10"}, nineTenths}, Call{"BoundOne", {"1", "5"}, notAbove1 + zero},
    Call{"NoArguments", {}, tooFew}, Call{"TooLarge", {"2", "2147483648"}, tooLarge}};

// Every way standard output can fail, under every buffering and on every path through main: the
// reason is that of the write that failed, even where the C library has already dropped what it
// could not write.
class TallixWriteFailure
    : public InAFolder,
      public testing::WithParamInterface<std::tuple<Buffering, StdoutFailure, Call>>
{
};

TEST_P(TallixWriteFailure, IsReportedWithItsReason)
{
    const auto &[buffering, failure, call] = GetParam();
    if (underEmulator() && *buffering.stdbuf != '\0')
        GTEST_SKIP() << "stdbuf preloads a host library, which the emulated program never loads";
    RunOptions options = failure.options;
    options.workdir = folder;
    options.stdbuf = buffering.stdbuf;
    const RunResult r = runProgram(TALLIX_PATH, call.args, options);
    EXPECT_EQ(r.status, failure.status);
    const std::string reason = failure.reason;
    EXPECT_EQ(r.err, reason.empty()
                         ? ""
                         : "tallix: errore di scrittura sullo standard output: " + reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(Fates, TallixWriteFailure,
                         testing::Combine(testing::ValuesIn(bufferings()),
                                          testing::ValuesIn(stdoutFailures()),
                                          testing::ValuesIn(pathsThroughMain)),
                         [](const auto &c) {
                             return std::string(std::get<2>(c.param).name) +
                                    std::get<1>(c.param).name + std::get<0>(c.param).name;
                         });

// The system calls on standard output failing, on every path through main: the closing, after the
// whole output was written, as some file systems (NFS, a disk quota) fail it, and a write that
// fails with EPERM. The failure is told once, with its reason, and the file holds what was written.
class TallixStdoutFault : public InAFolder,
                          public testing::WithParamInterface<std::tuple<StdoutFailure, Call>>
{
};

TEST_P(TallixStdoutFault, IsReportedOnceWithItsReason)
{
    SKIP_UNLESS_FAULTS_CAN_BE_MADE();
    const auto &[failure, call] = GetParam();
    RunOptions options = failure.options;
    options.workdir = folder;
    const RunResult r = runProgram(TALLIX_PATH, call.args, options);
    EXPECT_EQ(r.status, failure.status);
    EXPECT_EQ(r.err, "tallix: errore di scrittura sullo standard output: " +
                         std::string(failure.reason) + "\n");
    if (options.stdoutFile == "out.txt") {
        EXPECT_EQ(readFile(folder / "out.txt"), failure.written ? call.out : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, TallixStdoutFault,
                         testing::Combine(testing::ValuesIn(stdoutFaults()),
                                          testing::ValuesIn(pathsThroughMain)),
                         [](const auto &c) {
                             return std::string(std::get<1>(c.param).name) +
                                    std::get<0>(c.param).name;
                         });

} // namespace

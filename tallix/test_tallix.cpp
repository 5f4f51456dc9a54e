// tallix run as a process: its messages, its result line and its reading of awkward arguments.
#include "run_program.hpp"
#include "stdout_tests.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Runs tallix as a child process and compares its exact output, standard error and exit status
// with tables of calls. TallixTest covers sums, refused bounds and oddly written numbers. The same
// strings then fill pathsThroughMain, which the WriteFailure and StdoutFault suites combine with
// the tables of output failures.
const std::string tooFew = "Devi dare k1 e k2\n";
// Rows that expect this line expect `zero` after it: the run goes on to print an empty sum. The
// other two messages are the whole output.
const std::string notAbove1 = "k1 e k2 devono essere maggiori di 1\n";
const std::string tooLarge = "k1 e k2 devono essere al massimo 2147483647\n";
const std::string zero = "sommatoria da 2 a 10  0.000000\n";
// The terms -1/(k(k-1)) telescope to -(1/(k1-1) - 1/k2), here -(1 - 1/10) = -0.9.
const std::string nineTenths = "sommatoria da 2 a 10  -0.900000\n";

class TallixTest : public testing::TestWithParam<Call>
{
};

TEST_P(TallixTest, PrintsWhatItsArgumentsCallFor)
{
    const RunResult r = runProgram(TALLIX_PATH, GetParam().args);
    EXPECT_EQ(r.out, GetParam().out);
    // A child that fails before exec says why on this stream. Refusals belong on standard output,
    // with status 0.
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// A float between 0.5 and 1 moves in steps of 2^-24, so a term under 2^-25 is rounded away: 10000
// gives -0.999853, not -0.9999. LargestIntAlone is about -2.2e-19, which prints as zero but keeps
// its minus sign, unlike the empty sum of WrongOrder.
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
    testing::PrintToStringParamName());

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
                         testing::PrintToStringParamName());

// Digits count up to the first other character, after optional white space and one sign: "10.9e3"
// is 10, "0x10" is 0. Size is judged by value, not length, so 5000 zeros before a 2 still give 2.
// Wrapping -2147483649 to an int would give 2147483647 and lose the refusal.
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
    testing::PrintToStringParamName());

// One call for each way out of main: the sum, a bound of 1, too few arguments, a bound too large.
const std::vector<Call> pathsThroughMain{
    Call{"Sum", {"2", "10"}, nineTenths}, Call{"BoundOne", {"1", "5"}, notAbove1 + zero},
    Call{"NoArguments", {}, tooFew}, Call{"TooLarge", {"2", "2147483648"}, tooLarge}};

// The tests of its standard output failing, on every path through main.
const Program tallix{TALLIX_PATH};

// Makes 4 calls x 5 failures x 3 bufferings = 60 tests. Each runs after a chdir to its own folder,
// so TALLIX_PATH must be absolute. The shortest output, `tooFew`, has 18 bytes, just over
// FileSizeLimit's 16.
INSTANTIATE_TEST_SUITE_P(Fates, WriteFailure,
                         testing::Combine(testing::Values(tallix),
                                          testing::ValuesIn(pathsThroughMain),
                                          testing::ValuesIn(stdoutFailures()),
                                          testing::ValuesIn(bufferings())),
                         NamesJoined());

// No buffering is combined here, so this makes 4 x 4 = 16 tests.
INSTANTIATE_TEST_SUITE_P(Faults, StdoutFault,
                         testing::Combine(testing::Values(tallix),
                                          testing::ValuesIn(pathsThroughMain),
                                          testing::ValuesIn(stdoutFaults())),
                         NamesJoined());

} // namespace

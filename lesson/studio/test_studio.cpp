// studio's commands against what they must print, and the experiments that switch a cause off.
#include "expected_stdout.hpp"
#include "fixtures.hpp"
#include "run_program.hpp"
#include "stdout_tests.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

// The study's figures are drelvo's only if its scheme is drelvo's: in float at drelvo's step it
// prints drelvo's table, byte for byte.
TEST(Studio, InFloatAtDrelvosStepPrintsDrelvosTable)
{
    // The recorded output must begin with its header before anything is compared. ASSERT rather
    // than EXPECT ends the test here, so that a bad recording shows as one failure at its cause
    // and not as a mismatch of the whole table.
    ASSERT_TRUE(drelvoStdout.starts_with(drelvoHeader));
    // The step goes in as text, as a user would type it, so this run also covers studio's parsing
    // of 0.01 and its conversion to float. A step that reached float with another last bit could
    // change the printed digits further down the table.
    const RunResult r = runProgram(STUDIO_PATH, {"traiettoria", "float", "0.01"});
    EXPECT_EQ(r.status, 0);
    // Equality of the whole text, with no tolerance: the number of rows, the spacing and each
    // printed digit have to agree. Numbers that are merely close would not show that the two
    // schemes round at the same places.
    EXPECT_EQ(r.out, drelvoTable);
}

// Each row of a table whose first column is a step: the step, and the rest of the row.
struct Row {
    // Signed and 64 bits wide to match the %lld that fills it. The tests take it modulo 2000,
    // divide it by 100 and compare it with step counts near two million.
    long long passo;
    // Keeps the separators that followed the step, so it begins with spaces. That does no harm to
    // its readers here, since %lf skips leading white space.
    std::string resto;
};
// Splits a table into rows and drops each line that does not begin with an integer, so headers
// starting with # vanish and a test that cares about one must check it on the raw output. Use it
// only where the first column is a whole number: a trajectory row such as " 0.100000  9.951240"
// would be read as step 0 followed by ".100000", without any error.
std::vector<Row> rowsOf(const std::string &table)
{
    std::vector<Row> rows;
    for (const std::string &line : linesOf(table)) {
        long long passo = 0;
        // Filled by %n with the number of characters read so far, leading white space included.
        // For "83  0.830000  +0.118534" it is 2, so the rest starts at the two spaces before
        // 0.830000.
        int letti = 0;
        // %n does not count as a conversion in sscanf's result, so one is the full success. A
        // header gives 0 and an empty line gives EOF, and both are passed over; letti is used only
        // after a match, when it has been set.
        if (std::sscanf(line.c_str(), "%lld%n", &passo, &letti) == 1)
            rows.push_back({passo, line.substr(static_cast<std::size_t>(letti))});
    }
    return rows;
}

// The time column is drelvo's: each t, printed as drelvo prints it, is drelvo's time of that row,
// and the delay beside it is the exact hundredth less t, in millionths of a second (t printed to
// 1e-9 s leaves 1e-3 of them unknown).
TEST(Studio, TimeColumnIsDrelvosWithItsDelay)
{
    const RunResult r = runProgram(STUDIO_PATH, {"tempo"});
    EXPECT_EQ(r.status, 0);
    // Checked on the raw output because rowsOf discards this line: a changed or missing header
    // would otherwise go unnoticed by the comparisons below.
    EXPECT_TRUE(r.out.starts_with("# passo  t  ritardo_1e-6_s\n"));
    // The times are kept as text and not as numbers, because the claim is about what drelvo
    // prints. Each is the start of a row up to the first double space, so " 0.100000  9.951240
    // -0.975198" would give " 0.100000", with its leading space.
    std::vector<std::string> drelvosTimes;
    for (const std::string &row : linesOf(drelvoTable))
        drelvosTimes.push_back(row.substr(0, row.find("  ", 1)));
    std::vector<std::string> times;
    // The largest disagreement over all rows, so that one check after the loop covers the whole
    // table instead of one per row.
    double worst = 0.0;
    for (const Row &row : rowsOf(r.out)) {
        // Starting at -1 makes an unreadable row show itself: a t left unset is formatted as "
        // -1.000000", which is no time of a fall that starts at 0, and the comparison of the lists
        // fails.
        double t = -1.0;
        double ritardo = -1.0;
        std::sscanf(row.resto.c_str(), "%lf %lf", &t, &ritardo);
        char asDrelvo[32];
        // Brings t, which tempo prints to nine decimals, back to the six of %f, with the single
        // leading space that drelvosTimes keeps. Without that space no entry would be equal.
        std::snprintf(asDrelvo, sizeof asDrelvo, " %f", t);
        times.emplace_back(asDrelvo);
        // The step is divided by 100, not multiplied by 0.01, which double cannot hold exactly:
        // the quotient is the double nearest to the decimal hundredth. For row 84 it is 0.84, and
        // since %f shows that row's t as 0.839999, t lies below 0.8399995 and its delay must be
        // more than 0.5 millionths of a second.
        const double hundredth = static_cast<double>(row.passo) / 100.0;
        worst = std::max(worst, std::fabs(ritardo - (1e6 * (hundredth - t))));
    }
    // Comparing the two lists whole also catches a missing, extra or shifted row, which a
    // comparison inside the loop would have to look for separately.
    EXPECT_EQ(times, drelvosTimes);
    // Rounding t to 1e-9 s moves it by at most 0.5e-9 s, which is 0.5e-3 in the column's unit. The
    // remaining 0.1e-3 is room for the rounding of the printed delay and of this arithmetic.
    EXPECT_LT(worst, 0.6e-3);
}

// The roundings' table marks the step that ends the stalled start, which fermo counts: at a small
// step, the one row between its rows every 2 ms, and the step that lands.
TEST(Studio, RoundingsMarkTheEndOfTheStall)
{
    // The length of the stall is taken from studio itself and not written here, so that the two
    // commands are held to each other. At this step it is 48740, the figure that
    // StallInFloatAtAMicrosecond pins further down.
    const RunResult stall = runProgram(STUDIO_PATH, {"fermo", "float", "1e-6"});
    long long stalled = 0;
    // The literal text in the format has to match the start of fermo's line for the number to be
    // read. If the wording changes, stalled stays 0, the expected row becomes 1, and the
    // comparison of offTheGrid fails.
    std::sscanf(stall.out.c_str(), "float, dt = 1e-06: la quota resta 10 m per %lld", &stalled);
    const RunResult r = runProgram(STUDIO_PATH, {"arrotondamenti", "1e-6"});
    EXPECT_EQ(r.status, 0);
    std::vector<long long> offTheGrid;
    for (const Row &row : rowsOf(r.out)) {
        // At 1e-6 s a row every 2 ms is a row every 2000 steps, so multiples of 2000 are the
        // regular rows, step 0 among them. The marked ones stand out by their remainder: 48741
        // leaves 741 and 1922560 leaves 560. With another step this divisor has to change too.
        if (row.passo % 2000 != 0)
            offTheGrid.push_back(row.passo);
    }
    // 1922560: the step that lands, as drelvo's scheme runs at 1e-6.
    EXPECT_EQ(offTheGrid, (std::vector<long long>{stalled + 1, 1922560}));
    // The row after the stall's last step, 48740 + 1. The newline in front makes the match begin
    // at a line's start, so that 48741 cannot be the tail of a longer number.
    EXPECT_NE(r.out.find("\n48741  0.048741  +11.6287  +0.0741\n"), std::string::npos);
    EXPECT_TRUE(r.out.ends_with("\n1922560  1.922560  +10.2134  +34.5552\n"));
}

// The notch in drelvo's deviation at t = 0.84 is the printed time's: from row 84 %f prints t
// 1e-6 s early. Taken at the printed time the height's deviation drops by about 0.006 mm there,
// a second difference of that size at rows 83 and 84; taken at n*dt it has none larger than the
// float height's own spacing, 2^-20 m = 0.00095 mm.
TEST(Studio, ComparisonLosesTheNotchAtNTimesDt)
{
    const RunResult r = runProgram(STUDIO_PATH, {"confronto", "float", "0.01"});
    EXPECT_EQ(r.status, 0);
    // Three rows around the notch, pinned as text. On row 84 the two deviations differ by 0.121262
    // - 0.115587 = 0.005675 mm, which is the height fallen in the missing 1e-6 s at about 5.7 m/s;
    // on row 83, where the printed time is exact, they are only 0.0001 mm apart.
    EXPECT_NE(r.out.find("\n83  0.830000  +0.118534  +0.118427\n"
                         "84  0.839999  +0.115587  +0.121262\n"
                         "85  0.849999  +0.118573  +0.124277\n"),
              std::string::npos);
    // Filled side by side, one entry per row. The table starts at step 0 and has a row for each
    // step, so an index into either vector is also the step number, which lets the notch be named
    // as 83 and 84 below.
    std::vector<double> atPrintedTime;
    std::vector<double> atNDt;
    for (const Row &row : rowsOf(r.out)) {
        double t = 0.0;
        double a = 0.0;
        double b = 0.0;
        std::sscanf(row.resto.c_str(), "%lf %lf %lf", &t, &a, &b);
        atPrintedTime.push_back(a);
        atNDt.push_back(b);
    }
    // Steps 0 to 193, the last at 1.93 s, the first hundredth after the landing near 1.9226 s. It
    // is an ASSERT because the indices below mean step numbers only if no row is missing.
    ASSERT_EQ(atPrintedTime.size(), 194U);
    std::vector<std::size_t> notched;
    double largestAtNDt = 0.0;
    // A second difference needs a neighbour on both sides, so the first and last rows are left
    // out. The bound is written i + 1 < size because size() - 1 would wrap round to a huge number
    // for an empty vector.
    for (std::size_t i = 1; i + 1 < atNDt.size(); ++i) {
        // The second difference removes the steady growth of the deviation and leaves sudden
        // jumps. At row 84 it is 0.118573 - 2 · 0.115587 + 0.118534 = 0.005933, above the
        // threshold. The drop lasts, as later times stay early, so it shows twice: downwards at
        // row 83, before it, and upwards at row 84, after it.
        if (std::fabs(atPrintedTime[i + 1] - (2 * atPrintedTime[i]) + atPrintedTime[i - 1]) > 0.005)
            notched.push_back(i);
        // The same measure on the other column, kept as a maximum because here no row may stand
        // out. At row 84 it is 0.124277 - 2 · 0.121262 + 0.118427 = 0.00018 mm, about a thirtieth
        // of the notch.
        largestAtNDt =
            std::max(largestAtNDt, std::fabs(atNDt[i + 1] - (2 * atNDt[i]) + atNDt[i - 1]));
    }
    // The exact list, not just its length: it requires a jump at these two rows and none anywhere
    // else in the fall, so a second notch would fail the test as well.
    EXPECT_EQ(notched, (std::vector<std::size_t>{83, 84}));
    EXPECT_LT(largestAtNDt, 0.00095);
}

// Stochastic rounding takes away the bias of nearest rounding and leaves its random walk: at
// 1e-5 s float lies 0.276 mm from double, while over 20 seeds the stochastic runs' mean is within
// their spread of 0, and that spread is well below float's bias.
TEST(Studio, StochasticRoundingLeavesNoBias)
{
    // The arguments are the step, the duration and the number of seeds, which run from 1 when
    // --seme is not given. The seeds are fixed, so the draws repeat from run to run and the bounds
    // below cannot fail by chance now and then.
    const RunResult r = runProgram(STUDIO_PATH, {"casuale", "1e-5", "1.92", "20"});
    EXPECT_EQ(r.status, 0);
    double nearest = 0.0;
    double media = 0.0;
    double rms = 0.0;
    // The search for "float: " skips the first line, which names the step and the time. All three
    // numbers have to be read, hence the ASSERT: left at 0 they would make the bounds below
    // compare nothing. The substring is a temporary, but it lives until sscanf has returned.
    ASSERT_EQ(std::sscanf(r.out.substr(r.out.find("float: ")).c_str(),
                          "float: %lf mm\nstocastico, semi da 1 a 20: media %lf mm, rms %lf",
                          &nearest, &media, &rms),
              3);
    // For 20 independent runs without bias the mean strays from 0 by about rms/√20, or 0.22 rms,
    // so half the rms allows a little over twice that. The run gives 0.0197 mm against 0.1068 / 2
    // = 0.0534 mm.
    EXPECT_LT(std::fabs(media), rms / 2);
    // Taken without fabs, so the bias must be positive as well as large: 0.2759 mm against 2 ·
    // 0.1068 = 0.2136 mm. Both bounds are relative to the spread, and so neither depends on its
    // exact size.
    EXPECT_GT(nearest, 2 * rms);
}

// Where a table ends: the row that reaches the ground, exactly at 0 and just past it, is its last
// one, in each of the fall's commands that print rows. At 0.000652082148 s the roundings' landing
// row is off their grid of every third step.
struct Landing {
    // Becomes the end of the test's name, through PrintTo below and PrintToStringParamName at the
    // instantiation. GoogleTest accepts only letters, digits and underscores there, and the names
    // have to differ within the suite.
    const char *name;
    std::vector<std::string> args;
    std::string lastRows; // the last two
    friend void PrintTo(const Landing &l, std::ostream *os)
    {
        *os << l.name;
    }
};

// Empty because it only carries the parameter's type; being a type of its own, it also keeps these
// cases apart from those of StudioPrints.
class StudioLands : public testing::TestWithParam<Landing>
{
};

TEST_P(StudioLands, OnItsLastRow)
{
    const RunResult r = runProgram(STUDIO_PATH, GetParam().args);
    EXPECT_EQ(r.status, 0);
    // The newline in front makes the first of the two rows match from its beginning, and ends_with
    // makes the second the very last text printed. One row too many, one too few or any closing
    // line would fail. The text after << is only shown on failure.
    EXPECT_TRUE(r.out.ends_with("\n" + GetParam().lastRows)) << r.out.substr(r.out.size() - 200);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StudioLands,
    testing::Values(
        Landing{"TrajectoryOnTheGround",
                {"traiettoria", "float", "0.0640776604"},
                " 1.858252  0.443829  -6.919969\n 1.922329  0.000000  -6.932881\n"},
        Landing{"TrajectoryJustPastTheGround",
                {"traiettoria", "float", "0.06407766417"},
                " 1.858252  0.443828  -6.919969\n 1.922329  -0.000001  -6.932881\n"},
        Landing{"ComparisonOnTheGround",
                {"confronto", "float", "0.0640776604"},
                "29  1.858252  +13.279176  +13.280234\n30  1.922329  +13.495542  +13.501183\n"},
        Landing{"ComparisonJustPastTheGround",
                {"confronto", "float", "0.06407766417"},
                "29  1.858252  +13.277895  +13.280448\n30  1.922329  +13.494231  +13.501422\n"},
        Landing{"RoundingsOnTheGround",
                {"arrotondamenti", "0.0640776604"},
                "29  1.858252  -0.0006  +0.0002\n30  1.922330  -0.0006  +0.0001\n"},
        Landing{"RoundingsJustPastTheGround",
                {"arrotondamenti", "0.06407766417"},
                "29  1.858252  -0.0004  +0.0005\n30  1.922330  -0.0004  +0.0005\n"},
        Landing{"RoundingsOnTheGroundOffTheirGrid",
                {"arrotondamenti", "0.000652082148"},
                "2943  1.919078  -0.0129  +0.0109\n2945  1.920382  -0.0129  +0.0109\n"},
        Landing{"RoundingsJustPastTheGroundOffTheirGrid",
                {"arrotondamenti", "0.0006520821772"},
                "2943  1.919078  -0.0131  +0.0116\n2945  1.920382  -0.0131  +0.0115\n"}),
    testing::PrintToStringParamName());

// Parameterised by Call, of which the test below uses the arguments and the expected output.
// Landing serves where only the end of a long table matters, Call where the whole output is short
// enough to be written out.
class StudioPrints : public testing::TestWithParam<Call>
{
};

// One body for all the commands: a new case needs only a Call in the list below. The three checks
// are EXPECTs, so that a failing command shows its status, its message and its output together.
TEST_P(StudioPrints, AllOfIt)
{
    const RunResult r = runProgram(STUDIO_PATH, GetParam().args);
    EXPECT_EQ(r.status, 0);
    // A successful command must leave standard error empty. Without this check a stray warning
    // would pass, since standard output and the status would still be right.
    EXPECT_EQ(r.err, "");
    // Compared byte for byte, so the expected texts also fix signs such as -0.000000, the spaces
    // and the final newline. In the raw strings the first row must follow the opening parenthesis
    // directly, as a line break there would count as output.
    EXPECT_EQ(r.out, GetParam().out);
}

// Each command in the order of the usage.
INSTANTIATE_TEST_SUITE_P(
    Commands, StudioPrints,
    testing::Values(
        Call{"TrajectoryInDoubleAtATenth",
             {"traiettoria", "double", "0.1"},
             R"( 0.000000  10.000000  0.000000
 0.100000  9.951240  -0.975198
 0.200000  9.806860  -1.912402
 0.300000  9.572289  -2.779019
 0.400000  9.255706  -3.552638
 0.500000  8.866962  -4.222253
 0.600000  8.416503  -4.786917
 0.700000  7.914509  -5.252971
 0.800000  7.370308  -5.631048
 0.900000  6.792076  -5.933580
 1.000000  6.186744  -6.173073
 1.100000  5.560036  -6.361081
 1.200000  4.916596  -6.507719
 1.300000  4.260134  -6.621518
 1.400000  3.593584  -6.709493
 1.500000  2.919244  -6.777303
 1.600000  2.238906  -6.829452
 1.700000  1.553959  -6.869487
 1.800000  0.865476  -6.900181
 1.900000  0.174282  -6.923691
 2.000000  -0.518986  -6.941683
)"},
        Call{"TrajectoryMixedAtATenth",
             {"traiettoria", "misto", "0.1"},
             R"( 0.000000  10.000000  0.000000
 0.100000  9.951240  -0.975198
 0.200000  9.806860  -1.912403
 0.300000  9.572289  -2.779019
 0.400000  9.255706  -3.552638
 0.500000  8.866962  -4.222253
 0.600000  8.416503  -4.786917
 0.700000  7.914509  -5.252971
 0.800000  7.370308  -5.631048
 0.900000  6.792076  -5.933580
 1.000000  6.186744  -6.173073
 1.100000  5.560036  -6.361081
 1.200000  4.916596  -6.507719
 1.300000  4.260134  -6.621518
 1.400000  3.593584  -6.709493
 1.500000  2.919244  -6.777303
 1.600000  2.238906  -6.829452
 1.700000  1.553959  -6.869487
 1.800000  0.865476  -6.900182
 1.900000  0.174282  -6.923691
 2.000000  -0.518987  -6.941683
)"},
        Call{"TrajectoryCompensatedAtATenth",
             {"traiettoria", "compensato", "0.1"},
             R"( 0.000000  10.000000  0.000000
 0.100000  9.951241  -0.975198
 0.200000  9.806860  -1.912403
 0.300000  9.572289  -2.779019
 0.400000  9.255706  -3.552638
 0.500000  8.866961  -4.222253
 0.600000  8.416503  -4.786917
 0.700000  7.914509  -5.252971
 0.800000  7.370308  -5.631048
 0.900000  6.792076  -5.933580
 1.000000  6.186744  -6.173073
 1.100000  5.560036  -6.361082
 1.200000  4.916596  -6.507719
 1.300000  4.260134  -6.621518
 1.400000  3.593584  -6.709493
 1.500000  2.919244  -6.777303
 1.600000  2.238906  -6.829452
 1.700000  1.553959  -6.869487
 1.800000  0.865476  -6.900182
 1.900000  0.174282  -6.923691
 2.000000  -0.518987  -6.941683
)"},
        // Sent up at the first step, down at the second, up again at the third, and still on
        // the ground within 10 s: not refused.
        Call{"TrajectoryThatRisesAndLands",
             {"traiettoria", "float", "1.5735"},
             R"( 0.000000  10.000000  0.000000
 1.573500  12.586430  3.287486
 3.147000  11.648023  -4.480249
 4.720500  9.787457  2.115374
 6.294000  8.239109  -4.083404
 7.867500  2.455753  -3.267541
 9.441000  -12.793009  -16.114424
)"},
        // Without drag the scheme is exact for constant acceleration: y = 10 - g*t^2/2 at every
        // row. The drag switched off is told first.
        Call{"TrajectoryWithoutDrag",
             {"--senza-attrito", "traiettoria", "double", "0.25"},
             R"(# senza attrito
 0.000000  10.000000  0.000000
 0.250000  9.693750  -2.450000
 0.500000  8.775000  -4.900000
 0.750000  7.243750  -7.350000
 1.000000  5.100000  -9.800000
 1.250000  2.343750  -12.250000
 1.500000  -1.025000  -14.700000
)"},
        Call{"ComparisonAtATenth",
             {"confronto", "float", "0.1"},
             R"(# passo  t  scarto_quota_a_t_mm  scarto_quota_a_n_dt_mm
0  0.000000  +0.000000  +0.000000
1  0.100000  +0.081305  +0.081306
2  0.200000  +0.352158  +0.352163
3  0.300000  +0.903062  +0.903075
4  0.400000  +1.860264  +1.860286
5  0.500000  +3.313580  +3.313611
6  0.600000  +5.275885  +5.275928
7  0.700000  +7.678770  +7.678825
8  0.800000  +10.394864  +10.394931
9  0.900000  +13.274201  +13.274281
10  1.000000  +16.172919  +16.173011
11  1.100000  +18.973300  +18.973404
12  1.200000  +21.589491  +21.589608
13  1.300000  +23.968077  +23.968205
14  1.400000  +26.083240  +26.083380
15  1.500000  +27.930614  +27.930765
16  1.600000  +29.520029  +29.520192
17  1.700000  +30.870323  +30.870497
18  1.800000  +32.005660  +32.005845
19  1.900000  +32.951777  +32.951973
20  2.000000  +33.734162  +33.734369
)"},
        Call{
            "DeviationInFloat",
            {"scarto", "float", "0.01", "1.92"},
            R"(float, dt = 0.01, 192 passi fino a t = 1.92 s: quota 0.326112 mm, velocità 0.070573 mm/s
)"},
        Call{
            "DeviationInDouble",
            {"scarto", "double", "0.01", "1.92"},
            R"(double, dt = 0.01, 192 passi fino a t = 1.92 s: quota 0.323648 mm, velocità 0.069977 mm/s
)"},
        Call{
            "DeviationOfOneStep",
            {"scarto", "double", "0.01", "0.01"},
            R"(double, dt = 0.01, 1 passo fino a t = 0.01 s: quota 0.000008 mm, velocità -0.001600 mm/s
)"},
        // DURATA/DT = 3.33 steps: the three that reach nearest, at the time they span.
        Call{
            "DeviationAtTheNearestStep",
            {"scarto", "float", "0.3", "1"},
            R"(float, dt = 0.3, 3 passi fino a t = 0.9 s: quota 113.603813 mm, velocità 229.071522 mm/s
)"},
        // 9 · 0.0123455 = 0.1111095 lies half-way between two printed times: each run names n·dt
        // with dt as its arithmetic holds it, above the decimal step in float, below it in double.
        Call{
            "DeviationAtTheTimeFloatHolds",
            {"scarto", "float", "0.0123455", "0.111"},
            R"(float, dt = 0.0123455, 9 passi fino a t = 0.11111 s: quota 0.001311 mm, velocità -0.022456 mm/s
)"},
        // The stall's end named at the same time as the deviation after as many steps: 401 steps of
        // 1.1015e-05 in float span 0.00441702 s, where the decimal step gives 0.00441701.
        Call{
            "StallEndsAtTheTimeFloatHolds",
            {"fermo", "float", "1.1015e-05"},
            "float, dt = 1.1015e-05: la quota resta 10 m per 401 passi, fino a t = 0.00441702 s\n"},
        Call{
            "DeviationAtTheTimeDoubleHolds",
            {"scarto", "double", "0.0123455", "0.111"},
            R"(double, dt = 0.0123455, 9 passi fino a t = 0.111109 s: quota 0.001586 mm, velocità -0.022444 mm/s
)"},
        Call{
            "DeviationMixed",
            {"scarto", "misto", "1e-4", "1.92"},
            R"(misto, dt = 0.0001, 19200 passi fino a t = 1.92 s: quota -0.000119 mm, velocità -0.000133 mm/s
)"},
        Call{
            "DeviationWithTheHeightInDouble",
            {"scarto", "misto-quota", "1e-4", "1.92"},
            R"(misto-quota, dt = 0.0001, 19200 passi fino a t = 1.92 s: quota -0.001728 mm, velocità 0.000953 mm/s
)"},
        Call{
            "DeviationWithTheVelocityInDouble",
            {"scarto", "misto-velocita", "1e-4", "1.92"},
            R"(misto-velocita, dt = 0.0001, 19200 passi fino a t = 1.92 s: quota -0.006677 mm, velocità -0.000133 mm/s
)"},
        Call{
            "DeviationCompensated",
            {"scarto", "compensato", "1e-4", "1.92"},
            R"(compensato, dt = 0.0001, 19200 passi fino a t = 1.92 s: quota -0.000122 mm, velocità 0.000000 mm/s
)"},
        Call{
            "DeviationCompensatedInDouble",
            {"scarto", "compensato-double", "1e-4", "1.92"},
            R"(compensato-double, dt = 0.0001, 19200 passi fino a t = 1.92 s: quota 0.000032 mm, velocità 0.000007 mm/s
)"},
        Call{
            "DeviationWithTheFloatConstants",
            {"scarto", "costanti-float", "1e-4", "1.92"},
            R"(costanti-float, dt = 0.0001, 19200 passi fino a t = 1.92 s: quota -0.000222 mm, velocità -0.000187 mm/s
)"},
        // Over 10^8 steps double's own rounding shows, which compensated sums would take away.
        Call{
            "DeviationWithTheFloatConstantsAtTheLeastStep",
            {"scarto", "costanti-float", "1e-7", "10"},
            R"(costanti-float, dt = 1e-07, 100000000 passi fino a t = 10 s: quota -0.001912 mm, velocità -0.000197 mm/s
)"},
        Call{
            "DeviationStochastic",
            {"scarto", "stocastico", "1e-4", "1.92"},
            R"(stocastico (seme 1), dt = 0.0001, 19200 passi fino a t = 1.92 s: quota -0.034301 mm, velocità -0.008583 mm/s
)"},
        Call{
            "DeviationStochasticWithAnotherSeed",
            {"--seme", "2", "scarto", "stocastico", "1e-4", "1.92"},
            R"(stocastico (seme 2), dt = 0.0001, 19200 passi fino a t = 1.92 s: quota 0.049138 mm, velocità -0.007630 mm/s
)"},
        // Without drag, in double, the step-size error is gone: the deviation is rounding alone,
        // too small for its digits, and a zero has no sign.
        Call{
            "DeviationWithoutDrag",
            {"--senza-attrito", "scarto", "double", "0.01", "1.92"},
            R"(double senza attrito, dt = 0.01, 192 passi fino a t = 1.92 s: quota 0.000000 mm, velocità 0.000000 mm/s
)"},
        Call{"StallInFloat",
             {"fermo", "float", "1e-5"},
             R"(float, dt = 1e-05: la quota resta 10 m per 487 passi, fino a t = 0.00487 s
)"},
        // 2^-21/(g dt^2) = 1.2 steps: a count of one takes the singular.
        Call{"StallOfOneStep",
             {"fermo", "float", "2e-4"},
             R"(float, dt = 0.0002: la quota resta 10 m per 1 passo, fino a t = 0.0002 s
)"},
        Call{"StallInFloatAtAMicrosecond",
             {"fermo", "float", "1e-6"},
             R"(float, dt = 1e-06: la quota resta 10 m per 48740 passi, fino a t = 0.04874 s
)"},
        Call{
            "StallWithTheVelocityInDouble",
            {"fermo", "misto-velocita", "1e-6"},
            R"(misto-velocita, dt = 1e-06: la quota resta 10 m per 48732 passi, fino a t = 0.048732 s
)"},
        // Without drag and with v in double the stall is 2^-21/(g*dt^2) = 48,657 steps.
        Call{
            "StallWithoutDrag",
            {"--senza-attrito", "fermo", "misto-velocita", "1e-6"},
            R"(misto-velocita senza attrito, dt = 1e-06: la quota resta 10 m per 48657 passi, fino a t = 0.048657 s
)"},
        Call{
            "StallWithoutDragInFloat",
            {"--senza-attrito", "fermo", "float", "1e-6"},
            R"(float senza attrito, dt = 1e-06: la quota resta 10 m per 48640 passi, fino a t = 0.04864 s
)"},
        Call{"NoStallMixed",
             {"fermo", "misto", "1e-6"},
             R"(misto, dt = 1e-06: la quota resta 10 m per 0 passi, fino a t = 0 s
)"},
        Call{"NoStallInDouble",
             {"fermo", "double", "1e-6"},
             R"(double, dt = 1e-06: la quota resta 10 m per 0 passi, fino a t = 0 s
)"},
        Call{"StallCompensated",
             {"fermo", "compensato", "1e-6"},
             R"(compensato, dt = 1e-06: la quota resta 10 m per 311 passi, fino a t = 0.000311 s
)"},
        Call{"RoundingsAtALargeStep",
             {"arrotondamenti", "0.05"},
             R"(# passo  t_s  arrotondamenti_quota_mm  arrotondamenti_velocita_mm/s
0  0.000000  +0.0000  +0.0000
1  0.050000  +0.0003  +0.0000
2  0.100000  +0.0007  +0.0000
3  0.150000  +0.0011  +0.0000
4  0.200000  +0.0010  +0.0001
5  0.250000  +0.0008  +0.0001
6  0.300000  +0.0007  +0.0001
7  0.350000  +0.0008  +0.0002
8  0.400000  +0.0012  +0.0001
9  0.450000  +0.0008  +0.0002
10  0.500000  +0.0011  +0.0003
11  0.550000  +0.0010  +0.0004
12  0.600000  +0.0011  +0.0005
13  0.650000  +0.0010  +0.0004
14  0.700000  +0.0012  +0.0007
15  0.750000  +0.0011  +0.0009
16  0.800000  +0.0009  +0.0011
17  0.850000  +0.0008  +0.0011
18  0.900000  +0.0009  +0.0012
19  0.950000  +0.0009  +0.0014
20  1.000000  +0.0009  +0.0015
21  1.050000  +0.0008  +0.0016
22  1.100000  +0.0005  +0.0017
23  1.150000  +0.0005  +0.0016
24  1.200000  +0.0004  +0.0015
25  1.250000  +0.0006  +0.0014
26  1.300000  +0.0007  +0.0012
27  1.350000  +0.0006  +0.0013
28  1.400000  +0.0006  +0.0016
29  1.450000  +0.0007  +0.0015
30  1.500000  +0.0007  +0.0015
31  1.550000  +0.0008  +0.0015
32  1.600000  +0.0008  +0.0015
33  1.650000  +0.0008  +0.0016
34  1.700000  +0.0008  +0.0015
35  1.750000  +0.0008  +0.0014
36  1.800000  +0.0008  +0.0016
37  1.850000  +0.0008  +0.0018
38  1.900000  +0.0008  +0.0018
39  1.950000  +0.0008  +0.0017
)"},
        Call{"RoundingsWithoutDrag",
             {"--senza-attrito", "arrotondamenti", "0.1"},
             R"(# senza attrito
# passo  t_s  arrotondamenti_quota_mm  arrotondamenti_velocita_mm/s
0  0.000000  +0.0000  +0.0000
1  0.100000  +0.0002  +0.0000
2  0.200000  -0.0001  +0.0000
3  0.300000  +0.0000  +0.0000
4  0.400000  -0.0004  +0.0001
5  0.500000  -0.0004  +0.0001
6  0.600000  +0.0001  +0.0001
7  0.700000  +0.0000  +0.0001
8  0.800000  +0.0000  +0.0001
9  0.900000  -0.0002  +0.0006
10  1.000000  +0.0000  +0.0011
11  1.100000  +0.0001  +0.0016
12  1.200000  +0.0001  +0.0021
13  1.300000  +0.0001  +0.0026
14  1.400000  +0.0001  +0.0031
15  1.500000  +0.0001  +0.0036
)"},
        Call{"Convergence",
             {"convergenza", "1.92"},
             R"(# scarti dalla soluzione esatta a t = 1.92 s
# dt  passi  quota_float_mm  velocita_float_mm/s  quota_double_mm  velocita_double_mm/s
0.02  96  1.296e+00  2.832e-01  1.299e+00  2.835e-01
0.01  192  3.261e-01  7.057e-02  3.236e-01  6.998e-02
0.005  384  8.570e-02  1.764e-02  8.078e-02  1.738e-02
0.0025  768  2.341e-02  4.769e-03  2.018e-02  4.331e-03
0.002  960  1.483e-02  3.363e-03  1.291e-02  2.770e-03
0.001  1920  9.258e-03  1.455e-03  3.227e-03  6.917e-04
0.0005  3840  -3.293e-04  -1.406e-03  8.065e-04  1.728e-04
0.0002  9600  -1.882e-02  -1.431e-03  1.290e-04  2.764e-05
0.0001  19200  -7.634e-03  9.535e-04  3.226e-05  6.909e-06
5e-05  38400  -2.158e-03  1.335e-02  8.064e-06  1.727e-06
2e-05  96000  -2.396e-02  -3.052e-02  1.290e-06  2.763e-07
1e-05  192000  2.759e-01  2.379e-01  3.226e-07  6.914e-08
5e-06  384000  -1.752e-01  1.287e+00  8.043e-08  1.728e-08
2e-06  960000  2.458e+00  3.572e+00  1.289e-08  2.923e-09
1e-06  1920000  1.504e+01  2.120e+01  3.042e-09  8.358e-10
)"},
        Call{"ConvergenceOverTheLargestStep",
             {"convergenza", "0.02"},
             R"(# scarti dalla soluzione esatta a t = 0.02 s
# dt  passi  quota_float_mm  velocita_float_mm/s  quota_double_mm  velocita_double_mm/s
0.02  1  -5.686e-05  -1.277e-02  1.281e-04  -1.279e-02
0.01  2  -5.686e-05  -3.193e-03  3.205e-05  -3.190e-03
0.005  4  8.968e-04  -7.939e-04  8.015e-06  -7.963e-04
0.0025  8  -5.686e-05  -2.128e-04  2.004e-06  -1.990e-04
0.002  10  -5.659e-05  -1.246e-04  1.283e-06  -1.273e-04
0.001  20  -5.659e-05  -3.516e-05  3.208e-07  -3.182e-05
0.0005  40  -5.659e-05  -3.516e-05  8.019e-08  -7.954e-06
0.0002  100  8.968e-04  4.000e-05  1.283e-08  -1.273e-06
0.0001  200  1.850e-03  4.000e-05  3.213e-09  -3.181e-07
5e-05  400  -5.687e-05  -4.707e-06  8.082e-10  -7.953e-08
2e-05  1000  1.850e-03  2.510e-05  1.350e-10  -1.273e-08
1e-05  2000  1.850e-03  -4.707e-06  3.197e-11  -3.181e-09
5e-06  4000  8.968e-04  -2.282e-04  -1.066e-11  -7.949e-10
2e-06  10000  1.960e+00  -4.324e-04  2.132e-11  -1.270e-10
1e-06  20000  1.960e+00  3.602e-02  3.730e-11  -3.195e-11
)"},
        // 0.07 s is taken at 0.08 s, the nearest multiple of 0.02 s.
        Call{"ConvergenceAtTheNearestMultiple",
             {"convergenza", "0.07"},
             R"(# scarti dalla soluzione esatta a t = 0.08 s
# dt  passi  quota_float_mm  velocita_float_mm/s  quota_double_mm  velocita_double_mm/s
0.02  4  1.738e-03  -4.714e-02  2.095e-03  -4.716e-02
0.01  8  -1.689e-04  -1.167e-02  5.262e-04  -1.166e-02
0.005  16  7.848e-04  -2.913e-03  1.319e-04  -2.900e-03
0.0025  32  7.848e-04  -8.266e-04  3.302e-05  -7.232e-04
0.002  40  -2.072e-03  -4.745e-04  2.114e-05  -4.626e-04
0.001  80  1.743e-03  -1.169e-04  5.288e-06  -1.155e-04
0.0005  160  -2.072e-03  2.352e-06  1.322e-06  -2.887e-05
0.0002  400  7.846e-04  2.440e-04  2.116e-07  -4.617e-06
0.0001  800  -1.691e-04  3.036e-04  5.292e-08  -1.154e-06
5e-05  1600  7.846e-04  -2.328e-04  1.321e-08  -2.885e-07
2e-05  4000  1.604e-02  5.622e-06  2.110e-09  -4.616e-08
1e-05  8000  1.700e-02  -6.500e-04  4.725e-10  -1.154e-08
5e-06  16000  1.318e-02  -2.259e-03  1.741e-10  -2.889e-09
2e-06  40000  1.529e+00  -1.780e-02  1.776e-12  -4.626e-10
1e-06  80000  1.483e+00  1.357e-01  2.292e-10  -1.097e-10
)"},
        Call{"Remedy",
             {"rimedio", "1.92"},
             R"(# scarti della quota dalla soluzione esatta a t = 1.92 s
# dt  passi  quota_float_mm  quota_misto_mm  quota_compensato_mm  quota_double_mm
0.02  96  1.296e+00  1.299e+00  1.299e+00  1.299e+00
0.01  192  3.261e-01  3.235e-01  3.235e-01  3.236e-01
0.005  384  8.570e-02  8.064e-02  8.062e-02  8.078e-02
0.0025  768  2.341e-02  2.001e-02  2.001e-02  2.018e-02
0.002  960  1.483e-02  1.277e-02  1.277e-02  1.291e-02
0.001  1920  9.258e-03  3.075e-03  3.080e-03  3.227e-03
0.0005  3840  -3.293e-04  6.548e-04  6.526e-04  8.065e-04
0.0002  9600  -1.882e-02  -1.933e-05  -2.411e-05  1.290e-04
0.0001  19200  -7.634e-03  -1.189e-04  -1.219e-04  3.226e-05
5e-05  38400  -2.158e-03  -1.428e-04  -1.419e-04  8.064e-06
2e-05  96000  -2.396e-02  -1.490e-04  -1.496e-04  1.290e-06
1e-05  192000  2.759e-01  -1.503e-04  -1.480e-04  3.226e-07
5e-06  384000  -1.752e-01  -1.501e-04  -1.445e-04  8.043e-08
2e-06  960000  2.458e+00  -1.504e-04  -1.493e-04  1.289e-08
1e-06  1920000  1.504e+01  -1.502e-04  -1.286e-04  3.042e-09
)"},
        Call{"Constant",
             {"costante", "1.92"},
             R"(# C = scarto della quota/dt², in mm/s², a t = 1.92 s
# dt  passi  C_double  C_compensato-double
0.02  96  3246.8  3246.8
0.01  192  3236.5  3236.5
0.005  384  3231.1  3231.1
0.0025  768  3228.4  3228.4
0.002  960  3227.8  3227.8
0.001  1920  3226.7  3226.7
0.0005  3840  3226.1  3226.1
0.0002  9600  3225.8  3225.8
0.0001  19200  3225.7  3225.7
5e-05  38400  3225.6  3225.6
2e-05  96000  3225.3  3225.6
1e-05  192000  3226.4  3225.6
5e-06  384000  3217.3  3225.6
2e-06  960000  3222.7  3225.5
1e-06  1920000  3042.3  3225.2
)"},
        // Without drag the scheme is exact for the constant acceleration: C is double's rounding
        // alone, a zero at the large steps, printed without a minus.
        Call{"ConstantWithoutDrag",
             {"--senza-attrito", "costante", "1.92"},
             R"(# C = scarto della quota/dt², in mm/s², a t = 1.92 s senza attrito
# dt  passi  C_double  C_compensato-double
0.02  96  0.0  0.0
0.01  192  0.0  0.0
0.005  384  0.0  0.0
0.0025  768  0.0  0.0
0.002  960  0.0  0.0
0.001  1920  0.0  0.0
0.0005  3840  0.0  0.0
0.0002  9600  -0.1  0.0
0.0001  19200  -0.2  0.0
5e-05  38400  3.0  0.0
2e-05  96000  -34.7  0.0
1e-05  192000  70.3  0.0
5e-06  384000  -2409.7  0.0
2e-06  960000  11839.4  -0.4
1e-06  1920000  -451747.1  -1.8
)"},
        Call{"Spread",
             {"dispersione", "1.92", "1800", "1840"},
             R"(dt = 1.92/n, n da 1800 a 1840 (dt da 0.00104 a 0.00107 s), quota a t = 1.92 s:
float - double: rms 0.0078 mm, media -0.0001 mm, massimo 0.0175 mm (n = 1837)
misto - double: rms 0.0002 mm, media -0.0002 mm, massimo 0.0002 mm (n = 1813)
passeggiata casuale a n = 1820: rms atteso 0.0081 mm (quota 0.0079, velocità 0.0017)
)"},
        Call{"SpreadOfOneStep",
             {"dispersione", "1.92", "7", "7"},
             R"(dt = 1.92/n, n da 7 a 7 (dt da 0.274 a 0.274 s), quota a t = 1.92 s:
float - double: rms 0.0001 mm, media +0.0001 mm, massimo 0.0001 mm (n = 7)
misto - double: rms 0.0001 mm, media -0.0001 mm, massimo 0.0001 mm (n = 7)
passeggiata casuale a n = 7: rms atteso 0.0005 mm (quota 0.0004, velocità 0.0001)
)"},
        // Steps so close that three digits do not tell them apart.
        Call{"SpreadOverCloseSteps",
             {"dispersione", "1.92", "96000", "96050"},
             R"(dt = 1.92/n, n da 96000 a 96050 (dt da 1.999e-05 a 2e-05 s), quota a t = 1.92 s:
float - double: rms 0.0255 mm, media -0.0253 mm, massimo 0.0333 mm (n = 96029)
misto - double: rms 0.0002 mm, media -0.0002 mm, massimo 0.0002 mm (n = 96002)
passeggiata casuale a n = 96025: rms atteso 0.0586 mm (quota 0.0573, velocità 0.0123)
)"},
        // A step so large that, without drag, the three arithmetics agree: no difference is the
        // largest, and the spread names N1.
        Call{"SpreadOfOneLargeStepWithoutDrag",
             {"--senza-attrito", "dispersione", "10", "1", "1"},
             R"(dt = 10/n, n da 1 a 1 (dt da 10 a 10 s), quota a t = 10 s senza attrito:
float - double: rms 0.0000 mm, media +0.0000 mm, massimo 0.0000 mm (n = 1)
misto - double: rms 0.0000 mm, media +0.0000 mm, massimo 0.0000 mm (n = 1)
passeggiata casuale a n = 1: rms atteso 0.0088 mm (quota 0.0088, velocità 0.0000)
)"},
        // Long after the landing, where the drag has damped the velocity's early errors by many
        // orders of magnitude: the walk's velocity part is the small figure that a recursion
        // backwards over the steps gives, every digit of it.
        Call{"SpreadAtEightSeconds",
             {"dispersione", "8", "1000", "1000"},
             R"(dt = 8/n, n da 1000 a 1000 (dt da 0.008 a 0.008 s), quota a t = 8 s:
float - double: rms 0.0833 mm, media +0.0833 mm, massimo 0.0833 mm (n = 1000)
misto - double: rms 0.0008 mm, media -0.0008 mm, massimo 0.0008 mm (n = 1000)
passeggiata casuale a n = 1000: rms atteso 0.0184 mm (quota 0.0183, velocità 0.0015)
)"},
        Call{"SpreadAtTenSeconds",
             {"dispersione", "10", "100000", "100000"},
             R"(dt = 10/n, n da 100000 a 100000 (dt da 0.0001 a 0.0001 s), quota a t = 10 s:
float - double: rms 66.3363 mm, media +66.3363 mm, massimo 66.3363 mm (n = 100000)
misto - double: rms 0.0008 mm, media -0.0008 mm, massimo 0.0008 mm (n = 100000)
passeggiata casuale a n = 100000: rms atteso 0.2265 mm (quota 0.2260, velocità 0.0150)
)"},
        // The last step brings the float height to exactly 0, whose spacing is the subnormals'.
        Call{"SpreadLandingExactlyOnTheGround",
             {"dispersione", "1.922329812", "30", "30"},
             R"(dt = 1.92233/n, n da 30 a 30 (dt da 0.0641 a 0.0641 s), quota a t = 1.92233 s:
float - double: rms 0.0006 mm, media -0.0006 mm, massimo 0.0006 mm (n = 30)
misto - double: rms 0.0002 mm, media -0.0002 mm, massimo 0.0002 mm (n = 30)
passeggiata casuale a n = 30: rms atteso 0.0010 mm (quota 0.0010, velocità 0.0002)
)"},
        Call{"Stochastic",
             {"casuale", "1e-5", "1.92", "20"},
             R"(dt = 1e-05, 192000 passi fino a t = 1.92 s, quota meno quella in double:
float: +0.2759 mm
stocastico, semi da 1 a 20: media +0.0197 mm, rms 0.1068 mm, massimo 0.2443 mm (seme 13)
)"},
        Call{"StochasticAtAMillisecond",
             {"casuale", "1e-3", "1.92", "20"},
             R"(dt = 0.001, 1920 passi fino a t = 1.92 s, quota meno quella in double:
float: +0.0060 mm
stocastico, semi da 1 a 20: media -0.0013 mm, rms 0.0129 mm, massimo 0.0274 mm (seme 20)
)"},
        // The time of the float and the stochastic runs, as scarto names it for each.
        Call{"StochasticAtTheTimeFloatHolds",
             {"casuale", "0.0123455", "0.111", "3"},
             R"(dt = 0.0123455, 9 passi fino a t = 0.11111 s, quota meno quella in double:
float: -0.0003 mm
stocastico, semi da 1 a 3: media +0.0004 mm, rms 0.0012 mm, massimo 0.0016 mm (seme 3)
)"},
        Call{"StochasticFromAnotherSeedWithoutDrag",
             {"--senza-attrito", "--seme", "7", "casuale", "1e-3", "1.92", "5"},
             R"(dt = 0.001, 1920 passi fino a t = 1.92 s senza attrito, quota meno quella in double:
float: +0.0702 mm
stocastico, semi da 7 a 11: media +0.0007 mm, rms 0.0082 mm, massimo 0.0147 mm (seme 7)
)"},
        // Near the terminal speed the velocity falls below -7 m/s, its acceleration upward: no
        // runaway, which needs the velocity upward.
        Call{
            "StochasticOverTenSecondsNearTheTerminalSpeed",
            {"--seme", "77", "scarto", "stocastico", "0.01", "10"},
            R"(stocastico (seme 77), dt = 0.01, 1000 passi fino a t = 10 s: quota 0.334615 mm, velocità 0.000000 mm/s
)"},
        // At a step of 2^-10 s many sums are exact, and stay as they are, drawn for or not.
        Call{
            "StochasticWhereEverySumIsExact",
            {"scarto", "stocastico", "0x1p-10", "1.92"},
            R"(stocastico (seme 1), dt = 0.000976562, 1966 passi fino a t = 1.91992 s: quota 0.025068 mm, velocità 0.001705 mm/s
)"},
        // A draw that lands on the probability itself rounds down.
        Call{
            "StochasticAtADrawOnTheEdge",
            {"--seme", "1125392", "scarto", "stocastico", "0.001", "10"},
            R"(stocastico (seme 1125392), dt = 0.001, 10000 passi fino a t = 10 s: quota -0.022892 mm, velocità -0.000477 mm/s
)"},
        // 10/0.5713 = 17.5 steps: the nearest, 18, would pass 10 s, and 17 are taken.
        Call{
            "LargeStepAtTheLimitOfTenSeconds",
            {"scarto", "float", "0.5713", "10"},
            R"(float, dt = 0.5713, 17 passi fino a t = 9.7121 s: quota 19444.924364 mm, velocità -2091.899872 mm/s
)"},
        // At 0.5 s the velocity swings past -7 m/s, its acceleration upward, and comes back: no
        // runaway.
        Call{
            "OscillatingButAccepted",
            {"scarto", "float", "0.5", "10"},
            R"(float, dt = 0.5, 20 passi fino a t = 10 s: quota 14605.232725 mm, velocità 4521.487236 mm/s
)"},
        Call{"ComparisonWithoutDrag",
             {"--senza-attrito", "confronto", "double", "0.5"},
             R"(# senza attrito
# passo  t  scarto_quota_a_t_mm  scarto_quota_a_n_dt_mm
0  0.000000  +0.000000  +0.000000
1  0.500000  +0.000000  +0.000000
2  1.000000  +0.000000  +0.000000
3  1.500000  +0.000000  +0.000000
)"},
        Call{"RoundingsWithoutDragAtALargeStep",
             {"--senza-attrito", "arrotondamenti", "1.5"},
             R"(# senza attrito
# passo  t_s  arrotondamenti_quota_mm  arrotondamenti_velocita_mm/s
0  0.000000  +0.0000  +0.0000
1  1.500000  +0.0000  -0.0005
)"},
        Call{"SpreadOfTwoMillionSteps",
             {"dispersione", "10", "2000000", "2000000"},
             R"(dt = 10/n, n da 2000000 a 2000000 (dt da 5e-06 a 5e-06 s), quota a t = 10 s:
float - double: rms 732.2604 mm, media +732.2604 mm, massimo 732.2604 mm (n = 2000000)
misto - double: rms 0.0008 mm, media -0.0008 mm, massimo 0.0008 mm (n = 2000000)
passeggiata casuale a n = 2000000: rms atteso 1.0096 mm (quota 1.0074, velocità 0.0674)
)"},
        Call{
            "SpreadOfTwoMillionStepsWithoutDrag",
            {"--senza-attrito", "dispersione", "10", "2000000", "2000000"},
            R"(dt = 10/n, n da 2000000 a 2000000 (dt da 5e-06 a 5e-06 s), quota a t = 10 s senza attrito:
float - double: rms 1100.1339 mm, media +1100.1339 mm, massimo 1100.1339 mm (n = 2000000)
misto - double: rms 0.0095 mm, media -0.0095 mm, massimo 0.0095 mm (n = 2000000)
passeggiata casuale a n = 2000000: rms atteso 9.6411 mm (quota 7.1250, velocità 6.4951)
)"},
        Call{"SpreadOverStepsOfFewDigits",
             {"dispersione", "0.01", "90", "110"},
             R"(dt = 0.01/n, n da 90 a 110 (dt da 9.09e-05 a 0.000111 s), quota a t = 0.01 s:
float - double: rms 0.0011 mm, media +0.0000 mm, massimo 0.0031 mm (n = 96)
misto - double: rms 0.0000 mm, media +0.0000 mm, massimo 0.0000 mm (n = 92)
passeggiata casuale a n = 100: rms atteso 0.0028 mm (quota 0.0028, velocità 0.0000)
)"},
        Call{"StochasticAtTheLeastStep",
             {"casuale", "1e-7", "0.1", "8"},
             R"(dt = 1e-07, 1000000 passi fino a t = 0.1 s, quota meno quella in double:
float: +48.8408 mm
stocastico, semi da 1 a 8: media -0.1255 mm, rms 0.2191 mm, massimo 0.3459 mm (seme 4)
)"},
        // Four seeds that round alike: the largest deviation is the first seed's.
        Call{"StochasticTiedSeeds",
             {"casuale", "0.5", "0.5", "4"},
             R"(dt = 0.5, 1 passo fino a t = 0.5 s, quota meno quella in double:
float: -0.0003 mm
stocastico, semi da 1 a 4: media -0.0003 mm, rms 0.0003 mm, massimo 0.0003 mm (seme 1)
)"},
        Call{"FloatSumStops",
             {"somma", "float"},
             R"(float: il termine di k = 5794 lascia la somma com'era
somma da 2 a 5793: -0.99985271692276
esatta, -(1 - 1/5793): -0.99982737786984
differenza: -2.534e-05 = -425.1 u
con %f: -0.999853
)"},
        Call{"DoubleSumStops",
             {"somma", "double"},
             R"(double: il termine di k = 134217729 lascia la somma com'era
somma da 2 a 134217728: -0.99999999362640
esatta, -(1 - 1/134217728): -0.99999999254942
differenza: -1.077e-09 = -9700617.0 u
con %f: -1.000000
)"},
        Call{"FloatSumTo",
             {"somma", "float", "4096"},
             R"(somma da 2 a 4096: -0.99975156784058
esatta, -(1 - 1/4096): -0.99975585937500
differenza: 4.292e-06 = 72.0 u
con %f: -0.999752
)"},
        Call{"DoubleSumTo",
             {"somma", "double", "10000"},
             R"(somma da 2 a 10000: -0.99990000000000
esatta, -(1 - 1/10000): -0.99990000000000
differenza: -6.661e-16 = -6.0 u
con %f: -0.999900
)"},
        Call{"FloatSumOfOneTerm",
             {"somma", "float", "2"},
             R"(somma da 2 a 2: -0.50000000000000
esatta, -(1 - 1/2): -0.50000000000000
differenza: 0.000e+00 = 0.0 u
con %f: -0.500000
)"},
        Call{"Backwards",
             {"indietro", "float", "10000"},
             R"(somma da 10000 a 2: -0.99989998340607
esatta, -(1 - 1/10000): -0.99990000000000
differenza: 1.659e-08 = 0.3 u
con %f: -0.999900
)"},
        Call{"BackwardsInDouble",
             {"indietro", "double", "10000"},
             R"(somma da 10000 a 2: -0.99990000000000
esatta, -(1 - 1/10000): -0.99990000000000
differenza: 1.110e-16 = 1.0 u
con %f: -0.999900
)"},
        Call{"Compensated",
             {"kahan", "float", "10000"},
             R"(somma compensata da 2 a 10000: -0.99989998340607
esatta, -(1 - 1/10000): -0.99990000000000
differenza: 1.659e-08 = 0.3 u
con %f: -0.999900
)"},
        Call{"CompensatedInDouble",
             {"kahan", "double", "10000"},
             R"(somma compensata da 2 a 10000: -0.99990000000000
esatta, -(1 - 1/10000): -0.99990000000000
differenza: 0.000e+00 = 0.0 u
con %f: -0.999900
)"},
        Call{"Drift",
             {"deriva", "5792", "5800"},
             R"(# N  differenza_u
5792  -424.619
5793  -425.119
5794  -424.619
5795  -424.119
5796  -423.620
5797  -423.120
5798  -422.621
5799  -422.122
5800  -421.623
)"},
        Call{"DriftOfOneSum",
             {"deriva", "2", "2"},
             R"(# N  differenza_u
2  0.000
)"}),
    testing::PrintToStringParamName());

// Standard output fails as the programs' does, and is told as theirs is: a short output, and
// drelvo's table, each within one block.
const Program studio{STUDIO_PATH};
// The two outputs to be lost, each with the arguments that make it and the text a good run prints.
// The figures of the short one can be checked by hand: -9.537e-08 divided by u = 2^-24, about
// 5.96e-08, is -1.6. Each entry added here multiplies through both Combine lists below.
const std::vector<Call> calls{
    {"Sum",
     {"somma", "float", "10"},
     "somma da 2 a 10: -0.90000009536743\nesatta, -(1 - 1/10): -0.90000000000000\n"
     "differenza: -9.537e-08 = -1.6 u\ncon %f: -0.900000\n"},
    {"Table", {"traiettoria", "float", "0.01"}, drelvoTable}};

// Combine makes one test for each combination of call, failure and buffering. The generators must
// stay in the order of the suite's parameter tuple, and NamesJoined names each combination, so the
// parts of each list need distinct names.
INSTANTIATE_TEST_SUITE_P(Fates, WriteFailure,
                         testing::Combine(testing::Values(studio), testing::ValuesIn(calls),
                                          testing::ValuesIn(stdoutFailures()),
                                          testing::ValuesIn(bufferings())),
                         NamesJoined());

// The same program and calls, this time against the list of faults and without the buffering
// dimension.
INSTANTIATE_TEST_SUITE_P(Faults, StdoutFault,
                         testing::Combine(testing::Values(studio), testing::ValuesIn(calls),
                                          testing::ValuesIn(stdoutFaults())),
                         NamesJoined());

// A write that fails once, in the middle of a long table, while the others and the final flush
// succeed: what is left of it is stdio's error flag, which the closing checks. The reason is gone
// with the failed write.
class StudioClosing : public InAFolder
{
};

// Follows one failed write to the end of the program: the status, the message and what reached the
// file. The table has to be long, because the failure must fall between writes that succeed; a
// short output would go out in a single write at the end.
TEST_F(StudioClosing, TellsAWriteThatFailedBeforeTheEnd)
{
    // Comes before any set-up, since everything after it relies on a write being made to fail;
    // where that cannot be done, the run would succeed and the checks would fail for no fault of
    // studio's.
    SKIP_UNLESS_FAULTS_CAN_BE_MADE();
    RunOptions options;
    // The program runs inside the test's folder, so the relative name out.txt means the same file
    // in three places: where output is sent, where the fault is applied and where the result is
    // read back. Change one and the others must follow.
    options.workdir = folder;
    options.stdoutFile = "out.txt";
    // Only the second write to out.txt fails, with EIO. The first must succeed so that the start
    // of the table can be checked below, and the later ones must succeed so that the final flush
    // has no error of its own to report.
    options.fault = {"out.txt", {{.call = "write", .error = "EIO", .when = 2}}};
    // At 1e-4 s the fall takes about 19,200 steps, and at 31 characters a row the table comes to
    // nearly 600,000 bytes. That is many times a usual stdio buffer, so there are plenty of writes
    // after the second.
    const RunResult r = runProgram(STUDIO_PATH, {"traiettoria", "float", "1e-4"}, options);
    EXPECT_EQ(r.status, 1);
    // The whole message, ending right after the description with no system error text, as none is
    // left to name by the time the closing finds the flag. Naming a reason here would mean
    // reporting some unrelated errno.
    EXPECT_EQ(r.err, "studio: errore di scrittura sullo standard output\n");
    // The table lost one block, and kept the others.
    const std::string written = readFile(folder / "out.txt");
    // The initial row is in the first block, before the failure, so it has to be intact. On
    // failure only the first 80 characters are shown, not the whole table.
    EXPECT_TRUE(written.starts_with(" 0.000000  10.000000  0.000000\n")) << written.substr(0, 80);
    // Shows that studio went on writing after the failed block: had it stopped there, the file
    // would hold just the first one, usually a few kilobytes. The bound is far below the full
    // size, so it does not depend on how large a block is lost.
    EXPECT_GT(written.size(), 100'000U);
}

} // namespace

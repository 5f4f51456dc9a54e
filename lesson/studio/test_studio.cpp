// studio's commands against what they must print, its refusals at each bound, and its closing.
#include "expected_stdout.hpp"
#include "fixtures.hpp"
#include "run_program.hpp"
#include "stdout_tests.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace
{

// The study's figures are drelvo's only if its scheme is drelvo's: in float at drelvo's step it
// prints drelvo's table, byte for byte.
TEST(Studio, InFloatAtDrelvosStepPrintsDrelvosTable)
{
    ASSERT_TRUE(drelvoStdout.starts_with(drelvoHeader));
    const RunResult r = runProgram(STUDIO_PATH, {"traiettoria", "float", "0.01"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, drelvoTable);
}

// Each row of a table whose first column is a step: the step, and the rest of the row.
struct Row {
    long long passo;
    std::string resto;
};
std::vector<Row> rowsOf(const std::string &table)
{
    std::vector<Row> rows;
    for (const std::string &line : linesOf(table)) {
        long long passo = 0;
        int letti = 0;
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
    EXPECT_TRUE(r.out.starts_with("# passo  t  ritardo_1e-6_s\n"));
    std::vector<std::string> drelvosTimes;
    for (const std::string &row : linesOf(drelvoTable))
        drelvosTimes.push_back(row.substr(0, row.find("  ", 1)));
    std::vector<std::string> times;
    double worst = 0.0;
    for (const Row &row : rowsOf(r.out)) {
        double t = -1.0;
        double ritardo = -1.0;
        std::sscanf(row.resto.c_str(), "%lf %lf", &t, &ritardo);
        char asDrelvo[32];
        std::snprintf(asDrelvo, sizeof asDrelvo, " %f", t);
        times.emplace_back(asDrelvo);
        const double hundredth = static_cast<double>(row.passo) / 100.0;
        worst = std::max(worst, std::fabs(ritardo - (1e6 * (hundredth - t))));
    }
    EXPECT_EQ(times, drelvosTimes);
    EXPECT_LT(worst, 0.6e-3);
}

// The roundings' table marks the step that ends the stalled start, which fermo counts: at a small
// step, the one row between its rows every 2 ms, and the step that lands.
TEST(Studio, RoundingsMarkTheEndOfTheStall)
{
    const RunResult stall = runProgram(STUDIO_PATH, {"fermo", "float", "1e-6"});
    long long stalled = 0;
    std::sscanf(stall.out.c_str(), "float, dt = 1e-06: la quota resta 10 m per %lld", &stalled);
    const RunResult r = runProgram(STUDIO_PATH, {"arrotondamenti", "1e-6"});
    EXPECT_EQ(r.status, 0);
    std::vector<long long> offTheGrid;
    for (const Row &row : rowsOf(r.out)) {
        if (row.passo % 2000 != 0)
            offTheGrid.push_back(row.passo);
    }
    // 1922560: the step that lands, as drelvo's scheme runs at 1e-6.
    EXPECT_EQ(offTheGrid, (std::vector<long long>{stalled + 1, 1922560}));
    EXPECT_NE(r.out.find("\n48741  0.048741  +11.6287  +0.0741\n"), std::string::npos);
    EXPECT_TRUE(r.out.ends_with("\n1922560  1.922560  +10.2134  +34.5552\n"));
}

// A command and all it prints on standard output.
struct Printed {
    const char *name;
    std::vector<std::string> args;
    std::string out;
    friend void PrintTo(const Printed &p, std::ostream *os)
    {
        *os << p.name;
    }
};

class StudioPrints : public testing::TestWithParam<Printed>
{
};

TEST_P(StudioPrints, AllOfIt)
{
    const RunResult r = runProgram(STUDIO_PATH, GetParam().args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, StudioPrints,
    testing::Values(
        Printed{"TrajectoryInDoubleAtATenth",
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
        Printed{"TrajectoryMixedAtATenth",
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
        Printed{"TrajectoryAtALargeStep",
                {"traiettoria", "float", "1.1"},
                R"( 0.000000  10.000000  0.000000
 1.100000  7.586304  -4.388538
 2.200000  2.073246  -5.635203
 3.300000  -5.314996  -7.797965
)"},
        Printed{"DeviationInFloat",
                {"scarto", "float", "0.01", "1.92"},
                R"(float, dt = 0.01, 192 passi: quota 0.326112 mm, velocità 0.070573 mm/s
)"},
        Printed{"DeviationInDouble",
                {"scarto", "double", "0.01", "1.92"},
                R"(double, dt = 0.01, 192 passi: quota 0.323648 mm, velocità 0.069977 mm/s
)"},
        Printed{"DeviationMixed",
                {"scarto", "misto", "1e-4", "1.92"},
                R"(misto, dt = 0.0001, 19200 passi: quota -0.000119 mm, velocità -0.000133 mm/s
)"},
        Printed{"DeviationOfOneStep",
                {"scarto", "double", "0.01", "0.01"},
                R"(double, dt = 0.01, 1 passi: quota 0.000008 mm, velocità -0.001600 mm/s
)"},
        Printed{"StallInFloat",
                {"fermo", "float", "1e-5"},
                R"(float, dt = 1e-05: la quota resta 10 m per 487 passi, fino a t = 0.00487 s
)"},
        Printed{"StallInFloatAtAMicrosecond",
                {"fermo", "float", "1e-6"},
                R"(float, dt = 1e-06: la quota resta 10 m per 48740 passi, fino a t = 0.04874 s
)"},
        Printed{"NoStallMixed",
                {"fermo", "misto", "1e-6"},
                R"(misto, dt = 1e-06: la quota resta 10 m per 0 passi, fino a t = 0 s
)"},
        Printed{"NoStallInDouble",
                {"fermo", "double", "1e-6"},
                R"(double, dt = 1e-06: la quota resta 10 m per 0 passi, fino a t = 0 s
)"},
        Printed{"Remedy",
                {"rimedio", "1.92"},
                R"(# dt  passi  quota_float_mm  quota_misto_mm  quota_compensato_mm  quota_double_mm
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
        Printed{"Spread",
                {"dispersione", "1.92", "1800", "1840"},
                R"(dt = 1.92/n, n da 1800 a 1840 (dt da 0.00104 a 0.00107 s), quota a t = 1.92 s:
float - double: rms 0.0078 mm, media -0.0001 mm, massimo 0.0175 mm (n = 1837)
misto - double: rms 0.0002 mm, media -0.0002 mm, massimo 0.0002 mm (n = 1813)
passeggiata casuale a n = 1820: rms atteso 0.0081 mm (quota 0.0079, velocità 0.0017)
)"},
        Printed{"SpreadOfOneStep",
                {"dispersione", "1.92", "7", "7"},
                R"(dt = 1.92/n, n da 7 a 7 (dt da 0.274 a 0.274 s), quota a t = 1.92 s:
float - double: rms 0.0001 mm, media +0.0001 mm, massimo 0.0001 mm (n = 7)
misto - double: rms 0.0001 mm, media -0.0001 mm, massimo 0.0001 mm (n = 7)
passeggiata casuale a n = 7: rms atteso 0.0005 mm (quota 0.0004, velocità 0.0001)
)"},
        Printed{"FloatSumStops",
                {"somma", "float"},
                R"(float: il termine di k = 5794 lascia la somma com'era
somma da 2 a 5793: -0.99985271692276
esatta, -(1 - 1/5793): -0.99982737786984
differenza: -2.534e-05 = -425.1 u
con %f: -0.999853
)"},
        Printed{"DoubleSumStops",
                {"somma", "double"},
                R"(double: il termine di k = 134217729 lascia la somma com'era
somma da 2 a 134217728: -0.99999999362640
esatta, -(1 - 1/134217728): -0.99999999254942
differenza: -1.077e-09 = -9700617.0 u
con %f: -1.000000
)"},
        Printed{"FloatSumTo",
                {"somma", "float", "4096"},
                R"(somma da 2 a 4096: -0.99975156784058
esatta, -(1 - 1/4096): -0.99975585937500
differenza: 4.292e-06 = 72.0 u
con %f: -0.999752
)"},
        Printed{"DoubleSumTo",
                {"somma", "double", "10000"},
                R"(somma da 2 a 10000: -0.99990000000000
esatta, -(1 - 1/10000): -0.99990000000000
differenza: -6.661e-16 = -6.0 u
con %f: -0.999900
)"},
        Printed{"FloatSumOfOneTerm",
                {"somma", "float", "2"},
                R"(somma da 2 a 2: -0.50000000000000
esatta, -(1 - 1/2): -0.50000000000000
differenza: 0.000e+00 = 0.0 u
con %f: -0.500000
)"},
        Printed{"Backwards",
                {"indietro", "float", "10000"},
                R"(somma da 10000 a 2: -0.99989998340607
esatta, -(1 - 1/10000): -0.99990000000000
differenza: 1.659e-08 = 0.3 u
con %f: -0.999900
)"},
        Printed{"BackwardsInDouble",
                {"indietro", "double", "10000"},
                R"(somma da 10000 a 2: -0.99990000000000
esatta, -(1 - 1/10000): -0.99990000000000
differenza: 1.110e-16 = 1.0 u
con %f: -0.999900
)"},
        Printed{"Compensated",
                {"kahan", "float", "10000"},
                R"(somma compensata da 2 a 10000: -0.99989998340607
esatta, -(1 - 1/10000): -0.99990000000000
differenza: 1.659e-08 = 0.3 u
con %f: -0.999900
)"},
        Printed{"CompensatedInDouble",
                {"kahan", "double", "10000"},
                R"(somma compensata da 2 a 10000: -0.99990000000000
esatta, -(1 - 1/10000): -0.99990000000000
differenza: 0.000e+00 = 0.0 u
con %f: -0.999900
)"},
        Printed{"Drift",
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
        Printed{"DriftOfOneSum",
                {"deriva", "2", "2"},
                R"(# N  differenza_u
2  0.000
)"},
        Printed{"DeviationWithTheHeightInDouble",
                {"scarto", "misto-quota", "1e-4", "1.92"},
                R"(misto-quota, dt = 0.0001, 19200 passi: quota -0.001728 mm, velocità 0.000953 mm/s
)"},
        Printed{"DeviationCompensated",
                {"scarto", "compensato", "1e-4", "1.92"},
                R"(compensato, dt = 0.0001, 19200 passi: quota -0.000122 mm, velocità -0.000000 mm/s
)"},
        Printed{"TrajectoryCompensatedAtATenth",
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
        Printed{"StallCompensated",
                {"fermo", "compensato", "1e-6"},
                R"(compensato, dt = 1e-06: la quota resta 10 m per 311 passi, fino a t = 0.000311 s
)"},
        Printed{"RoundingsAtALargeStep",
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
        Printed{
            "DeviationWithTheFloatConstants",
            {"scarto", "costanti-float", "1e-4", "1.92"},
            R"(costanti-float, dt = 0.0001, 19200 passi: quota -0.000222 mm, velocità -0.000187 mm/s
)"},
        Printed{
            "Convergence",
            {"convergenza", "1.92"},
            R"(# dt  passi  quota_float_mm  velocita_float_mm/s  quota_double_mm  velocita_double_mm/s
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
        Printed{
            "ConvergenceOverTheLargestStep",
            {"convergenza", "0.02"},
            R"(# dt  passi  quota_float_mm  velocita_float_mm/s  quota_double_mm  velocita_double_mm/s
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
        Printed{
            "DeviationWithTheVelocityInDouble",
            {"scarto", "misto-velocita", "1e-4", "1.92"},
            R"(misto-velocita, dt = 0.0001, 19200 passi: quota -0.006677 mm, velocità -0.000133 mm/s
)"},
        // Sent up at the first step, and still back on the ground: not refused.
        Printed{"TrajectoryThatRisesAndLands",
                {"traiettoria", "float", "1.58"},
                R"( 0.000000  10.000000  0.000000
 1.580000  12.730704  3.456587
 3.160000  12.670823  -3.532387
 4.740000  7.183754  -3.413270
 6.320000  -7.633776  -15.343098
)"},
        // A step so large that the three precisions agree: no difference is the largest, and the
        // spread names N1.
        Printed{"SpreadOfOneLargeStep",
                {"dispersione", "10", "1", "1"},
                R"(dt = 10/n, n da 1 a 1 (dt da 10 a 10 s), quota a t = 10 s:
float - double: rms 0.0000 mm, media +0.0000 mm, massimo 0.0000 mm (n = 1)
misto - double: rms 0.0000 mm, media +0.0000 mm, massimo 0.0000 mm (n = 1)
passeggiata casuale a n = 1: rms atteso 0.5638 mm (quota 0.5638, velocità 0.0000)
)"}),
    testing::PrintToStringParamName());

// What studio says of its own use, after any refusal.
const std::string usage =
    "uso: studio traiettoria PRECISIONE DT\n"
    "     studio scarto PRECISIONE DT DURATA\n"
    "     studio fermo PRECISIONE DT\n"
    "     studio arrotondamenti DT\n"
    "     studio convergenza DURATA\n"
    "     studio rimedio DURATA\n"
    "     studio dispersione DURATA N1 N2\n"
    "     studio tempo\n"
    "     studio somma|indietro|kahan float|double FINO\n"
    "     studio somma float|double\n"
    "     studio deriva N1 N2\n"
    "PRECISIONE: float, double, misto, misto-quota, misto-velocita, compensato,\n"
    "            costanti-float\n";

// The reasons given most often, before the word they refuse.
const std::string dtNotANumber = "DT deve essere un numero maggiore di 0: ";
const std::string durationNotANumber = "DURATA deve essere un numero maggiore di 0: ";
const std::string durationTooLong = "DURATA deve essere al massimo 10 s: ";
const std::string endRefused = "FINO deve essere un intero da 2 a 100000000: ";
const std::string spreadTooLong =
    "troppi passi: (N2 - N1 + 1)·N2 deve essere al massimo 33333333: ";
const std::string extraWord = "parola in più: ";

// The lab program refuses what it cannot run: a word it does not know, one too many or too few,
// a number that is not one or lies past a bound, a step at which the body never lands. It says
// why on standard error, then its use, prints nothing on standard output, and exits 1, at once.
struct Refused {
    const char *name;
    std::vector<std::string> args;
    std::string reason; // the first line of standard error; "" for the usage alone
    friend void PrintTo(const Refused &b, std::ostream *os)
    {
        *os << b.name;
    }
};

class StudioRefuses : public testing::TestWithParam<Refused>
{
};

TEST_P(StudioRefuses, WithAReasonAndNothingOnStandardOutput)
{
    const auto start = std::chrono::steady_clock::now();
    const RunResult r = runProgram(STUDIO_PATH, GetParam().args);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    const std::string &reason = GetParam().reason;
    EXPECT_EQ(r.err, reason.empty() ? usage : "studio: " + reason + "\n" + usage);
    EXPECT_LT(elapsed, std::chrono::seconds(1));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, StudioRefuses,
    testing::Values(
        Refused{"NoCommand", {}, ""},
        Refused{"UnknownCommand", {"volo", "float", "0.01"}, "comando sconosciuto: volo"},
        // The command is read first: a precision in its place is no command.
        Refused{"PrecisionFirst", {"float", "traiettoria", "0.01"}, "comando sconosciuto: float"},
        Refused{"UnknownPrecision",
                {"traiettoria", "quad", "0.01"},
                "precisione sconosciuta (float, double, misto, misto-quota, misto-velocita, "
                "compensato, costanti-float): quad"},
        Refused{"NoCompensatedSum",
                {"indietro", "compensato", "10"},
                "precisione sconosciuta (float, double): compensato"},
        Refused{"RoundingsWithoutStep", {"arrotondamenti"}, "serve DT: arrotondamenti"},
        Refused{"RoundingsWithAWordMore", {"arrotondamenti", "1e-6", "float"}, extraWord + "float"},
        Refused{"RoundingsStepTooSmall",
                {"arrotondamenti", "9.999999999999998e-8"},
                "DT deve essere almeno 1e-7: 9.999999999999998e-8"},
        Refused{"RoundingsAtAStepThatSendsTheBodyUp",
                {"arrotondamenti", "1.5"},
                "a questo passo lo schema manda il corpo verso l'alto (al passo 1 la quota sale da "
                "10 m a 11.1301 m, velocità 1.50675 m/s) e non arriva a terra: 1.5"},
        Refused{"RoundingsStepNotANumber", {"arrotondamenti", "x"}, dtNotANumber + "x"},
        Refused{"NoMixedSum",
                {"somma", "misto", "10"},
                "precisione sconosciuta (float, double): misto"},
        // Too few words, and one too many, for each count of words a command takes.
        Refused{"TrajectoryWithoutStep",
                {"traiettoria", "float"},
                "servono la precisione e DT: traiettoria"},
        Refused{"TrajectoryWithAWordMore",
                {"traiettoria", "float", "0.01", "1.92"},
                extraWord + "1.92"},
        Refused{"StallWithoutStep", {"fermo", "float"}, "servono la precisione e DT: fermo"},
        Refused{"StallWithAWordMore", {"fermo", "float", "1e-5", "x"}, extraWord + "x"},
        Refused{"DeviationWithoutDuration",
                {"scarto", "float", "0.01"},
                "servono la precisione, DT e DURATA: scarto"},
        Refused{
            "DeviationWithAWordMore", {"scarto", "float", "0.01", "1.92", "1"}, extraWord + "1"},
        Refused{"StudyWithoutDuration", {"convergenza"}, "serve DURATA: convergenza"},
        Refused{"StudyWithAWordMore", {"rimedio", "1.92", "float"}, extraWord + "float"},
        Refused{"SpreadWithoutN2",
                {"dispersione", "1.92", "1800"},
                "servono DURATA, N1 e N2: dispersione"},
        Refused{"SpreadWithAWordMore", {"dispersione", "1.92", "1", "2", "3"}, extraWord + "3"},
        Refused{"TimeTakesNoWord", {"tempo", "0.01"}, extraWord + "0.01"},
        Refused{"SumWithoutPrecision", {"somma"}, "servono la precisione e FINO: somma"},
        Refused{"SumWithAWordMore", {"somma", "float", "10", "20"}, extraWord + "20"},
        Refused{
            "BackwardsWithoutEnd", {"indietro", "float"}, "servono la precisione e FINO: indietro"},
        Refused{"CompensatedWithoutEnd", {"kahan", "float"}, "servono la precisione e FINO: kahan"},
        Refused{"DriftWithoutN2", {"deriva", "5792"}, "servono N1 e N2: deriva"},
        Refused{"DriftWithAWordMore", {"deriva", "5792", "5795", "5796"}, extraWord + "5796"},
        // Words that are no number.
        Refused{"StepNotANumber", {"traiettoria", "float", "abc"}, dtNotANumber + "abc"},
        Refused{
            "StepWithTrailingLetters", {"traiettoria", "float", "0.01s"}, dtNotANumber + "0.01s"},
        Refused{"StepEmpty", {"scarto", "float", "", "1"}, dtNotANumber + ""},
        Refused{"StepInfinite", {"traiettoria", "double", "inf"}, dtNotANumber + "inf"},
        Refused{"StepNaN", {"fermo", "double", "nan"}, dtNotANumber + "nan"},
        Refused{"DurationNotANumber", {"convergenza", "abc"}, durationNotANumber + "abc"},
        Refused{
            "SpreadDurationNotANumber", {"dispersione", "x", "1", "2"}, durationNotANumber + "x"},
        Refused{"EndNotANumber", {"indietro", "float", "1e3"}, endRefused + "1e3"},
        Refused{"EndWithTrailingLetters", {"kahan", "float", "100k"}, endRefused + "100k"},
        Refused{"N1NotANumber",
                {"deriva", "abc", "10"},
                "N1 deve essere un intero da 2 a 2000000: abc"},
        // The first value refused past each bound; StudioAccepts holds the last one accepted.
        Refused{"StepZero", {"traiettoria", "float", "0"}, dtNotANumber + "0"},
        Refused{"StepNegative", {"scarto", "float", "-0.01", "1.92"}, dtNotANumber + "-0.01"},
        // 2^-150 lies half-way between 0 and the least float, and rounds to 0.
        Refused{"StepZeroInFloat",
                {"scarto", "double", "7.006492321624085e-46", "1e-45"},
                "DT in float sarebbe 0: 7.006492321624085e-46"},
        // The double after the largest float.
        Refused{"StepBeyondFloat",
                {"fermo", "double", "3.4028234663852889e38"},
                "DT deve essere al massimo 3.4e38, il float più grande: 3.4028234663852889e38"},
        Refused{"TableTooLong",
                {"traiettoria", "float", "9.999999999999997e-7"},
                "DT deve essere almeno 1e-6: 9.999999999999997e-7"},
        // Above about a second the scheme sends the body up, and it never lands.
        Refused{"StepThatSendsTheBodyUp",
                {"traiettoria", "float", "1.5"},
                "a questo passo lo schema manda il corpo verso l'alto (al passo 1 la quota sale da "
                "10 m a 11.1301 m, velocità 1.50675 m/s) e non arriva a terra: 1.5"},
        Refused{"StepOfTwoSeconds",
                {"traiettoria", "float", "2"},
                "a questo passo lo schema manda il corpo verso l'alto (al passo 1 la quota sale da "
                "10 m a 28.816 m, velocità 18.816 m/s) e non arriva a terra: 2"},
        Refused{"StepThatSendsTheBodyUpLater",
                {"traiettoria", "misto", "1.2"},
                "a questo passo lo schema manda il corpo verso l'alto (al passo 3 la quota sale da "
                "0.595747 m a 1.73207 m, velocità 10.6433 m/s) e non arriva a terra: 1.2"},
        Refused{"StepThatSendsTheBodyUpInDouble",
                {"traiettoria", "double", "2"},
                "a questo passo lo schema manda il corpo verso l'alto (al passo 1 la quota sale da "
                "10 m a 28.816 m, velocità 18.816 m/s) e non arriva a terra: 2"},
        Refused{"StallStepTooSmall",
                {"fermo", "float", "9.999999999999998e-8"},
                "DT deve essere almeno 1e-7: 9.999999999999998e-8"},
        Refused{"DurationZero", {"scarto", "double", "0.01", "0"}, durationNotANumber + "0"},
        Refused{"DurationOfATenthOfTheStep",
                {"scarto", "float", "0.01", "0.001"},
                "DURATA deve essere almeno DT: 0.001"},
        Refused{"StudyOfAMillisecond",
                {"convergenza", "1e-3"},
                "DURATA deve essere almeno 0.02 s, il passo più grande dello studio: 1e-3"},
        Refused{"MixedStepOfTwoSeconds",
                {"traiettoria", "misto", "2"},
                "a questo passo lo schema manda il corpo verso l'alto (al passo 1 la quota sale da "
                "10 m a 28.816 m, velocità 18.816 m/s) e non arriva a terra: 2"},
        Refused{"DurationTooLong",
                {"scarto", "double", "0.01", "10.000000000000002"},
                durationTooLong + "10.000000000000002"},
        Refused{"SpreadDurationTooLong",
                {"dispersione", "10.000000000000002", "1", "1"},
                durationTooLong + "10.000000000000002"},
        Refused{"DurationShorterThanTheStep",
                {"scarto", "float", "0.01", "0.009999999999999998"},
                "DURATA deve essere almeno DT: 0.009999999999999998"},
        Refused{"TooManySteps",
                {"scarto", "double", "1e-8", "1.0000000000000002"},
                "troppi passi: DURATA/DT deve essere al massimo 100000000: 1.0000000000000002"},
        Refused{"StudyShorterThanItsLargestStep",
                {"convergenza", "0.019999999999999997"},
                "DURATA deve essere almeno 0.02 s, il passo più grande dello studio: "
                "0.019999999999999997"},
        Refused{"StudyTooLong",
                {"rimedio", "10.000000000000002"},
                durationTooLong + "10.000000000000002"},
        Refused{"SpreadDurationZero", {"dispersione", "0", "1", "2"}, durationNotANumber + "0"},
        Refused{"SpreadN1Zero",
                {"dispersione", "1.92", "0", "2"},
                "N1 deve essere un intero da 1 a 100000000: 0"},
        Refused{"SpreadN1TooLarge",
                {"dispersione", "1.92", "100000001", "100000001"},
                "N1 deve essere un intero da 1 a 100000000: 100000001"},
        Refused{"SpreadN2BelowN1",
                {"dispersione", "1.92", "1800", "1799"},
                "N2 deve essere un intero da N1 a 100000000: 1799"},
        Refused{"SpreadN2TooLarge",
                {"dispersione", "1.92", "1", "100000001"},
                "N2 deve essere un intero da N1 a 100000000: 100000001"},
        // 5774 · 5774 = 33339076, the first square past 33333333.
        Refused{"SpreadTooLong", {"dispersione", "1.92", "1", "5774"}, spreadTooLong + "5774"},
        Refused{"SpreadJustTooLong",
                {"dispersione", "1.92", "11111108", "11111111"},
                spreadTooLong + "11111111"},
        Refused{"SpreadTooLongAtItsTop",
                {"dispersione", "1.92", "100000000", "100000000"},
                spreadTooLong + "100000000"},
        Refused{"SumBelowTwo", {"kahan", "float", "1"}, endRefused + "1"},
        Refused{"SumTooLong", {"somma", "float", "100000001"}, endRefused + "100000001"},
        Refused{"SumFarTooLong",
                {"indietro", "double", "9223372036854775808"},
                endRefused + "9223372036854775808"},
        Refused{
            "DriftN1BelowTwo", {"deriva", "1", "10"}, "N1 deve essere un intero da 2 a 2000000: 1"},
        Refused{"DriftN1TooLarge",
                {"deriva", "2000001", "2000001"},
                "N1 deve essere un intero da 2 a 2000000: 2000001"},
        Refused{"DriftInTheWrongOrder",
                {"deriva", "7000", "6999"},
                "N2 deve essere un intero da N1 a 2000000: 6999"},
        Refused{"DriftN2TooLarge",
                {"deriva", "2", "2000001"},
                "N2 deve essere un intero da N1 a 2000000: 2000001"}),
    testing::PrintToStringParamName());

// The last value accepted at each bound: the run prints no refusal and ends. The longest take a
// second or two in a release build, some five in a debug or sanitized one; a run that would go on
// for ever meets the limit of processor time, whose SIGXCPU fails the row.
class StudioAccepts : public testing::TestWithParam<Printed>
{
};

TEST_P(StudioAccepts, AtTheBoundAndEnds)
{
    RunOptions options;
    options.stdoutFile = "/dev/null";
    options.limits = {{RLIMIT_CPU, 60}};
    const RunResult r = runProgram(STUDIO_PATH, GetParam().args, options);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, StudioAccepts,
    testing::Values(Printed{"LeastFloatStep",
                            {"scarto", "double", "1.401298464324817e-45", "1.401298464324817e-45"},
                            ""},
                    Printed{"LargestFloatStep", {"fermo", "double", "3.4028234663852886e38"}, ""},
                    Printed{"LongestTable", {"traiettoria", "float", "1e-6"}, ""},
                    Printed{"StallAtItsLeastStep", {"fermo", "float", "1e-7"}, ""},
                    Printed{"RoundingsAtTheirLeastStep", {"arrotondamenti", "1e-7"}, ""},
                    Printed{"DurationOfOneStep", {"scarto", "float", "0.01", "0.01"}, ""},
                    Printed{"MostSteps", {"scarto", "double", "1e-8", "1"}, ""},
                    Printed{"LongestDuration", {"scarto", "double", "0.01", "10"}, ""},
                    Printed{"LongestSpreadDuration", {"dispersione", "10", "1", "1"}, ""},
                    Printed{"StudyAtItsLargestStep", {"convergenza", "0.02"}, ""},
                    Printed{"LongestStudy", {"rimedio", "10"}, ""},
                    Printed{"SpreadFromOne", {"dispersione", "1.92", "1", "1"}, ""},
                    // (11111111 - 11111109 + 1) · 11111111 = 33333333, the most.
                    Printed{"LongestSpread", {"dispersione", "1.92", "11111109", "11111111"}, ""},
                    Printed{"SumOfOneTerm", {"kahan", "float", "2"}, ""},
                    Printed{"LongestSum", {"kahan", "double", "100000000"}, ""},
                    Printed{"DriftFromTwo", {"deriva", "2", "2"}, ""},
                    Printed{"LongestDrift", {"deriva", "2", "2000000"}, ""},
                    Printed{"LastDrift", {"deriva", "2000000", "2000000"}, ""}),
    testing::PrintToStringParamName());

// Standard output fails as the programs' does, and is told as theirs is: a short output, and
// drelvo's table, each within one block.
const Program studio{STUDIO_PATH};
const std::vector<Call> calls{
    {"Sum",
     {"somma", "float", "10"},
     "somma da 2 a 10: -0.90000009536743\nesatta, -(1 - 1/10): -0.90000000000000\n"
     "differenza: -9.537e-08 = -1.6 u\ncon %f: -0.900000\n"},
    {"Table", {"traiettoria", "float", "0.01"}, drelvoTable}};

INSTANTIATE_TEST_SUITE_P(Fates, WriteFailure,
                         testing::Combine(testing::Values(studio), testing::ValuesIn(calls),
                                          testing::ValuesIn(stdoutFailures()),
                                          testing::ValuesIn(bufferings())),
                         NamesJoined());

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

TEST_F(StudioClosing, TellsAWriteThatFailedBeforeTheEnd)
{
    SKIP_UNLESS_FAULTS_CAN_BE_MADE();
    RunOptions options;
    options.workdir = folder;
    options.stdoutFile = "out.txt";
    options.fault = {"out.txt", {{.call = "write", .error = "EIO", .when = 2}}};
    const RunResult r = runProgram(STUDIO_PATH, {"traiettoria", "float", "1e-4"}, options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "studio: errore di scrittura sullo standard output\n");
    // The table lost one block, and kept the others.
    const std::string written = readFile(folder / "out.txt");
    EXPECT_TRUE(written.starts_with(" 0.000000  10.000000  0.000000\n")) << written.substr(0, 80);
    EXPECT_GT(written.size(), 100'000U);
}

} // namespace

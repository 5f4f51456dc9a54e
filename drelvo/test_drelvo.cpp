// drelvo run as a process in a temporary folder: its table, its file, and its failures.
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

const std::string header = "velocità limite: 7.000000 m/s\n\n";

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> result;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        result.push_back(text.substr(start, end - start));
    }
    return result;
}

class DrelvoTest : public testing::Test
{
  protected:
    fs::path folder = makeTempDir();
    ~DrelvoTest() override
    {
        fs::remove_all(folder);
    }

    RunResult run(const std::string &stdoutFile = "")
    {
        return runProgram(DRELVO_PATH, {}, folder, stdoutFile);
    }
    std::string file() const
    {
        return readFile(folder / "drelvo.txt");
    }
};

TEST_F(DrelvoTest, PrintsTheTerminalVelocityAndTheTableAndWritesTheTableToTheFile)
{
    const RunResult r = run();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(r.out.substr(0, header.size()), header);
    const std::string table = r.out.substr(header.size());
    EXPECT_EQ(file(), table);

    const std::vector<std::string> rows = lines(table);
    ASSERT_EQ(rows.size(), 194U);
    EXPECT_EQ(rows[0], " 0.000000  10.000000  0.000000");
    EXPECT_EQ(rows[1], " 0.010000  9.999510  -0.097995");
    EXPECT_EQ(rows[192], " 1.919999  0.002984  -6.935460");
    EXPECT_EQ(rows[193], " 1.929999  -0.066379  -6.937233");
}

TEST_F(DrelvoTest, TimeIsARunningFloatSumThatLagsFromThe84thStep)
{
    const RunResult r = run();
    const std::vector<std::string> rows = lines(r.out.substr(header.size()));
    ASSERT_EQ(rows.size(), 194U);
    for (int step = 0; step < 194; ++step) {
        const int micro = step * 10000 - (step >= 84 ? 1 : 0);
        char time[32];
        std::snprintf(time, sizeof time, " %d.%06d  ", micro / 1000000, micro % 1000000);
        const std::string &row = rows[static_cast<std::size_t>(step)];
        EXPECT_EQ(row.substr(0, row.find("  ") + 2), time) << "step " << step;
    }
}

TEST_F(DrelvoTest, EveryRowLiesNearTheClosedForm)
{
    // From rest with drag k*v²: v(t) = -vt*tanh(g*t/vt), y(t) = 10 - (vt²/g)*ln cosh(g*t/vt).
    // The integration stays within 4e-4 of it; a slip in any formula moves a row much further.
    const double m = 0.1, g = 9.8, k = 0.02, vt = std::sqrt(m * g / k);
    const RunResult r = run();
    const std::vector<std::string> rows = lines(r.out.substr(header.size()));
    ASSERT_EQ(rows.size(), 194U);
    for (const std::string &row : rows) {
        double t = 0, y = 0, v = 0;
        ASSERT_EQ(std::sscanf(row.c_str(), "%lf %lf %lf", &t, &y, &v), 3) << row;
        EXPECT_NEAR(y, 10.0 - vt * vt / g * std::log(std::cosh(g * t / vt)), 1e-3) << row;
        EXPECT_NEAR(v, -vt * std::tanh(g * t / vt), 1e-3) << row;
    }
}

TEST_F(DrelvoTest, TruncatesALongerOldFile)
{
    const std::string old(20000, 'x');
    std::FILE *f = std::fopen((folder / "drelvo.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(old.c_str(), f);
    std::fclose(f);

    const RunResult r = run();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(file(), r.out.substr(header.size()));
}

// What a run that nothing disturbs writes, to compare the failing runs with.
struct Written {
    std::string out;
    std::string file;
};

Written undisturbed()
{
    const fs::path folder = makeTempDir();
    Written w{runProgram(DRELVO_PATH, {}, folder).out, readFile(folder / "drelvo.txt")};
    fs::remove_all(folder);
    return w;
}

TEST_F(DrelvoTest, WithoutTheFileTheTableStillGoesToStandardOutput)
{
    fs::create_directory(folder / "drelvo.txt");
    const RunResult r = run();
    EXPECT_EQ(r.err, "drelvo: impossibile creare drelvo.txt: Is a directory\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, undisturbed().out);
}

TEST_F(DrelvoTest, AFullDiskUnderTheFileIsAnError)
{
    fs::create_symlink("/dev/full", folder / "drelvo.txt");
    const RunResult r = run();
    EXPECT_EQ(r.err, "drelvo: errore di scrittura su drelvo.txt: No space left on device\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, undisturbed().out);
}

TEST_F(DrelvoTest, AFullStandardOutputIsAnErrorAndTheFileIsStillWritten)
{
    const RunResult r = run("/dev/full");
    EXPECT_EQ(r.err,
              "drelvo: errore di scrittura sullo standard output: No space left on device\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(file(), undisturbed().file);
}

} // namespace

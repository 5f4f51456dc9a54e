// drelvo run as a process in a temporary folder: its table, its file, and its failures.
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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

    RunResult run(RunOptions options = {})
    {
        options.workdir = folder;
        return runProgram(DRELVO_PATH, {}, options);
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
    // The integration stays within 3.3e-4 m and 2.4e-4 m/s of it (the largest deviations are
    // 3.2e-4 m and 2.3e-4 m/s); a slip in any formula moves a row much further.
    const double m = 0.1;
    const double g = 9.8;
    const double k = 0.02;
    const double vt = std::sqrt(m * g / k);
    const RunResult r = run();
    const std::vector<std::string> rows = lines(r.out.substr(header.size()));
    ASSERT_EQ(rows.size(), 194U);
    for (const std::string &row : rows) {
        double t = 0;
        double y = 0;
        double v = 0;
        ASSERT_EQ(std::sscanf(row.c_str(), "%lf %lf %lf", &t, &y, &v), 3) << row;
        EXPECT_NEAR(y, 10.0 - vt * vt / g * std::log(std::cosh(g * t / vt)), 3.3e-4) << row;
        EXPECT_NEAR(v, -vt * std::tanh(g * t / vt), 2.4e-4) << row;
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
    RunOptions options;
    options.workdir = folder;
    Written w{runProgram(DRELVO_PATH, {}, options).out, readFile(folder / "drelvo.txt")};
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

// What becomes of standard output, and what drelvo answers: the file always gets the whole table.
struct Fate {
    const char *name;
    std::string stdoutFile;
    bool readerGone;
    bool ignoreSigpipe;
    std::vector<int> closed;
    bool lineBuffered; // standard output flushed at every newline, as `stdbuf -oL` makes it
    int status;
    std::string err;
};

class StandardOutputFate : public DrelvoTest, public testing::WithParamInterface<Fate>
{
};

TEST_P(StandardOutputFate, TheFileHoldsTheWholeTableAndTheAnswerIsAsExpected)
{
    const Fate &fate = GetParam();
    RunOptions options;
    options.workdir = folder;
    options.stdoutFile = fate.stdoutFile;
    options.stdoutReaderGone = fate.readerGone;
    options.ignoreSigpipe = fate.ignoreSigpipe;
    options.closed = fate.closed;
    // stdbuf preloads a library ahead of AddressSanitizer's runtime, which the sanitize preset
    // allows with verify_asan_link_order=0.
    const RunResult r = fate.lineBuffered
                            ? runProgram("/usr/bin/stdbuf", {"-oL", DRELVO_PATH}, options)
                            : runProgram(DRELVO_PATH, {}, options);
    EXPECT_EQ(r.status, fate.status);
    EXPECT_EQ(r.err, fate.err);
    const Written whole = undisturbed();
    EXPECT_EQ(file(), whole.file);
    const bool stdoutCaptured = fate.stdoutFile.empty() && !fate.readerGone &&
                                std::ranges::find(fate.closed, 1) == fate.closed.end();
    if (stdoutCaptured) {
        EXPECT_EQ(r.out, whole.out);
    }
}

const std::string noSpace =
    "drelvo: errore di scrittura sullo standard output: No space left on device\n";
const std::string badDescriptor =
    "drelvo: errore di scrittura sullo standard output: Bad file descriptor\n";

INSTANTIATE_TEST_SUITE_P(
    Fates, StandardOutputFate,
    testing::Values(
        // A reader that leaves is no error, whatever SIGPIPE's disposition or the buffering.
        Fate{"ReaderGone", "", true, false, {}, false, 0, ""},
        Fate{"ReaderGoneSigpipeIgnored", "", true, true, {}, false, 0, ""},
        Fate{"ReaderGoneLineBuffered", "", true, false, {}, true, 0, ""},
        // A closed standard output is an error, and the file must not take its descriptor.
        Fate{"StdoutClosed", "", false, false, {1}, false, 1, badDescriptor},
        Fate{"StdoutClosedLineBuffered", "", false, false, {1}, true, 1, badDescriptor},
        Fate{"StdoutAndStderrClosed", "", false, false, {1, 2}, false, 1, ""},
        Fate{"StdinClosed", "", false, false, {0}, false, 0, ""},
        // The reason given is that of the write that failed, not of a later call.
        Fate{"FullDisk", "/dev/full", false, false, {}, false, 1, noSpace},
        Fate{"FullDiskLineBuffered", "/dev/full", false, false, {}, true, 1, noSpace}),
    [](const testing::TestParamInfo<Fate> &c) { return c.param.name; });

} // namespace

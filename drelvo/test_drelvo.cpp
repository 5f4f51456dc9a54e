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

// Standard output, byte for byte: the terminal-velocity line, an empty line, and the table that
// drelvo.txt holds alone.
const std::string expected = readFile(DRELVO_EXPECTED);
const std::string header = "velocità limite: 7.000000 m/s\n\n";
const std::string table = expected.substr(header.size());
// What a drelvo.txt held before the run.
const std::string older = "una tabella di prima\n";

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

TEST_F(DrelvoTest, WritesTheExpectedTableToBothOutputs)
{
    const RunResult r = run();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(file(), table);
}

TEST(DrelvoExpectedCopy, HoldsTheFiguresKnownFromTheStartAndTheLanding)
{
    ASSERT_EQ(expected.substr(0, header.size()), header);
    const std::vector<std::string> rows = linesOf(table);
    ASSERT_EQ(rows.size(), 194U);
    EXPECT_EQ(rows[0], " 0.000000  10.000000  0.000000");
    EXPECT_EQ(rows[1], " 0.010000  9.999510  -0.097995");
    EXPECT_EQ(rows[192], " 1.919999  0.002984  -6.935460");
    EXPECT_EQ(rows[193], " 1.929999  -0.066379  -6.937233");
}

TEST(DrelvoExpectedCopy, TimeIsARunningFloatSumThatLagsFromThe84thStep)
{
    const std::vector<std::string> rows = linesOf(table);
    ASSERT_EQ(rows.size(), 194U);
    for (int step = 0; step < 194; ++step) {
        const int micro = (step * 10000) - (step >= 84 ? 1 : 0);
        char time[32];
        std::snprintf(time, sizeof time, " %d.%06d  ", micro / 1000000, micro % 1000000);
        const std::string &row = rows[static_cast<std::size_t>(step)];
        EXPECT_EQ(row.substr(0, row.find("  ") + 2), time) << "step " << step;
    }
}

TEST(DrelvoExpectedCopy, EveryRowLiesNearTheClosedForm)
{
    // From rest with drag k*v²: v(t) = -vt*tanh(g*t/vt), y(t) = 10 - (vt²/g)*ln cosh(g*t/vt).
    // The integration stays within 3.3e-4 m and 2.4e-4 m/s of it (the largest deviations are
    // 3.2e-4 m and 2.3e-4 m/s); a slip in any formula moves a row much further.
    const double m = 0.1;
    const double g = 9.8;
    const double k = 0.02;
    const double vt = std::sqrt(m * g / k);
    const std::vector<std::string> rows = linesOf(table);
    ASSERT_EQ(rows.size(), 194U);
    for (const std::string &row : rows) {
        double t = 0;
        double y = 0;
        double v = 0;
        ASSERT_EQ(std::sscanf(row.c_str(), "%lf %lf %lf", &t, &y, &v), 3) << row;
        EXPECT_NEAR(y, 10.0 - (vt * vt / g * std::log(std::cosh(g * t / vt))), 3.3e-4) << row;
        EXPECT_NEAR(v, -vt * std::tanh(g * t / vt), 2.4e-4) << row;
    }
}

TEST_F(DrelvoTest, TruncatesALongerOldFile)
{
    writeFile(folder / "drelvo.txt", std::string(20000, 'x'));

    const RunResult r = run();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(file(), table);
}

// A drelvo.txt that cannot be created or written: the table still goes whole to standard output.
struct FileFailure {
    const char *name;
    void (*prepare)(const fs::path &file);
    std::string err;
    friend void PrintTo(const FileFailure &f, std::ostream *os)
    {
        *os << f.name;
    }
};

class FileFailureTest : public DrelvoTest, public testing::WithParamInterface<FileFailure>
{
};

TEST_P(FileFailureTest, IsAnErrorAndStandardOutputIsWhole)
{
    GetParam().prepare(folder / "drelvo.txt");
    const RunResult r = run();
    EXPECT_EQ(r.err, GetParam().err);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileFailureTest,
    testing::Values(FileFailure{"ADirectory",
                                [](const fs::path &file) { fs::create_directory(file); },
                                "drelvo: impossibile creare drelvo.txt: Is a directory\n"},
                    FileFailure{"AFullDisk",
                                [](const fs::path &file) { fs::create_symlink("/dev/full", file); },
                                "drelvo: errore di scrittura su drelvo.txt: No space left on "
                                "device\n"}),
    [](const testing::TestParamInfo<FileFailure> &c) { return c.param.name; });

// What becomes of standard output and of the file, and what drelvo answers: each output that does
// not fail gets the whole table.
struct Fate {
    const char *name;
    std::string stdoutFile; // relative to drelvo's folder
    bool readerGone;
    bool ignoreSigpipe;
    std::vector<int> closed;
    const char *stdbuf;    // standard output's buffering, as Buffering says
    std::size_t fileLimit; // a file-size limit, in bytes, which the file then stops at; 0: none
    int status;
    std::string err;
    friend void PrintTo(const Fate &f, std::ostream *os)
    {
        *os << f.name;
    }
};

class StandardOutputFate : public DrelvoTest, public testing::WithParamInterface<Fate>
{
};

bool closes(const Fate &fate, int fd)
{
    return std::ranges::find(fate.closed, fd) != fate.closed.end();
}

RunOptions optionsFor(const Fate &fate)
{
    RunOptions options;
    options.stdoutFile = fate.stdoutFile;
    options.stdoutReaderGone = fate.readerGone;
    options.ignoreSigpipe = fate.ignoreSigpipe;
    options.closed = fate.closed;
    // stdbuf preloads a library ahead of AddressSanitizer's runtime, which the sanitize preset
    // allows with verify_asan_link_order=0.
    options.stdbuf = fate.stdbuf;
    if (fate.fileLimit != 0)
        options.limits = {{RLIMIT_FSIZE, fate.fileLimit}};
    return options;
}

TEST_P(StandardOutputFate, EachOutputHoldsWhatItCanAndTheAnswerIsAsExpected)
{
    const Fate &fate = GetParam();
    if (underEmulator() && *fate.stdbuf != '\0')
        GTEST_SKIP() << "stdbuf preloads a host library, which the emulated program never loads";
    const RunResult r = run(optionsFor(fate));
    EXPECT_EQ(r.status, fate.status);
    EXPECT_EQ(file(), fate.fileLimit != 0 ? table.substr(0, fate.fileLimit) : table);
    // What can be seen of the two standard outputs.
    if (!closes(fate, 2)) {
        EXPECT_EQ(r.err, fate.err);
    }
    if (fate.stdoutFile.empty() && !fate.readerGone && !closes(fate, 1)) {
        EXPECT_EQ(r.out, expected);
    }
}

const std::string noSpace =
    "drelvo: errore di scrittura sullo standard output: No space left on device\n";
const std::string badDescriptor =
    "drelvo: errore di scrittura sullo standard output: Bad file descriptor\n";
const std::string fileTooLarge = "drelvo: errore di scrittura su drelvo.txt: File too large\n";

INSTANTIATE_TEST_SUITE_P(
    Fates, StandardOutputFate,
    testing::Values(
        // A reader that leaves is no error, whatever SIGPIPE's disposition or the buffering.
        Fate{"ReaderGone", "", true, false, {}, "", 0, 0, ""},
        Fate{"ReaderGoneSigpipeIgnored", "", true, true, {}, "", 0, 0, ""},
        Fate{"ReaderGoneLineBuffered", "", true, false, {}, "-oL", 0, 0, ""},
        // A closed standard output is an error, and the file must not take its descriptor.
        Fate{"StdoutClosed", "", false, false, {1}, "", 0, 1, badDescriptor},
        Fate{"StdoutClosedLineBuffered", "", false, false, {1}, "-oL", 0, 1, badDescriptor},
        Fate{"StdoutClosedUnbuffered", "", false, false, {1}, "-o0", 0, 1, badDescriptor},
        Fate{"StdoutAndStderrClosed", "", false, false, {1, 2}, "", 0, 1, ""},
        Fate{"StdinClosed", "", false, false, {0}, "", 0, 0, ""},
        // The reason given is that of the write that failed, not of a later call.
        Fate{"FullDisk", "/dev/full", false, false, {}, "", 0, 1, noSpace},
        Fate{"FullDiskLineBuffered", "/dev/full", false, false, {}, "-oL", 0, 1, noSpace},
        Fate{"FullDiskUnbuffered", "/dev/full", false, false, {}, "-o0", 0, 1, noSpace},
        // A file-size limit fails the file's writes, at a row or at the closing flush (the
        // C library writes the file in blocks of 4,096 bytes), and standard output, a pipe, which
        // it does not limit, still gets everything.
        Fate{"FileSizeLimitAtARow", "", false, false, {}, "", 2048, 1, fileTooLarge},
        Fate{"FileSizeLimitAtTheClosing", "", false, false, {}, "", 4096, 1, fileTooLarge},
        Fate{"FileSizeLimitOnBoth",
             "out.txt",
             false,
             false,
             {},
             "",
             2048,
             1,
             fileTooLarge + "drelvo: errore di scrittura sullo standard output: File too large\n"}),
    [](const testing::TestParamInfo<Fate> &c) { return c.param.name; });

// Standard output redirected into drelvo.txt itself, by `>` or `>>`: the table is written there
// once, through standard output, after whatever the file held when it was opened for appending.
struct OwnFile {
    const char *name;
    bool append;
    friend void PrintTo(const OwnFile &o, std::ostream *os)
    {
        *os << o.name;
    }
};

class StandardOutputIsTheFile : public DrelvoTest, public testing::WithParamInterface<OwnFile>
{
};

TEST_P(StandardOutputIsTheFile, HoldsStandardOutputOnce)
{
    writeFile(folder / "drelvo.txt", older);
    RunOptions options;
    options.stdoutFile = "drelvo.txt";
    options.stdoutAppend = GetParam().append;
    const RunResult r = run(options);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(file(), (GetParam().append ? older : "") + expected);
}

INSTANTIATE_TEST_SUITE_P(Redirections, StandardOutputIsTheFile,
                         testing::Values(OwnFile{"Truncating", false}, OwnFile{"Appending", true}),
                         [](const testing::TestParamInfo<OwnFile> &c) { return c.param.name; });

TEST_F(DrelvoTest, AnOlderFileThatCannotLeaveTheLowDescriptorsIsLeftAsItWas)
{
    // Descriptor 1 closed and no descriptor above 2 to be had: the file would land on 1.
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's runtime retries without end at start when it can open no "
                    "descriptor";
#endif
    writeFile(folder / "drelvo.txt", older);
    RunOptions options;
    options.closed = {1};
    options.limits = {{RLIMIT_NOFILE, 3}};
    const RunResult r = run(options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "drelvo: impossibile creare drelvo.txt: Too many open files\n" + badDescriptor);
    EXPECT_EQ(file(), older);
}

// The system calls on the two outputs failed one at a time by strace, the close above all, which
// some file systems (NFS, a disk quota) fail for a write they took earlier. Each failure is told
// once, with its reason; the other output is whole; and an older drelvo.txt is kept whenever the
// file cannot be set up.
struct InjectedFault {
    const char *name;
    Fault fault;
    std::string stdoutFile; // "" for a pipe; otherwise relative to drelvo's folder
    bool olderFile;         // an older drelvo.txt is there, which the run must leave as it was
    std::string err;
    friend void PrintTo(const InjectedFault &f, std::ostream *os)
    {
        *os << f.name;
    }
};

class InjectedFaultTest : public DrelvoTest, public testing::WithParamInterface<InjectedFault>
{
};

// What the row leaves in drelvo.txt: the older file where it must be kept, standard output's text
// where standard output is the file, the table otherwise.
std::string fileAfter(const InjectedFault &f)
{
    if (f.olderFile)
        return older;
    return f.stdoutFile == "drelvo.txt" ? expected : table;
}

TEST_P(InjectedFaultTest, IsToldOnceAndLosesNothingElse)
{
    if (const char *why = faultsUnavailable())
        GTEST_SKIP() << why;
    const InjectedFault &f = GetParam();
    if (f.olderFile)
        writeFile(folder / "drelvo.txt", older);
    RunOptions options;
    options.stdoutFile = f.stdoutFile;
    options.fault = f.fault;
    const RunResult r = run(options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, f.err);
    EXPECT_EQ(file(), fileAfter(f));
    // Standard output, where it can be read: a pipe, or a file of drelvo's folder.
    if (f.stdoutFile != "/dev/full") {
        EXPECT_EQ(f.stdoutFile.empty() ? r.out : readFile(folder / f.stdoutFile), expected);
    }
}

const std::string outputIO =
    "drelvo: errore di scrittura sullo standard output: Input/output error\n";
const std::string cannotCreate = "drelvo: impossibile creare drelvo.txt: ";

INSTANTIATE_TEST_SUITE_P(
    Faults, InjectedFaultTest,
    testing::Values(
        InjectedFault{"StdoutCloseEIO", {"close", "EIO", "out.txt"}, "out.txt", false, outputIO},
        InjectedFault{"StdoutCloseEDQUOT",
                      {"close", "EDQUOT", "out.txt"},
                      "out.txt",
                      false,
                      "drelvo: errore di scrittura sullo standard output: Disk quota exceeded\n"},
        // The write failed first, and its reason is the one told.
        InjectedFault{"StdoutCloseAfterAFailedWrite",
                      {"close", "EIO", "/dev/full"},
                      "/dev/full",
                      false,
                      noSpace},
        InjectedFault{"FileCloseEDQUOT",
                      {"close", "EDQUOT", "drelvo.txt"},
                      "",
                      false,
                      "drelvo: errore di scrittura su drelvo.txt: Disk quota exceeded\n"},
        // drelvo > drelvo.txt: the file is standard output.
        InjectedFault{
            "OwnFileCloseEIO", {"close", "EIO", "drelvo.txt"}, "drelvo.txt", false, outputIO},
        // Each step that sets the file up, before it is emptied.
        InjectedFault{"OpenFails",
                      {"openat", "EACCES", "drelvo.txt"},
                      "",
                      true,
                      cannotCreate + "Permission denied\n"},
        InjectedFault{"FstatFails",
                      {"%fstat", "EIO", "drelvo.txt"},
                      "",
                      true,
                      cannotCreate + "Input/output error\n"},
        InjectedFault{"FdopenFails",
                      {"fcntl", "EBADF", "drelvo.txt"},
                      "",
                      true,
                      cannotCreate + "Bad file descriptor\n"},
        InjectedFault{"TruncationFails",
                      {"ftruncate", "EIO", "drelvo.txt"},
                      "",
                      true,
                      cannotCreate + "Input/output error\n"}),
    [](const testing::TestParamInfo<InjectedFault> &c) { return c.param.name; });

} // namespace

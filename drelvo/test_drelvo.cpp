// drelvo run as a process in a temporary folder: its table, its file, and its failures.
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// The mode drelvo.txt has after the run: a new file's is 0666 less the umask, as a shell's `>`
// makes it; an older file keeps its own.
struct Mode {
    const char *name;
    mode_t umask;
    int olderMode; // the mode of an older drelvo.txt, or -1 for none
    fs::perms after;
    friend void PrintTo(const Mode &m, std::ostream *os)
    {
        *os << m.name;
    }
};

class FileMode : public DrelvoTest, public testing::WithParamInterface<Mode>
{
};

TEST_P(FileMode, IsTheShellsOrTheOlderFiles)
{
    const Mode &mode = GetParam();
    if (mode.olderMode >= 0) {
        writeFile(folder / "drelvo.txt", older);
        fs::permissions(folder / "drelvo.txt", static_cast<fs::perms>(mode.olderMode));
    }
    RunOptions options;
    options.umask = mode.umask;
    const RunResult r = run(options);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(file(), table);
    EXPECT_EQ(fs::status(folder / "drelvo.txt").permissions(), mode.after);
}

using enum fs::perms;
INSTANTIATE_TEST_SUITE_P(Modes, FileMode,
                         testing::Values(Mode{"NewUmask022", 022, -1,
                                              owner_read | owner_write | group_read | others_read},
                                         Mode{"NewUmask077", 077, -1, owner_read | owner_write},
                                         Mode{"NewUmask0", 0, -1,
                                              owner_read | owner_write | group_read | group_write |
                                                  others_read | others_write},
                                         Mode{"OlderKeepsItsMode", 0, 0640,
                                              owner_read | owner_write | group_read}),
                         [](const testing::TestParamInfo<Mode> &c) { return c.param.name; });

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
             fileTooLarge + "drelvo: errore di scrittura sullo standard output: File too large\n"},
        // Both fail, each for its own reason, which neither the other's nor the file's close
        // replaces.
        Fate{"FullDiskAndFileSizeLimit",
             "/dev/full",
             false,
             false,
             {},
             "",
             2048,
             1,
             fileTooLarge + noSpace},
        Fate{"FullDiskAndFileSizeLimitLineBuffered",
             "/dev/full",
             false,
             false,
             {},
             "-oL",
             2048,
             1,
             fileTooLarge + noSpace},
        Fate{"FullDiskAndFileSizeLimitUnbuffered",
             "/dev/full",
             false,
             false,
             {},
             "-o0",
             2048,
             1,
             fileTooLarge + noSpace}),
    [](const testing::TestParamInfo<Fate> &c) { return c.param.name; });

// Standard output redirected into drelvo.txt itself, by `>` or `>>`: the table is written there
// once, through standard output, after whatever the file held when it was opened for appending.
// Redirected into another file while an older drelvo.txt is there, each gets its own text, the
// other file made before drelvo.txt or after it (so with a lower or a higher inode number).
struct OwnFile {
    const char *name;
    const char *stdoutFile;
    bool append;
    bool otherMadeFirst; // another stdoutFile exists before the older drelvo.txt is made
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
    const OwnFile &own = GetParam();
    const bool same = std::string(own.stdoutFile) == "drelvo.txt";
    if (own.otherMadeFirst)
        writeFile(folder / own.stdoutFile, older);
    writeFile(folder / "drelvo.txt", older);
    RunOptions options;
    options.stdoutFile = own.stdoutFile;
    options.stdoutAppend = own.append;
    const RunResult r = run(options);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(readFile(folder / own.stdoutFile), (own.append ? older : "") + expected);
    if (!same) {
        EXPECT_EQ(file(), table);
    }
}

INSTANTIATE_TEST_SUITE_P(Redirections, StandardOutputIsTheFile,
                         testing::Values(OwnFile{"Truncating", "drelvo.txt", false, false},
                                         OwnFile{"Appending", "drelvo.txt", true, false},
                                         OwnFile{"AnotherFileMadeAfter", "altro.txt", false, false},
                                         OwnFile{"AnotherFileMadeBefore", "altro.txt", false,
                                                 true}),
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
// once, with its reason; the other output is whole; an older drelvo.txt is kept whenever the file
// cannot be set up; and an output whose write failed receives nothing more, so that it holds the
// first bytes of its text up to the failure and never a row after a gap.
enum class Older : std::uint8_t {
    None,     // no drelvo.txt before the run
    Kept,     // an older drelvo.txt, which the run must leave as it was
    Replaced, // an older drelvo.txt, which the run empties before it writes
};

constexpr std::size_t whole = std::string::npos;

struct InjectedFault {
    const char *name;
    Fault fault;
    // "": a pipe; otherwise a file relative to drelvo's folder. The braces: g++ 12 warns of a row
    // that leaves out a member without an initializer.
    std::string stdoutFile{}; // NOLINT(readability-redundant-member-init)
    Older older = Older::None;
    std::string err;
    std::size_t fileBytes = whole;   // drelvo.txt holds only these first bytes of its text
    std::size_t stdoutBytes = whole; // standard output holds only these first bytes
    rlim_t fileLimit = 0;            // a file-size limit as well, in bytes; 0: none
    friend void PrintTo(const InjectedFault &f, std::ostream *os)
    {
        *os << f.name;
    }
};

class InjectedFaultTest : public DrelvoTest, public testing::WithParamInterface<InjectedFault>
{
};

// What the row leaves in drelvo.txt: the older file where it must be kept, standard output's text
// where standard output is the file, the table otherwise, each up to a failed write.
std::string fileAfter(const InjectedFault &f)
{
    if (f.older == Older::Kept)
        return older;
    return (f.stdoutFile == "drelvo.txt" ? expected : table).substr(0, f.fileBytes);
}

TEST_P(InjectedFaultTest, IsToldOnceAndLosesNothingElse)
{
    if (const char *why = faultsUnavailable())
        GTEST_SKIP() << why;
    const InjectedFault &f = GetParam();
    if (f.older != Older::None)
        writeFile(folder / "drelvo.txt", older);
    RunOptions options;
    options.stdoutFile = f.stdoutFile;
    options.fault = f.fault;
    if (f.fileLimit != 0)
        options.limits = {{RLIMIT_FSIZE, f.fileLimit}};
    const RunResult r = run(options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, f.err);
    EXPECT_EQ(file(), fileAfter(f));
    // Standard output, where it can be read: a pipe, or a file of drelvo's folder.
    if (f.stdoutFile != "/dev/full") {
        EXPECT_EQ(f.stdoutFile.empty() ? r.out : readFile(folder / f.stdoutFile),
                  expected.substr(0, f.stdoutBytes));
    }
}

const std::string outputIO =
    "drelvo: errore di scrittura sullo standard output: Input/output error\n";
const std::string cannotCreate = "drelvo: impossibile creare drelvo.txt: ";
const std::string fileIO = "drelvo: errore di scrittura su drelvo.txt: Input/output error\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, InjectedFaultTest,
    testing::Values(
        InjectedFault{.name = "StdoutCloseEIO",
                      .fault = {"close", "EIO", "out.txt", ""},
                      .stdoutFile = "out.txt",
                      .err = outputIO},
        InjectedFault{.name = "StdoutCloseEDQUOT",
                      .fault = {"close", "EDQUOT", "out.txt", ""},
                      .stdoutFile = "out.txt",
                      .err = "drelvo: errore di scrittura sullo standard output: Disk quota "
                             "exceeded\n"},
        // The write failed first, and its reason is the one told.
        InjectedFault{.name = "StdoutCloseAfterAFailedWrite",
                      .fault = {"close", "EIO", "/dev/full", ""},
                      .stdoutFile = "/dev/full",
                      .err = noSpace},
        InjectedFault{.name = "FileCloseEDQUOT",
                      .fault = {"close", "EDQUOT", "drelvo.txt", ""},
                      .err = "drelvo: errore di scrittura su drelvo.txt: Disk quota exceeded\n"},
        InjectedFault{.name = "FileCloseAfterAFailedWrite",
                      .fault = {"close", "EDQUOT", "drelvo.txt", ""},
                      .err = fileTooLarge,
                      .fileBytes = 2048,
                      .fileLimit = 2048},
        // drelvo > drelvo.txt: the file is standard output.
        InjectedFault{.name = "OwnFileCloseEIO",
                      .fault = {"close", "EIO", "drelvo.txt", ""},
                      .stdoutFile = "drelvo.txt",
                      .err = outputIO},
        // Each step that sets the file up, before it is emptied.
        InjectedFault{.name = "OpenFails",
                      .fault = {"openat", "EACCES", "drelvo.txt", ""},
                      .older = Older::Kept,
                      .err = cannotCreate + "Permission denied\n"},
        InjectedFault{.name = "FstatFails",
                      .fault = {"%fstat", "EIO", "drelvo.txt", ""},
                      .older = Older::Kept,
                      .err = cannotCreate + "Input/output error\n"},
        InjectedFault{.name = "FdopenFails",
                      .fault = {"fcntl", "EBADF", "drelvo.txt", ""},
                      .older = Older::Kept,
                      .err = cannotCreate + "Bad file descriptor\n"},
        InjectedFault{.name = "TruncationFails",
                      .fault = {"ftruncate", "EIO", "drelvo.txt", ""},
                      .older = Older::Kept,
                      .err = cannotCreate + "Input/output error\n"},
        // A failed write, each output written in blocks of 4,096 bytes: the first block, or the
        // last flush of the rest (a nearly full disk). A transient failure is no reason to write
        // on after a gap, and the emptied older file keeps nothing of its own.
        InjectedFault{.name = "FileFirstWriteEIO",
                      .fault = {"write", "EIO", "drelvo.txt", "1"},
                      .older = Older::Replaced,
                      .err = fileIO,
                      .fileBytes = 0},
        InjectedFault{.name = "FileLastWriteEIO",
                      .fault = {"write", "EIO", "drelvo.txt", "2"},
                      .older = Older::Replaced,
                      .err = fileIO,
                      .fileBytes = 4096},
        InjectedFault{.name = "StdoutFirstWriteEIO",
                      .fault = {"write", "EIO", "out.txt", "1"},
                      .stdoutFile = "out.txt",
                      .err = outputIO,
                      .stdoutBytes = 0},
        InjectedFault{.name = "StdoutLastFlushENOSPC",
                      .fault = {"write", "ENOSPC", "out.txt", "2"},
                      .stdoutFile = "out.txt",
                      .err = noSpace,
                      .stdoutBytes = 4096}),
    [](const testing::TestParamInfo<InjectedFault> &c) { return c.param.name; });

} // namespace

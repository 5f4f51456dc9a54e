// drelvo run as a process in a temporary folder: its table, its file, and its failures.
#include "fixtures.hpp"
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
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

class DrelvoTest : public InAFolder
{
  protected:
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

// The C library writes a file in blocks of the size that fstat gives for it, st_blksize: 4,096
// bytes on most file systems, 1,024 on a small ext4, 4,096 for a pipe. Whether a failed write or a
// file-size limit falls at a row or at the closing flush depends on it, so the rows place them in
// blocks, and each test measures the block of its folder.
std::size_t blockSize(const fs::path &folder)
{
    const fs::path probe = folder / "blocco";
    writeFile(probe, "");
    struct stat info = {};
    if (stat(probe.c_str(), &info) != 0 || info.st_blksize <= 0) {
        std::perror(probe.c_str());
        std::abort();
    }
    fs::remove(probe);
    return static_cast<std::size_t>(info.st_blksize);
}

// A place in an output's text, where a failed write or a file-size limit stops it.
enum class At : std::uint8_t {
    End,        // past the text: it is whole
    Start,      // its first byte, which the first write carries
    HalfABlock, // within the first block, which a row's write fills
    LastBlock,  // the first byte of the last block, which the closing flush writes
};

std::size_t offset(At at, std::size_t block, std::size_t size)
{
    switch (at) {
    case At::Start:
        return 0;
    case At::HalfABlock:
        return block / 2;
    case At::LastBlock:
        return ((size - 1) / block) * block;
    case At::End:
        break;
    }
    return size;
}

// What becomes of standard output and of the file, and what drelvo answers: each output that does
// not fail gets the whole table.
struct Fate {
    const char *name;
    const char *stdoutFile = ""; // relative to drelvo's folder; "": a pipe
    bool readerGone = false;
    bool ignoreSigpipe = false;
    // The braces: g++ 12 warns of a row that leaves out a member without an initializer.
    std::vector<int> closed{}; // NOLINT(readability-redundant-member-init)
    const char *stdbuf = "";   // standard output's buffering, as Buffering says
    At fileLimit = At::End;    // a file-size limit, which the file then stops at; End: none
    int status = 0;
    std::string err{}; // NOLINT(readability-redundant-member-init)
    friend void PrintTo(const Fate &f, std::ostream *os)
    {
        *os << f.name;
    }
};

class StandardOutputFate : public DrelvoTest, public testing::WithParamInterface<Fate>
{
};

bool closes(const std::vector<int> &closed, int fd)
{
    return std::ranges::find(closed, fd) != closed.end();
}

RunOptions optionsFor(const Fate &fate, std::size_t limit)
{
    RunOptions options;
    options.stdoutFile = fate.stdoutFile;
    options.stdoutReaderGone = fate.readerGone;
    options.ignoreSigpipe = fate.ignoreSigpipe;
    options.closed = fate.closed;
    // stdbuf preloads a library ahead of AddressSanitizer's runtime, which the sanitize preset
    // allows with verify_asan_link_order=0.
    options.stdbuf = fate.stdbuf;
    if (fate.fileLimit != At::End)
        options.limits = {{RLIMIT_FSIZE, limit}};
    return options;
}

TEST_P(StandardOutputFate, EachOutputHoldsWhatItCanAndTheAnswerIsAsExpected)
{
    const Fate &fate = GetParam();
    if (underEmulator() && *fate.stdbuf != '\0')
        GTEST_SKIP() << "stdbuf preloads a host library, which the emulated program never loads";
    const std::size_t block = blockSize(folder);
    const std::size_t limit = offset(fate.fileLimit, block, table.size());
    const RunResult r = run(optionsFor(fate, limit));
    EXPECT_EQ(r.status, fate.status);
    EXPECT_EQ(file(), table.substr(0, limit));
    // What can be seen of the two standard outputs.
    if (!closes(fate.closed, 2)) {
        EXPECT_EQ(r.err, fate.err);
    }
    if (*fate.stdoutFile == '\0' && !fate.readerGone && !closes(fate.closed, 1)) {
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
        Fate{.name = "ReaderGone", .readerGone = true},
        Fate{.name = "ReaderGoneSigpipeIgnored", .readerGone = true, .ignoreSigpipe = true},
        Fate{.name = "ReaderGoneLineBuffered", .readerGone = true, .stdbuf = "-oL"},
        // A closed standard output is an error, and the file must not take its descriptor.
        Fate{.name = "StdoutClosed", .closed = {1}, .status = 1, .err = badDescriptor},
        Fate{.name = "StdoutClosedLineBuffered",
             .closed = {1},
             .stdbuf = "-oL",
             .status = 1,
             .err = badDescriptor},
        Fate{.name = "StdoutClosedUnbuffered",
             .closed = {1},
             .stdbuf = "-o0",
             .status = 1,
             .err = badDescriptor},
        Fate{.name = "StdoutAndStderrClosed", .closed = {1, 2}, .status = 1},
        Fate{.name = "StdinClosed", .closed = {0}},
        // The reason given is that of the write that failed, not of a later call.
        Fate{.name = "FullDisk", .stdoutFile = "/dev/full", .status = 1, .err = noSpace},
        Fate{.name = "FullDiskLineBuffered",
             .stdoutFile = "/dev/full",
             .stdbuf = "-oL",
             .status = 1,
             .err = noSpace},
        Fate{.name = "FullDiskUnbuffered",
             .stdoutFile = "/dev/full",
             .stdbuf = "-o0",
             .status = 1,
             .err = noSpace},
        // A file-size limit fails the file's writes, at a row or at the closing flush, and
        // standard output, a pipe, which it does not limit, still gets everything.
        Fate{.name = "FileSizeLimitAtARow",
             .fileLimit = At::HalfABlock,
             .status = 1,
             .err = fileTooLarge},
        Fate{.name = "FileSizeLimitAtTheClosing",
             .fileLimit = At::LastBlock,
             .status = 1,
             .err = fileTooLarge},
        Fate{.name = "FileSizeLimitOnBoth",
             .stdoutFile = "out.txt",
             .fileLimit = At::HalfABlock,
             .status = 1,
             .err = fileTooLarge +
                    "drelvo: errore di scrittura sullo standard output: File too large\n"},
        // Both fail, each for its own reason, which neither the other's nor the file's close
        // replaces.
        Fate{.name = "FullDiskAndFileSizeLimit",
             .stdoutFile = "/dev/full",
             .fileLimit = At::HalfABlock,
             .status = 1,
             .err = fileTooLarge + noSpace},
        Fate{.name = "FullDiskAndFileSizeLimitLineBuffered",
             .stdoutFile = "/dev/full",
             .stdbuf = "-oL",
             .fileLimit = At::HalfABlock,
             .status = 1,
             .err = fileTooLarge + noSpace},
        Fate{.name = "FullDiskAndFileSizeLimitUnbuffered",
             .stdoutFile = "/dev/full",
             .stdbuf = "-o0",
             .fileLimit = At::HalfABlock,
             .status = 1,
             .err = fileTooLarge + noSpace}),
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

// Standard output to a file of another file system whose inode number is drelvo.txt's: the two
// files are told apart by their devices, and each gets its own text. Two new tmpfs give their
// first files the same inode number; they are mounted in a user and mount namespace of the test's
// own, and the results are copied out to the test's folder before the namespace ends.
TEST_F(DrelvoTest, StandardOutputOnAnotherFileSystemIsAnotherFile)
{
    if (underEmulator())
        GTEST_SKIP() << "the namespace's shell starts the program itself, not through the emulator";
    RunOptions inNamespace;
    inNamespace.workdir = folder;
    inNamespace.hostProgram = true;
    const RunResult probe = runProgram("/usr/bin/unshare", {"-Urm", "/bin/true"}, inNamespace);
    if (probe.status != 0)
        GTEST_SKIP() << "no user and mount namespace here: " << probe.err;
    const std::string script =
        "mkdir a b && mount -t tmpfs tmpfs a && mount -t tmpfs tmpfs b || exit 77\n"
        "printf '%s' \"$2\" > a/drelvo.txt && : > b/out.txt || exit 77\n"
        "[ \"$(stat -c %i a/drelvo.txt)\" = \"$(stat -c %i b/out.txt)\" ] || exit 78\n"
        "(cd a && exec \"$1\" > ../b/out.txt)\n"
        "status=$?\n"
        "cp a/drelvo.txt b/out.txt . && exit $status\n";
    const RunResult r =
        runProgram("/usr/bin/unshare", {"-Urm", "/bin/sh", "-c", script, "sh", DRELVO_PATH, older},
                   inNamespace);
    if (r.status == 77)
        GTEST_SKIP() << "two tmpfs cannot be made here: " << r.err;
    ASSERT_NE(r.status, 78) << "the two files have different inode numbers: the test shows nothing";
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(file(), table);
    EXPECT_EQ(readFile(folder / "out.txt"), expected);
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

// The write that carries the byte where the output stops (fileEnds or stdoutEnds): its number
// depends on the block size, and the test puts it in.
constexpr int writeAtTheEnd = -1;

struct InjectedFault {
    const char *name;
    Fault fault;
    // "": a pipe; otherwise a file relative to drelvo's folder. The braces: as in Fate.
    std::string stdoutFile{}; // NOLINT(readability-redundant-member-init)
    Older older = Older::None;
    std::string err;
    At fileEnds = At::End;   // drelvo.txt holds its text up to here
    At stdoutEnds = At::End; // standard output holds its text up to here
    bool fileLimit = false;  // a file-size limit as well, where drelvo.txt ends
    friend void PrintTo(const InjectedFault &f, std::ostream *os)
    {
        *os << f.name;
    }
};

class InjectedFaultTest : public DrelvoTest, public testing::WithParamInterface<InjectedFault>
{
  protected:
    void writeOlder(Older o) const
    {
        if (o != Older::None)
            writeFile(folder / "drelvo.txt", older);
    }
};

// drelvo > drelvo.txt: the file then holds standard output's text.
const std::string &fileText(const InjectedFault &f)
{
    return f.stdoutFile == "drelvo.txt" ? expected : table;
}

// The row's options, with the number of the write that fails where the output ends put in.
RunOptions optionsFor(const InjectedFault &f, std::size_t fileEnd, std::size_t stdoutEnd,
                      std::size_t block)
{
    RunOptions options;
    options.stdoutFile = f.stdoutFile;
    options.fault = f.fault;
    const std::size_t end = f.fault.path == "drelvo.txt" ? fileEnd : stdoutEnd;
    for (Injection &injection : options.fault.injections) {
        if (injection.when == writeAtTheEnd)
            injection.when = static_cast<int>((end / block) + 1);
    }
    if (f.fileLimit)
        options.limits = {{RLIMIT_FSIZE, fileEnd}};
    return options;
}

TEST_P(InjectedFaultTest, IsToldOnceAndLosesNothingElse)
{
    SKIP_UNLESS_FAULTS_CAN_BE_MADE();
    const InjectedFault &f = GetParam();
    const std::size_t block = blockSize(folder);
    const std::size_t fileEnd = offset(f.fileEnds, block, fileText(f).size());
    const std::size_t stdoutEnd = offset(f.stdoutEnds, block, expected.size());
    writeOlder(f.older);
    const RunResult r = run(optionsFor(f, fileEnd, stdoutEnd, block));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, f.err);
    // The older file where it must be kept, the text up to a failed write otherwise.
    const std::string fileAfter = f.older == Older::Kept ? older : fileText(f).substr(0, fileEnd);
    EXPECT_EQ(file(), fileAfter);
    // Standard output, where it can be read: a pipe, or a file of drelvo's folder.
    if (f.stdoutFile == "/dev/full")
        return;
    const std::string stdoutAfter = f.stdoutFile.empty() ? r.out : readFile(folder / f.stdoutFile);
    EXPECT_EQ(stdoutAfter, expected.substr(0, stdoutEnd));
}

const std::string outputIO =
    "drelvo: errore di scrittura sullo standard output: Input/output error\n";
const std::string cannotCreate = "drelvo: impossibile creare drelvo.txt: ";
const std::string fileIO = "drelvo: errore di scrittura su drelvo.txt: Input/output error\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, InjectedFaultTest,
    testing::Values(
        InjectedFault{.name = "StdoutCloseEIO",
                      .fault = {"out.txt", {{"close", "EIO"}}},
                      .stdoutFile = "out.txt",
                      .err = outputIO},
        InjectedFault{.name = "StdoutCloseEDQUOT",
                      .fault = {"out.txt", {{"close", "EDQUOT"}}},
                      .stdoutFile = "out.txt",
                      .err = "drelvo: errore di scrittura sullo standard output: Disk quota "
                             "exceeded\n"},
        // The write failed first, and its reason is the one told.
        InjectedFault{.name = "StdoutCloseAfterAFailedWrite",
                      .fault = {"/dev/full", {{"close", "EIO"}}},
                      .stdoutFile = "/dev/full",
                      .err = noSpace},
        InjectedFault{.name = "FileCloseEDQUOT",
                      .fault = {"drelvo.txt", {{"close", "EDQUOT"}}},
                      .err = "drelvo: errore di scrittura su drelvo.txt: Disk quota exceeded\n"},
        InjectedFault{.name = "FileCloseAfterAFailedWrite",
                      .fault = {"drelvo.txt", {{"close", "EDQUOT"}}},
                      .err = fileTooLarge,
                      .fileEnds = At::HalfABlock,
                      .fileLimit = true},
        // drelvo > drelvo.txt: the file is standard output.
        InjectedFault{.name = "OwnFileCloseEIO",
                      .fault = {"drelvo.txt", {{"close", "EIO"}}},
                      .stdoutFile = "drelvo.txt",
                      .err = outputIO},
        // Each step that sets the file up, before it is emptied.
        InjectedFault{.name = "OpenFails",
                      .fault = {"drelvo.txt", {{"openat", "EACCES"}}},
                      .older = Older::Kept,
                      .err = cannotCreate + "Permission denied\n"},
        InjectedFault{.name = "FstatFails",
                      .fault = {"drelvo.txt", {{"%fstat", "EIO"}}},
                      .older = Older::Kept,
                      .err = cannotCreate + "Input/output error\n"},
        InjectedFault{.name = "FdopenFails",
                      .fault = {"drelvo.txt", {{"fcntl", "EBADF"}}},
                      .older = Older::Kept,
                      .err = cannotCreate + "Bad file descriptor\n"},
        InjectedFault{.name = "TruncationFails",
                      .fault = {"drelvo.txt", {{"ftruncate", "EIO"}}},
                      .older = Older::Kept,
                      .err = cannotCreate + "Input/output error\n"},
        // A failed write: the first block, or the last, which the closing flush writes (a nearly
        // full disk). A transient failure is no reason to write on after a gap, and the emptied
        // older file keeps nothing of its own.
        InjectedFault{.name = "FileFirstWriteEIO",
                      .fault = {"drelvo.txt", {{"write", "EIO", writeAtTheEnd}}},
                      .older = Older::Replaced,
                      .err = fileIO,
                      .fileEnds = At::Start},
        InjectedFault{.name = "FileLastWriteEIO",
                      .fault = {"drelvo.txt", {{"write", "EIO", writeAtTheEnd}}},
                      .older = Older::Replaced,
                      .err = fileIO,
                      .fileEnds = At::LastBlock},
        InjectedFault{.name = "StdoutFirstWriteEIO",
                      .fault = {"out.txt", {{"write", "EIO", writeAtTheEnd}}},
                      .stdoutFile = "out.txt",
                      .err = outputIO,
                      .stdoutEnds = At::Start},
        InjectedFault{.name = "StdoutLastFlushENOSPC",
                      .fault = {"out.txt", {{"write", "ENOSPC", writeAtTheEnd}}},
                      .stdoutFile = "out.txt",
                      .err = noSpace,
                      .stdoutEnds = At::LastBlock},
        // errno 1 is a reason like any other: a write to a file sealed against writing.
        InjectedFault{.name = "StdoutWriteEPERM",
                      .fault = {"out.txt", {{"write", "EPERM", writeAtTheEnd}}},
                      .stdoutFile = "out.txt",
                      .err = "drelvo: errore di scrittura sullo standard output: Operation not "
                             "permitted\n",
                      .stdoutEnds = At::Start},
        // Two failures at the end of an output: its last flush, then its close. The flush's
        // reason is told, which the close's does not replace.
        InjectedFault{.name = "StdoutLastFlushThenClose",
                      .fault = {"out.txt", {{"write", "ENOSPC", writeAtTheEnd}, {"close", "EIO"}}},
                      .stdoutFile = "out.txt",
                      .err = noSpace,
                      .stdoutEnds = At::LastBlock},
        InjectedFault{
            .name = "FileLastFlushThenClose",
            .fault = {"drelvo.txt", {{"write", "EIO", writeAtTheEnd}, {"close", "EDQUOT"}}},
            .err = fileIO,
            .fileEnds = At::LastBlock}),
    [](const testing::TestParamInfo<InjectedFault> &c) { return c.param.name; });

// Descriptors closed at start and a limit of open files: drelvo.txt takes the lowest free
// descriptor and must move above 2, or a closed standard output or error would land in it. Where
// the limit leaves it no room there, drelvo refuses the file and leaves an older one as it was;
// where there is room, the file gets the table and the closed output fails as ever.
struct LowDescriptors {
    const char *name;
    std::vector<int> closed;
    rlim_t limit; // RLIMIT_NOFILE; 0: none
    int status;
    std::string err; // where descriptor 2 is open
    bool refused;    // the older drelvo.txt stays as it was; else it holds the table
    friend void PrintTo(const LowDescriptors &l, std::ostream *os)
    {
        *os << l.name;
    }
};

class LowDescriptorsTest : public DrelvoTest, public testing::WithParamInterface<LowDescriptors>
{
};

TEST_P(LowDescriptorsTest, KeepTheFileOffStandardOutputAndError)
{
    const LowDescriptors &l = GetParam();
#ifdef __SANITIZE_ADDRESS__
    if (l.limit == 3)
        GTEST_SKIP() << "AddressSanitizer's runtime retries without end at start when the limit "
                        "leaves it no descriptor of its own";
#endif
    writeFile(folder / "drelvo.txt", older);
    RunOptions options;
    options.closed = l.closed;
    if (l.limit != 0)
        options.limits = {{RLIMIT_NOFILE, l.limit}};
    const RunResult r = run(options);
    EXPECT_EQ(r.status, l.status);
    EXPECT_EQ(file(), l.refused ? older : table);
    if (!closes(l.closed, 2)) {
        EXPECT_EQ(r.err, l.err);
    }
    if (!closes(l.closed, 1)) {
        EXPECT_EQ(r.out, expected);
    }
}

const std::string tooMany = cannotCreate + "Too many open files\n";

INSTANTIATE_TEST_SUITE_P(
    Descriptors, LowDescriptorsTest,
    testing::Values(
        // No room above 2: the file would land on 2, 1, or 1 with 2 closed too.
        LowDescriptors{"StderrClosedNoRoom", {2}, 3, 1, "", true},
        LowDescriptors{"StdoutClosedNoRoom", {1}, 3, 1, tooMany + badDescriptor, true},
        LowDescriptors{"StdoutAndStderrClosedNoRoom", {1, 2}, 3, 1, "", true},
        // Room for one above 2, or no limit: the file moves there, or is there already.
        LowDescriptors{"StdinAndStdoutClosed", {0, 1}, 0, 1, badDescriptor, false},
        LowDescriptors{"StdoutClosedRoomForOne", {1}, 4, 1, badDescriptor, false},
        LowDescriptors{"RoomForOne", {}, 4, 0, "", false}),
    [](const testing::TestParamInfo<LowDescriptors> &c) { return c.param.name; });

} // namespace

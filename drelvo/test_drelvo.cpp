// drelvo run as a process in a temporary folder: its table, its file, and its failures.
#include "expected_stdout.hpp"
#include "failures.hpp"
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
#include <sys/resource.h>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// What a drelvo.txt held before the run.
const std::string older = "an older table\n";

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
    EXPECT_EQ(r.out, drelvoStdout);
    EXPECT_EQ(file(), drelvoTable);
}

TEST(DrelvoExpectedCopy, HoldsTheFiguresKnownFromTheStartAndTheLanding)
{
    ASSERT_EQ(drelvoStdout.substr(0, drelvoHeader.size()), drelvoHeader);
    const std::vector<std::string> rows = linesOf(drelvoTable);
    ASSERT_EQ(rows.size(), 194U);
    EXPECT_EQ(rows[0], " 0.000000  10.000000  0.000000");
    EXPECT_EQ(rows[1], " 0.010000  9.999510  -0.097995");
    EXPECT_EQ(rows[192], " 1.919999  0.002984  -6.935460");
    EXPECT_EQ(rows[193], " 1.929999  -0.066379  -6.937233");
}

TEST(DrelvoExpectedCopy, TimeIsARunningFloatSumThatLagsFromThe84thStep)
{
    const std::vector<std::string> rows = linesOf(drelvoTable);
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
    const std::vector<std::string> rows = linesOf(drelvoTable);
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
    int olderMode = -1; // the mode of an older drelvo.txt; -1: none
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
    const RunResult r = run({.umask = mode.umask});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(file(), drelvoTable);
    EXPECT_EQ(fs::status(folder / "drelvo.txt").permissions(), mode.after);
}

using enum fs::perms;
INSTANTIATE_TEST_SUITE_P(
    Modes, FileMode,
    testing::Values(Mode{.name = "NewUmask022",
                         .umask = 022,
                         .after = owner_read | owner_write | group_read | others_read},
                    Mode{.name = "NewUmask077", .umask = 077, .after = owner_read | owner_write},
                    Mode{.name = "NewUmask0",
                         .umask = 0,
                         .after = owner_read | owner_write | group_read | group_write |
                                  others_read | others_write},
                    Mode{.name = "OlderKeepsItsMode",
                         .umask = 0,
                         .olderMode = 0640,
                         .after = owner_read | owner_write | group_read}),
    testing::PrintToStringParamName());

TEST_F(DrelvoTest, TruncatesALongerOldFile)
{
    writeFile(folder / "drelvo.txt", std::string(20000, 'x'));

    const RunResult r = run();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(file(), drelvoTable);
}

// A drelvo.txt that cannot be created or written: the table still goes whole to standard output.
struct FileFailure {
    const char *name;
    void (*prepare)(const fs::path &file);
    std::string err;
    std::string locale = RunOptions{}.locale;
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
    SKIP_UNLESS_LOCALE_CAN_BE_MADE(GetParam().locale);
    GetParam().prepare(folder / "drelvo.txt");
    const RunResult r = run({.locale = GetParam().locale});
    EXPECT_EQ(r.err, GetParam().err);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, drelvoStdout);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileFailureTest,
    testing::Values(FileFailure{"ADirectory",
                                [](const fs::path &file) { fs::create_directory(file); },
                                "drelvo: impossibile creare drelvo.txt: Is a directory\n"},
                    FileFailure{"AFullDisk",
                                [](const fs::path &file) { fs::create_symlink("/dev/full", file); },
                                "drelvo: errore di scrittura su drelvo.txt: No space left on "
                                "device\n"},
                    // In the user's language and character set: È is two bytes in UTF-8, a "?"
                    // were the text converted for the C locale's ASCII.
                    FileFailure{"ADirectoryInItalian",
                                [](const fs::path &file) { fs::create_directory(file); },
                                "drelvo: impossibile creare drelvo.txt: \u00c8 una directory\n",
                                "it_IT.UTF-8"}),
    testing::PrintToStringParamName());

// The C library writes a file in blocks of the size that fstat gives for it, st_blksize: 4,096
// bytes on most file systems, 1,024 on a small ext4, 4,096 for a pipe. Whether a failed write or a
// file-size limit falls at a row or at the closing flush depends on it, so the rows place them in
// blocks, and each test measures the block of its folder.
std::size_t blockSize(const fs::path &folder)
{
    const fs::path probe = folder / "block";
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

// What becomes of standard output and of the file, and what drelvo answers, under every buffering:
// each output that does not fail gets the whole table.
struct Fate {
    const char *name;
    RunOptions options{};   // standard output's: a pipe, unless it says otherwise
    At fileLimit = At::End; // a file-size limit, which the file then stops at; End: none
    int status = 0;
    std::string err{};
    friend void PrintTo(const Fate &f, std::ostream *os)
    {
        *os << f.name;
    }
};

class StandardOutputFate : public DrelvoTest,
                           public testing::WithParamInterface<std::tuple<Fate, Buffering>>
{
  protected:
    void SetUp() override
    {
        SKIP_UNLESS_LOCALE_CAN_BE_MADE(std::get<0>(GetParam()).options.locale);
    }
};

bool closes(const std::vector<int> &closed, int fd)
{
    return std::ranges::find(closed, fd) != closed.end();
}

// The fate's options under the buffering, with its file-size limit.
RunOptions optionsFor(const Fate &fate, const Buffering &buffering, std::size_t limit)
{
    RunOptions options = fate.options;
    // stdbuf preloads a library ahead of AddressSanitizer's runtime, which the sanitize preset
    // allows with verify_asan_link_order=0.
    options.stdbuf = buffering.stdbuf;
    if (fate.fileLimit != At::End)
        options.limits = {{RLIMIT_FSIZE, limit}};
    return options;
}

TEST_P(StandardOutputFate, EachOutputHoldsWhatItCanAndTheAnswerIsAsExpected)
{
    const auto &[fate, buffering] = GetParam();
    if (const char *why = bufferingUnavailable(buffering))
        GTEST_SKIP() << why;
    const std::size_t limit = offset(fate.fileLimit, blockSize(folder), drelvoTable.size());
    const RunResult r = run(optionsFor(fate, buffering, limit));
    EXPECT_EQ(r.status, fate.status);
    EXPECT_EQ(file(), drelvoTable.substr(0, limit));
    // What can be seen of the two standard outputs.
    const RunOptions &options = fate.options;
    if (!closes(options.closed, 2)) {
        EXPECT_EQ(r.err, fate.err);
    }
    if (options.stdoutFile.empty() && !options.stdoutReaderGone && !closes(options.closed, 1)) {
        EXPECT_EQ(r.out, drelvoStdout);
    }
}

const std::string noSpace =
    "drelvo: errore di scrittura sullo standard output: No space left on device\n";
const std::string badDescriptor =
    "drelvo: errore di scrittura sullo standard output: Bad file descriptor\n";
const std::string fileTooLarge = "drelvo: errore di scrittura su drelvo.txt: File too large\n";

INSTANTIATE_TEST_SUITE_P(
    Fates, StandardOutputFate,
    testing::Combine(
        testing::Values(
            // A reader that leaves is no error, whatever SIGPIPE's disposition.
            Fate{.name = "ReaderGone", .options = {.stdoutReaderGone = true}},
            Fate{.name = "ReaderGoneSigpipeIgnored",
                 .options = {.stdoutReaderGone = true, .ignoreSigpipe = true}},
            // A closed standard output is an error, and the file must not take its descriptor.
            Fate{.name = "StdoutClosed",
                 .options = {.closed = {1}},
                 .status = 1,
                 .err = badDescriptor},
            Fate{.name = "StdoutAndStderrClosed", .options = {.closed = {1, 2}}, .status = 1},
            Fate{.name = "StdinClosed", .options = {.closed = {0}}},
            // The reason given is that of the write that failed, not of a later call.
            Fate{.name = "FullDisk",
                 .options = {.stdoutFile = "/dev/full"},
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
                 .options = {.stdoutFile = "out.txt"},
                 .fileLimit = At::HalfABlock,
                 .status = 1,
                 .err = fileTooLarge +
                        "drelvo: errore di scrittura sullo standard output: File too large\n"},
            // The reasons in the user's language, and both tables with their decimal points.
            Fate{.name = "FullDiskInItalian",
                 .options = {.stdoutFile = "/dev/full", .locale = "it_IT.UTF-8"},
                 .status = 1,
                 .err = "drelvo: errore di scrittura sullo standard output: Spazio esaurito sul "
                        "device\n"},
            Fate{.name = "FileSizeLimitAtARowInItalian",
                 .options = {.locale = "it_IT.UTF-8"},
                 .fileLimit = At::HalfABlock,
                 .status = 1,
                 .err = "drelvo: errore di scrittura su drelvo.txt: File troppo grande\n"},
            // Both fail, each for its own reason, which neither the other's nor the file's close
            // replaces.
            Fate{.name = "FullDiskAndFileSizeLimit",
                 .options = {.stdoutFile = "/dev/full"},
                 .fileLimit = At::HalfABlock,
                 .status = 1,
                 .err = fileTooLarge + noSpace}),
        testing::ValuesIn(bufferings())),
    NamesJoined());

// Standard output redirected into drelvo.txt itself, by `>` or `>>`: the table is written there
// once, through standard output, after whatever the file held when it was opened for appending.
// Redirected into another file while an older drelvo.txt is there, each gets its own text, the
// other file made before drelvo.txt or after it (so with a lower or a higher inode number).
struct OwnFile {
    const char *name;
    const char *stdoutFile;
    bool append = false;         // opened for appending, as by `>>`
    bool otherMadeFirst = false; // another stdoutFile exists before the older drelvo.txt is made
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
    const RunResult r = run({.stdoutFile = own.stdoutFile, .stdoutAppend = own.append});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(readFile(folder / own.stdoutFile), (own.append ? older : "") + drelvoStdout);
    if (!same) {
        EXPECT_EQ(file(), drelvoTable);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Redirections, StandardOutputIsTheFile,
    testing::Values(OwnFile{.name = "Truncating", .stdoutFile = "drelvo.txt"},
                    OwnFile{.name = "Appending", .stdoutFile = "drelvo.txt", .append = true},
                    OwnFile{.name = "AnotherFileMadeAfter", .stdoutFile = "other.txt"},
                    OwnFile{.name = "AnotherFileMadeBefore",
                            .stdoutFile = "other.txt",
                            .otherMadeFirst = true}),
    testing::PrintToStringParamName());

// Standard output to a file of another file system whose inode number is drelvo.txt's: the two
// files are told apart by their devices, and each gets its own text. Two new tmpfs give their
// first files the same inode number; they are mounted in a user and mount namespace of the test's
// own, and the results are copied out to the test's folder before the namespace ends. drelvo.txt
// lies on either: the first mounted has the lower device number, and a comparison of the devices
// that holds in one direction only takes the file for standard output in one row.
struct FileSystems {
    const char *name;
    const char *fileOn;   // the tmpfs of drelvo.txt: "a", mounted first, or "b"
    const char *stdoutOn; // the other
    friend void PrintTo(const FileSystems &f, std::ostream *os)
    {
        *os << f.name;
    }
};

class StandardOutputOnAnotherFileSystem : public DrelvoTest,
                                          public testing::WithParamInterface<FileSystems>
{
};

#ifdef UNSHARE_PATH
// drelvo run in the namespace as the row says; the build made one with a tmpfs, so that here a
// status of 77 (the two tmpfs not made) is a failure.
RunResult runOnTwoFileSystems(const fs::path &folder, const FileSystems &f)
{
    const RunOptions inNamespace{.workdir = folder, .hostProgram = true};
    const std::string script =
        "mkdir a b && mount -t tmpfs tmpfs a && mount -t tmpfs tmpfs b || exit 77\n"
        "printf '%s' \"$2\" > \"$3\"/drelvo.txt && : > \"$4\"/out.txt || exit 77\n"
        "[ \"$(stat -c %i \"$3\"/drelvo.txt)\" = \"$(stat -c %i \"$4\"/out.txt)\" ] || exit 78\n"
        "(cd \"$3\" && exec \"$1\" > ../\"$4\"/out.txt)\n"
        "status=$?\n"
        "cp \"$3\"/drelvo.txt \"$4\"/out.txt . && exit $status\n";
    return runProgram(
        UNSHARE_PATH,
        {"-Urm", "/bin/sh", "-c", script, "sh", DRELVO_PATH, older, f.fileOn, f.stdoutOn},
        inNamespace);
}
#endif

TEST_P(StandardOutputOnAnotherFileSystem, IsAnotherFile)
{
#ifdef OTHER_FILE_SYSTEM_UNAVAILABLE
    GTEST_SKIP() << OTHER_FILE_SYSTEM_UNAVAILABLE;
#else
    const RunResult r = runOnTwoFileSystems(folder, GetParam());
    ASSERT_NE(r.status, 77) << "the namespace or its two tmpfs were not made: " << r.err;
    ASSERT_NE(r.status, 78) << "the two files have different inode numbers: the test shows nothing";
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(file(), drelvoTable);
    EXPECT_EQ(readFile(folder / "out.txt"), drelvoStdout);
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Mounts, StandardOutputOnAnotherFileSystem,
    testing::Values(FileSystems{.name = "FileOnTheFirstMounted", .fileOn = "a", .stdoutOn = "b"},
                    FileSystems{.name = "FileOnTheSecondMounted", .fileOn = "b", .stdoutOn = "a"}),
    testing::PrintToStringParamName());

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
    // The fault, and where standard output goes: a pipe, unless it says otherwise.
    RunOptions options;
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
    return f.options.stdoutFile == "drelvo.txt" ? drelvoStdout : drelvoTable;
}

// The row's options, with the number of the write that fails where the output ends put in.
RunOptions optionsFor(const InjectedFault &f, std::size_t fileEnd, std::size_t stdoutEnd,
                      std::size_t block)
{
    RunOptions options = f.options;
    const std::size_t end = options.fault.path == "drelvo.txt" ? fileEnd : stdoutEnd;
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
    const std::size_t stdoutEnd = offset(f.stdoutEnds, block, drelvoStdout.size());
    writeOlder(f.older);
    const RunResult r = run(optionsFor(f, fileEnd, stdoutEnd, block));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, f.err);
    // The older file where it must be kept, the text up to a failed write otherwise.
    const std::string fileAfter = f.older == Older::Kept ? older : fileText(f).substr(0, fileEnd);
    EXPECT_EQ(file(), fileAfter);
    // Standard output, where it can be read: a pipe, or a file of drelvo's folder.
    const std::string &stdoutFile = f.options.stdoutFile;
    if (stdoutFile == "/dev/full")
        return;
    const std::string stdoutAfter = stdoutFile.empty() ? r.out : readFile(folder / stdoutFile);
    EXPECT_EQ(stdoutAfter, drelvoStdout.substr(0, stdoutEnd));
}

const std::string outputIO =
    "drelvo: errore di scrittura sullo standard output: Input/output error\n";
const std::string cannotCreate = "drelvo: impossibile creare drelvo.txt: ";
const std::string fileIO = "drelvo: errore di scrittura su drelvo.txt: Input/output error\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, InjectedFaultTest,
    testing::Values(
        // Each step that sets the file up, before it is emptied.
        InjectedFault{.name = "OpenFails",
                      .options = {.fault = {"drelvo.txt", {{"openat", "EACCES"}}}},
                      .older = Older::Kept,
                      .err = cannotCreate + "Permission denied\n"},
        InjectedFault{.name = "FstatFails",
                      .options = {.fault = {"drelvo.txt", {{"%fstat", "EIO"}}}},
                      .older = Older::Kept,
                      .err = cannotCreate + "Input/output error\n"},
        InjectedFault{.name = "FdopenFails",
                      .options = {.fault = {"drelvo.txt", {{"fcntl", "EBADF"}}}},
                      .older = Older::Kept,
                      .err = cannotCreate + "Bad file descriptor\n"},
        InjectedFault{.name = "TruncationFails",
                      .options = {.fault = {"drelvo.txt", {{"ftruncate", "EIO"}}}},
                      .older = Older::Kept,
                      .err = cannotCreate + "Input/output error\n"},
        // A failed write: the first block, or the last, which the closing flush writes (a nearly
        // full disk). A transient failure is no reason to write on after a gap, and the emptied
        // older file keeps nothing of its own.
        InjectedFault{.name = "FileFirstWriteEIO",
                      .options = {.fault = {"drelvo.txt", {{"write", "EIO", writeAtTheEnd}}}},
                      .older = Older::Replaced,
                      .err = fileIO,
                      .fileEnds = At::Start},
        InjectedFault{.name = "FileLastWriteEIO",
                      .options = {.fault = {"drelvo.txt", {{"write", "EIO", writeAtTheEnd}}}},
                      .older = Older::Replaced,
                      .err = fileIO,
                      .fileEnds = At::LastBlock},
        InjectedFault{.name = "StdoutFirstWriteEIO",
                      .options = {.stdoutFile = "out.txt",
                                  .fault = {"out.txt", {{"write", "EIO", writeAtTheEnd}}}},
                      .err = outputIO,
                      .stdoutEnds = At::Start},
        InjectedFault{.name = "StdoutLastFlushENOSPC",
                      .options = {.stdoutFile = "out.txt",
                                  .fault = {"out.txt", {{"write", "ENOSPC", writeAtTheEnd}}}},
                      .err = noSpace,
                      .stdoutEnds = At::LastBlock},
        // errno 1 is a reason like any other: a write to a file sealed against writing.
        InjectedFault{.name = "StdoutWriteEPERM",
                      .options = {.stdoutFile = "out.txt",
                                  .fault = {"out.txt", {{"write", "EPERM", writeAtTheEnd}}}},
                      .err = "drelvo: errore di scrittura sullo standard output: Operation not "
                             "permitted\n",
                      .stdoutEnds = At::Start},
        // The closing of an output.
        InjectedFault{
            .name = "StdoutCloseEIO",
            .options = {.stdoutFile = "out.txt", .fault = {"out.txt", {{"close", "EIO"}}}},
            .err = outputIO},
        InjectedFault{
            .name = "StdoutCloseEDQUOT",
            .options = {.stdoutFile = "out.txt", .fault = {"out.txt", {{"close", "EDQUOT"}}}},
            .err = "drelvo: errore di scrittura sullo standard output: Disk quota "
                   "exceeded\n"},
        // The write failed first, and its reason is the one told.
        InjectedFault{
            .name = "StdoutCloseAfterAFailedWrite",
            .options = {.stdoutFile = "/dev/full", .fault = {"/dev/full", {{"close", "EIO"}}}},
            .err = noSpace},
        InjectedFault{.name = "FileCloseEDQUOT",
                      .options = {.fault = {"drelvo.txt", {{"close", "EDQUOT"}}}},
                      .err = "drelvo: errore di scrittura su drelvo.txt: Disk quota exceeded\n"},
        InjectedFault{.name = "FileCloseAfterAFailedWrite",
                      .options = {.fault = {"drelvo.txt", {{"close", "EDQUOT"}}}},
                      .err = fileTooLarge,
                      .fileEnds = At::HalfABlock,
                      .fileLimit = true},
        // drelvo > drelvo.txt: the file is standard output.
        InjectedFault{
            .name = "OwnFileCloseEIO",
            .options = {.stdoutFile = "drelvo.txt", .fault = {"drelvo.txt", {{"close", "EIO"}}}},
            .err = outputIO},
        // Two failures at the end of an output: its last flush, then its close. The flush's
        // reason is told, which the close's does not replace.
        InjectedFault{
            .name = "StdoutLastFlushThenClose",
            .options = {.stdoutFile = "out.txt",
                        .fault = {"out.txt",
                                  {{"write", "ENOSPC", writeAtTheEnd}, {"close", "EIO"}}}},
            .err = noSpace,
            .stdoutEnds = At::LastBlock},
        InjectedFault{
            .name = "FileLastFlushThenClose",
            .options = {.fault = {"drelvo.txt",
                                  {{"write", "EIO", writeAtTheEnd}, {"close", "EDQUOT"}}}},
            .err = fileIO,
            .fileEnds = At::LastBlock}),
    testing::PrintToStringParamName());

// Descriptors closed at start and a limit of open files: drelvo.txt takes the lowest free
// descriptor and must move above 2, or a closed standard output or error would land in it. Where
// the limit leaves it no room there, drelvo refuses the file and leaves an older one as it was;
// where there is room, the file gets the table and the closed output fails as ever.
struct LowDescriptors {
    const char *name;
    std::vector<int> closed{};
    rlim_t limit = 0; // RLIMIT_NOFILE; 0: none
    int status;
    std::string err{};    // where descriptor 2 is open
    bool refused = false; // the older drelvo.txt stays as it was; else it holds the table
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
#ifdef NO_DESCRIPTOR_FOR_THE_SANITIZER
    if (l.limit == 3)
        GTEST_SKIP() << NO_DESCRIPTOR_FOR_THE_SANITIZER;
#endif
    writeFile(folder / "drelvo.txt", older);
    RunOptions options{.closed = l.closed};
    if (l.limit != 0)
        options.limits = {{RLIMIT_NOFILE, l.limit}};
    const RunResult r = run(options);
    EXPECT_EQ(r.status, l.status);
    EXPECT_EQ(file(), l.refused ? older : drelvoTable);
    if (!closes(l.closed, 2)) {
        EXPECT_EQ(r.err, l.err);
    }
    if (!closes(l.closed, 1)) {
        EXPECT_EQ(r.out, drelvoStdout);
    }
}

const std::string tooMany = cannotCreate + "Too many open files\n";

INSTANTIATE_TEST_SUITE_P(
    Descriptors, LowDescriptorsTest,
    testing::Values(
        // No room above 2: the file would land on 2, 1, or 1 with 2 closed too.
        LowDescriptors{
            .name = "StderrClosedNoRoom", .closed = {2}, .limit = 3, .status = 1, .refused = true},
        LowDescriptors{.name = "StdoutClosedNoRoom",
                       .closed = {1},
                       .limit = 3,
                       .status = 1,
                       .err = tooMany + badDescriptor,
                       .refused = true},
        LowDescriptors{.name = "StdoutAndStderrClosedNoRoom",
                       .closed = {1, 2},
                       .limit = 3,
                       .status = 1,
                       .refused = true},
        // Room for one above 2, or no limit: the file moves there, or is there already.
        LowDescriptors{
            .name = "StdinAndStdoutClosed", .closed = {0, 1}, .status = 1, .err = badDescriptor},
        LowDescriptors{.name = "StdoutClosedRoomForOne",
                       .closed = {1},
                       .limit = 4,
                       .status = 1,
                       .err = badDescriptor},
        LowDescriptors{.name = "RoomForOne", .limit = 4, .status = 0}),
    testing::PrintToStringParamName());

} // namespace

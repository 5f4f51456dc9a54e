// The ways a program's standard output can fail, as tables that the programs' tests share.
#include "failures.hpp"

#include <csignal>
#include <sys/resource.h>

// Supplies the rows that parameterized tests combine with a program and its calls. A row's options
// go to runProgram, and its status and reason are what the test then expects. WriteFailure pairs
// stdoutFailures with bufferings, asking bufferingUnavailable first whether to skip; StdoutFault
// takes stdoutFaults, whose errors strace injects.
const std::vector<Buffering> &bufferings()
{
    static const std::vector<Buffering> all{
        {"FullyBuffered", ""}, {"LineBuffered", "-oL"}, {"Unbuffered", "-o0"}};
    return all;
}

const char *bufferingUnavailable([[maybe_unused]] const Buffering &b)
{
#ifdef BUFFERING_UNAVAILABLE
    if (*b.stdbuf != '\0')
        return BUFFERING_UNAVAILABLE;
#endif
    return nullptr;
}

const std::vector<StdoutFailure> &stdoutFailures()
{
    static const std::vector<StdoutFailure> all{
        {.name = "FullDisk",
         .options = {.stdoutFile = "/dev/full"},
         .reason = "No space left on device"},
        {.name = "Closed", .options = {.closed = {1}}, .reason = "Bad file descriptor"},
        {.name = "ReaderGoneSigpipeIgnored",
         .options = {.stdoutReaderGone = true, .ignoreSigpipe = true},
         .reason = "Broken pipe"},
        // SIGPIPE at its default ends the program at the write, silently, as it ends seq.
        {.name = "ReaderGone",
         .options = {.stdoutReaderGone = true},
         .status = 128 + SIGPIPE,
         .reason = ""},
        // The reason in the user's language, which the C library has in Italian.
        {.name = "FullDiskInItalian",
         .options = {.stdoutFile = "/dev/full", .locale = "it_IT.UTF-8"},
         .reason = "Spazio esaurito sul device"},
        // 16 bytes: less than any of the programs' outputs.
        {.name = "FileSizeLimit",
         .options = {.stdoutFile = "out.txt", .limits = {{RLIMIT_FSIZE, 16}}},
         .reason = "File too large"}};
    return all;
}

const std::vector<StdoutFailure> &stdoutFaults()
{
    const auto fails = [](const char *file, const char *call, const char *error) {
        return RunOptions{.stdoutFile = file,
                          .fault = {.path = file, .injections = {{call, error}}}};
    };
    const auto inItalian = [](RunOptions options) {
        options.locale = "it_IT.UTF-8";
        return options;
    };
    static const std::vector<StdoutFailure> all{
        {.name = "CloseFailsEIO",
         .options = fails("out.txt", "close", "EIO"),
         .reason = "Input/output error"},
        // The reason in Italian, and every number of the output with its decimal point.
        {.name = "CloseFailsEIOInItalian",
         .options = inItalian(fails("out.txt", "close", "EIO")),
         .reason = "Errore di input/output"},
        {.name = "CloseFailsEDQUOT",
         .options = fails("out.txt", "close", "EDQUOT"),
         .reason = "Disk quota exceeded"},
        {.name = "CloseFailsAfterAFailedWrite",
         .options = fails("/dev/full", "close", "EIO"),
         .reason = "No space left on device"},
        {.name = "WriteFailsEPERM",
         .options = fails("out.txt", "write", "EPERM"),
         .reason = "Operation not permitted",
         .written = false}};
    return all;
}

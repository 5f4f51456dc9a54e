// The ways a program's standard output can fail, as tables that the programs' tests share.
#include "failures.hpp"

#include <csignal>
#include <sys/resource.h>

const std::vector<Buffering> &bufferings()
{
    static const std::vector<Buffering> all{
        {"FullyBuffered", ""}, {"LineBuffered", "-oL"}, {"Unbuffered", "-o0"}};
    return all;
}

const std::vector<StdoutFailure> &stdoutFailures()
{
    RunOptions full;
    full.stdoutFile = "/dev/full";
    RunOptions closed;
    closed.closed = {1};
    RunOptions readerGone;
    readerGone.stdoutReaderGone = true;
    RunOptions readerGoneIgnored = readerGone;
    readerGoneIgnored.ignoreSigpipe = true;
    // 16 bytes: less than any of the programs' outputs.
    RunOptions limited;
    limited.stdoutFile = "out.txt";
    limited.limits = {{RLIMIT_FSIZE, 16}};
    static const std::vector<StdoutFailure> all{
        {"FullDisk", full, 1, "No space left on device"},
        {"Closed", closed, 1, "Bad file descriptor"},
        {"ReaderGoneSigpipeIgnored", readerGoneIgnored, 1, "Broken pipe"},
        // SIGPIPE at its default ends the program at the write, silently, as it ends seq.
        {"ReaderGone", readerGone, 128 + SIGPIPE, ""},
        {"FileSizeLimit", limited, 1, "File too large"}};
    return all;
}

const std::vector<StdoutFailure> &stdoutFaults()
{
    const auto fails = [](const char *file, const char *call, const char *error) {
        RunOptions options;
        options.stdoutFile = file;
        options.fault = {file, {{call, error}}};
        return options;
    };
    static const std::vector<StdoutFailure> all{
        {"CloseFailsEIO", fails("out.txt", "close", "EIO"), 1, "Input/output error"},
        {"CloseFailsEDQUOT", fails("out.txt", "close", "EDQUOT"), 1, "Disk quota exceeded"},
        {"CloseFailsAfterAFailedWrite", fails("/dev/full", "close", "EIO"), 1,
         "No space left on device"},
        {"WriteFailsEPERM", fails("out.txt", "write", "EPERM"), 1, "Operation not permitted",
         false}};
    return all;
}

// Runs a built program as a child process and captures its output and exit status, for tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct RunResult {
    std::string out; // standard output; empty when it was not captured
    std::string err; // standard error; empty when descriptor 2 was closed
    int status;      // exit status, or 128 + the signal's number when a signal ended it
};

// How the program is started. By default its standard output and error are captured in files,
// its standard input is /dev/null and SIGPIPE is at its default.
struct RunOptions {
    std::filesystem::path workdir = ".";
    std::string stdoutFile;        // standard output goes to this file (opened, truncated) instead
    bool stdoutReaderGone = false; // standard output is a pipe whose reader has already closed
    bool ignoreSigpipe = false;    // the program starts with SIGPIPE ignored
    std::vector<int> closed;       // descriptors among 0, 1 and 2 that are closed when it starts
};

// Runs `program` with `args` as `options` say.
RunResult runProgram(const std::string &program, const std::vector<std::string> &args,
                     const RunOptions &options = {});

// A new empty folder under the system's temporary folder.
std::filesystem::path makeTempDir();

// The whole content of a file, or an empty string when it cannot be read.
std::string readFile(const std::filesystem::path &path);

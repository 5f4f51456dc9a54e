// Runs a built program as a child process and captures its output and exit status, for tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct RunResult {
    std::string out; // standard output; empty when it was sent to a file
    std::string err; // standard error
    int status;      // exit status, or 128 + the signal's number when a signal ended it
};

// Runs `program` with `args` in the folder `workdir`. When `stdoutFile` is not empty, standard
// output goes to that file (opened for writing and truncated) instead of being captured.
RunResult runProgram(const std::string &program, const std::vector<std::string> &args,
                     const std::filesystem::path &workdir = ".",
                     const std::string &stdoutFile = "");

// A new empty folder under the system's temporary folder.
std::filesystem::path makeTempDir();

// The whole content of a file, or an empty string when it cannot be read.
std::string readFile(const std::filesystem::path &path);

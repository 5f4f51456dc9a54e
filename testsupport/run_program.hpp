// Runs a built program as a child process and captures its output and exit status, for tests.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <utility>
#include <vector>

struct RunResult {
    std::string out; // standard output; empty when it was not captured
    std::string err; // standard error; empty when descriptor 2 was closed
    int status;      // exit status, or 128 + the signal's number when a signal ended it
};

// A system call that strace makes fail with the error named, as `strace -P path -e
// inject=call:error=error:when=when` does: only the calls on the file `path` (relative to the
// working folder, or the descriptor open on it), so that the dynamic loader's own calls are
// untouched.
struct Fault {
    std::string call;  // "close", "openat", "%fstat", "fcntl", "ftruncate", "write"...; "": none
    std::string error; // "EIO", "EDQUOT"...
    std::string path;
    std::string when; // which of those calls fail, as strace counts them ("2": the second); "": all
};

// Why strace cannot make faults here, or nullptr when it can: it was not found at configure time,
// the programs run under an emulator (whose system calls those would be), or this process is
// traced already (a process has one tracer at most).
const char *faultsUnavailable();

// How the program is started. By default its standard output and error are captured through
// pipes, its standard input is /dev/null, SIGPIPE is at its default, and it holds no descriptor
// but 0, 1 and 2.
struct RunOptions {
    std::filesystem::path workdir = ".";
    std::string stdoutFile;        // standard output goes to this file instead (opened, truncated)
    bool stdoutAppend = false;     // the file is opened for appending, not truncated, as by `>>`
    bool stdoutReaderGone = false; // standard output is a pipe whose reader has already closed
    bool ignoreSigpipe = false;    // the program starts with SIGPIPE ignored
    std::vector<int> closed;       // descriptors among 0, 1 and 2 that are closed when it starts
    std::vector<std::pair<int, rlim_t>> limits; // resource limits set before exec, as by prlimit
    std::string stdbuf; // "-oL" or "-o0": started by stdbuf, which sets standard output's buffering
    bool hostProgram = false; // a program of this machine, never started through the emulator
    mode_t umask = 022;       // the file mode creation mask it starts with, as a login shell's
    Fault fault;              // a system call made to fail, by strace
};

// Standard output's buffering: as the C library chooses it, by line, or none.
struct Buffering {
    const char *name;
    const char *stdbuf; // the mode given to stdbuf, or "" for the C library's own choice
    friend void PrintTo(const Buffering &b, std::ostream *os)
    {
        *os << b.name;
    }
};
const std::vector<Buffering> &bufferings();

// A way for a program's standard output to fail, the exit status it then calls for, and the reason
// that a program which checks its writes gives on standard error ("" when it must say nothing).
// A relative stdoutFile lies in the program's working folder.
struct StdoutFailure {
    const char *name;
    RunOptions options;
    int status;
    const char *reason;
    friend void PrintTo(const StdoutFailure &f, std::ostream *os)
    {
        *os << f.name;
    }
};
const std::vector<StdoutFailure> &stdoutFailures();

// The closing of standard output failing, with strace, after the program has written its whole
// output to "out.txt" in its working folder, or after a write to /dev/full has failed already: the
// reason a program then gives is the first failure's.
const std::vector<StdoutFailure> &stdoutCloseFailures();

// Runs `program` with `args` as `options` say, in `options.workdir` (which a relative stdoutFile is
// relative to, as with `cd dir && program > file`). In a cross build the program is started
// through the emulator that runs the target's binaries. Should the child fail before it becomes
// the program, its standard error says at which step and why ("runProgram: chdir: No such file or
// directory"), and the status is 126, or 127 when the program could not be started.
RunResult runProgram(const std::string &program, const std::vector<std::string> &args,
                     const RunOptions &options = {});

// True in a cross build, where the programs run under an emulator.
bool underEmulator();

// A new empty folder under the system's temporary folder.
std::filesystem::path makeTempDir();

// The whole content of a file, or an empty string when it cannot be read.
std::string readFile(const std::filesystem::path &path);

// Writes `content` to a new or emptied file.
void writeFile(const std::filesystem::path &path, const std::string &content);

// The lines of a text, without their newlines; a last line without one counts too.
std::vector<std::string> linesOf(const std::string &text);

// Runs a built program as a child process and captures its output and exit status, for tests.
#pragma once

#include <filesystem>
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

// A system call that strace makes fail with the error named, as `-e inject=call:error=error:when=N`
// does.
struct Injection {
    std::string call{};  // "close", "openat", "%fstat", "fcntl", "ftruncate", "write"...
    std::string error{}; // "EIO", "EDQUOT"...
    int when = 0; // which of those calls fails, as strace counts them (2: the second); 0: all
};

// Faults made by strace in the calls on the file `path` only (relative to the working folder, or
// the descriptor open on it), so that the dynamic loader's own calls are untouched; each of its
// injections on a call of its own.
struct Fault {
    std::string path{};                  // "": no fault
    std::vector<Injection> injections{}; // all at once
};

// Why strace cannot make faults here, or nullptr when it can: as the build found (not installed,
// or the programs run under an emulator, whose system calls those would be), or this process is
// traced already (a process has one tracer at most).
const char *faultsUnavailable();

// Why the program cannot run under `locale` here, or nullptr when it can: "C" and "C.UTF-8" run
// anywhere (where C.UTF-8 is missing, the C library falls back to C, whose messages are the
// same); any other is one of the locales made for the tests, which could not be made at configure
// time (no localedef or no source for it), or in a cross build.
const char *localeUnavailable(const std::string &locale);

// How the program is started. By default its standard output and error are captured through
// pipes, its standard input is /dev/null, SIGPIPE is at its default, it holds no descriptor but
// 0, 1 and 2, and it runs under C.UTF-8, whatever the test's own environment says. Every
// member has an initializer, so that a designated initializer names only what it changes.
struct RunOptions {
    std::filesystem::path workdir = ".";
    std::string stdoutFile{};      // standard output goes to this file instead (opened, truncated)
    bool stdoutAppend = false;     // the file is opened for appending, not truncated, as by `>>`
    bool stdoutReaderGone = false; // standard output is a pipe whose reader has already closed
    bool ignoreSigpipe = false;    // the program starts with SIGPIPE ignored
    std::vector<int> closed{};     // descriptors among 0, 1 and 2 that are closed when it starts
    std::vector<std::pair<int, rlim_t>> limits{}; // resource limits set before exec, as by prlimit
    std::string
        stdbuf{}; // "-oL" or "-o0": started by stdbuf, which sets standard output's buffering
    bool hostProgram = false; // a program of this machine, never started through the emulator
    mode_t umask = 022;       // the file mode creation mask it starts with, as a login shell's
    Fault fault{};            // system calls made to fail, by strace
    // LC_ALL, and no other variable that names a locale (LANG, LC_*, nor LANGUAGE, which gettext
    // reads first): "it_IT.UTF-8" gives the system's reasons in Italian, where LOCPATH holds it.
    std::string locale = "C.UTF-8";
};

// Runs `program` with `args` as `options` say, in `options.workdir` (which a relative stdoutFile is
// relative to, as with `cd dir && program > file`). In a cross build the program is started
// through the emulator that runs the target's binaries. Should the child fail before it becomes
// the program, its standard error says at which step and why ("runProgram: chdir: No such file or
// directory"), and the status is 126, or 127 when the program could not be started.
RunResult runProgram(const std::string &program, const std::vector<std::string> &args,
                     const RunOptions &options = {});

// A new empty folder under the system's temporary folder.
std::filesystem::path makeTempDir();

// The whole content of a file, or an empty string when it cannot be read.
std::string readFile(const std::filesystem::path &path);

// Writes `content` to a new or emptied file.
void writeFile(const std::filesystem::path &path, const std::string &content);

// The lines of a text, without their newlines; a last line without one counts too.
std::vector<std::string> linesOf(const std::string &text);

// The ways a program's standard output can fail, as tables that the programs' tests share.
#pragma once

#include "run_program.hpp"

#include <ostream>
#include <vector>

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

// Why the buffering cannot be set here, or nullptr when it can, as the build found: stdbuf is not
// installed, or it preloads a library of this machine, which a program under the emulator never
// loads.
const char *bufferingUnavailable(const Buffering &b);

// A way for a program's standard output to fail, the exit status it then calls for, and the reason
// that a program which checks its writes gives on standard error ("" when it must say nothing),
// in the language of the options' locale.
// A relative stdoutFile lies in the program's working folder.
struct StdoutFailure {
    const char *name;
    RunOptions options;
    int status = 1; // EXIT_FAILURE, but where a signal ends the program
    const char *reason;
    bool written = true; // in stdoutFaults: the whole output reaches "out.txt" before the fault
    friend void PrintTo(const StdoutFailure &f, std::ostream *os)
    {
        *os << f.name;
    }
};
const std::vector<StdoutFailure> &stdoutFailures();

// The system calls on standard output failed by strace: its closing, after the program has written
// its whole output to "out.txt" in its working folder or after a write to /dev/full has failed
// already (the reason a program then gives is the first failure's), and a write that fails with
// EPERM, whose errno is 1, as it does on a file sealed against writing.
const std::vector<StdoutFailure> &stdoutFaults();

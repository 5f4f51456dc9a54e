// The tests of a program's standard output failing, for the programs whose one output it is:
// defined once, instantiated in each program's tests with the calls that take it down each path.
// This header defines tests: one source file of a test program includes it.
#pragma once

#include "failures.hpp"
#include "fixtures.hpp"
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

// A program under test, named as it names itself in its messages: by its executable's file name.
struct Program {
    const char *path;
    friend void PrintTo(const Program &p, std::ostream *os)
    {
        *os << std::filesystem::path(p.path).filename().string();
    }
};

// A call of a program: its arguments and the standard output they call for.
struct Call {
    const char *name;
    std::vector<std::string> args{};
    std::string out;
    friend void PrintTo(const Call &c, std::ostream *os)
    {
        *os << c.name;
    }
};

// What a program that checks its writes says on standard error when one fails, for `reason`.
inline std::string writeError(const Program &program, const std::string &reason)
{
    return testing::PrintToString(program) +
           ": errore di scrittura sullo standard output: " + reason + "\n";
}

// Every way standard output can fail, under every buffering and on every call: the reason is that
// of the write that failed, even where the C library has already dropped what it could not write,
// in the language of the row's locale.
class WriteFailure
    : public InAFolder,
      public testing::WithParamInterface<std::tuple<Program, Call, StdoutFailure, Buffering>>
{
  protected:
    void SetUp() override
    {
        SKIP_UNLESS_LOCALE_CAN_BE_MADE(std::get<2>(GetParam()).options.locale);
    }
};

TEST_P(WriteFailure, IsReportedWithItsReason)
{
    const auto &[program, call, failure, buffering] = GetParam();
    if (const char *why = bufferingUnavailable(buffering))
        GTEST_SKIP() << why;
    RunOptions options = failure.options;
    options.workdir = folder;
    options.stdbuf = buffering.stdbuf;
    const RunResult r = runProgram(program.path, call.args, options);
    EXPECT_EQ(r.status, failure.status);
    const std::string reason = failure.reason;
    EXPECT_EQ(r.err, reason.empty() ? "" : writeError(program, reason));
}

// The system calls on standard output failing, on every call: the closing, after the whole output
// was written, as some file systems (NFS, a disk quota) fail it, and a write that fails with EPERM.
// The failure is told once, with its reason, and the file holds what was written.
class StdoutFault : public InAFolder,
                    public testing::WithParamInterface<std::tuple<Program, Call, StdoutFailure>>
{
  protected:
    void SetUp() override
    {
        SKIP_UNLESS_LOCALE_CAN_BE_MADE(std::get<2>(GetParam()).options.locale);
    }
};

TEST_P(StdoutFault, IsReportedOnceWithItsReason)
{
    SKIP_UNLESS_FAULTS_CAN_BE_MADE();
    const auto &[program, call, failure] = GetParam();
    RunOptions options = failure.options;
    options.workdir = folder;
    const RunResult r = runProgram(program.path, call.args, options);
    EXPECT_EQ(r.status, failure.status);
    EXPECT_EQ(r.err, writeError(program, failure.reason));
    if (options.stdoutFile == "out.txt") {
        EXPECT_EQ(readFile(folder / "out.txt"), failure.written ? call.out : "");
    }
}

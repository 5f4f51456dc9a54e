// The helper itself: the child holds the descriptors that a test asks for and no other, whatever
// this process holds, runs under the locale a test asks for whatever this process's environment
// names, and a child that cannot become the program says why.
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

// The child's open descriptors among 0 to 19, listed by a shell on standard error, which every row
// keeps open, once it has looked at all of them: a redirection would open a descriptor of its own.
RunResult listDescriptors(RunOptions options)
{
    const std::string list = "for fd in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19; do "
                             "[ -e /proc/$$/fd/$fd ] && open=\"$open$fd \"; done; "
                             "printf %s \"$open\" >&2";
    options.hostProgram = true;
    return runProgram("/bin/sh", {"-c", list}, options);
}

// A descriptor above 2 that is open across exec.
int openAcrossExec()
{
    const int fd = open("/dev/null", O_RDONLY);
    const int high = fcntl(fd, F_DUPFD, 3);
    close(fd);
    return high;
}

// A descriptor of this process that is open across exec, as one inherited from a careless parent
// would be: the child must not hold it.
class WithAStrayDescriptor : public testing::Test
{
  protected:
    int stray = openAcrossExec();
    void SetUp() override
    {
        ASSERT_GT(stray, 2);
        ASSERT_LT(stray, 20) << "the shell would not see it";
    }
    ~WithAStrayDescriptor() override
    {
        close(stray);
    }
};

struct Descriptors {
    const char *name;
    RunOptions options;
    std::string open; // the child's open descriptors among 0 to 19
    friend void PrintTo(const Descriptors &d, std::ostream *os)
    {
        *os << d.name;
    }
};

class ChildDescriptors : public WithAStrayDescriptor,
                         public testing::WithParamInterface<Descriptors>
{
};

TEST_P(ChildDescriptors, AreOnlyThoseAskedFor)
{
    const RunResult r = listDescriptors(GetParam().options);
    EXPECT_EQ(r.err, GetParam().open);
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Options, ChildDescriptors,
    testing::Values(Descriptors{"Default", {}, "0 1 2 "},
                    Descriptors{"StdoutClosed", {.closed = {1}}, "0 2 "},
                    Descriptors{"StdinClosed", {.closed = {0}}, "1 2 "},
                    Descriptors{"StdoutToAFile", {.stdoutFile = "/dev/null"}, "0 1 2 "},
                    Descriptors{"ReaderGone", {.stdoutReaderGone = true}, "0 1 2 "}),
    testing::PrintToStringParamName());

// This process started with some of 0, 1 and 2 closed (`testsupport_test <&-`): a descriptor that
// the helper opens for the child can then get one of those numbers itself.
struct ClosedHere {
    const char *name;
    std::vector<int> fds;
    RunOptions options;
    friend void PrintTo(const ClosedHere &c, std::ostream *os)
    {
        *os << c.name;
    }
};

class WhenThisProcessHasClosed : public WithAStrayDescriptor,
                                 public testing::WithParamInterface<ClosedHere>
{
};

TEST_P(WhenThisProcessHasClosed, TheChildStillHasZeroOneAndTwo)
{
    // Copies to put back before anything is reported.
    std::vector<std::pair<int, int>> saved;
    for (const int fd : GetParam().fds) {
        saved.emplace_back(fd, fcntl(fd, F_DUPFD_CLOEXEC, 20));
        close(fd);
    }
    const RunResult r = listDescriptors(GetParam().options);
    for (const auto &[fd, copy] : saved) {
        dup2(copy, fd);
        close(copy);
    }
    EXPECT_EQ(r.err, "0 1 2 ");
    EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, WhenThisProcessHasClosed,
    testing::Values(ClosedHere{"StdinReaderGone", {0}, {.stdoutReaderGone = true}},
                    ClosedHere{"StdinAndStdout", {0, 1}, {}},
                    ClosedHere{"StdinAndStdoutToAFile", {0, 1}, {.stdoutFile = "/dev/null"}},
                    ClosedHere{"AllThree", {0, 1, 2}, {}},
                    ClosedHere{"AllThreeToAFile", {0, 1, 2}, {.stdoutFile = "/dev/null"}}),
    testing::PrintToStringParamName());

// Every variable of the environment that names a locale, as the child sees them, one a line.
std::string localeVariables(RunOptions options)
{
    options.hostProgram = true;
    return runProgram("/bin/sh", {"-c", "env | grep -E '^(LANG|LANGUAGE|LC_[A-Z]+)=' | sort"},
                      options)
        .out;
}

// A test run from an Italian shell, with a German first choice for messages: the child sees the
// locale of its row alone, or every reason it gives would be in the language of whoever ran it.
// This process's own values are given back afterwards.
class UnderAnotherLocale : public testing::Test
{
  protected:
    std::vector<std::pair<std::string, std::optional<std::string>>> before;
    void SetUp() override
    {
        for (const auto &[name, value] : {std::pair{"LANG", "it_IT.UTF-8"},
                                          {"LANGUAGE", "de"},
                                          {"LC_MESSAGES", "it_IT.UTF-8"},
                                          {"LC_ALL", "it_IT.UTF-8"}}) {
            const char *was = std::getenv(name);
            before.emplace_back(name,
                                was != nullptr ? std::optional<std::string>(was) : std::nullopt);
            setenv(name, value, 1);
        }
    }
    ~UnderAnotherLocale() override
    {
        for (const auto &[name, was] : before) {
            if (was)
                setenv(name.c_str(), was->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
};

TEST_F(UnderAnotherLocale, TheChildRunsUnderCUtf8ByDefault)
{
    EXPECT_EQ(localeVariables({}), "LC_ALL=C.UTF-8\n");
}

TEST_F(UnderAnotherLocale, TheChildRunsUnderTheLocaleItsRowAsksFor)
{
    EXPECT_EQ(localeVariables({.locale = "it_IT.UTF-8"}), "LC_ALL=it_IT.UTF-8\n");
}

// A child that fails before it becomes the program says at which step and why.
struct SetupFailure {
    const char *name;
    std::string program;
    RunOptions options;
    int status;
    std::string err;
    friend void PrintTo(const SetupFailure &f, std::ostream *os)
    {
        *os << f.name;
    }
};

class ChildSetup : public testing::TestWithParam<SetupFailure>
{
};

TEST_P(ChildSetup, FailsWithTheStepAndItsReason)
{
    RunOptions options = GetParam().options;
    options.hostProgram = true;
    const RunResult r = runProgram(GetParam().program, {}, options);
    EXPECT_EQ(r.err, GetParam().err);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ChildSetup,
    testing::Values(SetupFailure{"MissingFolder",
                                 "/bin/true",
                                 {.workdir = "/nonexistent/folder"},
                                 126,
                                 "runProgram: chdir: No such file or directory\n"},
                    SetupFailure{
                        "StdoutFileInAMissingFolder",
                        "/bin/true",
                        {.stdoutFile = "/nonexistent/out.txt"},
                        126,
                        "runProgram: open the standard output file: No such file or directory\n"},
                    SetupFailure{"MissingProgram",
                                 "/nonexistent/program",
                                 {},
                                 127,
                                 "runProgram: execve: No such file or directory\n"}),
    testing::PrintToStringParamName());

} // namespace

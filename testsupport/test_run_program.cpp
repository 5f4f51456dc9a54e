// The helper itself: the child holds the descriptors that a test asks for, and no other.
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct Descriptors {
    const char *name;
    RunOptions options;
    std::string open; // the child's open descriptors among 0 to 19
};

class ChildDescriptors : public testing::TestWithParam<Descriptors>
{
};

TEST_P(ChildDescriptors, AreOnlyThoseAskedFor)
{
    // The shell lists them on standard error, which every row keeps open, once it has looked at
    // all of them: a redirection would open a descriptor of its own.
    const std::string list = "for fd in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19; do "
                             "[ -e /proc/$$/fd/$fd ] && open=\"$open$fd \"; done; "
                             "printf %s \"$open\" >&2";
    RunOptions options = GetParam().options;
    options.hostProgram = true;
    const RunResult r = runProgram("/bin/sh", {"-c", list}, options);
    EXPECT_EQ(r.err, GetParam().open);
    EXPECT_EQ(r.status, 0);
}

RunOptions closing(std::vector<int> fds)
{
    RunOptions options;
    options.closed = std::move(fds);
    return options;
}

RunOptions toFile(const char *path)
{
    RunOptions options;
    options.stdoutFile = path;
    return options;
}

RunOptions readerGone()
{
    RunOptions options;
    options.stdoutReaderGone = true;
    return options;
}

INSTANTIATE_TEST_SUITE_P(Options, ChildDescriptors,
                         testing::Values(Descriptors{"Default", {}, "0 1 2 "},
                                         Descriptors{"StdoutClosed", closing({1}), "0 2 "},
                                         Descriptors{"StdinClosed", closing({0}), "1 2 "},
                                         Descriptors{"StdoutToAFile", toFile("/dev/null"),
                                                     "0 1 2 "},
                                         Descriptors{"ReaderGone", readerGone(), "0 1 2 "}),
                         [](const testing::TestParamInfo<Descriptors> &c) { return c.param.name; });

} // namespace

// Every test program's main: GoogleTest's own, and where FAIL_ON_SKIP is set, a skip is a failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

// A test that skipped, by whatever macro and for whatever reason, fails with that reason: a
// machine that must run every test (CI sets FAIL_ON_SKIP) lets none skip silently.
class SkipFails : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo &test) override
    {
        const testing::TestResult &result = *test.result();
        if (!result.Skipped())
            return;
        std::string why;
        for (int i = 0; i < result.total_part_count(); ++i)
            if (result.GetTestPartResult(i).skipped())
                why += result.GetTestPartResult(i).message();
        ADD_FAILURE() << "skipped, and FAIL_ON_SKIP is set: " << why;
    }
};

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (std::getenv("FAIL_ON_SKIP") != nullptr)
        testing::UnitTest::GetInstance()->listeners().Append(new SkipFails);
    return RUN_ALL_TESTS();
}

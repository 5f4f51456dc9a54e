// What the programs' tests share in GoogleTest's terms: a folder of the test's own, the skips of a
// test of faults this machine cannot make and of one under a locale it cannot make, and the names
// of a table's combined rows.
#pragma once

#include "run_program.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

// A test whose program runs in a new folder of its own, removed afterwards.
class InAFolder : public testing::Test
{
  protected:
    std::filesystem::path folder = makeTempDir();
    ~InAFolder() override
    {
        std::filesystem::remove_all(folder);
    }
};

// Skips a test of injected faults where strace cannot make them.
#define SKIP_UNLESS_FAULTS_CAN_BE_MADE()                                                           \
    do {                                                                                           \
        if (const char *whyNot = faultsUnavailable())                                              \
            GTEST_SKIP() << whyNot;                                                                \
    } while (false)

// Skips a test whose program runs under a locale that could not be made here.
#define SKIP_UNLESS_LOCALE_CAN_BE_MADE(locale)                                                     \
    do {                                                                                           \
        if (const char *whyNot = localeUnavailable(locale))                                        \
            GTEST_SKIP() << whyNot;                                                                \
    } while (false)

// The name of a row of testing::Combine: its parameters' names one after the other, as each
// prints its name (PrintTo), where testing::PrintToStringParamName() names a row of one.
struct NamesJoined {
    template <typename... Params>
    std::string operator()(const testing::TestParamInfo<std::tuple<Params...>> &row) const
    {
        return std::apply([](const Params &...p) { return (testing::PrintToString(p) + ...); },
                          row.param);
    }
};

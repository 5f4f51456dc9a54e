// What the programs' tests share in GoogleTest's terms: a folder of the test's own, and the skip of
// a table of injected faults.
#pragma once

#include "run_program.hpp"

#include <gtest/gtest.h>

#include <filesystem>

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

// Skips a test of injected faults where strace cannot make them, with the reason; where
// FAULTS_REQUIRED is set, fails it instead.
#define SKIP_UNLESS_FAULTS_CAN_BE_MADE()                                                           \
    do {                                                                                           \
        if (const char *why = faultsUnavailable()) {                                               \
            if (faultsRequired())                                                                  \
                FAIL() << why << ", and FAULTS_REQUIRED is set";                                   \
            GTEST_SKIP() << why;                                                                   \
        }                                                                                          \
    } while (false)

// The matrix routines on small fixtures: which elements an exchange moves, and the printed form.
#include "matrice.hpp"
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// What an exchange moves: two rows, by swapRighe, or two columns, by swapColonne.
enum class Of : std::uint8_t { Rows, Columns };

struct Exchange {
    const char *name;
    Of of;
    int first;
    int second;
    std::array<float, 10> after;
    friend void PrintTo(const Exchange &e, std::ostream *os)
    {
        *os << e.name;
    }
};

// A 2 x 5 matrix of ten different values, with guard elements on both sides of the block, so that
// a write outside the matrix shows.
class ExchangeTest : public testing::TestWithParam<Exchange>
{
  protected:
    static constexpr float guard = -999.0f;
    std::vector<float> block{guard, guard, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, guard, guard};
    std::span<float> matrix{block.data() + 2, 10};

    void exchange(int first, int second)
    {
        if (GetParam().of == Of::Rows)
            swapRighe(2, 5, matrix, first, second);
        else
            swapColonne(2, 5, matrix, first, second);
    }
};

TEST_P(ExchangeTest, MovesExactlyTheElementsOfThePair)
{
    exchange(GetParam().first, GetParam().second);
    const std::array<float, 10> &after = GetParam().after;
    EXPECT_EQ(std::vector<float>(matrix.begin(), matrix.end()),
              std::vector<float>(after.begin(), after.end()));
    EXPECT_EQ(block[0], guard);
    EXPECT_EQ(block[1], guard);
    EXPECT_EQ(block[12], guard);
    EXPECT_EQ(block[13], guard);
}

TEST_P(ExchangeTest, TheSamePairTwiceRestoresTheMatrix)
{
    exchange(GetParam().first, GetParam().second);
    exchange(GetParam().second, GetParam().first);
    EXPECT_EQ(block,
              (std::vector<float>{guard, guard, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, guard, guard}));
}

INSTANTIATE_TEST_SUITE_P(
    Matrix2x5, ExchangeTest,
    testing::Values(Exchange{"RowWithItself", Of::Rows, 2, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                    Exchange{"Rows1And2", Of::Rows, 1, 2, {6, 7, 8, 9, 10, 1, 2, 3, 4, 5}},
                    Exchange{"Rows2And1", Of::Rows, 2, 1, {6, 7, 8, 9, 10, 1, 2, 3, 4, 5}},
                    Exchange{
                        "ColumnWithItself", Of::Columns, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                    Exchange{"Columns1And5", Of::Columns, 1, 5, {5, 2, 3, 4, 1, 10, 7, 8, 9, 6}},
                    Exchange{"Columns4And2", Of::Columns, 4, 2, {1, 4, 3, 2, 5, 6, 9, 8, 7, 10}}),
    testing::PrintToStringParamName());

// The bits of an element as it lies in the block, never passed by value through a register.
std::uint32_t bits(const float &x)
{
    return std::bit_cast<std::uint32_t>(x);
}

TEST(ExchangeBits, NegativeZeroAndASignallingNaNKeepTheirBitPatterns)
{
    // A signalling NaN with a payload: any arithmetic, or a pass through the x87, would set its
    // quiet bit (0x00400000), so the exchanges must only copy it.
    constexpr std::uint32_t signalling = 0x7F812345;
    const float nan = std::bit_cast<float>(signalling);
    std::vector<float> block{-0.0f, nan, 1.0f, 2.0f};
    ASSERT_EQ(bits(block[1]), signalling);

    swapRighe(2, 2, block, 1, 2);
    EXPECT_EQ(bits(block[2]), bits(-0.0f));
    EXPECT_EQ(bits(block[3]), signalling);

    swapColonne(2, 2, block, 1, 2);
    EXPECT_EQ(bits(block[3]), bits(-0.0f));
    EXPECT_EQ(bits(block[2]), signalling);
}

struct Printing {
    const char *name;
    int n;
    int m;
    std::vector<float> values;
    std::string printed;
    friend void PrintTo(const Printing &p, std::ostream *os)
    {
        *os << p.name;
    }
};

class PrintingTest : public testing::TestWithParam<Printing>
{
};

// What stampaMatriceF writes to standard output, whose descriptor goes to a file in a new folder
// meanwhile.
std::string printed(const Printing &c)
{
    const std::filesystem::path folder = makeTempDir();
    const std::filesystem::path file = folder / "stdout.txt";
    std::fflush(stdout);
    const int capture = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int saved = dup(STDOUT_FILENO);
    std::string text = "(standard output could not be captured)";
    if (capture >= 0 && saved >= 0 && dup2(capture, STDOUT_FILENO) >= 0) {
        stampaMatriceF(c.n, c.m, c.values);
        std::fflush(stdout);
        dup2(saved, STDOUT_FILENO);
        text = readFile(file);
    }
    if (saved >= 0)
        close(saved);
    if (capture >= 0)
        close(capture);
    std::filesystem::remove_all(folder);
    return text;
}

TEST_P(PrintingTest, WritesOneLinePerRowInFieldsOfFour)
{
    EXPECT_EQ(printed(GetParam()), GetParam().printed);
}

const float infinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, PrintingTest,
    testing::Values(
        // The shape: one line per row, m fields to a line.
        Printing{"OneToTen",
                 1,
                 10,
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                 "   1    2    3    4    5    6    7    8    9   10 \n"},
        Printing{"RowLengthIsM", 2, 3, {1, 2, 3, 4, 5, 6}, "   1    2    3 \n   4    5    6 \n"},
        Printing{"NoRows", 0, 3, {1, 2, 3}, ""}, Printing{"NoColumns", 3, 0, {}, "\n\n\n"},
        // The values. Halves round to even, as printf rounds the exact binary value.
        Printing{
            "Fractional", 1, 5, {0.4f, 0.5f, 1.5f, 2.5f, 2.51f}, "   0    0    2    2    3 \n"},
        Printing{"Negative", 1, 4, {-1, -7.6f, -0.4f, -999}, "  -1   -8   -0 -999 \n"},
        Printing{
            "WideValuesWidenTheirField", 1, 3, {12345, -1234, 1e10f}, "12345 -1234 10000000000 \n"},
        Printing{"Infinities", 1, 2, {infinity, -infinity}, " inf -inf \n"}),
    testing::PrintToStringParamName());

} // namespace

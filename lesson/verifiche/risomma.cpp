// risomma: the increments vh·dt of drelvo's float run at 1e-6 s added to 10 m again, three ways.
#include "caduta.hpp"
#include "uscita.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <utility>
#include <vector>

constexpr double dtDecimale = 1e-6;
constexpr int permutazioni = 10;
constexpr int campioni = 60;
// The draws come from the raw output alone of std::mt19937 and std::mt19937_64, which the standard
// fixes, from fixed seeds (the library's distributions and std::shuffle are not fixed): the
// figures are the same on every machine. The shuffles draw from one generator seeded with 1; the
// moved increments as told below.
constexpr std::uint32_t semeRimescola = 1;

// The increments of y of the run to 1.92 s, each the float drelvo adds: vh*dt rounded to float.
static std::vector<float> incrementi()
{
    const auto dt = static_cast<float>(dtDecimale);
    const long n = passiFino(1.92, dtDecimale);
    std::vector<float> dy;
    dy.reserve(static_cast<std::size_t>(n));
    Stato<float> s = inizio(costantiFloat);
    for (long i = 0; i < n; ++i) {
        const float vh = accelera(s, costantiFloat, dt);
        s.v = (s.a * dt) + s.v;
        dy.push_back(vh * dt);
        s.y = dy.back() + s.y;
    }
    return dy;
}

// What y's roundings add up to, in mm, with the increments added to y = 10 m in float in this
// order: the height reached less 10 m and less the increments' sum, as nothing else moves y. Each
// addition of that sum in double rounds by at most 2^-50 m below 16 m: all of them, by at most
// 2·10^-6 mm.
static double arrotondamenti(const std::vector<float> &dy)
{
    float y = 10.0f;
    double esatta = 10.0;
    for (const float d : dy) {
        y = d + y;
        esatta += static_cast<double>(d);
    }
    return 1000.0 * (static_cast<double>(y) - esatta);
}

// A whole number drawn evenly from [0, n): the raw 32 bits times n, the draws that would favour
// some results over others rejected (Lemire's method).
static std::uint32_t estrai(std::mt19937 &caso, std::uint32_t n)
{
    const std::uint32_t scarto = (0U - n) % n; // 2^32 mod n
    for (;;) {
        const std::uint64_t p = std::uint64_t{caso()} * n;
        if (static_cast<std::uint32_t>(p) >= scarto)
            return static_cast<std::uint32_t>(p >> 32U);
    }
}

// Fisher and Yates: each of the n! orders equally likely.
static void rimescola(std::vector<float> &dy, std::mt19937 &caso)
{
    for (std::size_t i = dy.size() - 1; i > 0; --i)
        std::swap(dy[i], dy[estrai(caso, static_cast<std::uint32_t>(i + 1))]);
}

// The increments in their order, each moved by r_i - r_(i-1) with r_i drawn evenly from [0, s),
// s the spacing of y before the addition, and r_0 = 0; each sum formed in double (rounding by at
// most 2^-50 m) and rounded to the nearest float. The moved increments add up to the increments'
// sum plus r_n, under one unit. The roundings are measured as above, against the moved increments.
// Each draw has its own generator, seeded with its number, whose 64 bits give two steps their r_i,
// 32 bits each, the high ones first: half the calls. The draws run `insieme` at a time, so that the
// processor overlaps their chains of additions; the figures do not depend on the grouping.
constexpr int insieme = 4;
static_assert(campioni % insieme == 0);

static std::array<double, insieme> arrotondamentiSpostati(const std::vector<float> &dy, int primo)
{
    std::array<std::mt19937_64, insieme> caso;
    std::array<std::uint64_t, insieme> bit{};
    std::array<float, insieme> y{};
    std::array<double, insieme> esatta{};
    std::array<double, insieme> r{};
    for (std::size_t j = 0; j < insieme; ++j) {
        caso[j].seed(static_cast<std::uint64_t>(primo) + j);
        y[j] = 10.0f;
        esatta[j] = 10.0;
    }
    for (std::size_t i = 0; i < dy.size(); ++i) {
        const auto d = static_cast<double>(dy[i]);
        for (std::size_t j = 0; j < insieme; ++j) {
            if (i % 2 == 0)
                bit[j] = caso[j]();
            const auto trentadue = static_cast<std::uint32_t>(i % 2 == 0 ? bit[j] >> 32U : bit[j]);
            const double nuovo = static_cast<double>(trentadue) * 0x1p-32 * spaziatura(y[j]);
            const double spostato = d + (nuovo - r[j]);
            r[j] = nuovo;
            y[j] = static_cast<float>(static_cast<double>(y[j]) + spostato);
            esatta[j] += spostato;
        }
    }
    std::array<double, insieme> mm{};
    for (std::size_t j = 0; j < insieme; ++j)
        mm[j] = 1000.0 * (static_cast<double>(y[j]) - esatta[j]);
    return mm;
}

int main()
{
    preparaUscita();
    const std::vector<float> dy = incrementi();
    std::printf("# dt = %g: i %zu incrementi vh·dt della simulazione in float fino a t = 1.92 s,\n"
                "# sommati di nuovo a y = 10 m in float; somma degli arrotondamenti di y, in mm\n",
                dtDecimale, dy.size());
    std::printf("nel loro ordine: %+.2f\n", arrotondamenti(dy));

    std::mt19937 caso(semeRimescola);
    std::vector<float> rimescolati = dy;
    double somma = 0.0;
    double minimo = std::numeric_limits<double>::infinity();
    double massimo = -minimo;
    for (int j = 0; j < permutazioni; ++j) {
        rimescola(rimescolati, caso);
        const double a = arrotondamenti(rimescolati);
        somma += a;
        minimo = std::min(minimo, a);
        massimo = std::max(massimo, a);
    }
    std::printf("rimescolati a caso, %d permutazioni: media %+.2f, da %+.2f a %+.2f\n",
                permutazioni, somma / permutazioni, minimo, massimo);

    somma = 0.0;
    double quadrati = 0.0;
    for (int primo = 1; primo <= campioni; primo += insieme) {
        for (const double a : arrotondamentiSpostati(dy, primo)) {
            somma += a;
            quadrati += a * a;
        }
    }
    std::printf("spostati di r_i - r_(i-1), r_i uniforme in [0, s) con s la spaziatura di y,\n"
                "%d campioni: media %+.3f, rms %.2f\n",
                campioni, somma / campioni, std::sqrt(quadrati / campioni));
    return chiudiStdout("risomma");
}

// quadrupla: drelvo's C = deviation/dt² at 1e-6 s taken apart, with binary128 as the reference.
#include "caduta.hpp"
#include "uscita.hpp"

#include <cmath>
#include <cstdio>
#include <quadmath.h>

// binary128, 113-bit significands: a rounding near 10 m is at most 5·10^-34 m, so the run's 1.92
// million steps, a dozen roundings each, stay within 10^-26 m even if all add up, and the closed
// form's few operations far closer: far below the 10^-14 mm that a hundredth of C is at 10^-6 s.
using Quadrupla = __float128;

constexpr double dt = 1e-6;
constexpr double durata = 1.92;

// The run's constants, the doubles nearest to 0.1, 9.8 and 0.02, each widened exactly; and the
// decimal values themselves, to binary128's precision.
constexpr Costanti<double> costantiDouble{0.1, 9.8, 0.02};
const Costanti<Quadrupla> costantiDoubleQ{static_cast<Quadrupla>(costantiDouble.m),
                                          static_cast<Quadrupla>(costantiDouble.g),
                                          static_cast<Quadrupla>(costantiDouble.k)};
const Costanti<Quadrupla> costantiDecimali{Quadrupla{1} / 10, Quadrupla{98} / 10,
                                           Quadrupla{2} / 100};

// The height in the closed form for the constants c at time t: with the terminal speed
// vt = sqrt(m·g/k), 10 - (vt²/g)·ln cosh(g·t/vt).
static Quadrupla quotaChiusa(const Costanti<Quadrupla> &c, Quadrupla t)
{
    const Quadrupla vt = sqrtq(c.m * c.g / c.k);
    return 10 - ((vt * vt / c.g) * logq(coshq(c.g * t / vt)));
}

// The closed form for the decimal constants in double, in the order in which studio writes it:
// 10 - (7·7/g)·ln cosh((g·t)/7).
static double quotaChiusaDouble(double t)
{
    return 10.0 - ((7.0 * 7.0 / 9.8) * std::log(std::cosh(9.8 * t / 7.0)));
}

// The height after n steps in binary128, the sums rounded there.
static Quadrupla quotaQuadrupla(long n)
{
    const auto passo = static_cast<Quadrupla>(dt);
    Stato<Quadrupla> s = inizio(costantiDoubleQ);
    for (long i = 0; i < n; ++i) {
        const Quadrupla vh = accelera(s, costantiDoubleQ, passo);
        s.v = (s.a * passo) + s.v;
        s.y = (vh * passo) + s.y;
    }
    return s.y;
}

// s + x with Kahan's compensation: c keeps what the additions lost, its sign turned, recovered
// exactly as ((s + y) - s) - y, and takes it back from the next increment.
static double aggiungiCompensato(double s, double x, double &c)
{
    const double y = x - c;
    const double nuova = s + y;
    c = (nuova - s) - y;
    return nuova;
}

// The height after n steps in double, the two running sums rounded to double or compensated.
static double quotaDouble(long n, bool compensata)
{
    Stato<double> s = inizio(costantiDouble);
    double cv = 0.0;
    double cy = 0.0;
    for (long i = 0; i < n; ++i) {
        const double vh = accelera(s, costantiDouble, dt);
        if (compensata) {
            s.v = aggiungiCompensato(s.v, s.a * dt, cv);
            s.y = aggiungiCompensato(s.y, vh * dt, cy);
        } else {
            s.v = (s.a * dt) + s.v;
            s.y = (vh * dt) + s.y;
        }
    }
    return s.y;
}

// A height's difference in m as C, in mm/s², and as it is, in mm.
static double comeC(Quadrupla metri)
{
    return static_cast<double>(1000 * metri /
                               (static_cast<Quadrupla>(dt) * static_cast<Quadrupla>(dt)));
}
static double inMm(Quadrupla metri)
{
    return static_cast<double>(1000 * metri);
}

int main()
{
    preparaUscita();
    const long n = passiFino(durata, dt);
    // n·dt exactly, 21 bits times 53, and as studio takes it, rounded to double.
    const Quadrupla esatto = static_cast<Quadrupla>(n) * static_cast<Quadrupla>(dt);
    const double arrotondato = static_cast<double>(n) * dt;

    const Quadrupla riferimento = quotaChiusa(costantiDoubleQ, esatto);
    const Quadrupla quadrupla = quotaQuadrupla(n);
    const auto compensato = static_cast<Quadrupla>(quotaDouble(n, true));
    const auto semplice = static_cast<Quadrupla>(quotaDouble(n, false));
    const auto diStudio = static_cast<Quadrupla>(quotaChiusaDouble(arrotondato));

    std::printf("# C = scarto della quota/dt², in mm/s², a dt = %g, %ld passi fino a t = %g s\n"
                "# rispetto alla forma chiusa per le costanti double della simulazione, in\n"
                "# binary128, a n·dt esatto:\n",
                dt, n, durata);
    std::printf("schema in binary128: C = %.2f\n", comeC(quadrupla - riferimento));
    std::printf("compensato-double: C = %.2f, %+.2f dai suoi arrotondamenti (%+.1e mm)\n",
                comeC(compensato - riferimento), comeC(compensato - quadrupla),
                inMm(compensato - quadrupla));
    std::puts(
        "# come lo confronta studio: con la forma chiusa per le costanti decimali, in double,\n"
        "# a n·dt arrotondato a double:");
    const Quadrupla decimaliEsatto = quotaChiusa(costantiDecimali, esatto);
    const Quadrupla decimaliArrotondato =
        quotaChiusa(costantiDecimali, static_cast<Quadrupla>(arrotondato));
    std::printf(
        "compensato-double: C = %.2f, cioè %+.2f:\n"
        "  %+.2f dal passaggio alle costanti decimali, %+.2f dalla forma chiusa in double,\n"
        "  %+.2f da n·dt arrotondato\n",
        comeC(compensato - diStudio), comeC(riferimento - diStudio),
        comeC(riferimento - decimaliEsatto), comeC(decimaliArrotondato - diStudio),
        comeC(decimaliEsatto - decimaliArrotondato));
    std::printf("double: C = %.1f\n", comeC(semplice - diStudio));
    return chiudiStdout("quadrupla");
}

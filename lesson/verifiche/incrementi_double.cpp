// incrementi_double: drelvo in float with its increments formed in double, sums still to nearest.
#include "caduta.hpp"
#include "uscita.hpp"

#include <cstdint>
#include <cstdio>
#include <initializer_list>

// How a float run adds its increments: as drelvo does, the product rounded to float and then the
// sum; or the product of two floats formed in double, where it is exact, added there and the sum
// rounded to float, the way stochastic rounding forms it, but to the nearest float.
enum class Incrementi : std::uint8_t { Float, Double };

static float aggiungi(Incrementi modo, float somma, float x, float dt)
{
    if (modo == Incrementi::Float)
        return (x * dt) + somma;
    return static_cast<float>((static_cast<double>(x) * static_cast<double>(dt)) +
                              static_cast<double>(somma));
}

// The height's deviation from the closed form after n steps, in mm, at n·dt with dt as the run
// holds it, so that the two arithmetics' own dt do not enter the difference.
static double scartoFloat(Incrementi modo, double dtDecimale, long n)
{
    const auto dt = static_cast<float>(dtDecimale);
    Stato<float> s = inizio(costantiFloat);
    for (long i = 0; i < n; ++i) {
        const float vh = accelera(s, costantiFloat, dt);
        s.v = aggiungi(modo, s.v, s.a, dt);
        s.y = aggiungi(modo, s.y, vh, dt);
    }
    const double t = static_cast<double>(n) * static_cast<double>(dt);
    return 1000.0 * (static_cast<double>(s.y) - quotaEsatta(t));
}

static double scartoDouble(double dt, long n)
{
    constexpr Costanti<double> costanti{0.1, 9.8, 0.02};
    Stato<double> s = inizio(costanti);
    for (long i = 0; i < n; ++i) {
        const double vh = accelera(s, costanti, dt);
        s.v = (s.a * dt) + s.v;
        s.y = (vh * dt) + s.y;
    }
    return 1000.0 * (s.y - quotaEsatta(static_cast<double>(n) * dt));
}

int main()
{
    preparaUscita();
    std::puts("# quota meno quella in double a t = 1.92 s, in mm: in float come drelvo, e con gli\n"
              "# incrementi vh·dt e a·dt formati in double ma le somme arrotondate al float più "
              "vicino\n"
              "# dt  passi  float  incrementi_in_double");
    for (const double dt : {1e-5, 5e-6, 1e-6}) {
        const long n = passiFino(1.92, dt);
        const double d = scartoDouble(dt, n);
        std::printf("%g  %ld  %+.4f  %+.4f\n", dt, n, scartoFloat(Incrementi::Float, dt, n) - d,
                    scartoFloat(Incrementi::Double, dt, n) - d);
    }
    return chiudiStdout("incrementi_double");
}

// What lets the verdict go without a run up to dtSicuro: there no step sends the body up and every
// run lands within durataMassima, in every arithmetic, with the drag and without it.
#include "caduta.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

struct Corsa {
    bool mandaSu;      // sent up for good at some step
    bool velocitaSu;   // the velocity above 0 at some step, which the argument rules out
    long long atterra; // the step that lands, 0 if none within the steps
};

// The run at dt from the start, to the ground and on to durataMassima, or to the ground alone.
template <typename C> Corsa corri(Impostazioni imp, double dtDecimale, bool soloATerra)
{
    const auto dt = static_cast<typename C::Reale>(dtDecimale);
    C c = partenza<C>(imp);
    Corsa r{};
    const long long passi = passiFino(durataMassima, dtDecimale);
    for (long long n = 1; n <= passi && (!soloATerra || r.atterra == 0); ++n) {
        avanza(c, dt);
        r.mandaSu = r.mandaSu || sfugge(c);
        r.velocitaSu = r.velocitaSu || c.v > 0;
        if (r.atterra == 0 && !(c.y > 0))
            r.atterra = n;
    }
    return r;
}

void expectStaysDownAndLands(Aritmetica a, Impostazioni imp, double dt, bool soloATerra)
{
    const Corsa r = inAritmetica(a, [=]<typename C>() { return corri<C>(imp, dt, soloATerra); });
    const std::string run = std::string(nome(a)) + (imp.conAttrito ? "" : " senza attrito") +
                            " seme " + std::to_string(imp.seme) + " dt " + std::to_string(dt);
    EXPECT_FALSE(r.mandaSu) << run;
    EXPECT_FALSE(r.velocitaSu) << run;
    EXPECT_GT(r.atterra, 0) << run;
}

// Steps from dtSicuro down to 1e-4 s, 3 % apart, each run for 10 s; and the least step, the one at
// which float's height stalls longest, to the ground.
TEST(StudioVerdict, NeedsNoRunUpToTheSafeStep)
{
    for (int i = 0; i < aritmetiche; ++i) {
        const auto a = static_cast<Aritmetica>(i);
        for (const bool conAttrito : {true, false}) {
            for (const std::uint32_t seme : {1U, 2U, 3U}) {
                if (seme > 1 && a != Aritmetica::Stocastico)
                    continue;
                const Impostazioni imp{.conAttrito = conAttrito, .seme = seme};
                for (int k = 0; dtSicuro * std::pow(0.97, k) > 1e-4; ++k)
                    expectStaysDownAndLands(a, imp, dtSicuro * std::pow(0.97, k), false);
                if (a == Aritmetica::Float)
                    expectStaysDownAndLands(a, imp, dtMinimo, true);
            }
        }
    }
}

// Just above it, steps do send the body up within 10 s: the safe step is no bound of fancy, and
// the runs above it are what decides there.
TEST(StudioVerdict, IsDecidedByARunAboveTheSafeStep)
{
    const Corsa r = corri<Caduta<float>>(Impostazioni{}, 0.7, false);
    EXPECT_TRUE(r.mandaSu);
}

} // namespace

// The students' sums that stop early where a sum stops, against the same sums added to the end.
#include "diagnosi_somme.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace
{

// Every sum whose order allows stopping, alone and with the choices that change its terms or its
// bounds; the others never stop early, and are held here too.
constexpr std::array somme{
    Somma{},
    Somma{.prodotto32 = true},
    Somma{.doppio = true},
    Somma{.letterale = true},
    Somma{.prodotto32 = true, .letterale = true},
    Somma{.prodotto32 = true, .doppio = true},
    Somma{.senzaK2 = true},
    Somma{.prodotto32 = true, .senzaK1 = true},
    Somma{.termine = Termine::Intero},
    Somma{.prodotto32 = true, .termine = Termine::Intero},
    Somma{.termine = Termine::DueDivisioni},
    Somma{.letterale = true, .termine = Termine::DueDivisioni},
    Somma{.termine = Termine::Frazioni},
    Somma{.indietro = true},
    Somma{.kahan = true},
};

// Ranges where a float sum stops (from k = 5794 on from 2), where the product wraps (from 46342),
// near the largest int, and ranges that end before either.
constexpr std::array<std::array<long long, 2>, 12> intervalli{{{2, 10},
                                                               {2, 5793},
                                                               {2, 6000},
                                                               {5, 5},
                                                               {3, 100000},
                                                               {46000, 47000},
                                                               {46341, 46342},
                                                               {40000, 200000},
                                                               {2, 1000000},
                                                               {65000, 66000},
                                                               {2147483000, 2147483647},
                                                               {1000000, 1000100}}};

// The sum somme[i], stopped and whole, on every range.
template <std::size_t i> void confrontaUna()
{
    const auto niente = [](long long /*termini*/) {};
    for (const auto &[k1, k2] : intervalli) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(sommaStudente<somme[i], true>(k1, k2, niente)),
                  std::bit_cast<std::uint64_t>(sommaStudente<somme[i], false>(k1, k2, niente)))
            << "somma " << i << ", da " << k1 << " a " << k2;
    }
}

template <std::size_t... i> void confronta(std::index_sequence<i...> /*unused*/)
{
    (confrontaUna<i>(), ...);
}

TEST(SommeStudenti, StoppedWhereTheyStopGiveTheBitsOfTheWholeLoop)
{
    confronta(std::make_index_sequence<somme.size()>());
}

} // namespace

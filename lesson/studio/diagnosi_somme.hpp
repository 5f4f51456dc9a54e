// The sums of students' tallixes: the term and the order each writes, in float or in double.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

// The form of a student's term: 1/((1-k)*k) in floating point, or between ints, or split in two
// fractions, or two divisions.
enum class Termine : std::uint8_t { Reale, Intero, Frazioni, DueDivisioni };

// A student's sum: the numeric choices it makes.
struct Somma {
    bool prodotto32 = false;
    bool doppio = false;
    bool letterale = false;
    bool indietro = false;
    bool kahan = false;
    bool senzaK2 = false;
    bool senzaK1 = false;
    Termine termine = Termine::Reale;
};

// The student's term for k.
template <Somma s> auto termine(long long k)
{
    using R = std::conditional_t<s.doppio || s.letterale, double, float>;
    if constexpr (s.termine == Termine::Frazioni) {
        return (R{1} / static_cast<R>(1 - k)) + (R{1} / static_cast<R>(k));
    } else if constexpr (s.termine == Termine::DueDivisioni) {
        return (R{1} / static_cast<R>(1 - k)) / static_cast<R>(k);
    } else {
        // In 64 bits the product is exact for every int k; in 32 it wraps, as -fwrapv makes it.
        long long p = (1 - k) * k;
        if constexpr (s.prodotto32)
            p = static_cast<std::int32_t>(static_cast<std::uint32_t>(p));
        if constexpr (s.termine == Termine::Intero)
            return static_cast<R>(1 / p); // NOLINT(bugprone-integer-division): the student's
        else
            return R{1} / static_cast<R>(p);
    }
}

// The term x added to the sum as the student adds it: rounded to the sum's precision, through
// double where the term is a double beside a float sum, or compensated (c: what the additions
// lost).
template <Somma s, typename S, typename X> S aggiungi(S totale, X x, S &c)
{
    if constexpr (s.kahan) {
        const S y = x - c;
        const S t = totale + y;
        c = (t - totale) - y;
        return t;
    } else if constexpr (s.letterale && !s.doppio) {
        return static_cast<S>(static_cast<double>(totale) + x);
    } else {
        return totale + x;
    }
}

// The last k whose product (1-k)*k the 32 bits of an int hold.
constexpr long long ultimoIn32Bit = 46341;

// The student's sum from k1 to k2 (both above 1), widened to double as it is printed; every
// 2^22 terms and at the end `avanza` is told how many. With `corta`, a sum that stops is stopped:
// where the terms are added in order and none is larger than the one before (each of their
// roundings is monotone, and the exact terms shrink), once a term leaves the sum as it was every
// later one does too, as rounding is monotone. Wrapped products break the order past ultimoIn32Bit:
// the sum goes on there. And a term between ints is 0 for every k, wrapped or not: (1-k)*k is even,
// and a multiple of 2^32 for no k below 2^32.
template <Somma s, bool corta, typename F>
double sommaStudente(long long k1, long long k2, F &&avanza)
{
    using S = std::conditional_t<s.doppio, double, float>;
    constexpr bool inOrdine = !s.indietro && !s.kahan && s.termine != Termine::Frazioni;
    if constexpr (corta && s.termine == Termine::Intero)
        return 0.0;
    const long long primo = s.senzaK1 ? k1 + 1 : k1;
    const long long ultimo = s.senzaK2 ? k2 - 1 : k2;
    S totale = 0;
    S c = 0; // what the compensated sum's additions lost
    constexpr long long blocco = 1 << 22;
    long long contati = 0;
    for (long long i = primo; i <= ultimo; ++i) {
        const long long k = s.indietro ? ultimo - (i - primo) : i;
        const S prima = totale;
        totale = aggiungi<s>(totale, termine<s>(k), c);
        if constexpr (corta && inOrdine) {
            if (totale == prima && (!s.prodotto32 || i < ultimoIn32Bit)) {
                if constexpr (!s.prodotto32)
                    break;
                i = std::min(ultimo, ultimoIn32Bit); // on from the first wrapped product
            }
        }
        if (++contati == blocco) {
            avanza(contati);
            contati = 0;
        }
    }
    avanza(contati);
    return static_cast<double>(totale);
}

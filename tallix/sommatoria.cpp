// The partial sum of 1/((1-k)*k) for k from k1 to k2, in single precision.
#include "sommatoria.hpp"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdio>

// Every float operation must be rounded to float on its own. Where float arithmetic is evaluated
// in a wider precision (the x87's 80-bit registers: 32-bit x86 without SSE, or -mfpmath=387), the
// printed figures would be other ones: such a build is refused.
#if FLT_EVAL_METHOD != 0
#error "float arithmetic evaluated wider than float prints other figures: use -mfpmath=sse"
#endif

#ifdef TALLIX_CONTA_TERMINI
std::int64_t terminiValutati = 0;
#endif

// |1/((1-k)*k)| as the term's own float. (1-k)*k overflows 32 bits from k = 46342 on; in 64 bits it
// is exact for every int k, and up to 46341 it converts to the same float as the 32-bit product.
// Rounding is symmetric, so this is the term with its sign dropped, bit for bit.
static float termine(std::int64_t k)
{
#ifdef TALLIX_CONTA_TERMINI
    ++terminiValutati;
#endif
    return 1.0f / static_cast<float>(k * (k - 1));
}

// The spacing 2^(e-23) of the floats in the binade [2^e, 2^(e+1)) of a positive normal float,
// given its bits: a double whose exponent field is the float's, rebiased from 127 to 1023, less 23.
static double spaziatura(std::uint32_t bit)
{
    const std::uint64_t esponente = (bit >> 23) + 1023 - 127 - 23;
    return std::bit_cast<double>(esponente << 52);
}

// The length n of the run of terms k + 1, k + 2, ... above `soglia`, given that k + 1 is in it,
// counted at most to k + nMassimo: the run may go on past it, but there k2 or the binade ends what
// the caller can add at once. Galloping, then halving; t never grows, so the run is a prefix.
// When the run ends before k + nMassimo, `dopo` gets the term of k + n + 1, which was computed.
static std::int64_t lunghezzaTratto(std::int64_t k, std::int64_t nMassimo, double soglia,
                                    float &dopo)
{
    std::int64_t dentro = 1;           // known to be in the run
    std::int64_t fuori = nMassimo + 1; // known to be past it
    const auto prova = [&](std::int64_t n) {
        const float tn = termine(k + n);
        if (static_cast<double>(tn) > soglia) {
            dentro = n;
            return true;
        }
        fuori = n;
        dopo = tn; // the last found past the run is the first after it
        return false;
    };
    std::int64_t passo = 1;
    while (dentro + passo < fuori && prova(dentro + passo))
        passo *= 2;
    while (fuori - dentro > 1)
        prova(dentro + ((fuori - dentro) / 2));
    return dentro;
}

// The sum is sommaSemplice's loop "somma = somma + termine" over every k, taken in whole runs.
//
// Every term is negative, so the loop works with magnitudes: s = |somma|, t = |termine|; rounding
// is symmetric, so the signs change nothing. The term t never grows with k: k*(k-1) grows, its
// nearest float never shrinks, and 1/that never grows.
//
// The sum s is always a normal float: k*(k-1) < 2^62 for every int k, so every term, and s with it,
// exceeds 2^-62, far above the smallest normal float 2^-126. Its bits are then an exponent and the
// 23 bits below a leading 1, which is what the extraction of m and u below needs.
//
// While s lies in one binade [2^e, 2^(e+1)), its floats are spaced u = 2^(e-23) apart and
// s = m*u with m an integer in [2^23, 2^24). Then s + t = (m + t/u)*u, and if t/u rounds to the
// integer q, not from a half-way point, and m + q < 2^24, the float nearest to it is (m + q)*u.
// So every later term whose t/u still rounds to q adds exactly q*u, and t/u rounds to q when
// q - 1/2 < t/u < q + 1/2; the first term of the run meets both bounds, and no later term is larger
// than it, so the upper bound holds for all of them and only the lower one is tested: the run goes
// up to the last k with t/u > q - 1/2, found by galloping and then halving. Both t/u and q - 1/2
// are exact in double (u is a power of two) and m is exact in 64-bit integers, so the run changes s
// exactly as its terms one by one would. Half-way points and crossings into the next binade are
// ordinary float additions. Once q = 0 no later term can change s: the sum is final.
float sommatoria(int k1, int k2)
{
    if (k1 <= 1 || k2 <= 1) {
        std::puts("k1 e k2 devono essere maggiori di 1");
        return 0.0f;
    }
    if (k1 > k2)
        return 0.0f;

    constexpr std::int64_t limiteM = std::int64_t{1} << 24;
    float s = termine(k1); // 0 + t is exact
    // k is the last index added, up to k2. t is the term of k + 1, computed ahead when a run's
    // search found it.
    std::int64_t k = k1;
    float t = 0.0f;
    bool tNoto = false;
    while (k < k2) {
        if (!tNoto)
            t = termine(k + 1);
        tNoto = false;
        const std::uint32_t bit = std::bit_cast<std::uint32_t>(s);
        const std::int64_t m = (bit & 0x7FFFFF) | 0x800000;
        const double u = spaziatura(bit);
        const double x = static_cast<double>(t) / u;
        std::int64_t q = static_cast<std::int64_t>(x);
        const double resto = x - static_cast<double>(q);
        if (resto > 0.5)
            ++q;

        if (resto == 0.5 || m + q >= limiteM) {
            s = s + t;
            ++k;
            continue;
        }
        if (q == 0)
            break;
        // A run of q lasts about k/(2q) terms, since t is close to 1/k². Below 8 terms it costs
        // more to find than to add: the next 16 terms are then added one by one, as ever.
        if (k < 16 * q) {
            s = s + t;
            ++k;
            for (int i = 1; i < 16 && k < k2; ++i) {
                ++k;
                s = s + termine(k);
            }
            continue;
        }

        // The run: k + 1 ... k + n, at most to k2 and while m + n*q < 2^24.
        const double soglia = (static_cast<double>(q) - 0.5) * u; // t/u > q - 1/2, times u
        const std::int64_t nMassimo = std::min(k2 - k, (limiteM - 1 - m) / q);
        const std::int64_t n = lunghezzaTratto(k, nMassimo, soglia, t);
        tNoto = n < nMassimo;
        s = static_cast<float>(static_cast<double>(m + (n * q)) * u); // exact: m + n*q < 2^24
        k += n;
    }
    return -s;
}

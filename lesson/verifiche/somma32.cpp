// somma32: tallix's float sum of 1/((1-k)*k) from 2 on, with the product wrapped to 32 bits.
#include "uscita.hpp"

#include <cstdint>
#include <cstdio>

// (1-k)*k as a 32-bit int product would give it: unsigned arithmetic wraps modulo 2^32 where a
// signed overflow is undefined, and the conversion back to int32_t takes the same bits (C++20).
static std::int32_t prodotto32(std::int64_t k)
{
    const auto bit = static_cast<std::uint32_t>(k);
    return static_cast<std::int32_t>((1U - bit) * bit);
}

int main()
{
    preparaUscita();
    // Up to 46341 the product fits in 32 bits; from 46342, 46342·46341 = 2,147,534,622 does not.
    constexpr std::int64_t ultimoEsatto = 46341;
    constexpr std::int64_t fine = 2147483647;
    std::puts("# somma in float di 1/((1-k)*k) da 2 a k, col prodotto (1-k)*k calcolato in interi\n"
              "# a 32 bit, che da k = 46342 va in overflow e viene ridotto modulo 2^32");
    // Every term added in order, as tallix's sum is defined: 2^31 - 2 float additions.
    float somma = 0.0f;
    for (std::int64_t k = 2; k <= fine; ++k) {
        somma = somma + (1.0f / static_cast<float>(prodotto32(k)));
        if (k == ultimoEsatto || k == fine)
            std::printf("k = %lld: %f\n", static_cast<long long>(k), static_cast<double>(somma));
    }
    return chiudiStdout("somma32");
}

// The partial sum of 1/((1-k)*k) for k from k1 to k2, in single precision.
#include "sommatoria.hpp"

#include <cstdint>
#include <cstdio>

float sommatoria(int k1, int k2)
{
    float somma = 0.0f;
    if (k1 <= 1 || k2 <= 1) {
        std::puts("k1 e k2 devono essere maggiori di 1");
        return somma;
    }
    if (k1 > k2)
        return somma;

    // Every term is negative, and its magnitude never grows with k: |(1-k)*k| grows, so does its
    // nearest float, and so 1/that shrinks or stays. Rounding is monotonic, so once a term t
    // leaves the sum s unchanged (s + t rounds to s), any later term t' with t <= t' <= 0 gives
    // s + t <= s + t' <= s, which rounds to s as well. No later term can change the sum, and the
    // loop may stop there with the same result bit for bit. From any k1 that happens within about
    // 2^25 terms, when a term falls below half a unit in the last place of the sum.
    for (int k = k1;; ++k) {
        // (1-k)*k overflows 32 bits from k = 46342 on; in 64 bits it is exact for every int k, and
        // up to 46341 it converts to the same float as the 32-bit product.
        const float termine = 1.0f / static_cast<float>(static_cast<std::int64_t>(1 - k) * k);
        const float prima = somma;
        somma = somma + termine;
        // k stops at k2 rather than stepping past it: k2 may be the largest int.
        if (somma == prima || k == k2)
            break;
    }
    return somma;
}

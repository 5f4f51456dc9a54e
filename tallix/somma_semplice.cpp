// Every term of 1/((1-k)*k) from k1 to k2 added in single precision, with nothing skipped.
#include "somma_semplice.hpp"

#include <cstdint>

float sommaSemplice(int k1, int k2)
{
    float somma = 0.0f;
    for (std::int64_t k = k1; k <= k2; ++k)
        somma = somma + (1.0f / static_cast<float>((1 - k) * k));
    return somma;
}

// Every term of 1/((1-k)*k) from k1 to k2 added in single precision, with nothing skipped.
#pragma once

#include <cstdint>

// The reference that the tests and the benchmark hold sommatoria against.
inline float sommaSemplice(int k1, int k2)
{
    float somma = 0.0f;
    for (std::int64_t k = k1; k <= k2; ++k)
        somma = somma + 1.0f / static_cast<float>((1 - k) * k);
    return somma;
}

// The partial sum of 1/((1-k)*k) for k from k1 to k2, in single precision.
#pragma once

// Both bounds must be above 1: otherwise it says so on standard output and returns 0.
// With k1 > k2 no term is added and the sum is 0.
float sommatoria(int k1, int k2);

#ifdef TALLIX_CONTA_TERMINI
#include <cstdint>
// In a build for the tests only: how many terms sommatoria has evaluated, its cost.
extern std::int64_t terminiValutati;
#endif

// tallix's sums in float or double: forwards to a bound or to the term that leaves the sum as it
// was, backwards, compensated, and the drift of the float sum from the exact one.
#pragma once

#include "aritmetica.hpp"

// Forwards from k = 2 to `fino`, or with `fino` = 0 to the first term that leaves the sum as it
// was.
void sommaAvanti(Aritmetica a, long long fino);

// From `fino` down to 2.
void sommaIndietro(Aritmetica a, long long fino);

// From 2 to `fino` with compensated (Kahan) summation.
void sommaCompensata(Aritmetica a, long long fino);

// For every N from n1 to n2, the float sum from 2 to N less the exact -(1 - 1/N), in u = 2^-24.
void deriva(long long n1, long long n2);

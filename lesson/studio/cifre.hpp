// A figure as printf prints it: no minus on a zero, a singular noun after a count of one.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstring>

// x, or +0 where %.*f with `cifre` decimals would print a zero with a minus, -0 or a negative value
// that rounds to zero: a figure of no size has no sign. Only a negative value within a unit of the
// last decimal can, and only it is printed to be read.
inline double senzaMenoZero(double x, int cifre)
{
    double unita = 1.0;
    for (int i = 0; i < cifre; ++i)
        unita /= 10.0;
    if (!std::signbit(x) || x < -unita)
        return x;
    char s[32];
    std::snprintf(s, sizeof s, "%.*f", cifre, x);
    return std::strspn(s + 1, "0.") == std::strlen(s + 1) ? 0.0 : x;
}

// "passo" after a count of one, "passi" after any other.
inline const char *parolaPassi(long long n)
{
    return n == 1 ? "passo" : "passi";
}

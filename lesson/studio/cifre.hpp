// A figure as printf's %f prints it, with no minus on a zero.
#pragma once

#include <cstdio>
#include <cstring>

// x, or +0 where %.*f with `cifre` decimals would print a zero with a minus, -0 or a negative value
// that rounds to zero: a figure of no size has no sign.
inline double senzaMenoZero(double x, int cifre)
{
    char s[32];
    std::snprintf(s, sizeof s, "%.*f", cifre, x);
    return s[0] == '-' && std::strspn(s + 1, "0.") == std::strlen(s + 1) ? 0.0 : x;
}

// drelvo's fall written again for the checks: its constants and state, one step, the closed form.
#pragma once

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <type_traits>

// A float operation rounded wider than float would give other figures than drelvo's.
#if FLT_EVAL_METHOD != 0
#error "float arithmetic evaluated wider than float prints other figures: use -mfpmath=sse"
#endif

// The mass (kg), gravity (m/s²) and drag coefficient (kg/m) in the precision R of a run.
template <typename R> struct Costanti {
    R m;
    R g;
    R k;
};

// drelvo's own: the floats nearest to 0.1, 9.8 and 0.02.
constexpr Costanti<float> costantiFloat{0.1f, 9.8f, 0.02f};

// The state between two steps; the height starts at 10 m, at rest, with a = -g.
template <typename R> struct Stato {
    R y;
    R v;
    R a;
};

template <typename R> Stato<R> inizio(const Costanti<R> &c)
{
    const R v = 0;
    return {10, v, ((v * v) * c.k + (-c.m) * c.g) / c.m};
}

// v + a·dt/2. drelvo takes it in double from its floats; in double and wider, the run's own
// precision is already at least double's.
template <typename R> R velocitaMedia(R v, R a, R dt)
{
    if constexpr (std::is_same_v<R, float>)
        return static_cast<float>(static_cast<double>(v) + (static_cast<double>(a * dt) / 2.0));
    else
        return v + ((a * dt) / 2);
}

// The first four of drelvo's six assignments: the midpoint velocity, the acceleration at it, and
// the midpoint velocity again, which is returned. The caller adds the two increments, a·dt to v
// and vh·dt to y, as its experiment asks.
template <typename R> R accelera(Stato<R> &s, const Costanti<R> &c, R dt)
{
    const R stima = velocitaMedia(s.v, s.a, dt);
    s.a = ((stima * stima) * c.k + (-c.m) * c.g) / c.m;
    return velocitaMedia(s.v, s.a, dt);
}

// The height in the closed form for the decimal constants, where the terminal speed is 7 m/s:
// 10 - (49/9.8)·ln cosh(9.8·t/7) m, in double, far finer than the millimetres compared here.
inline double quotaEsatta(double t)
{
    return 10.0 - (5.0 * std::log(std::cosh(1.4 * t)));
}

// The spacing of the floats in x's binade, 2^(e-23) for x in [2^e, 2^(e+1)): the exponent's bits
// alone, as a float, are 2^e for every normal x, the only ones these runs take.
inline double spaziatura(float x)
{
    const float potenza = std::bit_cast<float>(std::bit_cast<std::uint32_t>(x) & 0x7F800000U);
    return static_cast<double>(potenza) * 0x1p-23;
}

// The steps of dt that reach t seconds, to the nearest.
inline long passiFino(double t, double dt)
{
    return std::lround(t / dt);
}

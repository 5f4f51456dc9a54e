// drelvo's scheme at any precision: its constants, its state and one step, and the closed form.
#pragma once

#include "precisione.hpp"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <type_traits>

// Every float operation must be rounded to float on its own, as in drelvo and tallix.
#if FLT_EVAL_METHOD != 0
#error "float arithmetic evaluated wider than float prints other figures: use -mfpmath=sse"
#endif

// drelvo's constants in the precision R: the values nearest to the decimal ones.
template <typename R> constexpr R m = 0.1;       // mass, kg
template <typename R> constexpr R g = 9.8;       // gravitational acceleration, m/s²
template <typename R> constexpr R k = 0.02;      // drag coefficient, kg/m
template <typename R> constexpr R quota0 = 10.0; // initial height, m
template <> constexpr float m<float> = 0.1f;
template <> constexpr float g<float> = 9.8f;
template <> constexpr float k<float> = 0.02f;
template <> constexpr float quota0<float> = 10.0f;
// In float they are drelvo's very bits.
static_assert(std::bit_cast<std::uint32_t>(m<float>) == 0x3DCCCCCD);
static_assert(std::bit_cast<std::uint32_t>(g<float>) == 0x411CCCCD);
static_assert(std::bit_cast<std::uint32_t>(k<float>) == 0x3CA3D70A);
static_assert(std::bit_cast<std::uint32_t>(quota0<float>) == 0x41200000);

// The state of the fall: time and the acceleration carried between steps in the precision R; the
// height and the velocity, which add up a small increment at every step, in S: R, but for the
// remedy that keeps these two in double.
template <typename R, typename S = R> struct Caduta {
    R t = 0;
    S y = static_cast<S>(quota0<R>);
    S v = 0;
    R a = ((-m<R>)*g<R>) / m<R>; // drelvo's ((v*v)*k + (-m)*g)/m at v = 0: exactly -g in float
};

// One step of drelvo, its six assignments in its order. drelvo keeps them in its main, which has
// no routine besides it; this is the lab's own copy, which the tests hold to drelvo's table byte
// for byte in float at drelvo's step. The half steps are taken in double, as drelvo takes them; in
// double precision those casts change nothing. Height and velocity in double take their increments
// in double too, so that no rounding to float touches them.
template <typename R, typename S> void avanza(Caduta<R, S> &c, R dt)
{
    R vh = static_cast<R>(static_cast<double>(c.v) + (static_cast<double>(c.a * dt) / 2.0));
    c.a = ((vh * vh) * k<R> + (-m<R>)*g<R>) / m<R>;
    vh = static_cast<R>(static_cast<double>(c.v) + (static_cast<double>(c.a * dt) / 2.0));
    if constexpr (std::is_same_v<R, S>) {
        c.v = (c.a * dt) + c.v;
        c.y = (vh * dt) + c.y;
    } else {
        c.v = (static_cast<double>(c.a) * static_cast<double>(dt)) + c.v;
        c.y = (static_cast<double>(vh) * static_cast<double>(dt)) + c.y;
    }
    c.t = c.t + dt;
}

// The closed form for the decimal constants, where sqrt(m*g/k) = 7 m/s is the terminal speed.
constexpr double vLimite = 7.0;
inline double quotaEsatta(double t)
{
    return 10.0 - ((vLimite * vLimite / 9.8) * std::log(std::cosh(9.8 * t / vLimite)));
}
inline double velocitaEsatta(double t)
{
    return -vLimite * std::tanh(9.8 * t / vLimite);
}

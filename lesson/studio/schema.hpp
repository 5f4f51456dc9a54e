// drelvo's scheme at any precision: its constants, its state and one step, and the closed form.
#pragma once

#include "compensazione.hpp"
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
template <typename R> inline constexpr R m = 0.1;       // mass, kg
template <typename R> inline constexpr R g = 9.8;       // gravitational acceleration, m/s²
template <typename R> inline constexpr R k = 0.02;      // drag coefficient, kg/m
template <typename R> inline constexpr R quota0 = 10.0; // initial height, m
template <> inline constexpr float m<float> = 0.1f;
template <> inline constexpr float g<float> = 9.8f;
template <> inline constexpr float k<float> = 0.02f;
template <> inline constexpr float quota0<float> = 10.0f;
// In float they are drelvo's very bits.
static_assert(std::bit_cast<std::uint32_t>(m<float>) == 0x3DCCCCCD);
static_assert(std::bit_cast<std::uint32_t>(g<float>) == 0x411CCCCD);
static_assert(std::bit_cast<std::uint32_t>(k<float>) == 0x3CA3D70A);
static_assert(std::bit_cast<std::uint32_t>(quota0<float>) == 0x41200000);

// drelvo's constants as the precision R computes with them: those nearest to the decimal values
// in K, R itself but for the run in double with drelvo's float constants.
template <typename R, typename K> inline constexpr R massa = static_cast<R>(m<K>);
template <typename R, typename K> inline constexpr R gravita = static_cast<R>(g<K>);
template <typename R, typename K> inline constexpr R attrito = static_cast<R>(k<K>);
template <typename R, typename K> inline constexpr R quotaIniziale = static_cast<R>(quota0<K>);

// The state of the fall: time and the acceleration carried between steps in the precision R; the
// height in Y and the velocity in V, the two running sums that add up a small increment at every
// step: R, but for the remedies that keep one of them or both in double. With `compensato` both
// stay in R and each carries what its additions lost (cy, cv), as compensated summation does. K
// is the precision the constants were rounded to.
template <typename R, typename Y = R, typename V = R, bool compensato = false, typename K = R>
struct Caduta {
    using Reale = R;
    R t{};
    Y y = static_cast<Y>(quotaIniziale<R, K>);
    V v{};
    // drelvo's ((v*v)*k + (-m)*g)/m at v = 0: exactly -g in float
    R a = ((-massa<R, K>)*gravita<R, K>) / massa<R, K>;
    R vh{}; // the midpoint velocity of the last step
    R cy{};
    R cv{};
};

// The running sum s plus the increment x*dt, as the state holds s: in R, rounded to R, as drelvo
// adds; in double, with the increment widened first, so that no rounding to R touches it; or in
// R with compensation, c carrying what the additions lost from one step to the next.
template <bool compensato, typename S, typename R> S accumula(S s, R x, R dt, R &c)
{
    if constexpr (!std::is_same_v<S, R>) {
        return (static_cast<double>(x) * static_cast<double>(dt)) + s;
    } else if constexpr (compensato) {
        return aggiungiCompensato(s, x * dt, c);
    } else {
        return (x * dt) + s;
    }
}

// One step of drelvo, its six assignments in its order. drelvo keeps them in its main, which has
// no routine besides it; this is the lab's own copy, which the tests hold to drelvo's table byte
// for byte in float at drelvo's step. The half steps are taken in double, as drelvo takes them; in
// double precision those casts change nothing.
template <typename R, typename Y, typename V, bool compensato, typename K>
void avanza(Caduta<R, Y, V, compensato, K> &c, R dt)
{
    c.vh = static_cast<R>(static_cast<double>(c.v) + (static_cast<double>(c.a * dt) / 2.0));
    c.a = ((c.vh * c.vh) * attrito<R, K> + (-massa<R, K>)*gravita<R, K>) / massa<R, K>;
    c.vh = static_cast<R>(static_cast<double>(c.v) + (static_cast<double>(c.a * dt) / 2.0));
    c.v = accumula<compensato>(c.v, c.a, dt, c.cv);
    c.y = accumula<compensato>(c.y, c.vh, dt, c.cy);
    c.t = c.t + dt;
}

// Calls f.template operator()<C>() with C the state of the fall in the precision p. The last
// precision's call follows the switch, so that the compiler still checks that every precision has
// its case and sees no path that ends without a value.
template <typename F> decltype(auto) inPrecisione(Precisione p, F &&f)
{
    switch (p) {
    case Precisione::Float:
        return f.template operator()<Caduta<float>>();
    case Precisione::Double:
        return f.template operator()<Caduta<double>>();
    case Precisione::Misto:
        return f.template operator()<Caduta<float, double, double>>();
    case Precisione::MistoQuota:
        return f.template operator()<Caduta<float, double, float>>();
    case Precisione::MistoVelocita:
        return f.template operator()<Caduta<float, float, double>>();
    case Precisione::CostantiFloat:
        return f.template operator()<Caduta<double, double, double, false, float>>();
    case Precisione::Compensato:
        break;
    }
    return f.template operator()<Caduta<float, float, float, true>>();
}

// The closed form for the decimal constants, where sqrt(m*g/k) = 7 m/s is the terminal speed.
constexpr double vLimite = 7.0;
inline double quotaEsatta(double t)
{
    return 10.0 - ((vLimite * vLimite / g<double>)*std::log(std::cosh(g<double> * t / vLimite)));
}
inline double velocitaEsatta(double t)
{
    return -vLimite * std::tanh(g<double> * t / vLimite);
}

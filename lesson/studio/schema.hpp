// drelvo's scheme in any arithmetic: its constants, its state and one step, and the closed form.
#pragma once

#include "aritmetica.hpp"
#include "compensazione.hpp"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <type_traits>

// Every float operation must be rounded to float on its own, as in drelvo and tallix.
#if FLT_EVAL_METHOD != 0
#error "float arithmetic evaluated wider than float prints other figures: use -mfpmath=sse"
#endif

// drelvo's constants in the precision R, the decimal value rounded first to K: with K = R the
// value nearest to it in R (through double, which for these four is also the float nearest, as
// drelvo's bits below show), with K = float drelvo's float constants, widened to R.
template <typename R, typename K = R>
inline constexpr R massa = static_cast<R>(static_cast<K>(0.1)); // kg
template <typename R, typename K = R>
inline constexpr R gravita = static_cast<R>(static_cast<K>(9.8)); // m/s²
template <typename R, typename K = R>
inline constexpr R attrito = static_cast<R>(static_cast<K>(0.02)); // the drag coefficient, kg/m
template <typename R, typename K = R>
inline constexpr R quotaIniziale = static_cast<R>(static_cast<K>(10.0)); // m
static_assert(std::bit_cast<std::uint32_t>(massa<float>) == 0x3DCCCCCD);
static_assert(std::bit_cast<std::uint32_t>(gravita<float>) == 0x411CCCCD);
static_assert(std::bit_cast<std::uint32_t>(attrito<float>) == 0x3CA3D70A);
static_assert(std::bit_cast<std::uint32_t>(quotaIniziale<float>) == 0x41200000);

// How a running sum adds its increment: rounded to the sum's precision, as drelvo adds;
// compensated, as Kahan's summation does; or rounded at random to one of the two floats around
// the exact sum (stochastic rounding).
enum class Somma : std::uint8_t { Arrotondata, Compensata, Stocastica };

// The state of the fall: time, acceleration and midpoint velocity in the precision R; the height
// in Y and the velocity in V, the two running sums that add up a small increment at every step: R,
// but for the remedies that keep one of them or both in double. The sums add as `somma` says,
// compensated ones carrying what their additions lost (cy, cv). K is the precision the constants
// were rounded to.
template <typename R, typename Y = R, typename V = R, Somma somma = Somma::Arrotondata,
          typename K = R>
struct Caduta {
    using Reale = R;
    R attrito = ::attrito<R, K>; // the run's drag coefficient: drelvo's, or 0 without drag
    R t{};
    Y y = static_cast<Y>(quotaIniziale<R, K>);
    V v{};
    // drelvo's ((v*v)*k + (-m)*g)/m at v = 0: exactly -g in float
    R a = ((-massa<R, K>)*gravita<R, K>) / massa<R, K>;
    R vh{}; // the midpoint velocity of the last step
    R cy{};
    R cv{};
    std::mt19937 caso{}; // the stochastic rounding's draws
};

// What a run takes besides its arithmetic and its step: drelvo's drag or none, in the scheme and
// in the closed form alike, and the seed of the stochastic rounding.
struct Impostazioni {
    bool conAttrito = true;
    std::uint32_t seme = 1;
};

#ifdef STUDIO_CONTA_LAVORO
// The runs and the steps a command takes, for a test of its work alone: the program never counts.
inline long long corseContate = 0;
inline long long passiContati = 0;
inline long long passiStocasticiContati = 0;
#endif

// The state at the start of a run with these settings.
template <typename C> C partenza(Impostazioni imp)
{
#ifdef STUDIO_CONTA_LAVORO
    ++corseContate;
#endif
    C c;
    if (!imp.conAttrito)
        c.attrito = 0;
    c.caso.seed(imp.seme);
    return c;
}

// drelvo's acceleration at the midpoint velocity vh: ((vh*vh)*k + (-m)*g)/m, each operation in R,
// in this order.
template <typename R, typename Y, typename V, Somma somma, typename K>
R accelerazione(const Caduta<R, Y, V, somma, K> &c, R vh)
{
    return ((vh * vh) * c.attrito + (-massa<R, K>)*gravita<R, K>) / massa<R, K>;
}

// The exact sum rounded to one of the two floats around it at random, to the one above with the
// probability of its distance from the one below over their spacing, so that on average the
// rounded sum is the exact one. The probability is drawn from the generator's raw 32 bits, whose
// sequence the C++ standard fixes for every library (its distributions it does not).
inline float arrotondaACaso(double esatta, std::mt19937 &caso)
{
    const auto vicina = static_cast<float>(esatta);
    const auto d = static_cast<double>(vicina);
    if (d == esatta)
        return vicina;
    // The float past the nearest one, on the exact sum's side: its magnitude's bits one up, or
    // one down.
    const auto bit = std::bit_cast<std::uint32_t>(vicina);
    const auto oltre =
        std::bit_cast<float>((d < esatta) != std::signbit(vicina) ? bit + 1 : bit - 1);
    const float sotto = d < esatta ? vicina : oltre;
    const float sopra = d < esatta ? oltre : vicina;
    // u*spacing, 32 bits times a power of two, and the distance from the float below are both
    // exact: the draw is compared with the probability without a rounding.
    const double u = static_cast<double>(caso()) * 0x1p-32;
    return u * (static_cast<double>(sopra) - static_cast<double>(sotto)) <
                   esatta - static_cast<double>(sotto)
               ? sopra
               : sotto;
}

// The running sum s plus the increment x*dt, as the state holds s: in double beside a scheme in
// float, with the increment widened first, so that no rounding to float touches it; rounded to R,
// as drelvo adds; compensated, c carrying what the additions lost from one step to the next; or
// rounded at random from the sum in double, where a float times a float is exact and the addition
// rounds by at most 2^-30 of a float's unit.
template <Somma somma, typename S, typename R> S accumula(S s, R x, R dt, R &c, std::mt19937 &caso)
{
    if constexpr (!std::is_same_v<S, R>) {
        return (static_cast<double>(x) * static_cast<double>(dt)) + s;
    } else if constexpr (somma == Somma::Compensata) {
        return aggiungiCompensato(s, x * dt, c);
    } else if constexpr (somma == Somma::Stocastica) {
        static_assert(std::is_same_v<S, float>, "stochastic rounding to float only");
        return arrotondaACaso(
            (static_cast<double>(x) * static_cast<double>(dt)) + static_cast<double>(s), caso);
    } else {
        return (x * dt) + s;
    }
}

// One step of drelvo, its six assignments in its order. drelvo keeps the scheme inline in its
// main, the rest of its work in routines of their own; this is the lab's own copy, which the tests
// hold to drelvo's table byte for byte in float at drelvo's step. The half steps are taken in
// double, as drelvo takes them; in double precision those casts change nothing.
template <typename R, typename Y, typename V, Somma somma, typename K>
void avanza(Caduta<R, Y, V, somma, K> &c, R dt)
{
#ifdef STUDIO_CONTA_LAVORO
    ++(somma == Somma::Stocastica ? passiStocasticiContati : passiContati);
#endif
    c.vh = static_cast<R>(static_cast<double>(c.v) + (static_cast<double>(c.a * dt) / 2.0));
    c.a = accelerazione(c, c.vh);
    c.vh = static_cast<R>(static_cast<double>(c.v) + (static_cast<double>(c.a * dt) / 2.0));
    c.v = accumula<somma>(c.v, c.a, dt, c.cv, c.caso);
    c.y = accumula<somma>(c.y, c.vh, dt, c.cy, c.caso);
    c.t = c.t + dt;
}

// Whether the scheme has sent the body up for good: it rises, its acceleration is upward, and the
// drag at its own velocity outweighs gravity. From there every midpoint velocity is at least v, so
// the drag at it outweighs gravity too, a stays above 0 and v and the height only grow: each
// rounding is monotone; a compensated sum's correction is at most half a unit of v, against an
// increment a*dt that grows at every step.
template <typename R, typename Y, typename V, Somma somma, typename K>
bool sfugge(const Caduta<R, Y, V, somma, K> &c)
{
    return c.v > 0 && c.a > 0 && accelerazione(c, static_cast<R>(c.v)) > 0;
}

// Calls f.template operator()<C>() with C the state of the fall in the arithmetic a. The last
// arithmetic's call follows the switch, so that the compiler still checks that every arithmetic
// has its case and sees no path that ends without a value.
template <typename F> decltype(auto) inAritmetica(Aritmetica a, F &&f)
{
    switch (a) {
    case Aritmetica::Float:
        return f.template operator()<Caduta<float>>();
    case Aritmetica::Double:
        return f.template operator()<Caduta<double>>();
    case Aritmetica::Misto:
        return f.template operator()<Caduta<float, double, double>>();
    case Aritmetica::MistoQuota:
        return f.template operator()<Caduta<float, double, float>>();
    case Aritmetica::MistoVelocita:
        return f.template operator()<Caduta<float, float, double>>();
    case Aritmetica::Compensato:
        return f.template operator()<Caduta<float, float, float, Somma::Compensata>>();
    case Aritmetica::CompensatoDouble:
        return f.template operator()<Caduta<double, double, double, Somma::Compensata>>();
    case Aritmetica::CostantiFloat:
        return f.template operator()<Caduta<double, double, double, Somma::Arrotondata, float>>();
    case Aritmetica::Stocastico:
        break;
    }
    return f.template operator()<Caduta<float, float, float, Somma::Stocastica>>();
}

// The closed form for the decimal constants, where sqrt(m*g/k) = 7 m/s is the terminal speed, or
// without drag.
constexpr double vLimite = 7.0;
inline double quotaEsatta(double t, Impostazioni imp)
{
    if (!imp.conAttrito)
        return quotaIniziale<double> - (gravita<double> * t * t / 2.0);
    return quotaIniziale<double> - ((vLimite * vLimite / gravita<double>)*std::log(
                                       std::cosh(gravita<double> * t / vLimite)));
}
inline double velocitaEsatta(double t, Impostazioni imp)
{
    if (!imp.conAttrito)
        return -gravita<double> * t;
    return -vLimite * std::tanh(gravita<double> * t / vLimite);
}

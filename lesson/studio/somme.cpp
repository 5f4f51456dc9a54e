// tallix's sums in float or double, each printed beside the exact value and its difference in u.
#include "somme.hpp"

#include "cifre.hpp"
#include "compensazione.hpp"

#include <cstdio>
#include <limits>
#include <type_traits>

// tallix's term 1/((1-k)*k) with its sign, in the precision R, from the exact 64-bit product.
template <typename R> static R termineConSegno(long long k)
{
    return static_cast<R>(1) / static_cast<R>((1 - k) * k);
}

// The units u of a sum in [0.5, 1): half the precision's epsilon, 2^-24 for float and 2^-53 for
// double.
template <typename R> static double unita()
{
    return static_cast<double>(std::numeric_limits<R>::epsilon()) / 2.0;
}

// A sum of tallix's terms from 2 to `ultimo`, its exact value -(1 - 1/ultimo), their difference
// in u, and the sum as tallix's %f prints it.
template <typename R> static void stampaSomma(const char *come, long long ultimo, R s)
{
    const double esatta = -(1.0 - (1.0 / static_cast<double>(ultimo)));
    const double differenza = static_cast<double>(s) - esatta;
    std::printf("somma %s: %.14f\n", come, static_cast<double>(s));
    std::printf("esatta, -(1 - 1/%lld): %.14f\n", ultimo, esatta);
    std::printf("differenza: %.3e = %.1f u\n", differenza,
                senzaMenoZero(differenza / unita<R>(), 1));
    std::printf("con %%f: %f\n", static_cast<double>(s));
}

// Calls f.template operator()<R>() with R float or double, as a says.
template <typename F> static void inFloatODouble(Aritmetica a, F f)
{
    if (a == Aritmetica::Float)
        f.template operator()<float>();
    else
        f.template operator()<double>();
}

// tallix's plain loop from k = 2, term by term.
template <typename R> static void sommaAvanti(long long fino)
{
    R s{};
    long long k = 2;
    for (;; ++k) {
        const R nuova = s + termineConSegno<R>(k);
        if (fino > 0 ? k > fino : nuova == s)
            break;
        s = nuova;
    }
    const long long ultimo = k - 1;
    if (fino == 0)
        std::printf("%s: il termine di k = %lld lascia la somma com'era\n",
                    std::is_same_v<R, float> ? "float" : "double", k);
    char come[64];
    std::snprintf(come, sizeof come, "da 2 a %lld", ultimo);
    stampaSomma(come, ultimo, s);
}

void sommaAvanti(Aritmetica a, long long fino)
{
    inFloatODouble(a, [fino]<typename R>() { sommaAvanti<R>(fino); });
}

// The smallest terms first, while the sum is still small.
template <typename R> static void sommaIndietro(long long fino)
{
    R s{};
    for (long long k = fino; k >= 2; --k)
        s = s + termineConSegno<R>(k);
    char come[64];
    std::snprintf(come, sizeof come, "da %lld a 2", fino);
    stampaSomma(come, fino, s);
}

void sommaIndietro(Aritmetica a, long long fino)
{
    inFloatODouble(a, [fino]<typename R>() { sommaIndietro<R>(fino); });
}

template <typename R> static void sommaCompensata(long long fino)
{
    R s{};
    R c{};
    for (long long k = 2; k <= fino; ++k)
        s = aggiungiCompensato(s, termineConSegno<R>(k), c);
    char come[64];
    std::snprintf(come, sizeof come, "compensata da 2 a %lld", fino);
    stampaSomma(come, fino, s);
}

void sommaCompensata(Aritmetica a, long long fino)
{
    inFloatODouble(a, [fino]<typename R>() { sommaCompensata<R>(fino); });
}

void deriva(long long n1, long long n2)
{
    std::printf("# N  differenza_u\n");
    float s = 0.0f;
    for (long long k = 2; k <= n2; ++k) {
        s = s + termineConSegno<float>(k);
        if (k >= n1) {
            const double esatta = -(1.0 - (1.0 / static_cast<double>(k)));
            std::printf("%lld  %.3f\n", k,
                        senzaMenoZero((static_cast<double>(s) - esatta) / unita<float>(), 3));
        }
    }
}

// The runs of drelvo's fall, each printing its table or its line on standard output.
#include "caduta.hpp"

#include "cifre.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

template <typename C>
static Scarto scartoDi(const C &c, long long n, typename C::Reale dt, Impostazioni imp)
{
    const double t = tempoDopo(n, dt);
    return {n, t, 1000.0 * (static_cast<double>(c.y) - quotaEsatta(t, imp)),
            1000.0 * (static_cast<double>(c.v) - velocitaEsatta(t, imp))};
}

template <typename C>
static Esito corri(Impostazioni imp, double dtDecimale, long long passi, long long limite)
{
    const auto dt = static_cast<typename C::Reale>(dtDecimale);
    C c = partenza<C>(imp);
    const auto partenzaQuota = c.y;
    Esito e{};
    e.fermo = -1;
    for (long long n = 0; passi > 0 ? n < passi : e.atterraggio == 0;) {
        if (n == limite) {
            e.troncata = true;
            return e;
        }
        avanza(c, dt);
        ++n;
        if (e.fermo < 0 && c.y != partenzaQuota)
            e.fermo = n - 1;
        if (e.atterraggio == 0 && !(c.y > 0))
            e.atterraggio = n;
        if (n == passi)
            e.scarto = scartoDi(c, n, dt, imp);
    }
    return e;
}

Esito corri(Aritmetica a, Impostazioni imp, double dt, long long passi, long long limite)
{
    return inAritmetica(a, [=]<typename C>() { return corri<C>(imp, dt, passi, limite); });
}

// The run of the verdict: the steps within durataMassima, until the scheme has sent the body up
// for good and the climb that never ends has shown its first rise: the step of the runaway itself,
// and the rises just before it, or the next step, which rises, as every one after it does: at most
// one step past durataMassima, as its work counts it.
template <typename C> static Verdetto verdetto(Impostazioni imp, double dtDecimale)
{
    const auto dt = static_cast<typename C::Reale>(dtDecimale);
    C c = partenza<C>(imp);
    Verdetto v{};
    Salita salita{}; // the first rise of the steps that have risen since the last that did not
    const long long passi = passiFino(durataMassima, dtDecimale);
    for (long long n = 1; n <= passi + (v.fuga > 0 ? 1 : 0); ++n) {
        const auto prima = c.y;
        avanza(c, dt);
        if (!(c.y > prima))
            salita = {};
        else if (salita.passo == 0)
            salita = {n, static_cast<double>(prima), static_cast<double>(c.y),
                      static_cast<double>(c.v)};
        if (v.primaSalita.passo == 0)
            v.primaSalita = salita;
        if (v.atterraggio == 0 && !(c.y > 0))
            v.atterraggio = n;
        if (v.fuga == 0 && sfugge(c))
            v.fuga = n;
        if (v.fuga > 0 && salita.passo > 0) {
            v.salita = salita;
            break;
        }
    }
    v.aTerra = v.atterraggio > 0 && v.fuga == 0;
    return v;
}

Verdetto verdetto(Aritmetica a, Impostazioni imp, double dt)
{
    if (dt <= dtSicuro)
        return {.atterraggio = 0, .fuga = 0, .primaSalita = {}, .salita = {}, .aTerra = true};
    return inAritmetica(a, [=]<typename C>() { return verdetto<C>(imp, dt); });
}

// The verdict's run may take one step past durataMassima, the first rise of a runaway's climb.
long long lavoroDelVerdetto(Aritmetica a, double dt)
{
    return dt > dtSicuro ? pesoCorsa + ((passiFino(durataMassima, dt) + 1) * pesoPasso(a)) : 0;
}

long long lavoroDi(Aritmetica a, double dt, long long passi)
{
    return pesoCorsa + (passi * pesoPasso(a)) + lavoroDelVerdetto(a, dt);
}

long long passiFino(double durata, double dt)
{
    const long long n = std::llround(durata / dt);
    return static_cast<double>(n) * dt > durataMassima ? n - 1 : n;
}

// The drag switched off, told on a line of its own before a table's rows.
static void stampaSenzaAttrito(Impostazioni imp)
{
    if (!imp.conAttrito)
        std::fputs("# senza attrito\n", stdout);
}

template <typename C> static void traiettoria(Impostazioni imp, double dtDecimale)
{
    const auto dt = static_cast<typename C::Reale>(dtDecimale);
    C c = partenza<C>(imp);
    const auto stampa = [&c] {
        std::printf(" %f  %f  %f\n", static_cast<double>(c.t), static_cast<double>(c.y),
                    static_cast<double>(c.v));
    };
    stampaSenzaAttrito(imp);
    stampa();
    while (c.y > 0) {
        avanza(c, dt);
        stampa();
    }
}

void traiettoria(Aritmetica a, Impostazioni imp, double dt)
{
    inAritmetica(a, [=]<typename C>() { traiettoria<C>(imp, dt); });
}

// The printed time is read back from what %f prints, as a reader of drelvo's table reads it.
template <typename C> static void confronto(Impostazioni imp, double dtDecimale)
{
    const auto dt = static_cast<typename C::Reale>(dtDecimale);
    C c = partenza<C>(imp);
    long long n = 0;
    const auto stampa = [&] {
        char t[32];
        std::snprintf(t, sizeof t, "%f", static_cast<double>(c.t));
        const auto y = static_cast<double>(c.y);
        std::printf("%lld  %s  %+.6f  %+.6f\n", n, t,
                    senzaMenoZero(1000.0 * (y - quotaEsatta(std::strtod(t, nullptr), imp)), 6),
                    senzaMenoZero(1000.0 * (y - quotaEsatta(tempoDopo(n, dt), imp)), 6));
    };
    stampaSenzaAttrito(imp);
    std::printf("# passo  t  scarto_quota_a_t_mm  scarto_quota_a_n_dt_mm\n");
    stampa();
    while (c.y > 0) {
        avanza(c, dt);
        ++n;
        stampa();
    }
}

void confronto(Aritmetica a, Impostazioni imp, double dt)
{
    inAritmetica(a, [=]<typename C>() { confronto<C>(imp, dt); });
}

void arrotondamenti(Impostazioni imp, double dtDecimale)
{
    const auto dt = static_cast<float>(dtDecimale);
    const double dtEsatto = static_cast<double>(dt);
    const long long ogni = std::max(1LL, std::llround(0.002 / dtEsatto));
    auto c = partenza<Caduta<float>>(imp);
    double daQuota = 0.0;    // m
    double daVelocita = 0.0; // m/s
    const auto stampa = [&](long long n) {
        std::printf("%lld  %.6f  %+.4f  %+.4f\n", n, tempoDopo(n, dt),
                    senzaMenoZero(1000.0 * daQuota, 4), senzaMenoZero(1000.0 * daVelocita, 4));
    };
    stampaSenzaAttrito(imp);
    std::printf("# passo  t_s  arrotondamenti_quota_mm  arrotondamenti_velocita_mm/s\n");
    stampa(0);
    const float partenzaQuota = c.y;
    bool fermo = true;
    for (long long n = 1; c.y > 0; ++n) {
        const auto yPrima = static_cast<double>(c.y);
        const auto vPrima = static_cast<double>(c.v);
        avanza(c, dt);
        // A float times a float is exact in double; the sum with y or v rounds in double, by at
        // most 2^-30 of a float's unit.
        daQuota += static_cast<double>(c.y) - ((static_cast<double>(c.vh) * dtEsatto) + yPrima);
        daVelocita += static_cast<double>(c.v) - ((static_cast<double>(c.a) * dtEsatto) + vPrima);
        const bool fineFermo = fermo && c.y != partenzaQuota;
        fermo = fermo && !fineFermo;
        if (n % ogni == 0 || fineFermo || !(c.y > 0))
            stampa(n);
    }
}

// The run's arithmetic as a result names it, with the seed of stochastic rounding and the drag
// switched off.
static void stampaAritmetica(Aritmetica a, Impostazioni imp)
{
    std::fputs(nome(a), stdout);
    if (a == Aritmetica::Stocastico)
        std::printf(" (seme %lu)", static_cast<unsigned long>(imp.seme));
    if (!imp.conAttrito)
        std::fputs(" senza attrito", stdout);
}

void stampaScarto(Aritmetica a, Impostazioni imp, double dt, const Scarto &s)
{
    stampaAritmetica(a, imp);
    std::printf(", dt = %g, %lld %s fino a t = %g s: quota %.6f mm, velocità %.6f mm/s\n", dt,
                s.passi, parolaPassi(s.passi), s.t, senzaMenoZero(s.quota, 6),
                senzaMenoZero(s.velocita, 6));
}

void stampaFermo(Aritmetica a, Impostazioni imp, double dt, long long fermo)
{
    stampaAritmetica(a, imp);
    const double t = inAritmetica(
        a, [=]<typename C>() { return tempoDopo(fermo, static_cast<typename C::Reale>(dt)); });
    std::printf(", dt = %g: la quota resta 10 m per %lld %s, fino a t = %g s\n", dt, fermo,
                parolaPassi(fermo), t);
}

// After each of drelvo's 193 steps, in millionths of a second, the unit of the sixth decimal that
// %f prints.
void colonnaTempo()
{
    std::printf("# passo  t  ritardo_1e-6_s\n");
    float t = 0.0f;
    constexpr float dt = 0.01f;
    for (int n = 0; n <= 193; ++n) {
        std::printf("%d  %.9f  %.4f\n", n, static_cast<double>(t),
                    1e6 * ((static_cast<double>(n) / 100.0) - static_cast<double>(t)));
        t = t + dt;
    }
}

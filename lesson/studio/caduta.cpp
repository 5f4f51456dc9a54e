// The studies of drelvo's fall, each printing its table or its line on standard output.
#include "caduta.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

// The run in one precision, C the state of the fall in it.
template <typename C> static void traiettoria(double dtDecimale)
{
    const auto dt = static_cast<typename C::Reale>(dtDecimale);
    C c;
    const auto stampa = [&c] {
        std::printf(" %f  %f  %f\n", static_cast<double>(c.t), static_cast<double>(c.y),
                    static_cast<double>(c.v));
    };
    stampa();
    while (c.y > 0) {
        avanza(c, dt);
        stampa();
    }
}

void traiettoria(Precisione p, double dt)
{
    inPrecisione(p, [dt]<typename C>() { traiettoria<C>(dt); });
}

template <typename C> static bool atterra(double dtDecimale, long long righeMassime, Salita &salita)
{
    const auto dt = static_cast<typename C::Reale>(dtDecimale);
    C c;
    salita = {};
    long long righe = 1; // the start's
    while (c.y > 0) {
        if (righe == righeMassime)
            return false;
        const auto prima = c.y;
        avanza(c, dt);
        ++righe;
        if (salita.passo == 0 && c.y > prima)
            salita = {righe - 1, static_cast<double>(prima), static_cast<double>(c.y),
                      static_cast<double>(c.v)};
        if (!std::isfinite(c.t) || !std::isfinite(c.y) || !std::isfinite(c.v))
            return false;
    }
    return true;
}

bool atterra(Precisione p, double dt, long long righeMassime, Salita &salita)
{
    return inPrecisione(p, [&]<typename C>() { return atterra<C>(dt, righeMassime, salita); });
}

// The exact values are taken at the time that the steps span, passi*dt with dt as the precision
// holds it, so that the time column's own rounding is left out.
template <typename C> static Scarto scarto(double dtDecimale, long long passi)
{
    const auto dt = static_cast<typename C::Reale>(dtDecimale);
    C c;
    for (long long i = 0; i < passi; ++i)
        avanza(c, dt);
    const double t = static_cast<double>(passi) * static_cast<double>(dt);
    return {passi, 1000.0 * (static_cast<double>(c.y) - quotaEsatta(t)),
            1000.0 * (static_cast<double>(c.v) - velocitaEsatta(t))};
}

Scarto scarto(Precisione p, double dt, long long passi)
{
    return inPrecisione(p, [=]<typename C>() { return scarto<C>(dt, passi); });
}

long long passiFino(double durata, double dt)
{
    return std::llround(durata / dt);
}

// The steps of the convergence study, from 0.02 s down to 1e-6 s, each dividing 1.92 s.
constexpr double passiStudio[] = {dtStudioMassimo,
                                  0.01,
                                  0.005,
                                  0.0025,
                                  0.002,
                                  0.001,
                                  5e-4,
                                  2e-4,
                                  1e-4,
                                  5e-5,
                                  2e-5,
                                  1e-5,
                                  5e-6,
                                  2e-6,
                                  1e-6};

// The columns are dt, the steps, then height (mm) and velocity (mm/s) in float, then in double.
void convergenza(double durata)
{
    std::printf("# dt  passi  quota_float_mm  velocita_float_mm/s  quota_double_mm  "
                "velocita_double_mm/s\n");
    for (const double dt : passiStudio) {
        const long long passi = passiFino(durata, dt);
        const Scarto f = scarto(Precisione::Float, dt, passi);
        const Scarto d = scarto(Precisione::Double, dt, passi);
        std::printf("%g  %lld  %.3e  %.3e  %.3e  %.3e\n", dt, passi, f.quota, f.velocita, d.quota,
                    d.velocita);
    }
}

void rimedio(double durata)
{
    std::printf(
        "# dt  passi  quota_float_mm  quota_misto_mm  quota_compensato_mm  quota_double_mm\n");
    for (const double dt : passiStudio) {
        const long long passi = passiFino(durata, dt);
        std::printf("%g  %lld  %.3e  %.3e  %.3e  %.3e\n", dt, passi,
                    scarto(Precisione::Float, dt, passi).quota,
                    scarto(Precisione::Misto, dt, passi).quota,
                    scarto(Precisione::Compensato, dt, passi).quota,
                    scarto(Precisione::Double, dt, passi).quota);
    }
}

void arrotondamenti(double dtDecimale)
{
    const auto dt = static_cast<float>(dtDecimale);
    const double dtEsatto = static_cast<double>(dt);
    const long long ogni = std::max(1LL, std::llround(0.002 / dtEsatto));
    Caduta<float> c;
    double daQuota = 0.0;    // m
    double daVelocita = 0.0; // m/s
    const auto stampa = [&](long long n) {
        std::printf("%lld  %.6f  %+.4f  %+.4f\n", n, static_cast<double>(n) * dtEsatto,
                    1000.0 * daQuota, 1000.0 * daVelocita);
    };
    std::printf("# passo  t_s  arrotondamenti_quota_mm  arrotondamenti_velocita_mm/s\n");
    stampa(0);
    const float partenza = c.y;
    bool fermo = true;
    for (long long n = 1; c.y > 0; ++n) {
        const auto yPrima = static_cast<double>(c.y);
        const auto vPrima = static_cast<double>(c.v);
        avanza(c, dt);
        // A float times a float is exact in double; the sum with y or v rounds in double, by at
        // most 2^-30 of a float's unit.
        daQuota += static_cast<double>(c.y) - ((static_cast<double>(c.vh) * dtEsatto) + yPrima);
        daVelocita += static_cast<double>(c.v) - ((static_cast<double>(c.a) * dtEsatto) + vPrima);
        const bool fineFermo = fermo && c.y != partenza;
        fermo = fermo && !fineFermo;
        if (n % ogni == 0 || fineFermo || !(c.y > 0))
            stampa(n);
    }
}

template <typename C> static long long passiDaFermo(double dtDecimale, long long massimo)
{
    const auto dt = static_cast<typename C::Reale>(dtDecimale);
    C c;
    const auto partenza = c.y;
    for (long long i = 0; i < massimo; ++i) {
        avanza(c, dt);
        if (c.y != partenza)
            return i;
    }
    return -1;
}

long long passiDaFermo(Precisione p, double dt, long long massimo)
{
    return inPrecisione(p, [=]<typename C>() { return passiDaFermo<C>(dt, massimo); });
}

// The spacing of the floats around x, a normal float: 2^(e-23) in the binade [2^e, 2^(e+1)).
static double spaziaturaIntorno(float x)
{
    return std::ldexp(1.0, std::ilogb(x) - 23);
}

// The random-walk estimate of the rounding in float after n steps of durata/n, in mm: every
// rounding of y off by a fraction of its spacing s drawn evenly from -1/2 to 1/2, whose standard
// deviation is s/sqrt(12), and every rounding of v as well; the variances add. A rounding of y
// moves the final height by itself, as nothing reads y. One of v, made at step i, moves it by its
// sensitivity S_i: the time left, less what the drag takes back, as a velocity error d becomes
// d*(1 + J*dt) at the next step, where J = da/dv = 2*k*vh/m < 0. With P_i the product of those
// factors to step i and B_i the sum of dt*P_(j-1) for j to i, S_i = (B_n - B_i)/P_i, and the sum of
// (s_i*S_i)^2 is that of w_i = s_i^2/P_i^2 times B_n^2 - 2*B_n*B_i + B_i^2, kept as three sums.
static double passeggiata(double durata, long long n, double &daQuota, double &daVelocita)
{
    const float dt = static_cast<float>(durata / static_cast<double>(n));
    const auto dtEsatto = static_cast<double>(dt);
    constexpr double dadv = 2.0 * static_cast<double>(k<float>) / static_cast<double>(m<float>);
    Caduta<float> c;
    double varianzaQuota = 0.0;
    double smorzamento = 1.0;   // P_i
    double tempoSmorzato = 0.0; // B_i
    double pesi[3] = {};        // the sums of w_i, w_i*B_i and w_i*B_i^2
    for (long long i = 1; i <= n; ++i) {
        avanza(c, dt);
        const double s = spaziaturaIntorno(c.y);
        varianzaQuota += s * s / 12.0;
        tempoSmorzato += smorzamento * dtEsatto;
        smorzamento *= 1.0 + (dadv * static_cast<double>(c.vh) * dtEsatto);
        const double sv = spaziaturaIntorno(c.v) / smorzamento;
        const double w = sv * sv / 12.0;
        pesi[0] += w;
        pesi[1] += w * tempoSmorzato;
        pesi[2] += w * tempoSmorzato * tempoSmorzato;
    }
    const double varianzaVelocita =
        (tempoSmorzato * tempoSmorzato * pesi[0]) - (2.0 * tempoSmorzato * pesi[1]) + pesi[2];
    daQuota = 1000.0 * std::sqrt(varianzaQuota);
    daVelocita = 1000.0 * std::sqrt(varianzaVelocita);
    return 1000.0 * std::sqrt(varianzaQuota + varianzaVelocita);
}

// The height at `durata` in float, and in float with height and velocity in double, less the
// height in double; their root mean square, their mean and their largest magnitude, in mm. The
// step-size error is the same in all three and cancels: what is left is rounding, that of drelvo's
// constants to float included.
void dispersione(double durata, long long n1, long long n2)
{
    double somme[2][2] = {};
    double massimi[2] = {};
    long long doveMassimo[2] = {n1, n1};
    for (long long n = n1; n <= n2; ++n) {
        const double dt = durata / static_cast<double>(n);
        const double d = scarto(Precisione::Double, dt, n).quota;
        const double differenze[2] = {scarto(Precisione::Float, dt, n).quota - d,
                                      scarto(Precisione::Misto, dt, n).quota - d};
        for (int i = 0; i < 2; ++i) {
            somme[i][0] += differenze[i];
            somme[i][1] += differenze[i] * differenze[i];
            if (std::fabs(differenze[i]) > massimi[i]) {
                massimi[i] = std::fabs(differenze[i]);
                doveMassimo[i] = n;
            }
        }
    }
    const double conti = static_cast<double>(n2 - n1 + 1);
    std::printf("dt = %g/n, n da %lld a %lld (dt da %.3g a %.3g s), quota a t = %g s:\n", durata,
                n1, n2, durata / static_cast<double>(n2), durata / static_cast<double>(n1), durata);
    const char *nomi[2] = {"float - double", "misto - double"};
    for (int i = 0; i < 2; ++i)
        std::printf("%s: rms %.4f mm, media %+.4f mm, massimo %.4f mm (n = %lld)\n", nomi[i],
                    std::sqrt(somme[i][1] / conti), somme[i][0] / conti, massimi[i],
                    doveMassimo[i]);
    double daQuota = 0.0;
    double daVelocita = 0.0;
    const long long n = (n1 + n2) / 2;
    const double atteso = passeggiata(durata, n, daQuota, daVelocita);
    std::printf("passeggiata casuale a n = %lld: rms atteso %.4f mm (quota %.4f, velocità %.4f)\n",
                n, atteso, daQuota, daVelocita);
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

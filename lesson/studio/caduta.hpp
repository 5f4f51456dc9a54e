// One run of drelvo's fall under the rule, and the commands of one run: table, deviation, stall.
#pragma once

#include "schema.hpp"

// The steps of a run of durataMassima at the least step, which also bound the whole numbers that
// count steps and seeds; the rows of a table; and the time a run spans, beyond which the closed
// form's cosh would soon overflow (at about 500 s).
constexpr long long passiMassimi = 100'000'000;
constexpr long long righeMassime = 2'000'000;
constexpr double durataMassima = 10.0;
// The least step, at which a run of durataMassima takes passiMassimi steps. Float's height lands
// there (after 22.9 million steps), while below about 2^-21 m / 7 m/s = 6.8e-8 s vh*dt stays
// under half of its spacing at 10 m even at the terminal speed, and it never leaves. Every step
// from it to durataMassima lies within the normal floats.
constexpr double dtMinimo = durataMassima / static_cast<double>(passiMassimi);
static_assert(static_cast<double>(static_cast<float>(dtMinimo)) > static_cast<double>(FLT_MIN) &&
              durataMassima < static_cast<double>(FLT_MAX));

// Up to this step no arithmetic sends the body up, with the drag or without it, and every run
// lands within durataMassima, so that the verdict on a step needs no run there. With the drag,
// from the start (v = 0, a = -g) the velocity stays in [-8, 0] m/s and the acceleration in
// [-10, 5] m/s^2 at every step up to 0.1 s: the midpoint velocity is then within 0.5 m/s of v,
// the acceleration c*vh^2 - g (c = k/m = 0.2 /m) within [-g, 4.6], and v + a*dt stays above
// -7.25 m/s where a < 0 (|vh| < 7 m/s there, so a >= -2.8*(7.25 - |v|)) and below -6 m/s where
// a > 0 (vh < -7 m/s, so v < -6.5 m/s); margins of a tenth of a metre per second, against
// roundings of a unit of v (1e-6 m/s in float; a compensated or stochastic sum of v stays within
// one unit of the exact one). v never above 0, the runaway (`sfugge`) never begins. Without the
// drag a = -g and nothing rises. The landing: float's height, the one that stalls, leaves 10 m
// once |vh|*dt passes half of its spacing there, 2^-21 m, and from 1e-7 s up |vh| reaches that
// within a second; each step then moves it by at least two thirds of vh*dt, so it lands before
// 4 s (2.29 s at 1e-7 s), and the other arithmetics' heights do not stall.
constexpr double dtSicuro = 0.1;

// How far the scheme is from the closed form after `passi` steps, at t = passi*dt with dt as the
// arithmetic holds it, so that the time column's own rounding is left out: height in mm, velocity
// in mm/s, scheme less exact.
struct Scarto {
    long long passi;
    double t;
    double quota;
    double velocita;
};

// A step that raised the height: its number, the height before and after it, the velocity then.
struct Salita {
    long long passo;
    double quotaPrima;
    double quotaDopo;
    double velocita;
};

// How a run went: its deviation after the steps asked for; how many steps the height stayed at
// its start (-1: to the end); the step that brought the body to the ground (0: none); whether it
// stopped at its limit, undone.
struct Esito {
    Scarto scarto;
    long long fermo;
    long long atterraggio;
    bool troncata;
};

// The verdict on a step in an arithmetic with its settings, the same for every command: from the
// run of the steps within durataMassima from the start, the step that brought the body to the
// ground (0: none), the step after which the scheme had sent it up for good (0: none), the first
// rise of the run and the first of the climb that never ends, whose every later step rises. Up to
// dtSicuro it is known without a run: on the ground, never up.
struct Verdetto {
    long long atterraggio;
    long long fuga;
    Salita primaSalita;
    Salita salita;
    bool aTerra;
};
Verdetto verdetto(Aritmetica a, Impostazioni imp, double dt);

// Runs the scheme at the step dt for `passi` steps, or with `passi` = 0 until the body lands,
// and after `limite` steps in any case.
Esito corri(Aritmetica a, Impostazioni imp, double dt, long long passi, long long limite);

// The work of a command of the fall, in units of one step in float or in double: a stochastic
// step costs four (two draws of the generator and a branch each), and the start of a run as much
// as 512 steps (the generator seeded and run through once, the closed form). At most
// lavoroMassimo, about a second in a release build.
constexpr long long lavoroMassimo = 120'000'000;
constexpr long long pesoCorsa = 512;
constexpr long long pesoPasso(Aritmetica a)
{
    return a == Aritmetica::Stocastico ? 4 : 1;
}
// The work of the verdict's run at dt in a, none up to dtSicuro; and of one run of `passi` steps
// at dt in a, the run of its verdict included.
long long lavoroDelVerdetto(Aritmetica a, double dt);
long long lavoroDi(Aritmetica a, double dt, long long passi);

// The time n steps span with dt as the run holds it, in the precision R of its arithmetic: the
// time every result names, apart from the running sum t that drelvo prints.
template <typename R> double tempoDopo(long long n, R dt)
{
    return static_cast<double>(n) * static_cast<double>(dt);
}

// The steps of dt that reach `durata`, to the nearest, but one fewer where the nearest would take
// n*dt past durataMassima.
long long passiFino(double durata, double dt);

// drelvo's table at the step dt, as the arithmetic holds it: the start and every step until the
// body is on the ground.
void traiettoria(Aritmetica a, Impostazioni imp, double dt);

// The same rows as step, time as drelvo prints it, and the height's deviation from the closed form
// taken at that printed time and at n*dt, in mm.
void confronto(Aritmetica a, Impostazioni imp, double dt);

// In float at the step dt, what the roundings of y = vh*dt + y and of v = a*dt + v have added up
// to, against the exact sums of the same increments, from the start to the ground: a row every
// 2 ms of the fall, at the step that ends the stalled start, and at the last step.
void arrotondamenti(Impostazioni imp, double dt);

// What scarto and fermo print of a run.
void stampaScarto(Aritmetica a, Impostazioni imp, double dt, const Scarto &s);
void stampaFermo(Aritmetica a, Impostazioni imp, double dt, long long fermo);

// drelvo's time column: the exact hundredth less the running float sum after each step.
void colonnaTempo();

// One run of drelvo's fall under the rule, and the commands of one run: table, deviation, stall.
#pragma once

#include "schema.hpp"

// The limits that keep every run within a few seconds: the steps of a run, and of all the runs of
// one command; the rows of a table; and the time a run spans, beyond which the closed form's cosh
// would soon overflow (at about 500 s).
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

// How a run went: its deviation at the steps asked for; how many steps the height stayed at its
// start (-1: to the end); the step that brought the body to the ground (0: none); the step after
// which the scheme has sent it up for good (0: none), and the first rise since the start, or since
// the landing when the body landed first; whether it stopped at its limit, undone.
struct Esito {
    Scarto scarto;
    long long fermo;
    long long atterraggio;
    long long fuga;
    Salita salita;
    bool troncata;
};

// Runs the scheme at the step dt for `passi` steps, or with `passi` = 0 until the body lands, and
// on to the ground after a step that raised it; it stops early once the scheme sends the body up
// for good (with its first rise found), and after `limite` steps in any case.
Esito corri(Aritmetica a, Impostazioni imp, double dt, long long passi, long long limite);

// The time n steps span with dt as the run holds it, in the precision R of its arithmetic: the
// time every result names, apart from the running sum t that drelvo prints.
template <typename R> double tempoDopo(long long n, R dt)
{
    return static_cast<double>(n) * static_cast<double>(dt);
}

// The steps of dt that reach `durata`, to the nearest.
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

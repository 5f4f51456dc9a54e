// The studies of drelvo's fall: its table at any step, its deviation from the closed form, the
// convergence study, the spread of rounding over neighbouring steps, the stalled start, and
// drelvo's time column.
#pragma once

#include "schema.hpp"

// drelvo's table at the step dt, as the precision holds it: the start and every step until the
// body is on the ground.
void traiettoria(Precisione p, double dt);

// Whether the run at the step dt ends on the ground within `righeMassime` rows with every value
// finite; when it does not, `salita` is the first step that raised the height instead, with the
// height before and after it and the velocity that raised it.
struct Salita {
    long long passo;
    double quotaPrima;
    double quotaDopo;
    double velocita;
};
bool atterra(Precisione p, double dt, long long righeMassime, Salita &salita);

// How far the scheme is from the closed form after `passi` steps: height in mm, velocity in mm/s,
// scheme less exact.
struct Scarto {
    long long passi;
    double quota;
    double velocita;
};
Scarto scarto(Precisione p, double dt, long long passi);

// The steps of dt that reach `durata`, to the nearest.
long long passiFino(double durata, double dt);

// The largest step of the convergence study, which DURATA must reach.
constexpr double dtStudioMassimo = 0.02;

// The deviation at `durata` for every step of the study, in float and in double.
void convergenza(double durata);

// The same study for the height alone, in float, with height and velocity in double (misto), with
// both compensated in float, and in double.
void rimedio(double durata);

// In float at the step dt, what the roundings of y = vh*dt + y and of v = a*dt + v have added up
// to, against the exact sums of the same increments, from the start to the ground: a row every
// 2 ms of the fall, at the step that ends the stalled start, and at the last step.
void arrotondamenti(double dt);

// How many steps the height stays at exactly 10 m, at most `massimo`; -1 when it is still there.
long long passiDaFermo(Precisione p, double dt, long long massimo);

// Over the neighbouring steps dt = durata/n, n from n1 to n2, the rounding left in the height.
void dispersione(double durata, long long n1, long long n2);

// drelvo's time column: the exact hundredth less the running float sum after each step.
void colonnaTempo();

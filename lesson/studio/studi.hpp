// The studies of drelvo's fall over many runs: convergence, spread, stochastic rounding.
#pragma once

#include "caduta.hpp"

// The largest step of the convergence study, a multiple of all of its steps.
constexpr double dtConvergenzaMassimo = 0.02;

// The deviation at `durata`, rounded to a multiple of the study's largest step, for every step of
// the study: in float and in double; the height alone, in float, misto, compensato and double; and
// the constant C = deviation/dt^2 of the height in double and in compensato-double.
void convergenza(Impostazioni imp, double durata);
void rimedio(Impostazioni imp, double durata);
void costante(Impostazioni imp, double durata);

// Over the neighbouring steps dt = durata/n, n from n1 to n2, the rounding left in the height; and
// the work of all of its runs.
void dispersione(Impostazioni imp, double durata, long long n1, long long n2);
long long lavoroDellaDispersione(double durata, long long n1, long long n2);

// At the step dt after the steps that reach `durata`, the height in float and in stochastic float
// for `semi` seeds from imp.seme on, less the height in double at that step; and the work of all
// of its runs, `passi` steps each.
void casuale(Impostazioni imp, double dt, double durata, long long semi);
long long lavoroDelCasuale(double dt, long long passi, long long semi);

// The one rule of studio's words: how each is read, the values each may take, and how a fault is
// told.
#pragma once

#include "aritmetica.hpp"
#include "caduta.hpp"

#include <cstdio>

// The usage, which main.cpp writes from its table of commands.
void uso(std::FILE *uscita);

// A wrong or missing word: its reason, then the usage, on standard error. A word refused for its
// value: its reason alone. Either ends the run with status 1, before anything is printed on
// standard output.
[[noreturn]] void rifiutaParola(const char *formato, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void rifiutaValore(const char *formato, ...) __attribute__((format(printf, 1, 2)));

// An arithmetic: any of them for drelvo's scheme, float or double alone for tallix's sums.
Aritmetica leggiAritmetica(const char *parola, bool delloSchema);

// A whole number in decimal from `minimo` to `massimo`, called `nome` in a refusal.
long long leggiIntero(const char *parola, const char *nome, long long minimo, long long massimo);

// A step in seconds, from dtMinimo to durataMassima.
double leggiDt(const char *parola);

// A duration in seconds, at most durataMassima and at least `almeno`, which `cosa` names.
double leggiDurata(const char *parola, double almeno, const char *cosa);

// A run refused where the scheme sends the body up for good, or where it stopped at its limit,
// undone; `dove` says which run, before "lo schema", and `citazione` quotes its step.
void controllaCorsa(const Esito &e, const char *dove, const char *citazione);

// The run to the ground that a table (`tabella`, of at most righeMassime rows) or a study of the
// whole fall takes at the step dt, checked as controllaCorsa checks it; `parola` is the step's.
Esito corsaATerra(Aritmetica a, Impostazioni imp, double dt, const char *parola, bool tabella);

// The one rule of studio's words: how each is read, the values each may take, how a fault is told.
#pragma once

#include "aritmetica.hpp"
#include "caduta.hpp"

#include <cstdint>
#include <cstdio>

// The whole numbers' bounds, which the commands read the words within and the usage states:
// dispersione's step counts N1 and N2 and casuale's SEMI from one run to the limit that all of a
// command's steps are held to anyway; tallix's last k from its first, 2, to the sums' own limit;
// deriva's from 2 as well, to the rows of a table, one for each sum to N; the seeds, any of the
// generator's 32 bits.
struct Intervallo {
    long long minimo;
    long long massimo;
};
constexpr Intervallo limitiN{1, passiMassimi};
constexpr Intervallo limitiSemi{1, passiMassimi};
constexpr Intervallo limitiFino{2, 100'000'000};
constexpr Intervallo limitiDeriva{2, righeMassime};
constexpr Intervallo limitiSeme{0, UINT32_MAX};

// The usage, written from the table of commands and the arithmetics' words; the rule at its end.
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

// A step from dtMinimo to durataMassima, called `nome` in a refusal that quotes `citazione`.
void controllaPasso(double dt, const char *nome, const char *citazione);

// A step in seconds, checked as controllaPasso checks it.
double leggiDt(const char *parola);

// A duration in seconds, at most durataMassima and at least `almeno`, which `cosa` names.
double leggiDurata(const char *parola, double almeno, const char *cosa);

// The verdict on the step dt in the arithmetic a with these settings, the same for every command:
// refused where the scheme does not bring the body to the ground within durataMassima or sends it
// up for good in that time; `dove` says which run, before "lo schema", and `citazione` quotes the
// step.
void giudicaPasso(Aritmetica a, Impostazioni imp, double dt, const char *dove,
                  const char *citazione);

// The work of a command, refused past lavoroMassimo.
void controllaLavoro(long long lavoro);

// The one rule of studio's words, written once: reading them, checking their values, refusing.
#include "regole.hpp"

#include "comandi.hpp"
#include "studi.hpp"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <limits>

// Each refusal starts its own argument list where it prints it: a va_list handed to another
// function is one that a static analyser cannot always follow.
void rifiutaParola(const char *formato, ...)
{
    std::fputs("studio: ", stderr);
    std::va_list argomenti;
    va_start(argomenti, formato);
    std::vfprintf(stderr, formato, argomenti);
    va_end(argomenti);
    std::fputc('\n', stderr);
    uso(stderr);
    // Because exit never returns, callers can treat a refusal as the end of a path: every check
    // below falls through to the next one only when the word has passed.
    std::exit(EXIT_FAILURE);
}

void rifiutaValore(const char *formato, ...)
{
    std::fputs("studio: ", stderr);
    std::va_list argomenti;
    va_start(argomenti, formato);
    std::vfprintf(stderr, formato, argomenti);
    va_end(argomenti);
    std::fputc('\n', stderr);
    std::exit(EXIT_FAILURE);
}

// Walks the enum's values from 0 to aritmetiche - 1 and compares whole words, case included, so
// the values must stay contiguous from 0.
Aritmetica leggiAritmetica(const char *parola, bool delloSchema)
{
    for (int i = 0; i < aritmetiche; ++i) {
        const auto a = static_cast<Aritmetica>(i);
        // With delloSchema false a word known to the scheme, such as one for stochastic rounding,
        // still matches its name but is passed over, and ends in the second refusal below.
        if (std::strcmp(parola, nome(a)) == 0 &&
            (delloSchema || a == Aritmetica::Float || a == Aritmetica::Double))
            return a;
    }
    if (delloSchema)
        rifiutaParola("aritmetica sconosciuta: %s", parola);
    rifiutaParola("aritmetica sconosciuta per le somme, in float o in double: %s", parola);
}

long long leggiIntero(const char *parola, const char *nome, long long minimo, long long massimo)
{
    char *fine = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would make a good number look out of range.
    errno = 0;
    const long long n = std::strtoll(parola, &fine, 10);
    // An empty word leaves fine at its start, and 12x or 1e3 leaves it on the x or the e: either
    // way the form is wrong, not the value.
    if (fine == parola || *fine != '\0')
        rifiutaParola("%s deve essere un intero decimale: %s", nome, parola);
    // On overflow strtoll returns the nearest end of long long, which a wide enough interval would
    // accept; errno refuses it whatever the bounds are.
    if (errno != 0 || n < minimo || n > massimo)
        rifiutaValore("%s deve essere un intero da %lld a %lld: %s", nome, minimo, massimo, parola);
    return n;
}

// A time in seconds, all of the word as strtod reads it (leading blanks, a sign, hexadecimal),
// above 0 and within the doubles, each fault told for what it is.
static double leggiSecondi(const char *parola, const char *nome)
{
    char *fine = nullptr;
    errno = 0;
    const double x = std::strtod(parola, &fine);
    // Kept at once, before another library call can change errno; it is what tells a zero that was
    // written from one that underflowed.
    const bool fuoriScala = errno == ERANGE;
    // NaN has to stop here: it compares false with everything, so the range checks that follow,
    // here and in the callers, would let it through.
    if (fine == parola || *fine != '\0' || std::isnan(x))
        rifiutaParola("%s deve essere un numero: %s", nome, parola);
    // signbit also catches -0 and a negative number too small for a double, which x < 0 would
    // miss. A plain 0 is refused here, while 1e-400, zero with ERANGE, goes on to the next test.
    if (std::signbit(x) || (x == 0.0 && !fuoriScala))
        rifiutaValore("%s deve essere maggiore di 0: %s", nome, parola);
    if (x == 0.0)
        rifiutaValore("%s è sotto il più piccolo double positivo, %g: %s", nome,
                      std::numeric_limits<double>::denorm_min(), parola);
    // Reached by 1e999 and by the word inf alike, since strtod gives infinity for both.
    if (std::isinf(x))
        rifiutaValore("%s è oltre il più grande double, %g: %s", nome, DBL_MAX, parola);
    return x;
}

// A time at most durataMassima.
static void alPiu(double x, const char *nome, const char *citazione)
{
    if (x > durataMassima)
        rifiutaValore("%s deve essere al massimo %g s: %s", nome, durataMassima, citazione);
}

// The number and the text to quote come separately, so a step computed from other words can be
// checked as well as one read directly. Both bounds are themselves accepted.
void controllaPasso(double dt, const char *nome, const char *citazione)
{
    if (dt < dtMinimo)
        rifiutaValore("%s deve essere almeno %g s, perché %g s di caduta stiano in %lld passi: %s",
                      nome, dtMinimo, durataMassima, passiMassimi, citazione);
    alPiu(dt, nome, citazione);
}

double leggiDt(const char *parola)
{
    const double dt = leggiSecondi(parola, "DT");
    controllaPasso(dt, "DT", parola);
    return dt;
}

// The caller must keep cosa in agreement with almeno, as the refusal prints only the text, and
// almeno within durataMassima, or no duration could pass.
double leggiDurata(const char *parola, double almeno, const char *cosa)
{
    const double durata = leggiSecondi(parola, "DURATA");
    alPiu(durata, "DURATA", parola);
    if (durata < almeno)
        rifiutaValore("DURATA deve essere almeno %s: %s", cosa, parola);
    return durata;
}

// The verdict takes no duration from the command, only the arithmetic, the settings and the step.
// The tests run from the most specific outcome to the most general, and each relies on the earlier
// ones not having returned.
void giudicaPasso(Aritmetica a, Impostazioni imp, double dt, const char *dove,
                  const char *citazione)
{
    const Verdetto v = verdetto(a, imp, dt);
    const Salita &p = v.primaSalita;
    const Salita &s = v.salita;
    if (v.fuga > 0 && v.atterraggio == 0)
        rifiutaValore(
            "%s lo schema manda il corpo verso l'alto (al passo %lld la quota sale da %g m "
            "a %g m, velocità %g m/s) e non arriva a terra: %s",
            dove, p.passo, p.quotaPrima, p.quotaDopo, p.velocita, citazione);
    // Here atterraggio is not 0, or the test above would have ended the run, so the message can
    // name the landing step. It quotes salita, where the other quotes primaSalita.
    if (v.fuga > 0)
        rifiutaValore("%s lo schema, dopo l'arrivo a terra al passo %lld, rimanda il corpo verso "
                      "l'alto per sempre (dal passo %lld la quota sale a ogni passo: da %g m a "
                      "%g m al primo, velocità %g m/s): %s",
                      dove, v.atterraggio, s.passo, s.quotaPrima, s.quotaDopo, s.velocita,
                      citazione);
    if (!v.aTerra)
        rifiutaValore("%s il corpo non arriva a terra entro %g s: %s", dove, durataMassima,
                      citazione);
}

// A total equal to lavoroMassimo passes. The refusal lists the weights so that the user can work
// out what to cut.
void controllaLavoro(long long lavoro)
{
    if (lavoro > lavoroMassimo)
        rifiutaValore("troppo lavoro: %lld unità, al più %lld (%lld per passo, %lld per passo "
                      "stocastico, %lld per simulazione)",
                      lavoro, lavoroMassimo, pesoPasso(Aritmetica::Float),
                      pesoPasso(Aritmetica::Stocastico), pesoCorsa);
}

void uso(std::FILE *uscita)
{
    std::fputs("uso: studio [--senza-attrito] [--seme N] COMANDO PAROLE...\n"
               "     studio --help\n"
               "COMANDO PAROLE:\n",
               uscita);
    const char *primo = nullptr; // the first and the last command of the fall
    const char *ultimo = nullptr;
    // primo keeps the first command with caduta set and ultimo is overwritten up to the last. The
    // options are then described as valid from one to the other, so those commands must stay
    // adjacent in the table, and at least one must exist.
    for (int i = 0; i < comandi; ++i) {
        const Forma f = forma(static_cast<Comando>(i));
        char comando[64];
        // A longer entry would be cut at 63 characters rather than overrun the buffer.
        std::snprintf(comando, sizeof comando, "%s %s", f.parola, f.parole);
        std::fprintf(uscita, "  %-28s %s\n", comando, f.descrizione);
        if (f.caduta) {
            primo = primo != nullptr ? primo : f.parola;
            ultimo = f.parola;
        }
    }
    std::fputs("ARITMETICA, per la caduta (le somme solo float o double):\n", uscita);
    for (int i = 0; i < aritmetiche; ++i) {
        const Voce v = voce(static_cast<Aritmetica>(i));
        std::fprintf(uscita, "  %-18s %s\n", v.parola, v.descrizione);
    }
    // The default seed is read from a fresh Impostazioni, so the text follows the struct's
    // initializer, now 1.
    std::fprintf(uscita,
                 "Opzioni, per i comandi della caduta (da %s a %s):\n"
                 "  --senza-attrito    senza attrito (k = 0), nello schema e nella soluzione\n"
                 "                     esatta\n"
                 "  --seme N           il seme dell'arrotondamento stocastico (%lu se manca):\n"
                 "                     solo per l'aritmetica stocastico, e per casuale il\n"
                 "                     primo dei SEMI semi\n",
                 primo, ultimo, static_cast<unsigned long>(Impostazioni{}.seme));
    // Arguments match the text by position: five doubles for %g, then whole numbers for %lld. Two
    // limits swapped among the latter would still compile and print a wrong rule.
    std::fprintf(uscita,
                 "La regola: DT e DURATA in secondi (anche esadecimali, come 0x1p-20), gli\n"
                 "  interi in decimale; DT, e ogni passo DURATA/N di dispersione, da %g s a\n"
                 "  %g s; DURATA al massimo %g s e almeno il passo più grande, DT o %g s\n"
                 "  per convergenza, rimedio e costante, arrotondata a passi interi, ma mai\n"
                 "  oltre %g s; N1 e N2 di dispersione da %lld a %lld, SEMI da %lld a\n"
                 "  %lld, FINO da %lld a %lld, N1 e N2 di deriva da %lld a %lld, N2\n"
                 "  almeno N1; ogni seme da %lld a %lld; al più %lld unità di lavoro\n"
                 "  per comando della caduta (%lld per passo, %lld per passo stocastico, %lld per\n"
                 "  simulazione) e %lld righe in una tabella; le somme hanno i loro limiti.\n",
                 dtMinimo, durataMassima, durataMassima, dtConvergenzaMassimo, durataMassima,
                 limitiN.minimo, limitiN.massimo, limitiSemi.minimo, limitiSemi.massimo,
                 limitiFino.minimo, limitiFino.massimo, limitiDeriva.minimo, limitiDeriva.massimo,
                 limitiSeme.minimo, limitiSeme.massimo, lavoroMassimo, pesoPasso(Aritmetica::Float),
                 pesoPasso(Aritmetica::Stocastico), pesoCorsa, righeMassime);
    std::fprintf(uscita,
                 "Il verdetto: un passo DT è accettato da ogni comando, qualunque sia la\n"
                 "  DURATA, se nella sua aritmetica (con o senza attrito, con il suo seme) lo\n"
                 "  schema a quel passo porta il corpo a terra entro %g s senza mandarlo verso\n"
                 "  l'alto per sempre in quei %g s; altrimenti lo rifiutano tutti. Il double\n"
                 "  di casuale corre al passo DT come lo tiene il float, ed è giudicato a quello.\n"
                 "La diagnosi: PROGRAMMA è marlet, drelvo o tallix, e ogni FILE un'uscita di\n"
                 "  quel programma (per tallix, la trascrizione delle sue esecuzioni); senza\n"
                 "  FILE, o con -, legge lo standard input.\n",
                 durataMassima, durataMassima);
}

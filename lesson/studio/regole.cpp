// The one rule of studio's words, written once: reading them, checking their values, refusing.
#include "regole.hpp"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <limits>

// Command-line words become checked numbers and arithmetics here, and a finished fall is accepted
// or refused. Each fault leaves through one of two exits that end the process, so the code after a
// check can rely on what was checked. The readers of DT and DURATA share one parser of seconds and
// then apply their own bounds. corsaATerra runs the fall, then hands its outcome to controllaCorsa
// before the caller sees it.
static void segnala(const char *formato, std::va_list argomenti)
{
    std::fputs("studio: ", stderr);
    std::vfprintf(stderr, formato, argomenti);
    std::fputc('\n', stderr);
}

void rifiutaParola(const char *formato, ...)
{
    std::va_list argomenti;
    va_start(argomenti, formato);
    segnala(formato, argomenti);
    va_end(argomenti);
    uso(stderr);
    std::exit(EXIT_FAILURE);
}

void rifiutaValore(const char *formato, ...)
{
    std::va_list argomenti;
    va_start(argomenti, formato);
    segnala(formato, argomenti);
    va_end(argomenti);
    std::exit(EXIT_FAILURE);
}

Aritmetica leggiAritmetica(const char *parola, bool delloSchema)
{
    // Walks the arithmetics by number until voce gives an entry without a word, so the end of the
    // list is that null and no count is kept here.
    for (int i = 0; voce(static_cast<Aritmetica>(i)).parola != nullptr; ++i) {
        const auto a = static_cast<Aritmetica>(i);
        if (std::strcmp(parola, nome(a)) == 0 &&
            (delloSchema || a == Aritmetica::Float || a == Aritmetica::Double))
            return a;
    }
    // Neither refusal returns, which is why no value follows them.
    if (delloSchema)
        rifiutaParola("aritmetica sconosciuta: %s", parola);
    rifiutaParola("aritmetica sconosciuta per le somme, in float o in double: %s", parola);
}

long long leggiIntero(const char *parola, const char *nome, long long minimo, long long massimo)
{
    char *fine = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a stale value would
    // refuse a good number.
    errno = 0;
    const long long n = std::strtoll(parola, &fine, 10);
    // Form comes before range: an empty word or "12x" gets the usage too, while a well-formed
    // number too long for long long goes on to the range refusal.
    if (fine == parola || *fine != '\0')
        rifiutaParola("%s deve essere un intero decimale: %s", nome, parola);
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
    // ERANGE marks both overflow and underflow; it tells a written 0 from a value such as 1e-400
    // that strtod brought down to 0.
    const bool fuoriScala = errno == ERANGE;
    // NaN has to stop here, since it compares false with every bound and would pass them all.
    if (fine == parola || *fine != '\0' || std::isnan(x))
        rifiutaParola("%s deve essere un numero: %s", nome, parola);
    // The sign bit also catches -0, -inf and a negative value that underflowed, which x < 0 alone
    // would not all do.
    if (std::signbit(x) || (x == 0.0 && !fuoriScala))
        rifiutaValore("%s deve essere maggiore di 0: %s", nome, parola);
    if (x == 0.0)
        rifiutaValore("%s è sotto il più piccolo double, %g: %s", nome,
                      std::numeric_limits<double>::denorm_min(), parola);
    if (std::isinf(x))
        rifiutaValore("%s è oltre il più grande double, %g: %s", nome, DBL_MAX, parola);
    return x;
}

double leggiDt(const char *parola)
{
    const double dt = leggiSecondi(parola, "DT");
    if (dt < dtMinimo)
        rifiutaValore("DT deve essere almeno %g s, perché %g s di caduta stiano in %lld passi: %s",
                      dtMinimo, durataMassima, passiMassimi, parola);
    if (dt > durataMassima)
        rifiutaValore("DT deve essere al massimo %g s: %s", durataMassima, parola);
    return dt;
}

double leggiDurata(const char *parola, double almeno, const char *cosa)
{
    const double durata = leggiSecondi(parola, "DURATA");
    if (durata > durataMassima)
        rifiutaValore("DURATA deve essere al massimo %g s: %s", durataMassima, parola);
    if (durata < almeno)
        rifiutaValore("DURATA deve essere almeno %s: %s", cosa, parola);
    return durata;
}

void controllaCorsa(const Esito &e, const char *dove, const char *citazione)
{
    const Salita &s = e.salita;
    // A 0 in fuga or atterraggio means it did not happen: fuga 5 with atterraggio 0 is refused
    // here, fuga 5 with atterraggio 3 by the next check.
    if (e.fuga > 0 && e.atterraggio == 0)
        rifiutaValore(
            "%s lo schema manda il corpo verso l'alto (al passo %lld la quota sale da %g m "
            "a %g m, velocità %g m/s) e non arriva a terra: %s",
            dove, s.passo, s.quotaPrima, s.quotaDopo, s.velocita, citazione);
    if (e.fuga > 0)
        rifiutaValore("%s lo schema, dopo l'arrivo a terra al passo %lld, rimanda il corpo verso "
                      "l'alto (al passo %lld la quota sale da %g m a %g m, velocità %g m/s) e non "
                      "ridiscende più: %s",
                      dove, e.atterraggio, s.passo, s.quotaPrima, s.quotaDopo, s.velocita,
                      citazione);
    if (e.troncata)
        rifiutaValore("%s il corpo non arriva a terra entro %lld passi: %s", dove, passiMassimi,
                      citazione);
}

Esito corsaATerra(Aritmetica a, Impostazioni imp, double dt, const char *parola, bool tabella)
{
    // A table's rows are the start's and one for every step.
    const Esito e = corri(a, imp, dt, 0, tabella ? righeMassime - 1 : passiMassimi);
    // Comes before controllaCorsa, whose message for a truncated run names passiMassimi and not
    // the table's rows.
    if (tabella && e.troncata)
        rifiutaValore("a questo passo la tabella avrebbe più di %lld righe: %s", righeMassime,
                      parola);
    controllaCorsa(e, "a questo passo", parola);
    return e;
}

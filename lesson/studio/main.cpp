// studio: the lab bench of the lesson in docs/: drelvo's scheme at any step, in float, in double,
// or in float with its running sums in double or compensated, against the closed form, with the
// roundings it adds up; drelvo's time column; and tallix's loop in float or double, forwards,
// backwards or compensated.
#include "caduta.hpp"
#include "somme.hpp"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// What the command line gives: each number a whole word, as strtod and strtoll read it (leading
// blanks, a sign, hexadecimal), within its bounds; a bad word ends the run with a message before
// anything is printed.

static void uso()
{
    std::fputs("uso: studio traiettoria PRECISIONE DT\n"
               "     studio scarto PRECISIONE DT DURATA\n"
               "     studio fermo PRECISIONE DT\n"
               "     studio arrotondamenti DT\n"
               "     studio convergenza DURATA\n"
               "     studio rimedio DURATA\n"
               "     studio dispersione DURATA N1 N2\n"
               "     studio tempo\n"
               "     studio somma|indietro|kahan float|double FINO\n"
               "     studio somma float|double\n"
               "     studio deriva N1 N2\n"
               "PRECISIONE: float, double, misto, misto-quota, misto-velocita, compensato,\n"
               "            costanti-float\n",
               stderr);
}

// Reports a bad argument and the usage; returns the exit status.
static int rifiuta(const char *messaggio, const char *parola)
{
    std::fprintf(stderr, "studio: %s: %s\n", messaggio, parola);
    uso();
    return EXIT_FAILURE;
}

// The precisions on the command line: all of them for drelvo's scheme, float and double alone for
// tallix's sums.
static bool leggiPrecisione(const char *parola, bool delloSchema, Precisione &p)
{
    const Precisione tutte[] = {Precisione::Float,         Precisione::Double,
                                Precisione::Misto,         Precisione::MistoQuota,
                                Precisione::MistoVelocita, Precisione::Compensato,
                                Precisione::CostantiFloat};
    for (const Precisione q : tutte) {
        if (std::strcmp(parola, nome(q)) == 0 &&
            (delloSchema || q == Precisione::Float || q == Precisione::Double)) {
            p = q;
            return true;
        }
    }
    return false;
}

// A time or a step in seconds: a number, all of the word, finite and above 0.
static bool leggiSecondi(const char *parola, double &x)
{
    char *fine = nullptr;
    errno = 0;
    x = std::strtod(parola, &fine);
    return fine != parola && *fine == '\0' && errno == 0 && std::isfinite(x) && x > 0.0;
}

// A whole number from `minimo` to `massimo`, all of the word.
static bool leggiIntero(const char *parola, long long minimo, long long massimo, long long &n)
{
    char *fine = nullptr;
    errno = 0;
    n = std::strtoll(parola, &fine, 10);
    return fine != parola && *fine == '\0' && errno == 0 && n >= minimo && n <= massimo;
}

// The limits that keep every run within a few seconds: the steps of one run of the scheme, the
// rows of a table, the terms of a sum, and the time a run spans, beyond which the closed form's
// cosh would soon overflow (at about 500 s).
constexpr long long passiMassimi = 100'000'000;
constexpr long long righeMassime = 2'000'000;
constexpr long long terminiMassimi = 100'000'000;
constexpr double durataMassima = 10.0;

// A step: a time in seconds, within the floats and not 0 once rounded to float, so that a float
// run takes it as a step too; false, with `stato` set, after a refusal.
static bool leggiDt(const char *parola, double &dt, int &stato)
{
    if (!leggiSecondi(parola, dt))
        stato = rifiuta("DT deve essere un numero maggiore di 0", parola);
    else if (dt > static_cast<double>(FLT_MAX))
        stato = rifiuta("DT deve essere al massimo 3.4e38, il float più grande", parola);
    else if (static_cast<float>(dt) == 0.0f)
        stato = rifiuta("DT in float sarebbe 0", parola);
    else
        return true;
    return false;
}

// A duration: a time in seconds of at most durataMassima; false, with `stato` set, after a
// refusal.
static bool leggiDurata(const char *parola, double &durata, int &stato)
{
    if (!leggiSecondi(parola, durata))
        stato = rifiuta("DURATA deve essere un numero maggiore di 0", parola);
    else if (durata > durataMassima)
        stato = rifiuta("DURATA deve essere al massimo 10 s", parola);
    else
        return true;
    return false;
}

// Each command reads the words after its name (`w`, as many as it takes: main has counted them),
// runs, and returns the exit status; a bad word is refused before anything is printed.

// The precision and the step that traiettoria, fermo and scarto take first; false, with `stato`
// set, after a refusal.
static bool leggiPrecisioneEDt(const char *const *w, Precisione &p, double &dt, int &stato)
{
    if (!leggiPrecisione(w[0], true, p))
        stato =
            rifiuta("precisione sconosciuta (float, double, misto, misto-quota, misto-velocita, "
                    "compensato, costanti-float)",
                    w[0]);
    else
        return leggiDt(w[1], dt, stato);
    return false;
}

// Above about a second the scheme may overshoot: the drag at the first estimate of the midpoint
// velocity outweighs gravity and the body is sent up, faster at every step, until the figures are
// infinite. Whether it lands within `righe` rows is told by running it; false, with `stato` set,
// after a refusal.
static bool atterraORifiuta(Precisione p, double dt, long long righe, const char *parola,
                            int &stato)
{
    Salita salita{};
    if (atterra(p, dt, righe, salita))
        return true;
    char motivo[200];
    std::snprintf(motivo, sizeof motivo,
                  "a questo passo lo schema manda il corpo verso l'alto (al passo %lld la quota "
                  "sale da %g m a %g m, velocità %g m/s) e non arriva a terra",
                  salita.passo, salita.quotaPrima, salita.quotaDopo, salita.velocita);
    stato = rifiuta(motivo, parola);
    return false;
}

static int comandoTraiettoria(const char *const *w)
{
    Precisione p = Precisione::Float;
    double dt = 0.0;
    int stato = EXIT_FAILURE;
    if (!leggiPrecisioneEDt(w, p, dt, stato))
        return stato;
    // At a small step the body lands before t = 2 s, the stalled start included.
    if (2.0 / dt > static_cast<double>(righeMassime))
        return rifiuta("DT deve essere almeno 1e-6", w[1]);
    if (!atterraORifiuta(p, dt, righeMassime, w[1], stato))
        return stato;
    traiettoria(p, dt);
    return EXIT_SUCCESS;
}

static int comandoArrotondamenti(const char *const *w)
{
    double dt = 0.0;
    int stato = EXIT_FAILURE;
    if (!leggiDt(w[0], dt, stato))
        return stato;
    // About 2/dt steps and more, as the stall delays the landing: 22.9 million at 1e-7.
    if (dt < 1e-7)
        return rifiuta("DT deve essere almeno 1e-7", w[0]);
    if (!atterraORifiuta(Precisione::Float, dt, passiMassimi, w[0], stato))
        return stato;
    arrotondamenti(dt);
    return EXIT_SUCCESS;
}

static int comandoFermo(const char *const *w)
{
    Precisione p = Precisione::Float;
    double dt = 0.0;
    int stato = EXIT_FAILURE;
    if (!leggiPrecisioneEDt(w, p, dt, stato))
        return stato;
    // In float the height stays for about 2^-21/(g*dt^2) steps while the drag is negligible (48,657
    // at 1e-6, 48,740 as run); at 1e-7 the stall lasts to 0.62 s, the drag has slowed the body, and
    // it is 6.2 million steps as run. The bound on the steps keeps the run finite whatever it
    // finds.
    if (dt < 1e-7)
        return rifiuta("DT deve essere almeno 1e-7", w[1]);
    const long long passi = passiDaFermo(p, dt, passiMassimi);
    if (passi < 0)
        return rifiuta("la quota resta 10 m per più di 100000000 passi", w[1]);
    std::printf("%s, dt = %g: la quota resta 10 m per %lld passi, fino a t = %g s\n", nome(p), dt,
                passi, static_cast<double>(passi) * dt);
    return EXIT_SUCCESS;
}

static int comandoScarto(const char *const *w)
{
    Precisione p = Precisione::Float;
    double dt = 0.0;
    double durata = 0.0;
    int stato = EXIT_FAILURE;
    if (!leggiPrecisioneEDt(w, p, dt, stato))
        return stato;
    if (!leggiDurata(w[2], durata, stato))
        return stato;
    if (durata < dt)
        return rifiuta("DURATA deve essere almeno DT", w[2]);
    if (durata / dt > static_cast<double>(passiMassimi))
        return rifiuta("troppi passi: DURATA/DT deve essere al massimo 100000000", w[2]);
    const Scarto s = scarto(p, dt, passiFino(durata, dt));
    std::printf("%s, dt = %g, %lld passi: quota %.6f mm, velocità %.6f mm/s\n", nome(p), dt,
                s.passi, s.quota, s.velocita);
    return EXIT_SUCCESS;
}

// convergenza and rimedio: the study at DURATA, which must span the study's largest step; its
// smallest step is 1e-6 s, 10^7 steps for each of its runs there at 10 s.
template <void (*studia)(double)> static int comandoStudio(const char *const *w)
{
    double durata = 0.0;
    int stato = EXIT_FAILURE;
    if (!leggiDurata(w[0], durata, stato))
        return stato;
    if (durata < dtStudioMassimo)
        return rifiuta("DURATA deve essere almeno 0.02 s, il passo più grande dello studio", w[0]);
    studia(durata);
    return EXIT_SUCCESS;
}

static int comandoDispersione(const char *const *w)
{
    double durata = 0.0;
    long long n1 = 0;
    long long n2 = 0;
    int stato = EXIT_FAILURE;
    if (!leggiDurata(w[0], durata, stato))
        return stato;
    if (!leggiIntero(w[1], 1, passiMassimi, n1))
        return rifiuta("N1 deve essere un intero da 1 a 100000000", w[1]);
    if (!leggiIntero(w[2], n1, passiMassimi, n2))
        return rifiuta("N2 deve essere un intero da N1 a 100000000", w[2]);
    // Three runs of about n2 steps for each n.
    if ((n2 - n1 + 1) * n2 > passiMassimi / 3)
        return rifiuta("troppi passi: (N2 - N1 + 1)·N2 deve essere al massimo 33333333", w[2]);
    dispersione(durata, n1, n2);
    return EXIT_SUCCESS;
}

static int comandoTempo(const char *const * /*w*/)
{
    colonnaTempo();
    return EXIT_SUCCESS;
}

// somma, indietro and kahan: a precision and the last k; somma may go without it, to the term
// that leaves the sum as it was, and is the one given a single word.
template <void (*somma)(Precisione, long long)> static int comandoSomma(const char *const *w)
{
    Precisione p = Precisione::Float;
    long long fino = 0;
    if (!leggiPrecisione(w[0], false, p))
        return rifiuta("precisione sconosciuta (float, double)", w[0]);
    if (w[1] != nullptr && !leggiIntero(w[1], 2, terminiMassimi, fino))
        return rifiuta("FINO deve essere un intero da 2 a 100000000", w[1]);
    somma(p, fino);
    return EXIT_SUCCESS;
}

static int comandoDeriva(const char *const *w)
{
    long long n1 = 0;
    long long n2 = 0;
    if (!leggiIntero(w[0], 2, righeMassime, n1))
        return rifiuta("N1 deve essere un intero da 2 a 2000000", w[0]);
    if (!leggiIntero(w[1], n1, righeMassime, n2))
        return rifiuta("N2 deve essere un intero da N1 a 2000000", w[1]);
    deriva(n1, n2);
    return EXIT_SUCCESS;
}

// A command: its word, how many words it takes after it (from `minime` to `massime`), what it
// says when some are missing, and what runs it.
struct Comando {
    const char *parola;
    int minime;
    int massime;
    const char *servono;
    int (*esegui)(const char *const *w);
};

// Writes what is still buffered, closes standard output and reports a failure with its reason:
// a full disk, a closed descriptor, or a failure that the file system reports only at close (NFS,
// a disk quota). A write that failed earlier leaves only stdio's error flag, its reason gone.
// Returns the exit status.
static int chiudiStdout()
{
    bool fallita = false;
    int motivo = 0;
    if (std::fflush(stdout) != 0) {
        fallita = true;
        motivo = errno;
    } else if (std::ferror(stdout) != 0) {
        fallita = true;
    }
    if (std::fclose(stdout) != 0 && !fallita) {
        fallita = true;
        motivo = errno;
    }
    if (!fallita)
        return EXIT_SUCCESS;
    if (motivo != 0)
        std::fprintf(stderr, "studio: errore di scrittura sullo standard output: %s\n",
                     std::strerror(motivo));
    else
        std::fputs("studio: errore di scrittura sullo standard output\n", stderr);
    return EXIT_FAILURE;
}

static const Comando comandi[] = {
    {"traiettoria", 2, 2, "servono la precisione e DT", comandoTraiettoria},
    {"fermo", 2, 2, "servono la precisione e DT", comandoFermo},
    {"arrotondamenti", 1, 1, "serve DT", comandoArrotondamenti},
    {"scarto", 3, 3, "servono la precisione, DT e DURATA", comandoScarto},
    {"convergenza", 1, 1, "serve DURATA", comandoStudio<convergenza>},
    {"rimedio", 1, 1, "serve DURATA", comandoStudio<rimedio>},
    {"dispersione", 3, 3, "servono DURATA, N1 e N2", comandoDispersione},
    {"tempo", 0, 0, "", comandoTempo},
    {"somma", 1, 2, "servono la precisione e FINO", comandoSomma<sommaAvanti>},
    {"indietro", 2, 2, "servono la precisione e FINO", comandoSomma<sommaIndietro>},
    {"kahan", 2, 2, "servono la precisione e FINO", comandoSomma<sommaCompensata>},
    {"deriva", 2, 2, "servono N1 e N2", comandoDeriva},
};

// Standard output's buffer: given, as the C library keeps a buffer it already has (stdbuf's one
// byte) when asked for full buffering without one. Static, as it must outlive main for the C
// library's own flush at exit.
static char bufferUscita[BUFSIZ];

int main(int argc, char *argv[])
{
    // A file-size limit fails the write with EFBIG, reported as a full disk is, instead of ending
    // the run silently. Standard output is written in whole blocks whatever its buffering (a
    // terminal's is by line, `stdbuf -o0` takes it away), so that a failure that lasts is met
    // again by the flush at the end, whose errno is its reason.
    std::signal(SIGXFSZ, SIG_IGN);
    std::setvbuf(stdout, bufferUscita, _IOFBF, sizeof bufferUscita);
    if (argc < 2) {
        uso();
        return EXIT_FAILURE;
    }
    const Comando *trovato = nullptr;
    for (const Comando &c : comandi) {
        if (std::strcmp(argv[1], c.parola) == 0)
            trovato = &c;
    }
    if (trovato == nullptr)
        return rifiuta("comando sconosciuto", argv[1]);
    const int parole = argc - 2;
    if (parole < trovato->minime)
        return rifiuta(trovato->servono, trovato->parola);
    if (parole > trovato->massime)
        return rifiuta("parola in più", argv[2 + trovato->massime]);
    // argv[argc] is a null pointer: a word that was not given reads as one.
    const int stato = trovato->esegui(argv + 2);
    if (stato != EXIT_SUCCESS)
        return stato;
    return chiudiStdout();
}

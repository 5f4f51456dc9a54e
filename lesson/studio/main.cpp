// studio: the lesson's lab bench, drelvo's scheme and tallix's loop in any arithmetic; its words.
#include "caduta.hpp"
#include "regole.hpp"
#include "somme.hpp"
#include "studi.hpp"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>

// Each command reads the words after its name (`w`, as many as it takes: main has counted them)
// and runs; a word it refuses ends the run before anything is printed.

static void comandoTraiettoria(const char *const *w, Impostazioni imp)
{
    const Aritmetica a = leggiAritmetica(w[0], true);
    const double dt = leggiDt(w[1]);
    corsaATerra(a, imp, dt, w[1], true);
    traiettoria(a, imp, dt);
}

static void comandoConfronto(const char *const *w, Impostazioni imp)
{
    const Aritmetica a = leggiAritmetica(w[0], true);
    const double dt = leggiDt(w[1]);
    corsaATerra(a, imp, dt, w[1], true);
    confronto(a, imp, dt);
}

static void comandoScarto(const char *const *w, Impostazioni imp)
{
    const Aritmetica a = leggiAritmetica(w[0], true);
    const double dt = leggiDt(w[1]);
    const double durata = leggiDurata(w[2], dt, "DT");
    const Esito e = corri(a, imp, dt, passiFino(durata, dt), passiMassimi);
    controllaCorsa(e, "a questo passo", w[1]);
    stampaScarto(a, imp, dt, e.scarto);
}

static void comandoFermo(const char *const *w, Impostazioni imp)
{
    const Aritmetica a = leggiAritmetica(w[0], true);
    const double dt = leggiDt(w[1]);
    stampaFermo(a, imp, dt, corsaATerra(a, imp, dt, w[1], false).fermo);
}

static void comandoArrotondamenti(const char *const *w, Impostazioni imp)
{
    const double dt = leggiDt(w[0]);
    corsaATerra(Aritmetica::Float, imp, dt, w[0], false);
    arrotondamenti(imp, dt);
}

// convergenza, rimedio and costante: the study at DURATA, which must reach the study's largest
// step; its smallest step is 1e-6 s, 10^7 steps for each of its runs there at 10 s.
template <void (*studia)(Impostazioni, double)>
static void comandoConvergenza(const char *const *w, Impostazioni imp)
{
    char almeno[96];
    std::snprintf(almeno, sizeof almeno, "%g s, il passo più grande dello studio di convergenza",
                  dtConvergenzaMassimo);
    studia(imp, leggiDurata(w[0], dtConvergenzaMassimo, almeno));
}

static void comandoDispersione(const char *const *w, Impostazioni imp)
{
    const double durata = leggiDurata(w[0], 0.0, "");
    const long long n1 = leggiIntero(w[1], "N1", limitiN.minimo, limitiN.massimo);
    const long long n2 = leggiIntero(w[2], "N2", n1, limitiN.massimo);
    char passo[64];
    std::snprintf(passo, sizeof passo, "%s/%s", w[0], w[2]);
    controllaPasso(durata / static_cast<double>(n2), "DURATA/N2", passo);
    const long long passi = passiDellaDispersione(n1, n2);
    if (passi > passiMassimi)
        rifiutaValore("troppi passi: 3·(N1 + ... + N2) + (N1 + N2)/2 deve essere al massimo %lld: "
                      "%lld",
                      passiMassimi, passi);
    dispersione(imp, durata, n1, n2);
}

static void comandoCasuale(const char *const *w, Impostazioni imp)
{
    const double dt = leggiDt(w[0]);
    const double durata = leggiDurata(w[1], dt, "DT");
    const long long semi = leggiIntero(w[2], "SEMI", limitiSemi.minimo, limitiSemi.massimo);
    // A run of float, one of double, and one for each seed.
    const long long passi = passiFino(durata, dt);
    if ((semi + 2) * passi > passiMassimi)
        rifiutaValore("troppi passi: (SEMI + 2)·DURATA/DT deve essere al massimo %lld: (%lld + "
                      "2)·%lld",
                      passiMassimi, semi, passi);
    if (static_cast<long long>(imp.seme) + semi - 1 > limitiSeme.massimo)
        rifiutaValore("l'ultimo seme, SEME + SEMI - 1, deve essere al massimo %lld: %lu + %lld - 1",
                      limitiSeme.massimo, static_cast<unsigned long>(imp.seme), semi);
    casuale(imp, dt, durata, semi);
}

static void comandoTempo(const char *const * /*w*/, Impostazioni /*imp*/)
{
    colonnaTempo();
}

// somma, indietro and kahan: the arithmetic and the last k; somma may go without it, to the term
// that leaves the sum as it was, and is the one given a single word.
template <void (*somma)(Aritmetica, long long)>
static void comandoSomma(const char *const *w, Impostazioni /*imp*/)
{
    const Aritmetica a = leggiAritmetica(w[0], false);
    somma(a,
          w[1] != nullptr ? leggiIntero(w[1], "FINO", limitiFino.minimo, limitiFino.massimo) : 0);
}

static void comandoDeriva(const char *const *w, Impostazioni /*imp*/)
{
    const long long n1 = leggiIntero(w[0], "N1", limitiDeriva.minimo, limitiDeriva.massimo);
    deriva(n1, leggiIntero(w[1], "N2", n1, limitiDeriva.massimo));
}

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

// Whether a command of the fall draws on the seed of stochastic rounding: never, only when its
// arithmetic, its first word, is stocastico, or always.
enum class Seme : std::uint8_t { No, ConStocastico, Si };

// A command: its word, the words it takes as the usage shows them, how many (from `minime` to
// `massime`), whether it is one of the fall's, which take the options, and whether it draws on the
// seed, what it does, and what runs it.
struct Comando {
    const char *parola;
    const char *parole;
    int minime;
    int massime;
    bool caduta;
    Seme seme;
    const char *descrizione;
    void (*esegui)(const char *const *w, Impostazioni imp);
};

static const Comando comandi[] = {
    {"traiettoria", "ARITMETICA DT", 2, 2, true, Seme::ConStocastico,
     "la tabella di drelvo al passo DT", comandoTraiettoria},
    {"confronto", "ARITMETICA DT", 2, 2, true, Seme::ConStocastico,
     "a ogni riga, lo scarto al t stampato e a n·DT", comandoConfronto},
    {"scarto", "ARITMETICA DT DURATA", 3, 3, true, Seme::ConStocastico,
     "lo scarto dalla soluzione esatta a DURATA", comandoScarto},
    {"fermo", "ARITMETICA DT", 2, 2, true, Seme::ConStocastico,
     "per quanti passi la quota resta 10 m", comandoFermo},
    {"arrotondamenti", "DT", 1, 1, true, Seme::No, "gli arrotondamenti sommati, in float",
     comandoArrotondamenti},
    {"convergenza", "DURATA", 1, 1, true, Seme::No, "lo scarto a ogni passo, in float e in double",
     comandoConvergenza<convergenza>},
    {"rimedio", "DURATA", 1, 1, true, Seme::No, "lo scarto della quota con i rimedi",
     comandoConvergenza<rimedio>},
    {"costante", "DURATA", 1, 1, true, Seme::No, "C = scarto/DT², in double e compensato-double",
     comandoConvergenza<costante>},
    {"dispersione", "DURATA N1 N2", 3, 3, true, Seme::No, "gli arrotondamenti sui passi DURATA/N",
     comandoDispersione},
    {"casuale", "DT DURATA SEMI", 3, 3, true, Seme::Si,
     "stocastico e float meno double, su SEMI semi", comandoCasuale},
    {"tempo", "", 0, 0, false, Seme::No, "la colonna del tempo di drelvo", comandoTempo},
    {"somma", "float|double [FINO]", 1, 2, false, Seme::No,
     "la somma di tallix, fino a FINO o all'arresto", comandoSomma<sommaAvanti>},
    {"indietro", "float|double FINO", 2, 2, false, Seme::No, "la stessa somma, da FINO a 2",
     comandoSomma<sommaIndietro>},
    {"kahan", "float|double FINO", 2, 2, false, Seme::No, "la stessa somma, compensata",
     comandoSomma<sommaCompensata>},
    {"deriva", "N1 N2", 2, 2, false, Seme::No, "la somma in float meno l'esatta, da N1 a N2",
     comandoDeriva},
};

void uso(std::FILE *uscita)
{
    std::fputs("uso: studio [--senza-attrito] [--seme N] COMANDO PAROLE...\n"
               "     studio --help\n"
               "COMANDO PAROLE:\n",
               uscita);
    for (const Comando &c : comandi) {
        char comando[64];
        std::snprintf(comando, sizeof comando, "%s %s", c.parola, c.parole);
        std::fprintf(uscita, "  %-28s %s\n", comando, c.descrizione);
    }
    std::fputs("ARITMETICA, per la caduta (le somme solo float o double):\n", uscita);
    for (int i = 0; i < aritmetiche; ++i) {
        const Voce v = voce(static_cast<Aritmetica>(i));
        std::fprintf(uscita, "  %-18s %s\n", v.parola, v.descrizione);
    }
    std::fprintf(uscita,
                 "Opzioni, per i comandi della caduta (da traiettoria a casuale):\n"
                 "  --senza-attrito    senza attrito (k = 0), nello schema e nella soluzione\n"
                 "                     esatta\n"
                 "  --seme N           il seme dell'arrotondamento stocastico (%lu se manca):\n"
                 "                     solo per l'aritmetica stocastico, e per casuale il\n"
                 "                     primo dei SEMI semi\n"
                 "La regola: DT e DURATA in secondi (anche esadecimali, come 0x1p-20), gli\n"
                 "  interi in decimale; DT, e ogni passo DURATA/N di dispersione, da %g s a\n"
                 "  %g s; DURATA al massimo %g s e almeno il passo più grande, DT o %g s\n"
                 "  per convergenza, rimedio e costante; N1 e N2 di dispersione da %lld a\n"
                 "  %lld, SEMI da %lld a %lld, FINO da %lld a %lld, N1 e N2 di deriva\n"
                 "  da %lld a %lld, N2 almeno N1; ogni seme da %lld a %lld; al più %lld\n"
                 "  passi in tutte le corse di un comando della caduta (le somme hanno i loro\n"
                 "  limiti) e %lld righe in una tabella; rifiutato il passo al quale lo\n"
                 "  schema manda il corpo verso l'alto per sempre.\n",
                 static_cast<unsigned long>(Impostazioni{}.seme), dtMinimo, durataMassima,
                 durataMassima, dtConvergenzaMassimo, limitiN.minimo, limitiN.massimo,
                 limitiSemi.minimo, limitiSemi.massimo, limitiFino.minimo, limitiFino.massimo,
                 limitiDeriva.minimo, limitiDeriva.massimo, limitiSeme.minimo, limitiSeme.massimo,
                 passiMassimi, righeMassime);
}

// --help, argv[dove], which takes no other word, before it or after it: the first one is told.
// Ends the run.
[[noreturn]] static void stampaUso(int argc, char *argv[], int dove)
{
    if (argc > 2)
        rifiutaParola("parola in più: %s", argv[dove == 1 ? 2 : 1]);
    uso(stdout);
    std::exit(chiudiStdout());
}

// Standard output's buffer: given, as the C library keeps a buffer it already has (stdbuf's one
// byte) when asked for full buffering without one. Static, as it must outlive main for the C
// library's own flush at exit.
static char bufferUscita[BUFSIZ];

int main(int argc, char *argv[])
{
    // The reason of a failure in the user's language where the system has it (LC_MESSAGES), in the
    // user's character set (LC_CTYPE); LC_NUMERIC stays "C", so that every number keeps its point.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    // A file-size limit fails the write with EFBIG, reported as a full disk is, instead of ending
    // the run silently. Standard output is written in whole blocks whatever its buffering (a
    // terminal's is by line, `stdbuf -o0` takes it away), so that a failure that lasts is met
    // again by the flush at the end, whose errno is its reason.
    std::signal(SIGXFSZ, SIG_IGN);
    std::setvbuf(stdout, bufferUscita, _IOFBF, sizeof bufferUscita);
    // The options come before the command ("+"): a word after it is never one, not even -0.01.
    static const option opzioni[] = {{"senza-attrito", no_argument, nullptr, 'a'},
                                     {"seme", required_argument, nullptr, 's'},
                                     {"help", no_argument, nullptr, 'h'},
                                     {nullptr, 0, nullptr, 0}};
    Impostazioni imp;
    bool conOpzioni = false;
    bool conSeme = false;
    opterr = 0;
    for (int o = 0; (o = getopt_long(argc, argv, "+:", opzioni, nullptr)) != -1;) {
        conOpzioni = true;
        if (o == 'a')
            imp.conAttrito = false;
        else if (o == 's') {
            imp.seme = static_cast<std::uint32_t>(
                leggiIntero(optarg, "--seme", limitiSeme.minimo, limitiSeme.massimo));
            conSeme = true;
        } else if (o == 'h') {
            stampaUso(argc, argv, optind - 1);
        } else if (o == ':')
            rifiutaParola("l'opzione %s vuole un valore", argv[optind - 1]);
        else if (optopt != 0)
            rifiutaParola("opzione sconosciuta: -%c", optopt);
        else
            rifiutaParola("opzione sconosciuta: %s", argv[optind - 1]);
    }
    if (optind == argc)
        rifiutaParola("manca il comando");
    const Comando *trovato = nullptr;
    for (const Comando &c : comandi) {
        if (std::strcmp(argv[optind], c.parola) == 0)
            trovato = &c;
    }
    if (trovato == nullptr)
        rifiutaParola("comando sconosciuto: %s", argv[optind]);
    if (conOpzioni && !trovato->caduta)
        rifiutaParola("le opzioni valgono solo per i comandi della caduta: %s", trovato->parola);
    const int parole = argc - optind - 1;
    if (parole < trovato->minime)
        rifiutaParola("il comando %s vuole %s", trovato->parola, trovato->parole);
    if (parole > trovato->massime)
        rifiutaParola("parola in più: %s", argv[optind + 1 + trovato->massime]);
    // A seed that the run would not draw on is a wrong word, as an option is for the sums: the word
    // that does not use it is quoted, the command or its arithmetic, read as the command reads it.
    if (conSeme) {
        const char *senzaSeme = nullptr;
        if (trovato->seme == Seme::No)
            senzaSeme = trovato->parola;
        else if (trovato->seme == Seme::ConStocastico &&
                 leggiAritmetica(argv[optind + 1], true) != Aritmetica::Stocastico)
            senzaSeme = argv[optind + 1];
        if (senzaSeme != nullptr)
            rifiutaParola(
                "l'opzione --seme vale solo per l'aritmetica stocastico e per casuale: %s",
                senzaSeme);
    }
    // argv[argc] is a null pointer: a word that was not given reads as one.
    trovato->esegui(argv + optind + 1, imp);
    return chiudiStdout();
}

// studio: the lesson's lab bench, drelvo's scheme and tallix's loop in any arithmetic; its words.
#include "caduta.hpp"
#include "comandi.hpp"
#include "diagnosi.hpp"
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
#include <string>

// Each command reads the words after its name (`w`, as many as it takes: main has counted them)
// and runs; a word it refuses ends the run before anything is printed.

// The steps to the ground that a table runs, the start's row and one for each: refused past
// righeMassime rows.
static void controllaRighe(Aritmetica a, Impostazioni imp, double dt, const char *parola)
{
    if (corri(a, imp, dt, 0, righeMassime - 1).troncata)
        rifiutaValore("a questo passo la tabella avrebbe più di %lld righe: %s", righeMassime,
                      parola);
}

static void comandoTraiettoria(const char *const *w, Impostazioni imp)
{
    const Aritmetica a = leggiAritmetica(w[0], true);
    const double dt = leggiDt(w[1]);
    giudicaPasso(a, imp, dt, "a questo passo", w[1]);
    controllaRighe(a, imp, dt, w[1]);
    traiettoria(a, imp, dt);
}

static void comandoConfronto(const char *const *w, Impostazioni imp)
{
    const Aritmetica a = leggiAritmetica(w[0], true);
    const double dt = leggiDt(w[1]);
    giudicaPasso(a, imp, dt, "a questo passo", w[1]);
    controllaRighe(a, imp, dt, w[1]);
    confronto(a, imp, dt);
}

static void comandoScarto(const char *const *w, Impostazioni imp)
{
    const Aritmetica a = leggiAritmetica(w[0], true);
    const double dt = leggiDt(w[1]);
    const double durata = leggiDurata(w[2], dt, "DT");
    const long long passi = passiFino(durata, dt);
    controllaLavoro(lavoroDi(a, dt, passi));
    giudicaPasso(a, imp, dt, "a questo passo", w[1]);
    stampaScarto(a, imp, dt, corri(a, imp, dt, passi, passi).scarto);
}

// The stall ends before the landing, which the verdict puts within durataMassima.
static void comandoFermo(const char *const *w, Impostazioni imp)
{
    const Aritmetica a = leggiAritmetica(w[0], true);
    const double dt = leggiDt(w[1]);
    giudicaPasso(a, imp, dt, "a questo passo", w[1]);
    stampaFermo(a, imp, dt, corri(a, imp, dt, 0, passiMassimi).fermo);
}

static void comandoArrotondamenti(const char *const *w, Impostazioni imp)
{
    const double dt = leggiDt(w[0]);
    giudicaPasso(Aritmetica::Float, imp, dt, "a questo passo", w[0]);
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
    // The step quoted whole, however long its words.
    const std::string passo = std::string(w[0]) + "/" + w[2];
    controllaPasso(durata / static_cast<double>(n2), "DURATA/N2", passo.c_str());
    controllaLavoro(lavoroDellaDispersione(durata, n1, n2));
    dispersione(imp, durata, n1, n2);
}

static void comandoCasuale(const char *const *w, Impostazioni imp)
{
    const double dt = leggiDt(w[0]);
    const double durata = leggiDurata(w[1], dt, "DT");
    const long long semi = leggiIntero(w[2], "SEMI", limitiSemi.minimo, limitiSemi.massimo);
    if (static_cast<long long>(imp.seme) + semi - 1 > limitiSeme.massimo)
        rifiutaValore("l'ultimo seme, SEME + SEMI - 1, deve essere al massimo %lld: %lu + %lld - 1",
                      limitiSeme.massimo, static_cast<unsigned long>(imp.seme), semi);
    controllaLavoro(lavoroDelCasuale(dt, passiFino(durata, dt), semi));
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

// Runs the command c on its words.
static void esegui(Comando c, const char *const *w, Impostazioni imp)
{
    switch (c) {
    case Comando::Traiettoria:
        comandoTraiettoria(w, imp);
        break;
    case Comando::Confronto:
        comandoConfronto(w, imp);
        break;
    case Comando::Scarto:
        comandoScarto(w, imp);
        break;
    case Comando::Fermo:
        comandoFermo(w, imp);
        break;
    case Comando::Arrotondamenti:
        comandoArrotondamenti(w, imp);
        break;
    case Comando::Convergenza:
        comandoConvergenza<convergenza>(w, imp);
        break;
    case Comando::Rimedio:
        comandoConvergenza<rimedio>(w, imp);
        break;
    case Comando::Costante:
        comandoConvergenza<costante>(w, imp);
        break;
    case Comando::Dispersione:
        comandoDispersione(w, imp);
        break;
    case Comando::Casuale:
        comandoCasuale(w, imp);
        break;
    case Comando::Tempo:
        comandoTempo(w, imp);
        break;
    case Comando::Somma:
        comandoSomma<sommaAvanti>(w, imp);
        break;
    case Comando::Indietro:
        comandoSomma<sommaIndietro>(w, imp);
        break;
    case Comando::Kahan:
        comandoSomma<sommaCompensata>(w, imp);
        break;
    case Comando::Deriva:
        comandoDeriva(w, imp);
        break;
    case Comando::Diagnosi:
        break; // run by concludi, which gives the diagnosis's own status
    }
}

// Runs the command on its words, from `w` to `fine`, and returns the exit status: the diagnosis
// reads files, and tells its own failure to read one; the others end the run where they refuse.
static int concludi(Comando c, char *const *w, char *const *fine, Impostazioni imp)
{
    if (c == Comando::Diagnosi) {
        const int stato = diagnosi(w[0], {w + 1, fine});
        const int uscita = chiudiStdout();
        return stato != EXIT_SUCCESS ? stato : uscita;
    }
    // *fine is a null pointer: a word that was not given reads as one.
    esegui(c, w, imp);
    return chiudiStdout();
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

#ifdef STUDIO_CONTA_LAVORO
// The work counted, weighed as the commands weigh it before their runs, told last on standard
// error.
static void stampaLavoroContato()
{
    std::fprintf(stderr, "lavoro: %lld\n",
                 (corseContate * pesoCorsa) + (passiContati * pesoPasso(Aritmetica::Float)) +
                     (passiStocasticiContati * pesoPasso(Aritmetica::Stocastico)));
}
#endif

int main(int argc, char *argv[])
{
    // The reason of a failure in the user's language where the system has it (LC_MESSAGES), in the
    // user's character set (LC_CTYPE); LC_NUMERIC stays "C", so that every number keeps its point.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
#ifdef STUDIO_CONTA_LAVORO
    std::atexit(stampaLavoroContato);
#endif
    // A file-size limit fails the write with EFBIG, reported as a full disk is, instead of ending
    // the run silently. Standard output is written in whole blocks whatever its buffering (a
    // terminal's is by line, `stdbuf -o0` takes it away), so that a failure that lasts is met
    // again by the flush at the end, whose errno is its reason.
    std::signal(SIGXFSZ, SIG_IGN);
    std::setvbuf(stdout, bufferUscita, _IOFBF, sizeof bufferUscita);
    // The options come before the command ("+"): a word after it is never one, not even -0.01.
    // Their values lie past every byte, so that getopt's optopt, which names an unknown short
    // option by its letter, names a long one given a value it does not take by its value.
    enum : std::uint16_t { senzaAttrito = 256, seme, aiuto };
    static const option opzioni[] = {{"senza-attrito", no_argument, nullptr, senzaAttrito},
                                     {"seme", required_argument, nullptr, seme},
                                     {"help", no_argument, nullptr, aiuto},
                                     {nullptr, 0, nullptr, 0}};
    Impostazioni imp;
    bool conOpzioni = false;
    bool conSeme = false;
    opterr = 0;
    for (int o = 0; (o = getopt_long(argc, argv, "+:", opzioni, nullptr)) != -1;) {
        conOpzioni = true;
        if (o == senzaAttrito)
            imp.conAttrito = false;
        else if (o == seme) {
            imp.seme = static_cast<std::uint32_t>(
                leggiIntero(optarg, "--seme", limitiSeme.minimo, limitiSeme.massimo));
            conSeme = true;
        } else if (o == aiuto) {
            stampaUso(argc, argv, optind - 1);
        } else if (o == ':')
            rifiutaParola("l'opzione %s vuole un valore", argv[optind - 1]);
        else if (optopt >= senzaAttrito)
            rifiutaParola("l'opzione --%s non vuole un valore: %s",
                          opzioni[optopt - senzaAttrito].name, argv[optind - 1]);
        else if (optopt != 0)
            rifiutaParola("opzione sconosciuta: -%c", optopt);
        else
            rifiutaParola("opzione sconosciuta: %s", argv[optind - 1]);
    }
    if (optind == argc)
        rifiutaParola("manca il comando");
    int c = 0;
    while (c < comandi && std::strcmp(argv[optind], forma(static_cast<Comando>(c)).parola) != 0)
        ++c;
    if (c == comandi)
        rifiutaParola("comando sconosciuto: %s", argv[optind]);
    const Comando comando = static_cast<Comando>(c);
    const Forma f = forma(comando);
    if (conOpzioni && !f.caduta)
        rifiutaParola("le opzioni valgono solo per i comandi della caduta: %s", f.parola);
    const int parole = argc - optind - 1;
    if (parole < f.minime)
        rifiutaParola("il comando %s vuole %s", f.parola, f.parole);
    if (parole > f.massime)
        rifiutaParola("parola in più: %s", argv[optind + 1 + f.massime]);
    // A seed that the run would not draw on is a wrong word, as an option is for the sums: the word
    // that does not use it is quoted, the command or its arithmetic, read as the command reads it.
    if (conSeme) {
        const char *senzaSeme = nullptr;
        if (f.seme == Seme::No)
            senzaSeme = f.parola;
        else if (f.seme == Seme::ConStocastico &&
                 leggiAritmetica(argv[optind + 1], true) != Aritmetica::Stocastico)
            senzaSeme = argv[optind + 1];
        if (senzaSeme != nullptr)
            rifiutaParola(
                "l'opzione --seme vale solo per l'aritmetica stocastico e per casuale: %s",
                senzaSeme);
    }
    return concludi(comando, argv + optind + 1, argv + argc, imp);
}

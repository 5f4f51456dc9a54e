// A student's tallix diagnosed from a transcript of its runs.
#include "diagnosi.hpp"
#include "diagnosi_somme.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <utility>

namespace
{

enum : std::uint8_t {
    Prodotto32,
    Double,
    LetteraleDouble,
    Indietro,
    Kahan,
    SenzaK2,
    SenzaK1,
    DivisioneIntera,
    FrazioniParziali,
    DueDivisioni,
    EtichettaConLimiti,
    FormatoG,
    numeroScelte
};

const char *const sezioneSomma = "figures.md#2-a-sum-that-stops-tallix";
const char *const sezioneSommaIt = "figures.it.md#2-una-somma-che-si-ferma-tallix";
const char *const sezioneRimedi = "figures.md#remedies-another-order-or-compensation";
const char *const sezioneRimediIt = "figures.it.md#rimedi-un-altro-ordine-o-la-compensazione";
// How a program writes its figures changes bytes, not values: the diagnosis's own section.
const char *const sezioneFormati = "figures.md#diagnosing-your-own-program";
const char *const sezioneFormatiIt = "figures.it.md#diagnosi-del-proprio-programma";

const std::array<Scelta, numeroScelte> scelte = {{
    {"prodotto-32-bit", false,
     "calcola (1-k)*k in int: da k = 46342 il prodotto scende sotto -2147483648, il minimo di "
     "un int, e si riduce modulo 2^32.",
     sezioneSomma, sezioneSommaIt, nullptr},
    {"double", false, "calcola i termini e la somma in double.", sezioneSomma, sezioneSommaIt,
     nullptr},
    {"letterale-double", false,
     "tiene la somma in float ma scrive 1.0/…: ogni termine è un double, quindi ogni addizione "
     "è fatta in double e il risultato arrotondato a float.",
     sezioneSomma, sezioneSommaIt, nullptr},
    {"indietro", false, "somma all'indietro, da k2 a k1: prima i termini piccoli.", sezioneRimedi,
     sezioneRimediIt, nullptr},
    {"kahan", false, "somma in float con l'algoritmo di somma compensata di Kahan.", sezioneRimedi,
     sezioneRimediIt, nullptr},
    {"senza-k2", false, "somma solo fino a k2 - 1, senza l'ultimo termine.", sezioneSomma,
     sezioneSommaIt, nullptr},
    {"senza-k1", false, "somma solo da k1 + 1, senza il primo termine.", sezioneSomma,
     sezioneSommaIt, nullptr},
    {"divisione-intera", false,
     "scrive 1/((1-k)*k) con operandi interi: la divisione intera dà 0 per ogni k, e la somma "
     "resta 0.",
     sezioneSomma, sezioneSommaIt, nullptr},
    {"frazioni-parziali", false,
     "scompone ogni termine in fratti semplici, 1/(1-k) + 1/k, e lo calcola in float.",
     sezioneSomma, sezioneSommaIt, nullptr},
    {"due-divisioni", false, "calcola ogni termine con due divisioni in float, 1/(1-k)/k.",
     sezioneSomma, sezioneSommaIt, nullptr},
    {"etichetta-con-limiti", true,
     "scrive nella riga del risultato i limiti ricevuti, invece del testo fisso «da 2 a 10».",
     sezioneFormati, sezioneFormatiIt, nullptr},
    {"formato-g", true, "stampa la somma con %g invece di %f.", sezioneFormati, sezioneFormatiIt,
     nullptr},
}};

constexpr void applica(int scelta, Somma &s)
{
    switch (scelta) {
    case Prodotto32:
        s.prodotto32 = true;
        break;
    case Double:
        s.doppio = true;
        break;
    case LetteraleDouble:
        s.letterale = true;
        break;
    case Indietro:
        s.indietro = true;
        break;
    case Kahan:
        s.kahan = true;
        break;
    case SenzaK2:
        s.senzaK2 = true;
        break;
    case SenzaK1:
        s.senzaK1 = true;
        break;
    case DivisioneIntera:
        s.termine = Termine::Intero;
        break;
    case FrazioniParziali:
        s.termine = Termine::Frazioni;
        break;
    case DueDivisioni:
        s.termine = Termine::DueDivisioni;
        break;
    default:
        break; // a format choice: the sum is the same
    }
}

// Pairs that make no program: a term written two ways, a product where the term has none, a
// double literal beside a sum or a term in double already, or in a compensated sum.
constexpr bool compatibili(int a, int b)
{
    const auto forma = [](int s) {
        return s == DivisioneIntera || s == FrazioniParziali || s == DueDivisioni;
    };
    if (forma(a) && forma(b))
        return false;
    if (a == Prodotto32 && (b == FrazioniParziali || b == DueDivisioni))
        return false;
    if ((a == Double || a == LetteraleDouble) && (b == LetteraleDouble || b == Kahan))
        return false;
    return !(a == LetteraleDouble && b == DivisioneIntera);
}

// The combinations tried: the reference, each numeric choice alone, each pair that a program
// makes.
struct Combinazione {
    std::array<int, 2> scelte;
    int quante;
    Somma somma;
};
constexpr int contaCombinazioni()
{
    int n = 1;
    for (int a = 0; a < EtichettaConLimiti; ++a) {
        ++n;
        for (int b = a + 1; b < EtichettaConLimiti; ++b)
            n += compatibili(a, b) ? 1 : 0;
    }
    return n;
}
constexpr int numeroCombinazioni = contaCombinazioni();
constexpr std::array<Combinazione, numeroCombinazioni> combinazioni = [] {
    std::array<Combinazione, numeroCombinazioni> c{};
    int i = 1;
    for (int a = 0; a < EtichettaConLimiti; ++a) {
        c.at(static_cast<std::size_t>(i)) = {{a, 0}, 1, {}};
        applica(a, c.at(static_cast<std::size_t>(i++)).somma);
        for (int b = a + 1; b < EtichettaConLimiti; ++b) {
            if (!compatibili(a, b))
                continue;
            Combinazione &x = c.at(static_cast<std::size_t>(i++));
            x = {{a, b}, 2, {}};
            applica(a, x.somma);
            applica(b, x.somma);
        }
    }
    return c;
}();

// The progress of a long diagnosis: its terms, and a line on standard error each second past the
// first.
struct Avanzamento {
    const char *nome;
    long long fatti;
    long long totali;
    std::chrono::steady_clock::time_point inizio;
    std::chrono::steady_clock::time_point ultima;
};

void avanza(Avanzamento &a, long long termini)
{
    a.fatti += termini;
    const auto ora = std::chrono::steady_clock::now();
    if (ora - a.inizio < std::chrono::seconds(1) || ora - a.ultima < std::chrono::seconds(1))
        return;
    a.ultima = ora;
    std::fprintf(stderr,
                 "studio: %s: diagnosi in corso, %lld termini calcolati su un massimo di %lld\n",
                 a.nome, a.fatti, a.totali);
}

// Each combination's sum, its progress told to `av`.
template <Somma s> double somma(long long k1, long long k2, Avanzamento &av)
{
    return sommaStudente<s, true>(k1, k2, [&](long long termini) { avanza(av, termini); });
}
using Sommatoria = double (*)(long long, long long, Avanzamento &);
template <std::size_t... i> constexpr auto tabella(std::index_sequence<i...> /*unused*/)
{
    return std::array<Sommatoria, sizeof...(i)>{somma<combinazioni.at(i).somma>...};
}
constexpr auto sommatorie = tabella(std::make_index_sequence<numeroCombinazioni>());

// A run in the transcript: its line, which ends at `fineRiga`, its output, from there to
// `fineUscita`, and its words.
struct Esecuzione {
    std::size_t fineRiga;
    std::size_t fineUscita;
    std::vector<std::string> parole;
};

// A bound as tallix reads it: as atoi does, but saturating at the limits of long long.
long long limite(const std::string &parola)
{
    return std::strtoll(parola.c_str(), nullptr, 10);
}

// What a run of the student's program computes for its words: the message it prints before its
// result, or in its place (`risultato` false), and the bounds and the sum of its result line.
struct Calcolo {
    const char *messaggio;
    bool risultato;
    long long k1;
    long long k2;
    double somma;
};

Calcolo calcola(const std::vector<std::string> &p, std::size_t combinazione, Avanzamento &av)
{
    if (p.size() < 2)
        return {"Devi dare k1 e k2\n", false, 0, 0, 0};
    const long long k1 = limite(p[0]);
    const long long k2 = limite(p[1]);
    if (k1 > INT_MAX || k2 > INT_MAX)
        return {"k1 e k2 devono essere al massimo 2147483647\n", false, 0, 0, 0};
    // A bound below the smallest int is still a bound of 1 or less.
    const long long k1i = std::max(k1, static_cast<long long>(INT_MIN));
    const long long k2i = std::max(k2, static_cast<long long>(INT_MIN));
    if (k1i <= 1 || k2i <= 1)
        return {"k1 e k2 devono essere maggiori di 1\n", true, k1i, k2i, 0};
    return {"", true, k1i, k2i, sommatorie.at(combinazione)(k1i, k2i, av)};
}

// The lines of a run's output, with the format choices `formati`: the bounds in the label (1),
// %g (2).
std::string stampa(const Calcolo &c, unsigned formati)
{
    std::string t = c.messaggio;
    if (!c.risultato)
        return t;
    const bool g = (formati & 2U) != 0;
    char riga[128];
    const int n = (formati & 1U) != 0 ? std::snprintf(riga, sizeof riga,
                                                      g ? "sommatoria da %lld a %lld  %g\n"
                                                        : "sommatoria da %lld a %lld  %f\n",
                                                      c.k1, c.k2, c.somma)
                                      : std::snprintf(riga, sizeof riga,
                                                      g ? "sommatoria da 2 a 10  %g\n"
                                                        : "sommatoria da 2 a 10  %f\n",
                                                      c.somma);
    return t + std::string(riga, static_cast<std::size_t>(n));
}

// The words of a line that runs tallix: after a prompt that ends in "$ ", or with none where the
// transcript shows no prompt (`conPrompt` false), a path whose last part is tallix; where it
// shows one, a line without it is output, as `ls` prints "tallix". `prompt` says whether the line
// had a prompt.
bool eseguiTallix(std::string_view riga, bool conPrompt, std::vector<std::string> &parole,
                  bool &prompt)
{
    const std::size_t dollaro = riga.find("$ ");
    prompt = dollaro != std::string_view::npos;
    if (prompt)
        riga.remove_prefix(dollaro + 2);
    else if (conPrompt)
        return false;
    const std::vector<std::string_view> c = campi(riga);
    if (c.empty())
        return false;
    const std::string_view programma = c[0].substr(c[0].rfind('/') + 1);
    if (programma != "tallix")
        return false;
    parole.assign(c.begin() + 1, c.end());
    return true;
}

const char *nomeCampo(std::string_view riga, std::size_t campo)
{
    if (!riga.starts_with("sommatoria"))
        return nullptr;
    static const char *const nomi[] = {nullptr,
                                       nullptr,
                                       "il primo limite dell'etichetta",
                                       nullptr,
                                       "il secondo limite dell'etichetta",
                                       "la somma"};
    return campo < 6 ? nomi[campo] : nullptr;
}

// The combinations of format choices that go with each numeric one, the label with the bounds (1)
// and %g (2), in `prove` one after the other.
constexpr std::size_t formatiPerCombinazione = 4;

// The runs offered to tell combinations apart, the cheapest first: their bounds.
// 2 400000 tells the double sum from the backward and the compensated ones: -(1 - 1/400000) lies
// near a half-way point of the sixth decimal.
constexpr std::array<std::array<int, 2>, 14> esecuzioniSeparatrici = {{{2, 2},
                                                                       {2, 10},
                                                                       {3, 10},
                                                                       {2, 42},
                                                                       {90, 100},
                                                                       {2, 514},
                                                                       {2, 1000},
                                                                       {1658, 10000},
                                                                       {2, 10000},
                                                                       {2, 65536},
                                                                       {2, 100000},
                                                                       {46341, 65536},
                                                                       {2, 400000},
                                                                       {2, 1000000}}};

// The one more run that tells the combinations `quali` apart, or most of them, and what each
// prints there; nothing when one is left.
std::string separa(const Programma &p, const std::vector<Prova> &prove,
                   const std::vector<std::size_t> &quali, Avanzamento &av)
{
    if (quali.size() < 2)
        return "";
    std::size_t migliore = 0;
    std::vector<std::string> stampe;
    std::size_t gruppiMigliori = 0;
    for (std::size_t r = 0; r < esecuzioniSeparatrici.size(); ++r) {
        const std::vector<std::string> parole = {std::to_string(esecuzioniSeparatrici.at(r)[0]),
                                                 std::to_string(esecuzioniSeparatrici.at(r)[1])};
        std::vector<std::string> s;
        s.reserve(quali.size());
        for (const std::size_t i : quali)
            s.push_back(stampa(calcola(parole, i / formatiPerCombinazione, av),
                               static_cast<unsigned>(i % formatiPerCombinazione)));
        std::vector<std::string> diverse = s;
        std::ranges::sort(diverse);
        const auto gruppi =
            static_cast<std::size_t>(std::unique(diverse.begin(), diverse.end()) - diverse.begin());
        if (gruppi > gruppiMigliori) {
            gruppiMigliori = gruppi;
            migliore = r;
            stampe = s;
        }
        if (gruppi == quali.size())
            break;
    }
    const int k1 = esecuzioniSeparatrici.at(migliore)[0];
    const int k2 = esecuzioniSeparatrici.at(migliore)[1];
    char riga[200];
    if (gruppiMigliori == 1)
        return "Nessuna delle esecuzioni provate le distingue: in ognuna stampano le stesse "
               "righe.\n";
    if (gruppiMigliori == quali.size())
        std::snprintf(riga, sizeof riga,
                      "Per distinguerle basta un'altra esecuzione, ./tallix %d %d, in cui "
                      "stamperebbero:\n",
                      k1, k2);
    else
        std::snprintf(riga, sizeof riga,
                      "Nessuna delle esecuzioni provate le distingue tutte; quella che ne separa "
                      "di più è ./tallix %d %d, in cui stamperebbero:\n",
                      k1, k2);
    std::string t = riga;
    for (std::size_t j = 0; j < quali.size(); ++j) {
        std::string s = stampe[j];
        if (s.ends_with('\n'))
            s.pop_back();
        for (std::size_t i = 0; (i = s.find('\n', i)) != std::string::npos; i += 3)
            s.replace(i, 1, " / ");
        t += "  " + nomeDi(p, prove[quali[j]]) + ": " + citata(s) + "\n";
    }
    return t;
}

// The runs of a transcript and their outputs: the lines after a run, to the next line with a
// prompt.
std::vector<Esecuzione> esecuzioniIn(std::string_view testo)
{
    std::vector<Esecuzione> esecuzioni;
    bool inUscita = false; // the lines are a run's output
    const bool conPrompt = testo.find("$ ") != std::string_view::npos;
    for (std::size_t i = 0; i < testo.size();) {
        const std::size_t fine = std::min(testo.find('\n', i), testo.size() - 1) + 1;
        std::vector<std::string> parole;
        bool prompt = false;
        std::string_view riga = testo.substr(i, fine - i);
        riga.remove_suffix(riga.ends_with("\r\n") ? 2 : riga.ends_with('\n') ? 1 : 0);
        if (eseguiTallix(riga, conPrompt, parole, prompt)) {
            esecuzioni.push_back({fine, fine, parole});
            inUscita = true;
        } else if (prompt) {
            inUscita = false;
        } else if (inUscita) {
            esecuzioni.back().fineUscita = fine;
        }
        i = fine;
    }
    return esecuzioni;
}

// The terms the runs add, for the progress.
long long terminiDi(const std::vector<Esecuzione> &esecuzioni)
{
    long long termini = 0;
    for (const Esecuzione &e : esecuzioni) {
        if (e.parole.size() >= 2) {
            const long long k1 = std::max(limite(e.parole[0]), 2LL);
            const long long k2 = std::min(limite(e.parole[1]), static_cast<long long>(INT_MAX));
            termini += std::max(0LL, k2 - k1 + 1);
        }
    }
    return termini;
}

// Whether a run's output in the transcript can be tallix's: a message of its own or its result.
bool plausibile(std::string_view uscita)
{
    const std::array<std::string_view, 3> inizi = {"sommatoria da ", "Devi dare k1 e k2",
                                                   "k1 e k2 devono"};
    return std::ranges::any_of(inizi, [&](std::string_view i) { return uscita.starts_with(i); });
}

// The combination c with each set of format choices: the transcript with each run's output as
// it prints it, made run by run while one of them agrees with the transcript.
void conIFormati(const Uscita &u, const std::vector<Esecuzione> &esecuzioni, std::size_t c,
                 Avanzamento &av, std::vector<Prova> &prove)
{
    const std::string_view testo = u.testo;
    const Combinazione &comb = combinazioni.at(c);
    std::array<Prova, formatiPerCombinazione> formati;
    for (unsigned f = 0; f < formati.size(); ++f) {
        Prova &p = formati.at(f);
        p.scelte.assign(comb.scelte.begin(), comb.scelte.begin() + comb.quante);
        if ((f & 1U) != 0)
            p.scelte.push_back(EtichettaConLimiti);
        if ((f & 2U) != 0)
            p.scelte.push_back(FormatoG);
    }
    const auto vive = [&] {
        return std::ranges::any_of(formati, [&](Prova &p) { return concorda(testo, p); });
    };
    std::size_t fineUltima = 0;
    for (const Esecuzione &e : esecuzioni) {
        for (Prova &p : formati) {
            if (concorda(testo, p))
                p.testo += testo.substr(fineUltima, e.fineRiga - fineUltima);
        }
        // What no choice prints costs no sum but the reference's, whose text the answer quotes.
        if (!vive() || (c > 0 && !plausibile(testo.substr(e.fineRiga, e.fineUscita - e.fineRiga))))
            break;
        const Calcolo calcolo = calcola(e.parole, c, av);
        for (unsigned f = 0; f < formati.size(); ++f) {
            if (concorda(testo, formati.at(f)))
                formati.at(f).testo += stampa(calcolo, f);
        }
        fineUltima = e.fineUscita;
    }
    for (Prova &p : formati) {
        if (concorda(testo, p))
            p.testo += testo.substr(fineUltima);
        prove.push_back(std::move(p));
    }
}

} // namespace

bool diagnosiTallix(const Uscita &u)
{
    // A transcript saved with CRLF line ends has them from the editor, not from tallix.
    Uscita t = u;
    for (std::size_t i = 0; (i = t.testo.find("\r\n", i)) != std::string::npos;)
        t.testo.erase(i, 1);
    const std::vector<Esecuzione> esecuzioni = esecuzioniIn(t.testo);
    if (esecuzioni.empty())
        return rifiuta(t, 1,
                       "nessuna esecuzione di tallix: attesa una riga come «$ ./tallix 2 100000», "
                       "seguita da ciò che stampa");
    const auto ora = std::chrono::steady_clock::now();
    Avanzamento av{t.nome.c_str(), 0, terminiDi(esecuzioni) * numeroCombinazioni, ora, ora};
    std::vector<Prova> prove;
    for (std::size_t c = 0; c < combinazioni.size(); ++c)
        conIFormati(t, esecuzioni, c, av, prove);
    const Programma p{scelte, nomeCampo, true};
    rispondi(p, t, prove, separa(p, prove, daSeparare(t, prove), av));
    return true;
}

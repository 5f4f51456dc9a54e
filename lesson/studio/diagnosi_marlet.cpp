// A student's marlet diagnosed from its standard output.
#include "diagnosi.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace
{

enum : std::uint8_t {
    IndiciDa0,
    RighePerColonne,
    SenzaTemporaneo,
    SenzaSeparatore,
    SeparatoreVuoto,
    SenzaSpazioFinale,
    Larghezza,
    Crlf,
    numeroScelte
};

const char *const sezione = "figures.md#marlet-nothing-rounds";
const char *const sezioneIt = "figures.it.md#marlet-nessun-arrotondamento";
// How a program writes its figures changes bytes, not values: the diagnosis's own section.
const char *const sezioneFormati = "figures.md#diagnosing-your-own-program";
const char *const sezioneFormatiIt = "figures.it.md#diagnosi-del-proprio-programma";

const std::array<Scelta, numeroScelte> scelte = {{
    {"indici-da-0", false,
     "conta da 0 gli indici delle righe e delle colonne da scambiare, e così scambia la quarta "
     "e l'ottava riga, la terza e la nona colonna.",
     sezione, sezioneIt, nullptr},
    {"righe-per-colonne", false,
     "scambia le colonne dove si chiede di scambiare le righe, e le righe dove si chiede di "
     "scambiare le colonne.",
     sezione, sezioneIt, nullptr},
    {"senza-temporaneo", false,
     "scambia due elementi copiando l'uno sull'altro, senza una variabile d'appoggio, e così "
     "entrambi finiscono con lo stesso valore.",
     sezione, sezioneIt, nullptr},
    {"senza-separatore", true, "non stampa la riga di separazione fra le matrici.", sezioneFormati,
     sezioneFormatiIt, nullptr},
    {"separatore-vuoto", true,
     "separa le matrici con una riga vuota invece che con una riga di un solo spazio.",
     sezioneFormati, sezioneFormatiIt, nullptr},
    {"senza-spazio-finale", true,
     "separa i numeri con uno spazio ma non ne lascia uno in fondo alla riga.", sezioneFormati,
     sezioneFormatiIt, nullptr},
    {"larghezza", true, "stampa i numeri in un campo di larghezza diversa da 4.", sezioneFormati,
     sezioneFormatiIt, nullptr},
    {"crlf", true, "termina ogni riga con \\r\\n, come i file di testo di Windows.", sezioneFormati,
     sezioneFormatiIt, nullptr},
}};

constexpr int n = 10;
using Matrice = std::array<std::array<float, n>, n>;

// How the student's exchange copies: with a temporary; without one, the first element taking
// the second's value and then the second the first's (both end as the second), or the other way.
enum class Copia : std::uint8_t { ConTemporaneo, PrimaIlPrimo, PrimaIlSecondo };

void scambia(float &p, float &q, Copia c)
{
    if (c == Copia::ConTemporaneo)
        std::swap(p, q);
    else if (c == Copia::PrimaIlPrimo)
        p = q; // q = p then changes nothing
    else
        q = p;
}

// The exchanges of rows or columns `a` and `b` as given (counted from 1, or from 0).
void scambiaRighe(Matrice &x, int a, int b, int base, Copia c)
{
    for (int j = 0; j < n; ++j)
        scambia(x.at(static_cast<std::size_t>(a - base)).at(static_cast<std::size_t>(j)),
                x.at(static_cast<std::size_t>(b - base)).at(static_cast<std::size_t>(j)), c);
}
void scambiaColonne(Matrice &x, int a, int b, int base, Copia c)
{
    for (auto &riga : x)
        scambia(riga.at(static_cast<std::size_t>(a - base)),
                riga.at(static_cast<std::size_t>(b - base)), c);
}

// How the student prints: the separator line, the field's width, a blank after the last number.
struct Formato {
    const char *separatore;
    int larghezza;
    bool spazioFinale;
    bool crlf;
};

std::string scriviMatrice(const Matrice &x, const Formato &f)
{
    std::string t;
    const char *fine = f.crlf ? "\r\n" : "\n";
    for (const auto &riga : x) {
        for (std::size_t j = 0; j < riga.size(); ++j) {
            char numero[32];
            std::snprintf(numero, sizeof numero, "%*.0f", f.larghezza,
                          static_cast<double>(riga.at(j)));
            t += numero;
            if (f.spazioFinale || j + 1 < riga.size())
                t += ' ';
        }
        t += fine;
    }
    return t;
}

// The three matrices that the student prints, after each exchange copying as `copie` says.
std::array<Matrice, 3> stadi(const Matrice &iniziale, bool indiciDa0, bool righePerColonne,
                             std::pair<Copia, Copia> copie)
{
    const int base = indiciDa0 ? 0 : 1;
    // The routine of the rows exchanges rows 3 and 7, that of the columns 2 and 8, unless the
    // student swapped them.
    const auto righe = righePerColonne ? scambiaColonne : scambiaRighe;
    const auto colonne = righePerColonne ? scambiaRighe : scambiaColonne;
    std::array<Matrice, 3> m{iniziale, iniziale, iniziale};
    righe(m[1], 3, 7, base, copie.first);
    m[2] = m[1];
    colonne(m[2], 2, 8, base, copie.second);
    return m;
}

// What each exchange does without a temporary, where the student copies one way or the other.
std::string nomeCopie(std::pair<Copia, Copia> copie)
{
    const auto come = [](Copia c) {
        if (c == Copia::ConTemporaneo)
            return std::string("usa una variabile d'appoggio");
        return std::string(c == Copia::PrimaIlPrimo
                               ? "copia il secondo elemento sul primo, poi il primo sul secondo"
                               : "copia il primo elemento sul secondo, poi il secondo sul primo");
    };
    if (copie.first == Copia::ConTemporaneo && copie.second == Copia::ConTemporaneo)
        return "";
    if (copie.first == copie.second)
        return come(copie.first);
    return "nel primo scambio " + come(copie.first) + ", nel secondo " + come(copie.second);
}

// The format choices that make the format f.
void aggiungiFormati(Prova &p, const Formato &f)
{
    if (f.separatore == nullptr || *f.separatore == '\0')
        p.scelte.push_back(f.separatore == nullptr ? SenzaSeparatore : SeparatoreVuoto);
    if (!f.spazioFinale)
        p.scelte.push_back(SenzaSpazioFinale);
    if (f.larghezza != 4) {
        p.scelte.push_back(Larghezza);
        p.forma.append(p.forma.empty() ? "" : "; ")
            .append("campo largo ")
            .append(std::to_string(f.larghezza));
    }
    if (f.crlf)
        p.scelte.push_back(Crlf);
}

// The three matrices with their separators in the format f, as far as the output agrees.
void scriviTesto(const Uscita &u, const std::array<Matrice, 3> &m, const Formato &f, Prova &p)
{
    for (std::size_t i = 0; i < m.size() && concorda(u.testo, p); ++i) {
        if (i > 0 && f.separatore != nullptr)
            p.testo.append(f.separatore).append(f.crlf ? "\r\n" : "\n");
        if (concorda(u.testo, p))
            p.testo += scriviMatrice(m.at(i), f);
    }
}

// The combinations of the numeric choices `s` with every set of format choices, each text made
// as far as the output agrees with it; the reference's width first, so that with no choice the
// first combination is the reference.
void conIFormati(const Uscita &u, const std::vector<int> &s, const std::string &forma,
                 const std::array<Matrice, 3> &m, std::vector<Prova> &prove)
{
    static const char *const separatori[] = {" ", nullptr, ""};
    for (int formati = 0; formati < 3 * 2 * 2; ++formati) {
        const int separatore = formati % 3;
        const bool senzaSpazio = (formati / 3) % 2 == 1;
        const bool crlf = formati / 6 == 1;
        for (int w = 0; w <= 12; ++w) {
            const int larghezza = (w + 4) % 13;
            Prova p{s, forma, {}};
            const Formato f{separatori[separatore], larghezza, !senzaSpazio, crlf};
            aggiungiFormati(p, f);
            scriviTesto(u, m, f, p);
            prove.push_back(std::move(p));
        }
    }
}

const char *nomeCampo(std::string_view /*riga*/, std::size_t campo)
{
    static const char *const nomi[] = {
        "la colonna 1", "la colonna 2", "la colonna 3", "la colonna 4", "la colonna 5",
        "la colonna 6", "la colonna 7", "la colonna 8", "la colonna 9", "la colonna 10"};
    return campo < n ? nomi[campo] : nullptr;
}

} // namespace

bool diagnosiMarlet(const Uscita &u)
{
    const std::string_view testo = u.testo;
    const std::string_view prima = testo.substr(0, testo.find('\n'));
    // A first line cut short is judged by the texts it begins.
    if (campi(prima).size() != n && testo.find('\n') != std::string_view::npos)
        return rifiuta(u, 1, "attesa la prima riga della matrice, dieci numeri, non %s",
                       citata(prima).c_str());

    Matrice iniziale{};
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j)
            iniziale.at(i).at(j) = static_cast<float>((i + 1) * (j + 1));
    }
    std::vector<Prova> prove;
    const std::vector<std::vector<int>> numeriche = {{},
                                                     {IndiciDa0},
                                                     {RighePerColonne},
                                                     {SenzaTemporaneo},
                                                     {IndiciDa0, RighePerColonne},
                                                     {IndiciDa0, SenzaTemporaneo},
                                                     {RighePerColonne, SenzaTemporaneo}};
    using Copie = std::pair<Copia, Copia>;
    // Without a temporary, in one routine or in both, each copying one way or the other.
    std::vector<Copie> senza;
    for (const Copia r : {Copia::ConTemporaneo, Copia::PrimaIlPrimo, Copia::PrimaIlSecondo}) {
        for (const Copia c : {Copia::ConTemporaneo, Copia::PrimaIlPrimo, Copia::PrimaIlSecondo}) {
            if (r != Copia::ConTemporaneo || c != Copia::ConTemporaneo)
                senza.emplace_back(r, c);
        }
    }
    const std::vector<Copie> con = {{Copia::ConTemporaneo, Copia::ConTemporaneo}};
    for (const std::vector<int> &s : numeriche) {
        const auto ha = [&](int c) { return std::ranges::find(s, c) != s.end(); };
        for (const Copie &c : ha(SenzaTemporaneo) ? senza : con)
            conIFormati(u, s, nomeCopie(c), stadi(iniziale, ha(IndiciDa0), ha(RighePerColonne), c),
                        prove);
    }
    rispondi({scelte, nomeCampo, false}, u, prove, "");
    return true;
}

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

const std::array<Scelta, numeroScelte> scelte = {{
    {"indici-da-0", false,
     "conta da 0 le righe e le colonne da scambiare: scambia la quarta e l'ottava riga, la terza "
     "e la nona colonna.",
     sezione, sezioneIt, nullptr},
    {"righe-per-colonne", false,
     "scambia le colonne dove sono chieste le righe, e le righe dove sono chieste le colonne.",
     sezione, sezioneIt, nullptr},
    {"senza-temporaneo", false,
     "copia un elemento sull'altro senza una variabile d'appoggio, così che entrambi finiscono "
     "con lo stesso valore.",
     sezione, sezioneIt, nullptr},
    {"senza-separatore", true, "non stampa la riga di separazione fra le matrici.", sezione,
     sezioneIt, nullptr},
    {"separatore-vuoto", true, "separa le matrici con una riga vuota invece che con uno spazio.",
     sezione, sezioneIt, nullptr},
    {"senza-spazio-finale", true,
     "separa i numeri con uno spazio ma non ne mette uno in fondo alla riga.", sezione, sezioneIt,
     nullptr},
    {"larghezza", true, "stampa i numeri in un campo di un'altra larghezza.", sezione, sezioneIt,
     nullptr},
    {"crlf", true, "chiude ogni riga con \\r\\n, come un file di testo di Windows.", sezione,
     sezioneIt, nullptr},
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
    if (campi(prima).size() != n)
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
    for (const std::vector<int> &s : numeriche) {
        const auto ha = [&](int c) { return std::ranges::find(s, c) != s.end(); };
        const int base = ha(IndiciDa0) ? 0 : 1;
        // Without a temporary, each routine copies one way or the other.
        const std::vector<std::pair<Copia, Copia>> copie =
            ha(SenzaTemporaneo)
                ? std::vector<std::pair<Copia, Copia>>{{Copia::PrimaIlPrimo, Copia::PrimaIlPrimo},
                                                       {Copia::PrimaIlSecondo,
                                                        Copia::PrimaIlSecondo},
                                                       {Copia::PrimaIlPrimo, Copia::PrimaIlSecondo},
                                                       {Copia::PrimaIlSecondo, Copia::PrimaIlPrimo}}
                : std::vector<std::pair<Copia, Copia>>{
                      {Copia::ConTemporaneo, Copia::ConTemporaneo}};
        for (const auto &[copiaRighe, copiaColonne] : copie) {
            Matrice dopoRighe = iniziale;
            Matrice dopoColonne = iniziale;
            // The routine of the rows exchanges rows 3 and 7, that of the columns 2 and 8,
            // unless the student swapped them.
            const auto righe = ha(RighePerColonne) ? scambiaColonne : scambiaRighe;
            const auto colonne = ha(RighePerColonne) ? scambiaRighe : scambiaColonne;
            righe(dopoRighe, 3, 7, base, copiaRighe);
            dopoColonne = dopoRighe;
            colonne(dopoColonne, 2, 8, base, copiaColonne);
            std::string forma;
            const auto come = [](Copia c) {
                return c == Copia::PrimaIlPrimo
                           ? "copia il secondo elemento sul primo, poi il primo sul secondo"
                           : "copia il primo elemento sul secondo, poi il secondo sul primo";
            };
            if (copiaRighe != Copia::ConTemporaneo)
                forma = copiaRighe == copiaColonne
                            ? std::string(come(copiaRighe))
                            : "nel primo scambio " + std::string(come(copiaRighe)) +
                                  ", nel secondo " + come(copiaColonne);
            for (int formati = 0; formati < 3 * 2 * 2; ++formati) {
                const int separatore = formati % 3;
                const bool senzaSpazio = (formati / 3) % 2 == 1;
                const bool crlf = formati / 6 == 1;
                // The reference's width first, so that the reference is the first combination.
                for (int w = 0; w <= 12; ++w) {
                    const int larghezza = (w + 4) % 13;
                    Prova p{s, forma, {}};
                    static const char *const separatori[] = {" ", nullptr, ""};
                    const char *fine = crlf ? "\r\n" : "\n";
                    if (separatore > 0)
                        p.scelte.push_back(separatore == 1 ? SenzaSeparatore : SeparatoreVuoto);
                    if (senzaSpazio)
                        p.scelte.push_back(SenzaSpazioFinale);
                    if (larghezza != 4) {
                        p.scelte.push_back(Larghezza);
                        p.forma += (p.forma.empty() ? "" : "; ") + std::string("larghezza ") +
                                   std::to_string(larghezza);
                    }
                    if (crlf)
                        p.scelte.push_back(Crlf);
                    const Formato f{separatori[separatore], larghezza, !senzaSpazio, crlf};
                    const char *sep = f.separatore;
                    for (const Matrice *x : {&iniziale, &dopoRighe, &dopoColonne}) {
                        if (x != &iniziale && sep != nullptr)
                            p.testo += std::string(sep) + fine;
                        if (!concorda(u.testo, p.testo))
                            break;
                        p.testo += scriviMatrice(*x, f);
                    }
                    prove.push_back(std::move(p));
                }
            }
        }
    }
    rispondi({"marlet", scelte, nomeCampo}, u, prove, "");
    return true;
}

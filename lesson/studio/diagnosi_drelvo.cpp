// A student's drelvo diagnosed from its standard output or its drelvo.txt.
#include "diagnosi.hpp"
#include "schema.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace
{

enum : std::uint8_t {
    Double,
    Misto,
    MistoQuota,
    MistoVelocita,
    TempoNDt,
    Fma,
    MezzoPassoFloat,
    Eulero,
    UnaStima,
    SenzaUltimaRiga,
    Crlf,
    Virgola,
    FormatoG,
    numeroScelte
};

const char *const sezioneSchema = "figures.md#the-scheme";
const char *const sezioneSchemaIt = "figures.it.md#lo-schema";
// How a program writes its figures changes bytes, not values: the diagnosis's own section.
const char *const sezioneFormati = "figures.md#diagnosing-your-own-program";
const char *const sezioneFormatiIt = "figures.it.md#diagnosi-del-proprio-programma";

const std::array<Scelta, numeroScelte> scelte = {{
    {"double", false, "calcola tutto in double, costanti comprese.",
     "figures.md#the-step-size-error", "figures.it.md#lerrore-di-discretizzazione", nullptr},
    {"misto", false,
     "accumula quota e velocità in due variabili double; tutto il resto è in float.",
     "further.md#misto-and-what-stays-in-float",
     "further.it.md#misto-e-ciò-che-resta-in-singola-precisione", nullptr},
    {"misto-quota", false, "accumula in double la sola quota; tutto il resto è in float.",
     "further.md#misto-and-what-stays-in-float",
     "further.it.md#misto-e-ciò-che-resta-in-singola-precisione", nullptr},
    {"misto-velocita", false, "accumula in double la sola velocità; tutto il resto è in float.",
     "further.md#misto-and-what-stays-in-float",
     "further.it.md#misto-e-ciò-che-resta-in-singola-precisione", nullptr},
    {"tempo-n-dt", false,
     "stampa il tempo come n·dt (il numero del passo per dt), invece di sommare dt a ogni "
     "passo.",
     "figures.md#1-one-rounding-drelvos-time-column",
     "figures.it.md#1-un-solo-arrotondamento-la-colonna-del-tempo-di-drelvo", nullptr},
    {"fma", false,
     "esegue un prodotto e la somma che lo segue con un solo arrotondamento (una FMA, fused "
     "multiply-add), come fanno g++ e clang++ quando il processore ha l'istruzione (con "
     "-march=native, e su arm64 anche senza).",
     "further.md#which-compilers-fuse", "further.it.md#quali-compilatori-usano-la-fma", nullptr},
    {"mezzo-passo-float", false, "calcola in float la velocità a metà passo, v + (a·dt)/2.",
     sezioneSchema, sezioneSchemaIt,
     "dividere un float per 2 è esatto, e sommare due float in double e poi arrotondare a float "
     "dà proprio la loro somma in float (le 53 cifre binarie del double sono almeno il doppio "
     "delle 24 del float più due)"},
    {"eulero", false,
     "usa il metodo di Eulero esplicito: quota e velocità avanzano con la velocità e "
     "l'accelerazione di inizio passo.",
     sezioneSchema, sezioneSchemaIt, nullptr},
    {"una-stima", false,
     "stima la velocità a metà passo una volta sola, con l'accelerazione del passo precedente, "
     "e non la ricalcola con quella nuova.",
     sezioneSchema, sezioneSchemaIt, nullptr},
    {"senza-ultima-riga", false,
     "non stampa la riga dell'arrivo al suolo, quella con quota nulla o negativa.", sezioneSchema,
     sezioneSchemaIt, nullptr},
    {"crlf", true, "termina ogni riga con \\r\\n, come i file di testo di Windows.", sezioneFormati,
     sezioneFormatiIt, nullptr},
    {"virgola", true,
     "scrive i numeri con la virgola decimale, come fa printf dopo setlocale(LC_ALL, \"\") "
     "con le impostazioni locali italiane.",
     sezioneFormati, sezioneFormatiIt, nullptr},
    {"formato-g", true, "stampa con %g invece di %f: sei cifre significative, non sei decimali.",
     sezioneFormati, sezioneFormatiIt, nullptr},
}};

// A student's drelvo: the numeric choices it makes. The multiply-adds it fuses: those of the
// acceleration, of the velocity and of the height. Where a sum is double beside a scheme in float,
// the increment may be formed in float, as `v = a*dt + v` forms it with a and dt in float, or in
// double.
struct Modello {
    bool doppio = false;
    bool quotaDouble = false;
    bool velocitaDouble = false;
    bool tempoNDt = false;
    bool fmaA = false;
    bool fmaV = false;
    bool fmaY = false;
    bool mezzoPassoFloat = false;
    bool eulero = false;
    bool unaStima = false;
    bool senzaUltimaRiga = false;
    bool incrementoDouble = false;
};

// A row as printed, each figure widened to double.
struct Riga {
    double t;
    double y;
    double v;
};

// x*d + s as a student's line writes it: the product in the precision of its factors, then the sum
// in the sum's; fused where the compiler can, which is where both are of one precision.
template <typename P, typename S> S piu(P x, P d, S s, bool fusa)
{
    if constexpr (std::is_same_v<P, S>) {
        if (fusa)
            return std::fma(x, d, s);
    }
    return static_cast<S>(x * d) + s;
}

// The increment x*dt added to a running sum s: formed in the scheme's precision R, or in double
// where the sum is double and the model says so.
template <typename R, typename S> S accumula(S s, R x, R dt, const Modello &m, bool fusa)
{
    if constexpr (!std::is_same_v<R, S>) {
        if (m.incrementoDouble)
            return piu(static_cast<S>(x), static_cast<S>(dt), s, fusa);
    }
    return piu(x, dt, s, fusa);
}

// The student's table: the scheme in R, the height in Y, the velocity in V; and the terminal
// velocity it prints.
template <typename R, typename Y, typename V>
std::vector<Riga> simula(const Modello &m, double &velocitaLimite)
{
    // drelvo's constants in R, as studio's scheme holds them; its step, the float or the double
    // nearest to 0.01.
    const R massa = ::massa<R>;
    const R g = gravita<R>;
    const R k = attrito<R>;
    const auto dt = static_cast<R>(0.01);
    velocitaLimite = std::sqrt(static_cast<double>(massa * g / k));
    const auto accelerazione = [&](auto w) {
        using W = decltype(w);
        const auto kw = static_cast<W>(k);
        const auto peso = static_cast<W>((-massa) * g);
        const W forze = m.fmaA ? std::fma(w * w, kw, peso) : ((w * w) * kw) + peso;
        return static_cast<R>(forze / static_cast<W>(massa));
    };
    const auto mezzoPasso = [&](V v, R a) {
        if (m.mezzoPassoFloat)
            return static_cast<R>(v + static_cast<V>((a * dt) / static_cast<R>(2)));
        return static_cast<R>(static_cast<double>(v) + (static_cast<double>(a * dt) / 2.0));
    };
    R t = 0;
    auto y = static_cast<Y>(quotaIniziale<R>);
    V v = 0;
    R a = accelerazione(v);
    std::vector<Riga> righe{{0.0, static_cast<double>(y), 0.0}};
    // The reference lands in 193 steps; a bound for a scheme that would not.
    for (int n = 1; y > 0 && n <= 1000; ++n) {
        if (m.eulero) {
            a = accelerazione(v);
            // y = v*dt + y with the velocity in double forms the whole line in double.
            if constexpr (std::is_same_v<V, R>)
                y = accumula(y, v, dt, m, m.fmaY);
            else
                y = static_cast<Y>(piu(v, static_cast<double>(dt), static_cast<double>(y), m.fmaY));
            v = accumula(v, a, dt, m, m.fmaV);
        } else {
            R vh = mezzoPasso(v, a);
            a = accelerazione(vh);
            if (!m.unaStima)
                vh = mezzoPasso(v, a);
            v = accumula(v, a, dt, m, m.fmaV);
            y = accumula(y, vh, dt, m, m.fmaY);
        }
        t = m.tempoNDt ? static_cast<R>(n) * dt : t + dt;
        righe.push_back({static_cast<double>(t), static_cast<double>(y), static_cast<double>(v)});
    }
    if (m.senzaUltimaRiga && righe.back().y <= 0)
        righe.pop_back();
    return righe;
}

std::vector<Riga> simula(const Modello &m, double &velocitaLimite)
{
    if (m.doppio)
        return simula<double, double, double>(m, velocitaLimite);
    if (m.quotaDouble && m.velocitaDouble)
        return simula<float, double, double>(m, velocitaLimite);
    if (m.quotaDouble)
        return simula<float, double, float>(m, velocitaLimite);
    if (m.velocitaDouble)
        return simula<float, float, double>(m, velocitaLimite);
    return simula<float, float, float>(m, velocitaLimite);
}

// A line as the format choices write it: %g for %f, a decimal comma, "\r\n".
std::string scrivi(const char *formato, std::initializer_list<double> valori, unsigned formati)
{
    std::string f = formato;
    if ((formati & (1U << (FormatoG - Crlf))) != 0) {
        for (std::size_t i = 0; (i = f.find("%f", i)) != std::string::npos;)
            f[i + 1] = 'g';
    }
    char riga[256];
    const auto *const it = valori.begin();
    const std::size_t n = valori.size();
    const int scritti = n == 1 ? std::snprintf(riga, sizeof riga, f.c_str(), it[0])
                               : std::snprintf(riga, sizeof riga, f.c_str(), it[0], it[1], it[2]);
    std::string r(riga, static_cast<std::size_t>(scritti));
    if ((formati & (1U << (Virgola - Crlf))) != 0)
        std::ranges::replace(r, '.', ',');
    if ((formati & (1U << (Crlf - Crlf))) != 0) {
        for (std::size_t i = 0; (i = r.find('\n', i)) != std::string::npos; i += 2)
            r.insert(i, 1, '\r');
    }
    return r;
}

// Makes a combination's text, row by row, only as far as the output agrees with it.
void scriviTesto(const Uscita &u, Prova &p, const std::vector<Riga> &righe, double velocitaLimite,
                 bool conVelocita, unsigned formati)
{
    if (conVelocita)
        p.testo = scrivi("velocità limite: %f m/s\n\n", {velocitaLimite}, formati);
    for (const Riga &r : righe) {
        if (!concorda(u.testo, p))
            return;
        p.testo += scrivi(" %f  %f  %f\n", {r.t, r.y, r.v}, formati);
    }
}

// The model with one more numeric choice made.
void applica(int scelta, Modello &m)
{
    switch (scelta) {
    case Double:
        m.doppio = true;
        break;
    case Misto:
        m.quotaDouble = m.velocitaDouble = true;
        break;
    case MistoQuota:
        m.quotaDouble = true;
        break;
    case MistoVelocita:
        m.velocitaDouble = true;
        break;
    case TempoNDt:
        m.tempoNDt = true;
        break;
    case Fma:
        break; // its sites are the forms
    case MezzoPassoFloat:
        m.mezzoPassoFloat = true;
        break;
    case Eulero:
        m.eulero = true;
        break;
    case UnaStima:
        m.unaStima = true;
        break;
    case SenzaUltimaRiga:
        m.senzaUltimaRiga = true;
        break;
    default:
        break; // a format choice: the model is the same
    }
}

// Pairs that no program makes: a precision chosen twice, a half step the scheme does not take.
bool compatibili(int a, int b)
{
    const auto precisione = [](int s) {
        return s == Double || s == Misto || s == MistoQuota || s == MistoVelocita;
    };
    if (precisione(a) && precisione(b))
        return false;
    if ((a == Double || a == Eulero) && b == MezzoPassoFloat)
        return false;
    return a != Eulero || b != UnaStima;
}

const char *nomeCampo(std::string_view riga, std::size_t campo)
{
    if (riga.starts_with("velocità"))
        return campo == 2 ? "la velocità limite" : nullptr;
    static const char *const nomi[] = {"il tempo", "la quota", "la velocità"};
    return campo < 3 ? nomi[campo] : nullptr;
}

// The name of a model's form: the multiply-adds it fuses, and how it forms the increments that it
// sums in double.
std::string nomeForma(const Modello &m, bool conFma, bool mista)
{
    std::string nome;
    if (conFma) {
        const char *siti[] = {"nell'accelerazione", "in v = a·dt + v", "in y = vh·dt + y"};
        const bool fusi[] = {m.fmaA, m.fmaV, m.fmaY};
        std::vector<const char *> fusa;
        for (int i = 0; i < 3; ++i) {
            if (fusi[i])
                fusa.push_back(siti[i]);
        }
        for (std::size_t i = 0; i < fusa.size(); ++i) {
            if (i == 0)
                nome = "con la FMA ";
            else
                nome.append(i + 1 < fusa.size() ? ", " : " e ");
            nome.append(fusa[i]);
        }
    }
    if (mista)
        nome.append(nome.empty() ? "" : "; ")
            .append(m.incrementoDouble ? "gli incrementi delle somme in double calcolati in double"
                                       : "gli incrementi delle somme in double calcolati in float");
    return nome;
}

// The forms a model takes with its choices: which multiply-adds fma fuses, and where a sum is
// double beside a scheme in float, its increment formed in float or in double.
std::vector<std::pair<Modello, std::string>> forme(const std::vector<int> &numeriche)
{
    Modello base;
    for (const int s : numeriche)
        applica(s, base);
    const bool conFma = std::ranges::find(numeriche, static_cast<int>(Fma)) != numeriche.end();
    const bool mista = !base.doppio && (base.quotaDouble || base.velocitaDouble);
    std::vector<std::pair<Modello, std::string>> f;
    for (int incremento = 0; incremento < (mista ? 2 : 1); ++incremento) {
        for (unsigned siti = conFma ? 1 : 0; siti < (conFma ? 8U : 1U); ++siti) {
            Modello m = base;
            m.incrementoDouble = incremento == 1;
            m.fmaA = (siti & 1U) != 0;
            m.fmaV = (siti & 2U) != 0;
            m.fmaY = (siti & 4U) != 0;
            f.emplace_back(m, nomeForma(m, conFma, mista));
        }
    }
    return f;
}

} // namespace

bool diagnosiDrelvo(const Uscita &u)
{
    const std::string_view testo = u.testo;
    const std::string_view prima = testo.substr(0, testo.find('\n'));
    // The velocity's line, or its start where the output is cut within it.
    const std::string_view velocita = "velocità limite:";
    const bool conVelocita =
        prima.starts_with(velocita) || (!prima.empty() && velocita.starts_with(prima));
    // A first line cut short is judged by the texts it begins.
    if (!conVelocita && campi(prima).size() != 3 && testo.find('\n') != std::string_view::npos)
        return rifiuta(u, 1,
                       "attesa «velocità limite: … m/s» o una riga della tabella (tempo, quota, "
                       "velocità), non %s",
                       citata(prima).c_str());

    std::vector<std::vector<int>> combinazioni{{}};
    for (int a = 0; a < Crlf; ++a) {
        combinazioni.push_back({a});
        for (int b = a + 1; b < Crlf; ++b) {
            if (compatibili(a, b))
                combinazioni.push_back({a, b});
        }
    }
    std::vector<Prova> prove;
    for (const std::vector<int> &numeriche : combinazioni) {
        for (const auto &[modello, forma] : forme(numeriche)) {
            double velocitaLimite = 0;
            const std::vector<Riga> righe = simula(modello, velocitaLimite);
            for (unsigned formati = 0; formati < 8; ++formati) {
                Prova p{numeriche, forma, {}};
                for (int f = 0; f < 3; ++f) {
                    if ((formati & (1U << static_cast<unsigned>(f))) != 0)
                        p.scelte.push_back(Crlf + f);
                }
                scriviTesto(u, p, righe, velocitaLimite, conVelocita, formati);
                prove.push_back(std::move(p));
            }
        }
    }
    rispondi({scelte, nomeCampo, true}, u, prove, "");
    return true;
}

// The diagnosis's common part: reading an output, comparing it with the texts the choices print,
// and the answer.
#include "diagnosi.hpp"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

// A line longer than this is in no output of the three programs, whatever its choices.
constexpr std::size_t rigaMassima = 1024;

// How many bytes of `testo` and `uscita` agree from the start.
static std::size_t comuni(std::string_view uscita, std::string_view testo)
{
    const auto [u, t] = std::ranges::mismatch(uscita, testo);
    return static_cast<std::size_t>(u - uscita.begin());
}

bool concorda(std::string_view uscita, Prova &p)
{
    const std::size_t da = std::min(p.verificati, uscita.size());
    const std::size_t n = da + comuni(uscita.substr(da), std::string_view(p.testo).substr(da));
    if (n == p.testo.size() || n == uscita.size()) {
        p.verificati = p.testo.size();
        return true;
    }
    return false;
}

std::vector<std::string_view> campi(std::string_view riga)
{
    if (riga.ends_with('\r'))
        riga.remove_suffix(1);
    std::vector<std::string_view> c;
    std::size_t i = 0;
    while ((i = riga.find_first_not_of(" \t", i)) != std::string_view::npos) {
        const std::size_t fine = std::min(riga.find_first_of(" \t", i), riga.size());
        c.push_back(riga.substr(i, fine - i));
        i = fine;
    }
    return c;
}

// The lines of a text, without their "\n"; a last one without it counts too.
static std::vector<std::string_view> righe(std::string_view testo)
{
    std::vector<std::string_view> r;
    while (!testo.empty()) {
        const std::size_t fine = testo.find('\n');
        r.push_back(testo.substr(0, fine));
        testo.remove_prefix(fine == std::string_view::npos ? testo.size() : fine + 1);
    }
    return r;
}

std::string citata(std::string_view riga)
{
    std::string c = "«";
    for (std::size_t i = 0; i < riga.size() && i < 60; ++i) {
        const auto b = static_cast<unsigned char>(riga[i]);
        if (b == '\r')
            c += "\\r";
        else if (b < 0x20 || b == 0x7f) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02x", b);
            c += esc;
        } else
            c += riga[i];
    }
    if (riga.size() > 60)
        c += "…";
    return c + "»";
}

bool rifiuta(const Uscita &u, long long riga, const char *formato, ...)
{
    if (riga > 0)
        std::fprintf(stderr, "studio: %s: riga %lld: ", u.nome.c_str(), riga);
    else
        std::fprintf(stderr, "studio: %s: ", u.nome.c_str());
    std::va_list argomenti;
    va_start(argomenti, formato);
    std::vfprintf(stderr, formato, argomenti);
    va_end(argomenti);
    std::fputc('\n', stderr);
    return false;
}

// How many of the bytes from `b` make a UTF-8 character (1 to 4), or 0 where they make none: a
// byte that starts none, a sequence cut, too long or past the code points.
static std::size_t carattere(std::string_view s, std::size_t b)
{
    const auto primo = static_cast<unsigned char>(s[b]);
    std::size_t n = 0;
    char32_t c = 0;
    if (primo < 0x80)
        return 1;
    if (primo >= 0xc2 && primo <= 0xdf) {
        n = 2;
        c = primo & 0x1fU;
    } else if (primo >= 0xe0 && primo <= 0xef) {
        n = 3;
        c = primo & 0x0fU;
    } else if (primo >= 0xf0 && primo <= 0xf4) {
        n = 4;
        c = primo & 0x07U;
    } else
        return 0;
    if (b + n > s.size())
        return 0;
    for (std::size_t i = 1; i < n; ++i) {
        const auto seguito = static_cast<unsigned char>(s[b + i]);
        if ((seguito & 0xc0U) != 0x80)
            return 0;
        c = (c << 6U) | (seguito & 0x3fU);
    }
    const char32_t minimo[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < minimo[n] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
        return 0;
    return n;
}

// Whether the bytes from b to the end are the start of a UTF-8 character that they cut.
static bool tagliato(std::string_view s, std::size_t b)
{
    const auto primo = static_cast<unsigned char>(s[b]);
    std::size_t lunghezza = 2;
    if (primo >= 0xf0)
        lunghezza = 4;
    else if (primo >= 0xe0)
        lunghezza = 3;
    if (s.size() - b >= lunghezza)
        return false;
    for (std::size_t i = b + 1; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xc0U) != 0x80)
            return false;
    }
    return true;
}

// Refuses what is not text: a byte that no text has (NUL and the other controls but tab, CR and
// LF, or no UTF-8), or a line longer than any output has. The last bytes may cut a character.
static bool eTesto(const Uscita &u)
{
    const std::string_view s = u.testo;
    long long riga = 1;
    std::size_t inizio = 0;
    for (std::size_t b = 0; b < s.size();) {
        const auto byte = static_cast<unsigned char>(s[b]);
        if (byte == '\n') {
            ++riga;
            inizio = ++b;
            continue;
        }
        if (b - inizio >= rigaMassima)
            return rifiuta(u, riga, "riga più lunga di %zu byte: attesa l'uscita di un programma",
                           rigaMassima);
        const std::size_t n = carattere(s, b);
        // A character cut by the end of what was read, or of a run stopped midway.
        if (n == 0 && byte >= 0xc2 && byte <= 0xf4 && tagliato(s, b))
            break;
        if (n == 0 || (byte < 0x20 && byte != '\t' && byte != '\r') || byte == 0x7f)
            return rifiuta(u, riga,
                           "byte 0x%02x, che non può stare in un testo UTF-8: attesa l'uscita "
                           "di un programma",
                           byte);
        b += n;
    }
    return true;
}

// Reads at most `massimo` bytes and one more from f; errno is the reason of a failure.
static bool leggiDa(std::FILE *f, Uscita &u, std::size_t massimo)
{
    u.testo.resize(massimo + 1);
    u.testo.resize(std::fread(u.testo.data(), 1, u.testo.size(), f));
    return std::ferror(f) == 0;
}

// Reads the file named, or standard input for "-", at most `massimo` bytes and one more.
static bool leggi(Uscita &u, std::size_t massimo)
{
    bool letto = false;
    if (u.nome == "-") {
        letto = leggiDa(stdin, u, massimo);
    } else {
        std::FILE *f = std::fopen(u.nome.c_str(), "rb");
        if (f == nullptr)
            return rifiuta(u, 0, "%s", std::strerror(errno));
        letto = leggiDa(f, u, massimo);
        const int motivo = errno;
        std::fclose(f);
        errno = motivo;
    }
    if (!letto)
        return rifiuta(u, 0, "%s", std::strerror(errno));
    if (u.testo.empty())
        return rifiuta(u, 0, "il file è vuoto: attesa l'uscita di un programma");
    u.oltre = u.testo.size() > massimo;
    return eTesto(u);
}

// The number of whole lines in the first n bytes.
static long long righeIn(std::string_view testo, std::size_t n)
{
    return std::ranges::count(testo.substr(0, n), '\n');
}

static bool intera(const Uscita &u, const Prova &p)
{
    return p.testo == u.testo;
}

// The output ends within the text: cut short, as a run stopped midway leaves it.
static bool troncata(const Uscita &u, const Prova &p)
{
    return p.testo.size() > u.testo.size() && p.testo.starts_with(u.testo);
}

static bool contiene(const std::vector<int> &tutte, const std::vector<int> &parte)
{
    return std::ranges::all_of(parte,
                               [&](int s) { return std::ranges::find(tutte, s) != tutte.end(); });
}

// Whether the output is cut short: no text is the output whole, and its last line has no newline
// or some text goes on past its end.
static bool tagliata(const Uscita &u, const std::vector<Prova> &prove)
{
    const auto intere = [&](const Prova &p) { return intera(u, p); };
    const auto oltre = [&](const Prova &p) { return troncata(u, p); };
    if (u.oltre || std::ranges::any_of(prove, intere))
        return false;
    return !u.testo.ends_with('\n') || std::ranges::any_of(prove, oltre);
}

// The combinations that print the output, whole or, where it is cut short, as far as it goes.
static std::vector<std::size_t> stampano(const Uscita &u, const std::vector<Prova> &prove)
{
    const bool corta = tagliata(u, prove);
    std::vector<std::size_t> tutte;
    for (std::size_t i = 0; i < prove.size(); ++i) {
        if (corta ? troncata(u, prove[i]) || intera(u, prove[i]) : intera(u, prove[i]))
            tutte.push_back(i);
    }
    return tutte;
}

// The least of the combinations: those that no other among them is a part of.
static std::vector<std::size_t> minime(const std::vector<Prova> &prove,
                                       std::vector<std::size_t> tutte)
{
    std::ranges::stable_sort(tutte, [&](std::size_t a, std::size_t b) {
        return prove[a].scelte.size() < prove[b].scelte.size();
    });
    std::vector<std::size_t> m;
    for (const std::size_t i : tutte) {
        // The same choices in another form (fma's other sites) are kept, to be told too.
        const bool maggiore = std::ranges::any_of(m, [&](std::size_t j) {
            return prove[j].scelte.size() < prove[i].scelte.size() &&
                   contiene(prove[i].scelte, prove[j].scelte);
        });
        if (!maggiore)
            m.push_back(i);
    }
    return m;
}

// Which combinations print the output whole: their places in `prove`, fewest choices first, none
// made of a smaller one that does; and the same for an output cut short, judged on what it has.
static std::vector<std::size_t> spiegazioni(const Uscita &u, const std::vector<Prova> &prove)
{
    return minime(prove, stampano(u, prove));
}

std::vector<std::size_t> daSeparare(const Uscita &u, const std::vector<Prova> &prove)
{
    std::vector<std::size_t> tutte = stampano(u, prove);
    if (tutte.empty() || tutte.front() != 0)
        return minime(prove, tutte);
    tutte.erase(tutte.begin());
    std::vector<std::size_t> d = minime(prove, tutte);
    d.insert(d.begin(), 0);
    return d;
}

std::string nomeDi(const Programma &p, const Prova &prova)
{
    if (prova.scelte.empty())
        return "riferimento";
    std::string n;
    for (const bool formato : {false, true}) {
        for (const int s : prova.scelte) {
            if (p.scelte[static_cast<std::size_t>(s)].formato == formato)
                n.append(n.empty() ? "" : "+").append(p.scelte[static_cast<std::size_t>(s)].id);
        }
    }
    return n;
}

// The ids of the combinations, each once, in their order, separated by ", ".
static std::string elenco(const Programma &p, const std::vector<Prova> &prove,
                          std::span<const std::size_t> quali)
{
    std::string e;
    std::set<std::string> visti;
    for (const std::size_t i : quali) {
        const std::string n = nomeDi(p, prove[i]);
        if (visti.insert(n).second)
            e.append(e.empty() ? "" : ", ").append(n);
    }
    return e;
}

// The distance between two figures in floats, counted from one to the other (the bit patterns
// ordered as the values are), or -1 where either is not a finite figure, or they are of two signs
// or one is zero, where a count of floats says nothing of their last place.
static long long ulpFra(std::string_view a, std::string_view b)
{
    const auto numero = [](std::string_view s, float &x) {
        std::string t(s);
        std::ranges::replace(t, ',', '.');
        char *fine = nullptr;
        x = std::strtof(t.c_str(), &fine);
        return !t.empty() && *fine == '\0' && std::isfinite(x);
    };
    const auto ordinato = [](float x) {
        const auto bit = static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(x) & 0x7fffffffU);
        return std::signbit(x) ? -bit : bit;
    };
    float x = 0;
    float y = 0;
    if (!numero(a, x) || !numero(b, y))
        return -1;
    if (x == 0 || y == 0)
        return x == y && std::signbit(x) == std::signbit(y) ? 0 : -1;
    if (std::signbit(x) != std::signbit(y))
        return -1;
    return std::abs(ordinato(x) - ordinato(y));
}

// Where the output first differs from a text: the line, the field, both values.
static void stampaDifferenza(const Programma &p, std::string_view uscita, std::string_view testo,
                             const char *daChi, const char *chi)
{
    const std::vector<std::string_view> ru = righe(uscita);
    const std::vector<std::string_view> rt = righe(testo);
    std::size_t r = 0;
    while (r < ru.size() && r < rt.size() && ru[r] == rt[r])
        ++r;
    if (r == ru.size() && r == rt.size())
        return;
    if (r == ru.size()) {
        std::printf("Prima differenza %s: l'uscita finisce alla riga %zu, mentre %s stampa "
                    "anche la riga %zu: %s.\n",
                    daChi, r, chi, r + 1, citata(rt[r]).c_str());
        return;
    }
    if (r == rt.size()) {
        std::printf("Prima differenza %s: la riga %zu, %s, che %s non stampa (finisce alla "
                    "riga %zu).\n",
                    daChi, r + 1, citata(ru[r]).c_str(), chi, r);
        return;
    }
    const std::vector<std::string_view> cu = campi(ru[r]);
    const std::vector<std::string_view> ct = campi(rt[r]);
    std::size_t c = 0;
    while (c < cu.size() && c < ct.size() && cu[c] == ct[c])
        ++c;
    if (c < cu.size() && c < ct.size()) {
        const char *nome = p.nomeCampo(rt[r], c);
        std::string campo = nome != nullptr ? nome : "campo " + std::to_string(c + 1);
        std::printf("Prima differenza %s: riga %zu, %s: %s invece di %s", daChi, r + 1,
                    campo.c_str(), citata(cu[c]).c_str(), citata(ct[c]).c_str());
        const long long ulp = p.ulp ? ulpFra(cu[c], ct[c]) : -1;
        if (ulp == 0)
            std::fputs(", stesso valore in float", stdout);
        else if (ulp > 0)
            std::printf(", distanti %lld ulp in float", ulp);
        std::puts(".");
        return;
    }
    std::printf("Prima differenza %s: riga %zu, %s invece di %s (%s).\n", daChi, r + 1,
                citata(ru[r]).c_str(), citata(rt[r]).c_str(),
                cu.size() != ct.size() ? "un numero diverso di campi"
                                       : "cambiano gli spazi o la fine della riga");
}

// What each choice of the combinations does and where the lesson explains it, each choice once;
// with `sempre`, why it prints the reference's bytes whatever the input, where it does.
static void stampaScelte(const Programma &p, const std::vector<Prova> &prove,
                         std::span<const std::size_t> quali, bool sempre)
{
    std::set<int> dette;
    std::set<std::string> forme;
    for (const std::size_t i : quali) {
        if (!prove[i].forma.empty() && forme.insert(nomeDi(p, prove[i]) + prove[i].forma).second)
            std::printf("- %s: %s.\n", nomeDi(p, prove[i]).c_str(), prove[i].forma.c_str());
    }
    for (const std::size_t i : quali) {
        for (const int s : prove[i].scelte) {
            if (!dette.insert(s).second)
                continue;
            const Scelta &c = p.scelte[static_cast<std::size_t>(s)];
            std::printf("- %s: %s Nella lezione: %s (in italiano: %s).\n", c.id, c.cosaFa,
                        c.sezione, c.sezioneIt);
            if (sempre && c.sempreUguale != nullptr)
                std::printf("  Stampa sempre gli stessi byte del programma di riferimento: "
                            "%s.\n",
                            c.sempreUguale);
        }
    }
}

// The combination other than the reference that prints the most lines of the output from its
// start, fewest choices first, and the count.
static std::size_t migliore(const Uscita &u, const std::vector<Prova> &prove, long long &righe)
{
    std::size_t m = 0;
    righe = -1;
    for (std::size_t i = 1; i < prove.size(); ++i) {
        const long long r = righeIn(u.testo, comuni(u.testo, prove[i].testo));
        if (r > righe || (r == righe && prove[i].scelte.size() < prove[m].scelte.size())) {
            m = i;
            righe = r;
        }
    }
    return m;
}

void rispondi(const Programma &p, const Uscita &u, const std::vector<Prova> &prove,
              const std::string &altro)
{
    static bool primo = true;
    if (u.intestazione)
        std::printf("%s==> %s <==\n", primo ? "" : "\n", u.nome.c_str());
    primo = false;

    const std::vector<std::size_t> s = spiegazioni(u, prove);
    if (tagliata(u, prove))
        std::printf("troncato alla riga %lld: ",
                    righeIn(u.testo, u.testo.size()) + (u.testo.ends_with('\n') ? 0 : 1));
    const bool uguale = !s.empty() && prove[s.front()].scelte.empty();
    if (uguale) {
        std::puts("uguale");
        const std::vector<std::size_t> stesse = daSeparare(u, prove);
        const std::span<const std::size_t> altre = std::span(stesse).subspan(1);
        if (!altre.empty()) {
            std::printf("Stampano gli stessi byte anche queste scelte: %s.\n",
                        elenco(p, prove, altre).c_str());
            stampaScelte(p, prove, altre, true);
        }
    } else if (!s.empty()) {
        std::printf("riprodotto da: %s\n", elenco(p, prove, s).c_str());
        stampaDifferenza(p, u.testo, prove.front().testo, "rispetto al programma di riferimento",
                         "il programma di riferimento");
        stampaScelte(p, prove, s, false);
    } else {
        std::puts("non riprodotto");
        stampaDifferenza(p, u.testo, prove.front().testo, "rispetto al programma di riferimento",
                         "il programma di riferimento");
        long long righe = 0;
        const std::size_t m = migliore(u, prove, righe);
        const long long delRiferimento = righeIn(u.testo, comuni(u.testo, prove.front().testo));
        if (righe <= delRiferimento)
            std::printf("Nessuna scelta nota riproduce più righe iniziali del programma di "
                        "riferimento (righe uguali dall'inizio: %lld).\n",
                        delRiferimento);
        else {
            std::printf("La più vicina fra le scelte note è %s (righe uguali dall'inizio: %lld).\n",
                        nomeDi(p, prove[m]).c_str(), righe);
            const std::string chi = nomeDi(p, prove[m]);
            stampaDifferenza(p, u.testo, prove[m].testo, ("rispetto a " + chi).c_str(),
                             chi.c_str());
            stampaScelte(p, prove, std::span(&m, 1), false);
        }
    }
    std::fputs(altro.c_str(), stdout);
}

int diagnosi(const char *programma, std::span<const char *const> file)
{
    // The bytes of the longest output, and one more: drelvo's and marlet's hold a few kilobytes
    // under any choice; a transcript of tallix's runs, a few dozen bytes each.
    struct Voce {
        const char *nome;
        bool (*diagnostica)(const Uscita &);
        std::size_t massimo;
        bool tutto; // a longer file is refused, not cut
    };
    static const Voce voci[] = {{"drelvo", diagnosiDrelvo, 65536, false},
                                {"marlet", diagnosiMarlet, 65536, false},
                                {"tallix", diagnosiTallix, 1 << 20, true}};
    const Voce *v = std::ranges::find_if(
        voci, [&](const Voce &x) { return std::strcmp(x.nome, programma) == 0; });
    if (v == std::end(voci)) {
        std::fprintf(stderr,
                     "studio: programma sconosciuto per la diagnosi: %s (atteso marlet, drelvo "
                     "o tallix)\n",
                     programma);
        return EXIT_FAILURE;
    }
    static const char *const daStdin[] = {"-"};
    const std::span<const char *const> nomi = file.empty() ? daStdin : file;
    int stato = EXIT_SUCCESS;
    for (const char *nome : nomi) {
        Uscita u{nome, {}, nomi.size() > 1, false};
        bool buona = leggi(u, v->massimo);
        if (buona && v->tutto && u.testo.size() > v->massimo)
            buona = rifiuta(u, 0, "più di %zu byte: una trascrizione ne ha molti meno", v->massimo);
        if (!buona || !v->diagnostica(u))
            stato = EXIT_FAILURE;
    }
    return stato;
}

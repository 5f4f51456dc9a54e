// studio: the lab bench of the lesson in docs/: drelvo's scheme at any step, in float, in double,
// or in float with the height and the velocity kept in double, against the closed form; drelvo's
// time column; and tallix's loop in float or double, forwards, backwards or compensated.
#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

// Every float operation must be rounded to float on its own, as in drelvo and tallix.
#if FLT_EVAL_METHOD != 0
#error "float arithmetic evaluated wider than float prints other figures: use -mfpmath=sse"
#endif

// drelvo's constants in the precision R: the values nearest to the decimal ones.
template <typename R> constexpr R m = 0.1;       // mass, kg
template <typename R> constexpr R g = 9.8;       // gravitational acceleration, m/s²
template <typename R> constexpr R k = 0.02;      // drag coefficient, kg/m
template <typename R> constexpr R quota0 = 10.0; // initial height, m
template <> constexpr float m<float> = 0.1f;
template <> constexpr float g<float> = 9.8f;
template <> constexpr float k<float> = 0.02f;
template <> constexpr float quota0<float> = 10.0f;
// In float they are drelvo's very bits.
static_assert(std::bit_cast<std::uint32_t>(m<float>) == 0x3DCCCCCD);
static_assert(std::bit_cast<std::uint32_t>(g<float>) == 0x411CCCCD);
static_assert(std::bit_cast<std::uint32_t>(k<float>) == 0x3CA3D70A);
static_assert(std::bit_cast<std::uint32_t>(quota0<float>) == 0x41200000);

// The state of the fall: time and the acceleration carried between steps in the precision R; the
// height and the velocity, which add up a small increment at every step, in S: R, but for the
// remedy that keeps these two in double.
template <typename R, typename S = R> struct Caduta {
    R t = 0;
    S y = static_cast<S>(quota0<R>);
    S v = 0;
    R a = ((-m<R>)*g<R>) / m<R>; // drelvo's ((v*v)*k + (-m)*g)/m at v = 0: exactly -g in float
};

// One step of drelvo, its six assignments in its order. The half steps are taken in double, as
// drelvo takes them; in double precision those casts change nothing. Height and velocity in
// double take their increments in double too, so that no rounding to float touches them.
template <typename R, typename S> void passo(Caduta<R, S> &c, R dt)
{
    R vh = static_cast<R>(static_cast<double>(c.v) + (static_cast<double>(c.a * dt) / 2.0));
    c.a = ((vh * vh) * k<R> + (-m<R>)*g<R>) / m<R>;
    vh = static_cast<R>(static_cast<double>(c.v) + (static_cast<double>(c.a * dt) / 2.0));
    if constexpr (std::is_same_v<R, S>) {
        c.v = (c.a * dt) + c.v;
        c.y = (vh * dt) + c.y;
    } else {
        c.v = (static_cast<double>(c.a) * static_cast<double>(dt)) + c.v;
        c.y = (static_cast<double>(vh) * static_cast<double>(dt)) + c.y;
    }
    c.t = c.t + dt;
}

// The closed form for the decimal constants, where sqrt(m*g/k) = 7 m/s is the terminal speed.
constexpr double vLimite = 7.0;
double quotaEsatta(double t)
{
    return 10.0 - ((vLimite * vLimite / 9.8) * std::log(std::cosh(9.8 * t / vLimite)));
}
double velocitaEsatta(double t)
{
    return -vLimite * std::tanh(9.8 * t / vLimite);
}

// The precisions of the scheme: float and double as drelvo would be in each, and float with the
// height and the velocity in double, the remedy for their roundings at small steps.
enum class Precisione : std::uint8_t { Float, Double, Misto };

const char *nome(Precisione p)
{
    switch (p) {
    case Precisione::Float:
        return "float";
    case Precisione::Double:
        return "double";
    case Precisione::Misto:
        break;
    }
    return "misto";
}

// drelvo's table at the step dt, as the precision holds it: the start and every step until the
// body is on the ground.
template <typename R, typename S> void traiettoria(double dtDecimale)
{
    const R dt = static_cast<R>(dtDecimale);
    Caduta<R, S> c;
    const auto stampa = [&c] {
        std::printf(" %f  %f  %f\n", static_cast<double>(c.t), static_cast<double>(c.y),
                    static_cast<double>(c.v));
    };
    stampa();
    while (c.y > 0) {
        passo(c, dt);
        stampa();
    }
}

// How far the scheme is from the closed form after the steps that reach `durata`: height in mm,
// velocity in mm/s, scheme less exact. The exact values are taken at the time that the steps
// span, n*dt with dt as the precision holds it, so that the time column's own rounding is left
// out.
struct Scarto {
    long long passi;
    double quota;
    double velocita;
};

template <typename R, typename S> Scarto scarto(double dtDecimale, long long passi)
{
    const R dt = static_cast<R>(dtDecimale);
    Caduta<R, S> c;
    for (long long i = 0; i < passi; ++i)
        passo(c, dt);
    const double t = static_cast<double>(passi) * static_cast<double>(dt);
    return {passi, 1000.0 * (static_cast<double>(c.y) - quotaEsatta(t)),
            1000.0 * (static_cast<double>(c.v) - velocitaEsatta(t))};
}

Scarto scarto(Precisione p, double dt, long long passi)
{
    switch (p) {
    case Precisione::Float:
        return scarto<float, float>(dt, passi);
    case Precisione::Double:
        return scarto<double, double>(dt, passi);
    case Precisione::Misto:
        break;
    }
    return scarto<float, double>(dt, passi);
}

long long passiFino(double durata, double dt)
{
    return std::llround(durata / dt);
}

// The steps of the convergence study, from 0.02 s down to 1e-6 s, each dividing 1.92 s.
constexpr double passiStudio[] = {0.02, 0.01, 0.005, 0.0025, 0.002, 0.001, 5e-4, 2e-4,
                                  1e-4, 5e-5, 2e-5,  1e-5,   5e-6,  2e-6,  1e-6};

// The deviation at `durata` for every step of the study, in float and in double: the columns are
// dt, the steps, then height (mm) and velocity (mm/s) in float, then in double.
void convergenza(double durata)
{
    std::printf("# dt  passi  quota_float_mm  velocita_float_mm/s  quota_double_mm  "
                "velocita_double_mm/s\n");
    for (const double dt : passiStudio) {
        const long long passi = passiFino(durata, dt);
        const Scarto f = scarto(Precisione::Float, dt, passi);
        const Scarto d = scarto(Precisione::Double, dt, passi);
        std::printf("%g  %lld  %.3e  %.3e  %.3e  %.3e\n", dt, passi, f.quota, f.velocita, d.quota,
                    d.velocita);
    }
}

// The same study for the height alone, in float, in float with height and velocity in double, and
// in double.
void rimedio(double durata)
{
    std::printf("# dt  passi  quota_float_mm  quota_misto_mm  quota_double_mm\n");
    for (const double dt : passiStudio) {
        const long long passi = passiFino(durata, dt);
        std::printf("%g  %lld  %.3e  %.3e  %.3e\n", dt, passi,
                    scarto(Precisione::Float, dt, passi).quota,
                    scarto(Precisione::Misto, dt, passi).quota,
                    scarto(Precisione::Double, dt, passi).quota);
    }
}

// How many steps the height stays at exactly 10 m, at most `massimo`; -1 when it is still there.
template <typename R, typename S> long long fermo(double dtDecimale, long long massimo)
{
    const R dt = static_cast<R>(dtDecimale);
    Caduta<R, S> c;
    for (long long i = 0; i < massimo; ++i) {
        passo(c, dt);
        if (c.y != static_cast<S>(quota0<R>))
            return i;
    }
    return -1;
}

long long fermo(Precisione p, double dt, long long massimo)
{
    switch (p) {
    case Precisione::Float:
        return fermo<float, float>(dt, massimo);
    case Precisione::Double:
        return fermo<double, double>(dt, massimo);
    case Precisione::Misto:
        break;
    }
    return fermo<float, double>(dt, massimo);
}

// The spacing of the floats around x, a normal float: 2^(e-23) in the binade [2^e, 2^(e+1)).
double spaziatura(float x)
{
    return std::ldexp(1.0, std::ilogb(x) - 23);
}

// The random-walk estimate of the rounding in float after n steps of durata/n, in mm: every
// rounding of y off by a fraction of its spacing s drawn evenly from -1/2 to 1/2, whose standard
// deviation is s/sqrt(12), and every rounding of v as well, which moves the height by as much
// times the time left; the variances add.
double passeggiata(double durata, long long n, double &daQuota, double &daVelocita)
{
    const float dt = static_cast<float>(durata / static_cast<double>(n));
    Caduta<float> c;
    double varianzaQuota = 0.0;
    double varianzaVelocita = 0.0;
    for (long long i = 1; i <= n; ++i) {
        passo(c, dt);
        const double s = spaziatura(c.y);
        const double sv = spaziatura(c.v) * static_cast<double>(n - i) * static_cast<double>(dt);
        varianzaQuota += s * s / 12.0;
        varianzaVelocita += sv * sv / 12.0;
    }
    daQuota = 1000.0 * std::sqrt(varianzaQuota);
    daVelocita = 1000.0 * std::sqrt(varianzaVelocita);
    return 1000.0 * std::sqrt(varianzaQuota + varianzaVelocita);
}

// Over the neighbouring steps dt = durata/n, n from n1 to n2: the height at `durata` in float,
// and in float with height and velocity in double, less the height in double; their root mean
// square, their mean and their largest magnitude, in mm. The step-size error is the same in all
// three and cancels: what is left is rounding.
void dispersione(double durata, long long n1, long long n2)
{
    double somme[2][2] = {};
    double massimi[2] = {};
    long long doveMassimo[2] = {};
    for (long long n = n1; n <= n2; ++n) {
        const double dt = durata / static_cast<double>(n);
        const double d = scarto(Precisione::Double, dt, n).quota;
        const double scarti[2] = {scarto(Precisione::Float, dt, n).quota - d,
                                  scarto(Precisione::Misto, dt, n).quota - d};
        for (int i = 0; i < 2; ++i) {
            somme[i][0] += scarti[i];
            somme[i][1] += scarti[i] * scarti[i];
            if (std::fabs(scarti[i]) > massimi[i]) {
                massimi[i] = std::fabs(scarti[i]);
                doveMassimo[i] = n;
            }
        }
    }
    const double conti = static_cast<double>(n2 - n1 + 1);
    std::printf("dt = %g/n, n da %lld a %lld (dt da %.3g a %.3g s), quota a t = %g s:\n", durata,
                n1, n2, durata / static_cast<double>(n2), durata / static_cast<double>(n1), durata);
    const char *nomi[2] = {"float - double", "misto - double"};
    for (int i = 0; i < 2; ++i)
        std::printf("%s: rms %.4f mm, media %+.4f mm, massimo %.4f mm (n = %lld)\n", nomi[i],
                    std::sqrt(somme[i][1] / conti), somme[i][0] / conti, massimi[i],
                    doveMassimo[i]);
    double daQuota = 0.0;
    double daVelocita = 0.0;
    const long long n = (n1 + n2) / 2;
    const double atteso = passeggiata(durata, n, daQuota, daVelocita);
    std::printf("passeggiata casuale a n = %lld: rms atteso %.4f mm (quota %.4f, velocità %.4f)\n",
                n, atteso, daQuota, daVelocita);
}

// drelvo's time column: after each of its 193 steps, the exact hundredth less the running float
// sum, in millionths of a second, the unit of the sixth decimal that %f prints.
void tempo()
{
    std::printf("# passo  t  ritardo_1e-6_s\n");
    float t = 0.0f;
    constexpr float dt = 0.01f;
    for (int n = 0; n <= 193; ++n) {
        std::printf("%d  %.9f  %.4f\n", n, static_cast<double>(t),
                    1e6 * ((static_cast<double>(n) / 100.0) - static_cast<double>(t)));
        t = t + dt;
    }
}

// tallix's term 1/((1-j)*j) in the precision R, from the exact 64-bit product.
template <typename R> R termine(long long j)
{
    return static_cast<R>(1) / static_cast<R>((1 - j) * j);
}

// The units u of a sum in [0.5, 1): half the precision's epsilon, 2^-24 for float and 2^-53 for
// double.
template <typename R> double unita()
{
    return static_cast<double>(std::numeric_limits<R>::epsilon()) / 2.0;
}

// A sum of tallix's terms from 2 to `ultimo`, its exact value -(1 - 1/ultimo), their difference
// in u, and the sum as tallix's %f prints it.
template <typename R> void stampaSomma(const char *come, long long ultimo, R s)
{
    const double esatta = -(1.0 - (1.0 / static_cast<double>(ultimo)));
    const double differenza = static_cast<double>(s) - esatta;
    std::printf("somma %s: %.14f\n", come, static_cast<double>(s));
    std::printf("esatta, -(1 - 1/%lld): %.14f\n", ultimo, esatta);
    std::printf("differenza: %.3e = %.1f u\n", differenza, differenza / unita<R>());
    std::printf("con %%f: %f\n", static_cast<double>(s));
}

// tallix's plain loop from k = 2 in the precision R, term by term, to `fino`, or with `fino` = 0
// to the first term that leaves the sum as it was.
template <typename R> void somma(long long fino)
{
    R s = 0;
    long long j = 2;
    for (;; ++j) {
        const R nuova = s + termine<R>(j);
        if (fino > 0 ? j > fino : nuova == s)
            break;
        s = nuova;
    }
    const long long ultimo = j - 1;
    if (fino == 0)
        std::printf("%s: il termine di k = %lld lascia la somma com'era\n",
                    std::is_same_v<R, float> ? "float" : "double", j);
    char come[64];
    std::snprintf(come, sizeof come, "da 2 a %lld", ultimo);
    stampaSomma(come, ultimo, s);
}

// The same terms from `fino` down to 2: the smallest first, while the sum is still small.
template <typename R> void indietro(long long fino)
{
    R s = 0;
    for (long long j = fino; j >= 2; --j)
        s = s + termine<R>(j);
    char come[64];
    std::snprintf(come, sizeof come, "da %lld a 2", fino);
    stampaSomma(come, fino, s);
}

// The terms from 2 to `fino` with compensated (Kahan) summation: c carries what each addition
// lost, recovered exactly as (nuova - s) - y, and gives it back to the next term.
template <typename R> void kahan(long long fino)
{
    R s = 0;
    R c = 0;
    for (long long j = 2; j <= fino; ++j) {
        const R y = termine<R>(j) - c;
        const R nuova = s + y;
        c = (nuova - s) - y;
        s = nuova;
    }
    char come[64];
    std::snprintf(come, sizeof come, "compensata da 2 a %lld", fino);
    stampaSomma(come, fino, s);
}

// For every N from n1 to n2, the float sum from 2 to N less the exact -(1 - 1/N), in u = 2^-24.
void deriva(long long n1, long long n2)
{
    std::printf("# N  differenza_u\n");
    float s = 0.0f;
    for (long long j = 2; j <= n2; ++j) {
        s = s + termine<float>(j);
        if (j >= n1) {
            const double esatta = -(1.0 - (1.0 / static_cast<double>(j)));
            std::printf("%lld  %.3f\n", j, (static_cast<double>(s) - esatta) / unita<float>());
        }
    }
}

// What the command line gives, read strictly: a bad word ends the run with a message before
// anything is printed.

void uso()
{
    std::fputs("uso: studio traiettoria float|double|misto DT\n"
               "     studio scarto float|double|misto DT DURATA\n"
               "     studio fermo float|double|misto DT\n"
               "     studio convergenza DURATA\n"
               "     studio rimedio DURATA\n"
               "     studio dispersione DURATA N1 N2\n"
               "     studio tempo\n"
               "     studio somma|indietro|kahan float|double FINO\n"
               "     studio somma float|double\n"
               "     studio deriva N1 N2\n",
               stderr);
}

// Reports a bad argument and the usage; returns the exit status.
int rifiuta(const char *messaggio, const char *parola)
{
    std::fprintf(stderr, "studio: %s: %s\n", messaggio, parola);
    uso();
    return EXIT_FAILURE;
}

bool leggiPrecisione(const char *parola, bool ancheMisto, Precisione &p)
{
    if (std::strcmp(parola, "float") == 0)
        p = Precisione::Float;
    else if (std::strcmp(parola, "double") == 0)
        p = Precisione::Double;
    else if (ancheMisto && std::strcmp(parola, "misto") == 0)
        p = Precisione::Misto;
    else
        return false;
    return true;
}

// A time or a step: a decimal number, all of the word, above 0 and within the floats, so that a
// float run takes it as a float above 0 as well.
bool leggiTempo(const char *parola, double &x)
{
    char *fine = nullptr;
    errno = 0;
    x = std::strtod(parola, &fine);
    return fine != parola && *fine == '\0' && errno == 0 && x > 0.0 &&
           x <= static_cast<double>(FLT_MAX) && static_cast<float>(x) > 0.0f;
}

// A whole number from `minimo` to `massimo`, all of the word.
bool leggiIntero(const char *parola, long long minimo, long long massimo, long long &n)
{
    char *fine = nullptr;
    errno = 0;
    n = std::strtoll(parola, &fine, 10);
    return fine != parola && *fine == '\0' && errno == 0 && n >= minimo && n <= massimo;
}

// The limits that keep every run within a few seconds: the steps of one run of the scheme, the
// rows of a table, the terms of a sum.
constexpr long long passiMassimi = 100'000'000;
constexpr long long righeMassime = 2'000'000;
constexpr long long terminiMassimi = 2'147'483'647;

// Each command reads the words after its name (`w`, `n` of them), runs, and returns the exit
// status; a bad word is refused before anything is printed.

// The precision and the step that traiettoria, fermo and scarto take first, of the `attese` words
// they take; false, with `stato` set, after a refusal.
bool leggiPrecisioneEPasso(const char *const *w, int n, int attese, const char *comando,
                           Precisione &p, double &dt, int &stato)
{
    if (n != attese)
        stato = rifiuta(attese == 2 ? "servono la precisione e DT"
                                    : "servono la precisione, DT e DURATA",
                        comando);
    else if (!leggiPrecisione(w[0], true, p))
        stato = rifiuta("precisione sconosciuta (float, double, misto)", w[0]);
    else if (!leggiTempo(w[1], dt))
        stato = rifiuta("DT deve essere un numero maggiore di 0", w[1]);
    else
        return true;
    return false;
}

int comandoTraiettoria(const char *const *w, int n)
{
    Precisione p = Precisione::Float;
    double dt = 0.0;
    int stato = EXIT_FAILURE;
    if (!leggiPrecisioneEPasso(w, n, 2, "traiettoria", p, dt, stato))
        return stato;
    // The body lands before t = 2 s at every step allowed, the stalled start included.
    if (2.0 / dt > static_cast<double>(righeMassime))
        return rifiuta("DT troppo piccolo: la tabella avrebbe più di 2000000 righe", w[1]);
    if (p == Precisione::Float)
        traiettoria<float, float>(dt);
    else if (p == Precisione::Double)
        traiettoria<double, double>(dt);
    else
        traiettoria<float, double>(dt);
    return EXIT_SUCCESS;
}

int comandoFermo(const char *const *w, int n)
{
    Precisione p = Precisione::Float;
    double dt = 0.0;
    int stato = EXIT_FAILURE;
    if (!leggiPrecisioneEPasso(w, n, 2, "fermo", p, dt, stato))
        return stato;
    // In float the height stays for about 2^-21/(g*dt^2) steps: 4.9 million at 1e-7.
    if (dt < 1e-7)
        return rifiuta("DT deve essere almeno 1e-7", w[1]);
    const long long passi = fermo(p, dt, passiMassimi);
    if (passi < 0)
        return rifiuta("la quota resta 10 m per più di 100000000 passi", w[1]);
    std::printf("%s, dt = %g: la quota resta 10 m per %lld passi, fino a t = %g s\n", nome(p), dt,
                passi, static_cast<double>(passi) * dt);
    return EXIT_SUCCESS;
}

int comandoScarto(const char *const *w, int n)
{
    Precisione p = Precisione::Float;
    double dt = 0.0;
    double durata = 0.0;
    int stato = EXIT_FAILURE;
    if (!leggiPrecisioneEPasso(w, n, 3, "scarto", p, dt, stato))
        return stato;
    if (!leggiTempo(w[2], durata))
        return rifiuta("DURATA deve essere un numero maggiore di 0", w[2]);
    if (durata / dt > static_cast<double>(passiMassimi))
        return rifiuta("troppi passi: DURATA/DT deve essere al massimo 100000000", w[2]);
    const Scarto s = scarto(p, dt, passiFino(durata, dt));
    std::printf("%s, dt = %g, %lld passi: quota %.6f mm, velocità %.6f mm/s\n", nome(p), dt,
                s.passi, s.quota, s.velocita);
    return EXIT_SUCCESS;
}

// convergenza and rimedio: the study at DURATA, whose smallest step is 1e-6 s, 10^7 steps for
// each of its 3 runs there at 10 s.
template <void (*studia)(double)>
int comandoStudio(const char *const *w, int n, const char *comando)
{
    double durata = 0.0;
    if (n != 1)
        return rifiuta("serve DURATA", comando);
    if (!leggiTempo(w[0], durata))
        return rifiuta("DURATA deve essere un numero maggiore di 0", w[0]);
    if (durata > 10.0)
        return rifiuta("DURATA deve essere al massimo 10 s", w[0]);
    studia(durata);
    return EXIT_SUCCESS;
}

int comandoDispersione(const char *const *w, int n)
{
    double durata = 0.0;
    long long n1 = 0;
    long long n2 = 0;
    if (n != 3)
        return rifiuta("servono DURATA, N1 e N2", "dispersione");
    if (!leggiTempo(w[0], durata))
        return rifiuta("DURATA deve essere un numero maggiore di 0", w[0]);
    if (!leggiIntero(w[1], 1, passiMassimi, n1))
        return rifiuta("N1 deve essere un intero da 1 a 100000000", w[1]);
    if (!leggiIntero(w[2], n1, passiMassimi, n2))
        return rifiuta("N2 deve essere un intero da N1 a 100000000", w[2]);
    // Three runs of about n2 steps for each n.
    if (static_cast<double>(n2 - n1 + 1) * static_cast<double>(n2) * 3.0 >
        static_cast<double>(passiMassimi))
        return rifiuta("troppi passi: (N2 - N1 + 1)·N2 deve essere al massimo 33000000", w[2]);
    dispersione(durata, n1, n2);
    return EXIT_SUCCESS;
}

int comandoTempo(const char *const * /*w*/, int n)
{
    if (n != 0)
        return rifiuta("non prende argomenti", "tempo");
    tempo();
    return EXIT_SUCCESS;
}

// somma, indietro and kahan: a precision and the last k; somma alone may go without it, to the
// term that leaves the sum as it was.
template <void (*inFloat)(long long), void (*inDouble)(long long)>
int comandoSomma(const char *const *w, int n, const char *comando, bool fermaDaSola)
{
    Precisione p = Precisione::Float;
    long long fino = 0;
    const bool daSola = fermaDaSola && n == 1;
    if (n != 2 && !daSola)
        return rifiuta("servono la precisione e FINO", comando);
    if (!leggiPrecisione(w[0], false, p))
        return rifiuta("precisione sconosciuta (float, double)", w[0]);
    if (!daSola && !leggiIntero(w[1], 2, terminiMassimi, fino))
        return rifiuta("FINO deve essere un intero da 2 a 2147483647", w[1]);
    if (p == Precisione::Float)
        inFloat(fino);
    else
        inDouble(fino);
    return EXIT_SUCCESS;
}

int comandoDeriva(const char *const *w, int n)
{
    long long n1 = 0;
    long long n2 = 0;
    if (n != 2)
        return rifiuta("servono N1 e N2", "deriva");
    if (!leggiIntero(w[0], 2, righeMassime, n1))
        return rifiuta("N1 deve essere un intero da 2 a 2000000", w[0]);
    if (!leggiIntero(w[1], n1, righeMassime, n2))
        return rifiuta("N2 deve essere un intero da N1 a 2000000", w[1]);
    deriva(n1, n2);
    return EXIT_SUCCESS;
}

struct Comando {
    const char *nome;
    int (*esegui)(const char *const *w, int n);
};

const Comando comandi[] = {
    {"traiettoria", comandoTraiettoria},
    {"fermo", comandoFermo},
    {"scarto", comandoScarto},
    {"convergenza",
     [](const char *const *w, int n) { return comandoStudio<convergenza>(w, n, "convergenza"); }},
    {"rimedio",
     [](const char *const *w, int n) { return comandoStudio<rimedio>(w, n, "rimedio"); }},
    {"dispersione", comandoDispersione},
    {"tempo", comandoTempo},
    {"somma", [](const char *const *w,
                 int n) { return comandoSomma<somma<float>, somma<double>>(w, n, "somma", true); }},
    {"indietro",
     [](const char *const *w, int n) {
         return comandoSomma<indietro<float>, indietro<double>>(w, n, "indietro", false);
     }},
    {"kahan",
     [](const char *const *w, int n) {
         return comandoSomma<kahan<float>, kahan<double>>(w, n, "kahan", false);
     }},
    {"deriva", comandoDeriva},
};

int main(int argc, char *argv[])
{
    if (argc < 2) {
        uso();
        return EXIT_FAILURE;
    }
    const Comando *trovato = nullptr;
    for (const Comando &c : comandi) {
        if (std::strcmp(argv[1], c.nome) == 0)
            trovato = &c;
    }
    if (trovato == nullptr)
        return rifiuta("comando sconosciuto", argv[1]);
    const int stato = trovato->esegui(argv + 2, argc - 2);
    if (stato != EXIT_SUCCESS)
        return stato;
    if (std::fclose(stdout) != 0) {
        std::fprintf(stderr, "studio: errore di scrittura sullo standard output: %s\n",
                     std::strerror(errno));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

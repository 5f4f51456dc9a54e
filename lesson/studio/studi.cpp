// The studies of drelvo's fall over many runs, each printing its table or its lines.
#include "studi.hpp"

#include "cifre.hpp"
#include "regole.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

static const char *senzaAttrito(Impostazioni imp)
{
    return imp.conAttrito ? "" : " senza attrito";
}

// The height's deviation, in mm, after the steps of dt that reach t: every step of the study lies
// below dtSicuro, where the verdict accepts every one.
static double quotaA(Aritmetica a, Impostazioni imp, double dt, double t)
{
    const long long passi = passiFino(t, dt);
    return corri(a, imp, dt, passi, passi).scarto.quota;
}

// The steps of the convergence study, from 0.02 s down to 1e-6 s, each dividing the largest.
constexpr double dtConvergenza[] = {dtConvergenzaMassimo,
                                    0.01,
                                    0.005,
                                    0.0025,
                                    0.002,
                                    0.001,
                                    5e-4,
                                    2e-4,
                                    1e-4,
                                    5e-5,
                                    2e-5,
                                    1e-5,
                                    5e-6,
                                    2e-6,
                                    1e-6};
static_assert(dtConvergenzaMassimo <= dtSicuro);

// The time the study compares at, durata to the nearest multiple of its largest step, so that
// every step reaches it exactly; printed first.
static double tempoComune(Impostazioni imp, double durata, const char *che)
{
    const double t =
        static_cast<double>(passiFino(durata, dtConvergenzaMassimo)) * dtConvergenzaMassimo;
    std::printf("# %s a t = %g s%s\n", che, t, senzaAttrito(imp));
    return t;
}

// The columns are dt, the steps, then height (mm) and velocity (mm/s) in float, then in double.
void convergenza(Impostazioni imp, double durata)
{
    const double t = tempoComune(imp, durata, "scarti dalla soluzione esatta");
    std::printf("# dt  passi  quota_float_mm  velocita_float_mm/s  quota_double_mm  "
                "velocita_double_mm/s\n");
    for (const double dt : dtConvergenza) {
        const long long passi = passiFino(t, dt);
        const Scarto f = corri(Aritmetica::Float, imp, dt, passi, passi).scarto;
        const Scarto d = corri(Aritmetica::Double, imp, dt, passi, passi).scarto;
        std::printf("%g  %lld  %.3e  %.3e  %.3e  %.3e\n", dt, passi, f.quota, f.velocita, d.quota,
                    d.velocita);
    }
}

void rimedio(Impostazioni imp, double durata)
{
    const double t = tempoComune(imp, durata, "scarti della quota dalla soluzione esatta");
    std::printf(
        "# dt  passi  quota_float_mm  quota_misto_mm  quota_compensato_mm  quota_double_mm\n");
    for (const double dt : dtConvergenza) {
        std::printf("%g  %lld  %.3e  %.3e  %.3e  %.3e\n", dt, passiFino(t, dt),
                    quotaA(Aritmetica::Float, imp, dt, t), quotaA(Aritmetica::Misto, imp, dt, t),
                    quotaA(Aritmetica::Compensato, imp, dt, t),
                    quotaA(Aritmetica::Double, imp, dt, t));
    }
}

// The deviation over dt^2, which the step-size error alone keeps constant as dt shrinks, while
// double's own rounding, left out by compensated sums, does not.
void costante(Impostazioni imp, double durata)
{
    const double t = tempoComune(imp, durata, "C = scarto della quota/dt², in mm/s²,");
    std::printf("# dt  passi  C_double  C_compensato-double\n");
    for (const double dt : dtConvergenza) {
        std::printf("%g  %lld  %.1f  %.1f\n", dt, passiFino(t, dt),
                    senzaMenoZero(quotaA(Aritmetica::Double, imp, dt, t) / (dt * dt), 1),
                    senzaMenoZero(quotaA(Aritmetica::CompensatoDouble, imp, dt, t) / (dt * dt), 1));
    }
}

// The spacing of the floats around x: 2^(e-23) in the binade [2^e, 2^(e+1)), and 2^-149 among the
// subnormals and at 0, where ilogb's exponent lies below the floats' (FP_ILOGB0 at 0).
static double spaziaturaIntorno(float x)
{
    return std::ldexp(1.0, std::max(std::ilogb(x), FLT_MIN_EXP - 1) - (FLT_MANT_DIG - 1));
}

// The random-walk estimate of the rounding in float after n steps of durata/n, in mm: every
// rounding of y off by a fraction of its spacing s drawn evenly from -1/2 to 1/2, whose standard
// deviation is s/sqrt(12), and every rounding of v as well; the variances add. A rounding of y
// moves the final height by itself, as nothing reads y. One of v, an error d, adds d*dt to the
// height at the next step and becomes d*(1 + J*dt) there, where J = da/dv = 2*k*vh/m < 0: the
// drag takes part of it back. The errors of v are carried forward as three figures: the variance
// of the velocity's error, the height's error's regression on it, and the height's variance that
// the regression leaves out. Each step adds to the first and the last terms that are never
// negative, whatever the sign of 1 + J*dt, and the height's variance at the end is the last plus
// the regression squared times the first: no sum cancels, as it would if each rounding's effect
// at the end were taken as a difference of sums over the steps before and after it, once the drag
// has damped the velocity's errors for some seconds.
static double passeggiata(Impostazioni imp, double durata, long long n, double &daQuota,
                          double &daVelocita)
{
    const auto dt = static_cast<float>(durata / static_cast<double>(n));
    const auto dtEsatto = static_cast<double>(dt);
    auto c = partenza<Caduta<float>>(imp);
    // J/vh = 2*k/m, which the midpoint velocity of each step turns into that step's J
    const double dueKSuM = 2.0 * static_cast<double>(c.attrito) / static_cast<double>(massa<float>);
    double varianzaQuota = 0.0;
    double varianzaErroreV = 0.0; // of the velocity's error, e
    double regressione = 0.0;     // the height's error h on e
    double residua = 0.0;         // the variance of h less what the regression explains
    for (long long i = 1; i <= n; ++i) {
        avanza(c, dt);
        const double s = spaziaturaIntorno(c.y);
        varianzaQuota += s * s / 12.0;
        // The step maps the errors (h, e) to (h + e*dt, e*(1 + J*dt)): the residual variance stays,
        // and h's covariance with e becomes (regressione + dt)*(1 + J*dt) times e's variance
        // before. This step's rounding of v, of variance w, then joins e, and what the regression
        // on the new e no longer explains of h joins the residual variance.
        const double fattore = 1.0 + (dueKSuM * static_cast<double>(c.vh) * dtEsatto);
        const double q = regressione + dtEsatto;
        const double sv = spaziaturaIntorno(c.v);
        const double w = sv * sv / 12.0;
        const double varianzaErroreVDopo = (fattore * fattore * varianzaErroreV) + w;
        residua += varianzaErroreV * q * q * w / varianzaErroreVDopo;
        regressione = fattore * varianzaErroreV * q / varianzaErroreVDopo;
        varianzaErroreV = varianzaErroreVDopo;
    }
    // The height's variance from the roundings of v, beside varianzaQuota, from those of y.
    const double varianzaQuotaDaV = residua + (regressione * regressione * varianzaErroreV);
    daQuota = 1000.0 * std::sqrt(varianzaQuota);
    daVelocita = 1000.0 * std::sqrt(varianzaQuotaDaV);
    return 1000.0 * std::sqrt(varianzaQuota + varianzaQuotaDaV);
}

// The deviation after `passi` steps, under the one verdict on the step, whose refusal names the
// run's arithmetic and quotes its step (`citazione`).
static Scarto scartoGiudicato(Aritmetica a, Impostazioni imp, double dt, long long passi,
                              const char *citazione)
{
    char dove[64];
    if (a == Aritmetica::Stocastico)
        std::snprintf(dove, sizeof dove, "a questo passo, in stocastico con il seme %lu,",
                      static_cast<unsigned long>(imp.seme));
    else
        std::snprintf(dove, sizeof dove, "a questo passo, in %s,", nome(a));
    giudicaPasso(a, imp, dt, dove, citazione);
    return corri(a, imp, dt, passi, passi).scarto;
}

// Two steps, printed with the fewest significant digits from 3 on that tell them apart.
static void stampaDueDt(double piccolo, double grande)
{
    char a[32];
    char b[32];
    for (int cifre = 3;; ++cifre) {
        std::snprintf(a, sizeof a, "%.*g", cifre, piccolo);
        std::snprintf(b, sizeof b, "%.*g", cifre, grande);
        if (piccolo == grande || std::strcmp(a, b) != 0 || cifre == 17)
            break;
    }
    std::printf("dt da %s a %s s", a, b);
}

// The random walk's step count, the middle of the spread's.
static long long passiDellaPasseggiata(long long n1, long long n2)
{
    return (n1 + n2) / 2;
}

// The arithmetics of the spread's runs, three for each n.
constexpr Aritmetica aritmeticheDellaDispersione[] = {Aritmetica::Double, Aritmetica::Float,
                                                      Aritmetica::Misto};

// Three runs of n steps for each n, in double, float and misto, with their verdicts, and the random
// walk's run, whose step costs twice a run's. One of n1 + n2 and n2 - n1 + 1 is even, so the sum of
// n from n1 to n2 is their product halved; a verdict takes a run only at the n whose step
// durata/n lies above dtSicuro, fewer than durataMassima/dtSicuro.
long long lavoroDellaDispersione(double durata, long long n1, long long n2)
{
    const long long conti = n2 - n1 + 1;
    long long lavoro = pesoCorsa + (2 * passiDellaPasseggiata(n1, n2));
    for (const Aritmetica a : aritmeticheDellaDispersione) {
        lavoro += (pesoCorsa * conti) + (pesoPasso(a) * ((n1 + n2) * conti / 2));
        for (long long n = n1; n <= n2 && durata / static_cast<double>(n) > dtSicuro; ++n)
            lavoro += lavoroDelVerdetto(a, durata / static_cast<double>(n));
    }
    return lavoro;
}

// The height at `durata` in float, and in float with height and velocity in double, less the
// height in double; their root mean square, their mean and their largest magnitude, in mm. The
// step-size error is the same in all three and cancels: what is left is rounding, that of drelvo's
// constants to float included.
void dispersione(Impostazioni imp, double durata, long long n1, long long n2)
{
    double somme[2][2] = {};
    double massimi[2] = {};
    long long doveMassimo[2] = {n1, n1};
    for (long long n = n1; n <= n2; ++n) {
        const double dt = durata / static_cast<double>(n);
        char citazione[96];
        std::snprintf(citazione, sizeof citazione, "DURATA/N = %g/%lld", durata, n);
        const double d = scartoGiudicato(Aritmetica::Double, imp, dt, n, citazione).quota;
        const double differenze[2] = {
            scartoGiudicato(Aritmetica::Float, imp, dt, n, citazione).quota - d,
            scartoGiudicato(Aritmetica::Misto, imp, dt, n, citazione).quota - d};
        for (int i = 0; i < 2; ++i) {
            somme[i][0] += differenze[i];
            somme[i][1] += differenze[i] * differenze[i];
            if (std::fabs(differenze[i]) > massimi[i]) {
                massimi[i] = std::fabs(differenze[i]);
                doveMassimo[i] = n;
            }
        }
    }
    const double conti = static_cast<double>(n2 - n1 + 1);
    std::printf("dt = %g/n, n da %lld a %lld (", durata, n1, n2);
    stampaDueDt(durata / static_cast<double>(n2), durata / static_cast<double>(n1));
    std::printf("), quota a t = %g s%s:\n", durata, senzaAttrito(imp));
    const char *nomi[2] = {"float - double", "misto - double"};
    for (int i = 0; i < 2; ++i)
        std::printf("%s: rms %.4f mm, media %+.4f mm, massimo %.4f mm (n = %lld)\n", nomi[i],
                    std::sqrt(somme[i][1] / conti), senzaMenoZero(somme[i][0] / conti, 4),
                    massimi[i], doveMassimo[i]);
    double daQuota = 0.0;
    double daVelocita = 0.0;
    const long long n = passiDellaPasseggiata(n1, n2);
    const double atteso = passeggiata(imp, durata, n, daQuota, daVelocita);
    std::printf("passeggiata casuale a n = %lld: rms atteso %.4f mm (quota %.4f, velocità %.4f)\n",
                n, atteso, daQuota, daVelocita);
}

// The double run takes the step as float holds it, which the float and the stochastic runs take:
// the three heights are compared after the same steps, at one time, n*dt.
static double dtDelFloat(double dt)
{
    return static_cast<double>(static_cast<float>(dt));
}

// The runs of casuale: double, float, and one for each seed, with their verdicts.
long long lavoroDelCasuale(double dt, long long passi, long long semi)
{
    return lavoroDi(Aritmetica::Double, dtDelFloat(dt), passi) +
           lavoroDi(Aritmetica::Float, dt, passi) +
           (semi * lavoroDi(Aritmetica::Stocastico, dt, passi));
}

// Stochastic rounding leaves no bias but the random walk of its draws: the mean over the seeds of
// stochastic less double near 0, their root mean square the walk's size. Each height is taken
// from its deviation from the closed form at the one time of the three runs, which cancels.
void casuale(Impostazioni imp, double dt, double durata, long long semi)
{
    const long long passi = passiFino(durata, dt);
    char citazione[32];
    std::snprintf(citazione, sizeof citazione, "%g", dt);
    // The double run's step is float's, whose verdict may differ from that of dt in double: the
    // refusal names the step it judged, in full, where the two differ.
    char citazioneDouble[64];
    if (dtDelFloat(dt) == dt)
        std::snprintf(citazioneDouble, sizeof citazioneDouble, "%g", dt);
    else
        std::snprintf(citazioneDouble, sizeof citazioneDouble, "%g, in float %.17g", dt,
                      dtDelFloat(dt));
    const Scarto inDouble =
        scartoGiudicato(Aritmetica::Double, imp, dtDelFloat(dt), passi, citazioneDouble);
    const double d = inDouble.quota;
    const double f = scartoGiudicato(Aritmetica::Float, imp, dt, passi, citazione).quota - d;
    double somma = 0.0;
    double quadrati = 0.0;
    double massimo = 0.0;
    const std::uint32_t primo = imp.seme;
    std::uint32_t doveMassimo = primo;
    for (long long i = 0; i < semi; ++i) {
        imp.seme = primo + static_cast<std::uint32_t>(i);
        const double differenza =
            scartoGiudicato(Aritmetica::Stocastico, imp, dt, passi, citazione).quota - d;
        somma += differenza;
        quadrati += differenza * differenza;
        if (std::fabs(differenza) > massimo || i == 0) {
            massimo = std::fabs(differenza);
            doveMassimo = imp.seme;
        }
    }
    std::printf("dt = %g, %lld %s fino a t = %g s%s, quota meno quella in double:\n", dt, passi,
                parolaPassi(passi), inDouble.t, senzaAttrito(imp));
    std::printf("float: %+.4f mm\n", senzaMenoZero(f, 4));
    std::printf("stocastico, semi da %lu a %lu: media %+.4f mm, rms %.4f mm, massimo %.4f mm "
                "(seme %lu)\n",
                static_cast<unsigned long>(primo), static_cast<unsigned long>(imp.seme),
                senzaMenoZero(somma / static_cast<double>(semi), 4),
                std::sqrt(quadrati / static_cast<double>(semi)), massimo,
                static_cast<unsigned long>(doveMassimo));
}

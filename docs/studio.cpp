// studio: drelvo's scheme in float and in double at any step against the closed form, and
// tallix's plain loop in float or double to where the sum stops moving; the figures of the lesson.
#include <bit>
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

// The state of the fall: time, height, velocity, and the acceleration carried between steps.
template <typename R> struct Caduta {
    R t = 0;
    R y = quota0<R>;
    R v = 0;
    R a = ((v * v) * k<R> + (-m<R>)*g<R>) / m<R>; // with v = 0, exactly -g
};

// One step of drelvo, its six assignments in its order. The half steps are taken in double, as
// drelvo takes them; in double precision those casts change nothing.
template <typename R> void passo(Caduta<R> &c, R dt)
{
    R vh = static_cast<R>(static_cast<double>(c.v) + (static_cast<double>(c.a * dt) / 2.0));
    c.a = ((vh * vh) * k<R> + (-m<R>)*g<R>) / m<R>;
    vh = static_cast<R>(static_cast<double>(c.v) + (static_cast<double>(c.a * dt) / 2.0));
    c.v = (c.a * dt) + c.v;
    c.y = (vh * dt) + c.y;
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

template <typename R> void stampaRiga(const Caduta<R> &c)
{
    std::printf(" %f  %f  %f\n", static_cast<double>(c.t), static_cast<double>(c.y),
                static_cast<double>(c.v));
}

// drelvo's table at the step dt, as the precision holds it: the start and every step until the
// body is on the ground.
template <typename R> void traiettoria(double dtDecimale)
{
    const R dt = static_cast<R>(dtDecimale);
    Caduta<R> c;
    stampaRiga(c);
    while (c.y > 0) {
        passo(c, dt);
        stampaRiga(c);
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

template <typename R> Scarto scarto(double dtDecimale, double durata)
{
    const R dt = static_cast<R>(dtDecimale);
    const long long passi = std::llround(durata / dtDecimale);
    Caduta<R> c;
    for (long long i = 0; i < passi; ++i)
        passo(c, dt);
    const double t = static_cast<double>(passi) * static_cast<double>(dt);
    return {passi, 1000.0 * (static_cast<double>(c.y) - quotaEsatta(t)),
            1000.0 * (static_cast<double>(c.v) - velocitaEsatta(t))};
}

// The deviation at `durata` for steps from 0.02 s down to 1e-6 s, each dividing 1.92 s, in float
// and in double: the columns are dt, the steps, then height (mm) and velocity (mm/s) in float,
// then in double.
void convergenza(double durata)
{
    const double passi[] = {0.02, 0.01, 0.005, 0.0025, 0.002, 0.001, 5e-4, 2e-4,
                            1e-4, 5e-5, 2e-5,  1e-5,   5e-6,  2e-6,  1e-6};
    std::printf("# dt  passi  quota_float_mm  velocita_float_mm/s  quota_double_mm  "
                "velocita_double_mm/s\n");
    for (const double dt : passi) {
        const Scarto f = scarto<float>(dt, durata);
        const Scarto d = scarto<double>(dt, durata);
        std::printf("%g  %lld  %.3e  %.3e  %.3e  %.3e\n", dt, f.passi, f.quota, f.velocita, d.quota,
                    d.velocita);
    }
}

// tallix's plain loop from k = 2 in the precision R, term by term, to the first term that leaves
// the sum as it was; `fino` > 0 stops it after that k instead. Prints where it stopped, the sum,
// the exact -(1 - 1/N) and their difference, also in units u of the sum's binade [0.5, 1): half
// the precision's epsilon, 2^-24 for float and 2^-53 for double.
template <typename R> void somma(long long fino)
{
    const char *nome = std::is_same_v<R, float> ? "float" : "double";
    const double u = static_cast<double>(std::numeric_limits<R>::epsilon()) / 2.0;
    R s = 0;
    long long j = 2;
    for (;; ++j) {
        const R termine = static_cast<R>(1) / static_cast<R>((1 - j) * j);
        const R nuova = s + termine;
        if (fino > 0 ? j > fino : nuova == s)
            break;
        s = nuova;
    }
    const long long ultimo = j - 1;
    const double esatta = -(1.0 - (1.0 / static_cast<double>(ultimo)));
    const double differenza = static_cast<double>(s) - esatta;
    if (fino == 0)
        std::printf("%s: il termine di k = %lld lascia la somma com'era\n", nome, j);
    std::printf("somma da 2 a %lld: %.14f\n", ultimo, static_cast<double>(s));
    std::printf("esatta, -(1 - 1/%lld): %.14f\n", ultimo, esatta);
    std::printf("differenza: %.3e = %.0f u\n", differenza, differenza / u);
}

int uso()
{
    std::fputs("uso: studio traiettoria float|double DT\n"
               "     studio scarto float|double DT DURATA\n"
               "     studio convergenza DURATA\n"
               "     studio somma float|double [FINO]\n",
               stderr);
    return EXIT_FAILURE;
}

int main(int argc, char *argv[])
{
    if (argc < 3)
        return uso();
    const char *comando = argv[1];
    const bool inFloat = std::strcmp(argv[2], "float") == 0;
    const bool inDouble = std::strcmp(argv[2], "double") == 0;
    const bool precisione = inFloat || inDouble;
    if (std::strcmp(comando, "traiettoria") == 0 && precisione && argc == 4) {
        const double dt = std::atof(argv[3]);
        if (inFloat)
            traiettoria<float>(dt);
        else
            traiettoria<double>(dt);
    } else if (std::strcmp(comando, "scarto") == 0 && precisione && argc == 5) {
        const double dt = std::atof(argv[3]);
        const Scarto s = inFloat ? scarto<float>(dt, std::atof(argv[4]))
                                 : scarto<double>(dt, std::atof(argv[4]));
        std::printf("%s, dt = %g, %lld passi: quota %.6f mm, velocità %.6f mm/s\n", argv[2], dt,
                    s.passi, s.quota, s.velocita);
    } else if (std::strcmp(comando, "convergenza") == 0 && argc == 3) {
        convergenza(std::atof(argv[2]));
    } else if (std::strcmp(comando, "somma") == 0 && precisione && argc <= 4) {
        const long long fino = argc == 4 ? std::atoll(argv[3]) : 0;
        if (inFloat)
            somma<float>(fino);
        else
            somma<double>(fino);
    } else {
        return uso();
    }
    return std::fclose(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

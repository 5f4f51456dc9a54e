// drelvo: a body dropped from 10 m against quadratic air drag; its trajectory, step by step.
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The constants are the floats nearest to their decimal values.
constexpr float m = 0.1f;       // mass, kg
constexpr float g = 9.8f;       // gravitational acceleration, m/s²
constexpr float quota0 = 10.0f; // initial height, m
constexpr float k = 0.02f;      // drag coefficient, kg/m
constexpr float dt = 0.01f;     // time step, s
static_assert(std::bit_cast<std::uint32_t>(m) == 0x3DCCCCCD);
static_assert(std::bit_cast<std::uint32_t>(g) == 0x411CCCCD);
static_assert(std::bit_cast<std::uint32_t>(quota0) == 0x41200000);
static_assert(std::bit_cast<std::uint32_t>(k) == 0x3CA3D70A);
static_assert(std::bit_cast<std::uint32_t>(dt) == 0x3C23D70A);

constexpr const char *riga = " %f  %f  %f\n";

// Writes "drelvo: " and the message to standard error, with the system's reason when errno has one.
static void segnala(const char *messaggio)
{
    if (errno != 0)
        std::fprintf(stderr, "drelvo: %s: %s\n", messaggio, std::strerror(errno));
    else
        std::fprintf(stderr, "drelvo: %s\n", messaggio);
}

int main()
{
    int stato = EXIT_SUCCESS;
    float t = 0.0f;
    float y = quota0;
    float v = 0.0f;

    // Without the file the table still goes to standard output; the run then ends in failure.
    std::FILE *file = std::fopen("drelvo.txt", "w");
    if (file == nullptr) {
        segnala("impossibile creare drelvo.txt");
        stato = EXIT_FAILURE;
    }

    // m*g/k in single precision lies a little above 49; only the square root is taken in double.
    std::printf("velocità limite: %f m/s\n\n", std::sqrt(static_cast<double>(m * g / k)));

    std::printf(riga, static_cast<double>(t), static_cast<double>(y), static_cast<double>(v));
    if (file != nullptr)
        std::fprintf(file, riga, static_cast<double>(t), static_cast<double>(y),
                     static_cast<double>(v));

    // With v = 0 this is exactly -g.
    float a = ((v * v) * k + (-m) * g) / m;

    // A NaN height ends the loop as well.
    while (y > 0.0f) {
        // Midpoint velocity with the previous acceleration: the half step is taken in double.
        float vh = static_cast<float>(static_cast<double>(v) + static_cast<double>(a * dt) / 2.0);
        // Gravity and drag at that estimate; the drag k*vh² always pushes upward.
        a = ((vh * vh) * k + (-m) * g) / m;
        // The midpoint velocity again, with the new acceleration.
        vh = static_cast<float>(static_cast<double>(v) + static_cast<double>(a * dt) / 2.0);
        v = a * dt + v;
        y = vh * dt + y;
        // A running single-precision sum: from the 84th step it lags a unit in the sixth decimal.
        t = t + dt;

        std::printf(riga, static_cast<double>(t), static_cast<double>(y), static_cast<double>(v));
        if (file != nullptr)
            std::fprintf(file, riga, static_cast<double>(t), static_cast<double>(y),
                         static_cast<double>(v));
    }

    if (file != nullptr) {
        const bool fallitaPrima = std::ferror(file) != 0;
        errno = 0;
        if (std::fclose(file) != 0 || fallitaPrima) {
            segnala("errore di scrittura su drelvo.txt");
            stato = EXIT_FAILURE;
        }
    }

    // A full disk or a closed pipe on standard output is an error, not a silent loss.
    const bool fallitaPrima = std::ferror(stdout) != 0;
    errno = 0;
    if (std::fflush(stdout) != 0 || fallitaPrima) {
        segnala("errore di scrittura sullo standard output");
        stato = EXIT_FAILURE;
    }
    return stato;
}

// tallix: prints the partial sum of 1/((1-k)*k) for k from k1 to k2, given on the command line.
#include "sommatoria.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Flushes standard output and reports a write that failed at any time, so that a full disk or a
// closed pipe is an error and not a silent loss. Returns the exit status.
static int chiudiStdout()
{
    const bool fallitaPrima = std::ferror(stdout) != 0;
    errno = 0;
    const bool fallitaOra = std::fflush(stdout) != 0;
    if (!fallitaPrima && !fallitaOra)
        return EXIT_SUCCESS;
    if (fallitaOra && errno != 0)
        std::fprintf(stderr, "tallix: errore di scrittura sullo standard output: %s\n",
                     std::strerror(errno));
    else
        std::fputs("tallix: errore di scrittura sullo standard output\n", stderr);
    return EXIT_FAILURE;
}

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::puts("Devi dare k1 e k2");
        return chiudiStdout();
    }

    // Read as atoi reads (white space, a sign, digits up to the first other character, 0 without
    // digits), but strtol saturates at the limits of long, so every string has a known value.
    const long limite1 = std::strtol(argv[1], nullptr, 10);
    const long limite2 = std::strtol(argv[2], nullptr, 10);
    if (limite1 > INT_MAX || limite2 > INT_MAX) {
        std::puts("k1 e k2 devono essere al massimo 2147483647");
        return chiudiStdout();
    }
    // A bound below the smallest int is still a bound of 1 or less, and is refused as one.
    const int k1 = static_cast<int>(std::max(limite1, long{INT_MIN}));
    const int k2 = static_cast<int>(std::max(limite2, long{INT_MIN}));

    // The bounds in this line are fixed text, whatever k1 and k2 are.
    std::printf("sommatoria da 2 a 10  %f\n", static_cast<double>(sommatoria(k1, k2)));
    return chiudiStdout();
}

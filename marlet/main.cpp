// marlet: prints a 10 x 10 matrix, exchanges rows 3 and 7, then columns 2 and 8, printing each
// stage.
#include "matrice.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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
        std::fprintf(stderr, "marlet: errore di scrittura sullo standard output: %s\n",
                     std::strerror(errno));
    else
        std::fputs("marlet: errore di scrittura sullo standard output\n", stderr);
    return EXIT_FAILURE;
}

int main()
{
    const int n = 10;
    const int m = 10;
    std::vector<float> matrice(static_cast<std::size_t>(n) * static_cast<std::size_t>(m));

    // Element (i, j) at i*m + j, widened before the product like every index into the block.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            const std::size_t posizione =
                static_cast<std::size_t>(i) * static_cast<std::size_t>(m) +
                static_cast<std::size_t>(j);
            matrice[posizione] = static_cast<float>((i + 1) * (j + 1));
        }
    }

    stampaMatriceF(n, m, matrice);
    std::puts(" ");
    swapRighe(n, m, matrice, 3, 7);
    stampaMatriceF(n, m, matrice);
    std::puts(" ");
    swapColonne(n, m, matrice, 2, 8);
    stampaMatriceF(n, m, matrice);

    return chiudiStdout();
}

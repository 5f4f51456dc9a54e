// marlet: prints a 10 x 10 matrix, exchanges rows 3 and 7, then columns 2 and 8, printing each
// stage.
#include "matrice.hpp"

#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Standard output's buffer. The whole output (1,534 bytes) fits in it, so whatever buffering
// standard output had (a terminal's is by line, `stdbuf -o0` takes it away) the one write is the
// flush at the end, and the errno of that flush is the reason of any failure. Static, as the
// buffer must outlive main for the C library's own flush at exit.
static char bufferUscita[4096];

// Writes the buffered output, closes standard output and reports a failure with its reason: a
// full disk, a file-size limit, a closed descriptor, a reader that left while SIGPIPE was ignored
// (with SIGPIPE at its default the signal ends the program first, silently), or a failure that
// the file system reports only at close (NFS, a disk quota). One message: after a failed write the
// close has nothing to add. Returns the exit status.
static int chiudiStdout()
{
    bool fallita = false;
    int motivo = 0;
    if (std::fflush(stdout) != 0) {
        fallita = true;
        motivo = errno;
    } else if (std::ferror(stdout) != 0) {
        fallita = true; // an earlier write failed, and its reason is gone
    }
    if (std::fclose(stdout) != 0 && !fallita) {
        fallita = true;
        motivo = errno;
    }
    if (!fallita)
        return EXIT_SUCCESS;
    // The reason in the user's language where the system has it (LC_MESSAGES), in the user's
    // character set (LC_CTYPE); LC_NUMERIC stays "C". Set only here, once the output is written:
    // loading a locale costs about 0.08 ms, a sixth of a run, which a run that succeeds never pays.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    if (motivo != 0)
        std::fprintf(stderr, "marlet: errore di scrittura sullo standard output: %s\n",
                     std::strerror(motivo));
    else
        std::fputs("marlet: errore di scrittura sullo standard output\n", stderr);
    return EXIT_FAILURE;
}

// A file-size limit fails the write with EFBIG, reported as a full disk is, instead of ending the
// program silently; and the output waits in its buffer for the final flush.
static void preparaUscita()
{
    std::signal(SIGXFSZ, SIG_IGN);
    std::setvbuf(stdout, bufferUscita, _IOFBF, sizeof bufferUscita);
}

int main()
{
    preparaUscita();
    constexpr int n = 10;
    constexpr int m = 10;
    // In main's own automatic storage, which lives as long as main.
    std::array<float, static_cast<std::size_t>(n) * m> matrice{};

    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j)
            matrice[posizione(i, j, m)] = static_cast<float>((i + 1) * (j + 1));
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

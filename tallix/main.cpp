// tallix: prints the partial sum of 1/((1-k)*k) for k from k1 to k2, given on the command line.
#include "sommatoria.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Standard output's buffer. The whole output (at most 67 bytes) fits in it, so whatever buffering
// standard output had (a terminal's is by line, `stdbuf -o0` takes it away) the one write is the
// flush at the end, and the errno of that flush is the reason of any failure. Static, as the
// buffer must outlive main for the C library's own flush at exit.
static char bufferUscita[256];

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
    // loading a locale costs about 0.1 ms, a fifth of a run, which a run that succeeds never pays.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    if (motivo != 0)
        std::fprintf(stderr, "tallix: errore di scrittura sullo standard output: %s\n",
                     std::strerror(motivo));
    else
        std::fputs("tallix: errore di scrittura sullo standard output\n", stderr);
    return EXIT_FAILURE;
}

// A file-size limit fails the write with EFBIG, reported as a full disk is, instead of ending the
// program silently; and the output waits in its buffer for the final flush.
static void preparaUscita()
{
    std::signal(SIGXFSZ, SIG_IGN);
    std::setvbuf(stdout, bufferUscita, _IOFBF, sizeof bufferUscita);
}

int main(int argc, char *argv[])
{
    preparaUscita();
    if (argc < 3) {
        std::puts("Devi dare k1 e k2");
        return chiudiStdout();
    }

    // Read as atoi reads (white space, a sign, digits up to the first other character, 0 without
    // digits), but strtoll saturates at the limits of long long, so every string has a known
    // value. long long, not long: long is as narrow as int on 32-bit targets, where a bound above
    // the largest int would saturate to it and pass for it.
    const long long limite1 = std::strtoll(argv[1], nullptr, 10);
    const long long limite2 = std::strtoll(argv[2], nullptr, 10);
    if (limite1 > INT_MAX || limite2 > INT_MAX) {
        std::puts("k1 e k2 devono essere al massimo 2147483647");
        return chiudiStdout();
    }
    // A bound below the smallest int is still a bound of 1 or less, and is refused as one.
    const int k1 = static_cast<int>(std::max(limite1, static_cast<long long>(INT_MIN)));
    const int k2 = static_cast<int>(std::max(limite2, static_cast<long long>(INT_MIN)));

    // The bounds in this line are fixed text, whatever k1 and k2 are.
    std::printf("sommatoria da 2 a 10  %f\n", static_cast<double>(sommatoria(k1, k2)));
    return chiudiStdout();
}

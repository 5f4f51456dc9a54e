// The checks' standard output: buffered whole, flushed and closed at the end, a failure told.
#pragma once

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Standard output's buffer. Every check's output (under 1 KiB) fits in it, so whatever buffering
// standard output had (a terminal's is by line, `stdbuf -o0` takes it away) the one write is the
// flush at the end, and the errno of that flush is the reason of any failure. Static storage, as
// the buffer must outlive main for the C library's own flush at exit.
inline char bufferUscita[BUFSIZ];

// A file-size limit fails the write with EFBIG, reported as a full disk is, instead of ending the
// program silently; and the output waits in its buffer for the final flush.
inline void preparaUscita()
{
    std::signal(SIGXFSZ, SIG_IGN);
    std::setvbuf(stdout, bufferUscita, _IOFBF, sizeof bufferUscita);
}

// Writes the buffered output, closes standard output and tells a failure with its reason: a full
// disk, a file-size limit, a closed descriptor, a reader that left while SIGPIPE was ignored, or a
// failure that the file system reports only at close (NFS, a disk quota). One message: after a
// failed write the close has nothing to add. Returns the exit status.
inline int chiudiStdout(const char *programma)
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
    // The reason in the user's language (LC_MESSAGES) and character set (LC_CTYPE), set only now:
    // the figures are printed before, in the "C" locale, whatever the user's.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    if (motivo != 0)
        std::fprintf(stderr, "%s: errore di scrittura sullo standard output: %s\n", programma,
                     std::strerror(motivo));
    else
        std::fprintf(stderr, "%s: errore di scrittura sullo standard output\n", programma);
    return EXIT_FAILURE;
}

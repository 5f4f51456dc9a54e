// drelvo: a body dropped from 10 m against quadratic air drag; its trajectory, step by step.
#include <bit>
#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Every float operation must be rounded to float on its own. Where float arithmetic is evaluated
// in a wider precision (the x87's 80-bit registers: 32-bit x86 without SSE, or -mfpmath=387), the
// printed figures would be other ones: such a build is refused.
#if FLT_EVAL_METHOD != 0
#error "float arithmetic evaluated wider than float prints other figures: use -mfpmath=sse"
#endif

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

// Writes "drelvo: " and the message to standard error, with the reason when one is known, in the
// user's language where the system has it (LC_MESSAGES) and in the user's character set
// (LC_CTYPE). LC_NUMERIC stays "C", so that the rows written after keep their decimal point. Set
// only here: loading a locale costs about 0.06 ms, which a run that succeeds never pays.
static void segnala(const char *messaggio, int motivo)
{
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    if (motivo != 0)
        std::fprintf(stderr, "drelvo: %s: %s\n", messaggio, std::strerror(motivo));
    else
        std::fprintf(stderr, "drelvo: %s\n", messaggio);
}

// Closes `fd` and returns nullptr with errno as the failure that came before left it.
static std::FILE *rinuncia(int fd)
{
    const int motivo = errno;
    close(fd);
    errno = motivo;
    return nullptr;
}

// Opens drelvo.txt for the table, created or emptied, on a descriptor above 2. Returns nullptr
// with errno set when it cannot, and nullptr with `stessoDiStdout` set when standard output is
// that very file (`drelvo > drelvo.txt`): the table then goes there once, through standard output,
// and not through two streams that would overwrite each other.
static std::FILE *apriFile(bool &stessoDiStdout)
{
    // Not emptied yet: an older file stays as it was until it is known to be usable.
    int fd = open("drelvo.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    // Were descriptor 0, 1 or 2 closed at start, the file would take it, and whatever went to
    // standard output would land in it as well.
    if (fd <= STDERR_FILENO) {
        const int alto = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        if (alto < 0) {
            // Linux answers EINVAL when the limit of open files allows no descriptor above 2.
            if (errno == EINVAL)
                errno = EMFILE;
            return rinuncia(fd);
        }
        close(fd);
        fd = alto;
    }
    struct stat infoFile = {};
    struct stat infoStdout = {};
    if (fstat(fd, &infoFile) != 0)
        return rinuncia(fd);
    stessoDiStdout = fstat(STDOUT_FILENO, &infoStdout) == 0 &&
                     infoFile.st_dev == infoStdout.st_dev && infoFile.st_ino == infoStdout.st_ino;
    if (stessoDiStdout) {
        close(fd);
        return nullptr;
    }
    std::FILE *file = fdopen(fd, "w");
    if (file == nullptr)
        return rinuncia(fd);
    // Emptied as mode "w" would empty it, last, once nothing else can fail; a FIFO or a device has
    // nothing to empty. A failed ftruncate changes nothing.
    if (S_ISREG(infoFile.st_mode) && ftruncate(fd, 0) != 0) {
        const int motivo = errno;
        std::fclose(file);
        errno = motivo;
        return nullptr;
    }
    return file;
}

// Writes one row to an output, unless it is missing or an earlier write to it failed. The reason
// of the write that fails is kept in `motivo`: errno is overwritten by whatever comes later.
static void scriviRiga(std::FILE *uscita, int &motivo, float t, float y, float v)
{
    if (uscita == nullptr || std::ferror(uscita) != 0)
        return;
    if (std::fprintf(uscita, riga, static_cast<double>(t), static_cast<double>(y),
                     static_cast<double>(v)) < 0)
        motivo = errno;
}

// Writes what an output still holds and closes it. Returns whether it holds all that was written
// to it; if not, `motivo` is the reason of its first failure: a write that failed earlier (which
// `motivo` holds already), or else the last flush, or else the close, which some file systems
// (NFS, a disk quota) fail for a write they took earlier. After a failed write or flush the close
// has nothing to add.
static bool chiudi(std::FILE *uscita, int &motivo)
{
    bool fallito = std::ferror(uscita) != 0;
    if (!fallito && std::fflush(uscita) != 0) {
        fallito = true;
        motivo = errno;
    }
    if (std::fclose(uscita) != 0 && !fallito) {
        fallito = true;
        motivo = errno;
    }
    return !fallito;
}

int main()
{
    // A reader of standard output that leaves early is no error: its write fails with EPIPE
    // instead of ending the run, and the file still receives the whole table.
    std::signal(SIGPIPE, SIG_IGN);
    // A file-size limit likewise fails the write with EFBIG, reported as a full disk is, instead
    // of ending the run with neither output whole.
    std::signal(SIGXFSZ, SIG_IGN);

    int stato = EXIT_SUCCESS;
    int motivoOut = 0;
    int motivoFile = 0;
    float t = 0.0f;
    float y = quota0;
    float v = 0.0f;

    // Without the file the table still goes to standard output; the run then ends in failure.
    bool stessoDiStdout = false;
    std::FILE *file = apriFile(stessoDiStdout);
    if (file == nullptr && !stessoDiStdout) {
        segnala("impossibile creare drelvo.txt", errno);
        stato = EXIT_FAILURE;
    }

    // m*g/k in single precision lies a little above 49; only the square root is taken in double.
    if (std::printf("velocità limite: %f m/s\n\n", std::sqrt(static_cast<double>(m * g / k))) < 0)
        motivoOut = errno;

    scriviRiga(stdout, motivoOut, t, y, v);
    scriviRiga(file, motivoFile, t, y, v);

    // With v = 0 this is exactly -g.
    float a = ((v * v) * k + (-m) * g) / m;

    // A NaN height ends the loop as well.
    while (y > 0.0f) {
        // Midpoint velocity with the previous acceleration: the half step is taken in double.
        float vh = static_cast<float>(static_cast<double>(v) + (static_cast<double>(a * dt) / 2.0));
        // Gravity and drag at that estimate; the drag k*vh² always pushes upward.
        a = ((vh * vh) * k + (-m) * g) / m;
        // The midpoint velocity again, with the new acceleration.
        vh = static_cast<float>(static_cast<double>(v) + (static_cast<double>(a * dt) / 2.0));
        v = (a * dt) + v;
        y = (vh * dt) + y;
        // A running single-precision sum: from the 84th step it lags a unit in the sixth decimal.
        t = t + dt;

        scriviRiga(stdout, motivoOut, t, y, v);
        scriviRiga(file, motivoFile, t, y, v);
    }

    if (file != nullptr && !chiudi(file, motivoFile)) {
        segnala("errore di scrittura su drelvo.txt", motivoFile);
        stato = EXIT_FAILURE;
    }
    // A full disk or a closed descriptor is an error, not a silent loss; a reader that left is not.
    if (!chiudi(stdout, motivoOut) && motivoOut != EPIPE) {
        segnala("errore di scrittura sullo standard output", motivoOut);
        stato = EXIT_FAILURE;
    }
    return stato;
}

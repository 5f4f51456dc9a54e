// A student's marlet, drelvo or tallix diagnosed from its output: the known choices that print it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A choice that a student's program can make: its id in the answer, whether it changes only how
// the figures are written (a format choice, which goes with any other), what the program does, in
// one sentence, and the lesson's section that explains its effect, in each edition.
struct Scelta {
    const char *id;
    bool formato;
    const char *cosaFa;
    const char *sezione;
    const char *sezioneIt;
    const char *sempreUguale; // why it prints the reference's bytes for every input, or nullptr
};

// One combination of choices tried: their places in the program's table, numeric ones first; the
// form it took where a choice has several (which multiply-adds are fused, which width), "" where
// not; and its text, as far as it was made: a text that already differs from the output is not
// made further.
struct Prova {
    std::vector<int> scelte;
    std::string forma;
    std::string testo;
    std::size_t verificati = 0; // the bytes of the text already found to be the output's
};

// The output to diagnose as read: its bytes, at most as many as the longest text a choice prints
// and one more, so that a longer output is seen to be longer.
struct Uscita {
    std::string nome; // as the command line gave it, "-" for standard input
    std::string testo;
    bool intestazione; // one of several files: its answer is headed by its name
    bool oltre;        // the file goes on past the bytes read: it is longer than any text
};

// Whether the output still agrees with a combination's text as far as it is made: every byte of
// the text is the output's, or the output ends within it. Only the bytes added since the last
// call are compared, so that a text made in many pieces costs its length, not its square.
bool concorda(std::string_view uscita, Prova &p);

// The fields of a line, split at blanks, its "\r" dropped.
std::vector<std::string_view> campi(std::string_view riga);

// The answer for one output: its first line, then where it differs from the reference's text and
// what each choice named does. `prove` are the combinations tried, the reference first (no
// choice); `nomeCampo` names the field `campo` (from 0) of a line of the reference, or gives
// nullptr; `altro` is what the program adds at the end (tallix's run that tells the choices left
// apart), given the combinations named.
struct Programma {
    std::span<const Scelta> scelte;
    const char *(*nomeCampo)(std::string_view riga, std::size_t campo);
    bool ulp; // its figures are floats whose last place a distance in ulp tells, not whole numbers
};
void rispondi(const Programma &p, const Uscita &u, const std::vector<Prova> &prove,
              const std::string &altro);

// The combinations that the output leaves to tell apart: where it is the reference's, the
// reference and the least of the others that print the same; else its explanations.
std::vector<std::size_t> daSeparare(const Uscita &u, const std::vector<Prova> &prove);

// A combination's ids as the answer names it: numeric ones first, then the format ones, joined by
// "+"; "riferimento" for none.
std::string nomeDi(const Programma &p, const Prova &prova);

// The text of a line for a message: quoted, cut at 60 bytes, "\r" and other controls shown.
std::string citata(std::string_view riga);

// Refuses the output named, at its line `riga` (0: the whole file): the reason on standard error,
// prefixed with the file's name. Returns false, for the caller to give up on that file.
bool rifiuta(const Uscita &u, long long riga, const char *formato, ...)
    __attribute__((format(printf, 3, 4)));

// The diagnoses of the three programs, each refusing what is not an output of its own. Each reads
// nothing but `u`, and returns false where it refused it.
bool diagnosiDrelvo(const Uscita &u);
bool diagnosiMarlet(const Uscita &u);
bool diagnosiTallix(const Uscita &u);

// The command: the program's word and the files (none: standard input). Returns the exit status.
int diagnosi(const char *programma, std::span<const char *const> file);

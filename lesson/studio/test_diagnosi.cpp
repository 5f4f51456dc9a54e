// studio diagnosi on the outputs of students' own programs: each run as its student runs it, and
// the answer's first line held to the choice the student made.
#include "fixtures.hpp"
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// Runs of tallix whose sums tell every choice apart: past k = 46341 the 32-bit product has wrapped;
// 5 5 is one term, whose sum %g prints short; at 2 42 the Kahan sum rounds the other way from the
// double one, at 1658 10000 the backward one, at 2 514 partial fractions summed backward or
// compensated; 5 78, 26 393 and 11 183 tell the literal 1.0, the two divisions and the product of
// two reciprocals from the reference; at 90 100 the backward sum differs from the double one in
// the sixth significant digit.
const std::vector<std::string> separating = {"2 10000", "2 100000",   "46000 47000", "5 5",
                                             "2 42",    "1658 10000", "5 78",        "26 393",
                                             "11 183",  "2 514",      "90 100"};

// One student's program and what its output is diagnosed as.
struct Student {
    const char *program;             // its executable in STUDENTI_DIR
    const char *word;                // the program it was written as: drelvo, tallix or marlet
    const char *expected;            // the answer's first line
    const char *aside = "";          // told in the row's name, after the program's
    std::vector<std::string> runs{}; // tallix: the bounds of each run of its transcript
    std::string locale = "C.UTF-8";
    int cutAt =
        0; // where not 0, the output cut in the middle of this line, as a killed run leaves it
    bool drelvoTxt = false; // its drelvo.txt diagnosed, not its standard output
    bool fused = false;     // built to fuse multiply-adds, where this machine fuses them
    friend void PrintTo(const Student &s, std::ostream *os)
    {
        *os << s.program << (s.drelvoTxt ? " drelvo.txt" : "") << ' ' << s.aside;
    }
};

// The row's name: the program, what of it is diagnosed, and how it is cut.
std::string rowName(const testing::TestParamInfo<Student> &row)
{
    const Student &s = row.param;
    std::string name = s.program;
    if (s.drelvoTxt)
        name += "_drelvo_txt";
    if (s.cutAt != 0)
        name += "_cut_at_" + std::to_string(s.cutAt);
    if (*s.aside != '\0')
        name += std::string("_") + s.aside;
    return name;
}

// The student's output as the teacher receives it: for tallix, the transcript of its runs as a
// terminal shows them.
std::string outputOf(const Student &s, const std::filesystem::path &folder)
{
    const std::string program = std::string(STUDENTI_DIR) + "/" + s.program;
    const RunOptions options{.workdir = folder, .locale = s.locale};
    if (s.runs.empty()) {
        const RunResult r = runProgram(program, {}, options);
        EXPECT_EQ(r.status, 0) << r.err;
        return s.drelvoTxt ? readFile(folder / "drelvo.txt") : r.out;
    }
    std::string transcript;
    for (const std::string &bounds : s.runs) {
        const std::size_t blank = bounds.find(' ');
        const RunResult r =
            runProgram(program, {bounds.substr(0, blank), bounds.substr(blank + 1)}, options);
        EXPECT_EQ(r.status, 0) << r.err;
        transcript += "$ ./tallix " + bounds + "\n" + r.out;
    }
    return transcript;
}

// The text up to the middle of its line `line` (from 1).
std::string cutInTheMiddleOf(const std::string &text, int line)
{
    std::size_t start = 0;
    for (int i = 1; i < line; ++i)
        start = text.find('\n', start) + 1;
    const std::size_t length = text.find('\n', start) - start;
    EXPECT_GT(length, 1U) << "line " << line << " has no middle";
    return text.substr(0, start + (length / 2));
}

class StudentsOutput : public InAFolder, public testing::WithParamInterface<Student>
{
};

TEST_P(StudentsOutput, FirstLineNamesTheChoicesThatReproduceIt)
{
    const Student &s = GetParam();
#ifdef FUSED_UNAVAILABLE
    if (s.fused)
        GTEST_SKIP() << FUSED_UNAVAILABLE;
#endif
    SKIP_UNLESS_LOCALE_CAN_BE_MADE(s.locale);
    std::string output = outputOf(s, folder);
    if (s.cutAt != 0)
        output = cutInTheMiddleOf(output, s.cutAt);
    const std::filesystem::path submitted = folder / "consegna.txt";
    writeFile(submitted, output);
    const RunResult r = runProgram(STUDIO_PATH, {"diagnosi", s.word, submitted.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), s.expected) << r.out;
}

const Student students[] = {
    // drelvo: the reference, each choice alone, pairs, the formats, and what no choice explains.
    {.program = "drelvo_corretto", .word = "drelvo", .expected = "uguale"},
    {.program = "drelvo_corretto", .word = "drelvo", .expected = "uguale", .drelvoTxt = true},
    {.program = "drelvo_double", .word = "drelvo", .expected = "riprodotto da: double"},
    {.program = "drelvo_misto", .word = "drelvo", .expected = "riprodotto da: misto"},
    {.program = "drelvo_misto",
     .word = "drelvo",
     .expected = "riprodotto da: misto",
     .drelvoTxt = true},
    {.program = "drelvo_misto_quota", .word = "drelvo", .expected = "riprodotto da: misto-quota"},
    {.program = "drelvo_misto_velocita",
     .word = "drelvo",
     .expected = "riprodotto da: misto-velocita"},
    {.program = "drelvo_tempo_n_dt", .word = "drelvo", .expected = "riprodotto da: tempo-n-dt"},
    {.program = "drelvo_fma", .word = "drelvo", .expected = "riprodotto da: fma", .fused = true},
    {.program = "drelvo_fmaf", .word = "drelvo", .expected = "riprodotto da: fma"},
    // Halving is exact, and a float sum taken in double and rounded is the float sum.
    {.program = "drelvo_mezzo_passo_float", .word = "drelvo", .expected = "uguale"},
    {.program = "drelvo_eulero", .word = "drelvo", .expected = "riprodotto da: eulero"},
    {.program = "drelvo_una_stima", .word = "drelvo", .expected = "riprodotto da: una-stima"},
    {.program = "drelvo_senza_ultima_riga",
     .word = "drelvo",
     .expected = "riprodotto da: senza-ultima-riga"},
    {.program = "drelvo_misto_tempo_n_dt",
     .word = "drelvo",
     .expected = "riprodotto da: misto+tempo-n-dt"},
    // In double n*dt and the running sum print the same six decimals: the pair is not minimal.
    {.program = "drelvo_double_tempo_n_dt", .word = "drelvo", .expected = "riprodotto da: double"},
    {.program = "drelvo_double_g", .word = "drelvo", .expected = "riprodotto da: double+formato-g"},
    {.program = "drelvo_double_g",
     .word = "drelvo",
     .expected = "riprodotto da: double+formato-g",
     .drelvoTxt = true},
    {.program = "drelvo_misto_crlf", .word = "drelvo", .expected = "riprodotto da: misto+crlf"},
    {.program = "drelvo_virgola",
     .word = "drelvo",
     .expected = "riprodotto da: virgola",
     .locale = "it_IT.UTF-8"},
    {.program = "drelvo_virgola", .word = "drelvo", .expected = "uguale", .aside = "in_C"},
    {.program = "drelvo_eulero_virgola",
     .word = "drelvo",
     .expected = "riprodotto da: eulero+virgola",
     .locale = "it_IT.UTF-8"},
    {.program = "drelvo_heun", .word = "drelvo", .expected = "non riprodotto"},
    {.program = "drelvo_semi_implicito", .word = "drelvo", .expected = "non riprodotto"},
    {.program = "drelvo_dt_millesimo", .word = "drelvo", .expected = "non riprodotto"},
    // Cut short: the lines it has are a prefix of what each choice named prints.
    {.program = "drelvo_corretto",
     .word = "drelvo",
     .expected = "troncato alla riga 100: uguale",
     .cutAt = 100},
    {.program = "drelvo_misto",
     .word = "drelvo",
     .expected = "troncato alla riga 100: riprodotto da: misto",
     .cutAt = 100},
    // Up to line 12 double and misto-quota print misto's rows as well.
    {.program = "drelvo_misto",
     .word = "drelvo",
     .expected = "troncato alla riga 12: riprodotto da: double, misto, misto-quota",
     .cutAt = 12},
    {.program = "drelvo_misto",
     .word = "drelvo",
     .expected = "troncato alla riga 98: riprodotto da: misto",
     .cutAt = 98,
     .drelvoTxt = true},
    {.program = "drelvo_heun",
     .word = "drelvo",
     .expected = "troncato alla riga 50: non riprodotto",
     .cutAt = 50},

    // tallix, each on the runs that tell every choice apart unless said.
    {.program = "tallix_corretto", .word = "tallix", .expected = "uguale", .runs = separating},
    {.program = "tallix_prodotto_32_bit",
     .word = "tallix",
     .expected = "riprodotto da: prodotto-32-bit",
     .runs = separating},
    // Below k = 46341 the 32-bit product is the exact one.
    {.program = "tallix_prodotto_32_bit",
     .word = "tallix",
     .expected = "uguale",
     .aside = "below_the_wrap",
     .runs = {"2 10000"}},
    {.program = "tallix_double",
     .word = "tallix",
     .expected = "riprodotto da: double",
     .runs = separating},
    {.program = "tallix_letterale_double",
     .word = "tallix",
     .expected = "riprodotto da: letterale-double",
     .runs = separating},
    {.program = "tallix_indietro",
     .word = "tallix",
     .expected = "riprodotto da: indietro",
     .runs = separating},
    {.program = "tallix_kahan",
     .word = "tallix",
     .expected = "riprodotto da: kahan",
     .runs = separating},
    // Where all three sums are the exact one to six decimals, the runs leave all three.
    {.program = "tallix_kahan",
     .word = "tallix",
     .expected = "riprodotto da: double, indietro, kahan",
     .aside = "two_runs",
     .runs = {"2 10000", "2 100000"}},
    {.program = "tallix_senza_k2",
     .word = "tallix",
     .expected = "riprodotto da: senza-k2",
     .runs = separating},
    {.program = "tallix_senza_k1",
     .word = "tallix",
     .expected = "riprodotto da: senza-k1",
     .runs = separating},
    {.program = "tallix_divisione_intera",
     .word = "tallix",
     .expected = "riprodotto da: divisione-intera",
     .runs = separating},
    {.program = "tallix_frazioni_parziali",
     .word = "tallix",
     .expected = "riprodotto da: frazioni-parziali",
     .runs = separating},
    {.program = "tallix_due_divisioni",
     .word = "tallix",
     .expected = "riprodotto da: due-divisioni",
     .runs = separating},
    {.program = "tallix_double_32_bit",
     .word = "tallix",
     .expected = "riprodotto da: prodotto-32-bit+double",
     .runs = separating},
    {.program = "tallix_letterale_32_bit",
     .word = "tallix",
     .expected = "riprodotto da: prodotto-32-bit+letterale-double",
     .runs = separating},
    {.program = "tallix_etichetta",
     .word = "tallix",
     .expected = "riprodotto da: etichetta-con-limiti",
     .runs = separating},
    {.program = "tallix_double_etichetta",
     .word = "tallix",
     .expected = "riprodotto da: double+etichetta-con-limiti",
     .runs = separating},
    {.program = "tallix_indietro_g",
     .word = "tallix",
     .expected = "riprodotto da: indietro+formato-g",
     .runs = separating},
    {.program = "tallix_k_per_k_piu_1",
     .word = "tallix",
     .expected = "non riprodotto",
     .runs = separating},
    {.program = "tallix_reciproci",
     .word = "tallix",
     .expected = "non riprodotto",
     .runs = separating},

    // marlet
    {.program = "marlet_corretto", .word = "marlet", .expected = "uguale"},
    {.program = "marlet_indici_da_0", .word = "marlet", .expected = "riprodotto da: indici-da-0"},
    {.program = "marlet_righe_per_colonne",
     .word = "marlet",
     .expected = "riprodotto da: righe-per-colonne"},
    {.program = "marlet_senza_temporaneo",
     .word = "marlet",
     .expected = "riprodotto da: senza-temporaneo"},
    {.program = "marlet_temporaneo_solo_colonne",
     .word = "marlet",
     .expected = "riprodotto da: senza-temporaneo"},
    {.program = "marlet_indici_da_0_senza_temporaneo",
     .word = "marlet",
     .expected = "riprodotto da: indici-da-0+senza-temporaneo"},
    {.program = "marlet_senza_spazio_finale",
     .word = "marlet",
     .expected = "riprodotto da: senza-spazio-finale"},
    {.program = "marlet_indici_da_0_senza_spazio_finale",
     .word = "marlet",
     .expected = "riprodotto da: indici-da-0+senza-spazio-finale"},
    {.program = "marlet_righe_per_colonne_crlf",
     .word = "marlet",
     .expected = "riprodotto da: righe-per-colonne+crlf"},
    {.program = "marlet_senza_temporaneo_larghezza",
     .word = "marlet",
     .expected = "riprodotto da: senza-temporaneo+larghezza"},
    {.program = "marlet_indici_da_0_senza_separatore",
     .word = "marlet",
     .expected = "riprodotto da: indici-da-0+senza-separatore"},
    {.program = "marlet_righe_per_colonne_separatore_vuoto",
     .word = "marlet",
     .expected = "riprodotto da: righe-per-colonne+separatore-vuoto"},
    {.program = "marlet_righe_2_8", .word = "marlet", .expected = "non riprodotto"},
};

INSTANTIATE_TEST_SUITE_P(Students, StudentsOutput, testing::ValuesIn(students), rowName);

} // namespace

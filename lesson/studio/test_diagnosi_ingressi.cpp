// What studio diagnosi refuses, and how it reads several files, long ones and standard input.
#include "fixtures.hpp"
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace
{

// An input that is no program's output, and studio's whole answer on standard error.
struct Refused {
    const char *name;
    const char *word;
    std::string content;
    const char *reason; // after "studio: FILE: "
};

class DiagnosisRefuses : public InAFolder, public testing::WithParamInterface<Refused>
{
};

TEST_P(DiagnosisRefuses, NamingTheFileTheLineAndWhatWasExpected)
{
    const Refused &c = GetParam();
    writeFile(folder / "consegna.txt", c.content);
    const auto start = std::chrono::steady_clock::now();
    const RunResult r =
        runProgram(STUDIO_PATH, {"diagnosi", c.word, "consegna.txt"}, {.workdir = folder});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("studio: consegna.txt: ") + c.reason + "\n");
}

const std::string marletLine = "   1    2    3    4    5    6    7    8    9   10 \n";

INSTANTIATE_TEST_SUITE_P(
    Inputs, DiagnosisRefuses,
    testing::Values(
        Refused{"Empty", "drelvo", "", "il file è vuoto: attesa l'uscita di un programma"},
        Refused{"NulByte", "drelvo", std::string(" 0.000000  10.000000\0 0.000000\n", 31),
                "riga 1: byte 0x00, che non può stare in un testo UTF-8: attesa l'uscita di un "
                "programma"},
        Refused{"NotUtf8", "marlet", marletLine + "caf\xe9\n",
                "riga 2: byte 0xe9, che non può stare in un testo UTF-8: attesa l'uscita di un "
                "programma"},
        Refused{"LineOfAMegabyte", "tallix", "$ ./tallix 2 10\n" + std::string(1 << 20, '9'),
                "riga 2: riga più lunga di 1024 byte: attesa l'uscita di un programma"},
        Refused{"TranscriptWithoutARun", "tallix", "$ ls\ndrelvo.txt\n",
                "riga 1: nessuna esecuzione di tallix: attesa una riga come «$ ./tallix 2 "
                "100000», seguita da ciò che stampa"},
        Refused{"MarletForDrelvo", "drelvo", marletLine,
                "riga 1: attesa «velocità limite: … m/s» o una riga della tabella (tempo, quota, "
                "velocità), non «   1    2    3    4    5    6    7    8    9   10 »"},
        Refused{"DrelvoForMarlet", "marlet", "velocità limite: 7.000000 m/s\n\n",
                "riga 1: attesa la prima riga della matrice, dieci numeri, non «velocità limite: "
                "7.000000 m/s»"},
        Refused{"TallixForMarlet", "marlet", "sommatoria da 2 a 10  -0.900000\n",
                "riga 1: attesa la prima riga della matrice, dieci numeri, non «sommatoria da 2 "
                "a 10  -0.900000»"},
        Refused{"TranscriptTooLong", "tallix", "$ ./tallix 2 10\n" + std::string(1 << 20, '\n'),
                "più di 1048576 byte: una trascrizione ne ha molti meno"}),
    [](const testing::TestParamInfo<Refused> &p) { return std::string(p.param.name); });

class Diagnosis : public InAFolder
{
};

// A device that never ends is read no further than an output can go: its first bytes refuse it.
TEST_F(Diagnosis, ReadsNoMoreThanItNeeds)
{
    const RunResult r = runProgram(STUDIO_PATH, {"diagnosi", "drelvo", "/dev/zero"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "studio: /dev/zero: riga 1: byte 0x00, che non può stare in un testo UTF-8: "
                     "attesa l'uscita di un programma\n");
}

// Several files: a block for each that is an output, headed by its name; a refused one has none,
// and the status tells it.
TEST_F(Diagnosis, AnswersEachFileInABlockOfItsOwn)
{
    writeFile(folder / "a.txt", "$ ./tallix 2 2\nsommatoria da 2 a 10  -0.500000\n");
    writeFile(folder / "b.txt", "niente\n");
    writeFile(folder / "c.txt", "$ tallix 5 5\nsommatoria da 2 a 10  -0.05\n");
    const RunResult r = runProgram(STUDIO_PATH, {"diagnosi", "tallix", "a.txt", "b.txt", "c.txt"},
                                   {.workdir = folder});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "studio: b.txt: riga 1: nessuna esecuzione di tallix: attesa una riga come "
                     "«$ ./tallix 2 100000», seguita da ciò che stampa\n");
    EXPECT_TRUE(r.out.starts_with("==> a.txt <==\nuguale\n")) << r.out;
    EXPECT_NE(r.out.find("\n\n==> c.txt <==\nriprodotto da: formato-g\n"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("b.txt"), std::string::npos) << r.out;
}

// What a run stopped midway leaves, cut in its first line, within a character too: judged on what
// it has, not refused.
class CutShort : public InAFolder, public testing::WithParamInterface<std::size_t>
{
};

TEST_P(CutShort, IsDiagnosedAsFarAsItGoes)
{
    const RunResult drelvo = runProgram(DRELVO_PATH, {}, {.workdir = folder});
    writeFile(folder / "corta.txt", drelvo.out.substr(0, GetParam()));
    writeFile(folder / "corto_file.txt", readFile(folder / "drelvo.txt").substr(0, GetParam()));
    for (const char *file : {"corta.txt", "corto_file.txt"}) {
        const RunResult r =
            runProgram(STUDIO_PATH, {"diagnosi", "drelvo", file}, {.workdir = folder});
        EXPECT_EQ(r.status, 0) << file << ": " << r.err;
        EXPECT_TRUE(r.out.starts_with("troncato alla riga 1: uguale\n")) << file << ": " << r.out;
    }
}

// 8 bytes end within the à of "velocità".
INSTANTIATE_TEST_SUITE_P(InTheFirstLine, CutShort, testing::Values(1, 5, 8, 12));

// Transcripts as terminals and editors leave them: a run without bounds, CRLF line ends, the
// prompt that follows the last run.
struct Transcript {
    const char *name;
    const char *text;
    const char *first; // the answer's first line
};

class Transcripts : public InAFolder, public testing::WithParamInterface<Transcript>
{
};

TEST_P(Transcripts, AreReadAsTallixPrintsThem)
{
    writeFile(folder / "t.txt", GetParam().text);
    const RunResult r =
        runProgram(STUDIO_PATH, {"diagnosi", "tallix", "t.txt"}, {.workdir = folder});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), GetParam().first) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, Transcripts,
    testing::Values(
        Transcript{"NoBounds", "$ ./tallix\nDevi dare k1 e k2\n", "uguale"},
        Transcript{"NoBoundsThenAnOtherOutput",
                   "$ ./tallix\nqualcosa\n$ ./tallix 2 10\nsommatoria da 2 a 10  -0.900000\n",
                   "non riprodotto"},
        Transcript{"Crlf", "$ ./tallix 2 10\r\nsommatoria da 2 a 10  -0.900000\r\n", "uguale"},
        Transcript{"ClosingPrompt", "$ ./tallix 2 10\nsommatoria da 2 a 10  -0.900000\n$ ",
                   "uguale"},
        Transcript{"OtherCommands",
                   "user@pc:~/lab$ g++ -o tallix tallix.cpp\nuser@pc:~/lab$ ./tallix 5 5\n"
                   "sommatoria da 2 a 10  -0.050000\nuser@pc:~/lab$ ls\ntallix\n",
                   "uguale"}),
    [](const testing::TestParamInfo<Transcript> &p) { return std::string(p.param.name); });

// A run stopped before it printed, at bounds whose sums take seconds: only the reference's sum,
// which stops where the float sum stops, is computed.
TEST_F(Diagnosis, SumsNothingForARunThatNoChoicePrints)
{
    writeFile(folder / "t.txt", "$ ./tallix 2 2000000000\n^C\n");
    const auto start = std::chrono::steady_clock::now();
    const RunResult r =
        runProgram(STUDIO_PATH, {"diagnosi", "tallix", "t.txt"}, {.workdir = folder});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(r.out.starts_with("non riprodotto\n")) << r.out;
}

// An output that goes on past the reference's end is longer, not cut: its extra line is told.
TEST_F(Diagnosis, TellsAnOutputLongerThanAnyChoicePrints)
{
    const RunResult drelvo = runProgram(DRELVO_PATH, {}, {.workdir = folder});
    writeFile(folder / "due.txt", drelvo.out + drelvo.out);
    const RunResult r =
        runProgram(STUDIO_PATH, {"diagnosi", "drelvo", "due.txt"}, {.workdir = folder});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.starts_with("non riprodotto\nPrima differenza rispetto al programma di "
                                  "riferimento: la riga 197, «velocità limite: 7.000000 m/s», "
                                  "che il programma di riferimento non stampa (finisce alla riga "
                                  "196).\n"))
        << r.out;
}

// A transcript of many terms tells its progress on standard error, past a second: 5*10^7 terms
// for each choice take seconds in any build.
TEST_F(Diagnosis, TellsItsProgressPastASecond)
{
    writeFile(folder / "lunga.txt", "$ ./tallix 2 50000000\nsommatoria da 2 a 10  -0.999853\n");
    const RunResult r =
        runProgram(STUDIO_PATH, {"diagnosi", "tallix", "lunga.txt"}, {.workdir = folder});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.starts_with("uguale\n")) << r.out;
    EXPECT_TRUE(r.err.starts_with("studio: lunga.txt: diagnosi in corso, ")) << r.err;
}

} // namespace

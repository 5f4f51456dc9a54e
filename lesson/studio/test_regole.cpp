// studio's one rule: each refusal and the last value accepted at each bound, word counts, usage.
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace
{

// What studio says of its own use, on standard output when asked for it, on standard error after
// a wrong or missing word.
const std::string usage =
    "uso: studio [--senza-attrito] [--seme N] COMANDO PAROLE...\n"
    "     studio --help\n"
    "COMANDO PAROLE:\n"
    "  traiettoria ARITMETICA DT    la tabella di drelvo al passo DT\n"
    "  confronto ARITMETICA DT      a ogni riga, lo scarto al t stampato e a n·DT\n"
    "  scarto ARITMETICA DT DURATA  lo scarto dalla soluzione esatta a DURATA\n"
    "  fermo ARITMETICA DT          per quanti passi la quota resta 10 m\n"
    "  arrotondamenti DT            gli arrotondamenti sommati, in float\n"
    "  convergenza DURATA           lo scarto al variare di dt, in float e in double\n"
    "  rimedio DURATA               lo scarto della quota con i rimedi\n"
    "  costante DURATA              C = scarto/DT², in double e compensato-double\n"
    "  dispersione DURATA N1 N2     la dispersione sui passi DURATA/N\n"
    "  casuale DT DURATA SEMI       l'arrotondamento stocastico su SEMI semi\n"
    "  tempo                        la colonna del tempo di drelvo\n"
    "  somma float|double [FINO]    la somma di tallix, fino a FINO o all'arresto\n"
    "  indietro float|double FINO   la stessa somma, da FINO a 2\n"
    "  kahan float|double FINO      la stessa somma, compensata\n"
    "  deriva N1 N2                 la somma in float meno l'esatta, da N1 a N2\n"
    "  diagnosi PROGRAMMA [FILE...] le scelte note che spiegano l'uscita di PROGRAMMA\n"
    "ARITMETICA, per la caduta (le somme solo float o double):\n"
    "  float              tutto in float, come drelvo\n"
    "  double             tutto in double\n"
    "  misto              float, con quota e velocità sommate in double\n"
    "  misto-quota        float, con la sola quota sommata in double\n"
    "  misto-velocita     float, con la sola velocità sommata in double\n"
    "  compensato         float, con quota e velocità in somme compensate\n"
    "  compensato-double  double, con quota e velocità in somme compensate\n"
    "  costanti-float     double, con le costanti di drelvo in float\n"
    "  stocastico         float, con quota e velocità arrotondate in modo stocastico\n"
    "Opzioni, per i comandi della caduta (da traiettoria a casuale):\n"
    "  --senza-attrito    senza attrito (k = 0), nello schema e nella soluzione\n"
    "                     esatta\n"
    "  --seme N           il seme dell'arrotondamento stocastico (1 se manca):\n"
    "                     solo per l'aritmetica stocastico, e per casuale il\n"
    "                     primo dei SEMI semi\n"
    "La regola: DT e DURATA in secondi (anche esadecimali, come 0x1p-20), gli\n"
    "  interi in decimale; DT, e ogni passo DURATA/N di dispersione, da 1e-07 s a\n"
    "  10 s; DURATA al massimo 10 s e almeno il passo più grande, DT o 0.02 s\n"
    "  per convergenza, rimedio e costante, arrotondata a passi interi, ma mai\n"
    "  oltre 10 s; N1 e N2 di dispersione da 1 a 100000000, SEMI da 1 a\n"
    "  100000000, FINO da 2 a 100000000, N1 e N2 di deriva da 2 a 2000000, N2\n"
    "  almeno N1; ogni seme da 0 a 4294967295; al più 120000000 unità di lavoro\n"
    "  per comando della caduta (1 per passo, 4 per passo stocastico, 512 per\n"
    "  simulazione) e 2000000 righe in una tabella; le somme hanno i loro limiti.\n"
    "Il verdetto: un passo DT è accettato da ogni comando, qualunque sia la\n"
    "  DURATA, se nella sua aritmetica (con o senza attrito, con il suo seme) lo\n"
    "  schema a quel passo porta il corpo a terra entro 10 s senza mandarlo verso\n"
    "  l'alto per sempre in quei 10 s; altrimenti lo rifiutano tutti. Il double\n"
    "  di casuale corre al passo DT come lo tiene il float, ed è giudicato a quello.\n"
    "La diagnosi: PROGRAMMA è marlet, drelvo o tallix, e ogni FILE un'uscita di\n"
    "  quel programma (per tallix, la trascrizione delle sue esecuzioni); senza\n"
    "  FILE, o con -, legge lo standard input.\n";

// Asking for help counts as success, so it ends with status 0 and writes to standard output. The
// same text after a wrong word goes to standard error with status 1, which expectRefused checks.
// The two paths share the usage constant, so the text cannot differ between them without a failure
// on one side.
TEST(Studio, PrintsItsUsageWhenAsked)
{
    // --help must stand alone here. With a second word studio refuses it, as the rows
    // HelpWithAWord and HelpAfterAnOption of StudioRefuses show.
    const RunResult r = runProgram(STUDIO_PATH, {"--help"});
    // 0 is what tells a script that the usage was asked for. A refusal that prints the same text
    // exits 1.
    EXPECT_EQ(r.status, 0);
    // An empty standard error shows that the usage went to one stream only. A copy on each would
    // pass the comparison of standard output alone.
    EXPECT_EQ(r.err, "");
    // The comparison is byte for byte, down to the column spaces, the last newline and the UTF-8
    // bytes of letters such as à and ². The bounds are written in the text as plain characters
    // (1e-07, 2000000, 120000000), so a bound changed in studio also needs its words changed in
    // the usage constant, and then in the rows that quote it.
    EXPECT_EQ(r.out, usage);
}

// A wrong or missing word: the reason, then the usage. A word refused for its value: the reason
// alone.
std::string word(const std::string &reason)
{
    // Gives the whole of standard error, not a part of it. word("manca il comando") is "studio:
    // manca il comando", a newline, then the usage from "uso: studio" to its last newline. The
    // usage already ends its own last line, so nothing is added after it. A change to the usage
    // text reaches the rows built with this function without touching them.
    return "studio: " + reason + "\n" + usage;
}
// The choice between word and this function is itself part of what a row tests. An exact
// comparison fails if studio adds the usage to a refused value, or leaves it out after a wrong
// word. "0.01s" as DT is a wrong word, since it is no number; "0" is a number refused for its
// value and takes this form.
std::string value(const std::string &reason)
{
    // The reason carries the refused word as it was typed, so the rows write 1e-400 or -0 back in
    // the same spelling and not as a number printed again. value("DURATA deve essere maggiore di
    // 0: 0") is that one line with "studio: " before it and a newline after it.
    return "studio: " + reason + "\n";
}

// A duration of `bytes` characters, 0.00...01, far below the least step.
std::string tiny(std::size_t bytes)
{
    // The "0." and the final "1" take three characters, and zeros fill the rest. tiny(61) has 58
    // zeros and is worth 1e-59; with the "/2" that the message adds, the quoted text is 63 bytes.
    // In general tiny(n) is 10 to the power -(n - 2). n must be at least 3, because the
    // subtraction is unsigned and would wrap to a huge count below that. The sizes used here, 61,
    // 63 and 72, stay far above the smallest double, so the refusal is the one for the least step
    // and not the one for underflow.
    return "0." + std::string(bytes - 3, '0') + "1";
}

// The lab program refuses what it cannot run: a word it does not know, one too many or too few,
// a number that is not one or lies past a bound, a step at which the scheme sends the body up for
// good. It says why on standard error, prints nothing on standard output, and exits 1, at once.
struct Refused {
    // This becomes the last part of the test's name, through PrintTo and PrintToStringParamName.
    // GoogleTest wants it non-empty, unique within the instantiation and made of letters, digits
    // or underscores; a space or a hyphen stops the test program when it registers the rows.
    const char *name;
    // The words as they would be typed after studio, one element for each. No shell splits or
    // expands them, so "" is a real empty word, as in StepEmpty, and {} is a call with no words at
    // all, as in NoCommand.
    std::vector<std::string> args;
    // The complete standard error, built with word() or value(). It is compared whole, so a row
    // also states which of the two kinds of refusal it expects.
    std::string err;
    // GoogleTest finds this function by argument-dependent lookup and uses it in two places: in
    // the message of a failed row and, through PrintToStringParamName, in the name of the test.
    // Without it the struct would be printed as raw bytes, which cannot serve as a name. Only the
    // name is written, because the words and the message hold characters that a test name does not
    // allow.
    friend void PrintTo(const Refused &r, std::ostream *os)
    {
        *os << r.name;
    }
};

// Shared by StudioRefuses and StudioCountsWords, so a refusal means the same four things in both:
// status 1, an empty standard output, the exact message and a quick end. The checks are EXPECT and
// not ASSERT, so one run reports each of them that fails; a wrong status is then seen together
// with the message that explains it. A failure is reported at a line of this function, and the
// name of the running test tells which row it came from.
void expectRefused(const std::vector<std::string> &args, const std::string &err)
{
    // A steady clock does not jump when the system time is set, so the difference cannot turn
    // negative or grow by an adjustment during the run.
    const auto start = std::chrono::steady_clock::now();
    // No options are given, so studio runs with the defaults of runProgram and both of its streams
    // come back in the result for comparison.
    const RunResult r = runProgram(STUDIO_PATH, args);
    // Taken before the comparisons, so that the time GoogleTest spends on printing a long
    // difference is not charged to studio. It does include starting the process and collecting its
    // output.
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Wrong words and refused values share this status. Only the presence of the usage on standard
    // error tells them apart, so the status alone would not be enough to check a row.
    EXPECT_EQ(r.status, 1);
    // This forbids printing rows first and refusing later. At a step of 1.3 s the body lands at
    // step 2 and is sent up for good from step 3, so a table written while it is computed would
    // already have shown a landing. The verdict on the step has to be complete before the first
    // line goes out.
    EXPECT_EQ(r.out, "");
    // An equality and not a search, so an extra line, a second reason or a missing newline fails.
    // When a call has more than one thing wrong, only one reason may appear. The figures inside
    // the messages, such as "da 10 m a 11.1301 m", are compared as text too, so a change in how
    // studio computes or rounds them shows here.
    EXPECT_EQ(r.err, err);
    // Keeps the refusal ahead of the work. StochasticTooLong asks for 10 s at 1e-7 s, that is 10^8
    // stochastic steps, and is told 512 + 4 · 10^8 = 400000512 units: that count has to come from
    // the arguments, because running the steps first would pass the second. The limit is on
    // elapsed time, not on processor time, so it also covers a program that waits for something.
    EXPECT_LT(elapsed, std::chrono::seconds(1));
}

// One test and one process for each row, with no folder of its own, since none of these commands
// reads a file. The rows on work fix the exact count and not just the refusal.
// SeedsOfAMicrosecondTooLong has 10^6 steps and 98 seeds: 2 · (512 + 10^6) + 98 · (512 + 4 · 10^6)
// = 394051200. A change in how studio counts its work therefore changes these numbers even where
// the verdict stays the same.
class StudioRefuses : public testing::TestWithParam<Refused>
{
};

// Many rows have one fault and some have two on purpose, which fixes the order in which studio
// checks. SeedWithAnUnknownArithmetic gives a seed that nothing would use and the arithmetic quad,
// and only quad is told; SeedWithoutTheArithmetic gives an unused seed and too few words, and only
// the count is told. Moving a check in studio can break such rows though each single refusal still
// works.
TEST_P(StudioRefuses, WithItsReasonAndNothingOnStandardOutput)
{
    // The row is handed over as it stands, with nothing added to the words or to the message, so
    // what a row shows is exactly what studio receives and must answer.
    expectRefused(GetParam().args, GetParam().err);
}

// The first value refused past each bound; StudioAccepts holds the last one accepted.
INSTANTIATE_TEST_SUITE_P(
    Inputs, StudioRefuses,
    testing::Values(
        // Words it does not know: the reason, then the usage.
        Refused{"NoCommand", {}, word("manca il comando")},
        Refused{"UnknownCommand", {"volo", "float", "0.01"}, word("comando sconosciuto: volo")},
        // The command is read first: an arithmetic in its place is no command.
        Refused{"ArithmeticFirst",
                {"float", "traiettoria", "0.01"},
                word("comando sconosciuto: float")},
        Refused{"UnknownArithmetic",
                {"traiettoria", "quad", "0.01"},
                word("aritmetica sconosciuta: quad")},
        Refused{"NoCompensatedSum",
                {"indietro", "compensato", "10"},
                word("aritmetica sconosciuta per le somme, in float o in double: compensato")},
        Refused{"NoMixedSum",
                {"somma", "misto", "10"},
                word("aritmetica sconosciuta per le somme, in float o in double: misto")},
        Refused{"UnknownOption",
                {"--veloce", "traiettoria", "float", "0.01"},
                word("opzione sconosciuta: --veloce")},
        Refused{"UnknownShortOption",
                {"-x", "traiettoria", "float", "0.01"},
                word("opzione sconosciuta: -x")},
        Refused{"SeedWithoutValue", {"--seme"}, word("l'opzione --seme vuole un valore")},
        // --help takes no other word: the first one besides it is told, after it or before it.
        Refused{"HelpWithAWord", {"--help", "bogus", "extra"}, word("parola in più: bogus")},
        Refused{"HelpAfterAnOption",
                {"--senza-attrito", "--help"},
                word("parola in più: --senza-attrito")},
        Refused{"OptionsOfTheFallForASum",
                {"--senza-attrito", "somma", "float"},
                word("le opzioni valgono solo per i comandi della caduta: somma")},
        Refused{"SeedForTheTimeColumn",
                {"--seme", "3", "tempo"},
                word("le opzioni valgono solo per i comandi della caduta: tempo")},
        // A seed that changes nothing is a wrong word, and the word that leaves it unused is
        // quoted: an arithmetic that does not round at random (costanti-float is the last before
        // stocastico), or a command that runs no stochastic rounding, even given the seed it would
        // take without it. StudioAccepts holds the seed with stocastico and in casuale.
        Refused{
            "SeedInFloat",
            {"--seme", "5", "scarto", "float", "0.01", "1.92"},
            word("l'opzione --seme vale solo per l'aritmetica stocastico e per casuale: float")},
        Refused{"SeedInDoubleWithoutDrag",
                {"--seme", "5", "--senza-attrito", "confronto", "double", "0.01"},
                word("l'opzione --seme vale solo per l'aritmetica stocastico e per casuale: "
                     "double")},
        Refused{
            "SeedMixed",
            {"--seme", "5", "fermo", "misto", "1e-5"},
            word("l'opzione --seme vale solo per l'aritmetica stocastico e per casuale: misto")},
        Refused{"SeedWithTheFloatConstants",
                {"--seme", "5", "traiettoria", "costanti-float", "0.01"},
                word("l'opzione --seme vale solo per l'aritmetica stocastico e per casuale: "
                     "costanti-float")},
        Refused{"SeedForTheRoundings",
                {"--seme", "5", "arrotondamenti", "0.05"},
                word("l'opzione --seme vale solo per l'aritmetica stocastico e per casuale: "
                     "arrotondamenti")},
        Refused{"SeedForTheConvergenceStudy",
                {"--seme", "5", "convergenza", "1.92"},
                word("l'opzione --seme vale solo per l'aritmetica stocastico e per casuale: "
                     "convergenza")},
        Refused{"SeedForTheRemedies",
                {"--senza-attrito", "--seme", "5", "rimedio", "1.92"},
                word("l'opzione --seme vale solo per l'aritmetica stocastico e per casuale: "
                     "rimedio")},
        Refused{"SeedForTheConstant",
                {"--seme", "1", "costante", "1.92"},
                word("l'opzione --seme vale solo per l'aritmetica stocastico e per casuale: "
                     "costante")},
        Refused{"SeedForTheSpread",
                {"--seme", "5", "dispersione", "1.92", "7", "7"},
                word("l'opzione --seme vale solo per l'aritmetica stocastico e per casuale: "
                     "dispersione")},
        // The arithmetic is judged first, and the words counted before it is read.
        Refused{"SeedWithAnUnknownArithmetic",
                {"--seme", "5", "scarto", "quad", "0.01", "1.92"},
                word("aritmetica sconosciuta: quad")},
        Refused{"SeedWithoutTheArithmetic",
                {"--seme", "5", "fermo"},
                word("il comando fermo vuole ARITMETICA DT")},
        // Options come before the command: after it, a word is the command's.
        Refused{"OptionAfterTheCommand",
                {"traiettoria", "--senza-attrito", "0.01"},
                word("aritmetica sconosciuta: --senza-attrito")},
        Refused{"StepNotANumber",
                {"traiettoria", "float", "abc"},
                word("DT deve essere un numero: abc")},
        Refused{"StepWithTrailingLetters",
                {"traiettoria", "float", "0.01s"},
                word("DT deve essere un numero: 0.01s")},
        Refused{"StepEmpty", {"scarto", "float", "", "1"}, word("DT deve essere un numero: ")},
        Refused{"StepNaN", {"fermo", "double", "nan"}, word("DT deve essere un numero: nan")},
        Refused{"DurationNotANumber",
                {"convergenza", "abc"},
                word("DURATA deve essere un numero: abc")},
        Refused{"SpreadDurationNotANumber",
                {"dispersione", "x", "1", "2"},
                word("DURATA deve essere un numero: x")},
        Refused{"EndNotAnInteger",
                {"indietro", "float", "1e3"},
                word("FINO deve essere un intero decimale: 1e3")},
        Refused{"EndWithTrailingLetters",
                {"kahan", "float", "100k"},
                word("FINO deve essere un intero decimale: 100k")},
        // Whole numbers are decimal: 0x10 is no number of terms.
        Refused{"EndInHexadecimal",
                {"somma", "float", "0x10"},
                word("FINO deve essere un intero decimale: 0x10")},
        Refused{"N1NotANumber",
                {"deriva", "abc", "10"},
                word("N1 deve essere un intero decimale: abc")},
        Refused{"SeedNotANumber",
                {"--seme", "x", "scarto", "stocastico", "0.01", "1.92"},
                word("--seme deve essere un intero decimale: x")},
        Refused{"SeedsNotANumber",
                {"casuale", "0.01", "1.92", "x"},
                word("SEMI deve essere un intero decimale: x")},
        // Values refused for what they are: the reason alone.
        Refused{
            "StepZero", {"traiettoria", "float", "0"}, value("DT deve essere maggiore di 0: 0")},
        Refused{"StepNegativeZero",
                {"confronto", "float", "-0"},
                value("DT deve essere maggiore di 0: -0")},
        Refused{"StepNegative",
                {"scarto", "float", "-0.01", "1.92"},
                value("DT deve essere maggiore di 0: -0.01")},
        Refused{"StepMinusInfinity",
                {"fermo", "float", "-inf"},
                value("DT deve essere maggiore di 0: -inf")},
        Refused{"StepBelowTheDoubles",
                {"traiettoria", "double", "1e-400"},
                value("DT è sotto il più piccolo double positivo, 4.94066e-324: 1e-400")},
        Refused{"StepBeyondTheDoubles",
                {"scarto", "double", "1e400", "1"},
                value("DT è oltre il più grande double, 1.79769e+308: 1e400")},
        Refused{"StepInfinite",
                {"traiettoria", "double", "inf"},
                value("DT è oltre il più grande double, 1.79769e+308: inf")},
        // 0 in float, a double below the least step: told as the least step.
        Refused{"StepZeroInFloat",
                {"scarto", "double", "7.006492321624085e-46", "1e-45"},
                value("DT deve essere almeno 1e-07 s, perché 10 s di caduta stiano in 100000000 "
                      "passi: 7.006492321624085e-46")},
        Refused{"StepSubnormal",
                {"fermo", "double", "1e-320"},
                value("DT deve essere almeno 1e-07 s, perché 10 s di caduta stiano in 100000000 "
                      "passi: 1e-320")},
        // The double below 1e-7, the least step.
        Refused{"StepBelowTheLeast",
                {"arrotondamenti", "9.9999999999999984e-8"},
                value("DT deve essere almeno 1e-07 s, perché 10 s di caduta stiano in 100000000 "
                      "passi: 9.9999999999999984e-8")},
        Refused{"StepBelowTheLeastInDouble",
                {"scarto", "double", "9.9999999999999984e-8", "1"},
                value("DT deve essere almeno 1e-07 s, perché 10 s di caduta stiano in 100000000 "
                      "passi: 9.9999999999999984e-8")},
        Refused{"StepAboveTheLargest",
                {"traiettoria", "float", "10.000000000000002"},
                value("DT deve essere al massimo 10 s: 10.000000000000002")},
        // The float after the last step whose table has 2,000,000 rows.
        Refused{"TableTooLong",
                {"traiettoria", "float", "9.621328e-07"},
                value("a questo passo la tabella avrebbe più di 2000000 righe: 9.621328e-07")},
        Refused{"ComparisonTooLong",
                {"confronto", "float", "9.621328e-07"},
                value("a questo passo la tabella avrebbe più di 2000000 righe: 9.621328e-07")},
        Refused{
            "TableTooLongInDouble",
            {"traiettoria", "double", "9.601920862774954e-07"},
            value("a questo passo la tabella avrebbe più di 2000000 righe: 9.601920862774954e-07")},
        // Above about 1.19 s the scheme sends the body up, and it never lands.
        Refused{"StepThatSendsTheBodyUp",
                {"traiettoria", "float", "1.5"},
                value("a questo passo lo schema manda il corpo verso l'alto (al passo 1 la quota "
                      "sale da 10 m a 11.1301 m, velocità 1.50675 m/s) e non arriva a terra: 1.5")},
        Refused{
            "FirstStepThatSendsTheBodyUp",
            {"traiettoria", "float", "1.18669"},
            value(
                "a questo passo lo schema manda il corpo verso l'alto (al passo 4 la quota sale da "
                "1.7643e-05 m a 31.226 m, velocità 45.6807 m/s) e non arriva a terra: 1.18669")},
        Refused{"StepOfTwoSeconds",
                {"traiettoria", "float", "2"},
                value("a questo passo lo schema manda il corpo verso l'alto (al passo 1 la quota "
                      "sale da 10 m a 28.816 m, velocità 18.816 m/s) e non arriva a terra: 2")},
        Refused{
            "StepThatSendsTheBodyUpLater",
            {"traiettoria", "misto", "1.2"},
            value("a questo passo lo schema manda il corpo verso l'alto (al passo 3 la quota sale "
                  "da 0.595747 m a 1.73207 m, velocità 10.6433 m/s) e non arriva a terra: 1.2")},
        Refused{"StepThatSendsTheBodyUpInDouble",
                {"traiettoria", "double", "2"},
                value("a questo passo lo schema manda il corpo verso l'alto (al passo 1 la quota "
                      "sale da 10 m a 28.816 m, velocità 18.816 m/s) e non arriva a terra: 2")},
        Refused{"MixedStepOfTwoSeconds",
                {"traiettoria", "misto", "2"},
                value("a questo passo lo schema manda il corpo verso l'alto (al passo 1 la quota "
                      "sale da 10 m a 28.816 m, velocità 18.816 m/s) e non arriva a terra: 2")},
        Refused{"ComparisonAtAStepThatSendsTheBodyUp",
                {"confronto", "float", "1.5"},
                value("a questo passo lo schema manda il corpo verso l'alto (al passo 1 la quota "
                      "sale da 10 m a 11.1301 m, velocità 1.50675 m/s) e non arriva a terra: 1.5")},
        Refused{"StallAtAStepThatSendsTheBodyUp",
                {"fermo", "float", "1.5"},
                value("a questo passo lo schema manda il corpo verso l'alto (al passo 1 la quota "
                      "sale da 10 m a 11.1301 m, velocità 1.50675 m/s) e non arriva a terra: 1.5")},
        Refused{"RoundingsAtAStepThatSendsTheBodyUp",
                {"arrotondamenti", "1.5"},
                value("a questo passo lo schema manda il corpo verso l'alto (al passo 1 la quota "
                      "sale da 10 m a 11.1301 m, velocità 1.50675 m/s) e non arriva a terra: 1.5")},
        Refused{"DeviationAtAStepThatSendsTheBodyUp",
                {"scarto", "float", "1.5", "1.92"},
                value("a questo passo lo schema manda il corpo verso l'alto (al passo 1 la quota "
                      "sale da 10 m a 11.1301 m, velocità 1.50675 m/s) e non arriva a terra: 1.5")},
        Refused{"DeviationOfTenSecondsAtTwo",
                {"scarto", "float", "2", "10"},
                value("a questo passo lo schema manda il corpo verso l'alto (al passo 1 la quota "
                      "sale da 10 m a 28.816 m, velocità 18.816 m/s) e non arriva a terra: 2")},
        Refused{"StochasticAtAStepThatSendsTheBodyUp",
                {"--seme", "4", "scarto", "stocastico", "1.5", "1.92"},
                value("a questo passo lo schema manda il corpo verso l'alto (al passo 1 la quota "
                      "sale da 10 m a 11.1301 m, velocità 1.50675 m/s) e non arriva a terra: 1.5")},
        Refused{"SpreadOverStepsThatSendTheBodyUp",
                {"dispersione", "10", "1", "5"},
                value("a questo passo, in double, lo schema manda il corpo verso l'alto (al passo "
                      "1 la quota sale da 10 m a 23530 m, velocità 4704 m/s) e non arriva a terra: "
                      "DURATA/N = 10/1")},
        Refused{
            "SeedsAtAStepThatSendsTheBodyUp",
            {"casuale", "1.5", "1.92", "2"},
            value(
                "a questo passo, in double, lo schema manda il corpo verso l'alto (al passo 1 la "
                "quota sale da 10 m a 11.1301 m, velocità 1.50675 m/s) e non arriva a terra: 1.5")},
        // One verdict for a step, whatever the command and its DURATA: sent up near the ground at
        // 1.2 s, the short runs of scarto, casuale and dispersione are refused as the table is.
        Refused{
            "DeviationOfTwoStepsAtAStepThatSendsTheBodyUp",
            {"scarto", "float", "1.2", "2.4"},
            value("a questo passo lo schema manda il corpo verso l'alto (al passo 3 la quota sale "
                  "da 0.595747 m a 1.73207 m, velocità 10.6433 m/s) e non arriva a terra: 1.2")},
        Refused{"SeedsOfTwoStepsAtAStepThatSendsTheBodyUp",
                {"casuale", "1.2", "2.4", "10"},
                value("a questo passo, in double, lo schema manda il corpo verso l'alto (al passo "
                      "3 la quota sale da 0.595747 m a 1.73208 m, velocità 10.6433 m/s) e non "
                      "arriva a terra: 1.2, in float 1.2000000476837158")},
        Refused{"SpreadOfTwoStepsThatSendTheBodyUp",
                {"dispersione", "2.4", "2", "2"},
                value("a questo passo, in double, lo schema manda il corpo verso l'alto (al passo "
                      "3 la quota sale da 0.595748 m a 1.73207 m, velocità 10.6433 m/s) e non "
                      "arriva a terra: DURATA/N = 2.4/2")},
        // Landed at step 2 and sent up for good at step 3, within 10 s: refused by every command.
        Refused{"TableSentUpAfterTheLanding",
                {"traiettoria", "float", "1.3"},
                value("a questo passo lo schema, dopo l'arrivo a terra al passo 2, rimanda il "
                      "corpo verso l'alto per sempre (dal passo 3 la quota sale a ogni passo: da "
                      "-0.727784 m a 24.5973 m al primo, velocità 51.0859 m/s): 1.3")},
        Refused{"StallSentUpAfterTheLanding",
                {"fermo", "float", "1.3"},
                value("a questo passo lo schema, dopo l'arrivo a terra al passo 2, rimanda il "
                      "corpo verso l'alto per sempre (dal passo 3 la quota sale a ogni passo: da "
                      "-0.727784 m a 24.5973 m al primo, velocità 51.0859 m/s): 1.3")},
        Refused{"RoundingsSentUpAfterTheLanding",
                {"arrotondamenti", "1.3"},
                value("a questo passo lo schema, dopo l'arrivo a terra al passo 2, rimanda il "
                      "corpo verso l'alto per sempre (dal passo 3 la quota sale a ogni passo: da "
                      "-0.727784 m a 24.5973 m al primo, velocità 51.0859 m/s): 1.3")},
        Refused{"DeviationSentUpAfterTheLanding",
                {"scarto", "float", "1.3", "3.9"},
                value("a questo passo lo schema, dopo l'arrivo a terra al passo 2, rimanda il "
                      "corpo verso l'alto per sempre (dal passo 3 la quota sale a ogni passo: da "
                      "-0.727784 m a 24.5973 m al primo, velocità 51.0859 m/s): 1.3")},
        Refused{"ShortDeviationSentUpAfterTheLanding",
                {"scarto", "float", "1", "1"},
                value("a questo passo lo schema, dopo l'arrivo a terra al passo 3, rimanda il "
                      "corpo verso l'alto per sempre (dal passo 4 la quota sale a ogni passo: da "
                      "-4.42893 m a 4.02418 m al primo, velocità 28.6541 m/s): 1")},
        // Up after the landing, down again, and up for good at step 6: the climb quoted is the one
        // that never ends.
        Refused{"DeviationUpDownAndUpAfterTheLanding",
                {"scarto", "float", "1.164", "10"},
                value("a questo passo lo schema, dopo l'arrivo a terra al passo 3, rimanda il "
                      "corpo verso l'alto per sempre (dal passo 6 la quota sale a ogni passo: da "
                      "-8.98915 m a 7.55148 m al primo, velocità 39.6333 m/s): 1.164")},
        Refused{"SentUpAfterTheLandingLate",
                {"scarto", "float", "0.66093844", "10"},
                value("a questo passo lo schema, dopo l'arrivo a terra al passo 4, rimanda il "
                      "corpo verso l'alto per sempre (dal passo 11 la quota sale a ogni passo: da "
                      "-11.5828 m a -8.78128 m al primo, velocità 5.84358 m/s): 0.66093844")},
        Refused{"SentUpAfterTheLandingAtStepFive",
                {"scarto", "float", "0.73368", "0.73368"},
                value("a questo passo lo schema, dopo l'arrivo a terra al passo 4, rimanda il "
                      "corpo verso l'alto per sempre (dal passo 5 la quota sale a ogni passo: da "
                      "-0.551755 m a 16.9792 m al primo, velocità 40.0797 m/s): 0.73368")},
        Refused{
            "SeedsSentUpAfterTheLanding",
            {"casuale", "0.73368", "10", "1"},
            value("a questo passo, in double, lo schema, dopo l'arrivo a terra al passo 4, rimanda "
                  "il corpo verso l'alto per sempre (dal passo 5 la quota sale a ogni passo: da "
                  "-0.551756 m a 16.9792 m al primo, velocità 40.0797 m/s): 0.73368, in float "
                  "0.73368000984191895")},
        // casuale's double run takes float's step, whose verdict in double is not that of DT:
        // the step judged is named (scarto double accepts DT itself).
        Refused{"SeedsAtFloatsStepInDouble",
                {"casuale", "0.62194916717411652", "0.62194916717411652", "1"},
                value("a questo passo, in double, lo schema, dopo l'arrivo a terra al passo 4, "
                      "rimanda il corpo verso l'alto per sempre (dal passo 16 la quota sale a ogni "
                      "passo: da -33.5307 m a -30.4206 m al primo, velocità 7.00344 m/s): "
                      "0.621949, in float 0.62194919586181641")},
        Refused{
            "StallLandedAtStepFiveAndSentUp",
            {"fermo", "float", "1.5731092436974792"},
            value("a questo passo lo schema, dopo l'arrivo a terra al passo 5, rimanda il corpo "
                  "verso l'alto per sempre (dal passo 6 la quota sale a ogni passo: da -0.674212 m "
                  "a 47.1143 m al primo, velocità 73.2921 m/s): 1.5731092436974792")},
        Refused{
            "DeviationOfOneStepLandedAtStepFiveAndSentUp",
            {"scarto", "float", "1.5731092436974792", "1.5731092436974792"},
            value("a questo passo lo schema, dopo l'arrivo a terra al passo 5, rimanda il corpo "
                  "verso l'alto per sempre (dal passo 6 la quota sale a ogni passo: da -0.674212 m "
                  "a 47.1143 m al primo, velocità 73.2921 m/s): 1.5731092436974792")},
        Refused{"SeedsOfOneSecondSentUp",
                {"casuale", "1", "1", "5"},
                value("a questo passo, in double, lo schema, dopo l'arrivo a terra al passo 3, "
                      "rimanda il corpo verso l'alto per sempre (dal passo 4 la quota sale a ogni "
                      "passo: da -4.42893 m a 4.02418 m al primo, velocità 28.6541 m/s): 1")},
        Refused{
            "SpreadSentUpAfterTheLanding",
            {"dispersione", "10", "9", "13"},
            value("a questo passo, in double, lo schema, dopo l'arrivo a terra al passo 3, rimanda "
                  "il corpo verso l'alto per sempre (dal passo 8 la quota sale a ogni passo: da "
                  "-31.2704 m a -23.9293 m al primo, velocità 22.7414 m/s): DURATA/N = 10/9")},
        Refused{
            "SpreadFromOneSecond",
            {"dispersione", "1", "1", "8165"},
            value("a questo passo, in double, lo schema, dopo l'arrivo a terra al passo 3, rimanda "
                  "il corpo verso l'alto per sempre (dal passo 4 la quota sale a ogni passo: da "
                  "-4.42893 m a 4.02418 m al primo, velocità 28.6541 m/s): DURATA/N = 1/1")},
        // Up at the first step and not yet down at 10 s, never sent up for good in that time.
        Refused{"TableThatDoesNotLandWithinTenSeconds",
                {"traiettoria", "float", "1.6319"},
                value("a questo passo il corpo non arriva a terra entro 10 s: 1.6319")},
        // The work of a command: a stochastic step costs four, a run 512, each verdict above 0.1 s
        // a run of 10 s; the first past 1.2·10^8 of each kind.
        Refused{"StochasticTooLong",
                {"scarto", "stocastico", "1e-7", "10"},
                value("troppo lavoro: 400000512 unità, al più 120000000 (1 per passo, 4 per passo "
                      "stocastico, 512 per simulazione)")},
        Refused{"StochasticJustTooLong",
                {"scarto", "stocastico", "1e-7", "2.9999873"},
                value("troppo lavoro: 120000004 unità, al più 120000000 (1 per passo, 4 per passo "
                      "stocastico, 512 per simulazione)")},
        Refused{"SeedsOfTwoRunsTooLong",
                {"casuale", "1e-7", "2.5", "2"},
                value("troppo lavoro: 250002048 unità, al più 120000000 (1 per passo, 4 per passo "
                      "stocastico, 512 per simulazione)")},
        Refused{"SeedsJustTooLong",
                {"casuale", "1e-7", "1.9999745", "1"},
                value("troppo lavoro: 120000006 unità, al più 120000000 (1 per passo, 4 per passo "
                      "stocastico, 512 per simulazione)")},
        Refused{"SeedsOfOneStepTooMany",
                {"casuale", "1", "1", "99999998"},
                value("troppo lavoro: 107199999928 unità, al più 120000000 (1 per passo, 4 per "
                      "passo stocastico, 512 per simulazione)")},
        Refused{"SeedsOfOneStepJustTooMany",
                {"casuale", "0.01", "0.01", "232557"},
                value("troppo lavoro: 120000438 unità, al più 120000000 (1 per passo, 4 per passo "
                      "stocastico, 512 per simulazione)")},
        Refused{"SeedsOfHalfASecondTooMany",
                {"casuale", "0.5", "0.5", "10000000"},
                value("troppo lavoro: 11120002092 unità, al più 120000000 (1 per passo, 4 per "
                      "passo stocastico, 512 per simulazione)")},
        Refused{"SeedsOfAMicrosecondTooLong",
                {"casuale", "1e-6", "1", "98"},
                value("troppo lavoro: 394051200 unità, al più 120000000 (1 per passo, 4 per passo "
                      "stocastico, 512 per simulazione)")},
        Refused{"SpreadJustTooLong",
                {"dispersione", "10", "23999591", "23999591"},
                value("troppo lavoro: 120000003 unità, al più 120000000 (1 per passo, 4 per passo "
                      "stocastico, 512 per simulazione)")},
        // With the verdicts of the steps 10/17 to 10/99, above 0.1 s, a run of 10 s each.
        Refused{"SpreadWithVerdictsTooLong",
                {"dispersione", "10", "17", "8442"},
                value("troppo lavoro: 120006786 unità, al più 120000000 (1 per passo, 4 per passo "
                      "stocastico, 512 per simulazione)")},
        Refused{"SpreadTooLong",
                {"dispersione", "1.92", "9999999", "14000000"},
                value("troppo lavoro: 144006234003579 unità, al più 120000000 (1 per passo, 4 per "
                      "passo stocastico, 512 per simulazione)")},
        // A word ending in a byte above 127 (é) is no number, whichever reader reads it.
        Refused{"StepFollowedByAnAccent",
                {"traiettoria", "float", "0.01é"},
                word("DT deve essere un numero: 0.01é")},
        Refused{"EndFollowedByAnAccent",
                {"somma", "float", "10é"},
                word("FINO deve essere un intero decimale: 10é")},
        // errno is read after each conversion: DURATA's underflow is not taken for N1's.
        Refused{"SpreadOfASubnormalDuration",
                {"dispersione", "1e-310", "1", "2"},
                value("DURATA/N2 deve essere almeno 1e-07 s, perché 10 s di caduta stiano in "
                      "100000000 passi: 1e-310/2")},
        Refused{"SpreadStepBelowTheLeastQuotesN2",
                {"dispersione", "1e-6", "1", "20"},
                value("DURATA/N2 deve essere almeno 1e-07 s, perché 10 s di caduta stiano in "
                      "100000000 passi: 1e-6/20")},
        Refused{"SeedEmpty",
                {"--seme", "", "traiettoria", "stocastico", "0.01"},
                word("--seme deve essere un intero decimale: ")},
        Refused{"DragOffForTheBackwardSum",
                {"--senza-attrito", "indietro", "float", "10"},
                word("le opzioni valgono solo per i comandi della caduta: indietro")},
        Refused{"DragOffForTheCompensatedSum",
                {"--senza-attrito", "kahan", "float", "10"},
                word("le opzioni valgono solo per i comandi della caduta: kahan")},
        Refused{"DragOffForTheDrift",
                {"--senza-attrito", "deriva", "2", "3"},
                word("le opzioni valgono solo per i comandi della caduta: deriva")},
        // An option that takes no value, given one: named by its own word.
        Refused{"DragOffWithAValue",
                {"--senza-attrito=1", "tempo"},
                word("l'opzione --senza-attrito non vuole un valore: --senza-attrito=1")},
        Refused{
            "HelpWithAValue", {"--help=x"}, word("l'opzione --help non vuole un valore: --help=x")},
        // The first of a cluster of unknown short options is named.
        Refused{"ShortOptionsClustered", {"-xy", "tempo"}, word("opzione sconosciuta: -x")},
        // A quoted word is quoted whole: DURATA/N2 of 63 and 65 bytes, and a DURATA of 72.
        Refused{"QuoteOf63Bytes",
                {"dispersione", tiny(61), "1", "2"},
                value("DURATA/N2 deve essere almeno 1e-07 s, perché 10 s di caduta stiano in "
                      "100000000 passi: " +
                      tiny(61) + "/2")},
        Refused{"QuoteOf65Bytes",
                {"dispersione", tiny(63), "1", "2"},
                value("DURATA/N2 deve essere almeno 1e-07 s, perché 10 s di caduta stiano in "
                      "100000000 passi: " +
                      tiny(63) + "/2")},
        Refused{"WordOf72Bytes",
                {"dispersione", tiny(72), "1", "2"},
                value("DURATA/N2 deve essere almeno 1e-07 s, perché 10 s di caduta stiano in "
                      "100000000 passi: " +
                      tiny(72) + "/2")},
        Refused{"DurationZero",
                {"scarto", "double", "0.01", "0"},
                value("DURATA deve essere maggiore di 0: 0")},
        Refused{"DurationBelowTheDoubles",
                {"scarto", "double", "0.01", "1e-400"},
                value("DURATA è sotto il più piccolo double positivo, 4.94066e-324: 1e-400")},
        Refused{"DurationBeyondTheDoubles",
                {"rimedio", "1e400"},
                value("DURATA è oltre il più grande double, 1.79769e+308: 1e400")},
        Refused{"DurationTooLong",
                {"scarto", "double", "0.01", "10.000000000000002"},
                value("DURATA deve essere al massimo 10 s: 10.000000000000002")},
        Refused{"DurationOfATenthOfTheStep",
                {"scarto", "float", "0.01", "0.001"},
                value("DURATA deve essere almeno DT: 0.001")},
        Refused{"DurationShorterThanTheStep",
                {"scarto", "float", "0.01", "0.009999999999999998"},
                value("DURATA deve essere almeno DT: 0.009999999999999998")},
        Refused{"SeedsDurationShorterThanTheStep",
                {"casuale", "0.01", "0.009999999999999998", "1"},
                value("DURATA deve essere almeno DT: 0.009999999999999998")},
        Refused{"StudyOfAMillisecond",
                {"convergenza", "1e-3"},
                value("DURATA deve essere almeno 0.02 s, il passo più grande dello studio di "
                      "convergenza: 1e-3")},
        Refused{"StudyShorterThanItsLargestStep",
                {"costante", "0.019999999999999997"},
                value("DURATA deve essere almeno 0.02 s, il passo più grande dello studio di "
                      "convergenza: 0.019999999999999997")},
        Refused{"StudyTooLong",
                {"rimedio", "10.000000000000002"},
                value("DURATA deve essere al massimo 10 s: 10.000000000000002")},
        Refused{"SpreadDurationZero",
                {"dispersione", "0", "1", "2"},
                value("DURATA deve essere maggiore di 0: 0")},
        Refused{"SpreadDurationTooLong",
                {"dispersione", "10.000000000000002", "1", "1"},
                value("DURATA deve essere al massimo 10 s: 10.000000000000002")},
        // DURATA/N2 is 0 in float: the least step refuses it.
        Refused{"SpreadStepZeroInFloat",
                {"dispersione", "1e-46", "1", "1"},
                value("DURATA/N2 deve essere almeno 1e-07 s, perché 10 s di caduta stiano in "
                      "100000000 passi: 1e-46/1")},
        Refused{"SpreadStepBelowTheLeast",
                {"dispersione", "1", "10000001", "10000001"},
                value("DURATA/N2 deve essere almeno 1e-07 s, perché 10 s di caduta stiano in "
                      "100000000 passi: 1/10000001")},
        Refused{"SpreadN1Zero",
                {"dispersione", "1.92", "0", "2"},
                value("N1 deve essere un intero da 1 a 100000000: 0")},
        Refused{"SpreadN1TooLarge",
                {"dispersione", "1.92", "100000001", "100000001"},
                value("N1 deve essere un intero da 1 a 100000000: 100000001")},
        Refused{"SpreadN2BelowN1",
                {"dispersione", "1.92", "1800", "1799"},
                value("N2 deve essere un intero da 1800 a 100000000: 1799")},
        Refused{"SpreadN2TooLarge",
                {"dispersione", "1.92", "1", "100000001"},
                value("N2 deve essere un intero da 1 a 100000000: 100000001")},
        Refused{"SeedsZero",
                {"casuale", "0.01", "1.92", "0"},
                value("SEMI deve essere un intero da 1 a 100000000: 0")},
        Refused{"SeedsTooMany",
                {"casuale", "0.01", "1.92", "100000001"},
                value("SEMI deve essere un intero da 1 a 100000000: 100000001")},
        Refused{"SeedsPastTheLastSeed",
                {"--seme", "4294967295", "casuale", "0.01", "1.92", "2"},
                value("l'ultimo seme, SEME + SEMI - 1, deve essere al massimo 4294967295: "
                      "4294967295 + 2 - 1")},
        Refused{"SeedNegative",
                {"--seme", "-1", "scarto", "stocastico", "0.01", "1.92"},
                value("--seme deve essere un intero da 0 a 4294967295: -1")},
        Refused{"SeedTooLarge",
                {"--seme", "4294967296", "scarto", "stocastico", "0.01", "1.92"},
                value("--seme deve essere un intero da 0 a 4294967295: 4294967296")},
        Refused{"SumBelowTwo",
                {"kahan", "float", "1"},
                value("FINO deve essere un intero da 2 a 100000000: 1")},
        Refused{"SumTooLong",
                {"somma", "float", "100000001"},
                value("FINO deve essere un intero da 2 a 100000000: 100000001")},
        Refused{"SumFarTooLong",
                {"indietro", "double", "9223372036854775808"},
                value("FINO deve essere un intero da 2 a 100000000: 9223372036854775808")},
        Refused{"DriftN1BelowTwo",
                {"deriva", "1", "10"},
                value("N1 deve essere un intero da 2 a 2000000: 1")},
        Refused{"DriftN1TooLarge",
                {"deriva", "2000001", "2000001"},
                value("N1 deve essere un intero da 2 a 2000000: 2000001")},
        Refused{"DriftInTheWrongOrder",
                {"deriva", "7000", "6999"},
                value("N2 deve essere un intero da 7000 a 2000000: 6999")},
        Refused{"DriftN2TooLarge",
                {"deriva", "2", "2000001"},
                value("N2 deve essere un intero da 2 a 2000000: 2000001")}),
    testing::PrintToStringParamName());

// Every command with one word too few and one too many: the fewest and the most words it takes,
// and what it says when some are missing. tempo takes none, and none can be missing.
struct WordCount {
    // Names the test as in Refused, under the same limits on its characters. It need only be
    // unique among the rows of this table, because the name of the suite comes before it.
    const char *name;
    // A complete call with the fewest words the command takes, the command included. It is not run
    // as it stands: the test takes its last word away first. Its words are valid ones, so the
    // number of words is the only thing wrong in the call that is run.
    std::vector<std::string> fewest;
    // A complete call with the most words the command takes. It differs from fewest only for
    // somma, whose FINO may be left out: {"somma", "float"} against {"somma", "float", "10"}. A
    // command that gains an optional word needs the longer call here and the shorter one in
    // fewest.
    std::vector<std::string> most;
    // The reason alone, without "studio: " and without the usage, which the test adds through
    // word(). It lists the words the command takes and not just the one that is absent:
    // dispersione without its N2 is still told "DURATA N1 N2". The empty string also switches off
    // the first half of the test.
    std::string missing; // "" for a command of no words
    // Does for this table what the one in Refused does: it gives GoogleTest a valid name for the
    // row in place of the bytes of the struct.
    friend void PrintTo(const WordCount &w, std::ostream *os)
    {
        *os << w.name;
    }
};

// Each row leads to two runs of studio, or to one when the command takes no words. Both runs end
// in a refusal, so the costs of the commands do not matter here; StudioAccepts is where whole runs
// are made.
class StudioCountsWords : public testing::TestWithParam<WordCount>
{
};

// Checks both sides of the count in one test. A failure of the first half does not stop the
// second, because expectRefused uses EXPECT, and the message in the report tells which of the two
// calls failed.
TEST_P(StudioCountsWords, OneTooFewAndOneTooMany)
{
    // The row is const and belongs to GoogleTest, so it is only referred to here. The two calls
    // are built on copies of its vectors.
    const WordCount &w = GetParam();
    // Without this test the row of tempo would lose its only word and become a call with no
    // command, which studio answers with "manca il comando" and not with a reason about tempo. The
    // same holds for --help. That call has its own row, NoCommand, in StudioRefuses.
    if (!w.missing.empty()) {
        std::vector<std::string> fewer = w.fewest;
        // Takes away the last word only. Rows that reach this line have at least two words, so the
        // command itself stays and studio can name it: {"arrotondamenti", "0.05"} becomes
        // {"arrotondamenti"}, answered with "il comando arrotondamenti vuole DT". For somma it is
        // the arithmetic that goes, since fewest has already left out the optional FINO.
        fewer.pop_back();
        // A missing word is a wrong use of the program, so the usage follows the reason, which is
        // why word() is used and not value().
        expectRefused(fewer, word(w.missing));
    }
    // Starts from the longest call and not from the shortest. Adding to {"somma", "float"} would
    // put the new word in the place of FINO, and the answer would be that FINO must be a decimal
    // integer, not that there is a word too many.
    std::vector<std::string> more = w.most;
    // "x" is neither a number nor the name of a command or of an arithmetic, so it could not pass
    // as a valid value if studio read it in the place of another word. It also has to be the word
    // quoted in the answer.
    more.emplace_back("x");
    // Expects the surplus word itself to be quoted, so the answer must pick the first word past
    // the longest call. With {"tempo", "x"} that is the second word, with {"dispersione", "1.92",
    // "7", "7", "x"} the fifth.
    expectRefused(more, word("parola in più: x"));
}

// The values in these rows are ordinary accepted ones, such as 0.02 s for the studies, which is
// the shortest DURATA they take. An invalid value here could be refused for itself and hide a
// mistake in the count. When the words of a command change, its row changes in up to three places:
// both calls and the reason, which repeats the form shown in the usage.
INSTANTIATE_TEST_SUITE_P(Commands, StudioCountsWords,
                         testing::Values(WordCount{"Trajectory",
                                                   {"traiettoria", "float", "0.01"},
                                                   {"traiettoria", "float", "0.01"},
                                                   "il comando traiettoria vuole ARITMETICA DT"},
                                         WordCount{"Comparison",
                                                   {"confronto", "float", "0.01"},
                                                   {"confronto", "float", "0.01"},
                                                   "il comando confronto vuole ARITMETICA DT"},
                                         WordCount{"Deviation",
                                                   {"scarto", "float", "0.01", "1.92"},
                                                   {"scarto", "float", "0.01", "1.92"},
                                                   "il comando scarto vuole ARITMETICA DT DURATA"},
                                         WordCount{"Stall",
                                                   {"fermo", "float", "1e-5"},
                                                   {"fermo", "float", "1e-5"},
                                                   "il comando fermo vuole ARITMETICA DT"},
                                         WordCount{"Roundings",
                                                   {"arrotondamenti", "0.05"},
                                                   {"arrotondamenti", "0.05"},
                                                   "il comando arrotondamenti vuole DT"},
                                         WordCount{"Convergence",
                                                   {"convergenza", "0.02"},
                                                   {"convergenza", "0.02"},
                                                   "il comando convergenza vuole DURATA"},
                                         WordCount{"Remedy",
                                                   {"rimedio", "0.02"},
                                                   {"rimedio", "0.02"},
                                                   "il comando rimedio vuole DURATA"},
                                         WordCount{"Constant",
                                                   {"costante", "0.02"},
                                                   {"costante", "0.02"},
                                                   "il comando costante vuole DURATA"},
                                         WordCount{"Spread",
                                                   {"dispersione", "1.92", "7", "7"},
                                                   {"dispersione", "1.92", "7", "7"},
                                                   "il comando dispersione vuole DURATA N1 N2"},
                                         WordCount{"Seeds",
                                                   {"casuale", "0.01", "0.01", "1"},
                                                   {"casuale", "0.01", "0.01", "1"},
                                                   "il comando casuale vuole DT DURATA SEMI"},
                                         WordCount{"Time", {"tempo"}, {"tempo"}, ""},
                                         // The usage, asked for, takes no word either.
                                         WordCount{"Help", {"--help"}, {"--help"}, ""},
                                         WordCount{"Sum",
                                                   {"somma", "float"},
                                                   {"somma", "float", "10"},
                                                   "il comando somma vuole float|double [FINO]"},
                                         WordCount{"Backwards",
                                                   {"indietro", "float", "10"},
                                                   {"indietro", "float", "10"},
                                                   "il comando indietro vuole float|double FINO"},
                                         WordCount{"Compensated",
                                                   {"kahan", "float", "10"},
                                                   {"kahan", "float", "10"},
                                                   "il comando kahan vuole float|double FINO"},
                                         WordCount{"Drift",
                                                   {"deriva", "5792", "5795"},
                                                   {"deriva", "5792", "5795"},
                                                   "il comando deriva vuole N1 N2"}),
                         testing::PrintToStringParamName());

// The last value accepted at each bound: the run prints no refusal and ends. The longest take
// about a second in a release build, some five in a debug or sanitized one; a run that would go on
// for ever meets the limit of processor time, whose SIGXCPU fails the row.
struct Accepted {
    // Ends up in the name of the test, so the limits on Refused's name hold here too. It tells
    // which bound the row stands on, which is the only hint in the report when the run is ended by
    // a signal and prints nothing.
    const char *name;
    // A call that must succeed, in the same form as in Refused. There is no field for the expected
    // output, because these rows check that studio takes the value and finishes, not the figures
    // it prints.
    std::vector<std::string> args;
    // As in the other two structs, without this function the rows could not be named by
    // PrintToStringParamName.
    friend void PrintTo(const Accepted &a, std::ostream *os)
    {
        *os << a.name;
    }
};

// The counterpart of StudioRefuses: together they hold many of the bounds from both sides, so that
// a bound moved by one step fails on one of the two. The last seed shows it. With --seme
// 4294967295 one seed is accepted, since 4294967295 + 1 - 1 is still the largest allowed, and two
// seeds are refused, since 4294967295 + 2 - 1 is one past it.
class StudioAccepts : public testing::TestWithParam<Accepted>
{
};

// Does not go through expectRefused, which allows a second at most: the longest of these runs do
// the whole work that the limits permit. It bounds processor time in its place.
TEST_P(StudioAccepts, AtTheBoundAndEnds)
{
    // Starts from the defaults and sets two fields, so whatever else RunOptions holds stays as in
    // the other tests of this file.
    RunOptions options;
    // Nothing here reads what the run prints, and the longest tables have about 2000000 rows.
    // Sending them to /dev/null avoids gathering that text in r.out just to drop it. A row that
    // should check figures cannot rely on r.out with this setting.
    options.stdoutFile = "/dev/null";
    // RLIMIT_CPU counts the seconds the process spends computing and not those it spends waiting,
    // so a busy machine that runs many tests together does not use up the limit. 60 leaves a wide
    // margin over the longest runs even in a slow build. A bound raised in studio may need a
    // larger number here.
    options.limits = {{RLIMIT_CPU, 60}};
    // The call returns when studio ends, by itself or by the signal of the limit, so a row that
    // would run on without an end still gives a result to check.
    const RunResult r = runProgram(STUDIO_PATH, GetParam().args, options);
    // Standard error must be empty and not merely free of a refusal. A progress message past the
    // first second, such as diagnosi writes, would fail the long rows here. This check comes
    // before the one on the status, so the reason of an unexpected refusal is the first thing in
    // the report.
    EXPECT_EQ(r.err, "");
    // Needed beside the empty standard error, because a run killed by a signal may print nothing
    // there. Only the status then tells it from a run that came to its end.
    EXPECT_EQ(r.status, 0);
}

// Many rows have their neighbour in StudioRefuses, one step further on. LongestStochastic makes
// 29999872 steps and costs 512 + 4 · 29999872 = 120000000 units, exactly the limit;
// StochasticJustTooLong makes one step more, costs 120000004 and is refused. In the same way
// LongestSpreadOfOneN, at 119999998 units, stands beside SpreadJustTooLong, whose N is one larger
// and adds 5. A changed limit therefore means new values in both tables, together with the figures
// in the usage text.
INSTANTIATE_TEST_SUITE_P(
    Bounds, StudioAccepts,
    testing::Values(
        Accepted{"LeastStep", {"scarto", "double", "1e-7", "1e-7"}},
        Accepted{"LeastStepInFloat", {"fermo", "float", "1e-7"}},
        Accepted{"RoundingsAtTheLeastStep", {"arrotondamenti", "1e-7"}},
        // 10 s at 1e-7 s: 10^8 steps, the most.
        Accepted{"MostSteps", {"scarto", "double", "1e-7", "10"}},
        // Without drag no step sends the body up.
        Accepted{"LargestStep", {"--senza-attrito", "scarto", "float", "10", "10"}},
        Accepted{"LongestTable", {"traiettoria", "float", "9.62133e-07"}},
        Accepted{"LongestComparison", {"confronto", "float", "9.62133e-07"}},
        Accepted{"LongestTableInDouble", {"traiettoria", "double", "9.601920862774956e-07"}},
        // The float below the first step that sends the body up within 10 s, which
        // 0.61760405 rounds to in float.
        Accepted{"LastStepThatStaysDown", {"traiettoria", "float", "0.61760404"}},
        // Past it, some steps still stay down for 10 s.
        Accepted{"StepThatStaysDownPastTheFirstRunaway", {"scarto", "float", "0.6609384", "10"}},
        // In double, below the float it rounds to, whose verdict refuses it.
        Accepted{"StepBelowItsFloatInDouble",
                 {"scarto", "double", "0.62194916717411652", "0.62194916717411652"}},
        Accepted{"DurationOfOneStep", {"scarto", "float", "0.01", "0.01"}},
        Accepted{"LongestDuration", {"scarto", "double", "0.01", "10"}},
        Accepted{"LongestSpreadDuration", {"dispersione", "10", "100", "100"}},
        Accepted{"StudyAtItsLargestStep", {"convergenza", "0.02"}},
        Accepted{"LongestStudy", {"rimedio", "10"}},
        Accepted{"LongestConstant", {"costante", "10"}},
        Accepted{"SpreadOfOneLargeStep", {"dispersione", "0.5", "1", "1"}},
        Accepted{"SpreadAtTheLeastStep", {"dispersione", "1", "10000000", "10000000"}},
        Accepted{"LongSpreadFromATenth", {"dispersione", "1", "10", "8164"}},
        Accepted{"LongSpread", {"dispersione", "1.92", "9999999", "10000001"}},
        // 3 · (512 + N) + 512 + 2 · N = 119999998 for N = 23999590, the most.
        Accepted{"LongestSpreadOfOneN", {"dispersione", "10", "23999590", "23999590"}},
        Accepted{"OneSeed", {"casuale", "0.01", "0.01", "1"}},
        // 3 · 512 + 2 · 19999744 + 4 · 19999744 = 1.2·10^8, the most.
        Accepted{"LongestSeeds", {"casuale", "1e-7", "1.9999744", "1"}},
        // 2 · (512 + 1) + 232556 · (512 + 4) = 119999410.
        Accepted{"MostSeeds", {"casuale", "0.01", "0.01", "232556"}},
        // 512 + 4 · 29999872 = 1.2·10^8, the most.
        Accepted{"LongestStochastic", {"scarto", "stocastico", "1e-7", "2.9999872"}},
        Accepted{"LastSeed", {"--seme", "4294967295", "casuale", "0.01", "1.92", "1"}},
        Accepted{"LeastSeed", {"--seme", "0", "scarto", "stocastico", "0.01", "1.92"}},
        Accepted{"SeedInATable", {"--seme", "5", "traiettoria", "stocastico", "0.1"}},
        Accepted{"SeedCompared", {"--seme", "5", "confronto", "stocastico", "0.1"}},
        Accepted{"SeedInTheStall", {"--seme", "5", "fermo", "stocastico", "1e-5"}},
        Accepted{"SumOfOneTerm", {"kahan", "float", "2"}},
        Accepted{"LongestSum", {"kahan", "double", "100000000"}},
        Accepted{"DriftFromTwo", {"deriva", "2", "2"}},
        Accepted{"LongestDrift", {"deriva", "2", "2000000"}},
        Accepted{"LastDrift", {"deriva", "2000000", "2000000"}}),
    testing::PrintToStringParamName());

} // namespace

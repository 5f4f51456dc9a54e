// The program outputs that the README, the pages of docs/ and the manual pages show, against what
// the programs print: a changed digit in either fails here. And the study held to drelvo's table.
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{

// A command that a document shows with its output: "$ tallix 2 10" and the lines below it.
struct Shown {
    int line; // of the command, counted from 1
    std::string command;
    std::string output;
};

// The commands and outputs of the blocks between `open` and `close` lines: in each, a line that
// begins with "$ " is a command, and the lines after it, up to the next command or the end of the
// block, are what it prints. Blocks without a command are not outputs. A block indented as a whole
// (in a list item) counts too, its lines read without the indentation of its opening line.
std::vector<Shown> shownIn(const std::vector<std::string> &lines, const std::string &open,
                           const std::string &close)
{
    std::vector<Shown> shown;
    bool inBlock = false;
    bool afterCommand = false; // a command of this block came before
    std::size_t indent = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t blanks = lines[i].find_first_not_of(' ');
        const std::string trimmed = blanks == std::string::npos ? "" : lines[i].substr(blanks);
        if (!inBlock) {
            inBlock = trimmed == open;
            indent = blanks;
            afterCommand = false;
            continue;
        }
        if (trimmed == close) {
            inBlock = false;
            continue;
        }
        const std::string line = lines[i].substr(std::min(indent, lines[i].size()));
        if (line.starts_with("$ ")) {
            shown.push_back({static_cast<int>(i + 1), line.substr(2), ""});
            afterCommand = true;
        } else if (afterCommand) {
            shown.back().output += line + "\n";
        }
    }
    return shown;
}

// Markdown: the fenced blocks marked "console".
std::vector<Shown> shownInMarkdown(const std::string &text)
{
    return shownIn(linesOf(text), "```console", "```");
}

// A manual page's .EX blocks, with the escapes that they use turned into the characters they
// stand for and the font changes dropped. The page is read as a terminal shows it, where a blank
// at the end of a line cannot be seen: those are dropped from the expected and the printed lines.
std::string unescaped(std::string text)
{
    const std::vector<std::pair<std::string, std::string>> escapes{
        {"\\-", "-"}, {"\\(aq", "'"}, {"\\[`a]", "à"}, {"\\fB", ""},
        {"\\fR", ""}, {"\\fI", ""},   {"\\fP", ""},    {"\\e", "\\"}};
    for (const auto &[escape, character] : escapes) {
        for (std::size_t at = text.find(escape); at != std::string::npos;
             at = text.find(escape, at + character.size()))
            text.replace(at, escape.size(), character);
    }
    return text;
}

std::string withoutTrailingBlanks(const std::string &text)
{
    std::string result;
    for (std::string line : linesOf(text)) {
        line.erase(line.find_last_not_of(' ') + 1);
        result += line + "\n";
    }
    return result;
}

std::vector<Shown> shownInManualPage(const std::string &text)
{
    std::vector<Shown> shown = shownIn(linesOf(unescaped(text)), ".EX", ".EE");
    for (Shown &s : shown)
        s.output = withoutTrailingBlanks(s.output);
    return shown;
}

struct Document {
    const char *name;
    std::string path;
    bool manualPage;
    friend void PrintTo(const Document &d, std::ostream *os)
    {
        *os << d.name;
    }
};

class DocumentTest : public testing::TestWithParam<Document>
{
};

// What `command` prints on standard output and error together, run by a shell in a new folder
// with the programs just built first on its PATH.
std::string printedBy(const std::string &command)
{
    const std::filesystem::path folder = makeTempDir();
    RunOptions options;
    options.workdir = folder;
    options.hostProgram = true;
    const RunResult r = runProgram(
        "/bin/sh", {"-c", "PATH=" PROGRAM_FOLDERS ":$PATH; { " + command + "; } 2>&1"}, options);
    std::filesystem::remove_all(folder);
    return r.out + r.err;
}

TEST_P(DocumentTest, ShowsWhatTheProgramsPrint)
{
    const Document &doc = GetParam();
    const std::string text = readFile(doc.path);
    const std::vector<Shown> shown =
        doc.manualPage ? shownInManualPage(text) : shownInMarkdown(text);
    // Blocks that lost their mark would be checked no more.
    ASSERT_FALSE(shown.empty()) << doc.path << " shows no command with its output";
    for (const Shown &s : shown) {
        const std::string printed = printedBy(s.command);
        EXPECT_EQ(s.output, doc.manualPage ? withoutTrailingBlanks(printed) : printed)
            << doc.path << ":" << s.line << ": $ " << s.command;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DocumentTest,
    testing::Values(Document{"Readme", SOURCE_DIR "/README.md", false},
                    Document{"Figures", SOURCE_DIR "/docs/figures.md", false},
                    Document{"Engineering", SOURCE_DIR "/docs/engineering.md", false},
                    Document{"ManualOfMarlet", SOURCE_DIR "/marlet/marlet.1.in", true},
                    Document{"ManualOfDrelvo", SOURCE_DIR "/drelvo/drelvo.1.in", true},
                    Document{"ManualOfTallix", SOURCE_DIR "/tallix/tallix.1.in", true}),
    [](const testing::TestParamInfo<Document> &c) { return c.param.name; });

// The study's figures are drelvo's only if its scheme is drelvo's: in float at drelvo's step it
// prints drelvo's table, byte for byte.
TEST(Studio, InFloatAtDrelvosStepPrintsDrelvosTable)
{
    const std::string expected = readFile(DRELVO_EXPECTED);
    const std::string header = "velocità limite: 7.000000 m/s\n\n";
    ASSERT_EQ(expected.substr(0, header.size()), header);
    const RunResult r = runProgram(STUDIO_PATH, {"traiettoria", "float", "0.01"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expected.substr(header.size()));
}

// The lab program refuses what it cannot run: a word it does not know, a number that is not one or
// not above 0, a run too long to finish in a few seconds. It says why on standard error, prints
// nothing on standard output, and exits 1, at once.
struct BadInput {
    const char *name;
    std::vector<std::string> args;
    std::string reason; // the first line of standard error; "" for the usage alone
    friend void PrintTo(const BadInput &b, std::ostream *os)
    {
        *os << b.name;
    }
};

class StudioRefuses : public testing::TestWithParam<BadInput>
{
};

TEST_P(StudioRefuses, WithAReasonAndNothingOnStandardOutput)
{
    const auto start = std::chrono::steady_clock::now();
    const RunResult r = runProgram(STUDIO_PATH, GetParam().args);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    const std::string reason = GetParam().reason;
    EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1),
              reason.empty() ? "uso: studio traiettoria float|double|misto DT\n" : reason + "\n");
    EXPECT_NE(r.err.find("uso: studio"), std::string::npos) << r.err;
    EXPECT_LT(elapsed, std::chrono::seconds(1));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, StudioRefuses,
    testing::Values(
        BadInput{"NoCommand", {}, ""},
        BadInput{"UnknownCommand", {"volo", "float", "0.01"}, "studio: comando sconosciuto: volo"},
        // The command is read first: a precision in its place is no command.
        BadInput{"PrecisionFirst",
                 {"float", "traiettoria", "0.01"},
                 "studio: comando sconosciuto: float"},
        BadInput{"UnknownPrecision",
                 {"traiettoria", "quad", "0.01"},
                 "studio: precisione sconosciuta (float, double, misto): quad"},
        BadInput{"NoMixedSum",
                 {"somma", "misto", "10"},
                 "studio: precisione sconosciuta (float, double): misto"},
        BadInput{"StepNotANumber",
                 {"traiettoria", "float", "abc"},
                 "studio: DT deve essere un numero maggiore di 0: abc"},
        BadInput{"StepWithTrailingLetters",
                 {"traiettoria", "float", "0.01s"},
                 "studio: DT deve essere un numero maggiore di 0: 0.01s"},
        BadInput{"StepEmpty",
                 {"scarto", "float", "", "1"},
                 "studio: DT deve essere un numero maggiore di 0: "},
        BadInput{"StepZero",
                 {"traiettoria", "float", "0"},
                 "studio: DT deve essere un numero maggiore di 0: 0"},
        BadInput{"StepNegative",
                 {"scarto", "float", "-0.01", "1.92"},
                 "studio: DT deve essere un numero maggiore di 0: -0.01"},
        BadInput{"StepInfinite",
                 {"traiettoria", "double", "inf"},
                 "studio: DT deve essere un numero maggiore di 0: inf"},
        BadInput{"StepNaN",
                 {"fermo", "double", "nan"},
                 "studio: DT deve essere un numero maggiore di 0: nan"},
        BadInput{"StepBeyondFloat",
                 {"traiettoria", "double", "1e39"},
                 "studio: DT deve essere un numero maggiore di 0: 1e39"},
        BadInput{"StepZeroInFloat",
                 {"traiettoria", "double", "1e-50"},
                 "studio: DT deve essere un numero maggiore di 0: 1e-50"},
        BadInput{"DurationNotANumber",
                 {"convergenza", "abc"},
                 "studio: DURATA deve essere un numero maggiore di 0: abc"},
        BadInput{"DurationZero",
                 {"scarto", "double", "0.01", "0"},
                 "studio: DURATA deve essere un numero maggiore di 0: 0"},
        // Runs that would take more than a few seconds.
        BadInput{"TableTooLong",
                 {"traiettoria", "float", "1e-7"},
                 "studio: DT troppo piccolo: la tabella avrebbe più di 2000000 righe: 1e-7"},
        BadInput{"TooManySteps",
                 {"scarto", "float", "1e-9", "1.92"},
                 "studio: troppi passi: DURATA/DT deve essere al massimo 100000000: 1.92"},
        BadInput{
            "StallTooLong", {"fermo", "float", "1e-9"}, "studio: DT deve essere almeno 1e-7: 1e-9"},
        BadInput{"StudyTooLong",
                 {"convergenza", "1e9"},
                 "studio: DURATA deve essere al massimo 10 s: 1e9"},
        BadInput{"SpreadTooLong",
                 {"dispersione", "1.92", "1000000", "1000100"},
                 "studio: troppi passi: (N2 - N1 + 1)·N2 deve essere al massimo 33000000: 1000100"},
        BadInput{"SumTooLong",
                 {"somma", "float", "2147483648"},
                 "studio: FINO deve essere un intero da 2 a 2147483647: 2147483648"},
        BadInput{"SumBelowTwo",
                 {"kahan", "float", "1"},
                 "studio: FINO deve essere un intero da 2 a 2147483647: 1"},
        BadInput{"DriftInTheWrongOrder",
                 {"deriva", "7000", "3000"},
                 "studio: N2 deve essere un intero da N1 a 2000000: 3000"},
        BadInput{
            "ExtraWord", {"convergenza", "1.92", "float"}, "studio: serve DURATA: convergenza"},
        BadInput{"TimeTakesNoWord", {"tempo", "0.01"}, "studio: non prende argomenti: tempo"}),
    [](const testing::TestParamInfo<BadInput> &c) { return c.param.name; });

} // namespace

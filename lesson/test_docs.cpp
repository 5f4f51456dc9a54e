// The program outputs that the README, the pages of the lesson and the manual pages show, against
// what the programs print: a changed digit in either fails here.
#include "run_program.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

// How a document marks what it shows.
enum class Format : std::uint8_t { Markdown, ManualPage };

struct Document {
    const char *name;
    std::string path;
    Format format;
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
    const bool manualPage = doc.format == Format::ManualPage;
    const std::vector<Shown> shown = manualPage ? shownInManualPage(text) : shownInMarkdown(text);
    // Blocks that lost their mark would be checked no more.
    ASSERT_FALSE(shown.empty()) << doc.path << " shows no command with its output";
    for (const Shown &s : shown) {
        const std::string printed = printedBy(s.command);
        EXPECT_EQ(s.output, manualPage ? withoutTrailingBlanks(printed) : printed)
            << doc.path << ":" << s.line << ": $ " << s.command;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DocumentTest,
    testing::Values(
        Document{"Readme", SOURCE_DIR "/README.md", Format::Markdown},
        Document{"Figures", SOURCE_DIR "/lesson/figures.md", Format::Markdown},
        Document{"Further", SOURCE_DIR "/lesson/further.md", Format::Markdown},
        Document{"Engineering", SOURCE_DIR "/ENGINEERING.md", Format::Markdown},
        Document{"ManualOfMarlet", SOURCE_DIR "/marlet/marlet.1.in", Format::ManualPage},
        Document{"ManualOfDrelvo", SOURCE_DIR "/drelvo/drelvo.1.in", Format::ManualPage},
        Document{"ManualOfTallix", SOURCE_DIR "/tallix/tallix.1.in", Format::ManualPage}),
    testing::PrintToStringParamName());

} // namespace
